// The position the program works on: the input of the three detail kinds (plate buckling,
// fatigue of a crane-runway girder, load introduction), the two load lists, the results of the
// last calculation, the print options and the switch for automatic recalculation.
//
// Lengths in mm, forces in N, moments in Nmm, stresses in N/mm², unless a field says otherwise.
// While the main window is open the force and length inputs are held in the units the pages
// show and converted back before every calculation, print or save.
//
// One detail kind is chosen by the application number (160 buckling, 162 fatigue, 163 load
// introduction): exactly one of the three kind flags is set, and it never changes during a run.
// The load lists, the result arrays and the preface text are on the heap (Kvx_Malloc); a record
// whose heap members are null owns nothing.
#pragma once

#include <cstdint>
#include <cstdio>

#include "connections/fastener.h"
#include "position/plate_buckling_records/buckling_params.h"
#include "position/crane_runway_records/crane_runway.h"
#include "position/crane_runway_records/fatigue_params.h"
#include "position/crane_runway_records/load_intro_params.h"
#include "position/combination_result.h"
#include "position/load_tables.h"
#include "position/print_options.h"
#include "sections/plate_record.h"
#include "sections/profile_record.h"
#include "sections/safety_factors.h"

// Stiffener sides.
inline constexpr int kStiffenerRight = 0;
inline constexpr int kStiffenerLeft = 1;
inline constexpr int kStiffenerBothSides = 2;

// The most stiffeners of a group: a single plate panel holds up to 15 in its one group, a girder
// up to 5 in each.
inline constexpr int kPanelStiffenersMax = 15;
inline constexpr int kGirderStiffenersMax = 5;

// A group of equal longitudinal stiffeners. In a box girder (profile type 16) the three groups
// are the web, the top flange and the bottom flange; otherwise the girder checks use the first.
struct StiffenerGroup {
  std::int32_t count;     // n_st
  ProfileRecord section;
  double first_distance;  // d_st,0 of the first stiffener from the top edge of the girder
                          // (single panel: of the plate)
  double spacing;         // d_st of the further stiffeners
  double further_value;   // a third dimension of the group, handed on to the stiffened section
  std::int32_t side;      // 0 right, 1 left, 2 both sides
};

// The single (wheel) loads on a flange.
struct TransverseLoads {
  std::int32_t bottom_flange;  // 0 on the top flange ("Ober"), 1 on the bottom flange ("Unter")
  double F_z_Ed;      // vertical load; in the load-introduction kind the serviceability value
  double H_Ed_sls;    // H_Ed,GZG
  double F_z_Ed_uls;  // F_z,Ed,GZT
  double H_Ed_uls;    // H_Ed,GZT
  double e_y;         // eccentricity of the crane-runway load
  double n_y;         // distance of the wheel from the lateral flange edge
  double a_R;         // distance of the wheel axles (of two single loads)
  // 0 at the girder end with unsupported bottom flange, 1 outside the end regions, 2 at the
  // girder end (buffer stop), 3 at the girder end with supported bottom flange.
  std::int32_t wheel_position;
  std::int32_t flange_reinforced;  // 1: the unsupported bottom flange at the end is reinforced
  double x_e;         // distance of the wheel from the girder end
  double s_s;         // (rigid) load-introduction length
};

// Plate and bolt group of a bolted or welded detail of the fatigue kind: an end plate welded to
// the girder end and bolted on. Read by the input check, the notch points and the sketch; not
// part of the position file. Depths run downward, the plate's end lies above the girder's top
// edge by first_row_offset.
struct FatigueEndPlate {
  std::int32_t detail;         // 1: the detail is present
  std::int32_t gross_section;  // 1: the plate stress on the gross area (after initialisation)
  PlateRecord plate;
  std::int32_t bolted;         // 1: the plate is bolted
  Fastener bolt;
  std::int32_t thread_in_shear_plane;  // 1: the bolt thread lies in the shear plane
  double first_row_offset;     // the plate end above the girder's top edge
  double edge_distance;        // e_2 of the bolts from the plate's side edges
  double row_reference;        // e_1 of the first row from the plate's end
  double bottom_offset;        // the plate's lower end below the girder's bottom edge
  double bottom_edge_distance; // e_1 of the last row from the plate's lower end
  std::int32_t row_count;
  double row_spacings[20];     // from each row to the next
  std::int32_t bottom_point;   // 1: the bottom-flange plate points at a quarter of the width
  std::int32_t spacing_rule;   // 2: the minimum bolt distances are only a note
  double weld_top;             // throat at the top flange
  double weld_bottom;          // throat at the bottom flange
  double weld_web;             // throat at the web
  std::int32_t second_plate_switch;
  PlateRecord second_plate;
  double second_plate_value;
};

struct DetailsPosition {
  SafetyFactors safety_factors;
  MaterialRecord material;       // the steel of the position; each part takes its own thickness
  std::int32_t result_file;      // 1: write "beulres.dat" after a buckling calculation
  std::int32_t crane_runway_flag;
  CraneRunway crane_runway;
  std::int32_t buckling_object;  // 0 girder ("Träger"), 1 single plate panel ("Beulfeld")
  ProfileRecord girder;          // the girder, or the plate of a single panel
  std::int32_t longitudinal_stiffeners;
  StiffenerGroup stiffener_groups[3];
  std::int32_t transverse_stiffeners;
  ProfileRecord transverse_section;
  double transverse_cut_out;     // c_st,q at the flange-web corner
  double transverse_weld_flange; // a_st,qf
  double transverse_weld_web;    // a_st,qw
  double transverse_spacing;     // a; in the buckling kind also the length of the panel
  std::int32_t biaxial;          // 1: M_z, V_y and M_x count too (buckling kind)
  std::int32_t load_introduction_kind;  // 1 in application 163
  LoadIntroParams load_introduction;
  std::int32_t buckling_kind;    // 1 in application 160
  BucklingParams buckling;
  std::int32_t fatigue_kind;     // 1 in application 162
  FatigueParams fatigue;
  TransverseLoads transverse_loads;
  // σ_ux,Ed at the points 0, 1, 2, then σ_uy,Ed at the points 0, 1, 2 (last calculation).
  double local_stresses[6];
  FatigueEndPlate end_plate;
  std::int32_t main_count;
  std::int32_t unstiffened_axis;  // 1: the internal forces refer to the unstiffened section
  LoadCombinationRow* main_rows;
  std::int32_t ultimate_count;
  LoadCombinationRow* ultimate_rows;
  CombinationResult* main_results;      // one per row of the main load list, or null
  CombinationResult* ultimate_results;  // one per row of the ultimate load list, or null
  double max_utilisation;
  std::int32_t governing;      // from 1 (notch point in the fatigue kind); -1 none
  std::int32_t preconditions;  // combination governing the preconditions; 0 or -1 none
  std::int32_t error;          // 1: the last calculation failed
  PrintOptions print_options;
  std::int32_t automatic_recalculation;  // "Online-Berechnung"; saved with the position
};

struct StiffenedSection;

// The one position of the program; a static record, so its heap members start out null.
extern DetailsPosition Current_Position;
// 1 after every recalculation, 0 after rows were added to or deleted from a load table.
extern int Results_Current_Flag;

// 1 when the application number is 145, another edition of the family sharing this code.
extern int Application_145_Flag;

// Initialises every area and sets the detail kind from the application number; releases and
// reallocates the load lists (their pointers must be null or owned).
void Init_Details_Position(DetailsPosition* position);
// A reset position without input defaults (a missing position file).
void Reset_Details_Position(DetailsPosition* position);
// Frees the heap members and sets them null (counts 0).
void Release_Details_Position(DetailsPosition* position);
// Puts the first longitudinal-stiffener group into the web row of the section (when the
// position has stiffeners; the first one measured from the inner face of the girder's top
// flange) and the side switch of each group into its row.
void Set_First_Stiffener_Row(const DetailsPosition* position, const ProfileRecord* girder,
                             StiffenedSection* section);
// Section values of the girder with its first longitudinal-stiffener group, printed into the
// list when one is given; non-zero when they cannot be determined.
int Calc_Girder_Section_Values(DetailsPosition* position, ProfileRecord* girder,
                               std::FILE* print_list, int print_level, int plastic_moduli);
// 1 when the combination carries a load: |N|, |M_y| or |V_z| above 0.001, and without the
// in-plane flag also |M_x|, |M_z| or |V_y|.
int Is_Load_Row_Nonzero(const LoadCombinationRow* row, int in_plane);
