// The standard data of bolts, rivets, pins and anchor bolts: strength classes, the twelve sizes
// M5 to M36 with clearances, stress areas and the head, nut and washer dimensions of ordinary
// and of large-width (high-strength) bolt sets, the rivet, pin and anchor steels, the slip
// factors by hole kind and the friction classes. Beside them the short routines that turn an
// index into a print text or a table value.
#pragma once

#include "connections/fastener.h"

inline constexpr int kStrengthClassCount = 10;  // 4.6 .. 10.9, then the stainless 50, 70, 80
inline constexpr int kBoltSizeCount = 12;       // M5 .. M36
inline constexpr int kFirstLargeWidthSize = 4;  // large-width sets from M12
inline constexpr int kFrictionClassCount = 5;
inline constexpr int kFirstStainlessClass = 7;  // 50, 70, 80

inline bool Is_Strength_Class_Index(int index) { return index >= 0 && index < kStrengthClassCount; }
inline bool Is_Bolt_Size_Index(int index) { return index >= 0 && index < kBoltSizeCount; }
inline bool Is_Stainless_Class(int index) {
  return index >= kFirstStainlessClass && index < kStrengthClassCount;
}

struct StrengthClassRow {
  double value;  // 4.6 .. 10.9, 50, 70, 80
  double f_yb;
  double f_ub;
  double fracture_elongation;  // 0 for the stainless classes (depends on the bolt length)
};

struct BoltSizeRow {
  double d;
  double clearance_normal;
  double clearance_oversize;  // 0 below M12
  double short_slot;          // excess length of a short slotted hole; 0 below M12
  double long_slot;           // of a long slotted hole; 0 below M12
  double stress_area_cm2;     // A_s in cm²; readers multiply by 100
};

struct BoltSetRow {
  double s;    // width across flats
  double e;    // width across corners
  double t_p;  // washer thickness
  double d_p;  // washer diameter
  double t_k;  // head height
  double t_m;  // nut height
};

struct FastenerSteelRow {
  const char* name;
  double f_y;
  double f_u;
  double fracture_elongation;  // anchor steels only
};

struct FrictionClassRow {
  const char* letter;
  double mu;
};

extern const StrengthClassRow kStrengthClasses[kStrengthClassCount];
extern const BoltSizeRow kBoltSizes[kBoltSizeCount];
extern const BoltSetRow kOrdinaryBoltSets[kBoltSizeCount];
extern const BoltSetRow kLargeWidthBoltSets[kBoltSizeCount];  // rows below M12 = ordinary rows
extern const FastenerSteelRow kRivetSteels[2];
extern const FastenerSteelRow kPinSteels[2];
extern const FastenerSteelRow kAnchorSteels[2];
extern const double kSlipFactorByHole[6];  // k_s of EN 1993-1-8, Table 3.6
extern const FrictionClassRow kFrictionClasses[kFrictionClassCount];

// Designations: each writes into a static buffer of its own that the next call of the same
// routine overwrites; an index out of range gives the empty text.
const char* Format_Strength_Class(int index);  // "4.6" .. "10.9", "50", "70", "80"
const char* Format_Bolt_Size(int index);       // "M5" .. "M36"
const char* Format_Rivet_Steel(int index);     // "USt 36", "RSt 38"
const char* Format_Pin_Material(int index);    // "Festigkeitsklasse 4.8", "S235J2 + C450" + blanks
const char* Format_Anchor_Steel(int index);    // "B500A", "B500B"

// Table look-ups: the value for the index, or the fallback value for an index out of range.
double Get_Bolt_Yield_Strength(int index, double value);
double Get_Bolt_Tensile_Strength(int index, double value);
// Classes 4.6 .. 10.9: the table value; the stainless classes with a length above 0.001 mm:
// 100·c·d/length with c 0.6, 0.4, 0.3; otherwise the value.
double Get_Class_Fracture_Elongation(int index, double d, double length, double value);
// 0 for a fit bolt, else the oversize clearance, 2 mm with two_mm, or the normal clearance.
double Get_Hole_Clearance(int index, double value, int fit, int two_mm, int oversize);
double Get_Shank_Diameter(int index, double value, int fit);  // d, + 1 mm for a fit bolt
double Get_Shank_Area(int index, double value, int fit);      // π d²/4 of that diameter
double Get_Stress_Area(int index, double value);              // A_s in mm²
// Dimensions of the size; from the large-width set when large is set and the size is M12 or
// larger.
double Get_Width_Across_Flats(int index, double value, int large);
double Get_Width_Across_Corners(int index, double value, int large);
double Get_Washer_Thickness(int index, double value, int large);
double Get_Washer_Diameter(int index, double value, int large);
double Get_Head_Height(int index, double value, int large);
double Get_Nut_Height(int index, double value, int large);

// The hole d0: a rivet's bore diameter, else d plus the oversize clearance for an oversize hole
// and d plus the nominal clearance otherwise. 0 for a null record.
double Hole_Diameter(const Fastener* fastener);
// k_s of the hole kind and μ of the friction class; 0 outside the tables.
double Slip_Factor_Of_Hole(int kind_of_hole);
double Friction_Coefficient(int friction_class);

// Minimum distances; d0 is a rivet's bore diameter, else d plus the oversize clearance for an
// oversize hole and d plus the nominal clearance otherwise. 0 for a null record.
double Min_End_Distance(const Fastener* fastener);   // 1.2 d0; slotted holes 1.5 (d + Δd)
double Min_Edge_Distance(const Fastener* fastener);  // the same
double Min_Edge_Distance_Plain(const Fastener* fastener);  // 1.2 d0
double Min_Spacing_P1(const Fastener* fastener);           // 2.2 d0
double Min_Spacing_P2(const Fastener* fastener);           // 2.4 d0
