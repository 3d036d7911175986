#include "connections/weld_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "connections/tests/weld_fixture.h"
#include "testing/golden.h"

namespace {

using weld_test::Grade_Where;
using weld_test::MemoryList;
using weld_test::WeldFixture;

using WeldChecks = WeldFixture;

TEST_F(WeldChecks, StrengthsOfS235) {
  EXPECT_EQ(Calc_Weld_Shear_Strength(&c_, nullptr), 0);
  EXPECT_NEAR(c_.f_vw_d, 207.846, 0.001);
  EXPECT_EQ(Calc_Fillet_Weld_Resistance(&c_, nullptr, 0), 0);
  EXPECT_NEAR(c_.F_w_Rd, 831384.39, 0.01);  // a = 4: 831.38 kN/m
  c_.flags = kWeldDirectional;
  EXPECT_EQ(Check_Fillet_Weld(&c_, nullptr, 0, ""), 0);
  EXPECT_NEAR(c_.f_1w_d, 360.0, 1e-9);
  EXPECT_NEAR(c_.f_2w_d, 259.2, 1e-9);
  EXPECT_EQ(c_.U_max, 0.0);

  MemoryList list;
  Calc_Weld_Shear_Strength(&c_, list.file());
  EXPECT_NE(Utf8(list).find("Scherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / "
                            "(╗╬\\w╬r╬/.╬r└╬\\M2╬r) = 207.8 N/mm²,  ╗╬\\w╬r = 0.80,  f╬\\u╬r = "
                            "360.0 N/mm²\n"),
            std::string::npos)
      << Utf8(list);
}

TEST_F(WeldChecks, WeakerPartGivesTheMaterialValues) {
  const int s355 = Grade_Where(Is_S355_Grade);
  for (bool s355_first : {true, false}) {
    Set_Plates(10, 10, s355_first ? s355 : 0, s355_first ? 0 : s355);
    ASSERT_GT(std::fabs(c_.plate_1.material.f_u - c_.plate_2.material.f_u), 50.0);
    Calc_Weld_Shear_Strength(&c_, nullptr);
    EXPECT_NEAR(c_.f_vw_d, 360.0 / std::sqrt(3.0) / (0.8 * 1.25), 1e-9) << s355_first;
  }
  // German annex: a part thicker than 40 mm gives its f_u for t ≤ 40 mm.
  Set_Plates(50, 50, s355, s355);
  c_.plate_1.material.f_u_40 = 490;
  c_.plate_1.material.f_u = 470;
  c_.plate_2.material.f_u = 480;
  const double beta_w = c_.plate_1.material.beta_w;
  Get_Active_NAD_EC3()->variant = 1;
  Calc_Weld_Shear_Strength(&c_, nullptr);
  EXPECT_NEAR(c_.f_vw_d, 490 / std::sqrt(3.0) / (beta_w * 1.25), 1e-9);
  Get_Active_NAD_EC3()->variant = 0;
  Calc_Weld_Shear_Strength(&c_, nullptr);
  EXPECT_NEAR(c_.f_vw_d, 470 / std::sqrt(3.0) / (beta_w * 1.25), 1e-9);
}

TEST_F(WeldChecks, StandardFactorsAreRefreshedFromTheAnnex) {
  factors_.standard = 1;
  factors_.selector = 0;
  factors_.gamma_M2 = 0;
  EXPECT_EQ(Calc_Weld_Shear_Strength(&c_, nullptr), 0);
  EXPECT_EQ(factors_.gamma_M2, Get_Active_NAD_EC3()->part1.gamma_M2);
  EXPECT_GT(c_.f_vw_d, 0.0);
}

TEST_F(WeldChecks, DirectionalMethodOnTheTwoSidedTie) {
  Two_Sided_Tie(5);
  c_.flags = kWeldDirectional;
  MemoryList list;
  EXPECT_EQ(Check_Fillet_Weld(&c_, list.file(), 1, "w"), 0);
  EXPECT_NEAR(c_.sigma_1w_Ed, 141.421, 0.001);
  EXPECT_NEAR(c_.sigma_2w_Ed, 70.711, 0.001);
  EXPECT_NEAR(c_.U_max, 141.421356 / 360.0, 1e-6);  // 0.393; condition 2: 70.7 / 259.2 = 0.273
  const std::string text = Utf8(list);
  const std::string ok = Cp850_To_Utf8(Mark_Ok());
  EXPECT_NE(text.find("╠╬\\1,w,Ed╬r = 141.4 N/mm²  <  f╬\\1w,d╬r = 360.0 N/mm²  ê  U╬\\w╬r = "
                      "0.393  <  1  " + ok),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("╠╬\\2,w,Ed╬r = 70.7 N/mm²  <  f╬\\2w,d╬r = 259.2 N/mm²  ê  U╬\\w╬r = "
                      "0.273  <  1  " + ok),
            std::string::npos)
      << text;
}

TEST_F(WeldChecks, DirectionalMethodWithGivenStresses) {
  // σ_s = 0: only condition 1. √3 τ_p = 1.0005 f_1w,d counts as 1 and passes.
  c_.flags = kWeldDirectional;
  c_.forces = 1;
  c_.force_mode = kWeldStresses;
  c_.tau_p = 1.0005 * 360.0 / std::sqrt(3.0);
  MemoryList list;
  EXPECT_EQ(Check_Fillet_Weld(&c_, list.file(), 2, ""), 0);
  EXPECT_EQ(c_.U_max, 1.0);
  const std::string text = Utf8(list);
  EXPECT_NE(text.find("U╬\\╬r = 1.000  ¾  1  " + Cp850_To_Utf8(Mark_Ok())), std::string::npos)
      << text;
  EXPECT_EQ(text.find("Bedingung 2"), std::string::npos) << text;
  EXPECT_EQ(Count(text, "U╬\\╬r ="), 1);

  // A utilisation above 1.001 is not met; with flag 0x40 the line carries no mark.
  c_.tau_p = 1.01 * 360.0 / std::sqrt(3.0);
  c_.U_max = 0;
  MemoryList second;
  Check_Fillet_Weld(&c_, second.file(), 0, "");
  EXPECT_NEAR(c_.U_max, 1.01, 1e-9);
  EXPECT_NE(Utf8(second).find(Cp850_To_Utf8(Mark_Not_Ok())), std::string::npos);
  c_.flags |= kWeldNoVerdictMarks;
  MemoryList third;
  Check_Fillet_Weld(&c_, third.file(), 0, "");
  EXPECT_NE(Utf8(third).find("U╬\\╬r = 1.010  >  1\n"), std::string::npos) << Utf8(third);
}

TEST_F(WeldChecks, SimplifiedMethod) {
  Two_Sided_Tie(4);  // F_w,Ed = 500 kN/m against 831.38 kN/m
  MemoryList list;
  EXPECT_EQ(Check_Fillet_Weld(&c_, list.file(), 1, ""), 0);
  EXPECT_NEAR(c_.F_w_Ed, 500000, 0.01);
  EXPECT_NEAR(c_.U_max, 500000 / 831384.39, 1e-6);
  EXPECT_NE(Utf8(list).find("F╬\\w,Ed╬r = 500.00 kN/m  <  F╬\\w,Rd╬r = 831.38 kN/m  ê  U╬\\╬r = "
                            "0.601  <  1"),
            std::string::npos)
      << Utf8(list);

  // Resistances only.
  c_.forces = 0;
  MemoryList only;
  EXPECT_EQ(Check_Fillet_Weld(&c_, only.file(), 0, ""), 0);
  EXPECT_EQ(Count(Utf8(only), "Tragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = 831.38 kN/m\n"), 1)
      << Utf8(only);

  // A failed force calculation leaves U_max = 1000.
  c_.forces = 1;
  c_.l_eff = 0;
  EXPECT_EQ(Check_Fillet_Weld(&c_, nullptr, 0, ""), 1);
  EXPECT_EQ(c_.U_max, 1000.0);

  // A negative given force fails.
  c_.force_mode = kWeldForcesPerLength;
  c_.F_resultant = -5000;
  c_.U_max = 0;
  MemoryList negative;
  EXPECT_EQ(Check_Fillet_Weld(&c_, negative.file(), 0, ""), 1);
  EXPECT_NE(Utf8(negative).find("Fehler╬r: F╬\\w,Ed╬r < 0 "), std::string::npos);
  EXPECT_EQ(c_.U_max, 0.0);
}

TEST_F(WeldChecks, ZeroResistanceFailsOnlyUnderAForce) {
  const std::string red = Cp850_To_Utf8(Mark_Exclaim_Red());
  const std::string violet = Cp850_To_Utf8(Mark_Exclaim_Violet());
  struct Case {
    int flags, kind;
    double N;
    const char* line;
    int result;
    bool loaded;
  };
  const Case cases[] = {
      {0, kWeldFillet, 100000, "F╬\\w,Rd╬r = 0  ê  Nachweis wird nicht geführt ", 1, true},
      {0, kWeldFillet, 0, "F╬\\w,Rd╬r = 0  ê  Nachweis wird nicht geführt ", 0, false},
      {kWeldDirectional, kWeldFillet, 100000, "f╬\\1w,d╬r = 0  ê  Nachweis wird nicht geführt ", 1,
       true},
      {kWeldDirectional, kWeldFillet, 100000, "f╬\\2w,d╬r = 0  ê  Nachweis wird nicht geführt ", 1,
       true},
      {0, kWeldButt, 100000, "F╬\\w,Rd╬r = 0  ê  Nachweis wird nicht geführt ", 1, true},
  };
  for (const Case& k : cases) {
    Reset_Connection();
    Two_Sided_Tie(4);
    c_.N_Ed = k.N;
    c_.flags = k.flags;
    c_.weld.kind = k.kind;
    c_.weld.full_penetration = 1;
    c_.plate_1.material.f_u = c_.plate_2.material.f_u = 0;
    c_.plate_1.material.f_y = c_.plate_2.material.f_y = 0;
    MemoryList list;
    const int result = k.kind == kWeldButt ? Check_Butt_Weld(&c_, list.file(), 0, "")
                                           : Check_Fillet_Weld(&c_, list.file(), 0, "");
    EXPECT_EQ(result, k.result) << k.line;
    EXPECT_EQ(Count(Utf8(list), k.line + (k.loaded ? red : violet)), 1) << Utf8(list);
    EXPECT_EQ(Utf8(list).find("U╬\\"), std::string::npos);
  }
}

TEST_F(WeldChecks, FactorsThatCannotDivideAreAnInputError) {
  struct Case {
    const char* what;
    void (*spoil)(WeldConnection&, SafetyFactors&);
    const char* line;
  };
  const Case cases[] = {
      {"no factors", [](WeldConnection& c, SafetyFactors&) { c.factors = nullptr; },
       "Teilsicherheitsbeiwerte nicht gesetzt "},
      {"γ_M2 0", [](WeldConnection&, SafetyFactors& f) { f.gamma_M2 = 0; },
       "╬HFehler╬r: └╬\\M2╬r ¾ 0 "},
      // A steel without β_w is named.
      {"β_w 0",
       [](WeldConnection& c, SafetyFactors&) {
         c.plate_1.material.beta_w = c.plate_2.material.beta_w = 0;
       },
       "╬HFehler╬r: Stahlgüte S235: kein Korrelationsbeiwert ╗╬\\w╬r für Kehlnähte "},
      {"β_w·γ_M2 below 0.001",
       [](WeldConnection& c, SafetyFactors&) {
         c.plate_1.material.beta_w = c.plate_2.material.beta_w = 1e-4;
       },
       "╬HFehler╬r: ╗╬\\w╬r╬/.╬r└╬\\M2╬r ¾ 0 "},
  };
  const std::string red = Cp850_To_Utf8(Mark_Exclaim_Red());
  for (const Case& k : cases) {
    for (int flags : {0, kWeldDirectional}) {
      for (int forces : {0, 1}) {
        for (int detail : {0, 1, 2}) {
          Reset_Connection();
          Two_Sided_Tie(4);
          c_.forces = forces;
          c_.flags = flags;
          k.spoil(c_, factors_);
          MemoryList list;
          EXPECT_EQ(Check_Fillet_Weld(&c_, list.file(), detail, ""), 1) << k.what;
          const std::string text = Utf8(list);
          EXPECT_EQ(Count(text, k.line + red), 1) << k.what << " " << flags << forces << detail
                                                  << "\n" << text;
          EXPECT_EQ(text.find("U╬\\"), std::string::npos) << text;
          EXPECT_EQ(c_.F_w_Rd + c_.f_vw_d + c_.f_1w_d + c_.f_2w_d, 0.0) << k.what;
          factors_.gamma_M2 = 1.25;
        }
      }
    }
  }
  // The butt weld divides by γ_M2 and γ_M0 and refuses either; a γ_M0 the factors do not hold
  // comes from the annex.
  const double annex_gamma_M0 = Get_Active_NAD_EC3()->part1.gamma_M0;
  for (double SafetyFactors::*field : {&SafetyFactors::gamma_M2, &SafetyFactors::gamma_M0}) {
    for (int forces : {0, 1}) {
      Reset_Connection();
      Two_Sided_Tie(4);
      c_.forces = forces;
      c_.weld.kind = kWeldButt;
      c_.weld.full_penetration = 1;
      factors_.*field = 0.0005;
      Get_Active_NAD_EC3()->part1.gamma_M0 = 0.0;
      MemoryList list;
      EXPECT_EQ(Check_Butt_Weld(&c_, list.file(), 1, ""), 1);
      EXPECT_EQ(Count(Utf8(list), "╬HFehler╬r: └╬\\M"), 1) << Utf8(list);
      EXPECT_EQ(c_.F_w_Rd, 0.0);
      Get_Active_NAD_EC3()->part1.gamma_M0 = annex_gamma_M0;
      factors_.gamma_M0 = 1.0;
      factors_.gamma_M2 = 1.25;
    }
  }
  Reset_Connection();
  c_.weld.kind = kWeldButt;
  c_.weld.full_penetration = 1;
  factors_.gamma_M0 = 0.0;
  Get_Active_NAD_EC3()->part1.gamma_M0 = 1.1;
  EXPECT_EQ(Calc_Butt_Weld_Resistance(&c_, nullptr, 0), 0);
  EXPECT_NEAR(c_.F_w_Rd, 235.0 * 4 / 1.1 * 1000, 1e-6);
  Get_Active_NAD_EC3()->part1.gamma_M0 = annex_gamma_M0;
}

TEST_F(WeldChecks, ButtWelds) {
  struct Case {
    const char* what;
    int full_penetration, side;
    double theta, a, t1, t2;
    double F_w_Rd;     // N/m
    bool through;      // "Die Naht ist durchgeschweißt"
  };
  // Fully penetrated: F_w,Rd = min(0.9 f_u t / γ_M2, f_y t / γ_M0) = min(259.2, 235) t.
  const Case cases[] = {
      {"partial a = t/2 on both faces", 0, 0, 90, 10, 20, 20, 235.0 * 20 * 1000, true},
      {"partial a = 8 as a fillet weld", 0, 0, 90, 8, 20, 20, 207.846097 * 8 * 1000, false},
      {"partial one side a = t", 0, 1, 90, 20, 30, 20, 235.0 * 20 * 1000, true},
      {"full in line 12/15", 1, 0, 0, 3, 12, 15, 235.0 * 12 * 1000, false},
      {"full T-joint", 1, 0, 90, 3, 30, 16, 235.0 * 16 * 1000, false},
  };
  for (const Case& k : cases) {
    Reset_Connection();
    Set_Plates(k.t1, k.t2);
    c_.weld.kind = kWeldButt;
    c_.weld.full_penetration = k.full_penetration;
    c_.side = k.side;
    c_.weld.theta = k.theta;
    c_.weld.a = k.a;
    MemoryList list;
    EXPECT_EQ(Check_Butt_Weld(&c_, list.file(), 2, ""), 0) << k.what;
    EXPECT_NEAR(c_.F_w_Rd, k.F_w_Rd, 0.1) << k.what;
    EXPECT_EQ(Utf8(list).find("Die Naht ist durchgeschweißt") != std::string::npos, k.through)
        << k.what;
    EXPECT_EQ(c_.weld.a, k.a) << k.what;
    EXPECT_EQ(c_.weld.full_penetration, k.full_penetration) << k.what;
  }
  // The rupture form governs where the yield strength is high against f_u.
  Reset_Connection();
  c_.weld.kind = kWeldButt;
  c_.weld.full_penetration = 1;
  c_.plate_1.material.f_y = c_.plate_2.material.f_y = 300;
  MemoryList list;
  EXPECT_EQ(Calc_Butt_Weld_Resistance(&c_, list.file(), 2), 0);
  EXPECT_NEAR(c_.F_w_Rd, 0.9 * 360 * 4 / 1.25 * 1000, 1e-6);
  EXPECT_NE(Utf8(list).find("F╬\\w,Rd╬r = 0.9╬/.╬rf╬\\u╬r╬/.╬rt/└╬\\M2╬r = 1036.80 kN/m,  f╬\\u╬r = "
                            "360.0 N/mm²\n"),
            std::string::npos)
      << Utf8(list);
}

TEST_F(WeldChecks, PartialButtWeldCountedAsThroughTakesTheWholeForce) {
  // 20 mm part, a = 10 from both faces, N = 1000 kN over 100 mm in line with the part: one
  // weld of a = 20 carries the whole N (not half of it on each face).
  Set_Plates(20, 20);
  c_.weld.kind = kWeldButt;
  c_.weld.theta = 90;
  c_.weld.a = 10;
  c_.l_eff = 100;
  c_.N_Ed = 1000000;
  c_.forces = 1;
  c_.flags = kWeldDirectional;
  EXPECT_EQ(Check_Butt_Weld(&c_, nullptr, 0, ""), 0);
  // α = θ = 90°: σ_s = 1000 · 10000 / 20 = 500 N/mm², F_w,Ed = 500 · 20 = 10000 kN/m.
  EXPECT_NEAR(c_.F_w_Ed, 10000000, 1);
  EXPECT_NEAR(c_.U_max, 10000000 / (235.0 * 20 * 1000), 1e-6);
}

TEST_F(WeldChecks, PrintedChecks) {
  MemoryList list;
  auto run = [&](const char* title, int detail, auto set) {
    Print_Case(list, title, detail, set, [&](int level, std::FILE* file) {
      if (c_.weld.kind == kWeldButt)
        Check_Butt_Weld(&c_, file, level, "w");
      else
        Check_Fillet_Weld(&c_, file, level, "w");
    });
  };
  for (int detail : {0, 1, 2}) {
    run("richtungsbezogen", detail, [](WeldConnection& c) { c.flags = kWeldDirectional; });
    run("vereinfacht", detail, [](WeldConnection&) {});
    run("ohne Kraefte", detail, [](WeldConnection& c) {
      c.flags = kWeldDirectional;
      c.forces = 0;
    });
  }
  run("Stumpfnaht vereinfacht", 2, [](WeldConnection& c) {
    c.weld.kind = kWeldButt;
    c.weld.full_penetration = 1;
    c.force_mode = kWeldStresses;
    c.sigma_w_Ed = 100;
  });
  run("Stumpfnaht richtungsbezogen", 2, [](WeldConnection& c) {
    c.weld.kind = kWeldButt;
    c.weld.full_penetration = 1;
    c.flags = kWeldDirectional;
    c.force_mode = kWeldStresses;
    c.sigma_s = 100;
    c.tau_p = 30;
  });
  EXPECT_TRUE(testing_support::Matches_Golden_File(Ended(list), "tests/golden/weld_checks.txt"));
}

}  // namespace
