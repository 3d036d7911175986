#include "dialogkit/input_items.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "base/envlib/checked_memory.h"
#include "base/widgets/scroll_view.h"
#include "dialogkit/grade_lists.h"
#include "dialogkit/kit_page.h"
#include "dialogkit/kit_pixels.h"
#include "dialogkit/model_drawing.h"
#include "platform/zuzivazevu/graphics.h"

namespace {

constexpr int kBold = 0x10000;
// Scratch of the padded text input: at most 266 characters and the end.
constexpr int kPaddedScratch = 267;

int Mode_Of(const int* mode) { return mode ? *mode : 1; }
bool No_View() { return Kit_Page.view < 0; }
int Style_Allowance() { return (Kit_Page.font & kKitStyleBits) ? 2 : 0; }

// Width of a radio button or check box with its label.
int Choice_Width(const char* label) {
  if (!*label) return 13;
  const int w = _Kit_Plain_Width(label);
  return (w > 0 ? w + 23 : 20) + Style_Allowance();
}

// The entries of an option list: one block for all lists, grown as needed. The list item keeps
// its own copy of the entries, so the block may move under a list added before.
ListOption* Option_Block(int count) {
  static ListOption* block = nullptr;
  block = static_cast<ListOption*>(Mem_Realloc_Zero(block, static_cast<std::size_t>(count) * sizeof(ListOption), 0));
  return block;
}

const char* Text_At(const char* texts, int stride, int i) { return texts + static_cast<std::ptrdiff_t>(i) * stride; }

}  // namespace

int Add_Text_Input(int x, int y, char* buffer, int, int* mode) {
  if (No_View()) return 0;
  const KitFieldLook look = _Kit_Field_Look(Mode_Of(mode), Kit_Page.text_colour, false);
  Add_View_Text_Field(Kit_Page.view, x + 7, y, buffer, 0, look.colour, look.cell);
  Pop_RFont(0);
  const int w = Markup_Text_Width(buffer);
  Push_RFont();
  const int width = *buffer ? w + 16 : 13;
  Last_Item_Box.left = x;
  Last_Item_Box.top = y - 13;
  Last_Item_Box.right = x + width;
  Last_Item_Box.bottom = y + 5;
  return width;
}

int Add_Padded_Text_Input(int x, int y, char* buffer, int n, int* mode) {
  n = std::clamp(n, 0, kPaddedScratch - 1);
  char scratch[kPaddedScratch];
  std::snprintf(scratch, sizeof scratch, "%-*.*s", n, n, buffer);
  std::memcpy(buffer, scratch, static_cast<std::size_t>(n) + 1);
  return Add_Text_Input(x, y, buffer, 0, mode);
}

int Add_Fixed_Text_Input(int x, int y, char* buffer, int visible, int maximum, int* mode) {
  Add_Padded_Text_Input(x, y, buffer, std::max(visible, maximum), mode);
  Limit_Text_Field_Length(Kit_Page.view, maximum);
  return 8 * maximum + 19;
}

int Add_Radio_Choice(int x, int y, const char* label, int value, int* variable, int* state) {
  if (No_View()) return 0;
  if (!label) label = "";
  const int font = Kit_Page.font | (*variable == value && *state ? kBold : 0);
  const int colour = *state ? Kit_Page.text_colour : Kit_Grey();
  Add_View_Radio_Button(Kit_Page.view, x + 20, y, label, font, colour, value, variable, state);
  const int width = Choice_Width(label);
  Last_Item_Box = {x, y - 13, x + width, y + 5, *state};
  return width;
}

int Choice_List_Width(const char* texts, int stride, int count, int font) {
  int widest = 0;
  for (int i = 0; i < count; ++i) widest = std::max(widest, Label_Width(Text_At(texts, stride, i), font));
  return widest / 8 * 8 + 33;
}

void Add_Bitmap_Hot_Spot(int view, double x, double y, double height, double width, int v, int hm,
                         const char* bitmap, const char* disabled_bitmap, int key_colour, int value,
                         int* variable, int enabled) {
  int x1, y1, x2, y2;
  _Kit_Place_Box(x, y, width, height, v, hm, &x1, &y1, &x2, &y2);
  Last_Item_Box = {x1, y1, x2, y2, enabled};
  if (!enabled) {
    if (disabled_bitmap) Add_View_Bitmap(view, disabled_bitmap, x1, y1, x2, y2, key_colour);
    return;
  }
  if (bitmap) Add_View_Bitmap(view, bitmap, x1, y1, x2, y2, key_colour);
  Add_View_Hot_Spot(view, x1, y1, x2, y2, value, variable);
  Set_Hot_Spot_Cursor(view, 18);
}

namespace {

// The 12 x 12 face of a bitmap radio button or check box over the widget's own.
void Bitmap_Face(int view, int x, int y, bool selected, const char* on, const char* off, const char* on_disabled,
                 const char* off_disabled, int* state) {
  const char* face = *state ? (selected ? on : off) : (selected ? on_disabled : off_disabled);
  if (face) Add_View_Bitmap(view, face, x, y - 10, x + 11, y + 1, WHITE_CI);
  Last_Item_Box = {x, y - 10, x + 12, y + 2, *state};
}

}  // namespace

void Add_Bitmap_Radio_Button(int view, double x, double y, int value, int* variable, const char* on,
                             const char* off, const char* on_disabled, const char* off_disabled, int* state) {
  const int px = _Kit_Trunc(x), py = _Kit_Trunc(y);
  Add_View_Radio_Button(view, px + 20, py, "", 0, WHITE_CI, value, variable, state);
  Bitmap_Face(view, px, py, *variable == value, on, off, on_disabled, off_disabled, state);
}

void Add_Bitmap_Check_Box(int view, double x, double y, int* value, const char* on, const char* off,
                          const char* on_disabled, const char* off_disabled, int* state) {
  const int px = _Kit_Trunc(x), py = _Kit_Trunc(y);
  Add_View_Check_Box(view, px + 20, py, "", 0, WHITE_CI, value, state);
  Bitmap_Face(view, px, py, *value != 0, on, off, on_disabled, off_disabled, state);
}

int Add_Shaded_Check_Box(int x, int y, const char* label, int* value, int* mode) {
  if (No_View()) return 0;
  if (!label) label = "";
  const int m = Mode_Of(mode);
  // The pale background of the kit's sheets gets a white square behind the box.
  const bool backing = (m == 1 || m == -1) && Kit_Page.fill_colour == Nearest_RGB_Color(255, 251, 240);
  const KitFieldLook look = _Kit_Field_Look(m, Kit_Page.text_colour, false);
  const int font = Kit_Page.font | (*value && m ? kBold : 0);
  const int page_fill = Kit_Page.fill_colour;
  if (backing) {
    Kit_Page.fill_colour = Nearest_RGB_Color(255, 255, 255);
    Fill_View_Rectangle(x, y, x + 10, y - 10);
  }
  Add_View_Check_Box(Kit_Page.view, x + 20, y, label, font, look.colour, value, look.cell);
  // A box that is not editable still shows its label in the text colour.
  if (m == -1) Add_View_Text(Kit_Page.view, x + 20, y, label, font, look.colour, 0);
  const int width = Choice_Width(label);
  Kit_Page.fill_colour = page_fill;
  Last_Item_Box = {x, y - 13, x + width, y + 5, m};
  return width;
}

int Add_Choice_List(int x, int y, const char* texts, const int* colours, int stride, int count, int* selection,
                    int* mode) {
  const int m = Mode_Of(mode);
  const bool shade = m == -1;
  if (shade) _Kit_Shade_Colour();
  const KitFieldLook look = _Kit_Field_Look(m, Kit_Page.text_colour, true);
  if (No_View() || count < 1 || stride < 2) return 0;
  if (shade) {
    Kit_Page.fill_colour = Kit_Page.shade_colour;
    Fill_View_Rectangle(x, y + 5, x - 1, y - 13);
  }
  ListOption* options = Option_Block(count);
  int widest = 0;
  for (int i = 0; i < count; ++i) {
    options[i] = {colours ? colours[i] : look.colour, Text_At(texts, stride, i)};
    widest = std::max(widest, Label_Width(options[i].text, Kit_Page.font));
  }
  const int chars = widest / 8;
  Add_View_Option_List(Kit_Page.view, x + 7, y, options, Kit_Page.font, chars, count, selection, look.cell);
  Last_Item_Box = {x, y - 13, x + 8 * chars + 33, y + 5, m};
  return 8 * chars + 33;
}

int Add_Grade_Choice(int x, int y, ChoiceList* list, int* selection, int* mode) {
  if (!list) return 0;
  while (*selection > 0 && *selection < list->count && (list->flags[*selection] & kChoiceSeparator)) --*selection;
  return Add_Choice_List(x, y, list->texts, list->colours, list->text_stride, list->count, selection, mode);
}
