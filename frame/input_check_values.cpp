// The values of a position that the checks divide by or build their sections from: partial
// factors, damage equivalence factors, the annex factor η, the resistances of the notch points and
// the dimensions of the sections in use. A value that is not a number, infinite or out of its range
// (a partial factor above 10, a dimension of 0 or below that builds its part) can give no sound
// result, so it is an input error and never replaced by another value.
#include "frame/input_check_internal.h"

#include "frame/input_check.h"

#include "codepage/codepage.h"
#include "position/crane_runway_records/fatigue_params.h"
#include "position/crane_runway_records/load_intro_params.h"
#include "position/position_record.h"
#include "nad/parameters/ec3_parameters.h"
#include "nad/sets/active_set.h"
#include "sections/profile_check.h"
#include "sections/profile_record.h"
#include "sections/safety_factors.h"

#include <cmath>
#include <iterator>
#include <memory>

namespace input_check {

namespace {

// The largest partial factor the check accepts: every γ_M of EN 1993 and its annexes lies between
// 1.0 and 1.35, so a factor above 10 is a typing error that would turn every resistance into 0.
constexpr double kPartialFactorMax = 10.0;

bool Positive(double value) { return std::isfinite(value) && value > 0.0; }

bool Report_Not_Positive(const Named& v, const char* what, Reporter& r) {
  if (Positive(v.value)) return false;
  r.List_Message("Fehler: %s %s muss größer als 0 sein"_cp, what, v.list);
  r.Box("Fehler: %s %s muss größer als 0 sein !"_cp, what, v.box);
  return true;
}

bool Report_Factors(const std::vector<Named>& factors, const char* what, Reporter& r) {
  bool found = false;
  for (const Named& f : factors) found = Report_Not_Positive(f, what, r) || found;
  return found;
}

bool Unusable_Partial_Factors(const DetailsPosition* p, Reporter& r) {
  const char* what = "Teilsicherheitsbeiwert";
  bool found = false;
  for (const Named& f : Partial_Factors_In_Use(p)) {
    if (Report_Not_Positive(f, what, r)) {
      found = true;
    } else if (f.value > kPartialFactorMax) {
      r.List_Message("Fehler: %s %s darf nicht größer als 10 sein"_cp, what, f.list);
      r.Box("Fehler: %s %s darf nicht größer als 10 sein !"_cp, what, f.box);
      found = true;
    }
  }
  return found;
}

bool Usable_Dimension(const DimensionValue& d) {
  const double value = d.named.value;
  if (!std::isfinite(value) || std::fabs(value) > kProfileDimensionMax) return false;
  return !d.positive || value > 0.0;
}

struct Dimension {
  const char* list;
  const char* box;
  double ProfileRecord::*value;
};

// The first six build the part: height, web, flanges.
const Dimension kDimensions[] = {
      {"h", "h", &ProfileRecord::h},
      {"t╬\\w╬r"_cp, "tw", &ProfileRecord::t_w},
      {"b╬\\fo╬r"_cp, "bfo", &ProfileRecord::b_fo},
      {"t╬\\fo╬r"_cp, "tfo", &ProfileRecord::t_fo},
      {"b╬\\fu╬r"_cp, "bfu", &ProfileRecord::b_fu},
      {"t╬\\fu╬r"_cp, "tfu", &ProfileRecord::t_fu},
      {"b╬\\üo╬r"_cp, "büo"_cp, &ProfileRecord::b_uo},
      {"b╬\\üu╬r"_cp, "büu"_cp, &ProfileRecord::b_uu},
      {"r", "r", &ProfileRecord::r},
      {"r╬\\u╬r"_cp, "ru", &ProfileRecord::r_bottom},
      {"r╬\\2╬r"_cp, "r2", &ProfileRecord::r_2},
      {"r╬\\2,u╬r"_cp, "r2,u", &ProfileRecord::r_2_bottom},
      {"a╬\\o╬r"_cp, "ao", &ProfileRecord::a_o},
      {"a╬\\u╬r"_cp, "au", &ProfileRecord::a_u},
};

enum : unsigned { kH = 1, kWeb = 2, kTopWidth = 4, kTopThickness = 8, kBottomWidth = 16,
                  kBottomThickness = 32 };

// The dimensions a profile type is built from (radii, weld throats and overhangs may be 0).
unsigned Built_From(int type) {
  switch (type) {
    case kProfileDefault:
      return 0;
    case kRoundBar:
      return kH;
    case kFlatBar:
    case kTube:
      return kH | kWeb;
    case kAngle:
    case kCProfile:
    case kUProfile:
    case kZProfile:
    case kRectangularHollow:
    case kTProfile:
    case kHalfIProfile:
      return kH | kWeb | kTopWidth | kTopThickness;
    case kTrapezoid:
      return kH | kWeb | kTopWidth | kTopThickness | kBottomWidth;
    default:
      if (type == kBoxGirder || Is_Profile_Group(4, type))
        return kH | kWeb | kTopWidth | kTopThickness | kBottomWidth | kBottomThickness;
      return 0;
  }
}

// A parametric section is built from its own dimensions; a library section takes them from the
// profile table. An empty section takes the type the check gives it (empty_type).
void Add_Section(const char* part, const ProfileRecord& s, int empty_type, unsigned exempt,
                 std::vector<DimensionValue>& out) {
  const bool empty = s.type == kProfileDefault && s.source == kProfileParametric;
  const int type = empty ? empty_type : s.type;
  unsigned built = s.source == kProfileParametric ? Built_From(type) & ~exempt : 0u;
  // A welded I-section or box girder whose one flange thickness is left empty takes the other
  // one when the profile is checked: only both missing, or a thickness below 0, is an error.
  if (type == kBoxGirder || Is_Profile_Group(4, type)) {
    if (s.t_fo == 0.0 && s.t_fu > 0.0) built &= ~kTopThickness;
    if (s.t_fu == 0.0 && s.t_fo > 0.0) built &= ~kBottomThickness;
  }
  for (std::size_t i = 0; i < std::size(kDimensions); ++i) {
    const Dimension& d = kDimensions[i];
    out.push_back({part, {d.list, d.box, s.*d.value}, (built & (1u << i)) != 0});
  }
}

}  // namespace

std::vector<Named> Partial_Factors_In_Use(const DetailsPosition* p) {
  SafetyFactors f = p->safety_factors;
  if (f.standard) Apply_NAD_Safety_Factors(&f);
  if (p->buckling_kind) {
    return {{"└╬\\M0╬r"_cp, "└M0"_cp, f.gamma_M0}, {"└╬\\M1╬r"_cp, "└M1"_cp, f.gamma_M1}};
  }
  if (p->load_introduction_kind) {
    return {{"└╬\\M0╬r"_cp, "└M0"_cp, f.gamma_M0},
            {"└╬\\M1╬r"_cp, "└M1"_cp, f.gamma_M1},
            {"└╬\\M2╬r"_cp, "└M2"_cp, f.gamma_M2},
            {"└╬\\M,ser╬r"_cp, "└M,ser"_cp, f.gamma_M_ser}};
  }
  if (p->fatigue_kind) {
    const FatigueParams& fatigue = p->fatigue;
    const double gamma_mf =
        fatigue.gamma_mf_standard
            ? Get_Fatigue_Partial_Factor(fatigue.design_concept, fatigue.consequence_class)
            : fatigue.gamma_mf;
    return {{"└╬\\Mf╬r"_cp, "└Mf"_cp, gamma_mf}};
  }
  return {};
}

// λ as the check takes them: brought up to date from the crane class on a copy, so that the
// position keeps its stored values.
std::vector<Named> Damage_Equivalence_Factors_In_Use(const DetailsPosition* p) {
  if (!p->fatigue_kind) return {};
  auto f = std::make_unique<FatigueParams>(p->fatigue);
  const CraneRunway* runway = p->crane_runway_flag ? &p->crane_runway : nullptr;
  Update_Damage_Equivalence_Factors(f.get(), runway, nullptr);
  std::vector<Named> used = {{"┼╬\\╠╬r"_cp, "┼╠"_cp, f->lambda_sigma},
                             {"┼╬\\Í╬r"_cp, "┼Í"_cp, f->lambda_tau}};
  // The λ of the wheel's local stresses count only where a crane runway puts a wheel on the girder.
  if (runway) {
    used.push_back({"┼╬\\╠+╬r"_cp, "┼╠+"_cp, f->lambda_sigma_plus});
    used.push_back({"┼╬\\Í+╬r"_cp, "┼Í+"_cp, f->lambda_tau_plus});
  }
  return used;
}

// η of EN 1993-1-5 divides the slenderness limits of shear buckling.
std::vector<Named> Eta_In_Use(const DetailsPosition* p) {
  const bool shear_buckling =
      p->buckling_kind || (p->load_introduction_kind && p->load_introduction.check_transverse);
  if (!shear_buckling) return {};
  const EC3Parameters* annex = Get_Active_NAD_EC3();
  if (annex == nullptr) return {};
  return {{"┴"_cp, "┴"_cp, annex->part8.eta}};
}

std::vector<NotchValue> Notch_Resistances_In_Use(const DetailsPosition* p) {
  if (!p->fatigue_kind) return {};
  const FatigueParams& f = p->fatigue;
  std::vector<NotchValue> used;
  for (int i = 0; i < f.count && i < kNotchPointsMax; ++i) {
    const NotchPoint& point = f.points[i];
    if (!point.switched_on || point.kind < 0) continue;
    used.push_back({i + 1, {"ú╠╬\\x,Rd╬r"_cp, "ú╠x,Rd"_cp, point.dsigma_x_rd}});
    used.push_back({i + 1, {"ú╠╬\\z,Rd╬r"_cp, "ú╠z,Rd"_cp, point.dsigma_z_rd}});
    used.push_back({i + 1, {"úÍ╬\\Rd╬r"_cp, "úÍRd"_cp, point.dtau_rd}});
  }
  return used;
}

std::vector<DimensionValue> Dimensions_In_Use(const DetailsPosition* p) {
  std::vector<DimensionValue> used;
  // A single plate panel is a flat plate of the girder's height and web thickness.
  if (p->buckling_kind && p->buckling_object != 0) {
    ProfileRecord plate = p->girder;
    plate.source = kProfileParametric;
    plate.type = kFlatBar;
    Add_Section("Trägerprofil: "_cp, plate, kFlatBar, 0, used);
  } else {
    Add_Section("Trägerprofil: "_cp, p->girder, kIProfile, 0, used);
  }
  if (p->longitudinal_stiffeners) {
    for (const StiffenerGroup& g : p->stiffener_groups) {
      if (g.count <= 0) continue;
      Add_Section("Längssteifen: "_cp, g.section, kFlatBar, 0, used);
      used.push_back({"Längssteifen: "_cp, {"d╬\\st,0╬r"_cp, "dst,0", g.first_distance}, false});
      used.push_back({"Längssteifen: "_cp, {"d╬\\st╬r"_cp, "dst", g.spacing}, false});
      used.push_back({"Längssteifen: "_cp, {"a╬\\w╬r"_cp, "aw", g.further_value}, false});
    }
  }
  // Load introduction takes its transverse stiffeners as ribs only when it checks with ribs.
  const bool load_introduction = p->load_introduction_kind != 0;
  if (p->transverse_stiffeners && !(load_introduction && !p->load_introduction.with_ribs)) {
    // The ribs of load introduction take the clear web height and the flange outstand when their
    // length and width are left at 0.
    Add_Section("Quersteifen: ", p->transverse_section, kFlatBar,
                load_introduction ? kH | kTopWidth : 0u, used);
    used.push_back({"Quersteifen: ", {"c╬\\st,q╬r"_cp, "cst,q", p->transverse_cut_out}, false});
    used.push_back({"Quersteifen: ", {"a╬\\st,qf╬r"_cp, "ast,qf", p->transverse_weld_flange}, false});
    used.push_back({"Quersteifen: ", {"a╬\\st,qw╬r"_cp, "ast,qw", p->transverse_weld_web}, false});
  }
  // a: the length of the panel in plate buckling (its own check names 0 there); in the other
  // kinds the spacing of the transverse stiffeners, which the protocol also shows beside a load
  // introduction and an eccentric wheel on the top flange. 0 there means no transverse stiffeners.
  const TransverseLoads& t = p->transverse_loads;
  const bool eccentric_wheel =
      p->crane_runway_flag && !t.bottom_flange && !(std::fabs(t.e_y) <= 0.001);
  if (p->buckling_kind || p->transverse_stiffeners || load_introduction || eccentric_wheel)
    used.push_back({"", {"a", "a", p->transverse_spacing}, false});
  return used;
}

bool Unusable_Factors(const DetailsPosition* p, Reporter& r) {
  if (p == nullptr) return false;
  bool found = Unusable_Partial_Factors(p, r);
  found = Report_Factors(Damage_Equivalence_Factors_In_Use(p), "Schadensäquivalenzfaktor"_cp, r) ||
          found;
  return Report_Factors(Eta_In_Use(p), "Beiwert des nationalen Anhangs (EN 1993-1-5)", r) || found;
}

bool Unusable_Notch_Resistances(const DetailsPosition* p, Reporter& r) {
  if (p == nullptr) return false;
  bool found = false;
  for (const NotchValue& v : Notch_Resistances_In_Use(p)) {
    if (std::isfinite(v.named.value) && v.named.value >= 0.0) continue;
    r.List_Message("Fehler: Kerbpunkt %d: %s darf nicht kleiner als 0 sein"_cp, v.point,
                   v.named.list);
    r.Box("Fehler: Kerbpunkt %d: %s darf nicht kleiner als 0 sein !"_cp, v.point, v.named.box);
    found = true;
  }
  return found;
}

bool Unusable_Dimensions(const DetailsPosition* p, Reporter& r) {
  if (p == nullptr) return false;
  bool found = false;
  for (const DimensionValue& d : Dimensions_In_Use(p)) {
    if (Usable_Dimension(d)) continue;
    r.List_Message("Fehler: %sAbmessung %s ungültig"_cp, d.part, d.named.list);
    r.Box("Fehler: %sAbmessung %s ungültig !"_cp, d.part, d.named.box);
    found = true;
  }
  return found;
}

}  // namespace input_check

bool Has_Non_Finite_Inputs(const DetailsPosition* p) {
  if (p == nullptr) return false;
  using namespace input_check;
  auto any = [](const std::vector<Named>& values) {
    for (const Named& v : values)
      if (!std::isfinite(v.value)) return true;
    return false;
  };
  if (any(Partial_Factors_In_Use(p)) || any(Damage_Equivalence_Factors_In_Use(p)) ||
      any(Eta_In_Use(p))) {
    return true;
  }
  for (const NotchValue& v : Notch_Resistances_In_Use(p))
    if (!std::isfinite(v.named.value)) return true;
  for (const DimensionValue& d : Dimensions_In_Use(p))
    if (!std::isfinite(d.named.value)) return true;
  for (const LoadValue& l : Loads_In_Use(p))
    if (!std::isfinite(l.named.value)) return true;
  return false;
}
