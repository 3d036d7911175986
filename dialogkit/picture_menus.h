// Popup picture menus: small modal sheets that offer a choice among picture buttons, in a row
// under a title or in a column with a label beside each button. The sheet grows out of the point
// where it was opened with a short zoom animation, puts the mouse pointer where the previous
// choice of the same menu was made (at first on a default point), and gives the chosen button's
// number. Beside them the eye button "optische Kontrolle" of the visual check.
#pragma once

#include "platform/zuzivazevu/prop_sheet.h"

struct PictureMenuDef {
  int start_x, start_y;   // screen point from which the zoom animation starts
  int sheet_x, sheet_y;   // the wished top left corner of the sheet
  const char* title;
  int picture_width, picture_height;  // one button
  int count;
  const char* const* comments;  // count texts: tool tips, and the labels of the column menu
  const char* strip_picture;    // bitmap file with the faces of all buttons, side by side for the
                                // row menu, one below the other for the column menu
};

// Where the parts of a menu lie, relative to the sheet's corner.
struct PictureMenuLayout {
  int width, height;
  int title_x, title_y;
  int first_button_x, first_button_y;
  int step_x, step_y;                 // from one button to the next
  int strip_x1, strip_y1, strip_x2, strip_y2;
  int mouse_x, mouse_y;               // default mouse offset
};

// The layouts from the font height, the title's width, the size and number of the pictures and
// (column menu) the widths of the count labels.
PictureMenuLayout Row_Menu_Layout(int font_height, int title_width, int width, int height, int count);
PictureMenuLayout Column_Menu_Layout(int font_height, int title_width, int width, int height, int count,
                                     const int* label_widths);

// The number 1 to count of the chosen button, 99 when the sheet was left through its escape area
// or by a click outside, -1 when no choice was made (the editor's count + 1, or no input can come
// any more).
int Popup_Picture_Menu_Row(PictureMenuDef menu);
int Popup_Picture_Menu_Column(PictureMenuDef menu);

// Adds the eye button with the comment "optische Kontrolle" to the current sheet; gives its handle.
int Add_Visual_Check_Button(int x, int y, int member);

// An empty picture of the size: 0 bytes a row, (width + 7) / 8 zeroed bytes from the checked
// memory (given back with Mem_Free_Null). Gives 0.
int Init_Button_Picture(ButtonPicture* picture, int width, int height);

// Seven outlines moving from the start rectangle to the end rectangle, 10 ms each, each drawn by
// exclusive-or and erased again.
void _Animate_Zoom_Frame(int sx1, int sy1, int sx2, int sy2, int ex1, int ey1, int ex2, int ey2);
