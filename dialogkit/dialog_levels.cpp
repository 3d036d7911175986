/*
 * Keeps the open dialogs as a stack in one global, Dialog_Stack, and lets callbacks reach the
 * innermost one without a handle. _Push_Dialog_Level and _Pop_Dialog_Level must be paired; between
 * them the accessors read and change the top level, while the request functions only set flags on
 * the stack that the code running the dialog has to act on.
 */
#include "dialogkit/dialog_levels.h"

#include <cstddef>

#include "base/envlib/checked_memory.h"
#include "platform/zuzivazevu/prop_sheet.h"

DialogStackState Dialog_Stack;

namespace {

// The register of the innermost dialog, or null.
RegisterPage* Page_Of(int reg) {
  // The page returned lies in the array given to _Push_Dialog_Level, so that array must outlive
  // the level.
  DialogLevel* level = _Innermost_Dialog_Level();
  if (!level || reg < 0 || reg >= level->register_count) return nullptr;
  return &level->pages[reg];
}

}  // namespace

DialogDef* Init_Dialog_Def(DialogDef* def) {
  *def = DialogDef{};
  return def;
}

void Init_Register_Pages(int count, RegisterPage* pages) {
  for (int i = 0; i < count; ++i) pages[i] = RegisterPage{};
}

void Set_Register_State(int reg, int state) {
  if (RegisterPage* page = Page_Of(reg)) page->state = state;
}

int Get_Register_State(int reg) {
  const RegisterPage* page = Page_Of(reg);
  return page ? page->state : -1;
}

void Select_Register(int reg) {
  DialogLevel* level = _Innermost_Dialog_Level();
  // Choosing the register already selected stops here, so the switch callback runs only for a real
  // change.
  if (!level || reg < 0 || reg >= level->register_count || reg == level->selected) return;
  const int old = level->selected;
  // The selection changes before the callback runs, so Selected_Register already gives the new
  // register inside it. The level pointer stays valid if the callback opens and closes another
  // dialog, because the levels sit in a fixed array.
  level->selected = reg;
  if (level->members) Set_Selected_Register_Member(level->members[reg]);
  if (level->def && level->def->register_switch && level->def->register_switch(old, reg)) level->selected = old;
}

int Selected_Register() {
  const DialogLevel* level = _Innermost_Dialog_Level();
  return level ? level->selected : -1;
}

void Set_Register_Table_Flag(int reg, int flag) {
  DialogLevel* level = _Innermost_Dialog_Level();
  if (level && reg >= 0 && reg < level->register_count) level->table_flags[reg] = flag;
}

void Get_Dialog_Position(int* x, int* y) {
  *x = Dialog_Stack.corner_x;
  *y = Dialog_Stack.corner_y;
}

void Request_Dialog_Cancel() { Dialog_Stack.cancel_request = 1; }
void Request_Dialog_Confirm() { Dialog_Stack.confirm_request = 1; }
void Request_Page_Rebuild() { Dialog_Stack.rebuild_request = 1; }
void Set_Default_Button_Mouse(int flag) { Dialog_Stack.default_button_mouse = flag; }
void Default_Button_Mouse_On() { Dialog_Stack.default_button_mouse = 1; }
void Default_Button_Mouse_Off() { Dialog_Stack.default_button_mouse = 0; }

DialogLevel* _Push_Dialog_Level(DialogDef* def, int register_count, RegisterPage* pages, int* members,
                                int selected) {
  DialogStackState& s = Dialog_Stack;
  if (s.depth >= kDialogLevels || register_count < 1) return nullptr;
  DialogLevel& level = s.levels[s.depth++];
  level.def = def;
  level.register_count = register_count;
  level.pages = pages;
  level.members = members;
  level.selected = selected;
  const auto n = static_cast<std::size_t>(register_count);
  level.tables = static_cast<int*>(Mem_Alloc_Zero(n * sizeof(int)));
  level.table_flags = static_cast<int*>(Mem_Alloc_Zero(n * sizeof(int)));
  for (int i = 0; i < register_count; ++i) {
    // The zeroed memory is not enough here: -1 marks a register without a table editor.
    level.tables[i] = -1;
    level.table_flags[i] = 1;
  }
  return &level;
}

void _Pop_Dialog_Level() {
  DialogStackState& s = Dialog_Stack;
  if (s.depth <= 0) return;
  // Only the two arrays allocated by the push belong to the level. The description, pages and
  // members are the caller's and are merely forgotten when the slot is reset for the next push.
  DialogLevel& level = s.levels[--s.depth];
  Mem_Free_Null(&level.tables);
  Mem_Free_Null(&level.table_flags);
  level = DialogLevel{};
  // Without this, the request that ended an inner dialog would still be set for the dialog beneath
  // it. A pending rebuild request is left standing.
  _Clear_Dialog_Requests();
}

DialogLevel* _Innermost_Dialog_Level() {
  return Dialog_Stack.depth > 0 ? &Dialog_Stack.levels[Dialog_Stack.depth - 1] : nullptr;
}

void _Clear_Dialog_Requests() {
  Dialog_Stack.cancel_request = 0;
  Dialog_Stack.confirm_request = 0;
}
