/*
 * Sets defaults for the buckling parameters and moves them to and from the position file as plain
 * text numbers. The writer knows one layout, while the reader branches on the section version,
 * because fields were added, moved out or extended over time. Values that belong to other areas of
 * the position are passed on through the optional pointers of BucklingOlderParts. The reading
 * order is the file format: a value must be consumed even if nobody wants it, or every later field
 * shifts.
 */
#include "position/plate_buckling_records/buckling_params.h"

#include <cstring>

#include "codepage/codepage.h"
#include "base/envlib/bounded_int.h"
#include "base/envlib/program_state.h"
#include "platform/zuzivazevu/message_box.h"

void Init_Buckling_Params(BucklingParams* params) {
  if (!params) return;
  // Zeroing also sets the choices whose default is 0, among them kFactorsByCode and no end post;
  // only the defaults other than 0 follow.
  std::memset(params, 0, sizeof *params);
  params->method = kEffectiveAreaMethod;
  params->stability_check = 1;
  params->combined_loading = 1;
  params->suppress_local_buckling = 1;
}

void Clear_Buckling_Results(BucklingParams* params) {
  if (!params) return;
  params->max_utilisation = 0.0;
  params->failed_preconditions = 0;
}

int Write_Buckling_Params(std::FILE* stream, const BucklingParams* params) {
  if (!stream || !params) return 1;
  const BucklingParams* p = params;
  for (double alpha : p->alpha_cr)
    if (std::fprintf(stream, " %lf", alpha) < 0) return 1;
  // The order here must match the Read_Fields calls of Read_Buckling_Params, not the order of the
  // members in the struct. The last two values, shear_lag and factor_source, are read there by a
  // separate call.
  if (std::fprintf(stream, " %lf %d %lf %d %d %d %d %d %lf %d %d %d %d %d %d\n",
                   p->shear_lag_length, p->location, p->end_distance, p->end_post, p->orthotropic,
                   p->transverse_load, p->suppress_local_buckling, p->method, p->flange_radius,
                   p->class4_only, p->no_iteration, p->stability_check,
                   p->separate_effective_values, p->shear_lag, p->factor_source) < 0)
    return 1;
  if (std::fprintf(stream, " %d %d\n", p->combined_loading, p->no_precondition_check) < 0)
    return 1;
  if (std::fprintf(stream, " %d", p->given_stresses) < 0) return 1;
  for (int i = 0; i < kGivenStressStates; ++i)
    if (std::fprintf(stream, " %lf %lf %lf %lf", p->sigma_top[i], p->sigma_bottom[i], p->tau[i],
                     p->sigma_z[i]) < 0)
      return 1;
  return 0;
}

namespace {

int Read_Stress_State(std::FILE* stream, BucklingParams* p, int i) {
  return std::fscanf(stream, "%lf%lf%lf%lf", &p->sigma_top[i], &p->sigma_bottom[i], &p->tau[i],
                     &p->sigma_z[i]) == 4
             ? 0
             : 1;
}

// A profile that a file holds for an area the caller does not want is read into scratch.
int Read_Section(std::FILE* stream, ProfileRecord* target) {
  // With no target the profile is still parsed in full, which leaves the stream at the field
  // behind it.
  if (target) return Read_Profile(stream, target);
  ProfileRecord scratch;
  Init_Profile(&scratch);
  return Read_Profile(stream, &scratch);
}

// Files up to section version 5 kept the three longitudinal stiffener groups in this part, each
// with its given α_cr.
int Read_Older_Stiffener_Groups(std::FILE* stream, BucklingParams* p, int version,
                                const BucklingOlderParts* older) {
  for (int i = 0; i < 3; ++i) {
    std::int32_t count = 0;
    double first_distance = 0.0;
    double spacing = 0.0;
    // The values go into locals first, so a negative count is refused before it reaches the
    // position. The factor goes straight into the record, in the place that newer files fill from
    // their own three numbers.
    if (!Read_Fields(stream, &count, &first_distance, &spacing, &p->alpha_cr[i])) return 1;
    if (count < 0) return 1;
    if (version >= 4) {
      // Versions 4 and 5 hold one more integer per group, which is read only to get past it.
      int dropped = 0;
      if (!Read_Int_Field(stream, &dropped)) return 1;
    }
    const BucklingStiffenerGroupParts* group = older ? &older->groups[i] : nullptr;
    if (group && group->count) *group->count = count;
    if (group && group->first_distance) *group->first_distance = first_distance;
    if (group && group->spacing) *group->spacing = spacing;
    if (Read_Section(stream, group ? group->section : nullptr)) return 1;
  }
  std::int32_t flag = 0;
  if (!Read_Int_Field(stream, &flag)) return 1;
  if (older && older->longitudinal_stiffeners) *older->longitudinal_stiffeners = flag;
  return 0;
}

}  // namespace

int Read_Buckling_Params(std::FILE* stream, BucklingParams* params, int version,
                         const BucklingOlderParts* older) {
  if (!stream || !params) return 1;
  BucklingParams* p = params;
  const int v = version;
  // Version 5 takes this branch and also the one for given stresses below; the ranges overlap on
  // purpose of the format, so they cannot be merged into one chain.
  if (v <= 5) {
    if (Read_Older_Stiffener_Groups(stream, p, v, older)) return 1;
  } else {
    for (double& alpha : p->alpha_cr)
      if (std::fscanf(stream, "%lf", &alpha) != 1) return 1;
  }
  if (v <= 8) {
    double panel_length = 0.0;
    if (std::fscanf(stream, "%lf", &panel_length) != 1) return 1;
    if (older && older->panel_length) *older->panel_length = panel_length;
  }
  if (!Read_Fields(stream, &p->shear_lag_length, &p->location, &p->end_distance, &p->end_post,
                   &p->orthotropic, &p->transverse_load, &p->suppress_local_buckling, &p->method,
                   &p->flange_radius, &p->class4_only, &p->no_iteration, &p->stability_check,
                   &p->separate_effective_values))
    return 1;
  // The stored value is read above to keep the position in the stream, then overridden for
  // versions up to 9.
  if (v <= 9) p->suppress_local_buckling = 1;
  if (v >= 1 && !Read_Fields(stream, &p->shear_lag, &p->factor_source)) return 1;
  if (v >= 2 && v <= 5) {
    std::int32_t flag = 0;
    if (!Read_Int_Field(stream, &flag)) return 1;
    if (older && older->transverse_stiffeners) *older->transverse_stiffeners = flag;
    if (Read_Section(stream, older ? older->transverse_section : nullptr)) return 1;
  }
  if (v >= 3 && !Read_Fields(stream, &p->combined_loading, &p->no_precondition_check)) return 1;
  if (v >= 5) {
    if (!Read_Int_Field(stream, &p->given_stresses)) return 1;
    if (Read_Stress_State(stream, p, 0)) return 1;
    // Versions 5 to 19 hold one stress state; from 20 on all four follow. The other three keep
    // what the caller initialised.
    if (v >= 20)
      for (int i = 1; i < kGivenStressStates; ++i)
        if (Read_Stress_State(stream, p, i)) return 1;
  }
  // From version 22 on the stored end post stands as read, so the adjustments below must not run.
  if (v >= 22) return 0;
  // Needs method and factor_source, so it has to follow the reads above. The switch to
  // kFactorsByCode happens in refresh mode too; only the message is left out.
  if (v <= 10 && p->method == kEffectiveAreaMethod && p->factor_source == kFactorsByEigenvalueTool) {
    p->factor_source = kFactorsByCode;
    if (!Refresh_Mode_Flag)
      PrintMessage("%s", "Verfahren der wirksamen Fläche:\nDie Berechnung der Beulwerte mit dem "
                         "Z7-Werkzeug\nwird für dieses Verfahren nicht mehr unterstützt."_cp);
  }
  // Older files had no end post of their own: it followed the location.
  if (p->location == 0)
    p->end_post = 1;
  else if (p->location == 2)
    p->end_post = 0;
  return 0;
}
