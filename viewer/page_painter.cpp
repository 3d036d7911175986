// Painting of laid-out pages with cairo and pango, and the PDF file with its outline.
#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "codepage/codepage.h"
#include "viewer/page_layout.h"

namespace print_list_view {
namespace {

constexpr double kPointsPerCm = 72.0 / 2.54;
constexpr const char* kFontFamily = "DejaVu Sans Mono";
constexpr const char* kGraphicFontFamily = "DejaVu Sans";
constexpr double kCapShare = 0.729;  // height of a capital of DejaVu Sans, share of the em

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

void Paint_Graphic_Text(cairo_t* cr, PangoLayout* layout, const GraphicShape& s, double scale) {
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, kGraphicFontFamily);
  const double em = s.cap_height / kCapShare * scale;
  pango_font_description_set_absolute_size(font, std::max(em, 0.1) * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  pango_layout_set_attributes(layout, nullptr);
  pango_layout_set_text(layout, s.utf8.c_str(), static_cast<int>(s.utf8.size()));
  int width = 0, height = 0;
  pango_layout_get_size(layout, &width, &height);
  const double baseline = pango_layout_get_baseline(layout) / static_cast<double>(PANGO_SCALE);
  const double w = width / static_cast<double>(PANGO_SCALE);
  const double cap = s.cap_height * scale;
  const double dx = s.horizontal == 1 ? -w / 2 : s.horizontal == 2 ? -w : 0.0;
  const double dy = s.vertical == 1 ? cap : s.vertical == 2 ? cap / 2 : 0.0;
  cairo_save(cr);
  Set_Colour(cr, s.colour);
  cairo_translate(cr, s.xs[0] * scale, s.ys[0] * scale);
  cairo_rotate(cr, -s.angle * 3.14159265358979323846 / 180.0);
  cairo_move_to(cr, dx, dy - baseline);
  pango_cairo_show_layout(cr, layout);
  cairo_restore(cr);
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
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
  for (const Stroke& s : page.strokes) {
    Set_Colour(cr, s.colour);
    cairo_set_line_width(cr, std::max(s.width * scale, 0.5));
    cairo_move_to(cr, s.x1 * scale, s.y1 * scale);
    cairo_line_to(cr, s.x2 * scale, s.y2 * scale);
    cairo_stroke(cr);
  }
  PangoLayout* layout = pango_cairo_create_layout(cr);
  for (const GraphicClip& g : page.graphics) Paint_Graphic(cr, layout, g, scale);
  for (const TextRun& run : page.texts) Paint_Text(cr, layout, run, scale);
  g_object_unref(layout);
  cairo_restore(cr);
}

bool Write_Pdf(const LaidOutList& list, const std::string& path, std::string* error) {
  // Written beside the target and renamed over it, so that a failed run leaves no broken file.
  const std::string temporary = path + ".tmp";
  cairo_surface_t* surface = cairo_pdf_surface_create(
      temporary.c_str(), kPageWidthCm * kPointsPerCm, kPageHeightCm * kPointsPerCm);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    if (error) *error = "PDF-Datei nicht schreibbar: "_cp + Utf8_To_Cp850(path);
    return false;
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
  const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  std::error_code ec;
  if (ok) std::filesystem::rename(temporary, path, ec);
  if (!ok || ec) {
    std::filesystem::remove(temporary, ec);
    if (error) *error = "PDF-Datei nicht schreibbar: "_cp + Utf8_To_Cp850(path);
    return false;
  }
  return true;
}

}  // namespace print_list_view
