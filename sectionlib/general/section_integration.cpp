// Section integration for a strain plane, and the result weights.

#include "sectionlib/general/section_integration.h"

#include <cmath>

#include "sectionlib/general/frame_work.h"
#include "sectionlib/general/general_section.h"
#include "sectionlib/general/section_preparation.h"
#include "sectionlib/general/stress_strain_line.h"

namespace {

// Sums the stresses of a section's groups under a strain plane into resultants and, on request, a
// tangent matrix. Integrate_Section does the work in a temporarily turned frame, and the two
// wrappers clear the output and choose the mode. The weights are module state: once set they scale
// every later integration, for whichever section, until they are switched off with null.
constexpr std::int32_t kGroupInitialStrainSetting = 0x2000;

bool g_weights_on = false;
double g_weights[4] = {1.0, 1.0, 1.0, 1.0};

void Apply_Weights(IntegrationResult& r, bool tangent) {
  const double* w = g_weights;
  for (int c = 0; c < 4; ++c) r.force[c] *= w[c];
  if (!tangent) return;
  // The weight of variable j is that of the resultant it pairs with: eps0 with N, ky with Mz,
  // kz with My, lambda with R4.
  const double variable[4] = {w[0], w[2], w[1], w[3]};
  for (int j = 0; j < 4; ++j)
    for (int c = 0; c < 4; ++c) r.tangent[j][c] *= w[c] * variable[j];
  // A dropped equation keeps the matrix regular.
  const int pairs[4][2] = {{0, 0}, {1, 2}, {2, 1}, {3, 3}};
  for (const auto& [j, c] : pairs)
    if (w[c] == 0.0) r.tangent[j][c] = 1e-6;
}

}  // namespace

int Integrate_Section(GeneralSection* section, const StrainPlane* plane, IntegrationResult* result,
                      double scale, std::int32_t mode) {
  if (section == nullptr || result == nullptr) return 0;
  // A null plane counts as zero strain everywhere; the wrappers below reject it instead.
  const StrainPlane p = plane != nullptr ? *plane : StrainPlane{0.0, 0.0, 0.0, 0.0};
  const SectionFrame kept = section->frame;
  // Turned before the preparation, which then finds the frame changed and recomputes the node
  // coordinates.
  if (p.angle != 0.0) section->frame.angle += p.angle;
  int ok = Prepare_General_Section(section, 0);

  IntegrationResult sum{};
  for (int i = 0; i < Section_Group_Count(section); ++i) {
    const SectionGroup* group = Section_Group_At(section, i);
    StressStrainLine* line = group != nullptr ? group->material : nullptr;
    if (line == nullptr) {
      // The remaining groups are still summed, so a result of 0 can come with partial values.
      ok = 0;
      continue;
    }
    // With scale 0.5 and multiplier 2 a type 2 group gets 1.0 when its steel switch is on, and 2.0
    // when it is off.
    double factor = (Law_Type_Of(line) == 2 && group->factors.steel_factor != 0) ? scale : 1.0;
    factor *= group->factors.multiplier;
    if (Integrate_Group(section, line, &p, group, factor, &sum, mode) == 0) {
      ok = 0;
      continue;
    }
    StressStrainLine* second = line->second;
    // A line that names itself as its second must not be counted twice.
    if (second != nullptr && second != line && line->second_factor != 0.0) {
      IntegrationResult part{};
      if (Integrate_Group(section, second, &p, group, factor * line->second_factor, &part,
                          mode) == 0)
        ok = 0;
      Add_Integration_Results(&sum, &part, &sum);
    }
  }

  const bool tangent = (mode & kIntegrateTangent) != 0;
  if (p.angle != 0.0) {
    Turn_Result_Back(&sum, p.angle, (section->settings.flags & kGroupInitialStrainSetting) != 0);
    Restore_Section_Frame(section, kept);
  }
  // The weights refer to My and Mz in the section's own frame, so they follow the turn back. They
  // act on the local sum, leaving what result already held unscaled.
  if (g_weights_on) Apply_Weights(sum, tangent);
  Add_Integration_Results(result, &sum, result);
  return ok;
}

int Integrate_Section_Stiffness(GeneralSection* section, const StrainPlane* plane, double scale,
                                IntegrationResult* result) {
  if (result == nullptr) return 0;
  *result = IntegrationResult{};
  if (section == nullptr || plane == nullptr) return 0;
  // 0xff includes the tangent bit; the mode 1 used for forces alone does not.
  return Integrate_Section(section, plane, result, scale, 0xff);
}

int Integrate_Section_Forces(GeneralSection* section, const StrainPlane* plane, double scale,
                             double out[4]) {
  if (out == nullptr) return 0;
  for (int i = 0; i < 4; ++i) out[i] = 0.0;
  if (section == nullptr || plane == nullptr) return 0;
  IntegrationResult result{};
  const int ok = Integrate_Section(section, plane, &result, scale, 1);
  for (int i = 0; i < 4; ++i) out[i] = result.force[i];
  return ok;
}

int Set_Result_Weights(const double* weights) {
  for (int i = 0; i < 4; ++i) g_weights[i] = weights != nullptr ? weights[i] : 1.0;
  // Weights of 1, 1, 1, 1 passed in still count as switched on.
  g_weights_on = weights != nullptr;
  return 1;
}

const double* Get_Result_Weights(double* out) {
  if (out != nullptr)
    for (int i = 0; i < 4; ++i) out[i] = g_weights[i];
  // Handing the returned pointer to Set_Result_Weights later restores both values and switch,
  // provided out was given; with a null out it points at the live store.
  if (!g_weights_on) return nullptr;
  return out != nullptr ? out : g_weights;
}

int Apply_Result_Weights(double* values) {
  if (values == nullptr) return 0;
  if (g_weights_on)
    for (int i = 0; i < 4; ++i) values[i] *= g_weights[i];
  return 1;
}

int Multiply_Force_Vectors(double* a, const double* b) {
  if (a == nullptr || b == nullptr) return 0;
  // Unlike Apply_Result_Weights this ignores the weight switch.
  for (int i = 0; i < 4; ++i) a[i] *= b[i];
  return 1;
}
