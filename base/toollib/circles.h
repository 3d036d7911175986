// Circle geometry: position of a point, crossings with lines, segments, rays and open outlines,
// the lens of two overlapping circles and the regular polygon of the same area as a circle.
// Crossings are found in the segment frame of Segment_Angle (angles.h) with tolerances of 5
// decimals.
#pragma once

// 2 on the circle (at 5 decimals), 1 inside, 0 outside.
int Point_Circle_Position(double px, double py, double r, double cx, double cy);

// Crossings of the circle with the line through the two points: 0 (nothing written); 1 for a
// tangent (the touching point in both entries); 2 with entry 0 the crossing met first when
// running from the first point towards the second.
int Line_Circle_Intersection(double cx, double cy, double r, const double line_x[2],
                             const double line_y[2], double out_x[2], double out_y[2]);

// The crossings of the segment's line that lie on the segment (5 decimals), written from entry
// 0 on (both entries cleared first); a tangent gives 0. With count_ends 0 both are dropped when
// crossing 0 is the segment's start or crossing 1 its end.
int Circle_Segment_Intersections(double cx, double cy, double r, const double seg_x[2],
                                 const double seg_y[2], int count_ends, double out_x[2],
                                 double out_y[2]);

// Circle_Segment_Intersections with count_ends set.
int Circle_Segment_Intersections_All(double cx, double cy, double r, const double seg_x[2],
                                     const double seg_y[2], double out_x[2], double out_y[2]);

// Crossings on the ray from the first point through the second.
int Circle_Ray_Intersections(double cx, double cy, double r, const double x[2],
                             const double y[2], double out_x[2], double out_y[2]);

// Crossings of the circle with the segments of an open outline, in order, in blocks of the
// checked memory layer that the pointers hold (null for none; given back and set to null when
// nothing is found). The int argument is not used.
int Circle_Polyline_Intersections(int count, const double* x, const double* y, int unused,
                                  double cx, double cy, double r, double** out_x,
                                  double** out_y);

// The same into the caller's arrays (room for 11 points): the walk stops after the segment that
// brings the number above 9.
int Circle_Polyline_Intersections_Fixed(int count, const double* x, const double* y, int unused,
                                        double cx, double cy, double r, double* out_x,
                                        double* out_y);

// The lens of two circles with radii r1, r2 and centres d apart: 1 with its area, width (across
// the lens along the centre line) and chord when they overlap or touch; 0 with all three 0 when
// they lie apart. A circle inside the other gives the smaller circle.
int Circle_Overlap(double r1, double r2, double d, double* area, double* width, double* chord);

// The area of Circle_Overlap alone.
double Circle_Overlap_Area(double r1, double r2, double d);

// The n corners of the regular polygon around (cx, cy) that has the area of the circle of the
// radius; corner 0 on the ray in +x direction.
void Regular_Polygon_For_Circle(double radius, double cx, double cy, int n, double* x,
                                double* y);
