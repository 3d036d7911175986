// The screen colours and the field-enable ring.
#include "drawings/screen_style.h"

#include "platform/zuzivazevu/graphics.h"

// Fills the shared Screen_Style with font numbers, enable values and colour handles, and lends out
// integer cells holding an enable value. Init_Screen_Colours has to run before
// Take_Field_Enable_Cell, which copies enable_on or enable_off out of Screen_Style. The pointer
// that Take_Field_Enable_Cell returns points into the ring itself, so its value lasts only until
// the ring comes round to that cell again or is reset.
int Init_Screen_Colours() {
  ScreenStyle& s = Screen_Style;
  s.enable_on = 1;
  s.enable_off = 0;
  s.font_heading_2 = 0x11001;
  s.font_heading = 0x11000;
  s.font_normal = 4096;
  s.font_index = 4098;
  // One request per entry, in this order: the library hands out handles in the order asked.
  s.black = Nearest_RGB_Color(0, 0, 0);
  s.white = Nearest_RGB_Color(255, 255, 255);
  s.grey_130 = Nearest_RGB_Color(130, 130, 130);
  s.part_fill = GetKVXColor(-21);
  s.environment_colour = GetKVXColor(-1);
  s.grey_192 = Nearest_RGB_Color(192, 192, 192);
  s.brown = Nearest_RGB_Color(128, 64, 0);
  s.blue = Nearest_RGB_Color(4, 2, 252);
  // The same RGB as brown but a request of its own: copying s.brown instead would drop one request
  // and shift the handles that follow.
  s.brown_2 = Nearest_RGB_Color(128, 64, 0);
  s.red = Nearest_RGB_Color(255, 0, 0);
  s.green = Nearest_RGB_Color(0, 128, 0);
  s.orange = Nearest_RGB_Color(255, 128, 0);
  s.dark_red = Nearest_RGB_Color(170, 0, 0);
  s.dark_red_2 = Nearest_RGB_Color(177, 0, 0);
  s.light_blue = Nearest_RGB_Color(213, 213, 255);
  s.lavender = Nearest_RGB_Color(196, 196, 255);
  s.sage = Nearest_RGB_Color(196, 217, 196);
  s.green_grey = Nearest_RGB_Color(125, 172, 125);
  s.light_green = Nearest_RGB_Color(219, 232, 219);
  s.pale_green = Nearest_RGB_Color(230, 238, 230);
  s.pale_orange = Nearest_RGB_Color(255, 231, 206);
  s.rose = Nearest_RGB_Color(255, 196, 196);
  s.pale_rose = Nearest_RGB_Color(255, 231, 231);
  s.salmon = Nearest_RGB_Color(255, 100, 100);
  s.light_yellow = Nearest_RGB_Color(255, 255, 196);
  s.khaki = Nearest_RGB_Color(228, 228, 196);
  s.grey_224 = Nearest_RGB_Color(224, 224, 224);
  s.grey_180 = Nearest_RGB_Color(180, 180, 180);
  s.grey_233 = Nearest_RGB_Color(233, 233, 233);
  s.blue_grey = Nearest_RGB_Color(192, 192, 214);
  s.apricot = Nearest_RGB_Color(255, 219, 183);
  s.grey_160 = Nearest_RGB_Color(160, 160, 160);
  return s.grey_160;
}

// A later Init_Screen_Colours replaces this colour with its own part_fill.
int Set_Part_Fill_Colour(int colour) {
  Screen_Style.part_fill = colour;
  return colour;
}

int Reset_Field_Enable_Ring() {
  FieldEnableRing& r = Field_Enable_Ring;
  // With -1 here the next take steps to cell 0.
  r.index = -1;
  for (int& cell : r.cells) cell = 0;
  return 0;
}

int* Take_Field_Enable_Cell(int enabled) {
  FieldEnableRing& r = Field_Enable_Ring;
  r.index = r.index >= kFieldEnableCells - 1 ? 0 : r.index + 1;
  r.cells[r.index] = enabled ? Screen_Style.enable_on : Screen_Style.enable_off;
  return &r.cells[r.index];
}
