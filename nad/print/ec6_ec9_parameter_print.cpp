/*
 * Prints the partial factors for masonry and for aluminium as two separate tables, each fed from
 * its own part of the active annex. Both print functions take the same path: check the print list
 * and the annex part, refill their switches, set up the layout, then write the rows between the
 * opening of the clause table and #END_OF_TEXT. The switches are file-level state, renewed by each
 * print that gets past the checks.
 */
#include "nad/print/ec6_ec9_parameter_print.h"

#include "codepage/codepage.h"
#include "base/envlib/console_output.h"
#include "base/norm_designations/norm_designations.h"
#include "nad/parameters/ec6_parameters.h"
#include "nad/parameters/ec9_parameters.h"
#include "nad/print/annex_table_text.h"
#include "nad/applications/application_table.h"
#include "nad/sets/active_set.h"
#include "platform/zizuviverav/layout_records.h"

namespace {

// EN 1996: the ultimate-limit-state rows and the further design situations.
int g_ec6_ultimate = 0;
// Has an effect only while g_ec6_ultimate is set, since its rows are nested inside that block.
int g_ec6_further = 0;

// EN 1999, numbered after the rows of Eurocode group 9: cross-sections and members, γ_M2,
// connections.
enum { kEC9Members = 0, kEC9GammaM2 = 1, kEC9Connections = 2, kEC9Switches = 3 };
int g_ec9[kEC9Switches];

void Put(std::FILE* p, const char* text) { Put_Annex_Text(p, text); }

// A row list decides both switches. Without one the ultimate rows are on, and the further
// situations are on only for applications 94 and 100, where the comparison gives 1.
void Select_EC6_Print_Rows() {
  if (Has_Application_NAD_List()) {
    g_ec6_ultimate = Is_NAD_Row_Visible(6, 0);
    g_ec6_further = Is_NAD_Row_Visible(6, 1);
    return;
  }
  const int application = Find_Current_Application();
  g_ec6_ultimate = 1;
  g_ec6_further = application == 94 || application == 100;
}

// The title block of a standard's table with its designation.
void Print_Designation_Block(std::FILE* p, int code) {
  Fprintf_If_Open(p, "#SHOWTABLE\n0 0 1\n");
  Fprintf_If_Open(p, " %s\n", Get_Norm_Designation(code, 0, 0));
  Fprintf_If_Open(p, "0 0 -1 -1\n#END_OF_TEXT\n");
  QLT_setYPositionCM(p, 1, -0.5);
}

}  // namespace

void Print_EC6_Parameters(std::FILE* p) {
  if (!p) return;
  const EC6Parameters* r = Get_Active_NAD_EC6();
  if (!r) return;
  Select_EC6_Print_Rows();
  QLT_setFlags(p, 0x380);
  QLT_reserveSpaceCM(p, 6.0);
  Fprintf_If_Open(p, "#SHOWTABLE\n1 1 0\n");
  Put(p, " Ausgewählte Bemessungsparameter des nationalen Anhangs\n"_cp);
  Fprintf_If_Open(p, " %s\n", Get_Active_NAD_Name());
  Fprintf_If_Open(p, "0 0 -1 -1\n#END_OF_TEXT\n");
  QLT_setYPositionCM(p, 1, -0.5);
  Print_Designation_Block(p, 22);
  QLT_setMarginsCM(p, 1, 0.0f, 0.0f);
  Open_Clause_Table(p);
  if (g_ec6_ultimate) {
    Put(p, " 2.4.3                                      Teilsicherheitsbeiwerte für Mauerwerk\n"_cp);
    Put(p, "                                            im Grenzzustand der Tragfähigkeit für die\n"_cp);
    // The format pads on the right to five characters, so 1.5 becomes 1.50 and a blank, and the
    // text behind it keeps its column.
    Fprintf_If_Open(p, "              └╬\\M╬r = %-5.2lf                    - ständige und vorübergehende Bemessungssituation\n"_cp,
                    r->gamma_M_persistent);
    if (g_ec6_further) {
      Fprintf_If_Open(p, "              └╬\\M╬r = %-5.2lf                    - außergewöhnliche Bemessungssituation\n"_cp,
                      r->gamma_M_accidental);
      Fprintf_If_Open(p, "              └╬\\M╬r = %-5.2lf                    - Erdbeben-Bemessungssituation\n"_cp,
                      r->gamma_M_earthquake);
    }
    // The serviceability factor hangs on the ultimate switch too, but not on the further one.
    Fprintf_If_Open(p, " 2.4.4        └╬\\M╬r = %-5.2lf                    im Grenzzustand der Gebrauchstauglichkeit\n"_cp,
                    r->gamma_M_serviceability);
  }
  Fprintf_If_Open(p, "#END_OF_TEXT\n");
}

void Select_EC9_Print_Rows() {
  const bool listed = Has_Application_NAD_List() != 0;
  for (int s = 0; s < kEC9Switches; ++s) g_ec9[s] = listed ? Is_NAD_Row_Visible(9, s) : 1;
}

int EC9_Print_Row_Shown(int row) { return row >= 0 && row < kEC9Switches ? g_ec9[row] : 0; }

// Both checks come before the selection, so a call that gives 0 leaves the switches as they were.
// A result of 1 does not depend on how many rows the switches let through.
int Print_EC9_Parameters(std::FILE* p) {
  if (!p) return 0;
  const EC9Parameters* r = Get_Active_NAD_EC9();
  if (!r) return 0;
  Select_EC9_Print_Rows();
  QLT_setFlags(p, 0x380);
  QLT_reserveSpaceCM(p, 6.0);
  Print_Designation_Block(p, 29);
  Open_Clause_Table(p);
  if (g_ec9[kEC9Members]) {
    Put(p, " 6.1.3(1)     Teilsicherheitsbeiwerte für   Querschnitte / Bauteile \n"_cp);
    Print_Partial_Factor_Row(p, "M0", r->gamma_M0, "Querschnittsversagen");
    Print_Partial_Factor_Row(p, "M1", r->gamma_M1, "Stabilitätsversagen"_cp);
    if (g_ec9[kEC9GammaM2])
      Print_Partial_Factor_Row(p, "M2", r->gamma_M2, "Bruchversagen infolge Zug");
  }
  // The constant C is behind no switch, so it prints even when all three are 0.
  Put(p, " 6.2.1(5)     Beanspruchbark. d. Querschn.\n");
  Fprintf_If_Open(p, "              %-7.7s = %-5.2lf               %-40s\n", "C", r->C,
                  "Konstante, ANMERKUNG 2");
  // The connection rows need the member switch as well: with row 0 off and row 2 on, none of them
  // prints.
  if (g_ec9[kEC9Members] && g_ec9[kEC9Connections]) {
    Put(p, " 8.1.1(2)     Teilsicherheitsbeiwerte für   Anschlüsse\n"_cp);
    Print_Partial_Factor_Row(p, "Mp", r->gamma_Mp, "Bolzenverbindungen");
    Print_Partial_Factor_Row(p, "Mw", r->gamma_Mw, "Schweißverbindungen"_cp);
    Print_Partial_Factor_Row(p, "Ms,ser", r->gamma_Ms_ser, "Gleitwiderstand im GZ d. Gebrauchst.");
    Print_Partial_Factor_Row(p, "Ms,ult", r->gamma_Ms_ult, "Gleitwiderstand im GZ d. Tragf.");
    Print_Partial_Factor_Row(p, "Ma", r->gamma_Ma, "Geklebte Verbindungen");
    Print_Partial_Factor_Row(p, "Mp,ser", r->gamma_Mp_ser, "Bolzen im GZ d. Gebrauchst.");
  }
  Put(p, "\n#END_OF_TEXT\n");
  return 1;
}
