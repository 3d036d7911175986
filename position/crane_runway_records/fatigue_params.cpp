#include "position/crane_runway_records/fatigue_params.h"

#include <cstring>

#include "base/envlib/bounded_int.h"
#include "nad/sets/active_set.h"

void Init_Notch_Point(NotchPoint* point) {
  if (!point) return;
  std::memset(point, 0, sizeof *point);
  point->switched_on = 1;
  point->kind = -1;
}

void Init_Fatigue_Params(FatigueParams* params) {
  if (!params) return;
  FatigueParams* p = params;
  std::memset(p, 0, sizeof *p);
  p->consequence_class = 1;
  p->gamma_mf_standard = 1;
  p->gamma_mf = Get_Fatigue_Partial_Factor(0, 1);
  p->lambdas_from_crane_class = 1;
  p->standard_categories = 1;
  p->governing_points_only = 1;
  for (NotchPoint& point : p->points) Init_Notch_Point(&point);
  p->range_check = 1;
  p->governing_point = -1;
}

void Clear_Fatigue_Results(FatigueParams* params) {
  if (!params) return;
  params->max_utilisation = 0.0;
  params->governing_point = -1;
}

double Get_Fatigue_Partial_Factor(int design_concept, int consequence_class) {
  const EC3Parameters* ec3 = Get_Active_NAD_EC3();
  if (!ec3) return 0.0;
  const bool safe_life = design_concept >= 1;
  const bool high = consequence_class >= 1;
  if (high) return safe_life ? ec3->part8.gamma_Mf_high_safe_life : ec3->part8.gamma_Mf_high_tolerant;
  return safe_life ? ec3->part8.gamma_Mf_low_safe_life : ec3->part8.gamma_Mf_low_tolerant;
}

int Write_Fatigue_Params(std::FILE* stream, const FatigueParams* params) {
  if (!stream || !params) return 1;
  const FatigueParams* p = params;
  if (p->count < 0 || p->count > kNotchPointsMax) return 1;
  if (std::fprintf(stream, " %d %d %d %lf %d\n", p->design_concept, p->consequence_class,
                   p->gamma_mf_standard, p->gamma_mf, p->lambdas_from_crane_class) < 0)
    return 1;
  if (std::fprintf(stream, " %lf %lf %lf %lf\n", p->lambda_sigma, p->lambda_tau,
                   p->lambda_sigma_plus, p->lambda_tau_plus) < 0)
    return 1;
  if (std::fprintf(stream, " %d %d %d %d\n", p->standard_categories, p->governing_points_only,
                   p->side, p->count) < 0)
    return 1;
  for (int i = 0; i < p->count; ++i) {
    const NotchPoint& n = p->points[i];
    if (std::fprintf(stream, " %d %d %d %lf %lf %lf %lf %lf\n", n.switched_on, n.kind, n.flags,
                     n.y_f, n.z_f, n.dsigma_x_rd, n.dtau_rd, n.dsigma_z_rd) < 0)
      return 1;
  }
  if (std::fprintf(stream, " %d %d\n", p->mean_stress, p->range_check) < 0) return 1;
  return 0;
}

int Read_Fatigue_Params(std::FILE* stream, FatigueParams* params, int version) {
  if (!params) return 1;
  Init_Fatigue_Params(params);
  if (!stream) return 1;
  FatigueParams* p = params;
  const int v = version;
  if (!Read_Fields(stream, &p->design_concept, &p->consequence_class, &p->gamma_mf_standard,
                   &p->gamma_mf, &p->lambdas_from_crane_class))
    return 1;
  if (std::fscanf(stream, "%lf%lf%lf%lf", &p->lambda_sigma, &p->lambda_tau, &p->lambda_sigma_plus,
                  &p->lambda_tau_plus) != 4)
    return 1;
  int count = 0;
  if (!Read_Fields(stream, &p->standard_categories, &p->governing_points_only, &p->side, &count))
    return 1;
  // The record holds 50 points: a larger count, or a negative one, is no file of this program.
  if (count < 0 || count > kNotchPointsMax) return 1;
  p->count = count;
  for (int i = 0; i < count; ++i) {
    NotchPoint& n = p->points[i];
    if (!Read_Fields(stream, &n.switched_on, &n.kind, &n.flags, &n.y_f, &n.z_f, &n.dsigma_x_rd,
                     &n.dtau_rd))
      return 1;
    if (v >= 13) {
      if (std::fscanf(stream, "%lf", &n.dsigma_z_rd) != 1) return 1;
    } else {
      n.dsigma_z_rd = n.dsigma_x_rd;
    }
  }
  if (v >= 11 && !Read_Int_Field(stream, &p->mean_stress)) return 1;
  if (v >= 17 && !Read_Int_Field(stream, &p->range_check)) return 1;
  return 0;
}
