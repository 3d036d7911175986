/*
 * Checks the geometry of a single line, straight or circular, against closed-form values and by
 * playing its functions off against one another. Calc_Line_Geometry() turns two end points, a rise
 * and two thicknesses into a LineGeometry, which the point, tangent, projection, intersection and
 * chord functions then read. They share two coordinates: s runs from -1 at A to 1 at B, and d from
 * -1 on the right face through 0 on the centre line to 1 on the left face. The intersection reads
 * its inputs from a shared setup object that has to be filled before the call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "sectionlib/thin_walled/section_model.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Fixes the flatness limit at 0.001 of the chord for the tests that use it; without thicknesses
// both faces fall on the centre line.
LineGeometry Geometry(double ya, double za, double yb, double zb, double rise, double ta = 0,
                      double tb = 0) {
  LineGeometry g;
  Calc_Line_Geometry(ya, za, yb, zb, rise, ta, tb, 0.001, &g);
  return g;
}

TEST(LineGeometry, SemicircleAndFlatnessLimit) {
  const double c = 10;
  const LineGeometry half = Geometry(0, 0, c, 0, c / 2);
  EXPECT_NEAR(half.radius, c / 2, 1e-12);
  EXPECT_NEAR(half.half_angle, kPi / 2, 1e-12);
  EXPECT_NEAR(half.length, kPi * c / 2, 1e-12);
  // The chord count follows the half angle: π/2 gives 20 here and π/4 gives 10 below.
  EXPECT_EQ(half.segments, 20);
  EXPECT_NEAR(half.centre_y, c / 2, 1e-12);
  EXPECT_NEAR(half.centre_z, 0, 1e-12);

  // A rise of exactly 0.001 c is straight; just above it is an arc of one chord.
  const LineGeometry flat = Geometry(0, 0, c, 0, 0.001 * c);
  EXPECT_EQ(flat.segments, 0);
  EXPECT_EQ(flat.radius, 0);
  EXPECT_DOUBLE_EQ(flat.half_chord, c / 2);
  const LineGeometry barely = Geometry(0, 0, c, 0, 0.0011 * c);
  EXPECT_EQ(barely.segments, 1);
  EXPECT_GT(barely.radius, 0);

  // A half angle of π/4 gets 10 chords; a negative rise bulges to the right.
  const double f = c / 2 * (1 - std::cos(kPi / 4)) / std::sin(kPi / 4);
  const LineGeometry right = Geometry(0, 0, c, 0, -f);
  EXPECT_EQ(right.segments, 10);
  // The sign of the rise passes to the radius and the half angle, but the length stays positive: 2
  // * 7.07 * π/4 = 11.1.
  EXPECT_LT(right.radius, 0);
  EXPECT_NEAR(right.half_angle, -kPi / 4, 1e-12);
  EXPECT_GT(right.length, c);
  double y = 0, z = 0;
  Line_Point(0, 0, &right, &y, &z);
  EXPECT_NEAR(y, c / 2, 1e-12);
  EXPECT_NEAR(z, -f, 1e-12);
}

TEST(LineGeometry, ZeroChordKeepsTheUnitVector) {
  // Both ends coincide, so there is no chord to take a direction from. The rise of 1.0 must not
  // produce an arc either.
  const LineGeometry g = Geometry(2, 3, 2, 3, 1.0, 1, 1);
  EXPECT_EQ(g.length, 0);
  EXPECT_EQ(g.e_y, 1);
  EXPECT_EQ(g.e_z, 0);
  EXPECT_EQ(g.direction, 0);
  EXPECT_EQ(g.segments, 0);
  Calc_Line_Geometry(0, 0, 1, 1, 0, 0, 0, 0.001, nullptr);  // does nothing
}

TEST(LineGeometry, EndsFacesAndProjectionRoundTrip) {
  struct Case {
    const char* name;
    double rise;
  } cases[] = {{"straight", 0}, {"arc left", 2.5}, {"arc right", -2.5}, {"semicircle", 5.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Oblique chord from (1, 2) to (7, 10), thickness 0.8 at A and 1.6 at B.
    const LineGeometry g = Geometry(1, 2, 7, 10, c.rise, 0.8, 1.6);
    double y = 0, z = 0;
    Line_Point(-1, 0, &g, &y, &z);
    EXPECT_NEAR(y, 1, 1e-12);
    EXPECT_NEAR(z, 2, 1e-12);
    Line_Point(1, 0, &g, &y, &z);
    EXPECT_NEAR(y, 7, 1e-12);
    EXPECT_NEAR(z, 10, 1e-12);

    for (double s : {-1.0, -0.35, 0.0, 0.6, 1.0}) {
      // Half the thickness at s: the mean is (0.8 + 1.6) / 4 = 0.6 and the slope 0.2, giving 0.4
      // at A and 0.8 at B.
      const double h = g.half_t_mean + s * g.half_t_slope;
      double yc = 0, zc = 0, yl = 0, zl = 0, yr = 0, zr = 0;
      Line_Point(s, 0, &g, &yc, &zc);
      Line_Point(s, 1, &g, &yl, &zl);
      Line_Point(s, -1, &g, &yr, &zr);
      EXPECT_NEAR(std::hypot(yl - yc, zl - zc), h, 1e-12);
      EXPECT_NEAR(std::hypot(yr - yc, zr - zc), h, 1e-12);
      // The left face lies on the side of the left normal of the tangent.
      double ty = 0, tz = 0;
      Line_Tangent(s, 0, &g, &ty, &tz);
      // The left normal of (ty, tz) is (-tz, ty); a positive dot product puts the face on that
      // side.
      EXPECT_GT(-tz * (yl - yc) + ty * (zl - zc), 0);
      // d = 1.8 lies outside the plate and still has to project back. The offset is at most 1.8 *
      // 0.8 = 1.44, well short of the smallest radius, 5, so no point reaches the arc's centre,
      // where s would be undefined.
      for (double d : {-1.0, -0.4, 0.0, 0.7, 1.0, 1.8}) {
        Line_Point(s, d, &g, &y, &z);
        double ps = 0, pd = 0;
        Line_Project(y, z, &g, &ps, &pd);
        EXPECT_NEAR(ps, s, 1e-12) << "s " << s << " d " << d;
        EXPECT_NEAR(pd, d, 1e-12) << "s " << s << " d " << d;
      }
    }
  }
  double s = 5, d = 5;
  // Without a geometry both outputs are set to 0 instead of keeping the 5.
  Line_Project(1, 1, nullptr, &s, &d);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(d, 0);
}

// Compares the tangent with a central difference in s. It is therefore not a unit vector, and away
// from the centre line it includes the taper: at d = 1 the half thickness grows by (1.5 - 0.5) / 4
// = 0.25 per unit of s.
TEST(LineGeometry, TangentIsTheDerivativeOfThePoint) {
  for (double rise : {0.0, 3.0, -1.5}) {
    const LineGeometry g = Geometry(0, 0, 6, 2, rise, 0.5, 1.5);
    for (double d : {-1.0, 0.0, 1.0}) {
      const double s = 0.3;
      const double e = 1e-6;
      double y1 = 0, z1 = 0, y2 = 0, z2 = 0, ty = 0, tz = 0;
      Line_Point(s - e, d, &g, &y1, &z1);
      Line_Point(s + e, d, &g, &y2, &z2);
      Line_Tangent(s, d, &g, &ty, &tz);
      EXPECT_NEAR(ty, (y2 - y1) / (2 * e), 1e-6) << "rise " << rise << " d " << d;
      EXPECT_NEAR(tz, (z2 - z1) / (2 * e), 1e-6) << "rise " << rise << " d " << d;
    }
  }
}

TEST(LineGeometry, ParallelOffsetThroughTheRadius) {
  // A straight line copied with a radius runs parallel at that distance on the left.
  LineGeometry g = Geometry(0, 0, 10, 0, 0, 1, 1);
  // With no segments the line still counts as straight, and the radius only adds to the offset:
  // 0.5 + 0.3 = 0.8 at d = 1.
  g.radius = 0.3;
  double y = 0, z = 0;
  Line_Point(0.5, 1, &g, &y, &z);
  EXPECT_NEAR(y, 7.5, 1e-12);
  EXPECT_NEAR(z, 0.8, 1e-12);
}

TEST(LineGeometry, IntersectOffsetsAtARightAngleCorner) {
  // Flange along y from (-5, 0) to (5, 0), web down from (0, 0) to (0, -10), both 1 cm thick:
  // the web's faces meet the flange's lower face at (±0.5, -0.5).
  const LineGeometry flange = Geometry(-5, 0, 5, 0, 0, 1, 1);
  const LineGeometry web = Geometry(0, 0, 0, -10, 0, 1, 1);
  IntersectionSetup& setup = Line_Intersection_Setup();
  // The setup keeps pointers to the two geometries, so they have to live until the call is done.
  // The numbers after them pick the faces: the flange's right, lower one and the web's left one,
  // at y = 0.5.
  setup = {&flange, -1, &web, 1, 1e-10};
  // Start values on entry, the solution on return: here s1 = 0.5 / 5 = 0.1 and s2 = -0.9, half a
  // centimetre down the web.
  double s1 = -0.5, s2 = -0.5;
  ASSERT_EQ(Intersect_Line_Offsets(&s1, &s2), 1);
  double y1 = 0, z1 = 0, y2 = 0, z2 = 0;
  Line_Point(s1, -1, &flange, &y1, &z1);
  Line_Point(s2, 1, &web, &y2, &z2);
  EXPECT_LE(std::hypot(y1 - y2, z1 - z2), 1e-5);
  EXPECT_NEAR(y1, 0.5, 1e-5);
  EXPECT_NEAR(z1, -0.5, 1e-5);

  // A curved flange meets the web too.
  const LineGeometry arc = Geometry(-5, 0, 5, 0, 1.0, 1, 1);
  // The arc's lower face passes above the web's top node, at about z = 0.49 where y = -0.5. The
  // solution is thus s2 = -1.1, on the web's extension: results are not limited to -1..1.
  setup = {&arc, -1, &web, -1, 1e-10};
  s1 = 0;
  s2 = -0.9;
  ASSERT_EQ(Intersect_Line_Offsets(&s1, &s2), 1);
  Line_Point(s1, -1, &arc, &y1, &z1);
  Line_Point(s2, -1, &web, &y2, &z2);
  EXPECT_LE(std::hypot(y1 - y2, z1 - z2), 1e-5);
}

TEST(LineGeometry, ParallelFacesDoNotIntersect) {
  const LineGeometry top = Geometry(0, 0, 10, 0, 0, 1, 1);
  const LineGeometry bottom = Geometry(0, -5, 10, -5, 0, 1, 1);
  IntersectionSetup& setup = Line_Intersection_Setup();
  // The chosen faces lie at z = -0.5 and z = -4.5, so a gap of 4 remains for any pair of
  // parameters.
  setup = {&top, -1, &bottom, 1, 1e-10};
  double s1 = 0.2, s2 = -0.3;
  EXPECT_EQ(Intersect_Line_Offsets(&s1, &s2), 0);
  // The final x is returned: it brought the along-chord difference to zero.
  EXPECT_TRUE(std::isfinite(s1) && std::isfinite(s2));
  EXPECT_NEAR(s1, s2, 1e-6);

  setup = {nullptr, 0, &bottom, 0, 1e-10};
  EXPECT_EQ(Intersect_Line_Offsets(&s1, &s2), 0);
}

struct Chord {
  double y1, z1, y2, z2, s1, s2;
};

// Returns 2 rather than 1 so that the tests can see the walk hand back the callback's last value.
// The third chord in the vector ends the walk, so the vector has to be cleared between walks.
int Collect_Chord(double y1, double z1, double y2, double z2, double s1, double s2, void* user) {
  auto& chords = *static_cast<std::vector<Chord>*>(user);
  chords.push_back({y1, z1, y2, z2, s1, s2});
  return chords.size() < 3 ? 2 : 0;
}

TEST(LineGeometry, WalkLineChords) {
  const LineGeometry half = Geometry(0, 0, 10, 0, 5);
  std::vector<Chord> chords;
  EXPECT_EQ(Walk_Line_Chords(&half, 2, Collect_Chord, &chords), 2);
  ASSERT_EQ(chords.size(), 2u);
  EXPECT_NEAR(chords[0].y2, 5, 1e-12);
  EXPECT_NEAR(chords[0].z2, 5, 1e-12);
  // Compared exactly: the last chord has to end on B itself, without rounding from the stepping.
  EXPECT_EQ(chords[1].s2, 1);
  EXPECT_EQ(chords[1].y2, 10);

  // The geometry's own count; the walk stops when a callback gives 0.
  chords.clear();
  // The arc has 20 chords of its own, but the callback's 0 on the third one ends the walk and
  // becomes its result.
  EXPECT_EQ(Walk_Line_Chords(&half, -1, Collect_Chord, &chords), 0);
  EXPECT_EQ(chords.size(), 3u);

  const LineGeometry straight = Geometry(0, 0, 4, 0, 0);
  chords.clear();
  // A straight line has a segment count of 0 and still yields one chord.
  EXPECT_EQ(Walk_Line_Chords(&straight, -1, Collect_Chord, &chords), 2);
  EXPECT_EQ(chords.size(), 1u);
  EXPECT_EQ(Walk_Line_Chords(nullptr, 1, Collect_Chord, &chords), 0);
  EXPECT_EQ(Walk_Line_Chords(&straight, 1, nullptr, &chords), 0);
}

}  // namespace
