// Message boxes and questions drawn on the screen; the headless screen takes the answers of
// questions from its script.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"
#include "platform/zuzivazevu/input.h"
#include "platform/zuzivazevu/message_box.h"
#include "platform/zuzivazevu/prop_sheet.h"
#include "platform/zuzivazevu/screen_state.h"

namespace {

constexpr int kLine = 16;
constexpr int kYes = 1, kNo = 2;

// A leading "@" centres the line.
std::string Shown(const char* line, bool& centred) {
  std::string s = line ? line : "";
  centred = !s.empty() && s[0] == '@';
  if (centred) s.erase(0, 1);
  return s;
}

struct BoxRect {
  int x1, y1, x2, y2;
};

constexpr int kLineFont = 0x1000, kIndexFont = 0x1002;

int Line_Width(const std::string& line) {
  int width = 0;
  for (const screen::BoxLinePiece& piece : screen::Box_Line_Pieces(line))
    width += screen::Text_Width(piece.text, piece.index ? kIndexFont : kLineFont);
  return width;
}

// A line with its base line at y, its indices two pixels lower.
void Draw_Line(int x, int y, const std::string& line) {
  for (const screen::BoxLinePiece& piece : screen::Box_Line_Pieces(line)) {
    const int font = piece.index ? kIndexFont : kLineFont;
    screen::Draw_Text(x, piece.index ? y + 2 : y, piece.text, font, 0);
    x += screen::Text_Width(piece.text, font);
  }
}

// Defines the box's sheet and draws its lines and symbol.
BoxRect Draw_Box(const MessageBoxContent& box) {
  // Symbol 3 is a question mark in a circle left of the lines.
  const bool question_mark = box.symbol == 3;
  const int text_left = question_mark ? 64 : 20;
  const std::string title = box.title ? box.title : "";
  int width = std::max(220, screen::Text_Width(title, 0x11000) + 40);
  for (int i = 0; i < box.line_count; ++i) {
    bool centred;
    width = std::max(width, Line_Width(Shown(box.lines[i], centred)) + text_left + 20);
  }
  width = std::min(width, NPIXEL_X - 20);
  const int height = std::min(33 + 12 + box.line_count * kLine + 50, NPIXEL_Y - 20);
  const int x1 = (NPIXEL_X - width) / 2, y1 = (NPIXEL_Y - height) / 2;
  const int x2 = x1 + width - 1, y2 = y1 + height - 1;
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title.c_str(), 4, 1);
  for (int i = 0; i < box.line_count && 33 + 12 + (i + 1) * kLine < height - 40; ++i) {
    bool centred;
    const std::string line = Shown(box.lines[i], centred);
    const int w = Line_Width(line);
    const int x = centred ? (x1 + x2 - w) / 2 : x1 + text_left;
    Draw_Line(x, y1 + 33 + 12 + i * kLine + 10, line);
  }
  if (question_mark) {
    const int cx = x1 + 34, cy = y1 + 33 + 28;
    pxFgc(Nearest_RGB_Color(0, 0, 160));
    pxCrcl(cx, cy, 15);
    screen::Draw_Text(cx - screen::Text_Width("?", 0x11000) / 2, cy + 6, "?", 0x11000, 0x0000A0);
  }
  return {x1, y1, x2, y2};
}

int Show_On_Screen(const MessageBoxContent& box) {
  const bool question = box.question != 0;
  int fg;
  pxQFgc(&fg);
  int vx1, vy1, vx2, vy2;
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  Save_Mouse_Position();
  const auto [x1, y1, x2, y2] = Draw_Box(box);
  const int row = y2 - 36;
  int first;
  if (question) {
    const int yes = Add_Single_Button_to_PS((x1 + x2) / 2 - 80, row, 1, kYes, "Ja"_cp, nullptr, 0);
    const int no = Add_Single_Button_to_PS((x1 + x2) / 2 + 30, row, 1, kNo, "Nein"_cp, nullptr, 0);
    Set_Windows_OK_Button(box.default_answer ? kYes : kNo);
    Set_Windows_Break_Button(kNo);
    first = box.default_answer ? yes : no;
  } else {
    first = Add_Single_Button_to_PS((x1 + x2) / 2 - 15, row, 1, kYes, "OK"_cp, nullptr, 0);
    Set_Windows_OK_Button(kYes);
    Set_Windows_Break_Button(kYes);
  }
  Activate_Prop_Sheet();
  Move_Mouse_Cursor_to_Button_of_PS(first, 0, 0);
  int answer = 0;
  if (question) screen::Enter_Question();
  if (Headless_Screen_Active()) {
    // Tests: a question takes its answer from the script; a plain box closes at once.
    if (question) {
      bool yes = false;
      if (!Headless_Answer(&yes)) {
        std::fprintf(stderr, "headless screen: the script holds no answer for the question \"%s\"\n",
                     Cp850_To_Utf8(box.line_count > 0 ? box.lines[0] : "").c_str());
        yes = false;
      }
      answer = yes ? 1 : 0;
    }
  } else {
    for (;;) {
      const int r = Edit_Prop_Sheet();
      if (r == kYes) {
        answer = question ? 1 : 0;
        break;
      }
      if (r == kNo || r == -1) {
        answer = 0;
        break;
      }
    }
  }
  if (question) screen::Leave_Question();
  Undefine_Prop_Sheet();
  Restore_Mouse_Position();
  pxView(vx1, vy1, vx2, vy2);
  pxFgc(fg);
  return answer;
}

}  // namespace

namespace screen {

void Install_Message_Boxes(bool on) {
  Set_Message_Box_Back_End(on ? Show_On_Screen : nullptr);
}

std::vector<BoxLinePiece> Box_Line_Pieces(const std::string& line) {
  std::vector<BoxLinePiece> pieces;
  bool index = false;
  std::string text;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const bool mark = static_cast<unsigned char>(line[i]) == 0xCE && i + 1 < line.size() &&
                      (line[i + 1] == '\\' || line[i + 1] == 'r');
    if (!mark) {
      text += line[i];
      continue;
    }
    if (!text.empty()) pieces.push_back({text, index});
    text.clear();
    index = line[++i] == '\\';
  }
  if (!text.empty()) pieces.push_back({text, index});
  return pieces;
}

bool Draw_Transient_Box(const MessageBoxContent& box) {
  if (!Grafik_Mode_Active()) return false;
  int width = 160;
  for (int i = 0; i < box.line_count; ++i) {
    bool centred;
    width = std::max(width, Line_Width(Shown(box.lines[i], centred)) + 40);
  }
  width = std::min(width, NPIXEL_X - 20);
  const int height = std::min(24 + box.line_count * kLine, NPIXEL_Y - 20);
  const int x1 = (NPIXEL_X - width) / 2, y1 = (NPIXEL_Y - height) / 2;
  const int x2 = x1 + width - 1, y2 = y1 + height - 1;
  int fg;
  pxQFgc(&fg);
  Save_Screen_Rectangle(x1, y1, x2, y2);
  screen::Filled_Framed_Box(x1, y1, x2, y2, GetKVXColor(-1));
  for (int i = 0; i < box.line_count && 12 + (i + 1) * kLine <= height; ++i) {
    bool centred;
    const std::string line = Shown(box.lines[i], centred);
    const int w = Line_Width(line);
    const int x = centred ? (x1 + x2 - w) / 2 : x1 + 20;
    Draw_Line(x, y1 + 12 + i * kLine + 10, line);
  }
  pxFgc(fg);
  pxFlsh();
  return true;
}

void Remove_Transient_Box() {
  Restore_Screen_Rectangle();
  pxFlsh();
}

}  // namespace screen
