// Evaluation of the law pieces of stress-strain lines.
//
// Shapes f(eta) by kind, p the piece's parameter:
//   -1, 0: 0                     1: eta (never cut)          2: eta (2 − eta) (never cut)
//   4: eta (p − eta) / (1 + (p − 2) eta)                    5: 3 eta / (eta³ + 2)
//   6: 1 − √(1 − eta²)            3 and every other code: 1 − (1 − eta)^p
// Kinds 3 to 6 (and all codes outside −1..6) give f = 1, f' = 0 for eta >= 1.
// Below eta = 0, kinds 4, 5 and 6 continue along the tangent at 0 (f = f'(0) eta, f' = f'(0):
// p, 1.5 and 0), since their formulas have poles or no real value there. Where the Sargin
// denominator 1 + (p − 2) eta is not positive inside [0, 1) (only for p < 1) the shape counts as
// having reached the strength: f = 1, f' = 0. No shape divides by zero.
//
// The law modification (one module record, not thread-safe) scales strains, stresses and
// tangents separately on the compression side (eps <= limit) and the tension side; every
// evaluation applies it to each strain it evaluates.
#pragma once

#include <cstdint>

#include "sectionlib/general/strain_plane.h"

struct LawPiece;
struct StressStrainLine;
struct SectionGroup;
struct GeneralSection;

struct LawModification {
  double limit_strain;  // strains at or below it are the compression side
  double compression_strain_factor;
  double compression_stress_factor;
  double compression_tangent_factor;
  double tension_strain_factor;
  double tension_stress_factor;
  double tension_tangent_factor;
  std::int32_t switch_word;  // bit 0 compression factors act, bit 1 tension factors act
  std::int32_t spare;
};

double Stress_Strain_Law(std::int32_t kind, double eta, double p);
double Stress_Strain_Tangent(std::int32_t kind, double eta, double p);

// (sigma0 + A f(eta)) a fs and A c f'(eta) a ft with eta = (eps' − eps_ref) c, eps' the
// modified strain. Kinds below 0 give 0. Always 1.
int Law_Piece_Eval(const LawPiece* piece, double a, double eps, double* stress, double* tangent);
// The piece of the line for the strain (the first whose end strain is at or above the modified
// strain), evaluated; 0 and 0 beyond the last piece. 1, or 0 (with zeros) for a null line.
int Law_Eval(const StressStrainLine* line, double a, double eps, double* stress, double* tangent);
// Stress for a strain, with pieces built on a copy of the line with the default settings.
// 1, or 0 with stress 0 for a null line.
int Material_Stress(const StressStrainLine* line, double eps, double* stress);
// Strain of the group at (y, z) of the current frame for the plane (null counts as zero), with
// the line's initial strain (times the initial-strain scale) and minus lambda times the group's
// initial strain. The stress is that of the group's line with its current pieces. Asked for a
// stress without a group or without a line, it writes stress 0 and gives 0 (the strain is still
// written); otherwise 1.
int Strain_And_Stress_At_Point(const GeneralSection* section, const SectionGroup* group,
                               const StrainPlane* plane, double y, double z, double* strain,
                               double* stress);

// Copies the record into out and gives out (null for a null out).
LawModification* Get_Law_Modification(LawModification* out);
void Set_Law_Modification(const LawModification* record);  // null changes nothing
// The strain factor for eps; writes the stress and tangent factors.
double Law_Modification_Factors(double eps, double* stress_factor, double* tangent_factor);
