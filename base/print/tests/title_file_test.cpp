#include "base/print/title_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "codepage/codepage.h"
#include "base/envlib/file_names.h"
#include "base/print/print_list_aux.h"
#include "base/print/tests/memory_list.h"
#include "testing/golden.h"

namespace {

using testing_support::Read_Whole_File;
using testing_support::TempDir;

void Write_File(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

TEST(TitleFile, OneAndThreeLineForms) {
  struct Case {
    std::string bytes;
    int result;
    std::string number, title;
  };
  const std::string sixty(60, 't');
  const std::string long_title(150, 'x');
  const Case cases[] = {
      {"12a:Hauptträger HT1\n"_cp, 0, "12a", "Hauptträger HT1"_cp},
      {"12a:Hauptträger HT1"_cp, 0, "12a", "Hauptträger HT1"_cp},
      {"1:" + sixty + "\n", 0, "1", sixty.substr(0, 50)},
      {"1234567890:T\n", 0, "123456", "T"},
      {"ohne Doppelpunkt\n", 0, "ohne D", ""},
      {"Kopf\n1234567\nTitel\n", 0, "123456", "Titel"},
      {"Kopf\n12\n", 1, "12", ""},
      {"", 1, "", ""},
      // A first line longer than 100 characters is still one line.
      {"7:" + long_title + "\n", 0, "7", long_title.substr(0, 50)},
      // A second line longer than 10 characters does not spill into the title.
      {"Kopf\n123456789012345\nTitel\n", 0, "123456", "Titel"},
      // Line ends of DOS and Windows belong to neither.
      {"12a:HT1\r\n", 0, "12a", "HT1"},
      {"Kopf\r\n12\r\nTitel\r\n", 0, "12", "Titel"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    Write_File(dir.file("t.TXT"), c.bytes);
    EXPECT_EQ(Read_Position_Title_File(dir.file("t.TXT").c_str()), c.result) << c.bytes;
    EXPECT_EQ(Position_Title.number, c.number) << c.bytes;
    EXPECT_EQ(Position_Title.title, c.title) << c.bytes;
  }
  EXPECT_EQ(Read_Position_Title_File(dir.file("fehlt.TXT").c_str()), 1);
  EXPECT_STREQ(Position_Title.number, "");
}

// A title file that is there and cannot be read (a device, a FIFO, beyond the bound) gives no
// title, at once, and one line on standard error with the file and the reason; a missing one
// says nothing.
TEST(TitleFile, OneThatCannotBeReadIsNamedWithTheReason) {
  const std::string kNoRegularFile = "keine gewöhnliche Datei, sondern ein Gerät oder eine FIFO\n";
  TempDir dir;
  ASSERT_EQ(mkfifo(dir.file("fifo.TXT").c_str(), 0644), 0);
  Write_File(dir.file("big.TXT"), "1:Titel\n");
  ASSERT_EQ(truncate(dir.file("big.TXT").c_str(), 1LL << 30), 0);  // sparse, no disk taken
  const struct {
    std::string path;
    std::string said;
  } cases[] = {{"/dev/zero", "Die Titeldatei /dev/zero kann nicht gelesen werden: " + kNoRegularFile},
               {dir.file("fifo.TXT"), "Die Titeldatei " + dir.file("fifo.TXT") +
                                          " kann nicht gelesen werden: " + kNoRegularFile},
               {dir.file("big.TXT"), "Die Titeldatei " + dir.file("big.TXT") +
                                         " kann nicht gelesen werden: " + std::strerror(EFBIG) + "\n"},
               {dir.file("fehlt.TXT"), ""}};
  for (const auto& c : cases) {
    const auto start = std::chrono::steady_clock::now();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Read_Position_Title_File(c.path.c_str()), 1) << c.path;
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << c.path;
    EXPECT_EQ(said, c.said) << said;
    EXPECT_STREQ(Position_Title.title, "");
  }
}

TEST(TitleFile, NamedByTheFirstFourCharactersOfTheIdentifier) {
  TempDir dir;
  Write_File(dir.file("ABCD_07.TXT"), "5:Stütze\n"_cp);
  std::snprintf(Title_File_Suffix, sizeof Title_File_Suffix, "_%02d.TXT", 7);
  EXPECT_EQ(Read_Position_Title(dir.file("ABCDEFG").c_str()), 0);
  EXPECT_STREQ(Position_Title.title, "Stütze"_cp);
  EXPECT_EQ(Read_Position_Title(nullptr), 1);
  Title_File_Suffix[0] = '\0';
}

TEST(PrintListAux, GuillemetFields) {
  MemoryList out;
  EXPECT_EQ(Write_Guillemet_Field(out.file(), "Träger 1"_cp), 0);
  EXPECT_EQ(Write_Guillemet_Field(out.file(), nullptr), 1);
  EXPECT_EQ(out.text(), "«Träger 1»\n"_cp);

  std::string input = "  «abc»«»"_cp;
  std::FILE* in = fmemopen(input.data(), input.size(), "r");
  char buffer[101] = "";
  EXPECT_EQ(Read_Guillemet_Field(in, buffer), 0);
  EXPECT_STREQ(buffer, "abc");
  EXPECT_EQ(Read_Guillemet_Field(in, buffer), 1);
  EXPECT_EQ(Read_Guillemet_Field(nullptr, buffer), 1);
  std::fclose(in);
}

TEST(PrintListAux, ErrorTableAndContentsPrintList) {
  TempDir dir;
  Set_File_Prefix(dir.file("ABCD").c_str());
  std::FILE* table = Open_Error_Table(".ERR");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(Add_Error_Line(table, 102, "Schreibfehler"), 102);
  MemoryList list;
  EXPECT_EQ(Append_Table_File(list.file(), table), 0);
  EXPECT_EQ(Append_Table_File(list.file(), nullptr), 1);
  EXPECT_EQ(Append_Not_Verifiable(list.file(), nullptr), 0);
  EXPECT_EQ(Append_Not_Verifiable(nullptr, table), 1);
  std::fclose(table);
  EXPECT_EQ(list.text(),
            "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Schreibfehler\n#END_OF_TEXT\n"
            " ╬bDer Nachweis kann nicht geführt werden ==>╬r\n#END_OF_TEXT\n"_cp);

  std::snprintf(Print_List_Name, sizeof Print_List_Name, "_%02d.QLT", 7);
  std::FILE* contents = Open_Contents_Print_List("12a", "Träger"_cp, 0);
  ASSERT_NE(contents, nullptr);
  std::fclose(contents);
  std::string bytes;
  ASSERT_TRUE(Read_Whole_File(dir.file("ABCD_07.QLT"), bytes));
  EXPECT_EQ(bytes,
            "#NEWPAGE\n#LAYOUT FLAGS 0x380\n#LAYOUT LAYOUT 4115\n#CONTENTS\n POS. 12a: Träger\n"_cp);
  Print_List_Name[0] = '\0';
  Set_File_Prefix("");
}

}  // namespace
