#include "details/beulen/library/plate_class.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "codepage/codepage.h"
#include "details/beulen/effective_area/tests/effective_area_fixture.h"
#include "details/beulen/panel/panel_section.h"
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
    double alpha_plastic = kPlasticShareUnknown;
  };
  const double full = kFullyCompressed;
  const Case cases[] = {
      // EN 1993-1-1 Table 5.2: a ratio at a limit belongs to the lower class (c/t ≤ 33ε: class 1).
      {"internal, uniform, at the class-1 limit", 0, kPlateInternal, 33, full, 0, 1},
      {"internal, uniform, just above the class-1 limit", 0, kPlateInternal, 33.01, full, 0, 2},
      {"internal, uniform, at the class-3 limit", 0, kPlateInternal, 42, full, 0, 3},
      {"internal, uniform, above 42", 0, kPlateInternal, 42.01, full, 0, 4},
      // EN 1993-1-1 Table 5.2: 42/(0.67 + 0.33ψ), 62.69 at ψ = 0 and 116.92 at ψ = −0.942.
      {"internal, α 1: class-3 limit 62.69", 0, kPlateInternal, 62.6, 1.0, 0, 3},
      {"internal, α 1, above 62.69", 0, kPlateInternal, 62.8, 1.0, 0, 4},
      {"internal, α 0.515: class-3 limit 116.92", 0, kPlateInternal, 116.8, 0.515, 0, 3},
      {"internal, α 0.515, above 116.92", 0, kPlateInternal, 117, 0.515, 0, 4},
      {"internal, α 0.4: 36/α = 90", 0, kPlateInternal, 89, 0.4, 0, 1},
      {"internal, ψ = −4: 62·5·2 = 620", 0, kPlateInternal, 619, 0.2, 0, 3},
      // The classes 1 and 2 take the plastic share: at α_pl = 0.6 396/(13·0.6 − 1) = 58.24,
      // 456/6.8 = 67.06, while the elastic share 0.4 would give 90.
      {"internal, plastic share 0.6: class 2", 0, kPlateInternal, 60, 0.4, 0, 2, 0.6},
      // 42·√(235/100) = 64.38
      {"internal, relieved by σ_com,Ed", 0, kPlateInternal, 60, full, 100, 3},
      {"internal, reversed share", 1, kPlateInternal, 62.6, 0.0, 0, 3},
      {"outstand, uniform, at 9", 0, kPlateOutstand, 9, full, 0, 1},
      {"outstand, uniform, above 10", 0, kPlateOutstand, 10.01, full, 0, 3},
      // Table 5.2 sheet 2, compression: 14ε.
      {"outstand, uniform, 14", 0, kPlateOutstand, 14, full, 0, 3},
      {"outstand, uniform, above 14", 0, kPlateOutstand, 14.01, full, 0, 4},
      // σ_1 = −50 (supported), σ_2 = 100 (tip): α = 1/3, share 2/3 from the tip, ψ = −0.5,
      // k_σ = 0.57 + 0.21·0.5 + 0.07·0.25 = 0.6925, limit 21·√k_σ = 17.48; 10/(2/3) = 15.
      {"outstand, tip in compression", 1, kPlateOutstand, 16, 1.0 / 3, 0, 3},
      {"outstand, tip in compression, above 17.48", 1, kPlateOutstand, 17.5, 1.0 / 3, 0, 4},
      // The upper part of EN 1993-1-5 Table 4.2 holds down to ψ = −3: 21·√1.83 = 28.41.
      {"outstand, tip in compression, ψ below −3: 21·√1.83", 1, kPlateOutstand, 28.3, 0.9, 0, 3,
       1.0},
      // The supported edge the more compressed, ψ = 0.5: the lower part of Table 4.2,
      // k_σ = 0.578/(0.5 + 0.34) = 0.688, 21·√k_σ = 17.42.
      {"outstand, tip less compressed, ψ 0.5", 0, kPlateOutstand, 17.4, 2.0, 0, 3},
      {"outstand, tip less compressed, above 17.42", 0, kPlateOutstand, 17.45, 2.0, 0, 4},
      {"outstand, reversed uniform stays uniform", 1, kPlateOutstand, 13.7, full, 0, 3},
      // EN 1993-1-1 5.5.2(9) for every part: 14·√(235/50) = 30.35.
      {"outstand, relieved by σ_com,Ed as well", 0, kPlateOutstand, 30.3, full, 50, 3},
      {"outstand, relieved, above 30.35", 0, kPlateOutstand, 30.4, full, 50, 4},
      {"tube, 50", 0, kPlateRoundHollow, 50, full, 0, 1},
      {"tube, 60", 0, kPlateRoundHollow, 60, full, 0, 2},
      {"tube, 91", 0, kPlateRoundHollow, 91, full, 0, 4},
      {"tension", 0, kPlateInternal, 100, -full, 0, 1},
      {"unknown kind", 0, 3, 10, full, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Calc_Plate_Part_Class(c.reversed, c.kind, nullptr, c.c_t, 235, 210000, c.alpha,
                                    c.alpha_plastic, c.sigma_com, 1.0, 0, ""),
              c.expected);
  }
  const double unknown = kPlasticShareUnknown;
  // ε = 0.814 for S355: the limits scale with ε.
  EXPECT_EQ(Calc_Plate_Part_Class(0, kPlateInternal, nullptr, 32.9 * 0.8136, 355, 210000, full,
                                  unknown, 0, 1.0, 0, ""),
            1);
  EXPECT_EQ(Calc_Plate_Part_Class(0, kPlateInternal, nullptr, 10, 0, 210000, full, unknown, 0, 1,
                                  0, ""),
            0);
  EXPECT_EQ(Calc_Plate_Part_Class(0, kPlateInternal, nullptr, 0, 235, 210000, full, unknown, 0, 1,
                                  0, ""),
            0);
  PlateRecord plate;
  Init_Plate(&plate);
  Init_Material(&plate.material);
  plate.t = 10;
  plate.b = 350;
  EXPECT_EQ(Calc_Plate_Class_Of_Record(&plate, 0, kPlateInternal, full, unknown, 0, 1.0, nullptr, 0),
            2);
  plate.t = 0;
  EXPECT_EQ(Calc_Plate_Class_Of_Record(&plate, 0, kPlateInternal, full, unknown, 0, 1.0, nullptr, 0),
            0);
}

// The buckling road and the section road classify an internal plate of S235 by one rule, that
// of EN 1993-1-1 Table 5.2 at its own α: just below and just above each limit both give the same
// class. At α = 0.5099 (ψ = −0.9612) the class-3 limit is 42/(0.67 − 0.33·0.9612) = 119.04.
TEST(PlatePartClass, BothRoadsTakeOneRuleForAnInternalPlate) {
  MaterialRecord steel;
  Init_Material(&steel);
  steel.f_y = 235.0;
  EXPECT_NEAR(Internal_Part_Class(0, 0.5099, 1 - 1 / 0.5099).class3, 119.04, 0.005);
  EXPECT_NEAR(Internal_Part_Class(0, 0.5, -1).class3, 124.0, 1e-9);
  for (const double alpha : {0.3, 0.5, 0.5099, 0.49, 0.7, 0.995, 1.5, kFullyCompressed}) {
    const bool uniform = alpha >= kFullyCompressed;
    const double share = std::min(alpha, 1.0);
    const PartClass lim = Internal_Part_Class(0, share, uniform ? 1.0 : 1 - 1 / alpha);
    const double limits[3] = {lim.class1, lim.class2, lim.class3};
    for (int k = 0; k < 3; ++k) {
      for (const double step : {0.999, 1.001}) {
        SCOPED_TRACE("α " + std::to_string(alpha) + ", class " + std::to_string(k + 1) +
                     ", c/t at " + std::to_string(step) + " of the limit");
        const double c_t = limits[k] * step;
        const int expected = step < 1.0 ? k + 1 : k + 2;
        const double section_alpha = uniform ? kUniformCompression : alpha;
        EXPECT_EQ(Calc_Plate_Part_Class(0, kPlateInternal, nullptr, c_t, 235, 210000, alpha,
                                        share, 0, 1.0, 0, ""),
                  expected);
        EXPECT_EQ(Check_Part_Slenderness(&steel, kInternalPart, 0, c_t, section_alpha, share, 0, 0,
                                         0, nullptr, nullptr, 0, nullptr),
                  expected);
      }
    }
  }
}

TEST_F(PlateClass, PrintedLines) {
  const double full = kFullyCompressed;
  const double unknown = kPlasticShareUnknown;
  Calc_Plate_Part_Class(0, kPlateInternal, list.file(), 40, 235, 210000, full, unknown, 0, 1.0, 2,
                        "Steg");
  Calc_Plate_Part_Class(0, kPlateInternal, list.file(), 60, 235, 210000, full, unknown, 100, 1.0,
                        1, "");
  Calc_Plate_Part_Class(1, kPlateOutstand, list.file(), 16, 235, 210000, 1.0 / 3, unknown, 0, 1.0,
                        2, "");
  Calc_Plate_Part_Class(0, kPlateOutstand, list.file(), 5, 235, 210000, full, unknown, 0, 1.0, 1,
                        "");
  Calc_Plate_Part_Class(0, kPlateInternal, list.file(), 50, 235, 210000, full, unknown, 0, 1.0, 1,
                        "");
  Calc_Plate_Part_Class(0, kPlateRoundHollow, list.file(), 50, 235, 210000, full, unknown, 0, 1.0,
                        2, "");
  Calc_Plate_Part_Class(0, kPlateInternal, list.file(), 50, 235, 210000, 0, unknown, 0, 1.0, 1,
                        "Flansch");
  Calc_Plate_Part_Class(0, 5, list.file(), 50, 235, 210000, full, unknown, 0, 1.0, 1, "");
  Calc_Plate_Part_Class(0, kPlateInternal, list.file(), 50, 235, 210000, full, unknown, 0, 1.0, 0,
                        "");
  // Class 2 of a web under a gradient: α of the plastic distribution, 0.6, with its limits
  // 58.24 and 67.06; class 4 under ψ = −0.5 with the class-3 limit 42/(0.67 − 0.165) = 83.17.
  Calc_Plate_Part_Class(0, kPlateInternal, list.file(), 60, 235, 210000, 2.0 / 3, 0.6, 0, 1.0, 1,
                        "");
  Calc_Plate_Part_Class(0, kPlateInternal, list.file(), 90, 235, 210000, 2.0 / 3, 0.6, 0, 1.0, 1,
                        "");
  // In tension in the plastic distribution: no limit of the classes 1 and 2.
  Calc_Plate_Part_Class(0, kPlateInternal, list.file(), 60, 235, 210000, 2.0 / 3, 0, 0, 1.0, 1,
                        "");
  // Beyond the class-3 limit raised by σ_com,Ed = 100, 42·√(235/100) = 64.38: class 4 with the
  // stress that raised its lower limit.
  Calc_Plate_Part_Class(0, kPlateInternal, list.file(), 70, 235, 210000, full, unknown, 100, 1.0,
                        2, "Steg");
  EXPECT_EQ(testing_support::Text_Lines(Text()),
            " Steg: Querschnittsklasse 3 für 38.00 < c/t = 40.00 < 42.00 (beidseitig gestützt)\n"
            " Querschnittsklasse 3 für 38.00 < c/t = 60.00 < 64.38 (╠╬\\com,Ed╬r = 100.0 N/mm²)\n"
            " Querschnittsklasse 3 für ║ = 0.667, Ê = -0.500 und 15.00 < c/t = 16.00 < 17.48 (einseitig gestützt)\n"
            " Querschnittsklasse 1 für c/t = 5.00 < 9.00\n"
            " Querschnittsklasse 4 für 42.00 < c/t = 50.00\n"
            " Querschnittsklasse 1 für c/t = 50.00\n"
            " Flansch: Zugblech\n"
            " Querschnittsklasse nicht ermittelbar ╬{C 1 230 0 0}╬H!!╬{C 768}\n"
            " Querschnittsklasse 2 für ║ = 0.600 und 58.24 < c/t = 60.00 < 67.06\n"
            " Querschnittsklasse 4 für Ê = -0.500 und 83.17 < c/t = 90.00\n"
            " Querschnittsklasse 1 für ║ = 0.000 und c/t = 60.00\n"
            " Steg: Querschnittsklasse 4 für 64.38 < c/t = 70.00 (╠╬\\com,Ed╬r = 100.0 N/mm²) (beidseitig gestützt)\n"_cp);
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
  EXPECT_EQ(bottom, 3);  // 10 < 13.07 < 14, relieved by σ_com,Ed
  EXPECT_EQ(web, 3);     // pure bending: α = 0.5, 121.25 < 124
  // Biaxial bending, simplified: the flange as an outstand, the web half compressed.
  EXPECT_EQ(Print_Section_Class(&i, 0, 1e9, 1e6, 0, 1.0, &top, &bottom, &web, list.file(), 2, ""), 3);
  EXPECT_EQ(top, 3);
  EXPECT_EQ(web, 3);

  // An angle under M_z: its legs c/t = 90/10 = 9 reach 9ε, the class-1 limit of an outstand
  // (EN 1993-1-1 Table 5.2 sheet 2: c/t ≤ 9ε), and stay in class 1.
  ProfileRecord angle = Test_Profile(kAngle, 100, 10, 100, 10);
  Check_Profile(&angle, nullptr, 0, "");
  EXPECT_EQ(Print_Section_Class(&angle, 0, 0, 1e6, 0, 1.0, &top, &bottom, &web, nullptr, 0, ""), 1);
  EXPECT_EQ(top, 1);
  EXPECT_EQ(web, 1);
  // At c/t = 9.5 the leg is class 2.
  ProfileRecord wider = Test_Profile(kAngle, 100, 10, 105, 10);
  Check_Profile(&wider, nullptr, 0, "");
  EXPECT_EQ(Print_Section_Class(&wider, 0, 0, 1e6, 0, 1.0, &top, &bottom, &web, nullptr, 0, ""), 2);
  EXPECT_EQ(top, 2);

  // A tube d/t = 60 in compression: class 2; in tension: −1.
  ProfileRecord tube = Test_Profile(kTube, 300, 5);
  Check_Profile(&tube, nullptr, 0, "");
  EXPECT_EQ(Print_Section_Class(&tube, 100e3, 0, 0, 0, 1.0, &top, &bottom, &web, list.file(), 2, ""), 2);
  EXPECT_EQ(Print_Section_Class(&tube, -100e3, 0, 0, 0, 1.0, &top, &bottom, &web, nullptr, 2, ""), -1);
  EXPECT_TRUE(testing_support::Matches_Golden_File(testing_support::Text_Lines(Text()),
                                                   "library/tests/golden/section_classes.txt"));
}


// The flanges of a box girder lie between its two webs: internal parts of EN 1993-1-1 Table 5.2
// sheet 1, on the buckling road as on the section road. The welded box h 1000 of S355 (ε = 0.8136),
// webs 25, flanges 1000 × 20 (c = 1000 − 2·25 = 950, c/t = 47.5) under N_Ed = −25,000 kN:
// A = 2·20000 + 2·960·25 = 88000 mm², σ = 284.09 N/mm², the compression limit 42ε = 34.17,
// relieved by √(355/284.09) = 1.1179 (5.5.2(9)): 38.20 < 47.5, class 4. With flanges 1000 × 27
// (c/t = 35.19, A = 101300 mm², σ = 246.79, 42ε·√(355/246.79) = 40.98) the flange is of class 3,
// where the outstand's 14ε would have it of class 4.
TEST_F(PlateClass, BoxFlangesBetweenTheWebsAreInternalParts) {
  for (const double t_f : {20.0, 27.0}) {
    SCOPED_TRACE(t_f);
    ProfileRecord box = Test_Profile(kBoxGirder, 1000, 25, 1000, t_f, 1000, t_f);
    box.material.grade = effective_area_test::kS355;
    Check_Material(&box.material, 0, nullptr, 0, "");
    Check_Profile(&box, nullptr, 0, "");
    int top = 0, bottom = 0, web = 0;
    Print_Section_Class(&box, 25000e3, 0, 0, 0, 1.0, &top, &bottom, &web, list.file(), 2, "");
    int section_top = 0;
    Classify_Section(&box, 25000e3, 0, 0, 1.0, 0, 0, &section_top, nullptr, nullptr, 0, nullptr,
                     nullptr, 0, nullptr);
    const int expected = t_f < 25.0 ? 4 : 3;
    EXPECT_EQ(top, expected);
    EXPECT_EQ(bottom, expected);
    EXPECT_EQ(section_top, expected);
  }
  const std::string text = Text();
  // 42·ε raised by (355/284.1)^½ (EN 1993-1-1 5.5.2(9)): 42·(235/284.1)^½ = 38.20, with the
  // stress that raises it.
  EXPECT_NE(text.find("Flansch oben: Querschnittsklasse 4 für 38.20 < c/t = 47.50 (╠╬\\com,Ed╬r = 284.1 N/mm²) (beidseitig gestützt)"_cp),
            std::string::npos)
      << Cp850_To_Utf8(text);
  EXPECT_NE(text.find("Flansch oben: Querschnittsklasse 3 für 30.92 < c/t = 35.19 < 40.98"_cp),
            std::string::npos)
      << Cp850_To_Utf8(text);
  EXPECT_EQ(text.find("einseitig"), std::string::npos) << Cp850_To_Utf8(text);
}

// The classes 1 and 2 take α of the plastic stress distribution (EN 1993-1-1 Table 5.2), here
// for the web of the stiffened example girder: welded I h 1240 of S355 (ε = 0.8136), web
// 1200 × 10, flanges 400 × 20, a flat 120 × 12 on the web 420 mm below the top, under
// N_Ed = −400 kN and M_y,Ed = 1800 kNm about the centroid of the stiffened section (the top in
// compression). A = 16000 + 12000 + 1440 = 29440 mm².
//   Plastic: the compressed area (A + N/f_y)/2 = (29440 + 400000/355)/2 = 15283.4 mm² holds the
//   top flange (8000), the stiffener (1440, wholly above the plastic neutral axis) and the web
//   from z = 20 down to 20 + (15283.4 − 9440)/10 = 604.3 mm: α = 584.34/1200 = 0.487.
//   Class 2 limit 41.5/α·ε = 85.22·0.8136 = 69.34 < c/t = 120: not class 2. (The elastic share,
//   σ_1/(σ_1 − σ_2) = 156.2/(156.2 + 133.8) = 0.539, gives 456/(13·0.539 − 1)·ε = 61.8.)
//   Class 3 (elastic): ψ = −0.856, 42/(0.67 + 0.33ψ)·ε = 86.89, relieved by √(355/156.2): 132.97
//   ≥ 120: class 3.
TEST_F(PlateClass, TheWebOfTheStiffenedGirderTakesThePlasticShare) {
  auto panel = effective_area_test::Welded_I(1240, 10, 400, 20, effective_area_test::kS355, 1200);
  const ProfileRecord flat = Test_Profile(kFlatBar, 120, 12);
  effective_area_test::Stiffen(panel->blocks[kPanelWeb], 1, flat, 400, 0);
  ProfileRecord& g = panel->girder;
  ASSERT_EQ(Calc_Panel_Section_Values(&g, panel->blocks, nullptr, nullptr), 0);
  EXPECT_NEAR(g.values.A, 29440, 0.5);
  int top = 0, bottom = 0, web = 0;
  EXPECT_EQ(Print_Section_Class(&g, 400e3, -1800e6, 0, 0, 1.0, &top, &bottom, &web, list.file(),
                                2, "", panel->blocks),
            3);
  EXPECT_EQ(web, 3);
  const std::string text = Text();
  EXPECT_NE(text.find("Steg: Querschnittsklasse 3 für ║ = 0.487, Ê = -0.856 und 69.34 < c/t = 120.00 < 132.97"_cp),
            std::string::npos)
      << Cp850_To_Utf8(text);
}

}  // namespace
