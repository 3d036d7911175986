// The one placer of labels: the order of a label's tries and the choice among them, and the plan
// of a block by which the texts of Plot_Text_Aligned keep clear of each other and of the drawing.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "drawings/graphics/glyph_boxes.h"
#include "drawings/plot_graphics.h"
#include "viewer/page_layout.h"
#include "viewer/print_list_reader.h"

namespace {

using print_list_view::GraphicShape;

// Page cm between two labels, and the colour of the paper (a fill of it is no fill on the page).
constexpr double kLabelGap = 0.05;
constexpr std::uint32_t kPaper = 0xFFFFFF;
// Far less than any length of a drawing: what only touches an edge does not lie on it.
constexpr double kTouch = 1e-6;
// Page cm between the places looked at on the way from a label's point to the label.
constexpr double kWayStep = 0.01;
constexpr double kThrough = 0.1;

// Whether the segment crosses the inside of the box (Liang-Barsky clipping).
bool Segment_Crosses(double x1, double y1, double x2, double y2, const PlotLabelBox& b) {
  // Wholly on one side of the box: the clipping below finds the same.
  if (std::max(x1, x2) <= b.x1 || std::min(x1, x2) >= b.x2 || std::max(y1, y2) <= b.y1 ||
      std::min(y1, y2) >= b.y2)
    return false;
  double t0 = 0.0, t1 = 1.0;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - b.x1, b.x2 - x1, y1 - b.y1, b.y2 - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] <= 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 >= t1) return false;
  }
  return true;
}

PlotLabelBox Grown(const PlotLabelBox& b, double by) {
  return {b.x1 - by, b.y1 - by, b.x2 + by, b.y2 + by};
}

struct Line {
  double x1, y1, x2, y2, width;
};

struct Fill {
  std::vector<double> xs, ys;
  PlotLabelBox bounds;
  bool dark;  // darker than middle grey: a text on it is hard to read
};

bool Inside_Fill(const Fill& f, double x, double y) {
  if (x < f.bounds.x1 || x > f.bounds.x2 || y < f.bounds.y1 || y > f.bounds.y2) return false;
  bool inside = false;
  const std::size_t n = f.xs.size();
  for (std::size_t i = 0, j = n - 1; i < n; j = i++)
    if ((f.ys[i] > y) != (f.ys[j] > y) &&
        x < (f.xs[j] - f.xs[i]) * (y - f.ys[i]) / (f.ys[j] - f.ys[i]) + f.xs[i])
      inside = !inside;
  return inside;
}

// Whether the fill (even-odd, as the viewer fills it) covers some of the inside of the box.
bool Fill_Covers(const Fill& f, const PlotLabelBox& b) {
  if (f.bounds.x2 <= b.x1 || b.x2 <= f.bounds.x1 || f.bounds.y2 <= b.y1 || b.y2 <= f.bounds.y1)
    return false;
  const std::size_t n = f.xs.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    if (Segment_Crosses(f.xs[i], f.ys[i], f.xs[j], f.ys[j], b)) return true;
  }
  // No edge inside the box: the box lies wholly inside or outside the fill.
  return Inside_Fill(f, (b.x1 + b.x2) / 2.0, (b.y1 + b.y2) / 2.0);
}

std::optional<PlotLabelBox> Ink_Box(const GraphicShape& text) {
  const std::optional<print_list_view::GraphicTextInk> ink = _Glyph_Box(text);
  if (!ink) return std::nullopt;
  return PlotLabelBox{ink->x1, ink->y1, ink->x2, ink->y2};
}

}  // namespace

std::vector<PlotLabelTry> Plot_Label_Tries(int horizontal, int vertical) {
  // The other sides: of a centred text both.
  using Codes = std::vector<int>;
  const Codes along = horizontal == kPlotTextLeft     ? Codes{kPlotTextRight}
                      : horizontal == kPlotTextCentre ? Codes{kPlotTextRight, kPlotTextLeft}
                                                      : Codes{kPlotTextLeft};
  const Codes across = vertical == kPlotTextBottom   ? Codes{kPlotTextTop}
                       : vertical == kPlotTextMiddle ? Codes{kPlotTextBottom, kPlotTextTop}
                                                     : Codes{kPlotTextBottom};
  std::vector<std::pair<int, int>> alignments = {{horizontal, vertical}};
  for (const int v : across) alignments.emplace_back(horizontal, v);
  for (const int h : along) alignments.emplace_back(h, vertical);
  for (const int h : along)
    for (const int v : across) alignments.emplace_back(h, v);
  std::vector<PlotLabelTry> tries;
  for (const int steps : {0, -1, 1, -2, 2, -3, 3, -4, 4})
    for (const auto& [h, v] : alignments) tries.push_back({h, v, steps});
  return tries;
}

std::size_t Plot_Least_Covering_Try(const std::vector<PlotLabelCover>& covers) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < covers.size(); ++i)
    if (covers[i] < covers[best]) best = i;
  return best;
}

bool Plot_Labels_Touch(const PlotLabelBox& a, const PlotLabelBox& b, double gap) {
  return a.x1 < b.x2 + gap && b.x1 < a.x2 + gap && a.y1 < b.y2 + gap && b.y1 < a.y2 + gap;
}

// The plan of a block, on the page of the viewer at its own scale: cm from the block's upper left
// corner, y down the page.
struct PlotLabelPlan::Impl {
  // While the block is drawn: the streams of its records and of its drawing-file entities.
  std::FILE* stream = nullptr;
  std::FILE* file_stream = nullptr;
  bool planning = false;
  // Written while the plan is drawn: per text record whether it may move, and the texts of
  // Plot_Text_Aligned with the alignment their writers ask for.
  struct Wanted {
    std::string text;
    int horizontal, vertical;
  };
  std::vector<bool> movable;
  std::vector<Wanted> wanted;
  // Read back from the plan.
  double x1 = 0, y1 = 0, x2 = 1, y2 = 1;  // the block's extent line
  double width = 0, height = 0;
  std::vector<Line> lines;
  std::vector<Fill> fills;
  std::vector<PlotLabelBox> labels;     // the texts that keep their places, then those placed
  std::vector<GraphicShape> to_place;   // the texts of Plot_Text_Aligned as the plan drew them
  // Where each of them goes: its alignment codes and how far down the page it moves.
  struct Place {
    int horizontal, vertical;
    double down;
  };
  std::vector<std::optional<Place>> places;
  // Each text of Plot_Text_Aligned as drawn: where its record and its entity stand in the block
  // (-1: nowhere), the writer's state and point it was drawn at, and how to write it again.
  struct Written {
    long from = -1, to = -1, file_from = -1, file_to = -1;
    PlotState state;
    DrawingFileState drawing;
    double y = 0.0;
    std::function<void(double, int, int)> write;
  };
  std::vector<Written> written;
  bool spliceable = true;  // every text of Plot_Text_Aligned went into the block's own streams

  void Read(const std::string& bytes);
  // The block with each placed text written again at its place, into the print list and the
  // drawing file (may be null).
  void Write_Placed(const std::string& records, const std::string& entities, std::FILE* print_list,
                    std::FILE* file) const;
  // The text's record and entity written at its place.
  void Write_Again(const Written& w, const Place& place, std::string* record,
                   std::string* entity) const;
  void Place_Labels();
  // How much the label box covers; a fill on the way from its point (px, py) to it, and not
  // under the label's end of the way, lies between the label and its point.
  PlotLabelCover Cover(const PlotLabelBox& box, double px, double py) const;
  // The page point of a point of the records, and back.
  double Page_Y(double py) const { return height - (py - y1) / (y2 - y1) * height; }
  double Record_Y(double page_y) const { return y1 + (height - page_y) / height * (y2 - y1); }
};

namespace {
PlotLabelPlan::Impl* current = nullptr;
}  // namespace

void PlotLabelPlan::Impl::Read(const std::string& bytes) {
  print_list_view::PrintListDocument document;
  std::string error;
  if (!print_list_view::Parse_Print_List(bytes, &document, &error)) return;
  const print_list_view::Graphic* g = nullptr;
  for (const print_list_view::Item& item : document.items)
    if (item.kind == print_list_view::ItemKind::kGraphic) g = &item.graphic;
  if (g == nullptr || g->x2 == g->x1 || g->y2 == g->y1) return;
  x1 = g->x1;
  x2 = g->x2;
  y1 = g->y1;
  y2 = g->y2;
  width = std::fabs(x2 - x1);
  height = std::fabs(y2 - y1);
  const print_list_view::GraphicClip drawn = print_list_view::Draw_Graphic_Records(*g, 0.0, 0.0, width, height);
  std::size_t texts = 0;
  for (const GraphicShape& s : drawn.shapes) texts += s.kind == GraphicShape::Kind::kText;
  // Each text record draws one text; a plan that reads otherwise places nothing.
  if (texts != movable.size()) return;
  std::size_t t = 0;
  for (const GraphicShape& s : drawn.shapes) {
    switch (s.kind) {
      case GraphicShape::Kind::kLine:
        lines.push_back({s.xs[0], s.ys[0], s.xs[1], s.ys[1], s.width});
        break;
      case GraphicShape::Kind::kPolygon: {
        if (s.colour == kPaper || s.xs.size() < 3) break;
        const double luminance = 0.299 * ((s.colour >> 16) & 0xFF) + 0.587 * ((s.colour >> 8) & 0xFF) +
                                 0.114 * (s.colour & 0xFF);
        Fill f{s.xs, s.ys, {1e300, 1e300, -1e300, -1e300}, luminance < 127.5};
        for (std::size_t i = 0; i < s.xs.size(); ++i)
          f.bounds = {std::min(f.bounds.x1, s.xs[i]), std::min(f.bounds.y1, s.ys[i]),
                      std::max(f.bounds.x2, s.xs[i]), std::max(f.bounds.y2, s.ys[i])};
        fills.push_back(std::move(f));
        break;
      }
      case GraphicShape::Kind::kText:
        if (movable[t]) {
          to_place.push_back(s);
        } else if (const std::optional<PlotLabelBox> box = Ink_Box(s)) {
          labels.push_back(*box);
        }
        ++t;
        break;
    }
  }
  if (to_place.size() != wanted.size()) {
    to_place.clear();
    return;
  }
  Place_Labels();
}

// The labels in the order they are drawn, each clear of the drawing and of those before it.
void PlotLabelPlan::Impl::Place_Labels() {
  const std::size_t n = to_place.size();
  struct Tries {
    std::vector<PlotLabelTry> tries;
    std::vector<PlotLabelBox> boxes;
    double step = 0.0;
    double x = 0.0, y = 0.0;  // the label's point
  };
  std::vector<Tries> all(n);
  places.assign(n, std::nullopt);
  for (std::size_t i = 0; i < n; ++i) {
    Tries& t = all[i];
    GraphicShape shape = to_place[i];
    t.tries = Plot_Label_Tries(wanted[i].horizontal, wanted[i].vertical);
    // The glyphs' box at each alignment at the point (the tries of no steps come first); a step
    // moves it by half its height and the gap.
    std::vector<PlotLabelBox> at_point;
    for (const PlotLabelTry& a : t.tries) {
      if (a.steps != 0) break;
      shape.end = Plot_Text_End(a.horizontal);
      shape.edge = Plot_Text_Edge(a.vertical);
      const std::optional<PlotLabelBox> ink = Ink_Box(shape);
      if (!ink) break;
      at_point.push_back(*ink);
    }
    if (at_point.empty()) continue;  // nothing drawn, nothing to keep clear
    t.step = (at_point[0].y2 - at_point[0].y1 + kLabelGap) / 2.0;
    t.x = shape.xs[0];
    t.y = shape.ys[0];
    for (std::size_t k = 0; k < t.tries.size(); ++k) {
      const PlotLabelBox& b = at_point[k % at_point.size()];
      const double dy = t.tries[k].steps * t.step;
      t.boxes.push_back({b.x1, b.y1 + dy, b.x2, b.y2 + dy});
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    Tries& t = all[i];
    if (t.boxes.empty()) continue;
    // The covers of the tries by the drawing, the texts that keep their places and the labels
    // placed before, up to the first try that covers nothing: no later one is chosen before it.
    std::vector<PlotLabelCover> covers;
    for (std::size_t k = 0; k < t.boxes.size(); ++k) {
      covers.push_back(Cover(t.boxes[k], t.x, t.y));
      if (covers.back() == PlotLabelCover::kNothing) break;
    }
    const std::size_t chosen = Plot_Least_Covering_Try(covers);
    labels.push_back(t.boxes[chosen]);
    places[i] = Place{t.tries[chosen].horizontal, t.tries[chosen].vertical,
                      t.tries[chosen].steps * t.step};
  }
}

PlotLabelCover PlotLabelPlan::Impl::Cover(const PlotLabelBox& box, double px, double py) const {
  if (box.x1 < -kTouch || box.y1 < -kTouch || box.x2 > width + kTouch || box.y2 > height + kTouch)
    return PlotLabelCover::kOutside;
  for (const PlotLabelBox& other : labels)
    if (Plot_Labels_Touch(box, other, kLabelGap)) return PlotLabelCover::kLabels;
  // The way from the point to the nearest point of the label, looked at every kWayStep: a fill
  // that it runs through for kThrough or more and that the label's end of the way is not on (a
  // mark at the point, a dot or an arrow's head, is no plate).
  const double qx = std::clamp(px, box.x1, box.x2), qy = std::clamp(py, box.y1, box.y2);
  const int samples = static_cast<int>(std::ceil(std::hypot(qx - px, qy - py) / kWayStep));
  // Far less than a length of the drawing and far more than a rounding of a point on the way.
  constexpr double kAside = 1e-9;
  for (const Fill& f : fills) {
    if (samples < 2) continue;
    if (std::max(px, qx) + kAside < f.bounds.x1 || std::min(px, qx) - kAside > f.bounds.x2 ||
        std::max(py, qy) + kAside < f.bounds.y1 || std::min(py, qy) - kAside > f.bounds.y2)
      continue;  // the way passes beside the fill
    if (Inside_Fill(f, qx, qy)) continue;
    int inside = 0;
    for (int i = 1; i < samples; ++i) {
      const double t = static_cast<double>(i) / samples;
      inside += Inside_Fill(f, px + t * (qx - px), py + t * (qy - py));
    }
    if (inside * kWayStep >= kThrough) return PlotLabelCover::kBeyondFill;
  }
  const PlotLabelBox inside = Grown(box, -kTouch);
  bool on_fill = false;
  for (const Fill& f : fills)
    if (Fill_Covers(f, inside)) {
      if (f.dark) return PlotLabelCover::kDarkFills;
      on_fill = true;
    }
  if (on_fill) return PlotLabelCover::kFills;
  for (const Line& l : lines)
    if (Segment_Crosses(l.x1, l.y1, l.x2, l.y2, Grown(inside, l.width / 2.0)))
      return PlotLabelCover::kLines;
  return PlotLabelCover::kNothing;
}

namespace {

long Tell(std::FILE* f) { return f ? std::ftell(f) : -1; }

// A stream of the bytes written into it; the bytes are kept when it closes well.
class MemoryStream {
 public:
  MemoryStream() : file_(open_memstream(&buffer_, &size_)) {}
  ~MemoryStream() {
    if (file_) std::fclose(file_);
    std::free(buffer_);
  }
  MemoryStream(const MemoryStream&) = delete;
  MemoryStream& operator=(const MemoryStream&) = delete;
  std::FILE* file() const { return file_; }
  bool Close(std::string* bytes) {
    const bool good = file_ && std::fclose(file_) == 0;
    file_ = nullptr;
    if (good && buffer_) bytes->assign(buffer_, size_);
    return good;
  }

 private:
  char* buffer_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* file_;
};

void Put(const std::string& bytes, std::FILE* f) {
  if (f && !bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
}

}  // namespace

void PlotLabelPlan::Impl::Write_Again(const Written& w, const Place& place, std::string* record,
                                      std::string* entity) const {
  MemoryStream list, file;
  if (!list.file() || (w.drawing.file && !file.file())) return;
  const PlotState kept = Plot_State;
  const DrawingFileState kept_file = Drawing_File;
  Plot_State = w.state;
  Plot_State.print_list = list.file();
  Drawing_File = w.drawing;
  Drawing_File.file = w.drawing.file ? file.file() : nullptr;
  double y = w.y;
  if (place.down != 0.0)
    y = Record_Y(Page_Y(y * Plot_State.y_scale) + place.down) / Plot_State.y_scale;
  w.write(y, place.horizontal, place.vertical);
  Plot_State = kept;
  Drawing_File = kept_file;
  std::string r, e;
  if (!list.Close(&r) || (w.drawing.file && !file.Close(&e))) return;
  *record = std::move(r);
  *entity = std::move(e);
}

void PlotLabelPlan::Impl::Write_Placed(const std::string& records, const std::string& entities,
                                       std::FILE* print_list, std::FILE* file) const {
  std::string list_out, file_out;
  std::size_t at = 0, file_at = 0;
  for (std::size_t i = 0; spliceable && i < written.size(); ++i) {
    const Written& w = written[i];
    if (i >= places.size() || !places[i]) continue;
    std::string record = records.substr(w.from, w.to - w.from);
    std::string entity = w.file_from < 0 ? std::string()
                                         : entities.substr(w.file_from, w.file_to - w.file_from);
    Write_Again(w, *places[i], &record, &entity);
    list_out.append(records, at, w.from - at).append(record);
    at = w.to;
    if (w.file_from >= 0) {
      file_out.append(entities, file_at, w.file_from - file_at).append(entity);
      file_at = w.file_to;
    }
  }
  list_out.append(records, at);
  file_out.append(entities, file_at);
  Put(list_out, print_list);
  Put(file_out, file);
}

PlotLabelPlan::PlotLabelPlan() : impl_(std::make_unique<Impl>()) {}

PlotLabelPlan::~PlotLabelPlan() {
  if (current == impl_.get()) current = nullptr;
}

void PlotLabelPlan::Draw(std::FILE* print_list, const std::function<void(std::FILE*)>& block) {
  Impl& p = *impl_;
  std::FILE* const file = Drawing_File.file;
  MemoryStream records, entities;
  if (!records.file() || (file && !entities.file())) {
    // No room to draw the block in: it is drawn as it stands, its texts keep their places.
    block(print_list);
    return;
  }
  const PlotState before = Plot_State;
  const DrawingFileState before_file = Drawing_File;
  p.stream = records.file();
  p.file_stream = file ? entities.file() : nullptr;
  Drawing_File.file = p.file_stream;
  p.planning = true;
  current = &p;
  block(p.stream);
  current = nullptr;
  p.planning = false;
  if (Plot_State.print_list == p.stream) Plot_State.print_list = print_list;
  if (Plot_State.redirect == p.stream) Plot_State.redirect = print_list;
  Drawing_File.file = file;
  p.stream = p.file_stream = nullptr;
  std::string list_bytes, file_bytes;
  if (!records.Close(&list_bytes) || (file && !entities.Close(&file_bytes))) {
    // The block did not fit into memory: drawn again as it stands.
    Plot_State = before;
    Drawing_File = before_file;
    block(print_list);
    return;
  }
  p.Read(list_bytes);
  p.Write_Placed(list_bytes, file_bytes, print_list, file);
}

void _Plot_Note_Text_Record(bool movable) {
  if (current && current->planning) current->movable.push_back(movable);
}

void _Plot_Write_Label(double y, int horizontal, int vertical, const std::string& text,
                       const std::function<void(double, int, int)>& write) {
  if (!current || !current->planning) {
    write(y, horizontal, vertical);
    return;
  }
  PlotLabelPlan::Impl& p = *current;
  p.wanted.push_back({text, horizontal, vertical});
  PlotLabelPlan::Impl::Written w;
  p.spliceable = p.spliceable && Plot_State.print_list == p.stream &&
                 Drawing_File.file == p.file_stream;
  w.from = Tell(Plot_State.print_list);
  w.file_from = Tell(Drawing_File.file);
  w.state = Plot_State;
  w.drawing = Drawing_File;
  w.y = y;
  w.write = write;
  write(y, horizontal, vertical);
  w.to = Tell(Plot_State.print_list);
  w.file_to = Tell(Drawing_File.file);
  p.spliceable = p.spliceable && w.from >= 0 && w.to >= w.from && w.file_to >= w.file_from;
  p.written.push_back(std::move(w));
}
