// Reinforcing bars of reinforced-concrete members: the standard bar diameters, bar areas of
// counts, bundles and spacings, the count or the diameter a required area needs, spacings along a
// length and on a circle. Lengths in metres, areas in square metres; "rounded to 6 decimals" is
// Round_To_Decimals (value, 6).
#pragma once

// 6, 8, 10, 12, 14, 16, 20, 25, 28, 32 mm in ascending order, then 18 and 22 mm (entries 10 and
// 11, reached only through index ranges that include them).
extern const double Bar_Diameter_Table[12];

// The largest standard diameter strictly below d, tested from 32 mm down; -1 for d <= 6 mm.
double Next_Smaller_Bar_Diameter(double d);
// cover + stirrup + bar / 2 for 0 or 1 layers, cover + stirrup + bar for more.
double Bar_Edge_Distance(double cover, double stirrup, unsigned layers, double bar);
// The counts below are 0 where the divisor is 0 or the quotient is not finite or beyond int.
// ceil(A 4/pi / d^2).
int Bars_For_Area(double area, double d);
// ceil((A - A0) 4/pi / (d^2 |legs|)).
int Bars_For_Remaining_Area(double area, double d, int legs, double present_area);
// The spacing for an area per length, rounded down to 0.5 cm; 0 for an area per length within
// +-1e-8.
double Spacing_For_Area(double area_per_length, double d);
// The first index of the ten standard diameters whose n bars, times m, reach the area (the
// difference rounded to 6 decimals); -1 when none does.
int Smallest_Diameter_For_Area(double area, int n, int m);
// The smallest count from first_count on and, for it, the first index of i0..i1 whose bar area
// (rounded to 6 decimals) times m reaches the area; stored through the pointers and returned.
// -1 (and -1 stored in both) for i0 < 0, i0 > i1, i1 > 11, m < 1, an area that is not finite, or
// no hit up to 10 000 bars.
int Find_Bar_Count_And_Diameter(double area, int first_count, int i0, int i1, int m, int* count,
                                int* index);
// n pi/4 d^2, rounded to 6 decimals.
double Bar_Area(int n, double d);
// n pi/4 (sqrt(nb) d)^2, not rounded; 0 when negative.
double Bundle_Area(int n, int bars_per_bundle, double d);
// d^2 pi/4 / s rounded to 6 decimals; 0 for a spacing within +-1e-8.
double Area_Per_Length(double s, double d);
// The integer part of l / s + 1, at least 2.
int Bar_Count_For_Length(double length, double s);
// 0 when d + s > b - d - 2c, else the integer part of (b - d - 2c) / (d + s).
int Bar_Spaces_That_Fit(double width, double cover, double clear_spacing, double d);
// 2 r sin(pi / n); 1e100 (no spacing) for n <= 0.
double Circle_Bar_Spacing(int n, double radius);
// l / (n - 1); 1e100 for n <= 1.
double Bar_Spacing(int n, double length);
// The integer part of pi / asin(s / 2r); 1 (one bar) for s > 2r.
int Circle_Bar_Count(double s, double radius);
