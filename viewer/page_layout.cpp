#include "viewer/page_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <tuple>
#include <utility>

#include "codepage/codepage.h"
#include "viewer/markup_text.h"

namespace print_list_view {
namespace {

constexpr double kLeft = 2.5;
constexpr double kTextWidth = 17.0;
constexpr double kTop = 2.5;
constexpr double kBottom = kPageHeightCm - 1.5;
constexpr double kAdvance = 0.60205;   // advance of the monospaced font, share of its size
constexpr double kTableChar = 0.18;    // a character width of the print font, cm
constexpr double kLineShare = 1.25;    // line height, share of the font size
constexpr double kScriptShare = 0.7;   // size of indices and exponents
constexpr double kHeadSize = 0.3;      // font size of the page head
// Space after a table and after a graphic block: the writers move up by 0.4 cm after a table and
// by 0.3 cm after a picture, so that the next text follows closely.
constexpr double kTableGap = 0.5;
constexpr double kGraphicGap = 0.4;
// The longest verdict that wraps as one word, glyphs from its arrow to the end of its marker.
constexpr std::size_t kMarkerGlyphs = 48;

// A number of a layout record taken as a whole number; one beyond the range of int is no mode,
// slot or kind the list can mean and stays beyond every one (held at +-1e9).
int Whole(double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); }

double Chars_Of_Style(int style) {
  static const int kChars[] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};
  return style >= 0 && style <= 10 ? kChars[style] : 96;
}

struct Placed {
  Glyph glyph;
  double x = 0;
  double advance = 0;
};

class Layouter {
 public:
  explicit Layouter(const std::string& position) : position_(Cp850_To_Utf8(position)) {}

  LaidOutList Run(const PrintListDocument& d) {
    for (const Item& item : d.items) Apply(item);
    if (out_.pages.empty()) New_Page();
    for (Bookmark& b : out_.bookmarks)
      if (b.page < 0) {
        b.page = page_;
        b.y = y_;
      }
    Draw_Page_Heads();
    return std::move(out_);
  }

 private:
  void Apply(const Item& item) {
    switch (item.kind) {
      case ItemKind::kParagraphBegin:
        format_ = item.format;
        markup_ = MarkupState{};
        Move(format_.space_before);
        break;
      case ItemKind::kTextLine:
        Text_Line(item.text);
        break;
      case ItemKind::kParagraphEnd:
        format_ = ParagraphFormat{};
        markup_ = MarkupState{};
        Move(item.space);
        break;
      case ItemKind::kTable:
        Table_Block(item.table);
        break;
      case ItemKind::kGraphic:
        Graphic_Block(item.graphic);
        break;
      case ItemKind::kNewPage:
        if (page_ >= 0 && has_content_) break_pending_ = asked_break_ = true;
        break;
      case ItemKind::kContents:
        position_ = Cp850_To_Utf8(Trimmed(item.text));
        if (page_ >= 0 && !has_content_ && !break_pending_) page_positions_.back() = position_;
        break;
      case ItemKind::kLayout:
        Layout_Record(item);
        break;
    }
  }

  static std::string Trimmed(const std::string& s) {
    std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
  }

  void Layout_Record(const Item& item) {
    const std::vector<double>& v = item.values;
    auto value = [&](std::size_t i) { return i < v.size() ? v[i] : 0.0; };
    if (item.name == "MARGINS_CM") {
      margin_left_ = std::clamp(value(1), 0.0, kTextWidth - 1.0);
      margin_right_ = std::clamp(value(2), 0.0, kTextWidth - 1.0 - margin_left_);
    } else if (item.name == "MARGINS_CHAR") {
      margin_left_ = std::clamp(value(1) * kTableChar, 0.0, kTextWidth - 1.0);
    } else if (item.name == "PUSH_MARGINS") {
      if (margins_.size() < 100) margins_.emplace_back(margin_left_, margin_right_);
    } else if (item.name == "POP_MARGINS") {
      if (!margins_.empty()) {
        std::tie(margin_left_, margin_right_) = margins_.back();
        margins_.pop_back();
      }
    } else if (item.name == "Y_POSITION_CM") {
      const int mode = Whole(value(0));
      if (mode == 1) {
        Move(value(1));
      } else if (mode == 4 && page_ >= 0) {
        const double below = last_graphic_page_ == page_ ? std::max(y_, last_graphic_bottom_) : y_;
        y_ = std::max(kTop, below + value(1));
        if (y_ > kBottom) break_pending_ = true;
      }
    } else if (item.name == "RESERVE_CM") {
      const double h = value(0);
      if (page_ >= 0 && has_content_ && h < kBottom - kTop && y_ + h > kBottom)
        break_pending_ = asked_break_ = true;
    } else if (item.name == "STORE_Y" || item.name == "RESTORE_Y") {
      const int slot = Whole(value(0));
      if (slot < 0 || slot > 9) return;
      if (item.name == "STORE_Y") {
        stored_[slot] = {page_, y_};
      } else if (stored_[slot].first == page_ && !asked_break_) {
        // Back up beside a block that reached the page's end: the text goes on there.
        y_ = stored_[slot].second;
        break_pending_ = y_ > kBottom;
        if (beside_heading_.page == page_ && last_graphic_page_ == page_ &&
            y_ < last_graphic_bottom_ - 1e-9)
          heading_ = beside_heading_;
      }
    } else if (item.name == "BOOKMARK") {
      Bookmark_Record(Whole(value(0)), item.text);
    }
  }

  void Bookmark_Record(int kind, const std::string& text) {
    if (kind == 17) {
      if (!groups_.empty()) groups_.pop_back();
      return;
    }
    if (kind == 15 || text.empty()) return;
    Bookmark b;
    b.utf8 = Plain_Text(text);
    b.utf8 = Cp850_To_Utf8(Utf8_To_Cp850(b.utf8));  // well-formed UTF-8 for the outline
    std::string trimmed = Trimmed(b.utf8);
    if (trimmed.empty()) return;
    b.utf8 = trimmed;
    b.parent = groups_.empty() ? -1 : groups_.back();
    b.page = -1;  // placed at the next text line
    out_.bookmarks.push_back(b);
    if (kind == 16 && groups_.size() < 100)
      groups_.push_back(static_cast<int>(out_.bookmarks.size()) - 1);
  }

  void Move(double cm) {
    if (cm == 0) return;
    y_ = std::max(kTop, y_ + cm);
    if (y_ > kBottom && page_ >= 0) break_pending_ = true;
  }

  void New_Page() {
    out_.pages.emplace_back();
    page_positions_.push_back(position_);
    page_ = static_cast<int>(out_.pages.size()) - 1;
    y_ = kTop;
    has_content_ = false;
    break_pending_ = asked_break_ = false;
    for (auto& s : stored_) s = {-1, 0.0};
  }

  // Room for `height` cm of content that is not split; gives the top of it.
  double Place(double height) {
    if (page_ < 0 || break_pending_ || (has_content_ && y_ + height > kBottom)) New_Page();
    const double top = y_;
    y_ += height;
    has_content_ = true;
    return top;
  }

  Page& Current() { return out_.pages[static_cast<std::size_t>(page_)]; }

  void Resolve_Bookmarks(double top) {
    for (Bookmark& b : out_.bookmarks)
      if (b.page < 0) {
        b.page = page_;
        b.y = top;
      }
  }

  // The column a tab goes to from a column (character widths of the print font from the tab
  // origin, as the writers count their stops): the first stop not before it, after a text that
  // ends there, else the first stop beyond it; none when it lies past the last stop.
  std::optional<double> Next_Stop(double column, bool after_text) const {
    const double from = after_text ? column - 1e-6 : column + 1e-6;
    if (format_.tab_step > 0) {
      const double step = format_.tab_step_unit == 1 ? format_.tab_step / kTableChar : format_.tab_step;
      return std::ceil(from / step) * step;
    }
    for (const TabStop& t : format_.tabs) {
      const double at = t.unit == 1 ? t.position / kTableChar : t.position;
      if (at > from) return at;
    }
    return std::nullopt;
  }

  // Splits a line into visual lines that fit between x0 and right. A line breaks before a tab or
  // at a blank where it may (Break_Points), at a weak blank only when the line has no other
  // place; a word longer than the room breaks where it overflows. A tab goes to the first stop at
  // or beyond the characters before it, so that a text that runs past a stop takes the next one;
  // past the last stop it is a blank. The text after a break starts the next line at the column
  // of the text it belongs to, the stop its tab went to (a tab at the break goes on from there),
  // or the line's own start, unless that leaves less than a quarter of the line.
  std::vector<std::vector<Placed>> Fit(const std::vector<Glyph>& glyphs, double x0, double right,
                                       double tab_origin, double cw) {
    struct Start {
      double x, column;
    };
    // A place to break at: a blank, which the break drops, or a tab, which goes on from the next
    // line's start.
    struct Break {
      std::size_t at = 0;      // places on the line before it
      std::size_t resume = 0;  // the glyph the next line starts with
      Start start{};           // where the text it stands in began
      bool found = false;
    };
    const Start line_start{x0, (x0 - tab_origin) / kTableChar};
    const std::vector<int> strength = Break_Points(glyphs);
    std::vector<std::vector<Placed>> lines(1);
    Start at = line_start, text = line_start;
    bool after_text = false;  // a glyph stands between the last tab or the line's start and here
    bool printed = false;     // the line holds a glyph that is no blank: a break keeps it
    Break normal, weak;
    for (std::size_t index = 0; index < glyphs.size();) {
      const Glyph& g = glyphs[index];
      if (g.tab) {
        if (printed) normal = Break{lines.back().size(), index, text, true};
        if (const std::optional<double> stop = Next_Stop(at.column, after_text)) {
          at = {tab_origin + *stop * kTableChar, *stop};
          text = at;
        } else {
          at = {at.x + cw, at.column + 1.0};
        }
        after_text = false;
        ++index;
        continue;
      }
      const double advance = g.style.script != 0 ? cw * kScriptShare : cw;
      std::vector<Placed>* cur = &lines.back();
      if (at.x + advance > right + 1e-6 && printed && x0 + 2 * cw < right &&
          lines.size() < 1000) {
        const Break& b = normal.found ? normal : weak;
        const bool at_blank = b.found;
        Start next = at_blank ? b.start : text;
        if (right - next.x < (right - x0) / 4) next = line_start;
        if (at_blank) {
          cur->resize(b.at);
          index = b.resume;
        }
        lines.emplace_back();
        at = text = next;
        after_text = printed = false;
        normal = weak = Break{};
        continue;
      }
      if (strength[index] > 0 && printed) {
        Break& b = strength[index] > 1 ? normal : weak;
        b = Break{cur->size(), index + 1, text, true};
      }
      cur->push_back(Placed{g, at.x, advance});
      at = {at.x + advance, at.column + advance / cw};
      after_text = true;
      printed = printed || g.utf8 != " ";
      ++index;
    }
    return lines;
  }

  void Emit(const std::vector<Placed>& line, double baseline, double size) {
    Page& page = Current();
    for (std::size_t i = 0; i < line.size();) {
      const Placed& first = line[i];
      TextRun run;
      run.x = first.x;
      const TextStyle& st = first.glyph.style;
      run.size = st.script != 0 ? size * kScriptShare : size;
      run.baseline = baseline + (st.script < 0 ? 0.25 * size : st.script > 0 ? -0.35 * size : 0);
      run.bold = st.bold;
      run.italic = st.italic;
      run.underline = st.underline;
      run.colour = st.colour;
      double x = first.x;
      std::size_t j = i;
      for (; j < line.size() && line[j].glyph.style == st && std::fabs(line[j].x - x) < 1e-6; ++j) {
        run.utf8 += line[j].glyph.utf8;
        x += line[j].advance;
      }
      if (run.utf8.find_first_not_of(' ') != std::string::npos || run.underline)
        page.texts.push_back(std::move(run));
      i = j;
    }
  }

  void Text_Line(const std::string& text) {
    const double cw = kTextWidth / Chars_Of_Style(format_.style);
    const double size = cw / kAdvance;
    const double line_height = size * kLineShare * format_.line_factor;
    const double origin = kLeft + margin_left_;
    const double x0 = std::min(origin + format_.left_indent, kPageWidthCm - 1.0);
    const double right = Right_Beside_Graphics(kLeft + kTextWidth - margin_right_, x0, line_height);
    const std::vector<Glyph> glyphs = Read_Markup_Line(text, markup_);
    const bool heading_text = Is_Heading_Text(glyphs);
    for (const std::vector<Placed>& line : Fit(glyphs, x0, right, origin, cw)) {
      // A line that carries a bookmark, or a sub-heading, is a heading: the first line, table or
      // graphic block that follows it takes it along to the next page.
      const bool heading = heading_text || Bookmark_Pending();
      Keep_Heading_With_Line(line_height);
      const double top = Place(line_height);
      Resolve_Bookmarks(top);
      const std::size_t first_text = Current().texts.size();
      Emit(line, top + 0.95 * size, size);
      if (!heading) {
        heading_.page = -1;
      } else if (heading_.page != page_) {
        // A run of heading lines moves as one.
        heading_ = Heading{page_, first_text, top, Current().graphics.size(),
                           Current().strokes.size()};
      }
    }
  }

  // The right end of a text line that starts at the current height: before a graphic block that
  // stands beside the text on the page (placed at a margin, the text going on beside it).
  double Right_Beside_Graphics(double right, double x0, double line_height) {
    if (page_ < 0 || break_pending_) return right;
    for (const GraphicClip& g : Current().graphics)
      if (g.x > x0 + 1.0 && g.y < y_ + line_height && g.y + g.height > y_)
        right = std::min(right, g.x - kGraphicGap);
    return right;
  }

  // A heading of any level: a line whose printed text is all emphasised (bold or underlined, in
  // black), or that ends with a colon, introducing the lines below it.
  static bool Is_Heading_Text(const std::vector<Glyph>& glyphs) {
    bool emphasised = true, any = false;
    std::string last;
    for (const Glyph& g : glyphs) {
      if (g.tab || g.utf8 == " ") continue;
      any = true;
      last = g.utf8;
      if (!(g.style.bold || g.style.underline) || g.style.colour != 0) emphasised = false;
    }
    return any && (emphasised || last == ":");
  }

  // The places where a line may break, by strength: its blanks (2), but not those inside a
  // coloured marker ("nicht ok !!") nor those between a verdict's arrow and the marker that closes
  // it, so that a verdict wraps as one word, nor those after an equals sign, so that a value stays
  // with it (0); the blanks before an equals sign and the one after the value it gives (before
  // its unit) are weak (1): the line breaks there only when it has no other place, never between
  // a symbol and its value.
  static std::vector<int> Break_Points(const std::vector<Glyph>& glyphs) {
    const std::string arrow = "\xE2\x87\x92";  // ⇒, the print font's arrow in UTF-8
    std::vector<int> breakable(glyphs.size(), 0);
    const auto blank = [&](std::size_t i) { return !glyphs[i].tab && glyphs[i].utf8 == " "; };
    for (std::size_t i = 0; i < glyphs.size(); ++i) breakable[i] = blank(i) ? 2 : 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      if (glyphs[i].tab || glyphs[i].utf8 != "=") continue;
      std::size_t k = i + 1;
      for (; k < glyphs.size() && blank(k); ++k) breakable[k] = 0;
      // The value's own blank, before its unit, is weak.
      while (k < glyphs.size() && !glyphs[k].tab && !blank(k)) ++k;
      if (k < glyphs.size() && blank(k)) breakable[k] = std::min(breakable[k], 1);
      for (k = i; k-- > 0 && blank(k);) breakable[k] = std::min(breakable[k], 1);
    }
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      if (glyphs[i].tab || glyphs[i].utf8 == " " || glyphs[i].style.colour == 0) continue;
      // A coloured marker: back to the verdict's arrow when one stands before it on the line
      // with nothing coloured or tabbed between them, else to the marker's own start.
      std::size_t start = i;
      for (std::size_t k = i; k-- > 0;) {
        if (glyphs[k].tab || (glyphs[k].style.colour != 0 && glyphs[k].utf8 != " ")) break;
        if (glyphs[k].utf8 == arrow) {
          start = k;
          break;
        }
      }
      std::size_t end = i;
      while (end + 1 < glyphs.size() && !glyphs[end + 1].tab &&
             (glyphs[end + 1].style.colour != 0 || glyphs[end + 1].utf8 == " ") &&
             !(glyphs[end + 1].utf8 == " " &&
               (end + 2 >= glyphs.size() || glyphs[end + 2].style.colour == 0)))
        ++end;
      // A long coloured text (a red line) is no marker: it breaks at its blanks.
      if (end - start <= kMarkerGlyphs)
        for (std::size_t k = start + 1; k < end; ++k) breakable[k] = 0;
      i = end;
    }
    return breakable;
  }

  bool Bookmark_Pending() const {
    return std::any_of(out_.bookmarks.begin(), out_.bookmarks.end(),
                       [](const Bookmark& b) { return b.page < 0; });
  }

  // A graphic block of `height` cm that follows a heading with nothing between them: when the
  // block does not fit on the heading's page, the heading moves with it to the next page, so
  // that no page ends with a heading alone. Gives the room left below the heading for the block
  // (a page's room when there is no such heading).
  double Keep_Heading_With(double height) {
    if (heading_.page != page_ || page_ < 0 || break_pending_) return kBottom - kTop;
    if (y_ + height > kBottom && heading_.top > kTop + 1e-9) Carry_Heading();
    return kBottom - y_;
  }

  // A text line or table row of `height` cm that follows a heading: when it goes to the next
  // page, the heading goes with it.
  // Gives how far the heading moved (0 when it stayed).
  double Keep_Heading_With_Line(double height) {
    if (heading_.page != page_ || page_ < 0 || heading_.top <= kTop + 1e-9) return 0.0;
    if (!break_pending_ && !(has_content_ && y_ + height > kBottom)) return 0.0;
    const double shift = kTop - heading_.top;
    Carry_Heading();
    return shift;
  }

  // A heading line placed at `top`: it starts a run of heading lines, or goes on with one.
  void Begin_Heading_Line(double top) {
    if (heading_.page == page_) return;
    heading_ = Heading{page_, Current().texts.size(), top, Current().graphics.size(),
                       Current().strokes.size()};
  }

  // Moves the heading lines that end the page, with their bookmarks, to the top of a new page.
  void Carry_Heading() {
    Page& old = Current();
    std::vector<TextRun> carried(old.texts.begin() + static_cast<long>(heading_.first_text),
                                 old.texts.end());
    old.texts.resize(heading_.first_text);
    std::vector<GraphicClip> graphics(old.graphics.begin() + static_cast<long>(heading_.first_graphic),
                                      old.graphics.end());
    old.graphics.resize(heading_.first_graphic);
    std::vector<Stroke> strokes(old.strokes.begin() + static_cast<long>(heading_.first_stroke),
                                old.strokes.end());
    old.strokes.resize(heading_.first_stroke);
    const double shift = kTop - heading_.top;
    const int old_page = page_;
    const double below = y_;
    std::pair<int, double> stored_saved[10];
    std::copy(std::begin(stored_), std::end(stored_), std::begin(stored_saved));
    New_Page();
    for (TextRun& run : carried) {
      run.baseline += shift;
      Current().texts.push_back(std::move(run));
    }
    // A graphic block beside the heading's first lines goes with them.
    for (GraphicClip& g : graphics) {
      g.y += shift;
      for (GraphicShape& shape : g.shapes)
        for (double& y : shape.ys) y += shift;
      Current().graphics.push_back(std::move(g));
    }
    for (Stroke& stroke : strokes) {
      stroke.y1 += shift;
      stroke.y2 += shift;
      Current().strokes.push_back(stroke);
    }
    if (last_graphic_page_ == old_page && !graphics.empty()) {
      last_graphic_page_ = page_;
      last_graphic_bottom_ += shift;
    }
    // Heights stored below the heading (the text beside a block) move with it.
    for (auto& stored : stored_saved)
      if (stored.first == old_page && stored.second > heading_.top - 1e-9)
        stored = {page_, stored.second + shift};
    std::copy(std::begin(stored_saved), std::end(stored_saved), std::begin(stored_));

    for (Bookmark& b : out_.bookmarks)
      if (b.page == old_page && b.y > heading_.top - 1e-9) {
        b.page = page_;
        b.y += shift;
      }
    y_ = std::max(kTop, below + shift);
    has_content_ = true;
    heading_ = Heading{page_, 0, kTop, 0, 0};
  }

  void Rule(double x1, double y1, double x2, double y2) {
    Current().strokes.push_back(Stroke{x1, y1, x2, y2, 0.015, 0x000000});
  }

  void Table_Block(const Table& t) {
    std::size_t widest = 1;
    auto count = [](const std::string& s) {
      MarkupState m;
      return Read_Markup_Line(s, m).size();
    };
    for (const auto& l : t.header_lines) widest = std::max(widest, count(l));
    for (const auto& l : t.rows) widest = std::max(widest, count(l));
    for (double r : t.rules) widest = std::max(widest, static_cast<std::size_t>(std::max(0.0, r)));
    const double x0 = kLeft + margin_left_;
    const double available = std::max(1.0, kTextWidth - margin_left_ - margin_right_);
    double cw = kTableChar;
    if (static_cast<double>(widest) * cw > available)
      cw = std::max(0.05, available / static_cast<double>(widest));
    const double size = cw / kAdvance;
    const double row_height = size * kLineShare;
    const double width = static_cast<double>(widest) * cw;
    const bool ruled = !t.header_lines.empty() || !t.rules.empty();
    MarkupState markup;

    ParagraphFormat plain;
    std::swap(format_, plain);
    // The table's title and column heads are a heading of its rows: they go to the next page
    // with the first row.
    for (const std::string& h : t.head_texts) {
      Keep_Heading_With_Line(row_height);
      const double top = Place(row_height);
      Resolve_Bookmarks(top);
      Begin_Heading_Line(top);
      MarkupState m;
      std::vector<Glyph> glyphs = Read_Markup_Line(h, m);
      for (Glyph& g : glyphs) g.style.bold = true;
      for (const auto& line : Fit(glyphs, x0, kLeft + kTextWidth, x0, cw))
        Emit(line, top + 0.95 * size, size);
    }
    std::swap(format_, plain);

    int segment_page = -1;
    double segment_top = 0;
    double last_bottom = 0;
    auto close_segment = [&]() {
      if (segment_page < 0 || !ruled) return;
      Page& p = out_.pages[static_cast<std::size_t>(segment_page)];
      for (double r : t.rules) {
        const double x = x0 + (r - 0.5) * cw;
        p.strokes.push_back(Stroke{x, segment_top, x, last_bottom, 0.015, 0});
      }
      p.strokes.push_back(Stroke{x0, segment_top, x0 + width, segment_top, 0.015, 0});
      p.strokes.push_back(Stroke{x0, last_bottom, x0 + width, last_bottom, 0.015, 0});
    };
    auto row = [&](const std::string& text, bool header) {
      const int before = page_;
      const double shift = Keep_Heading_With_Line(row_height);
      // Column heads carried along: the table's segment starts on the new page.
      if (page_ != before && segment_page == before) {
        segment_page = page_;
        segment_top += shift;
      }
      const double top = Place(row_height);
      if (page_ != segment_page) {
        close_segment();
        segment_page = page_;
        segment_top = top;
      }
      if (header)
        Begin_Heading_Line(top);
      else
        heading_.page = -1;
      last_bottom = top + row_height;
      Resolve_Bookmarks(top);
      std::vector<LineMark> marks;
      std::vector<Glyph> glyphs = Read_Markup_Line(text, markup, &marks);
      std::vector<Placed> line;
      double x = x0;
      for (Glyph& g : glyphs) {
        if (g.tab) g = Glyph{" ", false, g.style};
        line.push_back(Placed{g, x, cw});
        x += cw;
      }
      Emit(line, top + 0.95 * size, size);
      for (const LineMark& m : marks) Rule(x0, top + m.height * row_height, x0 + width, top + m.height * row_height);
      if (header && &text == &t.header_lines.back()) Rule(x0, last_bottom, x0 + width, last_bottom);
    };
    for (const std::string& h : t.header_lines) row(h, true);
    for (const std::string& r : t.rows) row(r, false);
    heading_.page = -1;
    close_segment();
    if (segment_page >= 0) Move(kTableGap);
  }

  void Graphic_Block(const Graphic& g) {
    const double available = std::max(1.0, kTextWidth - margin_left_ - margin_right_);
    const double gw = std::fabs(g.x2 - g.x1), gh = std::fabs(g.y2 - g.y1);
    if (gw <= 0 || gh <= 0) return;
    double k = std::min({1.0, available / gw, (kBottom - kTop) / gh});
    // A block below a heading that is taller than the room left under the heading (on the
    // heading's page, or the next one with the heading taken along) is made smaller to fit, as
    // a block taller than a page is.
    const double room = Keep_Heading_With(gh * k);
    if (room > 1.0) k = std::min(k, room / gh);
    beside_heading_ = heading_;
    heading_.page = -1;
    const double w = gw * k, h = gh * k;
    const double top = Place(h);
    Resolve_Bookmarks(top);
    const double x = kLeft + margin_left_;
    if (Graphic_Draws(g)) {
      Current().graphics.push_back(Draw_Graphic_Records(g, x, top, w, h));
    } else {
      Picture_Frame(g, x, top, w, h);
    }
    last_graphic_page_ = page_;
    last_graphic_bottom_ = top + h;
    Move(kGraphicGap);
  }

  // A block that holds only pictures: the frame of its extent with their names.
  void Picture_Frame(const Graphic& g, double x, double top, double w, double h) {
    Rule(x, top, x + w, top);
    Rule(x + w, top, x + w, top + h);
    Rule(x + w, top + h, x, top + h);
    Rule(x, top + h, x, top);
    const double size = std::min(0.3, h / (static_cast<double>(g.symbols.size()) + 1));
    double baseline = top + (h - static_cast<double>(g.symbols.size()) * size * kLineShare) / 2 + size;
    for (const std::string& name : g.symbols) {
      TextRun run;
      run.utf8 = Cp850_To_Utf8(name);
      run.size = size;
      const double text_width = static_cast<double>(Plain_Text(name).size()) * size * kAdvance;
      run.x = x + std::max(0.05, (w - text_width) / 2);
      run.baseline = baseline;
      run.colour = 0x6E6E6E;
      Current().texts.push_back(std::move(run));
      baseline += size * kLineShare;
    }
  }

  void Draw_Page_Heads() {
    const int count = static_cast<int>(out_.pages.size());
    for (int i = 0; i < count; ++i) {
      Page& p = out_.pages[static_cast<std::size_t>(i)];
      TextRun left;
      left.x = kLeft;
      left.baseline = 1.6;
      left.size = kHeadSize;
      left.utf8 = page_positions_[static_cast<std::size_t>(i)];
      if (!left.utf8.empty()) p.texts.push_back(left);
      char number[40];
      std::snprintf(number, sizeof number, "Seite %d", i + 1);
      TextRun right = left;
      right.utf8 = number;
      right.x = kLeft + kTextWidth - static_cast<double>(right.utf8.size()) * kHeadSize * kAdvance;
      p.texts.push_back(right);
      p.strokes.push_back(Stroke{kLeft, 1.8, kLeft + kTextWidth, 1.8, 0.02, 0});
    }
  }

  // The last heading line placed, while nothing else followed it: its page (-1 none), the index
  // of its first text run on the page and its top.
  struct Heading {
    int page = -1;
    std::size_t first_text = 0;
    double top = 0.0;
    std::size_t first_graphic = 0, first_stroke = 0;  // what was drawn on the page after it
  };
  Heading heading_;
  // The heading a graphic block followed: when the text goes on beside the block (the height
  // restored to above the block's bottom), the heading still waits for its first line.
  Heading beside_heading_;
  LaidOutList out_;
  std::string position_;
  std::vector<std::string> page_positions_;
  int page_ = -1;
  int last_graphic_page_ = -1;
  double last_graphic_bottom_ = 0.0;
  double y_ = kTop;
  bool has_content_ = false;
  bool break_pending_ = false;
  bool asked_break_ = false;  // the pending break is the list's own (page break, reserved room)
  double margin_left_ = 0, margin_right_ = 0;
  std::vector<std::pair<double, double>> margins_;
  std::pair<int, double> stored_[10] = {};
  ParagraphFormat format_;
  MarkupState markup_;
  std::vector<int> groups_;
};

}  // namespace

LaidOutList Lay_Out_Print_List(const PrintListDocument& document, const std::string& position) {
  return Layouter(position).Run(document);
}

}  // namespace print_list_view
