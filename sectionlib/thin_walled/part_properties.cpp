// Properties of an outline area or of centre-line sums: centroid, second moments about it,
// principal axes, extreme fibres and section moduli.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "sectionlib/thin_walled/section_tree.h"

namespace {

constexpr double kPi = std::numbers::pi;

struct Principal {
  double alpha = 0;
  double i1 = 0, i2 = 0;
};

// The principal axes of second moments about the centroid: α in [-π/4, π/4], I_1 about the
// axis at α (the one nearer the y axis).
Principal Principal_Axes(double iy, double iz, double iyz) {
  // A product moment negligible beside the other two leaves the axes unrotated, so i1 is then Iy
  // even where Iz is larger. This also covers all-zero input.
  Principal p;
  if (!(std::fabs(iyz) > 1e-6 * (std::fabs(iy) + std::fabs(iz)))) {
    p.i1 = iy;
    p.i2 = iz;
    return p;
  }
  // This is twice the axis angle, with i_max belonging to the axis at half of it.
  const double phi = std::atan2(-2 * iyz, iy - iz);
  const double root = std::sqrt(4 * iyz * iyz + (iy - iz) * (iy - iz));
  const double i_max = ((iy + iz) + root) / 2;
  const double i_min = ((iy + iz) - root) / 2;
  p.alpha = phi / 2;
  p.i1 = i_max;
  p.i2 = i_min;
  if (phi >= kPi) {
    p.alpha = phi / 2 - kPi;
    std::swap(p.i1, p.i2);
  } else if (phi <= -kPi) {
    p.alpha = phi / 2 + kPi;
    std::swap(p.i1, p.i2);
  }
  // A quarter turn brings the angle back into range and exchanges the moments. For Iy = 4, Iz =
  // 10, Iyz = -4 the root is 10, so 12 belongs to α = 1.107; after the turn α = -0.464 with i1 = 2
  // and i2 = 12.
  if (p.alpha > kPi / 4) {
    p.alpha -= kPi / 2;
    std::swap(p.i1, p.i2);
  } else if (p.alpha < -kPi / 4) {
    p.alpha += kPi / 2;
    std::swap(p.i1, p.i2);
  }
  return p;
}

double Quotient(double a, double b) { return b != 0 ? a / b : 0; }

// State of the outline scan.
struct OutlineScan {
  AreaValues* out = nullptr;
  // Cleared by the first chord, which seeds the extremes instead of comparing with the zeros of a
  // fresh record.
  bool first = true;
  bool rotate = false;
  // Holds the negative sine, which gives Scan_Point its signs; these defaults mean no rotation.
  double cos_a = 1, minus_sin_a = 0;
  double y_s = 0, z_s = 0;
  double my_dy = 0, my_dz = 0;  // σ per unit M_y = my_dz·Δz + my_dy·Δy
  double mz_dy = 0, mz_dz = 0;  // σ per unit M_z
};

// Stresses per unit moment and principal coordinates of one outline point, all relative to the
// centroid.
struct ScanPoint {
  double sigma_y = 0, sigma_z = 0, eta = 0, zeta = 0;
};

ScanPoint Scan_Point(const OutlineScan& s, double y, double z) {
  const double dy = y - s.y_s;
  const double dz = z - s.z_s;
  ScanPoint p;
  p.sigma_y = s.my_dy * dy + s.my_dz * dz;
  p.sigma_z = s.mz_dy * dy + s.mz_dz * dz;
  if (s.rotate) {
    p.eta = dy * s.cos_a - dz * s.minus_sin_a;
    p.zeta = dy * s.minus_sin_a + dz * s.cos_a;
  } else {
    p.eta = dy;
    p.zeta = dz;
  }
  return p;
}

// The else is sufficient only while minimum ≤ maximum, so the range must be seeded before the
// first call.
void Widen(double value, double* minimum, double* maximum) {
  if (value < *minimum) {
    *minimum = value;
  } else if (value > *maximum) {
    *maximum = value;
  }
}

// All four quantities are linear in y and z, so their extremes on a chord lie at its ends and no
// inner point is needed.
void Add_Chord(OutlineScan& s, double y1, double z1, double y2, double z2) {
  AreaValues& o = *s.out;
  const ScanPoint a = Scan_Point(s, y1, z1);
  const ScanPoint b = Scan_Point(s, y2, z2);
  if (s.first) {
    s.first = false;
    // During the scan these fields hold stresses per unit moment; Calc_Part_Properties inverts
    // them once the tree has been walked.
    o.inv_sigma_y_min = std::min(a.sigma_y, b.sigma_y);
    o.inv_sigma_y_max = std::max(a.sigma_y, b.sigma_y);
    o.inv_sigma_z_min = std::min(a.sigma_z, b.sigma_z);
    o.inv_sigma_z_max = std::max(a.sigma_z, b.sigma_z);
    o.eta_min = std::min(a.eta, b.eta);
    o.eta_max = std::max(a.eta, b.eta);
    o.zeta_min = std::min(a.zeta, b.zeta);
    o.zeta_max = std::max(a.zeta, b.zeta);
    return;
  }
  for (const ScanPoint& p : {a, b}) {
    Widen(p.sigma_y, &o.inv_sigma_y_min, &o.inv_sigma_y_max);
    Widen(p.sigma_z, &o.inv_sigma_z_min, &o.inv_sigma_z_max);
    Widen(p.eta, &o.eta_min, &o.eta_max);
    Widen(p.zeta, &o.zeta_min, &o.zeta_max);
  }
}

// Every chord of the valid, computed outline pieces of the lines below the node.
void Part_Outline_Extremes(const SectionPart* node, OutlineScan& s) {
  if (!node) return;
  // Groups only pass the scan on, and null children end at the check above.
  if (node->kind == kTreeGroup) {
    for (int i = 0; i < node->child_count; ++i) {
      if (node->children) Part_Outline_Extremes(node->children[i], s);
    }
    return;
  }
  if ((node->kind != kTreeLine && node->kind != kTreeTypeOneLine) || node->child_count != 1 ||
      !node->line) {
    return;
  }
  for (const OutlinePiece& piece : node->line->outline) {
    if (!(piece.flags & kOutlinePieceValid) || (piece.flags & kOutlinePieceEmpty)) continue;
    if (!(piece.flags & kOutlinePieceArc)) {
      Add_Chord(s, piece.y1, piece.z1, piece.y2, piece.z2);
      continue;
    }
    // An arc is replaced by twice its segment count of chords, at least one. The final parameter
    // is set to exactly 1 so that the piece closes on its end point.
    const int n = std::max(2 * piece.segments, 1);
    double y1 = 0;
    double z1 = 0;
    Outline_Piece_Point(-1, &piece, &y1, &z1);
    for (int j = 1; j <= n; ++j) {
      double y2 = 0;
      double z2 = 0;
      Outline_Piece_Point(j == n ? 1.0 : -1.0 + 2.0 * j / n, &piece, &y2, &z2);
      Add_Chord(s, y1, z1, y2, z2);
      y1 = y2;
      z1 = z2;
    }
  }
}

}  // namespace

// Returns 1 only when the outline scan has run. Without a tree the result is 0, yet area,
// centroid, principal values and the moduli about y and z are already filled.
int Calc_Part_Properties(SectionPart* tree, const AreaIntegrals* integrals, AreaValues* out) {
  if (!out) return 0;
  *out = AreaValues{};
  if (!integrals) return 0;
  const OutlineMoments& m = integrals->outline;
  AreaValues& o = *out;
  o.area = m.area;
  o.first_y = m.y;
  o.first_z = m.z;
  // The moment about the y axis is the integral of z², hence the crossed names.
  o.origin_iy = m.zz;
  o.origin_iz = m.yy;
  o.origin_iyz = m.yz;

  double u_y = 0;  // ∫Δy (Δy² + Δz²) dA
  double u_z = 0;  // ∫Δz (Δy² + Δz²) dA
  // With zero or negative area there is no centroid to divide out; it stays at the origin and the
  // moments remain unshifted.
  if (m.area > 0) {
    const double a = m.area;
    const double ys = m.y / a;
    const double zs = m.z / a;
    o.y_s = ys;
    o.z_s = zs;
    // Parallel-axis shift: a rectangle 2 wide and 6 high standing on the y axis has ∫z² = 144,
    // area 12 and z_s = 3, giving 144 - 108 = 36.
    o.iy = m.zz - a * zs * zs;
    o.iz = m.yy - a * ys * ys;
    o.iyz = m.yz - a * ys * zs;
    // ∫Δy³ + ∫ΔyΔz², expanded about the origin.
    const double dy3 = m.yyy - 3 * ys * m.yy + 3 * ys * ys * m.y - a * ys * ys * ys;
    const double dydz2 = m.yzz - 2 * zs * m.yz - ys * m.zz + zs * zs * m.y + 2 * ys * zs * m.z -
                         a * ys * zs * zs;
    const double dz3 = m.zzz - 3 * zs * m.zz + 3 * zs * zs * m.z - a * zs * zs * zs;
    const double dy2dz = m.yyz - 2 * ys * m.yz - zs * m.yy + ys * ys * m.z + 2 * ys * zs * m.y -
                         a * ys * ys * zs;
    u_y = dy3 + dydz2;
    u_z = dz3 + dy2dz;
  } else {
    o.iy = o.origin_iy;
    o.iz = o.origin_iz;
    o.iyz = o.origin_iyz;
  }

  const Principal p = Principal_Axes(o.iy, o.iz, o.iyz);
  o.alpha = p.alpha;
  o.i1 = p.i1;
  o.i2 = p.i2;
  const double c = std::cos(o.alpha);
  const double s = std::sin(o.alpha);
  // Δy² + Δz² does not change under rotation, so the two integrals turn into the principal axes
  // like a plain vector.
  const double u_eta = u_y * c + u_z * s;
  const double u_zeta = u_z * c - u_y * s;
  // i2 is the integral of η² and therefore divides the η term; i1 does so for ζ.
  o.r_eta = o.i2 > 0 ? u_eta / o.i2 : 0;
  o.r_zeta = o.i1 > 0 ? u_zeta / o.i1 : 0;

  o.dy_min = m.y_min - o.y_s;
  o.dy_max = m.y_max - o.y_s;
  o.dz_min = m.z_min - o.z_s;
  o.dz_max = m.z_max - o.z_s;
  o.t_min = integrals->t_min;
  o.t_max = integrals->t_max;
  // The distance keeps its sign, so the modulus at the lower fibre is negative when the centroid
  // lies above it: 36 / -3 = -12.
  o.w_y_at_z_min = Quotient(o.iy, o.dz_min);
  o.w_y_at_z_max = Quotient(o.iy, o.dz_max);
  o.w_z_at_y_min = Quotient(o.iz, o.dy_min);
  o.w_z_at_y_max = Quotient(o.iz, o.dy_max);

  if (!tree) return 0;
  OutlineScan scan;
  scan.out = out;
  scan.y_s = o.y_s;
  scan.z_s = o.z_s;
  if (std::fabs(o.alpha) > 1e-6) {
    scan.rotate = true;
    scan.cos_a = c;
    scan.minus_sin_a = -s;
  }
  // Unsymmetric bending about the centroid.
  const double det = o.iy * o.iz - o.iyz * o.iyz;
  // A singular pair of moments leaves the coefficients at zero; all stresses are then zero and the
  // reciprocals below are not taken.
  if (det != 0) {
    scan.my_dz = o.iz / det;
    scan.my_dy = -o.iyz / det;
    // The minus sign makes a positive M_z give negative stress at positive Δy. With Iyz = 0 the
    // coefficients reduce to 1 / Iy and -1 / Iz.
    scan.mz_dy = -o.iy / det;
    scan.mz_dz = o.iyz / det;
  }
  Part_Outline_Extremes(tree, scan);
  const auto reciprocal = [](double* v) {
    if (*v != 0) *v = 1 / *v;
  };
  // Turns stress per unit moment into a section modulus: with Iyz = 0, Iy = 36 and Δz = 3 the
  // stress 3 / 36 becomes 12. This has to wait until the scan has finished comparing.
  reciprocal(&o.inv_sigma_y_min);
  reciprocal(&o.inv_sigma_y_max);
  reciprocal(&o.inv_sigma_z_min);
  reciprocal(&o.inv_sigma_z_max);
  // These distances come from the scan, so the principal moduli cannot be formed earlier.
  o.w1_at_zeta_min = Quotient(o.i1, o.zeta_min);
  o.w1_at_zeta_max = Quotient(o.i1, o.zeta_max);
  o.w2_at_eta_min = Quotient(o.i2, o.eta_min);
  o.w2_at_eta_max = Quotient(o.i2, o.eta_max);
  return 1;
}

// The same reduction as for the outline area, applied to centre-line sums. The return value is 0
// on each path; the outcome is in `out`.
int Centre_Line_Principal_Values(const CentreLineSums* sums, CentreLineValues* out) {
  if (!out) return 0;
  *out = CentreLineValues{};
  if (!sums) return 0;
  CentreLineValues& o = *out;
  o.area = sums->area;
  o.first_y = sums->y;
  o.first_z = sums->z;
  o.origin_zz = sums->zz;
  o.origin_yy = sums->yy;
  o.origin_yz = sums->yz;
  if (sums->area > 0) {
    const double a = sums->area;
    o.y_s = sums->y / a;
    o.z_s = sums->z / a;
    o.iy = sums->zz - a * o.z_s * o.z_s;
    o.iz = sums->yy - a * o.y_s * o.y_s;
    o.iyz = sums->yz - a * o.y_s * o.z_s;
  } else {
    o.iy = sums->zz;
    o.iz = sums->yy;
    o.iyz = sums->yz;
  }
  const Principal p = Principal_Axes(o.iy, o.iz, o.iyz);
  o.alpha = p.alpha;
  o.i1 = p.i1;
  o.i2 = p.i2;
  return 0;
}

// Keeps the second moments invertible: a principal value below 1e-6 of the other is raised to that
// fraction, sign kept. Returns 1 if the moments were left alone and 0 if they were rewritten.
int Regularise_Second_Moments(double* iy, double* iz, double* iyz, double* factor) {
  const double a = *iy;
  const double b = *iz;
  const double c = *iyz;
  const double e = std::sqrt(4 * c * c + (a - b) * (a - b));
  double g = (a + b + e) / 2;
  double h = (a + b - e) / 2;
  // Reads g and h by reference, so it must run after any adjustment. A product that is not
  // positive is stored as it is, without inversion.
  const auto product_factor = [&] {
    const double gh = g * h;
    *factor = gh > 0 ? 1 / gh : gh;
  };
  if (std::fabs(g) < 1e-6 * std::fabs(h)) {
    g = std::copysign(1e-6 * std::fabs(h), g >= 0 ? 1.0 : -1.0);
  } else if (std::fabs(h) < 1e-6 * std::fabs(g)) {
    // For moments 100, 0, 0 this gives h = 0.0001, and the factor becomes 1 / 0.01 = 100.
    h = std::copysign(1e-6 * std::fabs(g), h >= 0 ? 1.0 : -1.0);
  } else {
    product_factor();
    return 1;
  }
  product_factor();
  // The principal directions are kept and only the adjusted values are turned back into the y and
  // z axes.
  const double alpha = std::atan2(-2 * c, a - b) / 2;
  const double co = std::cos(alpha);
  const double si = std::sin(alpha);
  *iy = g * co * co + h * si * si;
  *iz = h * co * co + g * si * si;
  *iyz = co * si * (h - g);
  return 0;
}
