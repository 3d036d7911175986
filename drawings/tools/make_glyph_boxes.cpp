// Writes the glyph boxes of the graphic texts' font as the viewer lays them out, as C++ data for
// the placer of labels: for every character a code page 850 byte can show (plain and with the
// print font's symbols) its advance and the box of its ink from its pen point, and the change of
// the advance of each pair of characters that the font kerns, all in ems. Run by the build:
//   make_glyph_boxes <output file>
#include <cstdio>
#include <optional>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "platform/zuzivazevu/output_files.h"
#include "viewer/markup_text.h"
#include "viewer/page_layout.h"

namespace {

using print_list_view::GraphicShape;

// A capital of 40 cm: an em of 54,870 measuring units, below the largest size the font library
// draws (65,535), so that the advances come out rounded by a 110,000th of an em at most.
constexpr double kReferenceCap = 40.0;

// The characters of a UTF-8 text, each as its code point and its bytes.
std::vector<std::pair<char32_t, std::string>> Characters(const std::string& utf8) {
  std::vector<std::pair<char32_t, std::string>> characters;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t from = pos;
    const char32_t p = codepage::Decode_Utf8(utf8, pos);
    if (p != 0xFFFFFFFF) characters.emplace_back(p, utf8.substr(from, pos - from));
  }
  return characters;
}

GraphicShape Text(const std::string& utf8) {
  GraphicShape s;
  s.kind = GraphicShape::Kind::kText;
  s.xs = {0.0};
  s.ys = {0.0};
  s.utf8 = utf8;
  s.cap_height = kReferenceCap;
  return s;
}

}  // namespace

// The text layout and font libraries keep their caches until the end of the run, which the leak
// checker of the sanitizer build would take for leaks of the generator.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libpango\nleak:libglib-2.0.so\nleak:libgobject-2.0.so\nleak:libharfbuzz.so\n";
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_glyph_boxes <output file>\n");
    return 2;
  }
  std::map<char32_t, std::string> points;
  for (int b = 1; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    for (const std::string& utf8 : {Cp850_To_Utf8(byte), print_list_view::Plain_Text(byte)})
      for (const auto& [p, bytes] : Characters(utf8))
        if (p >= 0x20 && (p < 0x7F || p > 0x9F)) points.emplace(p, bytes);  // no control character
  }
  const double em = print_list_view::Graphic_Text_Em(kReferenceCap);
  const double cm = print_list_view::kGraphicMeasureScale / em;  // ems per page cm
  std::FILE* out = Open_Saved_Stream(argv[1], "w");  // the fclose completes the save
  if (!out) return 1;
  std::fprintf(out, "// Made by make_glyph_boxes from the font the viewer paints with; do not edit.\n");
  std::fprintf(out, "inline constexpr GlyphBox kGlyphBoxes[] = {\n");
  const std::vector<std::pair<char32_t, std::string>> list(points.begin(), points.end());
  std::vector<double> advance;
  std::vector<std::optional<print_list_view::GraphicTextInk>> ink;
  for (const auto& [p, bytes] : list) {
    const GraphicShape s = Text(bytes);
    advance.push_back(print_list_view::Graphic_Text_Advance(s));
    ink.push_back(print_list_view::Graphic_Text_Ink(s));
    std::fprintf(out, "    {0x%X, %.17g, %s, %.17g, %.17g, %.17g, %.17g},\n", static_cast<unsigned>(p),
                 advance.back() * cm, ink.back() ? "true" : "false", ink.back() ? ink.back()->x1 * cm : 0.0,
                 ink.back() ? ink.back()->y1 * cm : 0.0, ink.back() ? ink.back()->x2 * cm : 0.0,
                 ink.back() ? ink.back()->y2 * cm : 0.0);
  }
  std::fprintf(out, "};\n");
  // A pair whose advance differs from those of its two characters by more than the rounding of
  // the reference size is kerned; a pair laid out as one glyph is joined (a ligature).
  const double noise = 1.5 / print_list_view::kGraphicMeasureScale;
  std::vector<std::pair<std::size_t, std::size_t>> joined;
  std::fprintf(out, "inline constexpr GlyphKern kGlyphKerns[] = {\n");
  int kerned = 0;
  for (std::size_t i = 0; i < list.size(); ++i)
    for (std::size_t j = 0; j < list.size(); ++j) {
      const GraphicShape pair = Text(list[i].second + list[j].second);
      const double kern = print_list_view::Graphic_Text_Advance(pair) - advance[i] - advance[j];
      if (kern > noise || kern < -noise) {
        std::fprintf(out, "    {0x%X, 0x%X, %.17g},\n", static_cast<unsigned>(list[i].first),
                     static_cast<unsigned>(list[j].first), kern * cm);
        ++kerned;
      }
      if (print_list_view::Graphic_Text_Glyphs(pair) < 2) joined.emplace_back(i, j);
    }
  if (kerned == 0) std::fprintf(out, "    {0, 0, 0.0},\n");
  std::fprintf(out, "};\n");
  std::fprintf(out, "inline constexpr GlyphKern kGlyphJoined[] = {\n");
  for (const auto& [i, j] : joined)
    std::fprintf(out, "    {0x%X, 0x%X, 0.0},\n", static_cast<unsigned>(list[i].first),
                 static_cast<unsigned>(list[j].first));
  if (joined.empty()) std::fprintf(out, "    {0, 0, 0.0},\n");
  std::fprintf(out, "};\n");
  return std::fclose(out) == 0 ? 0 : 1;
}
