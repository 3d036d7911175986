// Small symbols of the connection document's drawings and sketches.
//
// The print-list symbols write records into the graphic block that the caller has opened.
// Coordinates and lengths are model values, angles degrees; colours are indices of the drawings'
// palette (used when 0 to 29 and set), a negative index leaving that part undrawn, and fill
// indices those of Plot_Fill_Colour.
//
// The pixel symbols paint on the current screen surface (x to the right, y downward); angles are
// radians; each sets the drawing colour it found back at its end.
#pragma once

// A circle of the radius about (x, y): filled in the fill palette colour with the fill index
// (none for a negative fill palette index); with a pen of 0 or more the pen and the outline
// colour are set first; the outline is always drawn.
void Plot_Circle_Symbol(double x, double y, double radius, int fill_palette_index, int fill_index,
                        int pen, int outline_palette_index);
// A filled regular polygon of n corners (corner 0 at angle 0) of radius r1 about (x, y), with a
// polygonal hole of radius r2 when 0 < r2 < r1; outlined with pen 2 when the outline switch and
// the outline palette index are both 0 or more. Nothing for a negative fill palette index, fewer
// than one or more than 64 corners, or when both outline values are negative.
void Plot_Ring_Symbol(double x, double y, double r1, double r2, int n, int fill_palette_index,
                      int fill_index, int outline_switch, int outline_palette_index);
// A line of the width as a filled band (a plain line for a width below 0.01 in magnitude); every
// mode but 0 draws the centre line as well.
void _Plot_Wide_Line(double x1, double y1, double x2, double y2, double width, int mode);
// An arc of the radius about (x, y) on the grid of 11.25 degrees, angle 0 pointing to the negative
// x side: the segment between arc and chord filled (fill palette index of 0 or more) and the arc
// drawn as wide lines (line palette index of 0 or more). Nothing for a sweep below 0.001.
void Plot_Arc_Symbol(double x, double y, double radius, double start_degrees, double sweep_degrees,
                     int fill_palette_index, int fill_index, int line_palette_index,
                     double line_width, int line_mode);
// The label "n Ø D / value" of a row of bars (D the diameter in mm, from the diameter in cm) on a
// framed background of blanks, centred at (x, y). Nothing for a negative or vanishing diameter,
// nor when no label form fits the count and the value (a count of 0 with a value of at most
// 0.01, a negative count with a value of at most 0.01).
void Plot_Diameter_Label(double x, double y, int count, double diameter_cm, double value);

// The root fillet of radius r in the concave corner at (x, y): orientation 0 faces to the right
// and upward, 1 to the left and upward, 2 to the left and downward, 3 to the right and downward.
// Filled in the fill colour when it is not negative; with a line width of 0 or more the two
// straight edges (in the fill colour, else the current one) and the arc in black.
void Draw_Pixel_Root_Fillet(int x, int y, int radius, int orientation, int fill_colour,
                            int line_width);
// A curved moment arrow across the chord of length size through (x, y) turned by the angle, with
// its head at the chord's start (direction 0) or end (1) and the text (or null) boxed at the tip.
void Draw_Pixel_Moment_Arrow(int x, int y, int size, int direction, const char* text,
                             double angle);
// A straight force arrow of the length centred at (x, y) along the angle, its head beyond the
// second end (end 0) or the first end (1), with the text (or null) beside the tip.
void Draw_Pixel_Force_Arrow(int x, int y, int length, int end, const char* text, double angle);
