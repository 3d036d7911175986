#include "platform/zuzivazevu/file_search.h"

#include "codepage/codepage.h"
#include "testing/golden.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using testing_support::Read_Whole_File;
using testing_support::TempDir;

void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

class FileSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"APP160.DEF", "APP162.DEF", "app163.def", "APPX.TXT", "a[1].txt",
                             "Grüße.txt", "ohne_punkt"})
      Write(dir.file(name), "x");
    mkdir(dir.file("APPDIR.DEF").c_str(), 0755);
    mkdir(dir.file("Werkzeuge").c_str(), 0755);
  }

  // Every name found, in order, with the given first call.
  template <typename First>
  std::vector<std::string> Found(const std::string& name_pattern, First first) {
    std::vector<std::string> names;
    DOSFindRecord record;
    const std::string pattern = Utf8_To_Cp850(dir.path()) + "/" + name_pattern;
    for (int r = first(pattern.c_str(), &record); r == 0; r = DOSFindNext(&record))
      names.emplace_back(record.name);
    DOSFindClose(&record);
    return names;
  }

  TempDir dir;
};

TEST_F(FileSearch, PatternsOfFiles) {
  struct Case {
    std::string pattern;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"APP*.DEF", {"APP160.DEF", "APP162.DEF"}},  // case counts; the directory is no file
      {"APP1?2.DEF", {"APP162.DEF"}},
      {"*.*", {"APP160.DEF", "APP162.DEF", "APPX.TXT", "Grüße.txt"_cp, "a[1].txt", "app163.def",
               "ohne_punkt"}},
      {"*.txt", {"Grüße.txt"_cp, "a[1].txt"}},
      {"a[1].txt", {"a[1].txt"}},  // brackets are plain characters
      {"Gr??e*", {"Grüße.txt"_cp}},  // one wildcard per character of code page 850
      {"*2*", {"APP162.DEF"}},
      {"nichts*", {}},
      {"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(Found(c.pattern, DOSFindFirstFile), c.names);
  }
}

TEST_F(FileSearch, DirectoriesAndMixedSearch) {
  EXPECT_EQ(Found("*", DOSFindFirstDirectory), (std::vector<std::string>{"APPDIR.DEF", "Werkzeuge"}));
  auto with_directories = [](const char* pattern, DOSFindRecord* record) {
    return DOSFindFirst(pattern, DOS_ATTRIBUTE_DIRECTORY, record);
  };
  EXPECT_EQ(Found("APP*.DEF", with_directories),
            (std::vector<std::string>{"APP160.DEF", "APP162.DEF", "APPDIR.DEF"}));
  auto files_only = [](const char* pattern, DOSFindRecord* record) {
    return DOSFindFirst(pattern, 0, record);
  };
  EXPECT_EQ(Found("APP*.DEF", files_only), (std::vector<std::string>{"APP160.DEF", "APP162.DEF"}));
}

TEST_F(FileSearch, MissingDirectoryAndEndedSearches) {
  DOSFindRecord record;
  EXPECT_EQ(DOSFindFirstFile("/nonexistent/dir/*.*", &record), 1);
  EXPECT_EQ(record.search, nullptr);
  DOSFindClose(&record);  // harmless

  // A search left half way is released by the close.
  const std::string pattern = dir.path() + "/APP*.DEF";
  ASSERT_EQ(DOSFindFirstFile(pattern.c_str(), &record), 0);
  EXPECT_STREQ(record.name, "APP160.DEF");
  EXPECT_EQ(record.attributes, DOS_ATTRIBUTE_FILE);
  DOSFindClose(&record);
  EXPECT_EQ(DOSFindNext(&record), 1);
}

TEST_F(FileSearch, CopyKeepsOrReplacesTheTarget) {
  const std::string source = dir.file("Quelle.INP");
  const std::string target = dir.file("Ziel.INP");
  Write(source, "neu");
  Write(target, "alt");
  std::string text;

  EXPECT_EQ(KVXCopyFile(source.c_str(), target.c_str(), 1), 0);  // flag: keep the target
  ASSERT_TRUE(Read_Whole_File(target, text));
  EXPECT_EQ(text, "alt");

  EXPECT_EQ(KVXCopyFile(source.c_str(), target.c_str(), 0), 1);
  ASSERT_TRUE(Read_Whole_File(target, text));
  EXPECT_EQ(text, "neu");

  const std::string fresh = Utf8_To_Cp850(dir.file("Kopie für später.INP"));
  EXPECT_EQ(KVXCopyFile(source.c_str(), fresh.c_str(), 1), 1);
  ASSERT_TRUE(Read_Whole_File(dir.file("Kopie für später.INP"), text));
  EXPECT_EQ(text, "neu");

  // A missing source leaves the target alone and no half-written file behind.
  EXPECT_EQ(KVXCopyFile(dir.file("fehlt.INP").c_str(), target.c_str(), 0), 0);
  ASSERT_TRUE(Read_Whole_File(target, text));
  EXPECT_EQ(text, "neu");
  EXPECT_EQ(Found("Ziel.INP.*", DOSFindFirstFile), std::vector<std::string>{});
}

TEST_F(FileSearch, RemoveFile) {
  const std::string name = Utf8_To_Cp850(dir.file("Grüße.txt"));
  EXPECT_EQ(KVXRemoveFile(name.c_str(), 0), 1);
  EXPECT_EQ(KVXRemoveFile(name.c_str(), 0), 0);
  EXPECT_EQ(KVXRemoveFile(dir.file("Werkzeuge").c_str(), 0), 0);  // no directories
}

}  // namespace
