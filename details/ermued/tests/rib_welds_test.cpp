#include "details/ermued/rib_welds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "codepage/codepage.h"
#include "details/ermued/tests/print_levels.h"
#include "sections/profile_check.h"
#include "sections/tests/profile_fixtures.h"

namespace {

using crane_runway_test::Printed;
using sections_test::Rolled;
using sections_test::Test_Plate;
using sections_test::Test_Profile;
using sections_test::Welded;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// HE 300 B of S235: h 300, b 300, t_w 11, t_f 19, r 27.
ProfileRecord Rolled_Girder() {
  ProfileRecord g = Rolled(Test_Profile(kHProfile, 300, 11, 300, 19, 300, 19), 27, 0);
  Check_Profile(&g, nullptr, 0, nullptr);
  return g;
}

ProfileRecord Welded_Girder() {
  ProfileRecord g = Welded(Test_Profile(kIProfile, 300, 11, 300, 19, 300, 19), 5, 5);
  Check_Profile(&g, nullptr, 0, nullptr);
  return g;
}

// A rib plate of S235 with its strengths.
PlateRecord Rib_Plate(double t, double b, double l) {
  PlateRecord p = Test_Plate(t, b, l);
  Init_Material(&p.material);
  return p;
}

struct RibRun {
  int error = 0;
  double U = 0.0;
  double F_w = 0.0;
  std::string text;
};

// Two ribs under 100 kN at the flange, both sections, welds a_f and a_w of 5 mm.
RibRun Run_Ribs(const ProfileRecord& girder, const PlateRecord& rib, double c_st, int level,
                int method = kWeldMethodDirectional, double a = 5.0, double contact = 0.0,
                int load_kind = kRibCompression, int sections = kRibBothSections,
                double F_Ed = 100e3) {
  RibRun r;
  r.text = Printed([&](std::FILE* list) {
    r.error = Check_Rib_Welds(&girder, load_kind, sections, method, F_Ed, 2, &rib, c_st, a, a,
                              contact, 0, 0, 1.0, 1.25, &r.U, &r.F_w, list, level);
  });
  return r;
}

TEST(RibWelds, FullHeightRibsOfARolledGirder) {
  const ProfileRecord g = Rolled_Girder();
  const RibRun r = Run_Ribs(g, Rib_Plate(20, 120, 0), 30, 2);
  EXPECT_EQ(r.error, 0) << Cp850_To_Utf8(r.text);
  const std::string& t = r.text;
  // Three-sided: l_R = h - 2 t_f = 262, b_1 = 120 - 30, l_1 = 262 - 60, e_F = 120 - 45, e_H = l_R.
  EXPECT_TRUE(Contains(t, "dreiseitiger Rippenanschluss:\n")) << Cp850_To_Utf8(t);
  EXPECT_TRUE(Contains(t, "l╬\\R╬r = h-2╬/.╬rt╬\\f╬r = 262.0 mm"_cp)) << Cp850_To_Utf8(t);
  EXPECT_TRUE(Contains(t, "b╬\\1╬r = b╬\\R╬r-r╬\\R╬r = 90.0 mm"_cp));
  EXPECT_TRUE(Contains(t, "l╬\\1╬r = l╬\\R╬r-2╬/.╬rr╬\\R╬r = 202.0 mm"_cp));
  EXPECT_TRUE(Contains(t, "e╬\\F╬r = b╬\\R╬r-0.5╬/.╬rb╬\\1╬r = 75.0 mm"_cp));
  EXPECT_TRUE(Contains(t, "e╬\\H╬r = l╬\\R╬r = 262.0 mm"_cp));
  // F = 50 kN · (300 - 11 - 54)/300; the rest of the load stays in the web.
  EXPECT_TRUE(Contains(t, " = 39.17 kN,  H = F ╬/.╬r e╬\\F╬r/e╬\\H╬r = 11.21 kN\n"_cp)) << Cp850_To_Utf8(t);
  EXPECT_TRUE(Contains(t, "Steglastanteil F╬\\c,Ed╬r-2╬/.╬rF = 21.67 kN\n"_cp));
  EXPECT_NEAR(r.F_w, 100e3 * 65.0 / 300.0, 1e-6);
  // At the flange (F² + 3H²)^½ against 90 · 20 · 235; at the web F in shear over l_1.
  EXPECT_TRUE(Contains(t, "F╬\\Ed╬r = 43.72 kN  <  F╬\\Rd╬r = 423.00 kN  ê  U = 0.103"_cp))
      << Cp850_To_Utf8(t);
  EXPECT_TRUE(Contains(t, "F╬\\Ed╬r = 39.17 kN  <  F╬\\Rd╬r = 548.14 kN  ê  U = 0.071"_cp));
  // Weld forces per length of one weld.
  EXPECT_TRUE(Contains(t, "F╬\\Ed╬r(╠╬\\s╬r) = F / (2╬/.╬rb╬\\1╬r) = 217.59 kN/m"_cp));
  EXPECT_TRUE(Contains(t, "F╬\\Ed╬r(Í╬\\p╬r) = H / (2╬/.╬rb╬\\1╬r) = 62.29 kN/m"_cp));
  EXPECT_TRUE(Contains(t, "F╬\\Ed╬r(Í╬\\p╬r) = F / (2╬/.╬rl╬\\1╬r) = 96.95 kN/m"_cp));
  // The flange welds govern by their normal stress 217.59/5 against 0.9 f_u/γ_M2 = 259.2.
  EXPECT_NEAR(r.U, 217.593 / 5 / 259.2, 1e-4);
}

TEST(RibWelds, ShorterRibsAreTwoSided) {
  const RibRun r = Run_Ribs(Rolled_Girder(), Rib_Plate(20, 120, 150), 30, 2);
  EXPECT_TRUE(Contains(r.text, "zweiseitiger Rippenanschluss:\n")) << Cp850_To_Utf8(r.text);
  EXPECT_TRUE(Contains(r.text, "e╬\\H╬r = l╬\\R╬r-l╬\\1╬r/3 = 110.0 mm"_cp));
  EXPECT_TRUE(Contains(r.text, "H = F ╬/.╬r e╬\\F╬r/e╬\\H╬r = 26.70 kN"_cp));
  // The web section in compression over l_1: (3F² + H²)^½.
  EXPECT_TRUE(Contains(r.text, "(H² + 3╬/.╬rF²)╬/1/2╬r = 72.91 kN"_cp)) << Cp850_To_Utf8(r.text);
}

TEST(RibWelds, CutOutAndGirderKind) {
  struct Case {
    bool rolled;
    double c_st;
    const char* b_1;   // the line of b_1
    const char* r_R;   // the line of r_R
    double F_w;
  };
  const Case cases[] = {
      // No cut-out: b_1 = b_R.
      {true, -1, "b╬\\1╬r = b╬\\R╬r-r╬\\R╬r = 120.0 mm", "  mit  r╬\\R╬r = 0.0 mm", 100e3 * 65 / 300},
      // Default cut-out of a rolled girder 1.5 r, of a welded one 1.5·√2·a.
      {true, 0, "b╬\\1╬r = b╬\\R╬r-r╬\\R╬r = 79.5 mm", "  mit  r╬\\R╬r = 40.5 mm", 100e3 * 65 / 300},
      {false, 0, "b╬\\1╬r = b╬\\R╬r-r╬\\R╬r = 109.4 mm", "  mit  r╬\\R╬r = 10.6 mm", 0},
      {false, 30, "b╬\\1╬r = b╬\\R╬r-r╬\\R╬r = 90.0 mm", "  mit  r╬\\R╬r = r╬\\st╬r = 30.0 mm", 0},
  };
  for (const Case& c : cases) {
    const RibRun r = Run_Ribs(c.rolled ? Rolled_Girder() : Welded_Girder(), Rib_Plate(20, 120, 0),
                              c.c_st, 2);
    EXPECT_TRUE(Contains(r.text, Utf8_To_Cp850(c.b_1))) << c.c_st << Cp850_To_Utf8(r.text);
    EXPECT_TRUE(Contains(r.text, Utf8_To_Cp850(c.r_R))) << c.c_st;
    EXPECT_NEAR(r.F_w, c.F_w, 1e-6) << c.c_st;
    // A welded girder leads the whole load into the ribs: F = F_Ed/2.
    if (!c.rolled) {
      EXPECT_TRUE(Contains(r.text, "F = 0.5╬/.╬rF╬\\c,Ed╬r = 50.00 kN"_cp));
    }
    EXPECT_EQ(Contains(r.text, "Steglastanteil"), c.rolled);
  }
}

TEST(RibWelds, WithoutWeldsNoWeldLines) {
  const RibRun r = Run_Ribs(Rolled_Girder(), Rib_Plate(20, 120, 0), 30, 2,
                            kWeldMethodDirectional, 0.0);
  EXPECT_FALSE(Contains(r.text, "Verfahren nachgewiesen"));
  EXPECT_FALSE(Contains(r.text, "Schweißnähte"_cp));
  // The sections alone: the flange section governs.
  EXPECT_NEAR(r.U, 0.1034, 1e-4);
}

TEST(RibWelds, ContactReliefOfCompressionRibsOnly) {
  const ProfileRecord g = Welded_Girder();
  const PlateRecord rib = Rib_Plate(20, 120, 0);
  // Thin welds govern; their forces fall to 60 % under a contact share of 0.4.
  const RibRun full = Run_Ribs(g, rib, 30, 2, kWeldMethodDirectional, 3.0);
  const RibRun relieved = Run_Ribs(g, rib, 30, 2, kWeldMethodDirectional, 3.0, 0.4);
  EXPECT_GT(full.U, 0.2);
  EXPECT_NEAR(relieved.U, 0.6 * full.U, 1e-9);
  EXPECT_TRUE(Contains(relieved.text, "40% Spannungsabtrag über Druckkontakt\n"_cp));
  EXPECT_FALSE(Contains(full.text, "Druckkontakt"));
  // A tension rib is never relieved.
  const RibRun tension = Run_Ribs(g, rib, 30, 2, kWeldMethodDirectional, 3.0, 0.4, kRibTension);
  EXPECT_FALSE(Contains(tension.text, "Druckkontakt"));
  EXPECT_NEAR(tension.U, full.U, 1e-9);
}

TEST(RibWelds, SimplifiedMethodComparesOneWeldWithOneWeld) {
  const ProfileRecord g = Welded_Girder();
  const RibRun r = Run_Ribs(g, Rib_Plate(20, 120, 0), 30, 1, 0);
  EXPECT_EQ(r.error, 0) << Cp850_To_Utf8(r.text);
  // (F² + H²)^½ / (2 b_1) on one weld against a · f_u/(√3 β_w γ_M2) of one weld.
  const double F = 50e3, H = 75.0 * F / 262.0;
  const double F_Ed = std::sqrt(F * F + H * H) / (2 * 90.0);
  const double F_Rd = 5.0 * 360.0 / (std::sqrt(3.0) * 0.8 * 1.25);
  EXPECT_TRUE(Contains(r.text, "(F² + H²)╬/1/2╬r / (2╬/.╬rb╬\\1╬r) = 288.93 kN/m"_cp))
      << Cp850_To_Utf8(r.text);
  EXPECT_TRUE(Contains(r.text, "F╬\\Rd╬r = 1039.23 kN/m"_cp)) << Cp850_To_Utf8(r.text);
  EXPECT_NEAR(r.U, F_Ed / F_Rd, 1e-4);
}

TEST(RibWelds, UtilisationJustAboveOnePasses) {
  // The flange section alone of the welded girder: (F² + 3H²)^½ = 1.11616·F against 423 kN.
  const double ratio = std::sqrt(1.0 + 3.0 * (75.0 / 262.0) * (75.0 / 262.0));
  struct Case {
    double u;
    const char* verdict;
  };
  const Case cases[] = {{1.0008, "U = 1.000  ¾  1  "}, {1.002, "U = 1.002  >  1  "}};
  for (const Case& c : cases) {
    const double F_Ed = 2.0 * c.u * 423000.0 / ratio;
    const RibRun r = Run_Ribs(Welded_Girder(), Rib_Plate(20, 120, 0), 30, 1,
                              kWeldMethodDirectional, 0.0, 0.0, kRibCompression,
                              kRibFlangeSection, F_Ed);
    EXPECT_TRUE(Contains(r.text, Utf8_To_Cp850(c.verdict))) << Cp850_To_Utf8(r.text);
  }
}

TEST(RibWelds, RibInClassFourEndsTheCheck) {
  const RibRun r = Run_Ribs(Welded_Girder(), Rib_Plate(4, 120, 0), 30, 1);
  EXPECT_EQ(r.error, 1);
  EXPECT_EQ(r.U, 0.0);
  EXPECT_FALSE(Contains(r.text, "Querschnitt"));
}

TEST(PlateWelds, PlateInTensionWeldedToFlangeAndWeb) {
  const ProfileRecord g = Welded_Girder();
  const PlateRecord plate = Rib_Plate(20, 200, 300);
  struct Case {
    int method;
    int butt;
    const char* heading;
    const char* design;
  };
  const Case cases[] = {
      {kWeldMethodDirectional, 0, "Schweißnähte Flansch",
       "Bemessungsgröße:  F╬\\Ed╬r(╠╬\\s╬r) = 0.5╬/.╬rF / b╬\\z╬r = 500.00 kN/m"},
      {0, 0, "Schweißnaht Flansch", "Bemessungsgröße:  F╬\\Ed╬r = 0.5╬/.╬rF / b╬\\z╬r = 500.00 kN/m"},
      {kWeldMethodDirectional, 1, "durchgeschweißte Stumpfnaht",
       "Bemessungsgröße:  F╬\\Ed╬r(╠╬\\s╬r) = F / b╬\\z╬r = 1000.00 kN/m"},
  };
  for (const Case& c : cases) {
    int error = -1;
    double U = -1;
    const std::string text = Printed([&](std::FILE* list) {
      error = Check_Plate_Welds(&g, 0, c.method, 200e3, &plate, c.butt, 6, 5, 0, 0, 1.0, 1.25, &U,
                                list, 2);
    });
    EXPECT_EQ(error, 0) << Cp850_To_Utf8(text);
    EXPECT_TRUE(Contains(text, Utf8_To_Cp850(c.heading))) << Cp850_To_Utf8(text);
    EXPECT_TRUE(Contains(text, Utf8_To_Cp850(c.design))) << Cp850_To_Utf8(text);
    // The web welds carry F/(2 d_w) each along the clear web depth.
    const double d_w = g.values.d_w;
    EXPECT_TRUE(Contains(text, Utf8_To_Cp850("(2╬/.╬rd╬\\w╬r) = ")));
    EXPECT_GT(d_w, 200.0);
    EXPECT_GT(U, 0.0);
  }
}

}  // namespace
