// Symbols of structural drawings in the open graphic block: level marks, the water level, a
// support with roller line and hinge, a fixed-ground hatch, a section line with viewing arrows
// and labels, and a bold text.
//
// Sizes s are page cm; the symbols keep their page orientation whatever the block's axes (an
// offset to the right or upward on the page takes the sign of the block's axis). Angles of the
// support and the fixed ground are degrees and turn the symbol clockwise in the model frame.
// All but the bold text write their records inside their own save and restore records.
#pragma once

// A level triangle on its tip at (x, y) with the level line (0.17 s left, line_length s right),
// the upper text above and the lower text to the right.
void Plot_Level_Mark(double x, double y, double line_length, const char* upper, const char* lower,
                     int fill_index, double s);
void Plot_Level_Triangle(double x, double y, const char* text, int filled, double s);
void Plot_Water_Level(double x, double y, const char* text, double s);
void Plot_Support(double x, double y, double angle_degrees, int fill_index, int hinge, int roller,
                  double s);
void Plot_Fixed_Ground(double x, double y, double angle_degrees, double s);
// The section line P1-P2 (dash-dot) with end strokes 2 d page cm along its left normal (right
// for a negative d), equilateral heads and the labels beyond; a null label leaves out that end,
// an empty one only its text.
void Plot_Axis(double x1, double y1, double x2, double y2, double d, const char* first_label,
               const char* second_label);
// The text four times, 0.01 cm apart, as one group of the drawing file.
void Plot_Bold_Text(double x, double y, const char* text);
