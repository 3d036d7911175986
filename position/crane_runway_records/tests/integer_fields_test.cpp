// The integer fields of the crane-runway, fatigue and load-introduction records: a damaged number
// refuses the record.
#include <gtest/gtest.h>

#include "position/crane_runway_records/crane_runway.h"
#include "position/crane_runway_records/fatigue_params.h"
#include "position/crane_runway_records/load_intro_params.h"
#include "testing/damaged_numbers.h"

namespace {

using testing_support::Expect_Record_Integers_Checked;

constexpr int kSectionVersion = 22;

TEST(CraneRunwayRecordIntegers, DamagedNumbersRefuseTheRecord) {
  Expect_Record_Integers_Checked<CraneRunway>(
      {[](CraneRunway* r) { Init_Crane_Runway(r); }, Write_Crane_Runway,
       [](std::FILE* s, CraneRunway* r) { return Read_Crane_Runway(s, r, kSectionVersion); }},
      {&CraneRunway::rail_kind, &CraneRunway::rail_size,
       &CraneRunway::fixing, &CraneRunway::rail_pad, &CraneRunway::crane_class,
       &CraneRunway::wear},
      false);
  Expect_Record_Integers_Checked<FatigueParams>(
      {[](FatigueParams* p) {
         Init_Fatigue_Params(p);
         p->count = 1;
       },
       Write_Fatigue_Params,
       [](std::FILE* s, FatigueParams* p) { return Read_Fatigue_Params(s, p, kSectionVersion); }},
      {&FatigueParams::design_concept, &FatigueParams::consequence_class,
       &FatigueParams::gamma_mf_standard, &FatigueParams::lambdas_from_crane_class,
       &FatigueParams::standard_categories, &FatigueParams::governing_points_only,
       &FatigueParams::side, &FatigueParams::mean_stress, &FatigueParams::range_check},
      false);
  Expect_Record_Integers_Checked<LoadIntroParams>(
      {Init_Load_Introduction, Write_Load_Introduction,
       [](std::FILE* s, LoadIntroParams* p) {
         return Read_Load_Introduction(s, p, kSectionVersion);
       }},
      {&LoadIntroParams::check_uls, &LoadIntroParams::check_sls,
       &LoadIntroParams::check_transverse, &LoadIntroParams::load_kind, &LoadIntroParams::location,
       &LoadIntroParams::with_ribs},
      false);
}

}  // namespace
