// One flat plate (a rib, a connecting plate) with its design resistances in tension, compression
// and shear to EN 1993-1-1 6.2, with the plate's own partial factors γ_M0 and γ_M2. Lengths in mm,
// forces in N.
//
// Stored form (record version 5): a version line; " tension compression shear class"; " b_net b
// t 0 γ_M0 γ_M2"; the material; " standard-factors b_eff"; a reserved " 0 0.000000 0 0 0".
#pragma once

#include <cstdint>
#include <cstdio>

#include "sections/material_record.h"

inline constexpr int kPlateCheckVersion = 5;

struct PlateCheck {
  std::int32_t standard_factors;  // 1: γ_M0 and γ_M2 follow the active national annex
  double gamma_M0;                // gross section
  double gamma_M2;                // net section
  double t;
  double b;                       // gross width
  MaterialRecord material;        // its current f_y and f_u are used
  std::int32_t tension;           // 1: determine the tension resistance
  std::int32_t compression;
  std::int32_t shear;
  double b_net;                   // net width after the deduction of holes
  std::int32_t section_class;     // 1 .. 4 in compression
  double b_eff;                   // effective width in compression, class 4

  // Results.
  double N_t_Rd;
  double N_c_Rd;
  double V_Rd;
};

// Standard factors 1, every number and switch 0, the material at Default_Material.
void Init_Plate_Check(PlateCheck* check);
PlateCheck* Clear_Plate_Check_Results(PlateCheck* check);
// With standard factors: γ_M0 and γ_M2 from the EN 1993 block of the active annex.
void Apply_Plate_Check_Factors(PlateCheck* check);
// Tension and shear on, compression off, t = 8, b = 280, b_net = b_eff = 236, class 1, S235, the
// factors from the annex.
void Set_Plate_Check_Defaults(PlateCheck* check);
// 1 on an input error: t or b below 0.01; with compression a class outside 1 .. 4; with tension or
// shear b_net above b; a partial factor of at most 0.001 that a resistance divides by; the
// material for the thickness. b_eff above b is lowered to b. The third argument has no effect.
int Check_Plate_Input(PlateCheck* check, std::FILE* print_list, int, int message_flag);
// The resistances of the active parts with their derivation; 1 when one of them is not positive
// (the others are still determined). A partial factor the resistance would divide by that is at
// most 0.001 (0.01 for the net section) gives that resistance 0.
int Calc_Plate_Check(PlateCheck* check, std::FILE* print_list, int detail);
// Initialises the target and copies every input field; the results stay 0.
void Copy_Plate_Check(const PlateCheck* source, PlateCheck* target);
int Write_Plate_Check(std::FILE* stream, const PlateCheck* check);
// Reads versions 0 to 5 over the record, then the silent input check; 0 on success, 1 for a null
// argument, a short read or a refused version.
int Read_Plate_Check(std::FILE* stream, PlateCheck* check);
void Print_Plate_Check_Input(const PlateCheck* check, std::FILE* print_list, int material_flags);
