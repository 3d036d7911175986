/*
 * Keeps the state of a progress sheet and of a wait box in one file-wide object and paints both
 * from it. The row setters change that state and then rebuild the sheet's page through
 * Show_Progress; with no sheet open they only store. Opening copies the maxima out of the caller's
 * record, and from then on counting works on the copies, while titles, width and row count are
 * still read from the record at each redraw. The wait box does not depend on the sheet and hangs
 * on the flag wait_shown alone.
 */
#include "dialogkit/progress_sheet.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "base/envlib/text_stream.h"
#include "base/widgets/scroll_view.h"
#include "base/busy_animation/busy_animation.h"
#include "dialogkit/colour_shades.h"
#include "dialogkit/kit_page.h"
#include "dialogkit/kit_pixels.h"
#include "dialogkit/labels.h"
#include "dialogkit/model_drawing.h"
#include "base/messages/message_output.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/message_box.h"
#include "platform/zuzivazevu/prop_sheet.h"

namespace {

struct RowState {
  char text[100] = {};
  int count = 0;
  int maximum = 0;
};

struct ProgressState {
  int display = 1;
  // Borrowed from the caller from opening to closing, so the record must stay alive that long;
  // null means that no sheet is open.
  ProgressRecord* record = nullptr;
  int bar_colour = 0, background = 0;
  RowState rows[5];
  bool centre_set = false;
  // Centre for the next sheet, valid once centre_set is true.
  int cx = 0, cy = 0;
  int view = -1;
  int sheet_width = 200;  // inner width of the open sheet
  int wait_shown = 0;
  char wait_text[256] = {};
  char update_text[256] = {};
} g;

bool Valid_Row(int row) { return row >= 0 && row < 5; }
// A maximum of 0 or below makes a row inactive, which also keeps Draw_Row from dividing by zero.
bool Active(int row) { return g.rows[row].maximum > 0; }

void Redraw() {
  if (g.record && g.display) Show_Progress();
}

void Draw_Row(int row, int W) {
  // Rows lie 47 pixels apart: row 0 starts at y = 30, row 2 at 124.
  const int y = 30 + 47 * row;
  const RowState& r = g.rows[row];
  int one = 1;
  Set_Page_Font(4096);
  Set_Page_Text_Colour(Active(row) ? BLACK_CI : Nearest_RGB_Color(120, 120, 120));
  Add_Label(20, y, g.record->rows[row].title, &one);
  if (!Active(row)) {
    Set_Page_Text_Colour(Nearest_RGB_Color(80, 80, 80));
    Draw_Model_Rectangle(20, y + 7, W - 40, y + 22);
    Set_Page_Fill_Colour(Nearest_RGB_Color(225, 225, 225));
    Fill_View_Rectangle(22, y + 9, W - 42, y + 20);
    return;
  }
  Set_Page_Text_Colour(BLACK_CI);
  if (r.text[0]) {
    Set_Page_Font(4098);
    // Under the bar, centred on it: on the line of the row's title and count it would run into
    // them on a narrow sheet.
    Add_Placed_Label((W - 60) / 2 + 20, y + 33, r.text, 1, 4, &one);
  }
  char count[64];
  // The wording comes from the record, the numbers from the state, so a maximum set later is the
  // one shown.
  if (g.record->rows[row].upper_bound == 1)
    std::snprintf(count, sizeof count, "%d von maximal %d", r.count, r.maximum);
  else
    std::snprintf(count, sizeof count, "%d von %d", r.count, r.maximum);
  Set_Page_Font(0);
  Add_Placed_Label(W - 40, y, count, 1, 1, &one);
  Set_Page_Fill_Colour(Nearest_RGB_Color(255, 255, 225));
  Fill_View_Rectangle(20, y + 7, W - 40, y + 22);
  Set_Page_Text_Colour(BLACK_CI);
  Draw_Model_Rectangle(20, y + 7, W - 40, y + 22);
  // The cast avoids an integer division, which would give 0 until the row is full. With W = 200, 3
  // of 4 gives 22 + 0.75 * 136 = 124; a full row ends at 158 = W - 42, two pixels inside the
  // frame.
  const int xb = 22 + _Kit_Round(static_cast<double>(r.count) / r.maximum * (W - 64));
  // Each pass paints over the middle of the one before, a pixel less at top and bottom and with a
  // scale value 10 higher, so the bar is shaded from its edges inwards.
  for (int j = 0; j <= 6; ++j) {
    Set_Page_Fill_Colour(j == 0 ? g.bar_colour : Value_Scale_Colour(g.bar_colour, 10.0 * j));
    Fill_View_Rectangle(22, y + 9 + j, xb, y + 20 - j);
  }
}

}  // namespace

void Init_Progress_Record(ProgressRecord* record, int row_count) {
  record->title[0] = '\0';
  record->second_text[0] = '\0';
  record->width = -1;
  record->row_count = row_count;
  for (int i = 0; i < std::min(row_count, 5); ++i) record->rows[i] = ProgressRow{};
}

void Open_Progress_Sheet(ProgressRecord* record) {
  if (!g.display) return;
  g.record = record;
  g.bar_colour = Nearest_RGB_Color(0, 88, 176);
  g.background = Nearest_RGB_Color(233, 240, 245);
  // Texts and counts of an earlier sheet are dropped here. Set_Progress_Maximum later changes only
  // this copy, not the record.
  for (int i = 0; i < 5; ++i) g.rows[i] = {{}, 0, record->rows[i].maximum};
  if (!g.centre_set) {
    g.centre_set = true;
    g.cx = NPIXEL_X / 2;
    g.cy = NPIXEL_Y / 2;
  }
  const int rows = std::clamp(record->row_count, 0, 5);
  const int w = std::clamp(record->width, 200, NPIXEL_X - 44);
  g.sheet_width = w;
  const int h = std::min(48 * rows + 31, NPIXEL_Y - 87);
  int x0 = g.cx - (w + 14) / 2, y0 = g.cy - (h + 42) / 2;
  int x1 = x0 + w + 13, y1 = y0 + h + 41;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  // The frame check may have moved the corners, so the centre is worked out again from the result;
  // the next sheet then starts from the corrected place.
  g.cx = x0 + (w + 14) / 2;
  g.cy = y0 + (h + 42) / 2;
  const int buffer = pxBuff(-1);
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, record->title, 40, 1);
  g.view = Create_Scroll_View(x0 + 14, y0 + 42, x1 - 14, y1 - 14, 0, 0);
  Activate_Prop_Sheet();
  pxBuff(buffer);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
}

void Show_Progress() {
  if (!g.record || g.view < 0) return;
  // The rows follow the record's width; a record without one (-1) takes the sheet's.
  const int W = g.record->width > 0 ? g.record->width : g.sheet_width;
  // The page is rebuilt from nothing each time, so no part of an earlier state can remain on it.
  Clear_Scroll_View(g.view);
  Begin_View_Page(g.view);
  Set_Scroll_View_Background(g.view, g.background);
  for (int row = 0; row < std::clamp(g.record->row_count, 0, 5); ++row) Draw_Row(row, W);
  Set_Scroll_View_Activity(g.view, 1);
  Layout_Scroll_View(g.view);
}

void Set_Progress_Text(int row, const char* text) {
  if (!Valid_Row(row) || !text) return;
  Copy_String_Limited(g.rows[row].text, text, sizeof g.rows[row].text);
  Redraw();
}

void Set_Progress_Maximum(int row, int maximum) {
  if (!Valid_Row(row)) return;
  g.rows[row].maximum = maximum;
  // A new maximum starts the row again from 0.
  g.rows[row].count = 0;
  Redraw();
}

void Step_Progress(int row) {
  if (!Valid_Row(row) || !Active(row)) return;
  ++g.rows[row].count;
  Redraw();
}

void Step_Progress_With_Text(int row, const char* text) {
  if (!Valid_Row(row)) return;
  // Stored without a redraw, because Step_Progress draws once for both changes. On an inactive row
  // the text is kept but nothing is redrawn.
  if (text) Copy_String_Limited(g.rows[row].text, text, sizeof g.rows[row].text);
  Step_Progress(row);
}

void Set_Progress_Count(int row, int count) {
  if (!Valid_Row(row) || !Active(row)) return;
  g.rows[row].count = count;
  Redraw();
}

int Get_Progress_Count(int row) { return Valid_Row(row) ? g.rows[row].count : -1; }

void Reset_Progress_Row(int row) {
  if (!Valid_Row(row)) return;
  g.rows[row].count = 0;
  // The status text stays stored and shows again when the row gets a new maximum.
  g.rows[row].maximum = -1;
  Redraw();
}

void Close_Progress_Sheet() {
  if (g.record && g.display) {
    // The view lies in the sheet and goes before it.
    Delete_Scroll_View(g.view);
    Undefine_Prop_Sheet();
  }
  g.view = -1;
  g.record = nullptr;
}

int Progress_Sheet_Is_Open() { return g.record && g.display ? 1 : 0; }
void Progress_Display_On() { g.display = 1; }
void Progress_Display_Off() { g.display = 0; }

void Show_Wait_Box(const char* text) {
  const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
  if (!g.wait_shown) {
    Init_Message();
    for (int i = 0; i < 6; ++i) Fill_Message(" ");
    Fill_Message("................... Bitte etwas Geduld ...................");
    Fill_Message(" ");
    Show_Message();
    Start_Busy_Animation(cx - 48, cy - 62);
  }
  {
    // The animation thread draws beside this one: the text line is drawn in one piece.
    const ScreenLock lock;
    pxFgc(GetKVXColor(-1));
    // The strip is cleared before the text is drawn, so a shorter line leaves no rest of a longer
    // one.
    pxRect(cx - 131, cy + 47, cx + 123, cy + 59);
    pxFgc(BLACK_CI);
    pxSFnt(4098);
    const char* line = text ? text : "";
    pxBTxt(cx, cy + 53, cx, cy + 53, line, static_cast<int>(std::strlen(line)), 210);
    pxFlsh();
  }
  g.wait_shown = 1;
}

void Show_Wait_Box_Printf(const char* format, ...) {
  if (!Messages_Are_On()) return;
  va_list args;
  va_start(args, format);
  std::vsnprintf(g.wait_text, sizeof g.wait_text, format, args);
  va_end(args);
  Show_Wait_Box(g.wait_text);
}

void Update_Wait_Box(const char* format, ...) {
  if (!g.wait_shown) return;
  va_list args;
  va_start(args, format);
  std::vsnprintf(g.update_text, sizeof g.update_text, format, args);
  va_end(args);
  Show_Wait_Box(g.update_text);
}

int Wait_Box_Is_Shown() { return g.wait_shown; }

void Close_Wait_Box() {
  // Also while messages are off: a box left shown would keep the animation thread running.
  if (!g.wait_shown) return;
  // The animation draws over the message box, so it stops before the box is taken away.
  Stop_Busy_Animation();
  Quit_Message();
  g.wait_shown = 0;
}

int _Progress_View() { return g.view; }
void _Forget_Progress_Centre() { g.centre_set = false; }
