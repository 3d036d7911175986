#include "gui/dialogkit/modal_sheet.h"

#include <algorithm>
#include <cstring>

#include "base/codepage/codepage.h"
#include "base/widgets/scroll_view.h"
#include "base/widgets/scroll_view_edit.h"
#include "base/widgets/table_editor.h"
#include "gui/dialogkit/dialog_levels.h"
#include "gui/dialogkit/field_mirrors.h"
#include "gui/dialogkit/hover_painter.h"
#include "gui/dialogkit/kit_page.h"
#include "gui/messages/message_output.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/input.h"
#include "platform/zuzivazevu/prop_sheet.h"

struct KitStateCopy {
  KitPageState page;
  LastItemBox box;
  HoverLists lists;
};

void KitStateDeleter::operator()(KitStateCopy* copy) const { delete copy; }

KitStateKeeper _Keep_Kit_State() {
  return KitStateKeeper(new KitStateCopy{Kit_Page, Last_Item_Box, Hover_Lists});
}

void _Restore_Kit_State(const KitStateKeeper& kept) {
  // The painter's wish follows the view areas still registered, not the time of keeping.
  const int hover_wanted = Kit_Page.hover_wanted;
  Kit_Page = kept->page;
  Kit_Page.hover_wanted = hover_wanted;
  Last_Item_Box = kept->box;
  Hover_Lists = kept->lists;
}

namespace {

constexpr int kCancel = 100;
constexpr int kConfirm = 200;
constexpr int kPageArea = 2000;
constexpr int kNoColour = -10000;

struct Centre {
  bool set = false;
  int x = 0, y = 0;
} g_centre;

bool Full_Screen(int type) { return type == 4 || type == 8; }

// The sheet rectangle of a dialog with title band T and button row B.
struct Rect {
  int x1, y1, x2, y2;
};
Rect Place_Sheet(const DialogDef& def, int T, int B) {
  const int X = NPIXEL_X, Y = NPIXEL_Y;
  if (Full_Screen(def.type)) {
    Init_Mouse_Move_Restriction(0, 0, X - 1, Y - 1);
    Set_Prop_Sheet_Screen_Base(2, 2, X - 10, Y - 10);
    if (def.type == 8) KVXSetMinMaxSize(X, Y, X, Y);
    Set_NoFrameFlag_to_Next_PropSheet();
    if (def.type == 8) {
      pxBgc(MENUE_CI);
      pxCls();
    }
    Define_Prop_Sheet(0, 0, X - 1, Y - 1, 0, 0, "", def.element_reserve + 105, 1);
    return {0, 0, X - 1, Y - 1};
  }
  const int h = std::min(def.content_height, Y - T - def.top_margin - def.bottom_margin - B - 30);
  const int height = T + def.top_margin + h + def.bottom_margin + B;
  const int w = std::min(def.content_width, X - def.left_margin - def.right_margin - 15);
  const int width = w + def.left_margin + def.right_margin;
  int cx = 0, cy = 0;
  _Next_Sheet_Centre(&cx, &cy);
  Rect r{cx - width / 2, cy - height / 2, 0, 0};
  r.x2 = r.x1 + width - 1;
  r.y2 = r.y1 + height - 1;
  Check_Prop_Sheet_Frames(&r.x1, &r.y1, &r.x2, &r.y2);
  Define_Prop_Sheet(r.x1, r.y1, r.x2, r.y2, 1, 0, def.title, def.element_reserve + 105, 1);
  return r;
}

// The page's view with its escape area and table editor.
struct PageArea {
  int area = -1, view = -1, table = -1;
  bool registered = false;
};

PageArea Open_Page_Area(const DialogDef& def, RegisterPage& page, const Rect& sheet, int T, int B, int* dx,
                        int* dy) {
  PageArea p;
  if (!page.page_builder || page.state == -2) return p;
  int x1 = sheet.x1 + def.left_margin, x2 = sheet.x2 - def.right_margin;
  if (page.x_offset >= 0 && page.width > 0) {
    x1 += page.x_offset;
    x2 = std::min(x1 + page.width, x2);
  }
  int y1 = sheet.y1 + T + def.top_margin, y2 = sheet.y2 - def.bottom_margin - B;
  if (page.y_offset >= 0 && page.height > 0) {
    y1 += page.y_offset;
    y2 = std::min(y1 + page.height, y2);
  }
  p.area = Add_Escape_Area_to_PS(x1, y1, page.vertical_slider ? x2 - 17 : x2, page.horizontal_slider ? y2 - 17 : y2,
                                 0, kPageArea);
  Set_Escape_Area_to_MouseMoveEvent(p.area, 1);
  p.view = Create_Scroll_View(x1, y1, x2, y2, page.horizontal_slider, page.vertical_slider);
  if (p.view < 0) return p;
  if (def.type != 1 && def.type != 3) {
    Register_View_Area(p.area, p.view, x1, y1, x2, y2, dx, dy);
    p.registered = true;
  }
  const int right = page.table_width > 0 ? page.table_x + page.table_width
                                         : x2 - x1 - 10 - (page.vertical_slider ? 17 : 0);
  p.table = Create_Table_Editor(p.view, page.table_y, page.table_x, right, 20, page.table_row_size,
                                page.table_row_callback);
  return p;
}

// The buttons of the type on the row; gives the default button (-1 for none).
int Add_Buttons(const DialogDef& def, const Rect& r, int help_x) {
  const int row = r.y2 - 29, cx = (r.x1 + r.x2) / 2;
  const int type = def.type;
  auto cancel = [&] {
    const int b = Add_Single_Button_to_PS(r.x1 + def.left_margin - 3, row, 1, kCancel, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(b, "abbrechen");
    return b;
  };
  auto ok = [&](bool comment) {
    const int b = Add_Single_Button_to_PS(r.x2 - def.right_margin - 23, row, 1, kConfirm, nullptr, SYMBOLIC_OK_RASTER, 0);
    if (comment) Set_Comment_to_Button_PS(b, "bestätigen"_cp);
    return b;
  };
  auto help = [&] {
    if (!def.help_topic[0]) return;
    const int b = Add_Help_to_PS(help_x, row, 1, 0, 0, def.help_topic);
    Set_Comment_to_Button_PS(b, "Hilfe");
  };
  auto next = [&](int code, int y) { return Add_Single_Button_to_PS(cx - 50, y, 1, code, "Weiter      ", nullptr, 0); };
  switch (type) {
    case 1: return next(kCancel, row);
    case 3: return next(kConfirm, row);
    case 8: return next(kConfirm, r.y2 - 37);
    case 2:
    case 4: return -1;
    case 6: return ok(false);
    case 9: help(); return ok(true);
    case 5: {
      cancel();
      help();
      return ok(true);
    }
    default: {
      const int b = cancel();
      help();
      if (type != 7) ok(true);
      return b;
    }
  }
}

}  // namespace

void _Next_Sheet_Centre(int* x, int* y) {
  if (!g_centre.set) g_centre = {true, NPIXEL_X / 2, NPIXEL_Y / 2};
  *x = g_centre.x;
  *y = g_centre.y;
}

void _Move_Sheet_Centre(int dx, int dy) {
  int x, y;
  _Next_Sheet_Centre(&x, &y);
  g_centre.x = x + dx;
  g_centre.y = y + dy;
}

int Run_Modal_Prop_Sheet(DialogDef* def, RegisterPage* page) {
  if (Dialog_Stack.depth >= kDialogLevels) {
    Output_Message("%s", "Zu viele geöffnete Dialoge"_cp);
    return 0;
  }
  const KitStateKeeper kept = _Keep_Kit_State();
  Paint_Hover_Items();
  int cx = 0, cy = 0;
  _Next_Sheet_Centre(&cx, &cy);
  const int kept_buffer = pxBuff(-1);
  const int type = def->type;
  const int T = Full_Screen(type) ? 0 : 33;
  const int B = (type == 2 || Full_Screen(type)) ? 0 : 27;
  const Rect r = Place_Sheet(*def, T, B);
  Dialog_Stack.corner_x = r.x1;
  Dialog_Stack.corner_y = r.y1;
  DialogLevel* level = _Push_Dialog_Level(def, 1, page, nullptr, 0);
  int dx = 0, dy = 0;
  const PageArea p = Open_Page_Area(*def, *page, r, T, B, &dx, &dy);
  level->tables[0] = p.table;

  const int mid = (r.x1 + r.x2) / 2;
  const int help_x = def->status_text ? r.x1 + def->left_margin + 32 : mid - 23;
  const bool box_to_ok = type == 0 || (type >= 5 && type <= 7) || type >= 9 || type < 0;
  const int status_right = box_to_ok ? r.x2 - def->right_margin - 23 : mid;
  const int default_button = Add_Buttons(*def, r, help_x);

  if (def->layout) def->layout(r.x1, r.y1, r.x2, r.y2);
  if (page->init_callback) page->init_callback(p.table);
  if (Dialog_Stack.default_button_mouse && default_button >= 0) Move_Mouse_Cursor_to_Button_of_PS(default_button, 0, 0);
  Activate_Prop_Sheet();
  pxBuff(kept_buffer);
  Prop_Sheet_Displacement(&dx, &dy);

  auto build = [&] {
    Clear_Scroll_View(p.view);
    Begin_View_Page(p.view);
    page->page_builder(p.view, p.table);
    if (level->table_flags[0]) Layout_Table_Editor(p.table);
    if (page->saved_scroll_x > 0 || page->saved_scroll_y > 0) {
      // The saved position is in pixels: the view moves by the difference to it.
      int sx = 0, sy = 0;
      Get_Scroll_View_Position(p.view, &sx, &sy);
      int mx = page->saved_scroll_x >= 0 ? page->saved_scroll_x - sx : 0;
      int my = page->saved_scroll_y >= 0 ? page->saved_scroll_y - sy : 0;
      Scroll_View_By(p.view, &mx, &my);
      page->saved_scroll_x = -1;
      page->saved_scroll_y = -1;
    }
    Set_Scroll_View_Activity(p.view, 1);
    Layout_Scroll_View(p.view);
    Change_Activity_PS(p.area, 1);
  };

  int shown = 0;  // the register shown
  int result = 0;
  bool clear_requests = true;
  for (;;) {
    if (clear_requests) _Clear_Dialog_Requests();
    clear_requests = false;
    if (def->status_text) {
      char text[200] = {};
      def->status_text(text);
      text[sizeof text - 1] = '\0';
      Draw_Framed_Text_Box(help_x + dx + 30, r.y2 + dy - 26, status_right + dx - 20, r.y2 + dy - 9, text, 209, 1,
                           4096, BLACK_CI, BUTTON_CI);
    }
    if (default_button >= 0) Change_Activity_PS(default_button, 1);
    const int pass_buffer = pxBuff(-1);
    if (def->pass_callback) def->pass_callback(level->selected);
    if (level->selected != shown) {
      if (p.view >= 0) Set_Scroll_View_Activity(p.view, 0);
      if (p.area >= 0) Change_Activity_PS(p.area, 0);
      if (def->register_switch && def->register_switch(shown, level->selected))
        level->selected = shown;
      else
        shown = level->selected;
    }
    if (p.view >= 0 && p.area >= 0 && p.table >= 0) {
      build();
      if (Dialog_Stack.rebuild_request) {
        Dialog_Stack.rebuild_request = 0;
        build();
      }
    }
    pxBuff(pass_buffer);
    int n;
    if (def->preset_result >= 0) {
      n = def->preset_result;
      def->preset_result = -1;
    } else {
      n = Edit_Prop_Sheet();
    }
    Dialog_Stack.corner_x = r.x1 + dx;
    Dialog_Stack.corner_y = r.y1 + dy;
    // No input can come any more: the dialog ends as cancelled, without asking anybody.
    if (n == -1) {
      result = 0;
      break;
    }
    bool handled = false;
    if (n != kCancel && n != kConfirm) {
      if (def->code_callback) {
        Activate_Call_Allways_Function(0);
        handled = def->code_callback(n) != 0;
        Enable_Hover_Painter(1);
      }
      if (!handled && n >= kPageArea && n <= kPageArea + 999 && n - kPageArea < level->register_count && p.table >= 0) {
        if (Edit_Table_Editor(p.table) == 0) Edit_Scroll_View(p.view);
      }
      if (Dialog_Stack.cancel_request)
        n = kCancel;
      else if (Dialog_Stack.confirm_request)
        n = kConfirm;
      else
        continue;
    }
    if (n == kCancel) {
      if (def->cancel_veto && def->cancel_veto()) {
        clear_requests = true;
        continue;
      }
      result = 0;
      break;
    }
    if (Apply_Dialog_Level(Dialog_Stack.depth - 1) || (def->confirm_veto && def->confirm_veto())) {
      clear_requests = true;
      continue;
    }
    result = 1;
    break;
  }

  _Move_Sheet_Centre(dx, dy);
  _End_Dialog_Level_Fields(Dialog_Stack.depth - 1);
  if (page->state != -2 && p.view >= 0) {
    Get_Scroll_View_Position(p.view, &page->saved_scroll_x, &page->saved_scroll_y);
    Delete_View_Tables(p.view);
    Delete_Scroll_View(p.view);
    if (p.registered) Release_View_Area();
  }
  if (def->end_callback) def->end_callback();
  def->last_register = shown;
  Undefine_Prop_Sheet();
  _Pop_Dialog_Level();
  _Restore_Kit_State(kept);
  return result;
}

void Draw_Framed_Text_Box(int x1, int y1, int x2, int y2, const char* text, int alignment, int frame_kind, int font,
                          int text_colour, int fill_colour) {
  int pen = 0, vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
  pxQFgc(&pen);
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  pxView(x1, y1, x2, y2);
  int b = 0;
  if (frame_kind > 0) {
    Draw_Funny_Area_to_PS(frame_kind, x1, y1, x2, y2, 0);
    b = frame_kind <= 2 ? 1 : 2;
  }
  const int ix1 = x1 + b, iy1 = y1 + b, ix2 = x2 - b, iy2 = y2 - b;
  if (frame_kind > 0) pxView(ix1, iy1, ix2, iy2);
  if (fill_colour != kNoColour) {
    pxFgc(fill_colour);
    pxRect(ix1, iy1, ix2, iy2);
  }
  if (text && text_colour != kNoColour) {
    if (font >= 0) Pop_RFont(font);
    pxFgc(text_colour);
    const int tx1 = frame_kind > 0 ? x1 + b + 3 : ix1, tx2 = frame_kind > 0 ? x2 - b - 1 : ix2;
    pxBTxt(tx1, iy1, tx2, iy2, text, static_cast<int>(std::strlen(text)), alignment);
    if (font >= 0) Push_RFont();
  }
  pxFgc(pen);
  pxView(vx1, vy1, vx2, vy2);
  pxFlsh();
}
