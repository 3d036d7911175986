/*
 * Writes the steel design values of the active national annex as one clause table per standard,
 * with German texts. Every print function begins with Selected_Part, which fetches the annex data
 * and refreshes the shared group switches and the clause numbering, so each can be called alone.
 * Group then decides which tables and rows appear, and Clause picks between two numberings.
 * Print_EC3_Parameters puts the common heading in front and calls the five table functions in
 * turn.
 */
#include "nad/print/ec3_annex_print.h"

#include <initializer_list>

#include "codepage/codepage.h"
#include "base/envlib/console_output.h"
#include "base/norm_designations/norm_designations.h"
#include "nad/print/annex_table_text.h"
#include "nad/applications/application_table.h"
#include "nad/sets/active_set.h"
#include "platform/zizuviverav/layout_records.h"

namespace {

// Indexed by EC3PrintGroup and rebuilt by each selection. The zero start means that nothing is
// shown before the first one.
int g_groups[kEC3PrintGroups];
int g_clause_switch = 0;  // 1: the clause numbers of the newer edition

bool Group(EC3PrintGroup group) { return g_groups[group] != 0; }

// The clause number of the edition in force.
const char* Clause(const char* newer, const char* older) {
  // Both texts of a pair must have the same width, since the rest of the row is appended to them.
  // " 8.1(1)" and " 6.1(1)" are 7 characters each, and the 7 blanks that follow lead to the value
  // column at 14.
  return g_clause_switch ? newer : older;
}

// The title block of a standard's table and the head of its clause table; the rows follow.
void Open_Standard_Table(std::FILE* p, int designation_code) {
  // Writes the title with the annex name and also opens the clause table, so each call needs a
  // matching Close_Table after the rows.
  Fprintf_If_Open(p, "#SHOWTABLE\n0 0 1\n");
  Fprintf_If_Open(p, " %s", Get_Norm_Designation(designation_code, 0, 0));
  Fprintf_If_Open(p, ", NA %s", Get_Active_NAD_Name());
  Fprintf_If_Open(p, "\n0 0 -1 -1\n#END_OF_TEXT\n");
  QLT_setYPositionCM(p, 1, -0.5);
  Open_Clause_Table(p);
}

void Close_Table(std::FILE* p) { Fprintf_If_Open(p, "#END_OF_TEXT\n"); }

void Print_Imperfection_Rows(std::FILE* p, const EC3_1Parameters& r) {
  // The curves stand in the order of the e0 arrays. Those hold the denominators of e0/L, so a
  // stored 300 is printed as 1/300.
  static const char* const kCurves[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b",
                                         "Knicklinie c", "Knicklinie d"};
  Put_Annex_Text(p, Clause(" 7.3.3     ", " 5.3.2(3)b)"));
  Put_Annex_Text(p, "   elastisch     plastisch       eingeprägte Vorkrümmung von Bauteilen\n"_cp);
  for (int i = 0; i < 5; ++i)
    Fprintf_If_Open(p, "              e╬\\0╬r/L = 1/%-3.0lf  e╬\\0╬r/L = 1/%-3.0lf    %-40s\n"_cp,
                    r.e0_elastic[i], r.e0_plastic[i], kCurves[i]);
}

void Print_Partial_Factor_Rows(std::FILE* p, const EC3_1Parameters& r) {
  Put_Annex_Text(p, Clause(" 8.1(1)", " 6.1(1)"));
  // The general wording drops the design situation from the heading. It also adds two lines to M2
  // below, saying that the factor covers bolts, welds and bearing of plates too.
  if (Group(kEC3GroupGeneralWording))
    Put_Annex_Text(p, "                                     Teilsicherheitsbeiwerte für Baustahl\n"_cp);
  else
    Put_Annex_Text(p, "       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n"_cp);
  Print_Partial_Factor_Row(p, "M0", r.gamma_M0, "Querschnittsversagen");
  Print_Partial_Factor_Row(p, "M1", r.gamma_M1, "Stabilitätsversagen"_cp);
  if (Group(kEC3GroupGammaM2)) {
    Print_Partial_Factor_Row(p, "M2", r.gamma_M2, "Bruchversagen infolge Zug");
    if (Group(kEC3GroupGeneralWording)) {
      Put_Annex_Text(p, "                                            bzw. Beanspruchbarkeit von Schrauben,\n");
      Put_Annex_Text(p, "                                            Schweißnähten, Blechen auf Lochleibung\n"_cp);
    }
  }
  // A second block with factors of its own for the accidental situation. M2 appears here under the
  // same switch as above: application 34 has this group without M2 and gets M0 and M1 in both
  // blocks.
  if (Group(kEC3GroupAccidental)) {
    Put_Annex_Text(p, "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n"_cp);
    Print_Partial_Factor_Row(p, "M0", r.gamma_M0_accidental, "Querschnittsversagen");
    Print_Partial_Factor_Row(p, "M1", r.gamma_M1_accidental, "Stabilitätsversagen"_cp);
    if (Group(kEC3GroupGammaM2))
      Print_Partial_Factor_Row(p, "M2", r.gamma_M2_accidental, "Bruchversagen infolge Zug");
  }
}

void Print_Lateral_Torsional_Rows(std::FILE* p, const EC3_1Parameters& r) {
  // The newer numbering has a single row here. Returning early keeps the older rows on the
  // modification factor, beta, f and k_c out of the table.
  if (g_clause_switch) {
    Fprintf_If_Open(p, " 8.3.2.3(1)   ┼╬\\LT,0╬r = %-5.2lf                 Biegedrillknicken, bezogener Schlankheitsgrad\n"_cp,
                    r.lambda_LT0);
    return;
  }
  Put_Annex_Text(p, " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n");
  if (r.modify_chi_LT)
    Put_Annex_Text(p, "              von ╝╬\\LT╬r ansetzen              Allgemeiner Fall\n"_cp);
  else
    Put_Annex_Text(p, "              von ╝╬\\LT╬r nicht ansetzen        Allgemeiner Fall\n"_cp);
  Fprintf_If_Open(p, " 6.3.2.3(1)   ┼╬\\LT,0╬r = %-5.2lf                 Schlankheitsgrad Gl. (6.57)\n"_cp,
                  r.lambda_LT0);
  Fprintf_If_Open(p, "              ╗ = %-5.2lf                     Korrekturfaktor Gl. (6.57)\n"_cp,
                  r.beta);
  // Three cases in order of precedence: a given f is printed and hides k_c; failing that, the
  // reference to Table 6.6; failing that, the number for k_c.
  if (r.f_given)
    Fprintf_If_Open(p, " 6.3.2.3(2)   Faktor f = %-5.2lf              Berechnung des Abminderungsfaktors ╝╬\\LT╬r\n"_cp,
                    r.f);
  else if (r.k_c_from_table)
    Put_Annex_Text(p, " 6.3.2.3(2)   Beiwert k╬\\c╬r aus Tabelle 6.6    Berechnung des Abminderungsfaktors ╝╬\\LT╬r\n"_cp);
  else
    Fprintf_If_Open(p, " 6.3.2.3(2)   Beiwert k╬\\c╬r = %-5.3lf            Berechnung des Abminderungsfaktor ╝╬\\LT╬r\n"_cp,
                    r.k_c);
}

// The EN 1993 part of the active annex with the groups selected, or null.
const EC3Parameters* Selected_Part() {
  const EC3Parameters* part = Get_Active_NAD_EC3();
  if (!part) return nullptr;
  // Runs only after the part was found. Without one the groups and the clause switch stay as the
  // last selection left them.
  Select_EC3_Print_Groups();
  return part;
}

// Adds to what is set and clears nothing; the selection zeroes the array beforehand.
void Set_Groups(std::initializer_list<EC3PrintGroup> groups) {
  for (EC3PrintGroup g : groups) g_groups[g] = 1;
}

}  // namespace

// Rebuilds the groups and the clause numbering and returns the version number that the numbering
// was taken from. A row list of the application takes precedence over the fixed groups.
int Select_EC3_Print_Groups() {
  for (int& g : g_groups) g = 0;
  if (Has_Application_NAD_List()) {
    for (int k = 0; k < kEC3PrintGroups; ++k) g_groups[k] = Is_NAD_Row_Visible(3, k);
  } else {
    switch (Find_Current_Application()) {
      case 150:
        Set_Groups({kEC3GroupPartialFactors, kEC3GroupGammaM2, kEC3GroupGeneralWording,
                    kEC3GroupConnections});
        break;
      case 151:
        Set_Groups({kEC3GroupPartialFactors, kEC3GroupGammaM2, kEC3GroupAccidental,
                    kEC3GroupLateralTorsional});
        break;
      case 152:
      case 153:
        Set_Groups({kEC3GroupPartialFactors, kEC3GroupGammaM2, kEC3GroupGeneralWording});
        break;
      case 154:
        Set_Groups({kEC3GroupPartialFactors, kEC3GroupGammaM2, kEC3GroupGeneralWording,
                    kEC3GroupPlateBuckling});
        break;
      case 34:
      case 242:
        Set_Groups({kEC3GroupPartialFactors, kEC3GroupAccidental});
        break;
      // An application not named here gets no group. The groups for imperfections, fire, fatigue
      // and crane runways are in none of the cases either, so they come on through a row list or
      // the show-all state.
      default:
        break;
    }
    // Inside the branch without a row list, so the show-all state leaves a list as it is.
    if (Get_Show_All_Rules())
      for (int& g : g_groups) g = 1;
  }
  const int version = Get_NAD_Env_Version(3);
  // Only versions 0 and 1 change the switch. With any other value the numbering of the previous
  // selection stays in force, and at the start that is the older one.
  if (version == 0) g_clause_switch = 0;
  if (version == 1) g_clause_switch = 1;
  return version;
}

int EC3_Print_Group_Shown(int group) {
  // The range test comes first, so a number outside the groups gives 0 and does not touch the
  // array.
  return group >= 0 && group < kEC3PrintGroups ? g_groups[group] : 0;
}

// Opens the general table whichever groups are set, and only its rows depend on them. The fire
// factor goes into a second table under its own standard, which may be opened only after the first
// is closed.
void Print_EC3_1_1_Parameters(std::FILE* p) {
  const EC3Parameters* part = Selected_Part();
  if (!part) return;
  const EC3_1Parameters& r = part->part1;
  Open_Standard_Table(p, 12);
  if (Group(kEC3GroupImperfections)) Print_Imperfection_Rows(p, r);
  if (Group(kEC3GroupPartialFactors)) Print_Partial_Factor_Rows(p, r);
  if (Group(kEC3GroupLateralTorsional)) Print_Lateral_Torsional_Rows(p, r);
  Close_Table(p);
  if (Group(kEC3GroupFire)) {
    Open_Standard_Table(p, 31);
    Put_Annex_Text(p, " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert für\n"_cp);
    Print_Partial_Factor_Row(p, "M,fi", r.gamma_M_fi, "mechanisches Versagen");
    Close_Table(p);
  }
}

void Print_EC3_1_8_Parameters(std::FILE* p) {
  const EC3Parameters* part = Selected_Part();
  // Needs two groups at once: connections without partial factors print nothing. Of the fixed
  // applications only 150 has both.
  if (!part || !Group(kEC3GroupPartialFactors) || !Group(kEC3GroupConnections)) return;
  const EC3_8Parameters& r = part->part8;
  Open_Standard_Table(p, 13);
  Put_Annex_Text(p, Clause(" 4.3.2 ", " 2.2(2)"));
  Put_Annex_Text(p, "                                     Teilsicherheitsbeiwerte für Anschlüsse\n"_cp);
  Print_Partial_Factor_Row(p, "M3", r.gamma_M3, "Gleitfestigkeit (Kat.C, GZT)");
  Print_Partial_Factor_Row(p, "M3,ser", r.gamma_M3_ser, "Gleitfestigkeit (Kat.B, GZG)");
  Print_Partial_Factor_Row(p, "M4", r.gamma_M4, "Injektionsschrauben");
  Print_Partial_Factor_Row(p, "M6,ser", r.gamma_M6_ser, "Bolzen (GZG)");
  Print_Partial_Factor_Row(p, "M7", r.gamma_M7, "Vorspannung hochfester Schrauben");
  Print_Partial_Factor_Row(p, "M5", r.gamma_M5, "Hohlprofile in Fachwerken");
  Close_Table(p);
}

void Print_EC3_1_5_Parameters(std::FILE* p) {
  const EC3Parameters* part = Selected_Part();
  if (!part || !Group(kEC3GroupPlateBuckling)) return;
  // The plate buckling values are kept in part8 beside those of the connections; the fatigue and
  // crane runway tables read the same structure.
  const EC3_8Parameters& r = part->part8;
  Open_Standard_Table(p, 24);
  Put_Annex_Text(p, Clause(" 5.1(1)", " 3.1(1)"));
  // The stored number is not a design value but the number of the note that applies to shear lag.
  Fprintf_If_Open(p, "       Anmerkung %d                   zur Berücksichtigung der Schubverzerrungen\n"_cp,
                  r.shear_lag_note);
  Put_Annex_Text(p, Clause(" 7.1(2)", " 5.1(2)"));
  Fprintf_If_Open(p, "       ┴ = %-5.2lf                     Beiwert zur Berechnung des Schubbeulens\n"_cp,
                  r.eta);
  Close_Table(p);
}

void Print_EC3_1_9_Parameters(std::FILE* p) {
  const EC3Parameters* part = Selected_Part();
  if (!part || !Group(kEC3GroupFatigue)) return;
  const EC3_8Parameters& r = part->part8;
  Open_Standard_Table(p, 26);
  Put_Annex_Text(p, " 3(7)         Schadensfolgen                Teilsicherheitsbeiwert für Ermüdung\n"_cp);
  Put_Annex_Text(p, "              niedrig        hoch           \n");
  // Four factors in a two by two grid: the columns are low and high consequences, the rows damage
  // tolerance and failure without warning. The arguments go row by row, low before high.
  Fprintf_If_Open(p, "              └╬\\Mf╬r = %-5.2lf    └╬\\Mf╬r = %-5.2lf    Schadenstoleranz\n"_cp,
                  r.gamma_Mf_low_tolerant, r.gamma_Mf_high_tolerant);
  Fprintf_If_Open(p, "              └╬\\Mf╬r = %-5.2lf    └╬\\Mf╬r = %-5.2lf    Versagen ohne Vorankündigung\n"_cp,
                  r.gamma_Mf_low_safe_life, r.gamma_Mf_high_safe_life);
  Close_Table(p);
}

void Print_EC3_6_Parameters(std::FILE* p) {
  const EC3Parameters* part = Selected_Part();
  // The crane runway table consists of one row, so its group decides on the table as a whole.
  if (!part || !Group(kEC3GroupCraneRunways)) return;
  Open_Standard_Table(p, 27);
  Fprintf_If_Open(p, " 7.5(1)       └╬\\M,ser╬r  = %-5.2lf               Teilsicherheitsbeiwert (GZG)\n"_cp,
                  part->part8.gamma_M_ser);
  Close_Table(p);
}

void Print_EC3_Parameters(std::FILE* p) {
  // Tested before anything is written, so an annex without a steel part leaves no heading behind.
  // The pointer itself is not kept, because the table functions fetch the part again.
  if (!Selected_Part()) return;
  QLT_setFlags(p, 0x380);
  QLT_setMarginsCM(p, 1, 0.0f, 0.0f);
  QLT_reserveSpaceCM(p, 6.0);
  Fprintf_If_Open(p, "#SHOWTABLE\n1 1 0\n");
  Put_Annex_Text(p, " Ausgewählte Bemessungsparameter des nationalen Anhangs\n"_cp);
  Fprintf_If_Open(p, " %s\n", Get_Active_NAD_Name());
  Fprintf_If_Open(p, "0 0 -1 -1\n#END_OF_TEXT\n");
  QLT_setYPositionCM(p, 1, -0.5);
  Print_EC3_1_1_Parameters(p);
  Print_EC3_1_8_Parameters(p);
  Print_EC3_1_5_Parameters(p);
  Print_EC3_1_9_Parameters(p);
  Print_EC3_6_Parameters(p);
}
