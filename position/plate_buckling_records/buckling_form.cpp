/*
 * Converts the buckling parameters in place between record units and page units, and ties the four
 * stress states to their switches. The two conversions must alternate: 500 mm becomes 50 cm, and a
 * second call would make it 5.
 */
#include "position/plate_buckling_records/buckling_form.h"

#include <cmath>

namespace {

constexpr double kStressShown = 0.01;

bool Holds_Stress(const BucklingParams& p, int i) {
  return std::fabs(p.sigma_top[i]) > kStressShown || std::fabs(p.sigma_bottom[i]) > kStressShown ||
         std::fabs(p.tau[i]) > kStressShown ||
         (p.transverse_load && std::fabs(p.sigma_z[i]) > kStressShown);
}

}  // namespace

void Copy_Buckling_Params_To_Form(BucklingParams* form) {
  form->shear_lag_length *= 0.1;
  form->flange_radius *= 0.1;
  // The switches are shared by the whole run, so later calls, even for another record, keep them.
  if (Given_Stress_Rows.set) return;
  for (int i = 0; i < kGivenStressStates; ++i) Given_Stress_Rows.on[i] = Holds_Stress(*form, i) ? 1 : 0;
  Given_Stress_Rows.set = 1;
}

void Copy_Form_To_Buckling_Params(BucklingParams* form) {
  form->shear_lag_length *= 10;
  form->flange_radius *= 10;
  for (int i = 0; i < kGivenStressStates; ++i) {
    if (Given_Stress_Rows.on[i]) continue;
    form->sigma_top[i] = 0;
    form->sigma_bottom[i] = 0;
    form->tau[i] = 0;
    form->sigma_z[i] = 0;
  }
}
