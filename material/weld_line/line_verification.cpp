// The verification of every weld end point: the point stresses turned into the stresses on the
// throat (directional method) or their resultant (simplified method), checked by the weld check
// of EN 1993-1-8 4.5.3.
#include <cmath>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "connections/weld_connection.h"
#include "connections/weld_connection_check.h"
#include "connections/weld_line_section.h"
#include "material/weld_line/weld_line_internal.h"
#include "sections/safety_factors.h"

namespace weld_line {

namespace {

bool Loaded(double value) { return std::fabs(value) > kTolerance; }

// The protocol texts of one point before the weld check's own (full form).
void Print_Point_Head(const WeldLine& line, int point, bool directional,
                      double alpha_degrees, double sigma, double tau_trans, double tau_par,
                      const ThroatStresses& st, std::FILE* list) {
  const char* const P = Print_Line_Prefix;
  const char* const dot = Print_Multiplication_Point;
  // A line along y has its transverse shear in z and its parallel shear in y; a line along z has
  // them the other way round. A round line has parallel shear only.
  const char* const trans_name = line.circle ? "" : line.along_y ? "z" : "y";
  const char* const par_name = line.circle ? "t" : line.along_y ? "y" : "z";
  Qlt_Add_Space_Before(0.3);
  Qlt_Printf(list, "%s╬HNachweis für "_cp, P);
  if (line.circle)
    Qlt_Printf(list, "Pkt. %d:\n", point);
  else
    Qlt_Printf(list, "Naht %d, Pkt. %d:\n", line.number, point);
  // The indent stays raised on return so that the texts of the weld check line up below;
  // Verify_Welds sets it back.
  Qlt_Set_Indent(Qlt_Get_Indent() + 0.3);
  Qlt_Printf(list, "%sSpannungen auf der wirksamen Nahtfläche (║ = %.0lf°"_cp, P, alpha_degrees);
  if (Loaded(sigma)) Qlt_Printf(list, "%s", ",  ╠╬\\w╬r = ╠╬\\w,x╬r"_cp);
  if (!line.circle) Qlt_Printf(list, ",  Í╬\\w╬r = Í╬\\w,%s╬r"_cp, trans_name);
  Qlt_Printf(list, "):\n");
  if (directional) {
    if (Loaded(st.sigma_perp)) {
      Qlt_Printf(list, "%s╠╬\\%s╬r = ╠╬\\w╬r%scos(║)"_cp, P, "s", dot);
      if (Loaded(tau_trans)) Qlt_Printf(list, " - Í╬\\w╬r%ssin(║)"_cp, dot);
      Qlt_Printf(list, " = %.1lf N/mm²\n"_cp, st.sigma_perp);
    }
    if (Loaded(st.tau_perp)) {
      Qlt_Printf(list, "%sÍ╬\\%s╬r = ╠╬\\w╬r%ssin(║)"_cp, P, "s", dot);
      if (Loaded(tau_trans)) Qlt_Printf(list, " + Í╬\\w╬r%scos(║)"_cp, dot);
      Qlt_Printf(list, " = %.1lf N/mm²\n"_cp, st.tau_perp);
    }
    if (Loaded(st.tau_par)) {
      Qlt_Printf(list, "%sÍ╬\\%s╬r"_cp, P, "p");
      Qlt_Printf(list, " = Í╬\\w,%s╬r"_cp, par_name);
      Qlt_Printf(list, " = %.1lf N/mm²\n"_cp, st.tau_par);
    }
  } else if (Loaded(tau_trans) || Loaded(tau_par)) {
    Qlt_Printf(list, "%s╠╬\\w,Ed╬r = (╠╬\\w,x╬r²"_cp, P);
    if (line.circle) {
      if (Loaded(tau_par)) Qlt_Printf(list, " + Í╬\\w,%s╬r²"_cp, "t");
    } else {
      // The components in the order y, z.
      const double tau_y = line.along_y ? tau_par : tau_trans;
      const double tau_z = line.along_y ? tau_trans : tau_par;
      if (Loaded(tau_y)) Qlt_Printf(list, " + Í╬\\w,%s╬r²"_cp, "y");
      if (Loaded(tau_z)) Qlt_Printf(list, " + Í╬\\w,%s╬r²"_cp, "z");
    }
    Qlt_Printf(list, "%s", ")╬/1/2╬r"_cp);
    Qlt_Printf(list, " = %.1lf N/mm²\n"_cp, st.sigma_w_Ed);
  } else {
    Qlt_Printf(list, "%s╠╬\\w,Ed╬r = ╠╬\\w,x╬r"_cp, P);
    Qlt_Printf(list, " = %.1lf N/mm²\n"_cp, st.sigma_w_Ed);
  }
}

// The compact line of one point.
void Print_Point_Line(const WeldLine& line, int point, bool first, double U, bool error,
                      std::FILE* list) {
  const char* const P = Print_Line_Prefix;
  if (line.circle) {
    Qlt_Printf(list, "%sPkt. %d: ", P, point);
  } else {
    // The weld number is printed only with the first point shown; later points start at the tab
    // below it.
    if (first)
      Qlt_Printf(list, "%sNaht %d, ", P, line.number);
    else
      Qlt_Printf(list, "%s", P);
    Qlt_Printf(list, "╬tPkt. %d: "_cp, point);
  }
  Qlt_Printf(list, "╬t╠╬\\w,x╬r = %.2lf N/mm² "_cp, line.sigma[point]);
  if (line.circle) {
    Qlt_Printf(list, "╬tÍ╬\\w,t╬r = %.2lf N/mm² "_cp, line.tau_z[point]);
  } else {
    Qlt_Printf(list, "╬tÍ╬\\w,%s╬r = %.2lf N/mm² "_cp, "y", line.tau_y[point]);
    Qlt_Printf(list, "╬tÍ╬\\w,%s╬r = %.2lf N/mm² "_cp, "z", line.tau_z[point]);
  }
  // Without a usable utilisation, the error text takes the place of the comparison with 1.
  if (error) {
    Qlt_Printf(list, "╬t%snicht ok !!%s"_cp, Markup_Red(), Markup_Colour_Off());
  } else if (U > kTolerance) {
    Qlt_Printf(list, "╬tê  U╬\\w╬r = %.3lf  %s  1"_cp, U,
               Compare_Sign_Le(static_cast<float>(U), 1.0f));
    Qlt_Printf(list, "  %s", U > 1.0 ? Mark_Not_Ok() : Mark_Ok());
  }
  Qlt_Printf(list, "\n");
}

}  // namespace

// The fields of the method not chosen stay zero.
ThroatStresses Throat_Stresses(bool directional, double alpha, double sigma, double tau_trans,
                               double tau_par) {
  ThroatStresses st{0.0, 0.0, 0.0, 0.0};
  if (directional) {
    // Turns the stresses by alpha onto the throat: sigma = 100 at 45° without transverse shear
    // gives 70.7 for both sigma_perp and tau_perp, while an angle of 0 leaves both inputs
    // unchanged.
    st.sigma_perp = sigma * std::cos(alpha) - tau_trans * std::sin(alpha);
    st.tau_perp = tau_trans * std::cos(alpha) + sigma * std::sin(alpha);
    st.tau_par = tau_par;
  } else {
    // The direction of the stresses does not matter here: sigma = 60 with a parallel shear of 80
    // gives 100.
    st.sigma_w_Ed = std::sqrt(sigma * sigma + tau_trans * tau_trans + tau_par * tau_par);
  }
  return st;
}

// Expects the final point stresses, after contact and torsion. s.U_max and s.U_position are read
// before they are written, so they need start values. Returns 1 if any point fails.
int Verify_Welds(WeldLineSection& s, LineSection& ls, const PrintSwitches& out) {
  std::FILE* const list = out.list;
  const bool directional = s.internal_forces != 0;
  SafetyFactors factors;
  WeldConnection c;
  Init_Weld_Line_Connection(&s, &s.profile.material, &factors, &c);
  c.side = 1;
  c.forces = 1;
  c.force_mode = kWeldStresses;
  // The throat limits belong to Build_Line_Section and are not checked again at each point.
  c.flags = directional ? kWeldDirectional | kWeldSkipThroatChecks : kWeldSkipThroatChecks;

  // Half the angle theta, converted from degrees to radians: 90 gives 45°, or 0.785.
  const double theta_alpha = s.theta * kPi / 360.0;
  int failed = 0;
  For_Lines_In_Number_Order(ls, [&](const WeldLine& const_line) {
    WeldLine& line = ls.lines[const_line.position];
    const int position = line.position;
    // A butt flag at a position overrides the general weld kind and means full penetration there.
    // The throat then lies in the plane of the stresses, so alpha is 0.
    const bool butt_flag = s.butt[position] != 0;
    c.weld.kind = butt_flag ? kWeldButt : s.kind;
    c.weld.full_penetration = butt_flag ? 1 : s.full_penetration;
    const bool full_butt = c.weld.kind == kWeldButt && c.weld.full_penetration;
    const double alpha = full_butt ? 0.0 : theta_alpha;
    const bool along_y = Runs_Along_Y(ls.type, position);
    // Symmetry only shortens the printout. Partner welds and the further points are still verified
    // and count in the results.
    const bool partner = ls.symmetric && Symmetric_Partner(position) >= 0;
    const bool first_only = ls.symmetric && (position == 0 || position == 1 || position == 3 ||
                                             position == 4);
    bool first_shown = true;
    for (int k = 0; k < kPoints; ++k) {
      if (!(line.v[k] > -kTolerance)) continue;
      if (!Loaded(line.sigma[k]) && !Loaded(line.tau_z[k]) && !Loaded(line.tau_y[k])) continue;
      double tau_trans = 0.0, tau_par = 0.0;
      // The shear along a circle is kept in tau_z, and it has no transverse part.
      if (line.circle) {
        tau_par = line.tau_z[k];
      } else if (along_y) {
        tau_trans = line.tau_z[k];
        tau_par = line.tau_y[k];
      } else {
        tau_trans = line.tau_y[k];
        tau_par = line.tau_z[k];
      }
      const ThroatStresses st =
          Throat_Stresses(directional, alpha, line.sigma[k], tau_trans, tau_par);
      c.plate_2.t = line.t;
      c.weld.a = line.a;
      c.weld.l_w = 0.0;
      c.sigma_s = st.sigma_perp;
      c.tau_s = st.tau_perp;
      c.tau_p = st.tau_par;
      c.sigma_w_Ed = st.sigma_w_Ed;
      const bool shown = list && !partner && !(first_only && k > 0);
      const double indent = Qlt_Get_Indent();
      if (shown && out.detail >= 2)
        Print_Point_Head(line, k, directional, s.theta / 2, line.sigma[k], tau_trans,
                         tau_par, st, list);
      const int result =
          Calc_Weld_Connection(&c, shown && out.detail >= 2 ? list : nullptr, 1, 0, "");
      if (shown && out.detail >= 2) Qlt_Set_Indent(indent);
      double U = c.U_max;
      if (result) {
        // A check that fails without giving a utilisation is marked by -1. If it did give one,
        // that value is kept, and the point still counts as failed.
        failed = 1;
        if (U < kTolerance) U = -1.0;
      }
      if (U > 1.0) failed = 1;
      if (shown && out.detail == 1) {
        Print_Point_Line(line, k, first_shown, U, U == -1.0, list);
        first_shown = false;
      }
      double& at_position = s.U_position[position];
      // Once a position is marked -1 it stays so; otherwise the largest value remains, such as
      // 0.85 from 0.62, 0.85 and 0.40.
      if (at_position != -1.0) at_position = U == -1.0 ? -1.0 : std::fmax(at_position, U);
      // The first point marked -1 becomes governing for good. Otherwise only a larger value
      // replaces the current one, so on a tie the earlier weld number stays.
      if (s.U_max != -1.0 && (U > s.U_max || U == -1.0)) {
        s.U_max = U;
        // The details are copied at once because the next point overwrites c.
        s.sigma_perp = c.sigma_s;
        s.tau_perp = c.tau_s;
        s.tau_par = c.tau_p;
        s.sigma_1w_Ed = c.sigma_1w_Ed;
        s.f_1w_d = c.f_1w_d;
        s.sigma_2w_Ed = c.sigma_2w_Ed;
        s.f_2w_d = c.f_2w_d;
        s.sigma_w_x = line.sigma[k];
        s.tau_w_y = line.tau_y[k];
        s.tau_w_z = line.tau_z[k];
        s.F_w_Ed = c.F_w_Ed;
        s.F_w_Rd = c.F_w_Rd;
        ls.governing_position = position;
        ls.governing_point = k;
      }
    }
  });
  return failed;
}

}  // namespace weld_line
