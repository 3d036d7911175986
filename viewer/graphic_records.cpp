// The drawing of a graphic block's records into shapes of the page (the table of page_layout.h).
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "codepage/codepage.h"
#include "platform/zizuviverav/text_alignment.h"
#include "viewer/markup_text.h"
#include "viewer/page_layout.h"
#include "viewer/symbol_pictures.h"

namespace print_list_view {
namespace {

constexpr double kPaperFill = 0;
// Heights, widths and dash lengths beyond a page mean nothing on a page; they are cut to it, so
// that a damaged list cannot ask the text library for an absurd font size.
constexpr double kLongestOnPage = 30.0;

double On_Page(double cm) { return std::clamp(cm, 0.0, kLongestOnPage); }
constexpr std::uint32_t kPaper = 0xFFFFFF;

struct DrawState {
  std::uint32_t colour = 0;
  double width = 0.018;
  std::vector<double> dashes;
  int fill = 1;
  int style = 0;
  double height = 0.25;
  double angle = 0.0;
};

double Pen_Width(int pen) {
  switch (pen) {
    case 0: return 0.010;
    case 2: return 0.035;
    case 3: return 0.050;
    case 4: return 0.025;
    default: return 0.018;
  }
}

int Channel(double v) { return static_cast<int>(std::clamp(v, 0.0, 255.0)); }
// A pen, style, code or fill index; one beyond the range of int means none of them (held at
// +-1e9).
int Whole(double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); }

class Drawer {
 public:
  // depth: 0 for a block of the list, 1 for a symbol picture inside it (whose own pictures are
  // not looked up again).
  Drawer(const Graphic& g, double x, double top, double width, double height, int depth = 0)
      : g_(g), depth_(depth) {
    clip_ = GraphicClip{x, top, width, height, {}};
    scale_ = std::fabs(g.x2 - g.x1) > 0 ? width / std::fabs(g.x2 - g.x1) : 1.0;
  }

  GraphicClip Run() {
    for (const GraphicRecord& r : g_.records) Apply(r);
    return std::move(clip_);
  }

 private:
  // Page points; far outside the page they are held at 1000 cm, where the clip hides them.
  double X(double x) const {
    return std::clamp(clip_.x + (x - g_.x1) / (g_.x2 - g_.x1) * clip_.width, -1000.0, 1000.0);
  }
  double Y(double y) const {
    return std::clamp(clip_.y + clip_.height - (y - g_.y1) / (g_.y2 - g_.y1) * clip_.height,
                      -1000.0, 1000.0);
  }
  double V(const GraphicRecord& r, std::size_t i) const {
    return i < r.values.size() ? r.values[i] : 0.0;
  }

  void Line(double x1, double y1, double x2, double y2, double width) {
    GraphicShape s;
    s.kind = GraphicShape::Kind::kLine;
    s.xs = {X(x1), X(x2)};
    s.ys = {Y(y1), Y(y2)};
    s.colour = state_.colour;
    s.width = On_Page(width * scale_);
    for (double d : state_.dashes) s.dashes.push_back(On_Page(d * scale_));
    clip_.shapes.push_back(std::move(s));
  }

  void Polygon(const std::vector<double>& xs, const std::vector<double>& ys) {
    GraphicShape s;
    s.kind = GraphicShape::Kind::kPolygon;
    for (std::size_t i = 0; i < xs.size(); ++i) {
      s.xs.push_back(X(xs[i]));
      s.ys.push_back(Y(ys[i]));
    }
    s.colour = state_.fill == kPaperFill ? kPaper : state_.colour;
    clip_.shapes.push_back(std::move(s));
  }

  // A text at the point; a code that is no alignment (the records 2 and 3 give none): on the
  // baseline from the point.
  void Text(double x, double y, const std::string& cp850, int code, bool at_angle) {
    GraphicShape s;
    s.kind = GraphicShape::Kind::kText;
    s.xs = {X(x)};
    s.ys = {Y(y)};
    s.colour = state_.colour;
    s.utf8 = state_.style == 4 ? Plain_Text(cp850) : Cp850_To_Utf8(cp850);
    s.cap_height = On_Page(state_.height * (state_.style == 3 ? 0.7 : 1.0) * scale_);
    s.angle = at_angle ? state_.angle : 0.0;
    if (const std::optional<text_alignment::Alignment> a = text_alignment::Read_Code(code)) {
      if (a->turned) s.angle = 90.0;
      s.end = a->end;
      s.edge = a->edge;
    }
    clip_.shapes.push_back(std::move(s));
  }

  // A symbol picture of the environment hanging from its point (its upper left corner), at the
  // block's scale; without one, the framed box with the name.
  void Symbol(double x, double top, const std::string& name) {
    const Graphic* symbol = depth_ == 0 ? Symbol_Picture(name) : nullptr;
    if (!symbol) {
      Picture(x, top, 0.0, 0.0, name);
      return;
    }
    const double w = std::fabs(symbol->x2 - symbol->x1) * scale_, h = std::fabs(symbol->y2 - symbol->y1) * scale_;
    if (w <= 0 || h <= 0) return;
    GraphicClip drawn = Drawer(*symbol, X(x), Y(top), w, h, depth_ + 1).Run();
    for (GraphicShape& shape : drawn.shapes) clip_.shapes.push_back(std::move(shape));
  }

  // A picture no drawing describes: a framed box with its name, hanging from its point (the
  // picture's upper left corner).
  void Picture(double x, double top, double width, double height, const std::string& name) {
    const double w = width > 0 ? width : 0.2 + 0.15 * static_cast<double>(name.size());
    const double h = height > 0 ? height : 0.5;
    const double y = top - h;
    const DrawState kept = state_;
    state_.colour = 0x6E6E6E;
    state_.dashes.clear();
    const double xs[4] = {x, x + w, x + w, x}, ys[4] = {y, y, y + h, y + h};
    for (int i = 0; i < 4; ++i) Line(xs[i], ys[i], xs[(i + 1) % 4], ys[(i + 1) % 4], 0.015);
    state_.height = std::min(0.25, h / 2);
    state_.style = 0;
    Text(x + w / 2, y + h / 2, name,
         text_alignment::Code(text_alignment::End::kCentre, text_alignment::Edge::kMiddle), false);
    state_ = kept;
  }

  void Apply(const GraphicRecord& r) {
    switch (r.number) {
      case 1: Line(V(r, 0), V(r, 1), V(r, 2), V(r, 3), state_.width); break;
      case 2: Text(V(r, 0), V(r, 1), r.text, -1, false); break;
      case 3: Text(V(r, 0), V(r, 1), r.text, -1, true); break;
      case 4: state_.width = Pen_Width(Whole(V(r, 0))); break;
      case 6: state_.width = std::max(0.0, V(r, 0)); break;
      case 7: state_.style = Whole(V(r, 0)); break;
      case 9: Text(V(r, 0), V(r, 1), r.text, Whole(V(r, 4)), false); break;
      case 10: Text(V(r, 0), V(r, 1), r.text, Whole(V(r, 4)), true); break;
      case 13: state_.height = std::max(0.0, V(r, 0)); break;
      case 14: state_.angle = V(r, 0); break;
      case 18: {
        const int n = static_cast<int>(V(r, 0));
        std::vector<double> xs, ys;
        for (int i = 0; i < n; ++i) {
          xs.push_back(V(r, 1 + 2 * static_cast<std::size_t>(i)));
          ys.push_back(V(r, 2 + 2 * static_cast<std::size_t>(i)));
        }
        if (n >= 3) Polygon(xs, ys);
        break;
      }
      case 20: state_.fill = Whole(V(r, 0)); break;
      case 24: {
        const double x1 = V(r, 0), y2 = V(r, 1), x2 = V(r, 2), y1 = V(r, 3);
        Polygon({x1, x2, x2, x1}, {y1, y1, y2, y2});
        break;
      }
      case 27: case 34: Symbol(V(r, 0), V(r, 1), r.text); break;
      case 75: Picture(g_.x1, g_.y1 + V(r, 2), V(r, 1), V(r, 2), r.text); break;
      case 30:
        if (saved_.size() < 1000) saved_.push_back(state_);
        break;
      case 31:
        if (!saved_.empty()) {
          state_ = saved_.back();
          saved_.pop_back();
        }
        break;
      case 38: {
        const int n = static_cast<int>(V(r, 0));
        state_.dashes.clear();
        bool drawn = false;
        for (int i = 0; i < n; ++i) {
          const double d = std::max(0.0, V(r, 1 + static_cast<std::size_t>(i)));
          state_.dashes.push_back(d);
          drawn = drawn || d > 0;
        }
        if (!drawn) state_.dashes.clear();
        break;
      }
      case 50:
        state_.colour = static_cast<std::uint32_t>(Channel(V(r, 0)) << 16 | Channel(V(r, 1)) << 8 |
                                                   Channel(V(r, 2)));
        break;
      default: break;  // 8, 16, 21, 23, 51, 52, 53, 59 to 62: read, not drawn
    }
  }

  const Graphic& g_;
  int depth_ = 0;
  GraphicClip clip_;
  double scale_ = 1.0;
  DrawState state_;
  std::vector<DrawState> saved_;
};

}  // namespace

bool Graphic_Draws(const Graphic& graphic) {
  for (const GraphicRecord& r : graphic.records)
    if (r.number == 1 || r.number == 2 || r.number == 3 || r.number == 9 || r.number == 10 ||
        r.number == 18 || r.number == 24 ||
        ((r.number == 27 || r.number == 34) && Symbol_Picture(r.text) != nullptr))
      return true;
  return false;
}

GraphicClip Draw_Graphic_Records(const Graphic& graphic, double x, double top, double width,
                                 double height) {
  return Drawer(graphic, x, top, width, height).Run();
}

}  // namespace print_list_view
