/*
 * Cuts a message line at its markup bytes and adds the pieces from left to right as labels on the
 * current page. Plain and Segment move x on by the width each label returns, so the next piece
 * starts where the last one ended. The line is cut at the same places as in Markup_Text_Width, so
 * a change of the syntax concerns both.
 */
#include "dialogkit/message_window.h"

#include <cctype>
#include <string>

#include "base/envlib/bounded_int.h"
#include "dialogkit/kit_page.h"
#include "dialogkit/labels.h"

namespace {

constexpr char kMarkup = '\xCE';

// A plain piece of the line; x moves behind it.
void Plain(int* x, int y, const std::string& piece) {
  if (piece.empty()) return;
  int on = 1;
  *x += Add_Label(*x, y, piece.c_str(), &on);
}

void Segment(int* x, int y, char command, const std::string& rest) {
  int on = 1;
  if (command == 'C') {
    const int colour = Get_Page_Text_Colour();
    int index = 0;
    // When no number can be read the page colour stays, and the text behind the blank is still
    // drawn.
    if (Parse_Int_Field(rest.c_str(), &index, nullptr, nullptr)) Set_Page_Text_Colour(index);
    const std::size_t blank = rest.find(' ');
    if (blank != std::string::npos && blank + 1 < rest.size()) *x += Add_Label(*x, y, rest.c_str() + blank + 1, &on);
    // Add_Label draws in the page colour, so the colour is changed only for this segment.
    Set_Page_Text_Colour(colour);
  } else if (command == 'B' && !rest.empty()) {
    *x += Add_Shadow_Label(*x, y, rest.c_str(), &on);
  }
}

}  // namespace

void _Draw_Markup_Line(int x, int y, const char* text) {
  if (!text) return;
  const std::string line = text;
  std::size_t at = 0;
  for (;;) {
    const std::size_t mark = line.find(kMarkup, at);
    if (mark == std::string::npos) {
      Plain(&x, y, line.substr(at));
      return;
    }
    Plain(&x, y, line.substr(at, mark - at));
    if (mark + 1 >= line.size()) return;
    const char command = static_cast<char>(std::toupper(static_cast<unsigned char>(line[mark + 1])));
    const std::size_t closing = line.find(kMarkup, mark + 2);
    Segment(&x, y, command, line.substr(mark + 2, closing == std::string::npos ? std::string::npos : closing - mark - 2));
    if (closing == std::string::npos || closing + 2 >= line.size()) return;
    at = closing + 2;
  }
}

int Paint_Message_Line(int x, int y, int font, const char* text) {
  if (Kit_Page.view < 0) return 0;
  // The font stays set on the page after the line is drawn.
  Set_Page_Font(font);
  _Draw_Markup_Line(x, y, text);
  return 1;
}
