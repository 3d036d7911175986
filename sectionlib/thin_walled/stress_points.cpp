// Unit-stress coefficients at a point of a line, stresses under internal forces, the point
// tables of every line and the plate-run references.
#include "sectionlib/thin_walled/stress_points.h"

#include <cmath>

#include "sectionlib/thin_walled/line_elements.h"
#include "sectionlib/thin_walled/section_computation.h"
#include "sectionlib/thin_walled/torsion_warping.h"

namespace {

StressPointTables& Tables() {
  static StressPointTables tables;
  return tables;
}

LinePointRef* Refs() {
  static LinePointRef refs[kTableLines];
  return refs;
}

bool Torsion_Preset(double* value) {
  const double p = Section_Presets().field[kTorsionConstant];
  if ((Section_Model_Head().flags & kModelFlagTorsionGiven) && p > 0) {
    *value = p;
    return true;
  }
  return false;
}

bool Warping_Preset(double* value) {
  const double p = Section_Presets().field[kWarpingConstant];
  if ((Section_Model_Head().flags & kModelFlagWarpingGiven) && p > 0) {
    *value = p;
    return true;
  }
  return false;
}

// x of the St. Venant part across the plate: t/I_T, from the preset I_T when one is given;
// shear[3] and shear[4] are t/I_T and 1/t of the unit shear evaluation.
double Torsion_Slope(const double shear[5]) {
  double preset = 0;
  if (Torsion_Preset(&preset)) {
    const double product = preset * shear[4];
    return product != 0 ? 1 / product : 0;
  }
  return shear[3];
}

void Clear_Tables_Header(StressPointTables& t, int lines) {
  t.line_count = lines;
  t.point_count = kTablePointsPerLine * lines;
  t.position_count = kTablePositionsPerLine * lines;
}

int Fill_Multi_Part_Tables() {
  StressPointTables& t = Tables();
  const SectionModelHead& head = Section_Model_Head();
  const AreaValues* area = Section_Area_Values();
  const ShearCentreValues* shear = Section_Shear_Centre_Values();
  t.alpha = area ? area->alpha : 0;
  t.y_s = area ? area->y_s : 0;
  t.z_s = area ? area->z_s : 0;
  t.y_m = shear ? shear->y_m : 0;
  t.z_m = shear ? shear->z_m : 0;
  t.cos_alpha = std::cos(t.alpha);
  t.sin_alpha = std::sin(t.alpha);
  double i_w_preset = 0;
  const bool warping_preset = Warping_Preset(&i_w_preset);
  for (int i = 0; i < head.line_count; ++i) {
    SectionLine* line = Find_Model_Line(head.line_ids[i]);
    if (!line) return 10;
    const bool type_one = line->part_entry && line->part_entry->kind == kTreeTypeOneLine;
    for (int k = 0; k <= 10; ++k) {
      const double s = -1 + k / 5.0;
      const int p = Stress_Point_Index(i, k, 0);
      const int q = Stress_Position_Index(i, k);
      Line_Point(s, 0, &line->geometry, &t.y[p], &t.z[p]);
      Plate_Point(line, s, 1, &t.y[p + 1], &t.z[p + 1]);
      Plate_Point(line, s, -1, &t.y[p + 2], &t.z[p + 2]);
      for (int r = 0; r < 3; ++r) {
        double c[3] = {0, 0, 0};
        if (!type_one) Normal_Stress_Coefficients(c, t.y[p + r], t.z[p + r]);
        t.n[p + r] = c[0];
        t.m_eta[p + r] = c[1];
        t.m_zeta[p + r] = c[2];
      }

      double flows[5] = {0, 0, 0, 0, 0};
      Line_Unit_Shear(line, 1, flows, s, 0, 0);
      t.flow_eta[q] = flows[0];
      t.flow_zeta[q] = flows[1];
      if (k == 0) t.cell_torsion_a[i] = flows[2];
      double stresses[5] = {0, 0, 0, 0, 0};
      Line_Unit_Shear(line, 1, stresses, s, 0, 1);
      const double x = Torsion_Slope(stresses);
      const double torque[3] = {stresses[2], stresses[2] - x, stresses[2] + x};
      for (int r = 0; r < 3; ++r) {
        t.v_eta[p + r] = stresses[0];
        t.v_zeta[p + r] = stresses[1];
        t.torque[p + r] = torque[r];
      }

      double w[5] = {0, 0, 0, 0, 0};
      Eval_Line_Warping(line, 2, w, s, 0, 0, 0);
      t.warping_flow[q] = w[3];
      const double thickness = w[4] != 0 ? 1 / w[4] : 0;
      if (k == 0) t.omega_a[i] = line->line_values[1] = w[0];
      if (k == 10) t.omega_b[i] = line->line_values[2] = w[0];
      const double omega = w[0];
      double wn[5] = {0, 0, 0, 0, 0};
      Eval_Line_Warping(line, 2, wn, s, 0, 0, 1);
      for (int r = 0; r < 3; ++r) {
        t.omega[p + r] = omega;
        t.thickness[p + r] = thickness;
        t.bimoment[p + r] = warping_preset ? omega / i_w_preset : wn[0];
        t.warping_torque[p + r] = wn[3];
      }
    }
  }
  return 0;
}

int Fill_Simple_Mode_Tables() {
  StressPointTables& t = Tables();
  const SectionModelHead& head = Section_Model_Head();
  const double* v = Section_Values().field;
  t.alpha = v[kPrincipalAngle];
  t.y_s = v[kCentroidY];
  t.z_s = v[kCentroidZ];
  t.y_m = v[kShearCentreY];
  t.z_m = v[kShearCentreZ];
  const double ca = t.cos_alpha = std::cos(t.alpha);
  const double sa = t.sin_alpha = std::sin(t.alpha);
  const double a = v[kArea], i1 = v[kPrincipalI1], i2 = v[kPrincipalI2];
  double i_t = v[kTorsionConstant];
  Torsion_Preset(&i_t);
  const double i_w = v[kWarpingConstant];
  for (int i = 0; i < head.line_count; ++i) {
    SectionLine* line = Find_Model_Line(head.line_ids[i]);
    if (!line || !line->node_a || !line->node_b) return 10;
    const double t_m = line->t_mean;
    const double dy = line->node_b->y - line->node_a->y;
    const double dz = line->node_b->z - line->node_a->z;
    const double length = std::sqrt(dy * dy + dz * dz);
    const double n_y = length > 0 ? -dz / length : 0;
    const double n_z = length > 0 ? dy / length : 0;
    const double unit_torsion = line->line_values[3];
    t.cell_torsion_a[i] = unit_torsion;
    t.omega_a[i] = line->line_values[1];
    t.omega_b[i] = line->line_values[2];
    for (int k = 0; k <= 10; ++k) {
      const int p = Stress_Point_Index(i, k, 0);
      const int q = Stress_Position_Index(i, k);
      const double yc = line->node_a->y + k * dy / 10;
      const double zc = line->node_a->z + k * dz / 10;
      const double offsets[3] = {0, t_m / 2, -t_m / 2};
      const double w_a = line->line_values[1], w_b = line->line_values[2];
      const double omega = w_a + (w_b - w_a) * k / 10;
      t.flow_eta[q] = -line->shear_flow_vy[k];
      t.flow_zeta[q] = -line->shear_flow_vz[k];
      t.warping_flow[q] = -line->sectorial_ratio[k];
      const double inv_t = t_m != 0 ? 1 / t_m : 0;
      const double c = unit_torsion * inv_t;
      const double x = i_t != 0 ? t_m / i_t : 0;
      const double torque[3] = {c, c - x, c + x};
      for (int r = 0; r < 3; ++r) {
        const double y = t.y[p + r] = yc + offsets[r] * n_y;
        const double z = t.z[p + r] = zc + offsets[r] * n_z;
        const double eta = (y - t.y_s) * ca + (z - t.z_s) * sa;
        const double zeta = (z - t.z_s) * ca - (y - t.y_s) * sa;
        t.n[p + r] = a != 0 ? 1 / a : 0;
        t.m_eta[p + r] = i1 != 0 ? zeta / i1 : 0;
        t.m_zeta[p + r] = i2 != 0 ? -eta / i2 : 0;
        t.omega[p + r] = omega;
        t.thickness[p + r] = t_m;
        t.bimoment[p + r] = std::fabs(i_w) > 1e-10 ? omega / i_w : 0;
        t.v_eta[p + r] = (ca * t.flow_eta[q] + sa * t.flow_zeta[q]) * inv_t;
        t.v_zeta[p + r] = (ca * t.flow_zeta[q] - sa * t.flow_eta[q]) * inv_t;
        t.torque[p + r] = torque[r];
        t.warping_torque[p + r] = t.warping_flow[q] * inv_t;
      }
    }
  }
  return 0;
}

std::int32_t Stored_Run_Code(std::int32_t code) {
  switch (code) {
    case 1: return 1;
    case 2: return 0;
    case 3: return 2;
    default: return -2;
  }
}

}  // namespace

int Calc_Stress_Point(std::int32_t line_id, double y, double z, std::int32_t flags, int ref_kind,
                      double ref_y, double ref_z, int mode, double param, int pole_kind,
                      double pole_y, double pole_z, StressPoint* point) {
  if (!point) return 0;
  SectionLine* line = Find_Model_Line(line_id);
  if (!line) return 0;
  *point = StressPoint{};
  StressPoint& p = *point;
  p.flags = flags;
  p.line_id = line_id;
  p.y = y;
  p.z = z;
  p.ref_kind = ref_kind;
  p.mode = mode;
  p.pole_kind = pole_kind;
  p.ref_y = ref_y;
  p.ref_z = ref_z;
  p.param = param;
  p.pole_y = pole_y;
  p.pole_z = pole_z;
  const AreaValues* area = Section_Area_Values();
  const ShearCentreValues* shear = Section_Shear_Centre_Values();
  auto to_model = [&](int kind, double u, double w, double* mu, double* mw) {
    *mu = u;
    *mw = w;
    if (kind == 1 && area) {
      *mu += area->y_s;
      *mw += area->z_s;
    } else if (kind == 2 && shear) {
      *mu += shear->y_m;
      *mw += shear->z_m;
    }
  };
  to_model(ref_kind, ref_y, ref_z, &p.ref_model_y, &p.ref_model_z);
  to_model(pole_kind, pole_y, pole_z, &p.pole_model_y, &p.pole_model_z);
  const std::int32_t all = kNoNormalStresses | kNoShearStresses | kNoWarpingParts;
  if ((flags & all) == all) return 1;
  // The coefficients come from the results of a multi-part computation only.
  if (!Section_Record() || !line->part_entry || !area) return 0;

  if (!(flags & kNoNormalStresses) && line->part_entry->kind != kTreeTypeOneLine) {
    double c[3] = {0, 0, 0};
    Point_Normal_Coefficients(y, z, ref_kind, ref_y, ref_z, mode, param, c);
    p.c_n = c[0];
    p.c_my = c[1];
    p.c_mz = c[2];
  }
  if ((flags & (kNoShearStresses | kNoWarpingParts)) != (kNoShearStresses | kNoWarpingParts)) {
    Line_Project(y, z, &line->geometry, &p.s, &p.d);
    p.d = std::fmin(std::fmax(p.d, -1.0), 1.0);
    p.t = (line->t_a * (1 - p.s) + line->t_b * (1 + p.s)) / 2;
    p.inv_t = p.t != 0 ? 1 / p.t : 0;
  }
  if (!(flags & kNoShearStresses)) {
    double u[5] = {0, 0, 0, 0, 0};
    Line_Unit_Shear(line, mode, u, p.s, param, 1);
    p.c_vy = u[0];
    p.c_vz = u[1];
    p.c_t = u[2] - p.d * Torsion_Slope(u);
  }
  if (!(flags & kNoWarpingParts)) {
    double wn[5] = {0, 0, 0, 0, 0};
    Eval_Line_Warping(line, pole_kind, wn, p.s, pole_y, pole_z, 1);
    p.c_tw = wn[3];
    double w[5] = {0, 0, 0, 0, 0};
    Eval_Line_Warping(line, pole_kind, w, p.s, pole_y, pole_z, 0);
    p.omega = w[0];
    double i_w = 0;
    p.c_b = Warping_Preset(&i_w) ? p.omega / i_w : wn[0];
  }
  return 1;
}

int Calc_Point_Stresses(const StressPoint* point, const SectionForces* forces, double out[3]) {
  if (!out) return 0;
  out[0] = out[1] = out[2] = 0;
  if (!point || !forces) return 0;
  const StressPoint& p = *point;
  const SectionForces& f = *forces;
  double sigma = 0, tau = 0;
  if (!(p.flags & kNoNormalStresses)) sigma = p.c_n * f.n + p.c_my * f.m_y + p.c_mz * f.m_z;
  if (!(p.flags & kNoShearStresses)) tau = p.c_vy * f.v_y + p.c_vz * f.v_z + p.c_t * f.t;
  if (!(p.flags & kNoWarpingParts)) {
    sigma += p.c_b * f.b;
    tau += p.c_tw * f.t_w;
  }
  out[0] = sigma;
  out[1] = tau;
  out[2] = std::sqrt(sigma * sigma + 3 * tau * tau);
  return 1;
}

const StressPointTables& Stress_Point_Tables() { return Tables(); }
const LinePointRef* Line_Point_Refs() { return Refs(); }

int Fill_Stress_Point_Tables() {
  const SectionModelHead& head = Section_Model_Head();
  const int lines = head.line_count < kTableLines ? head.line_count : kTableLines;
  Clear_Tables_Header(Tables(), lines < 0 ? 0 : lines);
  return Section_Record() ? Fill_Multi_Part_Tables() : Fill_Simple_Mode_Tables();
}

int Fill_Line_Point_Refs() {
  const SectionModelHead& head = Section_Model_Head();
  if (head.line_count <= 0) return 0;
  const int lines = head.line_count < kTableLines ? head.line_count : kTableLines;
  for (int i = 0; i < lines; ++i) {
    const SectionLine* line = First_Section_Line();
    while (line && line->id != head.line_ids[i]) line = line->next;
    if (!line) return 11;
    LinePointRef& ref = Refs()[i];
    ref = LinePointRef{};
    ref.code = Stored_Run_Code(line->run_values[4]);
    if (ref.code == -2) continue;
    ref.ratio = line->run_t != 0 ? std::fabs(line->run_c / line->run_t) : 0;
    // The run's ends: the point at s = +1 (k = 10) when the end is node B of its line.
    ref.start_point = Stress_Point_Index(line->run_values[2], line->run_values[0] == 1 ? 10 : 0, 0);
    ref.end_point = Stress_Point_Index(line->run_values[3], line->run_values[1] == 1 ? 10 : 0, 0);
    ref.start_deduction = line->start_deduction;
    ref.end_deduction = line->end_deduction;
  }
  return 0;
}
