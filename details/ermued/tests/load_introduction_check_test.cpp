#include "details/ermued/load_introduction_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "details/ermued/checks/load_intro_run.h"
#include "position/crane_runway_records/crane_runway.h"
#include "details/ermued/rib_welds.h"
#include "details/ermued/tests/load_intro_position.h"
#include "details/ermued/tests/print_levels.h"
#include "position/load_tables.h"
#include "position/position_record.h"
#include "sections/profile_check.h"
#include "sections/tests/profile_fixtures.h"

namespace {

using crane_runway_test::Printed;
using sections_test::Rolled;
using sections_test::Test_Profile;
using sections_test::Welded;

using crane_runway_test::Contains;
using crane_runway_test::HE300B;
using crane_runway_test::Position;
using crane_runway_test::Row;

TEST(LoadIntroduction, WebPressureUnderTheLoadAndACombination) {
  // The combination at the web root of the HE 300 B: σ_x = -100 kNm · 104 mm / I_y = -41.3, and
  // τ over the web between the flanges, V_z/(h_w·t_w) with h_w = 300 − 2·19 = 262 mm (each flange
  // 5700 mm² ≥ 0.6·2882 mm², EN 1993-1-1 6.2.6(5)): 130 kN gives 45.1 N/mm², 260 kN 90.2 N/mm².
  // σ_v = (σ_x² + σ_oz² − σ_x·σ_oz + 3τ²)^½ with σ_oz = -100 kN/(11 · 154.12 mm) = -59.0:
  // U = 94.1/235 = 0.400 and 164.8/235 = 0.701.
  const struct {
    double V_z;
    const char* tau;  // the printed derivation of τ
    double u;
  } cases[] = {
      {130e3, "Í╬\\xz,Ed╬r = |V╬\\z,Ed╬r|/(h╬\\w╬r╬/.╬rt╬\\w╬r) = 45.1 N/mm²,  V╬\\z,Ed╬r = 130.0 kN,  "
              "h╬\\w╬r = 262.0 mm,  t╬\\w╬r = 11.0 mm\n", 0.400},
      {260e3, "Í╬\\xz,Ed╬r = |V╬\\z,Ed╬r|/(h╬\\w╬r╬/.╬rt╬\\w╬r) = 90.2 N/mm²,  V╬\\z,Ed╬r = 260.0 kN,  "
              "h╬\\w╬r = 262.0 mm,  t╬\\w╬r = 11.0 mm\n", 0.701},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.V_z);
    Position pos(HE300B());
    pos.li().check_uls = 1;
    pos.loads().F_z_Ed_uls = 100e3;
    pos.loads().s_s = 62.12;  // the spread of an HE 280 A bearer
    pos.Set_Rows({Row(0, 0, 0)}, {Row(0, 100e6, c.V_z)});
    const std::string text = pos.Run(2);
    EXPECT_EQ(pos.result, 0) << Cp850_To_Utf8(text);
    // s_w = s_s + 2 t_f + 2 r; σ_oz = -100 kN/(11 · 154.12 mm) against 235.
    EXPECT_TRUE(Contains(text, "s╬\\w╬r = l╬\\eff╬r + 2╬/.╬rr = 154.1 mm"_cp)) << Cp850_To_Utf8(text);
    EXPECT_TRUE(Contains(text, "= -59.0 N/mm²"_cp)) << Cp850_To_Utf8(text);
    EXPECT_TRUE(Contains(text, "U = 0.251"));
    EXPECT_TRUE(Contains(text, "╠╬\\x,Ed╬r = -41.3 N/mm²"_cp)) << Cp850_To_Utf8(text);
    EXPECT_TRUE(Contains(text, Utf8_To_Cp850(c.tau))) << Cp850_To_Utf8(text);
    const double s_x = -41.32, s_oz = -100e3 / (11 * 154.12), tau = c.V_z / (262.0 * 11.0);
    const double sigma_v = std::sqrt(s_x * s_x + s_oz * s_oz - s_x * s_oz + 3 * tau * tau);
    EXPECT_NEAR(pos.ultimate_results[0].u_point_uls, sigma_v / 235.0, 2e-3);
    EXPECT_NEAR(pos.ultimate_results[0].u_point_uls, c.u, 5e-4);
    EXPECT_DOUBLE_EQ(pos.ultimate_results[0].u, pos.ultimate_results[0].u_point_uls);
    EXPECT_DOUBLE_EQ(pos.li().max_u_web, pos.ultimate_results[0].u_point_uls);
    EXPECT_DOUBLE_EQ(pos.p->max_utilisation, pos.li().max_u);
    EXPECT_TRUE(Contains(text, "Maximale Ausnutzung: max U╬\\GZT╬r = "_cp));
  }
}

// The final line of the web pressure is the largest utilisation of its part: the load alone
// above the combination. HE 300 B, F_z,Ed 100 kN on s_w 154.12 mm: σ_oz = -100000/(11·154.12) =
// -58.98 N/mm², U = 58.98/235 = 0.251; the combination M_y,Ed 10 kNm at the web root (z 104 mm,
// I_y 25165.9 cm⁴): σ_x = -4.13 N/mm², σ_v = (4.13² + 58.98² − 4.13·58.98)^½ = 57.03 N/mm²,
// U = 0.243.
TEST(LoadIntroduction, TheFinalLineOfThePartTakesTheLoadAlone) {
  Position pos(HE300B());
  pos.li().check_uls = 1;
  pos.loads().F_z_Ed_uls = 100e3;
  pos.loads().s_s = 62.12;
  pos.Set_Rows({Row(0, 0, 0)}, {Row(0, 10e6, 0)});
  const std::string text = pos.Run(1);
  EXPECT_EQ(pos.result, 0) << Cp850_To_Utf8(text);
  EXPECT_TRUE(Contains(text, "ê  U = 0.251"_cp)) << Cp850_To_Utf8(text);
  EXPECT_TRUE(Contains(text, "ê  U = 0.243"_cp)) << Cp850_To_Utf8(text);
  EXPECT_TRUE(Contains(text, "Maximale Ausnutzung: max U╬\\GZT╬r = 0.251"_cp)) << Cp850_To_Utf8(text);
  EXPECT_NEAR(pos.li().max_u, 0.251, 5e-4);
}

TEST(LoadIntroduction, HighStrengthBoltsOfTheRail) {
  Position pos(HE300B());
  pos.Crane_Runway();
  pos.p->crane_runway.fixing = 0;
  pos.li().check_uls = 1;
  pos.loads().F_z_Ed_uls = 1e3;
  pos.loads().H_Ed_uls = 20e3;
  pos.loads().s_s = 100;
  const std::string text = pos.Run(1);
  EXPECT_EQ(pos.result, 0) << Cp850_To_Utf8(text);
  EXPECT_TRUE(Contains(text, "Nachweis gegen Abscheren und Lochleibung der HV-Schrauben"));
  // H/2 = 10 kN per bolt against F_v,Rd = 0.6 · 800 · 201 / 1.25 = 77.21 kN (bearing 101.33 kN).
  EXPECT_NEAR(pos.li().max_u, 10.0 / 77.21, 1e-3);
}

TEST(LoadIntroduction, RailWelds) {
  Position pos(HE300B());
  pos.Crane_Runway();
  pos.li().check_uls = 1;
  pos.loads().F_z_Ed_uls = 100e3;
  pos.loads().H_Ed_uls = 10e3;
  pos.loads().s_s = 69.1;
  const std::string text = pos.Run(1);
  EXPECT_EQ(pos.result, 0) << Cp850_To_Utf8(text);
  EXPECT_TRUE(Contains(text, "Schienenschweißnähte an der Flanschaußenkante"_cp)) << Cp850_To_Utf8(text);
  EXPECT_TRUE(Contains(text, "N╬\\Ed╬r = -F╬\\z,Ed╬r/2 = -50.0 kN,  V╬\\Ed╬r = -H╬\\Ed╬r/2 = -5.0 kN"_cp))
      << Cp850_To_Utf8(text);
  EXPECT_TRUE(Contains(text, "N╬\\Ed╬r = -50.0 kN (s.o.),  V╬\\Ed╬r = H╬\\Ed╬r/2 = 5.0 kN"_cp));
  // σ⊥ 61.4, τ⊥ 40.9 on a throat of 5 over 69.1 mm: σ_1,w,Ed 93.8 against f_u/(β_w γ_M2) = 360.
  EXPECT_NEAR(pos.li().max_u, 93.8 / 360.0, 1e-3);

  // Intermittent staggered welds: k = s_s / l_w, V_Ed = -k · H_Ed.
  pos.p->crane_runway.fixing = 3;
  pos.p->crane_runway.weld_length = 50;
  pos.loads().s_s = 200;
  const std::string staggered = pos.Run(2);
  EXPECT_TRUE(Contains(staggered, "(unterbrochene Nähte, versetzte Anordnung)"_cp));
  EXPECT_TRUE(Contains(staggered, "V╬\\Ed╬r = -4.00╬/.╬rH╬\\Ed╬r = -40.0 kN"_cp))
      << Cp850_To_Utf8(staggered);
}

TEST(LoadIntroduction, BendingGirderLoadedBelowIsCheckedTurnedOver) {
  Position pos(Welded(Test_Profile(kIProfile, 600, 10, 300, 20, 200, 15), 5, 4));
  pos.li().check_uls = 1;
  pos.li().load_kind = kLoadOther;
  pos.loads().bottom_flange = 1;
  pos.loads().F_z_Ed_uls = 80e3;
  pos.loads().s_s = 100;
  pos.Set_Rows({Row(0, 0, 0)}, {Row(0, 100e6, 50e3)});
  const ProfileRecord girder = pos.p->girder;
  const TransverseLoads loads = pos.loads();
  const std::vector<LoadCombinationRow> rows = pos.ultimate_rows;
  const std::string text = pos.Run(2);
  EXPECT_EQ(pos.result, 0) << Cp850_To_Utf8(text);
  // The combination is printed with the user's signs.
  EXPECT_TRUE(Contains(text, "M╬\\y,Ed╬r = 100.0 kNm, V╬\\z,Ed╬r = 50.0 kN"_cp)) << Cp850_To_Utf8(text);
  // The flange under the load is the bottom one: s_w = s_s + 2 · 15.
  EXPECT_TRUE(Contains(text, "s╬\\w╬r = l╬\\eff╬r = 130.0 mm"_cp));
  EXPECT_EQ(std::memcmp(&pos.p->girder, &girder, sizeof girder), 0);
  EXPECT_EQ(std::memcmp(&pos.loads(), &loads, sizeof loads), 0);
  EXPECT_EQ(std::memcmp(pos.ultimate_rows.data(), rows.data(), sizeof rows[0]), 0);
}

TEST(LoadIntroduction, NoLoadNoCheck) {
  Position pos(HE300B());
  pos.li().check_uls = pos.li().check_sls = pos.li().check_transverse = 1;
  const std::string text = pos.Run(1);
  EXPECT_EQ(pos.result, 0);
  EXPECT_TRUE(Contains(text, "keine Belastung: Berechnung nicht durchgeführt"_cp)) << Cp850_To_Utf8(text);
  EXPECT_FALSE(Contains(text, "Querlastbeulen"));
  EXPECT_EQ(pos.li().max_u, 0.0);
}

TEST(LoadIntroduction, FailedCombinationAtTheBottomFlangeMarksTheResult) {
  Position pos(HE300B());
  pos.Crane_Runway();
  pos.li().check_uls = pos.li().check_transverse = 1;
  pos.loads().bottom_flange = 1;
  pos.loads().F_z_Ed_uls = 50e3;
  pos.loads().n_y = 30;
  pos.loads().s_s = 695.2;
  // The second combination's bottom-flange stress reaches σ_Rd: its check is not possible.
  pos.Set_Rows({Row(0, 0, 0)}, {Row(0, 500e6, 0), Row(0, 20e6, 0), Row(0, 0, 0)});
  const std::string text = pos.Run(1);
  EXPECT_EQ(pos.result, 1) << Cp850_To_Utf8(text);
  EXPECT_GT(pos.ultimate_results[1].u_point_uls, 0.001);
  EXPECT_EQ(pos.ultimate_results[0].u_point_uls, -1.0);
  EXPECT_EQ(pos.li().max_u_web, -1.0);
  EXPECT_EQ(pos.li().max_u, -1.0);
  EXPECT_EQ(pos.p->max_utilisation, -1.0);
  EXPECT_TRUE(Contains(text, "Unterflanschtragfähigkeit (GZT)"_cp));
  // A maximum that marks a failed check is no success, and no figure: it says it was not computed.
  EXPECT_TRUE(Contains(text, std::string("max U╬\\GZT╬r nicht ermittelbar "_cp) + Mark_Exclaim_Red()))
      << Cp850_To_Utf8(text);
  EXPECT_FALSE(Contains(text, "-1.000")) << Cp850_To_Utf8(text);
  // A crane runway loaded below has no patch buckling.
  EXPECT_FALSE(Contains(text, "Querlastbeulen"));
}

TEST(LoadIntroduction, RibsCarryTheLoadOrPartOfIt) {
  const ProfileRecord girder = HE300B();
  for (const double F : {100e3, 1000e3}) {
    Position pos(girder);
    DetailsPosition& p = *pos.p;
    p.transverse_stiffeners = 1;
    p.transverse_spacing = 2000;
    p.transverse_section.type = kFlatBar;
    p.transverse_section.h = 120;  // b_st
    p.transverse_section.t_w = 20;
    p.transverse_cut_out = 30;
    p.transverse_weld_flange = p.transverse_weld_web = 5;
    pos.li().with_ribs = 1;
    pos.li().check_uls = 1;
    pos.loads().F_z_Ed_uls = F;
    pos.loads().s_s = 60;
    const std::string text = pos.Run(1);
    // The rib check on its own.
    PlateRecord rib;
    Init_Plate(&rib);
    Copy_Material(&p.girder.material, &rib.material);
    rib.t = 20;
    rib.b = 120;
    double U_R = 0, F_w = 0;
    ProfileRecord g = p.girder;
    Check_Rib_Welds(&g, kRibCompression, kRibBothSections, kWeldMethodDirectional, F, 2, &rib, 30,
                    5, 5, 0, 0, 0, 1.0, 1.25, &U_R, &F_w, nullptr, 0);
    char line[200];
    if (U_R < 1.0) {
      EXPECT_NEAR(pos.li().u_ribs, U_R, 1e-12);
      std::snprintf(line, sizeof line, "Ausnutzung der Rippen  U╬\\R╬r = %.3lf"_cp, U_R);
      EXPECT_TRUE(Contains(text, line)) << Cp850_To_Utf8(text);
      std::snprintf(line, sizeof line, "reduzierte Querbelastung F╬\\z,Ed╬r = %.1lf kN"_cp, F_w / 1000);
      EXPECT_TRUE(Contains(text, line)) << Cp850_To_Utf8(text);
    } else {
      EXPECT_EQ(pos.li().u_ribs, 1.0);
      std::snprintf(line, sizeof line, "(F╬\\R╬r = %.1lf kN  ê  U╬\\R╬r = 1"_cp, F / U_R / 1000);
      EXPECT_TRUE(Contains(text, line)) << Cp850_To_Utf8(text);
      const double rest = F * (1 - 1 / U_R);
      std::snprintf(line, sizeof line, "bleibt F╬\\z,Ed╬r = %.1lf+%.1lf = %.1lf kN.\n"_cp, F_w / 1000,
                    rest / 1000, (F_w + rest) / 1000);
      EXPECT_TRUE(Contains(text, line)) << Cp850_To_Utf8(text);
    }
    // A bending girder with ribs has no flange-bending or shear-buckling check.
    EXPECT_FALSE(Contains(text, "Querschnitt beulgefährdet"_cp));
  }
}

TEST(LoadIntroduction, PatchBucklingBlock) {
  struct Case {
    int stiffeners;
    int with_ribs;
    int full_height;
    int location;
    bool block;
    const char* note;  // printed at detail 2, or null
  };
  const Case cases[] = {
      {0, 0, 0, 0, true, "Beulfeldlänge nicht definiert, wird gesetzt zu a = 100╬/.╬rh╬\\w╬r"},
      {0, 0, 0, 2, true, nullptr},
      {1, 1, 0, 0, true, "Quersteifen zum Lastabtrag nicht wirksam (nicht zwischenliegend)"},
      {1, 1, 1, 0, false, nullptr},
  };
  for (const Case& c : cases) {
    Position pos(Welded(Test_Profile(kIProfile, 1040, 10, 300, 20, 300, 20), 5, 5));
    DetailsPosition& p = *pos.p;
    p.transverse_stiffeners = c.stiffeners;
    p.transverse_spacing = 2000;
    p.transverse_section.type = kFlatBar;
    p.transverse_section.h = 140;
    p.transverse_section.t_w = 12;
    p.transverse_section.b_fo = c.full_height ? 0 : 600;
    pos.li().with_ribs = c.with_ribs;
    pos.li().full_height_ribs = c.full_height;
    pos.li().location = c.location;
    pos.li().end_distance = 100;
    pos.li().check_transverse = 1;
    pos.loads().F_z_Ed_uls = 100e3;
    pos.loads().s_s = 100;
    const std::string text = pos.Run(2);
    EXPECT_EQ(Contains(text, "Querlastbeulen (GZT)"), c.block) << c.location << Cp850_To_Utf8(text);
    if (c.note != nullptr) {
      EXPECT_TRUE(Contains(text, Utf8_To_Cp850(c.note))) << Cp850_To_Utf8(text);
    }
    EXPECT_FALSE(Contains(text, "Beulfeldlänge") && c.location == 2);
    if (c.block) {
      EXPECT_GT(pos.li().u_patch, 0.001);
      EXPECT_DOUBLE_EQ(pos.li().max_u, pos.li().u_patch);
    }
  }
}

TEST(LoadIntroduction, InteractionOfTransverseLoadAndEquivalentStress) {
  struct Case {
    double eta_2, eta_1, u;
  };
  const Case cases[] = {
      {0.9, 0.75, 1.5 / 1.4},      // "nicht ok"
      {0.7605, 0.8, 1.0},          // η_2 + 0.8 η_1 = 1.4005: within the limit
      {1.4, 0.01, 1.408 / 1.4},    // beyond it
      {0.5, 0.5, 0.9 / 1.4},
  };
  for (const Case& c : cases) EXPECT_NEAR(Patch_Interaction(c.eta_2, c.eta_1), c.u, 1e-12);

  // In the position: η_1 from the web root, η_2 from patch buckling.
  Position pos(Welded(Test_Profile(kIProfile, 1040, 10, 300, 20, 300, 20), 5, 5));
  pos.li().check_uls = pos.li().check_transverse = 1;
  pos.loads().F_z_Ed_uls = 200e3;
  pos.loads().s_s = 100;
  pos.Set_Rows({Row(0, 0, 0)}, {Row(0, 500e6, 200e3)});
  const std::string text = pos.Run(1);
  const LoadIntroParams& li = pos.li();
  ASSERT_GT(li.u_patch, 0.001);
  ASSERT_GT(li.max_u_web, 0.001);
  EXPECT_NEAR(li.u_interaction, Patch_Interaction(li.u_patch, li.max_u_web), 1e-12);
  EXPECT_TRUE(Contains(text, "(┴╬\\2╬r + 0.8╬/.╬r┴╬\\1╬r) / 1.4 = "_cp)) << Cp850_To_Utf8(text);
}

// η_1 of a girder of class 4 from its effective section (EN 1993-1-5 4.6), of one of class 1 to 3
// from its gross elastic section. The welded I 1000 × 8 of S235 with flanges 300 × 20 (top) and
// 200 × 20 (bottom), welds not counted, under N_Ed = −2000 kN and M_y,Ed = 100 kNm:
//   gross: A = 6000 + 4000 + 960·8 = 17680 mm², z_s = 7860000/17680 = 444.57 mm, I_y = 293683.6 cm⁴;
//   web 960/8 = 120 > 62.3 (ψ = 0.74, raised by √(235/127.6)): class 4.
//   A_eff under uniform compression: σ_cr = 4·189805·(8/960)² = 52.72 N/mm², λ_p = (235/52.72)^½
//   = 2.1112, ρ = (λ_p − 0.22)/λ_p² = 0.42430, the web's middle 960·(1 − ρ) = 552.67 mm drops
//   out: A_eff = 17680 − 552.67·8 = 13258.62 mm², its centroid (7860000 − 4421.38·500)/13258.62
//   = 426.09 mm: e_N = −18.48 mm.
//   W_eff under bending alone: ψ = −535.43/424.57 = −1.261, k_σ = 5.98·(1 − ψ)² = 30.57,
//   λ_p = 0.764, ρ = 1.14 → 1: the web stays whole, I_eff = I_y, z_s,eff = 444.57 mm, and W_eff
//   at the extreme fibre farthest from the effective centroid (EN 1993-1-1 6.2.5(2), W_eff,min)
//   = 293683.6/max(44.457, 55.543) = 5287.50 cm³, the gross W_el: a class-4 M_Rd is never above
//   the gross elastic one.
//   η_1 = 2000/(13258.62·235/1000) + |100 − (−2000)·(−0.01848)|/(5287.50·235/10⁶)
//       = 2000/3115.8 + 63.03/1242.6 = 0.6419 + 0.0507 = 0.693,
//   where the gross section gives 2000/4154.8 + 100/1242.6 = 0.562.
TEST(LoadIntroduction, InteractionOfAClass4GirderTakesItsEffectiveSection) {
  Position pos(Welded(Test_Profile(kIProfile, 1000, 8, 300, 20, 200, 20), 0, 0));
  pos.li().check_uls = pos.li().check_transverse = 1;
  pos.loads().F_z_Ed_uls = 100e3;
  pos.loads().s_s = 100;
  pos.Set_Rows({Row(0, 0, 0)}, {Row(-2000e3, 100e6, 100e3)});
  const std::string text = pos.Run(1);
  const LoadIntroParams& li = pos.li();
  ASSERT_GT(li.u_patch, 0.001) << Cp850_To_Utf8(text);
  ASSERT_GT(li.max_u_web, 0.001) << Cp850_To_Utf8(text);
  const double eta_1 = 2000e3 / (13258.62 * 235.0) + (100e6 - 2000e3 * 18.484) / (5287500.0 * 235.0);
  EXPECT_NEAR(eta_1, 0.693, 0.0005);
  EXPECT_NEAR(li.u_interaction, Patch_Interaction(li.u_patch, std::max(li.max_u_web, eta_1)),
              5e-4)
      << Cp850_To_Utf8(text);
  EXPECT_TRUE(Contains(text, "┴╬\\N,M╬r = |N╬\\Ed╬r|/N╬\\Rd╬r + |M╬\\y,Ed╬r - N╬\\Ed╬r╬/.╬re╬\\N╬r|/M╬\\Rd╬r = 0.693"_cp))
      << Cp850_To_Utf8(text);
  EXPECT_TRUE(Contains(text, "A╬\\eff╬r = 132.59 cm²,  e╬\\N╬r = -18.48 mm"_cp))
      << Cp850_To_Utf8(text);
  EXPECT_TRUE(Contains(text, "W╬\\eff╬r = I╬\\y,eff╬r/max(z╬\\s,eff╬r, h-z╬\\s,eff╬r) = 5287.50 cm·"_cp))
      << Cp850_To_Utf8(text);
  EXPECT_TRUE(Contains(text, "M╬\\Rd╬r = W╬\\eff╬r╬/.╬rf╬\\y╬r/└╬\\M0╬r = 1242.6 kNm"_cp))
      << Cp850_To_Utf8(text);
  EXPECT_TRUE(Contains(text, "N╬\\Rd╬r = A╬\\eff╬r╬/.╬rf╬\\y╬r/└╬\\M0╬r = 3115.8 kN"_cp))
      << Cp850_To_Utf8(text);

  // Under M_y,Ed = 100 kNm alone the girder is of class 3 at most: the gross section stands.
  pos.Set_Rows({Row(0, 0, 0)}, {Row(0, 100e6, 100e3)});
  const std::string gross = pos.Run(1);
  EXPECT_TRUE(Contains(gross, "N╬\\Rd╬r = A╬/.╬rf╬\\y╬r/└╬\\M0╬r = 4154.8 kN"_cp)) << Cp850_To_Utf8(gross);
  EXPECT_FALSE(Contains(gross, "A╬\\eff╬r"_cp)) << Cp850_To_Utf8(gross);
}

TEST(LoadIntroduction, RunningMaximumKeepsAFailure) {
  double m = 0.0;
  EXPECT_TRUE(Raise_Result(m, 0.5));
  EXPECT_FALSE(Raise_Result(m, 0.3));
  EXPECT_TRUE(Raise_Result(m, -1.0));
  EXPECT_FALSE(Raise_Result(m, 2.0));
  EXPECT_EQ(m, -1.0);
}

TEST(LoadIntroduction, OutputModes) {
  struct Case {
    int result_detail;
    int choice;
    bool table;
    const char* full;  // the combination printed in full
  };
  const Case cases[] = {
      {3, -3, true, "Lk 3"},
      {3, 1, true, "Lk 2"},
      {4, 0, false, "Lk 2"},
  };
  for (const Case& c : cases) {
    Position pos(HE300B());
    pos.li().check_uls = 1;
    pos.loads().F_z_Ed_uls = 50e3;
    pos.loads().s_s = 100;
    pos.p->print_options.result_detail = c.result_detail;
    pos.p->print_options.tabular_detail = c.choice;
    pos.Set_Rows({Row(0, 0, 0)}, {Row(0, 20e6, 10e3), Row(0, 120e6, 50e3), Row(0, 60e6, 30e3)});
    const std::string text = pos.Run(1);
    EXPECT_EQ(Contains(text, "#SHOWTABLE"), c.table) << c.result_detail;
    const char* suffix = c.result_detail == 4 ? " (maßgebend)"
                         : c.choice > 0       ? " (maßgebend, detaillierte Ausgabe)"
                                              : " (detaillierte Ausgabe)";
    const std::string heading = std::string(c.full) + "╬r: ";
    EXPECT_TRUE(Contains(text, Utf8_To_Cp850(heading))) << Cp850_To_Utf8(text);
    EXPECT_TRUE(Contains(text, Utf8_To_Cp850(suffix))) << Cp850_To_Utf8(text);
    // The governing combination is the second.
    EXPECT_GT(pos.ultimate_results[1].u, pos.ultimate_results[2].u);
  }
}

TEST(LoadIntroduction, AllowableStressNotDeterminable) {
  struct Case {
    bool crane_below;
    const char* message;
  };
  const Case cases[] = {{false, "zulässige Spannung nicht ermittelbar"},
                        {true, "zulässige Spannung nicht berechnenbar"}};
  for (const Case& c : cases) {
    Position pos(HE300B());
    if (c.crane_below) {
      pos.Crane_Runway();
      pos.loads().bottom_flange = 1;
      pos.loads().n_y = 30;
    }
    pos.li().check_uls = pos.li().check_sls = 1;
    pos.loads().F_z_Ed_uls = pos.loads().F_z_Ed = 50e3;
    pos.loads().s_s = 100;
    pos.p->safety_factors.gamma_M0 = 0.0;
    const std::string text = pos.Run(1);
    EXPECT_EQ(pos.result, 1);
    EXPECT_EQ(pos.li().max_u, -1.0);
    EXPECT_TRUE(Contains(text, Utf8_To_Cp850(c.message))) << Cp850_To_Utf8(text);
    // The serviceability check of the same call is not made.
    EXPECT_FALSE(Contains(text, "(GZG)")) << Cp850_To_Utf8(text);
  }
}

TEST(LoadIntroduction, WebBendingStressWithoutStiffenersEndsTheWebCheck) {
  Position pos(HE300B());
  pos.Crane_Runway();
  pos.p->crane_runway.fixing = 0;
  pos.li().check_uls = 1;
  pos.loads().F_z_Ed_uls = 100e3;
  pos.loads().e_y = 10;
  pos.loads().s_s = 100;
  const std::string text = pos.Run(1);
  EXPECT_EQ(pos.result, 1);
  EXPECT_FALSE(Contains(text, "Radlastpressung"));
}

}  // namespace
