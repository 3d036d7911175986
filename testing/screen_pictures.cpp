#include "testing/screen_pictures.h"

#include <cairo.h>

#include "platform/zuzivazevu/graphics.h"

namespace testing_support {

std::uint32_t Png_Pixel(const std::string& path, int x, int y) {
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  std::uint32_t rgb = 1;
  if (cairo_surface_status(png) == CAIRO_STATUS_SUCCESS && x >= 0 && y >= 0 &&
      x < cairo_image_surface_get_width(png) && y < cairo_image_surface_get_height(png)) {
    cairo_surface_flush(png);
    const auto* data = cairo_image_surface_get_data(png);
    const int stride = cairo_image_surface_get_stride(png);
    rgb = *reinterpret_cast<const std::uint32_t*>(data + y * stride + 4 * x) & 0xFFFFFFu;
  }
  cairo_surface_destroy(png);
  return rgb;
}

bool Png_Pixels(const std::string& path, int* width, int* height, std::vector<std::uint32_t>* rgb) {
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  const bool read = cairo_surface_status(png) == CAIRO_STATUS_SUCCESS;
  if (read) {
    cairo_surface_flush(png);
    const int w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
    const auto* data = cairo_image_surface_get_data(png);
    const int stride = cairo_image_surface_get_stride(png);
    rgb->assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        (*rgb)[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
            *reinterpret_cast<const std::uint32_t*>(data + y * stride + 4 * x) & 0xFFFFFFu;
    *width = w;
    *height = h;
  }
  cairo_surface_destroy(png);
  return read;
}

double Png_Difference_Outside(const std::string& path, int x1, int y1, int x2, int y2) {
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  double share = -1;
  if (cairo_surface_status(png) == CAIRO_STATUS_SUCCESS && cairo_image_surface_get_width(png) == NPIXEL_X &&
      cairo_image_surface_get_height(png) == NPIXEL_Y) {
    cairo_surface_flush(png);
    const auto* data = cairo_image_surface_get_data(png);
    const int stride = cairo_image_surface_get_stride(png);
    long long outside = 0, differing = 0;
    for (int y = 0; y < NPIXEL_Y; ++y)
      for (int x = 0; x < NPIXEL_X; ++x) {
        if (x >= x1 && x <= x2 && y >= y1 && y <= y2) continue;
        ++outside;
        const std::uint32_t rgb = *reinterpret_cast<const std::uint32_t*>(data + y * stride + 4 * x) & 0xFFFFFFu;
        if (rgb != Screen_Pixel(x, y)) ++differing;
      }
    share = outside > 0 ? static_cast<double>(differing) / static_cast<double>(outside) : 0.0;
  }
  cairo_surface_destroy(png);
  return share;
}

}  // namespace testing_support
