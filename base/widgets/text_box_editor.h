// The text box: the one multi-line editor of the widget layer (view item kind 19). It shows the
// caller's text with word wrap and lets the user place a cursor, select with the mouse, type,
// delete, use the clipboard and insert special characters until a click outside the box. It
// edits the caller's buffer in place.
//
// The buffer holds at least maximum length + 1 bytes and is zero behind the text; by convention
// the text ends with a newline, and the cursor never passes that last character, so typing at
// the end inserts before it. Text positions are byte offsets into the buffer; -1 stands for none.
//
// Geometry: display line k (counting from the first line shown) has its base line at
// y1 + 16 + 14 k; the text starts at x1 + 7; (y2 - y1 - 22) / 14 lines are visible.
#pragma once

#include <vector>

struct ViewItem;

struct TextBoxEditor {
  int cursor_x = 0, cursor_y = 0;      // where the cursor line was last drawn; x 0: none drawn
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the box on the screen while it is edited
  int font = 0x1003;
  int background = 0;
  int text_colour = 0;
  int max_length = 0;
  int length = 0;
  int visible_lines = 0;
  int first_line = 0;
  // Start of every display line and, last, the position of the text's end.
  std::vector<int> lines;
  int cursor = 0;
  char* text = nullptr;
  int selection_start = -1, selection_end = -1;
  ViewItem* item = nullptr;
};

// A new editor on the buffer (font 0x1003, nothing selected); null when it cannot be had.
TextBoxEditor* New_Text_Box_Editor(ViewItem* item, char* buffer, int max_length);
void Free_Text_Box_Editor(TextBoxEditor* editor);

// Breaks the text into display lines for a box of the given width (the editor's font is the
// current font while it runs).
void Layout_Text_Box_Lines(TextBoxEditor* editor, int box_width);
// Lays the box out and draws it into the screen rectangle: background, text, selection.
void Draw_Text_Box(TextBoxEditor* editor, int x1, int y1, int x2, int y2);

// The edit mode, run by the edit step for a click inside the box (the box's screen rectangle
// and the view's screen rectangle); returns when the user clicks outside the box.
void Run_Text_Box_Edit_Mode(TextBoxEditor* editor, int x1, int y1, int x2, int y2, int view_x1, int view_y1,
                            int view_x2, int view_y2);

// The editor being edited, or null.
TextBoxEditor* Current_Text_Box();
