// The areas of a view's items: where a click takes an item, and what it covers when drawn. The
// click of a view and the layout checks of the pages measure with the same rectangles.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/widgets/scroll_view.h"
#include "base/widgets/view_internal.h"
#include "platform/zuzivazevu/graphics.h"

namespace view_detail {
namespace {

int X_Width(const ViewItem& item) { return Width_In_Font("X", item.font) + 1; }

ItemArea Box(int x1, int y1, int x2, int y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// The extent of a text drawn with its base line start at (x, y).
ItemArea Text_Extent(const std::string& text, int font, int x, int y) {
  Pop_RFont(font);
  int xs[4] = {0, 0, 0, 0}, ys[4] = {0, 0, 0, 0};
  pxQTxX(text.c_str(), static_cast<int>(text.size()), x, y, xs, ys);
  Push_RFont();
  return Box(*std::min_element(xs, xs + 4), *std::min_element(ys, ys + 4),
             *std::max_element(xs, xs + 4), *std::max_element(ys, ys + 4));
}

}  // namespace

bool Areas_Overlap(const ItemArea& a, const ItemArea& b) {
  return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

bool Click_Area(const ViewItem& item, ItemArea* area) {
  const bool enabled = Item_Enabled(item);
  const int X = item.x1, Y = item.y1;
  switch (item.kind) {
    case kViewCheckBox:
    case kViewRadioButton: {
      if (!enabled) return false;
      const int right = item.text.empty() ? X - 9 : X + Width_In_Font(item.text, item.font);
      *area = {X - 20, Y - 10, right, Y + 2};
      return true;
    }
    case kViewTextLink:
      *area = {X - 2, Y - 9, X + Width_In_Font(item.text, item.font) + 2, Y + 2};
      return true;
    case kViewNumberField:
    case kViewTextField:
    case kViewOptionList: {
      if (!enabled) return false;
      // A field takes its click over the box it is drawn in: a text field over its whole text,
      // also where that is longer than what may be typed into it, and at least over the width of
      // the characters it takes.
      const int fw = item.kind == kViewNumberField ? Width_In_Font(Number_Field_Text(item), item.font)
                     : item.kind == kViewTextField
                         ? std::max(Width_In_Font(Text_Field_Text(item), item.font), X_Width(item) * item.max_length)
                         : item.pixel_width + 18;
      *area = {X - 6, Y - 13, X + fw + 6, Y + 5};
      return true;
    }
    case kViewBitmapList:
      if (!enabled) return false;
      *area = {X, Y, X + item.cell_width + 20, Y + item.cell_height + 5};
      return true;
    case kViewBitmapButton:
      if (!enabled) return false;
      *area = {X, Y, item.x2, item.y2};
      return true;
    case kViewHotSpot:
    case kViewTextBox:
      *area = {X, Y, item.x2, item.y2};
      return true;
    default:
      return false;
  }
}

bool Drawn_Area(const ViewItem& item, ItemArea* area) {
  switch (item.kind) {
    case kViewText:
      if (item.text.empty()) return false;
      *area = Text_Extent(item.text, item.font, item.x1, item.y1);
      return true;
    case kViewCheckBox:
    case kViewRadioButton:
    case kViewTextLink:
    case kViewNumberField:
    case kViewTextField:
    case kViewOptionList:
    case kViewBitmapList: {
      // Drawn where it takes its click; a disabled one is drawn all the same.
      ViewItem enabled = item;
      enabled.enable = nullptr;
      enabled.editor = nullptr;
      return Click_Area(enabled, area);
    }
    case kViewLine:
    case kViewBitmap:
    case kViewDrawingArea:
    case kViewPicture:
    case kViewFilledRectangle:
    case kViewBitmapButton:
    case kViewTextBox:
      *area = Box(item.x1, item.y1, item.x2, item.y2);
      return true;
    default:
      return false;
  }
}

std::vector<ItemArea> Drawn_Words(const ViewItem& item) {
  std::vector<ItemArea> words;
  const bool labelled = item.kind == kViewText || item.kind == kViewCheckBox || item.kind == kViewRadioButton ||
                        item.kind == kViewTextLink;
  if (!labelled || item.text.empty()) return words;
  const ItemArea whole = Text_Extent(item.text, item.font, item.x1, item.y1);
  const std::string& text = item.text;
  for (std::size_t start = text.find_first_not_of(' '); start != std::string::npos;) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const int x1 = item.x1 + Width_In_Font(text.substr(0, start), item.font);
    const int x2 = item.x1 + Width_In_Font(text.substr(0, end), item.font);
    words.push_back({x1, whole.y1, x2, whole.y2});
    start = text.find_first_not_of(' ', end);
  }
  return words;
}

}  // namespace view_detail
