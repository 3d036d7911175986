// The loads the checks take: the rows of the load lists of the application, the transverse and
// wheel loads and the horizontal loads. A comparison with a value that is not a number is false,
// so a check would drop the terms of such a load and pass: it is an input error, as is a load
// beyond any structure (1e9 kN, 1e9 kNm) and a wheel load below 0, which no check can take as a
// load pressing on the flange.
#include "frame/input_fields.h"

#include "codepage/codepage.h"
#include "position/crane_runway_records/load_intro_params.h"
#include "position/load_tables.h"
#include "position/position_record.h"

#include <cmath>
#include <iterator>

namespace input_check {

namespace {

int Main_Rows(const DetailsPosition& p) { return p.main_rows != nullptr ? p.main_count : 0; }
int Ultimate_Rows(const DetailsPosition& p) {
  return p.ultimate_rows != nullptr ? p.ultimate_count : 0;
}

const LoadCombinationRow& Main(const DetailsPosition& p, int k) { return p.main_rows[k]; }
const LoadCombinationRow& Ultimate(const DetailsPosition& p, int k) { return p.ultimate_rows[k]; }

// N, V_z and M_y act in the plane of the web; V_y, M_z and M_x count where the check takes them:
// in plate buckling only with biaxial loading in the reduced stress method.
bool Main_In_Plane(const DetailsPosition& p, int) {
  return p.buckling_kind || p.fatigue_kind;
}
bool Main_Out_Of_Plane(const DetailsPosition& p, int) {
  return p.fatigue_kind || (p.buckling_kind && Load_Rows_In_Plane(&p) == 0);
}
// Load introduction: the first list holds the serviceability combinations, the second the
// ultimate ones.
bool Ultimate_Checked(const DetailsPosition& p, int) {
  const LoadIntroParams& li = p.load_introduction;
  return p.load_introduction_kind && (li.check_uls || li.check_transverse);
}
bool Serviceability_Checked(const DetailsPosition& p, int) {
  return p.load_introduction_kind && p.load_introduction.check_sls;
}
bool Ultimate_Not_Checked(const DetailsPosition& p, int row) {
  return p.load_introduction_kind && !Ultimate_Checked(p, row);
}
bool Serviceability_Not_Checked(const DetailsPosition& p, int row) {
  return p.load_introduction_kind && !Serviceability_Checked(p, row);
}

bool Buckling(const DetailsPosition& p, int) { return p.buckling_kind != 0; }
bool Fatigue(const DetailsPosition& p, int) { return p.fatigue_kind != 0; }
bool Fatigue_Or_Load_Introduction(const DetailsPosition& p, int) {
  return p.fatigue_kind || p.load_introduction_kind;
}
bool Load_Introduction(const DetailsPosition& p, int) { return p.load_introduction_kind != 0; }
// The sketch draws the transverse load of plate buckling with its eccentricity.
bool Buckling_Load_Drawn(const DetailsPosition& p, int) {
  return p.buckling_kind && std::fabs(p.transverse_loads.F_z_Ed) > 0.001;
}

constexpr Stage kNoted = Stage::kNoted;
constexpr Wording kValue = Wording::kValue;
constexpr Sign kAny = Sign::kAny;
constexpr Sign kNotNegative = Sign::kNotNegative;

const Field kLoadFields[] = {
    // The main load list of plate buckling and fatigue.
    {kNoted, kValue, kAny, kForceBound, "Lk #: ", "N╬\\Ed╬r"_cp, "NEd", Main_Rows, Main_In_Plane,
     [](const DetailsPosition& p, int k) { return Main(p, k).N_Ed; }},
    {kNoted, kValue, kAny, kForceBound, "Lk #: ", "V╬\\z,Ed╬r"_cp, "Vz,Ed", Main_Rows,
     Main_In_Plane, [](const DetailsPosition& p, int k) { return Main(p, k).V_z_Ed; }},
    {kNoted, kValue, kAny, kMomentBound, "Lk #: ", "M╬\\y,Ed╬r"_cp, "My,Ed", Main_Rows,
     Main_In_Plane, [](const DetailsPosition& p, int k) { return Main(p, k).M_y_Ed; }},
    {kNoted, kValue, kAny, kForceBound, "Lk #: ", "V╬\\y,Ed╬r"_cp, "Vy,Ed", Main_Rows,
     Main_Out_Of_Plane, [](const DetailsPosition& p, int k) { return Main(p, k).V_y_Ed; }},
    {kNoted, kValue, kAny, kMomentBound, "Lk #: ", "M╬\\z,Ed╬r"_cp, "Mz,Ed", Main_Rows,
     Main_Out_Of_Plane, [](const DetailsPosition& p, int k) { return Main(p, k).M_z_Ed; }},
    {kNoted, kValue, kAny, kMomentBound, "Lk #: ", "M╬\\x,Ed╬r"_cp, "Mx,Ed", Main_Rows,
     Main_Out_Of_Plane, [](const DetailsPosition& p, int k) { return Main(p, k).M_x_Ed; }},
    // Load introduction: the ultimate list, then the serviceability list.
    {kNoted, kValue, kAny, kForceBound, "Lk # (GZT): ", "N╬\\Ed╬r"_cp, "NEd", Ultimate_Rows,
     Ultimate_Checked, [](const DetailsPosition& p, int k) { return Ultimate(p, k).N_Ed; }},
    {kNoted, kValue, kAny, kForceBound, "Lk # (GZT): ", "V╬\\z,Ed╬r"_cp, "Vz,Ed", Ultimate_Rows,
     Ultimate_Checked, [](const DetailsPosition& p, int k) { return Ultimate(p, k).V_z_Ed; }},
    {kNoted, kValue, kAny, kMomentBound, "Lk # (GZT): ", "M╬\\y,Ed╬r"_cp, "My,Ed", Ultimate_Rows,
     Ultimate_Checked, [](const DetailsPosition& p, int k) { return Ultimate(p, k).M_y_Ed; }},
    {kNoted, kValue, kAny, kForceBound, "Lk # (GZT): ", "V╬\\y,Ed╬r"_cp, "Vy,Ed", Ultimate_Rows,
     Ultimate_Checked, [](const DetailsPosition& p, int k) { return Ultimate(p, k).V_y_Ed; }},
    {kNoted, kValue, kAny, kMomentBound, "Lk # (GZT): ", "M╬\\z,Ed╬r"_cp, "Mz,Ed", Ultimate_Rows,
     Ultimate_Checked, [](const DetailsPosition& p, int k) { return Ultimate(p, k).M_z_Ed; }},
    {kNoted, kValue, kAny, kMomentBound, "Lk # (GZT): ", "M╬\\x,Ed╬r"_cp, "Mx,Ed", Ultimate_Rows,
     Ultimate_Checked, [](const DetailsPosition& p, int k) { return Ultimate(p, k).M_x_Ed; }},
    {kNoted, kValue, kAny, kForceBound, "Lk # (GZG): ", "N╬\\Ed╬r"_cp, "NEd", Main_Rows,
     Serviceability_Checked, [](const DetailsPosition& p, int k) { return Main(p, k).N_Ed; }},
    {kNoted, kValue, kAny, kForceBound, "Lk # (GZG): ", "V╬\\z,Ed╬r"_cp, "Vz,Ed", Main_Rows,
     Serviceability_Checked, [](const DetailsPosition& p, int k) { return Main(p, k).V_z_Ed; }},
    {kNoted, kValue, kAny, kMomentBound, "Lk # (GZG): ", "M╬\\y,Ed╬r"_cp, "My,Ed", Main_Rows,
     Serviceability_Checked, [](const DetailsPosition& p, int k) { return Main(p, k).M_y_Ed; }},
    {kNoted, kValue, kAny, kForceBound, "Lk # (GZG): ", "V╬\\y,Ed╬r"_cp, "Vy,Ed", Main_Rows,
     Serviceability_Checked, [](const DetailsPosition& p, int k) { return Main(p, k).V_y_Ed; }},
    {kNoted, kValue, kAny, kMomentBound, "Lk # (GZG): ", "M╬\\z,Ed╬r"_cp, "Mz,Ed", Main_Rows,
     Serviceability_Checked, [](const DetailsPosition& p, int k) { return Main(p, k).M_z_Ed; }},
    {kNoted, kValue, kAny, kMomentBound, "Lk # (GZG): ", "M╬\\x,Ed╬r"_cp, "Mx,Ed", Main_Rows,
     Serviceability_Checked, [](const DetailsPosition& p, int k) { return Main(p, k).M_x_Ed; }},
    // The transverse load of plate buckling acts with its magnitude; the wheel load of fatigue
    // presses on the flange.
    {kNoted, kValue, kAny, kForceBound, "", "F╬\\z,Ed╬r"_cp, "Fz,Ed", nullptr, Buckling,
     [](const DetailsPosition& p, int) { return p.transverse_loads.F_z_Ed; }},
    {kNoted, kValue, kNotNegative, kForceBound, "", "F╬\\z,Ed╬r"_cp, "Fz,Ed", nullptr, Fatigue,
     [](const DetailsPosition& p, int) { return p.transverse_loads.F_z_Ed; }},
    // The vertical loads of load introduction press on the flange where their limit state is
    // checked.
    {kNoted, kValue, kNotNegative, kForceBound, "", "F╬\\z,Ed,GZT╬r"_cp, "Fz,Ed,GZT", nullptr,
     Ultimate_Checked, [](const DetailsPosition& p, int) { return p.transverse_loads.F_z_Ed_uls; }},
    {kNoted, kValue, kAny, kForceBound, "", "F╬\\z,Ed,GZT╬r"_cp, "Fz,Ed,GZT", nullptr,
     Ultimate_Not_Checked,
     [](const DetailsPosition& p, int) { return p.transverse_loads.F_z_Ed_uls; }},
    {kNoted, kValue, kNotNegative, kForceBound, "", "F╬\\z,Ed,GZG╬r"_cp, "Fz,Ed,GZG", nullptr,
     Serviceability_Checked, [](const DetailsPosition& p, int) { return p.transverse_loads.F_z_Ed; }},
    {kNoted, kValue, kAny, kForceBound, "", "F╬\\z,Ed,GZG╬r"_cp, "Fz,Ed,GZG", nullptr,
     Serviceability_Not_Checked,
     [](const DetailsPosition& p, int) { return p.transverse_loads.F_z_Ed; }},
    // The horizontal loads and the eccentricity keep their sign.
    {kNoted, kValue, kAny, kForceBound, "", "H╬\\Ed,GZT╬r"_cp, "HEd,GZT", nullptr,
     Load_Introduction, [](const DetailsPosition& p, int) { return p.transverse_loads.H_Ed_uls; }},
    {kNoted, kValue, kAny, kForceBound, "", "H╬\\Ed,GZG╬r"_cp, "HEd,GZG", nullptr,
     Load_Introduction, [](const DetailsPosition& p, int) { return p.transverse_loads.H_Ed_sls; }},
    {kNoted, kValue, kAny, kDimensionBound, "", "e╬\\y╬r"_cp, "ey", nullptr,
     Fatigue_Or_Load_Introduction, [](const DetailsPosition& p, int) { return p.transverse_loads.e_y; }},
    {kNoted, kValue, kAny, kDimensionBound, "", "e╬\\y╬r"_cp, "ey", nullptr, Buckling_Load_Drawn,
     [](const DetailsPosition& p, int) { return p.transverse_loads.e_y; }},
};

}  // namespace

FieldTable Load_Field_Table() { return {kLoadFields, std::size(kLoadFields), nullptr, 0}; }

}  // namespace input_check
