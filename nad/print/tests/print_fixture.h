// The environment of the national-annex print tests: an annex environment without set files (the
// active set "Deutschland" with the recommended values), an application table of our own, and
// the print of one call as text.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "codepage/codepage.h"
#include "nad/sets/tests/annex_fixture.h"
#include "testing/golden.h"

namespace print_test {

// What a print call writes into a fresh print list.
inline std::string Printed(const std::function<void(std::FILE*)>& print) {
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* list = open_memstream(&buffer, &size);
  if (!list) return {};
  print(list);
  std::fclose(list);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

// The text between the first occurrence of from and the next occurrence of to (both included),
// or "" when either is missing.
inline std::string Slice(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t begin = text.find(from);
  if (begin == std::string::npos) return {};
  const std::size_t end = text.find(to, begin + from.size());
  if (end == std::string::npos) return {};
  return text.substr(begin, end + to.size() - begin);
}

inline ::testing::AssertionResult Holds(const std::string& text, const std::string& fragment) {
  if (text.find(fragment) != std::string::npos) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "missing: " << testing_support::Visible_Text(fragment) << "\nin:\n"
         << testing_support::Visible_Text(text);
}

inline ::testing::AssertionResult Lacks(const std::string& text, const std::string& fragment) {
  if (text.find(fragment) == std::string::npos) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "unexpected: " << testing_support::Visible_Text(fragment) << "\nin:\n"
         << testing_support::Visible_Text(text);
}

class PrintFixture : public annex_test::AnnexFixture {
 protected:
  void SetUp() override {
    AnnexFixture::SetUp();
    unsetenv("DATA");
    unsetenv("DRAM");
    unsetenv("KVX_EC3_NAD_Version");
  }
  void TearDown() override {
    unsetenv("KVX_EC3_NAD_Version");
    AnnexFixture::TearDown();
  }

  // Installs the definition file of an application, "#NADS" with its value and, for a negative
  // one, the ten row-flag words (one per Eurocode 0 to 9).
  void Install_Application(int number, int nads, const std::string& words = "") {
    const std::string folder = Path("exec/programs");
    std::filesystem::create_directories(folder);
    char name[32];
    std::snprintf(name, sizeof name, "/APP%04d.DEF", number);
    std::ofstream(folder + name) << "#NADS " << nads << "\n" << words << "\n";
    setenv("EXEC", Path("exec").c_str(), 1);
  }
};

// Runs the check in a fresh process of the test program, in which the application number is
// still to be read: the number is set first, then the check runs; a failed check fails the test
// with its message. The fresh process runs the test again up to this call, so nothing before it
// in the test may read the application number.
inline void Expect_In_Fresh_Run(int application, const std::function<::testing::AssertionResult()>& check) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("DETAILS_APPLICATION", std::to_string(application).c_str(), 1);
        const ::testing::AssertionResult result = check();
        if (!result) std::fprintf(stderr, "%s\n", result.message());
        std::fflush(stderr);
        std::_Exit(result ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace print_test
