// The gross-section steps of the buckling methods.
#include "details/beulen/panel/panel_gross_steps.h"

#include <algorithm>
#include <cmath>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "details/beulen/critical_load/critical_load_factor.h"
#include "details/beulen/library/shear_lag.h"
#include "details/beulen/panel/panel_section.h"
#include "nad/parameters/ec3_parameters.h"
#include "nad/sets/active_set.h"
#include "sections/profile_check.h"
#include "sections/stiffener_foot.h"

namespace {

const char* const P = Print_Line_Prefix;
const char* const X = Print_Multiplication_Point;

// Both types have two webs, so the flange width between them is taken differently from that of an
// I-shaped girder.
bool Is_Box(int type) { return type == kRectangularHollow || type == kBoxGirder; }

}  // namespace

// Shifts the moment from the centroid of the bare girder to that of the stiffened section, which
// is worked out on a copy so that the caller's section stays as it is. The girder's z_s must
// already be calculated. Each call adds the shift again, so it belongs once to each moment. On a
// non-zero return *M is unchanged.
int Move_Moment_To_Stiffened_Section(const BucklingPanel* panel, const ProfileRecord* section,
                                     double N, double* M, std::FILE* print_list, int detail) {
  if (!panel || !section || !M) return 1;
  ProfileRecord stiffened = *section;
  const int failed = Calc_Panel_Gross_Section(panel, &stiffened, nullptr, 0, 0);
  if (failed) {
    Qlt_Printf(print_list, "%sQuerschnittswerte (Brutto) nicht ermittelbar %s\n", P,
               Mark_Exclaim_Red());
    return failed;
  }
  // z runs downwards and compression is positive, so a stiffened centroid higher up gives a
  // positive shift. With N = 1,000,000 N and z_s going from 500 to 480 mm, dz is 20 mm and M grows
  // by 20,000,000 Nmm, printed as -20 kNm if M was 0.
  const double dz = panel->girder.values.z_s - stiffened.values.z_s;
  *M += N * dz;
  if (print_list && detail >= 1) {
    Qlt_Printf(print_list,
               "%sBiegemoment bezogen auf den versteiften Querschnitt: M╬\\y,Ed╬r = %.2lf kNm (úz╬\\s╬r = %.1lf mm)\n"_cp,
               P, Input_Sign(*M) * 1e-6, dz);
    // A sideways shift of the centroid is only reported; no moment about the other axis is added.
    if (std::fabs(stiffened.values.y_s - panel->girder.values.y_s) > 0.001)
      Qlt_Printf(print_list, "%s  ê  schiefe Biegung und Torsion werden nicht berücksichtigt %s\n"_cp,
                 P, Mark_Exclaim_Violet());
  }
  return 0;
}

// Replaces the flange widths of the section by their effective widths and, for a box, moves the
// first stiffener distance to suit. Both change in place, so a second call would reduce them
// again. It gives 0 also when shear lag is neglected. After a return of 1 the top flange may
// already be reduced.
int Apply_Panel_Shear_Lag(BucklingPanel* panel, ProfileRecord* section, double L_e,
                          std::FILE* print_list, int detail, int reduced_stress) {
  if (!panel || !section) return 1;
  ProfileRecord& s = *section;
  // Progress text goes to list, which is null at detail 0, while errors go to print_list and
  // appear at any detail.
  std::FILE* list = detail >= 1 ? print_list : nullptr;
  const bool no_flanges = s.b_fo <= 0.001 && s.b_fu <= 0.001;
  if (L_e <= 0.001 || (no_flanges && !reduced_stress)) {
    if (list) Qlt_Printf(list, "%s", "Schubverzerrungen werden vernachlässigt.\n"_cp);
    return 0;
  }
  if (list) Qlt_Printf(list, "%s╬_Schubverzerrung\n"_cp, P);
  const bool box = Is_Box(s.type);
  const double old_top = s.b_fo, old_bottom = s.b_fu;
  for (int k = kPanelTopFlange; k <= kPanelBottomFlange; ++k) {
    const bool top = k == kPanelTopFlange;
    // A reference into the section, so the assignment at the end of the loop changes the profile
    // itself.
    double& b_f = top ? s.b_fo : s.b_fu;
    const double t_f = top ? s.t_fo : s.t_fu;
    if (b_f <= 0.001) continue;
    PanelStiffenerBlock& block = panel->blocks[k];
    // For a box, half of one web thickness is taken off here and a whole t_w is added back to
    // b_eff below. With b_f = 1000 and t_w = 10, b_0 is 495: a factor of 1 gives back 1000, a
    // factor of 0.8 gives 802.
    const double b_0 = box ? b_f / 2.0 - s.t_w / 2.0 : b_f / 2.0;
    if (b_0 < L_e / 50.0 - 0.001) {
      if (list)
        Qlt_Printf(list,
                   top ? "%sFlansch oben: b╬\\0╬r = b╬\\fo╬r/2 = %.1lf mm  <  L╬\\e╬r/50 = %.1lf mm  ê  ohne Schubverzerrung %s\n"_cp
                       : "%sFlansch unten: b╬\\0╬r = b╬\\fu╬r/2 = %.1lf mm  <  L╬\\e╬r/50 = %.1lf mm  ê  ohne Schubverzerrung %s\n"_cp,
                   P, b_0, L_e / 50.0, Mark_Exclaim_Violet());
      continue;
    }
    if (list)
      Qlt_Printf(list,
                 top ? "%sFlansch oben: b╬\\0╬r = b╬\\fo╬r/2 = %.1lf mm  ‗  L╬\\e╬r/50 = %.1lf mm:\n"_cp
                     : "%sFlansch unten: b╬\\0╬r = b╬\\fu╬r/2 = %.1lf mm  ‗  L╬\\e╬r/50 = %.1lf mm:\n"_cp,
                 P, b_0, L_e / 50.0);
    const double indent = Qlt_Get_Indent();
    const bool indented = list && detail >= 2;
    // The indent is set by hand, so each way out from here on has to restore it, the return for an
    // unknown note included.
    if (indented) Qlt_Set_Indent(indent + 0.3);
    std::FILE* derivation = detail >= 2 ? list : nullptr;
    const int note = Get_Active_NAD_EC3()->part8.shear_lag_note;
    double beta_ult = 1.0;
    if (note == 3) {
      // b_0 is half the flange, so half of the stiffeners' area goes with it: four of 1000 mm²
      // count as 2000 mm².
      const double A_sl =
          s.type == kBoxGirder && block.count > 0 ? block.count * block.section.values.A / 2.0 : 0.0;
      double kappa = 0.0;
      const double beta =
          Calc_Shear_Lag_Factor(panel->location, 0.0, b_0, t_f, L_e, A_sl, &kappa, derivation);
      // The power may not fall below the factor itself. For 0.6 and an exponent of 0.5 the result
      // is 0.775; an exponent of 1.5 would give 0.465, so 0.6 is kept. An exponent of 0 means no
      // reduction.
      const double powered = kappa > 0.0 ? std::pow(beta, kappa) : 1.0;
      beta_ult = std::max(beta, powered);
      if (list) {
        Qlt_Printf(list, "%sFaktor ╗╬\\ult╬r = ╗╬/ı╬r = %.3lf"_cp, P, powered);
        if (beta > powered)
          Qlt_Printf(list, " < ╗  ê  ╗╬\\ult╬r = ╗ = %.3lf"_cp, beta);
        else
          Qlt_Printf(list, ",  ╗ = %.3lf"_cp, beta);
        Qlt_Printf(list, ",  ı = %.3lf\n"_cp, kappa);
      }
    } else if (note == 2) {
      beta_ult = Calc_Shear_Lag_Factor(panel->location, 1.0, b_0, t_f, L_e, 0.0, nullptr, derivation);
      if (list) {
        Qlt_Printf(list, "%sFaktor ╗╬\\ult╬r = %.2lf"_cp, P, beta_ult);
        if (!reduced_stress || detail >= 2) Qlt_Printf(list, "%s", ",  ║╬\\0╬r = 1.0"_cp);
        Qlt_Printf(list, "\n");
      }
    } else {
      // Only notes 2 and 3 give an effective width; any other would shrink the flange to nothing.
      if (indented) Qlt_Set_Indent(indent);
      Qlt_Printf(print_list,
                 "%sSchubverzerrung: Anmerkung %d des nationalen Anhangs ist unbekannt %s\n", P,
                 note, Mark_Exclaim_Red());
      return 1;
    }
    double b_eff = 2.0 * beta_ult * b_0;
    if (box) b_eff += s.t_w;
    if (list) {
      if (beta_ult < 1.0 - 0.001) {
        Qlt_Printf(list, "%swirksame Breite b╬\\eff╬r"_cp, P);
        Qlt_Printf(list, " = 2%s╗╬\\ult╬r%sb╬\\0╬r"_cp, X, X);
        if (box) Qlt_Printf(list, "%s", "+t╬\\w╬r"_cp);
        Qlt_Printf(list, " = %.1lf mm", b_eff);
        if (detail == 1) Qlt_Printf(list, ",  ╗╬\\ult╬r = %.3lf"_cp, beta_ult);
        Qlt_Printf(list, "\n");
      } else {
        Qlt_Printf(list, "%skein Einfluss aus Schubverzerrung, da ╗╬\\ult╬r = 1\n"_cp, P);
      }
    }
    if (indented) Qlt_Set_Indent(indent);
    if (box && block.count > 0 && b_f > b_eff + 0.001) {
      // Each side loses d, and the first distance counts from the edge that moves inwards, so the
      // stiffeners stay where they are. From 1000 to 802 mm d is 99, and a first distance of 300
      // becomes 201. A first stiffener inside the lost strip is an error. This must come before
      // b_f is overwritten.
      const double d = (b_f - b_eff) / 2.0;
      if (d > 0.001 && d < block.distances[0]) {
        block.distances[0] -= d;
      } else if (d > 0.001) {
        Qlt_Printf(print_list, "%sFehler bei Ermittlung der Ersatzbreiten aus Schubverzerrung %s\n",
                   P, Mark_Exclaim_Red());
        return 1;
      }
    }
    b_f = b_eff;
  }
  if (std::fabs(s.b_fo - old_top) > 0.001 || std::fabs(s.b_fu - old_bottom) > 0.001) {
    if (list)
      Qlt_Printf(list, "%sErsatzbreiten aus Schubverzerrung b╬\\fo╬r = %.1lf mm, b╬\\fu╬r = %.1lf mm\n"_cp,
                 P, s.b_fo, s.b_fu);
    Check_Profile(&s, nullptr, 0, "");
  }
  return 0;
}

// Length of the load on the web's edge: s_s plus one flange thickness on either side, where at
// location 2 one side is limited to c. With s_s = 50, t_f = 20 and c = 5 this gives 75 there and
// 90 elsewhere. Without a flange s_s remains.
double Single_Load_Length(const BucklingPanel* panel, const ProfileRecord* section) {
  if (!panel || !section) return 0.0;
  const bool bottom = panel->load_on_bottom_flange != 0;
  const double b_f = bottom ? section->b_fu : section->b_fo;
  const double t_f = bottom ? section->t_fu : section->t_fo;
  double l = panel->s_s;
  if (b_f > 0.001 && t_f > 0.001) l += t_f + (panel->location == 2 ? std::min(t_f, panel->c) : t_f);
  return l;
}

// Writes the critical load factor of each loaded subpanel into the block, with edge stresses
// interpolated between sigma_1 at the plate's start and sigma_2 at its far edge. A subpanel
// without compression, shear or transverse stress is skipped and keeps the factor it had.
void Calc_Subpanel_Critical_Loads(const PlateRecord* plate, double sigma_1, double sigma_2,
                                  double tau, double sigma_z, int bottom, double l,
                                  PanelStiffenerBlock* block, std::FILE* print_list,
                                  int first_line) {
  if (!plate || !block) return;
  // n stiffeners make n + 1 subpanels, so the upper limit also keeps the last index inside
  // subpanel_alpha_cr.
  const int n = std::clamp(static_cast<int>(block->count), 0, kPanelDistanceCount);
  if (n == 0) return;
  const double b = plate->b;
  const double foot = Stiffener_Foot_Width(&block->section, plate->t);
  auto at = [&](double y) { return b > 0.001 ? sigma_1 + (sigma_2 - sigma_1) * y / b : sigma_1; };
  int left = first_line;
  double start = 0.0;
  for (int i = 0; i <= n; ++i) {
    // Widths are clear between the stiffener feet. With b = 1000, distances 300 and 300 and a foot
    // of 20, the subpanels run from 0 to 290, 310 to 590 and 610 to 1000.
    const double width = i == n ? b - start : block->distances[i] - (i == 0 ? foot / 2.0 : foot);
    const double end = start + width;
    double s_1 = at(start), s_2 = at(end), s_z = 0.0, spread = 0.0;
    // The depth is that of the subpanel edge nearest to the load. The subpanel from 310 to 590 of
    // a 1000 mm web has depth 310 under a top load and 410 under a bottom load.
    if (sigma_z > 0.0) Calc_Transverse_Stress_Spread(&s_z, &spread, sigma_z, l, bottom ? b - end : start, b);
    start = end + foot;
    // Pure shear: compression-free edges count as unstressed.
    if (s_1 <= 0.001 && s_2 <= 0.001 && tau > 0.001 && s_z < 0.001) s_1 = s_2 = 0.0;
    if (s_1 <= 0.001 && s_2 <= 0.001 && tau <= 0.001 && s_z <= 0.001) continue;
    PlateRecord sub = *plate;
    sub.b = width;
    block->subpanel_alpha_cr[i] =
        Calc_Critical_Load_Factor(&sub, s_2, s_1, tau, s_z, bottom, spread, 0.0, nullptr, 0, print_list);
    if (!print_list) continue;
    // first_line is the number of values that still fit on the line the caller has begun; later
    // lines take six. With 0 a new line starts at once.
    if (left == 0) {
      Qlt_Printf(print_list, "\n%s", P);
      left = 6;
    } else {
      Qlt_Printf(print_list, ",");
    }
    Qlt_Printf(print_list, "  ║╬\\cr,%d╬r = %.3lf"_cp, i + 1, block->subpanel_alpha_cr[i]);
    --left;
  }
}
