// The classes of the parts of a girder profile under its internal forces, printed.
#include <algorithm>
#include <cmath>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "details/beulen/library/plate_class.h"
#include "sections/plastic_shares.h"
#include "sections/section_classes.h"

namespace {

const char* const P = Print_Line_Prefix;

void Set(int* slot, int value) {
  if (slot) *slot = value;
}

double Ratio(double c, double t) { return t >= 0.001 ? c / t : 0.0; }

// The types of the simplified classification whose flanges are outstands (the closed sections
// have their flanges between two webs).
bool Has_Outstand_Flanges(int type) {
  return type != kRectangularHollow && type != kBoxGirder;
}

// The flanges of the closed sections lie between two webs: internal parts (EN 1993-1-1 Table 5.2
// sheet 1), outstands elsewhere.
int Flange_Kind(int type) { return Has_Outstand_Flanges(type) ? kPlateOutstand : kPlateInternal; }

// α of a part under one stress: fully compressed, in tension or unstressed, by the sign beyond
// ±0.001.
double Uniform_Marker(double sigma) {
  return sigma > 0.001 ? kFullyCompressed : sigma < -0.001 ? -kFullyCompressed : 0.0;
}

}  // namespace

double Panel_Plastic_Shift(const ProfileRecord& section, const PanelStiffenerBlock* blocks,
                           double N, double M) {
  const ProfileSectionValues& v = section.values;
  if (v.A < 0.001 || v.I_y < 0.001 || section.material.f_y < 0.001) return 0.0;
  SectionRectangle plates[kProfileRectanglesMax + 3 * kPanelDistanceCount];
  int n = Profile_Rectangles(section, plates, kProfileRectanglesMax);
  for (int k = 0; blocks && k < 3; ++k) {
    const PanelStiffenerBlock& block = blocks[k];
    const ProfileRecord& st = block.section;
    const int count = std::clamp(static_cast<int>(block.count), 0, kPanelDistanceCount);
    const double area = st.values.A * (k == kPanelWeb && block.side == 2 ? 2.0 : 1.0);
    if (count == 0 || area < 0.001) continue;
    // Its area over its foot along the plate, beside the plate.
    const double foot = st.type == kCProfile || st.type == kUProfile ? st.h
                        : st.type == kTrapezoid                     ? st.b_fu
                                                                    : st.t_w;
    const double along = std::max(foot, 1.0);
    double at = 0.0;
    for (int j = 0; j < count; ++j) {
      at += block.distances[j];
      if (k == kPanelWeb) {
        const double z = section.t_fo + at;
        const double y = section.t_w / 2.0;
        plates[n++] = {y, y + area / along, z - along / 2.0, z + along / 2.0};
      } else {
        const bool top = k == kPanelTopFlange;
        const double depth = std::max(st.h, 1.0);
        const double y = (top ? section.b_fo : section.b_fu) / 2.0 - section.t_w - at;
        const double face = top ? section.t_fo : section.h - section.t_fu;
        const double z_0 = top ? face : face - depth;
        plates[n++] = {y - area / depth / 2.0, y + area / depth / 2.0, z_0, z_0 + depth};
      }
    }
  }
  LinearStress sigma;
  sigma.s_z = M / v.I_y;
  sigma.s0 = N / v.A - sigma.s_z * v.z_s;
  return Plastic_Shift(plates, n, sigma, N / section.material.f_y);
}

int Print_Section_Class(const ProfileRecord* girder, double N, double M_y, double M_z,
                        int no_relief, double gamma_M0, int* class_top, int* class_bottom,
                        int* class_web, std::FILE* print_list, int detail,
                        const char* name_suffix, const PanelStiffenerBlock* blocks) {
  Set(class_top, 0);
  Set(class_bottom, 0);
  Set(class_web, 0);
  if (!girder) return 0;
  const ProfileRecord& g = *girder;
  const ProfileSectionValues& v = g.values;
  const double f_y = g.material.f_y, E = g.material.E;
  const double epsilon = Calc_Epsilon(f_y, E, nullptr);
  const char* suffix = name_suffix ? name_suffix : "";
  const bool heading = print_list && detail >= 2;
  auto part = [&](int reversed, int kind, double c_t, double alpha, double alpha_plastic,
                  double sigma, const char* name) {
    return Calc_Plate_Part_Class(reversed, kind, print_list, c_t, f_y, E, alpha, alpha_plastic,
                                 no_relief ? 0.0 : sigma, gamma_M0, detail, name);
  };

  if (std::fabs(M_z) > 0.001 || g.type == kFlatBar || g.type == kRoundBar) {
    // Simplified: under bending every part counts as half compressed.
    double alpha = 0.0;
    int reversed = 0;
    if (std::fabs(M_y) >= 0.1) {
      alpha = 0.5;
      reversed = std::fabs(M_z) < 0.1 && M_y < -0.001;
    } else if (std::fabs(M_z) >= 0.1) {
      alpha = 0.5;
      reversed = M_z > 0.001;
    } else if (N > 0.001 && std::fabs(N) >= 0.1) {
      alpha = kFullyCompressed;
    }
    // Under bending half an internal part counts as compressed in the plastic distribution as
    // well. An outstand keeps 9ε and 10ε for the classes 1 and 2 here; without its tip marked as
    // the more compressed edge it counts as compressed over its whole width.
    const double share = std::min(alpha, 1.0);
    auto outstand = [&](int tip_compressed, double c_t) {
      if (alpha < 0.001 || tip_compressed)
        return part(tip_compressed, kPlateOutstand, c_t, alpha, 1.0, 0.0, "");
      return part(0, kPlateOutstand, c_t, kFullyCompressed, 1.0, 0.0, "");
    };
    auto flange = [&](double c_t) {
      return Flange_Kind(g.type) == kPlateOutstand
                 ? outstand(0, c_t)
                 : part(0, kPlateInternal, c_t, alpha, share, 0.0, "");
    };
    const bool listed = g.type != kFlatBar && g.type != kRoundBar && g.type != kTube;
    const double indent = Qlt_Get_Indent();
    if (heading) {
      Qlt_Printf(print_list, "%s", P);
      Qlt_Printf(print_list, "Querschnittsklasse%s", suffix);
      Qlt_Printf(print_list, " (¥ = %.2lf): "_cp, epsilon);
      if (listed) {
        Qlt_Printf(print_list, "\n");
        Qlt_Set_Indent(indent + 0.3);
      }
    }
    int top = 0, web = 0;
    switch (g.type) {
      case kFlatBar:
        web = part(reversed, kPlateInternal, Ratio(g.h, g.t_w), alpha, share, 0.0, "");
        break;
      case kRoundBar:
        web = 1;
        break;
      case kAngle:
        web = outstand(0, Ratio(v.d_w, g.t_w));
        top = outstand(reversed, Ratio(v.c_fo, g.t_fo));
        break;
      case kTube:
        web = part(0, kPlateInternal, Ratio(v.d_w, g.t_w), alpha, share, 0.0, "");
        break;
      case kIProfile:
      case kHProfile:
      case kCProfile:
      case kDILProfile:
      case kRectangularHollow:
      case kSProfile:
      case kTProfile:
      case kUProfile:
      case kWProfile:
      case kZProfile:
      case kHalfIProfile:
      case kBoxGirder:
        top = flange(Ratio(v.c_fo, g.t_fo));
        web = part(reversed, kPlateInternal, Ratio(v.d_w, g.t_w), alpha, share, 0.0, "");
        break;
      default:
        break;
    }
    const int overall = std::max({top, web, 0});
    if (g.type != kRoundBar) {
      Set(class_top, top);
      Set(class_web, web);
    }
    if (print_list && detail >= 1 && listed) {
      Qlt_Printf(print_list, "%s", P);
      Qlt_Printf(print_list, "Gesamt: Querschnittsklasse");
      Qlt_Printf(print_list, " %d\n", overall);
    }
    Qlt_Set_Indent(indent);
    return overall;
  }

  if (heading) {
    Qlt_Printf(print_list, "%s", P);
    Qlt_Printf(print_list, "Querschnittsklasse%s", suffix);
    Qlt_Printf(print_list, " für ¥ = (235/f╬\\y╬r)╬/1/2╬r = %.2lf: "_cp, epsilon);
    Qlt_Printf(print_list, "\n");
  }
  const double n_over_a = v.A >= 0.001 ? N / v.A : 0.0;
  const double k = v.I_y >= 0.001 ? M_y / v.I_y : 0.0;
  auto sigma = [&](double z) { return n_over_a + k * (z - v.z_s); };

  if (g.type == kTube) {
    if (!(sigma(g.h) > 0.001 || sigma(0.0) > 0.001)) return -1;
    const int cls = Calc_Plate_Part_Class(0, kPlateRoundHollow, print_list, Ratio(g.h, g.t_w), f_y,
                                          E, kFullyCompressed, 1.0, 0.0, gamma_M0, detail,
                                          "Runder Hohlquerschnitt");
    Set(class_web, cls);
    if (cls >= 1 && print_list && detail >= 1) {
      Qlt_Printf(print_list, "%s", P);
      Qlt_Printf(print_list, "Querschnittsklasse");
      if (detail >= 2) Qlt_Printf(print_list, " des Profils:");
      Qlt_Printf(print_list, " %d\n", cls);
    }
    return cls;
  }

  double r_o = 0.0, r_u = 0.0;
  Profile_Corner_Sizes(&g, &r_o, &r_u, nullptr, nullptr);
  const double sigma_o = g.t_fo >= 0.001 ? sigma(g.t_fo / 2.0) : 0.0;
  const double sigma_u = g.t_fu >= 0.001 ? sigma(g.h - g.t_fu / 2.0) : 0.0;
  const double sigma_1 = sigma(g.t_fo + r_o);
  const double sigma_2 = sigma(g.h - r_u - g.t_fu);
  const double sigma_web = std::max(sigma_1, sigma_2);
  if (sigma_o < 0.001 && sigma_u < 0.001 && sigma_web < 0.001) {
    Set(class_web, 1);
    return 1;
  }
  // The compressed shares of the plastic distribution under the same forces.
  const double shift = Panel_Plastic_Shift(g, blocks, N, M_y);
  auto plastic = [shift](double s_a, double s_b) {
    return Plastic_Share(std::max(s_a, s_b), std::min(s_a, s_b), shift);
  };
  int top = 0, bottom = 0, web = 0;
  if (g.t_fo >= 0.001)
    top = part(0, Flange_Kind(g.type), v.c_fo / g.t_fo, Uniform_Marker(sigma_o),
               plastic(sigma_o, sigma_o), sigma_o, "Flansch oben");
  if (g.t_fu >= 0.001)
    bottom = part(0, Flange_Kind(g.type), v.c_fu / g.t_fu, Uniform_Marker(sigma_u),
                  plastic(sigma_u, sigma_u), sigma_u, "Flansch unten");
  if (g.t_w >= 0.001) {
    const bool equal = std::fabs(sigma_1 - sigma_2) <= 0.001;
    const double web_share = plastic(sigma_1, sigma_2);
    if (g.type == kTProfile || g.type == kHalfIProfile) {
      // The stem is an outstand, supported at the flange; the reversed flag marks its tip end as
      // the more compressed.
      const double alpha = equal ? Uniform_Marker(sigma_1) : sigma_1 / (sigma_1 - sigma_2);
      web = part(!equal && sigma_2 > sigma_1, kPlateOutstand, v.d_w / g.t_w, alpha, web_share,
                 sigma_web, "Steg");
    } else {
      const double alpha = equal               ? Uniform_Marker(sigma_1)
                           : sigma_1 > sigma_2 ? sigma_1 / (sigma_1 - sigma_2)
                                               : sigma_2 / (sigma_2 - sigma_1);
      web = part(0, kPlateInternal, v.d_w / g.t_w, alpha, web_share, sigma_web, "Steg");
    }
  }
  Set(class_top, top);
  Set(class_bottom, bottom);
  Set(class_web, web);
  const int overall = std::max({top, bottom, web});
  if (print_list && detail >= 1) {
    Qlt_Printf(print_list, "%s", P);
    Qlt_Printf(print_list, "Gesamt: Querschnittsklasse");
    Qlt_Printf(print_list, " %d\n", overall);
  }
  return overall;
}
