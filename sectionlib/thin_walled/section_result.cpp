// Gathers the values of a multi-part computation into one SectionResult, and the normal-stress
// coefficients at a point from the area values of the last computation.
#include <algorithm>
#include <cmath>

#include "sectionlib/thin_walled/section_computation.h"
#include "sectionlib/thin_walled/section_tree.h"

namespace {

// Packs the values of a computation into one flat record and turns the stored area values into
// stress coefficients, reference points and angles. Fill_Section_Result works purely on the
// records passed to it, building a local result and copying it out at the end. The later functions
// read the shared area and shear-centre values through Section_Area_Values and
// Section_Shear_Centre_Values, so a computation must have stored these first. When the values are
// absent, those functions still give 1, with zero coefficients or the input unchanged. Quotients
// with a zero divisor become 0, so no infinities reach the output.
double Abs_Quotient(double a, double b) { return b != 0 ? std::fabs(a / b) : 0; }

// A divided by a shear-deformation sum; A itself when the sum is 0.
double Shear_Area(double area, double sum) { return sum != 0 ? area / sum : area; }

}  // namespace

int Fill_Section_Result(SectionResult* out, const SectionPart* section, const AreaValues* area,
                        const ShearCentreValues* shear) {
  // Rejects missing input before anything is written, so a caller that gets 0 still holds its
  // previous record.
  if (!out || !section || !area || !shear) return 0;
  SectionResult r;
  const AreaValues& a = *area;
  const OutlineMoments& m = section->area.outline;
  r.part_count = section->child_count;
  r.cell_count = section->cell_count;
  r.y_min = m.y_min;
  r.y_max = m.y_max;
  r.z_min = m.z_min;
  r.z_max = m.z_max;
  r.dy_min = a.dy_min;
  r.dy_max = a.dy_max;
  r.dz_min = a.dz_min;
  r.dz_max = a.dz_max;
  r.eta_min = a.eta_min;
  r.eta_max = a.eta_max;
  r.zeta_min = a.zeta_min;
  r.zeta_max = a.zeta_max;
  r.width = r.y_max - r.y_min;
  r.height = r.z_max - r.z_min;
  r.eta_range = r.eta_max - r.eta_min;
  r.zeta_range = r.zeta_max - r.zeta_min;
  r.t_min = section->area.t_min;
  r.t_max = section->area.t_max;
  r.outer_length = section->outer_length;
  r.cell_length = section->cell_length;
  r.outline_length = r.outer_length + r.cell_length;

  r.area = a.area;
  r.y_s = a.y_s;
  r.z_s = a.z_s;
  r.alpha = a.alpha;
  r.origin_iy = a.origin_iy;
  r.origin_iz = a.origin_iz;
  r.origin_iyz = a.origin_iyz;
  r.iy = a.iy;
  r.iz = a.iz;
  r.iyz = a.iyz;
  // The reciprocal of A for the radii of gyration.
  const double inv_a = std::fabs(a.area) > 0.001 ? 1 / a.area : 0;
  // The absolute value is needed because iyz can be negative. With an area of magnitude 0.001 or
  // less inv_a is 0, and so are all the radii. Example: I = 800 and A = 50 give √16 = 4.
  r.radius_y = std::sqrt(std::fabs(r.iy * inv_a));
  r.radius_z = std::sqrt(std::fabs(r.iz * inv_a));
  r.radius_yz = std::sqrt(std::fabs(r.iyz * inv_a));
  r.w_y_at_z_max = std::fabs(a.w_y_at_z_max);
  r.w_y_at_z_min = std::fabs(a.w_y_at_z_min);
  r.w_z_at_y_max = std::fabs(a.w_z_at_y_max);
  r.w_z_at_y_min = std::fabs(a.w_z_at_y_min);
  // The moduli were made positive above, so the smaller one belongs to the more distant fibre. A
  // modulus that is 0 because its fibre lies at distance 0 makes the minimum 0 as well.
  r.w_y = std::min(r.w_y_at_z_max, r.w_y_at_z_min);
  r.w_z = std::min(r.w_z_at_y_max, r.w_z_at_y_min);
  r.i1 = a.i1;
  r.i2 = a.i2;
  r.i_p = r.i1 + r.i2;

  r.y_m = shear->y_m;
  r.z_m = shear->z_m;
  r.dy_m = r.y_m - r.y_s;
  r.dz_m = r.z_m - r.z_s;
  const double c = std::cos(r.alpha);
  const double s = std::sin(r.alpha);
  // Turns the offset from centroid to shear centre into the principal axes. Example: an offset of
  // (1, 1) at α = π/4 gives M_η = 1.414 and M_ζ = 0.
  r.m_eta = c * r.dy_m + s * r.dz_m;
  r.m_zeta = c * r.dz_m - s * r.dy_m;
  // The parallel-axis term: i_p must already be set, and the turn above keeps the length of the
  // offset. Example: A = 10 with offsets 3 and 4 adds 10 · 25 = 250 to I_p.
  r.i_p_m = r.area * (r.m_eta * r.m_eta + r.m_zeta * r.m_zeta) + r.i_p;
  r.radius_1 = std::sqrt(std::fabs(r.i1 * inv_a));
  r.radius_2 = std::sqrt(std::fabs(r.i2 * inv_a));
  r.radius_p = std::sqrt(std::fabs(r.i_p * inv_a));
  r.w1_at_zeta_max = std::fabs(a.w1_at_zeta_max);
  r.w1_at_zeta_min = std::fabs(a.w1_at_zeta_min);
  r.w2_at_eta_max = std::fabs(a.w2_at_eta_max);
  r.w2_at_eta_min = std::fabs(a.w2_at_eta_min);
  r.w_1 = std::min(r.w1_at_zeta_max, r.w1_at_zeta_min);
  r.w_2 = std::min(r.w2_at_eta_max, r.w2_at_eta_min);

  r.i_w_centroid = shear->i_w_centroid;
  r.i_w = shear->i_w;
  r.radius_w = r.i_p_m != 0 ? std::sqrt(std::fabs(r.i_w / r.i_p_m)) : 0;
  r.c1 = shear->c1;
  r.c2 = shear->c2;
  r.w_min = shear->w_min;
  r.w_max = shear->w_max;
  r.w_w_at_min = Abs_Quotient(r.i_w, r.w_min);
  r.w_w_at_max = Abs_Quotient(r.i_w, r.w_max);
  // If either extreme ordinate is 0, its quotient is 0 and the minimum is 0 too.
  r.w_w = std::min(r.w_w_at_min, r.w_w_at_max);

  r.it_open = section->it_open;
  r.it_cells = section->it_cells;
  r.i_t = r.it_open + r.it_cells;
  r.shear_sum_y = section->shear_deformation_y;
  r.shear_sum_z = section->shear_deformation_z;
  r.shear_sum_yz = section->shear_deformation_yz;
  r.shear_area_y = Shear_Area(r.area, r.shear_sum_y);
  r.shear_area_z = Shear_Area(r.area, r.shear_sum_z);
  // The three sums turn like a symmetric second-order tensor, so shear_sum_1 + shear_sum_2 stays
  // equal to shear_sum_y + shear_sum_z. Example: sums 3 (y), 1 (z) and 0.5 (yz) at α = π/4 give
  // 2.5 and 1.5, again 4 in total.
  r.shear_sum_1 = r.shear_sum_y * c * c + r.shear_sum_z * s * s + 2 * r.shear_sum_yz * c * s;
  r.shear_sum_2 = r.shear_sum_z * c * c + r.shear_sum_y * s * s - 2 * r.shear_sum_yz * c * s;
  r.shear_area_1 = Shear_Area(r.area, r.shear_sum_1);
  r.shear_area_2 = Shear_Area(r.area, r.shear_sum_2);
  r.radius_m = std::sqrt(std::fabs(r.i_p_m * inv_a));
  // Moves the two asymmetry values from the centroid to the shear centre, which is why m_eta and
  // m_zeta have to be computed first.
  r.r_eta_m = a.r_eta - 2 * r.m_eta;
  r.r_zeta_m = a.r_zeta - 2 * r.m_zeta;
  r.warping_ratio = shear->warping_ratio;
  *out = r;
  return 1;
}

// Shifts the point to the centroid, turns it into the principal axes and divides by the principal
// moments. The stress is then N·out[0] + M_η·out[1] + M_ζ·out[2].
int Normal_Stress_Coefficients(double out[3], double y, double z) {
  out[0] = out[1] = out[2] = 0;
  const AreaValues* a = Section_Area_Values();
  // The coefficients were cleared first, so the caller gets zeros here, and the return value does
  // not reveal that the area values are missing.
  if (!a) return 1;
  const double dy = y - a->y_s;
  const double dz = z - a->z_s;
  double eta = dy;
  double zeta = dz;
  if (a->alpha != 0) {
    const double c = std::cos(a->alpha);
    const double s = std::sin(a->alpha);
    eta = dy * c + dz * s;
    zeta = dz * c - dy * s;
  }
  if (a->area != 0) out[0] = 1 / a->area;
  if (a->i1 != 0) out[1] = zeta / a->i1;
  // The minus sign means that a positive moment about ζ gives negative stress at positive η.
  // Example: η = 5 and I_2 = 200 give -0.025.
  if (a->i2 != 0) out[2] = -eta / a->i2;
  return 1;
}

int Point_Normal_Coefficients(double y, double z, int ref_kind, double ref_y, double ref_z,
                              int axis_kind, double angle, double out[3]) {
  out[0] = out[1] = out[2] = 0;
  const AreaValues* a = Section_Area_Values();
  if (!a) return 1;
  const ShearCentreValues* shear = Section_Shear_Centre_Values();
  // From here on r_y and r_z hold the reference point relative to the centroid, whatever ref_kind
  // is. This default takes model coordinates and applies to every kind except 1 and 2.
  double r_y = ref_y - a->y_s;
  double r_z = ref_z - a->z_s;
  if (ref_kind == 1) {
    r_y = ref_y;
    r_z = ref_z;
  } else if (ref_kind == 2) {
    // The shear centre is in model coordinates, so the centroid still has to be subtracted.
    // Without shear-centre values the offset counts as 0 and the result equals that of kind 0.
    r_y = ref_y + (shear ? shear->y_m : 0) - a->y_s;
    r_z = ref_z + (shear ? shear->z_m : 0) - a->z_s;
  }
  const double c = std::cos(a->alpha);
  const double s = std::sin(a->alpha);
  // One shared conversion keeps the stress point and the reference point in the same axes.
  const auto principal = [&](double dy, double dz, double* eta, double* zeta) {
    if (a->alpha != 0) {
      *eta = dy * c + dz * s;
      *zeta = dz * c - dy * s;
    } else {
      *eta = dy;
      *zeta = dz;
    }
  };
  double eta = 0;
  double zeta = 0;
  principal(y - a->y_s, z - a->z_s, &eta, &zeta);
  double eta_r = 0;
  double zeta_r = 0;
  principal(r_y, r_z, &eta_r, &zeta_r);
  double c_my = 0;
  double c_mz = 0;
  double c_n = a->area != 0 ? 1 / a->area : 0;
  if (a->i1 != 0) {
    c_my = zeta / a->i1;
    c_n -= zeta_r * zeta / a->i1;
  }
  if (a->i2 != 0) {
    c_mz = -eta / a->i2;
    c_n -= eta_r * eta / a->i2;
  }
  // The coefficients so far belong to the principal axes, so an angle given from the y axis is
  // first reduced by α. Example: angle 0.5 with α = 0.3 leaves 0.2.
  const double delta = axis_kind == 1 ? angle : angle - a->alpha;
  if (delta != 0) {
    const double cd = std::cos(delta);
    const double sd = std::sin(delta);
    const double my = cd * c_my - sd * c_mz;
    const double mz = sd * c_my + cd * c_mz;
    c_my = my;
    c_mz = mz;
  }
  out[0] = c_n;
  out[1] = c_my;
  out[2] = c_mz;
  return 1;
}

// Converts a relative point to model coordinates. Example: (1, 1) with kind 1 and a centroid at
// (2, 3) gives (3, 4). Without stored values the point passes through unchanged and the result is
// still 1.
int Reference_Point(int kind, double y, double z, double* y_out, double* z_out) {
  double ry = y;
  double rz = z;
  if (kind == 1) {
    const AreaValues* a = Section_Area_Values();
    if (a) {
      ry += a->y_s;
      rz += a->z_s;
    }
  } else if (kind == 2) {
    const ShearCentreValues* s = Section_Shear_Centre_Values();
    if (s) {
      ry += s->y_m;
      rz += s->z_m;
    }
  } else if (kind != 0) {
    // An unknown kind leaves both outputs untouched.
    return 0;
  }
  if (y_out) *y_out = ry;
  if (z_out) *z_out = rz;
  return 1;
}

int Reference_Angle(int kind, double angle, double* out) {
  // The kind is checked before the output is written, so a rejected call changes nothing.
  if (kind != 0 && kind != 1) return 0;
  double result = angle;
  if (kind == 1) {
    const AreaValues* a = Section_Area_Values();
    // Without area values the principal angle counts as 0. The sum is not brought back into any
    // fixed range.
    if (a) result += a->alpha;
  }
  if (out) *out = result;
  return 1;
}
