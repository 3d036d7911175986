// Moments of the section's walls: centre-line integrals of straight and arc lines with a linearly
// varying thickness, exact polygon moments of outlines, and the quintic profile of per-line values.
#include <algorithm>
#include <cmath>

#include "sectionlib/thin_walled/section_model.h"

namespace {

// Ratios of the arc integrals over the swept half angle ψ, with their Taylor series through the
// ψ² term for small ψ (where the closed forms lose their digits):
//   sin_ratio    = sin ψ / ψ
//   tilt_ratio   = (sin ψ − ψ cos ψ) / ψ³             (first moment along the chord of a taper)
//   radial_ratio = (ψ + sin ψ cos ψ) / ψ               (second moment across the chord)
//   along_ratio  = (ψ − sin ψ cos ψ) / ψ³              (second moment along the chord)
//   mixed_ratio  = (sin 2ψ / 2 − ψ cos 2ψ) / (2 ψ³)    (product moment of a taper)
struct ArcRatios {
  double sin_ratio = 1;
  double tilt_ratio = 1.0 / 3;
  double radial_ratio = 2;
  double along_ratio = 2.0 / 3;
  double mixed_ratio = 2.0 / 3;
};

ArcRatios Arc_Ratios(double psi) {
  ArcRatios r;
  const double p2 = psi * psi;
  if (std::fabs(psi) < 1e-6) {
    r.sin_ratio = 1 - p2 / 6;
    r.tilt_ratio = 1.0 / 3 - 0.1 * p2 / 3;
    r.radial_ratio = 2 - 2 * p2 / 3;
    r.along_ratio = 2.0 / 3 - 0.4 * p2 / 3;
    r.mixed_ratio = 2.0 / 3 - 0.4 * p2 * 2 / 3;
    return r;
  }
  const double s = std::sin(psi);
  const double c = std::cos(psi);
  const double p3 = p2 * psi;
  r.sin_ratio = s / psi;
  r.tilt_ratio = (s - psi * c) / p3;
  r.radial_ratio = (psi + s * c) / psi;
  r.along_ratio = (psi - s * c) / p3;
  r.mixed_ratio = (s * c - psi * std::cos(2 * psi)) / (2 * p3);
  return r;
}

// Moments of a wall piece in its own frame: ξ along the unit vector u, η along v, about the
// point (cy, cz); the integrals are turned into model coordinates.
struct LocalMoments {
  double area = 0;
  double xi = 0, eta = 0;                  // ∫ξ, ∫η
  double xi_xi = 0, eta_eta = 0, xi_eta = 0;  // ∫ξ², ∫η², ∫ξη
};

struct ModelMoments {
  double area = 0, y = 0, z = 0, yy = 0, zz = 0, yz = 0;
};

ModelMoments To_Model(const LocalMoments& m, double cy, double cz, double uy, double uz, double vy,
                      double vz) {
  ModelMoments r;
  r.area = m.area;
  const double fy = uy * m.xi + vy * m.eta;  // ∫(y − cy)
  const double fz = uz * m.xi + vz * m.eta;  // ∫(z − cz)
  r.y = m.area * cy + fy;
  r.z = m.area * cz + fz;
  r.yy = m.area * cy * cy + 2 * cy * fy + uy * uy * m.xi_xi + 2 * uy * vy * m.xi_eta +
         vy * vy * m.eta_eta;
  r.zz = m.area * cz * cz + 2 * cz * fz + uz * uz * m.xi_xi + 2 * uz * vz * m.xi_eta +
         vz * vz * m.eta_eta;
  r.yz = m.area * cy * cz + cy * fz + cz * fy + uy * uz * m.xi_xi +
         (uy * vz + uz * vy) * m.xi_eta + vy * vz * m.eta_eta;
  return r;
}

// ∫∫ y^j z^k dA of the triangle (origin, P1, P2), signed by its turning sense: with the edge
// parametrised from its mid-point M and half vector D, it is (y1 z2 − y2 z1) / (j + k + 2) times
// the mean of (M_y + t D_y)^j (M_z + t D_z)^k over t in [−1, 1], whose odd powers of t vanish.
double Edge_Moment(int j, int k, double y1, double z1, double y2, double z2) {
  const double my = (y1 + y2) / 2;
  const double mz = (z1 + z2) / 2;
  const double dy = (y2 - y1) / 2;
  const double dz = (z2 - z1) / 2;
  // Coefficients of the polynomial in t, built factor by factor.
  double poly[6] = {1, 0, 0, 0, 0, 0};
  int degree = 0;
  const auto multiply = [&](double constant, double slope) {
    for (int p = degree + 1; p >= 0; --p) {
      poly[p] = poly[p] * constant + (p > 0 ? poly[p - 1] * slope : 0);
    }
    ++degree;
  };
  for (int i = 0; i < j; ++i) multiply(my, dy);
  for (int i = 0; i < k; ++i) multiply(mz, dz);
  double mean = 0;
  for (int p = 0; p <= degree; p += 2) mean += poly[p] / (p + 1);
  return (y1 * z2 - y2 * z1) * mean / (j + k + 2);
}

double Edge_Moment_Z(int k, double y1, double z1, double y2, double z2) {
  return Edge_Moment(0, k, y1, z1, y2, z2);
}
double Edge_Moment_YZ(int k, double y1, double z1, double y2, double z2) {
  return Edge_Moment(1, k, y1, z1, y2, z2);
}
double Edge_Moment_YYZ(int k, double y1, double z1, double y2, double z2) {
  return Edge_Moment(2, k, y1, z1, y2, z2);
}
double Edge_Moment_YYY(double y1, double z1, double y2, double z2) {
  return Edge_Moment(3, 0, y1, z1, y2, z2);
}

}  // namespace

void Line_Piece_Moments(const SectionLine* line, double* area, double* first_y, double e,
                        double* first_z, double* second_yy, double* second_zz,
                        double* second_yz) {
  ModelMoments r;
  if (line) {
    const LineGeometry& g = line->geometry;
    const double s = (e + 1) / 2;
    const double length = s * g.length;
    const double t_piece = 2 * g.half_t_mean + g.half_t_slope * (e - 1);
    // Thickness gained from node A to the end of the piece: t_end − t_A.
    const double taper = 4 * s * g.half_t_slope;
    LocalMoments m;
    m.area = length * t_piece;
    if (g.segments < 1) {
      // ξ along the chord from the piece's mid-point, η across it.
      const double cy = g.centre_y + (s - 1) * g.half_chord * g.e_y;
      const double cz = g.centre_z + (s - 1) * g.half_chord * g.e_z;
      m.xi = taper * length * length / 12;
      m.xi_xi = m.area * length * length / 12;
      r = To_Model(m, cy, cz, g.e_y, g.e_z, -g.e_z, g.e_y);
    } else {
      // ξ along the radius through the piece's mid-angle, η along the tangent there; u runs
      // over [−ψ, ψ] about the mid-angle, the thickness linear in u.
      const double radius = g.radius;
      const double psi = s * g.half_angle;
      const double mid = (s - 1) * g.half_angle;
      const double ny = -g.e_z;
      const double nz = g.e_y;
      const double my = std::sin(mid) * g.e_y + std::cos(mid) * ny;
      const double mz = std::sin(mid) * g.e_z + std::cos(mid) * nz;
      const double ty = std::cos(mid) * g.e_y - std::sin(mid) * ny;
      const double tz = std::cos(mid) * g.e_z - std::sin(mid) * nz;
      const ArcRatios k = Arc_Ratios(psi);
      const double half_arc = radius * psi;  // half the piece's arc length
      m.xi = m.area * radius * k.sin_ratio;
      m.eta = half_arc * half_arc * taper * k.tilt_ratio;
      m.xi_xi = m.area * radius * radius * k.radial_ratio / 2;
      m.eta_eta = m.area * half_arc * half_arc * k.along_ratio / 2;
      m.xi_eta = radius * half_arc * half_arc * taper * k.mixed_ratio / 2;
      r = To_Model(m, g.centre_y, g.centre_z, my, mz, ty, tz);
    }
  }
  if (area) *area = r.area;
  if (first_y) *first_y = r.y;
  if (first_z) *first_z = r.z;
  if (second_yy) *second_yy = r.yy;
  if (second_zz) *second_zz = r.zz;
  if (second_yz) *second_yz = r.yz;
}

void Add_Outline_Edge(OutlineMoments* record, int* started, double y1, double z1, double y2,
                      double z2) {
  if (!record) return;
  OutlineMoments& m = *record;
  m.area += Edge_Moment_Z(0, y1, z1, y2, z2);
  m.y += Edge_Moment_YZ(0, y1, z1, y2, z2);
  m.z += Edge_Moment_Z(1, y1, z1, y2, z2);
  m.yy += Edge_Moment_YYZ(0, y1, z1, y2, z2);
  m.yz += Edge_Moment_YZ(1, y1, z1, y2, z2);
  m.zz += Edge_Moment_Z(2, y1, z1, y2, z2);
  m.yyy += Edge_Moment_YYY(y1, z1, y2, z2);
  m.yyz += Edge_Moment_YYZ(1, y1, z1, y2, z2);
  m.yzz += Edge_Moment_YZ(2, y1, z1, y2, z2);
  m.zzz += Edge_Moment_Z(3, y1, z1, y2, z2);
  if (started && !*started) {
    m.y_min = std::min(y1, y2);
    m.y_max = std::max(y1, y2);
    m.z_min = std::min(z1, z2);
    m.z_max = std::max(z1, z2);
    *started = 1;
    return;
  }
  m.y_min = std::min({m.y_min, y1, y2});
  m.y_max = std::max({m.y_max, y1, y2});
  m.z_min = std::min({m.z_min, z1, z2});
  m.z_max = std::max({m.z_max, z1, z2});
}

double Eval_Line_Quintic(const double deviations[4], double v_a, double v_b, double e) {
  const double linear = ((1 - e) * v_a + (1 + e) * v_b) / 2;
  if (!deviations) return linear;
  const double* d = deviations;
  const double e2 = e * e;
  return linear + (1 - e2) * ((0.36 - e2) * 8.138020833333336 * ((0.2 - e) * d[1] + (e + 0.2) * d[2]) -
                              (0.04 - e2) * 4.069010416666667 * ((0.6 - e) * d[0] + (e + 0.6) * d[3]));
}

void Geometry_Centre_Point(const LineGeometry* geometry, double* y, double* z, double e) {
  double py = 0;
  double pz = 0;
  if (geometry) {
    const LineGeometry& g = *geometry;
    double along = 0;
    double across = 0;
    if (g.segments < 1) {
      along = e * g.half_chord;
      across = g.radius;
    } else {
      along = g.radius * std::sin(e * g.half_angle);
      across = g.radius * std::cos(e * g.half_angle);
    }
    py = g.centre_y + along * g.e_y - across * g.e_z;
    pz = g.centre_z + along * g.e_z + across * g.e_y;
  }
  if (y) *y = py;
  if (z) *z = pz;
}
