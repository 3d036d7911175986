// ε, the stress ratios of a profile's parts and the class of one compression part.
#include <algorithm>
#include <cmath>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "base/toollib/rounding.h"
#include "sections/plastic_shares.h"
#include "sections/section_classes.h"

namespace {

const char* const P = Print_Line_Prefix;

// ---------------------------------------------------------------------------------------------
// Stress ratios

// The elastic stress (compression positive) at (y', z') relative to the centroid.
struct StressField {
  double n_over_a, k_z, k_y;
  double At(double y, double z) const { return n_over_a + k_z * z - k_y * y; }
};

// α, σ_1 and σ_2 of a part from the stresses at its two edges; for an outstand edge a is the free
// edge, b the supported one.
struct PartStress {
  double alpha = 0.0, sigma = 0.0, sigma_2 = 0.0;
};

PartStress Part_Ratio(double a, double b, bool outstand) {
  PartStress r;
  const double s1 = std::max(a, b), s2 = std::min(a, b);
  r.sigma = s1;
  r.sigma_2 = s2;
  if (s1 <= 0.0) return r;
  if (std::fabs(s1 - s2) <= 1e-9 * std::max(1.0, std::fabs(s1))) {
    r.alpha = kUniformCompression;
    return r;
  }
  r.alpha = s1 / (s1 - s2);
  if (outstand) {
    if (r.alpha <= 0.01) {
      r.alpha = 0.0;
    } else if (b > a) {
      r.alpha = -r.alpha;  // the supported edge the more compressed one
    }
  }
  return r;
}

// The mirrored pair (∓y'): the side with the larger compression.
PartStress Mirrored_Part(const StressField& f, double y_free, double y_root, double z,
                         bool outstand) {
  const PartStress left = Part_Ratio(f.At(-y_free, z), f.At(-y_root, z), outstand);
  const PartStress right = Part_Ratio(f.At(y_free, z), f.At(y_root, z), outstand);
  return right.sigma > left.sigma ? right : left;
}

void Set(double* out, double value) {
  if (out) *out = value;
}

// ---------------------------------------------------------------------------------------------
// Part slenderness

struct Limits {
  double l1 = 0, l2 = 0, l3 = 0;
};

// β1, β2, β3 of EN 1999-1-1 Table 6.2: [outstand][class B][welded].
constexpr double kAluminiumBeta[2][2][2][3] = {
    {{{11, 16, 22}, {9, 13, 18}}, {{13, 16.5, 18}, {10, 13.5, 15}}},
    {{{3, 4.5, 6}, {2.5, 4, 5}}, {{3.5, 4.5, 5}, {3, 3.5, 4}}},
};

// The decimals of an outstand's k_σ (two at least) with which 21·√k_σ gives the class-3 limit as
// printed, where that limit is printed (classes 3 and 4).
int Outstand_K_Sigma_Decimals(double k_sigma, double limit, int cls) {
  if (cls < 3) return 2;
  const double shown = Round_To_Decimals(limit, 2);
  return Decimals_Giving(k_sigma, 2, [&](double k) {
    return std::fabs(Round_To_Decimals(21.0 * std::sqrt(k), 2) - shown) < 1e-9;
  });
}

}  // namespace

double Calc_Epsilon(double f_y, double E, std::FILE* print_list) {
  if (f_y < 0.001) return 0.0;
  if (E < 0.001) E = 210000.0;
  const double epsilon = std::sqrt(235.0 / f_y * E / 210000.0);
  if (print_list) {
    const bool other_E = std::fabs(E - 210000.0) > 1.0;
    Qlt_Printf(print_list, "%s", "¥"_cp);
    if (235.0 / f_y > 0.1) {
      Qlt_Printf(print_list, " = (");
      Qlt_Printf(print_list, "235/%.0lf", f_y);
      if (other_E) {
        Qlt_Printf(print_list, "%s", Print_Multiplication_Point);
        Qlt_Printf(print_list, "%.0lf/210000", E);
      }
      Qlt_Printf(print_list, "%s", ")╬/0.5╬r"_cp);
    } else if (other_E) {
      Qlt_Printf(print_list, " = (");
      Qlt_Printf(print_list, "%.0lf/210000", E);
      Qlt_Printf(print_list, "%s", ")╬/0.5╬r"_cp);
    }
    Qlt_Printf(print_list, " = %.3lf", epsilon);
  }
  return epsilon;
}

namespace {

// The elastic stress states of the top flange, the bottom flange and the web, and the shift of
// the plastic distribution over the profile's plates. Gives 0, or 1 when the section values do
// not allow stresses; `stressed` tells whether a part was given a state.
int Part_States(const ProfileRecord& p, double N, double M_y, double M_z, PartStress* top,
                PartStress* bottom, PartStress* web, double* shift, bool* stressed) {
  *shift = 0.0;
  *stressed = false;
  if (std::fabs(M_y) < 0.1) M_y = 0.0;
  if (std::fabs(M_z) < 0.1) M_z = 0.0;
  if (std::fabs(N) < 0.1) N = 0.0;
  if (N == 0.0 && M_y == 0.0 && M_z == 0.0) return 0;
  const ProfileSectionValues& v = p.values;
  if (p.type == kZProfile || p.type == kTrapezoid) return 0;
  if (v.A < 0.001) return 1;
  const double n_over_a = N / v.A;
  if (M_y == 0.0 && M_z == 0.0) {
    const double alpha = N > 0.001 ? kUniformCompression : 0.0;
    for (PartStress* part : {top, bottom, web}) *part = {alpha, n_over_a, n_over_a};
    *stressed = true;
    return 0;
  }
  const double D = v.I_y * v.I_z - v.I_yz * v.I_yz;
  if (!(D > 0.0)) return 1;
  const StressField f{n_over_a, (v.I_z * M_y + v.I_yz * M_z) / D, (v.I_yz * M_y + v.I_y * M_z) / D};
  double c1 = 0.0, c2 = 0.0;
  Profile_Corner_Sizes(&p, &c1, &c2, nullptr, nullptr);
  const double z_s = v.z_s;
  auto z = [z_s](double depth) { return depth - z_s; };
  switch (p.type) {
    case kFlatBar:
      *web = Part_Ratio(f.At(0, z(p.t_fo)), f.At(0, z(p.h - p.t_fu)), false);
      break;
    case kRoundBar:
    case kTube: {
      const double bending = std::sqrt(M_y * M_y + M_z * M_z) / v.I_y * p.h / 2;
      *web = Part_Ratio(n_over_a + bending, n_over_a - bending, false);
      break;
    }
    case kAngle: {
      const double zl = z(p.h - p.t_fo / 2);
      *top = Part_Ratio(f.At(-v.y_s - p.b_fo, zl), f.At(-v.y_s - p.t_w, zl), true);
      const double yl = -v.y_s - p.t_w / 2;
      *web = Part_Ratio(f.At(yl, z(0)), f.At(yl, z(p.h - p.t_fo)), true);
      break;
    }
    case kCProfile:
    case kUProfile:
      *top = Mirrored_Part(f, p.b_fo / 2, p.t_w / 2, z(p.t_fo / 2), true);
      *web = Part_Ratio(f.At(0, z(p.t_fo)), f.At(0, z(p.h - p.t_fu)), false);
      break;
    case kRectangularHollow:
    case kBoxGirder: {
      const double yo = p.b_fo / 2 - p.t_w, yu = p.b_fu / 2 - p.t_w;
      *top = Part_Ratio(f.At(-yo, z(p.t_fo / 2)), f.At(yo, z(p.t_fo / 2)), false);
      *bottom = Part_Ratio(f.At(-yu, z(p.h - p.t_fu / 2)), f.At(yu, z(p.h - p.t_fu / 2)), false);
      const double wo = (p.b_fo - p.t_w) / 2, wu = (p.b_fu - p.t_w) / 2;
      const PartStress left =
          Part_Ratio(f.At(-wo, z(p.t_fo)), f.At(-wu, z(p.h - p.t_fu)), false);
      const PartStress right = Part_Ratio(f.At(wo, z(p.t_fo)), f.At(wu, z(p.h - p.t_fu)), false);
      *web = right.sigma > left.sigma ? right : left;
      break;
    }
    case kTProfile:
    case kHalfIProfile:
      *top = Mirrored_Part(f, p.b_fo / 2, p.t_w / 2 + c1, z(p.t_fo / 2), true);
      *web = Part_Ratio(f.At(0, z(p.h - p.t_fu)), f.At(0, z(p.t_fo + c1)), true);
      break;
    default:
      if (!Is_Profile_Group(4, p.type)) return 0;
      *top = Mirrored_Part(f, p.b_fo / 2, p.t_w / 2 + c1, z(p.t_fo / 2), true);
      *bottom = Mirrored_Part(f, p.b_fu / 2, p.t_w / 2 + c2, z(p.h - p.t_fu / 2), true);
      *web = Part_Ratio(f.At(0, z(p.t_fo + c1)), f.At(0, z(p.h - p.t_fu - c2)), false);
      break;
  }
  *stressed = true;
  SectionRectangle plates[kProfileRectanglesMax];
  const int count = Profile_Rectangles(p, plates, kProfileRectanglesMax);
  // The field in the plates' frame: z from the top edge.
  LinearStress sigma;
  sigma.s0 = f.n_over_a - f.k_z * z_s;
  sigma.s_z = f.k_z;
  sigma.s_y = -f.k_y;
  if (p.material.f_y >= 0.001) *shift = Plastic_Shift(plates, count, sigma, N / p.material.f_y);
  return 0;
}

}  // namespace

int Calc_Stress_Ratio_Psi(const ProfileRecord* profile, double* alpha_top, double* alpha_bottom,
                          double N, double M_y, double M_z, double* alpha_web, double* sigma_top,
                          double* sigma_bottom, double* sigma_web, std::FILE* print_list) {
  for (double* out : {alpha_top, alpha_bottom, alpha_web, sigma_top, sigma_bottom, sigma_web})
    Set(out, 0.0);
  if (!profile) return 1;
  PartStress top, bottom, web;
  double shift = 0.0;
  bool stressed = false;
  if (Part_States(*profile, N, M_y, M_z, &top, &bottom, &web, &shift, &stressed) != 0) return 1;
  if (!stressed) return 0;
  Set(alpha_top, top.alpha);
  Set(sigma_top, top.sigma);
  Set(alpha_bottom, bottom.alpha);
  Set(sigma_bottom, bottom.sigma);
  Set(alpha_web, web.alpha);
  Set(sigma_web, web.sigma);
  const int type = profile->type;
  const bool bending = std::fabs(M_y) >= 0.1 || std::fabs(M_z) >= 0.1;
  if (print_list && bending && type != kRoundBar && type != kTube)
    Qlt_Printf(print_list, "%sDer Beiwert ║ wird elastisch ermittelt.\n"_cp, P);
  return 0;
}

int Calc_Part_Stresses(const ProfileRecord* profile, double N, double M_y, double M_z,
                       PartStresses* top, PartStresses* bottom, PartStresses* web,
                       std::FILE* print_list) {
  for (PartStresses* out : {top, bottom, web})
    if (out) *out = PartStresses{};
  if (!profile) return 1;
  PartStress states[3];
  double shift = 0.0;
  bool stressed = false;
  if (Part_States(*profile, N, M_y, M_z, &states[0], &states[1], &states[2], &shift, &stressed) !=
      0)
    return 1;
  if (!stressed) return 0;
  PartStresses* outs[3] = {top, bottom, web};
  for (int k = 0; k < 3; ++k) {
    if (!outs[k]) continue;
    const PartStress& s = states[k];
    *outs[k] = {s.alpha, s.sigma, Plastic_Share(s.sigma, s.sigma_2, shift)};
  }
  const int type = profile->type;
  const bool bending = std::fabs(M_y) >= 0.1 || std::fabs(M_z) >= 0.1;
  if (print_list && bending && type != kRoundBar && type != kTube)
    Qlt_Printf(print_list, "%sDer Beiwert ║ wird plastisch, Ê elastisch ermittelt.\n"_cp, P);
  return 0;
}

int Check_Part_Slenderness(const MaterialRecord* material, int part_kind, int unwelded,
                           double c_t, double alpha, double alpha_plastic, double sigma_com_Ed,
                           double gamma_M0, int utilisation_class, double* utilisation,
                           std::FILE* print_list, int print_level, const char* part_name) {
  Set(utilisation, 0.0);
  if (!material) return 0;
  const bool aluminium = material->kind == kMaterialAluminium;
  const double f_y = material->f_y;
  double epsilon = 0.0;
  if (aluminium)
    epsilon = f_y < 0.001 ? 0.0 : std::sqrt(250.0 / f_y);
  else
    epsilon = Calc_Epsilon(f_y, material->E, nullptr);
  if (!(epsilon > 0.0) || c_t / epsilon < 0.001) return 0;
  // Any other kind is an internal part without a label.
  const bool known_kind = part_kind >= kInternalPart && part_kind <= kAngleSecondCondition;
  const int kind = known_kind ? part_kind : kInternalPart;
  // A negative α: the supported edge of an outstand is the more compressed one.
  const bool tip_in_tension = alpha < 0.0 && kind > 0;
  alpha = std::fabs(alpha);
  if (alpha < 0.01) return 0;
  // The free edge of an aluminium outstand in tension (not merely less compressed).
  const bool free_in_tension = tip_in_tension && alpha < 1.0;
  const bool marked_uniform = alpha >= kUniformCompression;
  if (marked_uniform) alpha = 1.0;
  double psi = std::max(1.0 - 1.0 / alpha, -3.0);
  // Steel takes Table 5.2 at its own α and ψ; only aluminium counts a part compressed over
  // nearly all its width as uniformly compressed.
  const bool steel_plate = !aluminium && (kind == kInternalPart || kind == kOutstandPart);
  const bool uniform = steel_plate ? marked_uniform : alpha > 0.99;
  // Pure bending names the stress state in the print (and gives aluminium its η = 0.40, which
  // the formula for ψ gives there as well); no limit depends on it.
  const bool bending = kind == kInternalPart && std::fabs(alpha - 0.5) < 1e-9;

  // Steel below its yield strength: the class-3 limit raised.
  double factor = 1.0;
  if (!aluminium && gamma_M0 * sigma_com_Ed > 0.0 && gamma_M0 * sigma_com_Ed < f_y) {
    const double ratio = f_y / (gamma_M0 * sigma_com_Ed);
    factor = kind == kCircularHollowPart ? ratio : std::sqrt(ratio);
    if (factor <= 1.0) factor = 1.0;
  }

  Limits lim;
  double k_sigma = 0.0;
  double eta = 1.0;
  const bool aluminium_plate = aluminium && (kind == kInternalPart || kind == kOutstandPart);
  PartClass steel;
  if (kind == kCircularHollowPart) {
    lim = {50, 70, 90};
  } else if (kind == kAngleFirstCondition) {
    lim = {0, 0, 15};
  } else if (kind == kAngleSecondCondition) {
    lim = {0, 0, 11.5};
  } else if (aluminium_plate) {
    const double* beta = kAluminiumBeta[kind][material->buckling_class ? 1 : 0][unwelded ? 0 : 1];
    lim = {uniform ? beta[1] : beta[0], beta[1], beta[2]};
    if (!uniform && (kind == kInternalPart || free_in_tension)) {
      eta = bending ? 0.40 : psi > -1.001 ? 0.70 + 0.30 * psi : 0.80 / (1.0 - psi);
    }
  } else {
    psi = marked_uniform ? 1.0 : 1.0 - 1.0 / alpha;
    const double r_steel = c_t / epsilon;
    steel = kind == kInternalPart
                ? Internal_Part_Class(r_steel, alpha_plastic, psi, factor)
                : Outstand_Part_Class(r_steel, alpha_plastic, psi, tip_in_tension, factor);
    lim = {steel.class1, steel.class2, steel.class3_plain};
    k_sigma = steel.k_sigma;
  }
  const double l3_plain = lim.l3;
  lim.l3 *= factor;

  const double e_power = kind == kCircularHollowPart ? epsilon * epsilon : epsilon;
  const double r = (aluminium_plate ? eta : 1.0) * c_t / e_power;
  const int cls = steel_plate ? steel.cls
                  : r <= lim.l1 ? 1
                  : r <= lim.l2 ? 2
                  : r <= lim.l3 ? 3
                                : 4;

  double u = 0.0;
  if (utilisation_class > 0) {
    const int uc = std::min(utilisation_class, 3);
    const double limit = uc == 1 ? lim.l1 : uc == 2 ? lim.l2 : lim.l3;
    u = limit > 0.001 ? r / limit : 0.0;
    if (u > 1.0 && u < 1.001) u = 1.0;
  }
  Set(utilisation, u);

  if (!print_list || print_level < 1) return cls;
  const bool named = part_name && *part_name;
  const char* weld_note = unwelded ? "un" : "";
  Qlt_Printf(print_list, "%s", P);
  if (named) {
    Qlt_Printf(print_list, "%s", part_name);
    if (aluminium) Qlt_Printf(print_list, " (%sgeschweißt)"_cp, weld_note);
  }
  if (print_level == 1) {
    if (named) Qlt_Printf(print_list, ": ");
    Qlt_Printf(print_list, "Q-Klasse %d", cls);
    if (u > 0.001) {
      Qlt_Printf(print_list, ",  ");
      Qlt_Printf(print_list, "Ausnutzung ");
      Qlt_Printf(print_list, "%s", "U╬\\c/t╬r"_cp);
      Qlt_Printf(print_list, " = %.3lf", u);
    }
    return cls;
  }
  if (named) Qlt_Printf(print_list, "\n%s  ", P);
  Qlt_Printf(print_list, "Q-Klasse %d", cls);
  Qlt_Printf(print_list, "%s", " für"_cp);
  const double shown_ct = aluminium_plate ? eta * c_t : c_t;
  if (kind == kCircularHollowPart || kind == kAngleFirstCondition) {
    Qlt_Printf(print_list, " c/t = %.2lf", c_t);
  } else if (uniform) {
    // Steel: the share of the plastic distribution, which the classes 1 and 2 take.
    Qlt_Printf(print_list, " ");
    Qlt_Printf(print_list, "║ = %.3lf,  "_cp, steel_plate ? alpha_plastic : alpha);
    Qlt_Printf(print_list, "c/t = %.2lf", shown_ct);
  } else {
    Qlt_Printf(print_list, " ");
    if (aluminium_plate && eta < 1.0)
      Qlt_Printf(print_list, "%.2lf%s", eta, Print_Multiplication_Point);
    Qlt_Printf(print_list, "c/t = %.2lf", shown_ct);
  }
  if (!known_kind) {
    // no label
  } else if (kind == kInternalPart || kind == kOutstandPart) {
    Qlt_Printf(print_list, " (%s gestützt"_cp, kind == kInternalPart ? "beidseitig" : "einseitig");
    if (!uniform) {
      // Steel: α of the plastic distribution for the classes 1 and 2, ψ for class 3.
      if (bending && aluminium_plate)
        Qlt_Printf(print_list, ", %s", "Biegung");
      else if (bending)
        Qlt_Printf(print_list, ", Biegung (║ = %.3lf)"_cp, alpha_plastic);
      else if (aluminium_plate)
        Qlt_Printf(print_list, ", Druck+Biegung (Ê = %.2lf, ┴ = %.2lf)"_cp, psi, eta);
      else if (kind == kInternalPart)
        Qlt_Printf(print_list, ", Druck+Biegung (║ = %.3lf, Ê = %.2lf)"_cp, alpha_plastic, psi);
      else
        Qlt_Printf(print_list, ", Druck+Biegung (║ = %.3lf, Ê = %.2lf, k╬\\╠╬r = %.*lf)"_cp,
                   alpha_plastic, psi, Outstand_K_Sigma_Decimals(k_sigma, l3_plain, cls), k_sigma);
    }
    Qlt_Printf(print_list, ")");
  } else if (kind == kCircularHollowPart) {
    Qlt_Printf(print_list, " (runder Hohlquerschnitt)");
  } else if (kind == kAngleFirstCondition) {
    Qlt_Printf(print_list, "%s", " (knickstabähnl. Verhalten)"_cp);
  }
  const double governing = cls == 1 ? lim.l1 : cls == 2 ? lim.l2 : lim.l3;
  const char* square = kind == kCircularHollowPart ? "²"_cp : "";
  // A part in tension in the plastic distribution has no limit of the classes 1 and 2.
  if (std::isfinite(governing)) {
    Qlt_Printf(print_list, " %s %.2lf%s¥"_cp,
               Compare_Sign_Le(static_cast<float>(r), static_cast<float>(governing)), governing,
               Print_Multiplication_Point);
    Qlt_Printf(print_list, "%s", square);
    Qlt_Printf(print_list, " = %.2lf", governing * e_power);
  }
  const bool raised = factor > 1.0 && utilisation_class >= 3;
  if (raised) {
    Qlt_Printf(print_list, "\n%s  ", P);
    Qlt_Printf(print_list,
               "╠╬\\com,Ed╬r = %.2lf N/mm²:  max c/t = %.2f%s%.2lf%s¥%s = %.2lf%s¥%s = %.2lf"_cp,
               sigma_com_Ed, factor, Print_Multiplication_Point, l3_plain, Print_Multiplication_Point,
               square, lim.l3, Print_Multiplication_Point, square, lim.l3 * e_power);
  }
  if (u > 0.001) {
    Qlt_Printf(print_list, "\n%s  ", P);
    Qlt_Printf(print_list, "Ausnutzung ");
    Qlt_Printf(print_list, "%s", "U╬\\c/t╬r"_cp);
    Qlt_Printf(print_list, " = (c/t) / (max c/t)");
    Qlt_Printf(print_list, " = %.3lf", u);
    if (!raised) {
      Qlt_Printf(print_list, ",  max c/t = %.2lf%s¥%s"_cp, r / u, Print_Multiplication_Point,
                 square);
      Qlt_Printf(print_list, " = %.2lf", r * e_power / u);
    }
  }
  return cls;
}
