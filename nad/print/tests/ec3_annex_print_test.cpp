/*
 * Checks which groups of the EC 3 tables are printed and how their rows are worded. The groups
 * come from the fourth field of the row list, a string of eleven flags, or from the application
 * number when there is no row list. The environment variable KVX_EC3_NAD_Version further switches
 * the clause numbering, and members of the active annex record choose between alternative rows.
 * Most tests cut out the first table and compare it in full, so that surplus rows are noticed too.
 */
#include "nad/print/ec3_annex_print.h"

#include "nad/print/tests/print_fixture.h"

namespace {

using print_test::Holds;
using print_test::Lacks;
using print_test::Printed;
using print_test::Slice;

class EC3AnnexPrint : public print_test::PrintFixture {};

// Without an application table every group is printed: the whole frame with all five tables.
TEST_F(EC3AnnexPrint, AnApplicationOutsideTheTablePrintsEveryGroup) {
  const std::string text = Printed(Print_EC3_Parameters);
  EXPECT_TRUE(testing_support::Matches_Golden_File(text, "print/tests/golden/ec3_all_groups.qlt"));
  EXPECT_TRUE(Holds(text, "              von ╝╬\\LT╬r nicht ansetzen        Allgemeiner Fall\n"_cp));
  EXPECT_TRUE(Holds(text, " 6.3.2.3(2)   Beiwert k╬\\c╬r aus Tabelle 6.6    Berechnung des Abminderungsfaktors ╝╬\\LT╬r\n"_cp));
}

TEST_F(EC3AnnexPrint, GroupStringOfPartialFactorsOnlyPrintsThePersistentSituation) {
  // Only the first of the eleven flags is set. It stands for the partial factors of 6.1(1), and
  // the tables of the other parts must vanish with their headings, not merely lose their rows.
  Install_Application(160, -1, "x x x 10000000000 x x x x x x");
  const std::string text = Printed(Print_EC3_Parameters);
  const std::string table = Slice(text, " Kapitel ", "#END_OF_TEXT\n");
  // The blanks at the end of the two factor rows belong to the output: the description is padded
  // to a fixed width, and an expectation without them would fail.
  EXPECT_EQ(table,
            " Kapitel      Wert                          Bedeutung\n"
            " 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n"
            "              └╬\\M0╬r     = 1.00                Querschnittsversagen                    \n"
            "              └╬\\M1╬r     = 1.00                Stabilitätsversagen                     \n"
            "#END_OF_TEXT\n"_cp);
  // Only the EN 1993-1-1 table: no fire, connection, plate-buckling, fatigue or crane table.
  EXPECT_TRUE(Lacks(text, "EN 1993-1-2"));
  EXPECT_TRUE(Lacks(text, "EN 1993-1-8"));
  EXPECT_TRUE(Lacks(text, "EN 1993-1-5"));
  EXPECT_TRUE(Lacks(text, "EN 1993-1-9"));
  EXPECT_TRUE(Lacks(text, "EN 1993-6"));
}

TEST_F(EC3AnnexPrint, TheClauseSwitchPrintsOnlyThePlateauOfLateralTorsionalBuckling) {
  Install_Application(160, -1, "x x x 00000100000 x x x x x x");
  // The last argument 1 lets setenv replace an existing value; with 0 the later calls for "7" and
  // "0" would leave this "1" in place.
  setenv("KVX_EC3_NAD_Version", "1", 1);
  const std::string text = Printed(Print_EC3_1_1_Parameters);
  EXPECT_EQ(Slice(text, " Kapitel ", "#END_OF_TEXT\n"),
            " Kapitel      Wert                          Bedeutung\n"
            " 8.3.2.3(1)   ┼╬\\LT,0╬r = 0.40                  Biegedrillknicken, bezogener Schlankheitsgrad\n"
            "#END_OF_TEXT\n"_cp);

  // A value other than 0 and 1 keeps the switch; 0 clears it.
  setenv("KVX_EC3_NAD_Version", "7", 1);
  // The number read comes back unchanged, while the print below still shows the row brought in by
  // the 1. The order of the three values matters, since a kept switch can only be seen after it
  // has been set.
  EXPECT_EQ(Select_EC3_Print_Groups(), 7);
  EXPECT_TRUE(Holds(Printed(Print_EC3_1_1_Parameters), " 8.3.2.3(1)"));
  setenv("KVX_EC3_NAD_Version", "0", 1);
  EXPECT_TRUE(Holds(Printed(Print_EC3_1_1_Parameters), " 6.3.2.2(2)   Faktor f zur Modifizierung"));
}

TEST_F(EC3AnnexPrint, TheRuleChoicesOfLateralTorsionalBucklingChooseTheirRows) {
  Install_Application(160, -1, "x x x 00000100000 x x x x x x");
  EC3_1Parameters& r = Get_Active_NAD_EC3()->part1;
  // This member turns "nicht ansetzen" of the general case into "ansetzen".
  r.modify_chi_LT = 1;
  r.f_given = 1;
  r.f = 0.9;
  std::string text = Printed(Print_EC3_1_1_Parameters);
  EXPECT_TRUE(Holds(text, "              von ╝╬\\LT╬r ansetzen              Allgemeiner Fall\n"_cp));
  EXPECT_TRUE(Holds(text, " 6.3.2.3(2)   Faktor f = 0.90               Berechnung des Abminderungsfaktors"));
  // Without a given f the same row shows k_c: either the reference to table 6.6 or, with
  // k_c_from_table at 0, the value with three decimals, 0.94 as 0.940.
  r.f_given = 0;
  r.k_c_from_table = 0;
  r.k_c = 0.94;
  text = Printed(Print_EC3_1_1_Parameters);
  EXPECT_TRUE(Holds(text, " 6.3.2.3(2)   Beiwert k╬\\c╬r = 0.940            Berechnung des Abminderungsfaktor ╝╬\\LT╬r\n"_cp));
}

// Applications without a row list choose their groups by number; 160 has none of them.
TEST_F(EC3AnnexPrint, WithoutARowListTheApplicationNumberDecides) {
  Install_Application(160, 8);
  const std::string text = Printed(Print_EC3_Parameters);
  // The frame of the EN 1993-1-1 table is written even when no group is chosen, so the head is
  // followed directly by the end marker. The connection table is left out altogether.
  EXPECT_EQ(Slice(text, " Kapitel ", "#END_OF_TEXT\n"),
            " Kapitel      Wert                          Bedeutung\n#END_OF_TEXT\n");
  EXPECT_TRUE(Lacks(text, "EN 1993-1-8"));
}

TEST_F(EC3AnnexPrint, ApplicationOneHundredFiftyPrintsConnectionsWithTheGeneralWording) {
  print_test::Expect_In_Fresh_Run(150, [this] {
    Install_Application(150, 8);
    const std::string text = Printed(Print_EC3_Parameters);
    // The leading blanks are part of the search. They match only where the value column is empty,
    // unlike the row of the group-string test, which names the persistent situation there.
    const std::string wording = "                                     Teilsicherheitsbeiwerte für Baustahl\n"_cp;
    const std::string bolts = "                                            Schweißnähten, Blechen auf Lochleibung\n"_cp;
    const std::string connections = " 2.2(2)                                     Teilsicherheitsbeiwerte für Anschlüsse\n"_cp;
    if (auto r = Holds(text, wording); !r) return r;
    if (auto r = Holds(text, bolts); !r) return r;
    if (auto r = Holds(text, connections); !r) return r;
    return Lacks(text, "außergewöhnliche Situation"_cp);
  });
}

}  // namespace
