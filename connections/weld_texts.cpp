/*
 * Prints the input of welds and weld connections as German text with print markup, and calculates
 * three design strengths of welds with an optional derivation line. Print_Weld_Input and
 * Print_Weld_Connection_Input both pass the weld itself to _Print_Weld_Lines, which assembles its
 * line from fragments. The strength functions share the choice of the governing plate and return
 * their value even when there is no list to print to. The indent is shared print state, so every
 * shift has to be taken back before a function returns.
 */
#include "connections/weld_texts.h"

#include <cmath>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "nad/sets/active_set.h"
#include "sections/material_print.h"

namespace {

constexpr double kDegree = 3.141592653589793 / 180.0;

const char* P() { return Print_Line_Prefix; }
const char* Dot() { return Print_Multiplication_Point; }

// Moves the current indent by a relative step; a call with 0.3 needs its counterpart with -0.3 on
// every path.
void Indent(std::FILE* list, double step) { Qlt_Set_Indent(Qlt_Get_Indent() + step); (void)list; }

// Length and opening angle of a fillet or butt weld (mode: which parts of the full text).
void Length_And_Angle(const Weld* w, std::FILE* list, int side, int mode) {
  // The text is a continuation: each fragment starts with a comma, and the caller ends the line. A
  // length of 0.1 mm or less counts as not given and is left out.
  const bool butt = w->kind == kWeldButt;
  if (w->l_w > 0.1) {
    Qlt_Printf(list, ", Nahtlänge l╬\\w╬r = %.1lf mm"_cp, w->l_w);
    if (!butt && w->full_length) Qlt_Printf(list, "%s", " (voll ausgeführt)"_cp);
  }
  // An angle near 0 is printed as a butt joint, and the usual 90° is not mentioned. Any other
  // angle is written out, for a two-sided weld in modes 0 and 2 with its supplement for the other
  // side: 60 gives 60° / 120°.
  if (w->theta < 0.1) {
    Qlt_Printf(list, "%s", ", Stoß"_cp);
  } else if (std::fabs(w->theta - 90.0) > 0.1) {
    // The line breaks here when the remark on full length or on missing penetration has already
    // made it long.
    const bool new_line = (w->l_w > 0.1 && !butt && w->full_length) || (butt && !w->full_penetration);
    if (new_line)
      Qlt_Printf(list, ",\n%s", P());
    else
      Qlt_Printf(list, ", ");
    Qlt_Printf(list, "Öffnungswinkel ┌ = %.0lf°"_cp, w->theta);
    if ((mode == 0 || mode == 2) && side == 0) Qlt_Printf(list, " / %.0lf°"_cp, 180.0 - w->theta);
  }
}

void Throat(const Weld* w, std::FILE* list, bool leading) {
  if (leading) Qlt_Printf(list, ", ");
  // The throat a includes the penetration, which is why it is called effective here; the throat
  // without it is worked out in _Print_Weld_Lines.
  if (w->kind == kWeldFillet && w->penetration > 0.1) Qlt_Printf(list, "wirks. ");
  Qlt_Printf(list, "Nahtdicke a = %.1lf mm", w->a);
}

// The governing tensile strength of two plates and the β_w of the governing one.
void Governing_Strength(const PlateRecord* p1, const PlateRecord* p2, double* f_u, double* beta_w) {
  // With a nonzero variant of the active national annex, plates thicker than 40 mm use f_u_40; the
  // 0.001 margin keeps a plate of exactly 40 mm in the lower range. Without a second plate the
  // first governs. β_w is taken from the same plate as f_u, so the two values belong to one
  // material.
  const bool variant = Get_Active_NAD_EC3()->variant != 0;
  auto adjusted = [variant](const PlateRecord* p) {
    return variant && p->t > 40.001 ? p->material.f_u_40 : p->material.f_u;
  };
  const double u1 = adjusted(p1);
  if (p2 && p2->material.f_u < u1) {
    *f_u = adjusted(p2);
    *beta_w = p2->material.beta_w;
  } else {
    *f_u = u1;
    *beta_w = p1->material.beta_w;
  }
}

// The limit applies to the value before scaling, so a force of up to 0.001 N drops its line. The
// format must take the line prefix first and then one double.
void Forces_Line(std::FILE* list, const char* format, double value, double scale) {
  if (std::fabs(value) > 0.001) Qlt_Printf(list, format, P(), value * scale);
}

}  // namespace

// Mode 1 gives a short line without the name of the weld; the other modes name the kind first.
// Side 0 stands for both sides, 1 for left and 2 for right; a negative side leaves out the remark
// on one or two sides.
void _Print_Weld_Lines(const Weld* weld, int side, int no_penetration, std::FILE* print_list,
                       int mode) {
  if (!weld || !print_list) return;
  const Weld* w = weld;
  std::FILE* list = print_list;
  const bool full_butt = w->kind == kWeldButt && w->full_penetration;
  if (mode == 1) {
    Qlt_Printf(list, "%s", P());
    if (w->kind == kWeldPlug) {
      Qlt_Printf(list, "Dicke der Lochschweißung a = %.1lf mm\n"_cp, w->a);
      // The plug weld text carries its own line end, so the common end of line below must not
      // follow.
      return;
    }
    if (full_butt) {
      Length_And_Angle(w, list, side, mode);
    } else {
      Throat(w, list, false);
      if (w->kind == kWeldFillet || w->kind == kWeldButt) Length_And_Angle(w, list, side, mode);
    }
  } else {
    const bool sides = (mode == 0 || mode == 2) && side >= 0;
    switch (w->kind) {
      case kWeldFillet:
        Qlt_Printf(list, "%sKehlnaht", P());
        if (sides) Qlt_Printf(list, side != 0 ? ", einseitig" : ", beidseitig");
        break;
      case kWeldSlot:
        Qlt_Printf(list, "%sSchlitznaht", P());
        Qlt_Printf(list, ", Schlitzdurchmesser d = %.1lf mm", w->d);
        if (w->l > 0.001) Qlt_Printf(list, ", Schlitzlänge l = %.1lf mm"_cp, w->l);
        break;
      case kWeldButt:
        Qlt_Printf(list, "%sStumpfnaht (", P());
        if (!w->full_penetration) Qlt_Printf(list, "nicht ");
        Qlt_Printf(list, "%s", "durchgeschweißt"_cp);
        if (!w->full_penetration && sides) Qlt_Printf(list, side != 0 ? ", einseitig" : ", beidseitig");
        Qlt_Printf(list, ")");
        break;
      case kWeldPlug:
        Qlt_Printf(list, "%sLochschweißung"_cp, P());
        Qlt_Printf(list, ", Lochdurchmesser d = %.1lf mm", w->d);
        if (w->l > 0.001) Qlt_Printf(list, ", Lochlänge l = %.1lf mm"_cp, w->l);
        Qlt_Printf(list, ", ");
        Qlt_Printf(list, "Dicke der Lochschweißung a = %.1lf mm\n"_cp, w->a);
        return;
      default:
        Qlt_Printf(list, "%s", P());
        break;
    }
    // A butt weld with full penetration has no throat of its own to state, so none is printed.
    if (!full_butt) Throat(w, list, true);
    if (w->kind == kWeldFillet || w->kind == kWeldButt) Length_And_Angle(w, list, side, mode);
  }
  Qlt_Printf(list, "\n");
  // The throat at the contact point is the effective throat less the share of the penetration
  // along it, e·cos(θ/2). With a = 6, e = 2 and θ = 60 the left side has 6 - 2·cos 30° = 4.3 mm,
  // and the right side, with its angle of 120°, has 6 - 2·cos 60° = 5.0 mm.
  if (w->kind == kWeldFillet && w->penetration > 0.1 && !no_penetration) {
    Qlt_Printf(list, "%sEinbrandtiefe e = %.1lf mm  ê  Nahtdicke im Kontaktpunkt"_cp, P(),
               w->penetration);
    const double a1 = w->a - w->penetration * std::cos(0.5 * w->theta * kDegree);
    const double a2 = w->a - w->penetration * std::cos(0.5 * (180.0 - w->theta) * kDegree);
    const bool right_angle = std::fabs(w->theta - 90.0) < 0.1;
    // At 90° both sides have the same throat, so one value serves for either side or both.
    if (right_angle || side == 0 || side == 1) Qlt_Printf(list, " a' = %.1lf mm", a1);
    if (side == 0 && !right_angle) {
      Qlt_Printf(list, " (links), ");
      Qlt_Printf(list, " a'' = %.1lf mm", a2);
      Qlt_Printf(list, " (rechts)");
    }
    if (side == 2 && !right_angle) Qlt_Printf(list, " a'' = %.1lf mm", a2);
    Qlt_Printf(list, "\n");
  }
}

// Prints nothing for kinds that do not fit the mode: mode 1 takes fillet welds only, modes 2 and 3
// fillet and butt welds, mode 0 every kind. The unnamed parameters have no effect.
void Print_Weld_Input(const Weld* weld, int side, int no_penetration, int, std::FILE* print_list,
                      int, int mode) {
  if (!print_list || !weld) return;
  const int kind = weld->kind;
  if (mode == 1 && kind != kWeldFillet) return;
  if ((mode == 2 || mode == 3) && kind != kWeldFillet && kind != kWeldButt) return;
  _Print_Weld_Lines(weld, side, no_penetration, print_list, mode);
}

void Print_Weld_Connection_Input(const WeldConnection* record, std::FILE* print_list, int) {
  if (!print_list || !record) return;
  const WeldConnection* c = record;
  std::FILE* list = print_list;
  Qlt_Printf(list, "%s╬HVerbindungsmittel\n"_cp, P());
  Indent(list, 0.3);
  // The filler switch is passed as no_penetration, so a connection with a filler plate shows no
  // penetration line.
  _Print_Weld_Lines(&c->weld, c->side, c->filler, list, 0);
  Indent(list, -0.3);
  // With a common material the plates are printed with different flags, and the material follows
  // once after them, taken from plate 1.
  const int flags = c->common_material ? 64 : 67;
  // Slot and plug welds list only plate 1, and their internal forces are then labelled as those of
  // plate 1; for other kinds they belong to plate 2.
  const bool single = c->weld.kind == kWeldSlot || c->weld.kind == kWeldPlug;
  if (single) {
    Qlt_Printf(list, "%s╬HAnschlussblech\n"_cp, P());
    Indent(list, 0.3);
    Qlt_Printf(list, "%sBlech 1 mit ", P());
    Print_Plate(&c->plate_1, list, flags, 0, "");
  } else {
    Qlt_Printf(list, "%s╬HAnschlussbleche\n"_cp, P());
    Indent(list, 0.3);
    Qlt_Printf(list, "%sBlech 1 mit ", P());
    Print_Plate(&c->plate_1, list, flags, 0, "1");
    Qlt_Printf(list, "%sBlech 2 mit ", P());
    Print_Plate(&c->plate_2, list, flags, 0, "2");
    if (c->weld.kind == kWeldFillet && c->filler) {
      Qlt_Printf(list, "%sFutterblech mit ", P());
      Qlt_Printf(list, "Dicke t╬\\p╬r = %.1lf mm\n"_cp, c->t_p);
    }
  }
  if (c->common_material) Print_Material_Input(&c->plate_1.material, list, 2, 0, "");
  Indent(list, -0.3);
  // The indent is already back at its starting value here, so leaving early does not shift later
  // output.
  if (!c->forces) return;
  Qlt_Printf(list, "%s╬HNachweise\n"_cp, P());
  Indent(list, 0.3);
  const bool directional = c->flags & kWeldDirectional;
  if (c->weld.kind != kWeldPlug)
    Qlt_Printf(list, directional ? "%srichtungsbezogenes Verfahren\n" : "%svereinfachtes Verfahren\n",
               P());
  const bool both = c->side == 0;
  const bool has_length =
      (c->weld.kind == kWeldFillet || c->weld.kind == kWeldButt) && c->weld.l_w > 0.1;
  // Length over which forces per length are summed for the printout. A fillet weld not executed at
  // full size to its ends loses one throat at each end: l_w = 200 and a = 5 give 190 mm.
  double total = 0.0;
  if (c->weld.l_w > 0.001)
    total = c->weld.kind == kWeldFillet && !c->weld.full_length ? c->weld.l_w - 2.0 * c->weld.a
                                                                 : c->weld.l_w;
  // Forces are held in N and moments in N·m, so the factor 0.001 gives kN and kNm alike.
  if (c->force_mode == kWeldInternalForces) {
    if (single) {
      Qlt_Printf(list, "%sBemessungsschnittgrößen im Anschlussblech 1"_cp, P());
      Qlt_Printf(list, "\n");
      Indent(list, 0.3);
      if (std::fabs(c->V_p_Ed) > 0.001)
        Qlt_Printf(list, "%sQuerkraft parallel zur Nahtlängsachse  V╬\\%s,Ed╬r = %.2lf kN\n"_cp, P(),
                   "p", c->V_p_Ed * 0.001);
      if (std::fabs(c->V_s_Ed) > 0.001)
        Qlt_Printf(list, "%sQuerkraft senkrecht zur Nahtlängsachse  V╬\\%s,Ed╬r = %.2lf kN\n"_cp, P(),
                   "s", c->V_s_Ed * 0.001);
    } else {
      Qlt_Printf(list, "%sBemessungsschnittgrößen im Anschlussblech 2"_cp, P());
      Qlt_Printf(list, "\n");
      Indent(list, 0.3);
      Forces_Line(list, "%sNormalkraft  N╬\\Ed╬r = %.2lf kN\n"_cp, c->N_Ed, 0.001);
      if (std::fabs(c->M_p_Ed) > 0.001)
        Qlt_Printf(list, "%sBiegemoment parallel zur Nahtachse  M╬\\%s,Ed╬r = %.2lf kNm\n"_cp, P(), "p",
                   c->M_p_Ed * 0.001);
      if (std::fabs(c->M_s_Ed) > 0.001)
        Qlt_Printf(list, "%sBiegemoment senkrecht zur Nahtachse  M╬\\%s,Ed╬r = %.2lf kNm\n"_cp, P(), "s",
                   c->M_s_Ed * 0.001);
      if (std::fabs(c->V_p_Ed) > 0.001)
        Qlt_Printf(list, "%sQuerkraft parallel zur Nahtachse  V╬\\%s,Ed╬r = %.2lf kN\n"_cp, P(), "p",
                   c->V_p_Ed * 0.001);
      if (std::fabs(c->V_s_Ed) > 0.001)
        Qlt_Printf(list, "%sQuerkraft senkrecht zur Nahtachse  V╬\\%s,Ed╬r = %.2lf kN\n"_cp, P(), "s",
                   c->V_s_Ed * 0.001);
      // The remark matters only where a normal force or M_p,Ed can act eccentrically on one weld.
      // Without the eccentricity flag, a side above 0 means a two-sided weld of which one side is
      // verified. Read_Weld_Connection sets the flag in every record it reads successfully.
      if (c->side > 0 && (std::fabs(c->N_Ed) > 0.001 || std::fabs(c->M_p_Ed) > 0.001)) {
        if (c->flags & kWeldEccentricity)
          Qlt_Printf(list,
                     "%seinseitige Schweißnaht (%s), Zusatzspannungen aus exzentrischer Belastung werden berücksichtigt\n"_cp,
                     P(), c->side == 1 ? "links" : "rechts");
        else
          Qlt_Printf(list, "%sbeidseitige Schweißnaht, Nachweisführung nur für die %s Seite\n"_cp, P(),
                     c->side == 1 ? "linke" : "rechte");
      }
    }
    Indent(list, -0.3);
  } else if (c->force_mode == kWeldForcesPerLength && directional) {
    Qlt_Printf(list, "%sBemessungskräfte in der Schweißnaht"_cp, P());
    if (both) Qlt_Printf(list, " (je Naht)");
    Qlt_Printf(list, "\n");
    Indent(list, 0.3);
    // The two format tables and the values below share one order: σ_s, τ_s, τ_p. A change in one
    // needs the same change in the others.
    const char* formats_total[3] = {
        "%ssenkrecht zur Schweißnahtebene  F╬\\Ed╬r(╠╬\\s╬r) = %.2lf kN\n"_cp,
        "%ssenkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  F╬\\Ed╬r(Í╬\\s╬r) = %.2lf kN\n"_cp,
        "%sparallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  F╬\\Ed╬r(Í╬\\p╬r) = %.2lf kN\n"_cp};
    const char* formats_length[3] = {
        "%ssenkrecht zur Schweißnahtebene  F╬\\Ed╬r(╠╬\\s╬r) = %.2lf kN/m\n"_cp,
        "%ssenkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  F╬\\Ed╬r(Í╬\\s╬r) = %.2lf kN/m\n"_cp,
        "%sparallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  F╬\\Ed╬r(Í╬\\p╬r) = %.2lf kN/m\n"_cp};
    const double values[3] = {c->F_sigma_s, c->F_tau_s, c->F_tau_p};
    for (int i = 0; i < 3; ++i) {
      // The values are in N/m and the length in mm, hence the factor 0.000001 to kN. 300000 N/m
      // over 190 mm prints as 57.00 kN; without a length the same value prints as 300.00 kN/m.
      if (has_length)
        Forces_Line(list, formats_total[i], values[i], total * 0.000001);
      else
        Forces_Line(list, formats_length[i], values[i], 0.001);
    }
    Indent(list, -0.3);
  } else if (c->force_mode == kWeldForcesPerLength) {
    Qlt_Printf(list, "%sBemessungskraft in der Schweißnaht"_cp, P());
    if (both) Qlt_Printf(list, " (je Naht)");
    if (std::fabs(c->F_resultant) > 0.001) {
      if (has_length)
        Qlt_Printf(list, "  F╬\\w,Ed╬r = %.2lf kN"_cp, c->F_resultant * total * 0.000001);
      else
        Qlt_Printf(list, "  F╬\\w,Ed╬r = %.2lf kN/m"_cp, c->F_resultant * 0.001);
    }
    // Ends the heading line even when no force was appended to it.
    Qlt_Printf(list, "\n");
  } else if (c->force_mode == kWeldStresses && directional) {
    Qlt_Printf(list, "%sBemessungsspannungen in der Schweißnaht"_cp, P());
    Qlt_Printf(list, "\n");
    Indent(list, 0.3);
    if (c->sigma_s > 0.001)
      Qlt_Printf(list, "%ssenkrecht zur Schweißnahtebene  ╠╬\\%s,Ed╬r = %.1lf N/mm²\n"_cp, P(), "s",
                 c->sigma_s);
    if (c->tau_s > 0.001)
      Qlt_Printf(list,
                 "%ssenkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  Í╬\\%s,Ed╬r = %.1lf N/mm²\n"_cp,
                 P(), "s", c->tau_s);
    if (c->tau_p > 0.001)
      Qlt_Printf(list,
                 "%sparallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  Í╬\\%s,Ed╬r = %.1lf N/mm²\n"_cp,
                 P(), "p", c->tau_p);
    Indent(list, -0.3);
  } else if (c->force_mode == kWeldStresses && c->sigma_w_Ed > 0.001) {
    Qlt_Printf(list, "%sBemessungsspannung in der Schweißnaht"_cp, P());
    Qlt_Printf(list, "  ╠╬\\w,Ed╬r = %.1lf N/mm²\n"_cp, c->sigma_w_Ed);
  }
  Indent(list, -0.3);
}

double Print_Fillet_Weld_Strength(const PlateRecord* plate_1, const PlateRecord* plate_2, double,
                                  double gamma_M2, std::FILE* print_list, int detail) {
  if (!plate_1 || gamma_M2 < 0.01) return 0.0;
  double f_u = 0.0, beta_w = 0.0;
  Governing_Strength(plate_1, plate_2, &f_u, &beta_w);
  const double value = beta_w > 0.0 ? f_u / (beta_w * gamma_M2) : 0.0;
  if (print_list && detail > 0) {
    Qlt_Printf(print_list, "%sTragfähigkeit einer Kehlnaht (Bed.1):  "_cp, P());
    Qlt_Printf(print_list, "f╬\\1w,d╬r = f╬\\u╬r / (╗╬\\w╬r%s└╬\\M2╬r) = %.1lf N/mm²"_cp, Dot(), value);
    if (detail > 1) Qlt_Printf(print_list, ",  f╬\\u╬r = %.1lf N/mm²,  ╗╬\\w╬r = %.2lf"_cp, f_u, beta_w);
    Qlt_Printf(print_list, "\n");
  }
  return value;
}

// The fillet weld strength divided by √3, with the same guards: the values 360, 0.8 and 1.25 give
// 207.8 N/mm².
double Print_Weld_Shear_Strength(const PlateRecord* plate_1, const PlateRecord* plate_2, double,
                                 double gamma_M2, std::FILE* print_list, int detail) {
  if (!plate_1 || gamma_M2 < 0.01) return 0.0;
  double f_u = 0.0, beta_w = 0.0;
  Governing_Strength(plate_1, plate_2, &f_u, &beta_w);
  const double value = beta_w > 0.0 ? (f_u / std::sqrt(3.0)) / (beta_w * gamma_M2) : 0.0;
  if (print_list && detail > 0) {
    Qlt_Printf(print_list,
               "%sScherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (╗╬\\w╬r%s└╬\\M2╬r) = %.1lf N/mm²"_cp,
               P(), Dot(), value);
    if (detail > 1) Qlt_Printf(print_list, ",  f╬\\u╬r = %.1lf N/mm²,  ╗╬\\w╬r = %.2lf"_cp, f_u, beta_w);
    Qlt_Printf(print_list, "\n");
  }
  return value;
}

// Uses 0.9·f_u / γ_M2 and no β_w, so a β_w of 0 does not make the result 0 here. With f_u = 360
// and γ_M2 = 1.25 it gives 259.20 N/mm².
double Print_Butt_Weld_Strength(const PlateRecord* plate_1, const PlateRecord* plate_2, double,
                                double gamma_M2, std::FILE* print_list, int detail) {
  if (!plate_1 || gamma_M2 < 0.01) return 0.0;
  double f_u = 0.0, beta_w = 0.0;
  Governing_Strength(plate_1, plate_2, &f_u, &beta_w);
  const double value = 0.9 * f_u / gamma_M2;
  if (print_list && detail > 0) {
    Qlt_Printf(print_list, "%sFestigkeit einer durchgeschweißten Stumpfnaht:  f╬\\sw,Rd╬r = "_cp, P());
    Qlt_Printf(print_list, "0.9%sf╬\\u╬r"_cp, Dot());
    Qlt_Printf(print_list, "/└╬\\M2╬r = %.2lf N/mm²"_cp, value);
    if (detail > 1) Qlt_Printf(print_list, ",  f╬\\u╬r = %.1lf N/mm²"_cp, f_u);
    Qlt_Printf(print_list, "\n");
  }
  return value;
}
