// Golden-file comparison for the tests: the bytes a writer produced against a stored file.
//
// Expected files live beside the tests that use them and hold code page 850 bytes exactly as the
// program writes them. On a difference the assertion shows the first differing line of both as
// readable UTF-8, with the markup byte, tabs and other control bytes made visible. With the
// environment variable UPDATE_GOLDEN=1 a missing or different file is (re)written instead.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace testing_support {

// Code page 850 bytes as readable UTF-8: 0xCE as "╬", a tab as "→", carriage return as "␍",
// other control bytes as "\xNN".
std::string Visible_Text(std::string_view cp850);

// The first line of the text that prints a number as "nan" or "inf" (with or without sign, as
// printf writes them), or "" when there is none. Only the token stands for a number: a part of a
// word ("infolge") or of a name or index ("P_inf", "╬\inf") does not count.
std::string Non_Finite_Number_Line(std::string_view text);

// The first line with a run of more than 15 digits (a number printed in full that no reader can
// take in), or "" when there is none.
std::string Long_Digit_Run_Line(std::string_view text);

// Compares produced bytes with the file at an absolute path. Every text (all but PNG pictures)
// fails when it prints a number as nan or inf.
::testing::AssertionResult Matches_Golden_Path(std::string_view produced, const std::string& path);

// A path relative to the folder of the test target's sources (DETAILS_TEST_DATA_DIR).
inline std::string Test_Data_Path(const std::string& relative) {
#ifdef DETAILS_TEST_DATA_DIR
  if (!relative.empty() && relative[0] != '/') return std::string(DETAILS_TEST_DATA_DIR) + "/" + relative;
#endif
  return relative;
}

// Compares produced bytes with a golden file given relative to the test's source folder.
inline ::testing::AssertionResult Matches_Golden_File(std::string_view produced,
                                                      const std::string& path) {
  return Matches_Golden_Path(produced, Test_Data_Path(path));
}

// Reads a whole file as bytes; gives false when it cannot be read.
bool Read_Whole_File(const std::string& path, std::string& bytes);

// A fresh, empty directory for one test, removed again by the destructor.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(std::string_view name) const { return path_ + "/" + std::string(name); }

 private:
  std::string path_;
};

}  // namespace testing_support
