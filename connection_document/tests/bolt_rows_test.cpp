/*
 * Runs the layout check of T-stub bolt rows on variations of one sample connection. The first test
 * changes a few inputs per case and compares the returned code and the printed text; the second
 * looks at the switches that the check corrects in the structure passed to it; the third reads the
 * message box. The check writes to its input, so each run starts from a fresh sample. All runs use
 * a washer diameter of 37 mm, which makes 18.5 mm the limit for the distances measured from a bolt
 * axis to an edge or a face.
 */
#include "connection_document/bolt_rows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "codepage/codepage.h"
#include "connection_document/tests/tstub_fixture.h"
#include "testing/message_capture.h"

namespace {

using tstub_test::Printed;
using tstub_test::Sample_Tension;

struct LayoutCase {
  const char* what;
  // Changes the fresh sample just before the check; what it does not touch keeps the sample's
  // value.
  std::function<void(TStubTension&)> set;
  // 0 is the column flange, 1 the end plate between the flanges, 2 its extended part.
  int component;
  int result;
  const char* line;  // a text the print list holds, or null
};

TEST(BoltRowLayoutTest, DistancesAgainstTheWasherAndFourBoltRules) {
  const LayoutCase cases[] = {
      {"e = d_p/2 accepted", [](TStubTension& t) { t.e = 18.5; }, 0, 0, nullptr},
      {"e below d_p/2", [](TStubTension& t) { t.e = 18.4; }, 0, 1,
       " Äquivalenter T-Stummel: Abstand der Schraubenachse zum Rand e = 18.4 mm < d╬\\p╬r/2 = 18.5 mm\n"_cp},
      {"m below d_p/2", [](TStubTension& t) { t.m_input = 18.0; }, 1, 1,
       "Steganschnitt m = 18.0 mm < d╬\\p╬r/2 = 18.5 mm\n"_cp},
      {"end distance of a column flange", [](TStubTension& t) { t.e1 = 10.0; }, 0, 1,
       "zum freien Rand e╬\\1╬r = 10.0 mm < d╬\\p╬r/2 = 18.5 mm\n"_cp},
      {"one end row between the flanges, not at the free edge",
       [](TStubTension& t) { t.e1 = 10.0; }, 1, 0, nullptr},
      {"row next to the stiffener", [](TStubTension& t) {
         // The row is marked both as an inner row and as next to the flange, the position for
         // which m2 is compared with the limit.
         t.inner_row = 1; t.row_next_to_flange = 1; t.m2 = 15.0;
       }, 0, 1, "zur Steife m╬\\2╬r = 15.0 mm < d╬\\p╬r/2 = 18.5 mm\n"_cp},
      {"rows closer than d_p", [](TStubTension& t) { t.row_count = 2; t.p = 36.0; }, 0, 1,
       "untereinander p = 36.0 mm < d╬\\p╬r = 37.0 mm\n"_cp},
      {"extended part, m1", [](TStubTension& t) { t.m1 = 18.0; }, 2, 1,
       "zum Flanschanschnitt m╬\\1╬r = 18.0 mm < d╬\\p╬r/2 = 18.5 mm\n"_cp},
      {"four bolts, w", [](TStubTension& t) {
         // An m2 of 40 stays clear of 18.5, so w is the distance that fails.
         t.bolts_per_row = 4; t.inner_row = 1; t.row_next_to_flange = 1; t.m2 = 40; t.w = 18;
       }, 1, 1, "nebeneinander w = 18.0 mm < d╬\\p╬r/2 = 18.5 mm\n"_cp},
      {"four bolts, model 2, a group away from the flange", [](TStubTension& t) {
         // Three rows at 70 mm are well above the 37 mm needed between rows; together with the
         // expected 0 this shows that such a group is accepted here.
         t.bolts_per_row = 4; t.row_count = 3; t.p = 70; t.inner_row = 1; t.w = 60;
       }, 1, 0, nullptr},
      {"four bolts, model 0, a group", [](TStubTension& t) {
         // The distances p, m2 and w are all large enough, which leaves the ban on groups as the
         // reason for the refusal.
         t.bolts_per_row = 4; t.four_bolt_model = 0; t.row_count = 3; t.p = 70; t.inner_row = 1;
         t.row_next_to_flange = 1; t.m2 = 40; t.w = 60;
       }, 1, 1, "Verfahren ist für Schraubengruppen nicht zugelassen!\n"_cp},
      {"four bolts, model 1, an end row", [](TStubTension& t) {
         t.bolts_per_row = 4; t.four_bolt_model = 1; t.w = 60;
       }, 1, 1, "die Schraubenreihe muss neben einer Steife liegen!\n"},
      {"given lengths of 0", [](TStubTension& t) { t.leff_given = 1; }, 0, 1,
       "wirksame Längen ▓l╬\\eff,1╬r ¾ 0  oder  ▓l╬\\eff,2╬r ¾ 0\n"_cp},
      {"given lengths, e below d_p/2", [](TStubTension& t) {
         // Lengths of 100 get past the test for given lengths of 0, and the edge distance is still
         // checked.
         t.leff_given = 1; t.leff_1 = t.leff_2 = 100; t.e = 15;
       }, 0, 1, "zum freien Rand e = 15.0 mm < d╬\\p╬r/2 = 18.5 mm\n"_cp},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Has to stay inside the loop: a shared sample would carry one case's changes, and the check's
    // own corrections, into the next.
    TStubTension t = Sample_Tension();
    c.set(t);
    // Neither expected code is -1, so a result that was never assigned would fail.
    int result = -1;
    const std::string lines = Printed([&](std::FILE* l) {
      result = Check_TStub_Bolt_Rows(&t, c.component, 37.0, l, 0);
    });
    EXPECT_EQ(result, c.result);
    if (c.line) {
      EXPECT_NE(lines.find(c.line), std::string::npos) << lines;
    } else {
      // An accepted layout prints nothing at all at detail 0.
      EXPECT_EQ(lines, "");
    }
  }
}

TEST(BoltRowLayoutTest, SwitchesFollowTheComponent) {
  TStubTension column = Sample_Tension();
  column.bolts_per_row = 4;
  column.four_bolt_model = 0;
  column.row_count = 3;
  column.p = 70;
  // The same four bolts, model 0 and three rows are refused for an end plate above. A column
  // flange passes because the check goes back to two bolts per row.
  EXPECT_EQ(Check_TStub_Bolt_Rows(&column, 0, 37.0, nullptr, 0), 0);
  EXPECT_EQ(column.bolts_per_row, 2);

  TStubTension extension = Sample_Tension();
  extension.bolts_per_row = 4;
  extension.w = 60;
  extension.row_count = 5;
  extension.row_individual = 0;
  extension.inner_row = 1;
  extension.extension_stiffener = 1;
  // Only the corrected switches matter here. The extended part is reduced to one individual end
  // row next to the flange, whatever the input said, and its stiffener switch is cleared.
  Check_TStub_Bolt_Rows(&extension, 2, 37.0, nullptr, 0);
  EXPECT_EQ(extension.row_count, 1);
  EXPECT_EQ(extension.row_individual, 1);
  EXPECT_EQ(extension.inner_row, 0);
  EXPECT_EQ(extension.row_next_to_flange, 1);
  EXPECT_EQ(extension.extension_stiffener, 0);

  TStubTension end_plate = Sample_Tension();
  end_plate.bolts_per_row = 3;
  end_plate.row_next_to_flange = 1;
  Check_TStub_Bolt_Rows(&end_plate, 1, 37.0, nullptr, 0);
  // Three bolts per row are not kept either; the check falls back to two.
  EXPECT_EQ(end_plate.bolts_per_row, 2);
  EXPECT_EQ(end_plate.row_next_to_flange, 0);  // an end row is not next to the flange
}

TEST(BoltRowLayoutTest, MessageBoxesNameTheComponent) {
  // Has to exist before the check runs, so that the box is recorded.
  testing_support::MessageCapture capture;
  TStubTension t = Sample_Tension();
  // Both distances are too small, yet a single box is expected that names the two together.
  t.e = 10;
  t.m_input = 10;
  EXPECT_EQ(Check_TStub_Bolt_Rows(&t, 0, 37.0, nullptr, 1), 1);
  // An assertion, because the next line reads element 0 and must not run on an empty list.
  ASSERT_EQ(capture.shown().size(), 1u);
  EXPECT_EQ(capture.shown()[0],
            std::string("Äquivalenter T-Stummel - Stützenflansch:\n"
                        "Abstand der Schraubenachse zum Rand oder Steganschnitt überprüfen:\n"
                        "Abstand e < dp/2  oder  Abstand m < dp/2,  dp/2 = 18.5 mm"_cp));
}

}  // namespace
