// The integer fields of the buckling parameters: a damaged number refuses the record.
#include <gtest/gtest.h>

#include "position/plate_buckling_records/buckling_params.h"
#include "testing/damaged_numbers.h"

namespace {

using testing_support::Expect_Record_Integers_Checked;

TEST(BucklingRecordIntegers, DamagedNumbersRefuseTheRecord) {
  Expect_Record_Integers_Checked<BucklingParams>(
      {Init_Buckling_Params, Write_Buckling_Params,
       [](std::FILE* s, BucklingParams* p) { return Read_Buckling_Params(s, p, 22, nullptr); }},
      {&BucklingParams::location, &BucklingParams::end_post, &BucklingParams::orthotropic,
       &BucklingParams::transverse_load, &BucklingParams::suppress_local_buckling,
       &BucklingParams::method, &BucklingParams::class4_only, &BucklingParams::no_iteration,
       &BucklingParams::stability_check, &BucklingParams::separate_effective_values,
       &BucklingParams::shear_lag, &BucklingParams::factor_source,
       &BucklingParams::combined_loading, &BucklingParams::no_precondition_check,
       &BucklingParams::given_stresses},
      false);
}

}  // namespace
