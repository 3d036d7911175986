// Steps shared by the reinforced-concrete analyses of this folder (not a surface for other
// folders): the solver tolerance, the concrete values, the slots of a strain plane and of its
// resultants, and the visits of the section's points.
#pragma once

#include "sectionlib/general/rc_section_services.h"
#include "sectionlib/general/strain_plane.h"
#include "sectionlib/strain_solver/strain_plane_solver.h"

struct GeneralSection;

// Every solve of the analyses.
inline constexpr SolverTolerance kRCSolverTolerance = {1e-6, 100};

// Area and centroid of the concrete parts (law type 1).
struct ConcreteValues {
  double area;
  double y;
  double z;
};
// The concrete values, their centroid also into slots 20 and 21. 1, or 0 when a group failed.
int Concrete_Values(GeneralSection* section, ConcreteValues* out, SectionAnalysisResult* result);

// Slot 8 the plane's direction in degrees, slot 12 its strain at the origin.
void Store_Plane_Slots(const StrainPlane& plane, SectionAnalysisResult* result);
// Slots 14 to 17: steel minimum, concrete minimum, concrete maximum, steel maximum. 0 when the
// extreme fibres cannot be found.
int Store_Extreme_Fibre_Slots(GeneralSection* section, const StrainPlane& plane,
                              SectionAnalysisResult* result);
// Slot 9 the neutral axis's direction in degrees, slots 10 and 11 its foot point.
int Store_Neutral_Axis_Slots(GeneralSection* section, const StrainPlane& plane,
                             SectionAnalysisResult* result);
// Slots 3 to 5: g × the resultants N, My, Mz about the origin, reported about (y, z).
void Store_Resultant_Slots(const double resultants[4], double y, double z, double g,
                           SectionAnalysisResult* result);
// Moves forces given about (y, z) to the origin of the section.
void Move_Forces_To_Origin(GeneralSectionForces* forces, double y, double z);
// The forces as the solvers' target {N, My, Mz, fourth}.
void Forces_Target(const GeneralSectionForces& forces, double target[4]);
// Writes resultants {N, My, Mz, fourth} into the forces record.
void Store_Forces(const double resultants[4], GeneralSectionForces* forces);
// 1 / f, or 0 for f = 0.
double Inverse_Or_Zero(double f);

// Strain and stress of every point of the section in group order (outline corners, points,
// the 32 points of a circle, line ends) into the point arrays; points beyond the 256th are not
// stored. 0 for an empty group or member slot, a group without members or of another kind.
int _Store_Point_States(GeneralSection* section, const StrainPlane& plane,
                        SectionAnalysisResult* result);
// The compression point (smallest strain of the area and circle groups) into slots 13 and 14,
// the tension point (largest strain of the point and line groups) into slots 15 and 16, by the
// signs of the two strains. 0 as _Store_Point_States.
int _Find_Extreme_Points(GeneralSection* section, const StrainPlane& plane,
                         SectionAnalysisResult* result);
