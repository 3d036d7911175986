// Inside the register pages of fatigue and load introduction: the line of the largest
// utilisation with its verdict.
#pragma once

// The value "%.3lf" followed by the verdict: above 1 + tolerance/100 "  > 1  nicht ok !!" in red,
// above 1 within the tolerance "  ≈ 1  ok" and up to 1 "  ≤ 1  ok" in green; above 999.9 or
// below 0.01 "XXXXXX" in grey. The colour comes back in *colour.
const char* Utilisation_Verdict_Text(double u, double tolerance_percent, int* colour);

// "U     =" at label_x, the index "max" at index_x two pixels lower and the verdict text at
// value_x on the baseline y, all three in the verdict's colour.
void Add_Utilisation_Verdict_Line(int view, int label_x, int index_x, int value_x, int y, double u,
                                  double tolerance_percent);
