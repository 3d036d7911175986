// One plate of a detail: its material followed by thickness, width (the diameter of a round
// plate) and length, in mm. A set of flag bits tells which dimensions matter; the same bits
// select what Check_Plate verifies and what Print_Plate shows.
#pragma once

#include <cstdio>

#include "sections/material_record.h"

inline constexpr int kPlateRecordVersion = 0;

// Flag bits of Check_Plate and Print_Plate.
inline constexpr int kPlateMaterial = 0x1;        // check or print the material
inline constexpr int kPlatePrintBetaW = 0x2;      // print β_w with the material
inline constexpr int kPlatePrintE = 0x4;          // print E with the material
inline constexpr int kPlateLength = 0x10;
inline constexpr int kPlateWidth = 0x20;
inline constexpr int kPlateThickness = 0x40;
inline constexpr int kPlateRound = 0x100;         // the width is the diameter
inline constexpr int kPlateConcrete = 0x200;      // the material is a concrete grade (print)

struct PlateRecord {
  MaterialRecord material;  // first, so that a plate can stand where a material is expected
  double t;
  double b;
  double l;
};

void Init_Plate(PlateRecord* plate);
// 0 when the plate is usable, 1 on an input error (written into the print list and, with the
// message flag, shown in a message box, named by the label).
int Check_Plate(PlateRecord* plate, std::FILE* print_list, int message_flag, int flags,
                const char* label);
void Copy_Plate(const PlateRecord* source, PlateRecord* target);
int Same_Plate(const PlateRecord* a, const PlateRecord* b);
int Write_Plate(std::FILE* stream, const PlateRecord* plate);
int Read_Plate(std::FILE* stream, PlateRecord* plate);
// Without own material values: a thickness above 80.1 mm asks for own values (message box with
// the message flag, own values switched on, 1); above 80 mm up to 80.1 mm becomes 80 mm.
int Limit_Plate_Thickness(PlateRecord* plate, const char* label, int message_flag);
// One input line of the plate, then its material.
void Print_Plate(const PlateRecord* plate, std::FILE* print_list, int flags,
                 int computational_parameters, const char* label);
