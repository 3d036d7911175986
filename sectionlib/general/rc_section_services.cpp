// Stand-ins for the reinforced-concrete analyses until the material-laws subsystem provides
// them: each computes nothing, says so on standard output and gives 0 (failure).

#include "sectionlib/general/rc_section_services.h"

#include <cstdio>

#include "base/codepage/codepage.h"

namespace {

int Not_Available(const char* name) {
  std::printf("%s: %s\n", name, "Stahlbetonberechnung noch nicht verfügbar."_cp);
  std::fflush(stdout);
  return 0;
}

}  // namespace

// not built yet
int Calc_RC_State_For_Strain(GeneralSection*, const FibreStrains*, std::int32_t,
                             SectionAnalysisResult*) {
  return Not_Available("Calc_RC_State_For_Strain");
}

// not built yet
int Calc_RC_Lever_Arm(GeneralSection*, const FibreStrains*, std::int32_t,
                      SectionAnalysisResult*) {
  return Not_Available("Calc_RC_Lever_Arm");
}

// not built yet
int Calc_RC_Resistance(GeneralSection*, GeneralSectionForces*, SectionAnalysisResult*) {
  return Not_Available("Calc_RC_Resistance");
}

// not built yet
int Calc_RC_Strain_For_Forces(GeneralSection*, GeneralSectionForces*, SectionAnalysisResult*) {
  return Not_Available("Calc_RC_Strain_For_Forces");
}

// not built yet
int Calc_RC_Design(GeneralSection*, GeneralSectionForces*, const RCDesignParams*,
                   SectionAnalysisResult*) {
  return Not_Available("Calc_RC_Design");
}
