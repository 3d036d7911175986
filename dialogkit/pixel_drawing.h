// The drawing kit: pictures drawn in model coordinates straight into the current pixel buffer of
// the screen. One transform of the whole program maps a model point onto screen pixels (a model
// origin, a rotation and separate, signed x and y scales); a pen of line width and line style
// serves every line. Nothing of what is drawn is kept.
//
// Model to screen, with c = cos(angle), s = sin(angle), dx = x - origin x, dy = y - origin y:
//   X = scale x (c dx + s dy),  Y = scale y (c dy - s dx).
// Pixels are rounded half away from zero. At start: origin (0, 0), angle 0, scales 1, line
// width 1 and line style 0.
#pragma once

void Pix_Set_Transform(double origin_x, double origin_y, double angle, double scale_x, double scale_y);
double Pix_Scale_X();
double Pix_Scale_Y();
// Converts a model point in place. With only x given, x becomes x * scale x; with only y given,
// y becomes y * scale y (lengths, without origin and rotation); with neither nothing happens.
void Pix_Model_To_Screen(double* x, double* y);
// The inverse conversion in place; both are required.
void Pix_Screen_To_Model(double* x, double* y);
// The model-to-screen conversion of the primitives (both required).
void _Pix_Transform_Point(double* x, double* y);
// Distance in pixels (not rounded) between the screen images of two model points.
double Pix_Screen_Distance(double x1, double y1, double x2, double y2);

// The pen. A width of 0 (or below) draws no lines; the style is handed to pxSLn at once.
void Pix_Set_Line_Width(int pixels);
void Pix_Set_Line_Style(int style);
int Pix_Line_Style();

// Fill patterns of the following fills (16 rows of 16 pixels, bit 15 leftmost); they stay in
// force until solid fills are set again.
void Pix_Pattern_Dots();
void Pix_Pattern_Waves();
void Pix_Pattern_Vertical_Lines();

// A dot of the pen's width: one pixel up to width 2, a filled 72-gon of radius width / 2 above.
void Pix_Dot(double x, double y);
// A line in the pen's width and style.
void Pix_Line(double x1, double y1, double x2, double y2);
// A filled band of the model width centred on the segment; pattern NULL fills solid, else the 16
// rows of a fill pattern (solid fills afterwards).
void Pix_Band(double x1, double y1, double x2, double y2, double width, const int* pattern);
// Outlines of four Pix_Line from two opposite corners, or from the centre and the size.
void Pix_Rectangle(double x1, double y1, double x2, double y2);
void Pix_Rectangle_Centred(double xc, double yc, double width, double height);
// Filled between the screen images of two corners (axis-parallel on the screen also with a
// rotation).
void Pix_Fill_Rectangle(double x1, double y1, double x2, double y2);
void Pix_Fill_Rectangle_Centred(double xc, double yc, double width, double height);
// The same in colour -1; the foreground colour stays.
void Pix_Clear_Rectangle(double x1, double y1, double x2, double y2);
// A circle as a 72-gon starting at (xc + radius, yc): outline of Pix_Line segments, or filled.
void Pix_Circle(double xc, double yc, double radius);
void Pix_Fill_Circle(double xc, double yc, double radius);
// A closed outline of count points (a count of 1 draws the point's zero-length segment), or
// filled.
void Pix_Polygon(int count, const double* xs, const double* ys);
void Pix_Fill_Polygon(int count, const double* xs, const double* ys);
