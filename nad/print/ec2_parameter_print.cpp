/*
 * Writes the concrete design values of the active national annex as three clause tables for
 * general design, fire and bridges, with German texts. Select_EC2_Print_Rows fills the shared
 * array g_rows, and the row printers read it through On to decide what appears. Print_EC2_Chapter
 * and Print_EC2_Parameters make that selection themselves, while the fire and bridge tables rely
 * on the last one made. Many rows have a selector that decides whether a stored number is printed
 * as a finished value or as the coefficient of a formula; the formula is written out as text and
 * not evaluated.
 */
#include "nad/print/ec2_parameter_print.h"

#include <initializer_list>

#include "codepage/codepage.h"
#include "base/envlib/console_output.h"
#include "base/norm_designations/norm_designations.h"
#include "nad/parameters/ec2_parameters.h"
#include "nad/print/annex_table_text.h"
#include "nad/applications/application_table.h"
#include "nad/sets/active_set.h"
#include "platform/zizuviverav/layout_records.h"

namespace {

// Size of g_rows. The highest switch is 32, so a new row needs this raised before its number may
// be used in On or Set_Rows.
constexpr int kRowSwitches = 33;
// This switch admits a whole table, the fire one, and not a single row. Rows 28 and 29 inside that
// table have further switches of their own.
constexpr int kFireTable = 27;
// Admits those rows of the general table that the bridge table repeats with its own values, namely
// rows 0, 2, 3, 10, 17 and 25. With 31 set and 30 clear they come out in the bridge table alone;
// with both set they come out twice, from different fields.
constexpr int kBuildingRows = 30;
constexpr int kBridgeTable = 31;

// Shared by the three tables and overwritten by the next selection. It starts zeroed, so before
// the first selection no row counts as shown. A nonzero entry means shown.
int g_rows[kRowSwitches];

// 1 when every named switch is set.
bool On(std::initializer_list<int> switches) {
  // The numbers index g_rows without a range check, so callers must keep to 0 to 32. An empty list
  // gives true.
  for (int s : switches)
    if (!g_rows[s]) return false;
  return true;
}

// Only sets switches and clears none, so the caller has to zero the array first, as
// Select_EC2_Print_Rows does.
void Set_Rows(std::initializer_list<int> switches) {
  for (int s : switches) g_rows[s] = 1;
}

// How a row with a form selector is written: the plain value (selector 1), the reference to the
// German annex (variant set and the row has that form), else the standard's formula.
enum class Form { kPlain, kGermanAnnex, kFormula };

// Selector 1 wins even when the German variant is set. With selector 2, a set variant and
// has_german_form true the result is kGermanAnnex; with the variant clear it is kFormula.
Form Form_Of(const EC2Parameters& r, int selector, bool has_german_form) {
  if (selector == 1) return Form::kPlain;
  if (r.variant && has_german_form) return Form::kGermanAnnex;
  return Form::kFormula;
}

void Put(std::FILE* p, const char* text) { Put_Annex_Text(p, text); }

// The partial factors of concrete and reinforcing steel per design situation (2.4.2.4(1)).
void Print_Situation_Rows(std::FILE* p, const double* gamma_c, const double* gamma_s,
                          bool further_situations) {
  // The order is that of the factor arrays: index 0 permanent and transient, 1 fatigue, 2
  // earthquake, 3 accidental. Reordering one without the other would pair factors with the wrong
  // situation.
  static const char* const kSituations[4] = {
      "ständige und vorübergehende Bemessungssituation\n"_cp,
      "Bemessungssituation für Ermüdung\n"_cp,
      "Bemessungssituation für Erdbeben\n"_cp,
      "außergewöhnliche Bemessungssituation\n"_cp,
  };
  Put(p, " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und Betonstahl\n"_cp);
  // Both arrays need four entries when further_situations is true and one otherwise. Application
  // 58 selects row 0 without row 1 and gets one line; application 32 selects both and gets four.
  for (int s = 0; s < (further_situations ? 4 : 1); ++s) {
    // The number part leaves the line open, and the situation text written next ends it. The
    // left-aligned width of 5 keeps the columns in place: 1.5 is printed as "1.50" and one blank.
    Fprintf_If_Open(p, "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        "_cp, gamma_c[s],
                    gamma_s[s]);
    Put(p, kSituations[s]);
  }
}

// With selector 1 v_min is the finished value, printed with three decimals. Otherwise it is the
// coefficient in front of the k and f_ck term and gets four decimals, so 0.035 appears as 0.0350.
// Shared by the general and the bridge table, which pass their own value and selector.
void Print_V_Min_Row(std::FILE* p, double v_min, int selector) {
  if (selector == 1)
    Fprintf_If_Open(p, "              Ã╬\\min╬r = %-5.3lf                  \n"_cp, v_min);
  else
    Fprintf_If_Open(p, "              Ã╬\\min╬r = %6.4lf/└╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r  \n"_cp, v_min);
}

// The two limits are passed in and not read from the parameters, because the general and the
// bridge table keep separate pairs. Both print under clause 6.2.3(2).
void Print_Cot_Theta_Rows(std::FILE* p, double minimum, double maximum) {
  Fprintf_If_Open(p, " 6.2.3(2)     min cot ░ = %-5.2lf             untere Grenze der Druckstrebenneigung\n"_cp,
                  minimum);
  Fprintf_If_Open(p, "              max cot ░ = %-5.2lf             obere Grenze der Druckstrebenneigung\n"_cp,
                  maximum);
}

// Any selector but 1 makes nu_1 the coefficient of (1 - f_ck/250). A stored 0.6 then stands for
// 0.6 * 0.88 = 0.528 at f_ck = 30; the print shows the 0.6 and the bracket, not the product.
void Print_Nu_1_Row(std::FILE* p, double nu_1, int selector) {
  if (selector == 1)
    Fprintf_If_Open(p, "              Ã╬\\1╬r = %-5.3lf                    "_cp, nu_1);
  else
    Fprintf_If_Open(p, "              Ã╬\\1╬r = %-5.3lf(1 - f╬\\ck╬r/250)       "_cp, nu_1);
  Put(p, "Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n"_cp);
}

// The clause text must be 11 characters wide, or the value column shifts. That is why " 6.8.7(1)"
// arrives with two trailing blanks, while " 6.8.7(101)" fills the width itself.
void Print_Fatigue_K1_Row(std::FILE* p, const char* clause, double k1) {
  Fprintf_If_Open(p, "%s   k╬\\1╬r = %-5.2lf                    Ermüdung: Beiwert zur Ermittlung der Bemessungsfestigkeit des\n"_cp,
                  clause, k1);
  Put(p, "                                                      Betons\n");
}

// Minimum reinforcement of columns (9.5.2(2)); no German-annex form.
void Print_Column_Minimum_Row(std::FILE* p, double factor, double lower_bound, int selector) {
  // With selector 1 the factor is an area in cm² and lower_bound is not printed. Otherwise the
  // factor multiplies N_Ed/f_yd, and lower_bound multiplies A_c on a second line.
  if (selector == 1) {
    Fprintf_If_Open(p, " 9.5.2(2)     A╬\\s,min╬r = %-5.2lf        "_cp, factor);
  } else {
    Fprintf_If_Open(p, " 9.5.2(2)     A╬\\s,min╬r = %5.3lf N╬\\Ed╬r/f╬\\yd╬r"_cp, factor);
    // The line break leads this string because the formula before it left its line open. The
    // meaning text then follows on the second line, as it follows on the first in the plain form.
    Fprintf_If_Open(p, "\n                     ‗ %-5.3lf A╬\\c╬r     "_cp, lower_bound);
  }
  Put(p, "        Mindestbewehrung für Stützen [cm²]\n"_cp);
}

// The title block of a table and the head of its clause table.
void Open_Table(std::FILE* p, const char* designation, bool with_annex_name) {
  // Writes and ends the title block only. The caller goes on with Open_Clause_Table, the rows and
  // a closing #END_OF_TEXT. The annex name is added for the general table and left out for the
  // fire and bridge tables.
  Fprintf_If_Open(p, "#SHOWTABLE\n0 0 1\n");
  Fprintf_If_Open(p, " %s", designation);
  if (with_annex_name) Fprintf_If_Open(p, ", NA %s", Get_Active_NAD_Name());
  Fprintf_If_Open(p, "\n0 0 -1 -1\n#END_OF_TEXT\n");
  QLT_setYPositionCM(p, 1, -0.5);
}

// One line per exposure class carries the values of two clauses, the minimum cover and the
// additive safety element. Their explanations are therefore spread over the first two lines, and
// later classes show values only.
void Print_Cover_Rows(std::FILE* p, const EC2Parameters& r) {
  Put(p, " 4.4.1.2(5)   Exp.Kl.  C╬\\min,dur╬r  úc╬\\dur,└╬r    Mindestbetondeckung in Abhängigkeit von der\n"_cp);
  for (int c = 0; c < kEC2ExposureClasses; ++c) {
    // Whichever format is chosen gets the same three arguments, a text and two doubles, so the
    // three strings must keep their placeholders in step.
    const char* format =
        c == 0   ? "              %5s      %-5.2lf     %-5.2lf    Expositionsklasse C╬\\min,dur╬r [cm]\n"_cp
        : c == 1 ? " 4.4.1.2(6)   %5s      %-5.2lf     %-5.2lf    Mindestbetondeckung: additives Sicherheitselement úc╬\\dur,└╬r [cm]\n"_cp
                 : "              %5s      %-5.2lf     %-5.2lf    \n";
    Fprintf_If_Open(p, format, r.exposure_names[c], r.c_min_dur[c], r.delta_c_dur_gamma[c]);
  }
  Fprintf_If_Open(p, " 4.4.1.2(7)   úc╬\\dur,st╬r  = %-5.2lf             Mindestbetondeckung: Verwendung von rostfreiem Stahl [cm]\n"_cp,
                  r.delta_c_dur_st);
  Fprintf_If_Open(p, " 4.4.1.2(8)   úc╬\\dur,add╬r = %-5.2lf             Mindestbetondeckung: Beton mit zusätzlichem Schutz [cm]\n"_cp,
                  r.delta_c_dur_add);
  Fprintf_If_Open(p, " 4.4.1.3(1)P  úc╬\\dev╬r     = %-5.2lf             Vorhaltemaß für die Betondeckung [cm]\n"_cp,
                  r.delta_c_dev);
}

void Print_Redistribution_Rows(std::FILE* p, const EC2Parameters& r) {
  // The array starts at k1, so k[0] is k1 and k[5] is k6. Of the six only k2 and k4 have a
  // selector.
  const double* k = r.k_redistribution;
  Fprintf_If_Open(p, " 5.5(4)       k╬\\1╬r = %-5.2lf                    Umlagerung: Beiwerte zur Ermittlung des erlaubten\n"_cp,
                  k[0]);
  // Unless the selector is 1, k2 is the coefficient of the bracket with the ultimate strain. For a
  // strain of 0.0035 the bracket is 0.6 + 0.0014/0.0035 = 1.0, so the printed coefficient then
  // equals the full value. k4 below follows the same rule with its own selector.
  if (r.sel_k2 == 1)
    Fprintf_If_Open(p, "              k╬\\2╬r = %-5.2lf                    "_cp, k[1]);
  else
    Fprintf_If_Open(p, "              k╬\\2╬r = %-5.2lf(0.6+0.0014/¥╬\\cu2╬r)   "_cp, k[1]);
  Put(p, "            Umlagerungsverhältnisses\n"_cp);
  Fprintf_If_Open(p, "              k╬\\3╬r = %-5.2lf                                \n"_cp, k[2]);
  if (r.sel_k4 == 1)
    Fprintf_If_Open(p, "              k╬\\4╬r = %-5.2lf                    "_cp, k[3]);
  else
    Fprintf_If_Open(p, "              k╬\\4╬r = %-5.2lf(0.6+0.0014/¥╬\\cu2╬r)   "_cp, k[3]);
  // Only ends the line that either form of k4 left open; the explanation already stands beside k1
  // and k2.
  Put(p, "            \n");
  Fprintf_If_Open(p, "              k╬\\5╬r = %-5.2lf                                \n"_cp, k[4]);
  Fprintf_If_Open(p, "              k╬\\6╬r = %-5.2lf                                \n"_cp, k[5]);
}

void Print_Lambda_Lim_Row(std::FILE* p, const EC2Parameters& r) {
  // The stored number is either the limit itself or the numerator over the square root of n: 20
  // with n = 0.25 means 20/0.5 = 40. The German form prints no number, just the reference.
  switch (Form_Of(r, r.sel_lambda_lim, true)) {
    case Form::kPlain:
      Fprintf_If_Open(p, " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf                  "_cp, r.lambda_lim);
      break;
    case Form::kGermanAnnex:
      Put(p, " 5.8.3.1(1)   ┼╬\\lim╬r s. NA-DE                 "_cp);
      break;
    case Form::kFormula:
      Fprintf_If_Open(p, " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf / n╬/1/2╬r           "_cp, r.lambda_lim);
      break;
  }
  Put(p, "Grenzwert der Schlankheit für Einzeldruckglieder\n"_cp);
}

// ν of shear (6.2.2(6)) or of torsion (6.3.2(4)), both chosen by the selector of ν.
void Print_Nu_Row(std::FILE* p, const EC2Parameters& r, const char* clause, const char* index,
                  double value, const char* meaning) {
  // The index, "V" or "T", goes into the subscript of the symbol, so one format serves both rows.
  // The value passed may differ between shear and torsion, but the form cannot, since both look at
  // sel_nu.
  if (r.sel_nu == 1)
    Fprintf_If_Open(p, "%s     Ã╬\\%s╬r = %-5.3lf                    "_cp, clause, index, value);
  else
    Fprintf_If_Open(p, "%s     Ã╬\\%s╬r = %-5.3lf(1 - f╬\\ck╬r/250)       "_cp, clause, index, value);
  Put(p, meaning);
}

void Print_Shear_Rows(std::FILE* p, const EC2Parameters& r) {
  // Resistance coefficients that the bridge table prints from its own fields, hence the extra
  // building switch. The strength reduction rows after it have no bridge counterpart and test
  // their own switch alone, so application 114, which sets 10 and 11 but not 30, still gets them
  // in this table.
  if (On({kBuildingRows, 10})) {
    Fprintf_If_Open(p, " 6.2.2(1)     C╬\\Rd,c╬r = %5.2lf / └╬\\c╬r            Beiwerte zur Ermittlung des Querkraftwiderstandes\n"_cp,
                    r.C_Rd_c);
    Print_V_Min_Row(p, r.v_min, r.sel_v_min);
    Fprintf_If_Open(p, "              k╬\\1╬r = %-5.2lf                    \n"_cp, r.k1_shear);
  }
  if (On({10}))
    Print_Nu_Row(p, r, " 6.2.2(6)", "V", r.nu_shear,
                 "Festigkeitsabminderungsbeiwert für Querkraft\n"_cp);
  // Torsion has its own switch: application 32 selects row 10 without 11 and prints the reduction
  // factor for shear only.
  if (On({11}))
    Print_Nu_Row(p, r, " 6.3.2(4)", "T", r.nu_torsion,
                 "Festigkeitsabminderungsbeiwert für Torsion\n"_cp);
  if (On({kBuildingRows, 10})) Print_Cot_Theta_Rows(p, r.cot_theta_min, r.cot_theta_max);
  if (On({kBuildingRows, 10})) {
    Fprintf_If_Open(p, " 6.2.3(3)     Ó╬\\cw╬r = %-5.2lf                   Beiwert zur Berücksichtigung des Spannungszustands im Druckgurt\n"_cp,
                    r.alpha_cw);
    Print_Nu_1_Row(p, r.nu_1, r.sel_nu_1);
  }
  // Flange connections need the shear switch as well as their own. Setting 15 without 10 prints
  // nothing.
  if (On({10, 15})) {
    Fprintf_If_Open(p, " 6.2.4(4)     cot ░╬\\fz╬r = %-5.2lf               Anschlüsse: Druckstrebenneigung für Zuggurte\n"_cp,
                    r.cot_theta_f_tension);
    Fprintf_If_Open(p, "              cot ░╬\\fd╬r = %-5.2lf               Anschlüsse: Druckstrebenneigung für Druckgurte\n"_cp,
                    r.cot_theta_f_compression);
    Fprintf_If_Open(p, " 6.2.4(6)     k = %-5.2lf                     Anschlüsse: Beiwert für die aufnehmbare Zugspannung ohne\n"_cp,
                    r.k_flange);
    Put(p, "                                                        Anschlussbewehrung\n");
  }
  if (On({10, 16})) {
    // One line per roughness with its three coefficients; the first also carries the clause and
    // the explanation. The format appends an "e" to the name, so names must be stems: "glatt"
    // would read "glatte Fugen".
    for (int i = 0; i < kEC2Roughnesses; ++i) {
      const char* format =
          i == 0 ? " 6.2.5(1)     c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf  Fugen: Rauhigkeitsbeiwerte für %se Fugen\n"_cp
                 : "              c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf         %se Fugen\n"_cp;
      Fprintf_If_Open(p, format, r.roughness_c[i], r.roughness_mu[i], r.roughness_nu[i],
                      r.roughness_names[i]);
    }
  }
}

void Print_Detailing_Rows(std::FILE* p, const EC2Parameters& r) {
  if (On({21})) {
    // In the formula form the stored number is the coefficient of f_ctm/f_yk, and a second line
    // gives the lower bound. That bound, 0.0013, is fixed text and does not come from the
    // parameters, so changing the annex data leaves it as it is.
    switch (Form_Of(r, r.sel_as_min_beams, true)) {
      case Form::kPlain:
        Fprintf_If_Open(p, " 9.2.1.1(1)   A╬\\s,min╬r = %-5.2lf cm²            "_cp, r.as_min_beams);
        break;
      case Form::kGermanAnnex:
        Put(p, " 9.2.1.1(1)   A╬\\s,min╬r s. NA-DE               "_cp);
        break;
      case Form::kFormula:
        Fprintf_If_Open(p, " 9.2.1.1(1)   A╬\\s,min╬r = %5.2lf f╬\\ctm╬r/f╬\\yk╬r b╬\\t╬r d\n"_cp,
                        r.as_min_beams);
        Put(p, "                     ‗ 0.0013 b╬\\t╬r d          "_cp);
        break;
    }
    Put(p, "Mindestbewehrung für Balken und Platten [cm²]\n"_cp);
  }
  if (On({22})) {
    Fprintf_If_Open(p, " 9.2.1.2(1)   ╗╬\\1╬r = %-5.2lf                    Mindeststützmomente an gelenkigen Endauflagern:\n"_cp,
                    r.beta_1);
    Put(p, "                                            Anteil des größten Feldmoments am Stützmoment\n"_cp);
  }
  if (On({23})) {
    Fprintf_If_Open(p, " 9.2.1.4(1)   ╗╬\\2╬r = %-5.2lf                    Verankerung der unteren Bewehrung an Endauflagern:\n"_cp,
                    r.beta_2);
    Put(p, "                                            Mindestanteil der größten Feldbewehrung an der unteren Bew.\n"_cp);
  }
  if (On({24})) {
    // As a formula the number multiplies the root of f_ck over f_yk: 0.08 with f_ck = 25 and f_yk
    // = 500 stands for 0.08 * 5/500 = 0.0008. As a plain value it is the ratio itself.
    switch (Form_Of(r, r.sel_rho_w_min, true)) {
      case Form::kPlain:
        Fprintf_If_Open(p, " 9.2.2(5)     ╦╬\\w,min╬r = %-5.3lf                "_cp, r.rho_w_min);
        break;
      case Form::kGermanAnnex:
        Put(p, " 9.2.2(5)     ╦╬\\w,min╬r s. NA-DE               "_cp);
        break;
      case Form::kFormula:
        Fprintf_If_Open(p, " 9.2.2(5)     ╦╬\\w,min╬r = %5.3lf f╬\\ck╬r╬/1/2╬r / f╬\\yk╬r   "_cp,
                        r.rho_w_min);
        break;
    }
    Put(p, "Mindestbewehrungsgrad der Querkraftbewehrung\n");
  }
  // Columns need the building switch because the bridge table has its own column row under the
  // same switch 25. The neighbouring beam, slab and wall rows appear in this table alone.
  if (On({kBuildingRows, 25}))
    Print_Column_Minimum_Row(p, r.as_min_columns, r.as_min_lower_columns, r.sel_as_min_columns);
  if (On({26})) {
    // The plain form is an area in cm². The formula form is a share of A_c, so 0.002 for a section
    // of 1500 cm² means 3 cm².
    switch (Form_Of(r, r.sel_as_vmin_walls, true)) {
      case Form::kPlain:
        Fprintf_If_Open(p, " 9.6.2(1)     A╬\\s,vmin╬r = %-5.2lf               "_cp, r.as_vmin_walls);
        break;
      case Form::kGermanAnnex:
        Put(p, " 9.6.2(1)     A╬\\s,vmin╬r s. NA-DE              "_cp);
        break;
      case Form::kFormula:
        Fprintf_If_Open(p, " 9.6.2(1)     A╬\\s,vmin╬r = %5.3lf A╬\\c╬r            "_cp,
                        r.as_vmin_walls);
        break;
    }
    Put(p, "Vertikale Mindestbewehrung für Wände [cm²]\n"_cp);
  }
}

// ν_l of lightweight concrete for shear (11.6.1(2)) or torsion, both by the selector of ν_l.
void Print_Nu_L_Row(std::FILE* p, const EC2Parameters& r, const char* clause, double value,
                    const char* meaning) {
  // The clause text includes its padding up to the value column, 14 characters in all. This lets
  // the torsion row pass blanks there and stand as a continuation of 11.6.1(2).
  if (r.sel_nu_l == 1)
    Fprintf_If_Open(p, "%sÃ╬\\l╬r = %-5.3lf ┴╬\\1╬r                 "_cp, clause, value);
  else
    Fprintf_If_Open(p, "%sÃ╬\\l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250)  "_cp, clause, value);
  Put(p, meaning);
}

void Print_Lightweight_And_Plain_Rows(std::FILE* p, const EC2Parameters& r) {
  if (On({4})) {
    Fprintf_If_Open(p, " 11.3.5(1)    Ó╬\\lcc╬r = %-5.2lf                  Leichtbeton: Abminderungsbeiwert für die Betondruckfestigkeit\n"_cp,
                    r.alpha_lcc);
    Fprintf_If_Open(p, " 11.3.5(2)    Ó╬\\lct╬r = %-5.2lf                  Leichtbeton: Abminderungsbeiwert für die Betonzugfestigkeit\n"_cp,
                    r.alpha_lct);
  }
  if (On({14})) {
    Fprintf_If_Open(p, " 11.6.1(1)    C╬\\lRd,c╬r = %4.2lf / └╬\\c╬r            Leichtbeton: Beiwerte zur Ermittlung des Querkraftwiderstandes\n"_cp,
                    r.C_lRd_c);
    // As for normal concrete, the selector decides between a finished value with three decimals
    // and a coefficient with four, here with f_lck in the formula.
    if (r.sel_v_l_min == 1)
      Fprintf_If_Open(p, "              Ã╬\\l,min╬r = %-5.3lf                "_cp, r.v_l_min);
    else
      Fprintf_If_Open(p, "              Ã╬\\l,min╬r = %6.4lf k╬/3/2╬r f╬\\lck╬r╬/1/2╬r  "_cp, r.v_l_min);
    Put(p, "             \n");
    Fprintf_If_Open(p, "              k╬\\l1╬r = %4.2lf                                 \n"_cp, r.k_l1);
    Print_Nu_L_Row(p, r, " 11.6.1(2)    ", r.nu_l_shear,
                   "Leichtbeton: Festigkeitsabminderungsbeiwert für Querkraft\n"_cp);
  }
  // Stands between the two blocks of switch 14 so that the torsion factor follows the shear factor
  // of the same clause and comes before 11.6.2(1).
  if (On({12}))
    Print_Nu_L_Row(p, r, "              ", r.nu_l_torsion,
                   "Leichtbeton: Festigkeitsabminderungsbeiwert für Torsion\n"_cp);
  if (On({14})) {
    if (r.sel_nu_1l == 1)
      Fprintf_If_Open(p, " 11.6.2(1)    Ã╬\\1l╬r = %-5.3lf ┴╬\\1╬r                "_cp, r.nu_1l);
    else
      Fprintf_If_Open(p, " 11.6.2(1)    Ã╬\\1l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250) "_cp, r.nu_1l);
    Put(p, "Leichtbeton: Beiwert zur Ermittlung der maximalen\n");
    Put(p, "                                                         Querkrafttragfähigkeit\n"_cp);
  }
  if (On({5})) {
    Fprintf_If_Open(p, " 12.3.1(1)    Ó╬\\cc,pl╬r = %-5.2lf                unbew.Beton: Abminderungsbeiwert für die Betondruckfestigkeit\n"_cp,
                    r.alpha_cc_pl);
    Fprintf_If_Open(p, "              Ó╬\\ct,pl╬r = %-5.2lf                unbew.Beton: Abminderungsbeiwert für die Betonzugfestigkeit\n"_cp,
                    r.alpha_ct_pl);
  }
  if (On({13})) {
    // This row has no selector. The variant flag alone decides between the German reference and
    // the number.
    if (r.variant)
      Put(p, " 12.6.3(2)    k╬\\p╬r s. NA-DE                   unbew.Beton: Beiwert zur Ermittlung der Bemessungsspannung\n"_cp);
    else
      Fprintf_If_Open(p, " 12.6.3(2)    k╬\\p╬r = %-5.2lf                    unbew.Beton: Beiwert zur Ermittlung der Bemessungsspannung\n"_cp,
                      r.k_p);
    Put(p, "                                                         bei der Querkraftbemessung\n");
  }
}

// Calls the row groups of the general table in print order. The groups for shear, detailing,
// lightweight and plain concrete are called unconditionally, because they test the switches
// themselves.
void Print_Building_Rows(std::FILE* p, const EC2Parameters& r) {
  // Row 0 covers the factors of the ultimate and the serviceability limit state. Switch 1 only
  // adds the three further situations to the former and has no effect without row 0.
  if (On({kBuildingRows, 0})) {
    Print_Situation_Rows(p, r.gamma_c, r.gamma_s, On({1}));
    Fprintf_If_Open(p, " 2.4.2.4(2)   └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        Grenzzustand der Gebrauchstauglichkeit\n"_cp,
                    r.gamma_c_ser, r.gamma_s_ser);
  }
  if (On({kBuildingRows, 2}))
    Fprintf_If_Open(p, " 3.1.6(1)P    Ó╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert für die Betondruckfestigkeit\n"_cp,
                    r.alpha_cc);
  if (On({kBuildingRows, 3}))
    Fprintf_If_Open(p, " 3.1.6(2)P    Ó╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert für die Betonzugfestigkeit\n"_cp,
                    r.alpha_ct);
  if (On({6})) Print_Cover_Rows(p, r);
  // The field holds the denominator, so 200 is printed as 1/200. None of the fixed application
  // lists names switch 32; without a row list it comes on through the show-all state.
  if (On({32}))
    Fprintf_If_Open(p, " 5.2(6)       ░╬\\0╬r = 1/%-5.0lf                  Imperfektion: Grundwert der Schiefstellung\n"_cp,
                    r.theta_0_denominator);
  if (On({7})) Print_Redistribution_Rows(p, r);
  if (On({8})) Print_Lambda_Lim_Row(p, r);
  if (On({9})) {
    Fprintf_If_Open(p, " 5.8.6(3)     └╬\\cE╬r = %-5.2lf                   Teilsicherheitsbeiwert für den E-Modul beim Nachweis\n"_cp,
                    r.gamma_cE);
    Put(p, "                                            der Knicksicherheit (Th. II. O. im Zust. 2)\n");
  }
  Print_Shear_Rows(p, r);
  if (On({17}))
    Fprintf_If_Open(p, " 6.8.4(1)     └╬\\F,fat╬r = %-5.2lf                Ermüdung: Sicherheitsbeiwert für die Einwirkungen\n"_cp,
                    r.gamma_F_fat);
  // Unlike the load factor above, k1 also has a bridge value, so it needs the building switch in
  // addition to 17.
  if (On({kBuildingRows, 17})) Print_Fatigue_K1_Row(p, " 6.8.7(1)  ", r.k1_fatigue);
  if (On({18})) {
    Fprintf_If_Open(p, " 7.3.4(3)     k╬\\3╬r = %-5.2lf                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n"_cp,
                    r.k3_crack);
    Put(p, "                                                   abgeschlossenem Rissbild\n");
    Fprintf_If_Open(p, "              k╬\\4╬r = %-5.3lf                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n"_cp,
                    r.k4_crack);
    Put(p, "                                                   abgeschlossenem Rissbild\n");
  }
  if (On({19})) {
    // The names run parallel to K_system. The format pads and cuts them to 11 characters, so
    // "Einfeld" gets four blanks and the values stay in one column.
    static const char* const kSystems[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke",
                                            "Kragträger"_cp};
    Fprintf_If_Open(p, " 7.4.2(2)     K╬\\%-11.11s╬r = %-5.2lf          Verformungen ohne direkte Berechnung (Biegeschlankheit):\n"_cp,
                    kSystems[0], r.K_system[0]);
    Fprintf_If_Open(p, "              K╬\\%-11.11s╬r = %-5.2lf          Beiwert zur Berücksichtigung des statischen Systems\n"_cp,
                    kSystems[1], r.K_system[1]);
    // Starts at 2 because the first two systems were printed above together with the clause and
    // the explanation.
    for (int i = 2; i < 5; ++i)
      Fprintf_If_Open(p, "              K╬\\%-11.11s╬r = %-5.2lf\n"_cp, kSystems[i], r.K_system[i]);
  }
  if (On({20})) {
    Fprintf_If_Open(p, " 8.2(2)       k╬\\1╬r = %-5.2lf                    Stababstände: Beiwert für den lichten Abstand zwischen\n"_cp,
                    r.k1_bar_spacing);
    Put(p, "                                                          parallelen Betonstählen oder Stahllagen\n"_cp);
  }
  Print_Detailing_Rows(p, r);
  Print_Lightweight_And_Plain_Rows(p, r);
}

void Print_Fire_Rows(std::FILE* p, const EC2Parameters& r) {
  Fprintf_If_Open(p, " 2.3(2)       └╬\\M,fi╬r = %-5.2lf                 Materialsicherheitsbeiwert\n"_cp,
                  r.gamma_M_fi);
  // Class 1 selects X with Table 3.2b, and any other value N with Table 3.2a. Both texts are 16
  // characters long and fill the field exactly.
  Fprintf_If_Open(p, " 3.2.3(5)     Klasse %16s       Betonstahl-Klasse zur Beschreibung der Spannungs-Dehnungs-\n",
                  r.steel_class == 1 ? "X (Tabelle 3.2b)" : "N (Tabelle 3.2a)");
  Put(p, "                                            beziehung bei erhöhten Temperaturen\n"_cp);
  // With 1 the print says that the limit is chosen in the design options. Otherwise the number
  // interpolates between the limits: 0 gives the lower one, 1 the upper one and 0.5 the mean.
  if (r.thermal_conductivity == 1)
    Put(p, " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\co╬r oder ┼╬\\cu╬r             "_cp);
  else
    Fprintf_If_Open(p, " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\cu╬r + %5.3lf (┼╬\\co╬r-┼╬\\cu╬r)    "_cp,
                    r.lambda_c_interpolation);
  Put(p, "thermische Leitfähigkeit des Betons\n"_cp);
  // The same test again, because the second line of the row also has a value column, which points
  // to the design options only in the first case.
  if (r.thermal_conductivity == 1)
    Put(p, "              s. Bemessungsoptionen         ┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r unterer Grenzwert n. 3.3.3(2)\n"_cp);
  else
    Put(p, "                                            ┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r unterer Grenzwert n. 3.3.3(2)\n"_cp);
  Fprintf_If_Open(p, " 6.1(5)       Klasse %1d (Tabelle 6.1N)       hochfester Beton: Beton-Klasse zur Beschreibung der\n",
                  r.high_strength_class);
  Put(p, "                                                              Festigkeitsreduktion\n");
  if (On({28}))
    Fprintf_If_Open(p, " 6.4.2.1(3)   k = %-5.3lf                     hochfester Beton: Beiwert für die Querschnittsreduktion\n"_cp,
                    r.k_high_strength);
  if (On({29})) {
    Fprintf_If_Open(p, " 6.4.2.2(2)   k╬\\m╬r = %-5.3lf                    hochfester Beton: Beiwert für die Momententragfähigkeit\n"_cp,
                    r.k_m_high_strength);
    Put(p, "                                                              bei Brandbeanspruchung in der Zugzone\n");
  }
}

// Uses the switch numbers of the general table but reads the bridge_ fields. The building switch
// is not tested here, so with both 30 and 31 set, as for application 50, the shared rows appear in
// both tables.
void Print_Bridge_Rows(std::FILE* p, const EC2Parameters& r) {
  if (On({0})) Print_Situation_Rows(p, r.bridge_gamma_c, r.bridge_gamma_s, On({1}));
  // Switch 0 brings the scatter of the prestressing force along with the partial factors. The
  // upper and lower factors are given once for pretensioned or unbonded tendons and once for
  // subsequent bond.
  if (On({0})) {
    Put(p, " 5.10.9(1)P                                 Streuung der Vorspannkraft\n");
    Fprintf_If_Open(p, "              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    Sofortiger oder ohne Verbund\n"_cp,
                    r.r_sup_pretensioned, r.r_inf_pretensioned);
    Fprintf_If_Open(p, "              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    Nachträglicher Verbund\n"_cp,
                    r.r_sup_posttensioned, r.r_inf_posttensioned);
  }
  if (On({2}))
    Fprintf_If_Open(p, " 3.1.6(101)P  Ó╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert für die Betondruckfestigkeit\n"_cp,
                    r.bridge_alpha_cc);
  if (On({3}))
    Fprintf_If_Open(p, " 3.1.6(102)P  Ó╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert für die Betonzugfestigkeit\n"_cp,
                    r.bridge_alpha_ct);
  if (On({10})) {
    Fprintf_If_Open(p, " 6.2.2(101)   C╬\\Rd,c╬r = %5.2lf / └╬\\c╬r            Beiwerte zur Ermittlung des Querkraftwiderstandes\n"_cp,
                    r.bridge_C_Rd_c);
    Print_V_Min_Row(p, r.bridge_v_min, r.bridge_sel_v_min);
    Fprintf_If_Open(p, "              k╬\\1╬r = %-5.2lf                    \n"_cp, r.bridge_k1_shear);
    Print_Cot_Theta_Rows(p, r.bridge_cot_theta_min, r.bridge_cot_theta_max);
    Fprintf_If_Open(p, " 6.2.3(103)   Ó╬\\cw╬r = %-5.2lf                   Beiwert zur Berücksichtigung des Spannungszustands im Druckgurt\n"_cp,
                    r.bridge_alpha_cw);
    Print_Nu_1_Row(p, r.bridge_nu_1, r.bridge_sel_nu_1);
  }
  if (On({17})) Print_Fatigue_K1_Row(p, " 6.8.7(101)", r.bridge_k1_fatigue);
  // Switch 2 also governs the stress limits, not just the compressive strength factor further up.
  // The array starts at k1, so k[4] is k5.
  if (On({2})) {
    const double* k = r.bridge_stress_limits;
    Fprintf_If_Open(p, " 7.2(102)     k╬\\1╬r = %-5.2lf                    Beiwert zur Ermittlung der zul. Betondruckspannung\n"_cp, k[0]);
    Fprintf_If_Open(p, " 7.2(3)       k╬\\2╬r = %-5.2lf                    Beiwert zur Ermittlung der Betondruckspannung für\n"_cp, k[1]);
    Put(p, "                                                        lineares Kriechen\n");
    Fprintf_If_Open(p, " 7.2(3)       k╬\\3╬r = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung\n"_cp, k[2]);
    Fprintf_If_Open(p, " 7.2(3)       k╬\\4╬r = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung für\n"_cp, k[3]);
    Put(p, "                                                        indirekte Einwirkungen\n");
    Fprintf_If_Open(p, " 7.2(3)       k╬\\5╬r = %-5.2lf                    Beiwert zur Ermittlung der Spannstahlspannung\n"_cp, k[4]);
  }
  if (On({25}))
    Print_Column_Minimum_Row(p, r.bridge_as_min_columns, r.bridge_as_min_lower_columns,
                             r.bridge_sel_as_min_columns);
}

}  // namespace

// The range test comes before the array access, so any number may be passed in.
int EC2_Print_Row_Shown(int row) { return row >= 0 && row < kRowSwitches ? g_rows[row] : 0; }

// Rebuilds the switches from zero, so nothing of an earlier application remains. An application
// with a row list takes its switches from there; the fixed lists below serve the others.
void Select_EC2_Print_Rows() {
  for (int& s : g_rows) s = 0;
  const int application = Find_Current_Application();
  if (Has_Application_NAD_List()) {
    for (int s = 0; s < kRowSwitches; ++s) g_rows[s] = Is_NAD_Row_Visible(2, s);
    // A list that names neither table would suppress the rows tied to the building switch and the
    // whole bridge table. One side is therefore chosen by application: with rows 0, 2 and 10
    // listed, application 114 prints them in the bridge table and application 32 in the general
    // one.
    if (!g_rows[kBuildingRows] && !g_rows[kBridgeTable]) {
      if (application == 114 || application == 115)
        g_rows[kBridgeTable] = 1;
      else
        g_rows[kBuildingRows] = 1;
    }
    // Leaves before the show-all test at the end, so that state does not widen a row list.
    return;
  }
  switch (application) {
    case 32:
      Set_Rows({0, 1, 2, 3, 4, 6, 7, 10, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 29, 30});
      break;
    case 33:
    case 84:
      Set_Rows({0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 24, 25, 27, 28, 30});
      break;
    case 50:
    case 54:
      Set_Rows({0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 24, 25, 26, 27, 28, 29,
                30, 31});
      break;
    case 56:
      Set_Rows({0, 1, 2, 3, 4, 10, 14, 18, 24, 26, 30});
      break;
    case 58:
      Set_Rows({0, 2, 3, 4, 6, 10, 14, 18, 21, 24, 30});
      break;
    case 94:
      Set_Rows({0, 1, 2, 3, 4, 8, 18, 25, 26, 30});
      break;
    case 103:
      Set_Rows({0, 1, 2, 3, 4, 10, 14, 17, 18, 21, 24, 25, 26, 30});
      break;
    case 104:
      Set_Rows({0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 30});
      break;
    case 105:
      Set_Rows({0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 26, 30});
      break;
    // Applications 114 and 115 set the bridge switch in place of the building switch. The rows
    // common to both tables then come from the bridge values alone.
    case 114:
      Set_Rows({0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 31});
      break;
    case 115:
      Set_Rows({0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 25, 26, 31});
      break;
    case 121:
      Set_Rows({0, 1, 2, 3, 4, 10, 14, 17, 18, 21, 24, 30});
      break;
    case 220:
      Set_Rows({0, 1, 2, 3, 4, 9, 10, 14, 17, 18, 21, 24, 25, 30});
      break;
    case 242:
      Set_Rows({0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 30});
      break;
    default:
      // An application not named above gets the partial factors of the permanent and transient
      // situation, the serviceability factors and the compressive strength factor.
      Set_Rows({0, 2, 30});
      break;
  }
  // Comes after the switch so that it overrides the fixed list. It also sets 27, 30 and 31, which
  // brings out the fire and bridge tables.
  if (Get_Show_All_Rules())
    for (int& s : g_rows) s = 1;
}

void Print_EC2_Chapter(std::FILE* p) {
  // Tested before the layout calls below, which are given the print list directly.
  if (!p) return;
  QLT_setFlags(p, 0x380);
  QLT_reserveSpaceCM(p, 6.0);
  Fprintf_If_Open(p, "#SHOWTABLE\n1 1 0\n");
  Put(p, " Ausgewählte Bemessungsparameter des nationalen Anhangs\n"_cp);
  Fprintf_If_Open(p, " %s\n", Get_Active_NAD_Name());
  Fprintf_If_Open(p, "0 0 -1 -1\n#END_OF_TEXT\n");
  QLT_setYPositionCM(p, 1, -0.5);
  // Print_EC2_Parameters selects again, but it returns before doing so when the annex has no
  // concrete part. Selecting here keeps the two tests below from reading the switches of an
  // earlier application.
  Select_EC2_Print_Rows();
  Print_EC2_Parameters(p);
  if (On({kFireTable})) Print_EC2_Fire_Parameters(p);
  if (On({kBridgeTable})) Print_EC2_Bridge_Parameters(p);
}

// Makes its own selection and can therefore be called without the chapter. That selection also
// governs later calls for the fire and bridge tables.
void Print_EC2_Parameters(std::FILE* p) {
  const EC2Parameters* r = Get_Active_NAD_EC2();
  if (!r) return;
  Select_EC2_Print_Rows();
  Open_Table(p, Get_Norm_Designation(4, 0, 0), true);
  Open_Clause_Table(p);
  Print_Building_Rows(p, *r);
  Fprintf_If_Open(p, "#END_OF_TEXT\n");
}

void Print_EC2_Fire_Parameters(std::FILE* p) {
  const EC2Parameters* r = Get_Active_NAD_EC2();
  // Makes no selection of its own: called before any, it finds the switch at 0 and writes nothing.
  if (!r || !On({kFireTable})) return;
  QLT_reserveSpaceCM(p, 4.0);
  Open_Table(p, Get_Norm_Designation(10, 0, 0), false);
  QLT_setMarginsCM(p, 1, 0.0f, 0.0f);
  Open_Clause_Table(p);
  Print_Fire_Rows(p, *r);
  Fprintf_If_Open(p, "#END_OF_TEXT\n");
}

// Works like the fire table, with its own switch; a call outside the chapter needs a preceding
// selection for the same application.
void Print_EC2_Bridge_Parameters(std::FILE* p) {
  const EC2Parameters* r = Get_Active_NAD_EC2();
  if (!r || !On({kBridgeTable})) return;
  QLT_reserveSpaceCM(p, 4.0);
  Open_Table(p, Get_Norm_Designation(21, 0, 0), false);
  QLT_setMarginsCM(p, 1, 0.0f, 0.0f);
  Open_Clause_Table(p);
  Print_Bridge_Rows(p, *r);
  Fprintf_If_Open(p, "#END_OF_TEXT\n");
}
