#include "codepage/codepage.h"
#include "nad/sets/tests/annex_fixture.h"
#include "testing/damaged_numbers.h"

#include <cstring>
#include <string>

namespace {

using annex_test::AnnexFixture;

std::string Written(const NADSet& set) {
  std::FILE* stream = std::tmpfile();
  Write_NAD_File(stream, &set);
  std::rewind(stream);
  std::string text;
  for (int c; (c = std::fgetc(stream)) != EOF;) text.push_back(static_cast<char>(c));
  std::fclose(stream);
  return text;
}

// The part of a written set file from its keyword to the next one.
std::string Part_Of(const std::string& file, const char* keyword) {
  const std::size_t start = file.find(keyword);
  const std::size_t end = file.find("\n\n#", start + 1);
  return file.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

class SetFiles : public AnnexFixture {};

TEST_F(SetFiles, AFileOfOnlyItsHeaderGivesTheDefaultsWithFlagNameAndVariant) {
  const std::string header = "NAD/Version 1\n\n 7 " + Utf8_To_Cp850("«Nur Kopf»") + " 1\n";
  std::ofstream(Path("data/NAD/Kopf.NAD")) << header;
  auto set = std::make_unique<NADSet>();
  Default_NAD_Set(set.get());
  set->ec3.part1.gamma_M0 = 9.9;  // loading reads over what the set holds ...
  ASSERT_EQ(Load_NAD_Set(0, "Kopf", set.get()), 1);
  EXPECT_EQ(set->flag_number, 7);
  EXPECT_STREQ(set->name, "Nur Kopf");
  EXPECT_EQ(set->variant, 1);
  EXPECT_EQ(set->user_set, 0);
  EXPECT_DOUBLE_EQ(set->ec3.part1.gamma_M0, 9.9);  // ... so activation resets it first
  EXPECT_DOUBLE_EQ(set->ec3.part1.gamma_M1, 1.0);
  for (int variant : {set->ec2.variant, set->ec3.variant, set->ec5.variant, set->ec6.variant,
                      set->ec9.variant})
    EXPECT_EQ(variant, 1);
  EXPECT_EQ(set->ec1.variant_selector, 2);
}

TEST_F(SetFiles, UnreadableFilesLeaveTheSetUntouched) {
  std::ofstream(Path("data/NAD/Falsch.NAD")) << "NAD/Fassung 1\n 7 x 1\n";
  auto set = std::make_unique<NADSet>();
  Default_NAD_Set(set.get());
  EXPECT_EQ(Load_NAD_Set(0, "Falsch", set.get()), 0);
  EXPECT_EQ(Load_NAD_Set(0, "Fehlt", set.get()), 0);
  EXPECT_EQ(Load_NAD_Set(3, nullptr, set.get()), 0);
  unsetenv("DATA");
  EXPECT_EQ(Load_NAD_Set(0, "Falsch", set.get()), 0);
  EXPECT_EQ(set->flag_number, kStandardSetFlag);
  EXPECT_STREQ(set->name, "EC-Standard");
}

TEST_F(SetFiles, PartsAreFoundInAnyOrderAndAUserFileIsMarked) {
  auto stored = Set_Of(5, "Umgestellt", 0);
  stored->ec0.slots[1] = 1.4;
  stored->ec3.part1.gamma_M0 = 1.05;
  stored->ec9.gamma_M1 = 1.2;
  const std::string file = Written(*stored);
  const std::string reordered = file.substr(0, file.find("\n\n#EC0")) + "\n\n" +
                                Part_Of(file, "#EC9") + "\n\n" + Part_Of(file, "#EC0") + "\n\n" +
                                Part_Of(file, "#EC3") + "\n";
  std::filesystem::create_directories(Path("dram/NADS"));
  std::ofstream(Path("dram/NADS/3.NAD")) << reordered;
  auto set = std::make_unique<NADSet>();
  Default_NAD_Set(set.get());
  ASSERT_EQ(Load_NAD_Set(3, nullptr, set.get()), 1);
  EXPECT_EQ(set->user_set, 1);
  EXPECT_DOUBLE_EQ(set->ec0.slots[1], 1.4);
  EXPECT_DOUBLE_EQ(set->ec3.part1.gamma_M0, 1.05);
  EXPECT_DOUBLE_EQ(set->ec9.gamma_M1, 1.2);
  EXPECT_EQ(Compare_EC2_Parameters(&set->ec2, &stored->ec2), 0);
}

TEST_F(SetFiles, SavingReplacesTheUserFileWholeAndDeletingRemovesIt) {
  EXPECT_EQ(Safeguard_Proper_Version(), 1);  // makes DRAM/NADS
  auto set = Set_Of(4, "Gespeichert", 0);
  ASSERT_EQ(Save_NAD_File(2, set.get()), 1);
  std::string bytes;
  ASSERT_TRUE(testing_support::Read_Whole_File(Path("dram/NADS/2.NAD"), bytes));
  EXPECT_EQ(bytes, Written(*set));
  EXPECT_FALSE(std::filesystem::exists(Path("dram/NADS/2.NAD.tmp")));
  EXPECT_EQ(Save_NAD_File(2, nullptr), 1);
  EXPECT_FALSE(std::filesystem::exists(Path("dram/NADS/2.NAD")));
  EXPECT_EQ(Save_NAD_File(2, nullptr), 0);
  unsetenv("DRAM");
  EXPECT_EQ(Save_NAD_File(2, set.get()), 0);
}

TEST_F(SetFiles, DamagedNumbersOfTheHeaderLeaveTheSetUntouched) {
  const auto good = [](int flag, int variant) { return Written(*Set_Of(flag, "Kopf", variant)); };
  const auto header = [](int NADSet::*field) -> testing_support::FieldReader {
    return [field](std::FILE* s) -> std::optional<long long> {
      auto set = Set_Of(3, "Vorher", 0);
      const int read = Read_NAD_File(s, set.get());
      if (read != 1) {
        EXPECT_EQ(set->flag_number, 3);
        EXPECT_STREQ(set->name, "Vorher");
        EXPECT_EQ(set->variant, 0);
        return std::nullopt;
      }
      return field ? set.get()->*field : 0;
    };
  };
  testing_support::Expect_Integer_Word_Checked(good(7, 1), 1, header(nullptr), false);
  testing_support::Expect_Integer_Field_Checked(good(424242, 1), "424242",
                                                header(&NADSet::flag_number));
  testing_support::Expect_Integer_Field_Checked(good(7, 424242), "424242",
                                                header(&NADSet::variant));
}

TEST_F(SetFiles, TheActiveSetIsWrittenForAnIdentifier) {
  Use_Shipped_Data();
  const std::string identifier = Path("POS1");
  ASSERT_EQ(Write_Active_NAD_File(identifier.c_str()), 1);
  std::FILE* stream = std::fopen((identifier + "_EC2.NAD").c_str(), "r");
  ASSERT_NE(stream, nullptr);
  auto set = std::make_unique<NADSet>();
  Default_NAD_Set(set.get());
  EXPECT_EQ(Read_NAD_File(stream, set.get()), 1);
  std::fclose(stream);
  EXPECT_EQ(set->flag_number, kGermanySetFlag);
  EXPECT_STREQ(set->name, "Deutschland");
  EXPECT_EQ(set->variant, 1);
  EXPECT_EQ(Compare_EC3_Parameters(&set->ec3, &Get_Active_NAD_Set()->ec3), 1);  // variant apart
  Set_EC3_Variant(&set->ec3, 1);
  EXPECT_EQ(Compare_EC3_Parameters(&set->ec3, &Get_Active_NAD_Set()->ec3), 0);
  EXPECT_EQ(Write_Active_NAD_File(Path("fehlt/POS1").c_str()), 0);
}

TEST_F(SetFiles, TheOlderFileIsConvertedOnceIntoNumberedSets) {
  // An older set record: number and name, the EN 1992 part, the EN 1993 part in the layout that
  // begins " EC3 Parameter" with its variant flag.
  auto older = Set_Of(5, "Alt A", 1);
  older->ec3.part1.gamma_M0 = 1.07;
  const std::string file = Written(*older);
  const std::string ec2_text = Part_Of(file, "#EC2").substr(5);
  const std::string ec3_text = Part_Of(file, "#EC3").substr(5);
  std::ofstream(Path("dram/NADs-EC2.DEF"))
      << "#NAD\n 5 " << Utf8_To_Cp850("«Alt A»") << "\n" << ec2_text << "\n EC3 Parameter\n 1\n"
      << ec3_text
      << "#NAD\n 6 " << Utf8_To_Cp850("«Alt B»") << "\n#NAD\n 7 " << Utf8_To_Cp850("«Alt C»")
      << "\n";
  Build_NAD_Selection_List();
  ASSERT_EQ(NAD_Selection_Count(), 5);
  const char* names[] = {"Alt A", "Alt B", "Alt C"};
  for (int n = 1; n <= 3; ++n) {
    EXPECT_STREQ(NAD_Selection_Name(n + 1), names[n - 1]);
    EXPECT_EQ(NAD_Selection_Flag(n + 1), n + 4);
    auto set = std::make_unique<NADSet>();
    Default_NAD_Set(set.get());
    ASSERT_EQ(Load_NAD_Set(n, nullptr, set.get()), 1);
    EXPECT_EQ(set->variant, 0) << n;
    EXPECT_DOUBLE_EQ(set->ec3.part1.gamma_M0, n == 1 ? 1.07 : 1.0) << n;
  }
  // Once the folder exists the older file is not converted again.
  std::filesystem::remove(Path("dram/NADS/3.NAD"));
  Build_NAD_Selection_List();
  EXPECT_EQ(NAD_Selection_Count(), 4);
  EXPECT_FALSE(std::filesystem::exists(Path("dram/NADS/3.NAD")));
}

TEST_F(SetFiles, TheGermanEC2ValuesAreLoadedOnceAndNeverZero) {
  unsetenv("DATA");
  auto record = std::make_unique<EC2Parameters>();
  std::memset(record.get(), 0, sizeof *record);
  Copy_EC2_Of_Germany(record.get());
  EXPECT_DOUBLE_EQ(record->gamma_c[0], 1.5);
  EXPECT_DOUBLE_EQ(record->gamma_s[0], 1.15);
  ASSERT_NE(Get_Pending_NAD_Note(), nullptr);
  EXPECT_NE(std::strstr(Get_Pending_NAD_Note(), "EN 1992"), nullptr);

  Discard_Germany_Copy();
  Use_Shipped_Data();
  Copy_EC2_Of_Germany(record.get());
  EXPECT_EQ(record->variant, 1);
  // The shipped set carries the national values of EN 1992, not the recommended ones.
  EXPECT_DOUBLE_EQ(record->alpha_cc, 0.85);
  EXPECT_DOUBLE_EQ(record->alpha_lcc, 0.75);
  unsetenv("DATA");  // a second call copies without reading again
  record->variant = 0;
  Copy_EC2_Of_Germany(record.get());
  EXPECT_EQ(record->variant, 1);
}

}  // namespace
