/*
 * Prints the material values of a set as tables into a list, as text mixed with layout commands.
 * Print_Material_Tables selects the rows, prints the first concrete, returns to the height stored
 * before it and prints the steels there with other margins; notes on particular steels follow. The
 * norm decides between the older and the newer pair of printers. Nothing is computed for the set
 * here, so it must have been computed before.
 */
#include "sections/concrete_laws/material_tables.h"

#include "codepage/codepage.h"
#include "base/print/list_output.h"
#include "sections/concrete_laws/concrete_laws.h"
#include "sections/concrete_laws/material_set.h"
#include "platform/zizuviverav/layout_records.h"

#include <string>

namespace {

// Symbol bytes of the print font.
const char* const kAlpha = "║"_cp;
const char* const kBeta = "╗"_cp;
const char* const kEps = "¥"_cp;
const char* const kGamma = "└"_cp;
const char* const kRho = "╦"_cp;
const char* const kSigma = "╠"_cp;
const char* const kTau = "Í"_cp;
const char* const kGe = "‗"_cp;
const char* const kPerMille = "ë"_cp;

// The store and the restore of the height must name the same slot.
constexpr int kSlot = 8;
constexpr int kLastTabulatedSteel = 12;
constexpr int kFreeSteel = 13;

// The text goes through %s, so a percent sign in it is printed and not read as a format.
void Put(std::FILE* list, const char* text) { List_Printf(list, "%s", text); }

// The count must equal the text lines printed before End_Legend; a line added to a legend needs a
// higher count here.
void Begin_Legend(std::FILE* list, int lines) {
  QLT_setYPositionCM(list, 1, -0.5);
  List_Printf(list, "#SHOWTABLE\n0 0 %d\n", lines);
}

void End_Legend(std::FILE* list) { Put(list, "0 0 -1 -1\n#END_OF_TEXT\n"); }

// The column called β_R prints f_cd, which for norm 0 holds the tabulated design value without a
// partial factor.
void Print_Concrete_1045_88(std::FILE* list, const ConcreteItem& c, int legend) {
  Put(list, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n5.5\n");
  List_Printf(list, " Beton   %s╬\\WN╬r    %s╬\\R╬r    %s╬\\b1╬r     n       E╬\\b╬r\n"_cp, kBeta,
              kBeta, kEps);
  List_Printf(list, "        MN/m╬/2╬r  MN/m╬/2╬r   %s      -      MN/m╬/2╬r\n"_cp, kPerMille);
  List_Printf(list, " %s %6.1lf %6.1lf%6.2lf%8.2lf%9.1lf\n", c.name, c.f_ck, c.f_cd, c.eps_c2, c.n,
              c.E_cm);
  Put(list, "#END_OF_TEXT\n");
  if (!legend) return;
  Begin_Legend(list, 3);
  List_Printf(list,
              "  Würfeldruckfestigkeit %s╬\\WN╬r,  Rechenwert der Betondruckfestigkeit %s╬\\R╬r\n"_cp,
              kBeta, kBeta);
  List_Printf(list,
              "  Dehnung beim Erreichen der Festigkeitsgrenze %s╬\\b1╬r,  Elastizitätsmodul E╬\\b╬r\n"_cp,
              kEps);
  List_Printf(list,
              "  Betonspannungen %s╬\\b╬r = %s╬\\R╬r (1-(1-%s╬\\b╬r/%s╬\\b1╬r)╬/n╬r) für 0%s%s╬\\b╬r>%s╬\\b1╬r  und  %s╬\\b╬r = %s╬\\R╬r für %s╬\\b1╬r%s%s╬\\b╬r>%s╬\\b1u╬r\n"_cp,
              kSigma, kBeta, kEps, kEps, kGe, kEps, kEps, kSigma, kBeta, kEps, kGe, kEps, kEps);
  End_Legend(list);
}

// Title, unit and value rows are assembled from the same conditions (nonlinear, Austrian, density
// column). A change to one column has to be made in each of the three rows, or the columns shift.
void Print_Concrete(std::FILE* list, const MaterialSet* set, const ConcreteItem& c, int nonlinear,
                    int legend) {
  const bool austrian = set->austrian != 0;
  // A free grade shows its density even in normal weight, since its name does not tell it.
  const bool density_column = c.lightweight || c.grade == 30;
  // Grades 5 to 17 have names of their own as lightweight concrete; the item itself carries the
  // normal one.
  const char* name =
      c.lightweight && c.grade >= 5 && c.grade <= 17 ? Lightweight_Grade_Name(c.grade) : c.name;
  const std::string tau = std::string(kTau) + "╬\\d╬r"_cp;
  const std::string alpha = std::string(kAlpha) + " ";

  Put(list, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n8.5\n");
  // In the nonlinear mode the same two fields hold ε_c1 and ε_c1u, so only the titles differ, and
  // the mean strength takes the place of α.
  if (nonlinear)
    List_Printf(list, " Beton     f╬\\ck╬r   f╬\\cm╬r  %s╬\\c1╬r   %s╬\\c1u╬r   n╬\\c╬r "_cp, kEps,
                kEps);
  else
    List_Printf(list, " Beton     f╬\\ck╬r   %s   %s╬\\c2╬r   %s╬\\c2u╬r   n╬\\c╬r "_cp,
                austrian ? tau.c_str() : alpha.c_str(), kEps, kEps);
  if (density_column) List_Printf(list, "  %s╬\\c╬r "_cp, kRho);
  Put(list, "    E╬\\cm╬r   f╬\\ctm╬r \n"_cp);
  if (nonlinear)
    List_Printf(list, "          MN/m╬/2╬r MN/m╬/2╬r  %s     %s     -   "_cp, kPerMille, kPerMille);
  else
    List_Printf(list, "          MN/m╬/2╬r %s  %s     %s     -   "_cp,
                austrian ? "MN/m╬/2╬r"_cp : " -   ", kPerMille, kPerMille);
  if (density_column) Put(list, "kg/m╬/3╬r"_cp);
  Put(list, "  MN/m╬/2╬r  MN/m╬/2╬r\n"_cp);

  const std::string exponent = Exponent_Text(c.n);
  if (nonlinear) {
    List_Printf(list, "%-8s%6.1lf%6.1lf%6.2lf%6.2lf%s", name, c.f_ck, c.f_cm, c.eps_c2, c.eps_c2u,
                exponent.c_str());
  } else {
    // The second column is a shear stress with the Austrian switch, otherwise α_cc.
    const double second = austrian ? Concrete_Shear_Stress_By_Index(c.grade, c.f_ck) : c.alpha_cc;
    List_Printf(list, "%-8s%6.1lf%6.3lf%6.2lf%6.2lf%s", name, c.f_ck, second, c.eps_c2, c.eps_c2u,
                exponent.c_str());
  }
  if (density_column) List_Printf(list, "%5.0lf", c.density);
  List_Printf(list, "%9.1lf%6.3lf\n", c.E_cm, c.f_ctm);
  Put(list, "#END_OF_TEXT\n");
  if (!legend) return;

  // The Austrian legend has one line more, the one on the shear stress.
  Begin_Legend(list, austrian ? 5 : 4);
  if (nonlinear) {
    Put(list,
        " Charakteristische Druckfestigkeit f╬\\ck╬r, Mittelwert der Zylinderdruckfestigkeit f╬\\cm╬r\n"_cp);
  } else {
    // With the Austrian switch α_cc is normalised to 1, so the formula is printed without it.
    const std::string factor = austrian ? std::string() : std::string(kAlpha) + "╬\\c╬r "_cp;
    List_Printf(list, " Bemessungswert der Zylinderdruckfestigkeit f╬\\cd╬r = %sf╬\\ck╬r / %s╬\\c╬r\n"_cp,
                factor.c_str(), kGamma);
  }
  if (austrian) List_Printf(list, "  Rechenwert der Schubspannungen %s╬\\d╬r\n"_cp, kTau);
  List_Printf(list, " Dehnung beim Erreichen der Festigkeitsgrenze %s╬\\c2╬r,  Bruchdehnung %s╬\\c2u╬r\n"_cp,
              kEps, kEps);
  List_Printf(list,
              " Betonspannungen %s╬\\c╬r = f╬\\cd╬r (1-(1-%s╬\\c╬r/%s╬\\c2╬r)╬/n╬r) für 0%s%s╬\\c╬r>%s╬\\c2╬r  und  %s╬\\c╬r = f╬\\cd╬r für %s╬\\c2╬r%s%s╬\\c╬r>%s╬\\c2u╬r\n"_cp,
              kSigma, kEps, kEps, kGe, kEps, kEps, kSigma, kEps, kGe, kEps, kEps);
  // One legend line in up to three pieces; the newline comes only after the optional density part.
  Put(list, " Elastizitätsmodul E╬\\cm╬r, Mittelwert der zentrischen Zugfestigkeit f╬\\ctm╬r"_cp);
  if (density_column) List_Printf(list, ", Rohdichte %s╬\\c╬r"_cp, kRho);
  Put(list, "\n");
  End_Legend(list);
}

// The steels of the table: the first, the second when the set has one, and the extra index.
struct SteelRows {
  // Points into the set and owns nothing. The steel printers and Uses_Steel read it without a
  // test, so it must not be null there.
  const RebarItem* first = nullptr;
  const RebarItem* second = nullptr;
  // Negative stands for no extra row.
  int extra = -1;
};

// The table heading was already written by the caller; the closing command is written here. The
// strength column shows f_yd, not f_yk.
void Print_Steel_1045_88(std::FILE* list, const SteelRows& rows, int legend) {
  List_Printf(list, " Bewehrung      %s╬\\S╬r      E╬\\s╬r\n"_cp, kBeta);
  Put(list, "               MN/m╬/2╬r   MN/m╬/2╬r\n"_cp);
  List_Printf(list, "%-13s %6.1lf%9.1lf\n", rows.first->name, rows.first->f_yd, rows.first->E_s);
  if (rows.second) {
    if (rows.second->grade != rows.first->grade)
      List_Printf(list, "%-13s %6.1lf%9.1lf\n", rows.second->name, rows.second->f_yd,
                  rows.second->E_s);
    // Only the three steels of the old norm qualify, and only when no row above shows the same
    // one.
    if (rows.extra >= 0 && rows.extra <= 2 && rows.extra != rows.first->grade &&
        rows.extra != rows.second->grade)
      List_Printf(list, "%-13s %6.1lf%9.1lf\n", Rebar_Grade_Name(rows.extra, 0),
                  Rebar_Fyk_By_Index(rows.extra), 210000.0);
  }
  Put(list, "#END_OF_TEXT\n");
  if (!legend) return;
  Begin_Legend(list, 2);
  List_Printf(list, " Streckgrenze der Bewehrung %s╬\\S╬r\n"_cp, kBeta);
  Put(list, " Elastizitätsmodul E╬\\s╬r\n"_cp);
  End_Legend(list);
}

void Steel_Row(std::FILE* list, const RebarItem& r, const char* layer) {
  std::string name = r.name;
  // Free steels share one name, so the layer is added to tell them apart; a tabulated name speaks
  // for itself. A name longer than 13 characters is not cut and moves the columns after it.
  if (r.grade == kFreeSteel) name += layer;
  List_Printf(list, "%-13s%6.1lf %6.1lf%6.2lf%9.1lf\n", name.c_str(), r.f_yk, r.f_tk, r.eps_su,
              r.E_s);
}

void Print_Steel(std::FILE* list, const SteelRows& rows, int two_layer, int legend) {
  List_Printf(list, " Bewehrung     f╬\\yk╬r    f╬\\tk╬r   %s╬\\su╬r     E╬\\s╬r\n"_cp, kEps);
  List_Printf(list, "              MN/m╬/2╬r  MN/m╬/2╬r   %s     MN/m╬/2╬r\n"_cp, kPerMille);
  Steel_Row(list, *rows.first, two_layer ? " ╬T(unten)╬r"_cp : "");
  // Equal tabulated steels need one row only. Two free steels share the index 13 but may differ in
  // their values, so both are printed.
  if (two_layer && rows.second &&
      (rows.second->grade != rows.first->grade || rows.first->grade == kFreeSteel))
    Steel_Row(list, *rows.second, " ╬T(oben)╬r "_cp);
  // This row comes from the steel tables by index, not from an item of the set; the free steel has
  // no entry there and is left out.
  if (rows.extra >= 0 && rows.extra <= kLastTabulatedSteel) {
    // The steel tables give the old steels f_tk = f_yk, ε_uk 5 and E_s 210000.
    const int e = rows.extra;
    double eps_uk = 0.0;
    const double f_yk = Rebar_Fyk_By_Index(e);
    // Delivers f_tk as the result and the limit strain through the pointer, so f_yk has to be
    // known first.
    const double f_tk = Rebar_Ftk_By_Index(e, f_yk, &eps_uk);
    List_Printf(list, "%-13s%6.1lf %6.1lf%6.2lf%9.1lf\n", Rebar_Grade_Name(e, 0), f_yk, f_tk,
                eps_uk, Rebar_Es_By_Index(e));
  }
  Put(list, "#END_OF_TEXT\n");
  if (!legend) return;
  Begin_Legend(list, 3);
  List_Printf(list, " Bemessungswert der Streckgrenze f╬\\yd╬r = f╬\\yk╬r / %s╬\\s╬r\n"_cp, kGamma);
  List_Printf(list, " Bemessungswert der Zugfestigkeit f╬\\td╬r = f╬\\tk╬r / %s╬\\s╬r\n"_cp, kGamma);
  List_Printf(list, " Stahlbruchdehnung %s╬\\su╬r, Elastizitätsmodul E╬\\s╬r\n"_cp, kEps);
  End_Legend(list);
}

// The block is declared with one text line, so the text has to bring exactly one newline of its
// own.
void Print_Note(std::FILE* list, const char* text) {
  QLT_setYPositionCM(list, 1, -0.6);
  Put(list, "#SHOWTABLE\n0 0 1\n");
  Put(list, text);
  Put(list, "0 0 -1 -1\n#END_OF_TEXT\n");
}

bool Uses_Steel(const SteelRows& rows, int grade) {
  return rows.first->grade == grade || (rows.second && rows.second->grade == grade);
}

}  // namespace

void Print_Material_Tables(std::FILE* list, const MaterialSet* set, int extra_steel,
                           int two_layer, int nonlinear, int legend, double margin,
                           int margin_count) {
  if (!list || !set) return;
  QLT_setMarginsChar(list, 1, margin, margin_count, 0, margin_count);
  QLT_resetMaxMargin(list);
  QLT_reserveSpaceCM(list, 3.5);

  // A negative grade suppresses the table, even when items exist.
  const bool concrete_table = set->concrete_count > 0 && set->concrete && set->concrete[0].grade >= 0;
  SteelRows rows;
  if (set->rebar_count > 0 && set->rebars && set->rebars[0].grade >= 0) {
    rows.first = &set->rebars[0];
    if (set->rebar_count > 1) rows.second = &set->rebars[1];
    // An extra steel that the set already contains is dropped, which avoids a double row. For
    // example steels 3 and 4 with extra 4 leave extra at -1.
    if (extra_steel != rows.first->grade && (!rows.second || extra_steel != rows.second->grade))
      rows.extra = extra_steel;
  }

  if (concrete_table) {
    QLT_storeYPosition(list, kSlot);
    if (set->norm == 0)
      Print_Concrete_1045_88(list, set->concrete[0], legend);
    else
      Print_Concrete(list, set, set->concrete[0], nonlinear, legend);
    // Without steels the height stays below the concrete table and the margins remain those of the
    // caller.
    if (rows.first) {
      QLT_restoreYPosition(list, kSlot);
      QLT_setMarginsChar(list, 0x80001, 1.5, 7, 0, 7);
    }
  }
  if (rows.first) {
    // Opens the table for both steel printers, which start with their title row.
    Put(list, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n12.5\n");
    if (set->norm == 0)
      Print_Steel_1045_88(list, rows, legend);
    else
      Print_Steel(list, rows, two_layer, legend);
  }
  if (concrete_table) {
    // The steel table used its own margins; the caller's are set again for the notes and whatever
    // follows.
    QLT_setMarginsChar(list, 1, margin, margin_count, 0, margin_count);
    QLT_setYPositionCM(list, 4, 0);
  }
  // The notes read the first steel, so they need one.
  if (!rows.first) return;
  if (Uses_Steel(rows, 5))
    Print_Note(list,
               " ComBAR GFK: Bewehrung aus glasfaserverstärktem Kunststoff von Schöck Bauteile GmbH (Zulassung Z-1.6-238 vom 8.7.2019)\n"_cp);
  // The note also appears when steel 6 is only the extra index.
  if (Uses_Steel(rows, 6) || rows.extra == 6)
    Print_Note(list,
               " Gitterträger: Synonym für Bewehrung mit f╬\\yk╬r = 420 N/mm╬/2╬r (weitere Informationen s. Handbuch)\n"_cp);
}
