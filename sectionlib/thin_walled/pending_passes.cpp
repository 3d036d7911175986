// Steps of the computation that later work builds: the plastic section moduli and the plate
// runs. Each one computes nothing, says so in the engine's diagnostics and marks the section
// values as incomplete (the degraded flag).
#include "sectionlib/thin_walled/section_computation.h"

namespace {

void Report_Missing_Step(const char* step) {
  Dwqb_Trace("Compute_Section: %s not built yet\n", step);
  Mark_Section_Degraded();
}

}  // namespace

// not built yet: the equal-area axes and plastic moduli are left 0.
void Plastic_Section_Moduli(double /*area*/, double /*y_s*/, double /*z_s*/) {
  double* v = Section_Values().field;
  v[kPlasticAxis1] = v[kPlasticAxis2] = 0;
  v[kPlasticModulus1] = v[kPlasticModulus2] = 0;
  Report_Missing_Step("plastic section moduli");
}

// not built yet: no plate runs; the lines keep run code 0 and width 0.
int Find_Plate_Runs(int /*with_outlines*/, int /*smaller*/) {
  Report_Missing_Step("plate runs");
  return 0;
}
