// Point values of the shear and warping-torsion flows and their extremes over the section, for
// callers outside the computation.
#include <algorithm>
#include <cmath>

#include "sectionlib/thin_walled/torsion_warping.h"

namespace {

// Offers the stored line results to outside callers through thin wrappers that fix the mode and
// the choice between flow and stress, then hand over to the shared evaluation and scan routines.
// They compute no flows themselves, so the section's flow pass must have run before. Scans asked
// for fewer than 2 points per line use 11, a spacing of 0.2 in e. A separate callback adds up the
// edges of a line's outline and traces gaps between them.
int Points_Per_Line(int points) { return points < 2 ? 11 : points; }

// Scans into zeroed local arrays, so either output may be null and a walk that meets no line gives
// zeros. A non-null output needs room for five values.
int Warping_Extremes(int points, int mode, double y0, double z0, int normalise, double* minimum,
                     double* maximum) {
  double low[5] = {0, 0, 0, 0, 0};
  double high[5] = {0, 0, 0, 0, 0};
  WarpingScan scan;
  scan.mode = mode;
  scan.points = Points_Per_Line(points);
  scan.normalise = normalise;
  scan.y0 = y0;
  scan.z0 = z0;
  scan.minimum = low;
  scan.maximum = high;
  SectionWalker walker;
  walker.child = Scan_Line_Warping;
  walker.user_child = &scan;
  const int walked = Walk_Section_Parts(&walker);
  if (minimum) std::copy(low, low + 5, minimum);
  if (maximum) std::copy(high, high + 5, maximum);
  return walked;
}

}  // namespace

// Called edge by edge in outline order, with the sums and the last end point kept in the user
// record. a and b serve only the trace text.
int Apply_Init_Line_Shear_Constants(double y1, double z1, double y2, double z2, double a,
                                    double b, void* user) {
  LineShearConstants& r = *static_cast<LineShearConstants*>(user);
  OutlineMoments edge;
  Add_Outline_Edge(&edge, nullptr, y1, z1, y2, z2);
  r.area += edge.area;
  r.first_y += edge.y;
  r.first_z += edge.z;
  if (r.flag) {
    // Distance to the previous edge's end as a sum of both offsets: from (1, 2) to (1, 2.5) it is
    // 0.5 and is traced. The edge is added all the same. The first edge has no predecessor and
    // skips the test.
    const double jump = std::fabs(y1 - r.last_y) + std::fabs(z1 - r.last_z);
    if (jump > 1e-6) {
      Dwqb_Trace("Apply_Init_Line_Shear_Constants(%d, %.2f): Sprung (%.2e)\n    vor (%.2f: "
                 "%.2f,%.2f) --> (%.2f: %.2f,%.2f)\n",
                 r.line ? r.line->id : 0, r.value, jump, a, y1, z1, b, y2, z2);
    }
  }
  r.flag = 1;
  r.last_y = y2;
  r.last_z = z2;
  return 1;
}

int Line_Point_Shear(const SectionLine* line, double e, double angle, double out[5]) {
  return Line_Unit_Shear(line, 0, out, e, angle, 0);
}

// angle is measured from the section's principal axes, so 0 gives the flows along them.
int Line_Point_Shear_Principal(const SectionLine* line, double e, double angle, double out[5]) {
  return Line_Unit_Shear(line, 1, out, e, angle, 0);
}

int Line_Point_Warping_Flow(const SectionLine* line, double e, int ref_kind, double ref_y,
                            double ref_z, double out[5]) {
  if (!line || !line->part_entry || !out) return 0;
  double y = 0, z = 0;
  // An unresolved reference point returns 0 with out unchanged.
  if (!Reference_Point(ref_kind, ref_y, ref_z, &y, &z)) return 0;
  double v[5] = {0, 0, 0, 0, 0};
  Eval_Line_Warping(line, 0, v, e, y, z, 0);
  // The order differs from that of Eval_Line_Warping, and the resolved reference point is returned
  // in between.
  out[0] = v[3];
  out[1] = v[4];
  out[2] = y;
  out[3] = z;
  out[4] = v[0];
  return 1;
}

int Line_Point_Warping_Flow_Principal(const SectionLine* line, double e, int ref_kind,
                                      double ref_eta, double ref_zeta, double out[5]) {
  const AreaValues* a = Section_Area_Values();
  const double alpha = a ? a->alpha : 0;
  const double c = std::cos(alpha);
  const double s = std::sin(alpha);
  // Turns the reference from principal into y and z axes: with alpha = 90° the point (1, 0)
  // becomes (0, 1). The point returned in out[2] and out[3] is not turned back.
  return Line_Point_Warping_Flow(line, e, ref_kind, ref_eta * c - ref_zeta * s,
                                 ref_eta * s + ref_zeta * c, out);
}

int Section_Shear_Extremes(int points, int mode, double angle, double* minimum, double* maximum) {
  return Scan_Section_Shear_Extremes(mode, Points_Per_Line(points), minimum, angle, maximum, 0);
}

// Same scan as Section_Shear_Extremes, but the shear flows are divided by the local thickness.
int Section_Shear_Extremes_Stress(int points, int mode, double angle, double* minimum,
                                  double* maximum) {
  return Scan_Section_Shear_Extremes(mode, Points_Per_Line(points), minimum, angle, maximum, 1);
}

int Section_Warping_Extremes(int points, int mode, double y0, double z0, double* minimum,
                             double* maximum) {
  return Warping_Extremes(points, mode, y0, z0, 0, minimum, maximum);
}

int Section_Warping_Extremes_Stress(int points, int mode, double y0, double z0, double* minimum,
                                    double* maximum) {
  return Warping_Extremes(points, mode, y0, z0, 1, minimum, maximum);
}
