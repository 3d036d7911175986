// One connecting element of EN 1993-1-8: a bolt, a rivet, an injection bolt, a pin or an anchor
// bolt, with its strength, size, hole, washers, preload and countersinking, and the dimensions
// that follow from the bolt tables (bolt_tables.h). The record carries its own steel for rivets,
// pins and anchor bolts of an own steel. Lengths in mm, areas in mm², strengths in N/mm², forces
// in N.
//
// Stored form (record version 9): a version line, one line of the 37 stored fields in the order
// of the struct, the material record, and a reserved line " 0 0.0 0.0 0". The fields behind
// `two_mm_clearance` are held in memory only.
#pragma once

#include <cstdint>
#include <cstdio>

#include "sections/material_record.h"

inline constexpr int kFastenerVersion = 9;

// Kinds of fastener; 5 and more are invalid.
inline constexpr int kFastenerBolt = 0;
inline constexpr int kFastenerRivet = 1;
inline constexpr int kFastenerInjectionBolt = 2;
inline constexpr int kFastenerPin = 3;
inline constexpr int kFastenerAnchorBolt = 4;

// Kinds of hole.
inline constexpr int kHoleNormal = 0;
inline constexpr int kHoleOversize = 1;
inline constexpr int kHoleShortSlotTransverse = 2;
inline constexpr int kHoleShortSlotInLine = 3;
inline constexpr int kHoleLongSlotTransverse = 4;
inline constexpr int kHoleLongSlotInLine = 5;

// material_index 2: the record's own steel.
inline constexpr int kFastenerOwnSteel = 2;

struct Fastener {
  // Stored, in this order.
  std::int32_t kind;
  std::int32_t class_index;     // strength class: 0 4.6 .. 6 10.9, 7 50, 8 70, 9 80 (stainless)
  std::int32_t slip_resistant;  // 1: slip-resistant, controlled preload (categories B and C)
  std::int32_t kind_of_hole;
  double countersink_head_depth;  // t_k,s; 0: head not countersunk
  std::int32_t large_width_across_flats;  // 1: high-strength bolt set (second column set)
  std::int32_t fit_bolt;        // 1: shank d + 1 mm, no clearance
  std::int32_t size_index;      // 0 M5 .. 11 M36
  std::int32_t own_strength;    // 1: f_yb and f_ub given by the user
  std::int32_t own_size;        // 1: size not standardised, dimensions given by the user
  double f_yb;
  double f_ub;
  double d;                     // shank diameter
  double nominal_clearance;     // Δd; hole d0 = d + Δd
  double bore_diameter;         // hole d0 of a rivet or a pin
  double area;                  // gross shank area A
  double stress_area;           // A_s
  double width_across_flats;    // d_s of the head (of the nut for anchor bolts)
  double width_across_corners;  // d_e of the head (of the nut for anchor bolts)
  double washer_thickness;      // t_p
  double washer_diameter;       // d_p
  double head_height;           // t_k (anchor bolts: nut height)
  double nut_height;            // t_m
  double resin_strength;        // f_b,resin of an injection bolt
  double large_clearance;       // oversize hole: Δd_groß; slotted hole: hole length - d
  double pin_diameter;
  std::int32_t pin_replaceable;
  std::int32_t material_index;  // rivet, pin or anchor steel 0 or 1; 2 own steel
  std::int32_t countersunk;
  double countersink_nut_depth;      // t_m,s; 0: nut side not countersunk
  double countersunk_head_diameter;  // mean diameter of a countersunk head
  double fracture_elongation;        // ε_ub
  double preload;                    // given F_p,C of a slip-resistant bolt; 0: computed
  std::int32_t washer_sides;         // 1 under the nut only, 2 under head and nut
  std::int32_t threaded_hole;        // 1: screwed into a threaded hole (anchor bolts: embedded)
  double thread_engagement;          // Δe (anchor bolts: embedment depth)
  std::int32_t two_mm_clearance;     // 1: 2 mm clearance for an M12 bolt

  // Held in memory only.
  MaterialRecord material;           // own steel, and the strengths of rivets and pins
  std::int32_t preload_class_index;  // class used for the preload rules
  std::int32_t table_size_index;     // size row used for tolerances
  std::int32_t preloaded;            // 1: the bolt is preloaded
};

// Every field 0 (bolt of class 4.6, size M5, normal hole, all switches off), then the material's
// defaults; gives the result of Default_Material (0 for a null record).
int Init_Fastener(Fastener* fastener);
// Copies every field, the memory-only ones included; nothing when either pointer is null.
// Gives 0 when copied, 1 when nothing was done.
int Copy_Fastener(const Fastener* source, Fastener* target);
// 1 when both are given, the stored integers (except washer_sides) agree, every stored real agrees
// within 0.01 and the materials agree; else 0. The memory-only fields are not compared.
int Same_Fastener(const Fastener* a, const Fastener* b);

// 0 on success, 1 for a null argument or a failed write.
int Write_Fastener(std::FILE* stream, const Fastener* fastener);
// Reads versions 0 to 9 over the record's present values (the caller resets it first); 0 on
// success, 1 for a null argument, a short read, a refused version or a failed material read.
int Read_Fastener(std::FILE* stream, Fastener* fastener);
