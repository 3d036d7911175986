// Sorting of doubles, of index arrays by the values they point to and of parallel arrays.
//
// Doubles compare equal when their difference lies strictly between -1e-5 and +1e-5; integers
// compare exactly. The order among values that compare equal is left open.
#pragma once

// index = 0 .. count-1, ordered so that the values it points to ascend; the values stay put.
void Sort_Index_Ascending(const double* values, int* index, int count);
// As above, ascending for a non-zero flag and descending for 0.
void Sort_Index_By_Value(int count, const double* values, int* index, int ascending);
void Sort_Index_By_Int(int count, const int* values, int* index, int ascending);

void Sort_Doubles(int count, double* values, int ascending);

// Sorts, then keeps the first value and every value whose difference from its predecessor in
// the sorted array does not round to 0 at the given decimals; the kept values move to the front.
// Gives their number (0 for count <= 0).
int Sort_Unique_Doubles(int count, double* values, int ascending, int decimals);

// Sorts the pairs (x[i], y[i]) by x. With by_second > 0 every run of x values that agree at the
// given decimals (each with the run's last one) is then ordered by y, ascending.
void Sort_Pairs(int count, double* x, int ascending, double* y, int by_second, int decimals);

void Swap_Doubles(double* a, double* b);
void Swap_Floats(float* a, float* b);

// Index of the largest (flag set) or smallest value, the first of equal ones; 0 for fewer than
// two values.
int Index_Of_Extreme(int count, const double* values, int largest);
