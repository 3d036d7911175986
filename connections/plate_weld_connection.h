// The weld component between two plates: one weld joining plate 1 and plate 2, on both faces or
// on one, optionally over a filler plate, with its own γ_M2. Its resistance comes from the welded
// connection check without design forces.
//
// Stored form (record version 4): a version line; " γ_M2 side filler t_p"; the weld; both plates;
// " standard-factor method"; a reserved " 0 0"; an empty profile record.
#pragma once

#include <cstdint>
#include <cstdio>

#include "connections/weld.h"
#include "sections/plate_record.h"

inline constexpr int kPlateWeldConnectionVersion = 4;

struct PlateWeldConnection {
  std::int32_t standard_factor;  // 1: γ_M2 follows the active national annex
  double gamma_M2;
  Weld weld;
  PlateRecord plate_1;
  PlateRecord plate_2;
  std::int32_t filler;  // 1: a filler plate between the plates
  double t_p;
  std::int32_t side;    // 0 welds on both faces; 1 or 2 one weld
  std::int32_t method;  // 0 simplified, 1 directional method

  // Results.
  double F_w_Rd;  // N for the whole weld when l_w > 0.001, else N/m; both faces together
  double f_1w_d;  // directional method, doubled for a two-sided fillet weld (N/mm²)
  double f_2w_d;
  std::int32_t calculation_off;  // 1: nothing is calculated and no result is taken
};

// Standard factor 1, γ_M2 0, Init_Weld, both plates Init_Plate, every switch and number 0.
void Init_Plate_Weld_Connection(PlateWeldConnection* connection);
PlateWeldConnection* Clear_Plate_Weld_Results(PlateWeldConnection* connection);
// With the standard factor: γ_M2 from the EN 1993 block of the active annex.
void Apply_Plate_Weld_Factor(PlateWeldConnection* connection);
// The default weld (fillet, a = 4, l_w = 130, full length) between plates of 13 and 20 mm of S235
// on both faces, simplified method, no filler, γ_M2 from the annex.
void Set_Plate_Weld_Defaults(PlateWeldConnection* connection);
// The throat rules and both plates; 1 when any reports an error.
int Check_Plate_Weld_Input(PlateWeldConnection* connection, std::FILE* print_list,
                           int print_always, int message_flag);
// The component's resistance (the directional strengths or F_w,Rd); 1 on an error: a check that
// failed, a strength or resistance not positive, a throat below the one required over a filler
// plate. With calculation off nothing is calculated and the result is 0.
int Calc_Plate_Weld_Connection(PlateWeldConnection* connection, std::FILE* print_list, int detail);
// Initialises the target and copies every input field, the weld and both plates; results 0.
void Copy_Plate_Weld_Connection(const PlateWeldConnection* source, PlateWeldConnection* target);
int Write_Plate_Weld_Connection(std::FILE* stream, const PlateWeldConnection* connection);
// Reads versions 0 to 4 over the record; 0 on success, 1 for a null argument, a short read, a
// refused version or a failing sub-record.
int Read_Plate_Weld_Connection(std::FILE* stream, PlateWeldConnection* connection);
void Print_Plate_Weld_Input(const PlateWeldConnection* connection, std::FILE* print_list,
                            int material_flags);
