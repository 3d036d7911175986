/*
 * Runs modal dialogs of one or several registers on a prop sheet. Two entry points build the
 * sheet, tabs, page areas and buttons and push a dialog level; Run_Passes then loops over drawing,
 * waiting for a code and acting on it until the dialog is confirmed or cancelled. The Dialog
 * object carries the state between these steps, and a null def in it marks the variant with help,
 * which has its own codes. Callbacks reach the loop through request flags in Dialog_Stack. Each
 * pushed level needs its End_Dialog, after which the saved kit state is restored.
 */
#include "dialogkit/register_dialogs.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "codepage/codepage.h"
#include "base/envlib/checked_memory.h"
#include "base/widgets/scroll_view.h"
#include "base/widgets/scroll_view_edit.h"
#include "base/widgets/table_editor.h"
#include "dialogkit/dialog_levels.h"
#include "dialogkit/field_mirrors.h"
#include "dialogkit/hover_painter.h"
#include "dialogkit/kit_page.h"
#include "dialogkit/modal_sheet.h"
#include "dialogkit/pixel_texts.h"
#include "base/messages/message_output.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/input.h"
#include "platform/zuzivazevu/prop_sheet.h"

namespace {

// Codes from the sheet: 1000 + i is the tab of register i, 2000 + i is input in its page. The
// ranges stay apart as long as there are at most 1000 registers.
constexpr int kPageArea = 2000;
constexpr int kMember = 1000;

struct Rect {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

bool Full_Screen(int type) { return type == 4 || type == 8; }

// One register's page: its escape area, view and table editor.
struct PageArea {
  // A handle of -1 means not made. Hidden registers and those without a page builder keep all
  // three at -1, and Build_Page passes over them.
  int area = -1, view = -1, table = -1;
  bool registered = false;  // entered in the view-area table
};

// How a dialog of the kit runs: its codes, what it asks, where its status box goes.
struct Dialog {
  DialogDef* def = nullptr;  // null: the dialog with help, which has no callbacks
  int count = 0;
  RegisterPage* pages = nullptr;
  DialogLevel* level = nullptr;
  Rect sheet;
  // The defaults are the button codes of the described dialogs; the dialog with help sets 1 and 2
  // instead.
  int cancel_code = 100, confirm_code = 200;
  int default_button = -1;
  int status_left = 0, status_right = 0;
  void (*status)(char*) = nullptr;
  std::vector<PageArea> areas;
  std::vector<int> members;      // register member handles (several registers)
  std::vector<int> tab_x;        // x of each register's tab texts, -1 for hidden ones
  int tab_row_bottom = 0;
  std::vector<int> states;       // copies of the register states (the dialog with help)
  // How far the sheet has moved from where it was defined. Their addresses are handed to
  // Register_View_Area and Prop_Sheet_Displacement, so the Dialog must not be copied or moved
  // while it runs.
  int dx = 0, dy = 0;
  // The register whose page was built last. When level->selected differs from it, a switch is
  // pending and is carried out in the next pass.
  int shown = 0;
};

// The page area inside a page region, narrowed by the register's offsets and sizes.
Rect Page_Rect(const RegisterPage& page, Rect r) {
  // A negative offset or a size of 0 leaves that direction alone. A region from x 100 to 500 with
  // offset 20 and width 300 becomes 120 to 420; a width of 600 would be cut at 500.
  if (page.x_offset >= 0 && page.width > 0) {
    r.x1 += page.x_offset;
    r.x2 = std::min(r.x1 + page.width, r.x2);
  }
  if (page.y_offset >= 0 && page.height > 0) {
    r.y1 += page.y_offset;
    r.y2 = std::min(r.y1 + page.height, r.y2);
  }
  return r;
}

// Escape area, view, view-area entry (unless `enter` is false) and table editor of a register.
PageArea Open_Page_Area(Dialog& d, int index, const Rect& region, bool enter) {
  RegisterPage& page = d.pages[index];
  PageArea p;
  // The caller still stores this empty entry, so that areas[i] goes on belonging to register i.
  if (!page.page_builder || page.state == -2) return p;
  const Rect r = Page_Rect(page, region);
  // Where there is a slider the area ends 17 pixels earlier, which leaves the slider's strip
  // outside the page's input area.
  p.area = Add_Escape_Area_to_PS(r.x1, r.y1, page.vertical_slider ? r.x2 - 17 : r.x2,
                                 page.horizontal_slider ? r.y2 - 17 : r.y2, 0, kPageArea + index);
  Set_Escape_Area_to_MouseMoveEvent(p.area, 1);
  p.view = Create_Scroll_View(r.x1, r.y1, r.x2, r.y2, page.horizontal_slider, page.vertical_slider);
  if (p.view < 0) return p;
  // Pages start inactive; only Build_Page switches on the one that is selected.
  Set_Scroll_View_Activity(p.view, 0);
  // With the view-area table full the page goes without an entry. The flag records this, so that
  // End_Dialog releases just the entries made here.
  if (enter && View_Areas.count < kKitViewAreas) {
    Register_View_Area(p.area, p.view, r.x1, r.y1, r.x2, r.y2, &d.dx, &d.dy);
    p.registered = true;
  }
  // Without a width of its own the table reaches to 10 pixels before the edge, less the slider: a
  // page 400 wide with a vertical slider gives 373.
  const int right = page.table_width > 0 ? page.table_x + page.table_width
                                         : r.x2 - r.x1 - 10 - (page.vertical_slider ? 17 : 0);
  p.table = Create_Table_Editor(p.view, page.table_y, page.table_x, right, 20, page.table_row_size,
                                page.table_row_callback);
  return p;
}

// The buttons of a described dialog's type on the row y2 - 29; gives the default button.
int Add_Buttons(const DialogDef& def, const Rect& r, int help_x) {
  const int row = r.y2 - 29, cx = (r.x1 + r.x2) / 2;
  auto cancel = [&] {
    const int b = Add_Single_Button_to_PS(r.x1 + def.left_margin - 3, row, 1, 100, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(b, "abbrechen");
    return b;
  };
  auto ok = [&](bool comment) {
    const int b = Add_Single_Button_to_PS(r.x2 - def.right_margin - 23, row, 1, 200, nullptr, SYMBOLIC_OK_RASTER, 0);
    if (comment) Set_Comment_to_Button_PS(b, "bestätigen"_cp);
    return b;
  };
  auto help = [&] {
    if (!def.help_topic[0]) return;
    Set_Comment_to_Button_PS(Add_Help_to_PS(help_x, row, 1, 0, 0, def.help_topic), "Hilfe");
  };
  auto next = [&](int code, int y) { return Add_Single_Button_to_PS(cx - 50, y, 1, code, "Weiter      ", nullptr, 0); };
  // Types 1, 3 and 8 have a single "Weiter", which cancels in type 1 (code 100) and confirms in
  // the others (200). Types 2 and 4 have no button and give -1. Types 5, 6 and 9 make the OK
  // button the default; the remaining ones make it the cancel button, and type 7 has no OK at all.
  switch (def.type) {
    case 1: return next(100, row);
    case 3: return next(200, row);
    case 8: return next(200, r.y2 - 37);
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
      if (def.type != 7) ok(true);
      return b;
    }
  }
}

void Build_Page(Dialog& d, int index) {
  const PageArea& p = d.areas[static_cast<std::size_t>(index)];
  // Without this a register that has no page would call a null builder.
  if (p.view < 0 || p.area < 0 || p.table < 0) return;
  RegisterPage& page = d.pages[index];
  const int buffer = pxBuff(-1);
  Clear_Scroll_View(p.view);
  Begin_View_Page(p.view);
  // Runs again in each pass, after each input, so a builder has to fill the page from current
  // values and must bear being called repeatedly.
  page.page_builder(p.view, p.table);
  if (d.level->table_flags[index]) Layout_Table_Editor(p.table);
  if (page.saved_scroll_x > 0 || page.saved_scroll_y > 0) {
    // The saved position is in pixels: the view moves by the difference to it.
    int sx = 0, sy = 0;
    Get_Scroll_View_Position(p.view, &sx, &sy);
    // Saved 120 with the view now at 30 moves it by 90. A saved -1 leaves that direction where it
    // is.
    int mx = page.saved_scroll_x >= 0 ? page.saved_scroll_x - sx : 0;
    int my = page.saved_scroll_y >= 0 ? page.saved_scroll_y - sy : 0;
    Scroll_View_By(p.view, &mx, &my);
    // Used once: a later rebuild must not undo the scrolling the user has done since.
    page.saved_scroll_x = -1;
    page.saved_scroll_y = -1;
  }
  Set_Scroll_View_Activity(p.view, 1);
  Layout_Scroll_View(p.view);
  Change_Activity_PS(p.area, 1);
  pxBuff(buffer);
}

void Deactivate_Page(const Dialog& d, int index) {
  const PageArea& p = d.areas[static_cast<std::size_t>(index)];
  if (p.view >= 0) Set_Scroll_View_Activity(p.view, 0);
  if (p.area >= 0) Change_Activity_PS(p.area, 0);
}

void Draw_Tab_Texts(const Dialog& d, int index, int colour) {
  const int x = d.tab_x[static_cast<std::size_t>(index)];
  // Hidden registers have no place in the tab row.
  if (x < 0) return;
  const RegisterPage& page = d.pages[index];
  if (page.upper_text[0]) {
    Pix_Coloured_Text(x, d.tab_row_bottom - 18, page.upper_text, 0x1002, colour);
    Pix_Coloured_Text(x, d.tab_row_bottom - 6, page.label, 0x1000, colour);
  } else {
    Pix_Coloured_Text(x, d.tab_row_bottom - 10, page.label, 0x1000, colour);
  }
}

void Select_Member(const Dialog& d, int index) {
  // A dialog with a single register has no members, and the call then does nothing.
  if (!d.members.empty()) Set_Selected_Register_Member(d.members[static_cast<std::size_t>(index)]);
}

// A described dialog with several registers: a disabled selection goes back; disabled tabs are
// drawn in their colour.
void Keep_Enabled_Selection(Dialog& d) {
  DialogLevel& level = *d.level;
  if (d.count < 2) return;
  if (d.pages[level.selected].state == 0) {
    // A click on a disabled tab falls back to the page shown before. If that page is itself the
    // disabled one, the first register with a state other than 0 is taken.
    int to = d.shown;
    if (to == level.selected) {
      to = level.selected;  // every register disabled: the selection stays
      for (int i = 0; i < d.count; ++i)
        if (d.pages[i].state != 0) {
          to = i;
          break;
        }
    }
    level.selected = to;
    Select_Member(d, to);
  }
  for (int i = 0; i < d.count; ++i)
    if (i != level.selected && d.pages[i].state == 0) Draw_Tab_Texts(d, i, d.pages[i].disabled_colour);
}

// The dialog with help: states compared with their copies; gives true when one changed.
bool Follow_States(Dialog& d) {
  DialogLevel& level = *d.level;
  bool changed = false;
  for (int i = 0; i < d.count; ++i) {
    if (d.pages[i].state == d.states[static_cast<std::size_t>(i)]) continue;
    changed = true;
    d.states[static_cast<std::size_t>(i)] = d.pages[i].state;
    // The copy is brought up to date together with the tab, so each change is reported once.
    Change_Activity_PS(d.members[static_cast<std::size_t>(i)], d.pages[i].state ? 1 : -1);
  }
  if (!d.pages[level.selected].state) {
    // Moves one step to the left, or from register 0 to register 1: with 2 selected it goes to 1.
    level.selected = level.selected == 0 ? 1 : level.selected - 1;
    if (level.selected >= d.count) level.selected = 0;
    Select_Member(d, level.selected);
  }
  for (int i = 0; i < d.count; ++i)
    if (i != level.selected)
      Draw_Tab_Texts(d, i, d.pages[i].state ? d.pages[i].enabled_colour : d.pages[i].disabled_colour);
  return changed;
}

// The pass loop; gives the result.
int Run_Passes(Dialog& d) {
  DialogDef* def = d.def;
  DialogLevel& level = *d.level;
  // Requests are cleared before the first pass and after a veto, not in each pass; one raised by a
  // callback therefore lasts until it is looked at below.
  bool clear_requests = true;
  for (;;) {
    if (def && clear_requests) _Clear_Dialog_Requests();
    clear_requests = false;
    if (d.status) {
      // Zeroed in each pass, so a callback that writes nothing gives an empty box. It may fill up
      // to 199 characters; the last byte is set to zero afterwards.
      char text[200] = {};
      d.status(text);
      text[sizeof text - 1] = '\0';
      Draw_Framed_Text_Box(d.status_left + d.dx, d.sheet.y2 + d.dy - 26, d.status_right + d.dx, d.sheet.y2 + d.dy - 9,
                           text, 209, 1, 0x1000, BLACK_CI, BUTTON_CI);
    }
    if (d.default_button >= 0) Change_Activity_PS(d.default_button, 1);
    // After a click on a tab this already gets the new register, although the old page is still
    // the one shown.
    if (def && def->pass_callback) def->pass_callback(level.selected);
    if (level.selected != d.shown) {
      Deactivate_Page(d, d.shown);
      // A nonzero answer refuses the switch. The old page was just deactivated, but Build_Page
      // below switches it on again.
      if (def && def->register_switch && def->register_switch(d.shown, level.selected)) {
        level.selected = d.shown;
        Select_Member(d, d.shown);
      }
    }
    if (def) {
      Keep_Enabled_Selection(d);
      Build_Page(d, level.selected);
      // A builder may ask for a second build. That is done once per pass; a request raised during
      // the second build waits for the next pass.
      if (Dialog_Stack.rebuild_request) {
        Dialog_Stack.rebuild_request = 0;
        Build_Page(d, level.selected);
      }
    } else {
      // Building may change register states, and then tabs and page are done once more. Two rounds
      // are the limit, so states that change with each build cannot hold the loop here.
      for (int repeat = 0; repeat < 2; ++repeat) {
        if (d.count > 1) Follow_States(d);
        Build_Page(d, level.selected);
        if (d.count < 2 || !Follow_States(d)) break;
      }
    }
    d.shown = level.selected;
    int n;
    if (def && def->preset_result >= 0) {
      n = def->preset_result;
      // A preset result stands in for one input only; the next pass waits for the user again.
      def->preset_result = -1;
    } else {
      n = Edit_Prop_Sheet();
    }
    Dialog_Stack.corner_x = d.sheet.x1 + d.dx;
    Dialog_Stack.corner_y = d.sheet.y1 + d.dy;
    // No input can come any more: the dialog ends as cancelled, without asking anybody.
    if (n == -1) return 0;
    if (n != d.cancel_code && n != d.confirm_code) {
      bool handled = false;
      if (def && def->code_callback) {
        Activate_Call_Allways_Function(0);
        // A nonzero answer means the code is dealt with, so a callback can also keep a tab click
        // or page input from the handling below.
        handled = def->code_callback(n) != 0;
        Enable_Hover_Painter(1);
      }
      if (!handled && d.count > 1 && n >= kMember && n < kMember + d.count) {
        // Only noted here; the next pass asks register_switch and builds the page.
        level.selected = n - kMember;
      } else if (!handled && n >= kPageArea && n < kPageArea + d.count) {
        const PageArea& p = d.areas[static_cast<std::size_t>(n - kPageArea)];
        // The table editor gets the input first; the scroll view has its turn only when the editor
        // returns 0.
        if (p.table >= 0 && Edit_Table_Editor(p.table) == 0) Edit_Scroll_View(p.view);
      }
      if (!def) continue;
      // The requests turn a code that is neither cancel nor confirm into one of them. Cancel wins
      // when both are set.
      if (Dialog_Stack.cancel_request)
        n = d.cancel_code;
      else if (Dialog_Stack.confirm_request)
        n = d.confirm_code;
      else
        continue;
    }
    if (n == d.cancel_code) {
      if (def && def->cancel_veto && def->cancel_veto()) {
        // The vetoed request has to go, or the next code of any kind would bring it up again.
        clear_requests = true;
        continue;
      }
      return 0;
    }
    // The level's fields are applied first, and confirm_veto is asked only when that returned 0.
    // Either one can keep the dialog open.
    if (Apply_Dialog_Level(Dialog_Stack.depth - 1) || (def && def->confirm_veto && def->confirm_veto())) {
      clear_requests = true;
      continue;
    }
    return 1;
  }
}

// The end of a dialog: fields of the level, views, end callback, sheet, level.
void End_Dialog(Dialog& d) {
  _End_Dialog_Level_Fields(Dialog_Stack.depth - 1);
  for (int i = 0; i < d.count; ++i) {
    const PageArea& p = d.areas[static_cast<std::size_t>(i)];
    if (d.pages[i].state == -2 || p.view < 0) continue;
    // Must be read before the view is deleted. Build_Page scrolls back to this position when the
    // same pages are opened again.
    Get_Scroll_View_Position(p.view, &d.pages[i].saved_scroll_x, &d.pages[i].saved_scroll_y);
    Delete_View_Tables(p.view);
    Delete_Scroll_View(p.view);
  }
  // The view-area entries go from the end, the last register's first.
  for (int i = d.count - 1; i >= 0; --i)
    if (d.areas[static_cast<std::size_t>(i)].registered) Release_View_Area();
  // Called while the sheet and the level still exist; the page views are already gone.
  if (d.def && d.def->end_callback) d.def->end_callback();
  if (d.def) d.def->last_register = d.level->selected;
  Undefine_Prop_Sheet();
  _Pop_Dialog_Level();
}

bool Too_Deep() {
  // Checked by both entry points before they open or save anything, so they can simply return 0,
  // as for a cancelled dialog.
  if (Dialog_Stack.depth < kDialogLevels) return false;
  Output_Message("%s", "Zu viele geöffnete Dialoge"_cp);
  return true;
}

// Full-screen sheets (types 4 and 8).
Rect Define_Full_Screen(int type, int elements) {
  const int X = NPIXEL_X, Y = NPIXEL_Y;
  Init_Mouse_Move_Restriction(0, 0, X - 1, Y - 1);
  Set_Prop_Sheet_Screen_Base(2, 2, X - 10, Y - 10);
  if (type == 8) KVXSetMinMaxSize(X, Y, X, Y);
  Set_NoFrameFlag_to_Next_PropSheet();
  if (type == 8) {
    pxBgc(MENUE_CI);
    pxCls();
  }
  Define_Prop_Sheet(0, 0, X - 1, Y - 1, 0, 0, "", elements, 1);
  return {0, 0, X - 1, Y - 1};
}

// A framed sheet of the size centred on the point, kept on the screen.
Rect Centred_Sheet(int cx, int cy, int width, int height) {
  Rect r{cx - width / 2, cy - height / 2, 0, 0};
  // Both corners belong to the sheet, hence the - 1: centre 500 and width 401 give 300 to 700.
  r.x2 = r.x1 + width - 1;
  r.y2 = r.y1 + height - 1;
  Check_Prop_Sheet_Frames(&r.x1, &r.y1, &r.x2, &r.y2);
  return r;
}

}  // namespace

int _Run_Described_Dialog(DialogDef* def, int count, RegisterPage* pages) {
  if (count < 1 || Too_Deep()) return 0;
  const KitStateKeeper kept = _Keep_Kit_State();
  Paint_Hover_Items();
  int cx = 0, cy = 0;
  _Next_Sheet_Centre(&cx, &cy);
  const int kept_buffer = pxBuff(-1);
  Dialog d;
  d.def = def;
  d.count = count;
  d.pages = pages;
  const int type = def->type;
  const bool several = count > 1;
  // Fixed parts around the page: b above and a below it, m around it and h for the tab row. With
  // one register m and h are 0, and a full-screen type has neither b nor a.
  const int b = Full_Screen(type) ? 0 : 33;
  const int m = several ? 10 : 0;
  const int h = several ? (def->tab_row_height > 0 ? def->tab_row_height : 30) : 0;
  const int a = (type == 2 || Full_Screen(type)) ? 0 : 27;
  const int X = NPIXEL_X, Y = NPIXEL_Y;
  const int W = std::min(def->content_width, X - 2 * m - def->left_margin - def->right_margin - 15);
  int visible = 0;
  for (int i = 0; i < count; ++i) visible += pages[i].state != -2 ? 1 : 0;
  const bool computed_tabs = def->tab_width <= 0;
  // Tabs share the row with one pixel between them. W = 380 and three visible registers give (400
  // - 2) / 3 = 132, so tabs start at 0, 133 and 266; the last is drawn out to the right edge to
  // take up the rounding. With no visible register the division is skipped.
  const int tab_w = !computed_tabs ? def->tab_width : visible > 0 ? (W + 2 * m - (visible - 1)) / visible : 0;
  const int elements = 5 * count + def->element_reserve + 100;
  if (Full_Screen(type)) {
    d.sheet = Define_Full_Screen(type, elements);
  } else {
    const int width = def->left_margin + W + 2 * m + def->right_margin;
    // The content is cut so that the whole sheet is at most 30 pixels lower than the screen is
    // high.
    const int height = std::min(def->content_height, Y - 2 * m - h - b - def->top_margin - def->bottom_margin - a - 30) +
                       (several ? h + 10 : 0) + m + b + def->top_margin + def->bottom_margin + a;
    d.sheet = Centred_Sheet(cx, cy, width, height);
    Define_Prop_Sheet(d.sheet.x1, d.sheet.y1, d.sheet.x2, d.sheet.y2, 1, 0, def->title, elements, 1);
  }
  const Rect& r = d.sheet;
  Dialog_Stack.corner_x = r.x1;
  Dialog_Stack.corner_y = r.y1;

  d.tab_x.assign(static_cast<std::size_t>(count), -1);
  if (several) {
    const int row_top = r.y1 + b + def->top_margin, row_bottom = row_top + h;
    const int left = r.x1 + def->left_margin, right = r.x2 - def->right_margin;
    pxFgc(GetKVXColor(-1));
    pxRect(left, row_top, right, row_bottom);
    d.tab_row_bottom = row_bottom;
    const int frame = Add_Register_to_PS(left, row_top, right, r.y2 - def->bottom_margin - a, row_bottom);
    int vi = 0;
    for (int i = 0; i < count; ++i) {
      if (pages[i].state == -2) {
        // A hidden register still gets a member, without width, so that members[i] and code 1000 +
        // i keep matching register i.
        d.members.push_back(Add_Member_to_Register(frame, right, right, 0, kMember + i));
        continue;
      }
      const int x = left + vi * (tab_w + 1);
      d.tab_x[static_cast<std::size_t>(i)] = x + 8;
      const bool last = vi == visible - 1;
      d.members.push_back(Add_Member_to_Register(frame, x, last && computed_tabs ? right : x + tab_w, 1, kMember + i));
      ++vi;
    }
    for (int i = 0; i < count; ++i) {
      if (d.tab_x[static_cast<std::size_t>(i)] < 0) continue;
      const RegisterPage& page = pages[i];
      // A bitmap for the tab row takes the place of the texts and is drawn after the loop.
      if (def->tab_row_bitmap[0]) break;
      if (page.upper_text[0]) {
        Draw_Funny_Text_to_PS(d.tab_x[static_cast<std::size_t>(i)], row_bottom - 18, page.upper_text, 0x1002, 2);
        Draw_Funny_Text_to_PS(d.tab_x[static_cast<std::size_t>(i)], row_bottom - 6, page.label, 0x1000, 2);
      } else {
        Draw_Funny_Text_to_PS(d.tab_x[static_cast<std::size_t>(i)], row_bottom - 10, page.label, 0x1000, 2);
      }
    }
    if (def->tab_row_bitmap[0])
      pxDrawTransparentDIB(def->tab_row_bitmap, left, row_top, right, row_bottom, 201, -1, 192, 192, 192);
  }
  d.level = _Push_Dialog_Level(def, count, pages, several ? d.members.data() : nullptr, 0);
  if (several && !Full_Screen(type)) {
    // The register left open last time may no longer exist or may be hidden now; then the last one
    // that is not hidden opens.
    int open = std::clamp(def->last_register, 0, count - 1);
    if (pages[open].state == -2)
      for (int i = count - 1; i >= 0; --i)
        if (pages[i].state != -2) {
          open = i;
          break;
        }
    d.level->selected = open;
    Select_Member(d, open);
  }
  d.shown = d.level->selected;
  const Rect region{r.x1 + m + def->left_margin, r.y1 + b + def->top_margin + h + m, r.x2 - m - def->right_margin,
                    r.y2 - m - def->bottom_margin - a};
  for (int i = 0; i < count; ++i) {
    d.areas.push_back(Open_Page_Area(d, i, region, type != 1 && type != 3));
    // The table handles are complete before the first init_callback runs; a register without a
    // page has -1.
    d.level->tables[i] = d.areas.back().table;
  }
  const int mid = (r.x1 + r.x2) / 2;
  // With a status text the help button moves left beside the cancel button, which frees the middle
  // for the status box.
  const int help_x = def->status_text ? r.x1 + def->left_margin + 32 : mid - 23;
  // For types 1 to 4 and 8 the box ends 20 pixels before the middle of the sheet, otherwise 20
  // before the place of the OK button.
  const bool box_to_ok = type == 0 || (type >= 5 && type <= 7) || type >= 9 || type < 0;
  d.status = def->status_text;
  d.status_left = help_x + 30;
  d.status_right = (box_to_ok ? r.x2 - def->right_margin - 23 : mid) - 20;
  d.default_button = Add_Buttons(*def, r, help_x);

  if (def->layout) def->layout(r.x1, r.y1, r.x2, r.y2);
  for (int i = 0; i < count; ++i)
    if (pages[i].init_callback) pages[i].init_callback(d.areas[static_cast<std::size_t>(i)].table);
  if (Dialog_Stack.default_button_mouse && d.default_button >= 0)
    Move_Mouse_Cursor_to_Button_of_PS(d.default_button, 0, 0);
  Activate_Prop_Sheet();
  pxBuff(kept_buffer);
  Prop_Sheet_Displacement(&d.dx, &d.dy);

  const int result = Run_Passes(d);
  // The next dialog opens where the user left this one.
  _Move_Sheet_Centre(d.dx, d.dy);
  End_Dialog(d);
  _Restore_Kit_State(kept);
  return result;
}

int Run_Register_Dialog(DialogDef* def, int count, RegisterPage* pages) {
  return _Run_Described_Dialog(def, count, pages);
}

int Run_Register_Dialog_With_Help(int content_height, int content_width, const char* title, int count,
                                  RegisterPage* pages, void (*status)(char* text), const char* help_topic) {
  // This variant remembers its own centre between calls instead of asking _Next_Sheet_Centre.
  static struct {
    bool set = false;
    int x = 0, y = 0;
  } centre;
  // One entry per nesting depth, so a dialog opened from another one does not overwrite the
  // selection of the outer one.
  static int last_selected[kDialogLevels] = {};
  if (count < 1 || Too_Deep()) return 0;
  const KitStateKeeper kept = _Keep_Kit_State();
  Paint_Hover_Items();
  if (!centre.set) centre = {true, NPIXEL_X / 2, NPIXEL_Y / 2};
  const int kept_buffer = pxBuff(-1);
  Dialog d;
  d.count = count;
  d.pages = pages;
  d.cancel_code = 1;
  d.confirm_code = 2;
  const bool several = count > 1;
  const int m = several ? 10 : 7;
  const int W = std::min(content_width, NPIXEL_X - (several ? 50 : 44));
  const int H = std::min(content_height, NPIXEL_Y - (several ? 150 : 110));
  d.sheet = Centred_Sheet(centre.x, centre.y, W + 4 * m, H + (several ? 125 : 79));
  const Rect& r = d.sheet;
  // Taken from the checked frame, which may have been pushed back onto the screen; the user's own
  // movement is added after the run.
  centre.x = (r.x1 + r.x2) / 2;
  centre.y = (r.y1 + r.y2) / 2;
  Define_Prop_Sheet(r.x1, r.y1, r.x2, r.y2, 1, 0, title ? title : "", 140, 1);
  Dialog_Stack.corner_x = r.x1;
  Dialog_Stack.corner_y = r.y1;
  d.tab_x.assign(static_cast<std::size_t>(count), -1);
  // Read before the push, so it is this dialog's own index; Too_Deep has made sure that it is
  // below kDialogLevels.
  const int depth = Dialog_Stack.depth;
  int open = 0;
  if (several) {
    const int tab_w = (W + 2 * m - (count - 1)) / count;
    pxFgc(GetKVXColor(-1));
    pxRect(r.x1 + m, r.y1 + 40, r.x2 - m, r.y1 + 70);
    d.tab_row_bottom = r.y1 + 70;
    const int frame = Add_Register_to_PS(r.x1 + m, r.y1 + 40, r.x2 - m, r.y2 - 35, r.y1 + 70);
    for (int i = 0; i < count; ++i) {
      const int x = r.x1 + m + i * (tab_w + 1);
      d.tab_x[static_cast<std::size_t>(i)] = x + 8;
      d.members.push_back(
          Add_Member_to_Register(frame, x, i == count - 1 ? r.x2 - m : x + tab_w, pages[i].state ? 1 : -1, kMember + i));
      // The starting point for Follow_States, which reports only what differs from these copies.
      d.states.push_back(pages[i].state);
      Draw_Tab_Texts(d, i, pages[i].state ? pages[i].enabled_colour : pages[i].disabled_colour);
    }
    // Different dialogs share the entry of a depth: a remembered 4 opens register 2 in a dialog of
    // three.
    open = std::clamp(last_selected[depth], 0, count - 1);
  }
  d.level = _Push_Dialog_Level(nullptr, count, pages, several ? d.members.data() : nullptr, open);
  Select_Member(d, open);
  d.shown = open;
  const Rect region = several ? Rect{r.x1 + 20, r.y1 + 80, r.x2 - 20, r.y2 - 45} : Rect{r.x1 + 14, r.y1 + 42, r.x2 - 14, r.y2 - 37};
  for (int i = 0; i < count; ++i) {
    d.areas.push_back(Open_Page_Area(d, i, region, true));
    d.level->tables[i] = d.areas.back().table;
  }
  const int row = r.y2 - 29;
  const int cancel = Add_Single_Button_to_PS(r.x1 + m - 3, row, 1, 1, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Set_Comment_to_Button_PS(cancel, "abbrechen");
  const int help_x = status ? r.x1 + m + 30 : (r.x1 + r.x2) / 2;
  if (help_topic && *help_topic) Set_Comment_to_Button_PS(Add_Help_to_PS(help_x, row, 1, 0, 0, help_topic), "Hilfe");
  Set_Comment_to_Button_PS(Add_Single_Button_to_PS(r.x2 - m - 20, row, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0),
                           "bestätigen"_cp);
  d.status = status;
  d.status_left = help_x + 30;
  d.status_right = r.x2 - m - 40;
  Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
  Activate_Prop_Sheet();
  pxBuff(kept_buffer);
  Prop_Sheet_Displacement(&d.dx, &d.dy);
  const int result = Run_Passes(d);
  centre.x += d.dx;
  centre.y += d.dy;
  // Has to come before End_Dialog, which pops the level the selection is read from.
  last_selected[depth] = d.level->selected;
  End_Dialog(d);
  _Restore_Kit_State(kept);
  return result;
}
