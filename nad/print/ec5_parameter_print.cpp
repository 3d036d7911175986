/*
 * Writes the timber chapter of the annex print as a run of table blocks. Print_EC5_Parameters
 * fetches the EN 1995 part of the active annex, lets Select_EC5_Print_Rows refill the shared
 * switches g_rows, and writes the blocks whose switches are set. The blocks do not follow the
 * order of the switch numbers, and some can stand side by side, so the vertical moves between them
 * depend on the switches. The clause table comes last and reads g_rows again for the cracking
 * factors.
 */
#include "nad/print/ec5_parameter_print.h"

#include "codepage/codepage.h"
#include "base/envlib/console_output.h"
#include "nad/parameters/ec5_parameters.h"
#include "nad/print/annex_table_text.h"
#include "nad/applications/application_table.h"
#include "nad/sets/active_set.h"
#include "platform/zizuviverav/layout_records.h"

namespace {

// The row switches, numbered after the rows of Eurocode group 5.
enum {
  // The value is both the index into g_rows and the row number handed to Is_NAD_Row_Visible for
  // group 5, so reordering the entries changes which flag steers which block.
  kSlendernessFactor = 0,  // NCI 6.3.3(2)
  kPartialFactors = 1,
  kModification = 2,       // k_mod
  kDeformation = 3,        // k_def
  kDeflectionLimits = 4,
  kCracking = 5,           // k_cr
  kNetDeflection = 6,
  kClauseTable = 7,
  kShape = 8,              // k_shape
  kRowSwitches = 9
};

// Keeps the last selection and is all zero until Select_EC5_Print_Rows has run once.
int g_rows[kRowSwitches];

void Put(std::FILE* p, const char* text) { Put_Annex_Text(p, text); }

// The wording of a choice: the first for 0, the second for any other value.
const char* Wording(int choice, const char* first, const char* second) {
  return choice == 0 ? first : second;
}

// Leaves the table open: the caller adds the lines with the values and then writes the
// #END_OF_TEXT that closes it.
void Print_Cracking_Head(std::FILE* p) {
  Fprintf_If_Open(p, "#SHOWTABLE\n0 1 2\n");
  Put(p, " Rissfaktor\n");
  Put(p, " Rissfaktor k╬\\cr╬r zur Festlegung der effektiven Querschnittsbreite\n"_cp);
  Put(p, " bei der Ermittlung der Schubspannungen aus Querkraft\n");
  Fprintf_If_Open(p, "0 0 -1 -1 0\n");
}

void Print_German_Cracking_Lines(std::FILE* p) {
  Put(p, " k╬\\cr╬r = 2.0/fv,k   für Nadelholz\n"_cp);
  Put(p, " k╬\\cr╬r = 0.67       für Laubholz\n"_cp);
  Put(p, " k╬\\cr╬r = 2.5/fv,k   für Brettschichtholz\n"_cp);
  Put(p, " k╬\\cr╬r = 1.0        sonst\n"_cp);
}

void Print_Partial_Factor_Table(std::FILE* p, const EC5Parameters& r) {
  Fprintf_If_Open(p, "#SHOWTABLE\n0 1 0\n");
  Put(p, " Materialsicherheitsbeiwerte\n");
  Fprintf_If_Open(p, "1 0 -1 -1 2\n 27 45\n");
  Put(p, " Bemessungssituation         Holzart            Wert\n");
  Fprintf_If_Open(p, " ständig und vorübergehend   Vollholz           %.2f\n"_cp, r.gamma_M_solid);
  Fprintf_If_Open(p, "                             Brettschichtholz   %.2f\n", r.gamma_M_glulam);
  Fprintf_If_Open(p, " außergewöhnlich             alle Arten         %.2f\n"_cp, r.gamma_M_accidental);
  Fprintf_If_Open(p, " Brandschutz                 alle Arten         %.2f\n", r.gamma_M_fire);
  Fprintf_If_Open(p, "#END_OF_TEXT\n");
}

void Print_Modification_Table(std::FILE* p, const EC5Parameters& r) {
  // Each entry is itself the format of one load-duration row and must keep exactly three %.2f,
  // since the loop below passes three values. The order has to match the first index of k_mod:
  // entry 0 is ständig, entry 4 sehr kurz.
  static const char* const kClasses[5] = {
      " ständig    %.2f  %.2f  %.2f\n"_cp, " lange      %.2f  %.2f  %.2f\n",
      " mittel     %.2f  %.2f  %.2f\n",    " kurz       %.2f  %.2f  %.2f\n",
      " sehr kurz  %.2f  %.2f  %.2f\n",
  };
  Fprintf_If_Open(p, "#SHOWTABLE\n0 1 0\n");
  Put(p, " Modifikationsbeiwerte\n");
  Fprintf_If_Open(p, "2 0 -1 -1 1\n 10\n");
  Put(p, "            Nutzungsklasse\n");
  Put(p, " KLED        1     2     3\n");
  for (int d = 0; d < 5; ++d)
    Fprintf_If_Open(p, kClasses[d], r.k_mod[d][0], r.k_mod[d][1], r.k_mod[d][2]);
  Fprintf_If_Open(p, "#END_OF_TEXT\n");
}

void Print_Deformation_Table(std::FILE* p, const EC5Parameters& r) {
  Fprintf_If_Open(p, "#SHOWTABLE\n0 1 0\n");
  Put(p, " Verformungsbeiwerte\n");
  Fprintf_If_Open(p, "2 0 -1 -1 1\n 10\n");
  Put(p, "            Nutzungsklasse\n");
  Put(p, " KLED        1     2     3\n");
  Fprintf_If_Open(p, " k╬\\def╬r =     %.2f  %.2f  %.2f\n"_cp, r.k_def[0], r.k_def[1], r.k_def[2]);
  Fprintf_If_Open(p, "#END_OF_TEXT\n");
}

void Print_Deflection_Table(std::FILE* p, const EC5Parameters& r) {
  // The array holds denominators of the span in pairs, the normal case at the even index, the
  // cantilever at the odd one. With w[0] = 300 and w[1] = 150 the first row reads l/300 and l/150.
  const double* w = r.deflection_limits;
  Fprintf_If_Open(p, "#SHOWTABLE\n0 1 1\n");
  Put(p, " Verformungsgrenzwerte\n");
  Put(p, " gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2\n"_cp);
  Fprintf_If_Open(p, "1 0 -1 -1 1\n 10\n");
  Put(p, " Nachweis     normal    Kragarm\n");
  Fprintf_If_Open(p, " w╬\\inst╬r         l/%3.0f    l/%3.0f\n"_cp, w[0], w[1]);
  Fprintf_If_Open(p, " w╬\\fin╬r          l/%3.0f    l/%3.0f\n"_cp, w[2], w[3]);
  Fprintf_If_Open(p, " w╬\\net,fin╬r      l/%3.0f    l/%3.0f\n"_cp, w[4], w[5]);
  Fprintf_If_Open(p, "#END_OF_TEXT\n");
}

// Has a short and a long form, chosen by r.variant. Both print the material factors; only a
// nonzero variant goes on to steel, plasterboard and the national choices.
void Print_Clause_Table(std::FILE* p, const EC5Parameters& r) {
  static const char* const kProducts[10] = {
      "Brettschichtholz",         "Brettsperrholz",   "LVL, Sperrholz, OSB",
      "Spanplatten",              "Harte Faserplatten", "Mittelharte Faserplatten",
      "MDF-Faserplatten",         "Weiche Faserplatten", "Verbindungen",
      "Nagelplatten",
  };
  const double* g = r.gamma_M_products;
  // Runs parallel to kProducts, so both lists must change together: values[2] = g[0] belongs to
  // LVL, values[9] = g[7] to Nagelplatten. g[8] and g[9] are left to the long form.
  const double values[10] = {r.gamma_M_glulam, r.gamma_M_clt, g[0], g[1], g[2],
                             g[3],             g[4],          g[5], g[6], g[7]};
  const char* const product_row = "              └╬\\M╬r = %.2lf                     %s\n"_cp;
  Open_Clause_Table(p);
  // Both wordings are padded to 29 characters so that the text after %s starts in the same column
  // whichever is chosen. The choices down to 8.2.4 (1) keep to this width, and a changed wording
  // has to as well.
  Fprintf_If_Open(p, " 2.3.1.2(2)P  %s Zuordnung von Einwirkungen zu Klassen der Lasteinwirkungsdauer\n",
                  Wording(r.na1_table, "Tabelle NA.1 nicht anwenden  ",
                          "Tabelle NA.1 anwenden        "));
  Put(p, "\n");
  Put(p, " 2.4.1                                      Teilsicherheitsbeiwerte\n");
  Fprintf_If_Open(p, " Tab. 2.3     └╬\\M╬r = %.2lf                     Vollholz\n"_cp, r.gamma_M_solid);
  for (int i = 0; i < 10; ++i) Fprintf_If_Open(p, product_row, values[i], kProducts[i]);

  // The short form closes the clause table before it opens the cracking table. Its two lines are
  // fixed text and do not look at k_cr_fixed.
  if (!r.variant) {
    Put(p, "\n\n#END_OF_TEXT\n");
    Print_Cracking_Head(p);
    Put(p, " k╬\\cr╬r = 0.67   für Voll- und Brettschichtholz\n"_cp);
    Put(p, " k╬\\cr╬r = 1.00   sonst                         \n"_cp);
    Fprintf_If_Open(p, "#END_OF_TEXT\n");
    Put(p, "\n#END_OF_TEXT\n");
    return;
  }

  Fprintf_If_Open(p, product_row, g[8], "Stahl in Verbindungen");
  Fprintf_If_Open(p, product_row, g[9], "Gipskarton, etc.");
  Put(p, "\n");
  Fprintf_If_Open(p, " 3.1.3        %s Modifikationsbeiwerte\n",
                  Wording(r.na4_table, "Tabelle NA.4 nicht anwenden  ",
                          "Tabelle NA.4 anwenden        "));
  Put(p, "\n");
  Fprintf_If_Open(p, " 8.3.2        %s f╬\\ax╬r, f╬\\head╬r für profilierte Nägel\n"_cp,
                  Wording(r.na15_table, "Tabelle NA.15 nicht anwenden ",
                          "Tabelle NA.15 anwenden       "));
  Put(p, "\n");
  Fprintf_If_Open(p, " 8.3.1.2      %s Einschlagtiefen > 4 d\n",
                  Wording(r.na11, "NA.11 nicht anwenden         ",
                          "NA.11 anwenden               "));
  Put(p, "\n");
  Fprintf_If_Open(p, " 8.5.3 (2)    %s Gewindestangen zulassen\n",
                  Wording(r.threaded_rods, "keine Gewindestangen         ",
                          "Gewindestangen nach NAD      "));
  Put(p, "\n");
  Fprintf_If_Open(p, " 6.3.3 (7)    %s Biegedrillknicknachweis\n",
                  Wording(r.ltb_national, "Biegedrillknicken nach EC 5  ",
                          "Biegedrillknicken nach NAD   "));
  Put(p, "\n");
  Fprintf_If_Open(p, " 8.2.4 (1)    %s Verbindungsmittel\n",
                  Wording(r.connection_simplified, "Verfahren nach EC 5          ",
                          "vereinfachtes Verf. nach NAD "));
  Put(p, "\n");
  Fprintf_If_Open(p, " 9.2.4.2      %s\n",
                  Wording(r.na20, "Keine Abminderung der Tragf.",
                          "Abminderung der Tragf.        bei hor. Stoß und kurzen Tafeln"_cp));
  Put(p, " (NA.20)  \n");
  // The second wording ends in 20%. As an argument of %s its percent sign prints as it is; inside
  // the format string it would start a conversion.
  Fprintf_If_Open(p, " 9.2.4.2      %s\n",
                  Wording(r.na21, "Keine Erhöhung der char. Tragf."_cp,
                          "Erhöhung der char. Tragf.     bei Schwellenpressung um 20%"_cp));
  Put(p, " (NA.21)  \n");
  Fprintf_If_Open(p, " 6.1          %s\n",
                  Wording(r.na8_1_6, "keine Abm. der Zugfestigkeit      bei sym. ausgeführten Zugverbindungen."_cp,
                          "Abm. der Zugfestigkeit        bei sym. ausgeführten Zugverbindungen."_cp));
  Put(p, " (NA.8.1.6)  \n");
  Fprintf_If_Open(p, " 8.6          %s\n",
                  Wording(r.na7, "keine Erhöhung des Bohrlochdurchmessers bei Stahlteilen"_cp,
                          "Bohrlochdurchmesser bei       Stahlteilen um 1mm erhöhen"_cp));
  Put(p, " (NA.7)  \n");
  Put(p, "\n#END_OF_TEXT\n");
  // With kCracking set, Print_EC5_Parameters has already written this table, so the long form adds
  // it only when that switch is off.
  if (!g_rows[kCracking]) {
    Print_Cracking_Head(p);
    Print_German_Cracking_Lines(p);
    Fprintf_If_Open(p, "#END_OF_TEXT\n");
  }
  Put(p, "\n\n#END_OF_TEXT\n");
}

}  // namespace

int EC5_Print_Row_Shown(int row) { return row >= 0 && row < kRowSwitches ? g_rows[row] : 0; }

// A row list wins over everything else, even the show-all setting, which only keeps the number
// rules from hiding rows. Without either, application 74 leaves just the clause table, 220 shows
// all but the clause table and k_shape, 242 all but the clause table, and a number not named here
// shows every row.
void Select_EC5_Print_Rows() {
  for (int& s : g_rows) s = 1;
  if (Has_Application_NAD_List()) {
    for (int s = 0; s < kRowSwitches; ++s) g_rows[s] = Is_NAD_Row_Visible(5, s);
    return;
  }
  const int application = Find_Current_Application();
  if (Get_Show_All_Rules()) return;
  if (application >= 73 && application <= 76) {
    for (int& s : g_rows) s = 0;
    g_rows[kClauseTable] = 1;
  } else if (application == 220) {
    g_rows[kClauseTable] = 0;
    g_rows[kShape] = 0;
  } else if (application == 242) {
    g_rows[kClauseTable] = 0;
  }
}

// Without an EN 1995 part it returns before the selection, so the switches keep their earlier
// values. Otherwise it renews them itself, and the caller need not select first.
void Print_EC5_Parameters(std::FILE* p) {
  const EC5Parameters* part = Get_Active_NAD_EC5();
  if (!part) return;
  const EC5Parameters& r = *part;
  Select_EC5_Print_Rows();
  QLT_setFlags(p, 0x380);
  QLT_setMarginsCM(p, 1, 0.0f, 0.0f);
  QLT_reserveSpaceCM(p, 6.0);

  bool any = false;
  // Stops at kClauseTable, so kShape does not count: with that switch alone the k_shape lines
  // print without the chapter heading.
  for (int s = 0; s <= kClauseTable; ++s) any = any || g_rows[s];
  if (any) {
    Fprintf_If_Open(p, "#SHOWTABLE\n1 3 0\n");
    Put(p, " Ausgewählte Nachweisparameter des nationalen Anhangs\n"_cp);
    Fprintf_If_Open(p, " %s\n", Get_Active_NAD_Name());
    Put(p, " \n");
    Put(p, " DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n");
    Fprintf_If_Open(p, "0 0 0 0 0\n");
    QLT_setYPositionCM(p, 1, -0.5);
    // Remembers this height under number 4 for the jump back after the partial factors. The same
    // switch guards both places and also makes any true, so the jump back finds a stored position.
    if (g_rows[kSlendernessFactor]) QLT_storeYPosition(p, 4);
  }
  if (g_rows[kPartialFactors]) {
    Print_Partial_Factor_Table(p, r);
    if (g_rows[kSlendernessFactor]) {
      // Goes back up and sets an 11.0 cm margin, so the next tables stand beside the partial
      // factors instead of below them.
      QLT_restoreYPosition(p, 4);
      QLT_setMarginsCM(p, 1, 11.0f, 0.0f);
    }
  }
  if (g_rows[kModification]) Print_Modification_Table(p, r);
  if (g_rows[kDeformation]) Print_Deformation_Table(p, r);
  if (g_rows[kDeflectionLimits]) {
    Print_Deflection_Table(p, r);
    if (g_rows[kSlendernessFactor]) {
      // Takes back the 11.0 cm margin so that the blocks after the deflection limits start at the
      // edge again.
      QLT_setMarginsCM(p, 1, 0.0f, 0.0f);
      QLT_setYPositionCM(p, 1, -6.2);
    }
  }
  if (g_rows[kCracking]) {
    Print_Cracking_Head(p);
    // Only the value 1 gives the two fixed factors; 0 and any other value give the rules by fv,k.
    if (r.k_cr_fixed == 1) {
      Put(p, "k╬\\cr╬r = 0.67   für Voll- und Brettschichtholz\n"_cp);
      Put(p, "k╬\\cr╬r = 1.00   sonst                         \n"_cp);
    } else {
      Print_German_Cracking_Lines(p);
    }
    Fprintf_If_Open(p, "#END_OF_TEXT\n");
  }
  if (g_rows[kShape]) {
    Fprintf_If_Open(p, "#SHOWTABLE\n0 2 0\n");
    Put(p, " Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n");
    Fprintf_If_Open(p, " k╬\\shape╬r = 1 + %.2f h/b, jedoch maximal %.2f\n"_cp, r.k_shape_factor,
                    r.k_shape_maximum);
    Fprintf_If_Open(p, "0 0 0 0 0\n");
  }
  if (g_rows[kNetDeflection]) {
    Fprintf_If_Open(p, "#SHOWTABLE\n0 3 1\n");
    Put(p, " Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): \n");
    Put(p, " w╬\\net,fin╬r = w╬\\inst╬r + w╬\\creep╬r - w╬\\c╬r   mit w╬\\inst╬r aus\n"_cp);
    if (r.w_net_characteristic == 1) {
      Put(p, " charakteristischer Kombination\n");
      Put(p, " gemäß EC5 (7.2) (2.2)...(2.5)\n"_cp);
    } else {
      Put(p, " quasiständiger Kombination\n"_cp);
      Put(p, " gemäß NAD Deutschland Änderung A1, (NA.A1)\n"_cp);
    }
    Fprintf_If_Open(p, "0 0 0 0 0\n");
  }
  if (g_rows[kSlendernessFactor]) {
    Fprintf_If_Open(p, "#SHOWTABLE\n0 2 0\n");
    Put(p, " Ermittlung der bezogenen Kippschlankheit beim Biegedrillknicknachweis (nur für Brettschichtholz):\n"_cp);
    Fprintf_If_Open(p, " Faktor gemäß NCI Zu 6.3.3(2) = %.2f\n"_cp, r.nci_6_3_3_factor);
    Fprintf_If_Open(p, "0 0 0 0 0\n");
  }
  if (g_rows[kClauseTable]) Print_Clause_Table(p, r);
}
