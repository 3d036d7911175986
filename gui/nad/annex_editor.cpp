// The annex editor: one sheet over a national-annex set, a register per Eurocode screen, each
// screen in its own scroll view (so every one keeps its scroll position), the display options
// and the two closing buttons. The screens' items point into the set, so it is edited in place.
#include "gui/nad/annex_screens.h"
#include "gui/nad/screen_frame_internal.h"

#include "codepage/codepage.h"
#include "base/toollib/screen_utilities.h"
#include "base/widgets/scroll_view.h"
#include "base/widgets/scroll_view_edit.h"
#include "nad/applications/application_table.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/input.h"
#include "platform/zuzivazevu/prop_sheet.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

enum { kConfirm = 1, kCancel = 2, kOptions = 3, kNameArea = 4, kPage = 100, kFirstMember = 10001 };

struct Register {
  const char* label;
  int (*build)(int view, NADSet* set, int editable);
};

int EC0(int view, NADSet* set, int editable) { return Build_EC0_Parameter_Screen(view, &set->ec0, editable); }
int EC2(int view, NADSet* set, int editable) { return Build_EC2_Parameter_Screen(view, &set->ec2, editable); }
int EC3(int view, NADSet* set, int editable) { return Build_EC3_Parameter_Screen(view, &set->ec3, editable); }
int EC5(int view, NADSet* set, int editable) { return Build_EC5_Parameter_Screen(view, &set->ec5, editable); }
int EC6(int view, NADSet* set, int editable) { return Build_EC6_Parameter_Screen(view, &set->ec6, editable); }
int EC9(int view, NADSet* set, int editable) { return Build_EC9_Parameter_Screen(view, &set->ec9, editable); }

constexpr Register kRegisters[] = {{"EN 1990", EC0}, {"EN 1992", EC2}, {"EN 1993", EC3},
                                   {"EN 1995", EC5}, {"EN 1996", EC6}, {"EN 1999", EC9}};
constexpr int kFirstShown = 2;  // EN 1993
constexpr int kRegisterCount = static_cast<int>(std::size(kRegisters));
constexpr int kTabWidth = 76;

// The name field: a text field on a copy padded with blanks (the field's width is its buffer's
// length), handed back without the trailing blanks.
struct NameField {
  const AnnexEditorExtras* extras = nullptr;
  int view = -1;
  std::string padded;
  void Build() {
    Clear_Scroll_View(view);
    Add_View_Text(view, 4, 16, "Name:", annex_screen::kFontLabel, annex_screen::Screen_Colours().black, 0);
    Add_View_Text_Field(view, 60, 16, padded.data(), annex_screen::kFontField, annex_screen::Screen_Colours().black,
                        annex_screen::Always_Enabled());
    Layout_Scroll_View(view);
  }
  void Hand_Back() const {
    std::string text = padded.c_str();
    const auto end = text.find_last_not_of(' ');
    text = end == std::string::npos ? std::string() : text.substr(0, end + 1);
    std::snprintf(extras->name, static_cast<std::size_t>(extras->name_max) + 1, "%s", text.c_str());
  }
};

}  // namespace

int Run_Annex_Editor(NADSet* set, int editable, const AnnexEditorExtras* extras) {
  if (!set) return 0;
  const bool with_name = extras && extras->name && extras->name_max > 0;
  Read_Application_Defs();
  // As high as the screen allows, so that long screens scroll little.
  const int width = std::min(600, NPIXEL_X - 20), height = NPIXEL_Y - 40;
  int x1 = (NPIXEL_X - width) / 2, y1 = 20;
  int x2 = x1 + width - 1, y2 = y1 + height - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, set->name, 20, 1);
  const int row_bottom = y1 + 64;
  const int reg = Add_Register_to_PS(x1 + 6, y1 + 42, x2 - 6, y2 - 44, row_bottom);
  int members[kRegisterCount];
  for (int k = 0; k < kRegisterCount; ++k)
    members[k] = Add_Member_to_Register(reg, x1 + 8 + kTabWidth * k, x1 + 7 + kTabWidth * (k + 1), 1,
                                        kFirstMember + k);
  Set_Selected_Register_Member(members[kFirstShown]);
  int shown = kFirstShown;
  // The page ends above the name field when there is one.
  const int page_bottom = with_name ? y2 - 80 : y2 - 50;
  const int area = Add_Escape_Area_to_PS(x1 + 12, row_bottom + 6, x2 - 12 - 17, page_bottom, 1, kPage);
  Set_Escape_Area_to_MouseMoveEvent(area, 1);
  int views[kRegisterCount];
  for (int k = 0; k < kRegisterCount; ++k) {
    views[k] = Create_Scroll_View(x1 + 12, row_bottom + 6, x2 - 12, page_bottom, 0, 1);
    Set_Scroll_View_Activity(views[k], 0);
  }
  NameField name;
  if (with_name) {
    name.extras = extras;
    name.padded = extras->name;
    name.padded.resize(static_cast<std::size_t>(extras->name_max), ' ');
    Add_Escape_Area_to_PS(x1 + 12, y2 - 74, x2 - 12, y2 - 48, 1, kNameArea);
    name.view = Create_Scroll_View(x1 + 12, y2 - 74, x2 - 12, y2 - 48, 0, 0);
    Set_Scroll_View_Frame(name.view, 0);
  }
  Add_Single_Button_to_PS(x1 + 12, y2 - 34, 1, kCancel, "abbrechen", nullptr, 0);
  Add_Single_Button_to_PS(x1 + 120, y2 - 34, 1, kOptions, "Darstellungsoptionen", nullptr, 0);
  Add_Single_Button_to_PS(x2 - 100, y2 - 34, 1, kConfirm, "bestätigen"_cp, nullptr, 0);
  Set_Windows_Break_Button(kCancel);
  // Closing the window (or a stop signal) asks, as the program's main window does; "yes" ends the
  // program without saving anything, and a second stop signal while it asks ends it at once.
  KVXSetCloseFct(Confirm_Abandon_Editing);
  Activate_Prop_Sheet();

  auto show = [&](bool build) {
    for (int k = 0; k < kRegisterCount; ++k)
      if (k != shown) Set_Scroll_View_Activity(views[k], 0);
    Set_Scroll_View_Activity(views[shown], 1);
    if (build) kRegisters[shown].build(views[shown], set, editable);
    for (int k = 0; k < kRegisterCount; ++k)
      Draw_Funny_Text_to_PS(x1 + 18 + kTabWidth * k, y1 + 58, kRegisters[k].label, 0x1000, 2);
    Draw_Country_Flag(x2 - 40, y1 + 7, x2 - 16, y1 + 25, 201, set->flag_number);
  };
  show(true);
  if (with_name) name.Build();
  int result = 0;
  for (;;) {
    const int r = Edit_Prop_Sheet();
    if (r < 0 || r == kCancel) break;
    if (r == kConfirm) {
      if (with_name) name.Hand_Back();
      // The caller's check may keep the sheet open (it says why in a box of its own).
      if (extras && extras->check && extras->check(set, with_name ? extras->name : set->name, extras->data) != 0) {
        show(false);
        if (with_name) name.Build();
        continue;
      }
      result = 1;
      break;
    }
    if (r == kNameArea) {
      if (Edit_Scroll_View(name.view)) name.Build();
      continue;
    }
    if (r >= kFirstMember && r < kFirstMember + kRegisterCount) {
      shown = r - kFirstMember;
      show(true);
    } else if (r == kPage) {
      if (Edit_Scroll_View(views[shown])) show(true);
    } else if (r == kOptions) {
      if (Build_Display_Options_Sheet() == 1) {
        show(true);
      } else {
        show(false);
      }
    }
  }
  KVXSetCloseFct(nullptr);
  for (const int v : views) Delete_Scroll_View(v);
  if (with_name) Delete_Scroll_View(name.view);
  Undefine_Prop_Sheet();
  return result;
}
