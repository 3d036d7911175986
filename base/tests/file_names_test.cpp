/*
 * Covers the file functions that put a shared prefix before each name, the temporary files and the
 * readers for lines of numbers. The prefix is state that outlives a call, so each test that
 * depends on it sets its own first. Files are made in temporary directories, and the TEMP variable
 * steers where temporary files go; tests that change it remove it again at the end. The number
 * readers work on text streams and need neither prefix nor directory.
 */
#include "base/envlib/file_names.h"

#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "base/envlib/number_readers.h"
#include "base/envlib/temp_files.h"
#include "base/tests/text_file_fixture.h"
#include "testing/golden.h"

namespace {

using testing_support::TempDir;
using text_tests::TextFile;

// access follows symbolic links, so for a link this answers for the target.
bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// Returns void because the ASSERT macros require it; a failed open ends only this helper, not the
// calling test.
void Touch(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs("x", f);
  std::fclose(f);
}

TEST(FilePrefix, KeepsAtMost260CharactersAndDerivesTheDirectory) {
  const std::string identifier(300, 'p');
  EXPECT_EQ(std::strlen(Set_File_Prefix(identifier.c_str())), 260u);
  // The prefix already takes up all 260 characters, so one more makes the name too long, while an
  // empty or null suffix still fits. The calls below fail for the same reason, each with its own
  // failure value.
  EXPECT_EQ(Prefixed_Name("x"), nullptr);
  EXPECT_NE(Prefixed_Name(""), nullptr);
  EXPECT_NE(Prefixed_Name(nullptr), nullptr);
  EXPECT_EQ(Open_Prefixed_File("x", "r"), nullptr);
  EXPECT_EQ(Prefixed_File_Exists("x"), 0);
  EXPECT_EQ(Remove_Prefixed_File("x"), 1);
  EXPECT_EQ(Delete_Prefixed_Files("*"), -1);

  Set_File_Prefix("/data/pos/POS1");
  EXPECT_STREQ(Get_File_Prefix(), "/data/pos/POS1");
  EXPECT_STREQ(Get_File_Directory(), "/data/pos");
  // The root keeps its slash; cutting at the last slash alone would leave an empty directory.
  Set_File_Prefix("/POS1");
  EXPECT_STREQ(Get_File_Directory(), "/");
  char cwd[PATH_MAX];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  // A prefix without a slash refers to the current working directory.
  Set_File_Prefix("POS1");
  EXPECT_STREQ(Get_File_Directory(), cwd);
  Set_File_Prefix(nullptr);
  EXPECT_STREQ(Get_File_Prefix(), "");
}

TEST(FilePrefix, ShortNamePrefixKeepsTheDirectoryAndFourCharactersOfTheName) {
  // The four characters are counted after the last slash. Shorter names stay whole, and the dot in
  // "/d.x" has no effect.
  const struct {
    const char* identifier;
    const char* prefix;
  } cases[] = {
      {"/data/pos/B160xyz", "/data/pos/B160"}, {"B160xyz", "B160"}, {"/d.x/AB", "/d.x/AB"},
      {"/data/", "/data/"}, {"", ""}, {nullptr, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Short_Name_Prefix(c.identifier), c.prefix) << c.prefix;
}

TEST(FilePrefix, MakePrefixedNameFitsTheBuffer) {
  const std::string prefix(200, 'p');
  Set_File_Prefix(prefix.c_str());
  char buffer[260];
  // The size includes the terminator: 200 + 59 characters and the final zero fill the 260 bytes
  // exactly.
  const std::string fits(59, 'n');  // 259 characters in all
  EXPECT_EQ(Make_Prefixed_Name(buffer, fits.c_str(), 260), buffer);
  EXPECT_EQ(std::string(buffer), prefix + fits);
  const std::string too_long(60, 'n');  // 260 characters in all
  EXPECT_EQ(Make_Prefixed_Name(buffer, too_long.c_str(), 260), nullptr);
  // The refused name left the earlier content in place.
  EXPECT_EQ(std::string(buffer), prefix + fits);
  char small[5];
  EXPECT_EQ(Make_Prefixed_Name(small, "x", 5), nullptr);
  // Here the prefix alone is too long; its first four characters are stored with a terminator even
  // though the result is null.
  EXPECT_STREQ(small, "pppp");
  EXPECT_EQ(Make_Prefixed_Name(nullptr, "x", 5), nullptr);
}

TEST(PrefixedFiles, OpenTestCopyRenameAndRemove) {
  TempDir dir;
  Set_File_Prefix((dir.path() + "/POS1").c_str());
  EXPECT_EQ(Prefixed_File_Exists("_01.INP"), 0);
  // Remove returns 0 for success and 1 for failure, the reverse of copy and rename.
  EXPECT_EQ(Remove_Prefixed_File("_01.INP"), 1);
  std::FILE* f = Open_Prefixed_File("_01.INP", "w");
  ASSERT_NE(f, nullptr);
  std::fputs("data", f);
  std::fclose(f);
  EXPECT_EQ(Prefixed_File_Exists("_01.INP"), 1);
  EXPECT_STREQ(Prefixed_Name("_01.INP"), (dir.path() + "/POS1_01.INP").c_str());

  EXPECT_EQ(Copy_Prefixed_File("_01.INP", "_01.BAK", 0), 1);
  EXPECT_TRUE(Exists(dir.file("POS1_01.BAK")));
  EXPECT_EQ(Copy_Prefixed_File("_01.INP", "_01.BAK", 1), 0);  // the flag keeps the target
  EXPECT_EQ(Rename_Prefixed_File("_01.BAK", "_02.INP"), 1);
  EXPECT_FALSE(Exists(dir.file("POS1_01.BAK")));
  // The rename above moved the file, so its old name can no longer serve as a source.
  EXPECT_EQ(Rename_Prefixed_File("_01.BAK", "_03.INP"), 0);
  EXPECT_EQ(Remove_Prefixed_File("_02.INP"), 0);
  EXPECT_EQ(Prefixed_File_Exists("_02.INP"), 0);
}

TEST(PrefixedFiles, DeleteByPatternCountsWhatWasRemoved) {
  TempDir dir;
  for (const char* name : {"POS1_01.TMP", "POS1_02.TMP", "POS1_01.INP", "POS2_01.TMP", "target"})
    Touch(dir.file(name));
  // A link that the pattern finds goes, not the file it points to.
  ASSERT_EQ(symlink(dir.file("target").c_str(), dir.file("POS1_03.TMP").c_str()), 0);
  Set_File_Prefix((dir.path() + "/POS1").c_str());
  // The pattern is appended to the prefix, giving POS1_*.TMP. Two files and the link match; the
  // .INP file and the POS2 file do not.
  EXPECT_EQ(Delete_Prefixed_Files("_*.TMP"), 3);
  EXPECT_FALSE(Exists(dir.file("POS1_01.TMP")));
  EXPECT_FALSE(Exists(dir.file("POS1_02.TMP")));
  EXPECT_TRUE(Exists(dir.file("POS1_01.INP")));
  EXPECT_TRUE(Exists(dir.file("POS2_01.TMP")));
  EXPECT_TRUE(Exists(dir.file("target")));
  // Finding nothing gives 0, which differs from the -1 for a name that is too long.
  EXPECT_EQ(Delete_Prefixed_Files("_*.TMP"), 0);
}

TEST(TemporaryFiles, NamesAreOfFilesThatExist) {
  TempDir dir;
  setenv("TEMP", dir.path().c_str(), 1);
  char name[261];
  ASSERT_EQ(Temp_File_Name(name), name);
  // rfind with start 0 can match only at the beginning, so this tests for the leading directory
  // and "KVX".
  EXPECT_EQ(std::string(name).rfind(dir.path() + "/KVX", 0), 0u) << name;
  EXPECT_TRUE(Exists(name));
  char second[261];
  ASSERT_EQ(Temp_File_Name(second), second);
  EXPECT_STRNE(name, second);
  EXPECT_EQ(Temp_File_Name(nullptr), nullptr);

  // An unusable TEMP falls back to /tmp.
  setenv("TEMP", (dir.path() + "/missing").c_str(), 1);
  ASSERT_EQ(Temp_File_Name(name), name);
  EXPECT_EQ(std::string(name).rfind("/tmp/KVX_", 0), 0u) << name;
  // This file lies in /tmp, outside the test's directory, and has to be removed by hand.
  unlink(name);
  unsetenv("TEMP");
}

TEST(TemporaryFiles, FiveSlotsAreReusedAndTheirFilesRemoved) {
  TempDir dir;
  setenv("TEMP", dir.path().c_str(), 1);
  std::FILE* open[kTempFileSlots];
  for (auto& f : open) {
    f = Open_Temp_File("w+");
    ASSERT_NE(f, nullptr);
  }
  // All slots are taken, so one more open fails until a close frees a slot.
  EXPECT_EQ(Open_Temp_File("w+"), nullptr);
  std::fputs("abc", open[2]);
  EXPECT_EQ(Close_Temp_File(open[2]), 1);
  EXPECT_EQ(Close_Temp_File(open[2]), 0);  // no slot holds it any more
  open[2] = Open_Temp_File("w+");
  ASSERT_NE(open[2], nullptr);
  for (auto* f : open) EXPECT_EQ(Close_Temp_File(f), 1);
  EXPECT_EQ(Close_Temp_File(nullptr), 0);
  // Every file went with its close.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  unsetenv("TEMP");
}

TEST(NumberReaders, LineReadersStopAtTheFirstWordThatIsNoNumber) {
  int ints[3] = {9, 9, 9};
  TextFile file("7 0x10 x 5\n010\n");
  // Prefixes set the base: 0x10 is 16 and 010 is 8. The x ends the numbers, the places behind it
  // become 0, and the 5 is discarded with the line, so the next call starts at 010.
  EXPECT_EQ(Read_Line_Ints(file, ints, 3), 1);
  EXPECT_EQ(ints[0], 7);
  EXPECT_EQ(ints[1], 16);
  EXPECT_EQ(ints[2], 0);
  EXPECT_EQ(Read_Line_Ints(file, ints, 3), 1);
  EXPECT_EQ(ints[0], 8);  // octal
  EXPECT_EQ(ints[1], 0);
  EXPECT_EQ(Read_Line_Ints(file, ints, 3), 0);  // end of the stream
  EXPECT_EQ(ints[0], 0);
  EXPECT_EQ(Read_Line_Ints(nullptr, ints, 3), 0);

  double doubles[4];
  TextFile numbers(" 1.5\t-2e3 4\n7\n");
  // Only two of the three numbers are wanted; the 4 is dropped with its line and the stream stands
  // at "7\n".
  EXPECT_EQ(Read_Line_Doubles(numbers, doubles, 2), 1);
  EXPECT_DOUBLE_EQ(doubles[0], 1.5);
  EXPECT_DOUBLE_EQ(doubles[1], -2000.0);
  EXPECT_EQ(numbers.Rest(), "7\n");
}

TEST(NumberReaders, StreamReadersReadAcrossLines) {
  double doubles[4] = {9, 9, 9, 9};
  TextFile file("1.5\n 2\n\n3 x");
  // These readers return how many numbers were read, not a flag. The x stops the reading after
  // three and the fourth place is set to 0.
  EXPECT_EQ(Read_Doubles(file, doubles, 4), 3);
  EXPECT_DOUBLE_EQ(doubles[2], 3.0);
  EXPECT_DOUBLE_EQ(doubles[3], 0.0);
  int ints[2] = {9, 9};
  TextFile hex(" 0x1F\n-4");
  EXPECT_EQ(Read_Ints(hex, ints, 2), 2);
  EXPECT_EQ(ints[0], 31);
  EXPECT_EQ(ints[1], -4);
  // At the end of the stream the count is 0 and the old numbers are cleared.
  EXPECT_EQ(Read_Ints(hex, ints, 2), 0);
  EXPECT_EQ(ints[0], 0);
  EXPECT_EQ(Read_Ints(hex, ints, 0), 0);
  EXPECT_EQ(Read_Doubles(file, nullptr, 2), 0);
}

}  // namespace
