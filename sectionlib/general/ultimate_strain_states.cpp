// Ultimate strain states of a general section by direction and strain domain, their
// resultants and parameter gradient, and the force centres of the tension and compression
// parts.

#include "sectionlib/general/ultimate_strain_states.h"

#include <algorithm>
#include <numbers>

#include "sectionlib/general/general_section.h"
#include "sectionlib/general/section_integration.h"
#include "sectionlib/general/section_preparation.h"
#include "sectionlib/general/strain_limit_hull.h"
#include "sectionlib/general/stress_strain_line.h"

int Ultimate_State_Plane(GeneralSection* section, const UltimateStateParameter* parameter,
                         StrainPlane* out) {
  if (section == nullptr || parameter == nullptr || out == nullptr) return 0;
  const UltimateStateParameter q = *parameter;
  if ((section->flags & kSectionMark) != 0) {
    const LimitPlaneRequest request = {q.angle, q.d};
    return Limit_Strain_Plane(section, &request, out);
  }
  const StrainPlane unit = {q.angle, 0.0, 1.0, 0.0};
  ExtremeFibres f;
  if (Extreme_Fibres(section, &unit, &f) == 0) return 0;
  const double p1 = f.value[1];     // the smallest concrete y'
  const double c_max = f.value[2];  // the largest concrete y'
  const double s_max = f.value[4];  // the largest steel y'
  const double eps_cu = section->strain_limits[kOneSidedCompressionLimit];
  const double eps_c2 = section->strain_limits[kOneSidedPeakStrain];
  const double eps_su = section->strain_limits[kTwoSidedTensionLimit];
  const double d = std::clamp(q.d, 0.0, 33.0);
  double e1, e2, p2;
  if (d <= 5.0) {
    e1 = eps_c2 + 0.2 * d * (eps_cu - eps_c2);
    e2 = 0.2 * eps_c2 * (5.0 - d);
    p2 = c_max;
  } else if (d <= 6.0) {
    e1 = eps_cu;
    e2 = 0.0;
    p2 = (6.0 - d) * c_max + (d - 5.0) * s_max;
  } else if (d <= 16.0) {
    e1 = eps_cu;
    e2 = 0.1 * (d - 6.0) * eps_su;
    p2 = s_max;
  } else {
    e1 = eps_cu + (eps_su - eps_cu) * (d - 16.0) / 17.0;
    e2 = eps_su;
    p2 = s_max;
  }
  double eps0 = 0.0;
  double k = 0.0;
  if (p2 > p1) {
    k = (e1 - e2) / (p1 - p2);
    eps0 = (p1 * e2 - p2 * e1) / (p1 - p2);
  }
  *out = StrainPlane{q.angle, eps0, k, 0.0};
  return 1;
}

int Ultimate_State_Forces(GeneralSection* section, const UltimateStateParameter* parameter,
                          double scale, double out[4]) {
  if (out == nullptr) return 0;
  StrainPlane plane;
  if (Ultimate_State_Plane(section, parameter, &plane) == 0) return 0;
  return Integrate_Section_Forces(section, &plane, scale, out);
}

int Ultimate_State_Fibres(GeneralSection* section, const UltimateStateParameter* parameter,
                          ExtremeFibres* out) {
  if (out == nullptr) return 0;
  StrainPlane plane;
  if (Ultimate_State_Plane(section, parameter, &plane) == 0) return 0;
  return Extreme_Fibres(section, &plane, out);
}

int Ultimate_State_Parameter_Gradient(GeneralSection* section,
                                      const UltimateStateParameter* parameter, double step,
                                      double out[4]) {
  if (section == nullptr || parameter == nullptr || out == nullptr) return 0;
  for (int i = 0; i < 4; ++i) out[i] = 0.0;
  const UltimateStateParameter q = *parameter;
  const double h = step > 0.0 ? 2.0 * std::numbers::pi * step : 0.0006283185307179586;
  const double h_d = step > 0.0 ? 33.0 * step : 0.0033;
  const UltimateStateParameter at[4] = {
      {q.angle - h, q.d}, {q.angle + h, q.d}, {q.angle, q.d - h_d}, {q.angle, q.d + h_d}};
  StrainPlane planes[4];
  for (int i = 0; i < 4; ++i)
    if (Ultimate_State_Plane(section, &at[i], &planes[i]) == 0) return 0;
  const double e_a = (planes[1].eps0 - planes[0].eps0) / (2.0 * h);
  const double k_a = (planes[1].k - planes[0].k) / (2.0 * h);
  const double e_d = (planes[3].eps0 - planes[2].eps0) / (2.0 * h_d);
  const double k_d = (planes[3].k - planes[2].k) / (2.0 * h_d);
  const double d = k_a * e_d - e_a * k_d;
  if (d != 0.0) {
    out[1] = k_a / d;
    out[2] = -e_a / d;
  } else {
    if (e_a == 0.0 && e_d != 0.0) out[1] = 1.0 / e_d;
    if (k_d != 0.0 && k_a == 0.0) out[2] = 1.0 / k_d;
  }
  return 1;
}

int Calc_Force_Centres(GeneralSection* section, const StrainPlane* plane, double scale,
                       ForceCentres* out) {
  if (section == nullptr || plane == nullptr || out == nullptr) return 0;
  int ok = 1;
  // Side 1 keeps the tension part of every law, side 2 the compression part.
  for (int side = 1; side <= 2; ++side) {
    Restrict_Section_Laws(section, side);
    double f[4];
    if (Integrate_Section_Forces(section, plane, scale, f) == 0) ok = 0;
    double* v = out->value + 3 * (side - 1);
    v[0] = f[0];
    v[1] = f[0] != 0.0 ? -f[2] / f[0] : 0.0;
    v[2] = f[0] != 0.0 ? f[1] / f[0] : 0.0;
  }
  Restrict_Section_Laws(section, 0);
  return ok;
}
