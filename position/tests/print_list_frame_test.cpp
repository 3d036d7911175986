#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "codepage/codepage.h"
#include "base/envlib/file_names.h"
#include "base/print/print_list_aux.h"
#include "base/print/print_paragraphs.h"
#include "position/print_list_frame.h"
#include "position/tests/position_test_support.h"
#include "testing/golden.h"

using namespace position_test;
using testing_support::TempDir;

namespace {

// A print list of the position in a temporary folder, with or without a version file.
class PrintListFile : public ::testing::Test {
 protected:
  void SetUp() override {
    Set_File_Prefix(dir.file("TRAEGER").c_str());
    std::snprintf(Print_List_Name, sizeof Print_List_Name, "_%02d.QLT", 3);
    const char* exec = std::getenv("EXEC");
    if (exec) saved_exec = exec;
    had_exec = exec != nullptr;
    setenv("EXEC", dir.path().c_str(), 1);
  }
  void TearDown() override {
    if (had_exec)
      setenv("EXEC", saved_exec.c_str(), 1);
    else
      unsetenv("EXEC");
    Print_List_Name[0] = '\0';
  }
  void Write_Version(const std::string& text) {
    std::filesystem::create_directories(dir.file("Z7-VORX1"));
    std::ofstream(dir.file("Z7-VORX1/VERSION")) << text;
  }
  std::string Opened(const char* number, const char* title, int continued) {
    std::FILE* list = Open_Print_List(number, title, continued, 6.0, 0);
    EXPECT_NE(list, nullptr);
    if (!list) return {};
    EXPECT_EQ(Close_Print_List(list), 0);
    std::string text;
    EXPECT_TRUE(testing_support::Read_Whole_File(dir.file("TRAEGER_03.QLT"), text));
    return text;
  }
  TempDir dir;
  std::string saved_exec;
  bool had_exec = false;
};

std::string Contents_Of(const std::string& text) {
  const std::size_t at = text.find("#CONTENTS\n");
  if (at == std::string::npos) return "(none)";
  const std::size_t end = text.find('\n', at + 10);
  return text.substr(at + 10, end - at - 10);
}

TEST_F(PrintListFile, ContentsEntryFromNumberAndTitle) {
  struct Case {
    const char* number;
    const char* title;
    std::string entry;
  };
  const Case cases[] = {
      {"12", "Träger A"_cp, " POS. 12: Träger A"_cp},
      {"", "Träger A"_cp, " Träger A"_cp},
      {"12", "", " POS. 12"},
      {"", "", ""},
      {nullptr, nullptr, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Contents_Of(Opened(c.number, c.title, 1)), c.entry);
  EXPECT_NE(Opened("", "", 1).find("#CONTENTS\n\n"), std::string::npos);
}

TEST_F(PrintListFile, PageHeadWithAndWithoutProductHeading) {
  std::string text = Opened("1", "Test", 0);  // no version file: no heading
  EXPECT_EQ(text,
            "#NEWPAGE\n#LAYOUT RESERVE_CM 6\n#CONTENTS\n POS. 1: Test\n");

  Write_Version("DT-EC3?? Version 12.2026.1\n");
  text = Opened("1", "Test", 1);
  EXPECT_EQ(text.rfind("#NEWPAGE", 0), std::string::npos);
  EXPECT_NE(text.find("#LAYOUT STORE_Y 1\n#LAYOUT MARGINS_CM 1 12 0\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
                      " ╬SDT-EC3PB Version 12.2026.1\n#END_OF_TEXT\n#LAYOUT RESTORE_Y 1\n"
                      "#LAYOUT MARGINS_CM 1 0 0\n"_cp),
            std::string::npos)
      << testing_support::Visible_Text(text);

  Write_Version("DT-EC3\n");  // too short for the code: taken as it is
  EXPECT_NE(Opened("1", "Test", 1).find(" ╬SDT-EC3\n"_cp), std::string::npos);
}

// The list is written beside the old one: a failed write leaves the old list and no other file,
// a good one replaces it.
TEST_F(PrintListFile, OnlyACompletelyWrittenListReplacesTheOldOne) {
  const std::string path = dir.file("TRAEGER_03.QLT");
  std::ofstream(path) << "old list\n";
  std::FILE* list = Open_Print_List("1", "Test", 1, 6.0, 0);
  ASSERT_NE(list, nullptr);
  std::fputs("half a list", list);
  std::fgetc(list);  // a failing operation: the stream's error flag is set, as by a failed write
  EXPECT_EQ(Close_Print_List(list), 1);
  std::string text;
  ASSERT_TRUE(testing_support::Read_Whole_File(path, text));
  EXPECT_EQ(text, "old list\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
  EXPECT_EQ(Opened("1", "Test", 1).find("old list"), std::string::npos);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(PrintListFile, NoListWhenTheFileCannotBeCreated) {
  Set_File_Prefix(dir.file("missing/TRAEGER").c_str());
  EXPECT_EQ(Open_Print_List("1", "Test", 1, 6.0, 0), nullptr);
  EXPECT_EQ(Close_Print_List(nullptr), 0);
}

TEST(PrintListWriters, SymbolPictureBlock) {
  MemoryList list;
  Print_Symbol_Picture(list.file(), "schnittgroessen_b", 0.9, 2.5);
  Print_Symbol_Picture(list.file(), "schnittgroessen_b", 3.0, 0.4);
  Print_Symbol_Picture(list.file(), "", 3.0, 2.5);
  EXPECT_EQ(list.text(), "");
  Print_Symbol_Picture(list.file(), "schnittgroessen_b", 3.0, 2.5);
  EXPECT_EQ(list.text(),
            "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3.000000 0 2.500000\n"
            "27 0 2.500000 %FONT%\\schnittgroessen_b.ocm\n-1\n");
}

TEST(PrintListWriters, ListItemSeparators) {
  MemoryList list;
  for (int i = 0; i < 7; ++i) Print_List_Item(list.file(), i, 3, std::to_string(i).c_str());
  Print_List_Item(list.file(), 7, 3, "");
  Print_List_Item(list.file(), 8, 0, "100%");  // a "%" is no format; 0 per line means 3
  Qlt_End_Paragraph(list.file());
  EXPECT_NE(list.text().find(" 0;  1;  2\n 3;  4;  5\n 6;  100%\n"), std::string::npos)
      << list.text();
}

TEST(PrintListWriters, UtilisationCells) {
  const std::string red = "╬{C 1 230 0 0}"_cp;
  const std::string off = "╬{C 768}"_cp;
  struct Case {
    double maximum;
    double value;
    std::string three;
    std::string two;
  };
  const Case cases[] = {
      {2.0, 1.0005, "   1.000", "    1.00"},
      {2.0, 1.002, " " + red + "  1.002" + off, "    1.00"},
      {2.0, 0.00005, "   ---  ", "    --- "},
      {2.0, -0.2, red + "  Fehler" + off, red + "  Fehler" + off},
      {0.75, 0.75, " ╬u  0.750╬r"_cp, " ╬u   0.75╬r"_cp},
      {-2.0, -0.2, "  -0.200", "   -0.20"},
  };
  for (const Case& c : cases) {
    MemoryList three;
    MemoryList two;
    Print_Utilisation_Cell(three.file(), c.maximum, c.value);
    Print_Utilisation_Cell_2(two.file(), c.maximum, c.value);
    EXPECT_EQ(three.text(), c.three) << c.value;
    EXPECT_EQ(two.text(), c.two) << c.value;
  }
  MemoryList marked;
  Print_Cell_Marked_2(marked.file(), 5.0, 2.0005, 2.0);
  Print_Cell_Marked_3(marked.file(), 5.0, 2.0005, 2.0);
  Print_Number_Cell_4_1(marked.file(), 2.25);
  EXPECT_EQ(marked.text(), " ╬u    2.00╬r    2.000  2.2"_cp);
}

TEST(PrintListFiles, DirectoryAndCopy) {
  EXPECT_STREQ(Directory_Of_Path("/a/b/c.txt"), "/a/b/");
  EXPECT_STREQ(Directory_Of_Path(nullptr), "");
  const std::string relative = Directory_Of_Path("c.txt");
  EXPECT_EQ(relative, std::filesystem::current_path().native() + "/");
  EXPECT_STREQ(Directory_Of_Path(("/" + std::string(300, 'x')).c_str()), "");

  TempDir dir;
  std::ofstream(dir.file("a.txt")) << "Zeile\n\xCE" "H";
  EXPECT_EQ(Copy_Text_File(dir.file("a.txt").c_str(), dir.file("b.txt").c_str()), 0);
  std::string copied;
  ASSERT_TRUE(testing_support::Read_Whole_File(dir.file("b.txt"), copied));
  EXPECT_EQ(copied, "Zeile\n\xCE" "H");
  EXPECT_EQ(Copy_Text_File(dir.file("none.txt").c_str(), dir.file("c.txt").c_str()), 1);
  EXPECT_EQ(Copy_Text_File(dir.file("a.txt").c_str(), dir.file("no/c.txt").c_str()), 1);
}

}  // namespace
