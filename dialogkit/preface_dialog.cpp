/*
 * Lets the user edit a text in a modal sheet and replaces the caller's string only when the sheet
 * is accepted. The editing works on a copy in g_buffer, which the page builder reads, so the
 * buffer must be filled before the sheet runs. Dialog and buffer are shared by all calls, so a
 * second call may not start while one is running.
 */
#include "dialogkit/preface_dialog.h"

#include "base/envlib/checked_memory.h"
#include "base/envlib/text_serialise.h"
#include "base/envlib/text_stream.h"
#include "base/widgets/scroll_view.h"
#include "dialogkit/dialog_levels.h"
#include "dialogkit/modal_sheet.h"
#include "platform/zuzivazevu/graphics.h"

namespace {

constexpr int kPrefaceLength = 5000;

struct PrefaceDialog {
  bool initialised = false;
  DialogDef def;
  RegisterPage page;
};
PrefaceDialog g_dialog;

// The text being edited and its capacity.
struct TextBoxBuffer {
  char* text = nullptr;
  int capacity = 0;
};
TextBoxBuffer g_buffer;

}  // namespace

void _Text_Box_Page(int view, int) {
  // Static because its address is handed to the text box and has to outlive this call.
  static int enabled = 1;
  Add_View_Text_Box(view, 10, 10, 430, 210, g_buffer.text, g_buffer.capacity, BLACK_CI,
                    Nearest_RGB_Color(255, 255, 255), 1, &enabled);
}

int Edit_Preface_Text(char** text) {
  if (!text) return 0;
  PrefaceDialog& d = g_dialog;
  if (!d.initialised) {
    Init_Dialog_Def(&d.def);
    Init_Register_Pages(1, &d.page);
    d.initialised = true;
  }
  g_buffer.capacity = kPrefaceLength;
  // Working on a copy leaves the caller's text untouched when the sheet is cancelled.
  g_buffer.text = Copy_Text_N(*text, kPrefaceLength);
  if (!g_buffer.text) return 0;
  Copy_String_Limited(d.page.label, "Vorbemerkung", sizeof d.page.label);
  d.page.page_builder = _Text_Box_Page;
  d.page.horizontal_slider = 0;
  d.page.vertical_slider = 0;
  Copy_String_Limited(d.def.title, "Vorbemerkung", sizeof d.def.title);
  d.def.content_height = 220;
  d.def.content_width = 440;
  int result = Run_Modal_Prop_Sheet(&d.def, &d.page);
  if (result) {
    // The new string first: a failed copy leaves the caller's text as it was.
    if (char* copy = Mem_Strdup(g_buffer.text)) {
      // The old string is released here, so the caller must pass one that came from the checked
      // memory; afterwards the caller owns the new copy.
      Mem_Free_Null(text);
      *text = copy;
    } else {
      result = 0;
    }
  }
  // The working copy is freed after acceptance and cancelling alike, and the pointer is cleared so
  // that no stale text remains in the shared buffer.
  Free_Text(g_buffer.text);
  g_buffer.text = nullptr;
  return result;
}
