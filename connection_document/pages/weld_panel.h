// The input block of one weld on a page of the connection document, its field callbacks, the
// quiet normalisation of a weld, and the pixel drawing of a welded joint in section.
#pragma once

struct Weld;

// Weld panel modes: 0 the full panel; a negative mode the compact layout (then as 1); other
// values restrict the panel:
inline constexpr int kWeldPanelNoLength = 0x01;         // with 0x04 or 0x08 as well
inline constexpr int kWeldPanelButtChoice = 0x02;       // kinds fillet and butt; angle row
inline constexpr int kWeldPanelNoFullThroat = 0x04;     // no length, no throat of a full butt weld
inline constexpr int kWeldPanelPartialButt = 0x08;      // butt welds only partially penetrated
inline constexpr int kWeldPanelRightAngles = 0x20;      // a fillet weld only at 90 degrees

// Adds the rows of the weld (kind, penetration of a butt weld, hole or slot, length, throat,
// penetration of a fillet weld, opening angle) to the scroll view from (x, *y) on, with the row
// step and the radio step; *y comes back below the last row and the pointer is returned. The
// index text (or none) stands beside every symbol. With the enabled flag 0 the rows are only
// shown. The integer `unused` is ignored.
int* Add_Weld_Type_Panel(Weld* weld, int view, int x, int* y, int row_step, int radio_step,
                         int unused, int enabled, int mode, const char* index_text);

// Change callbacks of the panel's fields.
double* _Clamp_Weld_Throat(double* value);   // a negative throat becomes positive
double* _Clamp_Butt_Angle(double* value);    // below 0.1 or above 179: 0
double* _Snap_Right_Angle(double* value);    // below 0.1: 0, else 90
double* _Clamp_Fillet_Angle(double* value);  // below 0.1: 0, else within 60 .. 120

// The weld-throat check without plate thicknesses, print list or messages: it only normalises
// the opening angle (90 for a fillet weld below 0.1 and for every slot and plug weld).
void _Check_Weld_Throat_Quietly(Weld* weld);

// One weld in section (pixels): the root at (x, y), the base along the surface (mirrored: to the
// left), the apex `height` above it, moved back by the offset; upright: the base runs downward
// (mirrored upward) along a joint between plates in line. Kinds 0 (fillet) and 2 (butt) only.
// Labelled: the throat "a" as a dimension (a fillet weld to the point label dx, dy before the
// base's end when both are positive, else to the face's middle); a butt weld also with extension
// lines unless `no_extension_lines` is set.
void _Draw_Weld_Triangle(int x, int y, int base, int height, int apex_offset, int label_dx,
                         int label_dy, int mirrored, int kind, int no_extension_lines,
                         int line_width, int upright, int labelled);
// The plates of a welded joint (pixels, angle in radians): plate 1 below y, plate 2 on it (on the
// filler plate) at the angle, the middle of its foot at x; in line: the left plate left of x, the
// right one right of it, both from y downward. Labelled with their thickness dimensions "t<n>",
// else the texts "t<n>" in the plates.
void _Draw_Weld_Plates(int x, int y, int a, int leg, int filler_overhang, int plate1_overhang,
                       int plate2_height, int filler_thickness, int left_thickness,
                       int right_thickness, int left_number, int right_number, double angle,
                       int line_width, int in_line, int labelled);
// The welds of the joint that _Draw_Weld_Plates drew (pixels, angle in radians of the left toe):
// size a, penetration e, thickness t of plate 2 (of the thinner plate in line), the filler
// thickness and the reach of a fillet weld's leg on plate 2; side 0 both, 1 left, 2 right.
void _Draw_Weld_Seams(int x, int y, int a, int e, int t, int filler_thickness, int reach, int kind,
                      int full_penetration, int side, double angle, int line_width, int labelled);
