/*
 * Prints the EN 1990 partial factors and combination factors of the active national annex as
 * marked-up tables, one block for buildings and one for bridges. The entry function at the end
 * chooses the blocks by row visibility and hands them a copy of the record. Within a block, tables
 * stand in pairs: the height is stored, the left table is printed, then the height is restored for
 * the right one. The label arrays and the record's accessors are indexed by the same numbers, so a
 * label moved in its array would name another action's values.
 */
#include "nad/print/ec0_load_factor_print.h"

#include <initializer_list>

#include "codepage/codepage.h"
#include "base/envlib/console_output.h"
#include "nad/parameters/ec0_parameters.h"
#include "nad/print/annex_table_text.h"
#include "nad/applications/application_table.h"
#include "nad/sets/active_set.h"
#include "platform/zizuviverav/layout_records.h"

namespace {

// Labels of the action kinds, categories and actions, in the order of the record.
const char* const kBuildingKinds[kEC0BuildingKinds] = {
    "ständige Lasten"_cp,
    "veränderliche Lasten"_cp,
    "Flüssigkeitsdruck/Maschinenlasten"_cp,
    "Zwang",
    "Vorspannung",
    "außergewöhnliche Einwirkungen"_cp,
    "Erdbeben",
};

// The index is shared with kCategoryCodes and EC0_Building_Psi.
const char* const kBuildingCategories[kEC0BuildingCategories] = {
    "Wohn-, Büroräume"_cp,
    "Versammlungs-, Verkaufsräume"_cp,
    "Lagerräume"_cp,
    "Fahrzeuge bis 30 kN",
    "Fahrzeuge bis 160 kN",
    "Dächer"_cp,
    "Schnee/Eis bis 1000 m ü.NN"_cp,
    "Schnee/Eis über 1000 m ü.NN"_cp,
    "Wind",
    "Temperatur",
    "Baugrundsetzungen",
    "sonstige Einwirkungen",
};

// Parallel to kBuildingCategories; the six rows from snow on have no category letter. They need
// their empty strings, because a left-out entry would be a null pointer passed to %s.
const char* const kCategoryCodes[kEC0BuildingCategories] = {
    "A, B", "C, D", "  E ", "  F ", "  G ", "  H ", "", "", "", "", "", "",
};

// Holds labels for all kinds of the record, also those the bridge table leaves out, so that the
// index stays the record's own.
const char* const kBridgeKinds[kEC0BridgeKinds] = {
    "ständige Lasten"_cp,
    "Vorspannung linear",
    "Vorspannung nichtlinear",
    "Vorspannung lokal",
    "Setzung linear",
    "Setzung nichtlinear",
    "Straßenverkehr"_cp,
    "Fußgängerverkehr"_cp,
    "Schienenverkehr Lastgruppe 11 bis 31",
    "Schienenverkehr Lastgr. 16, 17, SW/2",
    "veränderliche Lasten"_cp,
    "Bauausführung"_cp,
    "Temperatur",
    "außergwöhnliche Einwirkungen"_cp,
    "Erdbeben",
};

const char* const kRoadBridgeActions[kEC0RoadBridgeActions] = {
    "gr1a Doppelachse",
    "gr1a Gleichmäßig verteilte Last"_cp,
    "gr1a Geh- und Radwegbelastung",
    "gr1b (Einzelachse)",
    "gr2 (Horizontalkräfte"_cp,
    "gr3 (Gehwegbelastung)",
    "gr4 (LM4 - Menschengedränge)"_cp,
    "gr5 (LM5 - Spezialfahrzeuge)",
    "Wind ständige Bemessungssituation"_cp,
    "Temperatur",
    "Baugrundsetzungen",
    "Temperaturlasten",
    "Schneelasten (Bauzeit)",
    "Lasten aus Bauausführung"_cp,
};

// Every label carries four markup characters, two opening and two closing the index, which the row
// format has to make up for.
const char* const kFootbridgeActions[kEC0FootbridgeActions] = {
    "gr1╬\\ ╬r"_cp, "Q╬\\fwk╬r"_cp, "gr2╬\\ ╬r"_cp, "F╬\\wk╬r"_cp,
    "T╬\\k╬r"_cp,   "Q╬\\Sn,k╬r"_cp, "Q╬\\c╬r"_cp,
};

// Entries 8 and 25 are only the first half of their label; the bridge block prints the second half
// as a line of its own below the row.
const char* const kRailwayActions[kEC0RailwayActions] = {
    "LM 71",
    "SW/0",
    "SW/2",
    "Unbeladener Zug",
    "HSLM",
    "Seitenstoß"_cp,
    "Lasten auf Dienstwege",
    "Betriebslastenzug",
    "Horizontaler Erddruck infolge",
    "Aerodynamische Einwirkungen",
    "gr11 (LM 71 + SW/0)",
    "gr12 (LM 71 + SW/0)",
    "gr13 (Bremsen/Anfahren)",
    "gr14 (Zentrifugalkraft/Seitenstoß)"_cp,
    "gr15 (unbeladener Zug)",
    "gr16 (SW/2)",
    "gr17 (SW/2)",
    "gr21 (LM 71 +SW/0)",
    "gr22 (LM 71 +SW/0)",
    "gr23 (Bremsen/Anfahren)",
    "gr24 (Zentrifugalkraft/Seitenstoß)"_cp,
    "gr26 (SW/2)",
    "gr27 (SW/2)",
    "gr31 (LM 71 +SW/0)",
    "Aerodynamische Einwirkungen",
    "Allgemeine Lasten aus",
    "F╬\\wk╬r   "_cp,
    "F╬\\W╬/**   ╬r"_cp,
    "T╬\\k╬r   "_cp,
    "Q╬\\Sn,k╬r (Bauausführung)   "_cp,
    "Q╬\\c╬r   "_cp,
};

// Indexed by the situation constants. Each text brings its own line ends, since it is written
// without a further format.
const char* const kSituationHeadings[kEC0Situations] = {
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  ╬Hder ständigen und vorübergehenden Bemessungssituation\n"_cp,
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  ╬Hder außergewöhnlichen Bemessungssituation\n"_cp,
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  ╬Hder Erdbebenbemessungssituation\n"_cp,
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  ╬Hder Gebrauchstauglichkeits- und Ermüdungsnachweise\n"_cp,
};

void Left(std::FILE* p) { QLT_setMarginsCM(p, 1, 0.0f, 0.0f); }

// Beside the table before it: back to the stored vertical position 4, left margin at x cm.
void Right(std::FILE* p, float x) {
  // Needs a QLT_storeYPosition with slot 4 before the left table; otherwise the table lands at the
  // height of an earlier pair.
  QLT_restoreYPosition(p, 4);
  QLT_setMarginsCM(p, 0x10001, x, 0.0f);
}

// The caller chooses the rows, as a kind can belong to a single situation: 5 is listed for the
// accidental one only, 6 for the earthquake one only.
void Print_Building_Factor_Table(std::FILE* p, EC0Parameters& r, int situation,
                                 std::initializer_list<int> kinds) {
  Fprintf_If_Open(p, "#SHOWTABLE\n0 1 1\n");
  Put_Annex_Text(p, kSituationHeadings[situation]);
  // The rule positions follow from the row format: 1 + 33 characters give 34, and a blank with a
  // five-character number gives 40. A change of the label width has to change both numbers and the
  // head line.
  Fprintf_If_Open(p, "1 0 -1 -1 2\n 34 40\n");
  Fprintf_If_Open(p, " %-33s  └╬\\Fsup╬r └╬\\Finf╬r\n"_cp, "Einwirkungsart");
  for (int kind : kinds)
    Fprintf_If_Open(p, " %-33s %5.2lf %5.2lf\n", kBuildingKinds[kind],
                    EC0_Building_Factor(r, situation, kind, 0),
                    EC0_Building_Factor(r, situation, kind, 1));
  Fprintf_If_Open(p, "#END_OF_TEXT\n");
}

void Print_Bridge_Factor_Table(std::FILE* p, EC0Parameters& r, int situation) {
  // R12, R14 and R15 are not printed.
  static const int kKinds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12};
  // Same layout as the building table with a label width of 37, hence rules at 38 and 44.
  Fprintf_If_Open(p, "#SHOWTABLE\n0 1 1\n");
  Put_Annex_Text(p, kSituationHeadings[situation]);
  Fprintf_If_Open(p, "1 0 -1 -1 2\n 38 44\n");
  Fprintf_If_Open(p, " %-37s  └╬\\Fsup╬r └╬\\Finf╬r\n"_cp, "Einwirkungsart");
  for (int kind : kKinds)
    Fprintf_If_Open(p, " %-37s %5.2lf %5.2lf\n", kBridgeKinds[kind],
                    EC0_Bridge_Factor(r, situation, kind, 0),
                    EC0_Bridge_Factor(r, situation, kind, 1));
  Fprintf_If_Open(p, "#END_OF_TEXT\n");
}

// The title must end with its own line break, because the name of the active annex follows on the
// next line.
void Print_Block_Title(std::FILE* p, const char* title) {
  Fprintf_If_Open(p, "#SHOWTABLE\n1 1 0\n");
  Put_Annex_Text(p, title);
  Fprintf_If_Open(p, " %s\n", Get_Active_NAD_Name());
  Fprintf_If_Open(p, "0 0 -1 -1\n#END_OF_TEXT\n");
}

void Print_Building_Block(std::FILE* p, EC0Parameters& r) {
  QLT_setFlags(p, 0x380);
  QLT_reserveSpaceCM(p, 6.0);
  Print_Block_Title(p, " Lastfaktoren (Hochbau) des nationalen Anhangs\n");
  QLT_setYPositionCM(p, 1, -0.5);
  // Stored behind the title, so that both tables of the first pair start below it.
  QLT_storeYPosition(p, 4);
  Left(p);
  Print_Building_Factor_Table(p, r, kEC0Persistent, {0, 1, 2, 3, 4});
  Right(p, 9.5f);
  Print_Building_Factor_Table(p, r, kEC0Accidental, {0, 1, 2, 3, 4, 5});
  QLT_setYPositionCM(p, 4, 0.0);
  Left(p);
  QLT_reserveSpaceCM(p, 5.0);
  // Overwrites the height of the first pair; without this the serviceability table would be
  // printed beside the persistent one.
  QLT_storeYPosition(p, 4);
  Print_Building_Factor_Table(p, r, kEC0Earthquake, {0, 1, 2, 3, 4, 6});
  Right(p, 9.5f);
  Print_Building_Factor_Table(p, r, kEC0Serviceability, {0, 1, 2, 3, 4});
  QLT_setYPositionCM(p, 4, 0.0);
  Left(p);

  QLT_reserveSpaceCM(p, 8.0);
  Fprintf_If_Open(p, "#SHOWTABLE\n0 1 1\n");
  Put_Annex_Text(p, " ╬HKombinationsbeiwerte\n"_cp);
  Put_Annex_Text(p, " Die Werte in der ©╬\\2E╬r-Spalte sind die ©╬\\2╬r-Werte für die Erdbebenbemessungssituation\n"_cp);
  Fprintf_If_Open(p, "1 0 -1 -1 4\n 30 41 47 53\n");
  Fprintf_If_Open(p, " %-30s %-10s  ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r    ©╬\\2E╬r \n"_cp, "Einwirkung",
                  "Kategorie");
  // The last index selects the column: 0 to 2 are ψ0 to ψ2, and 3 is the ψ2 for the earthquake
  // situation.
  for (int c = 0; c < kEC0BuildingCategories; ++c)
    Fprintf_If_Open(p, " %-30s   %-5s   %5.2lf %5.2lf %5.2lf %5.2lf\n", kBuildingCategories[c],
                    kCategoryCodes[c], EC0_Building_Psi(r, c, 0), EC0_Building_Psi(r, c, 1),
                    EC0_Building_Psi(r, c, 2), EC0_Building_Psi(r, c, 3));
  Fprintf_If_Open(p, "#END_OF_TEXT\n");

  // The note covers rows of both kinds of table above: kinds 2 and 3 of the factor tables and the
  // last two categories of the combination table.
  Fprintf_If_Open(p, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
  Put_Annex_Text(p, " ╬HAnmerkung:╬r Flüssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen, sonstige Einwirkungen\n"_cp);
  Put_Annex_Text(p, "            sind nicht Teil der EN 1990 (Eurocode).\n");
  Fprintf_If_Open(p, "#END_OF_TEXT\n");
  QLT_resetMaxMargin(p);
}

// The format must take one string and three doubles in this order. It is a parameter because
// labels with markup need a wider name field.
void Print_Railway_Row(std::FILE* p, EC0Parameters& r, int action, const char* format) {
  Fprintf_If_Open(p, format, kRailwayActions[action], EC0_Railway_Psi(r, action, 0),
                  EC0_Railway_Psi(r, action, 1), EC0_Railway_Psi(r, action, 2));
}

// A railway row whose ψ1 is the factor a.
void Print_Railway_Row_With_A(std::FILE* p, EC0Parameters& r, int action) {
  // The letter with its blanks fills the same 7 characters as a number and its separators, so ψ2
  // stays in its column. The record's ψ1 is not printed for these rows; the values of a stand
  // below the table.
  Fprintf_If_Open(p, " %-34s %5.2lf   a   %5.2lf\n", kRailwayActions[action],
                  EC0_Railway_Psi(r, action, 0), EC0_Railway_Psi(r, action, 2));
}

void Print_Bridge_Block(std::FILE* p, EC0Parameters& r) {
  QLT_setFlags(p, 0x380);
  QLT_reserveSpaceCM(p, 6.0);
  // This general heading appears only while not all rules are shown.
  if (!Get_Show_All_Rules()) {
    Fprintf_If_Open(p, "#SHOWTABLE\n1 0 0\n");
    Put_Annex_Text(p, " Nationale Anhänge zu den Eurocodes\n"_cp);
    Fprintf_If_Open(p, "0 0 -1 -1\n#END_OF_TEXT\n");
  }
  Print_Block_Title(p, " Lastfaktoren (Brückenbau) des nationalen Anhangs\n"_cp);
  QLT_setYPositionCM(p, 1, -0.5);
  QLT_storeYPosition(p, 4);
  Left(p);
  Print_Bridge_Factor_Table(p, r, kEC0Persistent);
  Right(p, 9.0f);
  Print_Bridge_Factor_Table(p, r, kEC0Accidental);
  QLT_setYPositionCM(p, 4, 0.0);
  Left(p);
  QLT_reserveSpaceCM(p, 5.0);
  QLT_storeYPosition(p, 4);
  Print_Bridge_Factor_Table(p, r, kEC0Earthquake);
  Right(p, 9.0f);
  Print_Bridge_Factor_Table(p, r, kEC0Serviceability);
  QLT_setYPositionCM(p, 4, 0.0);
  Left(p);

  // Starts a new pair: the road and footbridge tables are stacked on the left, and the long
  // railway table returns to this height on the right.
  QLT_storeYPosition(p, 4);
  QLT_reserveSpaceCM(p, 11.0);
  Left(p);
  Fprintf_If_Open(p, "#SHOWTABLE\n0 1 0\n");
  Put_Annex_Text(p, " ╬HKombinationsbeiwerte Straßenbrücken\n"_cp);
  Fprintf_If_Open(p, "1 0 -1 -1 3\n 34 40 46\n");
  Fprintf_If_Open(p, " %-33s   ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r \n"_cp, "Einwirkung");
  for (int a = 0; a < kEC0RoadBridgeActions; ++a)
    Fprintf_If_Open(p, " %-33s %5.2lf %5.2lf %5.2lf\n", kRoadBridgeActions[a],
                    EC0_Road_Bridge_Psi(r, a, 0), EC0_Road_Bridge_Psi(r, a, 1),
                    EC0_Road_Bridge_Psi(r, a, 2));
  Fprintf_If_Open(p, "#END_OF_TEXT\n");
  Fprintf_If_Open(p, "#SHOWTABLE\n0 1 0\n");
  Put_Annex_Text(p, " ╬HKombinationsbeiwerte Fußgängerbrücken\n"_cp);
  Fprintf_If_Open(p, "1 0 -1 -1 3\n 34 40 46\n");
  Fprintf_If_Open(p, " %-33s   ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r \n"_cp, "Einwirkung");
  // The name field is 37 wide against 33 in the head line: the four markup characters take no room
  // in print, so the numbers stay under their headings.
  for (int a = 0; a < kEC0FootbridgeActions; ++a)
    Fprintf_If_Open(p, " %-37s %5.2lf %5.2lf %5.2lf\n", kFootbridgeActions[a],
                    EC0_Footbridge_Psi(r, a, 0), EC0_Footbridge_Psi(r, a, 1),
                    EC0_Footbridge_Psi(r, a, 2));
  Fprintf_If_Open(p, "#END_OF_TEXT\n");

  Right(p, 9.0f);
  QLT_reserveSpaceCM(p, 12.0);
  Fprintf_If_Open(p, "#SHOWTABLE\n0 1 0\n");
  Put_Annex_Text(p, " ╬HKombinationsbeiwerte Eisenbahnbrücken\n"_cp);
  Fprintf_If_Open(p, "1 0 -1 -1 3\n 35 41 47\n");
  Fprintf_If_Open(p, " %-34s   ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r \n"_cp, "Einwirkung");
  const char* const plain = " %-34s %5.2lf %5.2lf %5.2lf\n";
  // Rows 0, 1 and 8 show the letter a, the others their own ψ1.
  Print_Railway_Row_With_A(p, r, 0);
  Print_Railway_Row_With_A(p, r, 1);
  for (int a = 2; a <= 7; ++a) Print_Railway_Row(p, r, a, plain);
  Print_Railway_Row_With_A(p, r, 8);
  // Completes the label of row 8 and therefore has no numbers; it has to follow that row directly.
  Fprintf_If_Open(p, " %-34s\n", "Überschreitung der Verkehrslasten"_cp);
  for (int a = 9; a <= 24; ++a) Print_Railway_Row(p, r, a, plain);
  Print_Railway_Row(p, r, 25, plain);
  // Completes the label of row 25 in the same way.
  Fprintf_If_Open(p, " %-34s\n", "Instandhaltung für Dienstgehwege"_cp);
  // The width is 34 plus the markup in the label: 4 characters give 38, and entry 27 with a third
  // mark has 6 and needs 40.
  for (int a = 26; a <= 30; ++a)
    Print_Railway_Row(p, r, a, a == 27 ? " %-40s %5.2lf %5.2lf %5.2lf\n"
                                       : " %-38s %5.2lf %5.2lf %5.2lf\n");
  Fprintf_If_Open(p, "#END_OF_TEXT\n");

  Fprintf_If_Open(p, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
  // The index of the factor is the number of loaded tracks less one, with 2 standing for three or
  // more.
  Fprintf_If_Open(p, " ╬Ha ╬r %4.2lf wenn nur 1 Gleis belastet wird\n"_cp, EC0_Factor_A(r, 0));
  Fprintf_If_Open(p, "    %4.2lf wenn 2 Gleise gleichzeitg belastet werden\n", EC0_Factor_A(r, 1));
  Fprintf_If_Open(p, "    %4.2lf wenn 3 oder mehrere Gleise gleichzeitig\n", EC0_Factor_A(r, 2));
  Put_Annex_Text(p, "    belastet werden\n");
  Fprintf_If_Open(p, "#END_OF_TEXT\n");
  Left(p);
  QLT_resetMaxMargin(p);
}

}  // namespace

// Gives 1 when at least one block was printed, and 0 without an active EC0 part or when both rows
// are hidden.
int Print_EC0_Load_Factors(std::FILE* p) {
  const EC0Parameters* part = Get_Active_NAD_EC0();
  if (!part) return 0;
  const bool buildings = Is_NAD_Row_Visible(0, 0) != 0;
  const bool bridges = Is_NAD_Row_Visible(0, 1) != 0;
  if (!buildings && !bridges) return 0;
  // Working on a copy also keeps the active annex unchanged, whatever is done through those
  // references.
  EC0Parameters r = *part;  // the accessors of the record give references
  if (buildings) Print_Building_Block(p, r);
  if (bridges) Print_Bridge_Block(p, r);
  return 1;
}
