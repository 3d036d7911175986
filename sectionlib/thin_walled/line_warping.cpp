// Warping ordinate, warping-torsion flow and their normalised values at a point of a line, and
// the scan of their extremes along the lines.
#include <initializer_list>

#include "sectionlib/thin_walled/torsion_warping.h"

namespace {

// ∫ ds/t from node A to the parameter s (5-point rule on [-1, s]).
double Inverse_Thickness_Length(const LineGeometry& g, double s) {
  // Gauss weights divided by 4: one half comes from ds = length / 2 · dξ, the other from t = 2h.
  // They sum to 0.5, so length 100 with constant t = 10 gives 100 · 0.5 / 5 = 10 at s = 1.
  static constexpr double kQuarterWeight[5] = {0.05923172126404725, 0.1196571676248415,
                                               0.14222222222222225, 0.1196571676248415,
                                               0.05923172126404725};
  const double half = (s + 1) / 2;
  double sum = 0;
  for (int i = 0; i < 5; ++i) {
    const double xi = half * (1 + kGaussAbscissa[i]) - 1;
    const double h = g.half_t_mean + xi * g.half_t_slope;
    // A sample of zero thickness adds nothing, which avoids the division.
    if (h != 0) sum += kQuarterWeight[i] / h;
  }
  return g.length * half * sum;
}

}  // namespace

double Line_Warping_Ordinate(const SectionLine* line, double s) {
  const PartLineResult* r = line ? line->part_entry : nullptr;
  if (!r) return 0;
  double w = r->w_a + Line_Sectorial_Increment(line, s);
  // The factor scales ∫ds/t, the correction for a wall in a closed cell; at zero the quadrature is
  // skipped.
  const double psi = r->cell_torsion_b;
  if (psi != 0) w -= psi * Inverse_Thickness_Length(line->geometry, s);
  return w;
}

int Eval_Line_Warping(const SectionLine* line, int mode, double result[5], double s, double y0,
                      double z0, int normalise) {
  // Without a result entry the function returns 0 and leaves the array untouched.
  const PartLineResult* r = line ? line->part_entry : nullptr;
  if (!r || !result) return 0;
  const double q = Eval_Line_Quintic(r->warping_flow.deviation, r->warping_flow.at_a,
                                     r->warping_flow.at_b, s);
  result[3] = q;
  const double t = ((1 - s) * line->t_a + (1 + s) * line->t_b) / 2;
  result[4] = t != 0 ? 1 / t : 0;
  const double w_p = Line_Warping_Ordinate(line, s);
  double y = 0, z = 0;
  Line_Point(s, 0, &line->geometry, &y, &z);
  const ShearCentreValues* shear = Section_Shear_Centre_Values();
  // The given pole is absolute by default, relative to the centroid in mode 1 and to the shear
  // centre in mode 2.
  if (!normalise) {
    if (mode == 1) {
      const AreaValues* a = Section_Area_Values();
      if (a) {
        y0 += a->y_s;
        z0 += a->z_s;
      }
    } else if (mode == 2 && shear) {
      y0 += shear->y_m;
      z0 += shear->z_m;
    }
    result[1] = y0;
    result[2] = z0;
    // Moving the pole adds a term linear in y and z; it vanishes for y0 = z0 = 0.
    result[0] = w_p + z0 * (y - r->pole_y) - y0 * (z - r->pole_z);
    return 1;
  }
  // Normalised values ignore the mode and the given pole. Without a positive i_w the first three
  // slots keep what the caller put there.
  if (shear && shear->i_w > 0) {
    result[1] = shear->y_m;
    result[2] = shear->z_m;
    result[0] = (w_p + shear->z_m * (y - r->pole_y) - shear->y_m * (z - r->pole_z)) / shear->i_w;
  }
  // Flow over thickness, so this slot changes from a flow to a stress-like value.
  result[3] = q * result[4];
  return 1;
}

int Scan_Line_Warping(SectionLine* line, int /*kind*/, void* user) {
  WarpingScan& scan = *static_cast<WarpingScan*>(user);
  const int n = scan.points;
  if (n - 1 < 0) return 1;
  // Five points give s = -1, -0.5, 0, 0.5 and 1.
  for (int i = 0; i < n; ++i) {
    // One point: the middle of the line (the step from -1 to +1 needs two points).
    const double s = n == 1 ? 0 : static_cast<double>(2 * i - (n - 1)) / (n - 1);
    // A line without results still enters the extremes, as zeros.
    double v[5] = {0, 0, 0, 0, 0};
    if (line && line->part_entry) {
      Eval_Line_Warping(line, scan.mode, v, s, scan.y0, scan.z0, scan.normalise);
    }
    // The first point of the whole scan seeds all five slots; the flag lives in the scan, so later
    // lines only widen the range.
    if (!scan.first_done) {
      for (int k = 0; k < 5; ++k) {
        if (scan.minimum) scan.minimum[k] = v[k];
        if (scan.maximum) scan.maximum[k] = v[k];
      }
      scan.first_done = 1;
      continue;
    }
    // Slots 1 and 2 hold the pole coordinates, which have no extremes.
    for (int k : {0, 3, 4}) {
      if (scan.minimum && v[k] < scan.minimum[k]) {
        scan.minimum[k] = v[k];
      } else if (scan.maximum && v[k] > scan.maximum[k]) {
        scan.maximum[k] = v[k];
      }
    }
  }
  return 1;
}
