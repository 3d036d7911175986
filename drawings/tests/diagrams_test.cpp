// Diagrams of the graphics writer: the internal-force diagram along a member and the charts.
#include "drawings/plot_charts.h"
#include "drawings/plot_distribution.h"
#include "drawings/plot_force_diagram.h"
#include "drawings/tests/plot_fixture.h"

namespace {

class Diagrams : public PlotTest {
 protected:
  void SetUp() override {
    PlotTest::SetUp();
    Open_Upward_Block();
  }
};

TEST_F(Diagrams, AForceDiagramLabelsItsEndsAndTurningPoints) {
  struct Case {
    std::vector<double> values;
    std::vector<std::string> labels;  // value texts in order
    std::vector<std::string> signs;
  } cases[] = {
      {{2.5}, {"2.50"}, {}},
      {{1, 3, 2}, {"1.00", "3.00", "2.00"}, {"+"}},
      {{5, 4, 6}, {"5.00", "4.00", "6.00"}, {"+", "+"}},
      {{-1, 0, -1}, {"-1.00", "0.00", "-1.00"}, {"+"}},
  };
  for (const Case& c : cases) {
    ForceDiagram d;
    Init_Force_Diagram(&d, static_cast<int>(c.values.size()));
    d.x2 = 10.0;
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      d.positions[i] = 4.0 * static_cast<double>(i);
      d.values[i] = c.values[i];
    }
    Clear();
    Plot_Force_Diagram(&d);
    std::vector<std::string> labels, signs;
    for (const std::string& r : Records("9")) {
      const std::string text = r.substr(r.find('\xAE') + 1, r.find('\xAF') - r.find('\xAE') - 1);
      (text == "+" || text == "-" ? signs : labels).push_back(text);
    }
    EXPECT_EQ(labels, c.labels);
    EXPECT_EQ(signs, c.signs);
    Free_Force_Diagram(&d);
    EXPECT_EQ(d.values, nullptr);
  }
  // A position beyond the member's end puts the ordinate at the end; positive values on the right
  // (below a member drawn to the right), the reference line dashed below it.
  ForceDiagram d;
  Init_Force_Diagram(&d, 1);
  d.x2 = 10.0;
  d.positions[0] = 50.0;
  d.values[0] = 2.0;
  Clear();
  Plot_Force_Diagram(&d);
  const std::vector<double> ordinate = Numbers(Records("1").at(3));
  EXPECT_NEAR(ordinate[0], 10.0, 1e-9);
  EXPECT_NEAR(ordinate[3], -2.0, 1e-9);
  EXPECT_NE(Written().find(" 38 2 0.1 0.1 0\n"), std::string::npos);
  ForceDiagram empty;
  Init_Force_Diagram(&empty, 0);
  Copy_Force_Diagram(&d, &empty);
  EXPECT_EQ(d.count, 0);
  EXPECT_EQ(d.positions, nullptr);
  EXPECT_EQ(d.values, nullptr);
  Clear();
  Plot_Force_Diagram(&d);
  EXPECT_EQ(Written(), "");
}

TEST_F(Diagrams, ChartFramesTickTheirRangesAndRefuseEmptyOnes) {
  ChartFrame frame;
  Init_Chart_Frame(&frame);
  frame.x_max = 0.0;
  Clear();
  EXPECT_EQ(Plot_Chart_Frame(list.file(), &frame), 1);
  Plot_Chart_End();
  const double x[2] = {1.0, 2.0}, y[2] = {1.0, 3.0};
  Plot_Curve_Block(list.file(), 2, x, y, 1, 0, 4.0, 3.0);
  EXPECT_EQ(Written(), "");
  struct Case {
    double step;
    double x_max;
    std::vector<std::string> labels;  // the first ticks' labels
  } cases[] = {{25.0, 100.0, {"25", "50", "75"}},
               {10.0, 30.0, {"10", "20"}},
               {0.5, 1.5, {"0.5", "1.0"}},
               {0.05, 0.12, {"0.05", "0.10"}}};
  for (const Case& c : cases) {
    Init_Chart_Frame(&frame);
    frame.x_step = c.step;
    frame.x_max = c.x_max;
    Clear();
    EXPECT_EQ(Plot_Chart_Frame(list.file(), &frame), 0);
    std::vector<std::string> labels;
    for (const std::string& r : Records("10")) {
      const std::string text = r.substr(r.find('\xAE') + 1, r.find('\xAF') - r.find('\xAE') - 1);
      if (!text.empty()) labels.push_back(text);
    }
    EXPECT_EQ(labels, c.labels) << c.step;
    Clear();
    Plot_Chart_End();
    EXPECT_EQ(Written(), " -1\n");
  }
  Clear();
  Plot_Curve_Block(list.file(), 2, x, y, 1, 0, 4.0, 3.0);
  EXPECT_EQ(Written().rfind("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n-1.000000 5.000000 -1.000000 4.000000\n", 0), 0u);
  EXPECT_EQ(Records("1").size(), 3u);
}

TEST_F(Diagrams, DistributionsChooseTheirTickStepFromTheRange) {
  struct Case {
    std::vector<double> values;
    std::vector<std::string> ticks;  // the value axis's labels in order
  } cases[] = {
      {{0, 5, 10}, {"5", "10"}},
      {{-3, 3}, {"0", "-3", "3"}},
      {{0.02, 0.07, 0.12}, {"0.05", "0.10"}},
      {{0, 125, 250}, {"100", "200"}},
  };
  for (Case& c : cases) {
    std::vector<double> heights;
    for (std::size_t i = 0; i < c.values.size(); ++i) heights.push_back(static_cast<double>(i));
    Clear();
    EXPECT_EQ(Plot_Distribution(0.0, 0.0, 10.0, 10.0, heights.data(), c.values.data(),
                                static_cast<int>(c.values.size()), "s", "", 0.3),
              1);
    std::vector<std::string> ticks;
    for (const std::string& r : Records("10")) {
      const std::string text = r.substr(r.find('\xAE') + 1, r.find('\xAF') - r.find('\xAE') - 1);
      if (text != "s") ticks.push_back(text);
    }
    EXPECT_EQ(ticks, c.ticks);
    EXPECT_EQ(Records("18").size(), 1u);  // the area
  }
  // The zero line of non-negative values at the left edge of the values (x1 + th - 0.04).
  std::vector<double> heights = {0, 1, 2}, values = {0, 5, 10};
  Clear();
  Plot_Distribution(0.0, 0.0, 10.0, 10.0, heights.data(), values.data(), 3, "s", "", 0.3);
  const std::vector<double> zero_line = Numbers(Records("1").at(5));
  EXPECT_NEAR(zero_line[0], 0.26, 1e-9);
  EXPECT_NEAR(zero_line[2], 0.26, 1e-9);

  // All values equal: the first and the last become 0 in the caller's array.
  std::vector<double> equal = {4, 4, 4};
  EXPECT_EQ(Plot_Distribution_Even(0.0, 0.0, 10.0, 10.0, 0.0, 2.0, equal.data(), 3, "s", "T", 0.3), 1);
  EXPECT_EQ(equal, (std::vector<double>{0, 4, 0}));
  // All values 0: no area and no ticks; the zero line, the value label and the title stand at
  // the left edge of the values, where the zero of the area lies.
  std::vector<double> zeros = {0, 0, 0};
  Clear();
  EXPECT_EQ(Plot_Distribution(0.0, 0.0, 10.0, 10.0, heights.data(), zeros.data(), 3, "s", "T", 0.3), 1);
  EXPECT_TRUE(Records("18").empty());
  const std::vector<double> zeros_line = Numbers(Records("1").at(0));
  EXPECT_NEAR(zeros_line[0], 0.26, 1e-9);
  EXPECT_NEAR(zeros_line[2], 0.26, 1e-9);
  const std::vector<std::string> texts = Records("10");
  ASSERT_EQ(texts.size(), 2u);                       // the value label and the title
  EXPECT_LT(Numbers(texts[0])[0], 0.26);             // the label left of the zero line
  EXPECT_NEAR(Numbers(texts[1])[0], 0.26, 1e-9);     // the title centred on it
  // Refusals write nothing.
  std::vector<double> many(101, 1.0), many_heights(101);
  for (int i = 0; i < 101; ++i) many_heights[i] = i;
  Clear();
  EXPECT_EQ(Plot_Distribution(0.0, 0.0, 10.0, 10.0, many_heights.data(), many.data(), 101, "s", "", 0.3), 0);
  EXPECT_EQ(Plot_Distribution_Even(0.0, 0.0, 10.0, 10.0, 0.0, 0.05, values.data(), 3, "s", "", 0.3), 0);
  EXPECT_EQ(Plot_Distribution(0.0, 0.0, 0.2, 10.0, heights.data(), values.data(), 3, "s", "", 0.3), 0);
  EXPECT_EQ(Written(), "");
}

}  // namespace
