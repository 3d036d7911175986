#include "details/ermued/fatigue_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "codepage/codepage.h"
#include "details/ermued/fatigue_model.h"
#include "position/crane_runway_records/fatigue_params.h"
#include "details/ermued/tests/print_levels.h"
#include "details/ermued/wheel_loads.h"
#include "position/load_tables.h"
#include "position/position_record.h"
#include "sections/profile_check.h"
#include "sections/tests/profile_fixtures.h"
#include "testing/golden.h"

namespace {

using crane_runway_test::Printed;
using crane_runway_test::Printed_At_Levels;
using sections_test::Rolled;
using sections_test::Test_Profile;
using testing_support::Matches_Golden_File;

// The rolled girder h 390, b 300, t_w 11, t_f 19, r 27 of S235 with the flat rail 50 × 30 worn by
// 25 %, shear-fixed by continuous welds a_w 5, crane class S2, γ_Mf 1.15, a wheel of 79.6 kN on
// the top flange and the two rows M_y = 100.3 and -20.1 kNm.
struct Fixture {
  explicit Fixture(std::vector<double> moments = {100.3e6, -20.1e6}, bool crane = true)
      : p(std::make_unique<DetailsPosition>()) {
    std::memset(static_cast<void*>(p.get()), 0, sizeof *p);
    Init_Details_Position(p.get());
    p->girder = Rolled(Test_Profile(kHProfile, 390, 11, 300, 19, 300, 19), 27, 0);
    Check_Profile(&p->girder, nullptr, 0, nullptr);
    FatigueParams& f = p->fatigue;
    f.gamma_mf_standard = 0;
    f.gamma_mf = 1.15;
    Reset_Load_Tables(p.get(), static_cast<int>(moments.size()));
    if (crane) {
      p->crane_runway_flag = 1;
      Set_Crane_Runway_Defaults(&p->crane_runway);
      p->transverse_loads.F_z_Ed = 79.6e3;
      p->transverse_loads.s_s =
          Calc_Rail_Effective_Length(&p->girder, &p->crane_runway, nullptr, 0) - 2 * 19.0;
    }
    Update_Damage_Equivalence_Factors(&f, crane ? &p->crane_runway : nullptr, nullptr);
    for (std::size_t k = 0; k < moments.size(); ++k) p->main_rows[k].M_y_Ed = moments[k];
    EXPECT_EQ(Setup_Notch_Points(p.get()), 0);
  }
  ~Fixture() { Release_Details_Position(p.get()); }
  DetailsPosition* operator->() { return p.get(); }
  std::unique_ptr<DetailsPosition> p;
};

// The model of the position with its rows, checked without print list.
struct CheckedModel {
  explicit CheckedModel(Fixture& fixture) : m(std::make_unique<FatigueModel>()) {
    DetailsPosition& p = *fixture.p;
    Build_Fatigue_Model(&p, m.get());
    rows.resize(p.main_count);
    for (int k = 0; k < p.main_count; ++k) {
      rows[k].values[2] = p.main_rows[k].M_y_Ed;
      rows[k].values[0] = p.main_rows[k].N_Ed;
    }
    m->combinations = rows.data();
    m->combination_count = p.main_count;
    result = Check_Fatigue(m.get(), nullptr, 0, 0);
  }
  std::unique_ptr<FatigueModel> m;
  std::vector<CombinationStresses> rows;
  int result = -1;
};

TEST(FatigueCheck, CraneRunwayGirder) {
  Fixture fixture;
  DetailsPosition& p = *fixture.p;
  EXPECT_NEAR(p.fatigue.lambda_sigma, 0.315, 1e-12);
  EXPECT_NEAR(p.fatigue.lambda_sigma_plus, 0.397, 1e-12);
  EXPECT_NEAR(p.fatigue.lambda_tau_plus, 0.575, 1e-12);
  EXPECT_NEAR(p.transverse_loads.s_s, 69.1, 0.05);
  CheckedModel checked(fixture);
  ASSERT_EQ(checked.result, 0);
  const FatigueModel& m = *checked.m;
  // σ_oz at the rail toe, the rail weld and the web below the fillet.
  EXPECT_NEAR(m.local_stresses[21], -44.9, 0.05);   // the toe on the flange: the web value
  EXPECT_NEAR(m.local_stresses[20], -115.2, 0.05);  // the rail weld root
  const NotchRecord& top = m.notches[0];
  EXPECT_NEAR(top.dsigma_x_ed, 52.09, 52.09 * 0.005);
  EXPECT_NEAR(top.u_sigma_x, 0.118, 0.0005);
  const NotchRecord& toe = m.notches[21];
  EXPECT_NEAR(toe.u_sigma_x, 0.214, 0.0005);
  const NotchRecord& root = m.notches[20];
  EXPECT_NEAR(root.dsigma_z_f, 45.7, 0.05);
  EXPECT_NEAR(root.dsigma_z_rd / m.gamma_mf, 34.8, 0.05);
  EXPECT_NEAR(root.u_sigma_z, 1.314, 0.0005);
  EXPECT_NEAR(root.u_tau, 0.381, 0.0005);

  ASSERT_EQ(Run_Fatigue_Check(&p, nullptr, 1), 0);
  EXPECT_EQ(p.fatigue.governing_point, 21);
  EXPECT_NEAR(p.fatigue.max_utilisation, 1.314, 0.0005);
  EXPECT_NEAR(p.fatigue.points[0].utilisation, 0.118, 0.0005);
}

// An underslung crane on a rolled girder (b_fu 300, t_w 10, t_fu 20, the wheel at n = 72.5:
// μ = 0.5, F 100 kN): the crane-runway point under the wheel takes σ_ux(1) = 371.3 and σ_uy(1) =
// 323.3 N/mm²; its transverse utilisation 0.397·323.3·1.15/160 = 0.923 governs over
// 0.315·371.3·1.15/160 = 0.841, doubled for two wheels closer than 450 mm.
// The rolled girder h 400, t_w 10, b_fu 300, t_fu 20 of the fixture under the wheels of an
// underslung crane, 100 kN at n = 72.5 mm, a_R apart, with their local bottom-flange stresses.
void Underslung_Crane(DetailsPosition& p, double a_R) {
  p.girder = Rolled(Test_Profile(kHProfile, 400, 10, 300, 20, 300, 20), 27, 0);
  Check_Profile(&p.girder, nullptr, 0, nullptr);
  TransverseLoads& t = p.transverse_loads;
  t.bottom_flange = 1;
  t.F_z_Ed = 100e3;
  t.n_y = 72.5;
  t.a_R = a_R;
  Calc_Bottom_Flange_Stresses(&p.girder, t.n_y, t.a_R, t.F_z_Ed, 0, &p.local_stresses[0],
                              &p.local_stresses[3], nullptr, 0);
}

TEST(FatigueCheck, UnderslungCraneCountsTheTransverseStress) {
  for (double a_R : {1000.0, 300.0}) {
    Fixture fixture({0.0}, true);
    DetailsPosition& p = *fixture.p;
    Underslung_Crane(p, a_R);
    ASSERT_EQ(Setup_Notch_Points(&p), 0);
    ASSERT_EQ(p.fatigue.points[20].kind, 3);
    EXPECT_EQ(p.fatigue.points[20].dsigma_y_rd, 160);
    Run_Fatigue_Check(&p, nullptr, 1);
    const double factor = a_R < 450 ? 2.0 : 1.0;
    EXPECT_NEAR(p.fatigue.points[20].utilisation, 0.923 * factor, 0.001 * factor) << a_R;
    EXPECT_NEAR(p.fatigue.max_utilisation, 0.923 * factor, 0.001 * factor) << a_R;
  }
}

// The same underslung crane under M_y 100 and -20 kNm, printed in full with the intermediate
// results and the range check: each point that takes local stresses of the bottom flange names
// the flange point whose σ_ux and σ_uy its ranges add (the crane-runway point under the wheel:
// point 1, with EN 1993-6 Table 5.2 at μ = 2·72.5/(300 − 10) = 0.5 c_x1 = 2.230 − 1.490μ +
// 1.390·e^(−18.33μ) = 1.485 and c_y1 = 10.108 − 7.408μ − 10.108·e^(−1.364μ) = 1.293, times
// F/t_fu² = 100000/400: σ_ux,Ed(1) = 371.3, σ_uy,Ed(1) = 323.3 N/mm²), and the range check of a
// point with a local stress gives the range before it as Δσ_x, not as the Δσ_x,Ed of the result
// blocks.
TEST(FatigueCheck, UnderslungCraneNamesTheFlangePointOfEachRange) {
  Fixture fixture({100.0e6, -20.0e6}, true);
  DetailsPosition& p = *fixture.p;
  Underslung_Crane(p, 1000.0);
  ASSERT_EQ(Setup_Notch_Points(&p), 0);
  p.fatigue.range_check = 1;
  p.print_options.intermediate_results = 1;
  p.print_options.result_detail = 2;
  const std::string text = Printed([&](std::FILE* l) { Run_Fatigue_Check(&p, l, 2); });
  EXPECT_NE(text.find("╬tam Unterflansch: ╠╬\\ux╬r = ╠╬\\ux,Ed╬r(1) = 371.3 N/mm²,  "
                      "╠╬\\uy╬r = ╠╬\\uy,Ed╬r(1) = 323.3 N/mm²"_cp),
            std::string::npos)
      << Cp850_To_Utf8(text);
  // Every range row that adds a local stress is followed by its flange point: as many lines as
  // points whose Δσ_x,Ed exceeds the span of their σ_x or that print a Δσ_y,Ed.
  CheckedModel checked(fixture);
  int local = 0, lines = 0;
  for (int i = 0; i < checked.m->notch_count; ++i) {
    const NotchRecord& r = checked.m->notches[i];
    if (r.kind >= 0 && (r.dsigma_y_ed > 0.001 || std::fabs(checked.m->local_stresses[100 + i]) > 0.0))
      ++local;
  }
  for (std::size_t at = text.find("am Unterflansch:"); at != std::string::npos;
       at = text.find("am Unterflansch:", at + 1))
    ++lines;
  EXPECT_GT(local, 1);
  EXPECT_EQ(lines, local);
  // The range check: the σ range of a bottom-flange point under the wheel is Δσ_x.
  const std::size_t check = text.find("Kontrolle der Spannungsschwingbreiten");
  const std::size_t blocks = text.find("Spannungsschwingbreiten\n", check);
  ASSERT_NE(check, std::string::npos);
  const std::string range_lines = text.substr(check, blocks - check);
  EXPECT_NE(range_lines.find("╬tú╠╬\\x╬r = "_cp), std::string::npos) << Cp850_To_Utf8(range_lines);
  EXPECT_NE(range_lines.find("╬tú╠╬\\x,Ed╬r = "_cp), std::string::npos)  // the web's points
      << Cp850_To_Utf8(range_lines);
}

// The wheel on the top flange with V_z,Ed 300 and -100 kN: the range check of the web's points
// under the wheel (the only ones with a shear resistance), whose Δτ_Ed adds 2·τ_o, gives the
// range of τ_xz before it as Δτ_xz.
TEST(FatigueCheck, TheRangeCheckNamesTheShearRangeBeforeTheWheel) {
  Fixture fixture({0.0, 0.0}, true);
  DetailsPosition& p = *fixture.p;
  p.main_rows[0].V_z_Ed = 300.0e3;
  p.main_rows[1].V_z_Ed = -100.0e3;
  p.fatigue.range_check = 1;
  p.print_options.result_detail = 2;
  const std::string text = Printed([&](std::FILE* l) { Run_Fatigue_Check(&p, l, 2); });
  const std::size_t check = text.find("Kontrolle der Spannungsschwingbreiten");
  ASSERT_NE(check, std::string::npos) << Cp850_To_Utf8(text);
  const std::string range_lines = text.substr(check, text.find("Spannungsschwingbreiten\n", check) - check);
  EXPECT_NE(range_lines.find("╬túÍ╬\\xz╬r = "_cp), std::string::npos) << Cp850_To_Utf8(range_lines);
  EXPECT_EQ(range_lines.find("úÍ╬\\Ed╬r"_cp), std::string::npos) << Cp850_To_Utf8(range_lines);
}

TEST(FatigueCheck, MeanStressReducesCompression) {
  // Rows that give -2a and +a at the top flange: with the mean-stress switch the compressive part
  // counts 60 %, 0.6·2a + a = 2.2a against 3a (-80/+40: 88 against 120).
  double range[2];
  for (int mean : {1, 0}) {
    Fixture fixture({80.0e6, -40.0e6}, false);
    fixture->fatigue.mean_stress = mean;
    CheckedModel checked(fixture);
    range[mean] = checked.m->notches[0].dsigma_x_ed;
  }
  EXPECT_NEAR(range[1] / range[0], 88.0 / 120.0, 1e-9);
}

// The range row of a point whose compression the mean stress reduces names the range it prints:
// σ_x,max − 0.6·σ_x,min (EN 1993-1-9 7.2.1(1)) with the extremes of its rows, under the head's
// σ_x,max − σ_x,min of the other points.
TEST(FatigueCheck, TheRangeOfTheMeanStressIsPrintedWithItsFormula) {
  Fixture fixture({80.0e6, -40.0e6}, false);
  fixture->fatigue.mean_stress = 1;
  fixture->print_options.intermediate_results = 1;
  fixture->print_options.result_detail = 2;
  const std::string text = Printed([&](std::FILE* l) { Run_Fatigue_Check(fixture.p.get(), l, 2); });
  const std::string head = "╬tmit Mittelspannungseinfluss: ú╠╬\\x,Ed╬r = ╠╬\\x,max╬r-0.6╬/.╬r╠╬\\x,min╬r = "_cp;
  const std::size_t at = text.find(head);
  ASSERT_NE(at, std::string::npos) << Cp850_To_Utf8(text);
  double range = 0, high = 0, low = 0;
  const std::string format = "%lf N/mm²,  ╠╬\\x,max╬r = %lf N/mm²,  ╠╬\\x,min╬r = %lf"_cp;
  ASSERT_EQ(std::sscanf(text.c_str() + at + head.size(), format.c_str(), &range, &high, &low), 3)
      << Cp850_To_Utf8(text.substr(at, 160));
  EXPECT_LT(low, 0.0);
  EXPECT_NEAR(range, high - 0.6 * low, 0.1);
  CheckedModel checked(fixture);
  EXPECT_NEAR(checked.m->notches[0].dsigma_x_ed, range, 0.05);
}

TEST(FatigueCheck, RangeLimit) {
  // f_y 235: 1.5·f_y = 352.5. The top range just above the limit passes within 0.1, then fails.
  Fixture probe({1.0e6, 0.0}, false);
  CheckedModel unit(probe);
  const double per_moment = unit.m->notches[0].dsigma_x_ed / 1.0e6;
  for (double over : {0.05, 0.15}) {
    Fixture fixture({(352.5 + over) / per_moment, 0.0}, false);
    CheckedModel checked(fixture);
    EXPECT_NEAR(checked.m->notches[0].dsigma_x_ed, 352.5 + over, 1e-6);
    EXPECT_EQ(checked.result, over < 0.1 ? 0 : 1) << over;
    std::string text;
    fixture->print_options.result_detail = 0;
    text = Printed([&](std::FILE* l) { Run_Fatigue_Check(fixture.p.get(), l, 0); });
    EXPECT_EQ(text.find("Die Spannungsschwingbreite") != std::string::npos, over > 0.1) << over;
  }
}

TEST(FatigueCheck, ShearRangeLimit) {
  // 1.5·f_y/√3 = 203.5 at the web below the fillet (run number 4, with Δτ_Rd).
  auto with_shear = [](double V_z) {
    Fixture fixture({0.0, 0.0}, false);
    fixture->main_rows[0].V_z_Ed = V_z;
    auto m = std::make_unique<FatigueModel>();
    Build_Fatigue_Model(fixture.p.get(), m.get());
    std::vector<CombinationStresses> rows(2);
    rows[0].values[1] = V_z;
    m->combinations = rows.data();
    m->combination_count = 2;
    const int result = Check_Fatigue(m.get(), nullptr, 0, 0);
    return std::pair<int, double>(result, m->notches[4].dtau_ed);
  };
  const double per_force = with_shear(1.0e3).second / 1.0e3;
  for (double over : {0.05, 0.15}) {
    const auto [result, range] = with_shear((203.5 + over) / per_force);
    EXPECT_NEAR(range, 203.5 + over, 0.01);
    EXPECT_EQ(result, over < 0.1 ? 0 : 1) << over;
  }
}

TEST(FatigueCheck, PrintByLevel) {
  for (int intermediate : {0, 1}) {
    Fixture fixture;
    fixture->print_options.intermediate_results = intermediate;
    const std::string text = Printed_At_Levels([&](std::FILE* l, int level) {
      fixture->print_options.result_detail = level;
      Run_Fatigue_Check(fixture.p.get(), l, level);
    });
    EXPECT_TRUE(Matches_Golden_File(text, intermediate ? "tests/golden/fatigue_check_I.txt"
                                                       : "tests/golden/fatigue_check.txt"));
  }
}

TEST(FatigueCheck, ManyRowsAreAllListed) {
  std::vector<double> moments;
  for (int k = 0; k < 150; ++k) moments.push_back((k % 7) * 10.0e6);
  Fixture fixture(moments);
  fixture->print_options.intermediate_results = 1;
  fixture->print_options.result_detail = 1;
  const std::string text = Printed([&](std::FILE* l) { Run_Fatigue_Check(fixture.p.get(), l, 1); });
  EXPECT_NE(text.find("╬t150:"_cp), std::string::npos);
  EXPECT_NE(text.find(" ╬t...\n"_cp), std::string::npos);
  EXPECT_LT(text.find("╬t99:"_cp), text.find("╬t...\n"_cp));
  EXPECT_LT(text.find("╬t...\n"_cp), text.find("╬t100:"_cp));
}

}  // namespace
