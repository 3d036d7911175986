// Second moments, principal axes, extreme fibres, section moduli and asymmetry constants of
// simple mode, from the centre lines and mean thicknesses of the lines.
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "sectionlib/thin_walled/section_computation.h"

// Turns wall centre lines and mean thicknesses into second moments about the origin and the
// centroid, principal axes, extreme fibres, section moduli and asymmetry constants. Line_Moments
// sums the walls, either as thin lines or as full rectangles through Wall_Quad_Moments.
// Single_Part_Second_Moments calls it twice, or rebuilds the moments from preset principal values.
// It reads the area, the centroid and each line's area from line_values[0], so those must be
// stored first. Along the way it leaves principal coordinates in the nodes' work_values for its
// closing sums.
void Wall_Quad_Moments(double* zz, double* yy, double* yz, double y_a, double y_b, double z_a,
                       double z_b, double t) {
  *zz = *yy = *yz = 0;
  const double dy = y_b - y_a;
  const double dz = z_b - z_a;
  const double length = std::sqrt(dy * dy + dz * dz);
  // A wall without length has no normal direction; the zeros set above stand and the divisions
  // below are avoided.
  if (length == 0) return;
  const double h = t / 2;
  const double n_y = -dz / length * h;
  const double n_z = dy / length * h;
  const double corner_y[4] = {y_a + n_y, y_a - n_y, y_b - n_y, y_b + n_y};
  const double corner_z[4] = {z_a + n_z, z_a - n_z, z_b - n_z, z_b + n_z};
  for (int i = 0; i < 4; ++i) {
    const double y1 = corner_y[i], z1 = corner_z[i];
    const double y2 = corner_y[(i + 1) % 4], z2 = corner_z[(i + 1) % 4];
    // Twice the signed area of the triangle from the origin to this edge. The corners run
    // counter-clockwise, so the sums come out positive for positive t. They are 12 times the
    // integrals: a wall from y = 0 to 2 on z = 0 with t = 1 gives zz = 2, and the caller's
    // division by 12 gives 1/6 = 2·1³/12.
    const double c = y1 * z2 - y2 * z1;
    *zz += c * (z1 * z1 + z1 * z2 + z2 * z2);
    *yy += c * (y1 * y1 + y1 * y2 + y2 * y2);
    *yz += c * (y1 * z2 + y2 * z1 + 2 * y1 * z1 + 2 * y2 * z2) / 2;
  }
}

namespace {

// zz ends up in the I_y fields and yy in the I_z fields, because I_y is ∫z² dA.
struct Moments {
  double zz = 0, yy = 0, yz = 0;  // ∫z², ∫y², ∫yz dA
};

// The second moments of all lines with the coordinates shifted by (dy, dz).
Moments Line_Moments(double dy, double dz, int thickness_terms) {
  Moments m;
  for (const SectionLine* line = First_Section_Line(); line; line = line->next) {
    const double ya = line->node_a->y - dy, za = line->node_a->z - dz;
    const double yb = line->node_b->y - dy, zb = line->node_b->z - dz;
    if (thickness_terms) {
      double zz = 0, yy = 0, yz = 0;
      Wall_Quad_Moments(&zz, &yy, &yz, ya, yb, za, zb, line->t_mean);
      m.zz += zz / 12;
      m.yy += yy / 12;
      m.yz += yz / 12;
    } else {
      // The thin-wall branch is exact along the centre line but leaves out the wall's own
      // stiffness across its thickness. With a = 2, ya = 0 and yb = 2, yy grows by 2·4/3 = 8/3.
      const double a = line->line_values[0];
      m.yy += a * (ya * ya + ya * yb + yb * yb) / 3;
      m.zz += a * (za * za + za * zb + zb * zb) / 3;
      m.yz += a * (2 * (ya * za + yb * zb) + ya * zb + yb * za) / 6;
    }
  }
  return m;
}

// Modulus I/distance, 0 when the distance is 0.001 cm or less.
double Modulus(double i, double distance) {
  // The sign of the distance is kept, so a fibre on the negative side gives a negative modulus for
  // positive i.
  return std::fabs(distance) > 0.001 ? i / distance : 0;
}

}  // namespace

int Single_Part_Second_Moments() {
  if (!First_Section_Line()) return 0;
  double* v = Section_Values().field;
  const double* p = Section_Presets().field;
  const int thickness_terms = Thickness_Terms_Mode();
  const bool given = (Working_Section_Flags() & kModelFlagSectionValuesGiven) != 0;
  const double area = v[kArea], y_s = v[kCentroidY], z_s = v[kCentroidZ];

  double alpha = 0, i1 = 0, i2 = 0;
  if (!given) {
    const Moments origin = Line_Moments(0, 0, thickness_terms);
    const Moments centre = Line_Moments(y_s, z_s, thickness_terms);
    v[kOriginIy] = origin.zz;
    v[kOriginIz] = origin.yy;
    v[kOriginIyz] = origin.yz;
    v[kCentroidIy] = centre.zz;
    v[kCentroidIz] = centre.yy;
    v[kCentroidIyz] = centre.yz;
    const double iy = centre.zz, iz = centre.yy, iyz = centre.yz;
    // The tolerance is relative, so rounding noise in iyz cannot turn the axes of a symmetric
    // section. Here alpha stays 0 and i1 is I_y even when I_z is larger.
    if (std::fabs(iyz) <= 1e-6 * (std::fabs(iy) + std::fabs(iz))) {
      i1 = iy;
      i2 = iz;
    } else {
      // phi is twice the axis angle. For iy = iz = 5 and iyz = -3, phi is π/2, root is 6, alpha is
      // π/4, i1 is 8 and i2 is 2.
      const double phi = std::atan2(-2 * iyz, iy - iz);
      const double root = std::sqrt(4 * iyz * iyz + (iy - iz) * (iy - iz));
      const double i_max = (iy + iz + root) / 2;
      const double i_min = (iy + iz - root) / 2;
      alpha = phi / 2;
      i1 = i_max;
      i2 = i_min;
      if (phi == std::numbers::pi || phi == -std::numbers::pi) {
        alpha = phi == std::numbers::pi ? phi / 2 - std::numbers::pi : phi / 2 + std::numbers::pi;
        i1 = i_min;
        i2 = i_max;
      }
      // Keeps alpha within ±45° by a quarter turn, which exchanges the two axes and therefore
      // their moments. For iy = 2, iz = 8, iyz = -1, about 80.8° becomes -9.2° and i1 is the
      // smaller value.
      if (std::fabs(alpha) > std::numbers::pi / 4) {
        alpha += alpha > 0 ? -std::numbers::pi / 2 : std::numbers::pi / 2;
        const double swap = i1;
        i1 = i2;
        i2 = swap;
      }
    }
  } else {
    alpha = p[kPrincipalAngle];
    i1 = p[kPrincipalI1];
    i2 = p[kPrincipalI2];
    // Rotates the preset principal moments back to the y and z directions; the parallel-axis terms
    // then move them to the origin.
    const double c = std::cos(alpha), s = std::sin(alpha);
    v[kCentroidIy] = i1 * c * c + i2 * s * s;
    v[kCentroidIz] = i1 * s * s + i2 * c * c;
    v[kCentroidIyz] = (i2 - i1) * s * c;
    v[kOriginIy] = v[kCentroidIy] + area * z_s * z_s;
    v[kOriginIz] = v[kCentroidIz] + area * y_s * y_s;
    v[kOriginIyz] = v[kCentroidIyz] + area * y_s * z_s;
  }
  v[kPrincipalAngle] = alpha;
  v[kPolarMoment] = i1 + i2;
  v[kPrincipalI1] = i1;
  v[kPrincipalI2] = i2;

  // Principal coordinates of the nodes and their extremes.
  const double c = std::cos(alpha), s = std::sin(alpha);
  auto eta_of = [&](double y, double z) { return (y - y_s) * c + (z - z_s) * s; };
  auto zeta_of = [&](double y, double z) { return (z - z_s) * c - (y - y_s) * s; };
  double eta_min = 0, eta_max = 0, zeta_min = 0, zeta_max = 0;
  bool first = true;
  // The first point seeds all four extremes, so the initial zeros never count as a fibre.
  auto widen = [&](double eta, double zeta) {
    if (first) {
      eta_min = eta_max = eta;
      zeta_min = zeta_max = zeta;
      first = false;
      return;
    }
    eta_min = std::fmin(eta_min, eta);
    eta_max = std::fmax(eta_max, eta);
    zeta_min = std::fmin(zeta_min, zeta);
    zeta_max = std::fmax(zeta_max, zeta);
  };
  for (SectionNode* node = First_Section_Node(); node; node = node->next) {
    node->work_values[0] = eta_of(node->y, node->z);
    node->work_values[1] = zeta_of(node->y, node->z);
    widen(node->work_values[0], node->work_values[1]);
  }
  // Adds both faces at each wall end, so the extreme fibres match the rectangles integrated above.
  if (thickness_terms) {
    for (const SectionLine* line = First_Section_Line(); line; line = line->next) {
      const double dy = line->node_b->y - line->node_a->y;
      const double dz = line->node_b->z - line->node_a->z;
      const double length = std::sqrt(dy * dy + dz * dz);
      if (length == 0) continue;
      const double n_y = -dz / length * line->t_mean / 2;
      const double n_z = dy / length * line->t_mean / 2;
      for (const SectionNode* node : {line->node_a, line->node_b}) {
        widen(eta_of(node->y + n_y, node->z + n_z), zeta_of(node->y + n_y, node->z + n_z));
        widen(eta_of(node->y - n_y, node->z - n_z), zeta_of(node->y - n_y, node->z - n_z));
      }
    }
  }
  // Preset moduli are already in the section values and must not be overwritten here.
  if (!given) {
    v[kModulusEtaMax] = Modulus(i1, zeta_max);
    v[kModulusEtaMin] = Modulus(i1, zeta_min);
    v[kModulusZetaMax] = Modulus(i2, eta_max);
    v[kModulusZetaMin] = Modulus(i2, eta_min);
  }
  // Only the status is set; the remaining values are still computed and the result is still 1.
  if (std::fabs(i1) < 1e-4 || std::fabs(i2) < 1e-4) {
    Set_Section_Status(kSectionSecondMomentTooSmall);
  }

  // ∫ζ(η² + ζ²) dA and ∫η(η² + ζ²) dA of thin straight walls.
  double sum_zeta = 0, sum_eta = 0;
  for (const SectionLine* line = First_Section_Line(); line; line = line->next) {
    const double a = line->line_values[0];
    const double ea = line->node_a->work_values[0], eb = line->node_b->work_values[0];
    const double za = line->node_a->work_values[1], zb = line->node_b->work_values[1];
    // Exact for coordinates varying linearly along the wall, whatever the thickness mode. Walls
    // mirrored about the η axis cancel in sum_zeta.
    sum_zeta += a * (2 * (za * ea * ea + zb * eb * eb) +
                     (za + zb) * ((ea + eb) * (ea + eb) + 3 * (za * za + zb * zb))) / 12;
    sum_eta += a * (2 * (ea * za * za + eb * zb * zb) +
                    (ea + eb) * ((za + zb) * (za + zb) + 3 * (ea * ea + eb * eb))) / 12;
  }
  v[kRZeta] = std::fabs(i1) > 0.001 ? sum_zeta / i1 : 0;
  v[kREta] = std::fabs(i2) > 0.001 ? sum_eta / i2 : 0;
  return 1;
}
