// The choices of the plate buckling check of a position (EN 1993-1-5): method, location of the
// check, end post, source of the buckling factors, shear lag, transverse load and options, up to
// four given stress states, and two run-time results of the current calculation. Lengths in mm,
// stresses in N/mm², compression positive.
//
// The record has no version line of its own: it stands inside the details section of the
// position file, whose version governs reading. Files up to section version 8 kept parts of the
// position inside this part (the longitudinal stiffener groups, the panel length, the transverse
// stiffener); the reader puts them into the areas that BucklingOlderParts points at.
#pragma once

#include <cstdint>
#include <cstdio>

#include "sections/profile_record.h"

inline constexpr int kGivenStressStates = 4;

// Methods.
inline constexpr int kEffectiveAreaMethod = 1;
inline constexpr int kReducedStressMethod = 2;
// Sources of the buckling factors.
inline constexpr int kFactorsByCode = 0;
inline constexpr int kFactorsByEigenvalueTool = 1;
inline constexpr int kFactorsGiven = 2;

struct BucklingParams {
  double shear_lag_length;  // L_e, distance of the points of zero moment
  std::int32_t location;    // 0 span, 1 intermediate support, 2 free girder end
  double end_distance;      // c, distance from the free edge (location 2)
  std::int32_t end_post;    // 0 none, 1 rigid, 2 non-rigid
  std::int32_t method;      // 1 effective cross-section, 2 reduced stress
  std::int32_t no_iteration;
  std::int32_t stability_check;            // member stability to EN 1993-1-1, 6.3
  std::int32_t separate_effective_values;  // A_eff from compression, W_eff from bending alone
  std::int32_t shear_lag;
  std::int32_t factor_source;     // 0 EN 1993-1-5, 1 eigenvalue tool, 2 given α_cr
  std::int32_t combined_loading;  // eigenvalue tool: one factor for the combined loading
  std::int32_t orthotropic;       // whole panel as an orthotropic plate (3 or more stiffeners)
  std::int32_t suppress_local_buckling;
  double alpha_cr[3];             // given α_cr: web, top flange, bottom flange
  std::int32_t given_stresses;    // check the given stress states instead of the loads
  double sigma_top[kGivenStressStates];     // σ_Ed,o
  double sigma_bottom[kGivenStressStates];  // σ_Ed,u
  double tau[kGivenStressStates];           // τ_Ed
  double sigma_z[kGivenStressStates];       // σ_z,Ed (transverse load)
  std::int32_t transverse_load;   // check buckling under the transverse (wheel) load
  std::int32_t no_precondition_check;
  std::int32_t class4_only;
  double flange_radius;           // r of the compression flange of a curved web; 0 straight
  double max_utilisation;         // run-time result
  std::int32_t failed_preconditions;  // run-time result: OR of the precondition flags
};

// The areas of the position that older files kept inside the buckling part. Any pointer may be
// null: what a file holds for it is then read and dropped.
struct BucklingStiffenerGroupParts {
  std::int32_t* count;
  double* first_distance;  // distance of the first stiffener from the girder's top edge
  double* spacing;
  ProfileRecord* section;
};
struct BucklingOlderParts {
  BucklingStiffenerGroupParts groups[3];   // section versions up to 5
  std::int32_t* longitudinal_stiffeners;   // the flag, versions up to 5
  double* panel_length;                    // versions up to 8
  std::int32_t* transverse_stiffeners;     // the flag, versions 2 to 5
  ProfileRecord* transverse_section;       // versions 2 to 5
};

// What the "Parameter" block reads of the position.
struct BucklingPrintFacts {
  int buckling_kind;            // the position's buckling detail-kind flag
  int single_plate;             // buckling object kind other than 0 (the girder)
  int box_girder;               // the girder is a box girder (profile type 16)
  int longitudinal_stiffeners;  // the flag
  int stiffener_counts[3];      // of the three groups
  int transverse_stiffeners;    // the flag
  double panel_length;          // mm
  int load_on_bottom_flange;
  double transverse_load;       // F_z,Ed, N
  double bearing_length;        // s_s, mm
  double load_distance;         // a_R of two single loads, mm
};

void Init_Buckling_Params(BucklingParams* params);
// Clears the two run-time results.
void Clear_Buckling_Results(BucklingParams* params);

// 0, or 1 when a write fails. The part ends without a line break.
int Write_Buckling_Params(std::FILE* stream, const BucklingParams* params);
// Reads the part of a details section of the version into the record (initialised by the
// caller; fields a version lacks keep their values) and, for old versions, into the areas of
// older (may be null). 0, or 1 on a short read, a negative stiffener count or a failed profile
// read. Section versions up to 10 lose the eigenvalue tool with the effective cross-section
// method, with a message box outside -refresh.
int Read_Buckling_Params(std::FILE* stream, BucklingParams* params, int version,
                         const BucklingOlderParts* older);

// The "Parameter" block of the input protocol; nothing without a print list or outside the
// buckling kind.
void Print_Buckling_Params(const BucklingParams* params, const BucklingPrintFacts* facts,
                           std::FILE* print_list);
