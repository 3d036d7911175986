#include "picture_kit.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/zuzivazevu/output_files.h"

namespace pictures {

void Set(cairo_t* cr, Rgb c) { cairo_set_source_rgb(cr, c.r / 255, c.g / 255, c.b / 255); }

bool Write_Bmp(cairo_surface_t* s, const std::filesystem::path& path) {
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int row = (w * 3 + 3) / 4 * 4;
  const std::uint32_t size = 54 + static_cast<std::uint32_t>(row) * h;
  std::vector<unsigned char> out(size, 0);
  auto put32 = [&](int at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, size);
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(w));
  put32(22, static_cast<std::uint32_t>(h));
  out[26] = 1;
  out[28] = 24;
  put32(34, static_cast<std::uint32_t>(row) * h);
  for (int y = 0; y < h; ++y) {
    const auto* src = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    unsigned char* dst = &out[54 + static_cast<std::size_t>(h - 1 - y) * row];
    for (int x = 0; x < w; ++x) {
      dst[3 * x] = src[x] & 0xFF;
      dst[3 * x + 1] = (src[x] >> 8) & 0xFF;
      dst[3 * x + 2] = (src[x] >> 16) & 0xFF;
    }
  }
  return Save_File_Safely(path.c_str(), [&out](std::FILE* f) {
           return std::fwrite(out.data(), 1, out.size(), f) == out.size() ? 0 : 1;
         }) == 0;
}

cairo_surface_t* Canvas(int w, int h, Rgb fill, cairo_t*& cr) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cr = cairo_create(s);
  Set(cr, fill);
  cairo_paint(cr);
  return s;
}

bool Finish(cairo_surface_t* s, cairo_t* cr, const std::filesystem::path& path) {
  cairo_destroy(cr);
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  const bool ok = Write_Bmp(s, path);
  cairo_surface_destroy(s);
  return ok;
}

namespace {
PangoLayout* Text_Layout(cairo_t* cr, const std::string& markup, double size, bool bold) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* desc = pango_font_description_from_string("DejaVu Sans");
  pango_font_description_set_absolute_size(desc, size * PANGO_SCALE);
  pango_font_description_set_weight(desc, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_layout_set_font_description(layout, desc);
  pango_font_description_free(desc);
  pango_layout_set_markup(layout, markup.c_str(), -1);
  return layout;
}
}  // namespace

std::vector<std::string>& Cut() {
  static std::vector<std::string> cut;
  return cut;
}

const std::vector<std::string>& Cut_Texts() { return Cut(); }

double Markup(cairo_t* cr, double x, double y, const std::string& markup, double size, bool bold, int align) {
  PangoLayout* layout = Text_Layout(cr, markup, size, bold);
  int width = 0, height = 0;
  pango_layout_get_pixel_size(layout, &width, &height);
  const double baseline = pango_layout_get_baseline(layout) / static_cast<double>(PANGO_SCALE);
  const double left = align == 1 ? x - width / 2.0 : align == 2 ? x - width : x;
  // Where the text reaches on the picture, whatever the drawing's transformation.
  double x1 = left, y1 = y, x2 = left + width, y2 = y;
  cairo_user_to_device(cr, &x1, &y1);
  cairo_user_to_device(cr, &x2, &y2);
  const int canvas = cairo_image_surface_get_width(cairo_get_target(cr));
  if (std::min(x1, x2) < -0.5 || std::max(x1, x2) > canvas + 0.5)
    Cut().push_back("\"" + markup + "\" from x " + std::to_string(static_cast<int>(std::min(x1, x2))) + " to " +
                    std::to_string(static_cast<int>(std::max(x1, x2))) + " on a picture " +
                    std::to_string(canvas) + " wide");
  cairo_move_to(cr, left, y - baseline);
  pango_cairo_show_layout(cr, layout);
  g_object_unref(layout);
  return width;
}

double Markup_Width(cairo_t* cr, const std::string& markup, double size, bool bold) {
  PangoLayout* layout = Text_Layout(cr, markup, size, bold);
  int width = 0, height = 0;
  pango_layout_get_pixel_size(layout, &width, &height);
  g_object_unref(layout);
  return width;
}

namespace {
void Head(cairo_t* cr, double x, double y, double angle) {
  const double l = 7, a = 0.4;
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x - l * std::cos(angle - a), y - l * std::sin(angle - a));
  cairo_line_to(cr, x - l * std::cos(angle + a), y - l * std::sin(angle + a));
  cairo_close_path(cr);
  cairo_fill(cr);
}
}  // namespace

void Arrow(cairo_t* cr, double x1, double y1, double x2, double y2, double width) {
  const double angle = std::atan2(y2 - y1, x2 - x1);
  cairo_set_line_width(cr, width);
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2 - 5 * std::cos(angle), y2 - 5 * std::sin(angle));
  cairo_stroke(cr);
  Head(cr, x2, y2, angle);
}

void Double_Arrow(cairo_t* cr, double x1, double y1, double x2, double y2) {
  const double angle = std::atan2(y2 - y1, x2 - x1);
  Arrow(cr, x1, y1, x2, y2, 1.8);
  Head(cr, x2 - 6 * std::cos(angle), y2 - 6 * std::sin(angle), angle);
}

void Moment_Arrow(cairo_t* cr, double cx, double cy, double r, double a1, double a2) {
  cairo_set_line_width(cr, 1.5);
  cairo_new_path(cr);
  if (a2 > a1)
    cairo_arc(cr, cx, cy, r, a1, a2);
  else
    cairo_arc_negative(cr, cx, cy, r, a1, a2);
  cairo_stroke(cr);
  const double x = cx + r * std::cos(a2), y = cy + r * std::sin(a2);
  const double tangent = a2 + (a2 > a1 ? M_PI / 2 : -M_PI / 2);
  Head(cr, x, y, tangent);
}

void Framed_Box(cairo_t* cr, double x, double y, double w, double h, Rgb fill) {
  Set(cr, fill);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  Set(cr, kInk);
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, x, y, w, h);
  cairo_stroke(cr);
}

void I_Section(cairo_t* cr, double cx, double cy, double h, double b, double tf, double tw) {
  const double t = cy - h / 2, u = cy + h / 2;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - b / 2, t);
  cairo_line_to(cr, cx + b / 2, t);
  cairo_line_to(cr, cx + b / 2, t + tf);
  cairo_line_to(cr, cx + tw / 2, t + tf);
  cairo_line_to(cr, cx + tw / 2, u - tf);
  cairo_line_to(cr, cx + b / 2, u - tf);
  cairo_line_to(cr, cx + b / 2, u);
  cairo_line_to(cr, cx - b / 2, u);
  cairo_line_to(cr, cx - b / 2, u - tf);
  cairo_line_to(cr, cx - tw / 2, u - tf);
  cairo_line_to(cr, cx - tw / 2, t + tf);
  cairo_line_to(cr, cx - b / 2, t + tf);
  cairo_close_path(cr);
  Set(cr, kSteel);
  cairo_fill_preserve(cr);
  Set(cr, kInk);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void Dimension(cairo_t* cr, double x1, double x2, double y, const std::string& text) {
  Set(cr, kInk);
  cairo_set_line_width(cr, 0.8);
  cairo_move_to(cr, x1, y - 4);
  cairo_line_to(cr, x1, y + 4);
  cairo_move_to(cr, x2, y - 4);
  cairo_line_to(cr, x2, y + 4);
  cairo_move_to(cr, x1, y);
  cairo_line_to(cr, x2, y);
  cairo_stroke(cr);
  cairo_move_to(cr, x1 - 3, y + 3);
  cairo_line_to(cr, x1 + 3, y - 3);
  cairo_move_to(cr, x2 - 3, y + 3);
  cairo_line_to(cr, x2 + 3, y - 3);
  cairo_stroke(cr);
  Markup(cr, (x1 + x2) / 2, y - 4, text, 11, false, 1);
}

}  // namespace pictures
