/*
 * Drives Calc_Weld_Connection and the input check Check_Slot_Plug_Weld over hand-calculated welds
 * and compares numbers, status and printed German text. The tests change the fixture's connection
 * c_, run it and read the results back from the same record, so a second run without a reset
 * starts from what the first one left there. Three outcomes are kept apart: the return value,
 * result_flags together with U_max, and the printed verdict. The text is produced in code page 850
 * and compared as UTF-8.
 */
#include "connections/weld_connection_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "connections/tests/weld_fixture.h"
#include "testing/message_capture.h"

namespace {

using weld_test::MemoryList;
using weld_test::WeldFixture;

// text_ holds the output of the latest Run, so expectations on the text must stand before the next
// call.
class WeldConnectionCheck : public WeldFixture {
 protected:
  // Runs the check with a print list; the text (UTF-8) stays in text_.
  int Run(int detail, const char* label = "") {
    MemoryList list;
    const int result = Calc_Weld_Connection(&c_, list.file(), detail, 0, label);
    text_ = Utf8(list);
    return result;
  }
  bool Printed(const std::string& part) const { return text_.find(part) != std::string::npos; }
  // Satisfied and Not_Satisfied are not opposites: a run without forces can print neither verdict,
  // so tests ask for the one they mean.
  bool Satisfied() const { return Printed(Cp850_To_Utf8(Verdict_Satisfied())); }
  bool Not_Satisfied() const { return Printed(Cp850_To_Utf8(Verdict_Not_Satisfied())); }

  std::string text_;
};

TEST_F(WeldConnectionCheck, RibWeldWithForcesPerLength) {
  Set_Plates(20, 12);
  c_.weld.a = 5;
  c_.side = 1;
  c_.flags = kWeldDirectional;
  c_.force_mode = kWeldForcesPerLength;
  // Forces per length are in N/m: 300000 N/m = 300 N/mm, over a = 5 mm gives σ_s = 60 N/mm². In
  // the same way 200000 N/m gives τ_p = 40 N/mm².
  c_.F_sigma_s = 300000;
  c_.F_tau_p = 200000;
  c_.forces = c_.summary = 1;
  EXPECT_EQ(Run(1, "w"), 0);
  EXPECT_NEAR(c_.sigma_s, 60.0, 1e-9);
  EXPECT_NEAR(c_.tau_p, 40.0, 1e-9);
  EXPECT_NEAR(c_.sigma_1w_Ed, std::sqrt(60.0 * 60.0 + 3 * 40.0 * 40.0), 1e-9);  // 91.7
  EXPECT_NEAR(c_.U_max, 91.6515 / 360.0, 1e-5);                                  // 0.255
  EXPECT_TRUE(Printed("U╬\\w╬r = 0.255  <  1")) << text_;
  // The directional method has two conditions, the combined stress against 360 and the normal
  // stress alone against 259.2. Both are printed, and the larger one, 0.255, becomes U_max.
  EXPECT_TRUE(Printed("U╬\\w╬r = 0.231  <  1")) << text_;  // 60 / 259.2
  EXPECT_TRUE(Printed("maximale Ausnutzung U╬\\max╬r = 0.255  <  1")) << text_;
  EXPECT_TRUE(Satisfied()) << text_;
  EXPECT_EQ(c_.result_flags, 0);
  // The default weld has l_w = 130 with full length set, so no 2a = 10 mm is taken off for the
  // weld ends.
  EXPECT_EQ(c_.l_eff, 130.0);
  // At level 0 the satisfied verdict is not printed.
  EXPECT_EQ(Run(0, "w"), 0);
  EXPECT_FALSE(Satisfied()) << text_;
}

TEST_F(WeldConnectionCheck, TwoSidedFilletAtAnAngleIsTwoWelds) {
  Two_Sided_Tie(5);
  c_.weld.theta = 70;
  c_.flags = kWeldDirectional;
  c_.summary = 1;
  EXPECT_EQ(Run(2), 0);
  // The calculation runs once for 70° and once for the other face at 180° - 70° = 110°. The
  // caller's angle must be back in the record afterwards, or a repeated run would start from the
  // wrong face.
  EXPECT_EQ(c_.weld.theta, 70.0);
  EXPECT_TRUE(Printed("╬HSchweißnahtwinkel ┌ = 70.0°:\n")) << text_;
  EXPECT_TRUE(Printed("╬HSchweißnahtwinkel ┌ = 110.0°:\n")) << text_;
  // n = 500 N/mm at α = 35° and at α = 55°; the smaller α governs condition 1.
  const double degree = std::acos(-1.0) / 180.0;
  double U = 0;
  for (double alpha : {35.0, 55.0}) {
    // 100 kN over 100 mm and two welds is 500 N/mm for each. At α = 35° that gives σ = 57.4 and τ
    // = 81.9 N/mm², combined 153.0, and 153.0 / 360 = 0.425. At 55° the two stresses swap and the
    // result is 0.358.
    const double sigma = 500 * std::sin(alpha * degree) / 5;
    const double tau = 500 * std::cos(alpha * degree) / 5;
    U = std::max({U, std::sqrt(sigma * sigma + 3 * tau * tau) / 360.0, sigma / 259.2});
  }
  EXPECT_NEAR(c_.U_max, U, 1e-9);
  EXPECT_NEAR(U, 0.4251, 1e-4);
}

TEST_F(WeldConnectionCheck, SlotWeldsCarryShearOnly) {
  c_.weld.kind = kWeldSlot;
  c_.weld.d = 40;  // 4 t
  c_.weld.l = 100;
  // The normal force and the moment are given on purpose: the run has to clear them in the record
  // itself, not just leave them out of the sum.
  c_.N_Ed = 50000;
  c_.M_p_Ed = 100;
  c_.V_p_Ed = 60000;
  c_.side = 0;
  c_.forces = c_.summary = 1;
  EXPECT_EQ(Run(1), 0);
  EXPECT_EQ(c_.N_Ed, 0.0);
  EXPECT_EQ(c_.M_p_Ed, 0.0);
  // The two-sided setting 0 is turned into 1 as well, so the shear force is not shared between two
  // faces.
  EXPECT_EQ(c_.side, 1);
  EXPECT_TRUE(Printed("Schlitznähte können nur Schubkräfte V╬\\Ed╬r übertragen,  N╬\\Ed╬r und "
                      "M╬\\Ed╬r werden ignoriert\n"))
      << text_;
  // l_eff = 2 (l - d) = 120; F_w,Ed = 1000 · 60000 / 120 = 500 kN/m against 831.38 kN/m.
  EXPECT_EQ(c_.l_eff, 120.0);
  EXPECT_NEAR(c_.F_w_Ed, 500000, 1e-6);
  // The resistance uses the default throat a = 4: 207.846 N/mm² · 4 mm · 1000 = 831384 N/m, which
  // gives U = 0.601.
  EXPECT_NEAR(c_.U_max, 500000 / 831384.39, 1e-6);
  // A slot narrower than 4 t is an input error.
  c_.weld.d = 30;
  EXPECT_EQ(Run(1), 1);
  EXPECT_TRUE(Printed("Lochdurchmesser d = 30.0 mm < 4╬/.╬rt = 40.0 mm  ")) << text_;
  EXPECT_TRUE(Printed("Fehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden"))
      << text_;
  // An input error leaves -1 in U_max. A caller that tests only U_max < 1 would take this for a
  // verified weld, so result_flags has to be read too.
  EXPECT_EQ(c_.U_max, -1.0);
  EXPECT_EQ(c_.result_flags, kWeldNotVerified);
  EXPECT_TRUE(Not_Satisfied()) << text_;
}

TEST_F(WeldConnectionCheck, PlugWelds) {
  struct Case {
    double t, d, a;
    int error;
    const char* line;
  };
  // The limits are tried on both sides. The hole needs d ≥ t + 8 mm, and the required thickness
  // depends on the plate: a = t up to 16 mm, at least 16 mm above that, and at least t/2 above 32
  // mm. For t = 40, a = 20 passes and a = 19 fails.
  const Case cases[] = {
      {20, 28, 16, 0, "Dicke der Lochschweißung für t > 16 mm:  a = 16.0 mm ‗ 16.0 mm"},
      {20, 27, 16, 1, "Lochdurchmesser d = 27.0 mm < 8 mm + t = 28.0 mm"},
      {20, 28, 15, 1, "Dicke der Lochschweißung für t > 16 mm:  a = 15.0 mm < 16.0 mm"},
      {40, 48, 20, 0, "Dicke der Lochschweißung für t > 32 mm:  a = 20.0 mm ‗ t/2 = 20.0 mm"},
      {40, 48, 19, 1, "Dicke der Lochschweißung für t > 32 mm:  a = 19.0 mm < t/2 = 20.0 mm"},
      {12, 20, 12, 0, "Dicke der Lochschweißung für t ¾ 16 mm:  a = 12.0 mm = t = 12.0 mm"},
      {12, 20, 10, 1, "Dicke der Lochschweißung für t ¾ 16 mm:  a = 10.0 mm != t = 12.0 mm"},
  };
  // The capture collects the message boxes that refused input brings up during the loop.
  testing_support::MessageCapture boxes;
  for (const Case& k : cases) {
    Reset_Connection();
    Set_Plates(k.t, 10);
    c_.weld.kind = kWeldPlug;
    c_.weld.d = k.d;
    c_.weld.l = k.d;
    c_.weld.a = k.a;
    MemoryList list;
    EXPECT_EQ(Check_Slot_Plug_Weld(&c_, list.file(), 1, 1), k.error) << k.line;
    EXPECT_NE(Utf8(list).find(k.line), std::string::npos) << Utf8(list);
    // The check judges the thickness but does not correct it; a refused value stays as it was
    // entered.
    EXPECT_EQ(c_.weld.a, k.a);
  }
  // Four of the seven cases are errors, and the total matches one message for each of them.
  EXPECT_EQ(boxes.shown().size(), 4u);

  // Resistance of a circular plug weld d = 20 in a 12 mm plate: A_w = π d² / 4,
  // F_w,Rd = f_vw,d A_w / (π d) = f_vw,d d / 4 per length of the hole's edge.
  Reset_Connection();
  Set_Plates(12, 10);
  c_.weld.kind = kWeldPlug;
  c_.weld.d = 20;
  c_.weld.l = 20;
  c_.weld.a = 12;
  c_.V_p_Ed = 20000;
  c_.l_eff = 0;
  c_.forces = 1;
  EXPECT_EQ(Run(2), 0);
  // With l = d the straight part (l - d) · d drops out and the circle remains: π · 20² / 4 =
  // 314.16 mm², printed as 3.14 cm².
  EXPECT_NEAR(c_.A_w, std::acos(-1.0) * 100, 1e-9);
  // f_vw,d · d / 4 = 207.846 · 5 N/mm, times 1000 for N/m.
  EXPECT_NEAR(c_.F_w_Rd, 207.846097 * 5 * 1000, 0.01);
  EXPECT_TRUE(Printed("wirksame Schweißnahtfläche:  A╬\\w╬r = ╔╬/.╬rd²/4 + (l-d)╬/.╬rd = 3.14 cm²"))
      << text_;
  EXPECT_GT(c_.U_max, 0.0);

  // No strength under a force: the kind fails.
  c_.plate_1.material.f_u = 0;
  c_.plate_2.material.f_u = 0;
  // With the input check skipped the run gets as far as the resistance and fails there. The flags
  // then carry kWeldCalculationFailed in addition, while the slot weld's input error above sets
  // kWeldNotVerified alone.
  c_.skip_input_check = 1;
  EXPECT_EQ(Run(1), 1);
  EXPECT_EQ(c_.result_flags, kWeldNotVerified | kWeldCalculationFailed);
  EXPECT_EQ(c_.U_max, -1.0);
  EXPECT_TRUE(Printed("F╬\\w,Rd╬r = 0  ê  Nachweis wird nicht geführt " +
                      Cp850_To_Utf8(Mark_Exclaim_Red())))
      << text_;
}

TEST_F(WeldConnectionCheck, FillerPlate) {
  // U_max 0.8 from a given shear stress: a₀ = 3.2, a₁ = 3.2 / cos 45° = 4.53.
  c_.weld.a = 4;
  c_.filler = 1;
  c_.flags = kWeldDirectional;
  c_.force_mode = kWeldStresses;
  // A shear stress τ counts as √3 · τ in the combined stress, so this value (166.3 N/mm²) gives
  // exactly 0.8 · 360.
  c_.tau_p = 0.8 * 360 / std::sqrt(3.0);
  c_.forces = c_.summary = 1;
  c_.t_p = 6;
  EXPECT_EQ(Run(2), 0);
  EXPECT_NEAR(c_.U_max, 0.8, 1e-9);
  // The required throat scales with the utilisation: 0.8 · 4 mm = 3.2 mm.
  EXPECT_NEAR(c_.a_erf, 3.2, 1e-9);
  EXPECT_TRUE(Printed("separater Schweißnähte der Dicke 2 x a╬\\erf╬r = 2 x 3.2 mm.")) << text_;
  EXPECT_TRUE(Printed("a╬\\1╬r = a╬\\erf╬r/cos(┌/2) = 4.5 mm")) << text_;
  EXPECT_EQ(c_.result_flags, 0);
  EXPECT_TRUE(Satisfied());

  // Thin filler: the weld reaches through it, a_erf = (4.53 + 2) · cos 45° = 4.61 > 4.
  c_.t_p = 2;
  EXPECT_EQ(Run(1), 0);
  EXPECT_NEAR(c_.a_erf, (3.2 * std::sqrt(2.0) + 2) / std::sqrt(2.0), 1e-9);
  // The run itself succeeds and U_max stays below 1, yet the weld is not verified because 4.0 <
  // 4.61 mm. This failure shows in result_flags and in the verdict, not in the return value.
  EXPECT_EQ(c_.result_flags, kWeldNotVerified);
  EXPECT_NEAR(c_.U_max, 0.8, 1e-9);  // the throat's utilisation stays out of U_max
  EXPECT_TRUE(Printed("Nahtdicke a = 4.0 mm  <  a╬\\erf╬r = 4.6 mm  " +
                      Cp850_To_Utf8(Mark_Not_Ok())))
      << text_;
  EXPECT_TRUE(Not_Satisfied());

  // Without forces only the required throat, from a itself: (4 / cos 45° + 2) · cos 45° = 5.41.
  c_.forces = 0;
  EXPECT_EQ(Run(0), 0);
  EXPECT_TRUE(Printed("a╬\\erf╬r = 5.4 mm\n")) << text_;
  // A small utilisation still asks for 3 mm.
  c_.forces = 1;
  c_.t_p = 6;
  // Utilisation 0.1 would ask for just 0.1 · 4 = 0.4 mm, so the lower limit of 3 mm decides.
  c_.tau_p = 0.1 * 360 / std::sqrt(3.0);
  EXPECT_EQ(Run(2), 0);
  EXPECT_NEAR(c_.a_erf, 3.0, 1e-9);
}

TEST_F(WeldConnectionCheck, SkippedInputCheckKeepsTheLastLength) {
  Two_Sided_Tie(5);
  c_.skip_input_check = 1;
  // Two_Sided_Tie has set l_eff to 100, so the 50 must be written after it. A run that worked out
  // the length again would return 100 from l_w.
  c_.l_eff = 50;  // left from an earlier run
  EXPECT_EQ(Run(0), 0);
  EXPECT_EQ(c_.l_eff, 50.0);
  EXPECT_NEAR(c_.F_w_Ed, 1000000, 1e-6);  // 100 kN over 50 mm, two faces
}

// When no check is made there must be no satisfied verdict, whatever the reason. The return value
// and the verdict are separate: γ_M2 = 0 without forces still returns 1 but prints no verdict, and
// calculating nothing without forces is no error at all.
TEST_F(WeldConnectionCheck, ChecksThatAreNotMadeAreNoVerification) {
  struct Case {
    const char* what;
    // The setter gets the factors as well as the connection, because the connection only points to
    // them. Lambdas without captures convert to this plain function pointer.
    void (*set)(WeldConnection&, SafetyFactors&);
    int forces;
    int result;
    const char* line;  // red line, "" for none
  };
  const Case cases[] = {
      {"nothing to calculate, with forces",
       [](WeldConnection& c, SafetyFactors&) { c.flags = kWeldCalculateNothing; }, 1, 1, ""},
      {"nothing to calculate, without forces",
       [](WeldConnection& c, SafetyFactors&) { c.flags = kWeldCalculateNothing; }, 0, 0, ""},
      {"nothing to calculate needs no factors",
       [](WeldConnection& c, SafetyFactors& f) {
         c.flags = kWeldCalculateNothing;
         f.gamma_M2 = 0;
       },
       0, 0, ""},
      {"unknown kind", [](WeldConnection& c, SafetyFactors&) { c.weld.kind = 7; }, 1, 1, ""},
      {"no factors", [](WeldConnection& c, SafetyFactors&) { c.factors = nullptr; }, 1, 1,
       "Teilsicherheitsbeiwerte nicht gesetzt "},
      {"γ_M2 0", [](WeldConnection&, SafetyFactors& f) { f.gamma_M2 = 0; }, 1, 1,
       "╬HFehler╬r: └╬\\M2╬r ¾ 0 "},
      {"γ_M2 0 without input check",
       [](WeldConnection& c, SafetyFactors& f) {
         // 0.0005 is not zero but is treated as such, so the limit is a small tolerance and not an
         // exact comparison.
         f.gamma_M2 = 0.0005;
         c.skip_input_check = 1;
       },
       1, 1, "╬HFehler╬r: └╬\\M2╬r ¾ 0 "},
      {"γ_M2 0 without forces", [](WeldConnection&, SafetyFactors& f) { f.gamma_M2 = 0; }, 0, 1,
       "╬HFehler╬r: └╬\\M2╬r ¾ 0 "},
      {"thin plate", [](WeldConnection& c, SafetyFactors&) { c.plate_2.t = 3; }, 1, 1,
       "Blechdicke t╬\\2╬r = 3.0 mm < 4.0 mm"},
      {"no length", [](WeldConnection& c, SafetyFactors&) { c.weld.l_w = 0; }, 1, 1,
       "wirksame Nahtlänge = 0  ê  Kräfte nicht ermittelbar "},
  };
  for (const Case& k : cases) {
    // Besides giving a fresh weld, this points c_.factors at the fixture's factors again after the
    // case that sets it to null.
    Reset_Connection();
    Two_Sided_Tie(5);
    c_.forces = k.forces;
    c_.summary = 1;
    k.set(c_, factors_);
    EXPECT_EQ(Run(1), k.result) << k.what;
    if (*k.line) {
      EXPECT_TRUE(Printed(k.line)) << k.what << "\n" << text_;
    }
    if (k.result) {
      EXPECT_EQ(c_.U_max, -1.0) << k.what;
      EXPECT_TRUE(c_.result_flags & kWeldNotVerified) << k.what;
    }
    EXPECT_FALSE(Satisfied()) << k.what << "\n" << text_;
    EXPECT_EQ(Not_Satisfied(), k.forces == 1) << k.what << "\n" << text_;
    // Reset_Connection does not touch the factor values, so a changed γ_M2 would otherwise leak
    // into the cases that follow.
    factors_.gamma_M2 = 1.25;
  }
}

TEST_F(WeldConnectionCheck, InputCheckPreparesTheWeld) {
  // Penetration of a deep-penetration fillet weld a = 5 at 90°: at most a / cos 45° - a sin 45° =
  // 3.54; on both faces of a 10 mm part also (10 - 3) / 2 = 3.5.
  struct Case {
    int side;
    double penetration, expected;
  };
  const Case cases[] = {{1, 3.0, 3.0}, {1, 5.0, 2.5 * std::sqrt(2.0)}, {0, 5.0, 3.5}};
  for (const Case& k : cases) {
    Reset_Connection();
    c_.weld.a = 5;
    c_.weld.penetration = k.penetration;
    c_.side = k.side;
    EXPECT_EQ(Check_Slot_Plug_Weld(&c_, nullptr, 0, 0), 0);
    // Too much penetration is no error: the check returns 0 and lowers the value in the record.
    // The fillet limit alone gives 3.54, and on both faces the smaller 3.5 wins.
    EXPECT_NEAR(c_.weld.penetration, k.expected, 1e-9) << k.side << " " << k.penetration;
  }
  // A fully penetrated butt weld's effective throat is shown, the weld's own kept.
  Reset_Connection();
  Set_Plates(12, 15);
  c_.weld.kind = kWeldButt;
  c_.weld.full_penetration = 1;
  c_.weld.theta = 0;
  MemoryList list;
  EXPECT_EQ(Check_Slot_Plug_Weld(&c_, list.file(), 0, 1), 0);
  EXPECT_NE(Utf8(list).find("wirksame Nahtdicke a = min(t╬\\1╬r,t╬\\2╬r) = 12.0 mm\n"),
            std::string::npos)
      << Utf8(list);
  EXPECT_EQ(c_.weld.a, 4.0);
  // A short fillet weld is noted, not refused.
  Reset_Connection();
  // 20 mm is below both 30 mm and 6a = 24 mm. The remark that the weld carries no load is printed
  // even though the check returns 0.
  c_.weld.l_w = 20;
  MemoryList note;
  EXPECT_EQ(Check_Slot_Plug_Weld(&c_, note.file(), 0, 0), 0);
  EXPECT_NE(Utf8(note).find("statisch nicht wirksam"), std::string::npos);
}

TEST_F(WeldConnectionCheck, ButtWeldKinds) {
  // A partially penetrated two-sided butt weld at 70° is checked at 110° and at 70°.
  Two_Sided_Tie(3);
  Set_Plates(20, 20);
  c_.weld.kind = kWeldButt;
  c_.weld.theta = 70;
  c_.flags = kWeldDirectional;
  EXPECT_EQ(Run(2), 0);
  EXPECT_TRUE(Printed("Tragfähigkeit einer nicht durchgeschweißten Stumpfnaht")) << text_;
  // Comparing the positions fixes the order of the two runs: the 110° block is printed before the
  // 70° block.
  EXPECT_LT(text_.find("Schweißnahtwinkel ┌ = 110.0°"), text_.find("Schweißnahtwinkel ┌ = 70.0°"));
  EXPECT_EQ(c_.weld.theta, 70.0);
  // Fully penetrated in line: one run, no angle lines.
  c_.weld.full_penetration = 1;
  c_.weld.theta = 0;
  EXPECT_EQ(Run(2), 0);
  EXPECT_TRUE(Printed("Tragfähigkeit einer durchgeschweißten Stumpfnaht")) << text_;
  EXPECT_FALSE(Printed("Schweißnahtwinkel")) << text_;
  // A fully penetrated butt weld is as strong as the plate: 235 N/mm² with γ_M0 = 1.0, over the
  // full 20 mm, times 1000 for N/m. The throat a = 3 plays no part.
  EXPECT_NEAR(c_.F_w_Rd, 235.0 * 20 * 1000, 1e-6);
}

}  // namespace
