// Composite drawings of the graphics writer: arrows, structural symbols and section lines,
// fastener and bar symbols, leader texts.
#include <cmath>
#include <numbers>

#include "drawings/drawing_file.h"
#include "drawings/plot_arrows.h"
#include "drawings/plot_hatching.h"
#include "drawings/plot_labels.h"
#include "drawings/plot_loads.h"
#include "drawings/plot_symbols.h"
#include "drawings/tests/plot_fixture.h"

namespace {

constexpr double kPi = std::numbers::pi;

class Composites : public PlotTest {
 protected:
  void SetUp() override {
    PlotTest::SetUp();
    Open_Upward_Block();
  }
  std::vector<double> Line(std::size_t i) { return Numbers(Records("1").at(i)); }
  static double Length(const std::vector<double>& l) { return std::hypot(l[2] - l[0], l[3] - l[1]); }
};

TEST_F(Composites, ArrowKindsWriteTheirHeads) {
  struct Case {
    int kind;
    std::size_t lines, polygons;
  } cases[] = {{0, 3, 0}, {1, 4, 0}, {2, 1, 1}, {5, 0, 0}};
  for (const Case& c : cases) {
    Clear();
    Plot_Arrow(0.0, 0.0, 0.0, 2.0, 0.5, 0.4, c.kind);
    EXPECT_EQ(Records("1").size(), c.lines) << c.kind;
    EXPECT_EQ(Records("18").size(), c.polygons) << c.kind;
    EXPECT_EQ(Written().rfind(" 30\n 52\n", 0), 0u);
  }
  // Filled with fill colours off: colour 0 and the shaft only, from the head's base to the tail.
  Clear();
  Plot_Set_Fill_Colours(0);
  Plot_Arrow(0.0, 0.0, 0.0, 2.0, 0.5, 0.4, 2);
  EXPECT_EQ(Records("20"), std::vector<std::string>{" 20  0"});
  ASSERT_EQ(Records("1").size(), 1u);
  EXPECT_EQ(Line(0), (std::vector<double>{-0.5, 0, -2, 0}));
  EXPECT_TRUE(Records("18").empty());
  Plot_Set_Fill_Colours(1);
  // Between two equal points the arrow points along pi: its head opens toward +x.
  Clear();
  Plot_Arrow_Between(1.0, 1.0, 1.0, 1.0, 0.5, 0.4, 0);
  const std::vector<double> head = Line(1);
  EXPECT_NEAR(head[2], 1.5, 1e-6);
  EXPECT_NEAR(Length(Line(0)), 0.0, 1e-9);
}

TEST_F(Composites, ArrowLabelsStandAwayFromTheTail) {
  struct Case {
    double angle;
    int code;  // of the text record
  } cases[] = {{0.0, Plot_Alignment_Code(2, 4)},           {kPi / 2.0, Plot_Alignment_Code(4, 1)},
               {kPi, Plot_Alignment_Code(0, 4)},           {3.0 * kPi / 2.0, Plot_Alignment_Code(4, 3)},
               {-kPi / 2.0, Plot_Alignment_Code(4, 3)},    {7.0 * kPi / 4.0, Plot_Alignment_Code(2, 4)}};
  for (const Case& c : cases) {
    Clear();
    Plot_Arrow_Labelled(0.0, 0.0, c.angle, 2.0, 0.5, 0.4, 2, 0.3, "%d");
    const std::vector<std::string> texts = Records("10");
    ASSERT_EQ(texts.size(), 1u) << c.angle;
    EXPECT_EQ(static_cast<int>(Numbers(texts[0]).at(4)), c.code) << c.angle;
    EXPECT_NE(texts[0].find("\xAE%d\xAF"), std::string::npos);
  }
  EXPECT_EQ(Plot_Alignment_Code(4, 3), 209);
  EXPECT_EQ(Plot_Alignment_Code(2, 4), 226);
  // The label's anchor lies a head width beyond the tail.
  const std::vector<double> anchor = Numbers(Records("10").at(0));
  EXPECT_NEAR(anchor[0], -2.4 * std::cos(7.0 * kPi / 4.0), 1e-6);
  Clear();
  Plot_Arrow_Labelled(0.0, 0.0, 0.0, 2.0, 0.5, 0.4, 2, 0.3, "");
  EXPECT_TRUE(Records("10").empty());
}

TEST_F(Composites, ACurvedArrowEndsTangentially) {
  Plot_Curved_Arrow(0.0, 0.0, 1.0, 0.0, kPi / 2.0, 0.2, 0.1, 0, 0.3, "M");
  // The head's shaft runs from the arc's end (0, 1) toward -x: tip at (-0.2, 1).
  const std::vector<std::string> lines = Records("1");
  bool tip = false;
  for (const std::string& l : lines) {
    const std::vector<double> v = Numbers(l);
    if (std::fabs(v[0] + 0.2) < 1e-6 && std::fabs(v[1] - 1.0) < 1e-6 && std::fabs(v[2]) < 1e-6)
      tip = true;
  }
  EXPECT_TRUE(tip);
  Clear();
  Plot_Curved_Arrow(0.0, 0.0, 1.0, 0.0, kPi / 2.0, 0.2, 0.1, 0, 0.3, nullptr);
  EXPECT_TRUE(Records("10").empty());
  EXPECT_FALSE(Records("1").empty());
}

TEST_F(Composites, TheDirectionArrowTakesTheScaleAlongItsDirection) {
  struct Case {
    double angle;
    double scale;
  } cases[] = {{kPi, 1.0}, {3.0 * kPi / 2.0 + 1e-5, 2.0}, {kPi / 4.0, 2.0}, {0.3, 2.0}};
  for (const Case& c : cases) {
    Plot_Begin_Block(list.file(), 0.0, 0.0, 10.0, 10.0, 1.0, 2.0, 0.0, nullptr);
    Clear();
    Plot_Direction_Arrow(5.0, 5.0, 1.0, c.angle, "x");
    // The shaft runs to L - h/2 (model units) with L = 1 cm / scale and h = 0.2 cm / x scale.
    const std::vector<double> shaft = Line(0);
    EXPECT_NEAR(std::hypot(shaft[2] - shaft[0], (shaft[3] - shaft[1]) / 2.0), 1.0 / c.scale - 0.1,
                1e-5)
        << c.angle;
    EXPECT_EQ(Records("1").size(), 2u);  // shaft and cross tick
    EXPECT_EQ(Records("18").size(), 1u);
  }
}

TEST_F(Composites, DimensionArrowsLeaveAGapForASingleText) {
  Plot_Dimension_Arrows(0.0, 0.0, 4.0, 0.0, "", "12");
  EXPECT_NEAR(Line(1)[0] - Line(0)[2], 0.25, 1e-9);
  EXPECT_EQ(Records("1").size(), 6u);
  const std::vector<std::string> texts = Records("10");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(Numbers(texts[1])[0], 2.0);
  EXPECT_EQ(Numbers(texts[1])[1], 0.0);
  Clear();
  Plot_Dimension_Arrows(0.0, 0.0, 4.0, 0.0, "a", "b");
  EXPECT_NEAR(Line(0)[2], Line(1)[0], 1e-12);
  EXPECT_NEAR(Numbers(Records("10").at(0))[1], 0.2, 1e-9);
  EXPECT_NEAR(Numbers(Records("10").at(1))[1], -0.2, 1e-9);
}

TEST_F(Composites, LoadsSetTheirArrowsByPageWidthOrMemberLength) {
  struct Case {
    double x1, x2;
    std::size_t arrows;
  } cases[] = {{0.0, 0.3, 3}, {5.0, 1.0, 3}, {0.0, 1.0, 6}, {0.0, 0.000005, 0}};
  for (const Case& c : cases) {
    Clear();
    Plot_Line_Load(c.x1, 0.0, c.x2, 0.0, 1.0, 0.3, nullptr);
    EXPECT_EQ(Records("18").size(), c.arrows) << c.x2;
  }
  Clear();
  Plot_Line_Load(0.0, 0.0, 1.0, 0.0, 1.0, 0.3, "q");
  EXPECT_EQ(Records("24").size(), 1u);  // the label's box
  EXPECT_EQ(Records("10").size(), 1u);
  Clear();
  Plot_Member_Load_Vertical(0.0, 0.0, 150.0, 0.0, 10.0, 20.0);
  EXPECT_EQ(Records("1").size(), 2u + 2u * 3u);  // base, load line, two open arrows
  Clear();
  Plot_Member_Load_Tangential(0.0, 0.0, 600.0, 0.0, 2.0, -2.0);
  ASSERT_EQ(Records("1").size(), 1u + 2u * 3u);
  EXPECT_EQ(Line(1)[0], 300.0);  // forward: tip at the segment's end
  EXPECT_EQ(Line(4)[0], 300.0);  // backward: tip at the segment's start
  EXPECT_EQ(Line(4)[2], 600.0);
  Clear();
  Plot_Member_Load_Tangential(0.0, 0.0, 600.0, 0.0, 0.0, 0.0);
  EXPECT_EQ(Records("1").size(), 1u);
  // A force keeps its tail above the tip on the page in a block whose y runs down.
  Plot_Begin_Block_Uniform(list.file(), 0.0, 10.0, 10.0, 0.0, 1.0, 0.0, nullptr);
  Clear();
  Plot_Force_Arrow_Vertical(5.0, 5.0, 2.0, "F");
  EXPECT_EQ(Line(0)[3], 3.0);
}

TEST_F(Composites, TheSectionLineHasStrokesHeadsAndLabelsBeyond) {
  Plot_Axis(0.0, 0.0, 5.0, 0.0, 0.2, "A", "A");
  ASSERT_EQ(Records("1").size(), 3u);
  EXPECT_NEAR(Length(Line(0)), 0.4, 1e-9);
  EXPECT_NEAR(Length(Line(2)), 0.4, 1e-9);
  const std::vector<std::string> heads = Records("18");
  ASSERT_EQ(heads.size(), 2u);
  const std::vector<double> h = Numbers(heads[0]);
  EXPECT_NEAR(std::hypot(h[3] - h[1], h[4] - h[2]), 0.26, 1e-5);
  EXPECT_NEAR(std::hypot(h[5] - h[3], h[6] - h[4]), 0.26, 1e-5);
  const std::vector<std::string> labels = Records("10");
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_NEAR(Numbers(labels[0])[1] - 0.4, 1.5 * 0.09259259259259259, 1e-6);
  EXPECT_NE(Written().find(" 38 4 0.2 0.07 0.008 0.07 0\n"), std::string::npos);
  // Without a first label: the section line, the second stroke, its head and label.
  Clear();
  Plot_Axis(0.0, 0.0, 5.0, 0.0, 0.2, nullptr, "B");
  EXPECT_EQ(Records("1").size(), 2u);
  EXPECT_EQ(Records("18").size(), 1u);
  EXPECT_EQ(Records("10").size(), 1u);
  // An empty label keeps the stroke and head, not the text.
  Clear();
  Plot_Axis(0.0, 0.0, 5.0, 0.0, -0.2, "", "");
  EXPECT_EQ(Records("18").size(), 2u);
  EXPECT_TRUE(Records("10").empty());
  EXPECT_NEAR(Line(0)[1], -0.4, 1e-9);  // a negative d: strokes on the right
}

TEST_F(Composites, LevelMarksAndSupportsKeepTheirPageOrientation) {
  Plot_Begin_Block_Uniform(list.file(), 0.0, 10.0, 10.0, 0.0, 1.0, 0.0, nullptr);  // y down
  Clear();
  Plot_Level_Mark(5.0, 5.0, 2.0, "+0.00", "OK", 64, 1.0);
  const std::vector<double> triangle = Numbers(Records("18").at(0));
  EXPECT_NEAR(triangle[4], 5.0 - 0.22, 1e-9);  // the base above the tip on the page
  Clear();
  Plot_Set_Fill_Colours(0);
  Plot_Level_Triangle(5.0, 5.0, "x", 1, 1.0);
  EXPECT_EQ(Records("20"), std::vector<std::string>{" 20  0"});
  EXPECT_TRUE(Records("18").empty());
  EXPECT_EQ(Records("1").size(), 3u);
  Plot_Set_Fill_Colours(1);
  Open_Upward_Block();
  Plot_Support(0.0, 0.0, 90.0, 64, 0, 0, 1.0);
  const std::vector<double> support = Numbers(Records("18").at(0));
  EXPECT_NEAR(support[3], -0.15, 1e-9);  // turned clockwise: the base to the left
  EXPECT_EQ(Records("1").size(), 3u);
  Clear();
  Plot_Fixed_Ground(0.0, 0.0, 180.0, 1.0);
  const std::vector<std::string> strokes = Records("1");
  ASSERT_EQ(strokes.size(), 7u);
  EXPECT_LT(Numbers(strokes[1])[3], 0.0);  // below the base line
}

TEST_F(Composites, FastenerSymbolsByType) {
  Plot_Fastener_Symbol(0, 1, 20.0, 0.0, 0.0, 0.0);
  const std::vector<std::string> quads = Records("18");
  ASSERT_EQ(quads.size(), 5u);
  auto range = [](const std::string& r) {
    const std::vector<double> v = Numbers(r);
    double lo_x = 1e9, hi_x = -1e9, lo_y = 1e9, hi_y = -1e9;
    for (std::size_t k = 1; k + 1 < v.size(); k += 2) {
      lo_x = std::min(lo_x, v[k]);
      hi_x = std::max(hi_x, v[k]);
      lo_y = std::min(lo_y, v[k + 1]);
      hi_y = std::max(hi_y, v[k + 1]);
    }
    return std::vector<double>{lo_x, hi_x, lo_y, hi_y};
  };
  EXPECT_EQ(range(quads[0]), (std::vector<double>{0, 4, -14, 14}));
  EXPECT_EQ(range(quads[2]), (std::vector<double>{4, 14, -5, 5}));
  EXPECT_EQ(range(quads[4]), (std::vector<double>{14, 19, -6.8, 6.8}));
  EXPECT_EQ(Numbers(Records("1").at(0)), (std::vector<double>{-16, 0, 34, 0}));
  for (int first : {4, 6}) {
    Clear();
    Plot_Fastener_Symbol(0, first, 20.0, 0.0, 0.0, 50.0);
    const std::string one = Written();
    Clear();
    Plot_Fastener_Symbol(0, first + 1, 20.0, 0.0, 0.0, 50.0);
    EXPECT_EQ(Written(), one) << first;
  }
  Clear();
  Plot_Fastener_Symbol(0, 8, 20.0, 0.0, 0.0, 0.0);
  EXPECT_EQ(Written(), " 30\n 52\n 6 0.020000\n 31\n 53\n");
}

TEST_F(Composites, TheReinforcementLabelNamesAreaBarsValuesAndGrade) {
  Plot_Reinforcement_Layer(0.0, 0.0, 4.99, 0.0, 0.1, 2, 8, 15.0, 12.566, 0.05, 2.0, 3);
  EXPECT_EQ(Written(), "");
  Plot_Reinforcement_Layer(0.0, 0.0, 5.0, 0.0, 0.1, 2, 8, 15.0, 12.566, 0.05, 2.0, 3);
  const std::string text = Written();
  for (const char* t : {"\xAE" "12.57 cm\xFD\xAF", "\xAE   25/15.0\xAF", "\xAE" "C=5cm V=2\xAF",
                        "\xAE" "BSt 500S Nr. 3\xAF", "%FONT%\\DURCHM.OCM"})
    EXPECT_NE(text.find(t), std::string::npos) << t;
  EXPECT_EQ(Records("1").size(), 5u);
  Clear();
  Plot_Reinforcement_Layer(0.0, 0.0, 5.0, 0.0, 0.1, 7, 12, 15.0, 1.0, 0.05, 2.0, 0);
  EXPECT_NE(Written().find("\xAE?\xAF"), std::string::npos);
  EXPECT_NE(Written().find("\xAE   ?/15.0\xAF"), std::string::npos);
}

TEST_F(Composites, LeaderTextsRunToTheNearerEnd) {
  Plot_Leader_Text(10.0, 1.0, 0.0, 0.0, 0.5, "%s", "AB  ");
  // Two characters: the underline ends at (2 + 1) h; the leader from the right runs to it.
  EXPECT_EQ(Line(0), (std::vector<double>{10, 1, 1.5, 0}));
  EXPECT_EQ(Line(1), (std::vector<double>{0, 0, 1.5, 0}));
  const std::string text = Records("10").at(0);
  EXPECT_NE(text.find("\xAE" "AB\xAF"), std::string::npos);
  EXPECT_EQ(Numbers(text)[0], 1.5 - 0.3);
  EXPECT_EQ(static_cast<int>(Numbers(text)[4]), Plot_Alignment_Code(2, 1));
  Clear();
  Plot_Leader_Text(-5.0, 0.0, 0.0, 0.0, 0.5, "%d%%", 5);
  EXPECT_EQ(Line(0), (std::vector<double>{-5, 0, 0, 0}));
  EXPECT_NE(Written().find("\xAE" "5%\xAF"), std::string::npos);
  EXPECT_EQ(static_cast<int>(Numbers(Records("10").at(0))[4]), Plot_Alignment_Code(0, 1));
  Clear();
  Plot_Leader_Note(-5.0, 0.0, 0.0, 0.0, 1, 0.5, "x");
  EXPECT_EQ(Records("20"), std::vector<std::string>{" 20  1"});
  EXPECT_TRUE(Records("18").empty());
  EXPECT_EQ(Written().find(" 4 2\n"), std::string::npos);
  Clear();
  Plot_Leader_Note(-5.0, 0.0, 0.0, 0.0, 0, 0.5, "x");
  EXPECT_EQ(Records("18").size(), 1u);
  EXPECT_EQ(Records("1").size(), 5u);
}

TEST_F(Composites, AHatchedBandStrokesOnlyTheDrawingFile) {
  // Without a drawing file: the save pair, the dotted style and the band.
  Plot_Hatched_Band(0.0, 0.0, 10.0, 0.0, 2.0, 0);
  EXPECT_EQ(Written().rfind(" 30\n 52\n 6 0.000000\n 38 2 0.01 0.55 0\n 20  45\n 18 4 ", 0), 0u);
  const std::vector<double> band = Numbers(Records("18").at(0));
  EXPECT_EQ(band, (std::vector<double>{4, 0, 0, 10, 0, 10, -2, 0, -2}));  // below the line
  // A horizontal line of 10 with a band of 2: the strokes start every 2 along the band's lower
  // edge (the last start would end beyond the band) and cross the band at 45 degrees; below the
  // line (side 0) as above it (side 1).
  struct Case {
    double width;
    int side;
    std::size_t strokes;
  } cases[] = {{2.0, 0, 5}, {2.0, 1, 5}, {0.0, 1, 0}, {2.0, 5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "side " << c.side << ", width " << c.width);
    testing_support::MemoryList file;
    Begin_Drawing_File(file.file(), 0.0, 0.0, 10.0, 10.0, 1.0, 0.0, "%s", "Band");
    Clear();
    Plot_Hatched_Band(0.0, 0.0, 10.0, 0.0, c.width, c.side);
    std::fflush(Drawing_File.file);
    Drawing_File.file = nullptr;
    const std::string entities = file.text().substr(file.text().find("*ENTITIES"));
    std::vector<std::vector<double>> strokes;
    for (std::size_t at = entities.find("-line"); at != std::string::npos; at = entities.find("-line", at + 1)) {
      double x1, y1, x2, y2;
      ASSERT_EQ(std::sscanf(entities.c_str() + at, "-line @%*d ( @%*d %lf %lf ) #%*d %*d %*d 1 0.0\n-point @%*d %lf %lf",
                            &x1, &y1, &x2, &y2), 4);
      strokes.push_back({x1, y1, x2, y2});
    }
    ASSERT_EQ(strokes.size(), c.strokes);
    const double band_lo = c.side == 0 ? -c.width : 0.0;
    for (std::size_t k = 0; k < strokes.size(); ++k) {
      const std::vector<double>& st = strokes[k];
      EXPECT_NEAR(std::fabs(st[2] - st[0]), std::fabs(st[3] - st[1]), 1e-9);  // 45 degrees
      for (double y : {st[1], st[3]}) {
        EXPECT_GE(y, band_lo - 1e-9);
        EXPECT_LE(y, band_lo + c.width + 1e-9);
      }
      if (k > 0) {
        EXPECT_NEAR(st[0] - strokes[k - 1][0], c.width, 1e-9);  // a step of s in x
        EXPECT_EQ(st[1], strokes[k - 1][1]);                    // and none in y
      }
    }
    EXPECT_EQ(entities.find("-area"), std::string::npos);  // the band stays out of the file
    EXPECT_EQ(Records("18").size(), 1u);
  }
}

}  // namespace
