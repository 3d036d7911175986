/*
 * Checks how the EC 2 tables depend on three inputs: the values and selectors of the active annex,
 * the row list of the application, and the application number when there is no row list. The tests
 * change the active record or install an application, print into a string and search it or cut one
 * table out of it. The whole chapter is compared with a golden file once; the other tests look at
 * single rows and tables.
 */
#include "nad/print/ec2_parameter_print.h"

#include "nad/print/tests/print_fixture.h"

namespace {

using print_test::Holds;
using print_test::Lacks;
using print_test::Printed;
using print_test::Slice;

class EC2ParameterPrint : public print_test::PrintFixture {};

TEST_F(EC2ParameterPrint, AnApplicationOutsideTheTablePrintsTheWholeChapter) {
  const std::string text = Printed(Print_EC2_Chapter);
  EXPECT_TRUE(testing_support::Matches_Golden_File(text, "print/tests/golden/ec2_chapter.qlt"));
  EXPECT_TRUE(Holds(text, " 9.2.1.4(1)   ╗╬\\2╬r = 0.25 "_cp));
  EXPECT_TRUE(Holds(text, " 9.2.1.2(1)   ╗╬\\1╬r = 0.15 "_cp));
}

TEST_F(EC2ParameterPrint, TheGermanVariantRefersToItsAnnexWhereTheFormulaWouldStand) {
  // The reference leads to the active record itself, so a changed member shows in the next print
  // without a new installation; both prints of this test rely on that.
  EC2Parameters& r = *Get_Active_NAD_EC2();
  r.variant = 1;
  std::string text = Printed(Print_EC2_Parameters);
  EXPECT_TRUE(Holds(text, " 5.8.3.1(1)   ┼╬\\lim╬r s. NA-DE                 Grenzwert der Schlankheit für Einzeldruckglieder\n"_cp));
  EXPECT_TRUE(Holds(text, " 9.2.1.1(1)   A╬\\s,min╬r s. NA-DE               Mindestbewehrung für Balken und Platten [cm²]\n"_cp));
  EXPECT_TRUE(Holds(text, " 9.2.2(5)     ╦╬\\w,min╬r s. NA-DE               Mindestbewehrungsgrad der Querkraftbewehrung\n"_cp));
  EXPECT_TRUE(Holds(text, " 9.6.2(1)     A╬\\s,vmin╬r s. NA-DE              Vertikale Mindestbewehrung für Wände [cm²]\n"_cp));
  EXPECT_TRUE(Holds(text, " 12.6.3(2)    k╬\\p╬r s. NA-DE                   unbew.Beton"_cp));

  // A plain selector wins over the variant; a selector out of range prints the formula.
  r.sel_as_min_beams = 1;
  r.sel_lambda_lim = 3;
  r.variant = 0;
  r.sel_rho_w_min = 5;
  text = Printed(Print_EC2_Parameters);
  // Selector 1 gives the bare value with its unit, 0.26 cm²; the selectors 3 and 5 give a formula
  // with its factor, 10.78 and 0.080.
  EXPECT_TRUE(Holds(text, " 9.2.1.1(1)   A╬\\s,min╬r = 0.26  cm²            Mindestbewehrung"_cp));
  EXPECT_TRUE(Holds(text, " 5.8.3.1(1)   ┼╬\\lim╬r = 10.78 / n╬/1/2╬r           Grenzwert"_cp));
  EXPECT_TRUE(Holds(text, " 9.2.2(5)     ╦╬\\w,min╬r = 0.080 f╬\\ck╬r╬/1/2╬r / f╬\\yk╬r   Mindest"_cp));
}

TEST_F(EC2ParameterPrint, WithoutARowListOrNumberOnlyTheBasicFactorsArePrinted) {
  Install_Application(160, 4);
  const std::string text = Printed(Print_EC2_Chapter);
  // The slice runs from the table head up to and including the end marker, so one row too many or
  // too few fails the comparison.
  EXPECT_EQ(Slice(text, " Kapitel ", "#END_OF_TEXT\n"),
            " Kapitel      Wert                          Bedeutung\n"
            " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und Betonstahl\n"
            "              └╬\\c╬r = 1.50   └╬\\s╬r = 1.15         ständige und vorübergehende Bemessungssituation\n"
            " 2.4.2.4(2)   └╬\\c╬r = 1.00   └╬\\s╬r = 1.00         Grenzzustand der Gebrauchstauglichkeit\n"
            " 3.1.6(1)P    Ó╬\\cc╬r = 1.00                    Abminderungsbeiwert für die Betondruckfestigkeit\n"
            "#END_OF_TEXT\n"_cp);
  EXPECT_TRUE(Lacks(text, "EN 1992-1-2"));
  EXPECT_TRUE(Lacks(text, "EN 1992-2"));
}

TEST_F(EC2ParameterPrint, ARowListWithoutBuildingOrBridgeRowsGetsTheBuildingRows) {
  Install_Application(160, -1, "x x 1 x x x x x x x");
  const std::string text = Printed(Print_EC2_Chapter);
  EXPECT_TRUE(Holds(text, " 2.4.2.4(1) "));
  EXPECT_TRUE(Lacks(text, " 3.1.6(1)P"));
  EXPECT_TRUE(Lacks(text, "EN 1992-2"));
}

TEST_F(EC2ParameterPrint, BridgeApplicationsPrintTheBridgeTable) {
  // The body reports through its return value: the first failed check ends it and hands its result
  // on, and the last check is returned directly. The number passed here is also the one installed
  // inside.
  print_test::Expect_In_Fresh_Run(114, [this] {
    Install_Application(114, 4);
    const std::string text = Printed(Print_EC2_Chapter);
    // The missing rows are looked for in this table alone, because a search of the whole text
    // would also find them in the EN 1992-2 table.
    const std::string building = Slice(text, " Kapitel ", "#END_OF_TEXT\n");
    // Of the rows that EN 1992-2 has in its own table none stands in the EN 1992-1-1 table.
    if (auto r = Lacks(building, " 2.4.2.4(1)"); !r) return r;
    if (auto r = Lacks(building, " 6.2.2(1) "); !r) return r;
    if (auto r = Holds(building, " 6.2.2(6)     Ã╬\\V╬r = 0.600(1 - f╬\\ck╬r/250)"_cp); !r) return r;
    if (auto r = Holds(text, " EN 1992-2 (EC 2, Betonbrücken)\n"_cp); !r) return r;
    if (auto r = Holds(text, "              P╬\\sup╬r = 1.05   P╬\\inf╬r = 0.95     Sofortiger oder ohne Verbund\n"_cp); !r) return r;
    return Lacks(text, "EN 1992-1-2");
  });
}

}  // namespace
