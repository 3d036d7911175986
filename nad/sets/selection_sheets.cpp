// The sheet "Nationale Anwendungsdokumente" behind the button "nationaler Anhang zum EC", and the
// warning shown when a position names a set that cannot be found.
#include "codepage/codepage.h"
#include "base/widgets/scroll_view.h"
#include "base/widgets/scroll_view_edit.h"
#include "nad/sets/active_name.h"
#include "nad/sets/active_set.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/processes.h"
#include "platform/zuzivazevu/prop_sheet.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

struct Centre {
  bool set = false;
  int x = 0, y = 0;
};
Centre selection_centre;
Centre warning_centre;


void First_Centre(Centre& c) {
  if (!c.set) {
    c.x = NPIXEL_X / 2;
    c.y = NPIXEL_Y / 2;
    c.set = true;
  }
}

// The flag of a list entry, drawn into the drawing area's top left corner.
void Draw_Flag(int x1, int y1, int, int, void* data) {
  const char* dir = KVXGetEnv("DATA");
  if (!dir) return;
  const int n = static_cast<int>(reinterpret_cast<std::intptr_t>(data));
  const std::string strip = std::string(dir) + "/NAD/EuroFlags.bmp";
  pxDrawPartialTransparentDIB(strip.c_str(), 0, 19 * n, 25, 19 * n + 18, x1, y1, x1 + 24, y1 + 18,
                              201, -1, 255, 251, 240);
}

// The name cut to 180 pixels of the screen font, with "..." when it was cut.
std::string Fitted_Name(const char* name) {
  std::string s = name ? name : "";
  Pop_RFont(0x1000);
  auto width = [](const std::string& t) {
    int xs[4] = {0, 0, 0, 0}, ys[4];
    pxQTxX(t.c_str(), static_cast<int>(t.size()), 0, 0, xs, ys);
    return xs[1] - xs[0];
  };
  if (width(s) > 180) {
    while (!s.empty() && width(s + "...") > 180) s.pop_back();
    s += "...";
  }
  Push_RFont();
  return s;
}

// Hot-spot targets store an int; the entry index, turned into its name when the list is drawn.
int clicked_index = -1;

void Draw_List(int view) {
  static int white = -1, blue = -1;
  if (white < 0) {
    white = Nearest_RGB_Color(255, 255, 255);
    (void)Nearest_RGB_Color(150, 0, 0);
    blue = Nearest_RGB_Color(0, 100, 150);
  }
  if (clicked_index >= 0) {
    const char* name = NAD_Selection_Name(clicked_index);
    if (name) Set_Active_NAD_Name(name);
    clicked_index = -1;
  }
  const char* active = Get_Active_NAD_Name();
  const int black = Nearest_RGB_Color(0, 0, 0);
  Clear_Scroll_View(view);
  int selected_y = -1;
  const int count = NAD_Selection_Count();
  for (int i = 0; i < count; ++i) {
    const int y = 5 + 25 * i;
    const char* name = NAD_Selection_Name(i);
    if (active && name && std::strcmp(name, active) == 0 && selected_y < 0) {
      Add_View_Filled_Rectangle(view, 2, y - 1, 240, y + 23, white);
      Add_View_Line(view, 2, y - 1, 240, y - 1, black);
      Add_View_Line(view, 240, y - 1, 240, y + 23, black);
      Add_View_Line(view, 240, y + 23, 2, y + 23, black);
      Add_View_Line(view, 2, y + 23, 2, y - 1, black);
      selected_y = y;
    }
    Add_View_Drawing_Area(view, 5, y + 2, 220, y + 27,
                          reinterpret_cast<void*>(static_cast<std::intptr_t>(NAD_Selection_Flag(i))),
                          Draw_Flag);
    const std::string shown = Fitted_Name(name);
    Add_View_Text(view, 37, y + 14, shown.c_str(), 0x11000, i < 2 ? blue : black, 0);
    Add_View_Hot_Spot(view, 2, y - 1, 220, y + 23, i, &clicked_index);
  }
  const int s = selected_y >= 0 ? selected_y + 25 : 0;
  Scroll_View_To_Area(view, 0, s - 35, 100, s + 35);
  Layout_Scroll_View(view);
}

void Start_Annex_Editor() {
  const char* exec = KVXGetEnv("EXEC");
  if (!exec) return;
  const std::string program = std::string(exec) + "/Annexor";
  const char* name = Get_Active_NAD_Name();
  const char* arguments[] = {program.c_str(), name ? name : "", nullptr};
  // The sheet waits for the editor, so that the list read again afterwards holds the set it
  // saved.
  KVXSpawnv(0, program.c_str(), arguments);
}

}  // namespace

int Run_NAD_Selection_Sheet() {
  Build_NAD_Selection_List();
  const char* active = Get_Active_NAD_Name();
  const std::string kept = active ? active : "";
  First_Centre(selection_centre);
  int x1 = selection_centre.x - 145, y1 = selection_centre.y - 145;
  int x2 = selection_centre.x + 145, y2 = selection_centre.y + 144;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  selection_centre.x = x1 + 145;
  selection_centre.y = y1 + 145;
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Nationale Anwendungsdokumente", 16, 1);
  const int break_button =
      Add_Single_Button_to_PS(x1 + 16, y1 + 261, 1, 3, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS(x1 + 133, y1 + 261, 1, 0, 0, "NAD_SELECTION_SHEET");
  Add_Single_Button_to_PS(x1 + 250, y1 + 261, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
  Add_Escape_Area_to_PS(x1 + 12, y1 + 60, x1 + 260, y2 - 37, 1, 1);
  const int list_view = Create_Scroll_View(x1 + 12, y1 + 60, x1 + 275, y2 - 37, 0, 1);
  const int header_area = Add_Escape_Area_to_PS(x1 + 12, y1 + 35, x1 + 275, y1 + 50, 1, 4);
  Set_Escape_Area_to_MouseMoveEvent(header_area, 1);
  const int header_view = Create_Scroll_View(x1 + 12, y1 + 35, x1 + 275, y1 + 50, 0, 0);
  Set_Scroll_View_Frame(header_view, 0);
  Set_Scroll_View_Background(header_view, GetKVXColor(-1));
  int edit_request = 0;
  int no_enable = 0, enabled = 1;
  const int key = Nearest_RGB_Color(212, 208, 200);
  auto build_header = [&]() {
    Clear_Scroll_View(header_view);
    Add_View_Text(header_view, 3, 13, "Auswahl:", 0x1000, Nearest_RGB_Color(0, 0, 0), 0);
    Add_View_Bitmap_Button(header_view, 206, 6, 42, 8, "NAD/Buttons.bmp", 577, key, 0, nullptr, 0,
                           &edit_request, &no_enable);
    Add_View_Bitmap_Button(header_view, 251, 7, 9, 7, "NAD/Buttons.bmp", 587, key, 1,
                           "Anwendungs-\ndokumente\nbearbeiten", 1, &edit_request, &enabled);
    Layout_Scroll_View(header_view);
  };
  build_header();
  Draw_List(list_view);
  Move_Mouse_Cursor_to_Button_of_PS(break_button, 0, 0);
  Activate_Prop_Sheet();
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  bool cancelled = false;
  for (;;) {
    const int r = Edit_Prop_Sheet();
    if (r == 1) {
      if (Edit_Scroll_View(list_view)) Draw_List(list_view);
    } else if (r == 4) {
      if (Edit_Scroll_View(header_view) && edit_request != 0) {
        Start_Annex_Editor();
        Build_NAD_Selection_List();
        Draw_List(list_view);
        edit_request = 0;
        build_header();
      }
    } else if (r == 2 || r == 3 || r < 0) {
      cancelled = r != 2;
      break;
    }
  }
  selection_centre.x += dx;
  selection_centre.y += dy;
  Delete_Scroll_View(list_view);
  Delete_Scroll_View(header_view);
  Undefine_Prop_Sheet();
  if (cancelled) Set_Active_NAD_Name(kept.c_str());
  return Activate_NAD();
}

int Run_NAD_Selection() { return Run_NAD_Selection_Sheet(); }

int Run_NAD_Warning_Sheet(const char* asked, const char* used) {
  if (!Grafik_Mode_Active()) {
    // Without a screen (a refresh run) the note of the activation tells instead.
    return 0;
  }
  First_Centre(warning_centre);
  int x1 = warning_centre.x - 130, y1 = warning_centre.y - 112;
  int x2 = warning_centre.x + 130, y2 = warning_centre.y + 112;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  warning_centre.x = x1 + 130;
  warning_centre.y = y1 + 112;
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Warnung", 16, 1);
  const int area = Add_Escape_Area_to_PS(x1 + 10, y1 + 40, x2 - 10, y2 - 10, 1, 1);
  Set_Escape_Area_to_MouseMoveEvent(area, 1);
  const int view = Create_Scroll_View(x1 + 10, y1 + 40, x2 - 10, y2 - 10, 0, 0);
  Set_Windows_OK_Button(2);
  Activate_Prop_Sheet();
  int clicked = 0;
  int enabled = 1;
  const int black = Nearest_RGB_Color(0, 0, 0);
  const int yellow = Nearest_RGB_Color(232, 232, 0);
  auto build = [&]() {
    Clear_Scroll_View(view);
    const int plain = 0x41003, bold = 0x11003;
    Add_View_Text(view, 10, 20, "Das mit dem Programm verknüpfte NAD"_cp, plain, black, 0);
    Add_View_Filled_Rectangle(view, 10, 27, 230, 42, yellow);
    Add_View_Text(view, 14, 38, asked ? asked : "", bold, black, 0);
    Add_View_Text(view, 10, 56, "kann nicht gefunden werden.", plain, black, 0);
    Add_View_Text(view, 10, 79, "Um die Stabilität des Programms zu"_cp, plain, black, 0);
    Add_View_Text(view, 10, 95, "gewährleisten, wird auf das NAD"_cp, plain, black, 0);
    Add_View_Filled_Rectangle(view, 10, 102, 230, 117, yellow);
    Add_View_Text(view, 14, 113, used ? used : "", bold, black, 0);
    Add_View_Text(view, 10, 131, "umgeschaltet. Wenn Sie dies", plain, black, 0);
    Add_View_Text(view, 10, 147, "nicht wünschen, wählen Sie"_cp, plain, black, 0);
    Add_View_Text(view, 10, 163, "bitte ein anderes NAD aus.", plain, black, 0);
    Add_View_Bitmap_Button(view, 173, 124, 40, 41, "NAD/Buttons.bmp", 598,
                           Get_Scroll_View_Background(view), 1, "Anwendungs-\ndokument\nauswählen"_cp,
                           1, &clicked, &enabled);
    Layout_Scroll_View(view);
  };
  build();
  for (;;) {
    const int r = Edit_Prop_Sheet();
    if (r == 2 || r < 0) break;
    if (r == 1 && Edit_Scroll_View(view) && clicked) break;
    if (r == 1) build();
  }
  Delete_Scroll_View(view);
  Undefine_Prop_Sheet();
  if (clicked) return Run_NAD_Selection_Sheet();
  return 0;
}
