// The catalogue of circular hollow sections: 55 outer diameters, each with its run of the 38
// wall thicknesses (mm), as choice lists, and the link to the tube records of the old profile
// table, which are named "R<diameter>X<thickness>" (mm), as "R88.9X5" or "R88.9X5(K)".
#pragma once

inline constexpr int kTubeDiameterRows = 55;
inline constexpr int kTubeThicknesses = 38;

// Appends the 55 diameter texts to the prop-sheet option list; gives the last append's result.
int Fill_Tube_Diameter_List(int list, int colour);
// Appends the thickness texts of the row's run; gives the last append's result, 0 for a row
// outside the catalogue.
int Fill_Tube_Thickness_List(int row, int list, int colour);

// Keeps the row within 0 to 54 and the thickness index within the row's run; writes and gives
// the thickness's place within the run.
int Clamp_Tube_Selection(int* row, int* thickness, int* within);

// 1 for a name "R<diameter>X<thickness>" whose two values are in the catalogue (within 0.01),
// with the row, the place within the row's run and the thickness index; else 0 (-1 where not
// found).
int Parse_Tube_Profile_Name(const char* name, int* row, int* within, int* thickness);

// The name of the old table's record of the row and thickness index into name (at least 16
// bytes); " ??? " when there is none (no DATA, no table, no such record, a selection outside the
// catalogue). The tube records are the run of names "R" and a digit.
void Find_Tube_Profile_Name(int row, int thickness, char* name);
