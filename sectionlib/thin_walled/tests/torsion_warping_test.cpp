#include "sectionlib/thin_walled/torsion_warping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "sectionlib/thin_walled/tests/allocation_failures.h"

namespace {

struct Node {
  int id;
  double y, z;
};

struct Line {
  int id, a, b;
  double t = 1;
  double rise = 0;
};

struct Model {
  std::vector<Node> nodes;
  std::vector<Line> lines;
};

class TorsionWarpingTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_Section_Model(); }
  void TearDown() override {
    fail_reallocations = false;
    Reset_Section_Model();
  }

  // Builds and computes the model in multi-part mode; gives the status and keeps the
  // diagnostics.
  std::int32_t Compute(const Model& m) {
    Reset_Section_Model();
    Section_Model_Head().flags = kModelFlagMultiPart;
    for (const Node& n : m.nodes) Add_Section_Node(n.id, n.y, n.z);
    for (const Line& l : m.lines) {
      LineParams p;
      p.value[0] = p.value[1] = l.t;
      p.value[2] = l.rise;
      Add_Section_Line(l.id, 0, l.a, l.b, &p);
    }
    testing::internal::CaptureStdout();
    const std::int32_t status = Compute_Section();
    trace_ = testing::internal::GetCapturedStdout();
    return status;
  }

  static double Value(SectionValueField field) { return Section_Values().field[field]; }

  // The diagnostics hold nothing but the steps that are not built yet (plastic moduli, plate
  // runs), which alone raise the degraded flag.
  bool Only_Pending_Steps_Traced() const {
    std::size_t start = 0;
    while (start < trace_.size()) {
      std::size_t end = trace_.find('\n', start);
      if (end == std::string::npos) end = trace_.size();
      if (trace_.substr(start, end - start).find("not built yet") == std::string::npos) {
        return false;
      }
      start = end + 1;
    }
    return true;
  }

  std::string trace_;
};

// A box of b x h with the walls t, corners at (0, 0) and (b, h).
Model Box(double b, double h, double t) {
  return {{{1, 0, 0}, {2, b, 0}, {3, b, h}, {4, 0, h}},
          {{1, 1, 2, t}, {2, 2, 3, t}, {3, 3, 4, t}, {4, 4, 1, t}}};
}

// A two-cell box: cells b1 x h and b2 x h side by side, middle web between them.
Model Two_Cell_Box(double b1, double b2, double h) {
  return {{{1, 0, 0}, {2, b1, 0}, {3, b1 + b2, 0}, {4, b1 + b2, h}, {5, b1, h}, {6, 0, h}},
          {{1, 1, 2}, {2, 2, 3}, {3, 3, 4}, {4, 4, 5}, {5, 5, 6}, {6, 6, 1}, {7, 2, 5}}};
}

// A doubly symmetric I: flanges b x t_f at z = ±h/2 (centre lines), web h x t_w, each flange
// of two half-flange lines.
Model I_Section(double b, double t_f, double h, double t_w) {
  return {{{1, -b / 2, h / 2}, {2, 0, h / 2}, {3, b / 2, h / 2},
           {4, -b / 2, -h / 2}, {5, 0, -h / 2}, {6, b / 2, -h / 2}},
          {{1, 1, 2, t_f}, {2, 2, 3, t_f}, {3, 2, 5, t_w}, {4, 4, 5, t_f}, {5, 5, 6, t_f}}};
}

// A channel: web h x t_w on the z axis, flanges b x t_f towards +y.
Model Channel(double b, double t_f, double h, double t_w) {
  return {{{1, b, h / 2}, {2, 0, h / 2}, {3, 0, -h / 2}, {4, b, -h / 2}},
          {{1, 1, 2, t_f}, {2, 2, 3, t_w}, {3, 3, 4, t_f}}};
}

// A ladder of k cells of 10 x 20 in a row.
Model Ladder(int k) {
  Model m;
  for (int i = 0; i <= k; ++i) {
    m.nodes.push_back({i + 1, 10.0 * i, 0});
    m.nodes.push_back({k + 2 + i, 10.0 * i, 20});
    m.lines.push_back({100 + i, i + 1, k + 2 + i});
    if (i < k) {
      m.lines.push_back({200 + i, i + 1, i + 2});
      m.lines.push_back({300 + i, k + 2 + i, k + 3 + i});
    }
  }
  return m;
}

// n separate plates.
Model Plates(int n) {
  Model m;
  for (int i = 0; i < n; ++i) {
    m.nodes.push_back({2 * i + 1, 0, 3.0 * i});
    m.nodes.push_back({2 * i + 2, 10, 3.0 * i});
    m.lines.push_back({i + 1, 2 * i + 1, 2 * i + 2});
  }
  return m;
}

TEST_F(TorsionWarpingTest, ClosedCellsCarryTheBredtTorsion) {
  struct Case {
    const char* name;
    Model model;
    int cells;
    double inv_t_sum;  // Σ ∫ds/t: the diagonal of a one-cell system
    double it_cells;
    double open_length;  // Σ L of the walls (t = 1: it_open = L/3)
  } cases[] = {
      // 4(bh)²t / (2(b + h)) with b = 20, h = 40, t = 1.
      {"box", Box(20, 40, 1), 1, 120, 4 * 800.0 * 800 / 120, 120},
      // a11 = 120, a22 = 100, a12 = -40; loads 2·800, 2·400.
      {"two cells", Two_Cell_Box(20, 10, 40), 2, 180,
       2 * (800 * 192000.0 / 10400 + 400 * 160000.0 / 10400), 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(Compute(c.model), kSectionOk);
    EXPECT_TRUE(Only_Pending_Steps_Traced()) << trace_;
    const SectionPart* section = Section_Record();
    EXPECT_EQ(section->cell_count, c.cells);
    EXPECT_EQ(Section_Model_Head().cell_count, c.cells);
    EXPECT_NEAR(section->flow_sums[4], c.inv_t_sum, 1e-9);
    EXPECT_NEAR(section->it_cells, c.it_cells, 1e-6 * c.it_cells);
    EXPECT_NEAR(Value(kTorsionConstant), c.it_cells + c.open_length / 3, 1e-6 * c.it_cells);
  }
}

TEST_F(TorsionWarpingTest, CircularTubeOfTwoArcs) {
  // R = 10, t = 0.5: I_T = 2πR³t + the open walls, no warping, shear centre at the centre.
  const double pi = std::acos(-1.0);
  ASSERT_EQ(Compute({{{1, -10, 0}, {2, 10, 0}}, {{1, 1, 2, 0.5, 10}, {2, 2, 1, 0.5, 10}}}),
            kSectionOk);
  EXPECT_TRUE(Only_Pending_Steps_Traced()) << trace_;
  EXPECT_EQ(Section_Record()->cell_count, 1);
  EXPECT_NEAR(Section_Record()->it_cells, 2 * pi * 1000 * 0.5, 1e-6);
  EXPECT_NEAR(Value(kTorsionConstant), 2 * pi * 1000 * 0.5 + 2 * pi * 10 * 0.125 / 3, 1e-6);
  EXPECT_EQ(Value(kWarpingConstant), 0);
  EXPECT_NEAR(Value(kShearCentreY), 0, 1e-9);
  EXPECT_NEAR(Value(kShearCentreZ), 0, 1e-9);
}

TEST_F(TorsionWarpingTest, CellFlowsPerUnitTorque) {
  // One cell: q = 1 / (2 A) everywhere, τ = q / t.
  ASSERT_EQ(Compute(Box(20, 40, 2)), kSectionOk);
  EXPECT_NEAR(Value(kCellTorsionStressMax), 1 / 1600.0 / 2, 1e-12);
  EXPECT_NEAR(Value(kCellTorsionStressMin), 1 / 1600.0 / 2, 1e-12);
  // The symmetric box has its shear centre at the centroid and warps (b ≠ h).
  EXPECT_NEAR(Value(kShearCentreY), 10, 1e-9);
  EXPECT_NEAR(Value(kShearCentreZ), 20, 1e-9);
  EXPECT_GT(Value(kWarpingConstant), 0);

  // Two cells: the middle web carries the difference of the two cell flows.
  ASSERT_EQ(Compute(Two_Cell_Box(20, 10, 40)), kSectionOk);
  const double x1 = 192000.0 / 10400;
  const double x2 = 160000.0 / 10400;
  const double it = Section_Record()->it_cells;
  double outer[5] = {}, middle[5] = {}, right[5] = {};
  Line_Unit_Shear(Find_Model_Line(1), 0, outer, 0, 0, 0);
  Line_Unit_Shear(Find_Model_Line(7), 0, middle, 0, 0, 0);
  Line_Unit_Shear(Find_Model_Line(2), 0, right, 0, 0, 0);
  EXPECT_NEAR(std::fabs(outer[2]), x1 / it, 1e-12);
  EXPECT_NEAR(std::fabs(right[2]), x2 / it, 1e-12);
  EXPECT_NEAR(std::fabs(middle[2]), (x1 - x2) / it, 1e-12);
}

TEST_F(TorsionWarpingTest, ShearCentreAndWarpingConstantOfOpenSections) {
  struct Case {
    const char* name;
    Model model;
    double y_m, z_m;
    double i_w;
  } cases[] = {
      // I_w = I_flange·h²/2 = t_f b³/12 · h²/2.
      {"doubly symmetric I", I_Section(20, 2, 40, 1), 0, 0, 2 * 8000 / 12.0 * 1600 / 2},
      // e = 3b²t_f / (6b t_f + h t_w) outside the web; I_w = t_f b³h²/12 · (3b t_f + 2h t_w) /
      // (6b t_f + h t_w).
      {"channel", Channel(20, 2, 40, 1), -3 * 400 * 2 / 280.0, 0,
       2 * 8000 * 1600 / 12.0 * 200 / 280},
      // The two flanges without the web: two parts twisting about their common centre.
      {"separate flanges",
       {{{1, -10, 20}, {2, 10, 20}, {3, -10, -20}, {4, 10, -20}}, {{1, 1, 2, 2}, {2, 3, 4, 2}}},
       0, 0, 2 * 8000 / 12.0 * 1600 / 2},
      // Unequal flanges 20 x 2 and 10 x 2 apart: as the mono-symmetric I, z_M lies h·I_2/(I_1 +
      // I_2) below the wide flange and I_w = I_1 I_2 h² / (I_1 + I_2).
      {"separate unequal flanges",
       {{{1, -10, 20}, {2, 10, 20}, {3, -5, -20}, {4, 5, -20}}, {{1, 1, 2, 2}, {2, 3, 4, 2}}},
       0, 20 - 40 * 1000 / 9000.0,
       (2 * 8000 / 12.0) * (2 * 1000 / 12.0) / (2 * 9000 / 12.0) * 1600},
      // A single plate: no warping, shear centre at the centroid.
      {"plate", {{{1, 0, 1}, {2, 10, 1}}, {{1, 1, 2, 2}}}, 5, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(Compute(c.model), kSectionOk);
    EXPECT_TRUE(Only_Pending_Steps_Traced()) << trace_;
    EXPECT_NEAR(Value(kShearCentreY), c.y_m, 1e-9);
    EXPECT_NEAR(Value(kShearCentreZ), c.z_m, 1e-9);
    EXPECT_NEAR(Value(kWarpingConstant), c.i_w, 1e-9 * (1 + c.i_w));
    EXPECT_EQ(Section_Record()->cell_count, 0);
  }
}

TEST_F(TorsionWarpingTest, CentreLineIpe300WarpingConstant) {
  // Flanges 150 x 10.7, web 7.1, h_m = 289.3 mm: the tables give I_w = 125 900 cm⁶.
  ASSERT_EQ(Compute(I_Section(15, 1.07, 28.93, 0.71)), kSectionOk);
  EXPECT_NEAR(Value(kWarpingConstant), 125900, 0.02 * 125900);
}

TEST_F(TorsionWarpingTest, UnitShearFlowsHaveUnitResultants) {
  // For V_y and V_z of 1 the flows integrate to ±1 in their own direction and to 0 across.
  for (const Model& m : {I_Section(20, 2, 40, 1), Channel(20, 2, 40, 1), Box(20, 40, 1)}) {
    ASSERT_EQ(Compute(m), kSectionOk);
    const double* r = Section_Record()->flow_sums;
    EXPECT_NEAR(std::fabs(r[0]), 1, 1e-9);
    EXPECT_NEAR(r[1], 0, 1e-9);
    EXPECT_NEAR(r[2], 0, 1e-9);
    EXPECT_NEAR(std::fabs(r[3]), 1, 1e-9);
  }
}

TEST_F(TorsionWarpingTest, WarpingOrdinatesStayContinuousAroundACell) {
  ASSERT_EQ(Compute(Box(20, 40, 1)), kSectionOk);
  // The lines run 1 -> 2 -> 3 -> 4 -> 1 around the box.
  for (int id = 1; id <= 4; ++id) {
    SCOPED_TRACE(id);
    const SectionLine* line = Find_Model_Line(id);
    const SectionLine* next = Find_Model_Line(id % 4 + 1);
    EXPECT_NEAR(Line_Warping_Ordinate(line, 1), Line_Warping_Ordinate(next, -1), 1e-9);
    EXPECT_NEAR(Line_Warping_Ordinate(line, -1), line->part_entry->w_a, 1e-12);
  }
  // Thin-walled box b x h: the corners warp by ±(b h / 4)·(h - b)/(h + b) about the centre.
  EXPECT_NEAR(Value(kWarpingOrdinateMax), 800 / 4.0 * 20 / 60, 1e-9);
  EXPECT_NEAR(Value(kWarpingOrdinateMin), -800 / 4.0 * 20 / 60, 1e-9);
}

TEST_F(TorsionWarpingTest, SectorialIncrementAlongArcsAndStraightLines) {
  struct Case {
    const char* name;
    double y_a, z_a, y_b, z_b, rise;
  } cases[] = {
      {"straight", 3, -2, 11, 5, 0},
      {"arc to the left", 3, -2, 11, 5, 2.5},
      {"arc to the right", 3, -2, 11, 5, -4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SectionLine line;
    line.t_a = line.t_b = 1;
    Calc_Line_Geometry(c.y_a, c.z_a, c.y_b, c.z_b, c.rise, 1, 1, 0.001, &line.geometry);
    for (double s : {-1.0, -0.3, 0.4, 1.0}) {
      double numeric = 0;
      Integrate_Along_Line(
          &line, s, 1,
          [&line](double* out, double e) {
            double y = 0, z = 0, ty = 0, tz = 0;
            Geometry_Centre_Point(&line.geometry, &y, &z, e);
            Line_Length_Tangent(&line, e, &ty, &tz);
            out[0] = y * tz - z * ty;
          },
          &numeric);
      EXPECT_NEAR(Line_Sectorial_Increment(&line, s), numeric, 1e-9);
    }
  }
}

TEST_F(TorsionWarpingTest, CellSystemLeavesInactiveUnknownsAtZero) {
  double a[9] = {2, 0, 1, 0, 0, 0, 1, 0, 3};
  double b1[3] = {3, 5, 4};
  double b2[3] = {6, 1, 8};
  double b3[3] = {2, 9, 1};
  Solve_Cell_System(a, b1, b2, b3, 3, 3);
  const double expected[3][3] = {{1, 0, 1}, {2, 0, 2}, {1, 0, 0}};
  const double* solved[3] = {b1, b2, b3};
  for (int m = 0; m < 3; ++m) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(solved[m][i], expected[m][i], 1e-12);
  }
  double c[4] = {4, 2, 2, 3};
  double d[2] = {10, 8};
  Solve_Cell_System_1(c, d, 2);
  EXPECT_NEAR(d[0], 1.75, 1e-12);
  EXPECT_NEAR(d[1], 1.5, 1e-12);
}

TEST_F(TorsionWarpingTest, EvaluationAndScanOfTheWarpingValues) {
  // A plate has no warping constant: the normalised evaluation leaves values 0 to 2.
  ASSERT_EQ(Compute({{{1, 0, 1}, {2, 10, 1}}, {{1, 1, 2, 2}}}), kSectionOk);
  const SectionLine* plate = Find_Model_Line(1);
  // Shear along the plate: the rectangle's shear factor 6/5; none across it.
  EXPECT_NEAR(Value(kShearDeformationZ), 1.2, 1e-12);
  EXPECT_EQ(Value(kShearDeformationY), 0);
  double v[5] = {7, 7, 7, 7, 7};
  EXPECT_EQ(Eval_Line_Warping(plate, 0, v, 0.5, 0, 0, 1), 1);
  EXPECT_EQ(v[0], 7);
  EXPECT_EQ(v[2], 7);
  EXPECT_EQ(v[4], 0.5);

  // The channel: ω about the shear centre, absolute and normalised.
  ASSERT_EQ(Compute(Channel(20, 2, 40, 1)), kSectionOk);
  const SectionLine* web = Find_Model_Line(2);
  const double y_m = Value(kShearCentreY);
  double about_m[5] = {};
  Eval_Line_Warping(web, 2, about_m, -1, 0, 0, 0);
  EXPECT_NEAR(about_m[1], y_m, 1e-12);
  double normalised[5] = {};
  Eval_Line_Warping(web, 0, normalised, -1, 0, 0, 1);
  EXPECT_NEAR(normalised[0], about_m[0] / Value(kWarpingConstant), 1e-15);
  // At the web's middle ω_M is 0; at its ends ±e·h/2.
  double middle[5] = {};
  Eval_Line_Warping(web, 2, middle, 0, 0, 0, 0);
  EXPECT_NEAR(middle[0], 0, 1e-9);
  EXPECT_NEAR(std::fabs(about_m[0]), -y_m * 20, 1e-9);

  // Scans: one point takes the middle of each line; more points run from A to B.
  struct Case {
    int points;
    double expected_min, expected_max;
  } cases[] = {{1, 0, 0}, {3, -std::fabs(about_m[0]), std::fabs(about_m[0])}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    double low[5] = {}, high[5] = {};
    WarpingScan scan;
    scan.mode = 2;
    scan.points = c.points;
    scan.minimum = low;
    scan.maximum = high;
    EXPECT_EQ(Scan_Line_Warping(const_cast<SectionLine*>(web), kTreeLine, &scan), 1);
    EXPECT_NEAR(low[0], c.expected_min, 1e-9);
    EXPECT_NEAR(high[0], c.expected_max, 1e-9);
  }
}

TEST_F(TorsionWarpingTest, SectionScansOfShearAndWarping) {
  // I with a web of 0.5: V_z = 1 gives the largest flow S/I at the middle of the web.
  ASSERT_EQ(Compute(I_Section(20, 2, 40, 0.5)), kSectionOk);
  const double i_y = 2 * 40 * 400 + 0.5 * 64000 / 12.0;
  const double q_max = (800 + 100) / i_y;
  double low[5], high[5];
  EXPECT_EQ(Section_Shear_Extremes(0, 0, 0, low, high), 1);
  EXPECT_NEAR(std::max(-low[1], high[1]), q_max, 1e-12);
  EXPECT_EQ(Section_Shear_Extremes_Stress(11, 0, 0, low, high), 1);
  EXPECT_NEAR(std::max(-low[1], high[1]), q_max / 0.5, 1e-12);
  double point[5] = {};
  Line_Point_Shear(Find_Model_Line(3), 0, 0, point);
  EXPECT_NEAR(std::fabs(point[1]), q_max, 1e-12);

  // Channel: the extremes of ω_M are those of the computation; normalised by I_w.
  ASSERT_EQ(Compute(Channel(20, 2, 40, 1)), kSectionOk);
  EXPECT_EQ(Section_Warping_Extremes(11, 2, 0, 0, low, high), 1);
  EXPECT_NEAR(low[0], Value(kWarpingOrdinateMin), 1e-9);
  EXPECT_NEAR(high[0], Value(kWarpingOrdinateMax), 1e-9);
  EXPECT_EQ(Section_Warping_Extremes_Stress(11, 0, 0, 0, low, high), 1);
  EXPECT_NEAR(high[0], Value(kWarpingOrdinateMax) / Value(kWarpingConstant), 1e-15);
  double flow[5] = {};
  EXPECT_EQ(Line_Point_Warping_Flow(Find_Model_Line(2), 1, 2, 0, 0, flow), 1);
  EXPECT_NEAR(flow[2], Value(kShearCentreY), 1e-12);
  EXPECT_NEAR(std::fabs(flow[4]), -Value(kShearCentreY) * 20, 1e-9);
  EXPECT_EQ(Line_Point_Warping_Flow(Find_Model_Line(2), 1, 5, 0, 0, flow), 0);
}

TEST_F(TorsionWarpingTest, EdgeSumsOfTheShearConstantsReportJumps) {
  LineShearConstants record;
  record.value = 1.5;
  testing::internal::CaptureStdout();
  Apply_Init_Line_Shear_Constants(0, 0, 2, 0, -1, 1, &record);
  Apply_Init_Line_Shear_Constants(2, 0, 2, 3, -1, 1, &record);
  Apply_Init_Line_Shear_Constants(2, 3, 0, 3, -1, 1, &record);
  const std::string quiet = testing::internal::GetCapturedStdout();
  testing::internal::CaptureStdout();
  Apply_Init_Line_Shear_Constants(0, 2, 0, 0, -1, 1, &record);
  const std::string jump = testing::internal::GetCapturedStdout();
  EXPECT_EQ(quiet, "");
  EXPECT_EQ(jump.rfind("Apply_Init_Line_Shear_Constants(0, 1.50): Sprung (1.00e+00)", 0), 0u)
      << jump;
  // The edges of the 2 x 3 rectangle but the gap from (0, 3) to (0, 2).
  EXPECT_NEAR(record.area, 6, 1e-12);
  EXPECT_NEAR(record.first_y, 6, 1e-12);
  EXPECT_NEAR(record.first_z, 9, 1e-12);
}

TEST_F(TorsionWarpingTest, EleventhCellGrowsTheCellsBuffer) {
  ASSERT_EQ(Compute(Ladder(10)), kSectionOk);
  ASSERT_EQ(Section_Cell_Capacity(), 10);
  ASSERT_EQ(Compute(Ladder(11)), kSectionOk);
  EXPECT_TRUE(Only_Pending_Steps_Traced()) << trace_;
  EXPECT_EQ(Section_Record()->cell_count, 11);
  EXPECT_EQ(Section_Cell_Capacity(), 21);
}

TEST_F(TorsionWarpingTest, CellsBufferThatCannotGrowGivesStatusSeven) {
  const int k = Section_Cell_Capacity() + 1;
  // The result buffer first grows for a larger model without cells.
  ASSERT_EQ(Compute(Plates(3 * k + 1)), kSectionOk);
  fail_reallocations = true;
  const std::int32_t status = Compute(Ladder(k));
  fail_reallocations = false;
  EXPECT_EQ(status, kSectionMemoryExhausted);
  EXPECT_EQ(Section_Degraded(), 1);
  EXPECT_NE(trace_.find("REALLOC_DWQB_CELLS_BUFFER: ncells = " + std::to_string(k) +
                        ", Speicherfehler !!!\n"),
            std::string::npos)
      << trace_;
  EXPECT_EQ(Section_Record()->cell_count, k - 1);
}

}  // namespace
