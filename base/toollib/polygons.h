// Polygon orientation, the position of a point relative to a polygon, boxes, clipping by a line,
// the length of an outline inside a polygon and the common area of two polygons.
//
// A polygon is a closed outline of count corners in parallel x and y arrays. Its signed area
// (shoelace sum) is positive for counter-clockwise order with the y axis upwards. A point within
// 1e-5 of an edge lies on the boundary.
#pragma once

// Reverses the corners in place when their order differs from the one wanted (bit 0 of the flag
// set: counter-clockwise, else clockwise). An area of 0 leaves the order unchanged.
void Orient_Polygon(int count, double* x, double* y, int counter_clockwise);
void Make_Counterclockwise(int count, double* x, double* y);
void Make_Clockwise(int count, double* x, double* y);

// out = (x, h - y) for every corner (a y-down frame turned into a y-up one), then ordered
// counter-clockwise.
void Flip_Y_Counterclockwise(int count, const double* x, const double* y, double h,
                             double* out_x, double* out_y);

// -1 for a missing array or count < 1; 0 outside (and for fewer than 3 corners), 1 inside, 2 on
// the boundary. The even-odd rule: a point enclosed twice by a self-crossing polygon is outside.
int Polygon_Point_Position(int count, const double* x, const double* y, double px, double py);

// The extents of the corners; 1e100, 1e100, -1e100, -1e100 for none.
void Bounding_Box(int count, const double* x, const double* y, double* x_min, double* y_min,
                  double* x_max, double* y_max);

// The corners of the rectangle of width w and height h around (cx, cy), counter-clockwise from
// the lower left.
void Rectangle_Corners(double w, double h, double cx, double cy, double x[4], double y[4]);

// The part of the polygon to the left of the line L1 -> L2: the corners on that side and the
// crossings of the edges with the line, in order, in blocks of the checked memory layer that the
// pointers hold (null for none; resized to room for two points per edge). 1 when the line
// crossed an edge, else 0.
int Clip_Polygon_By_Line(int count, const double* x, const double* y, const double line_x[2],
                         const double line_y[2], int* out_count, double** out_x,
                         double** out_y);

// The length of the closed outline A that lies inside or on polygon B.
double Outline_Length_Inside(int count_a, const double* xa, const double* ya, int count_b,
                             const double* xb, const double* yb);

// The common area of two polygons on a grid of up to 200 x 100 cells over their common box:
// 1 with the area and the width and height of the counted cells' centres when the area is
// positive; else 0 (width and height -2e100 when no cell counted). A polygon without corners
// has no area in common with anything.
int Overlap_Area_By_Grid(int count_a, const double* xa, const double* ya, int count_b,
                         const double* xb, const double* yb, double* area, double* width,
                         double* height);

// The area of Overlap_Area_By_Grid, 0 when there is none.
double Overlap_Area(int count_a, const double* xa, const double* ya, int count_b,
                    const double* xb, const double* yb);
