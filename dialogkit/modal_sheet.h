// The generic modal prop sheet of the dialog kit: one page (a RegisterPage of dialog_levels.h) on
// a sheet described by a DialogDef, run until the user confirms or cancels. The page is built anew
// before every wait for input, each input goes to the page's table editor and then to its view,
// and the callbacks of the description and the page are called as dialog_levels.h says. A dialog
// opens centred where the previous kit dialog was left.
//
// Types: 0, 7, 10 and above (and negative) cancel, help and OK (7 without OK), cancel the
// default button; 5 the same with OK the default; 9 help and OK; 6 OK alone; 1 "Weiter" that
// cancels; 3 "Weiter" that confirms; 8 full screen without frame with "Weiter" that confirms;
// 2 and 4 no buttons (4 full screen): they end through the requests or the preset result. The
// help button appears for a help topic only.
//
// Confirming applies the dialog level (field_mirrors.h) and asks the checks and the confirm veto;
// cancelling asks the cancel veto. Either way, when the dialog ends the display factors are divided
// back and the int mirrors written into their ints. When no input can come any more the dialog
// ends as cancelled. A sixth nested dialog is not opened: "Zu viele geöffnete Dialoge", 0.
#pragma once

#include <memory>

struct DialogDef;
struct RegisterPage;

// 1 confirmed, 0 cancelled.
int Run_Modal_Prop_Sheet(DialogDef* def, RegisterPage* page);

// A status box drawn at once on the sheet: a frame of the kind (none for 0 or less; 1 and 2 a thin
// one, above a double one), the inner rectangle filled (unless the fill colour is -10000), the
// text written with the alignment code of pxBTxt (unless null or the text colour is -10000), in
// the font when it is 0 or more.
void Draw_Framed_Text_Box(int x1, int y1, int x2, int y2, const char* text, int alignment, int frame_kind, int font,
                          int text_colour, int fill_colour);

// ----- shared with the register dialogs -------------------------------------------------------

// The screen centre for the next kit dialog (the screen's middle at first).
void _Next_Sheet_Centre(int* x, int* y);
void _Move_Sheet_Centre(int dx, int dy);

// The kit's page state, the last item's box and the hover lists, kept while a dialog runs: a page
// builder that opens a dialog goes on adding to its own page when the dialog has ended.
struct KitStateCopy;
struct KitStateDeleter {
  void operator()(KitStateCopy* copy) const;
};
using KitStateKeeper = std::unique_ptr<KitStateCopy, KitStateDeleter>;
KitStateKeeper _Keep_Kit_State();
void _Restore_Kit_State(const KitStateKeeper& kept);
