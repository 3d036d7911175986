// Area properties of a plane polygon given as a closed list of corners (parallel x and y arrays
// of n points; the edge from the last corner back to the first closes it).
//
// With c_i = x_i*y_(i+1) - x_(i+1)*y_i every moment is a sum over the edges and carries a sign:
// positive when the corners run counter-clockwise (x to the right, y upward), negative when they
// run clockwise. For n < 1 the sums are 0.
#pragma once

#include "geometry/plane_point.h"

// Writes the area centroid to *xc and *yc and gives 0. For n < 1 both are NaN; a polygon of
// zero area gives non-finite coordinates (the sums are divided by the area).
int Polygon_Centroid(int n, const double* x, const double* y, double* xc, double* yc);

// The centroid as a point record.
PlanePoint Polygon_Centroid_Point(int n, const double* x, const double* y);

// The area without sign.
double Polygon_Area(int n, const double* x, const double* y);

// The length of the outline, the closing edge included.
double Polygon_Perimeter(int n, const double* x, const double* y);

// First moments: about the x axis (integral of y dA) and about the y axis (integral of x dA).
double Polygon_First_Moment_X(int n, const double* x, const double* y);
double Polygon_First_Moment_Y(int n, const double* x, const double* y);

// Second moments: integral of y^2 dA and integral of x^2 dA.
double Polygon_Second_Moment_X(int n, const double* x, const double* y);
double Polygon_Second_Moment_Y(int n, const double* x, const double* y);

// Product moment: integral of x*y dA.
double Polygon_Product_Moment(int n, const double* x, const double* y);

// Moves the polygon in place so that its centroid lies at the origin, then gives the rectangle
// of equal area whose principal second moments have the polygon's ratio (width along the first
// principal axis, height across it) and the angle of the principal axes in radians, between
// -pi/4 and pi/4: phi = atan(2*Ixy / (Ixx - Iyy)) / 2 with Ixx = integral of y^2 dA and
// Iyy = integral of x^2 dA, which counts a counter-clockwise turn of the axes as negative. Gives 0. For n < 1 all three outputs are NaN. Where every axis through the
// centroid is a principal axis (a square, a regular polygon) the angle is 0.
int Polygon_Equivalent_Rectangle(int n, double* x, double* y, double* width, double* height,
                                 double* angle);
