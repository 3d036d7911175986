/*
 * Checks the tables for timber, masonry and aluminium, which share one fixture. Timber and
 * aluminium follow their fields of the row list, the sixth and the tenth; timber and masonry are
 * also tested without a row list, where the application number decides. Full prints are compared
 * with golden files, smaller ones with a slice of the text or with single rows. Cases for
 * particular application numbers run through Expect_In_Fresh_Run and return their result instead
 * of using the EXPECT macros.
 */
#include "nad/print/ec5_parameter_print.h"
#include "nad/print/ec6_ec9_parameter_print.h"

#include "nad/print/tests/print_fixture.h"

namespace {

using print_test::Holds;
using print_test::Lacks;
using print_test::Printed;
using print_test::Slice;

class TimberMasonryAluminiumPrint : public print_test::PrintFixture {};

TEST_F(TimberMasonryAluminiumPrint, TimberChapterOutsideTheTablePrintsEverything) {
  const std::string text = Printed(Print_EC5_Parameters);
  EXPECT_TRUE(testing_support::Matches_Golden_File(text, "print/tests/golden/ec5_chapter.qlt"));
}

TEST_F(TimberMasonryAluminiumPrint, TheGermanTimberClauseTableListsTheChoices) {
  // Of the eight timber flags only the last is set, the one for the clause table.
  Install_Application(160, -1, "x x x x x 00000001 x x x x");
  EC5Parameters& r = *Get_Active_NAD_EC5();
  r.variant = 1;
  // Each of the two choices decides the wording of one row: 1 here gives the simplified method of
  // the annex for 8.2.4 (1), and 0 in the next line gives the rule of EC 5 for 6.3.3 (7).
  r.connection_simplified = 1;
  r.ltb_national = 0;
  const std::string text = Printed(Print_EC5_Parameters);
  EXPECT_TRUE(testing_support::Matches_Golden_File(text, "print/tests/golden/ec5_german_clauses.qlt"));
  EXPECT_TRUE(Holds(text, " 8.2.4 (1)    vereinfachtes Verf. nach NAD  Verbindungsmittel\n"));
  EXPECT_TRUE(Holds(text, " 6.3.3 (7)    Biegedrillknicken nach EC 5   Biegedrillknicknachweis\n"));
}

TEST_F(TimberMasonryAluminiumPrint, TimberApplicationsChooseTheirParts) {
  print_test::Expect_In_Fresh_Run(73, [this] {
    Install_Application(73, 32);
    const std::string text = Printed(Print_EC5_Parameters);
    // The head, then the clause table and its cracking block, nothing else.
    const std::string head = Slice(text, "#SHOWTABLE\n1 3 0\n", "0 0 0 0 0\n");
    const std::size_t clauses = text.find("#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n");
    // Both positions have to exist before the lengths below are computed. With npos in clauses the
    // difference would become a huge count, and substr would run on to the end of the text and
    // report the wrong tables.
    if (head.empty() || clauses == std::string::npos)
      return ::testing::AssertionFailure() << testing_support::Visible_Text(text);
    // Cuts out what stands between the head and the clause table. With the head at 100, 60
    // characters long, and the clause table at 200, it starts at 160 and takes 200 - 100 - 60 = 40
    // characters.
    const std::string between = text.substr(text.find(head) + head.size(),
                                            clauses - text.find(head) - head.size());
    // Each table opens with this mark, so one hit in the gap means that a further table was
    // printed there.
    if (between.find("#SHOWTABLE") != std::string::npos)
      return ::testing::AssertionFailure() << "a table before the clause table:\n"
                                           << testing_support::Visible_Text(between);
    if (auto r = Lacks(text, "Materialsicherheitsbeiwerte"); !r) return r;
    return Lacks(text, "k╬\\shape"_cp);
  });
  print_test::Expect_In_Fresh_Run(220, [this] {
    // Application 220 is the opposite case: the material factors and the lateral buckling part
    // appear, while the clause table, known by its " Kapitel " head, does not.
    Install_Application(220, 32);
    const std::string text = Printed(Print_EC5_Parameters);
    if (auto r = Holds(text, " Materialsicherheitsbeiwerte\n"); !r) return r;
    if (auto r = Holds(text, " Ermittlung der bezogenen Kippschlankheit"); !r) return r;
    if (auto r = Lacks(text, " Kapitel "); !r) return r;
    return Lacks(text, "k╬\\shape"_cp);
  });
}

TEST_F(TimberMasonryAluminiumPrint, MasonryPrintsTheBasicSituationsForOtherApplications) {
  Install_Application(160, 64);
  const std::string standard = Printed(Print_EC6_Parameters);
  // For 160 just two values remain, 1.50 for the persistent and transient situation and 1.00 for
  // serviceability. The accidental and seismic rows would break this comparison.
  EXPECT_EQ(Slice(standard, " Kapitel ", "#END_OF_TEXT\n"),
            " Kapitel      Wert                          Bedeutung\n"
            " 2.4.3                                      Teilsicherheitsbeiwerte für Mauerwerk\n"
            "                                            im Grenzzustand der Tragfähigkeit für die\n"
            "              └╬\\M╬r = 1.50                     - ständige und vorübergehende Bemessungssituation\n"
            " 2.4.4        └╬\\M╬r = 1.00                     im Grenzzustand der Gebrauchstauglichkeit\n"
            "#END_OF_TEXT\n"_cp);
  EXPECT_TRUE(Holds(standard, " EN 1996-1-1 (EC 6)\n"));
}

TEST_F(TimberMasonryAluminiumPrint, MasonryApplicationsNinetyFourAndHundredPrintAllSituations) {
  print_test::Expect_In_Fresh_Run(94, [this] {
    Install_Application(94, 64);
    const std::string text = Printed(Print_EC6_Parameters);
    if (auto r = Holds(text, "- außergewöhnliche Bemessungssituation\n"_cp); !r) return r;
    return Holds(text, "- Erdbeben-Bemessungssituation\n");
  });
  // Application 100 gets a run of its own, so that its choice does not rest on what was installed
  // for 94.
  print_test::Expect_In_Fresh_Run(100, [this] {
    Install_Application(100, 64);
    return Holds(Printed(Print_EC6_Parameters), "- Erdbeben-Bemessungssituation\n");
  });
}

TEST_F(TimberMasonryAluminiumPrint, AluminiumRowsFollowTheRowList) {
  int result = -1;
  const std::string all = Printed([&](std::FILE* list) { result = Print_EC9_Parameters(list); });
  EXPECT_EQ(result, 1);
  EXPECT_TRUE(testing_support::Matches_Golden_File(all, "print/tests/golden/ec9_all_rows.qlt"));

  // The tenth field holds the three aluminium flags. With the first one off the table starts at
  // 6.2.1(5).
  Install_Application(160, -1, "x x x x x x x x x 011");
  // The padded description and the empty line before the end marker are part of the expected
  // output.
  EXPECT_EQ(Slice(Printed(Print_EC9_Parameters), " Kapitel ", "#END_OF_TEXT\n"),
            " Kapitel      Wert                          Bedeutung\n"
            " 6.2.1(5)     Beanspruchbark. d. Querschn.\n"
            "              C       = 1.20                Konstante, ANMERKUNG 2                  \n"
            "\n#END_OF_TEXT\n");
  // A null print list is accepted and gives 0, where the print into a file above gave 1.
  EXPECT_EQ(Print_EC9_Parameters(nullptr), 0);
}

}  // namespace
