#include "details/beulen/library/plate_class.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "codepage/codepage.h"
#include "sections/profile_check.h"
#include "sections/section_classes.h"
#include "sections/tests/profile_fixtures.h"
#include "sections/tests/record_streams.h"
#include "testing/golden.h"
#include "testing/streams.h"

namespace {

using sections_test::Test_Profile;
using PlateClass = sections_test::PrintListTest;

TEST(PlatePartClass, ClassesByKindAndStress) {
  struct Case {
    const char* what;
    int reversed, kind;
    double c_t, alpha, sigma_com;
    int expected;
  };
  const double full = kFullyCompressed;
  const Case cases[] = {
      {"internal, uniform, at the class-1 limit", 0, kPlateInternal, 33, full, 0, 2},
      {"internal, uniform, at the class-3 limit", 0, kPlateInternal, 42, full, 0, 4},
      {"internal, uniform, below 42", 0, kPlateInternal, 41.9, full, 0, 3},
      // EN 1993-1-1 Table 5.2: 42/(0.67 + 0.33ψ), 62.69 at ψ = 0 and 116.92 at ψ = −0.942.
      {"internal, α 1: class-3 limit 62.69", 0, kPlateInternal, 62.6, 1.0, 0, 3},
      {"internal, α 1, above 62.69", 0, kPlateInternal, 62.8, 1.0, 0, 4},
      {"internal, α 0.515: class-3 limit 116.92", 0, kPlateInternal, 116.8, 0.515, 0, 3},
      {"internal, α 0.515, above 116.92", 0, kPlateInternal, 117, 0.515, 0, 4},
      {"internal, α 0.4: 36/α = 90", 0, kPlateInternal, 89, 0.4, 0, 1},
      {"internal, ψ = −4: 62·5·2 = 620", 0, kPlateInternal, 619, 0.2, 0, 3},
      // 42·√(235/100) = 64.38
      {"internal, relieved by σ_com,Ed", 0, kPlateInternal, 60, full, 100, 3},
      {"internal, reversed share", 1, kPlateInternal, 62.6, 0.0, 0, 3},
      {"outstand, uniform", 0, kPlateOutstand, 9, full, 0, 2},
      {"outstand, uniform, 13.77", 0, kPlateOutstand, 13.7, full, 0, 3},
      // σ_1 = −50 (supported), σ_2 = 100 (tip): α = 1/3, share 2/3 from the tip, ψ = −0.5,
      // k_σ = 0.6925, limit 21·√k_σ = 17.48.
      {"outstand, tip in compression", 1, kPlateOutstand, 16, 1.0 / 3, 0, 3},
      {"outstand, tip in compression, above 17.48", 1, kPlateOutstand, 17.5, 1.0 / 3, 0, 4},
      {"outstand, tip in compression, ψ below −3: 21·√1.83", 1, kPlateOutstand, 28.3, 0.9, 0, 3},
      {"outstand, reversed uniform stays uniform", 1, kPlateOutstand, 13.7, full, 0, 3},
      {"outstand, no relief", 0, kPlateOutstand, 14, full, 50, 4},
      {"tube, 50", 0, kPlateRoundHollow, 50, full, 0, 1},
      {"tube, 60", 0, kPlateRoundHollow, 60, full, 0, 2},
      {"tube, 91", 0, kPlateRoundHollow, 91, full, 0, 4},
      {"tension", 0, kPlateInternal, 100, -full, 0, 1},
      {"unknown kind", 0, 3, 10, full, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Calc_Plate_Part_Class(c.reversed, c.kind, nullptr, c.c_t, 235, 210000, c.alpha,
                                    c.sigma_com, 1.0, 0, ""),
              c.expected);
  }
  // ε = 0.814 for S355: the limits scale with ε.
  EXPECT_EQ(Calc_Plate_Part_Class(0, kPlateInternal, nullptr, 32.9 * 0.8136, 355, 210000, full, 0,
                                  1.0, 0, ""),
            1);
  EXPECT_EQ(Calc_Plate_Part_Class(0, kPlateInternal, nullptr, 10, 0, 210000, full, 0, 1, 0, ""), 0);
  EXPECT_EQ(Calc_Plate_Part_Class(0, kPlateInternal, nullptr, 0, 235, 210000, full, 0, 1, 0, ""), 0);
  PlateRecord plate;
  Init_Plate(&plate);
  Init_Material(&plate.material);
  plate.t = 10;
  plate.b = 350;
  EXPECT_EQ(Calc_Plate_Class_Of_Record(&plate, 0, kPlateInternal, full, 0, 1.0, nullptr, 0), 2);
  plate.t = 0;
  EXPECT_EQ(Calc_Plate_Class_Of_Record(&plate, 0, kPlateInternal, full, 0, 1.0, nullptr, 0), 0);
}

// The buckling road and the section road classify an internal plate of S235 by one rule, that
// of EN 1993-1-1 Table 5.2 at its own α: just below and just above each limit both give the same
// class. At α = 0.5099 (ψ = −0.9612) the class-3 limit is 42/(0.67 − 0.33·0.9612) = 119.04.
TEST(PlatePartClass, BothRoadsTakeOneRuleForAnInternalPlate) {
  MaterialRecord steel;
  Init_Material(&steel);
  steel.f_y = 235.0;
  EXPECT_NEAR(Internal_Part_Limits(0.5099).class3, 119.04, 0.005);
  EXPECT_NEAR(Internal_Part_Limits(0.5).class3, 124.0, 1e-9);
  for (const double alpha : {0.3, 0.5, 0.5099, 0.49, 0.7, 0.995, 1.5, kFullyCompressed}) {
    const InternalPartLimits lim = Internal_Part_Limits(alpha);
    const double limits[3] = {lim.class1, lim.class2, lim.class3};
    for (int k = 0; k < 3; ++k) {
      for (const double step : {0.999, 1.001}) {
        SCOPED_TRACE("α " + std::to_string(alpha) + ", class " + std::to_string(k + 1) +
                     ", c/t at " + std::to_string(step) + " of the limit");
        const double c_t = limits[k] * step;
        const int expected = step < 1.0 ? k + 1 : k + 2;
        const double section_alpha = alpha >= kFullyCompressed ? kUniformCompression : alpha;
        EXPECT_EQ(Calc_Plate_Part_Class(0, kPlateInternal, nullptr, c_t, 235, 210000, alpha, 0,
                                        1.0, 0, ""),
                  expected);
        EXPECT_EQ(Check_Part_Slenderness(&steel, kInternalPart, 0, c_t, section_alpha, 0, 0, 0,
                                         nullptr, nullptr, 0, nullptr),
                  expected);
      }
    }
  }
}

TEST_F(PlateClass, PrintedLines) {
  const double full = kFullyCompressed;
  Calc_Plate_Part_Class(0, kPlateInternal, list.file(), 40, 235, 210000, full, 0, 1.0, 2, "Steg");
  Calc_Plate_Part_Class(0, kPlateInternal, list.file(), 60, 235, 210000, full, 100, 1.0, 1, "");
  Calc_Plate_Part_Class(1, kPlateOutstand, list.file(), 16, 235, 210000, 1.0 / 3, 0, 1.0, 2, "");
  Calc_Plate_Part_Class(0, kPlateOutstand, list.file(), 5, 235, 210000, full, 0, 1.0, 1, "");
  Calc_Plate_Part_Class(0, kPlateInternal, list.file(), 50, 235, 210000, full, 0, 1.0, 1, "");
  Calc_Plate_Part_Class(0, kPlateRoundHollow, list.file(), 50, 235, 210000, full, 0, 1.0, 2, "");
  Calc_Plate_Part_Class(0, kPlateInternal, list.file(), 50, 235, 210000, 0, 0, 1.0, 1, "Flansch");
  Calc_Plate_Part_Class(0, 5, list.file(), 50, 235, 210000, full, 0, 1.0, 1, "");
  Calc_Plate_Part_Class(0, kPlateInternal, list.file(), 50, 235, 210000, full, 0, 1.0, 0, "");
  EXPECT_EQ(testing_support::Text_Lines(Text()),
            " Steg: Querschnittsklasse 3 für 38.00 < c/t = 40.00 < 42.00 (beidseitig gestützt)\n"
            " Querschnittsklasse 3 für 38.00 < c/t = 60.00 < 64.38 (╠╬\\com,Ed╬r = 100.0 N/mm²)\n"
            " Querschnittsklasse 3 für ║ = 0.667 und 10.00 < c/t = 16.00 < 17.48 (einseitig gestützt)\n"
            " Querschnittsklasse 1 für c/t = 5.00 < 9.00\n"
            " Querschnittsklasse 4 für 42.00 < c/t = 50.00\n"
            " Querschnittsklasse 1 für c/t = 50.00\n"
            " Flansch: Zugblech\n"
            " Querschnittsklasse nicht ermittelbar ╬{C 1 230 0 0}╬H!!╬{C 768}\n"_cp);
}

// The welded T 320 × 10 with its flange 200 × 20, S235, no welds.
ProfileRecord Welded_T() {
  ProfileRecord p = Test_Profile(kTProfile, 320, 10, 200, 20);
  Check_Profile(&p, nullptr, 0, "");
  return p;
}

TEST_F(PlateClass, SectionClassesOfGirders) {
  // The stem of a T is an outstand: c/t = 30 under compression is class 4.
  ProfileRecord t = Welded_T();
  int top = -1, bottom = -1, web = -1;
  EXPECT_EQ(Print_Section_Class(&t, 500e3, 0, 0, 0, 1.0, &top, &bottom, &web, list.file(), 2, ""),
            4);
  EXPECT_EQ(web, 4);
  EXPECT_EQ(top, 1);
  EXPECT_EQ(bottom, 0);  // no bottom flange
  // Without forces: class 1.
  EXPECT_EQ(Print_Section_Class(&t, 0, 0, 0, 0, 1.0, &top, &bottom, &web, nullptr, 0, ""), 1);
  EXPECT_EQ(web, 1);
  EXPECT_EQ(top, 0);
  // Bending that puts the tip of the stem in compression: σ_1 < σ_2 at the tip.
  EXPECT_EQ(Print_Section_Class(&t, 0, 50e6, 0, 0, 1.0, &top, &bottom, &web, nullptr, 0, ""), 4);
  EXPECT_EQ(top, 1);  // in tension

  // Welded I 1000 × 8, flanges 400 × 15: web c/t = 121.25; flanges c/t 13.07.
  ProfileRecord i = Test_Profile(kIProfile, 1000, 8, 400, 15, 400, 15);
  Check_Profile(&i, nullptr, 0, "");
  EXPECT_EQ(Print_Section_Class(&i, 0, 1e9, 0, 0, 1.0, &top, &bottom, &web, list.file(), 1, ""), 3);
  EXPECT_EQ(top, 1);     // in tension
  EXPECT_EQ(bottom, 3);  // 13.07 < 13.77
  EXPECT_EQ(web, 3);     // pure bending: α = 0.5, 121.25 < 124
  // Biaxial bending, simplified: the flange as an outstand, the web half compressed.
  EXPECT_EQ(Print_Section_Class(&i, 0, 1e9, 1e6, 0, 1.0, &top, &bottom, &web, list.file(), 2, ""), 3);
  EXPECT_EQ(top, 3);
  EXPECT_EQ(web, 3);

  // An angle under M_z: its horizontal leg c/t = 90/10 with the tip in compression is class 2.
  ProfileRecord angle = Test_Profile(kAngle, 100, 10, 100, 10);
  Check_Profile(&angle, nullptr, 0, "");
  EXPECT_EQ(Print_Section_Class(&angle, 0, 0, 1e6, 0, 1.0, &top, &bottom, &web, nullptr, 0, ""), 2);
  EXPECT_EQ(top, 2);
  EXPECT_EQ(web, 2);

  // A tube d/t = 60 in compression: class 2; in tension: −1.
  ProfileRecord tube = Test_Profile(kTube, 300, 5);
  Check_Profile(&tube, nullptr, 0, "");
  EXPECT_EQ(Print_Section_Class(&tube, 100e3, 0, 0, 0, 1.0, &top, &bottom, &web, list.file(), 2, ""), 2);
  EXPECT_EQ(Print_Section_Class(&tube, -100e3, 0, 0, 0, 1.0, &top, &bottom, &web, nullptr, 2, ""), -1);
  EXPECT_TRUE(testing_support::Matches_Golden_File(testing_support::Text_Lines(Text()),
                                                   "library/tests/golden/section_classes.txt"));
}

}  // namespace
