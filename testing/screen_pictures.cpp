#include "testing/screen_pictures.h"

#include <cairo.h>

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

}  // namespace testing_support
