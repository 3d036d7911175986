#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "sectionlib/thin_walled/section_model.h"

namespace {

constexpr double kPi = std::numbers::pi;

struct Node {
  int id;
  double y, z;
};

struct Line {
  int id, a, b;
  double t_a = 1, t_b = 1;
  double rise = 0;
  // End-cut rotations at A and B, radii A left, A right, B left, B right.
  double outline[6] = {0, 0, 0, 0, 0, 0};
  int type = 0;
};

// Builds the model, links it and builds the outlines; gives the diagnostics written.
std::string Build_Outlines(const std::vector<Node>& nodes, const std::vector<Line>& lines) {
  Reset_Section_Model();
  for (const Node& n : nodes) Add_Section_Node(n.id, n.y, n.z);
  for (const Line& l : lines) {
    LineParams p;
    p.value[0] = l.t_a;
    p.value[1] = l.t_b;
    p.value[2] = l.rise;
    for (int i = 0; i < 6; ++i) p.value[3 + i] = l.outline[i];
    Add_Section_Line(l.id, l.type, l.a, l.b, &p);
  }
  testing::internal::CaptureStdout();
  Winged_Edge_Structure();
  Set_Line_Outlines();
  return testing::internal::GetCapturedStdout();
}

const OutlinePiece* Pieces(int id) { return Get_Line_Outline(id); }

bool Used(const OutlinePiece& p) {
  return (p.flags & kOutlinePieceValid) && !(p.flags & kOutlinePieceEmpty);
}

// The area enclosed by a line's outline, its arc pieces cut into twice their segment count of
// chords; checks on the way that the ten pieces form a closed chain.
double Outline_Area(int id) {
  const OutlinePiece* o = Pieces(id);
  EXPECT_NE(o, nullptr);
  if (!o) return 0;
  OutlineMoments m;
  int started = 0;
  for (int i = 0; i < 10; ++i) {
    const OutlinePiece& p = o[i];
    EXPECT_TRUE(p.flags & kOutlinePieceValid) << "line " << id << " piece " << i;
    EXPECT_EQ(p.flags & kOutlinePieceNumber, i);
    const OutlinePiece& next = o[(i + 1) % 10];
    EXPECT_NEAR(p.y2, next.y1, 1e-6) << "line " << id << " after piece " << i;
    EXPECT_NEAR(p.z2, next.z1, 1e-6) << "line " << id << " after piece " << i;
    if (!Used(p)) continue;
    const int n = (p.flags & kOutlinePieceArc) ? std::max(2 * p.segments, 1) : 1;
    double y1 = 0, z1 = 0;
    Outline_Piece_Point(-1, &p, &y1, &z1);
    EXPECT_NEAR(y1, p.y1, 1e-6) << "line " << id << " piece " << i;
    EXPECT_NEAR(z1, p.z1, 1e-6) << "line " << id << " piece " << i;
    for (int j = 1; j <= n; ++j) {
      double y2 = 0, z2 = 0;
      Outline_Piece_Point(j == n ? 1.0 : -1.0 + 2.0 * j / n, &p, &y2, &z2);
      Add_Outline_Edge(&m, &started, y1, z1, y2, z2);
      y1 = y2;
      z1 = z2;
    }
    EXPECT_NEAR(y1, p.y2, 1e-6) << "line " << id << " piece " << i;
    EXPECT_NEAR(z1, p.z2, 1e-6) << "line " << id << " piece " << i;
  }
  return m.area;
}

void Expect_Piece(const OutlinePiece& p, double y1, double z1, double y2, double z2,
                  double tol = 1e-9) {
  EXPECT_NEAR(p.y1, y1, tol);
  EXPECT_NEAR(p.z1, z1, tol);
  EXPECT_NEAR(p.y2, y2, tol);
  EXPECT_NEAR(p.z2, z2, tol);
}

// Area lost (convex) or gained (re-entrant) by rounding a right-angled corner.
double Corner_Rounding(double r) { return r * r * (1 - kPi / 4); }

// The chords of the arcs miss a little of a rounding's area (below 1e-5 cm² a corner here).
constexpr double kChordTolerance = 1e-4;

TEST(PlateOutlines, SinglePlateIsTheRectangleThroughBothNodes) {
  const std::string out = Build_Outlines({{1, 0, 0}, {2, 10, 0}}, {{7, 1, 2}});
  EXPECT_EQ(out, "");
  const OutlinePiece* o = Pieces(7);
  ASSERT_NE(o, nullptr);
  struct Expected {
    bool used;
    double y1, z1, y2, z2;
  } expected[10] = {
      {true, 0, 0, 0, -0.5},    {false, 0, -0.5, 0, -0.5}, {true, 0, -0.5, 10, -0.5},
      {false, 10, -0.5, 10, -0.5}, {true, 10, -0.5, 10, 0}, {true, 10, 0, 10, 0.5},
      {false, 10, 0.5, 10, 0.5}, {true, 10, 0.5, 0, 0.5},  {false, 0, 0.5, 0, 0.5},
      {true, 0, 0.5, 0, 0},
  };
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Used(o[i]), expected[i].used);
    Expect_Piece(o[i], expected[i].y1, expected[i].z1, expected[i].y2, expected[i].z2);
    EXPECT_FALSE(o[i].flags & kOutlinePieceAtJoint);
  }
  EXPECT_EQ(o[2].bound_line, Find_Model_Line(7));
  EXPECT_NEAR(Outline_Area(7), 10, 1e-12);
  EXPECT_EQ(Section_Degraded(), 0);
}

TEST(PlateOutlines, EndCutTurnsTheFreeEndAndKeepsTheArea) {
  Line plate{7, 1, 2};
  plate.outline[0] = 0.5;
  const std::string out = Build_Outlines({{1, 0, 0}, {2, 10, 0}}, {plate});
  EXPECT_EQ(out, "");
  const OutlinePiece* o = Pieces(7);
  const double shift = 0.5 * std::tan(0.5);  // 0.2732
  Expect_Piece(o[0], 0, 0, shift, -0.5, 1e-7);
  Expect_Piece(o[9], -shift, 0.5, 0, 0, 1e-7);
  Expect_Piece(o[4], 10, -0.5, 10, 0);  // the square end at B
  EXPECT_NEAR(Outline_Area(7), 10, 1e-9);
}

TEST(PlateOutlines, RoundedFreeEndsCutTheCornersInsideThePlate) {
  Line plate{7, 1, 2};
  const double r = 0.2;
  for (int i = 2; i < 6; ++i) plate.outline[i] = r;
  const std::string out = Build_Outlines({{1, 0, 0}, {2, 10, 0}}, {plate});
  EXPECT_EQ(out, "");
  const OutlinePiece* o = Pieces(7);
  // Tangent points at r from each corner: on the faces and on the end cuts.
  Expect_Piece(o[1], 0, -0.5 + r, r, -0.5, 1e-7);
  Expect_Piece(o[3], 10 - r, -0.5, 10, -0.5 + r, 1e-7);
  Expect_Piece(o[6], 10, 0.5 - r, 10 - r, 0.5, 1e-7);
  Expect_Piece(o[8], r, 0.5, 0, 0.5 - r, 1e-7);
  for (int i : {1, 3, 6, 8}) {
    EXPECT_TRUE(o[i].flags & kOutlinePieceArc);
    EXPECT_LT(o[i].rise, 0);  // bulging outwards
    EXPECT_GE(o[i].segments, 20);
  }
  EXPECT_NEAR(Outline_Area(7), 10 - 4 * Corner_Rounding(r), kChordTolerance);
}

TEST(PlateOutlines, NearlyParallelFacesAreCutPerpendicularThroughTheNode) {
  // Plates of thickness 1 and 2 meeting with a turn of gamma degrees: a 2° turn counts as
  // parallel (each face is cut on the line through the node perpendicular to the mean direction,
  // so the two corner points differ), at 3° the faces are intersected (one corner point).
  for (double degrees : {2.0, 3.0}) {
    SCOPED_TRACE(degrees);
    const double g = degrees * kPi / 180;
    Line first{1, 1, 2};
    Line second{2, 2, 3, 2, 2};
    const std::string out = Build_Outlines(
        {{1, -10, 0}, {2, 0, 0}, {3, 10 * std::cos(g), 10 * std::sin(g)}}, {first, second});
    EXPECT_EQ(out, "");
    const OutlinePiece* in = Pieces(1);
    const OutlinePiece* leaving = Pieces(2);
    // Right faces: the incoming corner point starts piece 3, the outgoing one ends piece 0.
    const double gap = std::hypot(in[3].y1 - leaving[0].y2, in[3].z1 - leaving[0].z2);
    if (degrees < 2.5) {
      EXPECT_GT(gap, 0.4);
      // Both corner points lie on the cut perpendicular to the mean direction g / 2.
      EXPECT_NEAR(in[3].y1 * std::cos(g / 2) + in[3].z1 * std::sin(g / 2), 0, 1e-7);
      EXPECT_NEAR(leaving[0].y2 * std::cos(g / 2) + leaving[0].z2 * std::sin(g / 2), 0, 1e-7);
    } else {
      EXPECT_LT(gap, 1e-5);
    }
    EXPECT_TRUE(in[4].flags & kOutlinePieceAtJoint);
    EXPECT_TRUE(leaving[0].flags & kOutlinePieceAtJoint);
    Outline_Area(1);
    Outline_Area(2);
  }
}

TEST(PlateOutlines, CornerFilletsAreSplitBetweenTheLines) {
  // An L of two plates, turning left at the node: the right faces form a convex corner with
  // radius ro, the left faces a re-entrant one with radius ri.
  const double ro = 0.3;
  const double ri = 0.5;
  Line first{1, 1, 2};
  first.outline[5] = ro;  // B right
  first.outline[4] = ri;  // B left
  Line second{2, 2, 3};
  second.outline[3] = ro;  // A right
  second.outline[2] = ri;  // A left
  const std::string out = Build_Outlines({{1, -10, 0}, {2, 0, 0}, {3, 0, 10}}, {first, second});
  EXPECT_EQ(out, "");
  const OutlinePiece* a = Pieces(1);
  const OutlinePiece* b = Pieces(2);
  // Convex fillet: tangent points at ro from the face corner (0.5, -0.5), split at its mid-point.
  EXPECT_NEAR(a[3].y1, 0.5 - ro, 1e-7);
  EXPECT_NEAR(a[3].z1, -0.5, 1e-7);
  EXPECT_NEAR(b[1].y2, 0.5, 1e-7);
  EXPECT_NEAR(b[1].z2, -0.5 + ro, 1e-7);
  const double mid = ro * (1 - std::sqrt(0.5));
  Expect_Piece(a[4], 0.5 - mid, -0.5 + mid, 0, 0, 1e-7);
  Expect_Piece(b[0], 0, 0, 0.5 - mid, -0.5 + mid, 1e-7);
  EXPECT_LT(a[3].rise, 0);
  EXPECT_LT(b[1].rise, 0);
  // Re-entrant fillet between the left faces bulges into the corner.
  EXPECT_GT(b[8].rise, 0);
  EXPECT_GT(a[6].rise, 0);
  // The sharp L encloses 20 cm².
  EXPECT_NEAR(Outline_Area(1) + Outline_Area(2), 20 - Corner_Rounding(ro) + Corner_Rounding(ri),
              kChordTolerance);
}

TEST(PlateOutlines, DifferentRadiiGiveTheMessageAndTheMeanRadius) {
  Line first{1, 1, 2};
  first.outline[5] = 0.2;
  Line second{2, 2, 3};
  second.outline[3] = 0.4;
  const std::string out = Build_Outlines({{1, -10, 0}, {2, 0, 0}, {3, 0, 10}}, {first, second});
  EXPECT_EQ(out, "_Line_Outline(1->2): rad_l = 0.200 != rad_r = 0.400\n");
  EXPECT_EQ(Section_Degraded(), 0);
  EXPECT_NEAR(Pieces(1)[3].y1, 0.5 - 0.3, 1e-7);
  EXPECT_NEAR(Outline_Area(1) + Outline_Area(2), 20 - Corner_Rounding(0.3), kChordTolerance);
}

TEST(PlateOutlines, TJointDividesTheJointAndFilletsBothReentrantCorners) {
  // Flange halves along y, web down from the joint; fillets of radius r on both web faces.
  const double r = 0.4;
  Line left{1, 1, 0};
  left.outline[5] = r;  // B right
  Line right{2, 0, 2};
  right.outline[3] = r;  // A right
  Line web{3, 0, 3};
  web.outline[2] = r;  // A left
  web.outline[3] = r;  // A right
  const std::string out =
      Build_Outlines({{0, 0, 0}, {1, -5, 0}, {2, 5, 0}, {3, 0, -10}}, {left, right, web});
  EXPECT_EQ(out, "");
  const OutlinePiece* w = Pieces(3);
  // Each fillet's mid-point is shared by the web and one flange half, joined to the node.
  const double mid = 0.5 + r * (1 - std::sqrt(0.5));
  Expect_Piece(w[0], 0, 0, -mid, -mid, 1e-7);
  Expect_Piece(Pieces(1)[4], -mid, -mid, 0, 0, 1e-7);
  Expect_Piece(w[9], mid, -mid, 0, 0, 1e-7);
  Expect_Piece(Pieces(2)[0], 0, 0, mid, -mid, 1e-7);
  // The two flange halves meet collinearly on top: cut perpendicular through the node.
  Expect_Piece(Pieces(1)[5], 0, 0, 0, 0.5, 1e-7);
  const double total = Outline_Area(1) + Outline_Area(2) + Outline_Area(3);
  EXPECT_NEAR(total, 10 + 9.5 + 2 * Corner_Rounding(r), kChordTolerance);
  EXPECT_EQ(Section_Degraded(), 0);
}

TEST(PlateOutlines, ArcPlateFollowsItsFaces) {
  // A semicircular plate of radius 5 and thickness 1: half an annulus between the radii 4.5
  // and 5.5, walked in 40 chords on each face.
  Line arc{1, 1, 2};
  arc.rise = 5;
  Build_Outlines({{1, 0, 0}, {2, 10, 0}}, {arc});
  const OutlinePiece* o = Pieces(1);
  EXPECT_TRUE(o[2].flags & kOutlinePieceArc);
  EXPECT_EQ(o[2].segments, 20);
  Expect_Piece(o[0], 0, 0, 0.5, 0);
  const int n = 40;
  EXPECT_NEAR(Outline_Area(1), (5.5 * 5.5 - 4.5 * 4.5) * n * std::sin(kPi / n) / 2, 1e-9);
}

TEST(PlateOutlines, LineOfTypeOneStaysAPlainStripAndIsIgnoredByItsNeighbours) {
  Line marker{3, 2, 4};
  marker.type = 1;
  marker.t_a = marker.t_b = 0.5;
  const std::string out = Build_Outlines({{1, -10, 0}, {2, 0, 0}, {3, 10, 0}, {4, 0, 6}},
                                         {Line{1, 1, 2}, Line{2, 2, 3}, marker});
  EXPECT_EQ(out, "");
  // The type-1 line: sharp square ends at its nodes.
  const OutlinePiece* m = Pieces(3);
  Expect_Piece(m[0], 0, 0, 0.25, 0);
  Expect_Piece(m[4], 0.25, 6, 0, 6);
  EXPECT_NEAR(Outline_Area(3), 3, 1e-12);
  // The two plates continue each other through the node as if the marker were not there.
  Expect_Piece(Pieces(1)[5], 0, 0, 0, 0.5);
  Expect_Piece(Pieces(2)[9], 0, 0.5, 0, 0);
  EXPECT_NEAR(Outline_Area(1) + Outline_Area(2), 20, 1e-9);
}

TEST(PlateOutlines, InconsistentLinksLeaveTheOutlineIncompleteAndDegraded) {
  Build_Outlines({{1, 0, 0}, {2, 10, 0}, {3, 20, 0}, {4, 30, 0}}, {Line{1, 1, 2}, Line{2, 3, 4}});
  EXPECT_EQ(Section_Degraded(), 0);
  // A neighbour link at node A to a line that does not touch it.
  SectionLine* line = Find_Model_Line(1);
  line->prev_at_a = Find_Model_Line(2);
  testing::internal::CaptureStdout();
  Set_Line_Outlines();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Fehler in _Set_Line_Outlines: line 1\n");
  EXPECT_EQ(Section_Degraded(), 1);
  EXPECT_FALSE(Pieces(1)[0].flags & kOutlinePieceValid);
  EXPECT_NEAR(Outline_Area(2), 10, 1e-12);
}

}  // namespace
