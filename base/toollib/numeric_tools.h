// Small numeric routines: tolerant sign, step rounding, powers, quadratic roots, Simpson
// integration, interpolation on and between segments and in unsorted tables, and the choice of a
// drawing scale. None of them reports an error; they give the results described below.
#pragma once

// -1 for x < -1e-6, 1 for x > 1e-6, else 0.
int Sign_With_Tolerance(double x);

double Square(double x);
double Cube(double x);

// Exchanges the two values.
void Exchange_Doubles(double* a, double* b);

// |value| rounded to a multiple of the step (1 when the step is 0), rounding up from 4/9 of a
// step on: trunc(|value| / step + 5/9) * step, with the sign of the value.
double Round_To_Step(double value, double step);

// Roots of x^2 + p x + q = 0: x1 = -p/2 + sqrt(d), x2 = -p/2 - sqrt(d) with d = p^2/4 - q and
// result 0; for d < 0 both roots 0 and result 1.
int Solve_Quadratic(double p, double q, double* x1, double* x2);

// Composite Simpson rule over the n values taken at equally spaced points from a to b. 0 when a
// equals b or n <= 0; n = 1 gives the value, n = 2 the mean of the two values (without a factor
// b - a). Otherwise m = 2 * floor((n - 1) / 2) intervals of h = (b - a) / m are summed, so for an
// even n the last value is left out.
double Simpson_Integral(double a, double b, int n, const double* values);

// y on the segment (x1, y1)-(x2, y2) at x: the linear interpolation when |x2 - x1| >= 1e-6; for
// ends closer than that in x the mean of y1 and y2 when x lies within 1e-6 of x1, otherwise
// y1 + (x - x1) when also |y2 - y1| < 1e-6, else 0 with result 0. The result is 1 when
// (x - x1)(x2 - x) >= -0.0001 |y| (x within the segment), else 0.
int Interpolate_On_Segment(double x1, double y1, double x2, double y2, double x, double* y);

// Interpolation between two segments A and B that belong to the parameters pA and pB.
// direction 1: *x is given; y is interpolated on A and on B and then linearly in the parameter
// at p (the mean for pB near pA and p near pA), and stored in *y. Any other direction: *y is
// given, x is found on A and B by inverse interpolation and interpolated at p into *x. Result 0
// when one of the segment interpolations is out of range or undefined; else 1 when p lies within
// pA..pB by the rule of Interpolate_On_Segment, 0 otherwise.
int Interpolate_Between_Segments(double pA, double ax1, double ax2, double ay1, double ay2,
                                 double pB, double bx1, double bx2, double by1, double by2,
                                 double p, double* y, double* x, int direction);

// Linear interpolation (and extrapolation at both ends) in n pairs (x[i], y[i]) given in any
// order. n < 1 gives 0, n = 1 gives y[0]. Two pairs of the same x give the second y when their y
// values are equal too, else +BIG_VALUE (x >= 0) or -BIG_VALUE.
double Interpolate_Unsorted(int n, const double* x, const double* y, double at);

// The page scale 100 / n for a drawing of width x height in a room of room_x x room_y (a room of
// 0.999 or less sets no limit): n = trunc(max(100 width / room_x, 100 height / room_y) + 0.999).
// Without the no-snap flag n is raised to 1, 2, 3, 4, 5, 10, 15, 20, 25, 30 or the next multiple
// of 5. With the flag n is used unchanged; an n of 0 (no room limits) then gives BIG_VALUE.
double Choose_Drawing_Scale(double width, double height, double room_x, double room_y,
                            int no_snap);
