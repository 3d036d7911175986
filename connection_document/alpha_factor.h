// The factor α of EN 1993-1-8 figure 6.11 for a bolt row next to a stiffener or next to the beam
// tension flange, from λ1 = m/(m+e) and λ2 = m2/(m+e).
//
// The curve of one α is taken as λ1(α, λ2) = λ1c + (1 - λ1c)((λ2c - λ2)/λ2c)^(α/√2) below
// λ2c and λ1c above, with λ1c = 1.25/(α - 2.75) and λ2c = α λ1c/2. α is decided directly
// against the limit curves 4.45 and 8, else found by bisection; a digitised chart and a fine scan
// of the relation stand behind it.
#pragma once

#include <cstdio>

// α (4.45 to 8) with its derivation from detail 1, or -1: silently for m or e below 0.001, with
// the text "nicht ermittelbar" (also at detail 0 when a list is given) when no way gives one.
double Calc_Alpha_Factor(std::FILE* print_list, int detail, double m, double e, double m2);

// Inside the unit, open to its tests: the relation above, and the α read from the digitised
// chart (0 when the chart gives none).
double _Alpha_Curve_Lambda1(double alpha, double lambda2);
double _Alpha_From_Chart(double lambda1, double lambda2);
// The chart's λ1 of curve k (α = 8, 7, 6.2832, 6, 5.5, 5, 4.75, 4.5, 4.45) at row r (λ2 = 0.1 r);
// -1 where the curve does not reach that row.
double _Alpha_Chart_Value(int curve, int row);
double _Alpha_Chart_Curve(int curve);
