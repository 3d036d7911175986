#include "connection_document/alpha_factor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "codepage/codepage.h"
#include "connection_document/tests/tstub_fixture.h"

namespace {

using tstub_test::Printed;

struct AlphaCase {
  double m, e, m2;
  double alpha;     // expected within 0.005
  const char* end;  // the end of the printed line at detail 1
};

TEST(AlphaFactorTest, DirectDecisionAndBisection) {
  const AlphaCase cases[] = {
      {30, 50, 10, 8.0, " ║ = 8.00 (berechnet)\n"},     // λ1 below the curve of 8
      {40, 50, 40, 6.118, " ║ = 6.12 (berechnet)\n"},   // bisection
      {30, 50, 30, 6.95, " ║ = 6.95 (berechnet)\n"},
      {30, 50, 40, 6.4747, " ║ = 6.47 (berechnet)\n"},
      {40, 10, 90, 4.45, " ║ = 4.45 (berechnet)\n"},    // λ2 beyond λ2c of 4.45
      {48, 2, 10, 4.45, " ║ = 4.45 (berechnet)\n"},     // λ1 above the curve of 4.45
  };
  for (const AlphaCase& c : cases) {
    SCOPED_TRACE(c.m2);
    double alpha = 0;
    const std::string lines =
        Printed([&](std::FILE* l) { alpha = Calc_Alpha_Factor(l, 1, c.m, c.e, c.m2); });
    EXPECT_NEAR(alpha, c.alpha, 0.005);
    EXPECT_EQ(lines, std::string(" Beiwert für ausgesteifte Stützenflansche/Stirnbleche"_cp) +
                         Utf8_To_Cp850(c.end));
  }
}

TEST(AlphaFactorTest, ZeroDistancesGiveMinusOneSilently) {
  double alpha = 0;
  EXPECT_EQ(Printed([&](std::FILE* l) { alpha = Calc_Alpha_Factor(l, 2, 30, 0, 10); }), "");
  EXPECT_EQ(alpha, -1.0);
  EXPECT_EQ(Calc_Alpha_Factor(nullptr, 0, 0, 50, 10), -1.0);
}

TEST(AlphaFactorTest, DetailTwoShowsTheInputValues) {
  const std::string lines = Printed([&](std::FILE* l) { Calc_Alpha_Factor(l, 2, 30, 50, 10); });
  EXPECT_EQ(lines,
            " Beiwert für ausgesteifte Stützenflansche/Stirnbleche:\n"
            " Eingabewerte ┼╬\\1╬r = m / (m+e) = 0.375,  ┼╬\\2╬r = m╬\\2╬r / (m+e) = 0.125  ê  ║ = "
            "8.00 (berechnet)\n"_cp);
}

// The relation and the digitised chart describe the same curves.
TEST(AlphaFactorTest, RelationAgreesWithTheChart) {
  for (int row : {2, 5, 10}) {
    for (int curve = 0; curve < 9; ++curve) {
      const double chart = _Alpha_Chart_Value(curve, row);
      if (chart < 0) continue;
      SCOPED_TRACE(testing::Message() << "λ2 " << 0.1 * row << ", α " << _Alpha_Chart_Curve(curve));
      EXPECT_NEAR(_Alpha_Curve_Lambda1(_Alpha_Chart_Curve(curve), 0.1 * row), chart, 0.05);
    }
  }
}

TEST(AlphaFactorTest, ChartFallback) {
  // Below λ2 0.1 the chart has no values: every curve is skipped.
  EXPECT_EQ(_Alpha_From_Chart(0.5, 0.05), 4.45);
  // Outside the chart.
  EXPECT_EQ(_Alpha_From_Chart(0.95, 0.5), 0.0);
  EXPECT_EQ(_Alpha_From_Chart(0.5, 1.5), 0.0);
  // On a curve, between two curves, below the curve of 8.
  EXPECT_EQ(_Alpha_From_Chart(0.46, 0.5), 6.0);
  EXPECT_NEAR(_Alpha_From_Chart(0.43, 0.5), 6.0 + 0.5 * 0.2832, 1e-9);
  EXPECT_EQ(_Alpha_From_Chart(0.1, 0.5), 8.0);
}

}  // namespace
