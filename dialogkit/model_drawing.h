// Model drawings on the pages of the dialog kit: one transform from model coordinates to the
// pixels of the current view (kit_page.h), and lines, rectangles, circles, arcs, polygons, discs,
// filled polygons and dimension lines that become items of that view. View pixels are rounded
// half away from zero.
//
// Model to view, with u = scale x - origin x and v = scale y - origin y:
//   X = u cos(angle) + v sin(angle),  Y = v cos(angle) - u sin(angle).
#pragma once

struct ModelTransform {
  double origin_x = 0, origin_y = 0;
  double angle = 0;
  double scale = 1.0;
  int lines_visible = 1;  // model lines are added only while this is exactly 1
};
extern ModelTransform Model_Transform;

void Set_Model_Transform(double origin_x, double origin_y, double angle, double scale);
double Get_Model_Scale();
void Set_Model_Lines_Visible(int flag);
void Model_To_View(double* x, double* y);
void View_To_Model(double* x, double* y);
// Distance in view pixels of two model points.
double View_Distance(double x1, double y1, double x2, double y2);

// A line item in the page text colour, only while model lines are visible.
void Draw_Model_Line(double x1, double y1, double x2, double y2);
void Draw_Model_Rectangle(double x1, double y1, double x2, double y2);
// A filled rectangle item in the page fill colour, whether model lines are visible or not.
void Fill_View_Rectangle(double x1, double y1, double x2, double y2);
// Painter of the drawing area of a filled polygon: fills the stored polygon, moved by (x1, y1), in
// the page fill colour (a copy is moved, so every paint puts it at the same place).
void Paint_Stored_Polygon(int x1, int y1, int x2, int y2, void* user_data);

// A circle of 72 lines from (cx + r, cy), while model lines are visible.
void Draw_Model_Circle(double cx, double cy, double r);
// An arc in 5-degree steps from start while below end (radians); at most its first 72 steps.
void Draw_Model_Arc(double cx, double cy, double r, double start, double end);
// The closed outline of n points (n = 1: a line of length 0), while model lines are visible.
void Draw_Model_Polygon(int n, const double* x, const double* y);
// A disc of rectangles in the page fill colour, inscribed in the circle.
void Draw_Model_Disc(double cx, double cy, double r);
// A filled polygon as a drawing area of the view. One polygon is stored for the whole program:
// every drawing area paints the polygon stored last.
void Fill_Model_Polygon(int n, const double* x, const double* y);
// A dimension line between two points, 5 pixels longer at each end, with extension lines from
// 5 pixels on one side to `length` pixels on the other. Mode 0: b and d are view values; mode 1:
// a and c; mode 3: all four; any other mode: model points.
void Draw_Model_Dimension_Lines(int mode, double a, double b, double c, double d, double length);
