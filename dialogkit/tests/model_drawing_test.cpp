// The model transform of the kit's pages and the shapes it turns into view items.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "dialogkit/model_drawing.h"
#include "dialogkit/tests/kit_view_fixture.h"

namespace {

using ModelDrawing = KitView;

struct Segment {
  int x1, y1, x2, y2;
  bool operator==(const Segment&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Segment& s) {
  return o << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ")";
}
std::vector<Segment> Segments_Of(const std::vector<const ViewItem*>& items) {
  std::vector<Segment> out;
  for (const ViewItem* i : items) out.push_back({i->x1, i->y1, i->x2, i->y2});
  return out;
}

TEST_F(ModelDrawing, TransformAndItsInverse) {
  double x = 5, y = 5;
  Model_To_View(&x, &y);
  EXPECT_DOUBLE_EQ(x, 5);
  EXPECT_DOUBLE_EQ(y, 5);
  Set_Model_Transform(10, 20, 0, 2);
  Model_To_View(&x, &y);
  EXPECT_DOUBLE_EQ(x, 0);
  EXPECT_DOUBLE_EQ(y, -10);
  View_To_Model(&x, &y);
  EXPECT_DOUBLE_EQ(x, 5);
  EXPECT_DOUBLE_EQ(y, 5);
  EXPECT_DOUBLE_EQ(View_Distance(0, 0, 3, 4), 10);
  Set_Model_Transform(0, 0, std::numbers::pi / 2, 1);
  x = 1;
  y = 0;
  Model_To_View(&x, &y);
  EXPECT_NEAR(x, 0, 1e-15);
  EXPECT_NEAR(y, -1, 1e-15);
  // Ends on 2.5 and -2.5 use 3 and -3; lines off suppress lines, not fills.
  Set_Model_Transform(0, 0, 0, 1);
  Draw_Model_Line(2.5, -2.5, -2.5, 2.5);
  EXPECT_EQ(Segments_Of(Items(kViewLine)), (std::vector<Segment>{{3, -3, -3, 3}}));
  Set_Model_Lines_Visible(0);
  Draw_Model_Rectangle(0, 0, 10, 10);
  Draw_Model_Circle(50, 50, 10);
  Fill_View_Rectangle(0, 0, 10, 10);
  EXPECT_EQ(Items(kViewLine).size(), 1u);
  EXPECT_EQ(Items(kViewFilledRectangle).size(), 1u);
}

TEST_F(ModelDrawing, CirclesArcsAndDiscs) {
  Draw_Model_Circle(50, 50, 10);
  auto lines = Segments_Of(Items(kViewLine));
  ASSERT_EQ(lines.size(), 72u);
  EXPECT_EQ(lines[0], (Segment{60, 50, 60, 51}));  // 10 cos 5° = 9.96, 10 sin 5° = 0.87
  EXPECT_EQ(lines[71].x2, 60);
  Clear_Scroll_View(view_);
  Draw_Model_Arc(0, 0, 100, 0, 0.1);  // the points at 0 and 5 degrees only
  EXPECT_EQ(Segments_Of(Items(kViewLine)), (std::vector<Segment>{{100, 0, 100, 9}}));
  Clear_Scroll_View(view_);
  Draw_Model_Arc(0, 0, 100, 0.1, 0.1);
  EXPECT_TRUE(Items(kViewLine).empty());
  Draw_Model_Arc(0, 0, 100, 0, 10 * std::numbers::pi);  // beyond 365 degrees: 72 steps
  EXPECT_EQ(Items(kViewLine).size(), 72u);

  // Disc steps: r 9.9 by pi/32 (16 rectangles below pi/2), 10 by pi/64 (32), 100 by pi/128 (64).
  struct Case { double r; std::size_t rectangles; } cases[] = {{9.9, 16}, {10, 32}, {100, 64}};
  for (const Case& c : cases) {
    Clear_Scroll_View(view_);
    Draw_Model_Disc(200, 200, c.r);
    const auto rects = Items(kViewFilledRectangle);
    ASSERT_EQ(rects.size(), c.rectangles) << c.r;
    EXPECT_EQ(rects[0]->x1, 200);
    EXPECT_EQ(rects[0]->y1, static_cast<int>(std::lround(200 + c.r)));
    EXPECT_EQ(rects[0]->x2, 200);
    EXPECT_EQ(rects[0]->y2, static_cast<int>(std::lround(200 - c.r)));
  }
}

TEST_F(ModelDrawing, PolygonsAndDimensionLines) {
  const double xs[3] = {0, 10, 0}, ys[3] = {0, 0, 10};
  Draw_Model_Polygon(3, xs, ys);
  EXPECT_EQ(Segments_Of(Items(kViewLine)),
            (std::vector<Segment>{{0, 0, 10, 0}, {10, 0, 0, 10}, {0, 10, 0, 0}}));
  Clear_Scroll_View(view_);
  Draw_Model_Polygon(1, xs, ys);
  EXPECT_EQ(Segments_Of(Items(kViewLine)), (std::vector<Segment>{{0, 0, 0, 0}}));
  // A dimension from (0, 0) to (100, 0), length 20.
  for (const int mode : {2, 0, 1, 3}) {
    Clear_Scroll_View(view_);
    Draw_Model_Dimension_Lines(mode, 0, 0, 100, 0, 20);
    EXPECT_EQ(Segments_Of(Items(kViewLine)),
              (std::vector<Segment>{{-5, 0, 105, 0}, {0, -5, 0, 20}, {100, -5, 100, 20}}))
        << mode;
  }
}

}  // namespace
