#include "frame/failure_text.h"
#include "frame/result_file.h"

#include "base/envlib/program_state.h"
#include "testing/golden.h"
#include "testing/own_mounts.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(FailureText, NamesTheFailedCombinationsAndEndsWithDots) {
  FailureText text;
  text.Add(3);
  EXPECT_EQ(text.Text(), " Lk 3");
  FailureText twelve;
  for (int i = 1; i <= 12; ++i) twelve.Add(i);
  EXPECT_EQ(twelve.Text(), " Lk 1, Lk 2, Lk 3, Lk 4, Lk 5, Lk 6, Lk 7, Lk 8, Lk 9 ...");
  // A long number that takes the text beyond 54 characters still gets the dots.
  FailureText wide;
  for (int i = 0; i < 5; ++i) wide.Add(100000 + i);
  for (int i = 0; i < 3; ++i) wide.Add(7);
  EXPECT_EQ(wide.Text().substr(wide.Text().size() - 4), " ...");
  EXPECT_EQ(wide.Text().find(" ..."), wide.Text().size() - 4);
}

TEST(BucklingResultFile, WritesTheHeadAndOneLinePerCombination) {
  testing_support::TempDir dir;
  CombinationResult rows[3] = {};
  rows[0].u = 0.5;
  rows[1].u = 0.0005;
  rows[2].u = 1.25;
  rows[2].preconditions = 1;
  std::string path = dir.file("beulres.dat");
  ASSERT_EQ(Write_Buckling_Result_File(path.c_str(), rows, 3, 1, "1.0", "Mon Dec 21 10:00:00 2026"), 0);
  std::string bytes;
  ASSERT_TRUE(testing_support::Read_Whole_File(path, bytes));
  EXPECT_EQ(bytes,
            "# details - Ergebnisdatei der Beulnachweise\n"
            "# Z7-VORX4 - Beulnachweise (1.0)\n"
            "# Berechnungsergebnisse (Mon Dec 21 10:00:00 2026)\n"
            "#  Lk     U     Vorauss.\n"
            "#  --    ---    erf\xFCllt\n"
            "   1     0.500    ja  \n"
            "   2     ---       ja  \n"
            "   3     1.250   nein \n");
  // Without combinations: the head rows without the preconditions column.
  ASSERT_EQ(Write_Buckling_Result_File(path.c_str(), nullptr, 0, 1, "1.0", "x"), 0);
  ASSERT_TRUE(testing_support::Read_Whole_File(path, bytes));
  EXPECT_EQ(bytes.substr(bytes.find("#  Lk")), "#  Lk     U    \n#  --    ---   \n");
}

// In a folder without room the old result file stays, no temporary file is left, and -refresh
// says so in one line on standard error.
TEST(BucklingResultFile, AFullFolderKeepsTheOldFileAndSaysSo) {
  testing_support::TempDir dir;
  const std::string folder = dir.file("tmp");
  ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
  const std::string path = folder + "/beulres.dat";
  const std::string old(4096, 'x');  // one page: all the file system holds
  const int code = testing_support::In_Own_Mounts([&] {
    if (!testing_support::Mount_Small_Folder(folder, 4096)) return testing_support::kMountsNotAllowed;
    std::ofstream(path) << old;
    setenv("TEMP", folder.c_str(), 1);
    Refresh_Mode_Flag = 1;
    CombinationResult rows[2] = {};
    rows[0].u = 0.5;
    testing::internal::CaptureStderr();
    const int result = Write_Buckling_Result_File_In_Temp(rows, 2, 1);
    const std::string said = testing::internal::GetCapturedStderr();
    std::string kept;
    if (result != 1 || !testing_support::Read_Whole_File(path, kept) || kept != old) return 1;
    if (std::distance(std::filesystem::directory_iterator(folder), {}) != 1) return 2;
    const std::string line = "Die Ergebnisdatei konnte nicht gespeichert werden: " + path + ": " +
                             std::strerror(ENOSPC) + "\n";
    if (said != line) {
      std::fprintf(stderr, "said: %s", said.c_str());
      return 3;
    }
    return 0;
  });
  if (code == testing_support::kMountsNotAllowed) GTEST_SKIP() << testing_support::kMountsNotAllowedReason;
  EXPECT_EQ(code, 0);
}

}  // namespace
