#include "sectionlib/profile_tables/profile_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/zuzivazevu/environment.h"
#include "testing/golden.h"

namespace {

using testing_support::TempDir;

std::string Table_Record(const std::string& name, float first, const char* status = "0   ") {
  std::string r(kProfileTableRecordSize, '\0');
  std::string field = name.substr(0, 16);
  field.resize(16, ' ');
  r.replace(0, 16, field);
  for (int i = 0; i < kProfileTableValues; ++i) {
    const float v = i == 0 ? first : static_cast<float>(i);
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, 4);
    for (int b = 0; b < 4; ++b) r[16 + 4 * i + b] = static_cast<char>((bits >> (8 * b)) & 0xFF);
  }
  r.replace(156, 4, status, 4);
  return r;
}

class ProfileTable : public ::testing::Test {
 protected:
  void SetUp() override { KVXSetEnv("DATA", dir_.path().c_str()); }
  void TearDown() override { KVXSetEnv("DATA", nullptr); }
  std::string Path() const { return dir_.file("PROFIL"); }
  void Write(const std::vector<std::string>& names) const {
    std::ofstream out(Path(), std::ios::binary);
    for (std::size_t i = 0; i < names.size(); ++i)
      out << Table_Record(names[i], static_cast<float>(i + 1));
  }
  TempDir dir_;
};

const std::vector<std::string> kNames = {
    "HE100A", "HE280A", "HEB100", "HEB200", "HEB300", "IPE100", "IPE200", "IPE300",
    "IPE400", "L100X100X10", "L50X5", "M100X50X5", "QR100X5", "R88.9X3.2", "R88.9X5(K)", "UPN300",
    "ABCDEFGHIJKLMNOPQ"};  // the last one sorts out of place on purpose: only 15 characters count

TEST_F(ProfileTable, EveryNameIsFoundIgnoringCaseAndOthersAreErrors) {
  std::vector<std::string> names(kNames.begin(), kNames.end() - 1);
  Write(names);
  std::FILE* table = std::fopen(Path().c_str(), "rb");
  ASSERT_NE(table, nullptr);
  const int n = static_cast<int>(names.size());
  for (int i = 0; i < n; ++i) {
    for (std::string key : {names[i], names[i] + " 2", std::string()}) {
      if (key.empty()) {
        key = names[i];
        for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      }
      float values[kProfileTableValues];
      char status[8];
      EXPECT_EQ(Search_Profile_Table(key.data(), table, n, values, status), i + 1) << key;
      EXPECT_EQ(values[0], static_cast<float>(i + 1)) << key;
      EXPECT_STREQ(status, "0   ");
    }
  }
  for (std::string key : {"IPE", "HEB10", "ZZZ", "A", ""}) {
    float values[kProfileTableValues];
    values[3] = 7.0f;
    char status[8];
    EXPECT_EQ(Search_Profile_Table(key.data(), table, n, values, status), 0) << key;
    EXPECT_EQ(values[3], 0.0f);
    EXPECT_STREQ(status, "ERR");
    EXPECT_EQ(Profile_Table_Miss(key.data(), table, n, values, status), 1) << key;
  }
  // More records than the table holds: those behind its end never match.
  std::string key = "UPN300";
  float values[kProfileTableValues];
  char status[8];
  EXPECT_EQ(Search_Profile_Table(key.data(), table, 2364, values, status), n);
  std::fclose(table);
}

TEST_F(ProfileTable, LargeTablesGetTheirPassesAndNamesCountWithFifteenCharacters) {
  std::vector<std::string> names;
  char name[16];
  for (int i = 0; i < 3000; ++i) {
    std::snprintf(name, sizeof name, "P%05d", i);
    names.push_back(name);
  }
  names.push_back("ZZZZZZZZZZZZZZZQ");  // 16 characters: the first 15 count
  Write(names);
  float values[kProfileTableValues];
  char status[8];
  for (int i : {0, 1, 1499, 2047, 2998, 2999}) {
    EXPECT_EQ(Lookup_Profile(names[i].c_str(), values, status), i + 1) << names[i];
    EXPECT_EQ(values[0], static_cast<float>(i + 1));
  }
  EXPECT_EQ(Lookup_Profile("zzzzzzzzzzzzzzz", values, status), 3001);
  EXPECT_EQ(Lookup_Profile("ZZZZZZZZZZZZZZZQ", values, status), 0);
}

TEST_F(ProfileTable, LookupKeepsTheLastAnswerAndNeedsTheTable) {
  Write(std::vector<std::string>(kNames.begin(), kNames.end() - 1));
  float values[kProfileTableValues];
  char status[8];
  EXPECT_EQ(Lookup_Profile("  IPE300 ", values, status), 8);
  std::remove(Path().c_str());
  values[0] = 0.0f;
  EXPECT_EQ(Lookup_Profile("IPE300", values, status), 8);  // from the last answer: no table read
  EXPECT_EQ(values[0], 8.0f);
  values[0] = 5.0f;
  std::strcpy(status, "abc");
  EXPECT_EQ(Lookup_Profile("IPE400", values, status), 0);  // no table: values and status stay
  EXPECT_EQ(values[0], 5.0f);
  EXPECT_STREQ(status, "abc");
  KVXSetEnv("DATA", nullptr);
  EXPECT_EQ(Lookup_Profile("IPE300", values, status), 0);  // a failure forgot the last answer

  // A record with a value that is not finite is not known.
  KVXSetEnv("DATA", dir_.path().c_str());
  std::ofstream(Path(), std::ios::binary) << Table_Record("HEB100", NAN) << Table_Record("IPE100", 2);
  EXPECT_EQ(Lookup_Profile("HEB100", values, status), 0);
  EXPECT_STREQ(status, "ERR");
  EXPECT_EQ(Lookup_Profile("IPE100", values, status), 2);
}

TEST(ProfileShapeClass, FromTheNameWithoutTheManager) {
  const struct {
    const char* name;
    int shape_class;
  } cases[] = {{"M100X50X5", 4}, {"QR100X5", 4}, {"R88.9X5(K)", 7}, {"RR100X5", 4},
               {"RO100", 7},     {"QX100", 0},   {"\xAB" "HEB200", 2}, {"T100", 2},
               {"1/2 IPE", 2},   {"UPN300", 3},  {"c100", 3},    {"HEB200", 1},
               {"IPE300", 1},    {"W14X30", 1},  {"L50X5", 5},   {"FL100X10", 11},
               {"Z100", 6},      {"X100", 0},    {"", 0},        {nullptr, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(Profile_Shape_Class(c.name), c.shape_class) << (c.name ? c.name : "null");
}

TEST_F(ProfileTable, RegisterKeepsEachProfileOnce) {
  Write(std::vector<std::string>(kNames.begin(), kNames.end() - 1));
  EXPECT_EQ(Register_Profile("HEB200"), 0x20001);
  EXPECT_EQ(Register_Profile(" HEB200 "), 0x20001);
  EXPECT_EQ(Register_Profile("NOPE"), 0);
  for (int i = 0; i < 11; ++i) EXPECT_GT(Register_Profile(kNames[i].c_str()), 0);  // grows twice
  const int upn = Register_Profile("UPN300");
  EXPECT_EQ(upn, 0x20000 | 12);  // HEB200 was there already
  float values[40];
  int shape = -1;
  values[39] = 9.0f;
  EXPECT_EQ(Registered_Profile_Values("UPN300", values, 40, &shape), upn);
  EXPECT_EQ(values[0], 16.0f);
  EXPECT_EQ(values[34], 34.0f);
  EXPECT_EQ(values[39], 0.0f);
  EXPECT_EQ(shape, 3);
  EXPECT_EQ(Registered_Profile_Values("IPE999", values, 40, &shape), 0);
  char name[5];
  EXPECT_EQ(Registered_Profile_By_Id(upn, name, sizeof name, values, 2, nullptr), upn);
  EXPECT_STREQ(name, "UPN3");

  int id = 0;
  Register_Profile_Fixed(&id, "IPE100xxxx", 6);
  EXPECT_EQ(id, Register_Profile("IPE100"));
  int n = 3;
  Registered_Profile_Values_Fixed(&id, values, &n, &shape, "UPN300", 6);
  EXPECT_EQ(id, upn);
  char fixed[10];
  int result = 0;
  Registered_Profile_By_Id_Fixed(&result, &upn, values, &n, &shape, fixed, sizeof fixed);
  EXPECT_EQ(result, upn);
  EXPECT_EQ(std::string(fixed, sizeof fixed), "UPN300    ");
  Lookup_Profile_Fixed(&result, values, "UPN300", 6);
  EXPECT_EQ(result, -1);  // only with the profile manager
}

}  // namespace
