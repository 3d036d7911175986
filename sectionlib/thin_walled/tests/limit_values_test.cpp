#include "sectionlib/thin_walled/limit_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <numbers>

#include "sectionlib/general/general_section.h"
#include "sectionlib/general/section_integration.h"
#include "sectionlib/strain_solver/strain_plane_solver.h"
#include "sectionlib/thin_walled/section_computation.h"
#include "sectionlib/thin_walled/section_model.h"

namespace {

constexpr double kPi = std::numbers::pi;

class LimitValuesTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_Section_Model(); }
  void TearDown() override { Reset_Section_Model(); }

  static void Line(int id, int a, int b, double t, int type = 0) {
    LineParams p;
    p.value[0] = p.value[1] = t;
    Add_Section_Line(id, type, a, b, &p);
  }
  // Plate b along y, thickness t along z, centred at the origin.
  static void Plate(double b, double t) {
    Section_Model_Head().flags = kModelFlagMultiPart | kModelFlagThicknessTerms;
    Add_Section_Node(1, -b / 2, 0);
    Add_Section_Node(2, b / 2, 0);
    Line(1, 1, 2, t);
    ASSERT_EQ(Compute_Section(), 0);
  }
  // A doubly symmetric I section: flanges 20 x 1.6 at z = ±15, web 30 x 1.
  static void I_Section(bool with_type_one_line) {
    Section_Model_Head().flags = kModelFlagMultiPart | kModelFlagThicknessTerms;
    Add_Section_Node(1, -10, -15);
    Add_Section_Node(2, 0, -15);
    Add_Section_Node(3, 10, -15);
    Add_Section_Node(4, -10, 15);
    Add_Section_Node(5, 0, 15);
    Add_Section_Node(6, 10, 15);
    Line(1, 1, 2, 1.6);
    Line(2, 2, 3, 1.6);
    Line(3, 4, 5, 1.6);
    Line(4, 5, 6, 1.6);
    Line(5, 2, 5, 1.0);
    if (with_type_one_line) Line(6, 1, 6, 0.5, 1);
    ASSERT_EQ(Compute_Section(), 0);
  }
  static double F_Lim() {
    // S235 up to 40 mm: 240/1.1 N/mm², hardening to 1000 f at the limit strain (kN/m²).
    return 1000.0 * 240.0 / 1.1;
  }
};

TEST_F(LimitValuesTest, OutsideMultiPartModeNothingIsFound) {
  Add_Section_Node(1, -10, 0);
  Add_Section_Node(2, 10, 0);
  Line(1, 1, 2, 2.0);
  LimitValues values;
  values.state[3].w = 5;
  EXPECT_EQ(Calc_Section_Limit_Values(&values), 0);
  for (const LimitState& s : values.state) EXPECT_EQ(s.w, -1.0);
  EXPECT_EQ(Material_Section(), nullptr);

  // Multi-part mode without a computed section: the build fails, and the slot stays failed
  // until the model is cleared, even once a section has been computed.
  Section_Model_Head().flags = kModelFlagMultiPart | kModelFlagThicknessTerms;
  EXPECT_EQ(Calc_Section_Limit_Values(&values), 0);
  ASSERT_EQ(Compute_Section(), 0);
  EXPECT_EQ(Calc_Section_Limit_Values(&values), 0);
  EXPECT_EQ(values.state[0].w, -1.0);
  Clear_Section_Model();
  Add_Section_Node(1, -10, 0);
  Add_Section_Node(2, 10, 0);
  Line(1, 1, 2, 2.0);
  ASSERT_EQ(Compute_Section(), 0);
  EXPECT_EQ(Calc_Section_Limit_Values(&values), 1);
}

TEST_F(LimitValuesTest, PlasticModuliOfAPlate) {
  Plate(20.0, 2.0);
  LimitValues values;
  ASSERT_EQ(Calc_Section_Limit_Values(&values), 1);
  struct Case {
    int index;
    double plastic;
  };
  // θ = 0 bends about y: b t²/4; θ = π/2 about z: t b²/4. Both kinds alike.
  for (const Case& c : {Case{0, 20.0}, Case{4, 20.0}, Case{1, 200.0}, Case{5, 200.0}}) {
    SCOPED_TRACE(c.index);
    EXPECT_LE(values.state[c.index].w, c.plastic * (1 + 1e-9));
    EXPECT_GT(values.state[c.index].w, 0.99 * c.plastic);
  }
  // The default law was built from the plate's thickness in mm (20 mm <= 40 mm: 240 N/mm²).
  GeneralSection* section = Default_Material_Section();
  ASSERT_NE(section, nullptr);
  const StressStrainLine* law = Section_Material_At(section, 0);
  ASSERT_NE(law, nullptr);
  EXPECT_NEAR(law->params.betaZ + law->params.steigung * (law->params.epsu - law->params.epsZ),
              F_Lim(), 1e-6);
  // Clearing the model frees the derived section.
  Clear_Section_Model();
  EXPECT_EQ(Default_Material_Section(), nullptr);
}

TEST_F(LimitValuesTest, DoublySymmetricISection) {
  for (const bool type_one : {false, true}) {
    SCOPED_TRACE(type_one);
    Reset_Section_Model();
    I_Section(type_one);
    LimitValues values;
    ASSERT_EQ(Calc_Section_Limit_Values(&values), 1);
    // W_pl,y = 2 · 20 · 1.6 · 15 + 1 · (30 − 1.6)²/4 = 1161.6 for the plates cut at the
    // flanges' faces; W_pl,z = 2 · 1.6 · 20²/4 + 28.4 · 1²/4 = 327.1.
    const double w0 = values.state[0].w;
    EXPECT_NEAR(w0, 1161.6, 0.5);
    EXPECT_NEAR(values.state[1].w, 327.1, 0.5);
    EXPECT_NEAR(values.state[2].w, w0, 1e-6 * w0);  // α = 0
    EXPECT_NEAR(values.state[4].w, w0, 1e-3 * w0);
    for (int k : {0, 2, 4, 6}) {
      SCOPED_TRACE(k);
      EXPECT_NEAR(values.state[k].w_other, 0.0, 1e-6 * w0);
      EXPECT_NEAR(values.state[k].b_w, 0.0, 1e-3 * w0);
    }
    // The neutral axis runs along y through the centroid.
    EXPECT_NEAR(values.state[0].y, values.state[0].y_s, 1e-9);
    EXPECT_NEAR(values.state[0].z, values.state[0].z_s, 1e-6);
    static double without_type_one = 0;
    if (!type_one) without_type_one = w0;
    else EXPECT_NEAR(w0, without_type_one, 1e-9 * w0);  // lines of type 1 change nothing
  }
}

TEST_F(LimitValuesTest, MaterialSectionIsKeptForTheSameValues) {
  Plate(20.0, 2.0);
  const double values[5] = {235.0, 21000.0, 0.0, 0.0, 0.0};
  GeneralSection* first = Build_Material_Section(values);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Build_Material_Section(values), first);
  EXPECT_EQ(Material_Section(), first);
  EXPECT_NE(Find_Group_Of(first, 1), nullptr);
  EXPECT_EQ(Find_Group_Of(nullptr, 1), nullptr);
}

TEST_F(LimitValuesTest, ClientHooksBuildOnceAndReleaseOnClear) {
  static int builds = 0;
  static int releases = 0;
  static int token = 0;
  ClientHooks hooks;
  hooks.build = [](const double* v, void*) -> void* {
    ++builds;
    return *v > 0 ? &token : nullptr;
  };
  hooks.release = [](void*, void*) { ++releases; };
  const ClientHooks previous = Set_Client_Hooks(hooks);
  Plate(20.0, 2.0);
  const double one = 1.0, minus = -1.0;
  EXPECT_EQ(Client_Object(&one), &token);
  EXPECT_EQ(Client_Object(&one), &token);
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(Cached_Client_Object(), &token);
  EXPECT_EQ(Client_Object(&minus), nullptr);  // releases the old handle, the build fails
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(Client_Object(&minus), nullptr);  // not tried again
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(Call_Client_Hook(nullptr), 0);
  Set_Client_Hooks(previous);
}

// The limit values of a section computed again are those of its first computation, also after
// other sections in between; a section that differs in a thickness, a node or its lines has its
// own.
TEST_F(LimitValuesTest, ASectionComputedAgainHasTheValuesOfItsFirstComputation) {
  const std::function<void()> sections[] = {
      [] { Plate(20, 2); },
      [] { Plate(20, 3); },
      [] { Plate(30, 2); },
      [] { I_Section(false); },
      [] {
        Section_Model_Head().flags = kModelFlagMultiPart | kModelFlagThicknessTerms;
        Add_Section_Node(1, -10, -15);
        Add_Section_Node(2, 0, -15);
        Add_Section_Node(3, 10, -15);
        Add_Section_Node(5, 0, 15);
        Line(1, 1, 2, 1.6);
        Line(2, 2, 3, 1.6);
        Line(5, 2, 5, 1.0);
        ASSERT_EQ(Compute_Section(), 0);
      },
  };
  constexpr int kCount = static_cast<int>(std::size(sections));
  LimitValues first[kCount];
  for (int round = 0; round < 3; ++round)
    for (int i = 0; i < kCount; ++i) {
      SCOPED_TRACE(testing::Message() << "round " << round << ", section " << i);
      const int k = round == 1 ? kCount - 1 - i : i;  // the second round backwards
      Reset_Section_Model();
      sections[k]();
      LimitValues values;
      ASSERT_EQ(Calc_Section_Limit_Values(&values), 1);
      if (round == 0) {
        first[k] = values;
        if (k > 0) {
          EXPECT_NE(values.state[0].w, first[k - 1].state[0].w);
        }
        continue;
      }
      for (int s = 0; s < 8; ++s) {
        const LimitState &a = values.state[s], &b = first[k].state[s];
        EXPECT_EQ(a.w, b.w) << s;
        EXPECT_EQ(a.w_other, b.w_other) << s;
        EXPECT_EQ(a.y, b.y) << s;
        EXPECT_EQ(a.z, b.z) << s;
        EXPECT_EQ(a.beta, b.beta) << s;
        EXPECT_EQ(a.b_w, b.b_w) << s;
        EXPECT_EQ(a.k, b.k) << s;
        EXPECT_EQ(a.lambda, b.lambda) << s;
      }
    }
}

// A section whose limit values are taken from an earlier computation leaves what the computation
// leaves: its general section with the default steel law, on which a strain plane solves as it
// does after the computation (the plate's sizes are this test's own, so that its first
// computation is a real one in whatever order the tests run; the third is taken).
TEST_F(LimitValuesTest, ASectionTakenFromTheKnownOnesLeavesItsGeneralSectionAsAComputationDoes) {
  const StrainPlane known{0.4, 0.0, 6.0, 0.0};
  constexpr int kRounds = 3;
  PlaneSolution solved[kRounds] = {};
  double forces[kRounds][4] = {};
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    Reset_Section_Model();
    Plate(23.7, 1.9);
    LimitValues values;
    ASSERT_EQ(Calc_Section_Limit_Values(&values), 1);
    GeneralSection* section = Default_Material_Section();
    ASSERT_NE(section, nullptr);
    Integrate_Section_Forces(section, &known, 1.0, forces[round]);
    ASSERT_EQ(Solve_Strain_Plane_Direct(section, forces[round], nullptr, 1.0, &solved[round], 0), 1);
  }
  for (int round = 1; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(forces[round][i], forces[0][i]) << i;
    EXPECT_EQ(solved[round].plane.eps0, solved[0].plane.eps0);
    EXPECT_EQ(solved[round].plane.k, solved[0].plane.k);
    EXPECT_EQ(solved[round].plane.angle, solved[0].plane.angle);
    EXPECT_EQ(solved[round].iterations, solved[0].iterations);
  }
}

}  // namespace
