/*
 * Checks which of the two load-factor blocks, building and bridge, are printed and when the line
 * of the annexes stands above them. A case installs an application with a row list, prints into a
 * string and compares it; the first case keeps the fixture's setup and uses a golden file. The
 * first field of the row list carries one flag per block, building first.
 */
#include "nad/print/ec0_load_factor_print.h"

#include "nad/print/tests/print_fixture.h"

namespace {

using print_test::Holds;
using print_test::Lacks;
using print_test::Printed;

class EC0LoadFactorPrint : public print_test::PrintFixture {};

int Print(std::FILE* list) { return Print_EC0_Load_Factors(list); }

// Outside the application table both blocks are printed, without the line of the annexes.
TEST_F(EC0LoadFactorPrint, AnApplicationOutsideTheTablePrintsBothBlocks) {
  int result = -1;
  const std::string text = Printed([&](std::FILE* list) { result = Print(list); });
  EXPECT_EQ(result, 1);
  EXPECT_TRUE(testing_support::Matches_Golden_File(text, "print/tests/golden/ec0_both_blocks.qlt"));
  EXPECT_TRUE(Holds(text, " LM 71                               0.80   a    0.00\n"));
  EXPECT_TRUE(Holds(text, " SW/0                                0.80   a    0.00\n"));
  EXPECT_TRUE(Holds(text, " ╬Ha ╬r 0.80 wenn nur 1 Gleis belastet wird\n"
                          "    0.70 wenn 2 Gleise gleichzeitg belastet werden\n"
                          "    0.60 wenn 3 oder mehrere Gleise gleichzeitig\n"
                          "    belastet werden\n"_cp));
  EXPECT_TRUE(Holds(text, " Seitenstoß                          1.00  0.80  0.00\n"_cp));
  EXPECT_TRUE(Lacks(text, "Nationale Anhänge zu den Eurocodes"_cp));
}

TEST_F(EC0LoadFactorPrint, TheRowsOfEurocodeZeroChooseTheBlocks) {
  // "10" switches the building block on and the bridge block off.
  Install_Application(160, -1, "10 x x x x x x x x x");
  std::string text = Printed(Print);
  EXPECT_TRUE(Holds(text, " Lastfaktoren (Hochbau) des nationalen Anhangs\n"));
  EXPECT_TRUE(Lacks(text, "Lastfaktoren (Br"));

  // A listed application shows the line of the annexes above the bridge block.
  annex_test::Discard_All();
  // The same number 160 is installed again with the flags reversed, after the earlier setup has
  // been discarded; the expected text fixes that the annex line comes before the bridge heading.
  Install_Application(160, -1, "01 x x x x x x x x x");
  text = Printed(Print);
  EXPECT_TRUE(Lacks(text, "Lastfaktoren (Hochbau)"));
  EXPECT_TRUE(Holds(text, "#SHOWTABLE\n1 0 0\n Nationale Anhänge zu den Eurocodes\n0 0 -1 -1\n"
                          "#END_OF_TEXT\n#SHOWTABLE\n1 1 0\n Lastfaktoren (Brückenbau) des nationalen Anhangs\n"
                          " Deutschland\n"_cp));

  annex_test::Discard_All();
  // With both flags 0 not even a table frame is written, and the result 0 tells this apart from
  // the 1 of a print with blocks.
  Install_Application(160, -1, "00 x x x x x x x x x");
  int result = -1;
  EXPECT_EQ(Printed([&](std::FILE* list) { result = Print(list); }), "");
  EXPECT_EQ(result, 0);
}

}  // namespace
