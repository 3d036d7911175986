/*
 * Checks replacing a text inside a file and comparing file times. Each case writes a small file
 * into its own temporary directory, calls the function, and reads the file back whole to compare
 * the bytes. Refused calls return -1 and must leave the content as it was.
 */
#include "base/envlib/file_texts.h"
#include "testing/golden.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string Content(const std::string& path) {
  std::string bytes;
  testing_support::Read_Whole_File(path, bytes);
  return bytes;
}

TEST(ReplaceInFile, ReplacesEveryOccurrenceAndKeepsNoWorkFile) {
  struct Case {
    const char* before;
    const char* pattern;
    const char* replacement;
    int count;
    const char* after;
  };
  // In "aaa" the match at the start uses two letters and leaves one, giving "ba"; "xaax" adds the
  // second hit.
  const Case cases[] = {
      {"abab\n", "ab", "Z", 2, "ZZ\n"},
      {"aaa\nxaax\n", "aa", "b", 2, "ba\nxbx\n"},  // left to right, without overlap
      {"abab", "ab", "", 2, ""},                   // a chunk of nothing but the pattern
      {"kein Treffer\n", "zz", "y", 0, "kein Treffer\n"},
  };
  for (const Case& c : cases) {
    testing_support::TempDir dir;
    const std::string path = dir.file("text.dat");
    // The unnamed stream closes at the end of this statement, so the content is on disk before the
    // call.
    std::ofstream(path, std::ios::binary) << c.before;
    EXPECT_EQ(Replace_In_File(path.c_str(), c.pattern, c.replacement), c.count) << c.before;
    EXPECT_EQ(Content(path), c.after) << c.before;
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  }
}

TEST(ReplaceInFile, RefusesBadArgumentsAndLeavesTheFile) {
  testing_support::TempDir dir;
  const std::string path = dir.file("text.dat");
  std::ofstream(path) << "abc\n";
  EXPECT_EQ(Replace_In_File(nullptr, "a", "b"), -1);
  EXPECT_EQ(Replace_In_File(path.c_str(), "", "b"), -1);
  EXPECT_EQ(Replace_In_File(path.c_str(), "a", nullptr), -1);
  EXPECT_EQ(Replace_In_File(dir.file("fehlt").c_str(), "a", "b"), -1);
  EXPECT_EQ(Content(path), "abc\n");
}

TEST(FileTimes, MissingAndExistingFiles) {
  testing_support::TempDir dir;
  const std::string path = dir.file("a.dat");
  EXPECT_EQ(File_Time(path.c_str()), -1);
  // By number alone the -1 of a missing file would be newer than -5, so a missing file has to be
  // handled separately.
  EXPECT_EQ(File_Newer_Than(path.c_str(), -5), 0);
  std::ofstream(path) << "x";
  const long long time = File_Time(path.c_str());
  EXPECT_GT(time, 0);
  EXPECT_EQ(File_Newer_Than(path.c_str(), time - 1), 1);
  // Equal times do not count as newer.
  EXPECT_EQ(File_Newer_Than(path.c_str(), time), 0);
}

}  // namespace
