#include "details/ermued/local_stress_check.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "details/ermued/checks/wheel_geometry.h"
#include "details/ermued/wheel_loads.h"

namespace {

const char* const P = Print_Line_Prefix;
const char* const X = Print_Multiplication_Point;

bool Present(double value) { return std::fabs(value) > 0.001; }

// A utilisation within 0.001 of 1 counts as exactly 1.
double Snap(double u) { return std::fabs(u - 1.0) < 0.001 ? 1.0 : u; }

void Raise(double& maximum, double u) {
  if (u > maximum) maximum = u;
}

// The tail of a verdict line: "<value> <unit>  <sign>  <resistance> = <R> <unit>  ê  U = ...".
void Verdict(std::FILE* list, double value, const char* unit, const char* resistance_symbol,
             double resistance, double u) {
  if (list == nullptr) return;
  const float uf = static_cast<float>(u);
  Qlt_Printf(list, "%.1lf %s  %s  %s = %.1lf %s  ê  U = %.3lf  %s  1  %s\n"_cp, value, unit,
             Compare_Sign_Le(static_cast<float>(value), static_cast<float>(resistance)),
             resistance_symbol, resistance, unit, u, Compare_Sign_Le(uf, 1.0f),
             uf <= 1.0f ? Mark_Ok() : Mark_Not_Ok());
}

void Stress_Verdict(std::FILE* list, double value, double resistance, double u) {
  Verdict(list, value, "N/mm²"_cp, "╠╬\\Rd╬r"_cp, resistance, u);
}

void Shear_Verdict(std::FILE* list, double value, double resistance, double u) {
  Verdict(list, value, "N/mm²"_cp, "Í╬\\Rd╬r"_cp, resistance, u);
}

// The check cannot be carried out: a red line naming the cause, u_max -1, result 1.
int Not_Possible(LocalStressCheck* c, std::FILE* list, const char* cause) {
  if (list != nullptr) {
    const std::string text = std::string("Nachweis nicht möglich: "_cp) + cause;
    Print_Red_Line(list, text.c_str());
  }
  c->u_max = -1.0;
  return 1;
}

// A divisor of the check that must be above 0.001; the cause names it.
bool Usable(double divisor) { return divisor > 0.001; }

const char* const kNoSigmaRd = "╠╬\\Rd╬r ¾ 0"_cp;
const char* const kNoTauRd = "Í╬\\Rd╬r ¾ 0"_cp;

int Check_Loaded_Flange(LocalStressCheck* c, std::FILE* list, int level) {
  const bool web_form = c->flange_form == 0;
  const char* letter = web_form ? "z" : "y";
  const double F = c->load;
  const double s = c->load_length;
  double sigma_o = 0.0, tau_o = 0.0, sigma_t = 0.0;
  double q = 0.0, M = 0.0, W = 0.0, l = 0.0;
  if (web_form) {
    if (Present(F)) {
      if (!Usable(c->girder.t_w)) return Not_Possible(c, list, "t╬\\w╬r ¾ 0"_cp);
      if (!Usable(s)) return Not_Possible(c, list, "s╬\\w╬r ¾ 0"_cp);
      sigma_o = -F / (c->girder.t_w * s);
    }
    tau_o = c->local_shear ? kLocalShearFactor * sigma_o : 0.0;
    sigma_t = c->sigma_t;
  } else {
    double corner = 0.0;
    Profile_Corner_Sizes(&c->girder, &corner, nullptr, nullptr, nullptr);
    const double t_f = c->girder.t_fo;
    W = 1000.0 * t_f * t_f / 6.0;
    if (Present(F)) {
      if (!Usable(s)) return Not_Possible(c, list, "s╬\\s╬r' ¾ 0"_cp);
      if (!Usable(t_f)) return Not_Possible(c, list, "t╬\\f╬r ¾ 0"_cp);
      l = std::max(0.0, (s - 2.0 * corner - c->girder.t_w) / 2.0);
      q = F / s;
      M = -q * l * l / 2.0;
      sigma_o = std::fabs(M) / W;
    }
  }
  const bool print = list != nullptr;

  // Local stresses.
  if (c->variant) {
    if (!Usable(c->sigma_rd)) return Not_Possible(c, list, kNoSigmaRd);
    const double value = std::fabs(sigma_o) + std::fabs(sigma_t);
    const double u = Snap(value / c->sigma_rd);
    c->u_local = u;
    Raise(c->u_max, u);
    if (print) {
      if (level >= 2) {
        if (web_form) {
          Qlt_Printf(list, "%slokale Normalspannung ╠╬\\oz,Ed╬r = -F╬\\z,Ed╬r/(t╬\\w╬r%ss╬\\w╬r) = %.1lf N/mm²"_cp,
                     P, X, sigma_o);
          Qlt_Printf(list, ",  F╬\\z,Ed╬r = %.1lf kN,  s╬\\w╬r = %.1lf mm\n"_cp, F / 1000.0, s);
        } else {
          Qlt_Printf(list,
                     "%sBelastung, Lasteinleitungslänge F╬\\z,Ed╬r = %.1lf kN  ê  q = -F╬\\z,Ed╬r/s╬\\s╬r' = %.2lf kN/mm,  s╬\\s╬r' = %.1lf mm\n"_cp,
                     P, F / 1000.0, q / 1000.0, s);
          Qlt_Printf(list, "%slokale Normalspannung ╠╬\\oy,Ed╬r = |M|/W = %.1lf N/mm²"_cp, P, sigma_o);
          Qlt_Printf(list, ",  M = q%sl²/2 = %.2lf kNm,  W = 1%st╬\\f╬r²/6 = %.2lf cm·,  l = %.1lf mm\n"_cp,
                     X, M / 1.0e6, X, W / 1000.0, l);
        }
      } else if (level == 1) {
        Qlt_Printf(list, "%slokale Spannungen ", P);
        if (Present(sigma_o)) Qlt_Printf(list, "╠╬\\o%s,Ed╬r = %.1lf N/mm²"_cp, letter, sigma_o);
        if (Present(sigma_o) && Present(tau_o)) Qlt_Printf(list, ",  ");
        if (Present(tau_o)) Qlt_Printf(list, "Í╬\\oxz,Ed╬r = %.1lf N/mm²"_cp, tau_o);
        Qlt_Printf(list, "\n");
      }
      Qlt_Printf(list, "%s|╠╬\\o%s,Ed╬r|"_cp, P, letter);
      if (Present(sigma_t)) Qlt_Printf(list, "%s", "+|╠╬\\T,Ed╬r|"_cp);
      Qlt_Printf(list, " = ");
      Stress_Verdict(list, value, c->sigma_rd, u);
    }
    if (!web_form && u < 0.099) {
      if (print) Qlt_Printf(list, "%sU < 0.1  ê  Nachweis nicht relevant\n"_cp, P);
      c->u_local = 0.0;
      return 0;
    }
  }

  // The local shear stress that goes with the local web stress.
  if (c->variant && Present(tau_o)) {
    if (!Usable(c->tau_rd)) return Not_Possible(c, list, kNoTauRd);
    const double u = Snap(std::fabs(tau_o) / c->tau_rd);
    c->u_local_shear = u;
    Raise(c->u_max, u);
    if (print) {
      if (level >= 2) {
        Qlt_Printf(list, "%szugehörige lokale Schubspannung Í╬\\oxz,Ed╬r = 0.2%s╠╬\\oz,Ed╬r = %.1lf N/mm²\n"_cp,
                   P, X, tau_o);
      }
      Qlt_Printf(list, "%s|Í╬\\oxz,Ed╬r| = "_cp, P);
      Shear_Verdict(list, std::fabs(tau_o), c->tau_rd, u);
    }
  }

  // Global normal stress.
  const double sigma_x = c->sigma_x;
  const double tau_xz = c->tau_xz;
  if (Present(sigma_x)) {
    if (!Usable(c->sigma_rd)) return Not_Possible(c, list, kNoSigmaRd);
    if (print && level == 1) {
      Qlt_Printf(list, "%sSpannungen ", P);
      Qlt_Printf(list, "╠╬\\x,Ed╬r = %.1lf N/mm²"_cp, sigma_x);
      if (Present(tau_xz)) {
        Qlt_Printf(list, ",  ");
        Qlt_Printf(list, "Í╬\\xz,Ed╬r = %.1lf N/mm²"_cp, tau_xz);
      }
      Qlt_Printf(list, "\n");
    }
    const double u = Snap(std::fabs(sigma_x) / c->sigma_rd);
    c->u_normal = u;
    Raise(c->u_max, u);
    if (print) {
      Qlt_Printf(list, "%s", P);
      if (level >= 2) {
        Qlt_Printf(list, "Normalspannung ");
        Qlt_Printf(list, "╠╬\\x,Ed╬r = %.1lf N/mm²\n"_cp, sigma_x);
        Qlt_Printf(list, "%s", P);
      }
      Qlt_Printf(list, "%s", "|╠╬\\x,Ed╬r| = "_cp);
      Stress_Verdict(list, std::fabs(sigma_x), c->sigma_rd, u);
    }
  } else if (!Present(tau_xz)) {
    return 0;
  } else if (print && level == 1) {
    Qlt_Printf(list, "%sSpannungen ", P);
    Qlt_Printf(list, "Í╬\\xz,Ed╬r = %.1lf N/mm²"_cp, tau_xz);
    Qlt_Printf(list, "\n");
  }

  // Shear: the global and the local shear stress add up.
  const double tau = std::fabs(tau_o) + std::fabs(tau_xz);
  if (Present(tau_xz)) {
    if (!Usable(c->tau_rd)) return Not_Possible(c, list, kNoTauRd);
    const double u = Snap(tau / c->tau_rd);
    c->u_shear = u;
    Raise(c->u_max, u);
    if (print) {
      Qlt_Printf(list, "%s", P);
      if (level >= 2) {
        Qlt_Printf(list, "Schubspannung ");
        Qlt_Printf(list, "Í╬\\x%s,Ed╬r = %.1lf N/mm²\n"_cp, letter, tau_xz);
        Qlt_Printf(list, "%s", P);
      }
      Qlt_Printf(list, "|Í╬\\x%s,Ed╬r|"_cp, letter);
      if (Present(tau_o)) Qlt_Printf(list, "+|Í╬\\ox%s,Ed╬r|"_cp, letter);
      Qlt_Printf(list, " = ");
      Shear_Verdict(list, tau, c->tau_rd, u);
    }
  }

  // Equivalent stress, with the signed normal stresses; the local ones count also when they are
  // not checked on their own.
  double shear_term = 0.0;
  if (tau > 0.001) {
    if (!Usable(c->tau_rd)) return Not_Possible(c, list, kNoTauRd);
    const double t = tau * c->sigma_rd / c->tau_rd;
    shear_term = t * t;
  }
  const double square = sigma_x * sigma_x + sigma_o * sigma_o - sigma_x * sigma_o + shear_term;
  if (square <= 0.001 && square >= -0.001) return 0;
  if (square < -0.001) {
    Print_Red_Line(list, "Vergleichsspannung negativ");
    c->u_max = 0.0;
    return 1;
  }
  if (!Usable(c->sigma_rd)) return Not_Possible(c, list, kNoSigmaRd);
  const double sigma_v = std::sqrt(square);
  const double u = Snap(sigma_v / c->sigma_rd);
  c->u_equivalent = u;
  Raise(c->u_max, u);
  if (print) {
    Qlt_Printf(list, "%s", P);
    if (level >= 2) {
      Qlt_Printf(list, "Vergleichsspannung ");
      if (web_form) {
        Qlt_Printf(list, "╠╬\\v╬r = (╠╬\\x,Ed╬r²+╠╬\\oz,Ed╬r²-╠╬\\x,Ed╬r%s╠╬\\oz,Ed╬r"_cp, X);
        if (Present(tau_o)) {
          Qlt_Printf(list, "+3%s(|Í╬\\xz,Ed╬r|+|Í╬\\oxz,Ed╬r|)²"_cp, X);
        } else if (tau > 0.001) {
          Qlt_Printf(list, "+3%sÍ╬\\xz,Ed╬r²"_cp, X);
        }
      } else {
        Qlt_Printf(list, "╠╬\\v╬r = (╠╬\\x,Ed╬r²+╠╬\\oy,Ed╬r²-╠╬\\x,Ed╬r%s╠╬\\oy,Ed╬r"_cp, X);
        if (tau > 0.001) Qlt_Printf(list, "+3%sÍ╬\\xz,Ed╬r²"_cp, X);
      }
      Qlt_Printf(list, ")╬/1/2╬r = %.1lf N/mm²\n"_cp, sigma_v);
      Qlt_Printf(list, "%s", P);
    }
    Qlt_Printf(list, "%s", "╠╬\\v╬r = "_cp);
    Stress_Verdict(list, sigma_v, c->sigma_rd, u);
  }
  return 0;
}

int Check_Bottom_Flange_Resistance(LocalStressCheck* c, std::FILE* list, int level) {
  const ProfileRecord& g = c->girder;
  const double m = (g.b_fu - g.t_w) / 2.0 - c->load_distance - 0.8 * Bottom_Flange_Corner(g);
  const double sigma_rd = c->sigma_rd;
  if (!Usable(sigma_rd)) return Not_Possible(c, list, kNoSigmaRd);
  if (!Usable(m)) return Not_Possible(c, list, "m ¾ 0"_cp);
  if (std::fabs(c->sigma_x) >= sigma_rd) {
    return Not_Possible(c, list, "|╠╬\\x,Ed╬r| ‗ ╠╬\\Rd╬r"_cp);
  }
  const double ratio = c->sigma_x / sigma_rd;
  const double F_rd =
      c->effective_length * g.t_fu * g.t_fu * sigma_rd / (4.0 * m) * (1.0 - ratio * ratio);
  if (!Usable(F_rd)) return Not_Possible(c, list, "F╬\\z,Rd╬r ¾ 0"_cp);
  // The flange bends alike under a load of either sign.
  const double F = std::fabs(c->load);
  const double u = Snap(F / F_rd);
  c->u_max = u;
  if (list != nullptr) {
    if (level >= 1) {
      Qlt_Printf(list, "%sNormalspannung ╠╬\\x,Ed╬r = %.1lf N/mm²\n"_cp, P, c->sigma_x);
      Qlt_Printf(list,
                 "%sF╬\\z,Rd╬r = (l╬\\eff╬r%st╬\\fu╬r²%s╠╬\\Rd╬r)/(4%sm) %s [1-(╠╬\\x,Ed╬r/╠╬\\Rd╬r)²] = %.1lf kN\n"_cp,
                 P, X, X, X, X, F_rd / 1000.0);
    }
    Qlt_Printf(list, "%sF╬\\z,Ed╬r = "_cp, P);
    Verdict(list, F / 1000.0, "kN", "F╬\\z,Rd╬r"_cp, F_rd / 1000.0, u);
  }
  return 0;
}

int Check_Bottom_Flange_Points(LocalStressCheck* c, std::FILE* list, int level) {
  const bool print = list != nullptr;
  for (int i = 0; i < 3; ++i) {
    const double sigma_x = c->sigma_x_at[i] + c->sigma_ux_at[i];
    const double sigma_y = c->sigma_uy_at[i];
    const double tau = c->tau_at[i];
    if (!Present(sigma_x) && !Present(sigma_y) && !Present(tau)) continue;
    if (!Usable(c->sigma_rd)) return Not_Possible(c, list, kNoSigmaRd);
    if (!Usable(c->tau_rd)) return Not_Possible(c, list, kNoTauRd);
    const double u_x = Snap(std::fabs(sigma_x) / c->sigma_rd);
    const double u_y = Snap(std::fabs(sigma_y) / c->sigma_rd);
    const double u_t = Snap(std::fabs(tau) / c->tau_rd);
    double& u_at = c->u_at[i];
    u_at = std::max({u_x, u_y, u_t});
    const bool equivalent = Present(sigma_x) || Present(tau);
    const double v1_square = sigma_x * sigma_x + 3.0 * tau * tau;
    const double v2_square = sigma_x * sigma_x + sigma_y * sigma_y - sigma_x * sigma_y + 3.0 * tau * tau;
    double v1 = 0.0, v2 = 0.0, u_v1 = 0.0, u_v2 = 0.0;
    if (equivalent) {
      if (v2_square < -0.001) {
        Print_Red_Line(list, "Vergleichsspannung negativ");
        return 1;
      }
      v1 = std::sqrt(v1_square);
      u_v1 = Snap(v1 / c->sigma_rd);
      Raise(u_at, u_v1);
      if (v2_square > 0.001) {
        v2 = std::sqrt(v2_square);
        u_v2 = Snap(v2 / c->sigma_rd);
        Raise(u_at, u_v2);
      }
    }
    Raise(c->u_max, u_at);
    if (!print) continue;
    if (level >= 1) {
      Qlt_Printf(list, "%s", P);
      Qlt_Printf(list, "(%d) ", i);
      if (level >= 2) {
        Qlt_Printf(list, "Spannungen ╠╬\\x,Ed╬r(%d) = %.1lf N/mm²,  Í╬\\Ed╬r(%d) = %.1lf N/mm²\n%s"_cp, i,
                   c->sigma_x_at[i], i, tau, P);
      }
      // The superposed stresses with their signs, as they enter the comparison stresses; the
      // verdicts below compare their magnitudes.
      Qlt_Printf(list, "%s", "Überlagerung "_cp);
      Qlt_Printf(list, "%s", "╠╬\\x╬r"_cp);
      if (level >= 2) Qlt_Printf(list, " = ╠╬\\x,Ed╬r(%d)+╠╬\\ux,Ed╬r(%d)"_cp, i, i);
      Qlt_Printf(list, " = %.1lf N/mm²"_cp, sigma_x);
      Qlt_Printf(list, "%s", ",  ╠╬\\y╬r"_cp);
      if (level >= 2) Qlt_Printf(list, " = ╠╬\\uy,Ed╬r(%d)"_cp, i);
      Qlt_Printf(list, " = %.1lf N/mm²"_cp, sigma_y);
      Qlt_Printf(list, "%s", ",  Í"_cp);
      if (level >= 2) Qlt_Printf(list, " = Í╬\\Ed╬r(%d)"_cp, i);
      Qlt_Printf(list, " = %.1lf N/mm²"_cp, tau);
      Qlt_Printf(list, "\n");
    }
    if (Present(sigma_x)) {
      Qlt_Printf(list, "%sNormalspannung |╠╬\\x╬r| = "_cp, P);
      Stress_Verdict(list, std::fabs(sigma_x), c->sigma_rd, u_x);
    }
    if (Present(sigma_y)) {
      Qlt_Printf(list, "%sNormalspannung |╠╬\\y╬r| = "_cp, P);
      Stress_Verdict(list, std::fabs(sigma_y), c->sigma_rd, u_y);
    }
    if (Present(tau)) {
      Qlt_Printf(list, "%sSchubspannung |Í| = "_cp, P);
      Shear_Verdict(list, std::fabs(tau), c->tau_rd, u_t);
    }
    if (equivalent) {
      if (level >= 2) {
        Qlt_Printf(list, "%sVergleichsspannung%s ", P,
                   v1_square > 0.001 && v2_square > 0.001 ? "en" : "");
        Qlt_Printf(list, "╠╬\\v1╬r = (╠╬\\x╬r²+3%sÍ²)╬/1/2╬r"_cp, X);
        Qlt_Printf(list, " = %.1lf N/mm²"_cp, v1);
        if (v2_square > 0.001) {
          Qlt_Printf(list, ",  ╠╬\\v2╬r = (╠╬\\x╬r²+╠╬\\y╬r²-╠╬\\x╬r%s╠╬\\y╬r+3%sÍ²)╬/1/2╬r"_cp, X, X);
          Qlt_Printf(list, " = %.1lf N/mm²"_cp, v2);
        }
        Qlt_Printf(list, "\n");
      }
      // The verdicts of the comparison stresses at every level, as those of the stresses: the
      // point's utilisation below takes them.
      Qlt_Printf(list, "%sVergleichsspannung ╠╬\\v1╬r = "_cp, P);
      Stress_Verdict(list, v1, c->sigma_rd, u_v1);
      if (v2_square > 0.001) {
        Qlt_Printf(list, "%sVergleichsspannung ╠╬\\v2╬r = "_cp, P);
        Stress_Verdict(list, v2, c->sigma_rd, u_v2);
      }
    }
    if (u_at > 0.001) {
      const float uf = static_cast<float>(u_at);
      Qlt_Printf(list, "%sAusnutzung U╬\\(%d)╬r = %.3lf  %s  1  %s\n"_cp, P, i, u_at,
                 Compare_Sign_Le(uf, 1.0f), uf <= 1.0f ? Mark_Ok() : Mark_Not_Ok());
    }
  }
  if (print && c->u_max > 0.001) {
    const float uf = static_cast<float>(c->u_max);
    if (level >= 1) Qlt_Printf(list, "%sGesamt: ", P);
    Qlt_Printf(list, "U = %.3lf  %s  1  %s\n", c->u_max, Compare_Sign_Le(uf, 1.0f),
               uf <= 1.0f ? Mark_Ok() : Mark_Not_Ok());
  }
  return 0;
}

}  // namespace

int Init_Local_Stress_Check(LocalStressCheck* check) {
  if (check == nullptr) return 0;
  std::memset(static_cast<void*>(check), 0, sizeof *check);
  check->local_shear = 1;
  Init_Profile(&check->girder);
  check->mode = kLocalLoadedFlange;
  check->variant = 1;
  return 0;
}

int Check_Local_Stresses(LocalStressCheck* check, std::FILE* print_list, int level) {
  if (check == nullptr) return 0;
  LocalStressCheck& c = *check;
  c.u_local = c.u_local_shear = c.u_normal = c.u_shear = c.u_equivalent = c.u_max = 0.0;
  c.u_at[0] = c.u_at[1] = c.u_at[2] = 0.0;
  if (c.mode == kLocalLoadedFlange) return Check_Loaded_Flange(check, print_list, level);
  if (c.mode == kLocalBottomFlange && c.variant == kBottomFlangeResistance) {
    return Check_Bottom_Flange_Resistance(check, print_list, level);
  }
  if (c.mode == kLocalBottomFlange && c.variant == kBottomFlangePoints) {
    return Check_Bottom_Flange_Points(check, print_list, level);
  }
  return 0;
}
