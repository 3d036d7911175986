// Closed polygons as parallel x and y arrays of n corners (the last corner joins the first):
// point in polygon, area and centroid, the offset outline and the common part of two polygons.
#pragma once

// 1 when the point lies inside the polygon or on its boundary (within 0.01 of a corner's height
// or of a corner), 0 outside. The band applies to heights and corners, not to the distance from
// a slanted or vertical edge.
int Point_In_Polygon(int n, const double* x, const double* y, double px, double py);

// The same with the given tolerance in place of 0.01; a boundary point gives 1 only for a
// tolerance above -1e-6.
int Point_In_Polygon_Tol(int n, const double* x, const double* y, double px, double py,
                         double tolerance);

// Area (without sign), centroid ((0, 0) for an area within 1e-6 of 0) and perimeter (the closing
// side included). Each out may be null.
void Polygon_Area_Centroid(int n, const double* x, const double* y, double* cx, double* cy,
                           double* area, double* perimeter);

// Moves every corner in place by the distance to the outside (a negative distance to the
// inside), diagonally at corners so that the sides of axis-parallel rectangles keep the
// distance. 0 on success and for n < 1; 1 for a degenerate polygon, the arrays unchanged.
int Offset_Polygon(int n, double* x, double* y, double distance);

// The common part of polygons A and B as a polygon of at most `capacity` corners in
// out_x/out_y (which hold room for `capacity` points and are cleared first); *out_count gets
// the number of corners, 0 when the polygons have nothing in common. Both outlines are walked
// clockwise from corner to corner and switched at their crossings, starting at the first corner
// of A inside B (else of B inside A, else at the first crossing of A's edges with B); a polygon
// wholly inside the other is the result itself. The walk ends before the first point that
// repeats an earlier one within 0.01; a point that close to the one before it is left out.
// Convex polygons give their exact common part; a common part of several separate regions is
// not found whole.
void Polygon_Intersection(const double* ax, const double* ay, int na, const double* bx,
                          const double* by, int nb, double* out_x, double* out_y,
                          int* out_count, int capacity);
