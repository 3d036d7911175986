// Stress-strain lines: the materials of the groups of a general section.
//
// A line is stored as 14 parameters and a type word. Before it is evaluated, its law is built
// into at most ten law pieces sorted by their end strain, each a simple shape over a strain
// range. Units: stresses kN/m², strains mm/m, slopes kN/m² per mm/m, angles rad; compression is
// negative.
#pragma once

#include <cstdint>

#include "sectionlib/general/object_header.h"
#include "sectionlib/general/strain_plane.h"

struct GeneralSection;

// The largest 32-bit float; stands for an unbounded strain throughout.
inline constexpr double kUnboundedStrain = 3.4028234663852886e38;

// Bits of the type word.
inline constexpr std::uint32_t kLawTypeMask = 0x3FFF;          // 1 one-sided, 2 two-sided
inline constexpr std::uint32_t kLawExtern = 0x8000;            // parameters of the built-in line
inline constexpr std::uint32_t kLawCountFollows = 0x400000;    // text form only
inline constexpr std::uint32_t kLawSecondFollows = 0x800000;   // text form only
inline constexpr int kLawFamilyShift = 24;                     // bits 24..31: law family

struct LawParams {
  double betaD;              // compressive strength
  double betaZ;              // tensile strength
  double epsD;               // strain at the compressive strength (negative)
  double epsZ;               // strain at the tensile strength
  double epsu;               // limit strain
  double epsV;               // initial strain
  double exponent;           // of the rising branch; 10000 or more: rigid-plastic
  double steigung;           // slope after the strength (hardening)
  double initial_curvature;  // of the line's initial-strain plane (mm/m per cm)
  double initial_angle;      // direction of the line's initial-strain plane (rad)
  double stiffening_level;   // family 8: stress after cracking as a fraction of betaZ
  double stiffening_length;  // family 8: falling branch as a multiple of epsZ
  double reserved12;
  double reserved13;
};
inline constexpr int kLawParamCount = 14;

// Parameter i (0..13) of the record, in the order above.
double& Law_Param(LawParams& params, int index);
double Law_Param(const LawParams& params, int index);

// stress = sigma0 + amplitude f(scale (eps − eps_ref), param) with the shape f by kind:
// −1 none, 0 constant, 1 linear, 2 parabola, 3 power, 4 Sargin, 5 3x/(x³+2), 6 1 − √(1 − x²).
struct LawPiece {
  double eps_ref;
  double eps_end;       // upper end of the piece's range; the last piece ends unbounded
  double jump_stress;   // stress of the following piece minus this one's at eps_end
  double jump_tangent;  // likewise for the tangent
  double sigma0;
  double amplitude;
  double scale;
  double param;
  std::int32_t kind;
};
inline constexpr int kMaxLawPieces = 10;

// Integration settings of a section. Flags: bit 0 continue the law linearly beyond the limit
// strains (slope `continuation` times the secant of the strengths); bit 1 not for one-sided
// lines; bit 2 not for two-sided lines; bit 12 ignore the lines' initial strains; bit 13 the
// groups' initial strains and the fourth row and column of the integration.
struct LawSettings {
  std::int32_t flags;
  std::int32_t reserved;
  double continuation;
};

struct StressStrainLine {
  ObjectHeader header;  // type key "M"
  std::uint32_t typ;
  char* name;  // owned, may be null
  LawParams params;
  StressStrainLine* second;  // added to this line's stresses in the integration (reference held)
  double second_factor;
  std::int32_t second_number;
  StrainPlane work_plane;     // written by the integration
  StrainPlane initial_plane;  // {initial_angle, epsV, initial_curvature, 0} once built
  std::int32_t piece_count;
  LawPiece pieces[kMaxLawPieces];
};

// One-sided (no tension limit): law type 1, or a type other than 1 and 2 with negative epsu.
bool Is_One_Sided_Law(const StressStrainLine* line);

// A new line: null when params are missing or memory is out. The name is copied.
StressStrainLine* New_Stress_Strain_Line(std::int32_t id, std::uint32_t typ, const char* name,
                                         const LawParams* params);
// Frees the name, releases the second line, frees the line.
void Free_Stress_Strain_Line(StressStrainLine* line);
// Copies the 14 parameters and, with a section, marks its law pieces out of date.
int Set_Law_Params(GeneralSection* section, StressStrainLine* line, const LawParams* params);
// Type word, name, parameters and second-line fields from source; the header stays.
int Assign_Stress_Strain_Line(StressStrainLine* target, const StressStrainLine* source);
// Replaces the second line (null for none) and its factor.
int Set_Second_Material(StressStrainLine* line, StressStrainLine* second, double factor);
// A new line equal in every field, with its own name and a new reference on the second line.
StressStrainLine* Copy_Stress_Strain_Line(const StressStrainLine* line);

// The 25 built-in lines (concrete and reinforcing steel), read-only. A built-in line is never a
// member of a section: copy it (Copy_Stress_Strain_Line) to use it there.
const StressStrainLine* Find_Material_By_Name(const char* name);
const StressStrainLine* Lookup_Builtin_Material(const char* name);

// Bilinear steel parameters that reach exactly 1000 f at the limit strain (150 when it is 0 or
// negative). When the yield strain has no finite value (a zero modulus with a zero strength) it
// is taken as 0, which gives an all-zero law. 1, or 0 for a null out.
int Make_Steel_Law_Params(double E, double f, double limit_strain, double slope, LawParams* out);

// min = −|epsu|; max = unbounded (one-sided, gives 1) or |epsu| (two-sided, gives 2); 0 and
// nothing written for a missing argument.
int Material_Strain_Limits(const StressStrainLine* line, double* min, double* max);

// Null settings mean the defaults (all zero). Storing changed settings marks the law pieces of
// the section out of date.
int Set_Law_Settings(GeneralSection* section, const LawSettings* settings);
int Get_Law_Settings(const GeneralSection* section, LawSettings* out);

// Builds the line's pieces and initial-strain plane; null settings mean the defaults.
int Build_Law_Pieces(StressStrainLine* line, const LawSettings* settings);
// Builds every line of the section with its settings and marks the pieces up to date; 1 when
// every line was present and built.
int Build_Section_Law_Pieces(GeneralSection* section);
// Rebuilds all lines; side 1 empties the pieces that end at 0 or below (tension remains), side 2
// those that end above 0 (compression remains). The jumps between pieces are recomputed.
int Restrict_Section_Laws(GeneralSection* section, int side);
