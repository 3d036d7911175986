// The texts of the last graphic block of a print list as the viewer draws it, with the boxes of
// their glyphs (page cm from the block's upper left corner, y down the page), for the tests of
// where the sketches put their labels.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "viewer/page_layout.h"
#include "viewer/print_list_reader.h"

namespace drawings_test {

struct DrawnText {
  std::string utf8;
  print_list_view::GraphicTextInk box;
};

inline std::vector<DrawnText> Drawn_Texts(const std::string& list) {
  print_list_view::PrintListDocument d;
  std::string error;
  EXPECT_TRUE(print_list_view::Parse_Print_List(list, &d, &error)) << error;
  const print_list_view::Graphic* block = nullptr;
  for (const print_list_view::Item& item : d.items)
    if (item.kind == print_list_view::ItemKind::kGraphic) block = &item.graphic;
  std::vector<DrawnText> texts;
  if (!block) return texts;
  const double width = std::fabs(block->x2 - block->x1), height = std::fabs(block->y2 - block->y1);
  for (const print_list_view::GraphicShape& s :
       print_list_view::Draw_Graphic_Records(*block, 0.0, 0.0, width, height).shapes)
    if (const std::optional<print_list_view::GraphicTextInk> ink = print_list_view::Graphic_Text_Ink(s))
      texts.push_back({s.utf8, *ink});
  return texts;
}

// The glyph box of the first drawn text that reads so (a failure when there is none).
inline print_list_view::GraphicTextInk Box_Of(const std::vector<DrawnText>& texts, const std::string& utf8) {
  for (const DrawnText& t : texts)
    if (t.utf8 == utf8) return t.box;
  ADD_FAILURE() << "no text " << utf8;
  return {};
}

// How far two boxes lie apart (negative when they overlap).
inline double Apart(const print_list_view::GraphicTextInk& a, const print_list_view::GraphicTextInk& b) {
  return std::max(std::max(a.x1 - b.x2, b.x1 - a.x2), std::max(a.y1 - b.y2, b.y1 - a.y2));
}

}  // namespace drawings_test
