// Steps shared by the reinforced-concrete analyses.

#include "sectionlib/rc_analysis/rc_steps.h"

#include "sectionlib/general/general_section_values.h"
#include "sectionlib/general/ultimate_strain_states.h"

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

}  // namespace

// Neither pointer may be null, as there is no test here. The two slots are written only on
// success, and the same centroid then serves to shift moments to the origin and back.
int Concrete_Values(GeneralSection* section, ConcreteValues* out, SectionAnalysisResult* result) {
  GeneralSectionValues values;
  const int ok = Calc_General_Section_Values(section, kFilterOneSided, 1, &values);
  out->area = values.value[kValueArea];
  out->y = values.value[kValueCentroidY];
  out->z = values.value[kValueCentroidZ];
  if (ok == 0) return 0;
  result->slot[20] = out->y;
  result->slot[21] = out->z;
  return 1;
}

void Store_Plane_Slots(const StrainPlane& plane, SectionAnalysisResult* result) {
  result->slot[8] = plane.angle * kDegreesPerRadian;
  result->slot[12] = plane.eps0;
}

int Store_Extreme_Fibre_Slots(GeneralSection* section, const StrainPlane& plane,
                              SectionAnalysisResult* result) {
  ExtremeFibres fibres;
  if (Get_Extreme_Fibres(section, &plane, &fibres) == 0) return 0;
  // The values change their order on the way, so a plain loop over the index cannot replace these
  // four lines.
  result->slot[14] = fibres.value[3];
  result->slot[15] = fibres.value[1];
  result->slot[16] = fibres.value[2];
  result->slot[17] = fibres.value[4];
  return 1;
}

int Store_Neutral_Axis_Slots(GeneralSection* section, const StrainPlane& plane,
                             SectionAnalysisResult* result) {
  double axis[3];
  if (Strain_Plane_Neutral_Axis(section, &plane, axis) == 0) return 0;
  // Only the first value is an angle; the other two are a point on the axis and are not converted.
  result->slot[9] = axis[0] * kDegreesPerRadian;
  result->slot[10] = axis[1];
  result->slot[11] = axis[2];
  return 1;
}

// Undoes Move_Forces_To_Origin and then scales by g. With n = -1000, z = 25 and a moment my of
// 5000 about the centroid, the move gives -20000, and here -20000 + 25000 is 5000 again.
void Store_Resultant_Slots(const double resultants[4], double y, double z, double g,
                           SectionAnalysisResult* result) {
  result->slot[3] = g * resultants[0];
  result->slot[4] = g * (resultants[1] - z * resultants[0]);
  result->slot[5] = g * (resultants[2] + y * resultants[0]);
}

// Overwrites the forces, so a second call would shift the moments twice. The normal force stays
// the same.
void Move_Forces_To_Origin(GeneralSectionForces* forces, double y, double z) {
  forces->my += z * forces->n;
  forces->mz -= y * forces->n;
}

void Forces_Target(const GeneralSectionForces& forces, double target[4]) {
  target[0] = forces.n;
  target[1] = forces.my;
  target[2] = forces.mz;
  target[3] = forces.fourth;
}

void Store_Forces(const double resultants[4], GeneralSectionForces* forces) {
  forces->n = resultants[0];
  forces->my = resultants[1];
  forces->mz = resultants[2];
  forces->fourth = resultants[3];
}

// A load factor of 0 thus gives zero resultant slots instead of a division by zero.
double Inverse_Or_Zero(double f) { return f != 0.0 ? 1.0 / f : 0.0; }
