#include "sections/web_shear_stress.h"

#include <algorithm>
#include <cmath>

#include "codepage/codepage.h"
#include "base/print/print_paragraphs.h"

int Web_Shear_Stress(const ProfileRecord* profile, double V_z, double z, WebShearStress* out) {
  if (profile == nullptr || out == nullptr) return 1;
  const ProfileRecord& p = *profile;
  WebShearStress s;
  s.webs = p.type == kRectangularHollow || p.type == kBoxGirder ? 2 : 1;
  s.t_w = p.t_w;
  s.h_w = p.h - p.t_fo - p.t_fu;
  s.A_w = s.webs * s.h_w * s.t_w;
  s.I_y = p.values.I_y;
  if (!(s.t_w > 0.001) || !(s.h_w > 0.001)) return 1;
  const double A_fo = p.b_fo * p.t_fo, A_fu = p.b_fu * p.t_fu;
  const double V = std::fabs(V_z);
  if (std::min(A_fo, A_fu) >= 0.6 * s.A_w) {
    s.by_web_area = 1;
    s.tau = V / s.A_w;
    *out = s;
    return 0;
  }
  if (!(s.I_y > 0.001)) return 1;
  // The part above the depth: the top flange and the webs down to it.
  const double z_s = p.values.z_s;
  const double depth = std::clamp(z, p.t_fo, p.h - p.t_fu);
  const double web_part = depth - p.t_fo;
  s.S_y = A_fo * (z_s - p.t_fo / 2.0) +
          s.webs * s.t_w * web_part * (z_s - (p.t_fo + depth) / 2.0);
  s.t = s.webs * s.t_w;
  s.tau = V * std::fabs(s.S_y) / (s.I_y * s.t);
  *out = s;
  return 0;
}

void Print_Web_Shear_Stress(std::FILE* print_list, const WebShearStress& web, const char* symbol,
                            int magnitude, const char* added, double V_z, double tau) {
  if (print_list == nullptr) return;
  const char* webs = web.webs == 2 ? "2╬/.╬r"_cp : "";
  Qlt_Printf(print_list, "%s = ", symbol);
  Qlt_Printf(print_list, "%s", magnitude ? "|V╬\\z,Ed╬r|"_cp : "V╬\\z,Ed╬r"_cp);
  if (web.by_web_area) {
    Qlt_Printf(print_list, "/(%sh╬\\w╬r╬/.╬rt╬\\w╬r)"_cp, webs);
  } else {
    Qlt_Printf(print_list, "╬/.╬rS╬\\y╬r/(I╬\\y╬r╬/.╬r%st╬\\w╬r)"_cp, webs);
  }
  if (added != nullptr) Qlt_Printf(print_list, "%s", added);
  Qlt_Printf(print_list, " = %.1lf N/mm²,  V╬\\z,Ed╬r = %.1lf kN"_cp, tau, V_z / 1000.0);
  if (web.by_web_area) {
    Qlt_Printf(print_list, ",  h╬\\w╬r = %.1lf mm"_cp, web.h_w);
  } else {
    Qlt_Printf(print_list, ",  S╬\\y╬r = %.2lf cm·,  I╬\\y╬r = %.2lf cm╬/4╬r"_cp, web.S_y * 0.001,
               web.I_y * 1.0e-4);
  }
  Qlt_Printf(print_list, ",  t╬\\w╬r = %.1lf mm"_cp, web.t_w);
}
