/*
 * Holds the fastener tables and the look-ups that read them by row index. The row order is a
 * contract: the three size tables run in parallel, and the resistance routines test for fixed
 * class and size indices. Most look-ups check the index first and hand back the caller's own value
 * when it is outside the table, which lets user-defined sizes and classes use the same calls. The
 * hole and minimum-distance routines work on a fastener record instead and build on Hole_Diameter.
 */
#include "connections/bolt_tables.h"

#include <cstdio>
#include <numbers>

// Row numbers are used as literals elsewhere, for instance 0, 2 and 5 in Thread_Alpha and 6 as the
// last non-stainless class, so new rows cannot be inserted in between.
const StrengthClassRow kStrengthClasses[kStrengthClassCount] = {
    {4.6, 240, 400, 25}, {4.8, 320, 400, 14}, {5.6, 300, 500, 20}, {5.8, 400, 500, 10},
    {6.8, 480, 600, 8},  {8.8, 640, 800, 12}, {10.9, 900, 1000, 9}, {50, 210, 500, 0},
    {70, 450, 700, 0},   {80, 600, 800, 0},
};

// Row i must describe the same size as row i of both bolt set tables. The zeros below M12 are
// returned as they are: an oversize clearance asked for M10 gives 0, not the fallback.
const BoltSizeRow kBoltSizes[kBoltSizeCount] = {
    {5, 1, 0, 0, 0, 0.142},      {6, 1, 0, 0, 0, 0.201},     {8, 1, 0, 0, 0, 0.366},
    {10, 1, 0, 0, 0, 0.58},      {12, 1, 3, 4, 18, 0.843},   {16, 2, 4, 6, 24, 1.57},
    {20, 2, 4, 6, 30, 2.45},     {22, 2, 4, 6, 33, 3.03},    {24, 2, 6, 8, 36, 3.53},
    {27, 3, 8, 10, 40.5, 4.59},  {30, 3, 8, 10, 45, 5.61},   {36, 3, 8, 10, 54, 8.17},
};

const BoltSetRow kOrdinaryBoltSets[kBoltSizeCount] = {
    {8, 8.63, 1, 10, 3.5, 5.6},     {10, 10.89, 1.6, 12, 4, 6.1},  {13, 14.2, 1.6, 16, 5.3, 7.9},
    {16, 18.72, 2, 20, 6.4, 9.5},   {18, 20.88, 2.5, 24, 7.5, 12.2}, {24, 26.17, 3, 30, 10, 15.9},
    {30, 32.95, 3, 37, 12.5, 19},   {34, 35.72, 3, 39, 14, 20.2},  {36, 39.55, 4, 44, 15, 22.3},
    {41, 45.2, 4, 50, 17, 24.7},    {46, 50.85, 4, 56, 18.7, 26.4}, {55, 60.74, 5, 66, 22.5, 31.5},
};

// The first four rows repeat the ordinary ones, so an index fits both tables. From M12 on the
// widths differ: M16 has 27 mm across flats here and 24 mm in the ordinary set.
const BoltSetRow kLargeWidthBoltSets[kBoltSizeCount] = {
    {8, 8.63, 1, 10, 3.5, 5.6},     {10, 10.89, 1.6, 12, 4, 6.1},  {13, 14.2, 1.6, 16, 5.3, 7.9},
    {16, 18.72, 2, 20, 6.4, 9.5},   {22, 23.91, 3, 24, 7.5, 10.8}, {27, 29.56, 4, 30, 10, 14.8},
    {32, 35.03, 4, 37, 12.5, 18},   {36, 39.55, 4, 39, 14, 19.4},  {41, 45.2, 4, 44, 15, 21.5},
    {46, 50.85, 5, 50, 17, 23.8},   {50, 55.37, 5, 56, 18.7, 25.6}, {60, 66.44, 6, 66, 22.5, 31},
};

const FastenerSteelRow kRivetSteels[2] = {{"USt 36", 205, 330, 0}, {"RSt 38", 225, 370, 0}};
// The trailing blanks belong to the returned text, so a comparison with the trimmed name fails.
const FastenerSteelRow kPinSteels[2] = {{"Festigkeitsklasse 4.8", 340, 420, 0},
                                        {"S235J2 + C450        ", 350, 450, 0}};
const FastenerSteelRow kAnchorSteels[2] = {{"B500A", 500, 525, 25}, {"B500B", 500, 525, 50}};

// The kind of hole is the index, so the order must follow the kHole values.
const double kSlipFactorByHole[6] = {1.0, 0.85, 0.85, 0.76, 0.7, 0.63};

// The letter C appears twice, with 0.30 at index 2 and 0.35 at index 4; only the index identifies
// a row.
const FrictionClassRow kFrictionClasses[kFrictionClassCount] = {
    {"A", 0.50}, {"B", 0.40}, {"C", 0.30}, {"D", 0.20}, {"C", 0.35}};

namespace {

// Does not check the index; callers must test it with Is_Bolt_Size_Index first.
const BoltSetRow& Set_Row(int index, int large) {
  return large && index >= kFirstLargeWidthSize ? kLargeWidthBoltSets[index]
                                                : kOrdinaryBoltSets[index];
}

const char* Steel_Name(const FastenerSteelRow (&rows)[2], int index) {
  return index >= 0 && index < 2 ? rows[index].name : "";
}

// Relies on the slotted kinds having consecutive values between these two.
bool Is_Slotted(int kind_of_hole) {
  return kind_of_hole >= kHoleShortSlotTransverse && kind_of_hole <= kHoleLongSlotInLine;
}

}  // namespace

// Slotted holes take the nominal clearance like normal ones. An M16 bolt with the table clearances
// has 16 + 2 = 18 mm, or 16 + 4 = 20 mm in an oversize hole.
double Hole_Diameter(const Fastener* f) {
  if (!f) return 0.0;
  if (f->kind == kFastenerRivet) return f->bore_diameter;
  if (f->kind_of_hole == kHoleOversize) return f->d + f->large_clearance;
  return f->d + f->nominal_clearance;
}

double Slip_Factor_Of_Hole(int kind_of_hole) {
  return kind_of_hole >= 0 && kind_of_hole < 6 ? kSlipFactorByHole[kind_of_hole] : 0.0;
}

double Friction_Coefficient(int friction_class) {
  return friction_class >= 0 && friction_class < kFrictionClassCount
             ? kFrictionClasses[friction_class].mu
             : 0.0;
}

const char* Format_Strength_Class(int index) {
  static char text[16];
  text[0] = '\0';
  if (Is_Strength_Class_Index(index))
    std::snprintf(text, sizeof text, index <= 6 ? "%.1lf" : "%.0lf", kStrengthClasses[index].value);
  return text;
}

const char* Format_Bolt_Size(int index) {
  static char text[16];
  text[0] = '\0';
  if (Is_Bolt_Size_Index(index)) std::snprintf(text, sizeof text, "M%.0lf", kBoltSizes[index].d);
  return text;
}

const char* Format_Rivet_Steel(int index) { return Steel_Name(kRivetSteels, index); }
const char* Format_Pin_Material(int index) { return Steel_Name(kPinSteels, index); }
const char* Format_Anchor_Steel(int index) { return Steel_Name(kAnchorSteels, index); }

double Get_Bolt_Yield_Strength(int index, double value) {
  return Is_Strength_Class_Index(index) ? kStrengthClasses[index].f_yb : value;
}

double Get_Bolt_Tensile_Strength(int index, double value) {
  return Is_Strength_Class_Index(index) ? kStrengthClasses[index].f_ub : value;
}

// The 0 in the table's stainless rows is never returned. Class 70 with d = 16 mm and a length of
// 80 mm gives 100 · 0.4 · 16 / 80 = 8 percent.
double Get_Class_Fracture_Elongation(int index, double d, double length, double value) {
  if (index >= 0 && index <= 6) return kStrengthClasses[index].fracture_elongation;
  static const double kStainless[3] = {0.6, 0.4, 0.3};
  if (index >= 7 && index <= 9 && length > 0.001) return 100.0 * kStainless[index - 7] * d / length;
  return value;
}

// The flags are tested in a fixed order: fit wins over oversize, and oversize over two_mm. An
// unknown size returns the fallback even for a fit bolt.
double Get_Hole_Clearance(int index, double value, int fit, int two_mm, int oversize) {
  if (!Is_Bolt_Size_Index(index)) return value;
  if (fit) return 0.0;
  if (oversize) return kBoltSizes[index].clearance_oversize;
  if (two_mm) return 2.0;
  return kBoltSizes[index].clearance_normal;
}

double Get_Shank_Diameter(int index, double value, int fit) {
  if (!Is_Bolt_Size_Index(index)) return value;
  return kBoltSizes[index].d + (fit ? 1.0 : 0.0);
}

double Get_Shank_Area(int index, double value, int fit) {
  // This check must come first: value is an area here, and Get_Shank_Diameter would hand it back
  // as a diameter. A fit M16 has 17 mm and thus 227 mm² instead of 201 mm².
  if (!Is_Bolt_Size_Index(index)) return value;
  const double d = Get_Shank_Diameter(index, value, fit);
  return std::numbers::pi * d * d / 4.0;
}

double Get_Stress_Area(int index, double value) {
  // The table holds cm²: 1.57 for M16 becomes 157 mm².
  return Is_Bolt_Size_Index(index) ? kBoltSizes[index].stress_area_cm2 * 100.0 : value;
}

double Get_Width_Across_Flats(int index, double value, int large) {
  return Is_Bolt_Size_Index(index) ? Set_Row(index, large).s : value;
}
double Get_Width_Across_Corners(int index, double value, int large) {
  return Is_Bolt_Size_Index(index) ? Set_Row(index, large).e : value;
}
double Get_Washer_Thickness(int index, double value, int large) {
  return Is_Bolt_Size_Index(index) ? Set_Row(index, large).t_p : value;
}
double Get_Washer_Diameter(int index, double value, int large) {
  return Is_Bolt_Size_Index(index) ? Set_Row(index, large).d_p : value;
}
double Get_Head_Height(int index, double value, int large) {
  return Is_Bolt_Size_Index(index) ? Set_Row(index, large).t_k : value;
}
double Get_Nut_Height(int index, double value, int large) {
  return Is_Bolt_Size_Index(index) ? Set_Row(index, large).t_m : value;
}

double Min_End_Distance(const Fastener* fastener) {
  if (!fastener) return 0.0;
  // For M16 with 2 mm clearance a slot needs 1.5 · 18 = 27 mm, a round hole 1.2 · 18 = 21.6 mm.
  if (Is_Slotted(fastener->kind_of_hole))
    return 1.5 * (fastener->d + fastener->nominal_clearance);
  return 1.2 * Hole_Diameter(fastener);
}

double Min_Edge_Distance(const Fastener* fastener) { return Min_End_Distance(fastener); }

// Ignores the slot rule of Min_End_Distance, so a slotted hole gets the factor 1.2 here.
double Min_Edge_Distance_Plain(const Fastener* fastener) {
  return fastener ? 1.2 * Hole_Diameter(fastener) : 0.0;
}

double Min_Spacing_P1(const Fastener* fastener) {
  return fastener ? 2.2 * Hole_Diameter(fastener) : 0.0;
}

// For the same 18 mm hole this gives 43.2 mm, against 39.6 mm from Min_Spacing_P1.
double Min_Spacing_P2(const Fastener* fastener) {
  return fastener ? 2.4 * Hole_Diameter(fastener) : 0.0;
}
