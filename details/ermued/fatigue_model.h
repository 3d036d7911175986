// The working copy of a position for the fatigue check: girder, first longitudinal-stiffener
// group, transverse stiffener, crane runway, the plate detail with its bolts, the wheel data, the
// damage equivalence factors and one record per notch point with its resistances, ranges and
// utilisations. Lengths in mm, forces in N, stresses in N/mm².
//
// Notch points lie at y_f from the web's centre line and z_f downward from the top face of the
// top flange.
#pragma once

#include <cstdint>
#include <cstdio>

#include "position/crane_runway_records/crane_runway.h"
#include "position/crane_runway_records/fatigue_params.h"
#include "sections/profile_record.h"

struct DetailsPosition;
struct StiffenedSection;

inline constexpr int kBoltRowsMax = 20;
inline constexpr int kNotchReferenceStored = 32;

struct NotchRecord {
  std::int32_t flags;  // the bits of NotchPoint
  double y_f, z_f;
  double dsigma_x_rd, dsigma_y_rd, dsigma_z_rd, dtau_rd;
  double raised;  // 1.0: the category carries a "*" and is used raised by one category
  double dsigma_x_ed, dsigma_z_ed, dsigma_y_ed, dtau_ed;
  double u_sigma_x, u_sigma_z, u_sigma_y, u_tau, u_interaction;
  double dsigma_x_f, dsigma_z_f, dsigma_y_f, dtau_f;
  char reference[kNotchReferenceStored];
  std::int32_t kind;  // as NotchPoint::kind; -1 not in use
};

// The forces of one row of the first load list and the stresses at every notch point.
struct CombinationStresses {
  double values[156];  // 0..5 N, V_z, M_y, V_y, M_z, M_x; 6.. σ_x[50], τ[50], σ_v[50]
};

struct FatigueModel {
  std::int32_t crane_runway_present;
  CraneRunway crane_runway;
  ProfileRecord girder;
  double gamma_mf;
  std::int32_t stiffener_count;
  ProfileRecord stiffener;
  double stiffener_positions[200];  // [0] from the top of the web, then the spacings
  double stiffener_weld;
  std::int32_t stiffener_side;
  std::int32_t transverse_stiffener_present;
  ProfileRecord transverse_stiffener;
  double cut_out;
  double transverse_weld;
  double transverse_spacing;
  std::int32_t bolt_rows;      // 0 .. 20
  std::int32_t gross_section;  // 1 gross area of the plate, 0 net area
  double first_row_offset;
  double row_reference;
  double row_spacings[kBoltRowsMax];
  double bolt_stress_area;
  double bolt_shank_area;
  double plate_gross_area;
  double plate_net_area;
  double plate_thickness;
  double weld_top, weld_bottom, weld_web;
  std::int32_t wheel_on_bottom_flange;
  double wheel_load;
  double eccentricity;
  double wheel_distance;
  double s_s;
  double bottom_flange_stresses[6];  // σ_ux(0..2), σ_uy(0..2)
  double lambda_sigma, lambda_tau, lambda_sigma_plus, lambda_tau_plus;
  double local_stresses[200];  // σ_oz[50], τ_o[50], σ_ux[50], σ_uy[50]
  std::int32_t combination_count;
  std::int32_t moments_to_stiffened_section;
  CombinationStresses* combinations;
  std::int32_t notch_count;
  NotchRecord notches[kNotchPointsMax];
  std::int32_t mean_stress, range_check;
  double max_utilisation;
  std::int32_t governing[5];  // U_σx, U_σz, U_σy, U_τ, U_i; -1 none
};

void Init_Notch_Record(NotchRecord* record);
// The crane runway and the three profiles initialised, the gross section, everything else 0 and
// 50 empty notch records.
void Init_Fatigue_Model(FatigueModel* model);
// Initialises the model and copies the position into it (the notch points in use with their
// flags, place, kind and resistances, Δσ_y,Rd included). Gives 0.
int Build_Fatigue_Model(const DetailsPosition* position, FatigueModel* model);
// The section values of the stiffened girder of the model, computed into the profile copy and
// printed by the print level; the result of Print_Profile_Section_Values.
int Print_Fatigue_Section_Values(const FatigueModel* model, ProfileRecord* profile, std::FILE* print_list,
                                 int print_level);

// The first longitudinal-stiffener group of the model in the web row of the section, and its side
// value in every row.
void Set_Model_Stiffeners(const FatigueModel* model, StiffenedSection* section);

// The resistances, references and flags of every notch record by its kind, its place in the run
// of its kind and the construction (EN 1993-1-9). Gives 0.
int Assign_Detail_Categories(FatigueModel* model);
// The category of an attachment of length l on a plate of thickness t; rail_weld takes the lower
// categories of rail welds on thick plates.
double Length_Category(double l, double t, int rail_weld);
