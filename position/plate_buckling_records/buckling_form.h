// The buckling parameters on the edit form of the input pages: the page units (lengths of the
// shear lag and the flange radius in cm) and the switches of the four given stress states, which
// the options page shows as the check boxes of their rows.
#pragma once

#include "position/plate_buckling_records/buckling_params.h"

// One switch a given stress state; `set` once the first conversion of the run has set them.
struct GivenStressRowFlags {
  int on[kGivenStressStates];
  int set;
};

inline GivenStressRowFlags Given_Stress_Rows{{}, 0};

// mm to cm. The first call of a run also switches on every state that holds a stress (|σ_o|,
// |σ_u| or |τ| above 0.01, or |σ_z| with the transverse load); later calls leave the switches to
// the page.
void Copy_Buckling_Params_To_Form(BucklingParams* form);
// cm to mm; a state whose switch is off loses its four stresses.
void Copy_Form_To_Buckling_Params(BucklingParams* form);
