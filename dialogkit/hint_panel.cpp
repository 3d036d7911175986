#include "dialogkit/hint_panel.h"

#include <cstdio>
#include <string>

#include "codepage/codepage.h"
#include "base/toollib/number_texts.h"
#include "base/widgets/scroll_view.h"
#include "dialogkit/kit_page.h"
#include "dialogkit/kit_pixels.h"
#include "dialogkit/labels.h"
#include "dialogkit/model_drawing.h"
#include "platform/zuzivazevu/graphics.h"

namespace {

int g_reactivate = 0;
int g_on = 1;
int g_off = 0;

// x of a text centred in the width, w + 3 its width (0 for an empty text).
int Centred_X(const char* text, int width) {
  Pop_RFont(0x1000);
  const int w = Markup_Text_Width(text);
  Push_RFont();
  return _Kit_Round((width - (w > 0 ? w + 3 : 0)) / 2.0);
}

}  // namespace

int Reactivate_Program_Hints(int view, int switches[4], int width) {
  Begin_View_Page(view);
  if (g_reactivate == 1)
    for (int i = 0; i < 4; ++i) switches[i] = 1;
  g_reactivate = 0;
  int off = 0;
  for (int i = 0; i < 4; ++i) off += switches[i] == 0 ? 1 : 0;
  Set_Page_Font(0x1000);
  Set_Page_Text_Colour(BLACK_CI);

  const std::string first = std::string("Von insgesamt ") + Count_Word(4) +
                            " möglichen Programmhinweisen "_cp + (off > 1 ? "sind" : "ist");
  _Label(Centred_X(first.c_str(), width), 50, first.c_str(), 1);
  const int green = Nearest_Color_Index(0, 95, 0);
  Set_Page_Text_Colour(green);
  const char* count = Count_Word(off);
  Add_Shadow_Label(Centred_X(count, width), 75, count, &g_on);
  Set_Page_Text_Colour(BLACK_CI);
  const char* last = "deaktiviert.";
  _Label(Centred_X(last, width), 100, last, 1);

  char button[64];
  std::snprintf(button, sizeof button, "%d %s wieder aktivieren", off, off > 1 ? "Hinweise" : "Hinweis");
  Add_View_Bitmap_Button(view, _Kit_Round((width - 212) / 2.0), 130, 212, 21, "but_hinweise_reaktivieren.bmp", 0,
                         Nearest_RGB_Color(255, 251, 240), 18, button, 1, &g_reactivate,
                         off >= 1 ? &g_on : &g_off);

  const int x0 = _Kit_Round((width - 365) / 2.0);
  Set_Page_Fill_Colour(Nearest_RGB_Color(240, 240, 240));
  Set_Page_Text_Colour(green);
  Fill_View_Rectangle(x0 - 3, 202, x0 + 362, 262);
  Draw_Model_Rectangle(x0 - 3, 202, x0 + 362, 262);
  Set_Page_Fill_Colour(Nearest_RGB_Color(255, 251, 240));
  if (Kit_Page.view >= 0) {
    const char* heading = "Programmhinweise";
    const int w = Label_Width(heading, Kit_Page.font);
    Fill_View_Rectangle(x0 + 2, 210, x0 + 8 + w, 193);
    Add_Shadow_Label(x0 + 5, 205, heading, &g_on);
  }
  const char* lines[4] = {"Programmhinweise machen den Anwender darauf aufmerksam, dass die",
                          "aktuellen Einstellungen entweder den Anwendungsvoraussetzungen nicht",
                          "entsprechen oder zu ungültigen bzw. außergewöhnlichen Ergebnissen"_cp,
                          "führen."_cp};
  int last_width = 0;
  for (int i = 0; i < 4; ++i) last_width = Add_Small_Label(x0 + 5, 221 + 10 * i, lines[i], &g_on);
  return last_width;
}
