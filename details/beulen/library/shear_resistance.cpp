// The shear buckling resistance of a web panel.
#include "details/beulen/library/shear_resistance.h"

#include <algorithm>
#include <cmath>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "details/beulen/critical_load/critical_load_factor.h"
#include "details/beulen/library/library_internal.h"
#include "details/beulen/library/shear_buckling.h"
#include "sections/section_classes.h"

namespace {

const char* const P = Print_Line_Prefix;
const char* const X = Print_Multiplication_Point;

void Add_Indent(double step) { Qlt_Set_Indent(Qlt_Get_Indent() + step); }

// The web's depth and thickness behind a resistance of a subpanel, whose own width is printed
// under its own name.
void Print_Web_Depth(std::FILE* print_list, double h_w, double t_w) {
  Qlt_Printf(print_list, ",  h╬\\w╬r = %.1lf mm,  t╬\\w╬r = %.1lf mm"_cp, h_w, t_w);
}

}  // namespace

double Calc_Flange_Moment_Resistance(const PlateRecord* flange_1, double A_f1,
                                     const PlateRecord* flange_2, double A_f2, double h_w,
                                     double gamma_M0, double N_Ed, std::FILE* print_list,
                                     int detail) {
  if (A_f1 < 0.001 || !flange_1) A_f1 = 0.0;
  if (A_f2 < 0.001 || !flange_2) A_f2 = 0.0;
  if (A_f1 == 0.0 && A_f2 == 0.0) return 0.0;
  if (gamma_M0 < 0.001) return 0.0;
  const double f_y1 = A_f1 > 0.0 ? flange_1->material.f_y : 0.0;
  const double f_y2 = A_f2 > 0.0 ? flange_2->material.f_y : 0.0;
  const double t_f1 = A_f1 > 0.0 ? flange_1->t : 0.0, t_f2 = A_f2 > 0.0 ? flange_2->t : 0.0;
  const double F = A_f1 > 0.0 && A_f2 > 0.0 ? std::min(A_f1 * f_y1, A_f2 * f_y2)
                   : A_f1 > 0.0             ? A_f1 * f_y1
                                            : A_f2 * f_y2;
  const double M_f_k = F * (h_w + (t_f1 + t_f2) / 2.0);
  const bool axial = N_Ed > 0.1;
  const double capacity = A_f1 * f_y1 + A_f2 * f_y2;
  const double f_N = axial && capacity > 0.001 ? 1.0 - gamma_M0 * N_Ed / capacity : 1.0;
  const double M_f_Rd = f_N * M_f_k / gamma_M0;
  if (!print_list || detail < 1) return M_f_Rd;
  Qlt_Printf(print_list, "%sM╬\\f,Rd╬r = "_cp, P);
  if (axial) Qlt_Printf(print_list, "f╬\\N,f╬r%s"_cp, X);
  Qlt_Printf(print_list, "M╬\\f,k╬r/└╬\\M0╬r = %.1lf kNm"_cp, M_f_Rd * 1e-6);
  if (detail == 1) {
    Qlt_Printf(print_list, ",  M╬\\f,k╬r = %.1lf kNm"_cp, M_f_k * 1e-6);
    if (axial) Qlt_Printf(print_list, ",  f╬\\N,f╬r = %.2lf"_cp, f_N);
  } else {
    Qlt_Printf(print_list, "\n");
    Qlt_Printf(print_list,
               "%s  mit M╬\\f,k╬r = min(A╬\\f1╬r,A╬\\f2╬r)%s(h╬\\w╬r+(t╬\\f1╬r+t╬\\f2╬r)/2)%sf╬\\y╬r = %.1lf kNm"_cp,
               P, X, X, M_f_k * 1e-6);
    Qlt_Printf(print_list, ",  t╬\\f1╬r = %.1lf mm,  t╬\\f2╬r = %.1lf mm"_cp, t_f1, t_f2);
    if (axial) {
      Qlt_Printf(print_list, "\n");
      Qlt_Printf(print_list,
                 "%s  N╬\\Ed╬r < 0:  f╬\\N,f╬r = 1 - |N╬\\Ed╬r|/((A╬\\f1╬r+A╬\\f2╬r)%sf╬\\y╬r/└╬\\M0╬r) = %.3lf"_cp,
                 P, X, f_N);
    }
  }
  Qlt_Printf(print_list, "\n");
  return M_f_Rd;
}

double Calc_Plastic_Moment_Resistance(const ProfileRecord* girder, double h_w, double gamma_M0,
                                      double N_Ed, std::FILE* print_list, int detail) {
  if (!girder || h_w <= 0.001 || gamma_M0 <= 0.001) return 0.0;
  const ProfileRecord& g = *girder;
  const double f_y = g.material.f_y, A = g.values.A;
  const bool axial = N_Ed > 0.1;
  double f_N = 1.0, N_pl = 0.0, N_lim = 0.0, n = 0.0, a = 0.0;
  bool reduced = false;
  if (axial) {
    N_pl = A * f_y / gamma_M0;
    N_lim = std::min(0.25 * N_pl, 0.5 * h_w * g.t_w * f_y / gamma_M0);
    if (N_Ed > N_lim + 0.001 && N_pl > 0.001 && A > 0.001) {
      reduced = true;
      n = N_Ed / N_pl;
      a = std::min((A - g.b_fo * g.t_fo - g.b_fu * g.t_fu) / A, 0.5);
      f_N = std::clamp((1.0 - n) / (1.0 - 0.5 * a), 0.0, 1.0);
    }
  }
  const double M_pl = f_N * f_y * g.values.W_pl_y / gamma_M0;
  if (!print_list || detail < 1) return M_pl;
  Qlt_Printf(print_list, "%sM╬\\pl,Rd╬r = "_cp, P);
  if (axial) Qlt_Printf(print_list, "f╬\\N,pl╬r%s"_cp, X);
  Qlt_Printf(print_list, "W╬\\pl╬r%sf╬\\y╬r/└╬\\M0╬r = %.1lf kNm"_cp, X, M_pl * 1e-6);
  if (detail == 1) {
    if (axial) Qlt_Printf(print_list, ",  f╬\\N,pl╬r = %.2lf"_cp, f_N);
  } else {
    Qlt_Printf(print_list, ",  W╬\\pl╬r = %.1lf cm·"_cp, g.values.W_pl_y * 0.001);
    if (axial) {
      Qlt_Printf(print_list, "\n");
      Qlt_Printf(print_list, "%s  mit N╬\\pl,Rd╬r = A%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN"_cp, P, X,
                 N_pl * 0.001);
      Qlt_Printf(print_list,
                 ",  N╬\\c,lim╬r = min(0.25%sN╬\\pl,Rd╬r,0.5%sh╬\\w╬r%st╬\\w╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN\n"_cp,
                 X, X, X, X, N_lim * 0.001);
      if (reduced) {
        Qlt_Printf(print_list,
                   "%s  |N╬\\Ed╬r| > N╬\\c,lim╬r:  f╬\\N,pl╬r = (1-n)/(1-0.5%sa) = %.3lf  %s  1"_cp, P,
                   X, f_N, Compare_Sign_Le(static_cast<float>(f_N), 1.0f));
        Qlt_Printf(print_list,
                   ",  n = |N╬\\Ed╬r|/N╬\\pl,Rd╬r = %.3lf,  a = (A-2%sb%st╬\\f╬r)/A = %.3lf ¾ 0.5\n"_cp,
                   n, X, X, a);
      } else {
        Qlt_Printf(print_list, "%s  |N╬\\Ed╬r| ¾ N╬\\c,lim╬r:  f╬\\N,pl╬r = 1\n"_cp, P);
      }
      return M_pl;
    }
  }
  Qlt_Printf(print_list, "\n");
  return M_pl;
}

double Calc_Shear_Buckling_Resistance(ShearPanel* panel, std::FILE* print_list, int detail) {
  if (!panel || !panel->web) return 0.0;
  ShearPanel& p = *panel;
  const PlateRecord& web = *p.web;
  const bool print = print_list && detail >= 1;
  const double eta = Shear_Buckling_Eta();
  const double h_w = p.h_w, t_w = web.t, f_yw = web.material.f_y, a = web.l;
  const double indent = Qlt_Get_Indent();
  p.V_bw_Rd = 0.0;
  double V_bf = 0.0;

  // The flanges' contribution.
  const bool flanges = p.A_f1 > 0.001 || p.A_f2 > 0.001;
  if (flanges) {
    if (print) {
      Qlt_Printf(print_list, "%sBeitrag der Flansche:\n", P);
      Add_Indent(0.3);
      Qlt_Printf(print_list, "%saufnehmbares Moment ", P);
      if (detail >= 2) {
        Qlt_Printf(print_list, "%s", "alleine der wirksamen Flächen der Flansche:\n"_cp);
        Add_Indent(0.3);
      }
    }
    const double M_f_Rd = Calc_Flange_Moment_Resistance(p.flange_1, p.A_f1, p.flange_2, p.A_f2,
                                                        h_w, p.gamma_M0, p.N_Ed, print_list,
                                                        detail);
    if (std::fabs(p.M_Ed) > M_f_Rd - 0.001) {
      if (print)
        Qlt_Printf(print_list,
                   "%s|M╬\\Ed╬r| ‗ M╬\\f,Rd╬r:  Flansche voll ausgenutzt, Beanspruchbarkeit V╬\\bf,Rd╬r = 0\n"_cp,
                   P);
    } else {
      if (print_list) {
        const double stop = detail < 2 ? 9.0 : 12.0;
        Qlt_Set_Tabs(1, nullptr, &stop, 1);
      }
      if (print)
        Qlt_Printf(print_list, "%s|M╬\\Ed╬r| = %.2lf kNm < M╬\\f,Rd╬r = %.2lf kNm:\n"_cp, P,
                   std::fabs(p.M_Ed) * 1e-6, M_f_Rd * 1e-6);
      struct Flange {
        double b, t, f_y, c, product;
      } f[2] = {};
      const PlateRecord* plates[2] = {p.flange_1, p.flange_2};
      const double areas[2] = {p.A_f1, p.A_f2};
      for (int i = 0; i < 2; ++i) {
        if (!plates[i] || areas[i] <= 0.001) continue;
        const PlateRecord& fl = *plates[i];
        const double epsilon = Calc_Epsilon(fl.material.f_y, fl.material.E, nullptr);
        const double limit = 30.0 * epsilon * fl.t + t_w;
        f[i].b = std::min(fl.b, limit);
        f[i].t = fl.t;
        f[i].f_y = fl.material.f_y;
        const double denominator = t_w * h_w * h_w * f_yw;
        f[i].c = denominator > 0.001
                     ? a * (0.25 + 1.6 * f[i].b * f[i].t * f[i].t * f[i].f_y / denominator)
                     : 0.0;
        f[i].product = f[i].f_y * f[i].b * f[i].t;
        if (print) {
          Qlt_Printf(print_list,
                     "%sFlansch %d: ╬tt╬\\f╬r = %.1lf mm,  b╬\\f╬r = %.1lf mm ¾ 2%s15%st╬\\f╬r%s¥ + t╬\\w╬r = %.1lf mm,  ¥ = %.3lf,  t╬\\w╬r = %.1lf mm,  a = %.1lf mm\n"_cp,
                     P, i + 1, fl.t, f[i].b, X, X, X, limit, epsilon, t_w, a);
          Qlt_Printf(print_list,
                     "%s           ╬tc = a%s(0.25+(1.6%sb╬\\f╬r%st╬\\f╬r²%sf╬\\yf╬r)/(t╬\\w╬r%sh╬\\w╬r²%sf╬\\yw╬r)) = %.1lf mm\n"_cp,
                     P, X, X, X, X, X, X, f[i].c);
        }
      }
      // The flange with the smaller f_yf·b_f·t_f governs; a missing flange does not.
      int g = 0;
      if (areas[0] <= 0.001 || !plates[0])
        g = 1;
      else if (areas[1] > 0.001 && plates[1] && f[1].product < f[0].product)
        g = 1;
      if (f[g].c > 0.001 && p.gamma_M1 > 0.001 && M_f_Rd > 0.001) {
        const double ratio = p.M_Ed / M_f_Rd;
        V_bf = f[g].b * f[g].t * f[g].t * f[g].f_y / (f[g].c * p.gamma_M1) * (1.0 - ratio * ratio);
      }
      if (print) {
        Qlt_Printf(print_list, "%s", P);
        Qlt_Printf(print_list, "Beanspruchbarkeit ");
        Qlt_Printf(print_list,
                   "V╬\\bf,Rd╬r = (b╬\\f╬r%st╬\\f╬r²%sf╬\\y╬r)/(c%s└╬\\M1╬r)%s(1-(M╬\\Ed╬r/M╬\\f,Rd╬r)²) = %.2lf kN"_cp,
                   X, X, X, X, V_bf * 0.001);
        if (std::fabs(f[0].product - f[1].product) > 0.001)
          Qlt_Printf(print_list, "  (Flansch %d maßgeb.)"_cp, g + 1);
        Qlt_Printf(print_list, "\n");
      }
    }
    if (print) {
      Qlt_Set_Indent(indent);
      Qlt_Printf(print_list, "%sBeitrag des Stegs:\n", P);
      Add_Indent(0.3);
    }
  }

  // The web's critical shear stress by the source.
  double tau_cr = 0.0;
  bool failed = false;
  if (p.source == 0) {
    tau_cr = Calc_Critical_Shear_Stress(&web, p.stiffeners, p.b_1, p.b_2, p.width_rule,
                                        print_list, detail,
                                        p.subpanel ? kSubpanelWidthName : kWebDepthName);
  } else if (p.source == 1) {
    double alpha = p.alpha_cr;
    if (alpha < 0.001) {
      // A stored failure of an earlier run is not run again.
      alpha = alpha < -0.001 ? -1.0
                             : Calc_Critical_Load_Factor(&web, 0, 0, p.tau_Ed, 0, 0, 0, 0,
                                                         p.stiffeners, 0, print_list);
      if (alpha < -0.001) {
        failed = true;
        _Print_Critical_Stress_Undeterminable(print_list, detail);
      }
    }
    if (alpha > 0.001) {
      tau_cr = alpha * std::fabs(p.tau_Ed);
      if (print) {
        Qlt_Printf(print_list, "%skritische Beulspannung Í╬\\cr╬r = ║╬\\cr╬r%s|Í╬\\Ed╬r| = %.1lf N/mm²"_cp,
                   P, X, tau_cr);
        Qlt_Printf(print_list, ",  ║╬\\cr╬r = %.3lf ╬S(Z7-Werkzeug)╬r"_cp, alpha);
        if (detail >= 2) Qlt_Printf(print_list, ",  |Í╬\\Ed╬r| = %.1lf N/mm²"_cp, std::fabs(p.tau_Ed));
        Qlt_Printf(print_list, "\n");
      }
    }
  } else if (p.source == 2) {
    tau_cr = p.alpha_cr * p.tau_Ed;
    if (print) {
      Qlt_Printf(print_list, "%skritische Beulspannung Í╬\\cr╬r = ║╬\\cr╬r%sÍ╬\\Ed╬r = %.1lf N/mm²"_cp,
                 P, X, tau_cr);
      Qlt_Printf(print_list, ",  ║╬\\cr╬r = %.3lf ╬S(extern ermittelt)╬r"_cp, p.alpha_cr);
      if (detail >= 2) Qlt_Printf(print_list, ",  Í╬\\Ed╬r = %.1lf N/mm²"_cp, p.tau_Ed);
      Qlt_Printf(print_list, "\n");
    }
  }
  if (failed) {
    Qlt_Set_Indent(indent);
    return -1.0;
  }

  const double root3 = std::sqrt(3.0);
  double V_bw = 0.0;
  if (tau_cr >= 0.001 && p.gamma_M1 > 0.001) {
    const double lambda_w = 0.76 * std::sqrt(f_yw / tau_cr);
    if (print) {
      Qlt_Printf(print_list, "%smodifizierte Schlankheit ┼╬\\w╬r = 0.76%s(f╬\\y╬r/Í╬\\cr,p╬r)╬/1/2╬r"_cp,
                 P, X);
      Qlt_Printf(print_list, " = %.3lf\n", lambda_w);
    }
    const double chi_w = Calc_Reduction_Factor_Chi_W(p.end_post, print_list, detail, lambda_w);
    V_bw = chi_w * f_yw * h_w * t_w / (root3 * p.gamma_M1);
  }
  if (print) {
    Qlt_Printf(print_list, "%s", P);
    Qlt_Printf(print_list, "Beanspruchbarkeit ");
    Qlt_Printf(print_list,
               "V╬\\bw,Rd╬r = (╝╬\\w╬r%sf╬\\y╬r%sh╬\\w╬r%st╬\\w╬r) / (3╬/1/2╬r%s└╬\\M1╬r) = %.2lf kN"_cp,
               X, X, X, X, V_bw * 0.001);
    if (p.subpanel) Print_Web_Depth(print_list, h_w, t_w);
    Qlt_Printf(print_list, "\n");
  }
  const int webs = std::max(p.webs, 1);
  if (webs > 1) {
    V_bw *= webs;
    if (print) Qlt_Printf(print_list, "%s%d Stege  ê  V╬\\bw,Rd╬r = %.2lf kN\n"_cp, P, webs, V_bw * 0.001);
  }
  Qlt_Set_Indent(indent);

  const double V_b = V_bw + V_bf;
  double V_lim = p.gamma_M1 > 0.001 ? eta * webs * f_yw * h_w * t_w / (root3 * p.gamma_M1) : 0.0;
  double V_b_Rd = V_b;
  if (std::fabs(V_b - V_lim) < 0.01)
    V_lim = V_b;
  else
    V_b_Rd = std::min(V_b, V_lim);
  if (print) {
    Qlt_Printf(print_list, "%s", P);
    Qlt_Printf(print_list, "Bemessungswert der Beanspruchbarkeit ");
    Qlt_Printf(print_list, "%s", "V╬\\b,Rd╬r = V╬\\bw,Rd╬r"_cp);
    if (V_bf > 1.0) Qlt_Printf(print_list, "%s", " + V╬\\bf,Rd╬r"_cp);
    Qlt_Printf(print_list, " = %.1lf kN", V_b * 0.001);
    if (detail >= 2 || V_lim + 0.001 < V_b) {
      Qlt_Printf(print_list, "  %s  lim V╬\\b,Rd╬r  ê  V╬\\b,Rd╬r = %.1lf kN\n"_cp,
                 Compare_Sign_Le(static_cast<float>(V_b), static_cast<float>(V_lim)),
                 V_b_Rd * 0.001);
      Qlt_Printf(print_list,
                 "%s  mit lim V╬\\b,Rd╬r = %d%s(┴%sf╬\\y╬r%sh╬\\w╬r%st╬\\w╬r)/(3╬/1/2╬r%s└╬\\M1╬r) = %.2lf kN"_cp,
                 P, webs, X, X, X, X, X, V_lim * 0.001);
      if (p.subpanel) Print_Web_Depth(print_list, h_w, t_w);
      Qlt_Printf(print_list, "\n");
    } else {
      Qlt_Printf(print_list, "\n");
    }
  }
  p.V_bw_Rd = V_bw;
  return V_b_Rd;
}
