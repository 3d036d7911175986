// The items of a scroll view: adders, modifiers of the item added last, and freeing.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "base/widgets/scroll_view.h"
#include "base/widgets/text_box_editor.h"
#include "base/widgets/view_internal.h"
#include "platform/zuzivazevu/graphics.h"

namespace {

// Flag bits that callers add to the font argument. Take_Text_Style and Take_Bold_Style turn them
// into item.style and clear them, so font 0x10003 becomes font 3 with style 1.
constexpr int kBoldBit = 0x10000;
constexpr int kHaloBit = 0x20000;
constexpr int kFaintHaloBit = 0x40000;
// Longest field text in bytes, without the terminating null; a buffer for it needs one byte more.
constexpr int kMaxFieldText = 511;

ScrollViewSlot* Usable(int view) {
  ScrollViewSlot* s = Scroll_View_Slot(view);
  return s;
}

// Grows the content extent to at least (w, h).
void Grow(ScrollViewSlot& s, int w, int h) {
  // An item nearer the origin leaves the extent alone: with a width of 300, an item reaching to
  // 120 changes nothing.
  s.content_width = std::max(s.content_width, w);
  s.content_height = std::max(s.content_height, h);
}

// A new item of the kind at the end of the view's list, or null.
ViewItem* Append(ScrollViewSlot& s, int kind) {
  // The nothrow form gives null when memory runs out, and the links are set only afterwards, so a
  // failed call leaves the list as it was.
  auto* item = new (std::nothrow) ViewItem;
  if (!item) return nullptr;
  item->kind = kind;
  // A null last_item stands for an empty list, in which case the new item is the head as well.
  // Whoever removes items has to keep that true.
  if (s.last_item)
    s.last_item->next = item;
  else
    s.first_item = item;
  s.last_item = item;
  return item;
}

// Gives the item added last only if its kind is one of those asked for. A modifier called on an
// empty view, or after an item of another kind, therefore does nothing. The default -1 fills the
// places a caller does not need.
ViewItem* Last_Of_Kind(int view, int kind_a, int kind_b = -1, int kind_c = -1, int kind_d = -1) {
  ScrollViewSlot* s = Usable(view);
  if (!s || !s->last_item) return nullptr;
  const int k = s->last_item->kind;
  return k == kind_a || k == kind_b || k == kind_c || k == kind_d ? s->last_item : nullptr;
}

// The item gets its own copy, so the caller's text may change or go after the call. Null becomes
// an empty text; where that difference matters, has_text2 records it.
std::string Copy_Of(const char* text) { return text ? std::string(text) : std::string(); }

// Plain texts know bold and two halos; the halos win over bold.
void Take_Text_Style(ViewItem& item, int font) {
  // Only one style is kept, and the order of the tests decides which: font 0x30005 carries bold
  // and the first halo and gives style 2 with font 5. Without a flag the style keeps its initial
  // value.
  if (font & kHaloBit)
    item.style = 2;
  else if (font & kFaintHaloBit)
    item.style = 3;
  else if (font & kBoldBit)
    item.style = 1;
  item.font = font & ~(kBoldBit | kHaloBit | kFaintHaloBit);
}

// The other text kinds know bold only.
void Take_Bold_Style(ViewItem& item, int font) {
  if (font & kBoldBit) item.style = 1;
  item.font = font & ~kBoldBit;
}

// The corners are stored as given, not sorted, so code that needs the far edge has to take the
// larger of each pair.
void Rectangle_Item(ViewItem& item, int x1, int y1, int x2, int y2) {
  item.x1 = x1;
  item.y1 = y1;
  item.x2 = x2;
  item.y2 = y2;
}

// Extent of the rectangle kinds 3, 4 and 14.
void Grow_By_Rectangle(ScrollViewSlot& s, int x1, int y1, int x2, int y2) {
  // The corners may come in either order: (200, 50) and (20, 80) need an extent of 210 by 90, the
  // far edges plus a margin of 10.
  Grow(s, std::max(x1, x2) + 10, std::max(y1, y2) + 10);
}

// A new item of a text-bearing kind at (x, y) with its text, colour and the bold style of the font;
// null when the view has no room.
ViewItem* Append_Labelled(ScrollViewSlot& s, int kind, int x, int y, const char* text, int font,
                          int colour) {
  // The item is already in the list when it is returned. The caller still has to fill the fields
  // of its kind and grow the extent, for which text and font are ready to be measured.
  ViewItem* item = Append(s, kind);
  if (!item) return nullptr;
  item->text = Copy_Of(text);
  item->colour = colour;
  item->x1 = x;
  item->y1 = y;
  Take_Bold_Style(*item, font);
  return item;
}

// Corrects the caller's own variable: with 5 entries, -1 and 5 become 0 while 4 stays. A null
// selection is skipped.
int Selection_In_Range(int* selection, int count) {
  if (selection && (*selection < 0 || *selection >= count)) *selection = 0;
  return 0;
}

}  // namespace

namespace view_detail {

void Free_View_Item(ViewItem* item) {
  if (!item) return;
  // The item owns its editor through a bare pointer, so the editor has to go before the item does.
  // Values, buffers and pictures handed in by the caller are not freed here.
  if (item->editor) Free_Text_Box_Editor(item->editor);
  delete item;
}

}  // namespace view_detail

void Add_View_Text(int view, int x, int y, const char* text, int font, int colour, int alignment) {
  ScrollViewSlot* s = Usable(view);
  if (!s) return;
  ViewItem* item = Append(*s, kViewText);
  if (!item) return;
  item->text = Copy_Of(text);
  item->colour = colour;
  Take_Text_Style(*item, font);
  // Measured only after Take_Text_Style, because the width needs the font without its flag bits.
  const int w = view_detail::Width_In_Font(item->text, item->font);
  // With alignment 1 the given x is the right end of the text: x 200 and a width of 60 store 140,
  // and the extent below becomes 140 + 60 + 10 = 210.
  if (alignment == 1) x -= w;
  item->x1 = x;
  item->y1 = y;
  Grow(*s, x + w + 10, y + 10);
}

void Add_View_Line(int view, int x1, int y1, int x2, int y2, int colour) {
  ScrollViewSlot* s = Usable(view);
  if (!s) return;
  ViewItem* item = Append(*s, kViewLine);
  if (!item) return;
  Rectangle_Item(*item, x1, y1, x2, y2);
  item->colour = colour;
  Grow_By_Rectangle(*s, x1, y1, x2, y2);
}

void Add_View_Bitmap(int view, const char* file, int x1, int y1, int x2, int y2, int key_colour) {
  ScrollViewSlot* s = Usable(view);
  if (!s) return;
  ViewItem* item = Append(*s, kViewBitmap);
  if (!item) return;
  // The meaning of a field depends on the kind: here text holds the file name and colour the key
  // colour.
  item->text = Copy_Of(file);
  Rectangle_Item(*item, x1, y1, x2, y2);
  item->colour = key_colour;
  Grow_By_Rectangle(*s, x1, y1, x2, y2);
}

void Add_View_Drawing_Area(int view, int x1, int y1, int x2, int y2, void* user_data,
                           ViewDrawingFunction function) {
  ScrollViewSlot* s = Usable(view);
  if (!s) return;
  ViewItem* item = Append(*s, kViewDrawingArea);
  if (!item) return;
  Rectangle_Item(*item, x1, y1, x2, y2);
  // Only the pointer is kept, so the data behind it has to live as long as the item.
  item->user_data = user_data;
  item->draw = function;
  Grow_By_Rectangle(*s, x1, y1, x2, y2);
}

void Add_View_Picture(int view, int x, int y, const PictureImage* picture, int colour) {
  ScrollViewSlot* s = Usable(view);
  if (!s || !picture) return;
  ViewItem* item = Append(*s, kViewPicture);
  if (!item) return;
  // The picture is not copied and must outlive the item. Its size is read once, here, so a later
  // change of size would not move the item's corners.
  item->picture = picture;
  item->colour = colour;
  // Both corners lie inside the picture: 32 pixels from x 10 cover 10 to 41. The extent below then
  // reaches 51, ten past the last pixel; its x + 10 term wins only for a picture without width.
  Rectangle_Item(*item, x, y, x + picture->width - 1, y + picture->height - 1);
  Grow(*s, std::max(x + 10, x + picture->width + 9), std::max(y + 10, y + picture->height + 9));
}

void Add_View_Rotated_Text(int view, int x, int y, const char* text, int font, int colour, int angle) {
  ScrollViewSlot* s = Usable(view);
  if (!s) return;
  ViewItem* item = Append_Labelled(*s, kViewRotatedText, x, y, text, font, colour);
  if (!item) return;
  item->own_value = angle;
  // Any angle but 90, 180 and 270 gives direction 0, and the text is then measured as a horizontal
  // one.
  item->direction = angle == 90 ? 256 : angle == 180 ? 512 : angle == 270 ? 1024 : 0;
  const int w = view_detail::Width_In_Font(item->text, item->font);
  // The text's length counts only where it runs away from the origin: to the right for direction
  // 0, downwards for 1024. For the other two directions the start point with its margin is enough.
  if (item->direction == 0)
    Grow(*s, x + w + 10, y + 10);
  else if (item->direction == 1024)
    Grow(*s, x + 10, y + w + 10);
  else
    Grow(*s, x + 10, y + 10);
}

void Add_View_Check_Box(int view, int x, int y, const char* label, int font, int colour, int* value,
                        int* enable) {
  ScrollViewSlot* s = Usable(view);
  if (!s) return;
  ViewItem* item = Append_Labelled(*s, kViewCheckBox, x, y, label, font, colour);
  if (!item) return;
  item->value = value;
  item->enable = enable;
  Grow(*s, x + view_detail::Width_In_Font(item->text, item->font) + 10, y + 10);
}

void Add_View_Radio_Button(int view, int x, int y, const char* label, int font, int colour, int own_value,
                           int* target, int* enable) {
  ScrollViewSlot* s = Usable(view);
  if (!s) return;
  ViewItem* item = Append_Labelled(*s, kViewRadioButton, x, y, label, font, colour);
  if (!item) return;
  item->own_value = own_value;
  item->value = target;
  item->enable = enable;
  Grow(*s, x + view_detail::Width_In_Font(item->text, item->font) + 10, y + 10);
}

void Add_View_Text_Link(int view, int x, int y, const char* text, int font, int colour, int alignment,
                        int highlight_colour, int value, int* target) {
  ScrollViewSlot* s = Usable(view);
  if (!s) return;
  ViewItem* item = Append(*s, kViewTextLink);
  if (!item) return;
  item->text = Copy_Of(text);
  item->colour = colour;
  item->alt_colour = highlight_colour;
  item->own_value = value;
  item->value = target;
  // The font has to be stripped before the width is taken, and the width is needed before x is
  // stored, since alignment 1 makes x the right end.
  Take_Bold_Style(*item, font);
  const int w = view_detail::Width_In_Font(item->text, item->font);
  if (alignment == 1) x -= w;
  item->x1 = x;
  item->y1 = y;
  Grow(*s, x + w + 10, y + 10);
}

void Add_View_Number_Field(int view, int x, int y, double* value, const char* format, int font, int colour,
                           int* enable) {
  ScrollViewSlot* s = Usable(view);
  // Refused before anything is appended, so the list never gets a number field without a value
  // behind it.
  if (!s || !value) return;
  ViewItem* item = Append_Labelled(*s, kViewNumberField, x, y, format, font, colour);
  if (!item) return;
  item->number = value;
  item->enable = enable;
  // This bit is cleared for number and text fields alike, before the font is used for measuring.
  item->font &= ~0x1000;
  char buffer[kMaxFieldText + 1];
  // A trial print of 0.0 fixes the field's width in characters: "%8.2f" gives 8, "%.2f" gives 4.
  // The format must therefore take exactly one double.
  const int n = std::snprintf(buffer, sizeof buffer, item->text.c_str(), 0.0);
  // snprintf returns the full length even when the buffer was too small, and a negative number on
  // failure; the clamp brings both into range. This must come before Number_Field_Text below,
  // which cuts the text to char_width.
  item->char_width = std::clamp(n, 0, kMaxFieldText);
  Grow(*s, x + view_detail::Width_In_Font(view_detail::Number_Field_Text(*item), item->font) + 10, y + 10);
}

void Add_View_Filled_Rectangle(int view, int x1, int y1, int x2, int y2, int colour) {
  ScrollViewSlot* s = Usable(view);
  if (!s) return;
  ViewItem* item = Append(*s, kViewFilledRectangle);
  if (!item) return;
  Rectangle_Item(*item, x1, y1, x2, y2);
  item->colour = colour;
  Grow(*s, std::max(x1, x2), std::max(y1, y2));
}

void Add_View_Frame(int view, int x1, int y1, int x2, int y2, int colour) {
  Add_View_Filled_Rectangle(view, x1, y1, x2, y2, colour);
}

void Add_View_Hot_Spot(int view, int x1, int y1, int x2, int y2, int value, int* target) {
  ScrollViewSlot* s = Usable(view);
  if (!s) return;
  ViewItem* item = Append(*s, kViewHotSpot);
  if (!item) return;
  Rectangle_Item(*item, x1, y1, x2, y2);
  item->own_value = value;
  item->value = target;
  Grow(*s, x2 + 10, y2 + 10);
}

void Mark_View_Items(int view, int id) {
  ScrollViewSlot* s = Usable(view);
  if (!s) return;
  // The mark is a list item that holds just the id and leaves the extent alone. It also becomes
  // the last item, so modifiers no longer reach the item before it.
  if (ViewItem* item = Append(*s, kViewGroupMark)) item->own_value = id;
}

void Add_View_Icon(int view, const TreeViewImage* image, int x1, int y1, int x2, int y2, int colour) {
  ScrollViewSlot* s = Usable(view);
  if (!s) return;
  ViewItem* item = Append(*s, kViewIcon);
  if (!item) return;
  item->image = image;
  Rectangle_Item(*item, x1, y1, x2, y2);
  item->colour = colour;
  Grow_By_Rectangle(*s, x1, y1, x2, y2);
}

void Add_View_Text_Field(int view, int x, int y, char* buffer, int font, int colour, int* enable) {
  ScrollViewSlot* s = Usable(view);
  if (!s || !buffer) return;
  ViewItem* item = Append(*s, kViewTextField);
  if (!item) return;
  // The field works on the caller's buffer, not on a copy, so the buffer has to outlive the item.
  item->buffer = buffer;
  item->colour = colour;
  item->x1 = x;
  item->y1 = y;
  item->enable = enable;
  Take_Bold_Style(*item, font);
  item->font &= ~0x1000;
  // The text standing in the buffer now sets the size of the field: six characters, blanks
  // included, give a field of six. Callers wanting a wider field have to pad the buffer before the
  // call.
  const int length = static_cast<int>(strnlen(buffer, kMaxFieldText));
  item->char_width = length;
  item->max_length = length;
  Grow(*s, x + view_detail::Width_In_Font(view_detail::Text_Field_Text(*item), item->font) + 10, y + 10);
}

void Add_View_Option_List(int view, int x, int y, const ListOption* options, int font, int width_in_chars,
                          int count, int* selection, int* enable) {
  ScrollViewSlot* s = Usable(view);
  if (!s) return;
  ViewItem* item = Append(*s, kViewOptionList);
  if (!item) return;
  if (options && count > 0) {
    // The entries are copied, so the caller's array may go after the call. options points into
    // that copy, which must not be resized afterwards or the pointer would dangle.
    item->option_copy.assign(options, options + count);
    item->options = item->option_copy.data();
  }
  item->x1 = x;
  item->y1 = y;
  item->count = std::max(0, count);
  item->value = selection;
  item->enable = enable;
  Take_Bold_Style(*item, font);
  item->char_width = width_in_chars;
  // The character cell of the fixed font.
  Pop_RFont(0);
  const int cell = RFONT_WIDTH;
  Push_RFont();
  // Width in pixels from characters: 20 characters with a cell of 8 give 160.
  item->pixel_width = width_in_chars * cell;
  Selection_In_Range(selection, item->count);
  Grow(*s, x + item->pixel_width + 10, y + 10);
}

void Add_View_Bitmap_List(int view, int x, int y, const char* file, int cell_width, int cell_height,
                          int count, int spare, int* selection, int* enable) {
  ScrollViewSlot* s = Usable(view);
  if (!s) return;
  ViewItem* item = Append(*s, kViewBitmapList);
  if (!item) return;
  item->text = Copy_Of(file);
  item->x1 = x;
  item->y1 = y;
  item->cell_width = cell_width;
  item->cell_height = cell_height;
  item->count = std::max(0, count);
  item->spare = spare;
  item->value = selection;
  item->enable = enable;
  Selection_In_Range(selection, item->count);
  Grow(*s, x + cell_width + 31, y + cell_height + 16);
}

void Add_View_Bitmap_Button(int view, int x, int y, int width, int height, const char* file, int source_row,
                            int key_colour, int cursor, const char* tooltip, int id, int* target,
                            int* enable) {
  ScrollViewSlot* s = Usable(view);
  if (!s) return;
  ViewItem* item = Append(*s, kViewBitmapButton);
  if (!item) return;
  item->text = Copy_Of(file);
  // Tells a missing tooltip from an empty one, since Copy_Of turns both into an empty text.
  item->has_text2 = tooltip != nullptr;
  item->text2 = Copy_Of(tooltip);
  Rectangle_Item(*item, x, y, x + width, y + height);
  item->source_row = source_row;
  item->colour = key_colour;
  item->cursor = cursor;
  item->own_value = id;
  item->value = target;
  item->enable = enable;
  // The larger edge is taken so that a negative width or height still leaves the start point
  // inside the extent. No margin is added.
  Grow(*s, std::max(x, x + width), std::max(y, y + height));
}

void Add_View_Text_Box(int view, int x1, int y1, int x2, int y2, char* buffer, int max_length,
                       int text_colour, int background_colour, int frame, int* enable) {
  ScrollViewSlot* s = Usable(view);
  if (!s || !buffer) return;
  // The editor is made first, so that a failure here leaves no half-built item in the list. Until
  // the item takes it over, this function has to free it itself, as it does when Append fails.
  TextBoxEditor* editor = New_Text_Box_Editor(nullptr, buffer, max_length);
  if (!editor) return;
  ViewItem* item = Append(*s, kViewTextBox);
  if (!item) {
    Free_Text_Box_Editor(editor);
    return;
  }
  // Item and editor point at each other, but ownership runs one way: Free_View_Item frees the
  // editor through item->editor.
  editor->item = item;
  item->editor = editor;
  item->buffer = buffer;
  Rectangle_Item(*item, x1, y1, x2, y2);
  item->max_length = max_length;
  item->colour = text_colour;
  item->alt_colour = background_colour;
  item->frame = frame;
  item->enable = enable;
  Grow(*s, x2 + 4, y2 + 4);
}

// ----- modifiers of the item added last -----------------------------------------------------

void Pin_View_Bitmap(int view) {
  if (ViewItem* item = Last_Of_Kind(view, kViewBitmap)) item->pinned = 1;
}

void Set_Check_Images(int view, const TreeViewImage* image_on, const TreeViewImage* image_off) {
  if (ViewItem* item = Last_Of_Kind(view, kViewCheckBox, kViewRadioButton)) {
    // Both images are kept as pointers and must outlive the item.
    item->image = image_on;
    item->image_off = image_off;
  }
}

void Set_Hot_Spot_Cursor(int view, int cursor) {
  if (ViewItem* item = Last_Of_Kind(view, kViewHotSpot)) item->cursor = cursor;
}

void Set_Hot_Spot_Tooltip(int view, const char* text, int font, int colour, int mode) {
  ViewItem* item = Last_Of_Kind(view, kViewHotSpot);
  if (!item) return;
  item->has_text2 = text != nullptr;
  item->text2 = Copy_Of(text);
  item->tooltip_font = font;
  item->tooltip_colour = colour;
  item->tooltip_mode = mode;
}

void Limit_Text_Field_Length(int view, int n) {
  if (ViewItem* item = Last_Of_Kind(view, kViewTextField))
    item->max_length = std::max(0, std::min(n, item->char_width));
}

void Set_Field_Disabled_Text(int view, const char* text) {
  ViewItem* item = Last_Of_Kind(view, kViewNumberField, kViewTextField);
  if (!item) return;
  item->has_text2 = text != nullptr;
  item->text2 = Copy_Of(text);
  if (item->text2.size() > static_cast<std::size_t>(kMaxFieldText)) item->text2.resize(kMaxFieldText);
}

void Set_Item_Change_Callback(int view, ViewNumberCallback callback) {
  if (ViewItem* item = Last_Of_Kind(view, kViewNumberField)) item->number_callback = callback;
}

// The type of the callback picks the overload: number fields take the other one, the four kinds
// that hold a choice take this one.
void Set_Item_Change_Callback(int view, ViewChoiceCallback callback) {
  if (ViewItem* item = Last_Of_Kind(view, kViewCheckBox, kViewRadioButton, kViewOptionList, kViewBitmapList))
    item->choice_callback = callback;
}

void Set_Text_Box_Font(int view, int font) {
  ViewItem* item = Last_Of_Kind(view, kViewTextBox);
  // A text box keeps its font in the editor, not in the item, and the number is passed on with any
  // flag bits still in it.
  if (item && item->editor) item->editor->font = font;
}

void Delete_View_Items_From_Mark(int view, int id) {
  ScrollViewSlot* s = Usable(view);
  if (!s) return;
  ViewItem* before = nullptr;
  ViewItem* mark = s->first_item;
  // Finds the first mark with this id, with before trailing one item behind. If the id was set
  // twice, the later mark goes too, as everything from the first one on is freed.
  while (mark && !(mark->kind == kViewGroupMark && mark->own_value == id)) {
    before = mark;
    mark = mark->next;
  }
  // An unknown id leaves the list untouched.
  if (!mark) return;
  while (mark) {
    // The link has to be read before the item is freed.
    ViewItem* next = mark->next;
    view_detail::Free_View_Item(mark);
    mark = next;
  }
  // No item before the mark means the mark was the head, and the list is now empty.
  if (before)
    before->next = nullptr;
  else
    s->first_item = nullptr;
  // Without this, last_item would point at freed memory, and the next Append or modifier would use
  // it. With items A, B, mark 7 and C, deleting from 7 leaves B as the last; an emptied list gets
  // null, as Append expects.
  s->last_item = before;
}
