// Arrows, axis crosses and dimension lines of the drawing kit (pixel_drawing.h), in model
// coordinates of its transform. Sizes that look the same at every scale (arrow heads of the axis
// cross, gaps and offsets of dimension lines) are pixels turned into model lengths with the
// kit's scales.
#pragma once

// A shaft from the first to the second point and a head of the given model length and width with
// its tip at the second point (both held to the shaft's length); filled when the flag is 1.
void Pix_Arrow(double x1, double y1, double x2, double y2, double head_length, double head_width,
               int filled);
// Two axes from (x0, y0), parallel to the model axes, with filled heads and a label at each end.
// The lengths are pixels; the angle only changes how long the axes are; scale is the caller's
// pixels per model unit.
void Pix_Axis_Cross(double x0, double y0, const char* x_label, const char* y_label, double x_length,
                    double y_length, double angle, double scale);
// The same; the two ints are not used.
void Pix_Axis_Cross_Ex(double x0, double y0, const char* x_label, const char* y_label, int unused_1,
                       int unused_2, double x_length, double y_length, double angle, double scale);
// A dimension between two points: extension lines reaching `extension` pixels beyond the
// dimension line, the value text above its middle and the raised text beside it. Mode 0: y1 and
// y2 are screen values; mode 1: x1 and x2 are; any other mode: all four are model coordinates.
// A NULL or empty text is not drawn.
void Pix_Dimension_Line(int mode, double x1, double y1, double x2, double y2, const char* value_text,
                        const char* raised_text, double extension);
// The dimension labelled with its length as a building dimension (metres): two decimals from 1 up
// ("2.40"), whole centimetres below ("24"), a raised "5" for a half centimetre; below 0.01
// nothing is drawn.
void Pix_Dimension(int mode, double x1, double y1, double x2, double y2, double extension);
