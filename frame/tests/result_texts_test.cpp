#include "frame/failure_text.h"
#include "frame/result_file.h"

#include "testing/golden.h"

#include <gtest/gtest.h>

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

}  // namespace
