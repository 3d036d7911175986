// The display options of the annex screens: all rules, or only the rules that one application of
// the application table uses. The radio buttons work on copies of the display mode and the
// selected entry; only "ok" hands the choice to the application table.
#include "gui/nad/annex_screens.h"
#include "gui/nad/screen_frame_internal.h"

#include "codepage/codepage.h"
#include "base/widgets/scroll_view.h"
#include "base/widgets/scroll_view_edit.h"
#include "nad/applications/application_table.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/prop_sheet.h"

#include <cstdio>

using namespace annex_screen;

namespace {

// The sheet's centre, kept from call to call (it moves with the sheet).
bool g_placed = false;
int g_centre_x = 0, g_centre_y = 0;
int g_grey = 0, g_key = 0;

void Build_List(int view, int* mode, int* entry) {
  const int black = Screen_Colours().black;
  Clear_Scroll_View(view);
  Add_View_Radio_Button(view, 30, 20, "alle Regeln darstellen", kFontOptions, black, 0, mode, Always_Enabled());
  Add_View_Radio_Button(view, 30, 38, "Darstellung optimieren für"_cp, kFontOptions, black, 1, mode,
                        Always_Enabled());
  for (int i = 0; i < Application_Count(); ++i) {
    const ApplicationEntry* a = Application_At(i);
    const int y = 58 + 18 * i;
    // Enabled only while the mode is "optimised": the mode is their enable flag.
    Add_View_Radio_Button(view, 50, y, a->name ? a->name : "", kFontTitle, black, i, entry, mode);
    char service[80];
    std::snprintf(service, sizeof service, "(%s)", a->service ? a->service : "");
    Add_View_Text(view, 120, y, service, kFontOptions, g_grey, 0);
  }
  Layout_Scroll_View(view);
}

}  // namespace

int Build_Display_Options_Sheet() {
  if (!g_placed) {
    g_centre_x = NPIXEL_X / 2;
    g_centre_y = NPIXEL_Y / 2;
    g_grey = Nearest_RGB_Color(150, 150, 150);
    g_key = Nearest_RGB_Color(255, 251, 240);
    g_placed = true;
  }
  const int count = Application_Count();
  int h = 18 * count + 130;
  if (h > NPIXEL_Y - 59) h = NPIXEL_Y - 59;
  int x1 = g_centre_x - 160, x2 = g_centre_x + 159;
  int y1 = g_centre_y - h / 2, y2 = y1 + h - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  g_centre_x = x1 + 160;
  g_centre_y = y1 + h / 2;
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Darstellungsoptionen", 12, 1);
  const int list_area = Add_Escape_Area_to_PS(x1 + 10, y1 + 39, x2 - 30, y2 - 35, 1, 1);
  Set_Escape_Area_to_MouseMoveEvent(list_area, 1);
  const int list = Create_Scroll_View(x1 + 10, y1 + 39, x2 - 10, y2 - 35, 0, 1);
  const int button_area = Add_Escape_Area_to_PS(x1 + 10, y2 - 29, x2 - 30, y2 - 5, 1, 2);
  Set_Escape_Area_to_MouseMoveEvent(button_area, 1);
  const int buttons = Create_Scroll_View(x1 + 10, y2 - 28, x2 - 25, y2 - 7, 0, 0);
  Set_Scroll_View_Frame(buttons, 0);
  Set_Windows_Break_Button(9);

  int mode = Get_NAD_Display_Mode() == 1 ? 1 : 0;
  int entry = Get_NAD_Selected_Entry();
  if (count == 0) mode = 0;
  int pressed = 0;
  Build_List(list, &mode, &entry);
  Clear_Scroll_View(buttons);
  Add_View_Bitmap_Button(buttons, 240, 1, 20, 20, "NAD\\Buttons.bmp", 435, g_key, 0, "abbrechen", 1, &pressed,
                         Always_Enabled());
  Add_View_Bitmap_Button(buttons, 262, 1, 20, 21, "NAD\\Buttons.bmp", 458, g_key, 0, "ok", 2, &pressed,
                         Always_Enabled());
  Layout_Scroll_View(buttons);
  Activate_Prop_Sheet();
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  for (;;) {
    const int r = Edit_Prop_Sheet();
    if (r == 1) {
      if (Edit_Scroll_View(list)) Build_List(list, &mode, &entry);
    } else if (r == 2) {
      Edit_Scroll_View(buttons);
      if (pressed != 0) break;
    } else if (r == 9 || r < 0) {
      break;
    }
  }
  g_centre_x += dx;
  g_centre_y += dy;
  Delete_Scroll_View(list);
  Delete_Scroll_View(buttons);
  Undefine_Prop_Sheet();
  if (pressed != 2) return 0;
  Set_NAD_Display_Choice(mode, entry);
  return 1;
}
