// The integer fields of the details section and of the tools' result files: a damaged number is a
// read error.
#include <gtest/gtest.h>

#include <string>

#include "base/envlib/export_object.h"
#include "base/envlib/program_state.h"
#include "frame/new_position.h"
#include "position/position_record.h"
#include "frame/position_file.h"
#include "frame/tools/environment_tools.h"
#include "frame/tools/force_import.h"
#include "testing/damaged_numbers.h"

namespace {

using testing_support::Expect_Integer_Field_Checked;
using testing_support::Expect_Integer_Word_Checked;
using testing_support::FieldReader;
using testing_support::Written_By;

// Reads a details section and gives the field's value, or nothing when the section is refused.
FieldReader Section_Field(std::int32_t (*value)(const DetailsPosition&)) {
  return [value](std::FILE* s) -> std::optional<long long> {
    DetailsPosition back{};
    const int result = Read_Details_Section(s, &back);
    const std::int32_t read = value(back);
    Release_Details_Position(&back);
    if (result != 0) return std::nullopt;
    return read;
  };
}

TEST(DetailsSectionIntegers, DamagedNumbersRefuseTheSection) {
  Refresh_Mode_Flag = 1;
  DetailsPosition written{};
  New_Details_Position(&written);
  written.stiffener_groups[2].side = 424242;
  const std::string good = Written_By([&](std::FILE* s) { Write_Details_Section(s, &written); });
  Release_Details_Position(&written);
  // The eleven flags behind the version.
  for (int word = 1; word <= 11; ++word)
    Expect_Integer_Word_Checked(
        good, word, Section_Field([](const DetailsPosition&) { return std::int32_t{0}; }), false);
  Expect_Integer_Field_Checked(
      good, "424242",
      Section_Field([](const DetailsPosition& p) { return p.stiffener_groups[2].side; }));
  Refresh_Mode_Flag = 0;
}

// A result of the force selection behind its version: two sets of three values.
const std::string kForceSets =
    "\n2 3\n1.0 2.0 3.0 424242 1.0 \xAE" "a\xAF \xAE" "b\xAF\n"
    "4.0 5.0 6.0 2 1.0 \xAE" "c\xAF \xAE" "d\xAF\n";

TEST(ToolResultIntegers, DamagedNumbersRefuseTheForceSets) {
  const auto sets = [](std::function<long long()> value) -> FieldReader {
    return [value](std::FILE* s) -> std::optional<long long> {
      const int read = Read_Force_Sets_Result(s, 3);
      const long long result = value();
      Free_Force_Import();
      if (read != 2) return std::nullopt;
      return result;
    };
  };
  const std::string good = "V:1" + kForceSets;
  for (const char* word : testing_support::kDamagedIntegerWords) {
    std::FILE* stream = testing_support::Stream_Of(std::string("V:") + word + kForceSets);
    EXPECT_EQ(sets([] { return 0LL; })(stream), std::nullopt) << word;
    std::fclose(stream);
  }
  // The set count and the value count (fixed by the caller), then a set's number.
  for (int word : {1, 2}) Expect_Integer_Word_Checked(good, word, sets([] { return 0LL; }), false);
  Expect_Integer_Field_Checked(good, "424242", sets([] { return Get_Force_Set_Number(0); }));
}

TEST(ToolResultIntegers, DamagedNumbersRefuseTheCutResults) {
  std::string objects;
  for (int i = 0; i < 2; ++i) {
    ExportObject* cut = New_Export_Object(3, i + 1, i, "Schnitt", 0, nullptr);
    objects += Written_By([&](std::FILE* s) { Write_Export_Object(s, cut); });
    Delete_Export_Object(cut);
  }
  std::string good = "MULTICUT 2\n" + objects + "RESULTS\n1 1\n";
  const std::string values = " 0 1 2 3 4 5 6 7 8 9 10 11 1 1.0 \xAE" "a\xAF \xAE" "b\xAF\n";
  good += values + values;
  const auto cuts = [](std::FILE* s) -> std::optional<long long> {
    const std::pair<int, int> read = Read_Cut_Results(s, 2);
    Free_Force_Import();
    if (read.first != 1) return std::nullopt;
    return read.second;
  };
  // The cut count behind its keyword and the set counts of the two cuts.
  const int results = testing_support::Word_Index(good, "RESULTS");
  for (int word : {1, results + 1, results + 2}) Expect_Integer_Word_Checked(good, word, cuts, false);
}

TEST(ToolResultIntegers, DamagedNumbersOfTheComponentAreNotTaken) {
  const std::string good =
      "11 12 \xAE" "a\xAF \xAE" "b\xAF \xAE" "c\xAF \xAE" "d\xAF \xAE" "e\xAF \xAE" "f\xAF 1 \xAE" "p\xAF\n";
  for (int word : {0, 1, 8}) {
    for (const char* damaged : testing_support::kDamagedIntegerWords) {
      if (word == 8 && !*damaged) continue;  // a result without archive flag is complete
      std::FILE* stream = testing_support::Stream_Of(testing_support::With_Word(good, word, damaged));
      ComponentRecord record;
      record.first_number = -5;
      record.second_number = -6;
      Read_Component_Result(stream, &record);
      std::fclose(stream);
      if (word < 2) {
        EXPECT_EQ(record.first_number, -5) << damaged;
        EXPECT_EQ(record.second_number, -6) << damaged;
      } else {
        EXPECT_EQ(record.archive_flag, 0) << damaged;
      }
    }
  }
}

}  // namespace
