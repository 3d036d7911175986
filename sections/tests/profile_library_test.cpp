// Library profiles: lookup and transfer from the environment's profile tables, the type that fits
// a name, the table values of profiles with sloped flanges, the material's grade id, and reading
// stored library profiles with and without the profile manager.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "base/envlib/program_state.h"
#include "base/envlib/text_helpers.h"
#include "sectionlib/profile_tables/profile_table.h"
#include "sectionlib/steel_grades/steel_grade_table.h"
#include "sections/profile_check.h"
#include "sections/profile_library.h"
#include "sections/profile_section_values.h"
#include "sections/tests/library_environment.h"
#include "sections/tests/message_capture.h"
#include "testing/golden.h"
#include "testing/streams.h"
#include "testing/own_process.h"

namespace {

using sections_test::MessageCapture;
using sections_test::Use_Profile_Tables;

std::string Trimmed(const char* text) {
  std::string s(text);
  const auto last = s.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : s.substr(0, last + 1);
}

ProfileRecord Library_Profile(const char* name, int type = 0) {
  ProfileRecord p;
  Init_Profile(&p);
  Init_Material(&p.material);
  p.type = type;
  EXPECT_EQ(Set_Library_Profile(&p, name), 0) << name;
  return p;
}

TEST(LibraryProfile, HE400ATakesItsTableDimensions) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  Use_Profile_Tables(false);
  const ProfileRecord p = Library_Profile("HE400A");
  EXPECT_EQ(p.source, kProfileLibrary);
  EXPECT_EQ(p.type, kHProfile);
  EXPECT_NEAR(p.h, 390.0, 1e-3);
  EXPECT_NEAR(p.b_fo, 300.0, 1e-3);
  EXPECT_NEAR(p.b_fu, 300.0, 1e-3);
  EXPECT_NEAR(p.t_w, 11.0, 1e-3);
  EXPECT_NEAR(p.t_fo, 19.0, 1e-3);
  EXPECT_NEAR(p.r, 27.0, 1e-3);
  EXPECT_EQ(p.rolled, 1);
  EXPECT_NEAR(p.values.A, 15898.0, 1.0);
  EXPECT_EQ(Trimmed(p.name), "HE400A");
}

TEST(LibraryProfile, TheTypeMustFitTheNamesFamily) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  Use_Profile_Tables(false);
  struct Case {
    const char* name;
    int type_in;
    int fits;
    int type_out;
  };
  const Case cases[] = {
      {"HE400A", 0, 1, kHProfile},       {"IPE300", 0, 1, kIProfile},
      {"IPE300", kWProfile, 1, kWProfile}, {"L100X100X10", 0, 1, kAngle},
      {"L100X100X10", kIProfile, 0, kIProfile}, {"UPN300", 0, 1, kUProfile},
      {"UPN300", kCProfile, 1, kCProfile}, {"UPN300", kAngle, 0, kAngle},
      {"M200X100X8", 0, 1, kRectangularHollow}, {"R88.9X5", 0, 1, kTube},
      {"QQ17", 0, 0, 0},
  };
  for (const Case& c : cases) {
    std::int32_t type = c.type_in;
    EXPECT_EQ(Profile_Type_From_Name(c.name, &type), c.fits) << c.name << " " << c.type_in;
    EXPECT_EQ(type, c.type_out) << c.name << " " << c.type_in;
  }
}

TEST(LibraryProfile, AnAngleNameOnAnIProfileIsRefusedAndKeepsTheMaterial) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  Use_Profile_Tables(false);
  ProfileRecord p;
  Init_Profile(&p);
  Init_Material(&p.material);
  p.type = kIProfile;
  p.material.own_values = 1;
  p.material.f_y_40 = 321.0;
  EXPECT_EQ(Set_Library_Profile(&p, "L100X100X10"), 1);
  EXPECT_EQ(p.material.own_values, 1);
  EXPECT_EQ(p.material.f_y_40, 321.0);
}

TEST(LibraryProfile, AnUnknownNameGivesAnUnknownProfileThatTheCheckRefuses) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  Use_Profile_Tables(false);
  ProfileRecord p;
  Init_Profile(&p);
  Init_Material(&p.material);
  p.source = kProfileLibrary;
  p.type = kHProfile;
  p.h = 100.0;
  ProfileLookup lookup;
  Init_Profile_Lookup(&lookup);
  Find_Library_Profile(&lookup, "  HE999Z ");
  EXPECT_EQ(lookup.has_old_entry, 0);
  Profile_From_Library(&lookup, &p);
  EXPECT_EQ(Trimmed(p.name), "???");
  EXPECT_EQ(std::strlen(p.name), 39u);
  EXPECT_EQ(p.h, 0.0);
  EXPECT_EQ(p.values.A, 0.0);
  MessageCapture capture;
  EXPECT_EQ(Check_Profile(&p, nullptr, 1, ""), 1);
  ASSERT_EQ(capture.shown().size(), 1u);
  EXPECT_EQ(capture.shown()[0], "Fehler bei der Querschnittsbeschreibung");
}

TEST(LibraryProfile, TheAngleTakesTheProductOfInertiaWithTheSignOfTheClosedForm) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  Use_Profile_Tables(false);
  ProfileRecord table;
  Init_Profile(&table);
  ProfileLookup lookup;
  Init_Profile_Lookup(&lookup);
  Find_Library_Profile(&lookup, "L150X100X10");
  ASSERT_EQ(lookup.has_old_entry, 1);
  Profile_From_Library(&lookup, &table);
  const ProfileRecord checked = Library_Profile("L150X100X10");
  EXPECT_NEAR(std::fabs(table.values.I_yz), 1.92e6, 0.02e6);
  EXPECT_NEAR(std::fabs(checked.values.I_yz), 1.92e6, 0.02e6);
  EXPECT_GT(table.values.I_yz * checked.values.I_yz, 0.0);
}

// IPN and UPN keep the table's values (their sloped flanges), within 1 % of the published ones.
void Expect_Sloped_Flange_Values() {
  struct Case {
    const char* name;
    double I_y, I_z;  // cm⁴, published
  };
  for (const Case& c : {Case{"IPN300", 9800.0, 451.0}, Case{"UPN300", 8030.0, 495.0}}) {
    const ProfileRecord p = Library_Profile(c.name);
    EXPECT_NEAR(p.values.I_y / 1e4, c.I_y, 0.01 * c.I_y) << c.name;
    EXPECT_NEAR(p.values.I_z / 1e4, c.I_z, 0.01 * c.I_z) << c.name;
  }
}

TEST(LibraryProfile, SlopedFlangesKeepTheTableValuesWithoutTheManager) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  Use_Profile_Tables(false);
  ASSERT_EQ(Init_Profile_Lookup(nullptr), 0);
  Expect_Sloped_Flange_Values();
}

TEST(LibraryProfile, SlopedFlangesKeepTheTableValuesWithTheManager) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  Use_Profile_Tables(true);
  ASSERT_EQ(Init_Profile_Lookup(nullptr), 1);
  Expect_Sloped_Flange_Values();
  // The manager's cache gives the shear centre of the channel.
  const ProfileRecord p = Library_Profile("UPN300");
  ProfileLookup lookup;
  Init_Profile_Lookup(&lookup);
  Find_Library_Profile(&lookup, "UPN300");
  ASSERT_NE(lookup.cache_entry, nullptr);
  EXPECT_NE(p.values.y_M, 0.0);
}

// Sloped flanges through the engine: the outline builder steps the flange thickness, so that the
// section values of the checks come within 1 % of the tables.
TEST(LibraryProfile, SlopedFlangesInTheEnginePath) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  Use_Profile_Tables(false);
  struct Case {
    const char* name;
    double A, I_y, I_z;  // cm², cm⁴, published
  };
  for (const Case& c :
       {Case{"IPN300", 69.1, 9800.0, 451.0}, Case{"UPN300", 58.8, 8030.0, 495.0}}) {
    ProfileRecord p = Library_Profile(c.name);
    ASSERT_EQ(Calc_Profile_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr), 0) << c.name;
    EXPECT_NEAR(p.values.A / 100, c.A, 0.01 * c.A) << c.name;
    EXPECT_NEAR(p.values.I_y / 1e4, c.I_y, 0.01 * c.I_y) << c.name;
    EXPECT_NEAR(p.values.I_z / 1e4, c.I_z, 0.01 * c.I_z) << c.name;
  }
}

// One record of the old profile table: the name and the values (cm) at their places.
std::string Table_Record(const char* name, std::initializer_list<std::pair<int, float>> values) {
  std::string record(kProfileTableRecordSize, '\0');
  std::memset(record.data(), ' ', 16);
  std::memcpy(record.data(), name, std::strlen(name));
  for (const auto& [place, value] : values) std::memcpy(&record[16 + 4 * place], &value, 4);
  std::memcpy(&record[156], "0  D", 4);
  return record;
}

TEST(LibraryProfile, ATableRootRadiusOfZeroTakesTheFlangeThickness) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  testing_support::TempDir data;
  const std::string record = Table_Record(
      "HX100", {{0, 10.0f}, {1, 10.0f}, {2, 0.6f}, {3, 1.0f}, {4, 25.0f}, {6, 5.0f}, {7, 5.0f},
                {9, 450.0f}, {10, 167.0f}, {13, 450.0f}, {18, 167.0f}, {25, 0.0f}, {26, -0.2f}});
  std::FILE* f = std::fopen(data.file("PROFIL").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(record.data(), 1, record.size(), f);
  std::fclose(f);
  KVXSetEnv("DATA", data.path().c_str());
  KVXSetEnv("EXEC", data.path().c_str());
  ProfileRecord p;
  Init_Profile(&p);
  ProfileLookup lookup;
  Init_Profile_Lookup(&lookup);
  Find_Library_Profile(&lookup, "HX100");
  ASSERT_EQ(lookup.has_old_entry, 1);
  Profile_From_Library(&lookup, &p);
  EXPECT_NEAR(p.r, 10.0, 1e-6);
  EXPECT_NEAR(p.r_bottom, 10.0, 1e-6);
  EXPECT_EQ(p.r_2, 0.0);
  EXPECT_NEAR(p.values.A, 2500.0, 1e-3);
  EXPECT_NEAR(p.values.z_s, 50.0, 1e-4);
  EXPECT_NEAR(p.values.y_s, -50.0, 1e-4);
  EXPECT_NEAR(p.values.I_y, 450.0e4, 1.0);
  EXPECT_EQ(p.values.I_yz, 0.0);
}

TEST(LibraryProfile, OwnSteelValuesReachTheReaderAsUserGrade101) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  Use_Profile_Tables(false);
  ProfileRecord p = Library_Profile("HE400A");
  p.material.own_values = 1;
  p.material.f_y = 300.0;
  p.material.f_u = 450.0;
  ASSERT_NE(Descriptor_Profile_Values(&p, 0), nullptr);
  const std::int32_t id = Material_Grade_Table_Id(&p.material);
  EXPECT_EQ(id, (1 << 16) | 0x8000 | 101);
  for (double t : {10.0, 40.0, 60.0, 80.0}) EXPECT_EQ(Steel_Grade_Strength(id, t), 300.0) << t;
  EXPECT_EQ(Steel_Grade_Record(id)->f_u, 450.0);
  EXPECT_EQ(Steel_Grade_Record(id)->t_max, 80.0);
}

TEST(LibraryProfile, MaterialGradeIds) {
  MaterialRecord m;
  Init_Material(&m);
  m.kind = kMaterialSteelByIndex;
  m.grade = 0;
  EXPECT_EQ(Material_Grade_Table_Id(&m), (1 << 16) + 5);  // S235: row 5 of table 0
  m.grade = 48;
  EXPECT_EQ(Material_Grade_Table_Id(&m), (1 << 16) | 0x8000 | 101);
  m.grade = 0;
  m.kind = kMaterialSteelByTable;
  m.own_values = 1;
  EXPECT_EQ(Material_Grade_Table_Id(&m), 0x8000 | 100);
  m.kind = kMaterialAluminium;
  EXPECT_EQ(Material_Grade_Table_Id(&m), 0xFFFF);
  m.kind = 7;
  EXPECT_EQ(Material_Grade_Table_Id(&m), -1);
}

// A stored HE 280 A of the present record version with the profile-manager flag.
std::string Stored_HE280A(int manager_flag) {
  ProfileRecord p;
  Init_Profile(&p);
  Init_Material(&p.material);
  p.source = kProfileLibrary;
  p.type = kHProfile;
  p.h = 270.0;
  p.b_fo = p.b_fu = 280.0;
  p.t_w = 8.0;
  p.t_fo = p.t_fu = 13.0;
  p.rolled = 1;
  p.r = p.r_bottom = 24.0;
  std::strcpy(p.name, "HE280A");
  Pad_With_Blanks(p.name, kProfileNameSize);
  p.profile_manager = manager_flag;
  return testing_support::Written_By([&](std::FILE* s) { Write_Profile(s, &p); });
}

int Read_Stored(const std::string& text, ProfileRecord* p) {
  return testing_support::Read_From(text, [p](std::FILE* s) { return Read_Profile(s, p); });
}

TEST(LibraryProfile, AManagerRecordStaysALibraryProfileWhereTheManagerIs) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  Use_Profile_Tables(true);
  MessageCapture capture;
  ProfileRecord p;
  ASSERT_EQ(Read_Stored(Stored_HE280A(1), &p), 0);
  EXPECT_EQ(p.source, kProfileLibrary);
  EXPECT_EQ(p.profile_manager, 1);
  EXPECT_TRUE(capture.shown().empty());
  Check_Profile(&p, nullptr, 0, "");
  EXPECT_NEAR(p.values.A, 9726.0, 1.0);
}

TEST(LibraryProfile, AManagerRecordWithoutTheManagerBecomesParametricWithAMessage) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  Use_Profile_Tables(false);
  MessageCapture capture;
  ProfileRecord p;
  ASSERT_EQ(Read_Stored(Stored_HE280A(1), &p), 0);
  EXPECT_EQ(p.source, kProfileParametric);
  EXPECT_NEAR(p.h, 270.0, 1e-9);
  ASSERT_EQ(capture.shown().size(), 1u);
  EXPECT_NE(capture.shown()[0].find("Der neue Profilmanager ist nicht verf"), std::string::npos);
  // A record without the manager's flag reads silently from the old table.
  ProfileRecord q;
  ASSERT_EQ(Read_Stored(Stored_HE280A(0), &q), 0);
  EXPECT_EQ(q.source, kProfileLibrary);
  EXPECT_EQ(capture.shown().size(), 1u);
}

TEST(LibraryProfile, AManagerRecordWithoutTheManagerIsSilentInRefreshMode) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  Use_Profile_Tables(false);
  Refresh_Mode_Flag = 1;
  MessageCapture capture;
  ProfileRecord p;
  ASSERT_EQ(Read_Stored(Stored_HE280A(1), &p), 0);
  Refresh_Mode_Flag = 0;
  EXPECT_EQ(p.source, kProfileParametric);
  EXPECT_TRUE(capture.shown().empty());
}

TEST(LibraryProfile, AVersion1LibraryRecordIsSetAgainFromTheLibrary) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  Use_Profile_Tables(false);
  // Version 1: no r_2, no flag, none of the later fields; the dimensions are stale.
  const std::string text =
      " 1\n 1 5 100.000000 5.000000 100.000000 5.000000 100.000000 5.000000 1 5.000000 0.000000 "
      "0.000000\n HE400A\n" +
      testing_support::Written_By([](std::FILE* s) {
        MaterialRecord m;
        Init_Material(&m);
        Write_Material(s, &m);
      });
  ProfileRecord p;
  ASSERT_EQ(Read_Stored(text, &p), 0);
  EXPECT_EQ(p.source, kProfileLibrary);
  EXPECT_EQ(p.type, kHProfile);
  EXPECT_NEAR(p.h, 390.0, 1e-3);
  EXPECT_NEAR(p.t_w, 11.0, 1e-3);
  EXPECT_NEAR(p.values.A, 15898.0, 1.0);
}

TEST(LibraryProfile, TheDefaultGirderIsHE280AFromTheTable) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  Use_Profile_Tables(false);
  ProfileRecord p;
  Default_Profile_HE280A(&p);
  EXPECT_EQ(Trimmed(p.name), "HE280A");
  EXPECT_NEAR(p.h, 270.0, 1e-3);
  EXPECT_NEAR(p.b_fo, 280.0, 1e-3);
  EXPECT_NEAR(p.values.A, 9726.0, 1.0);
}

}  // namespace

namespace {

TEST(LibraryProfile, StressesThroughTheSectionReader) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  Use_Profile_Tables(false);
  ProfileRecord p = Library_Profile("HE400A");
  double sigma = -1, tau = -1, sigma_v = -1;
  int point = -1;
  const double none[8] = {0, 0, 0, 0, 0.0005, 0, 0, 0};
  EXPECT_EQ(Profile_Stresses_Via_Descriptor(&p, none, &sigma, &tau, &sigma_v, &point), 0);
  EXPECT_EQ(sigma, -1.0);  // nothing computed
  // M_y = 100 kNm: σ = M / W_el,y at the outer fibres. The engine's unit stresses take the
  // centre-line model's second moment (43 290 cm⁴, no root fillets), not the table's 45 070.
  const double bending[8] = {0, 0, 0, 0, 100, 0, 0, 0};
  ASSERT_EQ(Profile_Stresses_Via_Descriptor(&p, bending, &sigma, &tau, &sigma_v, &point), 0);
  const double expected = 10.0 * 10000.0 * 19.5 / 43290.0;
  EXPECT_NEAR(std::fabs(sigma), expected, 0.005 * expected);
  EXPECT_NEAR(sigma_v, expected, 0.005 * expected);
  EXPECT_NEAR(tau, 0.0, 1e-9);
  EXPECT_GE(point, 0);
}

}  // namespace
