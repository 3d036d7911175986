// The pages of the main window's registers: general input (1), detail input (2), the notch
// points or the ultimate-state loads (3), the loads (4) and the empty page (5), with the requests
// their buttons leave behind (export, import, the note about the buckling result file).
#pragma once

// Each builder takes the view and the page's rectangle (x, y to right, bottom).
void Build_Register1_Page(int view, int x, int y, int right, int bottom);
void Build_Register2_Page(int view, int x, int y, int right, int bottom);
void Build_Register3_Page(int view, int x, int y, int right, int bottom);
void Build_Register4_Page(int view, int x, int y, int right, int bottom);
void Build_Empty_Page(int view, int x, int y, int right, int bottom);

// Runs the pending requests of the pages; 1 after an import of the position, else 0.
int Handle_Page_Actions();

// The painter of the note about the result file: four lines from (x, *y); *y moves down by 72.
void Paint_Result_File_Note(int view, int x, int* y, const int* data);

// The utilisation text of the load pages: "%.3lf" followed by the verdict, "XXXXXX" above 999.9.
// The colour to show it in comes back in *colour.
const char* Utilisation_Text(double value, int* colour);
