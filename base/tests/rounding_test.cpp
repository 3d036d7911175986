/*
 * Checks numeric helpers: decimal rounding, guarded power and division, digit counts, array
 * extremes, root finding by bisection, and interpolation in tables. Several of them report an
 * impossible result through BIG_VALUE or its negative instead of an error code, so the tests pin
 * down which sign comes back and when. Many comparisons are exact on purpose, since callers may
 * test rounded values for equality.
 */
#include "base/toollib/rounding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(RoundToDecimals, HalvesGoUpTowardsPlusInfinity) {
  struct Case {
    double value;
    int decimals;
    double expected;
  };
  // Halves follow floor(value * 10^decimals + 0.5): -2.5 gives floor(-2.0) = -2, and -0.125 at two
  // decimals gives floor(-12.0) = -12, so -0.12. The double nearest to 1.005 lies just below the
  // half and therefore goes down to 1.0.
  const Case cases[] = {
      {2.5, 0, 3.0},        {-2.5, 0, -2.0},      {-2.6, 0, -3.0},      {0.00004, 4, 0.0},
      {0.00005, 4, 0.0001}, {1.005, 2, 1.0},      {123.456, 1, 123.5},  {-0.125, 2, -0.12},
      {7.0, 13, 7.0},       {0.1234567890123456, 13, 0.1234567890123},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Round_To_Decimals(c.value, c.decimals), c.expected)
        << c.value << " at " << c.decimals;
}

TEST(RoundToDecimals, FormsTheHalfInExtendedPrecision) {
  // 2.675 is stored just below the half: in double precision the product rounds up to 267.5
  // and gives 2.68, in extended precision it stays below and gives 2.67.
  EXPECT_EQ(Round_To_Decimals(2.675, 2), 2.67);
  EXPECT_EQ(Round_To_Decimals(1.115, 2), 1.11);  // 1.115 is stored below the half as well
  EXPECT_EQ(Round_To_Decimals(0.125, 2), 0.13);  // an exact binary half goes up
}

TEST(RoundToDecimals, ManyDecimalsTakeTheTextPath) {
  EXPECT_DOUBLE_EQ(Round_To_Decimals(0.123456789012345678, 14), 0.12345678901235);
  // The expected value is a negative zero, which this comparison treats as equal to zero.
  EXPECT_DOUBLE_EQ(Round_To_Decimals(-1.5e-15, 14), -0.00000000000000);
  // Written out, 1e300 has 301 digits before the point, and 20 decimals follow, so a short fixed
  // buffer would not do.
  EXPECT_EQ(Round_To_Decimals(1e300, 20), 1e300);  // no truncation of a long text
  EXPECT_EQ(Round_To_Decimals(2.5, 2000), 2.5);
}

TEST(RoundToDecimals, ZeroTestOfADifference) {
  // The difference of 0.000003 vanishes at five decimals, while 0.00002 below survives.
  EXPECT_EQ(Round_To_Decimals(std::fabs(1.000001 - 1.000004), 5), 0.0);
  EXPECT_NE(Round_To_Decimals(std::fabs(1.0 - 1.00002), 5), 0.0);
}

TEST(SafeArithmetic, GuardsPowerAndDivision) {
  // std::pow would give NaN for a negative base with a fractional exponent, and 1 for 0 to the
  // power 0; both come back as 0 here.
  EXPECT_EQ(Safe_Power(-8, 1.0 / 3), 0.0);
  EXPECT_EQ(Safe_Power(0, 0), 0.0);
  EXPECT_EQ(Safe_Power(3, 2), 9.0);
  EXPECT_DOUBLE_EQ(Safe_Power(8, 1.0 / 3), 2.0);

  EXPECT_EQ(Safe_Divide(0, 0, 5), BIG_VALUE);
  // The divisor is judged after rounding to the given decimals: 0.000004 becomes 0 at five, so the
  // result is BIG_VALUE with the sign of the numerator. 0.00001 survives and divides normally.
  EXPECT_EQ(Safe_Divide(-3, 0.000004, 5), -BIG_VALUE);
  EXPECT_DOUBLE_EQ(Safe_Divide(-3, 0.00001, 5), -300000.0);
  EXPECT_DOUBLE_EQ(Safe_Divide(6, -3, 5), -2.0);
  EXPECT_EQ(Safe_Divide_10(1, 0.4e-10), BIG_VALUE);
  EXPECT_DOUBLE_EQ(Safe_Divide_10(1, 1e-10), 1e10);
}

TEST(DigitCount, CountsDecimalDigits) {
  // Zero counts as one digit, and a minus sign is not counted.
  const int values[] = {0, -5, 9, 10, 100, 999999990, 999999999};
  const int digits[] = {1, 1, 1, 2, 3, 9, 10};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Digit_Count(values[i]), digits[i]) << values[i];
}

TEST(ArrayExtremes, FirstOfEqualExtremesAndSentinels) {
  const double values[] = {3, 7, 7, 1, 1};
  EXPECT_EQ(Array_Max(5, values), 7.0);
  EXPECT_EQ(Array_Max_Index(5, values), 1);
  EXPECT_EQ(Array_Min(5, values), 1.0);
  EXPECT_EQ(Array_Min_Index(5, values), 3);

  EXPECT_EQ(Array_Max(0, values), -BIG_VALUE);
  EXPECT_EQ(Array_Min(0, values), BIG_VALUE);
  EXPECT_EQ(Array_Max_Index(0, values), -1);
  // No entry lies above the starting value -BIG_VALUE, so the index stays -1 although the array is
  // not empty. An index of -1 therefore does not prove a count of 0.
  const double low[] = {-BIG_VALUE, -2e100};
  EXPECT_EQ(Array_Max(2, low), -BIG_VALUE);
  EXPECT_EQ(Array_Max_Index(2, low), -1);
  const double high[] = {BIG_VALUE, 3e100};
  EXPECT_EQ(Array_Min_Index(2, high), -1);
}

double Cubic(double x) { return x * x * x - 2; }
double Linear(double x) { return x; }

TEST(BisectRoot, FindsRootAndRefusesWithoutSignChange) {
  EXPECT_NEAR(Bisect_Root(Cubic, 0, 2, 1e-9), std::cbrt(2.0), 1e-9);
  // f(0) is exactly 0, which is no change of sign, so even a root at an end is refused.
  EXPECT_EQ(Bisect_Root(Linear, 0, 1, 1e-9), -BIG_VALUE);  // root at an end
  EXPECT_EQ(Bisect_Root(Linear, 1, 2, 1e-9), -BIG_VALUE);
  EXPECT_EQ(Bisect_Root(Linear, -1, 1, 1e-9), 0.0);  // exact hit in the middle
  // The interval is 0.4 wide, already below the tolerance of 1, so its middle (-0.1 + 0.3) / 2 =
  // 0.1 is returned.
  EXPECT_DOUBLE_EQ(Bisect_Root(Linear, -0.1, 0.3, 1), 0.1);  // already narrow: the middle
  EXPECT_NEAR(Bisect_Root(Linear, -1, 3, 0), 0.0, 1e-15);  // ends after 100 halvings
}

TEST(InterpolateColumn, AscendingDescendingAndTheEnds) {
  // Two columns: argument, result.
  const double ascending[] = {0, 10, 1, 20, 3, 60};
  // The arguments are table, rows, columns, x, argument column, result column and a flag that
  // allows extrapolation.
  EXPECT_DOUBLE_EQ(Interpolate_Column(ascending, 3, 2, 0.5, 0, 1, 0), 15.0);
  EXPECT_DOUBLE_EQ(Interpolate_Column(ascending, 3, 2, 2, 0, 1, 0), 40.0);
  EXPECT_DOUBLE_EQ(Interpolate_Column(ascending, 3, 2, 3 + 2e-5, 0, 1, 0), 60.0);
  // With the flag set the last interval is extended with its slope (60 - 20) / (3 - 1) = 20;
  // without it the end value 60 holds.
  EXPECT_DOUBLE_EQ(Interpolate_Column(ascending, 3, 2, 3 + 2e-5, 0, 1, 1), 60.0 + 20 * 2e-5);
  EXPECT_DOUBLE_EQ(Interpolate_Column(ascending, 3, 2, -1, 0, 1, 0), 10.0);
  EXPECT_DOUBLE_EQ(Interpolate_Column(ascending, 3, 2, -1, 0, 1, 1), 0.0);
  // Result column first, argument column second.
  const double descending[] = {100, 4, 50, 2, 0, 0};
  EXPECT_DOUBLE_EQ(Interpolate_Column(descending, 3, 2, 3, 1, 0, 0), 75.0);
  EXPECT_DOUBLE_EQ(Interpolate_Column(descending, 3, 2, 1, 1, 0, 0), 25.0);
  EXPECT_DOUBLE_EQ(Interpolate_Column(descending, 3, 2, 5, 1, 0, 0), 100.0);
}

TEST(InterpolateColumn, EqualArgumentsAndEqualResults) {
  // Two equal arguments around x with different results.
  const double step[] = {2, 1, 2, 5};
  EXPECT_EQ(Interpolate_Column(step, 2, 2, 2, 0, 1, 0), BIG_VALUE);
  EXPECT_EQ(Interpolate_Column(step, 2, 2, 2.000001, 0, 1, 0), BIG_VALUE);
  const double negative_step[] = {-2, 1, -2, 5};
  // The results rise from 1 to 5 in both tables, so the sign of the answer follows the argument,
  // here -2, and not the step.
  EXPECT_EQ(Interpolate_Column(negative_step, 2, 2, -2, 0, 1, 0), -BIG_VALUE);
  const double flat[] = {0, 7, 1, 7.000001};
  // The two results differ by only 0.000001 and count as equal: the first is returned, not the
  // mean.
  EXPECT_EQ(Interpolate_Column(flat, 2, 2, 0.5, 0, 1, 0), 7.0);
}

TEST(InterpolateGrid, InterpolatesOverBothKeys) {
  // Column keys 10, 20, 40; row keys 0 and 1.
  const double grid[] = {
      0, 10, 20, 40,  //
      0, 1,  2,  4,   //
      1, 11, 12, 14,  //
  };
  // The row key comes before the column key. Column key 30 gives 3 in the first row and 13 in the
  // second, and row key 0.5 takes their middle, 8.
  EXPECT_DOUBLE_EQ(Interpolate_Grid(grid, 2, 3, 0.5, 30, 0), 8.0);
  EXPECT_DOUBLE_EQ(Interpolate_Grid(grid, 2, 3, 0, 15, 0), 1.5);
  EXPECT_DOUBLE_EQ(Interpolate_Grid(grid, 2, 3, 1, 50, 0), 14.0);   // clamped to the last key
  EXPECT_DOUBLE_EQ(Interpolate_Grid(grid, 2, 3, 1, 50, 1), 15.0);   // the last interval extended
  EXPECT_DOUBLE_EQ(Interpolate_Grid(grid, 2, 3, 0, 5, 0), 1.0);     // clamped to the first key
  const double descending_keys[] = {
      0, 40, 20, 10,  //
      0, 4,  2,  1,   //
  };
  // Falling column keys work as well, and a single row is enough.
  EXPECT_DOUBLE_EQ(Interpolate_Grid(descending_keys, 1, 3, 0, 15, 0), 1.5);
  EXPECT_DOUBLE_EQ(Interpolate_Grid(descending_keys, 1, 3, 0, 30, 0), 3.0);
}

}  // namespace
