// The equivalent T-stub in tension of EN 1993-1-8 (6.2.4): the flange of a column, the part of an
// end plate between the beam flanges or the extended part of an end plate, with two or four bolts
// per bolt row, one or more bolt rows, backing plates, a tension stiffener or beam tension flange,
// the bolts and the design bolt forces. Lengths in mm, forces in N.
//
// Stored form (record version 9, bolt-row part version 6), every value after one blank:
//   " 9\n" " 6\n"
//   leff_given inner_row row_next_to_flange
//   leff_1 leff_2 e e1 row_count p m_input b_p m2 m1
//   row_individual bolts_per_row w b_st a_st four_bolt_model w_plate extension_stiffener
//   row_at_free_edge
//   flange_plate, a plate whose thickness is t_bp, the fastener
//   component method, the bolt force of each row
//   backing_plates t_2
//   second_plate
//   t_w joint_variant skip_weld_check lstub_model one_bolt_in_extension lstub_factor
// Readers of older versions take what their version has (see Read_TStub_Tension). A stored
// row_count outside 1..20 is a read error: the record holds the forces of at most 20 rows.
#pragma once

#include <cstdint>
#include <cstdio>

#include "connections/fastener.h"
#include "sections/plate_record.h"
#include "sections/safety_factors.h"

inline constexpr int kTStubTensionVersion = 9;
inline constexpr int kTStubRowPartVersion = 6;
inline constexpr int kTStubMaxRows = 20;

// Components.
inline constexpr int kTStubColumnFlange = 0;
inline constexpr int kTStubEndPlate = 1;        // between the beam flanges
inline constexpr int kTStubEndPlateExtension = 2;

struct TStubTension {
  // Bolt rows (the part that Reset_TStub_Tension_Head resets).
  std::int32_t bolts_per_row;        // 2 or 4; any other value counts as 2
  std::int32_t row_count;            // 1..20
  std::int32_t row_individual;       // 1 each row by itself, 0 as part of a group
  std::int32_t inner_row;            // the single row is an inner (1) or an end row (0)
  std::int32_t row_next_to_flange;   // next to a stiffener (column) or the beam tension flange
  std::int32_t row_at_free_edge;     // end plate between the flanges: end row at the free edge
  std::int32_t extension_stiffener;  // extended end plate with a stiffener in the extension
  double e;        // bolt axis to the flange edge (column) or the side edge of the end plate
  double p;        // spacing of the rows
  double m_input;  // bolt axis to the web root or weld, as entered
  double m2;       // bolt axis to the next stiffener or the beam flange root
  double e1;       // end row to the free end; extended part: to the tension edge
  double m1;       // extended part: bolt axis to the root of the beam tension flange
  double w_plate;  // end plate: bolt axes across the web; 0: b_p - 2e
  double b_p;      // width of the end plate (four bolts per row)
  double w;        // four bolts per row: outer to inner bolt
  double b_st;     // set by the input check
  double a_st;     // weld throat at the beam tension flange or stiffener
  std::int32_t four_bolt_model;  // 0, 1 or 2
  std::int32_t leff_given;       // 1: e, m and the effective lengths are given
  std::int32_t distance_check;   // always 1
  double leff_1;  // Σl_eff,1 (mode 1): given, or computed (-1 when not computable)
  double leff_2;  // Σl_eff,2 (mode 2)
  // The rest of the input.
  PlateRecord flange_plate;  // thickness t_f, length (extent across the rows), material
  PlateRecord second_plate;  // stiffener or beam tension flange: t_st, length b_st
  std::int32_t backing_plates;
  double t_bp;
  Fastener fastener;
  std::int32_t component;
  std::int32_t method;  // mode 1 of EN 1993-1-8 Table 6.2: 0 method 1, 1 method 2
  double t_2;           // connected plate behind the bolts; 0.1 or less: the flange thickness
  double t_w;           // T-stub web, four bolts per row
  std::int32_t joint_variant;    // typified joint: 1 flush (one row), 0 extended (two rows)
  std::int32_t skip_weld_check;  // 1: the limit of the welds to the flange is not applied
  std::int32_t lstub_model;      // 1: reduced T-stub (L-stub)
  double lstub_factor;           // the input check sets 0.5
  std::int32_t one_bolt_in_extension;
  double row_bolt_force[kTStubMaxRows];  // F_t,Ed per bolt of each row
  // Link to the connection document.
  std::int32_t common_material;
  std::int32_t with_loads;
  std::int32_t print_verdict;
  const SafetyFactors* safety_factors;  // the document's, not owned
  double e_min;  // set by the caller before the calculation
  double m;      // likewise
  std::int32_t ultimate_strength;
  std::int32_t weld_method;
  double weld_parameter;
  // Results of the calculation (not initialised here; the calculation clears them).
  std::int32_t result_flags;
  double ft_rd;
  double leff_used;
  double delta_f;
  double result_spare;
  double utilisation;
};

// Every input field and the document link to its initial value (plates by Init_Plate, the bolts
// by Init_Fastener); nothing for a null record.
void Init_TStub_Tension(TStubTension* record);
// The bolt-row part (bolts_per_row .. leff_2) to its initial values.
void Reset_TStub_Tension_Head(TStubTension* record);
// 1 on an input error, else 0; completes the record (widths, method, bolts, b_st, the bolt-row
// switches, lstub_factor). Errors go into the print list when given and into message boxes with
// the message flag; the prefix flag names the T-stub in front.
int Check_TStub_Tension_Input(TStubTension* record, std::FILE* print_list, int message_flag,
                              int prefix_flag);
// Initialises the target, then copies every input field of the source (also the given effective
// lengths) when there is one.
void Copy_TStub_Tension(const TStubTension* source, TStubTension* target);
int Write_TStub_Tension(std::FILE* stream, const TStubTension* record);
// Versions 0 to 9; a refused record version leaves the record untouched, a refused bolt-row
// version leaves the bolt-row part reset. skip_weld_check is read from version 6 on, 0 before.
int Read_TStub_Tension(std::FILE* stream, TStubTension* record);
// The document link before a calculation or print: the document's switches and partial factors.
void _Prepare_TStub_Tension(TStubTension* record, int common_material, int with_loads,
                            const SafetyFactors* safety_factors);
// 1 when the L-stub model applies (lstub_model with given lengths or the extended part).
int TStub_Uses_L_Stub(const TStubTension* record);
// The input block of the print list; nothing for a null record or list.
void Print_TStub_Tension_Input(const TStubTension* record, std::FILE* print_list, int detail);
// The note on joints with four bolts per row for a joint variant (1 flush, 0 extended, any other
// value none); nothing without a print list.
void Print_Four_Bolt_Note(int model, int joint_variant, std::FILE* print_list, int detail);

// The design tension resistance F_T,Rd (EN 1993-1-8 6.2.4, Table 6.2) with its derivation: prying
// test, modes 1 to 3 (standard or alternative method, backing plates), the L-stub, the limit of the
// welds to the beam tension flange; with loads the verification of the row forces and, with
// print_verdict, the closing lines. The caller sets e_min, m and the effective lengths first.
// Detail 0 writes the summary, weld and verification lines only (with quiet, the verification
// line only; an input error then gives 1 at once). An input error, missing partial factors, a γ
// of at most 0.001, a zero length or distance and, with a load, a resistance of at most 0.001 set
// bit 0 of result_flags and utilisation -1. 1 when bit 0 is set at the end.
// Four bolts per row take the resistance of the chosen calculation model (four_bolt_model).
int Calc_TStub_Tension(TStubTension* record, std::FILE* print_list, int detail, int quiet);

// The texts of the typified joints with four bolts per row ("B4" flush, "Ü4" extended; the null
// text for other variants) and the sources of the calculation models.
const char* Four_Bolt_Joint_Name(int joint_variant);
const char* Four_Bolt_Model_Source(int model);
