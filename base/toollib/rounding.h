// Rounding, the tolerance test and small numeric routines that never fail.
//
// Round_To_Decimals is also the program's standard tolerance test: two values are equal at n
// decimals when their difference rounds to 0. BIG_VALUE, with a sign, stands for an unbounded
// or undefined result; callers test for it or print it unchanged.
#pragma once

inline constexpr double BIG_VALUE = 1e100;

// floor(value * 10^n + 0.5) / 10^n, formed in extended precision, for n up to 13: halves go up
// (2.5 gives 3, -2.5 gives -2). Above 13 decimals the value is formatted with n decimals (after a
// push of 10^-(n+6) upwards) and read back. A negative n counts as 0.
double Round_To_Decimals(double value, int decimals);

// The fewest decimals, from `fewest` up to 6, with which a factor printed rounded still gives the
// result its line prints: `gives(rounded factor)` tells whether the line's formula, taken with
// the rounded factor and its other operands as printed, comes to the printed result. 6 when none
// below does.
template <class Gives>
int Decimals_Giving(double factor, int fewest, Gives&& gives) {
  for (int decimals = fewest; decimals < 6; ++decimals)
    if (gives(Round_To_Decimals(factor, decimals))) return decimals;
  return 6;
}

// 0 for a <= 0; a * a for b == 2; otherwise pow(a, b).
double Safe_Power(double a, double b);

// a / b when |b| rounded to n decimals is above 0; otherwise +BIG_VALUE for a >= 0, else
// -BIG_VALUE.
double Safe_Divide(double a, double b, int decimals);
double Safe_Divide_10(double a, double b);

// Number of decimal digits of k; 1 for 0 and for negative k.
int Digit_Count(int k);

// The extremes of count values and their indices; the first of equal extremes wins. For
// count <= 0 (or values that are all beyond +-BIG_VALUE): -BIG_VALUE, +BIG_VALUE and index -1.
double Array_Max(int count, const double* values);
double Array_Min(int count, const double* values);
int Array_Max_Index(int count, const double* values);
int Array_Min_Index(int count, const double* values);

// A root of f between lo and hi by halving, to within the tolerance or after 100 halvings;
// -BIG_VALUE when f(lo) and f(hi) have no opposite signs (a root exactly at an end included).
double Bisect_Root(double (*f)(double), double lo, double hi, double tolerance);

// Linear interpolation in a table of rows x columns doubles (row-major): x is looked up in the
// argument column (ascending or descending), the result taken from the result column. Without
// extrapolation an x beyond the table by more than 1e-5 gives the first or last row's result.
// Equal arguments with different results give +BIG_VALUE (x >= 0) or -BIG_VALUE.
double Interpolate_Column(const double* table, int rows, int columns, double x,
                          int argument_column, int result_column, int extrapolate);

// Linear interpolation in a grid of (rows + 1) x (columns + 1) doubles: the first row holds an
// unread corner and the column keys, every further row its row key and then its values.
double Interpolate_Grid(const double* table, int rows, int columns, double row_key,
                        double column_key, int extrapolate);
