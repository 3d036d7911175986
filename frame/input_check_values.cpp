// The values of a position that the checks divide by or build their sections from: partial
// factors, damage equivalence factors, the annex factor η, the resistances of the notch points and
// the dimensions of the sections. A value that is not a number, infinite or out of its range can
// give no sound result, so it is an input error and never replaced by another value.
#include "frame/input_check_internal.h"

#include "frame/input_check.h"

#include "codepage/codepage.h"
#include "position/crane_runway_records/fatigue_params.h"
#include "position/position_record.h"
#include "nad/parameters/ec3_parameters.h"
#include "nad/sets/active_set.h"
#include "sections/profile_record.h"
#include "sections/safety_factors.h"

#include <cmath>
#include <memory>

namespace input_check {

namespace {

// The largest dimension of a steel member the check accepts, mm.
constexpr double kDimensionMax = 1.0e5;

bool Positive(double value) { return std::isfinite(value) && value > 0.0; }

// A named value: its print-list form (with the markup of indices) and its message-box form.
struct Named {
  const char* list;
  const char* box;
  double value;
};

bool Report_Not_Positive(const Named& v, const char* what, Reporter& r) {
  if (Positive(v.value)) return false;
  r.List_Message("Fehler: %s %s muss größer als 0 sein"_cp, what, v.list);
  r.Box("Fehler: %s %s muss größer als 0 sein !"_cp, what, v.box);
  return true;
}

bool Report_Factors(const Named* factors, int count, const char* what, Reporter& r) {
  bool found = false;
  for (int i = 0; i < count; ++i) found = Report_Not_Positive(factors[i], what, r) || found;
  return found;
}

// The partial factors of the safety-factor panel of the application, as the calculation takes
// them (from the annex when they follow it).
bool Unusable_Partial_Factors(const DetailsPosition* p, Reporter& r) {
  SafetyFactors f = p->safety_factors;
  if (f.standard) Apply_NAD_Safety_Factors(&f);
  const char* what = "Teilsicherheitsbeiwert";
  if (p->buckling_kind) {
    const Named used[] = {{"└╬\\M0╬r"_cp, "└M0"_cp, f.gamma_M0}, {"└╬\\M1╬r"_cp, "└M1"_cp, f.gamma_M1}};
    return Report_Factors(used, 2, what, r);
  }
  if (p->load_introduction_kind) {
    const Named used[] = {{"└╬\\M0╬r"_cp, "└M0"_cp, f.gamma_M0},
                          {"└╬\\M1╬r"_cp, "└M1"_cp, f.gamma_M1},
                          {"└╬\\M2╬r"_cp, "└M2"_cp, f.gamma_M2},
                          {"└╬\\M,ser╬r"_cp, "└M,ser"_cp, f.gamma_M_ser}};
    return Report_Factors(used, 4, what, r);
  }
  if (p->fatigue_kind) {
    const FatigueParams& fatigue = p->fatigue;
    const double gamma_mf =
        fatigue.gamma_mf_standard
            ? Get_Fatigue_Partial_Factor(fatigue.design_concept, fatigue.consequence_class)
            : fatigue.gamma_mf;
    const Named used[] = {{"└╬\\Mf╬r"_cp, "└Mf"_cp, gamma_mf}};
    return Report_Factors(used, 1, what, r);
  }
  return false;
}

// λ as the check takes them: brought up to date from the crane class on a copy, so that the
// position keeps its stored values.
bool Unusable_Damage_Equivalence_Factors(const DetailsPosition* p, Reporter& r) {
  if (!p->fatigue_kind) return false;
  auto f = std::make_unique<FatigueParams>(p->fatigue);
  const CraneRunway* runway = p->crane_runway_flag ? &p->crane_runway : nullptr;
  Update_Damage_Equivalence_Factors(f.get(), runway, nullptr);
  const Named used[] = {{"┼╬\\╠╬r"_cp, "┼╠"_cp, f->lambda_sigma},
                        {"┼╬\\Í╬r"_cp, "┼Í"_cp, f->lambda_tau},
                        {"┼╬\\╠+╬r"_cp, "┼╠+"_cp, f->lambda_sigma_plus},
                        {"┼╬\\Í+╬r"_cp, "┼Í+"_cp, f->lambda_tau_plus}};
  // The λ of the wheel's local stresses count only where a crane runway puts a wheel on the girder.
  return Report_Factors(used, runway ? 4 : 2, "Schadensäquivalenzfaktor"_cp, r);
}

// η of EN 1993-1-5 divides the slenderness limits of shear buckling.
bool Unusable_Eta(const DetailsPosition* p, Reporter& r) {
  const bool shear_buckling =
      p->buckling_kind || (p->load_introduction_kind && p->load_introduction.check_transverse);
  if (!shear_buckling) return false;
  const EC3Parameters* annex = Get_Active_NAD_EC3();
  if (annex == nullptr) return false;
  const Named eta{"┴"_cp, "┴"_cp, annex->part8.eta};
  return Report_Not_Positive(eta, "Beiwert des nationalen Anhangs (EN 1993-1-5)", r);
}

bool Usable_Dimension(double value) { return std::isfinite(value) && std::fabs(value) <= kDimensionMax; }

bool Report_Dimension(const char* part, const char* list_name, const char* box_name, double value,
                      Reporter& r) {
  if (Usable_Dimension(value)) return false;
  r.List_Message("Fehler: %sAbmessung %s ungültig"_cp, part, list_name);
  r.Box("Fehler: %sAbmessung %s ungültig !"_cp, part, box_name);
  return true;
}

struct Dimension {
  const char* list;
  const char* box;
  double ProfileRecord::*value;
};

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

bool Report_Section(const char* part, const ProfileRecord& s, Reporter& r) {
  bool found = false;
  for (const Dimension& d : kDimensions) {
    found = Report_Dimension(part, d.list, d.box, s.*d.value, r) || found;
  }
  return found;
}

bool Finite_Section(const ProfileRecord& s) {
  for (const Dimension& d : kDimensions) {
    if (!std::isfinite(s.*d.value)) return false;
  }
  return true;
}

}  // namespace

bool Unusable_Factors(const DetailsPosition* p, Reporter& r) {
  if (p == nullptr) return false;
  bool found = Unusable_Partial_Factors(p, r);
  found = Unusable_Damage_Equivalence_Factors(p, r) || found;
  return Unusable_Eta(p, r) || found;
}

bool Unusable_Notch_Resistances(const DetailsPosition* p, Reporter& r) {
  if (p == nullptr || !p->fatigue_kind) return false;
  const FatigueParams& f = p->fatigue;
  bool found = false;
  for (int i = 0; i < f.count && i < kNotchPointsMax; ++i) {
    const NotchPoint& point = f.points[i];
    if (!point.switched_on || point.kind < 0) continue;
    const Named resistances[] = {{"ú╠╬\\x,Rd╬r"_cp, "ú╠x,Rd"_cp, point.dsigma_x_rd},
                                 {"ú╠╬\\z,Rd╬r"_cp, "ú╠z,Rd"_cp, point.dsigma_z_rd},
                                 {"úÍ╬\\Rd╬r"_cp, "úÍRd"_cp, point.dtau_rd}};
    for (const Named& v : resistances) {
      if (std::isfinite(v.value) && v.value >= 0.0) continue;
      r.List_Message("Fehler: Kerbpunkt %d: %s darf nicht kleiner als 0 sein"_cp, i + 1, v.list);
      r.Box("Fehler: Kerbpunkt %d: %s darf nicht kleiner als 0 sein !"_cp, i + 1, v.box);
      found = true;
    }
  }
  return found;
}

bool Unusable_Dimensions(const DetailsPosition* p, Reporter& r) {
  if (p == nullptr) return false;
  bool found = Report_Section("Trägerprofil: "_cp, p->girder, r);
  if (p->longitudinal_stiffeners) {
    for (const StiffenerGroup& g : p->stiffener_groups) {
      if (g.count <= 0) continue;
      found = Report_Section("Längssteifen: "_cp, g.section, r) || found;
      found = Report_Dimension("Längssteifen: "_cp, "d╬\\st,0╬r"_cp, "dst,0", g.first_distance, r) ||
              found;
      found = Report_Dimension("Längssteifen: "_cp, "d╬\\st╬r"_cp, "dst", g.spacing, r) || found;
    }
  }
  if (p->transverse_stiffeners) {
    found = Report_Section("Quersteifen: ", p->transverse_section, r) || found;
    found = Report_Dimension("Quersteifen: ", "c╬\\st,q╬r"_cp, "cst,q", p->transverse_cut_out, r) ||
            found;
  }
  return Report_Dimension("", "a", "a", p->transverse_spacing, r) || found;
}

}  // namespace input_check

bool Has_Non_Finite_Inputs(const DetailsPosition* p) {
  if (p == nullptr) return false;
  const SafetyFactors& f = p->safety_factors;
  const FatigueParams& fatigue = p->fatigue;
  const double values[] = {f.gamma_M0,           f.gamma_M1,          f.gamma_M2,
                           f.gamma_M3,           f.gamma_M4,          f.gamma_M5,
                           f.gamma_M6_ser,       f.gamma_M7,          f.gamma_M3_ser,
                           f.gamma_M_ser,        f.gamma_M_fi,        fatigue.gamma_mf,
                           fatigue.lambda_sigma, fatigue.lambda_tau,  fatigue.lambda_sigma_plus,
                           fatigue.lambda_tau_plus, p->transverse_spacing, p->transverse_cut_out,
                           p->transverse_weld_flange, p->transverse_weld_web};
  for (double value : values) {
    if (!std::isfinite(value)) return true;
  }
  for (int i = 0; i < fatigue.count && i < kNotchPointsMax; ++i) {
    const NotchPoint& point = fatigue.points[i];
    for (double value : {point.dsigma_x_rd, point.dsigma_z_rd, point.dtau_rd}) {
      if (!std::isfinite(value)) return true;
    }
  }
  using input_check::Finite_Section;
  if (!Finite_Section(p->girder) || !Finite_Section(p->transverse_section)) return true;
  for (const StiffenerGroup& g : p->stiffener_groups) {
    if (!Finite_Section(g.section) || !std::isfinite(g.first_distance) ||
        !std::isfinite(g.spacing) || !std::isfinite(g.further_value)) {
      return true;
    }
  }
  return false;
}
