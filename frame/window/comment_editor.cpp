#include "frame/window/comment_editor.h"

#include "codepage/codepage.h"
#include "base/envlib/text_serialise.h"
#include "base/widgets/scroll_view.h"
#include "base/widgets/scroll_view_edit.h"
#include "platform/zuzivazevu/dialogs.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/prop_sheet.h"

#include <algorithm>
#include <cstring>

namespace {

bool centre_set = false;
int centre_x = 0, centre_y = 0;

enum { kCancel = 1, kHelp = 2, kConfirm = 3 };

}  // namespace

char* Edit_Comment_Text(char* text, const char* title) {
  if (!centre_set) {
    centre_x = NPIXEL_X / 2;
    centre_y = NPIXEL_Y / 2;
    centre_set = true;
  }
  const int width = std::min({600, NPIXEL_X - 50, NPIXEL_Y - 50});
  int x1 = centre_x - width / 2, x2 = x1 + width - 1;
  int y1 = centre_y - 200, y2 = centre_y + 199;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  centre_x = x1 + width / 2;
  centre_y = y1 + 200;

  const int length = text ? static_cast<int>(std::strlen(text)) : 0;
  const int buffer_size = std::max(5000, 4 * length);
  // The text box keeps a newline at the end of its text; the returned text goes without it.
  char* buffer = Copy_Text_N(text, buffer_size);
  if (!buffer) return text;
  const int used = static_cast<int>(std::strlen(buffer));
  if (used == 0 || (buffer[used - 1] != '\n' && used < buffer_size)) {
    buffer[used] = '\n';
    buffer[used + 1] = '\0';
  }

  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title ? title : "", 10, 1);
  const int area = Add_Escape_Area_to_PS(x1 + 5, y1 + 34, x2 - 5, y2 - 5, 1, 1);
  Set_Escape_Area_to_MouseMoveEvent(area, 1);
  const int view = Create_Scroll_View(x1 + 5, y1 + 34, x2 - 5, y2 - 5, 0, 0);
  Set_Windows_Break_Button(2);
  Activate_Prop_Sheet();

  int vw = 0, vh = 0;
  Get_Scroll_View_Size(view, &vw, &vh);
  const int black = Nearest_Color_Index(0, 0, 0);
  const int key = Nearest_Color_Index(192, 192, 192);
  int clicked = 0;
  char* result = text;
  bool done = false;
  while (!done) {
    Clear_Scroll_View(view);
    Add_View_Filled_Rectangle(view, 14, 5, 75, 70, Nearest_Color_Index(255, 251, 240));
    Add_View_Bitmap(view, "UComment.bmp", 14, 5, 75, 70, -1);
    Add_View_Text(view, 85, 20, "Geben Sie hier ihre Anmerkungen ein.", 0x1000, black, 0);
    Add_View_Text(view, 85, 35, "Diese werden an geeigneter Stelle", 0x1000, black, 0);
    Add_View_Text(view, 85, 50, "in der Druckliste ausgegeben.", 0x1000, black, 0);
    Add_View_Bitmap_Button(view, vw - 120, 15, 36, 36, "Glory3.bmp", 0, key, 1, "abbrechen",
                           kCancel, &clicked, nullptr);
    Add_View_Bitmap_Button(view, vw - 80, 15, 36, 36, "Glory3.bmp", 36, key, 1, "Hilfe", kHelp,
                           &clicked, nullptr);
    Add_View_Bitmap_Button(view, vw - 40, 15, 36, 36, "Glory3.bmp", 72, key, 1,
                           "bestätigen"_cp, kConfirm, &clicked, nullptr);
    Add_View_Text_Box(view, 5, 60, vw - 5, vh - 5, buffer, buffer_size, black,
                      Nearest_Color_Index(255, 255, 255), 1, nullptr);
    Layout_Scroll_View(view);
    const int r = Edit_Prop_Sheet();
    if (r == 2 || r < 0) break;
    if (r != 1) continue;
    clicked = 0;
    Edit_Scroll_View(view);
    switch (clicked) {
      case kHelp:
        Helpview("USER_COMMENT");
        break;
      case kConfirm: {
        int n = static_cast<int>(std::strlen(buffer));
        if (n > 0 && buffer[n - 1] == '\n') buffer[--n] = '\0';
        char* copy = Copy_Text_N(buffer, n);
        if (copy && n == 0) copy[0] = '\0';  // an empty box gives an empty text
        if (copy) {
          Free_Text(text);
          result = copy;
        }
        done = true;
        break;
      }
      case kCancel:
        done = true;
        break;
      default:
        break;
    }
  }
  Free_Text(buffer);
  Delete_Scroll_View(view);
  Undefine_Prop_Sheet();
  return result;
}
