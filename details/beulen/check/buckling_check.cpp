// The plate buckling check of one load combination or given stress state of a position: the
// work record of the check filled from the position, the chosen method, the results into the
// combination's row and the running values of the buckling parameters.
#include "details/beulen/buckling_check.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "details/beulen/effective_area/effective_area_method.h"
#include "details/beulen/panel/buckling_panel.h"
#include "details/beulen/reduced_stress/reduced_stress_method.h"
#include "position/combination_result.h"
#include "position/load_tables.h"
#include "position/position_record.h"
#include "sections/profile_check.h"

namespace {

// The limit applies in the unit of the value passed in, so a moment of 0.0005 counts as no load,
// and so does a stress of that size.
bool Nonzero(double value) { return std::fabs(value) > 0.001; }

// A running maximum: a value below −0.001 marks a failed calculation and is kept once held.
void Raise(double& maximum, double value) {
  // With 0.7 held, 0.5 changes nothing, 0.9 replaces it and −1 replaces it too. Once −1 is held,
  // the first condition fails for every later value, so a good result cannot hide the failure.
  if (maximum > -0.001 && (value > maximum || value < -0.001)) maximum = value;
}

}  // namespace

// Runs in three stages: decide whether anything acts, fill a fresh panel from the position, then
// let the chosen method work on it and copy its results out. A failure in between sets the outcome
// but does not return early, so the running values at the end are still updated.
int Calc_Buckling_Load_Case(DetailsPosition* position, const LoadCombinationRow* combination,
                            CombinationResult* result, int index, std::FILE* print_list,
                            int level, int sketches, int additional) {
  if (!position || !result) return 0;
  BucklingParams& params = position->buckling;
  const bool single_plate = position->buckling_object != 0;
  // With the effective area method M_z, V_y and M_x stay zero, so they neither trigger the check
  // nor reach the panel.
  const bool biaxial = position->biaxial && params.method == kReducedStressMethod;
  int outcome = 0;

  // Forces, compression and sagging positive for the methods.
  double N = 0.0, M_y = 0.0, V_z = 0.0, M_z = 0.0, V_y = 0.0, M_x = 0.0;
  bool normal = false, load = false, transverse = false;
  const double F = position->transverse_loads.F_z_Ed;
  if (combination) {
    // The combination counts tension positive: N_Ed = −1000 kN becomes N = +1000 kN of
    // compression. The shears lose their sign, while M_x keeps its own.
    N = -combination->N_Ed;
    M_y = -combination->M_y_Ed;
    V_z = std::fabs(combination->V_z_Ed);
    if (biaxial) {
      M_z = -combination->M_z_Ed;
      M_x = combination->M_x_Ed;
      V_y = std::fabs(combination->V_y_Ed);
    }
    // Kept apart from the load flag because shear lag below is only applied when there are normal
    // stresses; shear or torsion alone does not set it.
    normal = Nonzero(N) || Nonzero(M_y) || Nonzero(M_z);
    load = Nonzero(V_z) || Nonzero(V_y) || Nonzero(M_x) || normal;
    if (params.transverse_load && Nonzero(F)) load = transverse = true;
  } else {
    // These exits skip the running maximum as well, unlike a combination without load, which still
    // reaches the end.
    if (!single_plate || params.method != kReducedStressMethod || !params.given_stresses) return 0;
    if (index < 0 || index >= kGivenStressStates) return 0;
    normal = Nonzero(params.sigma_top[index]) || Nonzero(params.sigma_bottom[index]);
    load = normal || Nonzero(params.tau[index]);
    if (params.transverse_load && Nonzero(params.sigma_z[index])) load = transverse = true;
  }

  auto panel = std::make_unique<BucklingPanel>();
  Init_Buckling_Panel(panel.get());
  if (load) {
    BucklingPanel& p = *panel;
    // The girder is checked in the position's own record first, so the panel receives the profile
    // as the check leaves it.
    Check_Profile(&position->girder, nullptr, 0, "");
    Copy_Profile(&position->girder, &p.girder);
    p.a = position->transverse_spacing;
    if (normal && params.shear_lag) p.L_e = params.shear_lag_length;
    // When a stiffener section fails, no method runs and the result row keeps the values it came
    // with.
    if (Fill_Panel_Stiffeners(*position, p) != 0) {
      outcome = 1;
    } else {
      if (transverse) {
        p.load_on_bottom_flange = position->transverse_loads.bottom_flange;
        p.F_z_Ed = F;
        p.s_s = position->transverse_loads.s_s;
        if (!p.load_on_bottom_flange) p.a_R = position->transverse_loads.a_R;
      }
      p.location = params.location;
      p.end_post = params.end_post;
      if (params.location == 2) p.c = params.end_distance;
      if (position->transverse_stiffeners) {
        p.transverse_stiffener = 1;
        Copy_Profile(&position->transverse_section, &p.transverse_section);
        // Section values are not stored with the position: checked like the longitudinal
        // stiffener sections, so that the requirements read the stiffener's I_st and A.
        Check_Profile(&p.transverse_section, nullptr, 0, "");
      }
      p.gamma_M0 = position->safety_factors.gamma_M0;
      p.gamma_M1 = position->safety_factors.gamma_M1;
      p.combined_loading = params.combined_loading;
      p.class4_only = params.class4_only;
      p.factor_source = params.factor_source;
      p.forces_on_unstiffened_axis = position->unstiffened_axis;
      p.skip_precondition_checks = params.no_precondition_check;
      p.flange_radius = params.flange_radius;
      p.N = N;
      p.M = M_y;
      p.V = V_z;
      if (params.method == kEffectiveAreaMethod) {
        p.iteration_limit = params.no_iteration ? 0 : 10;
        p.stability_to_1_1 = params.stability_check;
        p.separate_effective_values = params.separate_effective_values;
        if (Calc_Effective_Area_Method(&p, print_list, level, sketches,
                                       position->print_options.scale, additional) != 0)
          outcome = 1;
        result->u_p = p.results[0];
        result->u_v = p.results[1];
        result->u_pvi = p.results[2];
        result->u_f = p.results[3];
        result->value_5 = p.results[4];
        result->u_vfi = p.results[5];
        // Overwrites the row, whereas the reduced stress branch raises it.
        result->u = p.U;
        result->preconditions = p.precondition_flags;
      } else if (params.method == kReducedStressMethod) {
        const bool given = single_plate && params.given_stresses;
        if (!given && biaxial) {
          p.biaxial = 1;
          p.forces_on_unstiffened_axis = 0;
          p.M_z = M_z;
          p.V_y = V_y;
          p.M_x = M_x;
          // Takes back the shear lag length and transverse force set above, so this block has to
          // stay after those assignments.
          p.L_e = 0.0;
          p.F_z_Ed = 0.0;
        }
        if (given && !combination) {
          p.given_stress_rows = 1;
          p.sigma_o = params.sigma_top[index];
          p.sigma_u = params.sigma_bottom[index];
          p.tau = params.tau[index];
          if (transverse) {
            p.sigma_z = params.sigma_z[index];
            // Replaces the a_R that a load on the top flange set earlier.
            p.a_R = 0.0;
          }
        }
        if (Calc_Reduced_Stress_Method(&p, print_list, level, additional) != 0) outcome = 1;
        // The row's earlier value counts here: with 0.6 in the row and 0.5 from the panel, 0.6
        // stays. A fresh check therefore needs a reset row.
        Raise(result->u, p.U);
        result->preconditions |= p.precondition_flags;
      }
    }
  }

  // The running values of the calculation.
  Raise(params.max_utilisation, result->u);
  if (result->preconditions) params.failed_preconditions |= result->preconditions;
  return outcome;
}
