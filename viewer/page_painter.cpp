// Painting of laid-out pages with cairo and pango, and the PDF file with its outline.
#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <cerrno>
#include <cstdio>
#include <vector>

#include "codepage/codepage.h"
#include "platform/zuzivazevu/cairo_stream.h"
#include "platform/zuzivazevu/output_files.h"
#include "viewer/page_layout.h"

namespace print_list_view {
namespace {

constexpr double kPointsPerCm = 72.0 / 2.54;
constexpr const char* kFontFamily = "DejaVu Sans Mono";
constexpr const char* kGraphicFontFamily = "DejaVu Sans";
constexpr double kCapShare = 0.729;  // height of a capital of DejaVu Sans, share of the em
constexpr double kPi = 3.14159265358979323846;
constexpr double kMeasureScale = kGraphicMeasureScale;

// The size of a font of `em` units as the layout keeps it: whole units of PANGO_SCALE.
int Font_Size_Units(double em) { return static_cast<int>(std::max(em, 0.1) * PANGO_SCALE); }

void Set_Colour(cairo_t* cr, std::uint32_t rgb) {
  cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                       (rgb & 0xFF) / 255.0);
}

void Paint_Text(cairo_t* cr, PangoLayout* layout, const TextRun& run, double scale) {
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, kFontFamily);
  pango_font_description_set_weight(font, run.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(font, run.italic ? PANGO_STYLE_OBLIQUE : PANGO_STYLE_NORMAL);
  pango_font_description_set_absolute_size(font, run.size * scale * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  PangoAttrList* attributes = pango_attr_list_new();
  if (run.underline) pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
  pango_layout_set_attributes(layout, attributes);
  pango_attr_list_unref(attributes);
  pango_layout_set_text(layout, run.utf8.c_str(), static_cast<int>(run.utf8.size()));
  const double baseline = pango_layout_get_baseline(layout) / static_cast<double>(PANGO_SCALE);
  Set_Colour(cr, run.colour);
  cairo_move_to(cr, run.x * scale, run.baseline * scale - baseline);
  pango_cairo_show_layout(cr, layout);
}

// Sets the layout up for the text of a graphic block as it is drawn at `scale` units per cm: the
// font whose capital has the text's height, the text; gives where the layout's corner lies from
// the text's point before the text is turned.
void Lay_Out_Graphic_Text(PangoLayout* layout, const GraphicShape& s, double scale, double* dx,
                          double* dy) {
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, kGraphicFontFamily);
  const double em = s.cap_height / kCapShare * scale;
  pango_font_description_set_absolute_size(font, Font_Size_Units(em));
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  pango_layout_set_attributes(layout, nullptr);
  pango_layout_set_text(layout, s.utf8.c_str(), static_cast<int>(s.utf8.size()));
  int width = 0, height = 0;
  pango_layout_get_size(layout, &width, &height);
  const double baseline = pango_layout_get_baseline(layout) / static_cast<double>(PANGO_SCALE);
  const double w = width / static_cast<double>(PANGO_SCALE);
  const double cap = s.cap_height * scale;
  using text_alignment::Edge;
  using text_alignment::End;
  *dx = s.end == End::kCentre ? -w / 2 : s.end == End::kRight ? -w : 0.0;
  *dy = (s.edge == Edge::kTop ? cap : s.edge == Edge::kMiddle ? cap / 2 : 0.0) - baseline;
}

void Paint_Graphic_Text(cairo_t* cr, PangoLayout* layout, const GraphicShape& s, double scale) {
  double dx = 0.0, dy = 0.0;
  Lay_Out_Graphic_Text(layout, s, scale, &dx, &dy);
  cairo_save(cr);
  Set_Colour(cr, s.colour);
  cairo_translate(cr, s.xs[0] * scale, s.ys[0] * scale);
  cairo_rotate(cr, -s.angle * kPi / 180.0);
  cairo_move_to(cr, dx, dy);
  pango_cairo_show_layout(cr, layout);
  cairo_restore(cr);
}

// Font options of every page: metrics and outlines unhinted, so that a text has the same extent
// at every scale.
void Set_Page_Font_Options(cairo_t* cr) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

void Paint_Graphic(cairo_t* cr, PangoLayout* layout, const GraphicClip& g, double scale) {
  cairo_save(cr);
  cairo_rectangle(cr, g.x * scale, g.y * scale, g.width * scale, g.height * scale);
  cairo_clip(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  for (const GraphicShape& s : g.shapes) {
    switch (s.kind) {
      case GraphicShape::Kind::kLine: {
        Set_Colour(cr, s.colour);
        cairo_set_line_width(cr, std::max(s.width * scale, 0.5));
        std::vector<double> dashes;
        for (double d : s.dashes) dashes.push_back(d * scale);
        cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), 0.0);
        cairo_move_to(cr, s.xs[0] * scale, s.ys[0] * scale);
        cairo_line_to(cr, s.xs[1] * scale, s.ys[1] * scale);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0.0);
        break;
      }
      case GraphicShape::Kind::kPolygon:
        Set_Colour(cr, s.colour);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_new_path(cr);
        for (std::size_t i = 0; i < s.xs.size(); ++i)
          cairo_line_to(cr, s.xs[i] * scale, s.ys[i] * scale);
        cairo_close_path(cr);
        cairo_fill(cr);
        break;
      case GraphicShape::Kind::kText:
        Paint_Graphic_Text(cr, layout, s, scale);
        break;
    }
  }
  cairo_restore(cr);
}

}  // namespace

void Paint_Page(cairo_t* cr, const Page& page, double scale) {
  cairo_save(cr);
  Set_Page_Font_Options(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
  for (const Stroke& s : page.strokes) {
    Set_Colour(cr, s.colour);
    cairo_set_line_width(cr, std::max(s.width * scale, 0.5));
    cairo_move_to(cr, s.x1 * scale, s.y1 * scale);
    cairo_line_to(cr, s.x2 * scale, s.y2 * scale);
    cairo_stroke(cr);
  }
  PangoLayout* layout = pango_cairo_create_layout(cr);
  // Every glyph where the layout put it: rounded to whole units of the context (a point of the
  // PDF), a glyph of a small font would gain or lose a few hundredths of its width, so that a
  // long run of text ends past the index or exponent that follows it.
  pango_context_set_round_glyph_positions(pango_layout_get_context(layout), FALSE);
  for (const GraphicClip& g : page.graphics) Paint_Graphic(cr, layout, g, scale);
  for (const TextRun& run : page.texts) Paint_Text(cr, layout, run, scale);
  g_object_unref(layout);
  cairo_restore(cr);
}

namespace {

// One measuring layout for the program's run, on a surface of its own.
PangoLayout* Measuring_Layout() {
  static cairo_surface_t* const surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  static cairo_t* const cr = [] {
    cairo_t* c = cairo_create(surface);
    Set_Page_Font_Options(c);
    return c;
  }();
  static PangoLayout* const layout = pango_cairo_create_layout(cr);
  return layout;
}

}  // namespace

std::optional<GraphicTextInk> Graphic_Text_Ink(const GraphicShape& text) {
  if (text.kind != GraphicShape::Kind::kText || text.xs.empty() || text.ys.empty()) return std::nullopt;
  PangoLayout* const layout = Measuring_Layout();
  double dx = 0.0, dy = 0.0;
  Lay_Out_Graphic_Text(layout, text, kMeasureScale, &dx, &dy);
  PangoRectangle ink{};
  pango_layout_get_extents(layout, &ink, nullptr);
  if (ink.width <= 0 || ink.height <= 0) return std::nullopt;
  const double left = dx + ink.x / static_cast<double>(PANGO_SCALE);
  const double top = dy + ink.y / static_cast<double>(PANGO_SCALE);
  return Turned_Text_Box(text, left, top, left + ink.width / static_cast<double>(PANGO_SCALE),
                         top + ink.height / static_cast<double>(PANGO_SCALE));
}

double Graphic_Text_Advance(const GraphicShape& text) {
  if (text.kind != GraphicShape::Kind::kText) return 0.0;
  PangoLayout* const layout = Measuring_Layout();
  double dx = 0.0, dy = 0.0;
  Lay_Out_Graphic_Text(layout, text, kMeasureScale, &dx, &dy);
  int width = 0, height = 0;
  pango_layout_get_size(layout, &width, &height);
  return width / static_cast<double>(PANGO_SCALE) / kMeasureScale;
}

int Graphic_Text_Glyphs(const GraphicShape& text) {
  if (text.kind != GraphicShape::Kind::kText) return 0;
  PangoLayout* const layout = Measuring_Layout();
  double dx = 0.0, dy = 0.0;
  Lay_Out_Graphic_Text(layout, text, kMeasureScale, &dx, &dy);
  int glyphs = 0;
  for (int i = 0; i < pango_layout_get_line_count(layout); ++i)
    for (GSList* run = pango_layout_get_line_readonly(layout, i)->runs; run != nullptr; run = run->next)
      glyphs += static_cast<PangoGlyphItem*>(run->data)->glyphs->num_glyphs;
  return glyphs;
}

double Graphic_Text_Em(double cap_height) {
  return Font_Size_Units(cap_height / kCapShare * kMeasureScale) / static_cast<double>(PANGO_SCALE);
}

GraphicTextInk Turned_Text_Box(const GraphicShape& text, double left, double top, double right,
                               double bottom) {
  // Turned as the painter turns the text: counter-clockwise on the page, whose y runs down.
  const double a = text.angle * kPi / 180.0, c = std::cos(a), s = std::sin(a);
  GraphicTextInk box{1e300, 1e300, -1e300, -1e300};
  for (const double u : {left, right})
    for (const double v : {top, bottom}) {
      const double x = text.xs[0] + (u * c + v * s) / kMeasureScale;
      const double y = text.ys[0] + (v * c - u * s) / kMeasureScale;
      box = {std::min(box.x1, x), std::min(box.y1, y), std::max(box.x2, x), std::max(box.y2, y)};
    }
  return box;
}

bool Write_Pdf(const LaidOutList& list, const std::string& path, std::string* error) {
  // Written through the one safe save: a temporary file created beside the target, renamed over
  // it only when complete, so that a failed run leaves no broken file and nothing that stands at
  // the name (another's link, a FIFO, a device) is written through.
  std::string temporary;
  std::FILE* file = Begin_Safe_Save(path.c_str(), &temporary);
  const auto failed = [&](int reason) {
    if (error) *error = "PDF-Datei nicht schreibbar: "_cp + Utf8_To_Cp850(path) + ": " +
                        File_Refusal_Text(path.c_str(), reason);
    return false;
  };
  if (file == nullptr) return failed(errno);
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
      Write_Cairo_To_File, file, kPageWidthCm * kPointsPerCm, kPageHeightCm * kPointsPerCm);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    Close_Saved_File(file);
    Finish_Safe_Save(path.c_str(), temporary, false);
    return failed(ENOMEM);
  }
  cairo_t* cr = cairo_create(surface);
  for (const Page& page : list.pages) {
    Paint_Page(cr, page, kPointsPerCm);
    cairo_show_page(cr);
  }
  std::vector<int> ids;
  for (const Bookmark& b : list.bookmarks) {
    const int parent = b.parent >= 0 && b.parent < static_cast<int>(ids.size())
                           ? ids[static_cast<std::size_t>(b.parent)]
                           : CAIRO_PDF_OUTLINE_ROOT;
    char link[100];
    std::snprintf(link, sizeof link, "page=%d pos=[0 %.2f]", b.page + 1, b.y * kPointsPerCm);
    ids.push_back(cairo_pdf_surface_add_outline(surface, parent, b.utf8.c_str(), link,
                                                CAIRO_PDF_OUTLINE_FLAG_OPEN));
  }
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const bool painted = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  errno = 0;
  const bool closed = Close_Saved_File(file);
  const int reason = errno != 0 ? errno : EIO;
  if (Finish_Safe_Save(path.c_str(), temporary, painted && closed) != 0)
    return failed(painted && closed ? errno : reason);
  return true;
}

}  // namespace print_list_view
