// The fatigue input of a position (EN 1993-1-9): design concept and consequence class that
// select the partial factor γ_Mf, the damage equivalence factors λ, the options of the notch-point
// list, up to 50 notch points with their fatigue resistances, two switches of the check and the
// result of the last calculation. Stresses in N/mm², positions in mm.
//
// The record has no version line of its own: it stands inside the details section of the
// position file, whose version governs reading.
#pragma once

#include <cstdint>
#include <cstdio>

#include "position/crane_runway_records/crane_runway.h"

inline constexpr int kNotchPointsMax = 50;
inline constexpr int kNotchReferenceSize = 56;

// Bits of NotchPoint::flags.
inline constexpr int kNotchPlainCategory = 0x1;   // longitudinal category that is no weld category
inline constexpr int kNotchLocalFlangeA = 0x2;    // which local bottom-flange stresses apply
inline constexpr int kNotchWeld = 0x4;
inline constexpr int kNotchWheelStresses = 0x8;
inline constexpr int kNotchBolt = 0x10;
inline constexpr int kNotchTopFlange = 0x20;
inline constexpr int kNotchBottomFlange = 0x40;
inline constexpr int kNotchWeb = 0x80;
inline constexpr int kNotchLocalFlangeB = 0x100;
inline constexpr int kNotchRaisedZCategory = 0x200;
inline constexpr int kNotchOnPlate = 0x400;
inline constexpr int kNotchMeanStress = 0x800;

struct NotchPoint {
  std::int32_t switched_on;  // 1: the point is verified
  double dsigma_x_rd;        // Δσ_x,Rd for longitudinal stress ranges; 0 not verified
  double dsigma_z_rd;        // Δσ_z,Rd for vertical stress ranges from wheel loads
  double dtau_rd;            // Δτ_Rd for shear stress ranges
  double utilisation;        // result of the last calculation
  std::int32_t kind;  // 0 girder, 1 transverse stiffener, 2 longitudinal stiffener,
                      // 3 crane runway, 4 plate of the fatigue detail; -1 not in use
  std::int32_t flags;
  double y_f;         // from the web centre line
  double z_f;         // downward from the top face of the top flange
  char reference[kNotchReferenceSize];  // detail references, such as " 8.1(2)"
  // In memory only: the global stresses at the point of the last stress calculation of one load
  // combination (N/mm²): σ_x, τ and the comparison stress σ_v.
  double sigma_x;
  double tau;
  double sigma_v;
  // In memory only: Δσ_y,Rd for transverse stress ranges in a bottom flange under an underslung
  // crane, from the detail categories (or, without them, the user's Δσ_x,Rd where the categories
  // take the two alike).
  double dsigma_y_rd;
};

struct FatigueParams {
  std::int32_t design_concept;     // 0 damage tolerant, 1 safe life
  std::int32_t consequence_class;  // 0 low, 1 high
  std::int32_t gamma_mf_standard;  // 1: γ_Mf follows the active national annex
  double gamma_mf;
  std::int32_t lambdas_from_crane_class;
  double lambda_sigma;
  double lambda_tau;
  double lambda_sigma_plus;  // λ_σ of the local (wheel) stress components
  double lambda_tau_plus;
  std::int32_t standard_categories;    // 1: detail categories assigned automatically
  std::int32_t governing_points_only;  // 1: only the governing notch points are switched on
  std::int32_t side;                   // 0 both, 1 right, 2 left
  std::int32_t count;                  // notch points in use, 0 .. 50
  NotchPoint points[kNotchPointsMax];
  std::int32_t mean_stress;      // 1: compressive parts of the stress range reduced
  std::int32_t range_check;      // 1: ranges compared with 1.5 f_y and 1.5 f_y/√3
  double max_utilisation;        // result
  std::int32_t governing_point;  // result: number from 1, -1 none
};

// The fatigue safety form: the four fields of the material-safety panel, which the page edits in
// place of the position's own until the form is copied back.
struct FatigueSafetyForm {
  int design_concept;     // 0 damage tolerant, 1 safe life
  int consequence_class;  // 0 low, 1 high
  int gamma_mf_standard;  // 1: γ_Mf follows the active national annex
  double gamma_mf;
};

inline FatigueSafetyForm Fatigue_Safety_Form{0, 1, 1, 0.0};

// Copies design concept, consequence class, the annex switch and γ_Mf of the record into the form;
// nothing for a null record.
void Copy_Fatigue_Params_To_Form(const FatigueParams* params);
// Copies the form's four fields back into the record; nothing for a null record.
void Copy_Form_To_Fatigue_Params(FatigueParams* params);

void Init_Notch_Point(NotchPoint* point);
// Every field to its initial value; γ_Mf for damage tolerant with high consequence.
void Init_Fatigue_Params(FatigueParams* params);
void Clear_Fatigue_Results(FatigueParams* params);
// γ_Mf of the active national annex: number concept + 2·consequence of its four fatigue
// factors (damage tolerant/low, safe life/low, damage tolerant/high, safe life/high). A concept
// or class outside 0 and 1 counts as the nearer of the two.
double Get_Fatigue_Partial_Factor(int design_concept, int consequence_class);

// 0, or 1 when a write fails or the point count lies outside 0 to 50.
int Write_Fatigue_Params(std::FILE* stream, const FatigueParams* params);
// Initialises the record, then reads the part of a details section of the version. 0, or 1 on a
// short read or a point count outside 0 to 50.
int Read_Fatigue_Params(std::FILE* stream, FatigueParams* params, int version);

// Brings λ up to date after an input and prints the λ line when a print list is given. runway is
// the position's crane runway, or null for a position without one.
void Update_Damage_Equivalence_Factors(FatigueParams* params, const CraneRunway* runway,
                                       std::FILE* print_list);
// Whether λ_σ+ and λ_τ+ are the user's while λ_σ and λ_τ follow the crane class: the highest
// class, S9, has no next class to take them from.
bool Given_Lambdas_Plus_Of_Class(const FatigueParams* params, const CraneRunway* runway);
// The λ line as the factors stand (brought up to date before); nothing without a print list.
void Print_Damage_Equivalence_Factors(const FatigueParams* params, const CraneRunway* runway,
                                      std::FILE* print_list);
// The γ_Mf line of the input protocol.
void Print_Fatigue_Safety_Factor(const FatigueParams* params, std::FILE* print_list);
// The "Parameter" block of the input protocol with λ as they stand; nothing without a print list
// or outside the fatigue kind.
void Print_Fatigue_Params(const FatigueParams* params, int fatigue_kind, const CraneRunway* runway,
                          std::FILE* print_list);
// The category table of the notch points, given a print list.
void Print_Detail_Categories(const FatigueParams* params, std::FILE* print_list);
// The category table itself: the points in use and switched on with their coordinates and
// resistances, the place and (with standard categories) the references, and the notes on weld,
// bolt and raised-category points.
void Print_Detail_Category_Table(const FatigueParams* params, std::FILE* print_list);
