// The section reader: turns one resolved member section (section_descriptor.h) into the one
// thin-walled model of the cross-section engine, lets the engine compute its section values and
// stress point tables, and keeps what it was asked, so that the same section is not computed
// twice in a row.
//
// A section is a profile of the profile manager (its line model), a rolled profile by name (its
// shape model from the profile table's values), a parametric shape, a flat or circular bar or
// tube (closed forms, then handled as a section given by its values), or an imported section
// record "#Q%06d" of the section records file (section_exchange.h).
//
// Units are the engine's: cm, cm², cm⁴, radians; forces kN and kNcm, stresses kN/cm².
//
// Single-threaded: the cached key, the force mode and the stress results are module state.
#pragma once

#include <cstdint>
#include <cstdio>

#include "sections/section_descriptor.h"

inline constexpr int kShapeClassImported = 99;

// Reads the section. placement: three doubles (shift dy, dz, rotation angle) or null. name: 40
// characters, the first the rotation mark ("-" turns the section by 90°), then three blanks and
// the name (for an import "#Q%06d"). dims: eight values (cm; for a section given by its values
// area m², second moment m⁴, moduli m³). force_mode 0 to 7 is kept for the point stresses. The
// exchange file is needed for imports; messages go to the message stream when one is given.
// Gives 0 when the section is ready; a positive number on failure: the engine's status (1 to
// 6), 10 or 11 from the point tables, 1 for the reader's own failures. Asking again for a section
// that failed gives 1 at once.
int Read_Section_Values(const double* placement, const ResolvedSection* section, const char* name,
                        const float* dims, int force_mode, std::FILE* exchange,
                        std::FILE* messages);
int Read_Section_Values_Unplaced(const ResolvedSection* section, const char* name,
                                 const float* dims, int force_mode, std::FILE* exchange,
                                 std::FILE* messages);

// The next read computes anew.
void Invalidate_Section_Cache();
// Force mode 0, no stress points, no section given by its values, the stress results cleared.
// Gives 0.
int Clear_Section_Reader_State();

// Which values a profile by name takes from the profile table instead of the model (bits 0x2
// area group, 0x4 I_T, 0x8 I_w, 0x10 plastic moduli) and a parametric shape from the closed forms
// (0x2000 area group, 0x4000 I_T). 0x1E at start. Gives the previous word.
int Set_Section_Value_Sources(int sources);

// The stresses at the stress points of the last section: for σ, τ and σ_v (index 0, 1, 2) the
// minimum and maximum with their points and the larger magnitude with its point.
struct SectionPointStresses {
  double min[3], max[3], extreme[3];
  std::int32_t min_point[3], max_point[3], extreme_point[3];
  std::int32_t point_count;
};
int Calc_Section_Point_Stresses(double N, double V_y, double V_z, double T, double M_y,
                                double M_z, double T_w, double B);
int Calc_Section_Point_Stresses_No_Tw(double N, double V_y, double V_z, double T, double M_y,
                                      double M_z, double B);
const SectionPointStresses& Section_Point_Stresses();

// A classification part of the last section: its kind code (-2 outside the list or without a
// kind), its c/t ratio (at least 1) and the two end stresses of the last point-stress evaluation
// times 10 (N/mm²).
int Part_Stress_Ends(int part, double* ratio, double* stress_a, double* stress_b);

// One internal-force vector by eight pointers (N, V_y, V_z, T, M_y, M_z, T_w, B), and the
// geometry (y0, z0, w, angle, y1, z1, y2, z2): moved to another reference point and turned, the
// inverse, and projected by a force mode.
struct ForceVector {
  double *N, *V_y, *V_z, *T, *M_y, *M_z, *T_w, *B;
};
struct ForceGeometry {
  double y0, z0, w, angle, y1, z1, y2, z2;
};
int Shift_Rotate_Forces(const ForceVector& f, const ForceGeometry& g);
int Rotate_Shift_Forces(const ForceVector& f, const ForceGeometry& g);
int Project_Forces_By_Mode(const ForceVector& f, int mode, double angle);
