// Extreme fibres, strain-limit ratios and ultimate strain states of a general section made of a
// concrete-like family (law type 1) and a steel-like family (law type 2); groups of other law
// types are ignored here.
//
// The section's strain limits (section_preparation.h) are read as eps_cu (one-sided compression
// limit), eps_c2 (one-sided peak strain), eps_sc and eps_su (two-sided compression and tension
// limits). The ultimate state of a direction and a domain parameter d runs from uniform
// compression at eps_c2 (d = 0) through the concrete edge at eps_cu with zero strain at the far
// concrete edge (5), zero strain at the outermost steel (6) and the steel at eps_su with the
// edge at eps_cu (16) to uniform strain eps_su (33).
#pragma once

#include <cstdint>

#include "sectionlib/general/strain_plane.h"

struct GeneralSection;
struct SectionGroup;

// 0 the plane's angle; 1, 2 smallest and largest strain of the concrete family; 3, 4 those of
// the steel family; 5 to 8 the y' (frame turned by the plane angle) of the fibres of 1 to 4.
// An absent family takes the other's values; with both absent values 1 to 4 are 0.
struct ExtremeFibres {
  double value[9];
};

// Smallest negative ratio (0 when none), largest ratio (0 when none is positive), and the
// largest ratio again. A largest ratio of 1 means that the plane just reaches a limit strain.
struct StrainLimitRatios {
  double value[3];
};

// N, y and z of the centre of the tension part, then those of the compression part, in the
// section's current frame.
struct ForceCentres {
  double value[6];
};

// A strain plane by the direction and the strains of two fibres (the fourth slot is not used).
struct FibreStrains {
  double angle;
  double e1;
  double e2;
  double fourth;
};

// Switch word of Strain_Plane_From_Fibre_Strains: fibre A is the smallest-y' fibre of the
// concrete family (of the steel family with bit 1), fibre B the largest-y' fibre of the steel
// family (of the concrete family with bit 4).
inline constexpr std::int32_t kFibreAFromSteel = 0x2;
inline constexpr std::int32_t kFibreBFromConcrete = 0x10;

struct UltimateStateParameter {
  double angle;
  double d;  // strain domain, 0 to 33
};

// 1, 0 when a pointer is null.
int Get_Extreme_Fibres(GeneralSection* section, const StrainPlane* plane, ExtremeFibres* out);
int Extreme_Fibres(GeneralSection* section, const StrainPlane* plane, ExtremeFibres* out);
// The extent of a group along y': 1, or 0 for an empty group, a kind other than 0 to 3 or a
// circle of negative radius.
int Group_Extent(const SectionGroup* group, double* ymin, double* ymax);
// Updates the record with one group; always 1.
int Group_Extreme_Strains(GeneralSection* section, const StrainPlane* plane,
                          const SectionGroup* group, ExtremeFibres* out);

// The plane of the direction that gives fibre A the strain e1 and fibre B the strain e2; 1, or
// 0 when a pointer is null or the fibres coincide (out is then (angle, 0, 0, 0)).
int Strain_Plane_From_Fibre_Strains(GeneralSection* section, const FibreStrains* fibres,
                                    std::int32_t switches, StrainPlane* out);
int Calc_Strain_Limit_Ratios(GeneralSection* section, const StrainPlane* plane,
                             StrainLimitRatios* out);

// The ultimate-state plane; with the section's mark (flag bit 15) the limiting plane of the
// strain-limit hull for the same parameter. 1, or 0 for a null pointer or a failed evaluation.
int Ultimate_State_Plane(GeneralSection* section, const UltimateStateParameter* parameter,
                         StrainPlane* out);
// N, My, Mz, R4 of the ultimate-state plane; the result of the integration, 0 when the plane
// cannot be made or out is null.
int Ultimate_State_Forces(GeneralSection* section, const UltimateStateParameter* parameter,
                          double scale, double out[4]);
int Ultimate_State_Fibres(GeneralSection* section, const UltimateStateParameter* parameter,
                          ExtremeFibres* out);
// out[1], out[2]: the derivatives of d with respect to eps0 and k by central differences with
// the step s (angle 2π s, d 33 s; defaults 2π 1e-4 and 0.0033 for s <= 0); out[0], out[3] are 0.
int Ultimate_State_Parameter_Gradient(GeneralSection* section,
                                      const UltimateStateParameter* parameter, double step,
                                      double out[4]);
// The resultants of the tension and the compression parts of the laws with their centres;
// 1, or 0 for a null pointer or a failed integration.
int Calc_Force_Centres(GeneralSection* section, const StrainPlane* plane, double scale,
                       ForceCentres* out);
