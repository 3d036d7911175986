/*
 * Checks sorting of values, of indices and of paired arrays, where doubles are compared with a
 * tolerance or after rounding to a number of decimals. The sorts work in place, so tests keep or
 * rebuild their input wherever a later step needs it. Such comparisons do not give a strict order,
 * hence close values are checked for being still present and not for their position. Routines that
 * need scratch memory are bracketed by a reset of the block counter and a check that it is back at
 * 0.
 */
#include "base/toollib/sorting.h"

#include "base/envlib/checked_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// Sorting a copy and comparing it with 0, 1, 2 and so on finds duplicates, gaps and out-of-range
// entries alike, and leaves the caller's index order untouched.
bool Is_Permutation_Of_Indices(const std::vector<int>& index) {
  std::vector<int> sorted = index;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < static_cast<int>(sorted.size()); ++i)
    if (sorted[i] != i) return false;
  return true;
}

TEST(SortDoubles, ComparesWithTolerance) {
  double close[] = {1.000004, 1.000001};
  Sort_Doubles(2, close, 1);  // equal within the tolerance: either order is right
  EXPECT_TRUE((close[0] == 1.000004 && close[1] == 1.000001) ||
              (close[0] == 1.000001 && close[1] == 1.000004));

  // 1.00002 and 1.0 differ by 2e-5, which is above the tolerance, so their order is fixed; the
  // pair above differs by 3e-6.
  double apart[] = {1.00002, 1.0, -3.5, 7.25};
  Sort_Doubles(4, apart, 1);
  EXPECT_EQ(std::vector<double>(apart, apart + 4), (std::vector<double>{-3.5, 1.0, 1.00002, 7.25}));
  Sort_Doubles(4, apart, 0);
  EXPECT_EQ(std::vector<double>(apart, apart + 4), (std::vector<double>{7.25, 1.00002, 1.0, -3.5}));
  // Counts of zero and below must return without touching the array; there is no result to
  // compare.
  Sort_Doubles(0, apart, 1);
  Sort_Doubles(-1, apart, 1);
}

TEST(SortIndex, OrdersIndicesAndLeavesValues) {
  const double values[] = {3.0, -1.0, 2.0, 10.0};
  int index[4];
  // The index array is uninitialised here: the call fills in 0 to 3 itself before ordering them by
  // value.
  Sort_Index_Ascending(values, index, 4);
  EXPECT_EQ(std::vector<int>(index, index + 4), (std::vector<int>{1, 2, 0, 3}));
  Sort_Index_By_Value(4, values, index, 0);
  EXPECT_EQ(std::vector<int>(index, index + 4), (std::vector<int>{3, 0, 2, 1}));
  Sort_Index_By_Value(4, values, index, 7);  // any non-zero flag ascends
  EXPECT_EQ(std::vector<int>(index, index + 4), (std::vector<int>{1, 2, 0, 3}));
  EXPECT_EQ(values[0], 3.0);

  const int counts[] = {5, 2, 9, 2};
  Sort_Index_By_Int(4, counts, index, 0);
  EXPECT_EQ(index[0], 2);
  EXPECT_EQ(index[1], 0);
  // Indices 1 and 3 both refer to the value 2 and may come in either order, so the check looks at
  // the values behind them.
  EXPECT_EQ(counts[index[2]], 2);
  EXPECT_EQ(counts[index[3]], 2);
}

TEST(SortUniqueDoubles, DropsValuesThatAgreeWithTheirPredecessor) {
  Mem_Reset_Count();
  double chain[] = {0.18, 0.1, 0.14};
  // Each value is compared with its sorted neighbour, not with the last one kept: 0.18 against 0.1
  // would round to 0.1 and stay, but against 0.14 it is dropped.
  EXPECT_EQ(Sort_Unique_Doubles(3, chain, 1, 1), 1);  // each step of 0.04 rounds to 0
  EXPECT_EQ(chain[0], 0.1);

  double two[] = {0.2, 0.1};
  EXPECT_EQ(Sort_Unique_Doubles(2, two, 1, 1), 2);
  EXPECT_EQ(two[0], 0.1);
  EXPECT_EQ(two[1], 0.2);

  double down[] = {1, 3, 3.0000001, 2};
  // The result is the number of values kept. Either 3 or 3.0000001 may survive as the first one,
  // so down[0] is not checked.
  EXPECT_EQ(Sort_Unique_Doubles(4, down, 0, 5), 3);
  EXPECT_EQ(down[1], 2.0);
  EXPECT_EQ(down[2], 1.0);

  EXPECT_EQ(Sort_Unique_Doubles(0, down, 1, 5), 0);
  EXPECT_EQ(Mem_Live_Count(), 0);  // the scratch array is given back
}

TEST(SortPairs, OrdersRunsOfEqualXByY) {
  Mem_Reset_Count();
  double x[] = {2, 1, 1.00001, 3};
  double y[] = {5, 9, 4, 0};
  // At three decimals 1 and 1.00001 form one run, which is then ordered by y. The pair with y = 4
  // comes first, so the larger x stands before the smaller.
  Sort_Pairs(4, x, 1, y, 1, 3);
  EXPECT_EQ(std::vector<double>(x, x + 4), (std::vector<double>{1.00001, 1, 2, 3}));
  EXPECT_EQ(std::vector<double>(y, y + 4), (std::vector<double>{4, 9, 5, 0}));

  // A run at the very end, descending x, and without the second key.
  double x2[] = {5, 1, 1, 1};
  double y2[] = {0, 3, 1, 2};
  // The run of three equal x reaches the last element, so no different x follows to end it; its y
  // values must still be ordered.
  Sort_Pairs(4, x2, 0, y2, 1, 3);
  EXPECT_EQ(std::vector<double>(y2, y2 + 4), (std::vector<double>{0, 1, 2, 3}));
  double x3[] = {3, 1, 2};
  double y3[] = {30, 10, 20};
  // With the second key switched off, y still travels with its x.
  Sort_Pairs(3, x3, 1, y3, 0, 3);
  EXPECT_EQ(std::vector<double>(y3, y3 + 3), (std::vector<double>{10, 20, 30}));
  EXPECT_EQ(Mem_Live_Count(), 0);
}

TEST(IndexOfExtreme, FirstOfEqualExtremes) {
  const double values[] = {3, 7, 7, 1};
  EXPECT_EQ(Index_Of_Extreme(4, values, 1), 1);
  EXPECT_EQ(Index_Of_Extreme(4, values, 0), 3);
  // The index counts from the pointer passed in, not from the start of the underlying array.
  EXPECT_EQ(Index_Of_Extreme(1, values + 1, 1), 0);
  // An empty array also gives 0, which looks the same as the first element being the extreme.
  EXPECT_EQ(Index_Of_Extreme(0, values, 0), 0);

  double a = 1, b = 2;
  Swap_Doubles(&a, &b);
  EXPECT_EQ(a, 2.0);
  float f = 1, g = 2;
  Swap_Floats(&f, &g);
  EXPECT_EQ(g, 1.0f);
}

// Values 0.6e-5 apart compare equal to their neighbours but not to values further off: no strict
// ordering. The sorts must stay within their arrays (the sanitizer build watches) and keep every
// value.
TEST(SortWithTolerance, ChainOfCloseValuesStaysWithinTheArray) {
  // A fixed seed makes the shuffles repeatable, so a failure can be run again.
  std::mt19937 random(17);
  for (int count : {2, 3, 7, 16, 100, 1000}) {
    std::vector<double> values(count);
    for (int i = 0; i < count; ++i) values[i] = 1.0 + i * 0.6e-5;
    std::shuffle(values.begin(), values.end(), random);
    const std::vector<double> original = values;

    std::vector<double> sorted = values;
    Sort_Doubles(count, sorted.data(), 1);
    // The chain has no defined sorted order, so the test asks just that no value was lost or
    // doubled.
    EXPECT_TRUE(std::is_permutation(sorted.begin(), sorted.end(), original.begin()));
    Sort_Doubles(count, sorted.data(), 0);
    EXPECT_TRUE(std::is_permutation(sorted.begin(), sorted.end(), original.begin()));

    std::vector<int> index(count);
    Sort_Index_By_Value(count, values.data(), index.data(), 1);
    EXPECT_TRUE(Is_Permutation_Of_Indices(index));
    Sort_Index_By_Value(count, values.data(), index.data(), 0);
    EXPECT_TRUE(Is_Permutation_Of_Indices(index));

    std::vector<double> unique = values;
    const int kept = Sort_Unique_Doubles(count, unique.data(), 1, 5);
    // How many values remain depends on which ones end up side by side, so the check is limited to
    // the bounds.
    EXPECT_GE(kept, 1);
    EXPECT_LE(kept, count);

    std::vector<double> x = values;
    std::vector<double> y(count);
    for (int i = 0; i < count; ++i) y[i] = count - i;
    Sort_Pairs(count, x.data(), 1, y.data(), 1, 5);
    EXPECT_TRUE(std::is_permutation(x.begin(), x.end(), original.begin()));
  }
}

}  // namespace
