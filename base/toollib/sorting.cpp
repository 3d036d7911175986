/*
 * Wraps one heap sort for values, index arrays and pairs. The index sorts leave the values in
 * place and order positions through a comparison that looks the values up. Sorting pairs builds on
 * this: it orders indices over copies, reorders runs of equal x by y, and then writes both arrays
 * back through the indices. Two notions of equality are in use: a fixed tolerance while sorting,
 * and rounding to the caller's decimals when duplicates or runs are sought.
 */
#include "base/toollib/sorting.h"

#include "base/envlib/checked_memory.h"
#include "base/envlib/heap_sort.h"
#include "base/toollib/rounding.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace {

constexpr double kTolerance = 1e-5;

int Compare_Doubles_Ascending(double a, double b) {
  const double d = a - b;
  if (d > -kTolerance && d < kTolerance) return 0;
  return a > b ? 1 : -1;
}

int Compare_Doubles_Descending(double a, double b) {
  const double d = a - b;
  if (d > -kTolerance && d < kTolerance) return 0;
  return a < b ? 1 : -1;
}

int Compare_Ints_Ascending(int a, int b) { return a == b ? 0 : (a > b ? 1 : -1); }

int Compare_Ints_Descending(int a, int b) { return a == b ? 0 : (a < b ? 1 : -1); }

// A negative count becomes 0 here; converted directly to size_t it would turn into a huge length.
std::size_t Size(int count) { return count > 0 ? static_cast<std::size_t>(count) : 0; }

// Compares values[i] and values[j] but moves only the indices i and j, so the values must not
// change during the sort.
template <class Value, class Compare>
void Sort_Index(int count, const Value* values, int* index, Compare compare) {
  for (int i = 0; i < count; ++i) index[i] = i;
  Heap_Sort(index, Size(count), [&](int i, int j) { return compare(values[i], values[j]); });
}

// At 2 decimals a difference of 0.004 rounds to 0 and agrees, while 0.006 rounds to 0.01 and does
// not.
bool Agree_At(double a, double b, int decimals) {
  return Round_To_Decimals(std::fabs(a - b), decimals) == 0;
}

}  // namespace

void Sort_Index_Ascending(const double* values, int* index, int count) {
  Sort_Index(count, values, index, Compare_Doubles_Ascending);
}

void Sort_Index_By_Value(int count, const double* values, int* index, int ascending) {
  if (ascending)
    Sort_Index(count, values, index, Compare_Doubles_Ascending);
  else
    Sort_Index(count, values, index, Compare_Doubles_Descending);
}

void Sort_Index_By_Int(int count, const int* values, int* index, int ascending) {
  if (ascending)
    Sort_Index(count, values, index, Compare_Ints_Ascending);
  else
    Sort_Index(count, values, index, Compare_Ints_Descending);
}

void Sort_Doubles(int count, double* values, int ascending) {
  if (ascending)
    Heap_Sort(values, Size(count), Compare_Doubles_Ascending);
  else
    Heap_Sort(values, Size(count), Compare_Doubles_Descending);
}

int Sort_Unique_Doubles(int count, double* values, int ascending, int decimals) {
  if (count <= 0) return 0;
  Sort_Doubles(count, values, ascending);
  auto* kept = static_cast<double*>(Mem_Alloc_Zero(Size(count) * sizeof(double)));
  int n = 0;
  kept[n++] = values[0];
  // The comparison is with the sorted neighbour, not with the last value kept. At 1 decimal 1.00,
  // 1.04, 1.08 therefore shrink to 1.00 alone, though the outer two differ by 0.08.
  for (int i = 1; i < count; ++i)
    if (!Agree_At(values[i], values[i - 1], decimals)) kept[n++] = values[i];
  // Only the first n places are rewritten; those behind them still hold values from the sorted
  // array.
  for (int i = 0; i < n; ++i) values[i] = kept[i];
  Mem_Free_Null(&kept);
  return n;
}

void Sort_Pairs(int count, double* x, int ascending, double* y, int by_second, int decimals) {
  if (count <= 0) return;
  const std::size_t n = Size(count);
  // The write-back at the end overwrites x and y in a new order, so it has to read from copies.
  auto* xs = static_cast<double*>(Mem_Realloc_Zero(nullptr, n * sizeof(double), 1));
  auto* ys = static_cast<double*>(Mem_Realloc_Zero(nullptr, n * sizeof(double), 1));
  auto* order = static_cast<int*>(Mem_Realloc_Zero(nullptr, n * sizeof(int), 1));
  for (std::size_t i = 0; i < n; ++i) {
    xs[i] = x[i];
    ys[i] = y[i];
  }
  Sort_Index_By_Value(count, xs, order, ascending);

  if (by_second > 0) {
    std::size_t start = 0;
    while (start < n) {
      // Runs are found in sorted order, neighbour by neighbour. Sorted x values 1, 1, 2 give a run
      // at positions 0 to 1, whose indices are reordered by y, and then a run of one that needs no
      // sort.
      std::size_t end = start;  // the run's last element
      while (end + 1 < n && Agree_At(xs[order[end + 1]], xs[order[end]], decimals)) ++end;
      if (end > start)
        Heap_Sort(order + start, end - start + 1,
                  [&](int i, int j) { return Compare_Doubles_Ascending(ys[i], ys[j]); });
      start = end + 1;
    }
  }

  for (std::size_t i = 0; i < n; ++i) {
    x[i] = xs[order[i]];
    y[i] = ys[order[i]];
  }
  Mem_Free_Null(&xs);
  Mem_Free_Null(&ys);
  Mem_Free_Null(&order);
}

void Swap_Doubles(double* a, double* b) { std::swap(*a, *b); }

void Swap_Floats(float* a, float* b) { std::swap(*a, *b); }

int Index_Of_Extreme(int count, const double* values, int largest) {
  if (count < 2) return 0;
  int best = 0;
  // The strict comparisons keep the earlier index when values are equal.
  for (int i = 1; i < count; ++i)
    if (largest ? values[i] > values[best] : values[i] < values[best]) best = i;
  return best;
}
