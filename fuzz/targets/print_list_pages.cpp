// A print list read and laid out as by the print_list target, then every page drawn as the PDF
// and the page view draw it, onto an in-memory surface.

#include <cairo.h>

#include <string>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "viewer/page_layout.h"
#include "viewer/print_list_reader.h"

namespace {

// Pixels per cm of the surface: an A4 page of 126 x 178 pixels, enough for every record to be
// drawn and small enough for many runs a second.
constexpr double kScale = 6.0;
// The pages of one input that are drawn; more add nothing but time.
constexpr std::size_t kPagesDrawn = 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  print_list_view::PrintListDocument document;
  std::string error;
  if (!print_list_view::Parse_Print_List(
          std::string_view(reinterpret_cast<const char*>(data), size), &document, &error))
    return 0;
  const print_list_view::LaidOutList list = print_list_view::Lay_Out_Print_List(document, "ID");
  static cairo_surface_t* const surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(21.0 * kScale),
                                 static_cast<int>(29.7 * kScale));
  Fuzz_Check(cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS, "no in-memory surface");
  for (std::size_t i = 0; i < list.pages.size() && i < kPagesDrawn; ++i) {
    cairo_t* cr = cairo_create(surface);
    print_list_view::Paint_Page(cr, list.pages[i], kScale);
    cairo_destroy(cr);
  }
  return 0;
}
