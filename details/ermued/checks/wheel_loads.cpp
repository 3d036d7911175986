#include "details/ermued/wheel_loads.h"

#include <cmath>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "details/ermued/checks/wheel_geometry.h"
#include "position/crane_runway_records/crane_runway.h"
#include "sections/profile_record.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
const double kRoot2 = std::sqrt(2.0);

const char* const P = Print_Line_Prefix;
const char* const X = Print_Multiplication_Point;

bool Printing(std::FILE* list, int level, int from) { return list != nullptr && level >= from; }

// The wheel away from the girder ends: 2√2(m+n) + x_w/2 for close axles, else 4√2(m+n).
double Wheel_Away_From_Ends(double mn, double m, double n, double x_w, std::FILE* list,
                            int level) {
  const double wide = 4.0 * kRoot2 * mn;
  const bool close = x_w < wide;
  const double l_eff = close ? 2.0 * kRoot2 * mn + x_w / 2.0 : wide;
  if (Printing(list, level, 2)) {
    Qlt_Printf(list,
               "%sRad außerhalb der Trägerendbereiche für x╬\\w╬r = %.1lf mm %s 4%s2╬/1/2╬r%s(m+n) = %.1lf mm\n"_cp,
               P, x_w, Compare_Sign_Le(static_cast<float>(x_w), static_cast<float>(wide)), X, X,
               wide);
    Qlt_Printf(list, "%s%s", P, "effektive Länge "_cp);
  } else if (Printing(list, level, 1)) {
    Qlt_Printf(list, "%s", P);
  }
  if (Printing(list, level, 1)) {
    if (close) {
      Qlt_Printf(list, "l╬\\eff╬r = 2%s2╬/1/2╬r%s(m+n) + x╬\\w╬r/2 = %.1lf mm"_cp, X, X, l_eff);
    } else {
      Qlt_Printf(list, "l╬\\eff╬r = 4%s2╬/1/2╬r%s(m+n) = %.1lf mm"_cp, X, X, l_eff);
    }
    if (level >= 2) {
      if (close) {
        Qlt_Printf(list, ",  m = %.1lf mm, n = %.1lf mm, x╬\\w╬r = %.1lf mm"_cp, m, n, x_w);
      } else {
        Qlt_Printf(list, ",  m = %.1lf mm, n = %.1lf mm", m, n);
      }
    }
    Qlt_Printf(list, "\n");
  }
  return l_eff;
}

// The head of a wheel near the girder end: at level 2 the wheel's place and "effektive Länge ",
// at level 1 the line prefix alone.
void Print_End_Region_Head(std::FILE* list, int level, double x_e, double mn, const char* where) {
  if (Printing(list, level, 2)) {
    Qlt_Printf(list, "%sRad im Abstand x╬\\e╬r = %.1lf mm ¾ 2%s2╬/1/2╬r%s(m+n) = %.1lf mm %s\n"_cp, P,
               x_e, X, X, 2.0 * kRoot2 * mn, where);
    Qlt_Printf(list, "%s%s", P, "effektive Länge "_cp);
  } else if (Printing(list, level, 1)) {
    Qlt_Printf(list, "%s", P);
  }
}

// The wheel at a buffer at the girder end.
double Wheel_At_Buffer(double mn, double m, double n, double x_w, double x_e, std::FILE* list,
                       int level) {
  const double ratio = x_e / m;
  const double unlimited = 2.0 * mn * (ratio + std::sqrt(1.0 + ratio * ratio));
  const double threshold = x_e + 2.0 * kRoot2 * mn;
  const bool close = x_w < threshold;
  // For wide axle distances the limit keeps its value at the threshold: the other wheel no longer
  // adds to the length.
  const double limit = close ? kRoot2 * mn + x_e : threshold;
  const double l_eff = unlimited > limit ? limit : unlimited;
  Print_End_Region_Head(list, level, x_e, mn, "von einem Prellbock am Trägerende"_cp);
  if (Printing(list, level, 1)) {
    Qlt_Printf(list, "l╬\\eff╬r = 2%s(m+n)%s(x╬\\e╬r/m+(1+(x╬\\e╬r/m)²)╬/1/2╬r = %.1lf mm"_cp, X, X,
               unlimited);
    if (unlimited > limit) {
      if (close) {
        Qlt_Printf(list, "  >  2╬/1/2╬r%s(m+n)+x╬\\e╬r = %.1lf mm = l╬\\eff╬r"_cp, X, limit);
      } else {
        Qlt_Printf(list, "  >  2%s2╬/1/2╬r%s(m+n)+x╬\\e╬r = %.1lf mm = l╬\\eff╬r"_cp, X, X, limit);
      }
    }
    if (level >= 2) {
      Qlt_Printf(list,
                 "\n%s  m = %.1lf mm, n = %.1lf mm (für x╬\\w╬r = %.1lf mm %s 2%s2╬/1/2╬r%s(m+n)+x╬\\e╬r = %.1lf mm)"_cp,
                 P, m, n, x_w,
                 Compare_Sign_Le(static_cast<float>(x_w), static_cast<float>(threshold)), X, X,
                 threshold);
    }
    Qlt_Printf(list, "\n");
  }
  return l_eff;
}

// The wheel near a supported, bearing flange end.
double Wheel_At_Supported_End(double mn, double m, double n, double x_w, double x_e,
                              std::FILE* list, int level) {
  const double B = x_e + 2.0 * kRoot2 * mn + 2.0 * mn * mn / x_e;
  const bool close = x_w < B;
  const double l_eff = close ? kRoot2 * mn + (x_e + x_w) / 2.0 + mn * mn / x_e : B;
  Print_End_Region_Head(list, level, x_e, mn, "vom gestützten, gelagerten Flanschende"_cp);
  if (Printing(list, level, 1)) {
    if (close) {
      Qlt_Printf(list, "l╬\\eff╬r = 2╬/1/2╬r%s(m+n)+(x╬\\e╬r+x╬\\w╬r)/2+(m+n)²/x╬\\e╬r = %.1lf mm"_cp, X,
                 l_eff);
    } else {
      Qlt_Printf(list, "l╬\\eff╬r = 2%s2╬/1/2╬r%s(m+n)+x╬\\e╬r+2%s(m+n)²/x╬\\e╬r = %.1lf mm"_cp, X, X,
                 X, l_eff);
    }
    if (level >= 2) {
      Qlt_Printf(list,
                 "\n%s  m = %.1lf mm, n = %.1lf mm (für x╬\\w╬r = %.1lf mm %s 2%s2╬/1/2╬r%s(m+n)+x╬\\e╬r+2%s(m+n)²/x╬\\e╬r = %.1lf mm)"_cp,
                 P, m, n, x_w, Compare_Sign_Le(static_cast<float>(x_w), static_cast<float>(B)),
                 X, X, X, B);
    }
    Qlt_Printf(list, "\n");
  }
  return l_eff;
}

}  // namespace

double Calc_Rail_Effective_Length(const ProfileRecord* girder, const CraneRunway* runway,
                                  std::FILE* list, int level) {
  if (girder == nullptr || runway == nullptr) return 0.0;
  const double t_f = girder->t_fo;
  const double h_r = runway->worn_height;
  double b_eff = runway->foot_width + h_r + t_f;
  if (b_eff > girder->b_fo) b_eff = girder->b_fo;
  const double I_r = runway->i_y;
  const double I_f = b_eff * t_f * t_f * t_f / 12.0;
  const bool shear_fixed = runway->connection == kRailShearFixed;
  double k = 3.25;
  double I = I_r + I_f;
  if (shear_fixed) {
    const double A_r = runway->area;
    const double A_f = b_eff * t_f;
    const double z_f = h_r + t_f / 2.0;
    const double z = A_f + A_r > 0.0 ? (A_r * h_r / 2.0 + A_f * z_f) / (A_f + A_r) : 0.0;
    I = I_r + I_f + A_r * (h_r / 2.0 - z) * (h_r / 2.0 - z) + A_f * (z_f - z) * (z_f - z);
  } else if (runway->connection == kRailFloating && runway->fixing == 0 && runway->rail_pad) {
    k = 4.25;
  }
  // A web without thickness (or a section without stiffness) carries no load spread.
  const double l_eff =
      girder->t_w > 0.001 && I > 0.0 ? k * std::cbrt(I / girder->t_w) : 0.0;
  if (Printing(list, level, 2)) {
    Qlt_Printf(list, "%seffektive Breite b╬\\eff╬r = b╬\\r╬r+h╬\\r╬r+t╬\\fo╬r = %.1lf mm  ¾ b╬\\fo╬r\n"_cp,
               P, b_eff);
    if (shear_fixed) {
      Qlt_Printf(list, "%sTrägheitsmoment der Schiene mit Trägerflansch I╬\\rf╬r = %.2lf cm╬/4╬r\n"_cp,
                 P, I / 1.0e4);
    } else {
      Qlt_Printf(list,
                 "%seffektives Trägheitsmoment des Trägerflanschs I╬\\f,eff╬r = b╬\\eff╬r%st╬\\fo╬r·/12 = %.2lf cm╬/4╬r\n"_cp,
                 P, X, I_f / 1.0e4);
      Qlt_Printf(list, "%sTrägheitsmoment der Schiene I╬\\r╬r = %.2lf cm╬/4╬r\n"_cp, P, I_r / 1.0e4);
    }
    Qlt_Printf(list, "%s%s", P, "effektive Länge "_cp);
  }
  if (Printing(list, level, 1)) {
    Qlt_Printf(list, "l╬\\eff╬r = %.2lf%s("_cp, k, X);
    Qlt_Printf(list, "%s", shear_fixed ? "I╬\\rf╬r"_cp : "(I╬\\r╬r+I╬\\f,eff╬r)"_cp);
    Qlt_Printf(list, "/t╬\\w╬r)╬/1/3╬r = %.1lf mm"_cp, l_eff);
    // The operands: the second moments where the lines above did not print them.
    if (!Printing(list, level, 2)) {
      if (shear_fixed)
        Qlt_Printf(list, ",  I╬\\rf╬r = %.2lf cm╬/4╬r"_cp, I / 1.0e4);
      else
        Qlt_Printf(list, ",  I╬\\r╬r = %.2lf cm╬/4╬r,  I╬\\f,eff╬r = %.2lf cm╬/4╬r"_cp, I_r / 1.0e4,
                   I_f / 1.0e4);
    }
    Qlt_Printf(list, ",  t╬\\w╬r = %.1lf mm\n"_cp, girder->t_w);
  }
  return l_eff;
}

double Calc_Wheel_Effective_Length(const ProfileRecord* girder, int wheel_position, double n,
                                   double x_w, double x_e, std::FILE* list, int level) {
  if (girder == nullptr) return -1.0;
  const double mn = (girder->b_fu - girder->t_w) / 2.0 - 0.8 * Bottom_Flange_Corner(*girder);
  const double m = mn - n;
  // No flange outstand beside the web and its corner: none of the formulas applies.
  if (mn <= 0.001) return -1.0;
  switch (wheel_position) {
    case kWheelAtUnsupportedEnd: {
      const double l_eff = 2.0 * mn;
      if (Printing(list, level, 2)) {
        Qlt_Printf(list, "%sRad an einem ungestützten Flanschende\n"_cp, P);
        Qlt_Printf(list, "%s%s", P, "effektive Länge "_cp);
      } else if (Printing(list, level, 1)) {
        Qlt_Printf(list, "%s", P);
      }
      if (Printing(list, level, 1)) {
        Qlt_Printf(list, "l╬\\eff╬r = 2%s(m+n) = %.1lf mm"_cp, X, l_eff);
        if (level >= 2) Qlt_Printf(list, ",  m = %.1lf mm, n = %.1lf mm", m, n);
        Qlt_Printf(list, "\n");
      }
      return l_eff;
    }
    case kWheelAwayFromEnds:
      return Wheel_Away_From_Ends(mn, m, n, x_w, list, level);
    case kWheelAtBuffer:
    case kWheelAtSupportedEnd: {
      const double end_region = 2.0 * kRoot2 * mn;
      const double b_fu = girder->b_fu;
      if (x_e < b_fu - 0.001 && Printing(list, level, 1)) {
        Qlt_Printf(list,
                   "%sMindestabstand des Kranbahnrads zum Trägerende nicht eingehalten x╬\\e╬r = %.1lf mm %s b╬\\fu╬r = %.1lf mm %s\n"_cp,
                   P, x_e, Compare_Sign_Le(static_cast<float>(x_e), static_cast<float>(b_fu)),
                   b_fu, Mark_Exclaim_Violet());
      }
      if (x_e >= b_fu - 0.001 && x_e > end_region + 0.001) {
        if (Printing(list, level, 2)) {
          Qlt_Printf(list,
                     "%sx╬\\e╬r = %.1lf mm %s 2%s2╬/1/2╬r%s(m+n) = %.1lf mm  ê  Berechnung für Rad außerhalb der Trägerendbereiche\n"_cp,
                     P, x_e,
                     Compare_Sign_Le(static_cast<float>(x_e), static_cast<float>(end_region)), X,
                     X, end_region);
        }
        return Wheel_Away_From_Ends(mn, m, n, x_w, list, level);
      }
      if (x_e <= 0.001 || x_e >= end_region + 0.001) return -1.0;
      // At a buffer the wheel at or beyond the web corner (m = 0) leaves x_e/m without meaning.
      if (wheel_position == kWheelAtBuffer && m <= 0.001) return -1.0;
      return wheel_position == kWheelAtBuffer
                 ? Wheel_At_Buffer(mn, m, n, x_w, x_e, list, level)
                 : Wheel_At_Supported_End(mn, m, n, x_w, x_e, list, level);
    }
    default:
      return -1.0;
  }
}

int Calc_Web_Bending_Stress(const ProfileRecord* girder, double e_y, double a, double F_z_Ed,
                            const CraneRunway* runway, std::FILE* list, int level,
                            double* sigma_T) {
  double unused = 0.0;
  double& result = sigma_T != nullptr ? *sigma_T : unused;
  result = 0.0;
  if (girder == nullptr) return 0;
  const double t_w = girder->t_w;
  if (!Wheel_Load_Present(F_z_Ed) || std::fabs(e_y) <= t_w / 2.0 - 0.001) return 0;
  if (a < 0.001) {
    Print_Red_Line(list, "Stegbiegespannung nicht ermittelbar: kein Abstand der Quersteifen");
    return 1;
  }
  const double h_w = girder->h - girder->t_fo - girder->t_fu;
  const double beta = kPi * h_w / a;
  if (!(beta > 0.001 && beta < 5.0)) return 0;
  double I_T = girder->b_fo * girder->t_fo * girder->t_fo * girder->t_fo / 3.0;
  if (runway != nullptr && runway->connection == kRailShearFixed) I_T += runway->i_t;
  if (t_w <= 0.001 || I_T <= 0.001) {
    Print_Red_Line(list, "Stegbiegespannung nicht ermittelbar: Steg oder Obergurt ohne Dicke");
    return 1;
  }
  const double T_Ed = F_z_Ed * e_y;
  const double sinh_b = std::sinh(beta);
  const double eta = std::sqrt(0.75 * a * t_w * t_w * t_w / I_T * sinh_b * sinh_b /
                               (std::sinh(2.0 * beta) - 2.0 * beta));
  const double sigma = 6.0 * T_Ed / (a * t_w * t_w) * eta * std::tanh(eta);
  if (Printing(list, level, 2)) {
    Qlt_Add_Space_Before(0.3);
    Qlt_Printf(list, "%s%s%s", P, "╬_"_cp, "Stegbiegespannung");
    Qlt_Printf(list, "\n%s", P);
    Qlt_Printf(list, "M╬\\T,Ed╬r = F╬\\z,Ed╬r%se╬\\y╬r = %.2lf kNm  ê  ╠╬\\T╬r"_cp, X, T_Ed / 1.0e6);
    Qlt_Printf(list, " = (6%sM╬\\T,Ed╬r)/(a%st╬\\w╬r²)%s┴%stanh(┴)"_cp, X, X, X, X);
    Qlt_Printf(list, " = %.1lf N/mm²"_cp, sigma);
    Qlt_Printf(list, "\n%smit ", P);
    Qlt_Printf(list, "F╬\\z,Ed╬r = %.1lf kN"_cp, F_z_Ed / 1000.0);
    Qlt_Printf(list,
               ",  ┴ = ((0.75%sa%st╬\\w╬r·)/I╬\\T╬r %s sinh²(╔%sh╬\\w╬r/a)/(sinh(2%s╔%sh╬\\w╬r/a)-2%s╔%sh╬\\w╬r/a))╬/0.5╬r = %.3lf"_cp,
               X, X, X, X, X, X, X, X, eta);
    Qlt_Printf(list, ",  I╬\\T╬r = %.2lf cm╬/4╬r\n"_cp, I_T / 1.0e4);
  } else if (Printing(list, level, 1)) {
    Qlt_Printf(list, "%s%s%s", P, "Stegbiegespannung", ": ");
    Qlt_Printf(list, "M╬\\T,Ed╬r = F╬\\z,Ed╬r%se╬\\y╬r = %.2lf kNm  ê  ╠╬\\T╬r"_cp, X, T_Ed / 1.0e6);
    Qlt_Printf(list, " = %.1lf N/mm²"_cp, sigma);
  }
  result = sigma;
  return 0;
}

void Calc_Bottom_Flange_Stresses(const ProfileRecord* girder, double n, double a_R, double F_z_Ed,
                                 int unreinforced_end, double sigma_ux[3], double sigma_uy[3],
                                 std::FILE* list, int level) {
  for (int i = 0; i < 3; ++i) sigma_ux[i] = sigma_uy[i] = 0.0;
  if (girder == nullptr || !Wheel_Load_Present(std::fabs(F_z_Ed))) return;
  const double b_fu = girder->b_fu;
  const double t_fu = girder->t_fu;
  // A flange without outstand or thickness has no bending stresses to give.
  if (b_fu - girder->t_w <= 0.001 || t_fu <= 0.001) return;
  const double mu = 2.0 * n / (b_fu - girder->t_w);
  double c_x[3] = {0.05 - 0.58 * mu + 0.148 * std::exp(3.015 * mu),
                   2.23 - 1.49 * mu + 1.39 * std::exp(-18.33 * mu),
                   0.73 - 1.58 * mu + 2.91 * std::exp(-6.0 * mu)};
  double c_y[3] = {-2.11 + 1.977 * mu + 0.0076 * std::exp(6.53 * mu),
                   10.108 - 7.408 * mu - 10.108 * std::exp(-1.364 * mu), 0.0};
  if (unreinforced_end) {
    const double c_end = 5.6 - 3.225 * mu - 2.8 * mu * mu * mu;
    c_y[0] = c_y[1] = c_y[2] = c_end;
  }
  const double unit = F_z_Ed / (t_fu * t_fu);
  for (int i = 0; i < 3; ++i) {
    sigma_ux[i] = c_x[i] * unit;
    sigma_uy[i] = c_y[i] * unit;
  }
  if (Printing(list, level, 2)) {
    Qlt_Printf(list, "%sVertikallast F╬\\z,Ed╬r = %.1lf kN\n"_cp, P, F_z_Ed / 1000.0);
    for (int i = 0; i < 3; ++i) {
      Qlt_Printf(list, "%s╠╬\\ux,Ed╬r'(%d) = %.1lf N/mm²  mit c╬\\x%d╬r = %.3lf"_cp, P, i,
                 sigma_ux[i], i, c_x[i]);
      if (!unreinforced_end) {
        Qlt_Printf(list, ",  ╠╬\\uy,Ed╬r'(%d) = %.1lf N/mm²  mit c╬\\y%d╬r = %.3lf"_cp, i,
                   sigma_uy[i], i, c_y[i]);
      }
      Qlt_Printf(list, "\n");
    }
    if (unreinforced_end) {
      Qlt_Printf(list,
                 "%sunverstärkter Unterflansch: ╠╬\\uy,Ed╬r'(0) = ╠╬\\uy,Ed╬r'(1) = ╠╬\\uy,Ed╬r'(2) = %.1lf N/mm²\n"_cp,
                 P, sigma_uy[0]);
    }
  }
  // Two wheels closer than 1.5·b_fu: their stresses add up.
  const double single_wheel = 1.5 * b_fu - 0.001;
  if (a_R < single_wheel) {
    for (int i = 0; i < 3; ++i) {
      sigma_ux[i] *= 2.0;
      sigma_uy[i] *= 2.0;
    }
  }
  if (Printing(list, level, 2)) {
    Qlt_Printf(list, "%slokale Spannungen:\n", P);
    if (a_R > 0.001 && a_R < single_wheel) {
      Qlt_Printf(list,
                 "%s╬Sa╬\\R╬r╬S = %.1lf mm < 1.5 b╬\\fu╬r╬S = %.1lf mm:  Spannungen werden überlagert (verdoppelt)\n"_cp,
                 P, a_R, 1.5 * b_fu);
    }
  }
  if (Printing(list, level, 1)) Print_Bottom_Flange_Stresses(list, sigma_ux, sigma_uy);
}

void Print_Bottom_Flange_Stresses(std::FILE* list, const double sigma_ux[3],
                                  const double sigma_uy[3]) {
  if (list == nullptr) return;
  Qlt_Printf(list,
             "%s╠╬\\ux,Ed╬r(0) = %.1lf N/mm²,  ╠╬\\ux,Ed╬r(1) = %.1lf N/mm²,  ╠╬\\ux,Ed╬r(2) = %.1lf N/mm²\n"_cp,
             P, sigma_ux[0], sigma_ux[1], sigma_ux[2]);
  Qlt_Printf(list,
             "%s╠╬\\uy,Ed╬r(0) = %.1lf N/mm²,  ╠╬\\uy,Ed╬r(1) = %.1lf N/mm²,  ╠╬\\uy,Ed╬r(2) = %.1lf N/mm²\n"_cp,
             P, sigma_uy[0], sigma_uy[1], sigma_uy[2]);
}
