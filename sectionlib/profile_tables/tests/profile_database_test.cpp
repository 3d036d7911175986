#include "sectionlib/profile_tables/profile_database.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/envlib/allocation.h"
#include "platform/zuzivazevu/environment.h"
#include "testing/golden.h"

namespace {

using testing_support::TempDir;

struct RecordFields {
  int family;  // index 0 to 9 (or a whole byte 0 with family_byte)
  int k;
  std::string name, alias;
  std::vector<float> values;  // the first values; b, t_w, t_f and A of a small sound section
                              // where they are not given, the rest 0
};

// The width, wall, flange and area (cm) of a record that gives only its first value.
constexpr float kSoundValues[] = {0.0f, 10.0f, 0.6f, 1.0f, 25.0f};

unsigned char Rotate_Left(unsigned char b, int k) {
  const int r = k & 7;
  return r ? static_cast<unsigned char>((b << r) | (b >> (8 - r))) : b;
}

std::string Record(const RecordFields& s) {
  std::string r(kProfileDataRecordSize, '\0');
  r[0] = static_cast<char>((s.family << 4) | s.k);
  r[1] = static_cast<char>(s.name.size());
  r[2] = static_cast<char>(s.alias.size());
  r[3] = 7;
  r[4] = static_cast<char>(0x80 | (5 << 3) | 2);
  const std::string text = s.name + s.alias;
  for (std::size_t i = 0; i < text.size() && i < 39; ++i)
    r[5 + i] = static_cast<char>(Rotate_Left(static_cast<unsigned char>(text[i]), s.k));
  std::vector<float> values = s.values;
  for (std::size_t i = values.size(); i < std::size(kSoundValues); ++i) values.push_back(kSoundValues[i]);
  for (std::size_t i = 0; i < values.size(); ++i) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &values[i], 4);
    for (int b = 0; b < 4; ++b) r[44 + 4 * i + b] = static_cast<char>((bits >> (8 * b)) & 0xFF);
  }
  return r;
}

class ProfileDatabase : public ::testing::Test {
 protected:
  void SetUp() override { KVXSetEnv("DATA", dir_.path().c_str()); }
  void TearDown() override { KVXSetEnv("DATA", nullptr); }
  void Write(const std::vector<RecordFields>& rows) const {
    std::ofstream out(dir_.file("ProfilData.bin"), std::ios::binary);
    for (const RecordFields& s : rows) out << Record(s);
  }
  TempDir dir_;
};

TEST_F(ProfileDatabase, RecordsReadWithRotationFamilyAndCorrections) {
  Write({{3, 5, "L100X10", "L 100", {10, 10, 1}},
         {0, 1, "\xC0", "", {}},
         {6, 0, "Z100", "", {10, 5.5f, 0.7f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30, 40}},
         {0, 0, std::string(30, 'N'), std::string(10, 'A'), {1}}});
  std::FILE* file = std::fopen(dir_.file("ProfilData.bin").c_str(), "rb");
  ASSERT_NE(file, nullptr);
  ProfileDataRecord r{};
  ASSERT_EQ(Read_Profile_Data_Record(file, &r), 1);
  EXPECT_EQ(r.family, 'L');
  EXPECT_STREQ(r.name, "L100X10");
  EXPECT_STREQ(r.alias, "L 100");
  EXPECT_EQ(r.series, 7);
  EXPECT_EQ(r.upper_flag, 1);
  EXPECT_EQ(r.lower_flag, 0);
  EXPECT_EQ(r.upper_number, 5);
  EXPECT_EQ(r.lower_number, 2);
  EXPECT_FLOAT_EQ(r.values[2], 1.0f);
  ASSERT_EQ(Read_Profile_Data_Record(file, &r), 1);
  EXPECT_EQ(r.family, 'D');
  EXPECT_EQ(static_cast<unsigned char>(r.name[0]), 0xC0);  // stored 0x81 with rotation 1
  EXPECT_EQ(r.alias, nullptr);
  ASSERT_EQ(Read_Profile_Data_Record(file, &r), 1);
  EXPECT_EQ(r.family, 'Z');
  EXPECT_FLOAT_EQ(r.values[1], 10.3f);
  EXPECT_FLOAT_EQ(r.values[12], 3.0f);
  EXPECT_FLOAT_EQ(r.values[13], 4.0f);
  ASSERT_EQ(Read_Profile_Data_Record(file, &r), 1);  // 30 + 10 bytes do not fit: no texts
  EXPECT_EQ(r.name, nullptr);
  EXPECT_EQ(r.alias, nullptr);
  EXPECT_EQ(Read_Profile_Data_Record(file, &r), 0);
  std::fclose(file);
  KVX_FREE(r.name);
  KVX_FREE(r.alias);

  // A record cut short, and a family byte beyond the ten families.
  std::string bytes = Record({0, 0, "IPE", "", {1}});
  bytes[0] = static_cast<char>(0xB0);
  std::ofstream(dir_.file("cut.bin"), std::ios::binary) << bytes << bytes.substr(0, 120);
  file = std::fopen(dir_.file("cut.bin").c_str(), "rb");
  ProfileDataRecord s{};
  EXPECT_EQ(Read_Profile_Data_Record(file, &s), 1);
  EXPECT_EQ(s.family, 0);
  EXPECT_EQ(Read_Profile_Data_Record(file, &s), 0);
  std::fclose(file);
  KVX_FREE(s.name);
}

TEST_F(ProfileDatabase, NamesAndAliasesAreFoundIgnoringCase) {
  std::vector<RecordFields> rows;
  for (const char* name : {"HE100A", "HE280A", "HEB100", "HEB10X", "IPE300", "IPE400", "L50X5",
                           "QR100X5", "UPN300"})
    rows.push_back({0, 3, name, "", {static_cast<float>(rows.size() + 1)}});
  rows[5].alias = "IPE 400 ALT";
  rows[6].name.clear();
  rows[6].alias = "NUR ALIAS";
  Write(rows);
  const struct {
    const char* key;
    float first_value;  // 0: not found
  } cases[] = {{"HE100A", 1}, {"upn300", 9}, {"he280a", 2}, {"HEB100", 3}, {"IPE300", 5},
               {"qr100x5", 8}, {"ipe 400 alt", 6}, {"nur alias", 7}, {"HEB10", 0}, {"", 0},
               {"ZZZ", 0}};
  for (const auto& c : cases) {
    ProfileDataRecord* r = Find_Profile_Data(c.key);
    if (c.first_value == 0) {
      EXPECT_EQ(r, nullptr) << c.key;
      continue;
    }
    ASSERT_NE(r, nullptr) << c.key;
    EXPECT_FLOAT_EQ(r->values[0], c.first_value) << c.key;
    Free_Profile_Data_Record(r);
  }
  ProfileDataRecord* r = Find_Profile_Data("IPE 400 ALT");
  ASSERT_NE(r, nullptr);
  EXPECT_STREQ(r->name, "IPE400");  // the record carries its current name
  Free_Profile_Data_Record(r);
}

TEST_F(ProfileDatabase, SmallFilesUnknownValuesAndNoFile) {
  for (int count : {1, 2}) {
    std::vector<RecordFields> rows = {{0, 0, "HEA100", "ALT1", {1}}, {0, 0, "IPE100", "ALT2", {2}}};
    rows.resize(count);
    Write(rows);
    for (const RecordFields& s : rows) {
      for (const std::string& key : {s.name, s.alias}) {
        ProfileDataRecord* r = Find_Profile_Data(key.c_str());
        ASSERT_NE(r, nullptr) << key;
        Free_Profile_Data_Record(r);
      }
    }
  }
  Write({{0, 0, "HEA100", "", {1, NAN}}});
  EXPECT_EQ(Find_Profile_Data("HEA100"), nullptr);
  std::remove(dir_.file("ProfilData.bin").c_str());
  EXPECT_EQ(Find_Profile_Data("HEA100"), nullptr);
  KVXSetEnv("DATA", nullptr);
  EXPECT_EQ(Find_Profile_Data("HEA100"), nullptr);
  EXPECT_EQ(Find_Profile_Data(nullptr), nullptr);
}

// A profile not found because the table is damaged or no file names the table and the reason on
// standard error; a profile the sound table does not hold, and a missing table, say nothing. A
// table value that is no section value (beyond any section, not a number, a dimension of 0) is a
// damaged table: the profile is not taken from it.
TEST_F(ProfileDatabase, ADamagedTableIsNamedWithTheReason) {
  const std::string path = dir_.file("ProfilData.bin");
  const std::string table = Record({0, 0, "HE280A", "", {2}}) + Record({0, 0, "HEA100", "", {1}});
  // Bytes of the size of two records that are no records: a name longer than its field.
  std::string random(2 * kProfileDataRecordSize, '\0');
  for (std::size_t i = 0; i < random.size(); ++i) random[i] = static_cast<char>((i * 131 + 17) % 251);
  std::vector<float> huge(kProfileDataValues, 1e30f), zero(kProfileDataValues, 0.0f);
  const std::string sound_first = Record({0, 0, "HE100A", "", {1}});
  const struct {
    std::string bytes;  // "fifo": a FIFO in the table's place
    const char* reason;  // null: nothing said
  } cases[] = {
      {table, nullptr},
      {"", "sie ist leer"},
      {(sound_first + Record({0, 0, "HE280A", "", {2}})).substr(0, 2 * kProfileDataRecordSize - 7),
       "abgeschnitten (keine ganze Zahl von Datensätzen)"},
      {sound_first + Record({0, 0, "HE280A", "", {2, NAN}}),
       "der Datensatz von HE280A hält als Wert 1 nan, keinen Querschnittswert"},
      {sound_first + Record({0, 0, "HE280A", "", huge}),
       "der Datensatz von HE280A hält als Wert 0 1e+30, keinen Querschnittswert"},
      {sound_first + Record({0, 0, "HE280A", "", zero}),
       "der Datensatz von HE280A hält als Wert 0 0, keinen Querschnittswert"},
      {random, "Datensatz 1 hält keinen gültigen Namen"},
      {Record({0, 0, "IPE300", "", {1}}) + Record({0, 0, "HEA100", "", {2}}),
       "die Namen stehen nicht in ihrer Reihenfolge (Datensatz 2)"},
      {"fifo", "keine gewöhnliche Datei, sondern ein Gerät oder eine FIFO"}};
  int sound = 0, damaged = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason ? c.reason : "sound");
    std::remove(path.c_str());
    if (c.bytes == "fifo") ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    else std::ofstream(path, std::ios::binary) << c.bytes;
    testing::internal::CaptureStderr();
    // In the sound table a profile it does not hold.
    EXPECT_EQ(Find_Profile_Data(c.reason ? "HE280A" : "HE300A"), nullptr);
    const std::string said = testing::internal::GetCapturedStderr();
    if (c.reason == nullptr) {
      EXPECT_EQ(said, "") << said;
      ++sound;
    } else {
      EXPECT_EQ(said, "Die Profildatenbank " + path + " kann nicht verwendet werden: " + c.reason + "\n");
      ++damaged;
    }
  }
  std::printf("%d sound and %d damaged tables judged\n", sound, damaged);
  std::remove(path.c_str());
  testing::internal::CaptureStderr();
  EXPECT_EQ(Find_Profile_Data("HE280A"), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(ProfileNames, CompareLikeTheFileIsSorted) {
  EXPECT_EQ(Compare_Profile_Names("he280a", "HE280A"), 0);
  EXPECT_LT(Compare_Profile_Names("HEB10", "HEB100"), 0);
  EXPECT_GT(Compare_Profile_Names("IPE", "HEB"), 0);
  EXPECT_LT(Compare_Profile_Names("", "A"), 0);
  EXPECT_EQ(Profile_Family_Letter(9), 'O');
  EXPECT_EQ(Profile_Family_Letter(10), 0);
}

}  // namespace
