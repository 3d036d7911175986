#include "dialogkit/import_buttons.h"

#include <cstdio>

#include "codepage/codepage.h"
#include "base/widgets/scroll_view.h"
#include "frame/tools/force_import.h"
#include "dialogkit/kit_page.h"
#include "dialogkit/labels.h"
#include "platform/zuzivazevu/graphics.h"

namespace {

int g_kvx_enable = 0;
int g_ascii_enable = 0;

constexpr const char* kImportStrip = "VuvGrImportButton.bmp";

int State_Of(const int* state) { return state ? *state : 1; }

// A label in the page font, coloured by the cell; its width.
int Row_Label(int x, int y, const char* text, int cell) {
  Add_View_Text(Kit_Page.view, x, y, text, Kit_Page.font, cell ? Kit_Page.text_colour : Kit_Grey(), 0);
  return Label_Width(text, Kit_Page.font);
}

}  // namespace

int Add_Delete_Loads_Button(int x, int y, const char* tooltip, int id, int* variable, int* state) {
  Add_View_Bitmap_Button(Kit_Page.view, x, y, 51, 36, kImportStrip, 36, Nearest_RGB_Color(198, 222, 228), 18,
                         tooltip, id, variable, state);
  if (Kit_Page.view < 0) return -1;
  return _Label(x + 51, y + 12, ".... alle Lastkollektive löschen"_cp, State_Of(state));
}

int Add_Kvx_Import_Button(int x, int y, const char* text, int id, int* variable, int* state) {
  char label[100];
  std::snprintf(label, sizeof label, "%s", text ? text : "Lagergrößen importieren aus "_cp);
  g_kvx_enable = Is_Force_Selection_Tool_Installed() ? State_Of(state) : 0;
  int q = x + 21;
  if (Kit_Page.view >= 0) {
    const int p = x + Row_Label(x, y, label, g_kvx_enable);
    if (State_Of(state))
      Add_View_Bitmap(Kit_Page.view, "VuvZ7.bmp", p, y - 12, p + 55, y + 2, WHITE_CI);
    else
      _Label(p, y, "Z7-", g_kvx_enable);
    q = p + 21 + Row_Label(p + 21, y, "Programmen ...", g_kvx_enable);
  }
  Add_View_Bitmap_Button(Kit_Page.view, q + 3, y - 23, 51, 33, kImportStrip, 0, Nearest_RGB_Color(255, 255, 255),
                         18, "Werte aus KVX-Bauteil\nimportieren", id, variable, &g_kvx_enable);
  return q + 54 - x;
}

int Add_Ascii_Import_Button(int x, int y, const char* text, int id, int* variable, int* state) {
  char label[100];
  std::snprintf(label, sizeof label, "%s Datei ...", text ? text : "Lastkollektive importieren aus");
  g_ascii_enable = State_Of(state);
  int p = x;
  if (Kit_Page.view >= 0) p = x + Row_Label(x, y, label, g_ascii_enable);
  Add_View_Bitmap_Button(Kit_Page.view, p + 3, y - 16, 51, 36, kImportStrip, 76, Nearest_RGB_Color(255, 255, 255),
                         18, "Werte aus ASCII-Datei\nimportieren", id, variable, &g_ascii_enable);
  return p + 54 - x;
}

void Add_Explorer_Button(int x, int y, int id, int* variable, int* state) {
  Add_View_Bitmap_Button(Kit_Page.view, x, y, 38, 38, "deskbuts.bmp", 250, Nearest_RGB_Color(255, 251, 240), 18,
                         "Aufruf Eplorer um Datei zu finden", id, variable, state);
}
