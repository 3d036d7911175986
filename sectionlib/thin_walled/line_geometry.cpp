// Geometry of a plate line: a straight strip or a circular arc with a linearly varying
// thickness; points, tangents, projections and the meeting point of two offset curves.
#include <cmath>

#include "sectionlib/solver/hybrid_solver.h"
#include "sectionlib/thin_walled/section_model.h"

namespace {

// Half thickness at line parameter s.
double Half_Thickness(const LineGeometry& g, double s) { return g.half_t_mean + s * g.half_t_slope; }

// Along-chord and across-chord components of the point at (s, d), before turning into (y, z).
void Local_Point(const LineGeometry& g, double s, double d, double& along, double& across) {
  // For a straight line this relies on the radius left at its reset value, so `across` is just the
  // offset from the centre line. For an arc the radius carries the sign of the rise, and d = ±1
  // marks the two faces.
  double w = g.radius;
  if (d != 0) w += d * Half_Thickness(g, s);
  // A segment count below 1 is the mark of a straight line throughout these functions.
  if (g.segments < 1) {
    along = s * g.half_chord;
    across = w;
  } else {
    const double a = s * g.half_angle;
    along = w * std::sin(a);
    across = w * std::cos(a);
  }
}

// Turns chord components into the plane with the unit chord vector e and its left normal (-e_z,
// e_y). A null output is skipped, so a caller can ask for one coordinate alone.
void To_Plane(const LineGeometry& g, double cy, double cz, double along, double across, double* y,
              double* z) {
  if (y) *y = cy + g.e_y * along - g.e_z * across;
  if (z) *z = cz + g.e_z * along + g.e_y * across;
}

}  // namespace

// Fills the geometry in stages, and each early return leaves a usable line: a point for coincident
// nodes, a strip for a small rise, an arc otherwise. The parameter s runs from -1 at A to +1 at B.
void Calc_Line_Geometry(double y_a, double z_a, double y_b, double z_b, double rise, double t_a,
                        double t_b, double tol, LineGeometry* geometry) {
  if (!geometry) return;
  LineGeometry& g = *geometry;
  g = LineGeometry{};
  g.tolerance = 0.001;
  // A line of zero length keeps this direction, so later rotations still have a unit vector.
  g.e_y = 1;
  g.e_z = 0;
  g.y_a = y_a;
  g.z_a = z_a;
  g.y_b = y_b;
  g.z_b = z_b;
  g.rise = rise;
  // Both values are halves of a half thickness: t_a = 10 and t_b = 6 give mean 4 and slope -1,
  // hence 5 at s = -1 and 3 at s = +1.
  g.half_t_mean = (t_a + t_b) / 4;
  g.half_t_slope = (t_b - t_a) / 4;
  g.centre_y = (y_a + y_b) / 2;
  g.centre_z = (z_a + z_b) / 2;
  const double dy = y_b - y_a;
  const double dz = z_b - z_a;
  const double c2 = dy * dy + dz * dz;
  const double c = std::sqrt(c2);
  g.length = c;
  if (!(c2 > 0)) return;
  g.direction = std::atan2(dz, dy);
  g.e_y = dy / c;
  g.e_z = dz / c;
  // The rise is judged relative to the chord. Returning here leaves `segments` below 1, which
  // selects the straight formulas elsewhere.
  if (std::fabs(rise) <= tol * c) {
    g.half_chord = c / 2;
    return;
  }
  const double f = rise;
  // Chord 8 and rise 2 give R = (64 + 16) / 16 = 5 and cos φ = 48 / 80 = 0.6, so the centre lies 3
  // behind the chord and the crown 2 in front of it.
  const double r = (c2 + 4 * f * f) / (8 * f);
  const double cos_phi = (c2 - 4 * f * f) / (c2 + 4 * f * f);
  const double phi = std::atan2(std::sqrt(1 - cos_phi * cos_phi), cos_phi);
  g.radius = r;
  // Radius and half angle change sign together with the rise. Their product keeps its sign, so s =
  // -1 stays at node A for either bulge.
  g.half_angle = f > 0 ? phi : -phi;
  // The centre lies on the left normal, f - R from the chord's mid-point.
  g.centre_y += (f - r) * -g.e_z;
  g.centre_z += (f - r) * g.e_y;
  g.length = std::fabs(2 * r * g.half_angle);
  // The chord of an arc piece of angle α is shorter than the arc by about α²/24: the count
  // keeps that fraction near the tolerance.
  const int k = static_cast<int>(phi / (2 * std::sqrt(6 * tol)));
  // An arc gets at least one segment, since zero would make it read as straight. With φ = 0.927
  // and a tolerance of 0.001, k is 5 and the count is 10.
  g.segments = k <= 0 ? 1 : 2 * k;
}

void Line_Point(double s, double d, const LineGeometry* geometry, double* y, double* z) {
  if (!geometry) {
    if (y) *y = 0;
    if (z) *z = 0;
    return;
  }
  double along = 0;
  double across = 0;
  Local_Point(*geometry, s, d, along, across);
  To_Plane(*geometry, geometry->centre_y, geometry->centre_z, along, across, y, z);
}

// Derivative of Line_Point with respect to s at fixed d. It is not a unit vector, and off the
// centre line it includes the change of thickness, which the Jacobian of the meeting-point search
// needs.
void Line_Tangent(double s, double d, const LineGeometry* geometry, double* dy, double* dz) {
  if (!geometry) {
    if (dy) *dy = 0;
    if (dz) *dz = 0;
    return;
  }
  const LineGeometry& g = *geometry;
  double along = 0;
  double across = 0;
  if (g.segments < 1) {
    along = g.half_chord;
    across = d * g.half_t_slope;
  } else {
    double w = g.radius;
    if (d != 0) w += d * Half_Thickness(g, s);
    const double w1 = d * g.half_t_slope;
    const double a = s * g.half_angle;
    along = w1 * std::sin(a) + w * g.half_angle * std::cos(a);
    across = w1 * std::cos(a) - w * g.half_angle * std::sin(a);
  }
  // A derivative is a direction, so it is rotated only and the centre is passed as zero.
  To_Plane(g, 0, 0, along, across, dy, dz);
}

// Inverse of Line_Point: s comes first because the thickness that scales d depends on it. Neither
// value is clamped, so points beyond the ends give |s| > 1. Missing geometry or zero thickness
// yields zeros.
void Line_Project(double y, double z, const LineGeometry* geometry, double* s, double* d) {
  double ps = 0;
  double pd = 0;
  if (geometry) {
    const LineGeometry& g = *geometry;
    const double dy = y - g.centre_y;
    const double dz = z - g.centre_z;
    const double a = dy * g.e_y + dz * g.e_z;   // along e
    const double b = -dy * g.e_z + dz * g.e_y;  // along n
    if (g.segments < 1) {
      if (g.half_chord > 0) {
        ps = a / g.half_chord;
        const double h = Half_Thickness(g, ps);
        pd = h != 0 ? b / h : 0;
      }
    } else {
      double aa = a;
      double bb = b;
      double rho = std::sqrt(a * a + b * b);
      // With a negative radius the point lies opposite to (sin a, cos a); flipping both components
      // and the distance recovers the same angle and signed offset that Local_Point used.
      if (g.radius < 0) {
        aa = -aa;
        bb = -bb;
        rho = -rho;
      }
      const double phi = (aa == 0 && bb == 0) ? 0 : std::atan2(aa, bb);
      ps = g.half_angle != 0 ? phi / g.half_angle : 0;
      const double h = Half_Thickness(g, ps);
      pd = h != 0 ? (rho - g.radius) / h : 0;
    }
  }
  if (s) *s = ps;
  if (d) *d = pd;
}

// One instance shared by the whole program. Lines, offsets and distance limit must be set in it
// before Intersect_Line_Offsets runs, and a nested or concurrent search would overwrite them.
IntersectionSetup& Line_Intersection_Setup() {
  static IntersectionSetup setup;
  return setup;
}

namespace {

void Offset_Meeting_Callback(void* user, int, const double* x, double* fvec, double* fjac,
                             int ldfjac, int* request) {
  const IntersectionSetup& setup = *static_cast<const IntersectionSetup*>(user);
  if (*request == kHybridResiduals) {
    double y1 = 0, z1 = 0, y2 = 0, z2 = 0;
    Line_Point(x[0], setup.first_offset, setup.first, &y1, &z1);
    Line_Point(x[1], setup.second_offset, setup.second, &y2, &z2);
    fvec[0] = y1 - y2;
    fvec[1] = z1 - z2;
    // Close enough in squared distance: the negative request ends the iteration early, and
    // Intersect_Line_Offsets counts that as success.
    if (fvec[0] * fvec[0] + fvec[1] * fvec[1] <= setup.distance_limit_sq) *request = -1;
  } else if (*request == kHybridJacobian) {
    double dy1 = 0, dz1 = 0, dy2 = 0, dz2 = 0;
    Line_Tangent(x[0], setup.first_offset, setup.first, &dy1, &dz1);
    Line_Tangent(x[1], setup.second_offset, setup.second, &dy2, &dz2);
    fjac[0] = dy1;
    fjac[1] = dz1;
    fjac[ldfjac] = -dy2;
    fjac[ldfjac + 1] = -dz2;
  }
}

}  // namespace

int Intersect_Line_Offsets(double* s1, double* s2) {
  IntersectionSetup& setup = Line_Intersection_Setup();
  if (!s1 || !s2) return 0;
  if (!setup.first || !setup.second) return 0;
  // The incoming parameters are the starting guess, so they decide which meeting point is found
  // when two curves cross twice. They are overwritten even if the search fails.
  double x[2] = {*s1, *s2};
  double fvec[2] = {0, 0};
  double fjac[4] = {0, 0, 0, 0};
  double wa[15];
  const double tol = 0.001 * std::sqrt(setup.distance_limit_sq);
  const int code = Solve_Hybrid_System(Offset_Meeting_Callback, &setup, 2, x, fvec, fjac, 2, tol,
                                       50, HybridLimit::kEvaluations, wa, 15, nullptr);
  *s1 = x[0];
  *s2 = x[1];
  return code == 1 || code == -1 ? 1 : 0;
}

// A negative n takes the stored segment count, and anything below 1 becomes a single chord. A zero
// from the callback stops the walk; otherwise its last result is returned.
int Walk_Line_Chords(const LineGeometry* geometry, int n, LineChordCallback callback, void* user) {
  if (!geometry || !callback) return 0;
  if (n < 0) n = geometry->segments;
  if (n < 1) n = 1;
  double y1 = geometry->y_a;
  double z1 = geometry->z_a;
  double s1 = -1;
  int result = 0;
  for (int i = 1; i <= n; ++i) {
    // The last chord ends on the stored node itself, not on a computed point, so neighbouring
    // lines meet without rounding gaps. For n = 4 the inner parameters are -0.5, 0 and 0.5.
    double y2 = geometry->y_b;
    double z2 = geometry->z_b;
    double s2 = 1;
    if (i < n) {
      s2 = 2.0 * i / n - 1;
      Line_Point(s2, 0, geometry, &y2, &z2);
    }
    result = callback(y1, z1, y2, z2, s1, s2, user);
    if (result == 0) return 0;
    y1 = y2;
    z1 = z2;
    s1 = s2;
  }
  return result;
}
