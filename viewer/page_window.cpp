// The pages of a print list in a window of the GUI library: a sheet over the screen with a
// scrollable area that shows the pages one under the other.
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "codepage/codepage.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/input.h"
#include "platform/zuzivazevu/message_box.h"
#include "platform/zuzivazevu/prop_sheet.h"
#include "viewer/page_layout.h"
#include "viewer/print_list_reader.h"
#include "viewer/print_list_viewer.h"

namespace {

using print_list_view::kPageHeightCm;
using print_list_view::kPageWidthCm;
using print_list_view::LaidOutList;

constexpr int kGap = 12;  // pixels around the pages
// Edit_Prop_Sheet() reports the buttons and the key area through the same ids, so they must stay
// distinct.
constexpr int kCloseId = 1, kBackId = 2, kOnId = 3, kKeysId = 4;
constexpr int kKeyPageUp = 329, kKeyPageDown = 337;

// Does not own the list, which must outlive every repaint of the window.
struct PageView {
  const LaidOutList* list = nullptr;
  double scale = 20;  // pixels per cm
  // In pixels, cut to whole numbers from the size in cm times scale; recompute both when scale
  // changes.
  int page_width = 0, page_height = 0;
};

// How Paint_Pages reaches the view, as its arguments carry none. While null, just the grey ground
// is painted.
PageView* g_view = nullptr;

// With a page height of 800, pages 0, 1 and 2 start at 12, 824 and 1636. Passing the number of
// pages gives the height of the whole content, including the gap under the last page.
int Page_Top(const PageView& v, int page) { return kGap + page * (v.page_height + kGap); }

// sx and sy are the scrolled origin; left to bottom are screen pixels, both ends included.
void Paint_Pages(int, int sx, int sy, int left, int top, int right, int bottom, int) {
  pxFgc(Nearest_RGB_Color(150, 150, 150));
  pxRect(left, top, right, bottom);
  if (!g_view || !g_view->list) return;
  const PageView& v = *g_view;
  const int visible_w = right - left + 1;
  // A page narrower than the area is centred: 800 in 1000 pixels starts at 100. A wider one starts
  // after the gap.
  const int page_x = std::max(kGap, (visible_w - v.page_width) / 2) - sx;  // screen-relative
  for (std::size_t i = 0; i < v.list->pages.size(); ++i) {
    const int page_y = Page_Top(v, static_cast<int>(i)) - sy;
    // The page's rectangle on the screen, cut to the visible area.
    const int x1 = std::max(left, left + page_x), x2 = std::min(right, left + page_x + v.page_width - 1);
    // With top 40, page_y -300 and height 800, the page covers rows -260 to 539, and y1 becomes
    // 40.
    const int y1 = std::max(top, top + page_y), y2 = std::min(bottom, top + page_y + v.page_height - 1);
    if (x1 > x2 || y1 > y2) continue;
    const int w = x2 - x1 + 1, h = y2 - y1 + 1;
    // Sized to the visible part of the page, so a high scale does not enlarge the image beyond the
    // area.
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // Puts the page's origin where it lies relative to the cut: in the example above -260 - 40 =
    // -300, so the hidden rows fall above the image.
    cairo_translate(cr, (left + page_x) - x1, (top + page_y) - y1);
    print_list_view::Paint_Page(cr, v.list->pages[i], v.scale);
    cairo_destroy(cr);
    // Cairo requires the flush before the pixels are read directly.
    cairo_surface_flush(image);
    // The stride is in bytes and may exceed the row's width, hence the division by 4 and the copy
    // row by row.
    const int stride = cairo_image_surface_get_stride(image) / 4;
    const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image));
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
      std::copy(data + static_cast<std::size_t>(y) * stride, data + static_cast<std::size_t>(y) * stride + w,
                pixels.begin() + static_cast<long>(y) * w);
    cairo_surface_destroy(image);
    pxStRc(x1, y1, x2, y2, pixels.data());
  }
}

}  // namespace

// Returns 0 after the window is closed or the PDF is written, -1 on failure. The call runs the
// window's own event loop.
int Quick_QLT_View(const char* identifier, const char* print_list) {
  if (!print_list || !*print_list) {
    PrintMessage("%s", "Keine Druckliste angegeben"_cp);
    return -1;
  }
  if (!Grafik_Mode_Active()) {
    std::string pdf;
    if (!print_list_view::Write_Pdf_Beside(identifier, print_list, &pdf)) return -1;
    PrintMessage("%s%s", "Die Druckliste steht als PDF in\n"_cp, pdf.c_str());
    return 0;
  }
  print_list_view::PrintListDocument document;
  std::string error;
  if (!print_list_view::Read_Print_List_File(On_Disk_Name(print_list), &document, &error)) {
    PrintMessage("%s", error.c_str());
    return -1;
  }
  // view.list points here until the sheet is gone.
  const LaidOutList list =
      print_list_view::Lay_Out_Print_List(document, identifier ? identifier : "");

  const int x1 = 0, y1 = 0, x2 = NPIXEL_X - 1, y2 = NPIXEL_Y - 1;
  std::string title = "Druckliste "_cp;
  if (identifier) title += identifier;
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title.c_str(), 8, 1);
  const int ax1 = x1 + 8, ay1 = y1 + 40, ax2 = x2 - 8 - 17, ay2 = y2 - 46;
  PageView view;
  view.list = &list;
  // Fits the page width between two gaps; at the lower limit of 8 the page can be wider than the
  // area.
  view.scale = std::clamp((ax2 - ax1 + 1 - 2 * kGap) / kPageWidthCm, 8.0, 60.0);
  view.page_width = static_cast<int>(kPageWidthCm * view.scale);
  view.page_height = static_cast<int>(kPageHeightCm * view.scale);
  PageView* before = g_view;
  // Set before the sheet is activated, so that painting finds the pages; the former view is kept
  // for the end.
  g_view = &view;
  const int area = Add_Scrollable_Area_to_PS(ax1, ay1, ax2, ay2, 1, 0, 20, 20, Paint_Pages, 0, 1);
  const int slider = Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
  Set_VSlider_Speed(slider, 0.1, 0);
  Resize_Origin_of_Scrollable_Area_PS(
      area, std::max(ax2 - ax1 + 1, view.page_width + 2 * kGap),
      Page_Top(view, static_cast<int>(list.pages.size())));
  const int keys = Add_Escape_Area_to_PS(ax1, ay1, ax2, ay2, 1, kKeysId);
  Set_Escape_Area_to_MouseMoveEvent(keys, 1);
  const int by = y2 - 36;
  Add_Single_Button_to_PS((x1 + x2) / 2 - 190, by, 1, kBackId, "Seite zurück"_cp, nullptr, 0);
  Add_Single_Button_to_PS((x1 + x2) / 2 - 60, by, 1, kOnId, "Seite vor"_cp, nullptr, 0);
  Add_Single_Button_to_PS((x1 + x2) / 2 + 70, by, 1, kCloseId, "schließen"_cp, nullptr, 0);
  Set_Windows_Break_Button(kCloseId);
  Set_Windows_OK_Button(kCloseId);
  Activate_Prop_Sheet();

  const int page_step = view.page_height + kGap;
  auto turn = [&](int pages) {
    int sx = 0, sy = 0;
    Inquire_Scrollable_Area_PS(area, &sx, &sy);
    // To the top of the page before or after the one at the top of the area.
    const int current = (sy + page_step / 2) / page_step;
    // With a step of 812 and sy 1000, current is 1, so turning on goes to 1624, one gap above page
    // 2. Turning back from page 0 stays at 0.
    Set_Scrollable_Area_PS(area, sx, std::max(0, current + pages) * page_step);
    Change_Activity_PS(area, 1);
   
  };
  for (;;) {
    const int used = Edit_Prop_Sheet();
    if (used == kCloseId || used == -1) break;
    if (used == kBackId) turn(-1);
    if (used == kOnId) turn(1);
    if (used == kKeysId) {
      const int key = hitkey();
      if (key == kKeyPageUp || key == kKeyPageDown) {
        getkey();
        turn(key == kKeyPageUp ? -1 : 1);
      } else if (key == 27) {
        getkey();
        break;
      } else if (key >= 0) {
        getkey();
      }
    }
  }
  Undefine_Prop_Sheet();
  // Only after the sheet is removed, since view ends with this function.
  g_view = before;
  return 0;
}
