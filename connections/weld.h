// The geometry of one weld to EN 1993-1-8: its kind, throat, length, the opening angle of the
// joint and the hole or slot of slot and plug welds, with the two length rules every weld check
// uses. Lengths in mm, angles in degrees.
//
// Stored form (record version 3): a version line, one line " kind a d l full-penetration 0 θ l_w
// full-length penetration", and a reserved line " 0 0 0 0.0".
#pragma once

#include <cstdint>
#include <cstdio>

inline constexpr int kWeldVersion = 3;

// Kinds of weld; any other value is no weld the checks know.
inline constexpr int kWeldFillet = 0;  // "Kehlnaht"
inline constexpr int kWeldSlot = 1;    // "Schlitznaht": a fillet weld all round in a hole or slot
inline constexpr int kWeldButt = 2;    // "Stumpfnaht"
inline constexpr int kWeldPlug = 3;    // "Lochschweißung"

struct Weld {
  std::int32_t kind;
  double a;            // throat thickness
  double penetration;  // penetration depth of a deep-penetration fillet weld; 0: none
  double l_w;          // weld length (fillet and butt welds)
  double theta;        // opening angle of the joint; 90 for a T-joint; butt weld: 0 in line
  double d;            // hole diameter or slot width (slot and plug welds)
  double l;            // hole or slot length; d for a circular hole
  std::int32_t full_penetration;  // butt weld: 1 fully penetrated, 0 partially
  std::int32_t full_length;       // fillet weld: 1 full size over its whole length, no end craters
};

// Kind 0, every length and switch 0, θ = 90. Nothing for a null record.
void Init_Weld(Weld* weld);
// A fillet weld a = 4, l_w = 130, θ = 90, full length; then Check_Weld_Throat with unknown
// thicknesses, which only normalises θ. Gives that check's result (0 for a null record).
int Set_Weld_Defaults(Weld* weld);
// Init_Weld on the target, then every field of the source when there is one.
void Copy_Weld(const Weld* source, Weld* target);
// 1 when both exist, kind and both switches agree and every length and θ differ by at most 0.01.
int Compare_Weld(const Weld* a, const Weld* b);

// 0 on success, 1 for a null argument or a failed write.
int Write_Weld(std::FILE* stream, const Weld* weld);
// Reads versions 0 to 3 over the record; a field the version lacks becomes 0. 0 on success, 1 for
// a null argument, a short read or a refused version (the record keeps what was read).
int Read_Weld(std::FILE* stream, Weld* weld);

// The effective length l_eff in mm: 2 (l - d) of a slot weld, l of a plug weld, l_w of a fillet
// weld with full length and of a butt weld, l_w - 2a of any other fillet weld (not bounded below);
// 0 for l_w below 0.001, a null record or an unknown kind. With a print list one line.
double Calc_Effective_Weld_Length(const Weld* weld, std::FILE* print_list);
// 1 when a fillet weld or a partially penetrated butt weld of that l_eff carries no load
// (l_eff < 30 mm or l_eff < 6a); 0 for l_eff below 0.001 and every other weld. With a print list
// the 30 mm line (always with print_always, else when violated) and the 6a line (when violated,
// or with print_always), marked by violet notes, which are no failures.
int Check_Effective_Weld_Length(int kind, int full_penetration, double a, double l_eff,
                                std::FILE* print_list, const char* prefix, int print_always);
