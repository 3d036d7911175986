// Plane-geometry routines on points, segments and circles with absolute tolerances in the
// coordinates' own length unit.
#pragma once

// Distance of two points; 0 when the sum of squares is not positive.
double Distance_2D(double x1, double y1, double x2, double y2);

// 1 when point 3 lies on the straight line through points 1 and 2 within the tolerance t: for
// |x2 - x1| < t when |x3 - x1| < t and |y2 - y1| >= t; for |y2 - y1| < t when |y3 - y1| < t;
// otherwise when the two line parameters of point 3 agree within t / 100. Always 0 for t <= 0.
int Point_On_Line_Tol(double x1, double y1, double x2, double y2, double x3, double y3,
                      double t);

// 1 when point 3 lies on the segment 1-2 farther than t from point 1 and more than t before
// point 2: its line parameters agree within t / 100 (an axis-parallel segment uses the one
// parameter and demands the other coordinate within t) and lie between -1e-6 and 1.000001.
int Point_Within_Segment(double x1, double y1, double x2, double y2, double x3, double y3,
                         double t);

// Perpendicular distance of the point from the segment when the foot lies on the segment more
// than 0.001 from point 1 and at least 0.001 before point 2; otherwise the distance to the
// nearer end point.
double Point_Segment_Distance_Tol(double x1, double y1, double x2, double y2, double px,
                                  double py);

// Intersection of the lines through 1-2 and 3-4: 0 with the point, or 1 and (0, 0) for parallel
// lines (determinant below 1e-6 in magnitude).
int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4, double* x, double* y);

// Intersection of the segments 1-2 and 3-4: 0 with the point when it lies on both (parameters
// between -1e-6 and 1.000001); -1 with (0, 0) when it lies outside either; 1 with (0, 0) for
// parallel segments. A segment shrunk to a point gives 0 (and the point) when the point lies on
// the other segment, else 1.
int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3,
                       double x4, double y4, double* x, double* y);

// 1 only when the two segments cross at a point strictly inside both (a margin of 1e-6 on both
// parameters); touching at an end point, parallel and separated segments give 0.
int Segments_Cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4);

// A meeting point of the circles (x1, y1, r1) and (x2, y2, r2): 0 with the point (the one to
// the left of centre 1 -> centre 2 with the choice flag set, else the one to the right); 1 when
// the circles do not meet or share the centre, the outs then holding half the centre offset.
int Circle_Intersection(double x1, double y1, double r1, double x2, double y2, double r2,
                        int choice, double* x, double* y);
