#include "drawings/graphics/glyph_boxes.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "codepage/codepage.h"

namespace {

// A character's advance and the box of its ink from its pen point on the base line (y down), in
// ems of the font.
struct GlyphBox {
  char32_t code;
  double advance;
  bool inked;
  double x1, y1, x2, y2;
};
// The change of the first character's advance when the second follows it, in ems.
struct GlyphKern {
  char32_t first, second;
  double kern;
};

#include "glyph_box_table.inc"

const GlyphBox* Glyph_Of(char32_t code) {
  const GlyphBox* end = std::end(kGlyphBoxes);
  const GlyphBox* g = std::lower_bound(std::begin(kGlyphBoxes), end, code,
                                       [](const GlyphBox& b, char32_t c) { return b.code < c; });
  return g != end && g->code == code ? g : nullptr;
}

// The entry of the pair in a table sorted by pairs, or null.
template <std::size_t N>
const GlyphKern* Pair_In(const GlyphKern (&table)[N], char32_t first, char32_t second) {
  const GlyphKern* end = std::end(table);
  const GlyphKern* k = std::lower_bound(std::begin(table), end, std::pair{first, second},
                                        [](const GlyphKern& g, const std::pair<char32_t, char32_t>& p) {
                                          return g.first != p.first ? g.first < p.first : g.second < p.second;
                                        });
  return k != end && k->first == first && k->second == second ? k : nullptr;
}

double Kern_Of(char32_t first, char32_t second) {
  const GlyphKern* k = Pair_In(kGlyphKerns, first, second);
  return k ? k->kern : 0.0;
}

// A length of a glyph's ink (ems) in measuring units at the em, in whole layout units (1/1024 of
// a measuring unit) as the layout keeps a glyph's corner and extent.
double Ink_At(double ems, double em) { return std::round(ems * em * 1024.0) / 1024.0; }

}  // namespace

std::optional<print_list_view::GraphicTextInk> _Glyph_Box(const print_list_view::GraphicShape& text) {
  using print_list_view::GraphicShape;
  if (text.kind != GraphicShape::Kind::kText || text.xs.empty() || text.ys.empty()) return std::nullopt;
  std::vector<const GlyphBox*> glyphs;
  for (std::size_t pos = 0; pos < text.utf8.size();) {
    const char32_t code = codepage::Decode_Utf8(text.utf8, pos);
    const GlyphBox* g = code == 0xFFFFFFFF ? nullptr : Glyph_Of(code);
    if (g == nullptr || (!glyphs.empty() && Pair_In(kGlyphJoined, glyphs.back()->code, code)))
      return print_list_view::Graphic_Text_Ink(text);
    glyphs.push_back(g);
  }
  // As the viewer lays the text out: each glyph's advance, kerned by the next, rounded to whole
  // measuring units; the ink of the glyphs at their pen points.
  const double em = print_list_view::Graphic_Text_Em(text.cap_height);
  double pen = 0.0, x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const GlyphBox& g = *glyphs[i];
    if (g.inked) {
      // The corner and the extent each in whole layout units, as the layout takes them.
      const double left = Ink_At(g.x1, em), top = Ink_At(g.y1, em);
      x1 = std::min(x1, pen + left);
      y1 = std::min(y1, top);
      x2 = std::max(x2, pen + left + Ink_At(g.x2 - g.x1, em));
      y2 = std::max(y2, top + Ink_At(g.y2 - g.y1, em));
    }
    const double kern = i + 1 < glyphs.size() ? Kern_Of(g.code, glyphs[i + 1]->code) : 0.0;
    pen += std::floor((g.advance + kern) * em + 0.5);
  }
  if (x1 > x2 || y1 > y2) return std::nullopt;
  using text_alignment::Edge;
  using text_alignment::End;
  const double cap = text.cap_height * print_list_view::kGraphicMeasureScale;
  const double dx = text.end == End::kCentre ? -pen / 2 : text.end == End::kRight ? -pen : 0.0;
  const double dy = text.edge == Edge::kTop ? cap : text.edge == Edge::kMiddle ? cap / 2 : 0.0;
  return print_list_view::Turned_Text_Box(text, dx + x1, dy + y1, dx + x2, dy + y2);
}
