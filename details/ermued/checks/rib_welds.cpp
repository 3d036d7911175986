/*
 * Checks the load-bearing ribs and the transverse plates welded into a girder, and prints the
 * calculation in German as far as the level asks. Check_Rib_Welds derives the lever arms and
 * forces of one rib, then checks its sections at flange and web and after that the welds there.
 * Check_Plate_Welds does the same for a plate loaded in its own plane, with an optional butt weld.
 * Both hand the work to the plate and weld components, collect errors while going on where they
 * can, and return the largest utilisation through U. Forces are in N, lengths in mm and forces on
 * a weld in N/m; the printout shows kN and kN/m.
 */
#include "details/ermued/rib_welds.h"

#include <algorithm>
#include <cmath>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "connections/plate_check.h"
#include "connections/plate_weld_connection.h"
#include "connections/weld_connection.h"
#include "connections/weld_connection_check.h"
#include "sections/safety_factors.h"
#include "sections/section_classes.h"

namespace {

const char* const P = Print_Line_Prefix;
const char* const X = Print_Multiplication_Point;

// A utilisation just above 1 counts as 1.
double Snap(double u) { return u > 1.0 && u < 1.001 ? 1.0 : u; }

// "F_Ed = ... <sign> F_Rd = ... ê U = ... <sign> 1 <mark>" in kN or kN/m.
void Verdict(std::FILE* list, double F_Ed, double F_Rd, double U, bool per_length) {
  if (list == nullptr) return;
  // Sign and mark are both taken from float values, so an excess lost in float rounding, such as
  // 1.00000001, counts as equal to 1.
  const float uf = static_cast<float>(U);
  Qlt_Printf(list,
             per_length ? "%sF╬\\Ed╬r = %.2lf kN/m  %s  F╬\\Rd╬r = %.2lf kN/m  ê  U = %.3lf  %s  1  %s\n"_cp
                        : "%sF╬\\Ed╬r = %.2lf kN  %s  F╬\\Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp,
             P, F_Ed / 1000.0, Compare_Sign_Le(static_cast<float>(F_Ed), static_cast<float>(F_Rd)),
             F_Rd / 1000.0, U, Compare_Sign_Le(uf, 1.0f), uf <= 1.0f ? Mark_Ok() : Mark_Not_Ok());
}

// A block heading: "╬_" from level 1, ":  " at level 0, the line end from level 1 and the
// indented block from level 2. Gives the indent to go back to.
double Block_Heading(std::FILE* list, int level, const char* text, const char* place) {
  // Read even without a list, so that callers can restore the indent in the same way whether or
  // not they print.
  const double indent = Qlt_Get_Indent();
  if (list == nullptr) return indent;
  Qlt_Printf(list, "%s", P);
  if (level >= 1) Qlt_Printf(list, "%s", "╬_"_cp);
  Qlt_Printf(list, "%s%s", text, place);
  if (level <= 0) Qlt_Printf(list, ":  ");
  if (level >= 1) Qlt_Printf(list, "\n");
  if (level >= 2) Qlt_Set_Indent(indent + 0.3);
  return indent;
}

// The design resistance of the plate check: tension or compression by the switches, else shear.
double Plate_Resistance(const PlateCheck& c) {
  if (c.tension) return c.N_t_Rd;
  if (c.compression) return c.N_c_Rd;
  return c.V_Rd;
}

// Input check and resistances of a plate; F_Rd 0 after an input error. Gives 1 on an error.
int Run_Plate_Check(PlateCheck* check, std::FILE* list, int detail, std::FILE* calc_list,
                    double* F_Rd) {
  *F_Rd = 0.0;
  // An input error leaves the resistance at 0, for which Section_Verdict forms no utilisation. A
  // failure in the calculation below still hands on the resistance found, together with the error.
  if (Check_Plate_Input(check, list, 0, 0) != 0) return 1;
  const int error = Calc_Plate_Check(check, calc_list, detail) != 0 ? 1 : 0;
  *F_Rd = Plate_Resistance(*check);
  return error;
}

// The geometry and forces of one rib.
struct Rib {
  // b_R and l_R are the rib's width and length, r_R the corner cut, b_1 and l_1 what remains in
  // contact with flange and web. e_F and e_H are the lever arms of F and H. k_w is the part of the
  // force left to the welds beside contact, with 0 standing for no relief.
  double b_max, b_R, t_R, l_R, r_R, b_1, l_1, e_F, e_H, k_w;
  // Two-sided means joined to one flange and the web; otherwise the rib reaches the opposite
  // flange too.
  bool two_sided, given_width, given_length, rolled;
  // F is the force on one rib, F_w the part of the whole load that goes straight into the web, and
  // H the horizontal force that balances the offset of F.
  double F, F_w, H;
};

Rib Rib_Geometry(const ProfileRecord& g, int load_kind, const PlateRecord& rib, double c_st,
                 double F_Ed, int n, double contact_share) {
  Rib r{};
  r.b_max = Flange_Outstand_Width(&g);
  r.given_width = rib.b >= 0.01;
  // A width below 0.01 counts as not given, and the rib takes the full flange outstand. The length
  // below falls back to the clear depth between the flanges in the same way.
  r.b_R = r.given_width ? rib.b : r.b_max;
  r.t_R = rib.t;
  const double clear = g.h - g.t_fo - g.t_fu;
  r.given_length = rib.l >= 0.01;
  r.l_R = r.given_length ? rib.l : clear;
  r.rolled = g.rolled != 0;
  // c_st has three meanings: above 0.01 it is the corner cut itself, near zero the cut follows
  // from the root radius or the weld, and below -0.001 there is no cut, which the next block sets
  // by replacing the default found here.
  if (c_st > 0.01) {
    r.r_R = c_st;
  } else {
    r.r_R = r.rolled ? 1.5 * g.r_bottom : 2.121320343559643 * g.a_u;
  }
  if (c_st < -0.001) {
    r.r_R = 0.0;
    r.b_1 = r.b_R;
  } else {
    r.b_1 = r.b_R - r.r_R;
  }
  // A rib that ends more than 0.001 short of the opposite flange is two-sided.
  r.two_sided = r.l_R > 0.001 && r.l_R < g.h - 0.001 - (g.t_fo + g.t_fu);
  r.e_F = r.b_R - 0.5 * r.b_1;
  if (r.two_sided) {
    // One corner is cut here, two in the three-sided case below. There the opposite flange takes
    // the counterforce, so the lever arm is the whole rib length.
    r.l_1 = r.l_R - r.r_R;
    r.e_H = r.l_R - r.l_1 / 3.0;
  } else {
    r.l_1 = r.l_R - 2.0 * r.r_R;
    r.e_H = r.l_R;
  }
  // A contact share of 0.75 leaves 0.25 for the welds. For other load kinds the 0 makes
  // Contact_Factor give the full force.
  r.k_w = load_kind == kRibCompression ? 1.0 - contact_share : 0.0;
  const int ribs = std::max(n, 1);
  r.F = F_Ed / ribs;
  // In a rolled girder the flange strip over the web and its root radii carries its load past the
  // ribs. With b_fu = 200, t_w = 9 and r_bottom = 18 the factor is 155 / 200 = 0.775, so 400 kN on
  // two ribs gives 155 kN for one rib and F_w = 90 kN.
  if (r.rolled && g.b_fu > 0.001) r.F *= (g.b_fu - g.t_w - 2.0 * g.r_bottom) / g.b_fu;
  r.F_w = std::max(F_Ed - ribs * r.F, 0.0);
  // A vanishing lever arm gives no horizontal force instead of a division by zero.
  r.H = std::fabs(r.e_H) > 0.001 ? r.e_F * r.F / r.e_H : 0.0;
  return r;
}

const char* Load_Subscript(int load_kind) {
  switch (load_kind) {
    case kRibTension:
      return "t";
    case kRibKindD:
      return "d";
    default:
      return "c";
  }
}

void Print_Method_Line(std::FILE* list, bool directional) {
  Qlt_Printf(list, "%sDie Schweißnähte werden mit dem %s Verfahren nachgewiesen.\n"_cp, P,
             directional ? "richtungsbezogenen" : "vereinfachten");
}

// Level 1 prints the forces, level 2 and above the dimensions and lever arms as well. The formulas
// in the text repeat those of Rib_Geometry, so a change there has to be made here too. The indent
// is put back at the end.
void Print_Rib_Heading(std::FILE* list, int level, const Rib& r, int n, int load_kind,
                       double c_st, bool with_welds, bool directional, bool method_given) {
  if (list == nullptr) return;
  if (level >= 2 && with_welds && method_given) Print_Method_Line(list, directional);
  const double indent = Qlt_Get_Indent();
  if (level >= 1) Qlt_Printf(list, "%s%s", P, "╬_"_cp);
  if (level >= 2) {
    Qlt_Printf(list, "Abmessungen, Hebelarme, ");
    Qlt_Printf(list, "%s", "Kräfte"_cp);
    if (n > 1) Qlt_Printf(list, " je Rippe");
    Qlt_Printf(list, "\n");
    Qlt_Set_Indent(indent + 0.3);
    Qlt_Printf(list, "%s", P);
    if (r.given_width) {
      Qlt_Printf(list, "b╬\\R╬r = b╬\\st╬r = %.1lf mm,  "_cp, r.b_R);
    } else {
      Qlt_Printf(list, "b╬\\R╬r = %.1lf mm (maximale Breite),  "_cp, r.b_R);
    }
    Qlt_Printf(list, "b╬\\1╬r = b╬\\R╬r-r╬\\R╬r = %.1lf mm,  "_cp, r.b_1);
    Qlt_Printf(list, "e╬\\F╬r = b╬\\R╬r-0.5%sb╬\\1╬r = %.1lf mm"_cp, X, r.e_F);
    if (c_st > 0.001) {
      Qlt_Printf(list, "  mit  r╬\\R╬r = r╬\\st╬r = %.1lf mm"_cp, r.r_R);
    } else {
      Qlt_Printf(list, "  mit  r╬\\R╬r = %.1lf mm"_cp, r.r_R);
    }
    Qlt_Printf(list, "\n");
    if (r.two_sided) {
      Qlt_Printf(list, "%szweiseitiger Rippenanschluss:\n", P);
      Qlt_Printf(list, "%s", P);
      Qlt_Printf(list, "l╬\\R╬r = l╬\\st╬r = %.1lf mm,  "_cp, r.l_R);
      Qlt_Printf(list, "l╬\\1╬r = l╬\\R╬r-r╬\\R╬r = %.1lf mm,  "_cp, r.l_1);
      Qlt_Printf(list, "e╬\\H╬r = l╬\\R╬r-l╬\\1╬r/3 = %.1lf mm,  "_cp, r.e_H);
    } else {
      Qlt_Printf(list, "%sdreiseitiger Rippenanschluss:\n", P);
      Qlt_Printf(list, "%s", P);
      if (r.given_length) {
        Qlt_Printf(list, "l╬\\R╬r = l╬\\st╬r = %.1lf mm,  "_cp, r.l_R);
      } else {
        Qlt_Printf(list, "l╬\\R╬r = h-2%st╬\\f╬r = %.1lf mm,  "_cp, X, r.l_R);
      }
      Qlt_Printf(list, "l╬\\1╬r = l╬\\R╬r-2%sr╬\\R╬r = %.1lf mm,  "_cp, X, r.l_1);
      Qlt_Printf(list, "e╬\\H╬r = l╬\\R╬r = %.1lf mm,  "_cp, r.e_H);
    }
    Qlt_Printf(list, "t╬\\R╬r = %.1lf mm"_cp, r.t_R);
    Qlt_Printf(list, "\n");
  } else if (level == 1) {
    Qlt_Printf(list, "%s", "Kräfte"_cp);
    if (n > 1) Qlt_Printf(list, " je Rippe");
    Qlt_Printf(list, "\n");
  }
  if (level >= 1) {
    const char* sub = Load_Subscript(load_kind);
    Qlt_Printf(list, "%sF = ", P);
    if (n > 1) Qlt_Printf(list, "%.1lf%s", 1.0 / n, X);
    Qlt_Printf(list, "F╬\\%s,Ed╬r"_cp, sub);
    if (r.rolled) Qlt_Printf(list, " %s (b╬\\f╬r-2%sr-t╬\\w╬r)/b╬\\f╬r"_cp, X, X);
    Qlt_Printf(list, " = %.2lf kN", r.F / 1000.0);
    Qlt_Printf(list, ",  H = F %s e╬\\F╬r/e╬\\H╬r = %.2lf kN"_cp, X, r.H / 1000.0);
    Qlt_Printf(list, "\n");
    if (r.F_w > 0.1) {
      Qlt_Printf(list, "%sSteglastanteil F╬\\%s,Ed╬r-%d%sF = %.2lf kN\n"_cp, P, sub, n, X,
                 r.F_w / 1000.0);
    }
  }
  Qlt_Set_Indent(indent);
}

// A rib cross-section as a plate of width b: tension with net width for a tension rib, else
// compression in class k (class 4 with effective width b). Shear with net width when asked.
PlateCheck Rib_Plate(const PlateRecord& rib, double t, double b, double gamma_M0, int load_kind,
                     int k, bool shear) {
  // Shear goes before the load kind: a rib checked in shear sets neither tension nor compression,
  // and Plate_Resistance then falls through to V_Rd.
  PlateCheck c;
  Init_Plate_Check(&c);
  c.standard_factors = 0;
  c.gamma_M0 = gamma_M0;
  c.t = t;
  c.b = b;
  Copy_Material(&rib.material, &c.material);
  if (shear) {
    c.shear = 1;
    c.b_net = b;
  } else if (load_kind == kRibTension) {
    c.tension = 1;
    c.b_net = b;
  } else {
    c.compression = 1;
    c.section_class = k;
    if (k == 4) c.b_eff = b;
  }
  return c;
}

// Design value against resistance (kN, or kN/m per length of one weld); gives the utilisation
// (0 when not formed).
double Section_Verdict(std::FILE* list, double F_Ed, double F_Rd, bool per_length = false) {
  // Written as a negated condition so that a NaN on either side also ends here with 0 and no
  // printed line.
  if (!(F_Ed > 0.001 && F_Rd > 0.001)) return 0.0;
  // A ratio of 1.0005 becomes 1.0 before printing, so the mark agrees with the value returned.
  const double U = Snap(F_Ed / F_Rd);
  Verdict(list, F_Ed, F_Rd, U, per_length);
  return std::max(U, 0.0);
}

// A part the welds join: a material with a thickness.
PlateRecord Part_Plate(const MaterialRecord& material, double t) {
  PlateRecord p;
  Init_Plate(&p);
  Copy_Material(&material, &p.material);
  p.t = t;
  return p;
}

// The directional check of one weld under forces per length (N/m) normal and parallel to it.
struct DirectionalWeld {
  WeldConnection c;
  SafetyFactors factors;
};

void Init_Directional(DirectionalWeld* d, double gamma_M2) {
  Init_Weld_Connection(&d->c);
  Clear_Safety_Factors(&d->factors);
  d->factors.gamma_M2 = gamma_M2;
  // Points into the same struct, so a DirectionalWeld must stay where it was initialised; a copy
  // would still refer to the factors of the first one.
  d->c.factors = &d->factors;
  Set_Weld_Defaults(&d->c.weld);
  d->c.weld.theta = 90.0;
  d->c.weld.l_w = 0.0;
  d->c.side = 1;
  d->c.filler = 0;
  d->c.flags = kWeldDirectional;
  d->c.force_mode = kWeldForcesPerLength;
  d->c.forces = 1;
}

// Gives 1 when the weld check failed or could not be made; the utilisation goes to U.
int Run_Directional(DirectionalWeld* d, const PlateRecord& part_1, const PlateRecord& part_2,
                    double a, double F_sigma, double F_tau, std::FILE* list, int level,
                    double* U) {
  WeldConnection& c = d->c;
  Copy_Plate(&part_1, &c.plate_1);
  Copy_Plate(&part_2, &c.plate_2);
  c.weld.a = a;
  // The forces, plates and throat are set anew in this function, which lets one initialised weld
  // serve several seams in turn. The force across the weld goes to sigma, the one along it to tau
  // parallel, and there is none for the third direction.
  c.F_sigma_s = F_sigma;
  c.F_tau_s = 0.0;
  c.F_tau_p = F_tau;
  c.F_resultant = std::sqrt(F_sigma * F_sigma + F_tau * F_tau);
  // U_max is handed on whatever the result, so the caller has to keep the error as well.
  const int error = Calc_Weld_Connection(&c, list, level, 0, "") != 0 ? 1 : 0;
  *U = c.U_max;
  return error;
}

// The simplified weld component; its resistance is per length of both welds of a two-sided
// fillet weld, halved here to compare with the force on one weld.
struct SimplifiedWeld {
  PlateWeldConnection c;
};

void Init_Simplified(SimplifiedWeld* s, double gamma_M2, int method) {
  Init_Plate_Weld_Connection(&s->c);
  s->c.standard_factor = 0;
  s->c.gamma_M2 = gamma_M2;
  // A negative method means that none was given and is handled as method 0.
  s->c.method = std::max(method, 0);
  Set_Weld_Defaults(&s->c.weld);
  s->c.weld.theta = 90.0;
  s->c.weld.l_w = 0.0;
  s->c.filler = 0;
}

// Gives 1 on an input error or a failure; F_Rd receives the resistance per length of one weld.
int Run_Simplified(SimplifiedWeld* s, const PlateRecord& part_1, const PlateRecord& part_2,
                   double a, std::FILE* list, int level, double* F_Rd) {
  PlateWeldConnection& c = s->c;
  Copy_Plate(&part_1, &c.plate_1);
  Copy_Plate(&part_2, &c.plate_2);
  c.weld.a = a;
  *F_Rd = 0.0;
  // The resistance stays 0 after an input error, which the caller uses to tell it from a failed
  // calculation that still gave a value.
  if (Check_Plate_Weld_Input(&c, list, 0, 0) != 0) return 1;
  const int error = Calc_Plate_Weld_Connection(&c, list, level) != 0 ? 1 : 0;
  // Side 0 of a fillet weld stands for welds on both faces of the plate. A resistance of 800 kN/m
  // then becomes 400 kN/m for one weld, to match forces that are already halved. A butt weld is
  // not halved.
  const bool both_welds = c.weld.kind == kWeldFillet && c.side == 0;
  *F_Rd = both_welds ? c.F_w_Rd / 2.0 : c.F_w_Rd;
  return error;
}

// Before a weld check: the contact share relieves the welds of a compression rib.
double Contact_Factor(std::FILE* list, double k_w, double contact_share) {
  // Values at or near 0 and 1 mean no relief and print nothing. A contact share of 0.75 gives k_w
  // = 0.25, prints 75% and returns 0.25.
  if (!(k_w > 0.001 && k_w < 0.999)) return 1.0;
  if (list != nullptr) {
    Qlt_Printf(list, "%s%.0lf%% Spannungsabtrag über Druckkontakt\n"_cp, P, contact_share * 100.0);
  }
  return k_w;
}

}  // namespace

// Gives 1 on an error, which the caller must check besides U: after a null argument or a failed
// class check U is 0 though nothing was verified. F_w receives the load going directly into the
// web. Later errors are gathered while the remaining sections and welds are still checked, so U
// can then hold a partial result.
int Check_Rib_Welds(const ProfileRecord* girder, int load_kind, int sections, int method,
                    double F_Ed, int n, const PlateRecord* rib, double c_st, double a_f,
                    double a_w, double contact_share, int, int, double gamma_M0, double gamma_M2,
                    double* U, double* F_w, std::FILE* print_list, int level) {
  if (U != nullptr) *U = 0.0;
  if (F_w != nullptr) *F_w = 0.0;
  if (girder == nullptr || rib == nullptr) return 1;
  const ProfileRecord& g = *girder;
  std::FILE* list = print_list;
  const int ribs = std::max(n, 1);
  const Rib r = Rib_Geometry(g, load_kind, *rib, c_st, F_Ed, ribs, contact_share);
  // Set before the class check, so the web's share is known even when the check ends early.
  if (F_w != nullptr) *F_w = r.F_w;
  const bool directional = method == kWeldMethodDirectional;
  const bool with_welds = a_f > 0.1 || a_w > 0.1;
  const bool column = load_kind == kRibAtColumn;
  const char* at_flange = column ? " an der Stütze"_cp : " am Flansch";
  const char* at_web = column ? " am Träger"_cp : " am Steg";
  int error = 0;

  Print_Rib_Heading(list, level, r, ribs, load_kind, c_st, with_welds, directional, method >= 0);

  // Cross-section class of a rib in compression; class 4 ends the check.
  int k = 1;
  // A two-sided rib may be shorter than it is wide, and the smaller dimension then decides its
  // class.
  const double b_c = r.two_sided ? std::min(r.b_R, r.l_R) : r.b_R;
  if (load_kind != kRibTension) {
    if (Check_Stiffener_Class(b_c, r.t_R, &rib->material, r.F, gamma_M0, list, level) != 0) {
      return 1;
    }
    // The same input again, this time without a list, just to get the class number for the section
    // checks.
    k = Classify_Plate_Part(1, b_c, r.t_R, &rib->material, r.F, gamma_M0, nullptr, 0);
  }

  // The weld can run round the rib's end only if its throat still fits on the flange. With b_max =
  // 95 and a_f = 5 the note appears for a rib wider than 90.1 mm. It does not count as an error.
  if (list != nullptr && level >= 1 && c_st > 0.001 &&
      (r.b_R < 0.1 || r.b_R > r.b_max - a_f + 0.1)) {
    Qlt_Printf(list,
               "%sHinweis: b╬\\R╬r > %.1lf mm  ê  Umschweißung nicht möglich, auf Korrosionsschutz achten %s\n"_cp,
               P, r.b_max - a_f, Mark_Exclaim_Violet());
  }

  double U_R = 0.0;
  // At level 0 the plate calculation stays silent, while input errors and the verdict line still
  // go to the list.
  std::FILE* calc_list = level != 0 ? list : nullptr;
  // The cross-section at the flange.
  if (sections == kRibBothSections || sections == kRibFlangeSection) {
    const double indent = Block_Heading(list, level, "Querschnitt", at_flange);
    PlateCheck check = Rib_Plate(*rib, r.t_R, r.b_1, gamma_M0, load_kind, k, false);
    double F_Rd = 0.0;
    error |= Run_Plate_Check(&check, list, 0, calc_list, &F_Rd);
    // F acts normal to this section and H along it, so H enters with the factor 3 of the
    // equivalent stress. F = 100 kN and H = 42.9 kN give 124.6 kN, compared with the normal force
    // resistance over b_1.
    const double design = std::sqrt(r.F * r.F + 3.0 * r.H * r.H);
    if (list != nullptr && level >= 1) {
      Qlt_Printf(list, "%s", P);
      Qlt_Printf(list, "Bemessungsgröße:  F╬\\Ed╬r = (F² + 3%sH²)╬/1/2╬r = %.2lf kN"_cp, X,
                 design / 1000.0);
      Qlt_Printf(list, "\n");
    }
    U_R = Section_Verdict(list, design, F_Rd);
    Qlt_Set_Indent(indent);
  }
  // The cross-section at the web: compression (or tension) over l_1 of a two-sided rib, shear
  // of a rib that also bears on the opposite flange.
  if (sections == kRibBothSections || sections == kRibWebSection) {
    const double indent = Block_Heading(list, level, "Querschnitt", at_web);
    PlateCheck check = Rib_Plate(*rib, r.t_R, r.l_1, gamma_M0, load_kind, k, !r.two_sided);
    double F_Rd = 0.0;
    error |= Run_Plate_Check(&check, list, 0, calc_list, &F_Rd);
    double design = r.F;
    // At the web the roles change: F acts along the section and H normal to it. The same 100 kN
    // and 42.9 kN give 178.4 kN. A three-sided rib keeps the plain F and is compared with the
    // shear resistance, as the opposite flange takes H.
    if (r.two_sided) design = std::sqrt(3.0 * r.F * r.F + r.H * r.H);
    if (list != nullptr && level >= 1) {
      Qlt_Printf(list, "%s", P);
      if (r.two_sided) {
        Qlt_Printf(list, "Bemessungsgröße:  F╬\\Ed╬r = (H² + 3%sF²)╬/1/2╬r = %.2lf kN"_cp, X,
                   design / 1000.0);
      } else {
        Qlt_Printf(list, "Bemessungsgröße:  F╬\\Ed╬r = F = %.2lf kN"_cp, design / 1000.0);
      }
      Qlt_Printf(list, "\n");
    }
    U_R = std::max(U_R, Section_Verdict(list, design, F_Rd));
    Qlt_Set_Indent(indent);
  }

  if (with_welds) {
    // The weld components print one level lower than the rest of the check.
    const int weld_level = std::max(level - 1, 0);
    const PlateRecord rib_part = Part_Plate(rib->material, r.t_R);
    if (directional) {
      DirectionalWeld weld;
      Init_Directional(&weld, gamma_M2);
      // Forces per length of one weld: F/2 per mm of weld, times 1000.
      const double F = 500.0 * r.F, H = 500.0 * r.H;
      // The weld between the girder plate of thickness t and the rib under the forces per length,
      // relieved by contact.
      auto check_seam = [&](double t, double a, double F_sigma, double F_tau) {
        // The relief acts on both force components alike. The design forces printed before the
        // call are those without relief.
        const double relief = Contact_Factor(list, r.k_w, contact_share);
        double u = 0.0;
        error |= Run_Directional(&weld, Part_Plate(g.material, t), rib_part, a, relief * F_sigma,
                                 relief * F_tau, list, weld_level, &u);
        U_R = std::max(U_R, u);
      };
      if (a_f > 0.1) {
        const double indent = Block_Heading(list, level, "Schweißnähte"_cp, at_flange);
        // At the flange F is normal to the weld and H runs along it. F = 100 kN on b_1 = 80 gives
        // 500 * 100000 / 80 = 625000 N/m, or 625 kN/m. If no length is left after the corner cut,
        // the force per length is 0.
        const double F_sigma = r.b_1 > 0.001 ? F / r.b_1 : 0.0;
        const double F_tau = r.b_1 > 0.001 ? H / r.b_1 : 0.0;
        if (list != nullptr && level >= 1) {
          if (level >= 2) Qlt_Printf(list, "%sKehlnaht mit a = %.1lf mm\n", P, a_f);
          Qlt_Printf(list, "%s", P);
          Qlt_Printf(list, "Bemessungsgrößen:  F╬\\Ed╬r(╠╬\\%s╬r) = F / (2%sb╬\\1╬r) = %.2lf kN/m"_cp,
                     "s", X, F_sigma / 1000.0);
          Qlt_Printf(list, ",  F╬\\Ed╬r(Í╬\\%s╬r) = H / (2%sb╬\\1╬r) = %.2lf kN/m"_cp, "p", X,
                     F_tau / 1000.0);
          if (level == 1) Qlt_Printf(list, ",  b╬\\1╬r = %.1lf mm"_cp, r.b_1);
          Qlt_Printf(list, "\n");
        }
        check_seam(g.t_fu, a_f, F_sigma, F_tau);
        Qlt_Set_Indent(indent);
      }
      if (a_w > 0.1) {
        const double indent = Block_Heading(list, level, "Schweißnähte"_cp, at_web);
        const double l_1 = r.l_1 > 0.001 ? r.l_1 : 0.0;
        // At the web H is the normal force, present just for a two-sided rib, and F runs along the
        // weld. F = 100 kN on l_1 = 180 gives 277.8 kN/m.
        const double F_sigma = r.two_sided && l_1 > 0.0 ? H / l_1 : 0.0;
        const double F_tau = l_1 > 0.0 ? F / l_1 : 0.0;
        if (list != nullptr && level >= 1) {
          if (level >= 2) Qlt_Printf(list, "%sKehlnaht mit a = %.1lf mm\n", P, a_w);
          Qlt_Printf(list, "%s", P);
          if (r.two_sided) {
            Qlt_Printf(list,
                       "Bemessungsgrößen:  F╬\\Ed╬r(╠╬\\%s╬r) = H / (2%sl╬\\1╬r) = %.2lf kN/m"_cp, "s",
                       X, F_sigma / 1000.0);
            Qlt_Printf(list, ",  F╬\\Ed╬r(Í╬\\%s╬r) = F / (2%sl╬\\1╬r) = %.2lf kN/m"_cp, "p", X,
                       F_tau / 1000.0);
          } else {
            Qlt_Printf(list, "Bemessungsgröße:  F╬\\Ed╬r(Í╬\\%s╬r) = F / (2%sl╬\\1╬r) = %.2lf kN/m"_cp,
                       "p", X, F_tau / 1000.0);
          }
          if (level == 1) Qlt_Printf(list, ",  l╬\\1╬r = %.1lf mm"_cp, r.l_1);
          Qlt_Printf(list, "\n");
        }
        check_seam(g.t_w, a_w, F_sigma, F_tau);
        Qlt_Set_Indent(indent);
      }
    } else {
      SimplifiedWeld weld;
      Init_Simplified(&weld, gamma_M2, method);
      // The simplified method takes the resultant regardless of its direction. F = 100 kN and H =
      // 42.9 kN give 108.8 kN, or 680 kN/m on each of two welds with b_1 = 80.
      const double resultant = std::sqrt(r.F * r.F + r.H * r.H);
      struct Seam {
        double a;
        double t;
        const char* place;
        double F_Ed;  // N/m on one weld
        // This format takes the multiplication sign and then the force in kN/m; length_text takes
        // the length alone. New texts must keep these arguments.
        const char* formula;
        const char* length_text;
        double length;
      };
      // Lengths of 0.001 or less become 0 to avoid the division, while the table below keeps the
      // unclamped length for printing.
      const double b_1 = r.b_1 > 0.001 ? r.b_1 : 0.0;
      const double l_1 = r.l_1 > 0.001 ? r.l_1 : 0.0;
      const double web_force = r.two_sided ? resultant : r.F;
      const Seam seams[2] = {
          {a_f, g.t_fu, at_flange, b_1 > 0.0 ? 500.0 * resultant / b_1 : 0.0,
           "Bemessungsgröße:  F╬\\Ed╬r = (F² + H²)╬/1/2╬r / (2%sb╬\\1╬r) = %.2lf kN/m"_cp,
           ",  b╬\\1╬r = %.1lf mm"_cp, r.b_1},
          {a_w, g.t_w, at_web, l_1 > 0.0 ? 500.0 * web_force / l_1 : 0.0,
           r.two_sided ? "Bemessungsgröße:  F╬\\Ed╬r = (F² + H²)╬/1/2╬r / (2%sl╬\\1╬r) = %.2lf kN/m"_cp
                       : "Bemessungsgröße:  F╬\\Ed╬r = F / (2%sl╬\\1╬r) = %.2lf kN/m"_cp,
           ",  l╬\\1╬r = %.1lf mm"_cp, r.l_1},
      };
      for (const Seam& s : seams) {
        if (!(s.a > 0.1)) continue;
        const double indent = Block_Heading(list, level, "Schweißnähte"_cp, s.place);
        if (list != nullptr && level >= 2) Qlt_Printf(list, "%sKehlnaht mit a = %.1lf mm\n", P, s.a);
        double F_Rd = 0.0;
        const int weld_error =
            Run_Simplified(&weld, rib_part, Part_Plate(g.material, s.t), s.a, list, weld_level, &F_Rd);
        error |= weld_error;
        // Without a resistance there is nothing to compare, so the seam is left with its indent
        // restored. If the calculation failed but gave a resistance, the verdict is still formed.
        if (weld_error != 0 && F_Rd <= 0.0) {
          Qlt_Set_Indent(indent);
          continue;
        }
        const double weld_indent = Qlt_Get_Indent();
        // The lower weld level makes this heading appear from level 3 on.
        if (list != nullptr && weld_level >= 2) {
          Qlt_Printf(list, "%s╬HNachweis\n"_cp, P);
          Qlt_Set_Indent(weld_indent + 0.3);
        }
        if (list != nullptr && level >= 1) {
          Qlt_Printf(list, "%s", P);
          Qlt_Printf(list, s.formula, X, s.F_Ed / 1000.0);
          if (level == 1) Qlt_Printf(list, s.length_text, s.length);
          Qlt_Printf(list, "\n");
        }
        // The printed force is the unrelieved one; the relief enters the comparison here. With a
        // contact share of 0.75, 680 kN/m becomes 170 kN/m.
        const double design = s.F_Ed * Contact_Factor(list, r.k_w, contact_share);
        U_R = std::max(U_R, Section_Verdict(list, design, F_Rd, true));
        Qlt_Set_Indent(indent);
      }
    }
  }
  if (U != nullptr) *U = U_R;
  return error;
}

// force_kind 0 is tension and 1 compression. With another value the plate's section gets no
// resistance and no verdict, and U comes from the welds alone. As for the ribs, the return value
// has to be checked besides U.
int Check_Plate_Welds(const ProfileRecord* girder, int force_kind, int method, double F_Ed,
                      const PlateRecord* plate, int butt_weld, double a_f, double a_w, int, int,
                      double gamma_M0, double gamma_M2, double* U, std::FILE* print_list,
                      int level) {
  if (U != nullptr) *U = 0.0;
  if (girder == nullptr || plate == nullptr) return 1;
  const ProfileRecord& g = *girder;
  std::FILE* list = print_list;
  const double t_k = plate->t;
  // A width below 0.1 counts as not given and is replaced by the width of the top flange.
  const double b_k = plate->b >= 0.1 ? plate->b : g.b_fo;
  const double l_k = plate->l;
  const bool directional = method == kWeldMethodDirectional;
  const bool with_welds = a_f > 0.1 || a_w > 0.1;
  const double indent = Qlt_Get_Indent();
  int error = 0;
  double U_max = 0.0;

  if (list != nullptr) {
    if (level >= 2) {
      if (with_welds) Print_Method_Line(list, directional);
      Qlt_Printf(list, "%s%s", P, "╬_Abmessungen\n"_cp);
      Qlt_Set_Indent(indent + 0.3);
      Qlt_Printf(list, "%s", P);
      Qlt_Printf(list, "t╬\\k╬r = %.1lf mm, "_cp, t_k);
      Qlt_Printf(list, "b╬\\k╬r = %.1lf mm,  "_cp, b_k);
      Qlt_Printf(list, "l╬\\k╬r = %.1lf mm\n"_cp, l_k);
      Qlt_Set_Indent(indent);
    }
  }
  // The returned indent is not needed, as the one saved at the start is restored after the section
  // check.
  Block_Heading(list, level, "Querschnitt", "");

  // The plate's cross-section.
  PlateCheck check;
  Init_Plate_Check(&check);
  check.standard_factors = 0;
  check.gamma_M0 = gamma_M0;
  check.gamma_M2 = gamma_M2;
  check.t = t_k;
  check.b = b_k;
  Copy_Material(&plate->material, &check.material);
  // The section is checked with the full force; F is reduced for the welds only after that
  // verdict.
  double F = F_Ed;
  if (force_kind == 0) {
    check.tension = 1;
    check.b_net = b_k;
  } else if (force_kind == 1) {
    const int k = Classify_Plate_Part(1, b_k, t_k, &plate->material, F, gamma_M0,
                                      level >= 2 ? list : nullptr, level);
    if (list != nullptr && level >= 1) {
      Qlt_Printf(list, "\n");
      if (k == 4) {
        Qlt_Printf(list, "%sHinweis: Drucksteife in Querschnittsklasse 4 %s\n", P,
                   Mark_Exclaim_Red());
      }
    }
    check.compression = 1;
    check.section_class = k;
    // In class 4 the full width is used as the effective width, and the list carries a note from
    // level 1 on.
    if (k == 4) check.b_eff = b_k;
  }
  double F_Rd = 0.0;
  if (force_kind == 0 || force_kind == 1) {
    error |= Run_Plate_Check(&check, list, std::max(level - 1, 0), level >= 1 ? list : nullptr,
                             &F_Rd);
  }
  if (list != nullptr && level >= 2) {
    Qlt_Printf(list, "%s", P);
    Qlt_Printf(list, "Bemessungsgröße:  F╬\\Ed╬r = %.2lf kN"_cp, F / 1000.0);
    Qlt_Printf(list, "\n");
  }
  U_max = Section_Verdict(list, F, F_Rd);
  Qlt_Set_Indent(indent);

  const bool rolled = g.rolled != 0;
  // Fillet welds of a rolled girder leave out the strip over the web and its radii. With b_fu =
  // 200, t_w = 9 and r = 18, a force of 400 kN drops to 310 kN. A butt weld keeps the full force.
  if (rolled && !butt_weld && g.b_fu > 0.001) F *= (g.b_fu - g.t_w - 2.0 * g.r) / g.b_fu;
  const int weld_level = std::max(level - 1, 0);
  const PlateRecord own = Part_Plate(plate->material, t_k);
  // One weld between the girder part and the plate under its force per length (normal or along
  // the weld), by the method; gives its utilisation.
  auto seam = [&](const PlateRecord& part, bool butt, double a, double F_sigma, double F_tau) {
    double u = 0.0;
    if (directional) {
      // Created afresh for each seam, so the butt weld settings of the flange do not carry over to
      // the web.
      DirectionalWeld weld;
      Init_Directional(&weld, gamma_M2);
      if (butt) {
        weld.c.weld.kind = kWeldButt;
        weld.c.weld.full_penetration = 1;
      }
      error |= Run_Directional(&weld, part, own, a, F_sigma, F_tau, list, weld_level, &u);
      // The directional component forms its own utilisation, so no verdict follows here.
      return u;
    }
    SimplifiedWeld weld;
    Init_Simplified(&weld, gamma_M2, method);
    if (butt) {
      weld.c.weld.kind = kWeldButt;
      weld.c.weld.full_penetration = 1;
      weld.c.side = 1;
    }
    double F_w_Rd = 0.0;
    error |= Run_Simplified(&weld, own, part, a, list, weld_level, &F_w_Rd);
    // The callers pass one of the two forces as 0, so the sum is simply the force that acts.
    return Section_Verdict(list, F_sigma + F_tau, F_w_Rd, true);
  };

  // Weld to the top flange.
  if (a_f > 0.1) {
    const double block = Block_Heading(list, level, directional ? "Schweißnähte Flansch"_cp
                                                                : "Schweißnaht Flansch"_cp, "");
    // A butt weld carries the whole force, a fillet weld half of it as there are two. F = 200 kN
    // on b_k = 150 gives 1333 kN/m for the butt weld and 667 kN/m for one fillet weld.
    const double F_sigma = b_k > 0.001 ? 1000.0 * (butt_weld ? F : 0.5 * F) / b_k : 0.0;
    if (list != nullptr && level >= 1) {
      if (level >= 2) {
        if (butt_weld) {
          Qlt_Printf(list, "%sdurchgeschweißte Stumpfnaht\n"_cp, P);
        } else {
          Qlt_Printf(list, "%sbeidseitige Kehlnaht mit a = %.1lf mm\n", P, a_f);
        }
        Qlt_Printf(list, "%sF = ", P);
        Qlt_Printf(list, "%s", "F╬\\t,Ed╬r"_cp);
        if (rolled && !butt_weld) Qlt_Printf(list, " %s (b╬\\f╬r-2%sr-t╬\\w╬r)/b╬\\f╬r"_cp, X, X);
        Qlt_Printf(list, " = %.1lf kN\n", F / 1000.0);
      }
      Qlt_Printf(list, "%s", P);
      Qlt_Printf(list, "%s", directional ? "Bemessungsgröße:  F╬\\Ed╬r(╠╬\\s╬r) = "_cp
                                         : "Bemessungsgröße:  F╬\\Ed╬r = "_cp);
      if (!butt_weld) Qlt_Printf(list, "0.5%s", X);
      Qlt_Printf(list, "F / b╬\\z╬r = %.2lf kN/m"_cp, F_sigma / 1000.0);
      if (level >= 2) {
        Qlt_Printf(list, ",  b╬\\z╬r = %.1lf mm"_cp, b_k);
      } else {
        Qlt_Printf(list, ",  F = %.1lf kN", F / 1000.0);
      }
      Qlt_Printf(list, "\n");
    }
    // For a butt weld the plate thickness takes the place of the throat.
    U_max = std::max(U_max, seam(Part_Plate(g.material, g.t_fo), butt_weld != 0, butt_weld ? t_k : a_f,
                                 F_sigma, 0.0));
    Qlt_Set_Indent(block);
  }

  // Welds to the web along the clear web depth.
  if (a_w > 0.1) {
    const double block = Block_Heading(list, level, "Schweißnähte am Steg"_cp, "");
    // Read from the girder's derived values, which must be filled beforehand. With d_w at 0 the
    // force per length becomes 0, and the simplified method then forms no verdict.
    const double d_w = g.values.d_w;
    const double F_tau = d_w > 0.001 ? 1000.0 * F / (2.0 * d_w) : 0.0;
    if (list != nullptr && level >= 1) {
      if (level >= 2) Qlt_Printf(list, "%sKehlnaht mit a = %.1lf mm\n", P, a_w);
      Qlt_Printf(list, "%s", P);
      Qlt_Printf(list, "%s", directional ? "Bemessungsgröße:  F╬\\Ed╬r(Í╬\\p╬r) = F / "_cp
                                         : "Bemessungsgröße:  F╬\\Ed╬r = F / "_cp);
      Qlt_Printf(list, "(2%sd╬\\w╬r)"_cp, X);
      Qlt_Printf(list, " = %.2lf kN/m", F_tau / 1000.0);
      Qlt_Printf(list, ",  F = %.1lf kN", F / 1000.0);
      if (level >= 2) Qlt_Printf(list, ",  d╬\\w╬r = %.1lf mm"_cp, d_w);
      Qlt_Printf(list, "\n");
    }
    // The web welds are fillet welds even when the flange has a butt weld, and F runs along them:
    // 200 kN on d_w = 250 gives 400 kN/m on one weld.
    U_max = std::max(U_max, seam(Part_Plate(g.material, g.t_w), false, a_w, 0.0, F_tau));
    Qlt_Set_Indent(block);
  }
  if (U != nullptr) *U = U_max;
  return error;
}
