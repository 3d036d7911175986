// The print blocks of the weld-line check: weld list, design forces, section values, end points,
// stresses, extremes, the head of the verification and the result.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "base/print/list_output.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "connections/weld.h"
#include "material/weld_line/weld_line_internal.h"

namespace weld_line {

namespace {

// Values within kTolerance of zero count as absent, whatever their sign. The print functions use
// this test to drop forces, stresses and whole columns.
bool Loaded(double value) { return std::fabs(value) > kTolerance; }

const char* Plural(const LineSection& ls) { return ls.line_mode ? "Linien" : "Nähte"_cp; }

// Whether the weld number of the position is shown as a reference to its partner.
int Shown_Partner(const LineSection& ls, int position) {
  // A negative result means the weld is printed with its own data. Callers therefore test for >= 0
  // before using it as an index into s.n.
  return ls.symmetric ? Symmetric_Partner(position) : -1;
}

}  // namespace

// Counts in steps of 0.3, the unit of the character tabs. From detail 2 on the blocks are indented
// by a further 0.3, which is included here because callers ask before they raise the indent. With
// an indent of 0.6 the result is 2 at detail 1 and 3 at detail 2.
double Tab_Base(int detail) { return (Qlt_Get_Indent() + (detail >= 2 ? 0.3 : 0.0)) / 0.3; }

// Offsets count from p, normally the result of Tab_Base. At most eight stops fit: the loop and the
// count passed on are both limited, so further offsets are dropped.
void Set_Character_Tabs(double p, const double* offsets, int count) {
  double positions[8] = {};
  for (int k = 0; k < count && k < 8; ++k) positions[k] = p + offsets[k];
  Qlt_Set_Tabs(2, nullptr, positions, std::min(count, 8));
}

// Sorts by weld number without a sorted list: for each number from 1 to 12 all faces are searched,
// so a weld numbered outside that range is not listed. Faces sharing a number appear one after the
// other in face order.
void Print_Weld_List(const WeldLineSection& s, const LineSection& ls, std::FILE* list,
                     bool beside_drawing) {
  const char* const P = Print_Line_Prefix;
  for (int number = 1; number <= 12; ++number) {
    for (int k = 0; k < ls.face_count; ++k) {
      const int position = ls.faces[k].position;
      const WeldLine& line = ls.lines[position];
      if (s.n[position] != number) continue;
      // The list next to the drawing leaves out welds without a position there; a negative depth v
      // marks a point that does not exist.
      if (beside_drawing && !(line.placed && line.v[0] > -kTolerance)) continue;
      if (beside_drawing)
        Qlt_Printf(list, "%s╬t%s %d: "_cp, P, ls.word, number);
      else
        Qlt_Printf(list, "%s%s %d: ", P, ls.word, number);
      const int partner = Shown_Partner(ls, position);
      if (partner >= 0) {
        Qlt_Printf(list, "╬tsiehe %s %d"_cp, ls.word, s.n[partner]);
      } else {
        // A weld that was not placed still gets its row in the full list, with 0.0 for thickness
        // and length.
        Qlt_Printf(list, "╬ta╬\\w╬r = %.1lf mm"_cp, line.placed ? line.a : 0.0);
        Qlt_Printf(list, "╬tl╬\\w╬r = %.1lf mm"_cp, line.placed ? line.l : 0.0);
      }
      Qlt_Printf(list, "\n");
    }
  }
}

// Forces and the closed-section note need detail 1 or more, but the message that the torsional
// moment is ignored appears at detail 0 too. The raised indent applies to these notes as well and
// is put back at the end.
void Print_Design_Forces(const WeldLineSection& s, const LineSection& ls,
                         const PrintSwitches& out) {
  std::FILE* const list = out.list;
  const char* const P = Print_Line_Prefix;
  if (!list) return;
  const double indent = Qlt_Get_Indent();
  if (out.detail >= 1) {
    Qlt_Printf(list, "%s╬HBemessungsgrößen bezogen auf den Schwerpunkt des Profils:\n"_cp, P);
    if (out.detail >= 2) Qlt_Set_Indent(indent + 0.3);
    struct Force {
      const char* format;
      double value;
    };
    // The stored values are in N and Nmm, hence the factors 0.001 and 1e-6: 125000 N prints as
    // 125.00 kN, and 3500000 Nmm as 3.50 kNm.
    const Force forces[6] = {{"N╬\\Ed╬r = %.2lf kN"_cp, s.N_Ed * 0.001},
                             {"M╬\\y,Ed╬r = %.2lf kNm"_cp, s.M_y_Ed * 1e-6},
                             {"V╬\\z,Ed╬r = %.2lf kN"_cp, s.V_z_Ed * 0.001},
                             {"M╬\\z,Ed╬r = %.2lf kNm"_cp, s.M_z_Ed * 1e-6},
                             {"V╬\\y,Ed╬r = %.2lf kN"_cp, s.V_y_Ed * 0.001},
                             {"M╬\\x,Ed╬r = %.2lf kNm"_cp, s.M_x_Ed * 1e-6}};
    // Collected in a string first, so that the comma stands only between forces that are really
    // printed, whichever of them are zero.
    std::string line;
    for (const Force& f : forces) {
      if (!Loaded(f.value)) continue;
      if (!line.empty()) line += ",  ";
      line += Format_Text(f.format, f.value);
    }
    Qlt_Printf(list, "%s%s\n", P, line.c_str());
  }
  if (ls.torsion_refused)
    Qlt_Printf(list,
               "%sDas Torsionsmoment kann von dem Linienquerschnitt nicht aufgenommen werden  ê  "_cp
               "%sM╬\\x,Ed╬r wird ignoriert !!%s\n"_cp,
               P, Markup_Red(), Markup_Colour_Off());
  if (out.detail >= 1 && ls.W_wt > 0.0 && ls.M_x != 0.0 && !s.all_round)
    Print_Violet_Note(list, "Das Torsionswiderstandsmoments W╬\\t,w╬r wird für ein geschlossenes "_cp
                            "Hohlprofil ermittelt"_cp);
  Qlt_Set_Indent(indent);
}

void Print_Section_Values(const WeldLineSection& s, const LineSection& ls,
                          const PrintSwitches& out) {
  std::FILE* const list = out.list;
  const char* const P = Print_Line_Prefix;
  if (!list || out.detail < 1) return;
  const ProfileRecord& p = s.profile;
  const double indent = Qlt_Get_Indent();
  if (out.detail >= 2) Qlt_Add_Space_Before(0.3);
  Qlt_Printf(list, "%s╬HQuerschnittswerte bezogen auf den Schwerpunkt des Linienquerschnitts:\n"_cp,
             P);
  if (out.detail >= 2) Qlt_Set_Indent(indent + 0.3);
  // The note on neglected fillets depends on the largest of the four radii, so one rounded corner
  // is enough. Flat bars, round bars and tubes never get it, and a rectangular hollow section gets
  // it only while e1 is within the tolerance.
  const double radius = std::max({p.r, p.r_bottom, p.r_2, p.r_2_bottom});
  const bool plain = p.type == kFlatBar || p.type == kRoundBar || p.type == kTube;
  if (s.all_round && p.rolled && radius > 0.1 && !plain &&
      (p.type != kRectangularHollow || ls.e1 <= kTolerance))
    Qlt_Printf(list, "%sBei umlaufender Schweißnaht werden die Ausrundungen nicht "_cp
                     "berücksichtigt.\n"_cp,
               P);
  // Lengths are held in mm: 0.01 turns mm² into cm² and 0.1 turns mm into cm, so 2400 mm² prints
  // as 24.00 cm². The shear areas by direction are shown only for shear model 0.
  if (ls.sum_A > kTolerance) {
    Qlt_Printf(list, "%s", P);
    Qlt_Printf(list, "▓A╬\\w╬r = %.2lf cm²,  "_cp, ls.sum_A * 0.01);
    if (s.shear_model == 0) {
      if (ls.A_wy > kTolerance) Qlt_Printf(list, "A╬\\w,y╬r = %.2lf cm²,  "_cp, ls.A_wy * 0.01);
      if (ls.A_wz > kTolerance) Qlt_Printf(list, "A╬\\w,z╬r = %.2lf cm²,  "_cp, ls.A_wz * 0.01);
    }
    Qlt_Printf(list, "▓l╬\\w╬r = %.1lf cm\n"_cp, ls.sum_l * 0.1);
  }
  // Any non-zero value opens this row, while each item below has its own tolerance test. The
  // centroid shift closes the row and carries the line end, so it must stay last.
  if (ls.I_wy != 0.0 || ls.I_wz != 0.0 || ls.W_wt != 0.0) {
    Qlt_Printf(list, "%s", P);
    if (ls.I_wy > kTolerance) Qlt_Printf(list, "I╬\\w,y╬r = %.2lf cm╬/4╬r,  "_cp, ls.I_wy * 1e-4);
    if (ls.I_wz > kTolerance) Qlt_Printf(list, "I╬\\w,z╬r = %.2lf cm╬/4╬r,  "_cp, ls.I_wz * 1e-4);
    if (std::fabs(ls.I_wyz) > kTolerance)
      Qlt_Printf(list, "I╬\\w,yz╬r = %.2lf cm╬/4╬r,  "_cp, ls.I_wyz * 1e-4);
    if (ls.W_wt > kTolerance) Qlt_Printf(list, "W╬\\w,t╬r = %.2lf cm·,  "_cp, ls.W_wt * 0.001);
    // Shifts up to 0.01 mm are set to plain zero. A rounding remainder such as -0.004 would
    // otherwise print as -0.0.
    auto shift = [](double value) { return std::fabs(value) > 0.01 ? value : 0.0; };
    // For a symmetric section the shift in y is left out and only the one in z is printed.
    if (!ls.symmetric) {
      Qlt_Printf(list, "úy╬\\w╬r = %.1lf mm"_cp, shift(ls.dy_w));
      Qlt_Printf(list, ",  ");
    }
    Qlt_Printf(list, "úz╬\\w╬r = %.1lf mm"_cp, shift(ls.dz_w));
    Qlt_Printf(list, "\n");
  }
  Qlt_Set_Indent(indent);
}

void Print_End_Points(const LineSection& ls, const PrintSwitches& out) {
  std::FILE* const list = out.list;
  const char* const P = Print_Line_Prefix;
  // Round sections are left out along with the lower detail levels; all the switches must be on
  // for this table.
  if (!list || out.detail < 2 || !out.details || !out.distribution || Is_Round(ls.type)) return;
  const double indent = Qlt_Get_Indent();
  const double offsets[3] = {7, 13, 27};
  // Set before the indent is raised below, since Tab_Base already counts that step. The three
  // stops take the point label, y' and z'.
  Set_Character_Tabs(Tab_Base(out.detail), offsets, 3);
  Qlt_Add_Space_Before(0.3);
  Qlt_Printf(list, "%s╬HEndpunkte der %s"_cp, P, Plural(ls));
  Qlt_Printf(list, ":\n");
  Qlt_Set_Indent(indent + 0.3);
  For_Lines_In_Number_Order(ls, [&](const WeldLine& line) {
    // The partner of a symmetric pair is skipped altogether here, without the reference that the
    // weld list and the stress table print.
    if (Shown_Partner(ls, line.position) >= 0) return;
    const bool first_only = ls.symmetric && (line.position == 0 || line.position == 1 ||
                                             line.position == 3 || line.position == 4);
    bool first = true;
    for (int k = 0; k < kPoints; ++k) {
      if (!(line.v[k] > -kTolerance)) continue;
      // Stands after the depth test on purpose: the one point shown is the first that exists, even
      // when point 0 is missing.
      if (!first && first_only) break;
      if (first) Qlt_Printf(list, "%s%s %d, ", P, ls.word, line.number);
      Qlt_Printf(list, "╬tPkt. %d: "_cp, k);
      Qlt_Printf(list, "╬ty' = %.1lf mm ╬tz' = %.1lf mm\n"_cp, line.y[k], line.v[k]);
      first = false;
    }
  });
  Qlt_Set_Indent(indent);
}

void Print_Stresses(const WeldLineSection& s, const LineSection& ls, const PrintSwitches& out) {
  std::FILE* const list = out.list;
  const char* const P = Print_Line_Prefix;
  if (!list) return;
  const bool round = Is_Round(ls.type);
  const double p = Tab_Base(out.detail);
  // Column of the first stress value. With q = 13 the stops are 7, 13, 30, 47 and 64; round
  // sections and detail 0 move the stress columns out to 24.
  const double q = round || out.detail == 0 ? 24.0 : 13.0;
  const double offsets[5] = {7, q, q + 17, q + 34, q + 51};
  Set_Character_Tabs(p, offsets, 5);
  // The tabs are set before this return, so they are changed at every detail level. Print_Result
  // writes tabs too but sets no stops of its own.
  if (out.detail < 2) return;
  Qlt_Add_Space_Before(0.3);
  if (ls.type == kTube)
    Qlt_Printf(list, "%s╬HMaximale Spannungen im Linienquerschnitt:\n"_cp, P);
  else
    Qlt_Printf(list, "%s╬HSpannungen in den Endpunkten der %s:\n"_cp, P, Plural(ls));
  // Still in force on return. Print_Extremes takes the same 0.3 off again at detail 2, so the two
  // blocks depend on their order.
  Qlt_Set_Indent(Qlt_Get_Indent() + 0.3);
  const char* const dot = Print_Multiplication_Point;
  // The moments are written out only where the shift of the weld centroid changes them. M_wy and
  // M_wz are printed unscaled as kNm, unlike the design forces in s, which need a factor.
  const bool differs_y = std::fabs(ls.M_wy - ls.M_y) > kTolerance;
  const bool differs_z = std::fabs(ls.M_wz - ls.M_z) > kTolerance;
  if (differs_y) {
    Qlt_Printf(list, "%s", P);
    Qlt_Printf(list, "%s", "M╬\\w,y╬r"_cp);
    Qlt_Printf(list, " = M╬\\y,Ed╬r - N╬\\Ed╬r%sz╬\\w╬r"_cp, dot);
    Qlt_Printf(list, " = %.2lf kNm", ls.M_wy);
    Qlt_Printf(list, differs_z ? ",  " : "\n");
  }
  if (differs_z) {
    // When both moments differ they share one row: the first then ends with a comma instead of a
    // line break, and the line prefix must not be repeated.
    if (!differs_y) Qlt_Printf(list, "%s", P);
    Qlt_Printf(list, "%s", "M╬\\w,z╬r"_cp);
    // The normal force at the profile centroid adds N·Δy_w to the moment about z.
    Qlt_Printf(list, " = M╬\\z,Ed╬r + N╬\\Ed╬r%sy╬\\w╬r"_cp, dot);
    Qlt_Printf(list, " = %.2lf kNm", ls.M_wz);
    Qlt_Printf(list, "\n");
  }
  // The columns that some point uses.
  bool used_sigma = false, used_y = false, used_z = false;
  // A first pass over all points settles the columns. In the rows, a stress missing at one point
  // but used at another leaves an empty tab so that later columns stay aligned; a column that no
  // point uses gets no tab.
  for (int k = 0; k < ls.face_count; ++k) {
    const WeldLine& line = ls.lines[ls.faces[k].position];
    if (!line.placed) continue;
    for (int i = 0; i < kPoints; ++i) {
      if (!(line.v[i] > -kTolerance)) continue;
      used_sigma = used_sigma || Loaded(line.sigma[i]);
      used_y = used_y || Loaded(line.tau_y[i]);
      used_z = used_z || Loaded(line.tau_z[i]);
    }
  }
  const bool torsion = ls.tau_T != 0.0;
  // With torsion present, the stresses from shear force carry a V in their index to set them apart
  // from the torsion part.
  const char* const V = torsion ? "V" : "";
  For_Lines_In_Number_Order(ls, [&](const WeldLine& line) {
    const int partner = Shown_Partner(ls, line.position);
    bool first = true;
    for (int k = 0; k < kPoints; ++k) {
      if (!(line.v[k] > -kTolerance)) continue;
      if (!Loaded(line.sigma[k]) && !Loaded(line.tau_y[k]) && !Loaded(line.tau_z[k])) continue;
      if (round) {
        Qlt_Printf(list, "%sPkt. %d: ", P, k);
      } else if (first) {
        Qlt_Printf(list, "%s%s %d, ", P, ls.word, line.number);
        // One reference row replaces all points of the partner weld, so the return leaves the
        // callback for this line only.
        if (partner >= 0) {
          Qlt_Printf(list, "╬tsiehe %s %d\n"_cp, ls.word, s.n[partner]);
          return;
        }
        Qlt_Printf(list, "╬tPkt. %d: "_cp, k);
      } else {
        Qlt_Printf(list, "╬tPkt. %d: "_cp, k);
      }
      first = false;
      if (Loaded(line.sigma[k]))
        Qlt_Printf(list, "╬t╠╬\\w,x╬r = %.2lf N/mm² "_cp, line.sigma[k]);
      else if (used_sigma)
        Qlt_Printf(list, "%s", "╬t "_cp);
      // For round sections tau_z holds the stress along the circumference, and the torsion part
      // acts in the same direction. The two are simply added: 30 and 12 N/mm² give 42.
      if (round) {
        Qlt_Printf(list, "╬tÍ╬\\w,%st╬r = %.2lf N/mm² "_cp, V, line.tau_z[k]);
        if (torsion)
          Qlt_Printf(list, "╬tÍ╬\\w,T╬r = %.2lf N/mm² ╬tê  Í╬\\w,t+T╬r = %.2lf N/mm²"_cp,
                     ls.tau_T, line.tau_z[k] + ls.tau_T);
      } else {
        if (Loaded(line.tau_y[k]))
          Qlt_Printf(list, "╬tÍ╬\\w,%sy╬r = %.2lf N/mm² "_cp, V, line.tau_y[k]);
        else if (used_y)
          Qlt_Printf(list, "%s", "╬t "_cp);
        if (Loaded(line.tau_z[k]))
          Qlt_Printf(list, "╬tÍ╬\\w,%sz╬r = %.2lf N/mm² "_cp, V, line.tau_z[k]);
        else if (used_z)
          Qlt_Printf(list, "%s", "╬t "_cp);
        if (torsion) Qlt_Printf(list, "╬tÍ╬\\w,T╬r = %.2lf N/mm²"_cp, ls.tau_T);
      }
      if (line.contact[k]) Qlt_Printf(list, "  (Druckkontakt)");
      Qlt_Printf(list, "\n");
    }
  });
}

void Print_Extremes(const LineSection& ls, const PrintSwitches& out) {
  std::FILE* const list = out.list;
  const char* const P = Print_Line_Prefix;
  if (!list || !out.details || out.detail < 1) return;
  const Extremes e = Line_Extremes(ls.lines, kWeldLineCount);
  if (out.detail == 1) {
    Qlt_Printf(list, "%s╬HExtremale Spannungen:\n"_cp, P);
    Qlt_Printf(list, "%s", P);
  } else {
    // Takes back the indent that Print_Stresses left raised, so this row stands level with the
    // table's heading.
    Qlt_Set_Indent(Qlt_Get_Indent() - 0.3);
    Qlt_Printf(list, "%sExtremale Spannungen  ", P);
  }
  Qlt_Printf(list, "╠╬\\w,x,max╬r = %.1lf N/mm²  ╠╬\\w,x,min╬r = %.1lf N/mm²"_cp, e.sigma_max,
             e.sigma_min);
  if (Is_Round(ls.type)) {
    Qlt_Printf(list, "  Í╬\\w,t,max╬r = %.1lf N/mm²"_cp, e.tau_z_max);
  } else {
    // Whether a shear maximum is shown depends on the shear force, not on the stress itself.
    if (Loaded(ls.V_y)) Qlt_Printf(list, "  Í╬\\w,y,max╬r = %.1lf N/mm²"_cp, e.tau_y_max);
    if (Loaded(ls.V_z)) Qlt_Printf(list, "  Í╬\\w,z,max╬r = %.1lf N/mm²"_cp, e.tau_z_max);
  }
  Qlt_Printf(list, "\n");
}

void Print_Verification_Head(const WeldLineSection& s, const LineSection& ls,
                             const PrintSwitches& out) {
  std::FILE* const list = out.list;
  const char* const P = Print_Line_Prefix;
  if (!list || out.detail < 1) return;
  if (out.detail >= 2) Qlt_Add_Space_Before(0.3);
  if (Is_Round(ls.type))
    Qlt_Printf(list, "%s╬HNachweis des Linienquerschnitts:\n"_cp, P);
  else
    Qlt_Printf(list, "%s╬HNachweise in den Endpunkten der Nähte:\n"_cp, P);
  if (out.detail >= 2) Qlt_Set_Indent(Qlt_Get_Indent() + 0.3);
  if (s.kind == kWeldButt && !s.full_penetration)
    Qlt_Printf(list, "%s╬SEine nicht durchgeschweißte Stumpfnaht wird wie eine Kehlnaht "_cp
                     "nachgewiesen.\n"_cp,
               P);
  // The contact share is a fraction of 1, so 0.5 prints as 50%.
  if (ls.contact > kTolerance)
    Qlt_Printf(list, "%s╬S%.0lf%% Spannungsabtrag über Druckkontakt\n"_cp, P, ls.contact * 100);
  // At detail 1 there is no stress table to show the torsion stress, so it is given here.
  if (out.detail == 1 && ls.tau_T != 0.0)
    Qlt_Printf(list, "%saus Torsion:  Í╬\\w,T╬r = %.2lf N/mm²\n"_cp, P, ls.tau_T);
}

void Print_Result(const WeldLineSection& s, const LineSection& ls, const PrintSwitches& out) {
  std::FILE* const list = out.list;
  const char* const P = Print_Line_Prefix;
  // Without a governing weld the position is negative and must not reach the index into s.n below.
  if (!list || out.detail < 1 || !(s.U_max > kTolerance) || ls.governing_position < 0) return;
  const bool round = Is_Round(ls.type);
  const double indent = Qlt_Get_Indent();
  const int number = s.n[ls.governing_position];
  const int point = ls.governing_point;
  if (out.detail >= 2) {
    Qlt_Add_Space_Before(0.3);
    Qlt_Printf(list, "%s╬HErgebnis:\n"_cp, P);
    Qlt_Set_Indent(indent + 0.3);
    if (round) {
      Qlt_Printf(list, "%sPkt. %d: ", P, point);
    } else {
      Qlt_Printf(list, "%sNaht %d, ", P, number);
      Qlt_Printf(list, "Pkt. %d: ", point);
    }
  } else {
    Qlt_Printf(list, "%s╬HErgebnis:\n"_cp, P);
    if (round) {
      Qlt_Printf(list, "%sPkt. %d: ", P, point);
    } else {
      Qlt_Printf(list, "%sNaht %d, ", P, number);
      Qlt_Printf(list, "%s", "╬t"_cp);
      Qlt_Printf(list, "Pkt. %d: ", point);
    }
  }
  if (Loaded(s.sigma_w_x)) Qlt_Printf(list, "╬t╠╬\\w,x╬r = %.2lf N/mm²"_cp, s.sigma_w_x);
  if (round) {
    Qlt_Printf(list, "╬tÍ╬\\w,t╬r = %.2lf N/mm² "_cp, s.tau_w_z);
  } else {
    if (Loaded(s.tau_w_y)) Qlt_Printf(list, "╬tÍ╬\\w,y╬r = %.2lf N/mm²"_cp, s.tau_w_y);
    if (Loaded(s.tau_w_z)) Qlt_Printf(list, "╬tÍ╬\\w,z╬r = %.2lf N/mm²"_cp, s.tau_w_z);
  }
  Qlt_Printf(list, "\n");
  Qlt_Printf(list, "%s", P);
  Qlt_Printf(list, "Max:  ");
  Qlt_Printf(list, "%s", "╬t"_cp);
  // The second criterion counts only if both its resistance and its stress are above the
  // tolerance.
  const bool second = s.f_2w_d > kTolerance && s.sigma_2w_Ed > kTolerance;
  // Both sides are narrowed to float first, so differences beyond float precision do not affect
  // the sign: 1.00000001 is compared as 1.
  auto sign = [](double a, double b) {
    return Compare_Sign_Le(static_cast<float>(a), static_cast<float>(b));
  };
  // Three cases in order of preference: the first stress criterion, with the second on a new row
  // if it applies; the second alone; or the force per length against its resistance. If none has a
  // resistance, only the utilisation follows.
  if (s.f_1w_d > kTolerance) {
    Qlt_Printf(list, "╠╬\\1,w,Ed╬r = %.2lf N/mm²  %s  f╬\\1w,d╬r = %.2lf N/mm²"_cp, s.sigma_1w_Ed,
               sign(s.sigma_1w_Ed, s.f_1w_d), s.f_1w_d);
    if (second) {
      Qlt_Printf(list, ",\n%s", P);
      Qlt_Printf(list, "%s", " ╬t"_cp);
      Qlt_Printf(list, "╠╬\\2,w,Ed╬r = %.2lf N/mm²  %s  f╬\\2w,d╬r = %.2lf N/mm²"_cp,
                 s.sigma_2w_Ed, sign(s.sigma_2w_Ed, s.f_2w_d), s.f_2w_d);
    }
    Qlt_Printf(list, "%s", "  ê  "_cp);
  } else if (second) {
    Qlt_Printf(list, "╠╬\\2,w,Ed╬r = %.2lf N/mm²  %s  f╬\\2w,d╬r = %.2lf N/mm²"_cp, s.sigma_2w_Ed,
               sign(s.sigma_2w_Ed, s.f_2w_d), s.f_2w_d);
    Qlt_Printf(list, "%s", "  ê  "_cp);
  } else if (s.F_w_Rd > kTolerance) {
    Qlt_Printf(list, "F╬\\w,Ed╬r = %.2lf kN/m  %s  F╬\\w,Rd╬r = %.2lf kN/m"_cp, s.F_w_Ed * 0.001,
               sign(s.F_w_Ed, s.F_w_Rd), s.F_w_Rd * 0.001);
    Qlt_Printf(list, "%s", "  ê  "_cp);
  }
  Qlt_Printf(list, "U╬\\w╬r = %.3lf  %s  1"_cp, s.U_max, sign(s.U_max, 1.0));
  // A utilisation of exactly 1.0 still passes.
  Qlt_Printf(list, "  %s\n", s.U_max > 1.0 ? Mark_Not_Ok() : Mark_Ok());
  Qlt_Set_Indent(indent);
}

}  // namespace weld_line
