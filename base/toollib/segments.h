// Points on segments and their lines, sideways offsets, projections, widths and distances.
// Most routines work in the segment frame of Segment_Angle (see angles.h).
#pragma once

#include "geometry/plane_point.h"

// The point on the line P1 -> P2 at the distance from P1 (from_end 0) or from P2 (from_end
// set), measured in the direction P1 -> P2; a negative distance goes backwards.
void Point_Along_Segment(double x1, double y1, double x2, double y2, double distance,
                         int from_end, double* x, double* y);

// As Point_Along_Segment from P1 for a positive distance, from P2 for 0 or a negative one (which
// runs back towards P1). 1 when |distance| exceeds the length of P1P2 (the point lies beyond the
// segment), else 0.
int Point_At_Signed_Distance(double x1, double y1, double x2, double y2, double distance,
                             double* x, double* y);

// 1 when (x, y) lies on the line through P1 and P2 at the given decimals: the line's y at x is
// compared. A vertical line contains no point; for two equal points only y is compared.
int Point_On_Line(double x1, double y1, double x2, double y2, double x, double y, int decimals);

// Moves both ends of the segment by the distance along its left normal, in place.
void Offset_Segment(double* x1, double* y1, double* x2, double* y2, double distance);

// Replaces every point by its foot on the line through P1 and P2, in place.
void Project_Points_On_Line(int count, double* x, double* y, double x1, double y1, double x2,
                            double y2);

// Extent of the points in the direction of the angle; 2e100 for no points.
double Projected_Width(int count, const double* x, const double* y, double angle);

// Distance of the point from the infinite line through P1 and P2.
double Distance_Point_Line(double px, double py, double x1, double y1, double x2, double y2);

// Distance of the point from the segment P1P2.
double Distance_Point_Segment(double px, double py, double x1, double y1, double x2, double y2);

// Smallest distance between two outlines (closed: count edges, the last back to the first; open:
// count - 1 edges): every point of each to every edge of the other. The largest double when
// there is no edge at all.
double Outline_Distance(const PlanePoint* a, int count_a, int closed_a, const PlanePoint* b,
                        int count_b, int closed_b);

// The same for outlines given as x and y arrays.
double Outline_Distance_XY(int count_a, const double* xa, const double* ya, int closed_a,
                           int count_b, const double* xb, const double* yb, int closed_b);
