#include "position/crane_runway_records/fatigue_params.h"

void Copy_Fatigue_Params_To_Form(const FatigueParams* params) {
  if (!params) return;
  Fatigue_Safety_Form.design_concept = params->design_concept;
  Fatigue_Safety_Form.consequence_class = params->consequence_class;
  Fatigue_Safety_Form.gamma_mf_standard = params->gamma_mf_standard;
  Fatigue_Safety_Form.gamma_mf = params->gamma_mf;
}

void Copy_Form_To_Fatigue_Params(FatigueParams* params) {
  if (!params) return;
  params->design_concept = Fatigue_Safety_Form.design_concept;
  params->consequence_class = Fatigue_Safety_Form.consequence_class;
  params->gamma_mf_standard = Fatigue_Safety_Form.gamma_mf_standard;
  params->gamma_mf = Fatigue_Safety_Form.gamma_mf;
}
