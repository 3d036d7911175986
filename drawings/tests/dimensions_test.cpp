// Dimension lines, the labelled dimensions, chains and axis crosses as records.
#include "drawings/plot_dimensions.h"

#include <numbers>

#include "base/envlib/pointer_array.h"
#include "drawings/tests/plot_fixture.h"

namespace {

// Draws dimensions, chains and axis crosses into an upward block and judges them by the plot
// records they leave. Record 10 carries the main text, record 3 the second text, record 1 the
// lines and record 18 the filled areas. The drawing code keeps state between calls, such as the
// alternating text distance and the style bits; Clear drops the written records but not that
// state, so the order of calls inside a test matters.
class Dimensions : public PlotTest {
 protected:
  void SetUp() override {
    PlotTest::SetUp();
    Open_Upward_Block();
  }
  // The texts of the records with the number, in order.
  std::vector<std::string> Texts(const std::string& number) {
    std::vector<std::string> texts;
    for (const std::string& line : Records(number)) {
      // The text runs from the first opening mark to the last closing mark of the record, so marks
      // inside it would stay part of it.
      const std::size_t open = line.find('\xAE'), close = line.rfind('\xAF');
      texts.push_back(line.substr(open + 1, close - open - 1));
    }
    return texts;
  }
  // Main text (record 10) and second text (record 3) of the last dimension.
  std::pair<std::string, std::string> Labels() {
    const std::vector<std::string> main = Texts("10"), second = Texts("3");
    // A missing record gives an empty string, because back() on an empty vector is undefined. A
    // blank second text is therefore distinct from none.
    return {main.empty() ? "" : main.back(), second.empty() ? "" : second.back()};
  }
};

TEST_F(Dimensions, PlainLengthsWriteTheWholeNumberAndTheTenth) {
  // Rounding to tenths comes before the split: 12.34 gives 12 and 3, while 7.96 becomes 8.0 and
  // carries into the whole number. A tenth of zero is written as a blank.
  struct Case { double length; const char* main; const char* second; } cases[] = {
      {12.34, "12", "3"}, {12.04, "12", " "}, {7.96, "8", " "}};
  for (const Case& c : cases) {
    Clear();
    Plot_Dimension(0.0, 0.0, c.length, 0.0, 0.1, 0);
    EXPECT_EQ(Labels().first, c.main) << c.length;
    EXPECT_EQ(Labels().second, c.second) << c.length;
  }
  Clear();
  // Too short to show: the bracket records are still written, but no line and no text between
  // them.
  Plot_Dimension(0.0, 0.0, 0.004, 0.0, 0.1, 0);
  EXPECT_EQ(Written(), " 30\n 52\n 31\n 53\n");
}

TEST_F(Dimensions, TextsThatDoNotFitAlternateTheirDistance) {
  // The text's y is twice the listed value, and that value is the returned factor plus 0.8: factor
  // 2.0 gives 5.6, factor 3.2 gives 8.0.
  const double expected[] = {2.8, 4.0, 2.8};
  const double factors[] = {2.0, 3.2, 2.0};
  for (int i = 0; i < 3; ++i) {
    Clear();
    EXPECT_EQ(Plot_Dimension(0.0, 0.0, 1.0, 0.0, 1.0, 0), factors[i]);
    const std::vector<double> v = Numbers(Records("10").at(0));
    EXPECT_NEAR(v[0], 0.5, 1e-6);
    EXPECT_NEAR(v[1], 2.0 * expected[i], 1e-6) << i;
  }
  // A text that fits ends the alternation.
  Plot_Dimension(0.0, 0.0, 50.0, 0.0, 1.0, 0);
  Clear();
  // After 2.0, 3.2, 2.0 another short dimension would take 3.2; getting 2.0 shows that the fitting
  // one in between restarted the sequence.
  EXPECT_EQ(Plot_Dimension(0.0, 0.0, 1.0, 0.0, 1.0, 0), 2.0);
}

TEST_F(Dimensions, PlacementTwoSetsAsideOnlyATextThatDoesNotFit) {
  Plot_Dimension(0.0, 0.0, 1.0, 0.0, 1.0, 2);  // "1" needs 2 > 1: after the second point
  std::vector<double> v = Numbers(Records("10").at(0));
  EXPECT_NEAR(v[0], 1.0 + 1.0, 1e-6);
  EXPECT_NEAR(v[1], 1.6, 1e-6);
  Clear();
  Plot_Dimension(0.0, 0.0, 30.0, 0.0, 1.0, 2);
  v = Numbers(Records("10").at(0));
  // A length of 30 has room for its text, which stays in the middle at 30 / 2 = 15.
  EXPECT_NEAR(v[0], 15.0, 1e-6);
}

TEST_F(Dimensions, StyleBitsLeaveOutExtensionLinesAndMarks) {
  // Dimension line, extension lines, ticks; a dot is a filled circle and a full arc of 33 lines.
  struct Case { int bits; std::size_t lines, circles; } cases[] = {
      {0, 5, 0}, {3, 1, 0}, {1, 3, 0}, {8, 3 + 2 * 33, 2}};
  // Bits 1 and 2 together reduce the five lines to the dimension line alone. Each call replaces
  // the whole style: after 3, setting 1 brings two lines back.
  for (const Case& c : cases) {
    Plot_Set_Dimension_Style(c.bits);
    Clear();
    Plot_Dimension(0.0, 0.0, 10.0, 0.0, 0.1, 0);
    EXPECT_EQ(Records("1").size(), c.lines) << c.bits;
    EXPECT_EQ(Records("18").size(), c.circles) << c.bits;
  }
}

TEST_F(Dimensions, UnitsAndMetresWithTheirHalfMark) {
  // Both kinds round to half a unit: 2.3 becomes 2.5, written 2 and 5, while 2.8 becomes 3 with no
  // mark. In metres, 2.504 is 250.4 cm, rounds to 250.5 and is written 2.50 and 5. Bit 16 stops
  // the change of unit, so 250 stays 250 and 0.505 m rounds to 0.5.
  struct Case { int kind; double length, unit; int bits; const char* main; const char* second; } cases[] = {
      {0, 250.0, 1.0, 0, "2.50", ""},  {0, 250.0, 1.0, 16, "250", ""}, {0, 2.3, 1.0, 0, "2", "5"},
      {0, 2.8, 1.0, 0, "3", ""},       {1, 0.505, 0, 0, "50", "5"},   {1, 2.504, 0, 0, "2.50", "5"},
      {1, 1.228, 0, 0, "1.23", ""},    {1, 0.505, 0, 16, "0", "5"}};
  for (const Case& c : cases) {
    Plot_Set_Dimension_Style(c.bits);
    Plot_Begin_Block_Uniform(list.file(), 0.0, 0.0, 10.0, 10.0, 1.0, 0.0, nullptr);
    // Clear comes after the new block, so that only the dimension's own records are examined.
    Clear();
    if (c.kind == 0)
      Plot_Dimension_Units(0.0, 0.0, c.length, 0.0, 0.01, c.unit, 0);
    else
      Plot_Dimension_Metric(0.0, 0.0, c.length, 0.0, 0.01);
    const auto [main, second] = Labels();
    EXPECT_EQ(main, c.main) << c.length << " bits " << c.bits;
    EXPECT_EQ(Records("3").empty() ? "" : second, c.second) << c.length << " bits " << c.bits;
  }
  Clear();
  EXPECT_EQ(Plot_Dimension_Units_Checked(0.0, 0.0, 1.0, 0.0, 0.1, 0.000001, 0), 0.0);
  EXPECT_EQ(Written(), "");
}

TEST_F(Dimensions, AChainAlongAnAxisSkipsPointsThatCoincideAndEmptiesTheList) {
  PtrArray points{};
  // Sorted by x these are 0, 1, 1, 3, with spans 1, 0 and 2; the zero span gets no text.
  for (double x : {3.0, 0.0, 1.0, 1.0}) ASSERT_EQ(Plot_Chain_Add_Point(&points, x, 7.0), 1);
  Plot_Dimension_Chain_Axis(&points, "mm", 2, 5.0, 0.1, 0.0, 0);
  EXPECT_EQ(PtrArr_Count(&points), 0);
  const std::vector<std::string> texts = Texts("10");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], "1");
  EXPECT_EQ(texts[1], "2");
  // An unknown kind leaves the list as it is.
  Plot_Chain_Add_Point(&points, 0.0, 1.0);
  Plot_Chain_Add_Point(&points, 5.0, 0.0);
  EXPECT_EQ(Plot_Dimension_Chain_Axis(&points, "mm", 7, 0.0, 0.1, 0.0, 0), 0.0);
  EXPECT_EQ(PtrArr_Count(&points), 2);
  // Along a line at 90 degrees through (2, 0): the points land on x = 2, sorted by ascending y,
  // in metres.
  Clear();
  // The point (0, 1) lands on (2, 1) and (5, 0) on (2, 0), which leaves one span of 1 m.
  Plot_Dimension_Chain_Sorted(&points, nullptr, 2.0, 0.0, std::numbers::pi / 2.0, 0.01, 0.0, 0, 4);
  EXPECT_EQ(PtrArr_Count(&points), 0);
  ASSERT_EQ(Texts("10").size(), 1u);
  EXPECT_EQ(Texts("10")[0], "1.00");
  EXPECT_NEAR(Numbers(Records("1").at(0))[0], 2.0, 1e-9);
  PtrArr_Clear(&points);
}

TEST_F(Dimensions, AxisCrossLabelsTakeTheirIndexAfterTheMarkup) {
  Plot_Axis_Cross(0.0, 0.0, "y\xCE\\ab", "z\xCE\\a", 1.0, 0.0);
  // The two-character index gets a record 9 of its own; the one-character index of the second
  // label adds none with that number.
  EXPECT_EQ(Texts("9"), (std::vector<std::string>{"y", "ab", "z"}));
  EXPECT_EQ(Records("18").size(), 2u);
  Clear();
  Plot_Set_Axis_Crosses(0);
  Plot_Axis_Cross(0.0, 0.0, "y", "z", 1.0, 0.0);
  EXPECT_EQ(Written(), "");
}

}  // namespace
