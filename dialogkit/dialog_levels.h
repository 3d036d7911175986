// The description of a modal dialog of the kit (DialogDef) and of its registers (RegisterPage),
// and the stack of open dialog levels through which page builders, fields and callbacks reach
// the dialog they belong to. The run functions of the kit's dialogs push a level when their sheet
// is defined and pop it when they end; dialogs nest up to five deep, a callback of an open dialog
// may open another one.
//
// The accessors act on the innermost open dialog. While none is open they do nothing and the
// getters give -1; register numbers outside the dialog's registers are ignored in the same way.
#pragma once

#include "base/widgets/table_editor.h"

inline constexpr int kDialogLevels = 5;

struct DialogDef {
  int type = 0;              // button set and frame, 0 to 9
  int element_reserve = 40;  // added to the sheet elements requested for the registers
  char title[100] = {};
  int content_height = 150;  // wanted page area in pixels (held within the screen)
  int content_width = 200;
  int top_margin = 8, bottom_margin = 8, left_margin = 8, right_margin = 8;
  int tab_row_height = 0;    // 0 or less: 30 pixels
  int tab_width = 0;         // 0 or less: the row shared equally among the visible registers
  char tab_row_bitmap[100] = {};  // drawn over the tab row instead of the tab texts
  char help_topic[52] = {};       // not empty: a button "Hilfe" for the topic
  void (*status_text)(char* text) = nullptr;  // fills a zeroed text of 200 bytes on every pass
  void (*layout)(int x1, int y1, int x2, int y2) = nullptr;  // once, with the sheet rectangle
  int (*code_callback)(int code) = nullptr;   // the sheet editor's other codes; nonzero: handled
  int (*confirm_veto)() = nullptr;            // after a successful confirm; nonzero keeps it open
  int (*cancel_veto)() = nullptr;             // on cancel; nonzero keeps it open
  int (*register_switch)(int old_register, int new_register) = nullptr;  // nonzero keeps the old
  void (*pass_callback)(int selected) = nullptr;  // every pass, with the selected register
  void (*end_callback)() = nullptr;               // once, when the dialog ends
  int last_register = -1;  // register to open with; receives the one selected at the end
  int preset_result = -1;  // 0 or more: taken once instead of waiting for input
};

struct RegisterPage {
  int state = 1;             // 1 enabled, 0 shown but disabled, -2 hidden (no tab)
  char upper_text[51] = {};  // small first line of the tab
  char label[53] = {};
  int enabled_colour = -9;   // pen colours of the tab label
  int disabled_colour = -6;
  // Page area inside the page region: used when the offset is 0 or more and the size above 0.
  int x_offset = -1, y_offset = -1, width = -1, height = -1;
  int horizontal_slider = 0, vertical_slider = 0;  // nonzero: a slider of 17 pixels
  int saved_scroll_x = -1, saved_scroll_y = -1;    // scroll pixels when the dialog last ended
  int table_row_size = 0;    // row size in bytes of the register's table editor
  int table_width = -1;      // 0 or less: to 10 pixels before the view's right edge
  int table_x = 30, table_y = 10;
  TableRowCallback table_row_callback = nullptr;
  void (*init_callback)(int table) = nullptr;             // once, before the sheet is activated
  void (*page_builder)(int view, int table) = nullptr;    // none: the register gets no view
  int (*check_callback)(int table) = nullptr;             // on confirm; nonzero refuses
};

DialogDef* Init_Dialog_Def(DialogDef* def);
// Nothing for a count of 0 or less.
void Init_Register_Pages(int count, RegisterPage* pages);

void Set_Register_State(int reg, int state);
int Get_Register_State(int reg);
// Selects another register; a register switch callback of the dialog that refuses puts the
// selection back (the GUI's tab row keeps showing the new one).
void Select_Register(int reg);
int Selected_Register();
// 1: the register's table editor is laid out after every build of its page.
void Set_Register_Table_Flag(int reg, int flag);
// The top-left corner of the sheet defined last, moved by the user's displacement.
void Get_Dialog_Position(int* x, int* y);
// The innermost dialog ends as cancelled or confirmed after the current code; the page is built a
// second time after its next build.
void Request_Dialog_Cancel();
void Request_Dialog_Confirm();
void Request_Page_Rebuild();
// While set (at start), a dialog moves the mouse pointer to its default button when it opens.
void Set_Default_Button_Mouse(int flag);
void Default_Button_Mouse_On();
void Default_Button_Mouse_Off();

// ----- for the run functions of the kit's dialogs and the field tables ------------------------

struct DialogLevel {
  DialogDef* def = nullptr;  // null for a dialog without description
  int register_count = 0;
  RegisterPage* pages = nullptr;
  int* members = nullptr;    // register member handles of the GUI; null with one register
  int selected = 0;
  int* tables = nullptr;       // table editor per register, -1 without a builder
  int* table_flags = nullptr;  // 1: laid out after every build
};

struct DialogStackState {
  DialogLevel levels[kDialogLevels];
  int depth = 0;
  int corner_x = 0, corner_y = 0;  // the sheet defined last
  int cancel_request = 0, confirm_request = 0, rebuild_request = 0;
  int default_button_mouse = 1;
};
extern DialogStackState Dialog_Stack;

// Pushes a level for an opened dialog (the tables start at -1, the flags at 1); null when five
// are open already.
DialogLevel* _Push_Dialog_Level(DialogDef* def, int register_count, RegisterPage* pages, int* members,
                                int selected);
// Frees the innermost level's arrays and pops it; clears the cancel and confirm requests.
void _Pop_Dialog_Level();
// The innermost level, or null.
DialogLevel* _Innermost_Dialog_Level();
void _Clear_Dialog_Requests();
