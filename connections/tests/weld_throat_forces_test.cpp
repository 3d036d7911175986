#include "connections/weld_throat_forces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "connections/tests/weld_fixture.h"
#include "testing/golden.h"

namespace {

using weld_test::MemoryList;
using weld_test::WeldFixture;

using WeldThroatForces = WeldFixture;

TEST_F(WeldThroatForces, ForcesPerLengthByHowTheyReachTheWeld) {
  struct Case {
    const char* what;
    int kind, full_penetration, side, flags;
    double theta, t2, a, l_eff;
    double N, M_p, M_s, V_p, V_s;
    double F_sigma, F_tau_s, F_tau_p;  // N/m
  };
  const double r = std::sqrt(0.5);
  const Case cases[] = {
      // n = (100000 / 2) / 100 = 500 N/mm at α = 45°.
      {"two-sided tie", kWeldFillet, 0, 0, 0, 90, 10, 5, 100, 100000, 0, 0, 0, 0, 500000 * r,
       500000 * r, 0},
      // Two faces share V: v_p = 1000 · 50000 / 100.
      {"two-sided shear", kWeldFillet, 0, 0, 0, 90, 10, 5, 100, 0, 0, 0, 100000, 0, 0, 0, 500000},
      // M_p over t2 adds 1000 · 1000 / 10 = 100000 N; M_s adds 3000 · 500 / 100 = 15000 N.
      {"two-sided moments", kWeldFillet, 0, 0, 0, 90, 10, 5, 100, 0, 1000, 500, 0, 0,
       1150000 * r, 1150000 * r, 0},
      // One side of a two-sided weld: |N/2 ± 1000 M_p / t2| = 150000 on face 1, 50000 on face 2.
      {"old one side 1", kWeldFillet, 0, 1, 0, 90, 10, 5, 100, 100000, 1000, 0, 0, 0,
       1500000 * r, 1500000 * r, 0},
      {"old one side 2", kWeldFillet, 0, 2, 0, 90, 10, 5, 100, 100000, 1000, 0, 0, 0, 500000 * r,
       500000 * r, 0},
      // One face, eccentric: ΔM = N t2 / 2 = 500000 N·mm, F_N = ΔM / a + N = 200000 N.
      {"one face tension", kWeldFillet, 0, 1, kWeldEccentricity, 90, 10, 5, 100, 100000, 0, 0, 0,
       0, 2000000 * r, 2000000 * r, 0},
      // Compression on face 1: ΔM ≤ 0, no tension in the root, F_N = |N|.
      {"one face compression", kWeldFillet, 0, 1, kWeldEccentricity, 90, 10, 5, 100, -100000, 0, 0,
       0, 0, 1000000 * r, 1000000 * r, 0},
      // Butt weld in line takes α = 90°: F(σ_s) = 1000 n, F(τ_s) = -1000 v_s.
      {"butt in line", kWeldButt, 1, 0, 0, 0, 10, 10, 100, 100000, 0, 0, 0, 20000, 1000000,
       -200000, 0},
      // Fully penetrated: 6000 M_p / t2 = 600000 N; not halved on side 0.
      {"full butt moment", kWeldButt, 1, 0, 0, 0, 10, 10, 100, 0, 1000, 0, 0, 0, 6000000, 0, 0},
      // Slot welds carry shear only, normal forces have no effect.
      {"slot", kWeldSlot, 0, 1, 0, 90, 10, 5, 80, 100000, 1000, 1000, 50000, 20000, 0, 250000,
       625000},
  };
  for (const Case& k : cases) {
    Reset_Connection();
    c_.weld.kind = k.kind;
    c_.weld.full_penetration = k.full_penetration;
    c_.weld.theta = k.theta;
    c_.weld.a = k.a;
    c_.plate_2.t = k.t2;
    c_.side = k.side;
    c_.flags = k.flags;
    c_.l_eff = k.l_eff;
    c_.N_Ed = k.N;
    c_.M_p_Ed = k.M_p;
    c_.M_s_Ed = k.M_s;
    c_.V_p_Ed = k.V_p;
    c_.V_s_Ed = k.V_s;
    EXPECT_EQ(Calc_Weld_Throat_Forces(&c_, 0, nullptr), 0) << k.what;
    EXPECT_NEAR(c_.F_sigma_s, k.F_sigma, 0.01) << k.what;
    EXPECT_NEAR(c_.F_tau_s, k.F_tau_s, 0.01) << k.what;
    EXPECT_NEAR(c_.F_tau_p, k.F_tau_p, 0.01) << k.what;
  }
}

TEST_F(WeldThroatForces, TwoSidedTieStressesAndResultant) {
  Two_Sided_Tie(5);
  EXPECT_EQ(Calc_Weld_Throat_Stresses(&c_, 0, nullptr), 0);
  EXPECT_NEAR(c_.F_sigma_s, 353553.39, 0.01);
  EXPECT_NEAR(c_.sigma_s, 70.711, 0.001);
  EXPECT_NEAR(c_.tau_s, 70.711, 0.001);
  EXPECT_EQ(c_.tau_p, 0.0);
  EXPECT_EQ(Calc_Weld_Resultant_Force(&c_, 0, nullptr), 0);
  EXPECT_NEAR(c_.F_w_Ed, 500000, 0.01);
  EXPECT_NEAR(c_.F_resultant, 500000, 0.01);
  EXPECT_NEAR(c_.sigma_w_Ed, 100.0, 1e-9);
}

TEST_F(WeldThroatForces, GivenForcesAndStresses) {
  // Force mode 1: the forces per length as given; slot welds drop σ_s.
  c_.force_mode = kWeldForcesPerLength;
  c_.F_sigma_s = 300000;
  c_.F_tau_s = -100000;
  c_.F_tau_p = 200000;
  c_.F_resultant = 400000;
  EXPECT_EQ(Calc_Weld_Throat_Stresses(&c_, 0, nullptr), 0);
  EXPECT_NEAR(c_.sigma_s, 75.0, 1e-9);
  EXPECT_NEAR(c_.tau_s, 25.0, 1e-9);
  EXPECT_NEAR(c_.tau_p, 50.0, 1e-9);
  EXPECT_EQ(Calc_Weld_Resultant_Force(&c_, 0, nullptr), 0);
  EXPECT_EQ(c_.F_w_Ed, 400000);
  EXPECT_NEAR(c_.sigma_w_Ed, 100.0, 1e-9);
  c_.weld.kind = kWeldSlot;
  EXPECT_EQ(Calc_Weld_Throat_Stresses(&c_, 0, nullptr), 0);
  EXPECT_EQ(c_.sigma_s, 0.0);

  // Force mode 2: the stresses stay, the resultant follows from σ_w,Ed.
  c_.force_mode = kWeldStresses;
  c_.sigma_s = 11;
  c_.sigma_w_Ed = 100;
  EXPECT_EQ(Calc_Weld_Throat_Stresses(&c_, 0, nullptr), 0);
  EXPECT_EQ(c_.sigma_s, 11);
  EXPECT_EQ(Calc_Weld_Resultant_Force(&c_, 0, nullptr), 0);
  EXPECT_NEAR(c_.F_w_Ed, 400000, 1e-6);
  EXPECT_NEAR(c_.F_resultant, 400000, 1e-6);

  // Force mode 1 with l_w = 0 computes the resultant but prints nothing.
  c_.force_mode = kWeldForcesPerLength;
  c_.weld.l_w = 0;
  MemoryList list;
  EXPECT_EQ(Calc_Weld_Resultant_Force(&c_, 2, list.file()), 0);
  EXPECT_EQ(c_.F_w_Ed, 400000);
  EXPECT_EQ(Utf8(list), "");
}

TEST_F(WeldThroatForces, WhatCannotBeDeterminedFails) {
  struct Case {
    const char* what;
    void (*set)(WeldConnection&);
    int (*run)(WeldConnection*, int, std::FILE*);
    const char* line;
  };
  const Case cases[] = {
      {"no length", [](WeldConnection& c) { c.l_eff = 0; }, Calc_Weld_Throat_Forces,
       "wirksame Nahtlänge = 0  ê  Kräfte nicht ermittelbar "},
      {"no length, stresses", [](WeldConnection& c) { c.l_eff = 0; }, Calc_Weld_Throat_Stresses,
       "wirksame Nahtlänge = 0  ê  Kräfte nicht ermittelbar "},
      {"no length, resultant", [](WeldConnection& c) { c.l_eff = 0; }, Calc_Weld_Resultant_Force,
       "wirksame Nahtlänge = 0  ê  Kräfte nicht ermittelbar "},
      // A moment over t2 without a known t2 gives no force (never a division by 0).
      {"no lever arm",
       [](WeldConnection& c) {
         c.M_p_Ed = 1000;
         c.plate_2.t = 0;
       },
       Calc_Weld_Throat_Forces, "Blechdicke t╬\\2╬r = 0  ê  Kräfte nicht ermittelbar "},
      {"no throat, stresses", [](WeldConnection& c) { c.weld.a = 0; }, Calc_Weld_Throat_Stresses,
       "wirksame Nahtdicke = 0  ê  Spannungen nicht ermittelbar "},
      {"no throat, resultant", [](WeldConnection& c) { c.weld.a = 0; }, Calc_Weld_Resultant_Force,
       "wirksame Nahtdicke = 0  ê  Kraft nicht ermittelbar "},
      {"no throat, given forces",
       [](WeldConnection& c) {
         c.weld.a = 0;
         c.force_mode = kWeldForcesPerLength;
         c.F_resultant = 1000;
       },
       Calc_Weld_Resultant_Force, "wirksame Nahtdicke = 0  ê  Kraft nicht wirksam "},
      {"no throat, given stress",
       [](WeldConnection& c) {
         c.weld.a = 0;
         c.force_mode = kWeldStresses;
         c.sigma_w_Ed = 10;
       },
       Calc_Weld_Resultant_Force, "wirksame Nahtdicke = 0  ê  Kraft nicht ermittelbar "},
  };
  const std::string red = Cp850_To_Utf8(Mark_Exclaim_Red());
  for (const Case& k : cases) {
    Reset_Connection();
    Two_Sided_Tie(5);
    c_.F_w_Ed = c_.sigma_s = 1;
    k.set(c_);
    MemoryList list;
    EXPECT_EQ(k.run(&c_, 0, list.file()), 1) << k.what;
    EXPECT_EQ(Count(Utf8(list), k.line + red), 1) << k.what << "\n" << Utf8(list);
    if (k.run == Calc_Weld_Throat_Forces) {
      EXPECT_EQ(c_.F_sigma_s, 0.0) << k.what;
    }
    if (k.run == Calc_Weld_Throat_Stresses) {
      EXPECT_EQ(c_.sigma_s, 0.0) << k.what;
    }
    if (k.run == Calc_Weld_Resultant_Force) {
      EXPECT_EQ(c_.F_w_Ed, 0.0) << k.what;
    }
  }
  // Without forces a missing throat is no failure.
  Init_Weld_Connection(&c_);
  c_.l_eff = 100;
  EXPECT_EQ(Calc_Weld_Throat_Stresses(&c_, 2, nullptr), 0);
  EXPECT_EQ(Calc_Weld_Resultant_Force(&c_, 2, nullptr), 0);
}

TEST_F(WeldThroatForces, PrintedDerivations) {
  MemoryList list;
  auto run = [&](const char* title, int detail, auto set) {
    Print_Case(list, title, detail, set, [&](int level, std::FILE* file) {
      Calc_Weld_Throat_Stresses(&c_, level, file);
      Calc_Weld_Resultant_Force(&c_, level, file);
    });
  };
  auto two_sided = [](WeldConnection& c) {
    c.M_s_Ed = 500;
    c.V_p_Ed = 40000;
    c.V_s_Ed = 10000;
  };
  run("beidseitig", 2, two_sided);
  run("beidseitig", 1, two_sided);
  run("einseitig alt", 2, [](WeldConnection& c) {
    c.side = 1;
    c.M_p_Ed = 500;
  });
  run("einseitig, Zug", 2, [](WeldConnection& c) {
    c.side = 2;
    c.flags = kWeldEccentricity;
    c.M_p_Ed = 200;
  });
  run("einseitig, Druck", 2, [](WeldConnection& c) {
    c.side = 1;
    c.flags = kWeldEccentricity;
    c.N_Ed = -100000;
  });
  run("Stumpfnaht", 2, [](WeldConnection& c) {
    c.weld.kind = kWeldButt;
    c.weld.full_penetration = 1;
    c.weld.theta = 0;
    c.M_p_Ed = 100;
  });
  run("Schlitznaht", 2, [](WeldConnection& c) {
    c.weld.kind = kWeldSlot;
    c.V_p_Ed = 30000;
  });
  run("bezogene Kraefte", 2, [](WeldConnection& c) {
    c.force_mode = kWeldForcesPerLength;
    c.F_sigma_s = 300000;
    c.F_tau_s = 5;
    c.F_tau_p = 200000;
    c.F_resultant = 360555;
  });
  run("Spannungen", 1, [](WeldConnection& c) {
    c.force_mode = kWeldStresses;
    c.sigma_w_Ed = 80;
  });
  EXPECT_TRUE(testing_support::Matches_Golden_File(Ended(list), "tests/golden/weld_throat_forces.txt"));
}

}  // namespace
