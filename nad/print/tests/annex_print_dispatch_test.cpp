/*
 * Runs the print dispatch under the fixture's setup, in which each part except masonry has chosen
 * items, and checks the item counts per Eurocode and the order of the part headings. The printed
 * text is caught through a FILE* and searched, while the return values leave the lambdas through
 * captured locals.
 */
#include "nad/print/annex_print_dispatch.h"

#include "nad/print/tests/print_fixture.h"

namespace {

using print_test::Holds;
using print_test::Lacks;
using print_test::Printed;

class AnnexPrintDispatch : public print_test::PrintFixture {};

TEST_F(AnnexPrintDispatch, EveryItemIsChosen) {
  EXPECT_EQ(Count_EC0_Print_Items(), 4);
  EXPECT_EQ(Count_EC2_Print_Items(), 16);
  EXPECT_EQ(Count_EC3_Print_Items(), 4);
  EXPECT_EQ(Count_EC5_Print_Items(), 4);
  EXPECT_EQ(Count_EC6_Print_Items(), 0);
  EXPECT_EQ(Count_EC9_Print_Items(), 2);
}

TEST_F(AnnexPrintDispatch, ThePartsWithChosenItemsArePrintedInOrder) {
  int result = -1;
  const std::string text = Printed([&](std::FILE* list) { result = Print_NAD_Parameters(list); });
  EXPECT_EQ(result, 1);
  const std::size_t concrete = text.find(" EN 1992-1-1 (EC 2, Hochbau), NA Deutschland\n");
  const std::size_t steel = text.find(" EN 1993-1-1 (EC 3, Hochbau), NA Deutschland\n");
  const std::size_t timber = text.find(" DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n");
  const std::size_t aluminium = text.find(" EN 1999-1-1 (EC 9)\n");
  // npos is the largest size_t, so a missing steel or timber heading fails the comparison with its
  // successor; the aluminium heading has no successor and needs the check of its own further down.
  ASSERT_NE(concrete, std::string::npos);
  EXPECT_LT(concrete, steel);
  EXPECT_LT(steel, timber);
  EXPECT_LT(timber, aluminium);
  EXPECT_NE(aluminium, std::string::npos);
  // Masonry counts 0 chosen items above, so its heading has to stay out.
  EXPECT_TRUE(Lacks(text, "EN 1996"));

  int factors = -1;
  const std::string loads = Printed([&](std::FILE* list) { factors = Print_NAD_Load_Factors(list); });
  EXPECT_EQ(factors, 1);
  EXPECT_TRUE(Holds(loads, " Lastfaktoren (Hochbau) des nationalen Anhangs\n"));
}

}  // namespace
