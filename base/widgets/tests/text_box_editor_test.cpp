// The text box editor: keys, clipboard and line breaking, played by headless scripts.
#include "base/widgets/text_box_editor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/envlib/text_serialise.h"
#include "base/widgets/scroll_view.h"
#include "base/widgets/tests/view_fixture.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/input.h"

namespace {

using TextBox = ViewPage;

// The box at content (20, 20)-(300, 120) lies on the screen at (40, 40)-(320, 140); its first
// line has its base line at y 56.
void Add_Box(int view, char* buffer, int max_length) {
  Add_View_Text_Box(view, 20, 20, 300, 120, buffer, max_length, 0, Nearest_RGB_Color(255, 255, 255), 1,
                    nullptr);
  Set_Text_Box_Font(view, 0);
}

TEST_F(TextBox, TypingAtTheEndGoesBeforeTheFinalLineFeed) {
  Open(
      "click 60 52\nkey End\ntype d\nkey Delete\nclick 500 300\n"
      "click 60 52\nkey Ctrl+A\nkey Backspace\nclick 500 300\n");
  char* text = Copy_Text_N("abc\n", 10);
  Add_Box(view_, text, 10);
  Layout_Scroll_View(view_);
  EXPECT_EQ(Step(), 0);  // the text changed, yet the step reports nothing
  EXPECT_STREQ(text, "abcd\n");
  EXPECT_EQ(Step(), 0);
  EXPECT_STREQ(text, "\n");
  // Every byte behind the text is zero again.
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(text[i], '\0') << i;
  Free_Text(text);
}

TEST_F(TextBox, PasteStopsAtTheMaximumLength) {
  Open("clipboard 01234567890123456789\nclick 60 52\nkey CtrlHome\nkey Ctrl+V\nclick 500 300\n");
  char* text = Copy_Text_N("Steg\n", 8);  // 5 of 8 characters
  Add_Box(view_, text, 8);
  Layout_Scroll_View(view_);
  EXPECT_EQ(Step(), 0);
  EXPECT_STREQ(text, "012Steg\n");
  Free_Text(text);
}

TEST_F(TextBox, SelectionIsReplacedAndCopied) {
  // Into the box, then drag over "Blech" on the first line (8 pixels a character from x 47),
  // cut it and type over it.
  Open("click 47 52\ndrag 47 52 87 52\nkey Ctrl+X\ntype Platte\nclick 500 300\n");
  char* text = Copy_Text_N("Blech 10\n", 40);
  Add_Box(view_, text, 40);
  Layout_Scroll_View(view_);
  EXPECT_EQ(Step(), 0);
  EXPECT_STREQ(text, "Platte 10\n");
  char clip[64] = {};
  KVXGetClipboardText(clip, sizeof clip);
  EXPECT_STREQ(clip, "Blech");
  Free_Text(text);
}

TEST_F(TextBox, LinesBreakAfterTheLastBlankOrInsideALongWord) {
  Open("");
  // Font 0 measures 8 pixels a character: a box 100 wide holds 10 characters (80 pixels).
  struct Case {
    const char* text;
    std::vector<int> starts;
  };
  const Case cases[] = {
      {"abc\n", {0, 4}},
      {"\n\nx", {0, 1, 2, 3}},
      {"eins zwei drei\n", {0, 10, 15}},     // cut after the blank behind "zwei"
      {"Querschnittswerte\n", {0, 11, 18}},  // no blank: cut after the 11th character
      {"abcdefghij\n", {0, 11}},             // ten characters fit
  };
  for (const Case& c : cases) {
    char* text = Copy_Text_N(c.text, 40);
    TextBoxEditor* editor = New_Text_Box_Editor(nullptr, text, 40);
    editor->font = 0;
    Pop_RFont(0);
    Layout_Text_Box_Lines(editor, 100);
    Push_RFont();
    EXPECT_EQ(editor->lines, c.starts) << c.text;
    Free_Text_Box_Editor(editor);
    Free_Text(text);
  }
}

}  // namespace
