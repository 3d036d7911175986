// Steps of the computation that later work builds: the shear-flow, torsion and warping passes,
// the shear evaluation along a line, the plastic section moduli and the plate runs. Each one
// computes nothing, says so in the engine's diagnostics and marks the section values as
// incomplete (the degraded flag).
#include "sectionlib/thin_walled/section_computation.h"

namespace {

void Report_Missing_Step(const char* step) {
  Dwqb_Trace("Compute_Section: %s not built yet\n", step);
  Mark_Section_Degraded();
}

}  // namespace

// not built yet: the shear flows, closed-cell torsion, warping ordinates and the shear centre
// (St. Venant torsion of the cells, I_w, y_M, z_M stay 0).
int Section_Flow_Pass() {
  Report_Missing_Step("shear-flow and warping pass");
  return 1;
}

// not built yet: the sectorial moments and warping-torsion flows.
int Calc_Torsion_Values() {
  Report_Missing_Step("warping-torsion pass");
  return 1;
}

// not built yet: the unit shear evaluation along a line; the scan keeps its zeros.
int Line_Shear_Extremes(SectionLine* /*line*/, int /*kind*/, void* /*scan*/) { return 1; }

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
