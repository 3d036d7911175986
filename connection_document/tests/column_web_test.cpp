// The column-web building blocks: ω of Table 6.3, ρ of 6.2.6.2, the shear area with a web plate,
// the web-plate rules, bolt rows against stiffeners, the stiffener length and the names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "connection_document/column_web.h"
#include "connections/tests/connection_fixture.h"
#include "testing/message_capture.h"

namespace {

using connection_test::Printed;

// Compares raw bytes. The lists are printed in the document's code page, so a part holding
// umlauts, Greek letters or markup characters must be written with _cp or it is not found; plain
// ASCII parts match without it.
bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

TEST(ColumnWeb, ShearInteractionFactorOfTable63) {
  // b_eff 200, t_w 10, A_vc 4000: ratio 0.5, ω1 0.869, ω2 0.659.
  struct Case {
    double beta, omega;
  };
  // The values trace all branches: up to 0.5 the factor is 1, at 0.75 it lies halfway between 1
  // and ω1 (0.934), at 1.5 halfway between ω1 and ω2 (0.764). 2.0005 is still taken as 2, while
  // 2.01 and a negative β give -1, which callers must not use as a factor.
  for (const Case& c : {Case{0.0, 1.0}, Case{0.5005, 1.0}, Case{0.75, 0.934}, Case{1.0, 0.869},
                        Case{1.5, 0.764}, Case{2.0005, 0.659}, Case{2.01, -1.0}, Case{-0.5, -1.0}})
    EXPECT_NEAR(Calc_Shear_Interaction_Factor(200, 10, 4000, c.beta, nullptr, 2), c.omega, 5e-4)
        << c.beta;
  const std::string above = Printed([](std::FILE* f) {
    Calc_Shear_Interaction_Factor(200, 10, 4000, 2.01, f, 2);
  });
  // Compared as a whole: above 2 the heading is printed and nothing after it, so the -1 returned
  // is the only sign of the refusal. A negative β, below, does print a line of its own.
  EXPECT_EQ(above, std::string(" Abminderungsbeiwert für die Interaktion mit Schubbeanspruchung\n"_cp));
  const std::string below = Printed([](std::FILE* f) {
    Calc_Shear_Interaction_Factor(200, 10, 4000, -0.5, f, 1);
  });
  EXPECT_TRUE(Has(below, " ╗ < 0  "_cp)) << below;
  EXPECT_TRUE(Has(below, "nicht ok")) << below;
  const std::string between = Printed([](std::FILE* f) {
    Calc_Shear_Interaction_Factor(200, 10, 4000, 1.5, f, 2);
  });
  // At detail 2 the list shows the interpolation rule and then both end values with the b_eff and
  // t_w they come from; 0.869 + 0.5·(0.659 − 0.869) = 0.764.
  EXPECT_TRUE(Has(between, " 1 < ╗ < 2  ê  ð = ð╬\\1╬r + (╗-1)"_cp)) << between;
  EXPECT_TRUE(Has(between, "= 0.764\n")) << between;
  EXPECT_TRUE(Has(between, "= 0.869,  ð╬\\2╬r = 1 / [1 + 5.2"_cp)) << between;
  EXPECT_TRUE(Has(between, "= 0.659,  b╬\\eff╬r = 200.0 mm,  t╬\\w╬r = 10.0 mm\n"_cp)) << between;
  // With detail 1 and β exactly 1 no interpolation is needed, so one line gives ω1 itself.
  const std::string short_form = Printed([](std::FILE* f) {
    Calc_Shear_Interaction_Factor(200, 10, 4000, 1.0, f, 1);
  });
  EXPECT_TRUE(Has(short_form, " ╗ = 1  ê  ð = 0.869\n"_cp)) << short_form;
}

TEST(ColumnWeb, WebBucklingFactor) {
  // λ_p = 0.932·√(300·250·355/(210000·8²)) = 1.312, ρ = (λ_p − 0.2)/λ_p² = 0.646.
  EXPECT_NEAR(Calc_Web_Buckling_Factor(300, 250, 210000, 8, 355, nullptr, 0), 0.646, 5e-4);
  const std::string text = Printed([](std::FILE* f) {
    Calc_Web_Buckling_Factor(300, 250, 210000, 8, 355, f, 2);
  });
  EXPECT_TRUE(Has(text, "= 1.312,  E = 210000 N/mm²\n"_cp)) << text;
  EXPECT_TRUE(Has(text, "= 0.646  für ┼╬\\p╬r > 0.72\n"_cp)) << text;
  // λ_p = 0.7205 (b·d·f_y scaled to it) keeps ρ = 1.
  const double bdf = 0.7205 * 0.7205 / (0.932 * 0.932) * 210000 * 64;
  // bdf is the product b·d·f_y that yields λ_p = 0.7205 for t = 8 (64 = 8²); dividing by d·f_y
  // leaves the width to pass. The formula alone would give 0.5205/0.5191 = 1.003 here.
  EXPECT_EQ(Calc_Web_Buckling_Factor(bdf / (250 * 355), 250, 210000, 8, 355, nullptr, 0), 1.0);
  // Never above 1, also just past 0.721 where the formula gives up to 1.002: λ_p from 0 to 3.
  double largest = 0.0;
  // The formula exceeds 1 only up to λ_p = 0.7236, where λ_p − 0.2 equals λ_p². The step of 0.0001
  // is fine enough to put some 25 values into that narrow stretch; a coarse step could jump over
  // it.
  for (int i = 0; i <= 30000; ++i) {
    const double lambda = i * 1e-4;
    // The formula for λ_p solved for b, with d, E, t and f_y held at the values of the call below.
    const double b = lambda * lambda / (0.932 * 0.932) * 210000 * 64 / (250 * 355);
    largest = std::max(largest, Calc_Web_Buckling_Factor(b, 250, 210000, 8, 355, nullptr, 0));
  }
  // Exact equality is meant: a result of 1.002 would pass a loose tolerance, and stocky plates
  // must reach 1 itself.
  EXPECT_EQ(largest, 1.0);
}

TEST(ColumnWeb, ShearAreaWithASupplementaryWebPlate) {
  EXPECT_DOUBLE_EQ(Calc_Reinforced_Shear_Area(4000, 0, 200, 12, 0, 10, 0, nullptr, 2), 4000.0);
  // The plate adds b_s times a thickness of at most the web's: 4000 + 200·10 = 6000, not 4000 +
  // 200·12 = 6400. A second plate adds nothing, and a plate thickness of 0 is replaced by the
  // web's 10 mm, so the next two calls give 6000 as well.
  EXPECT_DOUBLE_EQ(Calc_Reinforced_Shear_Area(4000, 1, 200, 12, 0, 10, 0, nullptr, 2), 6000.0);
  EXPECT_DOUBLE_EQ(Calc_Reinforced_Shear_Area(4000, 2, 200, 12, 0, 10, 0, nullptr, 2), 6000.0);
  EXPECT_DOUBLE_EQ(Calc_Reinforced_Shear_Area(4000, 1, 200, 0, 0, 10, 0, nullptr, 2), 6000.0);
  EXPECT_DOUBLE_EQ(Web_Panel_Shear_Area(4000, 1, 300, 10, 10, 8, nullptr, 2), 4000.0);
  const std::string one = Printed([](std::FILE* f) {
    Calc_Reinforced_Shear_Area(4000, 1, 200, 12, 0, 10, 0, f, 2);
  });
  EXPECT_TRUE(Has(one, " Stegblechdicke t╬\\s╬r > t╬\\wc╬r  ê  t╬\\s╬r = t╬\\wc╬r = 10.0 mm\n"_cp)) << one;
  // The list gives the area in cm², the function returns mm²: 6000 mm² is 60.00 cm².
  EXPECT_TRUE(Has(one, " Schubfläche mit Verstärkung A╬\\v╬r = A╬\\v╬r'+úA╬\\v╬r = 60.00 cm²\n"_cp)) << one;
  EXPECT_FALSE(Has(one, "nur ein Stegblech")) << one;
  const std::string two = Printed([](std::FILE* f) {
    Calc_Reinforced_Shear_Area(4000, 2, 200, 12, 0, 10, 0, f, 2);
  });
  EXPECT_TRUE(Has(two, ", nur ein Stegblech wird berücksichtigt "_cp)) << two;
  EXPECT_TRUE(Has(two, "= 60.00 cm²\n"_cp)) << two;
}

// Init_Plate comes first so that the fields not set here hold defined values. f_u and E equal
// those of the column in the test below; only f_y is left to the caller, to follow the column's
// grade.
PlateRecord Web_Plate(double t, double b, double f_y) {
  PlateRecord p;
  Init_Plate(&p);
  p.t = t;
  p.b = b;
  p.material.f_y = f_y;
  p.material.f_u = 510;
  p.material.E = 210000;
  return p;
}

TEST(ColumnWeb, SupplementaryWebPlateRules) {
  MaterialRecord column;
  Default_Material(&column);
  column.f_y = 355;
  column.f_u = 510;
  column.E = 210000;
  // ε 0.814: 40·ε·12 = 390.5 mm, a plate 400 wide is not within it.
  EC3_1_8_Note_Flag = 0;
  PlateRecord wide = Web_Plate(12, 400, 355);
  std::string text = Printed([&](std::FILE* f) {
    // A plate that misses the EC 3 condition still returns 0: the condition is reported in the
    // list and through the flag, not as a failure. The result 1 is seen further down, for a plate
    // wider than h_wc.
    EXPECT_EQ(Check_Supplementary_Web_Plate(&wide, 0, 10, 500, 500, &column, 1, f, 0), 0);
  });
  EXPECT_TRUE(Has(text, "400.0 mm > 40╬/.╬r¥╬/.╬rt╬\\s╬r = 390.5"_cp)) << text;
  EXPECT_TRUE(Has(text, " mm,  ¥ = 0.81"_cp)) << text;
  EXPECT_TRUE(Has(text, "EC 3-Bedingung")) << text;
  EXPECT_EQ(EC3_1_8_Note_Flag, 1);
  // ε 1: 480 mm, 300 is within it; the welds' limit d_c − 2·√2·a_s = 185.9 mm.
  EC3_1_8_Note_Flag = 0;
  column.f_y = 235;
  PlateRecord fits = Web_Plate(12, 300, 235);
  text = Printed([&](std::FILE* f) {
    EXPECT_EQ(Check_Supplementary_Web_Plate(&fits, 5, 10, 200, 500, &column, 1, f, 0), 0);
  });
  // A plate that keeps both limits prints nothing at all: 300 is below 480 and above 200 − 2·√2·5
  // = 185.9.
  EXPECT_EQ(text, "") << text;
  PlateRecord narrow = Web_Plate(12, 150, 235);
  text = Printed([&](std::FILE* f) {
    Check_Supplementary_Web_Plate(&narrow, 5, 10, 200, 500, &column, 1, f, 0);
  });
  EXPECT_TRUE(Has(text, " = 185.9 mm"_cp)) << text;
  EXPECT_EQ(EC3_1_8_Note_Flag, 1);
  // A plate of thickness 0 counts as the web's 10 mm: 40·1·10 = 400 mm.
  EC3_1_8_Note_Flag = 0;
  // 410 is chosen just above 400, so the note appears and shows the limit that was used; with the
  // given thickness of 0 that limit would be 0.
  PlateRecord no_thickness = Web_Plate(0, 410, 235);
  text = Printed([&](std::FILE* f) {
    Check_Supplementary_Web_Plate(&no_thickness, 0, 10, 500, 500, &column, 1, f, 0);
  });
  EXPECT_TRUE(Has(text, " = 400.00 mm"_cp)) << text;
  // Wider than h_wc: 1, and without markers the violet note.
  PlateRecord too_wide = Web_Plate(12, 300, 235);
  text = Printed([&](std::FILE* f) {
    // 300 exceeds the h_wc of 250 but not 40·1·12 = 480, so the dimension note has to appear
    // alone.
    EXPECT_EQ(Check_Supplementary_Web_Plate(&too_wide, 0, 10, 500, 250, &column, 0, f, 0), 1);
  });
  EXPECT_TRUE(Has(text, "Abmessungen des Stegblechs überprüfen !"_cp)) << text;
  EXPECT_FALSE(Has(text, "EC 3-Bedingung")) << text;
  EXPECT_FALSE(Has(text, "nicht ok")) << text;
}

TEST(ColumnWeb, BoltRowsAgainstStiffeners) {
  // Rows at 20, 50, 85; a stiffener of 10 mm at 20 + 60 = 80 with c 20: zone 80 ± 15.
  const double t[1] = {10}, w[1] = {0}, no_steps[1] = {0};
  // Steps are distances from row to row and the first position is passed separately: 20, 20 + 30 =
  // 50, 50 + 35 = 85. Row 3 lies in the zone from 65 to 95, and rows 1 and 2 both lie above it,
  // which brings the separate message about more than one row.
  const double row_steps[2] = {30, 35};
  int rows = 3;
  std::string text = Printed([&](std::FILE* f) {
    EXPECT_EQ(Check_Bolt_Row_Position(&rows, row_steps, 20, 1, no_steps, 60, t, w, 20, f, 0), 1);
  });
  EXPECT_TRUE(Has(text, "Es befinden sich mehr als eine")) << text;
  EXPECT_TRUE(Has(text, "Schraubenreihe 3 befindet sich")) << text;
  EXPECT_FALSE(Has(text, "Schraubenreihe 2 befindet sich")) << text;
  // A first row exactly on the zone's edge (65): the first-row rule only.
  const double on_edge_steps[2] = {100, 60};
  text = Printed([&](std::FILE* f) {
    EXPECT_EQ(Check_Bolt_Row_Position(&rows, on_edge_steps, 65, 1, no_steps, 15, t, w, 20, f, 0), 1);
  });
  EXPECT_TRUE(Has(text, "Die erste Schraubenreihe befindet sich")) << text;
  EXPECT_FALSE(Has(text, "Schraubenreihe 1 befindet")) << text;
  testing_support::MessageCapture capture;
  // Without a list and with the last argument 1 the finding is shown as a message. The count is
  // asserted first because the next line reads element 0.
  EXPECT_EQ(Check_Bolt_Row_Position(&rows, on_edge_steps, 65, 1, no_steps, 15, t, w, 20, nullptr, 1), 1);
  ASSERT_EQ(capture.shown().size(), 1u);
  EXPECT_EQ(capture.shown()[0].back(), '!');
  // Limited to the rows above the last stiffener's zone (up to 65.001).
  int limited = 3;
  // The count is changed in place, hence a copy of its own. Rows 20 and 50 stay, and row 85 is
  // beyond 65, which leaves 2.
  Limit_Bolt_Rows_To_Stiffener(&limited, row_steps, 20, 1, no_steps, 60, t, w, 20);
  EXPECT_EQ(limited, 2);
  // 21 rows: refused, and nothing changes.
  double many[21] = {};
  int too_many = 21;
  text = Printed([&](std::FILE* f) {
    EXPECT_EQ(Check_Bolt_Row_Position(&too_many, many, 20, 1, no_steps, 60, t, w, 20, f, 0), 1);
  });
  EXPECT_TRUE(Has(text, "Mehr als 20 Schraubenreihen oder Steifen")) << text;
  Limit_Bolt_Rows_To_Stiffener(&too_many, many, 20, 1, no_steps, 60, t, w, 20);
  EXPECT_EQ(too_many, 21);
  int none = 0;
  EXPECT_EQ(Check_Bolt_Row_Position(&none, row_steps, 20, 1, no_steps, 60, t, w, 20, nullptr, 0), 0);
}

TEST(ColumnWeb, StiffenerMinimumLength) {
  PlateRecord s;
  Init_Plate(&s);
  double l_min = 0;
  // F_Ed 100 kN, t 10, f_y 235, γ_M0 1: τ_Rd 135.7, l_min 36.9 mm (with r 5: 41.9).
  struct Case {
    double length, r;
    int result;
    double l_min;
  };
  // Half the force over t·τ_Rd: 50000/(10·135.7) = 36.85 mm; γ_M0 is 1 and drops out. The radius r
  // is added to it, giving 41.85 for r = 5.
  const double exact = 0.5 * 100000 / (10 * 235 / std::sqrt(3.0));
  // Result 1 means too short. The last case is longer than the minimum by only 0.0005 mm and must
  // pass.
  for (const Case& c : {Case{36, 0, 1, 36.85}, Case{37, 0, 0, 36.85}, Case{41, 5, 1, 41.85},
                        Case{exact + 0.0005, 0, 0, exact + 0.0005}}) {
    s.l = c.length;
    EXPECT_EQ(Check_Stiffener_Min_Length(1, &s, c.r, 10, 100000, 235, 1.0, "st", &l_min, nullptr, 2),
              c.result)
        << c.length;
    EXPECT_NEAR(l_min, c.l_min, 0.005) << c.length;
  }
  // Set again because the loop leaves the length of its last case in the record.
  s.l = 36;
  const std::string text = Printed([&](std::FILE* f) {
    Check_Stiffener_Min_Length(1, &s, 0, 10, 100000, 235, 1.0, "st", nullptr, f, 2);
  });
  EXPECT_TRUE(Has(text, " = 36.9 mm  >  36.0 mm = l╬\\st╬r  "_cp)) << text;
  EXPECT_TRUE(Has(text, "Í╬\\Rd╬r = f╬\\yst╬r/(3╬/1/2╬r╬/.╬r└╬\\M0╬r) = 135.7 N/mm²"_cp)) << text;
  const std::string silent = Printed([&](std::FILE* f) {
    // With 0 as first argument the function returns 1 and prints nothing, here even with γ_M0 = 0.
    EXPECT_EQ(Check_Stiffener_Min_Length(0, &s, 0, 10, 100000, 235, 0.0, "", nullptr, f, 2), 1);
  });
  EXPECT_EQ(silent, "");
}

TEST(ColumnWeb, ComponentNamesAndTStubFailures) {
  // Component 13 comes back as its bare number, while 1, 7 and 19 have names.
  EXPECT_EQ(std::string(Basic_Component_Name(13, 0)), "Grundkomponente 13");
  EXPECT_EQ(std::string(Basic_Component_Name(1, 1)), std::string("Stützenstegfeld mit Schub"_cp));
  EXPECT_EQ(std::string(Basic_Component_Name(7, 0)),
            std::string("Trägerflansch und -steg mit Druckbeanspruchung"_cp));
  EXPECT_EQ(std::string(Basic_Component_Name(19, 1)), std::string("Schweißnaht"_cp));
  const std::string text = Printed([](std::FILE* f) {
    Print_TStub_Length_Failure(f);
    Print_TStub_Resistance_Failure(f);
  });
  EXPECT_TRUE(Has(text, "wirksame Länge des äquivalenten T-Stummels nicht ermittelbar !"_cp)) << text;
  EXPECT_TRUE(Has(text, "Tragfähigkeit des äquivalenten T-Stummels nicht ermittelbar !"_cp)) << text;
  // No expectation is needed: a null list must simply be accepted.
  Print_TStub_Length_Failure(nullptr);
  double positions[3];
  const double steps[2] = {10, 20};
  // The running sum is 5, 5 + 10 = 15, 15 + 20 = 35; three positions take two steps.
  _Accumulate_Positions(3, positions, 5, steps);
  EXPECT_EQ(positions[2], 35.0);
  EXPECT_EQ(_In_Range_0_To_2_5(2.5), 0);
  // Width times height squared over four: 10·20²/4 = 1000. Swapped arguments would give 500, so
  // this fixes their order.
  EXPECT_EQ(_Rect_Plastic_Modulus(10, 20), 1000.0);
}

}  // namespace
