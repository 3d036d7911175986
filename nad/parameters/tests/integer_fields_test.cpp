// The integer fields of the parameter parts: a damaged number ends the part's reading as a value
// that does not convert.
#include <gtest/gtest.h>

#include "nad/parameters/ec1_wind_snow_tables.h"
#include "nad/parameters/ec2_parameters.h"
#include "nad/parameters/ec3_parameters.h"
#include "nad/parameters/ec5_parameters.h"
#include "nad/parameters/ec6_parameters.h"
#include "nad/parameters/ec9_parameters.h"
#include "nad/parameters/section_search.h"
#include "testing/damaged_numbers.h"

namespace {

using testing_support::Expect_Record_Integers_Checked;

TEST(ParameterPartIntegers, DamagedNumbersAreReadErrors) {
  // Each call hands over how to fill, write and read a record, and the integer members to be
  // checked. The read function must give 0 for success and 1 for failure, which is why the EC2
  // reader is wrapped: a count of invalid selectors such as 2 is no read error here.
  Expect_Record_Integers_Checked<EC2Parameters>(
      {Default_EC2_Parameters, Write_EC2_Parameters,
       // The reader gives the count of invalid selectors, or -1 for a value that does not convert.
       [](std::FILE* s, EC2Parameters* r) { return Read_EC2_Parameters(s, r) < 0 ? 1 : 0; }},
      {&EC2Parameters::sel_rho_w_min, &EC2Parameters::thermal_conductivity,
       &EC2Parameters::steel_class, &EC2Parameters::high_strength_class,
       &EC2Parameters::sel_lambda_lim, &EC2Parameters::reserved_int},
      false);
  Expect_Record_Integers_Checked<EC3_1Parameters>(
      {Default_EC3_1_Parameters, Write_EC3_1_Parameters, Read_EC3_1_Parameters},
      {&EC3_1Parameters::f_given, &EC3_1Parameters::k_c_from_table}, false);
  Expect_Record_Integers_Checked<EC3_8Parameters>(
      {Default_EC3_8_Parameters, Write_EC3_8_Parameters, Read_EC3_8_Parameters},
      {&EC3_8Parameters::shear_lag_note}, false);
  // The EC5 reader takes a status as well. It is fixed at 1, with which the part is read from its
  // version line on, without a search for a section title. An integer field added to the record's
  // text needs an entry in this list to be covered.
  Expect_Record_Integers_Checked<EC5Parameters>(
      {[](EC5Parameters* r) { Default_EC5_Parameters(r); }, Write_EC5_Parameters,
       [](std::FILE* s, EC5Parameters* r) { return Read_EC5_Parameters(s, r, 1); }},
      {&EC5Parameters::variant, &EC5Parameters::na1_table, &EC5Parameters::na11,
       &EC5Parameters::na4_table, &EC5Parameters::na15_table, &EC5Parameters::threaded_rods,
       &EC5Parameters::ltb_national, &EC5Parameters::connection_simplified,
       &EC5Parameters::k_mod_table, &EC5Parameters::further_choice, &EC5Parameters::k_cr_fixed,
       &EC5Parameters::w_net_characteristic, &EC5Parameters::na20, &EC5Parameters::na21,
       &EC5Parameters::na8_1_6, &EC5Parameters::na7},
      false);
  Expect_Record_Integers_Checked<EC6Parameters>(
      {Default_EC6_Parameters, Write_EC6_Parameters, Read_EC6_Parameters},
      {&EC6Parameters::variant});
  Expect_Record_Integers_Checked<EC9Parameters>(
      {Default_EC9_Parameters, Write_EC9_Parameters, Read_EC9_Parameters},
      {&EC9Parameters::variant});
}

// Readers that let a number be missing: a damaged one is taken as missing, so the field keeps
// its value instead of another number.
TEST(ParameterPartIntegers, DamagedNumbersOfOptionalValuesKeepTheField) {
  using testing_support::Expect_Integer_Field_Checked;
  using Result = std::optional<long long>;
  // The field starts at -5, a mark for "not stored": if it is still -5 after the read, the number
  // counts as missing. The reader's result is not used, as a missing number is no error here. A
  // text must therefore never hold -5 for this field.
  const auto settings = [](std::FILE* s) -> Result {
    EC1WindSnowTables record{};
    record.first_setting = -5;
    Read_EC1_Set_Values(s, &record);
    return record.first_setting != -5 ? Result(record.first_setting) : std::nullopt;
  };
  // 424242 occurs once in each of these texts, so it points to exactly one field.
  Expect_Integer_Field_Checked("~DATA\n 0 424242 2\n", "424242", settings);
  const auto choices = [](std::FILE* s) -> Result {
    EC1WindSnowTables record{};
    record.choices[1] = -5;
    Read_EC1_Set_Values(s, &record);
    return record.choices[1] != -5 ? Result(record.choices[1]) : std::nullopt;
  };
  Expect_Integer_Field_Checked("~TAB99\n 2 0\n 1 424242\n", "424242", choices);
  // The number goes to an out variable instead of a record. With no stop keyword the search is
  // bounded by the end of the stream alone, and a title without a readable number leaves the -5.
  const auto section = [](std::FILE* s) -> Result {
    int number = -5;
    Find_Section_Line(s, " EC3 Parameter", nullptr, &number);
    return number != -5 ? Result(number) : std::nullopt;
  };
  Expect_Integer_Field_Checked(" EC3 Parameter 424242\n", "424242", section);
}

}  // namespace
