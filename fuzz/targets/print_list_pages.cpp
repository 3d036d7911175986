// A print list read and laid out as by the print_list target, then every page drawn as the PDF
// and the page view draw it: onto an in-memory image, white first, which is then put on the
// headless screen as the page view puts its pages.

#include <cairo.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "platform/zuzivazevu/graphics.h"
#include "viewer/page_layout.h"
#include "viewer/print_list_reader.h"

namespace {

// Pixels per cm: an A4 page of 126 x 178 pixels, enough for every record to be drawn and small
// enough for many runs a second.
constexpr double kScale = 6.0;
constexpr int kPageWidth = 126, kPageHeight = 178;
// The pages of one input that are drawn; more add nothing but time.
constexpr std::size_t kPagesDrawn = 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Open_Fuzz_Screen(320, 200);
  print_list_view::PrintListDocument document;
  std::string error;
  if (!print_list_view::Parse_Print_List(
          std::string_view(reinterpret_cast<const char*>(data), size), &document, &error))
    return 0;
  const print_list_view::LaidOutList list = print_list_view::Lay_Out_Print_List(document, "ID");
  static cairo_surface_t* const image =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPageWidth, kPageHeight);
  Fuzz_Check(cairo_surface_status(image) == CAIRO_STATUS_SUCCESS, "no in-memory surface");
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kPageWidth) * kPageHeight);
  for (std::size_t i = 0; i < list.pages.size() && i < kPagesDrawn; ++i) {
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    print_list_view::Paint_Page(cr, list.pages[i], kScale);
    cairo_destroy(cr);
    cairo_surface_flush(image);
    const int stride = cairo_image_surface_get_stride(image) / 4;
    const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image));
    for (int y = 0; y < kPageHeight; ++y)
      for (int x = 0; x < kPageWidth; ++x)
        pixels[static_cast<std::size_t>(y) * kPageWidth + x] = row[static_cast<std::size_t>(y) * stride + x];
    pxStRc(0, 0, kPageWidth - 1, kPageHeight - 1, pixels.data());
  }
  return 0;
}
