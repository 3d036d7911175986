/*
 * Shows the lines collected for a message category on the output that the mode selects. In mode 4
 * Notice_Dialog measures the lines and runs a one-page dialog, and _Paint_Notice_Page reads the
 * same lines again when the page is built, so the category must keep them until the dialog ends.
 * The category, layout and check box travel between the two in g. The two check box variants set
 * up g first, read the tick after the dialog and then reset their switch.
 */
#include "dialogkit/notice_boxes.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "codepage/codepage.h"
#include "base/envlib/text_stream.h"
#include "base/print/text_lists.h"
#include "base/widgets/scroll_view.h"
#include "dialogkit/dialog_levels.h"
#include "dialogkit/input_items.h"
#include "dialogkit/kit_page.h"
#include "dialogkit/kit_pixels.h"
#include "dialogkit/register_dialogs.h"
#include "base/messages/message_output.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/input.h"
#include "platform/zuzivazevu/message_box.h"

namespace {

// Shared because the page builder receives no more than the view and a table number. check_value
// is the cell the check box works on, so it has to outlast the page.
struct NoticeState {
  int shown_category = -1;
  int background = -1;
  int check_value = 0;
  const char* check_text = nullptr;  // the caller's
  int standard_check = 0;
  bool page_ready = false;
  RegisterPage page;
  NoticeLayout layout;
} g;

// A collected line as shown in a box: without its prefix codes and its line end.
std::string Box_Line(const char* line) {
  std::string text = Skip_Message_Prefix_Codes(line);
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

int Line_Count(int category) { return Count_Category_Messages(category); }

// Fills the message box without showing it: the caller sets the symbol, then calls Draw_Message or
// Answer_is_Yes.
void Fill_Box(int category) {
  Init_Message();
  for (int k = 0; k < Line_Count(category); ++k) Fill_Message(Box_Line(Message_Category_Line(category, k)).c_str());
}

int Notice_Dialog(int category) {
  DialogDef def;
  Init_Dialog_Def(&def);
  def.type = 1;
  Copy_String_Limited(def.title, Message_Category_Title(category), sizeof def.title);
  const int lines = Line_Count(category);
  const bool check = g.standard_check || g.check_text;
  // 16 pixels a line plus the margin: 3 lines with a check box give 118.
  def.content_height = 16 * lines + (check ? 70 : 50);
  int widest = 0;
  for (int k = 0; k < lines; ++k)
    widest = std::max(widest, Label_Width(Box_Line(Message_Category_Line(category, k)).c_str(), 4096));
  // A widest line of 700 gives a page 740 wide; one of 780 would need 820, so the page stops at
  // 800 and gets a horizontal slider.
  const bool cut = widest + 40 > 800;
  def.content_width = lines > 0 ? std::min(widest + 40, 800) : 40;
  // Stored before the dialog runs, because the page builder centres the check box by this width
  // and then fills in its place.
  g.layout = {def.content_width, def.content_height, cut ? 1 : 0, 0, 0};
  if (!g.page_ready) {
    Init_Register_Pages(1, &g.page);
    g.page_ready = true;
  }
  g.page.vertical_slider = 1;
  g.page.horizontal_slider = cut ? 1 : 0;
  g.page.page_builder = _Paint_Notice_Page;
  g.shown_category = category;
  // A button still held from the click that led here would end the dialog at once.
  while (M_LEFT) Get_Mouse_Event();
  return Run_Register_Dialog(&def, 1, &g.page);
}

}  // namespace

void _Paint_Notice_Page(int view, int) {
  Begin_View_Page(view);
  const int background = g.background == -1 ? Nearest_RGB_Color(255, 245, 220) : g.background;
  Set_Page_Fill_Colour(background);
  Set_Scroll_View_Background(view, background);
  Set_Page_Text_Colour(BLACK_CI);
  // The lines are put out from this position; reading the position back after them tells where the
  // check box can start.
  Set_Message_Window_Position(15, 20);
  for (int k = 0; k < Line_Count(g.shown_category); ++k)
    Output_Message("%s", Message_Category_Line(g.shown_category, k));
  if (!g.standard_check && !g.check_text) return;
  int x = 0, y = 0;
  Get_Message_Window_Position(&x, &y);
  y += 25;
  // 245 is the room reckoned for the check box: a page 400 wide gives 77.5, rounded to 78.
  x = _Kit_Round((g.layout.width - 245) / 2.0);
  g.layout.check_x = x;
  g.layout.check_y = y;
  const char* label = g.check_text;
  if (!label) {
    label = "Diesen Hinweis nicht nochmal anzeigen";
    Set_Page_Text_Colour(Nearest_RGB_Color(130, 130, 130));
  }
  int one = 1;
  Add_Shaded_Check_Box(x, y, label, &g.check_value, &one);
  Set_Page_Text_Colour(BLACK_CI);
}

int Show_Notice_Box(int category, int mode) {
  Set_Message_Mode(mode);
  if (mode == 4) return Notice_Dialog(category);
  if (mode == 1) {
    for (int k = 0; k < Line_Count(category); ++k) Output_Message("%s", Message_Category_Line(category, k));
    return 0;
  }
  Fill_Box(category);
  const int symbol = Message_Category_Symbol(category);
  if (symbol > 0) Set_Message_Symbol(symbol, 1, 0, 0);
  return Draw_Message();
}

int Show_Category_Messages(int category, int mode) {
  if (!Messages_Are_On() || !Message_Category_Is_Open(category)) return 0;
  return Show_Notice_Box(category, mode);
}

int Show_Current_Messages(int mode) { return Show_Category_Messages(Current_Message_Category(), mode); }

int Show_Notice_Box_Opt_Out() {
  g.standard_check = 1;
  // A tick from an earlier box would otherwise still count. The dialog's own result is ignored;
  // the tick alone decides, and standard_check is cleared at the end so that later boxes come
  // without the check box.
  g.check_value = 0;
  int result = 1;
  const int current = Current_Message_Category();
  if (Messages_Are_On() && Message_Category_Is_Open(current)) {
    Show_Notice_Box(current, 4);
    result = g.check_value == 0 ? 1 : 0;
  }
  g.standard_check = 0;
  return result;
}

int Show_Notice_Box_With_Check(const char* text) {
  g.check_value = 0;
  // The pointer is kept, not the text, so the text must stay valid until the dialog returns; it is
  // reset to null below.
  g.check_text = text;
  int result = 0;
  const int current = Current_Message_Category();
  if (Messages_Are_On() && Message_Category_Is_Open(current)) {
    Show_Notice_Box(current, 4);
    result = g.check_value != 0 ? 1 : 0;
  }
  g.check_text = nullptr;
  return result;
}

void Set_Notice_Box_Background(int colour) { g.background = colour; }

int Ask_Yes_No(int value) {
  const int current = Current_Message_Category();
  // These cases give 0, the same value as the answer no.
  if (!Messages_Are_On() || !Message_Category_Is_Open(current) || Get_Message_Mode() == 1) return 0;
  Fill_Box(current);
  Set_Message_Symbol(0, 1, 0, 0);
  return Answer_is_Yes(value);
}

int Ask_Yes_No_One() { return Ask_Yes_No(1); }
int Ask_Yes_No_Zero() { return Ask_Yes_No(0); }

void Print_Current_Messages(std::FILE* print_list) {
  const int current = Current_Message_Category();
  Open_Text_List(4);
  for (int k = 0; k < Line_Count(current); ++k) {
    std::string line = Message_Category_Line(current, k);
    if (!line.empty()) line.pop_back();
    // The literal is split because a hex escape takes in every hex digit that follows: written as
    // one string, the b would become part of the character code.
    Add_Text_List_Line(4, "\xCE" "b%s", line.c_str());
  }
  Print_Text_List_Box(print_list, 4, -1);
}

const NoticeLayout& _Last_Notice_Layout() { return g.layout; }
