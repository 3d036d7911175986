#include "codepage/codepage.h"
#include "nad/sets/tests/annex_fixture.h"

#include <cstring>
#include <string>

namespace {

using annex_test::AnnexFixture;

std::FILE* Stream_Of(const std::string& text) {
  std::FILE* stream = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), stream);
  std::rewind(stream);
  return stream;
}

bool Note_Names(const char* asked, const char* used) {
  const char* note = Get_Pending_NAD_Note();
  return note && std::strstr(note, asked) && std::strstr(note, used);
}

class ActiveSet : public AnnexFixture {};

TEST_F(ActiveSet, WithoutSetFilesTheGettersGiveTheBuiltInValuesUnderGermany) {
  unsetenv("DATA");
  const EC3Parameters* ec3 = Get_Active_NAD_EC3();
  EXPECT_DOUBLE_EQ(ec3->part1.gamma_M1, 1.0);
  EXPECT_EQ(ec3->variant, 0);
  EXPECT_DOUBLE_EQ(Get_Active_NAD_EC9()->gamma_M1, 1.1);
  EXPECT_DOUBLE_EQ(Get_Active_NAD_EC6()->gamma_M_persistent, 1.5);
  EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
  // The head of a print list names the values used.
  EXPECT_STREQ(Get_Active_NAD_Title(), "Deutschland (nicht geladen, empfohlene Werte)");
  EXPECT_EQ(Get_Active_NAD_Variant(), 0);
  EXPECT_EQ(Get_Active_NAD_Flag_Number(), 18);
  EXPECT_TRUE(Note_Names("\"Deutschland\"", "empfohlenen Werte"));
}

TEST_F(ActiveSet, TheShippedGermanSetGivesItsPartialFactors) {
  Use_Shipped_Data();
  const EC3Parameters* ec3 = Get_Active_NAD_EC3();
  EXPECT_DOUBLE_EQ(ec3->part1.gamma_M1, 1.10);
  EXPECT_DOUBLE_EQ(ec3->part1.gamma_M2_accidental, 1.15);
  EXPECT_DOUBLE_EQ(ec3->part1.e0_elastic[0], 600);
  EXPECT_EQ(ec3->variant, 1);
  EXPECT_EQ(Get_Active_NAD_Variant(), 1);
  EXPECT_EQ(Get_Active_NAD_EC2()->variant, 1);
  EXPECT_EQ(Get_Active_NAD_EC9()->variant, 1);
  EXPECT_EQ(Get_Pending_NAD_Note(), nullptr);

  // The standard set of the same folder holds the recommended values.
  ASSERT_EQ(Link_Position_NAD("EC-Standardparameter"), 0);
  EXPECT_DOUBLE_EQ(Get_Active_NAD_EC3()->part1.gamma_M1, 1.0);
  EXPECT_EQ(Get_Active_NAD_Variant(), 0);
  EXPECT_EQ(Get_Active_NAD_Flag_Number(), 19);
  EXPECT_STREQ(Get_Active_NAD_Title(), "EC-Standardparameter");
  EXPECT_EQ(Get_Pending_NAD_Note(), nullptr);
}

TEST_F(ActiveSet, PositionsLinkTheirSetOrFallBackWithANote) {
  Use_Shipped_Data();
  auto own = Set_Of(7, "Eigene Werte", 0);
  own->ec3.part1.gamma_M0 = 1.05;
  Write_User_Set(1, *own);

  struct Case {
    const char* position;     // text of the position file's annex entry
    const char* active_name;  // expected
    const char* title;
    double gamma_M0;
    double gamma_M1;
    bool note;
    int result;
  };
  const Case cases[] = {
      {"ACTIV_NADNAME\n«lokale Definitionen»\n", "Deutschland", "Deutschland", 1.0, 1.1, false, 0},
      {"ACTIV_NADNAME\n«Eigene Werte»\n", "Eigene Werte", "Eigene Werte (benutzerdefiniert)", 1.05,
       1.0, false, 0},
      {"ACTIV_NADNAME\n«Gelöschte Werte»\n", "Gelöschte Werte",
       "Gelöschte Werte (benutzerdefiniert)", 1.0, 1.1, true, 0},
      {"kein Eintrag\n", "Deutschland", "Deutschland", 1.0, 1.1, false, 1},
      {"ACTIV_NADNAME\n«»\n", "Deutschland", "Deutschland", 1.0, 1.1, false, 1},
  };
  for (const Case& c : cases) {
    std::FILE* stream = Stream_Of(Utf8_To_Cp850(c.position));
    EXPECT_EQ(Read_Position_NAD_Name(stream), c.result) << c.position;
    std::fclose(stream);
    const std::string active = Cp850_To_Utf8(Get_Active_NAD_Name());
    EXPECT_EQ(active, c.active_name) << c.position;
    EXPECT_EQ(Cp850_To_Utf8(Get_Active_NAD_Title()), c.title) << c.position;
    EXPECT_DOUBLE_EQ(Get_Active_NAD_EC3()->part1.gamma_M0, c.gamma_M0) << c.position;
    EXPECT_DOUBLE_EQ(Get_Active_NAD_EC3()->part1.gamma_M1, c.gamma_M1) << c.position;
    EXPECT_EQ(Get_Pending_NAD_Note() != nullptr, c.note) << c.position;
  }
  // The last fallback named both sets; the name saved with the position is the one asked for.
  std::FILE* stream = Stream_Of(Utf8_To_Cp850("ACTIV_NADNAME\n«Gelöschte Werte»\n"));
  Read_Position_NAD_Name(stream);
  std::fclose(stream);
  EXPECT_TRUE(Note_Names("Gel\x94schte Werte", "\"Deutschland\""));
  stream = std::tmpfile();
  Write_Position_NAD(stream);
  std::rewind(stream);
  char saved[64] = {};
  std::fread(saved, 1, sizeof saved - 1, stream);
  std::fclose(stream);
  EXPECT_EQ(Cp850_To_Utf8(saved), "\n\nACTIV_NADNAME\n«Gelöschte Werte»\n");
}

TEST_F(ActiveSet, ABrokenUserSetKeepsTheRecommendedValuesAndSaysSo) {
  Use_Shipped_Data();
  std::filesystem::create_directories(Path("dram/NADS"));
  std::ofstream(Path("dram/NADS/1.NAD")) << "kaputt\n";
  // The list reads the name from the header; this file has none.
  Build_NAD_Selection_List();
  ASSERT_EQ(NAD_Selection_Count(), 3);
  EXPECT_EQ(Link_Position_NAD(NAD_Selection_Name(2)), 0);
  EXPECT_EQ(Activate_NAD(), 0);
  EXPECT_DOUBLE_EQ(Get_Active_NAD_EC3()->part1.gamma_M1, 1.0);
  EXPECT_TRUE(Note_Names("geladen", "empfohlenen Werte"));
}

TEST_F(ActiveSet, TheListStopsAtTheFirstMissingNumberAndBoundsNames) {
  Write_User_Set(1, *Set_Of(3, "Erste", 0));
  Write_User_Set(2, *Set_Of(4, "Zweite", 1));
  Write_User_Set(4, *Set_Of(5, "Vierte", 0));
  std::ofstream(Path("dram/NADS/2.NAD"))
      << "NAD/Version 1\n\n 4 " << Utf8_To_Cp850("«") << std::string(60, 'N')
      << Utf8_To_Cp850("»") << " 1\n";
  EXPECT_STREQ(Build_NAD_Selection_List(), "Deutschland");
  ASSERT_EQ(NAD_Selection_Count(), 4);
  EXPECT_STREQ(NAD_Selection_Name(0), "EC-Standardparameter");
  EXPECT_STREQ(NAD_Selection_Name(1), "Deutschland");
  EXPECT_STREQ(NAD_Selection_Name(2), "Erste");
  EXPECT_EQ(NAD_Selection_Flag(2), 3);
  EXPECT_EQ(NAD_Selection_File(3), 2);
  EXPECT_EQ(std::string(NAD_Selection_Name(3)), std::string(kNADListNameMax, 'N'));

  // The set itself keeps at most 27 characters of its name.
  EXPECT_EQ(Link_Position_NAD(NAD_Selection_Name(3)), 0);
  EXPECT_EQ(std::string(Get_Active_NAD_Set()->name), std::string(kNADSetNameMax, 'N'));
  EXPECT_EQ(Get_Active_NAD_Set()->user_set, 1);
  EXPECT_EQ(std::strlen(Get_Active_NAD_Title()), kNADListNameMax + std::strlen(" (benutzerdefiniert)"));

  unsetenv("DRAM");
  EXPECT_EQ(Build_NAD_Selection_List(), nullptr);
  EXPECT_EQ(NAD_Selection_Count(), 2);
}

TEST_F(ActiveSet, TheListKeepsAtMostItsUserSets) {
  std::filesystem::create_directories(Path("dram/NADS"));
  for (int n = 1; n <= kNADUserSetsMax + 1; ++n)
    std::ofstream(Path(("dram/NADS/" + std::to_string(n) + ".NAD").c_str()))
        << "NAD/Version 1\n\n 3 \xAESatz " << n << "\xAF 0\n";
  testing::internal::CaptureStdout();
  Build_NAD_Selection_List();
  const std::string told = testing::internal::GetCapturedStdout();
  EXPECT_EQ(NAD_Selection_Count(), 2 + kNADUserSetsMax);
  EXPECT_STREQ(NAD_Selection_Name(2 + kNADUserSetsMax - 1), "Satz 302");
  EXPECT_NE(told.find("302"), std::string::npos);
}

TEST_F(ActiveSet, TheFirstOfTwoEqualNamesIsActivated) {
  auto first = Set_Of(3, "Doppelt", 0);
  first->ec3.part1.gamma_M0 = 1.01;
  auto second = Set_Of(3, "Doppelt", 0);
  second->ec3.part1.gamma_M0 = 1.02;
  Write_User_Set(1, *first);
  Write_User_Set(2, *second);
  Link_Position_NAD("Doppelt");
  EXPECT_DOUBLE_EQ(Get_Active_NAD_EC3()->part1.gamma_M0, 1.01);
}

}  // namespace
