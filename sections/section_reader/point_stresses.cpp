// Stresses at the stress points of the last section read, the stresses at the ends of its
// classification parts, and the transformations of an internal-force vector.
#include <cmath>

#include "sectionlib/thin_walled/section_model.h"
#include "sectionlib/thin_walled/stress_points.h"
#include "sections/section_reader/section_reader_internal.h"

namespace {

// The unit stresses of point i: the reader's own points, or the engine's point tables.
ReaderPoint Point_At(const ReaderState& s, int i) {
  if (s.given_values) return s.points[i];
  const StressPointTables& t = Stress_Point_Tables();
  ReaderPoint p{};
  p.y = t.y[i];
  p.z = t.z[i];
  p.thickness = t.thickness[i];
  p.n = t.n[i];
  // The table's eta and zeta columns land in the y and z members. That is why modes 2 and 6 turn
  // the forces by the section's rotation before they are multiplied with these unit stresses.
  p.m_y = t.m_eta[i];
  p.m_z = t.m_zeta[i];
  p.b = t.bimoment[i];
  p.v_y = t.v_eta[i];
  p.v_z = t.v_zeta[i];
  p.t = t.torque[i];
  p.t_w = t.warping_torque[i];
  return p;
}

int Point_Count(const ReaderState& s) {
  if (s.given_values) return s.point_count;
  if (s.force_mode == 0 && s.part_count == 0 && s.point_count == 0) {
    // no valid section: the tables may still hold an older one
  }
  // Capped because sigma_last and the loops over it are laid out for kTablePoints entries.
  const int count = Stress_Point_Tables().point_count;
  return count < kTablePoints ? count : kTablePoints;
}

// Normal stress per point from the last calculation, kept for Part_Stress_Ends. Entries at or
// beyond result.point_count may stem from an earlier section.
double sigma_last[kTablePoints];

void Turn_Pair(double* a, double* b, double c, double s) {
  // (a, b) = (M_y, M_z): M_y' = M_y·c + M_z·s, M_z' = M_z·c − M_y·s
  const double a0 = *a, b0 = *b;
  *a = a0 * c + b0 * s;
  *b = b0 * c - a0 * s;
}

void Resultant_Shear(double* V_y, double* V_z, double* T) {
  *V_z = std::sqrt(*V_y * *V_y + *V_z * *V_z);
  *V_y = 0.0;
  *T = std::fabs(*T);
}

}  // namespace

// Needs a section read successfully before: force mode 0, as left by a failed read, gives an empty
// result with no points. The forces are taken by value, so the mode may rewrite them here without
// the caller noticing. For a section given by its values the rotation is cos 1, sin 0, and the
// turns change nothing.
int Calc_Section_Point_Stresses(double N, double V_y, double V_z, double T, double M_y,
                                double M_z, double T_w, double B) {
  ReaderState& s = _Reader_State();
  SectionPointStresses& r = s.result;
  r = SectionPointStresses{};
  const int count = s.force_mode == 0 ? 0 : Point_Count(s);
  r.point_count = count;
  if (count <= 0) return 0;
  const double c = s.cos_rotation, sn = s.sin_rotation;
  switch (s.force_mode) {
    case 1:
    case 3:
      break;
    case 2:
      Turn_Pair(&M_y, &M_z, c, sn);
      Turn_Pair(&V_y, &V_z, c, sn);
      break;
    case 4:
      if (std::fabs(Stress_Point_Tables().alpha) > 0.001) {
        const SectionValues& sv = Section_Values();
        const double I_y = sv.field[kCentroidIy];
        // With k = -Iyz / Iy the lines below equal Turn_Pair applied to the moments (M, k·M) and
        // the shears (-k·V, V). The M_z and V_y passed in are replaced. Without Iyz, k is 0 and a
        // plain turn of M_y and V_z remains.
        const double k = I_y != 0 ? -sv.field[kCentroidIyz] / I_y : 0.0;
        const double m = M_y, v = V_z;
        M_y = m * (c + k * sn);
        M_z = m * (k * c - sn);
        V_y = v * (sn - k * c);
        V_z = v * (c + k * sn);
      }
      break;
    case 5:
      Resultant_Shear(&V_y, &V_z, &T);
      break;
    case 6:
      Resultant_Shear(&V_y, &V_z, &T);
      Turn_Pair(&M_y, &M_z, c, sn);
      break;
    case 7:
      Resultant_Shear(&V_y, &V_z, &T);
      M_y = std::sqrt(M_y * M_y + M_z * M_z);
      M_z = 0.0;
      break;
    default:
      // An unknown mode keeps the points but reports zero stress at each of them.
      N = V_y = V_z = T = M_y = M_z = T_w = B = 0.0;
      break;
  }
  for (int i = 0; i < count; ++i) {
    const ReaderPoint p = Point_At(s, i);
    const double sigma = N * p.n + M_y * p.m_y + M_z * p.m_z + B * p.b;
    const double tau = V_y * p.v_y + V_z * p.v_z + T * p.t + T_w * p.t_w;
    // The third value is the von Mises stress: sigma 10 and tau 5 give the root of 100 + 75, about
    // 13.2.
    const double values[3] = {sigma, tau, std::sqrt(sigma * sigma + 3 * tau * tau)};
    sigma_last[i] = sigma;
    for (int k = 0; k < 3; ++k) {
      // Point 0 seeds both extremes, so sections with purely positive or negative stresses come
      // out right. The strict comparison keeps the first point when several are equal.
      if (i == 0 || values[k] < r.min[k]) {
        r.min[k] = values[k];
        r.min_point[k] = i;
      }
      if (i == 0 || values[k] > r.max[k]) {
        r.max[k] = values[k];
        r.max_point[k] = i;
      }
    }
  }
  for (int k = 0; k < 3; ++k) {
    // The value larger in magnitude wins and keeps its sign: -12 against 8 gives -12. On equal
    // magnitudes the maximum is taken.
    const bool minimum = std::fabs(r.min[k]) > std::fabs(r.max[k]);
    r.extreme[k] = minimum ? r.min[k] : r.max[k];
    r.extreme_point[k] = minimum ? r.min_point[k] : r.max_point[k];
  }
  return 0;
}

int Calc_Section_Point_Stresses_No_Tw(double N, double V_y, double V_z, double T, double M_y,
                                      double M_z, double B) {
  return Calc_Section_Point_Stresses(N, V_y, V_z, T, M_y, M_z, 0.0, B);
}

const SectionPointStresses& Section_Point_Stresses() { return _Reader_State().result; }

// Uses the normal stresses of the last Calc_Section_Point_Stresses, which therefore has to run
// first. A part out of range or of kind -2 gives -2 and zeros. Null output pointers are skipped.
int Part_Stress_Ends(int part, double* ratio, double* stress_a, double* stress_b) {
  const ReaderState& s = _Reader_State();
  double r = 0.0, a = 0.0, b = 0.0;
  int kind = -2;
  if (part >= 0 && part < s.part_count && s.parts[part].kind != -2) {
    const ReaderPart& p = s.parts[part];
    kind = p.kind;
    r = p.ratio < 1.0 ? 1.0 : p.ratio;
    const int count = s.result.point_count;
    // An end point outside the calculated ones counts as unstressed.
    const double sa = p.point_a >= 0 && p.point_a < count ? 10.0 * sigma_last[p.point_a] : 0.0;
    const double sb = p.point_b >= 0 && p.point_b < count ? 10.0 * sigma_last[p.point_b] : 0.0;
    a = sa;
    b = sb;
    if (p.fraction_a != 0.0 || p.fraction_b != 0.0) {
      // Moves each end towards the other by its fraction. With sa 100, sb 20 and both fractions
      // 0.1, a becomes 92 and b 28; both formulas need the unmoved stresses.
      a = sa * (1 - p.fraction_a) + sb * p.fraction_a;
      b = sb * (1 - p.fraction_b) + sa * p.fraction_b;
    }
  }
  if (ratio) *ratio = r;
  if (stress_a) *stress_a = a;
  if (stress_b) *stress_b = b;
  return kind;
}

int Shift_Rotate_Forces(const ForceVector& f, const ForceGeometry& g) {
  // Copied up front because the vector is changed in place: the warping terms below need the
  // forces and moments as they came in, not the shifted ones.
  const double N = *f.N, V_y = *f.V_y, V_z = *f.V_z, M_y = *f.M_y, M_z = *f.M_z;
  const double dy2 = g.y2 - g.y0, dz2 = g.z2 - g.z0, dy1 = g.y1 - g.y0, dz1 = g.z1 - g.z0;
  if (dy2 != 0.0 || dz2 != 0.0) {
    *f.T_w -= V_z * dy2 - V_y * dz2;
    *f.B -= M_y * dy2 + M_z * dz2;
  }
  if (g.w != 0.0) *f.B += g.w * N;
  // An axial force moved by dy1 adds a moment: N 10 and dy1 2 add 20 to M_z. The turn comes last,
  // so the offsets are measured in the unturned axes.
  if (dy1 != 0.0) *f.M_z += N * dy1;
  if (dz1 != 0.0) *f.M_y -= N * dz1;
  if (g.angle != 0.0) {
    const double c = std::cos(g.angle), s = std::sin(g.angle);
    Turn_Pair(f.M_y, f.M_z, c, s);
    Turn_Pair(f.V_y, f.V_z, c, s);
  }
  return 0;
}

// Undoes Shift_Rotate_Forces, given the same geometry, by taking its steps in reverse order.
int Rotate_Shift_Forces(const ForceVector& f, const ForceGeometry& g) {
  if (g.angle != 0.0) {
    const double c = std::cos(-g.angle), s = std::sin(-g.angle);
    Turn_Pair(f.M_y, f.M_z, c, s);
    Turn_Pair(f.V_y, f.V_z, c, s);
  }
  const double N = *f.N;
  const double dy2 = g.y2 - g.y0, dz2 = g.z2 - g.z0, dy1 = g.y1 - g.y0, dz1 = g.z1 - g.z0;
  // The moments must be shifted back before the bimoment terms below, which use them through the
  // pointers. Swapping these steps would break the round trip.
  if (dz1 != 0.0) *f.M_y += N * dz1;
  if (dy1 != 0.0) *f.M_z -= N * dy1;
  if (g.w != 0.0) *f.B -= g.w * N;
  if (dz2 != 0.0) {
    *f.T_w -= *f.V_y * dz2;
    *f.B += *f.M_z * dz2;
  }
  if (dy2 != 0.0) {
    *f.T_w += *f.V_z * dy2;
    *f.B += *f.M_y * dy2;
  }
  return 0;
}

// Changes the caller's vector in place. Mode 4 leaves it alone, unlike the stress calculation,
// which redistributes M_y and V_z there.
int Project_Forces_By_Mode(const ForceVector& f, int mode, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  switch (mode) {
    case 1:
    case 3:
    case 4:
      break;
    case 2:
      Turn_Pair(f.M_y, f.M_z, c, s);
      Turn_Pair(f.V_y, f.V_z, c, s);
      break;
    case 5:
      Resultant_Shear(f.V_y, f.V_z, f.T);
      break;
    case 6:
      Turn_Pair(f.M_y, f.M_z, c, s);
      // The shears need no turn beforehand, as their resultant has the same length in any axes.
      Resultant_Shear(f.V_y, f.V_z, f.T);
      break;
    case 7:
      Resultant_Shear(f.V_y, f.V_z, f.T);
      *f.M_y = std::sqrt(*f.M_y * *f.M_y + *f.M_z * *f.M_z);
      *f.M_z = 0.0;
      break;
    default:
      *f.N = *f.V_y = *f.V_z = *f.T = *f.M_y = *f.M_z = *f.T_w = *f.B = 0.0;
      break;
  }
  return 1;
}
