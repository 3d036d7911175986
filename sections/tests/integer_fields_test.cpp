// The integer fields of the section records: a damaged number refuses the record.
#include <gtest/gtest.h>

#include "sections/material_record.h"
#include "sections/plate_record.h"
#include "sections/profile_record.h"
#include "sections/safety_factors.h"
#include "testing/damaged_numbers.h"

namespace {

using testing_support::Expect_Record_Integers_Checked;
using testing_support::RecordKind;

TEST(SectionRecordIntegers, DamagedNumbersRefuseTheRecord) {
  Expect_Record_Integers_Checked<MaterialRecord>(
      {[](MaterialRecord* m) { Default_Material(m); }, Write_Material, Read_Material},
      {&MaterialRecord::grade, &MaterialRecord::own_values, &MaterialRecord::buckling_class});
  Expect_Record_Integers_Checked<ProfileRecord>(
      {Default_Profile_HE280A, Write_Profile, Read_Profile},
      {&ProfileRecord::source, &ProfileRecord::type, &ProfileRecord::rolled,
       &ProfileRecord::full_penetration_top, &ProfileRecord::full_penetration_bottom,
       &ProfileRecord::hot_finished});
  Expect_Record_Integers_Checked<SafetyFactors>(
      {Clear_Safety_Factors, Write_Safety_Factors, Read_Safety_Factors},
      {&SafetyFactors::standard});
  Expect_Record_Integers_Checked<PlateRecord>({Init_Plate, Write_Plate, Read_Plate}, {});
}

}  // namespace
