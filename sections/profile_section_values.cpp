/*
 * Each computation clears the profile's values, builds the outline, runs the engine on it and
 * converts the cm results to mm; a last check turns unusable numbers into a failure. The outline
 * has to come before the engine run, since the engine's results are read back from shared state
 * rather than returned. Round bars and compact flat bars get closed forms, yet the engine still
 * runs for them and its status is still reported. The plastic switch lasts across calls, while the
 * degraded flag is reset by each one.
 */
#include "sections/profile_section_values.h"

#include <algorithm>
#include <cmath>

#include "sectionlib/thin_walled/limit_values.h"
#include "sectionlib/thin_walled/section_computation.h"
#include "sectionlib/thin_walled/section_model.h"
#include "sections/profile_library.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegrees = 57.29577951308232;

int plastic_moduli_switch = 0;
int values_degraded = 0;

// The threshold is absolute in the stored unit, so -0.0004 becomes 0. A nan fails the comparison
// and passes through, which leaves it for Sound_Section_Values to reject.
double Or_Zero(double value) { return std::fabs(value) < 0.001 ? 0.0 : value; }

bool Has_Row(const StiffenerRow* rows) { return rows && rows[0].count > 0; }

bool Has_Gap(const GapRow* gaps, const StiffenerRow* rows) {
  if (!gaps) return false;
  // n stiffeners have n + 1 gaps, so three stiffeners check gap_width[0] to [3]. Without rows only
  // entry 0 is checked.
  const int count = rows ? std::clamp(rows[0].count, 0, kStiffenerRowMax) : 0;
  for (int i = 0; i <= count; ++i)
    if (gaps[0].gap_width[i] > 0.001) return true;
  return false;
}

// y_s from the centroid's y in the outline's frame (mm).
double Corrected_Y_S(const ProfileRecord& p, double y_c, int mirror) {
  switch (p.type) {
    case kFlatBar:
      return y_c - p.t_w / 2;
    case kRoundBar:
    case kTube:
      return -p.h / 2;
    case kAngle:
      // With b_fo = 100, y_c = 20 gives -30, and the mirrored y_c = -20 gives -30 again.
      return mirror ? -p.b_fo / 2 - y_c : -p.b_fo / 2 + y_c;
    case kCProfile:
    case kRectangularHollow:
    case kTProfile:
    case kUProfile:
    case kZProfile:
    case kHalfIProfile:
      return y_c - p.b_fo / 2;
    case kBoxGirder:
      return y_c - std::max(p.b_fo + 2 * p.b_uo, p.b_fu + 2 * p.b_uu) / 2;
    default:
      if (Is_Profile_Group(4, p.type)) return y_c - std::max(p.b_fo, p.b_fu) / 2;
      return y_c;
  }
}

// The factor of the rolled fillets on the engine's I_T.
double Rolled_Torsion_Factor(const ProfileRecord& p) {
  if (!p.rolled) return 1.0;
  // Only Z and I-types look at the bottom radius too. An I-type with r = 24 and plates of 13 and 8
  // mm takes 1.3; a radius equal to the thickest plate still takes 1.
  const double r_max = std::max(p.r, p.r_bottom);
  switch (p.type) {
    case kAngle:
      return p.r > std::max(p.t_fo, p.t_w) ? 0.99 : 1.0;
    case kCProfile:
    case kTProfile:
    case kUProfile:
    case kHalfIProfile:
      return p.r > std::max(p.t_fo, p.t_w) ? 1.12 : 1.0;
    case kZProfile:
      return r_max > std::max(p.t_fo, p.t_w) ? 1.12 : 1.0;
    default:
      if (Is_Profile_Group(4, p.type))
        return r_max > std::max({p.t_fo, p.t_fu, p.t_w}) ? 1.3 : 1.0;
      return 1.0;
  }
}

// W_pl of one limit state (mm³); false when the direction found none.
bool Plastic_Modulus(const LimitState& state, double* w) {
  // A negative w marks a direction without a limit state; the caller then reports 1 but keeps the
  // other direction's modulus.
  if (state.w < 0.0) {
    *w = 0.0;
    return false;
  }
  *w = Or_Zero(1000.0 * state.w);
  return true;
}

}  // namespace

int Set_Plastic_Moduli_Switch(int value) {
  plastic_moduli_switch = value;
  return value;
}

int Profile_Values_Degraded() { return values_degraded; }

namespace {

// Values every computed section must have: all of them numbers, an area and both second moments
// above 0. Anything else (a section of infinite or vanishing parts) would carry on as stresses of
// 0 or nan.
bool Sound_Section_Values(const ProfileSectionValues& v) {
  // Only fields written here are tested. Coordinates, I_yz and alpha may be negative or 0, so they
  // need only be finite.
  const double all[] = {v.A,   v.y_s, v.z_s, v.y_M, v.z_M,   v.I_y,   v.I_z,
                        v.I_yz, v.I_T, v.I_w, v.alpha, v.W_pl_y, v.W_pl_z};
  for (double value : all) {
    if (!std::isfinite(value)) return false;
  }
  return v.A > 0.0 && v.I_y > 0.0 && v.I_z > 0.0;
}

int Compute_Profile_Section_Values(ProfileRecord* profile, const StiffenerRow* rows,
                                   const GapRow* gaps, int mirror, int point_count,
                                   SectionStressPoint* points) {
  ProfileSectionValues& v = profile->values;
  v.A = v.y_s = v.z_s = v.y_M = v.z_M = v.I_y = v.I_z = v.I_yz = v.I_T = v.I_w = v.alpha = 0.0;
  v.W_pl_y = v.W_pl_z = 0.0;

  Build_Profile_Outline(profile, rows, gaps, mirror, point_count, points);
  // The status is held back, not returned at once, so that the closed forms below are filled in
  // even when the engine fails.
  const int status = Compute_Section_And_Invalidate();

  const ProfileRecord& p = *profile;
  if (p.type == kRoundBar) {
    const double r = p.h / 2;
    v.A = kPi * r * r;
    v.z_s = r;
    v.y_s = -r;
    v.I_y = v.I_z = kPi * std::pow(r, 4) / 4;
    v.I_T = kPi * std::pow(r, 4) / 2;
    if (plastic_moduli_switch) v.W_pl_y = v.W_pl_z = 4 * r * r * r / 3;
    // With stress points the code runs on and the engine's values replace the closed forms.
    if (point_count == 0) return status;
  } else if (p.type == kFlatBar && !Has_Row(rows) && !Has_Gap(gaps, rows)) {
    const double longer = std::max(p.h, p.t_w), shorter = std::min(p.h, p.t_w);
    // The margin over 5 admits a ratio of exactly 5: 50 × 10 is compact, 60 × 10 goes to the
    // engine.
    if (longer < 5.001 * shorter) {
      v.A = p.h * p.t_w;
      v.z_s = p.h / 2;
      v.y_s = -p.t_w / 2;
      v.I_y = p.t_w * p.h * p.h * p.h / 12;
      v.I_z = p.h * p.t_w * p.t_w * p.t_w / 12;
      v.I_T = Rectangle_Torsion_Constant(p.t_w, p.h, nullptr);
      if (plastic_moduli_switch) {
        v.W_pl_y = p.t_w * p.h * p.h / 4;
        v.W_pl_z = p.h * p.t_w * p.t_w / 4;
      }
      if (point_count == 0) return status;
    }
  }

  // Engine values, cm units.
  const SectionValues& sv = Section_Values();
  const double* f = sv.field;
  if (status != 0) return status;
  if (f[kArea] < 0.001) return 1;
  values_degraded = Section_Degraded();
  const double y_c = 10.0 * f[kCentroidY], z_c = 10.0 * f[kCentroidZ];
  v.A = Or_Zero(100.0 * f[kArea]);
  v.z_s = Or_Zero(z_c);
  v.y_s = Or_Zero(Corrected_Y_S(p, y_c, mirror));
  if (p.type == kRoundBar || p.type == kTube) v.z_s = p.h / 2;
  v.I_y = Or_Zero(1e4 * f[kCentroidIy]);
  v.I_z = Or_Zero(1e4 * f[kCentroidIz]);
  v.I_yz = Or_Zero(1e4 * f[kCentroidIyz]);
  v.I_T = Or_Zero(1e4 * f[kTorsionConstant] * Rolled_Torsion_Factor(p));
  v.I_w = Or_Zero(1e6 * f[kWarpingConstant]);
  v.alpha = Or_Zero(f[kPrincipalAngle] * kDegrees);
  // The engine gives the shear centre in the outline's frame: 2.5 cm with y_c = 10 mm is stored as
  // 15 mm.
  v.y_M = Or_Zero(10.0 * f[kShearCentreY] - y_c);
  v.z_M = Or_Zero(10.0 * f[kShearCentreZ] - z_c);

  int result = 0;
  if (plastic_moduli_switch) {
    LimitValues limits;
    if (!Calc_Section_Limit_Values(&limits)) return 1;
    // Both directions are evaluated before either result is tested, so a miss in y does not keep
    // W_pl,z from being stored.
    const bool y_found = Plastic_Modulus(limits.state[0], &v.W_pl_y);
    const bool z_found = Plastic_Modulus(limits.state[1], &v.W_pl_z);
    if (!y_found || !z_found) result = 1;
    if (Section_Degraded()) values_degraded = 1;
  }
  // Points of negative kind are inactive and skipped. A point on no line changes the result to 1
  // but leaves the computed values in place.
  for (int i = 0; i < point_count; ++i)
    if (points[i].kind >= 0 && points[i].line_id == 0) result = 1;
  return result;
}

}  // namespace

int Calc_Profile_Section_Values(ProfileRecord* profile, const StiffenerRow* rows,
                                const GapRow* gaps, int mirror, int point_count,
                                SectionStressPoint* points) {
  values_degraded = 0;
  if (!profile) return 1;
  if (!points) point_count = 0;
  if (profile->source == kProfileDescriptor)
    return Descriptor_Profile_Values(profile, 1) ? 0 : 1;
  const int result =
      Compute_Profile_Section_Values(profile, rows, gaps, mirror, point_count, points);
  if (result != 0) return result;
  return Sound_Section_Values(profile->values) ? 0 : 1;
}
