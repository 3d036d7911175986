#include "base/envlib/safe_save.h"

#include "testing/golden.h"

#include <gtest/gtest.h>

#include <dirent.h>

#include <cerrno>
#include <cstdio>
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

}  // namespace
