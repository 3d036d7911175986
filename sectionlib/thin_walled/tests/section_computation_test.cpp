#include "sectionlib/thin_walled/section_computation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "sectionlib/thin_walled/tests/allocation_failures.h"

// Buffer growth of the engine reaches this wrapper (the test program is linked with --wrap for
// Kvx_Realloc); while `fail_reallocations` is set every request fails, and each is counted.
bool fail_reallocations = false;
int reallocation_requests = 0;
void* Real_Kvx_Realloc(const char* file, int line, const char* tag, void* block, std::size_t size)
    __asm__("__real__Z11Kvx_ReallocPKciS0_Pvm");
void* Wrapped_Kvx_Realloc(const char* file, int line, const char* tag, void* block,
                          std::size_t size) __asm__("__wrap__Z11Kvx_ReallocPKciS0_Pvm");
void* Wrapped_Kvx_Realloc(const char* file, int line, const char* tag, void* block,
                          std::size_t size) {
  ++reallocation_requests;
  if (fail_reallocations) return nullptr;
  return Real_Kvx_Realloc(file, line, tag, block, size);
}

namespace {

constexpr double kPi = std::numbers::pi;

struct Node {
  int id;
  double y, z;
};

struct Line {
  int id, a, b;
  double t_a = 1, t_b = 1;
  int type = 0;
};

class SectionComputationTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_Section_Model(); }
  void TearDown() override {
    fail_reallocations = false;
    Reset_Section_Model();
  }

  // Builds the model in multi-part mode.
  static void Build(const std::vector<Node>& nodes, const std::vector<Line>& lines) {
    Reset_Section_Model();
    Section_Model_Head().flags = kModelFlagMultiPart;
    for (const Node& n : nodes) Add_Section_Node(n.id, n.y, n.z);
    for (const Line& l : lines) {
      LineParams p;
      p.value[0] = l.t_a;
      p.value[1] = l.t_b;
      Add_Section_Line(l.id, l.type, l.a, l.b, &p);
    }
  }

  static std::int32_t Compute() {
    testing::internal::CaptureStdout();
    const std::int32_t status = Compute_Section();
    testing::internal::GetCapturedStdout();
    return status;
  }

  static double Value(SectionValueField field) { return Section_Values().field[field]; }
};

// Welded I of height 100 with a web of 1.2 and flanges 30 x 2 (top) and 25 x 2.5 (bottom), the
// top at z = 0: the flanges are two half-flange lines each, meeting the web at its end nodes.
void Build_Welded_I() {
  Reset_Section_Model();
  Section_Model_Head().flags = kModelFlagMultiPart;
  const double top = -1;
  const double bottom = -100 + 1.25;
  Add_Section_Node(1, -15, top);
  Add_Section_Node(2, 0, top);
  Add_Section_Node(3, 15, top);
  Add_Section_Node(4, -12.5, bottom);
  Add_Section_Node(5, 0, bottom);
  Add_Section_Node(6, 12.5, bottom);
  Add_Uniform_Section_Line(1, 1, 2, 2);
  Add_Uniform_Section_Line(2, 2, 3, 2);
  Add_Uniform_Section_Line(3, 2, 5, 1.2);
  Add_Uniform_Section_Line(4, 4, 5, 2.5);
  Add_Uniform_Section_Line(5, 5, 6, 2.5);
}

TEST_F(SectionComputationTest, FailedChecksGiveTheirStatusAndBlockLaterCalls) {
  struct Case {
    const char* name;
    std::vector<Node> nodes;
    std::vector<Line> lines;
    std::int32_t status;
  } cases[] = {
      {"no node", {}, {}, kSectionNoNodeOrLine},
      {"no line", {{1, 0, 0}}, {}, kSectionNoNodeOrLine},
      {"zero length", {{1, 0, 0}, {2, 5, 0}, {3, 5, 0}}, {{1, 1, 2}, {2, 2, 3}},
       kSectionZeroLengthLine},
      {"no thickness", {{1, 0, 0}, {2, 5, 0}}, {{1, 1, 2, 0.5, -0.5}}, kSectionNoThickness},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.nodes, c.lines);
    Section_Values().field[kArea] = 12.5;
    EXPECT_EQ(Compute(), c.status);
    EXPECT_EQ(Section_Status(), c.status);
    EXPECT_EQ(Value(kArea), 12.5);
    // The second call gives the same code without computing.
    EXPECT_EQ(Compute(), c.status);
    EXPECT_EQ(Value(kArea), 12.5);
    EXPECT_EQ(Section_Record(), nullptr);
  }
}

TEST_F(SectionComputationTest, WeldedISectionValues) {
  Build_Welded_I();
  ASSERT_EQ(Compute(), kSectionOk);
  EXPECT_NEAR(Value(kArea), 237.10, 1e-9);
  EXPECT_NEAR(Value(kCentroidZ), -50.330, 5e-4);
  EXPECT_NEAR(Value(kCentroidY), 0, 1e-9);
  EXPECT_NEAR(Value(kCentroidIy), 379730, 379730 * 5e-4);
  EXPECT_NEAR(Value(kCentroidIyz), 0, 1e-6);
  EXPECT_EQ(Value(kPrincipalAngle), 0);
  EXPECT_DOUBLE_EQ(Value(kPrincipalI1), Value(kCentroidIy));
  EXPECT_NEAR(Value(kAreaTimesZ), Value(kArea) * Value(kCentroidZ), 1e-9);
  EXPECT_NEAR(Value(kOriginIy), Value(kCentroidIy) + 237.1 * std::pow(Value(kCentroidZ), 2), 1e-6);
  // Extents of the outline and the largest plate thickness.
  EXPECT_NEAR(Value(kExtentYMin), -15, 1e-9);
  EXPECT_NEAR(Value(kExtentYMax), 15, 1e-9);
  EXPECT_NEAR(Value(kExtentZMin), -100, 1e-9);
  EXPECT_NEAR(Value(kExtentZMax), 0, 1e-9);
  EXPECT_EQ(Value(kLargestThickness), 2.5);
  // Signed moduli at the extreme fibres: the top fibre lies 50.33 above the centroid.
  EXPECT_NEAR(Value(kModulusEtaMax), Value(kPrincipalI1) / 50.33, 1);
  EXPECT_LT(Value(kModulusEtaMin), 0);
  // Open walls: Σ (L/3) t³ of the centre lines.
  const double it = 2 * 15 / 3.0 * 8 + 2 * 12.5 / 3.0 * 15.625 + 97.75 / 3.0 * 1.728;
  EXPECT_NEAR(Value(kTorsionConstant), it, 1e-9);
  EXPECT_NEAR(Value(kPolarRadiusSq), Value(kPolarMoment) / Value(kArea), 1e-9);

  const SectionPart* section = Section_Record();
  ASSERT_NE(section, nullptr);
  EXPECT_EQ(section->child_count, 1);
  EXPECT_EQ(section->children[0]->child_count, 5);
  EXPECT_EQ(Section_Line_Record()->entry_count, 5);
  EXPECT_EQ(Section_Model_Head().line_count, 5);
}

TEST_F(SectionComputationTest, RectangleStripAndItsResult) {
  Build({{1, 0, 1}, {2, 10, 1}}, {{7, 1, 2, 2, 2}});
  ASSERT_EQ(Compute(), kSectionOk);
  EXPECT_NEAR(Value(kArea), 20, 1e-12);
  EXPECT_NEAR(Value(kCentroidY), 5, 1e-12);
  EXPECT_NEAR(Value(kCentroidZ), 1, 1e-12);
  EXPECT_NEAR(Value(kCentroidIy), 20.0 / 3, 1e-9);
  EXPECT_NEAR(Value(kCentroidIz), 500.0 / 3, 1e-9);
  EXPECT_EQ(Value(kPrincipalAngle), 0);
  EXPECT_DOUBLE_EQ(Value(kPrincipalI1), Value(kCentroidIy));
  EXPECT_DOUBLE_EQ(Value(kPrincipalI2), Value(kCentroidIz));
  EXPECT_NEAR(Value(kModulusEtaMax), 20.0 / 3, 1e-9);  // I_1 / ζ_max with ζ_max = 1
  EXPECT_NEAR(Value(kModulusZetaMin), -100.0 / 3, 1e-9);  // I_2 / η_min with η_min = -5

  // One part, one line, one run of one slot from node A.
  const SectionPart* section = Section_Record();
  ASSERT_NE(section, nullptr);
  ASSERT_EQ(section->child_count, 1);
  const SectionPart* part = section->children[0];
  ASSERT_EQ(part->entry_count, 1);
  EXPECT_EQ(part->entries[0].flags, kShearRunStart | kShearRunEnd | kShearWalkAToB);
  std::int32_t sign = 5;
  EXPECT_EQ(Line_Entry_Code(7, &sign), 1 + 1000 * 3);
  EXPECT_EQ(sign, 1);
  EXPECT_EQ(Line_Entry_Code(8, &sign), 0);
  EXPECT_EQ(sign, 0);

  SectionResult r;
  ASSERT_EQ(Get_Section_Result(&r), 1);
  EXPECT_EQ(r.part_count, 1);
  EXPECT_EQ(r.cell_count, 0);
  EXPECT_NEAR(r.outer_length, 24, 1e-12);
  EXPECT_EQ(r.cell_length, 0);
  EXPECT_NEAR(r.i_t, 10 / 3.0 * 8, 1e-12);
  EXPECT_NEAR(r.radius_z, std::sqrt(500.0 / 3 / 20), 1e-12);
  EXPECT_NEAR(r.w_y, 20.0 / 3, 1e-9);

  // Normal stresses per unit N and moments at the upper right corner.
  double c[3];
  Normal_Stress_Coefficients(c, 10, 2);
  EXPECT_NEAR(c[0], 1 / 20.0, 1e-12);
  EXPECT_NEAR(c[1], 1 / (20.0 / 3), 1e-12);
  EXPECT_NEAR(c[2], -5 / (500.0 / 3), 1e-12);
}

TEST_F(SectionComputationTest, LSectionHasItsPrincipalAxesWithinAQuarterTurn) {
  Build({{1, 0, 0}, {2, 6, 0}, {3, 0, 10}}, {{1, 1, 2}, {2, 1, 3}});
  ASSERT_EQ(Compute(), kSectionOk);
  EXPECT_GT(Value(kCentroidIy), Value(kCentroidIz));
  const double alpha = Value(kPrincipalAngle);
  EXPECT_NE(alpha, 0);
  EXPECT_LE(std::fabs(alpha), kPi / 4);
  // I_1 is the second moment about the axis at α, and the principal product vanishes.
  const double iy = Value(kCentroidIy);
  const double iz = Value(kCentroidIz);
  const double iyz = Value(kCentroidIyz);
  const double c = std::cos(alpha);
  const double s = std::sin(alpha);
  EXPECT_NEAR(Value(kPrincipalI1), iy * c * c + iz * s * s - 2 * iyz * s * c, 1e-9);
  EXPECT_NEAR((iy - iz) / 2 * std::sin(2 * alpha) + iyz * std::cos(2 * alpha), 0, 1e-9);
  EXPECT_NEAR(Value(kPrincipalI1) + Value(kPrincipalI2), iy + iz, 1e-9);
}

TEST_F(SectionComputationTest, ClosedBoxStartsItsRunWithACutAndHasOneCell) {
  Build({{1, 0, 0}, {2, 20, 0}, {3, 20, 40}, {4, 0, 40}},
        {{1, 1, 2}, {2, 2, 3}, {3, 3, 4}, {4, 4, 1}});
  ASSERT_EQ(Compute(), kSectionOk);
  const SectionPart* part = Section_Record()->children[0];
  ASSERT_EQ(part->entry_count, 4);
  EXPECT_EQ(part->entries[0].flags, kShearRunStart | kShearCutStart | kShearWalkAToB);
  EXPECT_EQ(part->entries[1].flags, kShearWalkAToB);
  EXPECT_EQ(part->entries[2].flags, kShearWalkAToB);
  EXPECT_EQ(part->entries[3].flags, kShearRunEnd | kShearWalkAToB);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(part->entries[i].line->id, i + 1);

  int cells = 0;
  CellWalker walker;
  walker.cell_post = [](SectionLine*, std::int32_t flags, void* user) {
    EXPECT_TRUE(flags & kSideClosedCell);
    ++*static_cast<int*>(user);
    return 1;
  };
  walker.user_cell = &cells;
  EXPECT_EQ(Walk_Part_Cells(Section_Record()->children[0], &walker), 1);
  EXPECT_EQ(cells, 1);
  // Outline lengths: the inner faces bound the cell, the outer faces the section.
  SectionResult r;
  ASSERT_EQ(Get_Section_Result(&r), 1);
  EXPECT_GT(r.cell_length, 0);
  EXPECT_NEAR(r.cell_length + r.outer_length, 2 * (19 + 39) + 2 * (21 + 41), 1e-9);
}

TEST_F(SectionComputationTest, SeparatePlatesAreSeparateParts) {
  Build({{1, 0, 0}, {2, 10, 0}, {3, 0, 5}, {4, 10, 5}}, {{1, 1, 2}, {2, 3, 4}});
  ASSERT_EQ(Compute(), kSectionOk);
  EXPECT_EQ(Section_Record()->child_count, 2);
  EXPECT_NEAR(Value(kArea), 20, 1e-12);
  EXPECT_NEAR(Value(kCentroidZ), 2.5, 1e-12);
  EXPECT_NEAR(Value(kCentroidIy), 20 * 2.5 * 2.5 + 2 * 10 / 12.0, 1e-9);
  std::int32_t sign = 0;
  EXPECT_EQ(Line_Entry_Code(2, &sign), 1 + 1 + 1000 * 3);  // after the first part's slot
}

TEST_F(SectionComputationTest, LineOfTypeOneCountsForTorsionButNotForTheArea) {
  Build({{1, 0, 0}, {2, 10, 0}, {3, 10, 20}}, {{1, 1, 2, 2, 2}, {2, 2, 3, 1, 1, 1}});
  ASSERT_EQ(Compute(), kSectionOk);
  EXPECT_EQ(Section_Record()->children[0]->children[1]->kind, kTreeTypeOneLine);
  EXPECT_NEAR(Value(kArea), 20, 1e-9);
  EXPECT_NEAR(Value(kExtentZMax), 1, 1e-9);
  EXPECT_NEAR(Value(kTorsionConstant), 10 / 3.0 * 8 + 20 / 3.0, 1e-9);
  EXPECT_NEAR(Section_Record()->centre.area, 20 + 20, 1e-9);
}

TEST_F(SectionComputationTest, PresetsOfSectionValuesAndTorsion) {
  struct Case {
    const char* name;
    std::int32_t flags;
    double preset_it;
    bool preset_it_used;
  } cases[] = {
      {"section values", kModelFlagSectionValuesGiven, 0, false},
      {"torsion 0", kModelFlagTorsionGiven, 0, false},
      {"torsion 5", kModelFlagTorsionGiven, 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build({{1, 0, 1}, {2, 10, 1}}, {{1, 1, 2, 2, 2}});
    Section_Model_Head().flags |= c.flags;
    double* v = Section_Values().field;
    v[kArea] = 30;
    v[kCentroidY] = 2;
    v[kCentroidZ] = 3;
    v[kPrincipalAngle] = 0;
    v[kPrincipalI1] = v[kPrincipalI2] = 50;
    v[kModulusEtaMax] = 11;
    v[kTorsionConstant] = c.preset_it;
    ASSERT_EQ(Compute(), kSectionOk);
    if (c.flags & kModelFlagSectionValuesGiven) {
      EXPECT_EQ(Value(kArea), 30);
      EXPECT_EQ(Value(kAreaTimesZ), 90);
      EXPECT_DOUBLE_EQ(Value(kCentroidIy), 50);
      EXPECT_DOUBLE_EQ(Value(kCentroidIz), 50);
      EXPECT_DOUBLE_EQ(Value(kCentroidIyz), 0);
      EXPECT_DOUBLE_EQ(Value(kOriginIy), 50 + 30 * 9);
      EXPECT_DOUBLE_EQ(Value(kOriginIyz), 30 * 6);
      EXPECT_EQ(Value(kModulusEtaMax), 11);
      EXPECT_EQ(Value(kPolarMoment), 100);
    } else {
      EXPECT_NEAR(Value(kArea), 20, 1e-12);
    }
    const double computed = 10 / 3.0 * 8;
    EXPECT_NEAR(Value(kTorsionConstant), c.preset_it_used ? c.preset_it : computed, 1e-12);
  }
}

TEST_F(SectionComputationTest, BufferThatCannotGrowGivesStatusSevenAndNoValues) {
  // The buffer keeps its memory between computations: a model larger than every earlier one
  // makes it grow.
  for (int plates = 8; plates <= 4096; plates *= 2) {
    Reset_Section_Model();
    Section_Model_Head().flags = kModelFlagMultiPart;
    for (int i = 0; i < plates; ++i) {
      Add_Section_Node(2 * i, 0, 3.0 * i);
      Add_Section_Node(2 * i + 1, 10, 3.0 * i);
      Add_Uniform_Section_Line(i, 2 * i, 2 * i + 1, 1);
    }
    Section_Values().field[kArea] = 99;
    fail_reallocations = true;
    reallocation_requests = 0;
    const std::int32_t status = Compute();
    fail_reallocations = false;
    if (reallocation_requests == 0) {
      ASSERT_EQ(status, kSectionOk);
      continue;
    }
    EXPECT_EQ(status, kSectionMemoryExhausted);
    for (double value : Section_Values().field) EXPECT_EQ(value, 0);
    EXPECT_EQ(Section_Record(), nullptr);
    EXPECT_EQ(Compute(), kSectionMemoryExhausted);
    return;
  }
  FAIL() << "the result buffer never grew";
}

TEST_F(SectionComputationTest, WholeSectionWalk) {
  // Nothing computed (the model was reset): no section record, no callback.
  int calls = 0;
  SectionWalker walker;
  walker.begin = [](SectionPart*, void* user) { return ++*static_cast<int*>(user); };
  walker.end = [](SectionPart*, void* user) { return ++*static_cast<int*>(user); };
  walker.user_begin = &calls;
  EXPECT_EQ(Walk_Section_Parts(&walker), 0);
  EXPECT_EQ(calls, 0);

  Build_Welded_I();
  ASSERT_EQ(Compute(), kSectionOk);
  EXPECT_EQ(Walk_Section_Parts(&walker), 1);
  EXPECT_EQ(calls, 2);

  // Every line once as a child and once as a slot; a callback giving 0 stops the walk.
  struct Visits {
    int children = 0;
    int entries = 0;
  } visits;
  SectionWalker lines;
  lines.child = [](SectionLine* line, int kind, void* user) {
    EXPECT_NE(line, nullptr);
    EXPECT_EQ(kind, kTreeLine);
    ++static_cast<Visits*>(user)->children;
    return 1;
  };
  lines.entry = [](ShearOrderSlot* slot, void* user) {
    EXPECT_NE(slot->line, nullptr);
    return ++static_cast<Visits*>(user)->entries < 3 ? 1 : 0;
  };
  lines.user_child = lines.user_entry = &visits;
  EXPECT_EQ(Walk_Section_Parts(&lines), 0);
  EXPECT_EQ(visits.children, 5);
  EXPECT_EQ(visits.entries, 3);
  std::int32_t count = 0;
  SectionWalker counting;
  counting.entry = Count_Line_Entries;
  counting.user_entry = &count;
  EXPECT_EQ(Walk_Section_Parts(&counting), 1);
  EXPECT_EQ(count, 5);

  // Clearing the model forgets the tree of its lines.
  Clear_Section_Model();
  EXPECT_EQ(Walk_Section_Parts(&walker), 0);
  SectionResult r;
  EXPECT_EQ(Get_Section_Result(&r), 0);
}

TEST_F(SectionComputationTest, TorsionValueOfALine) {
  // A free tapered plate: exactly (L/3)·t_m·(t_m² + Δt²/4).
  Build({{1, 0, 0}, {2, 3, 4}}, {{1, 1, 2, 1.0, 2.0}});
  const SectionLine* line = Find_Model_Line(1);
  double c = 0;
  Line_Torsion_With_Ends(line, &c);
  EXPECT_NEAR(c, 5 / 3.0 * 1.5 * (2.25 + 0.25), 1e-12);
  Line_Torsion_With_Ends(nullptr, &c);
  EXPECT_EQ(c, 0);

  // Joined lines whose outlines are not built yet get no end zones.
  Build({{1, 0, 0}, {2, 10, 0}, {3, 10, 10}}, {{1, 1, 2}, {2, 2, 3}});
  Winged_Edge_Structure();
  Line_Torsion_With_Ends(Find_Model_Line(1), &c);
  EXPECT_NEAR(c, 10 / 3.0, 1e-12);
}

TEST(PrincipalValues, AngleDecidesAndValuesFollow) {
  struct Case {
    const char* name;
    double iy, iz, iyz;
    double alpha;
    bool exchanged;  // I_1 = the smaller principal value
  } cases[] = {
      {"no product, I_z larger", 4, 9, 0, 0, false},
      {"tiny product", 4, 9, 1e-6, 0, false},
      {"half angle 0.9 moved", 10 + 2 * std::cos(1.8), 10, -std::sin(1.8), 0.9 - kPi / 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without area the moments about the origin are taken as they are.
    CentreLineSums sums;
    sums.zz = c.iy;
    sums.yy = c.iz;
    sums.yz = c.iyz;
    CentreLineValues out;
    EXPECT_EQ(Centre_Line_Principal_Values(&sums, &out), 0);
    EXPECT_NEAR(out.alpha, c.alpha, 1e-12);
    if (c.alpha == 0) {
      EXPECT_EQ(out.alpha, 0);
      EXPECT_EQ(out.i1, c.iy);
      EXPECT_EQ(out.i2, c.iz);
    } else {
      EXPECT_EQ(out.i1 < out.i2, c.exchanged);
      EXPECT_NEAR(out.i1 + out.i2, c.iy + c.iz, 1e-12);
    }

    // The outline properties use the same axes.
    AreaIntegrals integrals;
    integrals.outline.zz = c.iy;
    integrals.outline.yy = c.iz;
    integrals.outline.yz = c.iyz;
    AreaValues area;
    EXPECT_EQ(Calc_Part_Properties(nullptr, &integrals, &area), 0);
    EXPECT_EQ(area.alpha, out.alpha);
    EXPECT_EQ(area.i1, out.i1);
    EXPECT_EQ(area.y_s, 0);
    EXPECT_EQ(area.r_eta, 0);
  }
}

TEST(PrincipalValues, RegularisingAThinLine) {
  // A centre line along y: I_y = 0 becomes 1e-6 of I_z.
  double iy = 0, iz = 100, iyz = 0, f = 0;
  EXPECT_EQ(Regularise_Second_Moments(&iy, &iz, &iyz, &f), 0);
  EXPECT_NEAR(iy, 1e-4, 1e-15);
  EXPECT_NEAR(iz, 100, 1e-12);
  EXPECT_NEAR(iyz, 0, 1e-12);
  EXPECT_NEAR(f, 100, 1e-9);  // 1 / (I_1 I_2) of the regularised values
  // Regular moments stay.
  iy = 4;
  iz = 9;
  iyz = 1;
  EXPECT_EQ(Regularise_Second_Moments(&iy, &iz, &iyz, &f), 1);
  EXPECT_EQ(iy, 4);
  EXPECT_NEAR(f, 1 / 35.0, 1e-12);
}

TEST(SectionResultFill, TinyAreaHasNoRadiiAndZeroSumsGiveTheArea) {
  SectionPart section;
  AreaValues area;
  area.area = 0.0005;
  area.iy = area.iz = area.i1 = area.i2 = 2;
  ShearCentreValues shear;
  SectionResult r;
  ASSERT_EQ(Fill_Section_Result(&r, &section, &area, &shear), 1);
  EXPECT_EQ(r.radius_y, 0);
  EXPECT_EQ(r.radius_1, 0);
  EXPECT_EQ(r.radius_p, 0);
  EXPECT_EQ(r.radius_m, 0);
  EXPECT_EQ(r.shear_area_y, 0.0005);
  EXPECT_EQ(r.radius_w, 0);
  EXPECT_EQ(Fill_Section_Result(&r, nullptr, &area, &shear), 0);
}

}  // namespace
