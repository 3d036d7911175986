// Integration of the stresses of a general section for a strain plane.
//
// The section's frame is turned so that the plane's direction becomes its y' axis, every group
// is integrated with its stress-strain line (and the line's second line), and the result is
// turned back into the section's frame: resultants N, My, Mz, R4 about the frame's origin and,
// on request, their 4 × 4 tangent. Optional result weights scale the four resultants (and the
// matrix), so that a caller can drop an equation while keeping the matrix regular.
//
// The module state (weights here, the initial-strain mode and scale of initial_strain_state.h)
// is shared by every section and not thread-safe.
#pragma once

#include <cstdint>

#include "sectionlib/general/group_integration.h"
#include "sectionlib/general/strain_plane.h"

struct GeneralSection;

// Adds the section's result into `result`. The reinforcement scale multiplies groups whose
// line has law type 2 and whose steel-factor switch is on; every group's multiplier applies.
// Mode word bit 1 (value 2) asks for the matrix. 1, or 0 when a group failed (a kind other than
// 0 to 3, or no stress-strain line) or an argument is missing.
int Integrate_Section(GeneralSection* section, const StrainPlane* plane, IntegrationResult* result,
                      double scale, std::int32_t mode);
// Zeroes the result and integrates resultants and matrix. 0 without integrating for a null
// section or plane (the result is still zeroed), and for a null result.
int Integrate_Section_Stiffness(GeneralSection* section, const StrainPlane* plane, double scale,
                                IntegrationResult* result);
// N, My, Mz, R4 into out; a null section or plane gives four zeros and 0; a null out gives 0.
int Integrate_Section_Forces(GeneralSection* section, const StrainPlane* plane, double scale,
                             double out[4]);

// With values: stores them and switches the weights on; with null: switches them off and
// stores 1, 1, 1, 1. Gives 1.
int Set_Result_Weights(const double* weights);
// Copies the stored values into out when given; gives out (or, with a null out, the store)
// when the weights are on, null when they are off.
const double* Get_Result_Weights(double* out);
// Multiplies the four values by the weights when these are on; 0 for a null vector, else 1.
int Apply_Result_Weights(double* values);
// a[i] = a[i] b[i] for the four values; 0 when either is null.
int Multiply_Force_Vectors(double* a, const double* b);
