// The small shapes of the detail drawings of steel sections, welds and bolts: point routines for
// quarter arcs and for turning points about a centre, regular polygons for circles and hexagons,
// filled polygons, bands, rectangles, wedges of fillet welds, the corner weld, the slotted hole
// and the height of a section detail in a block of its own.
//
// Lengths are model units of the current graphic block (mm in the sketches), angles radians
// unless a name says degrees. Colours are plot-palette indices (drawings/plot_palette.h), fill
// numbers those of Plot_Fill_Colour; a negative colour leaves the filling or the outline out.
// Every shape brackets its records with Plot_Save_State and Plot_Restore_State, so the caller's
// pen, colours, fill number and line type are unchanged afterwards; filling comes first, the
// outline on top of it.
#pragma once

// --- Points (no drawing) ---

// For k = 0 .. count - 1 with d = (pi/2) / (count + 1): x[k] = cx + rx sin((start + 1 + k) d),
// y[k] = cy - ry cos((start + 1 + k) d); a negative direction then reverses both arrays.
void Quarter_Arc_Points(double cx, double cy, double rx, double ry, double* x, double* y,
                        int start, int count, int direction);
// The same for three points at 22.5, 45 and 67.5 degrees past the start step; a negative
// direction exchanges the first and the third.
void Quarter_Arc_Points3(double* x, double* y, int start, double cx, double cy, double rx,
                         double ry, int direction);
// x' = cx + dx cos a + dy sin a, y' = cy + dy cos a - dx sin a when |a| >= 0.001, the cosine and
// sine exact within 0.001 of pi, pi/2, 3 pi/2 and 2 pi. Nothing for count <= 0.
void Rotate_Points(double cx, double cy, double* x, double* y, int count, double angle);
// Four and six points, exact only near pi, pi/2 and 3 pi/2.
void Rotate_Points_4(double cx, double cy, double* x, double* y, double angle);
void Rotate_Points_6(double cx, double cy, double* x, double* y, double angle);
// One point, exact near pi, pi/2 and 3 pi/2.
void Rotate_Point(double cx, double cy, double* x, double* y, double angle);
// One point, exact near pi, pi/2, 3 pi/2 and 2 pi.
void Rotate_Point_Exact(double cx, double cy, double* x, double* y, double angle);

// --- Shapes ---

// A regular 16-gon (6-gon) with corner i at (cx + r sin(i 2pi/n), cy + r cos(i 2pi/n)); nothing
// below a radius of 0.1. A negative pen outlines with the current pen and colour.
void Draw_Circle_Polygon(int fill_colour, int fill_number, int pen, double cx, double cy,
                         double r, int line_colour);
void Draw_Hexagon(int fill_colour, int fill_number, int pen, double cx, double cy, double r,
                  int line_colour);
// Any count of corners; outlined side by side with Plot_Coloured_Line.
void Draw_Regular_Polygon(double cx, double cy, double r, int count, int fill_colour,
                          int fill_number, int pen, int line_colour);
void Draw_Outlined_Polygon(int count, const double* x, const double* y, int fill_colour,
                           int fill_number, int pen, int line_colour);
// The band along the segment, width thick across x and height thick across y.
void Draw_Filled_Band(double x1, double y1, double x2, double y2, double width, double height,
                      int fill_colour, int fill_number, int pen, int line_colour);
void Draw_Filled_Rectangle(double x1, double y1, double x2, double y2, int fill_colour,
                           int fill_number, int pen, int line_colour);
void Draw_Rotated_Rectangle(double cx, double cy, double width, double height, double angle,
                            int fill_colour, int fill_number, int pen, int line_colour);
// The triangle of the corner and the two points at the leg's distance along the directions
// start and start + sweep; a direction t points to (cos t, -sin t), counter-clockwise on the page
// in a block whose y runs downward. Nothing below a leg of 0.001.
void Draw_Filled_Wedge(double x, double y, double leg, double start, double sweep,
                       int fill_colour, int pen, int line_colour);
// The fillet weld with equal legs in quadrant 0 to 3 of the point (a wedge from quadrant pi/2).
void Draw_Fillet_Weld(double x, double y, double leg, int quadrant, int fill_colour, int pen,
                      int line_colour);
// The right triangle of a corner weld by corner kind (0: legs to -x and +y, 1: +x and +y, 2: +x
// and -y, other: -x and -y), turned about its corner by the angle.
void Draw_Corner_Weld(int corner_kind, int fill_colour, int line_colour, double x, double y,
                      double leg_1, double leg_2, double angle);
// An oblong of two half circles whose centres lie length / 2 before and behind the point along
// its axis, turned by the angle in degrees; nothing below a radius of 0.1 or for a length below
// radius - 0.01.
void Draw_Slotted_Hole(double x, double y, double radius, double length, double angle_degrees,
                       int fill_colour, int fill_number, int pen, int line_colour);

// The height in centimetres of a section detail drawn in a block of its own (truncated; 5 at
// start).
void Set_Detail_Height(double value);
int Detail_Height();
