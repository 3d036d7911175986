/*
 * Holds the state of the page being built and measures label texts for it. Begin_View_Page resets
 * fonts and colours, then looks its view up in View_Areas, so the view must be registered first or
 * its origin stays at -1000. Register_View_Area and Release_View_Area use that table as a stack
 * whose first and last entry switch hover painting on and off. The width functions measure between
 * Pop_RFont, which takes the font, and Push_RFont.
 */
#include "dialogkit/kit_page.h"

#include <cctype>
#include <cstring>
#include <string>

#include "base/toollib/screen_utilities.h"
#include "dialogkit/colour_shades.h"
#include "dialogkit/hover_painter.h"
#include "dialogkit/message_window.h"
#include "base/messages/message_output.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/prop_sheet.h"

KitPageState Kit_Page;
LastItemBox Last_Item_Box;
ViewAreaTable View_Areas;

namespace {

constexpr char kMarkup = '\xCE';

int Width_Of(const std::string& piece) { return piece.empty() ? 0 : Get_Text_Pixel_Width(piece.c_str()); }

}  // namespace

int Kit_Grey() { return Nearest_RGB_Color(198, 195, 198); }

int _Kit_Plain_Width(const char* text) {
  Pop_RFont(Kit_Page.font & ~kKitStyleBits);
  const int w = Markup_Text_Width(text);
  Push_RFont();
  return w;
}

int _Kit_Shade_Colour() {
  if (Kit_Page.shade_colour == -1) Kit_Page.shade_colour = Nearest_RGB_Color(220, 220, 220);
  return Kit_Page.shade_colour;
}

// The cell returned is an address inside the global Kit_Page, so it stays valid after the page is
// finished.
KitFieldLook _Kit_Field_Look(int mode, int colour, bool lighten) {
  if (mode == 1) return {colour, &Kit_Page.on_cell};
  if (mode == -1) return {lighten ? Value_Scale_Colour(colour, 40) : colour, &Kit_Page.off_cell};
  return {Kit_Grey(), &Kit_Page.off_cell};
}

void Begin_View_Page(int view) {
  // Lines of the message window are drawn on the kit's pages from now on.
  Set_Message_Line_Painter(Paint_Message_Line);
  _Clear_Hover_Lists();
  KitPageState& k = Kit_Page;
  k.view = view;
  k.font = 4096;
  k.text_colour = Nearest_Color_Index(0, 0, 0);
  k.fill_colour = Nearest_Color_Index(255, 255, 255);
  k.origin_x = -1000;
  k.origin_y = -1000;
  for (int i = 0; i < View_Areas.count; ++i) {
    const ViewAreaEntry& e = View_Areas.entries[i];
    // The search runs on after a match, so of two entries for one view the one registered later
    // wins.
    if (e.view != view) continue;
    k.area = e.area;
    k.origin_x = e.x1;
    k.origin_y = e.y1;
    k.dx = e.dx;
    k.dy = e.dy;
  }
}

int Get_Page_View() { return Kit_Page.view; }
void Set_Page_Font(int font) { Kit_Page.font = font; }
int Get_Page_Font() { return Kit_Page.font; }

int Set_Page_Text_Colour(int colour) {
  Kit_Page.text_colour = colour;
  return colour;
}

int Get_Page_Text_Colour() { return Kit_Page.text_colour; }
void Set_Page_Fill_Colour(int colour) { Kit_Page.fill_colour = colour; }
int Get_Page_Fill_Colour() { return Kit_Page.fill_colour; }

// Setting -1 makes _Kit_Shade_Colour look its default up again on the next call.
int Set_List_Shade_Colour(int colour) {
  Kit_Page.shade_colour = colour;
  return colour;
}

int Markup_Text_Width(const char* text) {
  if (!text) return 0;
  const std::string all = text;
  int sum = 0;
  std::size_t rest = 0;
  for (;;) {
    // With # for the markup byte, "ab#C5 red#Ncd" counts "ab", then "red" behind the blank, then
    // "cd"; the N behind the closing byte is skipped.
    const std::size_t mark = all.find(kMarkup, rest);
    if (mark == std::string::npos) return sum + Width_Of(all.substr(rest));
    sum += Width_Of(all.substr(rest, mark - rest));
    // A markup byte at the very end ends the measure.
    if (mark + 1 >= all.size()) return sum;
    // toupper is undefined for negative values, which a plain char above 0x7F can have, hence the
    // cast.
    const int command = std::toupper(static_cast<unsigned char>(all[mark + 1]));
    const std::size_t start = mark + 2;
    const std::size_t closing = all.find(kMarkup, start);
    const std::string segment =
        all.substr(start, closing == std::string::npos ? std::string::npos : closing - start);
    if (command == 'C') {
      const std::size_t blank = segment.find(' ');
      if (blank != std::string::npos) sum += Width_Of(segment.substr(blank + 1));
    } else if (command == 'B' && segment.size() >= 2) {
      sum += Width_Of(segment);
    }
    // The rest begins behind the closing byte's command, when at least two bytes follow it.
    if (closing == std::string::npos || closing + 2 >= all.size()) return sum;
    rest = closing + 2;
  }
}

int Label_Width(const char* text, int font) {
  Pop_RFont(font & ~kKitStyleBits);
  const int w = Markup_Text_Width(text);
  Push_RFont();
  const int allowance = (font & kKitStyleBits) ? 2 : 0;
  // A bold text measuring 40 gives 40 + 2 + 3 = 45; an empty or null one gives 2 with style bits
  // and 0 without.
  return w > 0 ? w + allowance + 3 : allowance;
}

void Register_View_Area(int area, int view, int x1, int y1, int x2, int y2, int* dx, int* dy) {
  ViewAreaTable& t = View_Areas;
  if (t.count >= kKitViewAreas) return;
  t.entries[t.count++] = {area, view, x1, y1, x2, y2, dx, dy};
  if (t.count == 1) {
    Define_Call_Allways_Function(Paint_Hover_Items);
    Activate_Call_Allways_Function(1);
    Kit_Page.hover_wanted = 1;
  }
}

// Drops the last entry whichever view it has, so nested dialogs must release in reverse order of
// registering.
void Release_View_Area() {
  ViewAreaTable& t = View_Areas;
  if (t.count > 0) --t.count;
  if (t.count == 0) {
    Activate_Call_Allways_Function(0);
    Kit_Page.hover_wanted = 0;
    // The cells belong to a dialog that has ended.
    Kit_Page.dx = nullptr;
    Kit_Page.dy = nullptr;
  }
}

// A nonzero flag starts the painter only while a view area is registered.
void Enable_Hover_Painter(int flag) { Activate_Call_Allways_Function(flag && Kit_Page.hover_wanted ? 1 : 0); }
