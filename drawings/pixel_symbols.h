// Small screen symbols on the pixel graphics of the GUI library, and the rounding of model lengths
// into pixels. Pixels of the current drawing surface, x to the right, y downward. A symbol that
// changes the drawing colour sets the previous one back, unless said otherwise; a negative colour
// means none.
//
// Angles of arrows, arrow heads and arcs point from the reference point along the screen
// direction (-cos a, +sin a): 0 to the left, pi/2 downward.
#pragma once

// sign(v) floor(|v| + 5/9), the sign of 0 counting as +1: a fraction of 4/9 or more rounds away
// from zero; held within the range of Checked_Pixel (base/toollib/pixel_coordinates.h), 0 for a
// value that is not a number.
int Round_Coordinate(double v);
// In place of a sketch whose input the input check refuses: two red lines at the area's top
// left, "Fehler in den Eingabedaten" and "siehe Druckliste", in the fixed font; the drawing
// colour is left black.
void Draw_Sketch_Input_Error(int x1, int y1);
// 0, 1 or -1 when v lies within 0.001 of them, else v.
double Snap_Unit_Value(double v);
// A regular polygon of n corners (at most 64) around (x, y), corner 0 at (x + r, y): filled in
// `fill` when it is not negative, outlined `width` thick in `line` when both are not negative.
void Draw_Pixel_Polygon(int x, int y, int r, int n, int fill, int width, int line);
// The ring between the polygons of radius R and r (the full polygon of R unless 0 < r < R or
// R < r < 0).
void Draw_Pixel_Ring(int x, int y, int R, int r, int n, int fill, int width, int line);
void Fill_Pixel_Rectangle(int x1, int y1, int x2, int y2, int colour);
// Font 1 the small font, 2 the fixed font, else the normal font; align 1: the text ends at x.
void Draw_Pixel_Text(int x, int y, const char* text, int align, int colour, int font);
// Where Draw_Pixel_Text starts such a text, and the width it draws.
int Pixel_Text_Start(int x, const char* text, int align, int font);
int Pixel_Text_Width(const char* text, int font);
// An arrow of length L from (x, y) with a head L/3 long beyond it and the label (or null) past the
// tip, in the current colour.
void Draw_Pixel_Arrow(int x, int y, int L, const char* label, double angle);
// A head 15 px long and 10 px wide with its tip at (x, y), in the current colour.
void Draw_Pixel_Arrowhead(int x, int y, int unused, double angle);
// A black line with white end discs and its text: place 0 above, 1 beside, 2 below.
void Draw_Pixel_Dimension_Line(int x1, int y1, int x2, int y2, const char* text, int place);
// The segment between an arc (degrees, on a grid of 11.25) and its chord; a span above 360 counts
// as 360.
void Draw_Pixel_Arc(int x, int y, int r, double start, double span, int fill, int line, int width);
