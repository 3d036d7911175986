// The EN 1992 and EN 1995 screens are not built yet: each shows one line that says so.
#include "gui/nad/annex_screens.h"
#include "gui/nad/screen_frame_internal.h"

#include "base/codepage/codepage.h"
#include "base/widgets/scroll_view.h"

namespace {

int Not_Built_Screen(int view) {
  Clear_Scroll_View(view);
  Add_View_Text(view, 10, 30, "Diese Seite ist noch nicht verfügbar."_cp, annex_screen::kFontLabel,
                annex_screen::Screen_Colours().black, 0);
  Layout_Scroll_View(view);
  return 0;
}

}  // namespace

// not built yet
int Build_EC2_Parameter_Screen(int view, EC2Parameters*, int) { return Not_Built_Screen(view); }
// not built yet
int Build_EC5_Parameter_Screen(int view, EC5Parameters*, int) { return Not_Built_Screen(view); }
