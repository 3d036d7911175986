// png_difference A.png B.png [TOLERANCE]: prints the share (0 to 1) of pixels whose colour differs
// by more than TOLERANCE (default 48) in a channel; exit status 2 when a file cannot be read or the
// sizes differ. Used by the tests that compare rendered pages with stored references.
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <cstdint>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s A.png B.png [TOLERANCE]\n", argv[0]);
    return 2;
  }
  const int tolerance = argc > 3 ? std::atoi(argv[3]) : 48;
  cairo_surface_t* a = cairo_image_surface_create_from_png(argv[1]);
  cairo_surface_t* b = cairo_image_surface_create_from_png(argv[2]);
  int status = 2;
  if (cairo_surface_status(a) == CAIRO_STATUS_SUCCESS && cairo_surface_status(b) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const int w = cairo_image_surface_get_width(a);
    const int h = cairo_image_surface_get_height(a);
    if (w == cairo_image_surface_get_width(b) && h == cairo_image_surface_get_height(b) && w > 0 && h > 0) {
      const int sa = cairo_image_surface_get_stride(a);
      const int sb = cairo_image_surface_get_stride(b);
      const unsigned char* da = cairo_image_surface_get_data(a);
      const unsigned char* db = cairo_image_surface_get_data(b);
      long differing = 0;
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          std::uint32_t pa, pb;
          __builtin_memcpy(&pa, da + y * sa + 4 * x, 4);
          __builtin_memcpy(&pb, db + y * sb + 4 * x, 4);
          for (int shift = 0; shift < 24; shift += 8) {
            const int ca = static_cast<int>((pa >> shift) & 0xFF);
            const int cb = static_cast<int>((pb >> shift) & 0xFF);
            if (std::abs(ca - cb) > tolerance) {
              ++differing;
              break;
            }
          }
        }
      }
      std::printf("%.6f\n", static_cast<double>(differing) / (static_cast<double>(w) * h));
      status = 0;
    } else {
      std::fprintf(stderr, "png_difference: the pictures differ in size\n");
    }
  } else {
    std::fprintf(stderr, "png_difference: a picture cannot be read\n");
  }
  cairo_surface_destroy(a);
  cairo_surface_destroy(b);
  return status;
}
