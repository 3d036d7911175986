#include "base/envlib/safe_save.h"

#include "base/envlib/program_state.h"
#include "testing/golden.h"

#include <gtest/gtest.h>

#include <dirent.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

using testing_support::Read_Whole_File;
using testing_support::TempDir;

int Files_In(const std::string& directory) {
  int count = 0;
  DIR* dir = opendir(directory.c_str());
  while (dirent* entry = readdir(dir)) {
    if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..") ++count;
  }
  closedir(dir);
  return count;
}

void Write_Old(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  std::fputs("old contents\n", file);
  std::fclose(file);
}

TEST(SafeSave, ReplacesTheFileAfterACompleteWrite) {
  TempDir dir;
  std::string path = dir.file("A_01.INP");
  Write_Old(path);
  EXPECT_EQ(Save_File_Safely(path.c_str(), [](std::FILE* f) { return std::fputs("new\n", f) < 0; }), 0);
  std::string bytes;
  ASSERT_TRUE(Read_Whole_File(path, bytes));
  EXPECT_EQ(bytes, "new\n");
  EXPECT_EQ(Files_In(dir.path()), 1);
}

TEST(SafeSave, AFailedWriterLeavesTheOldFileAndNoTemporaryFile) {
  TempDir dir;
  std::string path = dir.file("A_01.INP");
  Write_Old(path);
  EXPECT_EQ(Save_File_Safely(path.c_str(), [](std::FILE* f) {
              std::fputs("half", f);
              return 1;
            }),
            1);
  std::string bytes;
  ASSERT_TRUE(Read_Whole_File(path, bytes));
  EXPECT_EQ(bytes, "old contents\n");
  EXPECT_EQ(Files_In(dir.path()), 1);
}

TEST(SafeSave, AMissingDirectoryIsAFailure) {
  TempDir dir;
  std::string path = dir.file("sub/none.INP");
  EXPECT_EQ(Save_File_Safely(path.c_str(), [](std::FILE*) { return 0; }), 1);
  EXPECT_EQ(errno, ENOENT);
}

// A write that the device refuses is found at the close, with the device's reason.
TEST(SafeSave, ClosingAFileOnAFullDeviceGivesItsReason) {
  std::FILE* full = std::fopen("/dev/full", "w");
  if (full == nullptr) GTEST_SKIP() << "no /dev/full";
  std::fputs("more than the device takes\n", full);
  errno = 0;
  EXPECT_FALSE(Close_Saved_File(full));
  EXPECT_EQ(errno, ENOSPC);
}

// The two halves, for a writer that closes the file itself: only a good report replaces the
// file; either way no temporary file stays.
TEST(SafeSave, TheTwoHalvesReplaceOnlyOnAGoodReport) {
  for (const bool written : {true, false}) {
    TempDir dir;
    std::string path = dir.file("P0001.SPF");
    Write_Old(path);
    std::string temp;
    std::FILE* file = Begin_Safe_Save(path.c_str(), &temp);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(temp.rfind(path + ".", 0), 0u) << temp;
    std::fputs("new\n", file);
    std::fclose(file);
    EXPECT_EQ(Finish_Safe_Save(path.c_str(), temp, written), written ? 0 : 1);
    std::string bytes;
    ASSERT_TRUE(Read_Whole_File(path, bytes));
    EXPECT_EQ(bytes, written ? "new\n" : "old contents\n");
    EXPECT_EQ(Files_In(dir.path()), 1);
  }
  TempDir dir;
  std::string temp;
  EXPECT_EQ(Begin_Safe_Save(dir.file("sub/none.SPF").c_str(), &temp), nullptr);
}

// A save that follows a leading one (the drawing file and its print list): kept until the leading
// save ends, then in place when the leading file was saved, and gone, the old file as it was,
// when it was not; without a leading save it is finished at once.
TEST(SafeSave, AFollowingSaveReplacesItsFileOnlyAfterTheLeadingOne) {
  auto follow = [](const std::string& path, bool written) {
    std::string temp;
    std::FILE* file = Begin_Safe_Save(path.c_str(), &temp);
    std::fputs("new\n", file);
    std::fclose(file);
    return Finish_Following_Save(path.c_str(), temp, written, "Nicht gespeichert");
  };
  for (const bool leading_saved : {true, false}) {
    TempDir dir;
    const std::string path = dir.file("P0001.SPF");
    Write_Old(path);
    Begin_Leading_Save();
    EXPECT_EQ(follow(path, true), 0);
    std::string bytes;
    ASSERT_TRUE(Read_Whole_File(path, bytes));
    EXPECT_EQ(bytes, "old contents\n");  // kept back while the leading save is open
    End_Leading_Save(leading_saved);
    ASSERT_TRUE(Read_Whole_File(path, bytes));
    EXPECT_EQ(bytes, leading_saved ? "new\n" : "old contents\n") << leading_saved;
    EXPECT_EQ(Files_In(dir.path()), 1);
  }
  // A following save whose writes failed is a failure at once; outside a leading save one that
  // was written replaces its file at once.
  TempDir dir;
  const std::string path = dir.file("P0001.SPF");
  Write_Old(path);
  Begin_Leading_Save();
  EXPECT_EQ(follow(path, false), 1);
  End_Leading_Save(true);
  std::string bytes;
  ASSERT_TRUE(Read_Whole_File(path, bytes));
  EXPECT_EQ(bytes, "old contents\n");
  EXPECT_EQ(follow(path, true), 0);
  ASSERT_TRUE(Read_Whole_File(path, bytes));
  EXPECT_EQ(bytes, "new\n");
  EXPECT_EQ(Files_In(dir.path()), 1);
}

// A kept file that cannot take its place after the leading save says so in the one line of a
// failed save, and leaves no temporary file.
TEST(SafeSave, AFollowingSaveThatCannotTakeItsPlaceIsReported) {
  TempDir dir;
  const std::string path = dir.file("Tr\xC3\xA4" "0001.SPF");  // "Trä" as the file system names it
  std::filesystem::create_directory(path);
  Begin_Leading_Save();
  std::string temp;
  std::FILE* file = Begin_Safe_Save(path.c_str(), &temp);
  ASSERT_NE(file, nullptr);
  std::fclose(file);
  EXPECT_EQ(Finish_Following_Save(path.c_str(), temp, true, "Die Zeichnungsdatei konnte nicht "
                                                             "gespeichert werden"), 0);
  Refresh_Mode_Flag = 1;
  testing::internal::CaptureStderr();
  End_Leading_Save(true);
  const std::string said = testing::internal::GetCapturedStderr();
  Refresh_Mode_Flag = 0;
  EXPECT_EQ(said, "Die Zeichnungsdatei konnte nicht gespeichert werden: " + path + ": " +
                      std::strerror(EISDIR) + "\n");
  EXPECT_EQ(Files_In(dir.path()), 1);
}

}  // namespace
