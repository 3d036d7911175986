#include "frame/dialogs/small_dialogs.h"

#include "codepage/codepage.h"
#include "base/widgets/scroll_view.h"
#include "base/widgets/scroll_view_edit.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/prop_sheet.h"

#include <algorithm>

namespace {

constexpr int kBreakId = 1;
constexpr int kOkId = 2;
constexpr int kViewId = 20;
constexpr int kTextFont = 4096;

// Where a dialog stands: centred the first time, afterwards where the user left it.
struct Placement {
  bool placed = false;
  int x1 = 0, y1 = 0;
};

// The sheet of a question dialog with its view; the view's size is adjusted to the screen.
struct DialogFrame {
  int x1, y1, x2, y2;
  int view_width, view_height;
  bool slider;
};

DialogFrame Fit_Frame(Placement& place, int view_width, int view_height) {
  DialogFrame f{};
  f.view_width = std::min(view_width, NPIXEL_X - 40);
  f.view_height = view_height;
  f.slider = false;
  if (NPIXEL_Y - 104 <= f.view_height) {
    f.slider = true;
    f.view_height = NPIXEL_Y - 105;
  }
  const int width = f.view_width + 20, height = f.view_height + 85;
  if (!place.placed) {
    place.x1 = (NPIXEL_X - width) / 2;
    place.y1 = (NPIXEL_Y - height) / 2;
    place.placed = true;
  }
  f.x1 = place.x1;
  f.y1 = place.y1;
  f.x2 = f.x1 + width - 1;
  f.y2 = f.y1 + height - 1;
  Check_Prop_Sheet_Frames(&f.x1, &f.y1, &f.x2, &f.y2);
  return f;
}

// Defines the sheet with its view; gives the view (-1 when none could be had).
int Open_Dialog(const DialogFrame& f, const char* title) {
  Define_Prop_Sheet(f.x1, f.y1, f.x2, f.y2, 1, 0, title, 10, 1);
  const int vx1 = f.x1 + 10, vy1 = f.y1 + 40;
  Add_Escape_Area_to_PS(vx1, vy1, vx1 + f.view_width - 1, vy1 + f.view_height - 1, 1, kViewId);
  return Create_Scroll_View(vx1, vy1, vx1 + f.view_width - 1, vy1 + f.view_height - 1, 0,
                            f.slider ? 1 : 0);
}

void Close_Dialog(Placement& place, const DialogFrame& f, int view) {
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  place.x1 = f.x1 + dx;
  place.y1 = f.y1 + dy;
  if (view >= 0) Delete_Scroll_View(view);
  Undefine_Prop_Sheet();
}

Placement end_placement, message_placement;

}  // namespace

int End_Editing_Dialog() {
  const bool app166 = CurOb_Application_Number() == 166;
  const DialogFrame f = Fit_Frame(end_placement, 240, app166 ? 110 : 70);
  const int view = Open_Dialog(f, "BEARBEITUNG BEENDEN");
  Add_Single_Button_to_PS(f.x1 + 30, f.y2 - 28, 1, kBreakId, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  const int ok =
      Add_Single_Button_to_PS(f.x2 - 50, f.y2 - 28, 1, kOkId, nullptr, SYMBOLIC_OK_RASTER, 0);
  Activate_Prop_Sheet();
  Move_Mouse_Cursor_to_Button_of_PS(ok, 0, 0);

  int choice = 1;
  int result = -1;
  for (;;) {
    Clear_Scroll_View(view);
    Add_View_Text(view, 20, 20, "Bearbeitungszustand", kTextFont, BLACK_CI, 0);
    if (app166) {
      Add_View_Radio_Button(view, 40, 38, "berechnen und speichern", kTextFont, BLACK_CI, 1,
                            &choice, nullptr);
      Add_View_Text(view, 40, 50, "(Aktualisierung der Druckliste)", kTextFont, BLACK_CI, 0);
      Add_View_Radio_Button(view, 40, 68, "speichern ohne zu rechnen", kTextFont, BLACK_CI, 2,
                            &choice, nullptr);
      Add_View_Text(view, 40, 80, "(Druckliste wird nicht neu erstellt)", kTextFont, BLACK_CI, 0);
      Add_View_Radio_Button(view, 40, 98, "nicht speichern", kTextFont, BLACK_CI, 0, &choice,
                            nullptr);
    } else {
      Add_View_Radio_Button(view, 40, 38, "speichern und beenden", kTextFont, BLACK_CI, 1, &choice,
                            nullptr);
      Add_View_Radio_Button(view, 40, 56, "beenden ohne zu speichern", kTextFont, BLACK_CI, 0,
                            &choice, nullptr);
    }
    Layout_Scroll_View(view);
    const int r = Edit_Prop_Sheet();
    if (r == kOkId) {
      result = choice;
      break;
    }
    if (r == kBreakId || r == -1) break;  // -1: no input can come any more
    if (r == kViewId) Edit_Scroll_View(view);
  }
  Close_Dialog(end_placement, f, view);
  return result;
}

bool Message_Dialog(int mode, int width, int height, const char* help_topic, const int* data,
                    MessageDialogPainter painter) {
  const DialogFrame f = Fit_Frame(message_placement, width, height);
  const int view = Open_Dialog(f, mode < 0 ? "Info" : "Nachfrage");
  const int cancel =
      Add_Single_Button_to_PS(f.x1 + 30, f.y2 - 28, 1, kBreakId, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  int ok = -1;
  if (mode == 0 || mode == 1)
    ok = Add_Single_Button_to_PS(f.x2 - 50, f.y2 - 28, 1, kOkId, nullptr, SYMBOLIC_OK_RASTER, 0);
  if (help_topic != nullptr) Add_Help_to_PS((f.x1 + f.x2) / 2 - 10, f.y2 - 28, 1, 0, 0, help_topic);
  Activate_Prop_Sheet();
  Move_Mouse_Cursor_to_Button_of_PS(mode == 1 ? ok : cancel, 0, 0);

  bool result = false;
  for (;;) {
    Clear_Scroll_View(view);
    int y = 20;
    if (painter != nullptr) painter(view, 20, &y, data);
    Layout_Scroll_View(view);
    const int r = Edit_Prop_Sheet();
    if (r == kOkId && ok >= 0) {
      result = true;
      break;
    }
    if (r == kBreakId || r == -1) break;
    if (r == kViewId) Edit_Scroll_View(view);
  }
  Close_Dialog(message_placement, f, view);
  return result;
}

const char* Import_Button_Tooltip() {
  static const char* const text =
      "Schnittgrößenimport aus\nZ7-RAMO² (2D-Rahmen)\nZ7-TRIX² (3D-Stabtragwerk)\n"
      "Z7-KOMBE (Durchlaufträger)"_cp;
  return text;
}
