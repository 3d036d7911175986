// Dimensions and axis crosses of the print-list drawings: the general dimension line with its
// extension lines, end marks and texts; lengths as millimetres, units or metres with a half mark;
// chains over point lists; two labelled arrows of the section axes.
//
// Sizes are page cm; coordinates model units of the current block. A factor of 2.0 or 3.2 means
// the text did not fit between the points and was set aside at that distance.
#pragma once

struct PtrArray;

// One point of a dimension chain; the chain functions free the points and empty their list.
struct ChainPoint {
  double x;
  double y;
};

// Bits: 1 and 2 no extension line and end mark at the first and second point, 8 dots instead of
// ticks, 16 whole units from 100 on and metres also below 1.
void Plot_Set_Dimension_Style(int bits);
void Plot_Alternate_Distances_On();
void Plot_Alternate_Distances_Off();
void Plot_Set_Axis_Crosses(int on);

// Placement 0 middle, -1 before the first point, 1 after the second; fit length: the model length
// the text needs. Gives 0, or 2.0 or 3.2 when the text was set aside.
double Plot_Dimension_Line(double x1, double y1, double x2, double y2, double size,
                           const char* text, const char* second_text, double fit_length,
                           int placement);
// The length with one decimal (the tenth as second text); placement -2 and 2 set the text
// beside the point only when it does not fit.
double Plot_Dimension(double x1, double y1, double x2, double y2, double size, int placement);
double Plot_Dimension_Offset(double x1, double y1, double x2, double y2, double offset,
                             double size, int placement);
// The length in units of the unit length, with a half mark ("5").
double Plot_Dimension_Units(double x1, double y1, double x2, double y2, double size,
                            double unit_length, int placement);
// Nothing and 0 for a unit length below 0.00001.
double Plot_Dimension_Units_Checked(double x1, double y1, double x2, double y2, double size,
                                    double unit_length, int placement);
// A length in metres: centimetres below 1, metres from 1 on, with a half mark.
double Plot_Dimension_Metric(double x1, double y1, double x2, double y2, double size);
// Metric dimensions between neighbouring points projected onto the line.
void Plot_Dimension_Chain(int count, const double* x, const double* y, double line_x1,
                          double line_y1, double line_x2, double line_y2, double size);
// 1, or 0 when no memory is left.
int Plot_Chain_Add_Point(PtrArray* points, double x, double y);
// Unit null or other: metres; "cm": units of the unit length; "mm": Plot_Dimension. Give the
// largest factor.
double Plot_Dimension_Chain_Along(PtrArray* points, const char* unit, double reference_x,
                                  double reference_y, double angle, double size,
                                  double unit_length, int placement);
// Sort kind 1 descending x, 2 ascending x, 3 descending y, 4 ascending y, other unsorted.
double Plot_Dimension_Chain_Sorted(PtrArray* points, const char* unit, double reference_x,
                                   double reference_y, double angle, double size,
                                   double unit_length, int placement, int sort_kind);
// Kind 0 and 2 horizontal at y = position (descending, ascending x), 1 and 3 vertical at
// x = position (descending, ascending y).
double Plot_Dimension_Chain_Axis(PtrArray* points, const char* unit, int kind, double position,
                                 double size, double unit_length, int placement);
// Two arrows along the angle and a quarter turn further with their labels; a label's index
// follows the markup byte and a backslash.
void Plot_Axis_Cross(double x, double y, const char* first_label, const char* second_label,
                     double size, double angle);
