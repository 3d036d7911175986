// The crane rail on the top flange of a crane-runway girder: kind and size of the rail, its
// wear, its steel, its dimensions and section values, its connection to the girder (welds,
// high-strength bolts or clamps), an elastic rail pad, and the crane class S0 to S9. Lengths in
// mm, areas in mm², second moments in mm⁴.
//
// The record has no version line of its own: it stands inside the details section of the
// position file, whose version governs reading.
#pragma once

#include <cstdint>
#include <cstdio>

#include "connections/fastener.h"
#include "sections/material_record.h"

// Rail kinds.
inline constexpr int kRailFlatBar = 0;
inline constexpr int kRailFormA = 1;
inline constexpr int kRailFormF = 2;
inline constexpr int kRailSpecial = 3;
// Connections.
inline constexpr int kRailShearFixed = 1;
inline constexpr int kRailFloating = 2;

struct CraneRunway {
  std::int32_t rail_kind;  // 0 flat bar, 1 form A, 2 form F, 3 special rail given by its values
  std::int32_t rail_size;  // row of the rail table of the kind (form A and F)
  std::int32_t wear;       // 0 new, 1 worn by 12.5 %, 2 worn by 25 %
  MaterialRecord rail_steel;
  double head_width;       // b_k
  double foot_width;       // b_r; the width of a flat bar or a special rail
  double height;           // h of the new rail
  double worn_height;      // h_r after wear; the given height of a special rail
  double area;             // A_r after wear
  double i_y;              // I_y,r about the horizontal axis, after wear
  double i_z;              // I_z,r about the vertical axis, after wear
  double i_t;              // I_t,r after wear
  std::int32_t connection;  // 1 shear-fixed, 2 floating
  // Shear-fixed: 0 HV bolts, 1 continuous fillet welds, 2 intermittent, 3 intermittent staggered;
  // floating: 0 clamps with bolts.
  std::int32_t fixing;
  std::int32_t rail_pad;    // 1: the floating rail lies on an elastic pad
  double weld_throat;       // a_w
  double weld_length;       // l_w of one section of intermittent welds
  Fastener bolts;           // HV bolts through the rail foot, or the bolts of the clamps
  double bolt_edge_distance;  // e_s from the edge of the rail foot
  std::int32_t crane_class;   // 0 .. 9 for S0 .. S9
};

// Every field 0, connection shear-fixed, the rail steel's defaults and a reset bolt; gives the
// result of Init_Fastener.
int Init_Crane_Runway(CraneRunway* runway);
// The crane runway of a new position: a flat bar 50 × 30 mm worn by 25 %, shear-fixed with
// continuous fillet welds a_w = 5 mm, l_w = 60 mm, bolts M16 of class 8.8, e_s = 25 mm, crane
// class S2, with its section values.
void Set_Crane_Runway_Defaults(CraneRunway* runway);
// Copies every field; gives the result of Copy_Fastener (0 copied, 1 a pointer was null).
int Copy_Crane_Runway(const CraneRunway* source, CraneRunway* target);

// 0, or 1 when a write fails.
int Write_Crane_Runway(std::FILE* stream, const CraneRunway* runway);
// Reads the part of a details section of the version into an initialised record (fields a
// version lacks keep their values), then completes it with Calc_Rail_Section_Values. 0, or 1 on
// a short read, a negative rail size of a rail of form A or F, or a failed material or bolt read.
int Read_Crane_Runway(std::FILE* stream, CraneRunway* runway, int version);

// The "Kranbahn" block of the input protocol; nothing without a print list. With compact set the
// rail steel is left out. The fourth argument is not used; option goes on to the material and
// fastener prints.
void Print_Crane_Runway(const CraneRunway* runway, int compact, std::FILE* print_list, int unused,
                        int option);
