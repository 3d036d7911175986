// The rails of form A and form F: nominal dimensions and the section values of the new rail and
// of the rail worn by 12.5 % and 25 %, and the routine that brings a crane runway into a
// consistent state with them.
#pragma once

#include "position/crane_runway_records/crane_runway.h"

inline constexpr int kARailCount = 7;  // A45 .. A150
inline constexpr int kFRailCount = 2;  // F100, F120

// The head width of row index of the A table (45 .. 150); 0 outside 0 to 6.
double Get_A_Rail_Size(int index);
// The width of row index of the F table (100, 120); 0 outside 0 to 1.
double Get_F_Rail_Size(int index);
// The table height of the rail of the kind and size, the size first limited to the table from
// above; 0 for another kind or a negative size.
double Rail_Table_Height(int rail_kind, int rail_size);

// Limits the connection code and the bolt distance, completes the dimensions from the tables and
// sets the worn height, area, second moments and torsion constant for the wear. A rail of form A
// or F with a negative size has no table row: its dimensions and section values become 0 (the
// input check refuses the size). A flat bar or special rail keeps its given width, also one
// below 30 mm, which the input check refuses.
void Calc_Rail_Section_Values(CraneRunway* runway);
