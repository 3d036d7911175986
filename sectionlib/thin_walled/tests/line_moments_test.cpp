/*
 * Checks the area integrals of thin lines and closed outlines, and the interpolation and
 * centre-line helpers beside them. Line integrals run from node A to a parameter e and are
 * compared with closed forms or with a Simpson sum over points from Line_Point(). They treat the
 * plate as a centre line weighted with its thickness, whereas the outline integrals add up
 * directed edges of a closed polygon. Moments are taken about the origin of the coordinates, not
 * about the centroid. The line tests share the global section model, which One_Line() rebuilds for
 * them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sectionlib/thin_walled/section_model.h"

namespace {

struct Moments {
  double area = 0, y = 0, z = 0, yy = 0, zz = 0, yz = 0;
};

Moments Piece_Moments(const SectionLine* line, double e) {
  Moments m;
  // The parameter e sits between the outputs for y and z, so the argument order needs care.
  Line_Piece_Moments(line, &m.area, &m.y, e, &m.z, &m.yy, &m.zz, &m.yz);
  return m;
}

// The same integrals by Simpson's rule along the centre line, the thickness linear in the
// line parameter (so in arc length) from t_A at e = -1.
Moments Numeric_Moments(const SectionLine* line, double e) {
  const LineGeometry& g = line->geometry;
  // Simpson's rule needs an even number of intervals; the weights below run 1, 4, 2, ..., 4, 1 and
  // are divided by 3.
  const int n = 2000;
  Moments m;
  const double ds = (e + 1) / n;
  // The parameter covers 2 units over the whole length. The factor is constant on arcs as well,
  // because s is proportional to arc length there.
  const double dl = g.length / 2 * ds;  // arc length per parameter step
  for (int i = 0; i <= n; ++i) {
    const double s = -1 + i * ds;
    const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
    double y = 0, z = 0;
    Line_Point(s, 0, &g, &y, &z);
    const double t = 2 * (g.half_t_mean + s * g.half_t_slope);
    const double f = w * t * dl / 3;
    m.area += f;
    m.y += f * y;
    m.z += f * z;
    m.yy += f * y * y;
    m.zz += f * z * z;
    m.yz += f * y * z;
  }
  return m;
}

// The tolerance is absolute, so a tolerance of 0 demands exact equality.
void Expect_Moments(const Moments& a, const Moments& b, double tol) {
  EXPECT_NEAR(a.area, b.area, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
  EXPECT_NEAR(a.yy, b.yy, tol);
  EXPECT_NEAR(a.zz, b.zz, tol);
  EXPECT_NEAR(a.yz, b.yz, tol);
}

void One_Line(double ya, double za, double yb, double zb, double ta, double tb, double rise) {
  Reset_Section_Model();
  Add_Section_Node(1, ya, za);
  Add_Section_Node(2, yb, zb);
  LineParams p;
  p.value[0] = ta;
  p.value[1] = tb;
  p.value[2] = rise;
  Add_Section_Line(1, 0, 1, 2, &p);
}

TEST(LineMoments, StraightStripOfLengthLAndThicknessT) {
  const double l = 8;
  const double t = 0.5;
  One_Line(0, 0, l, 0, t, t, 0);
  const Moments m = Piece_Moments(Find_Model_Line(1), 1);
  EXPECT_NEAR(m.area, l * t, 1e-12);
  EXPECT_NEAR(m.y, l * l * t / 2, 1e-12);
  EXPECT_NEAR(m.yy, l * l * l * t / 3, 1e-12);
  // The strip lies on the y axis and counts as a bare line: the t³/12 term of a real plate is left
  // out.
  EXPECT_EQ(m.zz, 0);  // no plate-thickness term
  EXPECT_EQ(m.z, 0);

  // A taper moves the first moment by L² (t_B - t_A) / 12.
  One_Line(0, 0, l, 0, 0.4, 1.0, 0);
  const Moments tapered = Piece_Moments(Find_Model_Line(1), 1);
  // With 0.4 at A and 1.0 at B the area is 8 * 0.7 = 5.6, and the first moment is 5.6 * 4 + 64 *
  // 0.6 / 12 = 25.6.
  EXPECT_NEAR(tapered.y, tapered.area * l / 2 + l * l * 0.6 / 12, 1e-12);

  // Nothing from node A to node A, and nothing for a missing line.
  Expect_Moments(Piece_Moments(Find_Model_Line(1), -1), Moments{}, 0);
  Expect_Moments(Piece_Moments(nullptr, 1), Moments{}, 0);
  // Second moments are optional.
  double a = 0, y = 0, z = 0;
  Line_Piece_Moments(Find_Model_Line(1), &a, &y, 1, &z, nullptr, nullptr, nullptr);
  EXPECT_NEAR(a, tapered.area, 1e-12);
}

TEST(LineMoments, PiecesOfOneLineMatchTheIntegralAlongIt) {
  struct Case {
    const char* name;
    double rise;
  } cases[] = {{"straight", 0}, {"arc left", 3}, {"arc right", -2}, {"semicircle", 5}};
  for (const Case& c : cases) {
    // An oblique tapered line away from the origin.
    One_Line(1, -2, 9, 4, 0.6, 1.4, c.rise);
    const SectionLine* line = Find_Model_Line(1);
    // On the semicircle e = -0.999999 sweeps a half angle of only 0.0000005 * π/2 = 7.9e-7, so the
    // very short pieces are covered here too.
    for (double e : {-0.999999, -0.5, 0.3, 1.0}) {
      SCOPED_TRACE(std::string(c.name) + " e=" + std::to_string(e));
      Expect_Moments(Piece_Moments(line, e), Numeric_Moments(line, e), 1e-7);
    }
  }
}

TEST(LineMoments, NearlyStraightArcPiecesUseTheSeries) {
  // Swept half angles just below the switch to the series stay continuous with the exact form.
  One_Line(0, 0, 10, 0, 1, 2, 4);
  const SectionLine* line = Find_Model_Line(1);
  const double theta = line->geometry.half_angle;
  for (double psi : {0.99e-6, 1.01e-6}) {
    SCOPED_TRACE(psi);
    // Solves psi = theta * (e + 1) / 2 for e. With theta = 1.35 a psi of 0.99e-6 gives e = -1 +
    // 1.47e-6.
    const double e = 2 * psi / theta - 1;
    // Such a piece has an area of only about 1e-5, so the tolerance has to be this small to mean
    // anything.
    Expect_Moments(Piece_Moments(line, e), Numeric_Moments(line, e), 1e-12);
  }
}

TEST(OutlineEdges, RectangleCounterClockwise) {
  const double b = 3;
  const double h = 2;
  // The first corner is repeated at the end so that the fourth edge closes the outline; the
  // integrals hold only for a closed one.
  const double corners[5][2] = {{0, 0}, {b, 0}, {b, h}, {0, h}, {0, 0}};
  OutlineMoments m;
  int started = 0;
  for (int i = 0; i < 4; ++i) {
    Add_Outline_Edge(&m, &started, corners[i][0], corners[i][1], corners[i + 1][0],
                     corners[i + 1][1]);
  }
  EXPECT_EQ(started, 1);
  EXPECT_NEAR(m.area, b * h, 1e-12);
  EXPECT_NEAR(m.y, b * b * h / 2, 1e-12);
  EXPECT_NEAR(m.z, b * h * h / 2, 1e-12);
  EXPECT_NEAR(m.yy, b * b * b * h / 3, 1e-12);
  EXPECT_NEAR(m.zz, b * h * h * h / 3, 1e-12);
  // With b = 3 and h = 2 this is 9 * 4 / 4 = 9.
  EXPECT_NEAR(m.yz, b * b * h * h / 4, 1e-12);
  EXPECT_NEAR(m.yyy, std::pow(b, 4) * h / 4, 1e-12);
  EXPECT_NEAR(m.yyz, b * b * b * h * h / 6, 1e-12);
  EXPECT_NEAR(m.yzz, b * b * h * h * h / 6, 1e-12);
  EXPECT_NEAR(m.zzz, b * std::pow(h, 4) / 4, 1e-12);
  EXPECT_EQ(m.y_min, 0);
  EXPECT_EQ(m.y_max, b);
  EXPECT_EQ(m.z_min, 0);
  EXPECT_EQ(m.z_max, h);

  // Walked clockwise the same outline gives negative integrals; the box is the same.
  OutlineMoments back;
  // A new outline needs the flag back at 0 along with fresh moments, or the box would not start
  // from its own first point.
  started = 0;
  for (int i = 4; i > 0; --i) {
    Add_Outline_Edge(&back, &started, corners[i][0], corners[i][1], corners[i - 1][0],
                     corners[i - 1][1]);
  }
  EXPECT_NEAR(back.area, -b * h, 1e-12);
  EXPECT_NEAR(back.zzz, -m.zzz, 1e-12);
  EXPECT_EQ(back.y_min, 0);
  EXPECT_EQ(back.y_max, b);
}

TEST(OutlineEdges, TriangleAwayFromTheOrigin) {
  // Triangle (1, 1), (4, 2), (2, 5): centroid (7/3, 8/3), area 5.5.
  const double p[4][2] = {{1, 1}, {4, 2}, {2, 5}, {1, 1}};
  OutlineMoments m;
  int started = 0;
  for (int i = 0; i < 3; ++i) Add_Outline_Edge(&m, &started, p[i][0], p[i][1], p[i + 1][0], p[i + 1][1]);
  EXPECT_NEAR(m.area, 5.5, 1e-12);
  EXPECT_NEAR(m.y / m.area, 7.0 / 3, 1e-12);
  EXPECT_NEAR(m.z / m.area, 8.0 / 3, 1e-12);
  // ∫y² of a triangle: A/6 · (Σ y_i² + Σ_{i<j} y_i y_j).
  EXPECT_NEAR(m.yy, 5.5 / 6 * (1 + 16 + 4 + 4 + 2 + 8), 1e-12);
  // ∫y³ of a triangle: A/10 · (sum of all monomials of degree 3 in the y_i).
  const double y1 = 1, y2 = 4, y3 = 2;
  const double cubic = y1 * y1 * y1 + y2 * y2 * y2 + y3 * y3 * y3 + y1 * y1 * (y2 + y3) +
                       y2 * y2 * (y1 + y3) + y3 * y3 * (y1 + y2) + y1 * y2 * y3;
  EXPECT_NEAR(m.yyy, 5.5 / 10 * cubic, 1e-11);
  // The minimum is 1 although no corner lies at 0: the box starts from the first point, not from
  // zeroed fields.
  EXPECT_EQ(m.y_min, 1);
  EXPECT_EQ(m.y_max, 4);
  EXPECT_EQ(m.z_min, 1);
  EXPECT_EQ(m.z_max, 5);
}

// The curve is the straight line from va to vb plus a deviation that is zero at both ends and d[i]
// at four inner points. These six conditions fix a polynomial of degree 5.
TEST(LineQuintic, InterpolatesEndsAndDeviations) {
  const double d[4] = {0.3, -0.2, 0.5, 0.1};
  const double zero[4] = {0, 0, 0, 0};
  const double va = 2;
  const double vb = -1;
  const auto linear = [&](double e) { return ((1 - e) * va + (1 + e) * vb) / 2; };
  EXPECT_NEAR(Eval_Line_Quintic(d, va, vb, -1), va, 1e-12);
  EXPECT_NEAR(Eval_Line_Quintic(d, va, vb, 1), vb, 1e-12);
  const double at[4] = {-0.6, -0.2, 0.2, 0.6};
  for (int i = 0; i < 4; ++i) {
    // At -0.6 the linear part is (1.6 * 2 - 0.4) / 2 = 1.4, so the curve has to pass through 1.4 +
    // 0.3 = 1.7.
    EXPECT_NEAR(Eval_Line_Quintic(d, va, vb, at[i]), linear(at[i]) + d[i], 1e-12) << at[i];
  }
  for (double e : {-0.9, -0.4, 0.0, 0.7}) {
    // Zero deviations have to give the straight line between the support points as well, without
    // ripple.
    EXPECT_NEAR(Eval_Line_Quintic(zero, va, vb, e), linear(e), 1e-12);
  }
}

TEST(LineCentrePoint, MatchesTheCentreLineOfStraightLinesAndArcs) {
  for (double rise : {0.0, 2.0, -3.0}) {
    LineGeometry g;
    Calc_Line_Geometry(1, 2, 7, -3, rise, 1, 1, 0.001, &g);
    for (double e : {-1.0, -0.3, 0.0, 0.8, 1.0}) {
      double y = 0, z = 0, ly = 0, lz = 0;
      // Takes e after the outputs, unlike Line_Point(), and has to agree with it at d = 0.
      Geometry_Centre_Point(&g, &y, &z, e);
      Line_Point(e, 0, &g, &ly, &lz);
      EXPECT_NEAR(y, ly, 1e-12) << rise << " " << e;
      EXPECT_NEAR(z, lz, 1e-12) << rise << " " << e;
    }
  }
  double y = 5, z = 5;
  // A null geometry overwrites both outputs with 0.
  Geometry_Centre_Point(nullptr, &y, &z, 0.5);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(z, 0);
}

}  // namespace
