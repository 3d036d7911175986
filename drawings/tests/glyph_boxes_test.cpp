// The glyph boxes of the data made at build time are those the viewer's font library gives.
#include "drawings/graphics/glyph_boxes.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "codepage/codepage.h"

namespace {

using print_list_view::GraphicShape;
using text_alignment::Edge;
using text_alignment::End;

TEST(GlyphBoxes, AreThoseOfTheFontLibraryForEveryTextHeightAngleAndAlignment) {
  // Plain letters, kerned pairs (AV, Te, -A, 7.), pairs the font joins (fi, fl, ff), digits, blanks inside, a
  // sharp s, the print font's symbols as the viewer shows them.
  const std::string texts[] = {"1", "21", "HE400A", "Maßstab 1:12.5", "AV Te -A 7.", "fifl", "ff",
                               "yf", "a = 4 mm", "σ = -123.4 N/mm²", "γ_M0"};
  const double heights[] = {0.25, 0.175, 0.3, 0.1234, 1.7};
  const double angles[] = {0.0, 90.0, 33.0};
  int compared = 0;
  for (const std::string& utf8 : texts)
    for (const double h : heights)
      for (const double angle : angles)
        for (const End end : {End::kLeft, End::kCentre, End::kRight})
          for (const Edge edge : {Edge::kBaseline, Edge::kTop, Edge::kMiddle}) {
            GraphicShape s;
            s.kind = GraphicShape::Kind::kText;
            s.xs = {3.25};
            s.ys = {-1.5};
            s.utf8 = utf8;
            s.cap_height = h;
            s.angle = angle;
            s.end = end;
            s.edge = edge;
            const auto data = _Glyph_Box(s);
            const auto drawn = print_list_view::Graphic_Text_Ink(s);
            ASSERT_EQ(data.has_value(), drawn.has_value()) << utf8;
            SCOPED_TRACE(utf8 + " at " + std::to_string(h) + " cm, " + std::to_string(angle) + " degrees");
            EXPECT_DOUBLE_EQ(data->x1, drawn->x1);
            EXPECT_DOUBLE_EQ(data->y1, drawn->y1);
            EXPECT_DOUBLE_EQ(data->x2, drawn->x2);
            EXPECT_DOUBLE_EQ(data->y2, drawn->y2);
            ++compared;
          }
  EXPECT_EQ(compared, static_cast<int>(std::size(texts) * std::size(heights) * std::size(angles) * 9));

  // Blanks draw nothing; a character the data does not hold is measured by the font library.
  GraphicShape blanks;
  blanks.kind = GraphicShape::Kind::kText;
  blanks.xs = {0.0};
  blanks.ys = {0.0};
  blanks.utf8 = "   ";
  EXPECT_FALSE(_Glyph_Box(blanks));
  GraphicShape other = blanks;
  other.utf8 = "x\u4E2Dx";
  EXPECT_EQ(_Glyph_Box(other)->x2, print_list_view::Graphic_Text_Ink(other)->x2);
}

}  // namespace
