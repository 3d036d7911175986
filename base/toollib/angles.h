// Direction angles of segments and the transforms that carry point lists into and out of a
// drawing frame.
//
// Angles are in radians, counter-clockwise from the positive x axis (except in
// Mid_Angle_Degrees). A segment whose x difference lies strictly within +-1e-5 counts as
// vertical.
//
// The segment frame of a segment P1 -> P2 with a = Segment_Angle(P1, P2): a point (x, y) has the
// along coordinate t = x cos a + y sin a and the across coordinate n = y cos a - x sin a; all
// points of the line through P1 and P2 share one n, and n grows to the left of the direction.
#pragma once

// Direction of P1 -> P2 in (-pi/2, 3 pi/2); a vertical segment gives pi/2 upwards and 3 pi/2
// otherwise (also for two equal points).
double Segment_Angle(double x1, double y1, double x2, double y2);

// Direction of P1 -> P2 in [0, 2 pi); y differences within +-1e-5 count as horizontal.
double Segment_Angle_Positive(double x1, double y1, double x2, double y2);

// Unsigned angle between the directions P1 -> P2 and P3 -> P4, in [0, pi]. A segment of zero
// length gives 0.
double Angle_Between_Segments(double x1, double y1, double x2, double y2, double x3, double y3,
                              double x4, double y4);

// Middle direction of two directions in degrees.
double Mid_Angle_Degrees(double a, double b);

// Middle direction of two directions in radians.
double Mid_Angle_Radians(double a, double b);

// The angle raised by whole turns until it is not negative at 4 decimals.
double Normalize_Angle_Radians(double a);

// Moves the points in place into the drawing frame: shifted to (x0, y0), turned by the angle (a
// point on the ray of that direction lands on the positive x axis) and scaled by s.
void Transform_Points(double* x, double* y, int count, double x0, double y0, double angle,
                      double scale);

// The inverse of Transform_Points. A scale of 0 is outside its use.
void Transform_Points_Back(double* x, double* y, int count, double x0, double y0, double angle,
                           double scale);

// Transform_Points, then the coordinates rounded half away from zero into ix and iy.
void Transform_Points_To_Pixels(double* x, double* y, int count, double x0, double y0,
                                double angle, double scale, int* ix, int* iy);

// Euclidean distance of two points.
double Point_Distance(double x1, double y1, double x2, double y2);

// 2b - a, the mirror of a about b.
double Mirror_Value(double a, double b);
