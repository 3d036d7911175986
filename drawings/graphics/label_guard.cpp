// The labels of a block that avoid each other: the boxes of the texts written so far, and the
// place a new aligned text takes so that it covers none of them.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "drawings/plot_graphics.h"

namespace {

std::vector<PlotLabelBox>* registry = nullptr;

// The print font's box of a character of a block's label, page cm.
constexpr double kCharacterWidth = 0.2;
constexpr double kTextHeight = 0.25;

bool Covers(const PlotLabelBox& a, const PlotLabelBox& b) {
  return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

std::size_t Characters(const std::string& text) {
  std::size_t n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

void Plot_Set_Label_Registry(std::vector<PlotLabelBox>* boxes) { registry = boxes; }

std::vector<PlotLabelBox>* Plot_Label_Registry() { return registry; }

PlotLabelBox _Plot_Label_Box(double px, double py, int code, double degrees,
                             const std::string& text) {
  const double width = kCharacterWidth * static_cast<double>(Characters(text));
  const double height = kTextHeight;
  int c = code >= 200 ? code - 200 : 4;
  if (c >= 256) {
    c -= 256;
    degrees += 90.0;
  }
  const int h = c & 24, v = c & 7;
  const double along = h == 8 ? -width / 2.0 : h == 24 ? -width : 0.0;
  // Across the text downward on the page from its top edge: top, middle or baseline at the point.
  const double across = v == 1 ? 0.0 : v == 2 ? -height / 2.0 : -height;
  // Record y runs down the page in a block drawn downward, up in the others.
  const double down = Plot_State.y_downward ? 1.0 : -1.0;
  const double a = degrees * std::numbers::pi / 180.0;
  const double dx = std::cos(a), dy = -std::sin(a) * down, nx = std::sin(a), ny = std::cos(a) * down;
  PlotLabelBox box{1e300, 1e300, -1e300, -1e300};
  for (const double u : {along, along + width})
    for (const double w : {across, across + height}) {
      const double x = px + u * dx + w * nx, y = py + u * dy + w * ny;
      box = {std::min(box.x1, x), std::min(box.y1, y), std::max(box.x2, x), std::max(box.y2, y)};
    }
  return box;
}

void _Plot_Record_Label(double px, double py, int code, double degrees, const std::string& text) {
  if (registry && !text.empty()) registry->push_back(_Plot_Label_Box(px, py, code, degrees, text));
}

bool _Plot_Label_Is_Free(const PlotLabelBox& box) {
  if (!registry) return true;
  for (const PlotLabelBox& other : *registry)
    if (Covers(box, other)) return false;
  return true;
}

void _Plot_Free_Label_Place(double* x, double* y, int* horizontal, int* vertical,
                            const std::string& text) {
  if (!registry || text.empty()) return;
  const PlotState& s = Plot_State;
  // The other side of the point across and along the text, and both; then the same moved by one
  // and two text heights up and down the page.
  const int h = *horizontal, v = *vertical;
  const int other_h = h == 0 ? 2 : 0, other_v = v == 1 ? 3 : 1;
  const int alignments[4][2] = {{h, v}, {h, other_v}, {other_h, v}, {other_h, other_v}};
  const double step = kTextHeight / std::fabs(s.y_scale) * (s.y_downward ? 1.0 : -1.0);
  for (const double shift : {0.0, -1.0, 1.0, -2.0, 2.0})
    for (const auto& alignment : alignments) {
      const double ty = *y + shift * step;
      const PlotLabelBox box = _Plot_Label_Box(*x * s.x_scale, ty * s.y_scale,
                                               Plot_Alignment_Code(alignment[0], alignment[1]),
                                               0.0, text);
      if (!_Plot_Label_Is_Free(box)) continue;
      *y = ty;
      *horizontal = alignment[0];
      *vertical = alignment[1];
      return;
    }
}
