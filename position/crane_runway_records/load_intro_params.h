// The load-introduction input of a position (application 163): which checks run, the kind of
// loading and its load bearer, the location of the check, the switch for load introduction by
// ribs, and the utilisations of the last calculation. Lengths in mm.
//
// The record has no version line of its own: it stands inside the details section of the
// position file, whose version governs reading.
#pragma once

#include <cstdint>
#include <cstdio>

#include "sections/profile_record.h"

// Kinds of loading of a bending girder.
inline constexpr int kLoadGirderCrossing = 0;
inline constexpr int kLoadWeldedPlate = 1;
inline constexpr int kLoadSupport = 2;
inline constexpr int kLoadOther = 3;

struct LoadIntroParams {
  std::int32_t check_sls;         // serviceability check on
  std::int32_t check_uls;         // ultimate check on (web pressure or bottom-flange capacity)
  std::int32_t check_transverse;  // transverse-loading check (patch buckling) on
  std::int32_t load_kind;         // 0 girder crossing, 1 welded-on plate, 2 support, 3 other
  ProfileRecord load_bearer;      // the member that brings the load in
  double bearer_plate_thickness;  // t_p of a welded-on plate
  double bearer_weld_throat;      // a_w of the plate's welds
  std::int32_t location;          // 0 span, 1 intermediate support, 2 girder end
  double end_distance;            // c, distance of the load from the girder end (location 2)
  std::int32_t with_ribs;         // the transverse stiffeners act as ribs under the load
  double max_u_sls;               // results of the last calculation
  double max_u_web;
  double u_patch;
  double u_ribs;                  // -1 when the rib check failed
  double u_interaction;
  double max_u;                   // -1 when an allowable stress cannot be determined
  double reserved[3];             // reserved results, cleared with the results
  std::int32_t full_height_ribs;  // set by the preparation
};

// What the preparation reads of the position.
struct LoadIntroFacts {
  int crane_runway;           // the crane-runway flag (0: bending girder)
  int load_on_bottom_flange;  // load position of the transverse load
  int transverse_stiffeners;  // the transverse-stiffener flag
  const ProfileRecord* girder;
};

// Every field to its initial value; the load bearer becomes the library profile HE280A.
void Init_Load_Introduction(LoadIntroParams* params);
void Clear_Load_Introduction_Results(LoadIntroParams* params);
// Limits the rib length to the clear web height where the rib reaches into the corner zone of
// the far flange, decides whether the ribs reach over the whole height, and switches ribs on
// where the load bearer requires them. rib_length is the position's l_st (may be null). Gives 0.
int Prepare_Load_Introduction(LoadIntroParams* params, const LoadIntroFacts* facts,
                              double* rib_length);

// 0, or 1 when a write fails.
int Write_Load_Introduction(std::FILE* stream, const LoadIntroParams* params);
// Initialises the record, then reads the part of a details section of the version. 0, or 1 on a
// short read or a failed profile read.
int Read_Load_Introduction(std::FILE* stream, LoadIntroParams* params, int version);

// Saves the position's rib length l_st, width b_st and cut-out c_st, then replaces each below
// 0.01 by its default from the girder: the clear web height, half the free width of the
// narrower flange, 1.5 times the larger corner size. Every call saves a set of its own, and
// Restore_Rib_Dimensions puts back the set saved last, so that nested uses restore in order.
void Set_Rib_Default_Dimensions(double* rib_length, double* rib_width, double* cut_out,
                                const ProfileRecord* girder);
// Writes the set saved last back and drops it; nothing when no set is saved.
void Restore_Rib_Dimensions(double* rib_length, double* rib_width, double* cut_out);
