/*
 * Shows a prop sheet of picture buttons in a row or a column, lets the user choose and returns the
 * editor's result, with -1 for no choice. Run_Menu serves both kinds: it measures the texts, takes
 * the places from a layout function, builds the sheet, runs it and releases what it allocated. The
 * layouts are plain arithmetic relative to the sheet's corner. The mouse place is remembered
 * between calls, one for rows and one for columns.
 */
#include "dialogkit/picture_menus.h"

#include <algorithm>
#include <cstring>

#include "base/envlib/checked_memory.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/input.h"

namespace {

// The mouse offsets from the sheet's corner at which the previous choice of each menu was made;
// 0 stands for "none yet" and is replaced by the default.
struct MouseOffset {
  int x = 0, y = 0;
};
// Shared by all menus of the same kind, whatever their pictures or size.
MouseOffset g_row_offset, g_column_offset;

int Text_Width_In_Current_Font(const char* text) {
  if (!text) return 0;
  int xs[4] = {}, ys[4] = {};
  pxQTxX(text, static_cast<int>(std::strlen(text)), 0, 0, xs, ys);
  return xs[1] - xs[0];
}

void Draw_Text(int x, int y, const char* text) {
  if (text) pxText(x, y, text, static_cast<int>(std::strlen(text)));
}

enum class MenuKind { kRow, kColumn };

int Run_Menu(const PictureMenuDef& menu, MenuKind kind, MouseOffset& offset) {
  const int n = std::max(0, menu.count);
  const int w = menu.picture_width, h = menu.picture_height;
  ButtonPicture picture;
  Init_Button_Picture(&picture, w, h);
  int* handles = static_cast<int*>(Mem_Alloc_Zero(static_cast<std::size_t>(n) * sizeof(int)));
  auto comment = [&](int i) { return menu.comments ? menu.comments[i] : nullptr; };

  Pop_RFont(0);
  const int fh = RFONT_HEIGHT;
  // Measured after Pop_RFont, in the font the title is drawn with; a missing title counts as 0
  // wide.
  const int tw = Text_Width_In_Current_Font(menu.title);
  PictureMenuLayout layout;
  if (kind == MenuKind::kRow) {
    layout = Row_Menu_Layout(fh, tw, w, h, n);
  } else {
    int* label_widths = static_cast<int*>(Mem_Alloc_Zero(static_cast<std::size_t>(n) * sizeof(int)));
    for (int i = 0; i < n; ++i) label_widths[i] = Text_Width_In_Current_Font(comment(i));
    layout = Column_Menu_Layout(fh, tw, w, h, n, label_widths);
    Mem_Free_Null(&label_widths);
  }
  int x1 = menu.sheet_x, y1 = menu.sheet_y, x2 = menu.sheet_x + layout.width,
      y2 = menu.sheet_y + layout.height;
  // Takes the corners by address and may move them, so everything below is placed from x1 and y1
  // and no longer from menu.sheet_x and sheet_y.
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  _Animate_Zoom_Frame(menu.start_x, menu.start_y, menu.start_x + layout.width / 2,
                      menu.start_y + layout.height / 2, x1, y1, x2, y2);

  Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, "", n, 0);
  pxFgc(BLACK_CI);
  if (kind == MenuKind::kRow) {
    Draw_Text(x1 + layout.title_x, y1 + layout.title_y, menu.title);
    // The same title one pixel aside makes it look bold.
    Draw_Text(x1 + layout.title_x - 1, y1 + layout.title_y, menu.title);
    // A row draws no text after its title, so it calls Push_RFont here. A column still needs the
    // font for its labels and does so at the end; exactly one of the two calls runs.
    Push_RFont();
  } else {
    Draw_Text(x1 + layout.title_x, y1 + layout.title_y, menu.title);
    Draw_Text(x1 + layout.title_x + 1, y1 + layout.title_y, menu.title);
  }
  for (int i = 0; i < n; ++i) {
    const int bx = x1 + layout.first_button_x + i * layout.step_x;
    const int by = y1 + layout.first_button_y + i * layout.step_y;
    // Buttons are numbered from 1, so a result of 3 means menu.comments[2] and the third picture.
    handles[i] = Add_Single_Button_to_PS(bx, by, 1, i + 1, nullptr, &picture, 0);
    Change_Action_State_PS(handles[i], 0);
    Reset_Button_Frame(handles[i]);
    Set_Comment_to_Button_PS(handles[i], comment(i));
    if (kind == MenuKind::kColumn) {
      pxFgc(BLACK_CI);
      Draw_Text(x1 + 8, by + 1 + (h + fh) / 2, comment(i));
    }
  }
  // One strip carries all the pictures, so it is drawn over the finished buttons, and before the
  // loop that snaps how each button looks.
  pxDrawTransparentDIB(menu.strip_picture, x1 + layout.strip_x1, y1 + layout.strip_y1,
                       x1 + layout.strip_x2, y1 + layout.strip_y2, 201, -1, 192, 192, 192);
  for (int i = 0; i < n; ++i) Snap_Colored_Layout_of_Single_Button(handles[i]);
  Add_Escape_Area_to_PS(x1, y1, x2, y2, 1, 99);
  Set_ClickOutsideEvent_to_PS(99);

  const int ox = offset.x != 0 ? offset.x : layout.mouse_x;
  const int oy = offset.y != 0 ? offset.y : layout.mouse_y;
  msStCu(x1 + ox, y1 + oy);
  Activate_Prop_Sheet();
  pxBuff(pxBuff(-1));
  int result = Edit_Prop_Sheet();
  GetKVXMessage(KVX_MSG_RELEASE, nullptr);
  int mx = 0, my = 0;
  msStat(&mx, &my);
  // Kept relative to the corner, so that the mouse lands on the same spot of the sheet when the
  // next menu opens elsewhere. This is stored without regard to the result.
  offset.x = mx - x1;
  offset.y = my - y1;
  // The editor's count + 1 is no choice; so is the end of all input.
  if (result == n + 1 || result == -1) result = -1;
  // The sheet goes first, because its buttons were given the address of picture.
  Undefine_Prop_Sheet();
  Mem_Free_Null(&picture.bits);
  Mem_Free_Null(&handles);
  if (kind == MenuKind::kColumn) Push_RFont();
  return result;
}

// The eye of the visual check: 35 x 20 pixels, 5 bytes a row.
unsigned char kEyeBits[100] = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x3F, 0x00, 0x00, 0x00,
    0x01, 0xFF, 0xF0, 0x00, 0x00, 0x00, 0x00, 0xFC, 0x00, 0x00, 0x00, 0x00, 0x0E, 0x00, 0x00,
    0x00, 0x00, 0x03, 0x00, 0x00, 0x01, 0xFF, 0x83, 0xC0, 0x00, 0x03, 0x00, 0x00, 0xF0, 0x00,
    0x06, 0xFF, 0x80, 0x38, 0x00, 0x07, 0xEF, 0xE0, 0x00, 0x00, 0x07, 0xEF, 0xF8, 0x00, 0x00,
    0x03, 0xAD, 0xCC, 0x00, 0x00, 0x01, 0x8F, 0xC6, 0x00, 0x00, 0x00, 0xC7, 0x83, 0x00, 0x00,
    0x00, 0x30, 0x01, 0x80, 0x00, 0x00, 0x0F, 0x00, 0x40, 0x00, 0x00, 0x00, 0xFF, 0xC0, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
const ButtonPicture kEye{35, 20, 5, kEyeBits};

}  // namespace

PictureMenuLayout Row_Menu_Layout(int font_height, int title_width, int width, int height, int count) {
  PictureMenuLayout l{};
  // Gaps of 5 lie between the pictures: 4 pictures of 32 take 143, and the sheet is then 159 wide.
  // A title of 200 makes it 216 instead, with the pictures centred from m0 = 36.
  const int buttons = count * width + 5 * (count - 1);
  int m0;
  if (title_width > buttons + 16) {
    l.width = title_width + 16;
    l.title_x = 8;
    m0 = (l.width - buttons) / 2;
    // The button starts one pixel before its picture; strip_x1 adds that pixel again.
    l.first_button_x = m0 - 1;
  } else {
    l.width = buttons + 16;
    l.title_x = (l.width - title_width) / 2;
    l.first_button_x = 7;
    m0 = 8;
  }
  l.height = font_height + height + 20;
  l.first_button_y = font_height + 12;
  l.title_y = font_height + 6;
  l.step_x = width + 5;
  l.step_y = 0;
  l.strip_x1 = l.first_button_x + 1;
  l.strip_y1 = l.first_button_y + 1;
  // The strip has a gap of 5 behind the last picture too: 4 pictures of 32 make it 148 wide,
  // against 143 for the buttons.
  l.strip_x2 = l.first_button_x + count * (width + 5) + 1;
  l.strip_y2 = l.first_button_y + height + 1;
  l.mouse_x = width / 2 + m0;
  l.mouse_y = height / 2 + l.first_button_y;
  return l;
}

PictureMenuLayout Column_Menu_Layout(int font_height, int title_width, int width, int height, int count,
                                     const int* label_widths) {
  PictureMenuLayout l{};
  l.width = title_width > width + 16 ? title_width + 16 : width + 16;
  // 21 is the left margin of 8, a gap of 5 and the right margin of 8: a label of 90 beside a
  // picture of 32 needs 143. Without label widths the title and the picture decide.
  for (int i = 0; i < count && label_widths; ++i)
    l.width = std::max(l.width, width + label_widths[i] + 21);
  // Three pictures of 32 with a font height of 16 give 142: the last button ends at 134, and 8
  // remain below it.
  l.height = count * height + font_height + 12 + 5 * (count - 1) + 8;
  l.first_button_x = l.width - 8 - width;
  l.first_button_y = font_height + 12;
  l.step_x = 0;
  l.step_y = height + 5;
  l.title_x = 8;
  l.title_y = font_height + 6;
  l.strip_x1 = l.width - 8 - width + 1;
  l.strip_y1 = l.first_button_y + 1;
  l.strip_x2 = l.width - 8 + 1;
  l.strip_y2 = l.first_button_y + count * (height + 5) + 1;
  l.mouse_x = width / 2 + 8;
  l.mouse_y = height / 2 + l.first_button_y;
  return l;
}

int Popup_Picture_Menu_Row(PictureMenuDef menu) { return Run_Menu(menu, MenuKind::kRow, g_row_offset); }

int Popup_Picture_Menu_Column(PictureMenuDef menu) {
  return Run_Menu(menu, MenuKind::kColumn, g_column_offset);
}

// Adds the button to the sheet the caller has defined. The picture is the shared kEye, so there is
// nothing to free afterwards.
int Add_Visual_Check_Button(int x, int y, int member) {
  const int button = Add_Single_Button_to_PS(x, y, 1, member, nullptr, &kEye, 0);
  Reset_Button_Frame(button);
  Set_Comment_to_Button_PS(button, "optische Kontrolle");
  return button;
}

int Init_Button_Picture(ButtonPicture* picture, int width, int height) {
  picture->width = width;
  picture->height = height;
  picture->bytes_per_row = 0;
  const int bytes = width > 0 ? (width + 7) / 8 : 0;
  // The caller owns these bits and has to free them, as Run_Menu does once its sheet is gone.
  picture->bits = static_cast<unsigned char*>(Mem_Alloc_Zero(static_cast<std::size_t>(bytes)));
  return 0;
}

void _Animate_Zoom_Frame(int sx1, int sy1, int sx2, int sy2, int ex1, int ey1, int ex2, int ey2) {
  int saved = 0;
  pxQFgc(&saved);
  pxFgc(1);
  pxSBop(3);
  // Goes from start to end in sixths, cut to whole pixels: from 100 to 160, step 0 gives 100, step
  // 2 gives 120 and step 6 gives 160.
  auto at = [](int start, int end, int i) {
    return static_cast<int>(static_cast<float>(start) +
                            static_cast<float>(i) * static_cast<float>(end - start) * 0.16666667f);
  };
  for (int i = 0; i <= 6; ++i) {
    const int x1 = at(sx1, ex1, i), y1 = at(sy1, ey1, i), x2 = at(sx2, ex2, i), y2 = at(sy2, ey2, i);
    // The first pass is flushed and held for a moment so that the frame is seen; the second draws
    // the same four lines again before the next frame.
    for (int pass = 0; pass < 2; ++pass) {
      pxLine(x1, y1, x2, y1);
      pxLine(x2, y1, x2, y2);
      pxLine(x2, y2, x1, y2);
      pxLine(x1, y2, x1, y1);
      if (pass == 0) {
        pxFlsh();
        KVXSleep(10);
      }
    }
  }
  // The colour returns to the one found on entry, while the drawing mode is set to 0 whatever it
  // was before.
  pxFgc(saved);
  pxSBop(0);
}
