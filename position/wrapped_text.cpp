#include "position/wrapped_text.h"

#include "base/print/print_paragraphs.h"
#include "base/widgets/scroll_view.h"
#include "platform/zizuviverav/layout_records.h"
#include "platform/zuzivazevu/graphics.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

int width_limit = 600;

// A piece holds at most this many characters; a longer one is cut as if the width limit had
// been reached.
constexpr std::size_t kPieceMax = 311;

int Printed_Width(const std::string& piece) {
  int xs[4] = {0, 0, 0, 0}, ys[4];
  pxQTxX(piece.c_str(), static_cast<int>(piece.size()), 0, 0, xs, ys);
  return xs[1] - xs[0];
}

// Cuts the text into pieces within the limit; each piece ends with a line break. An empty line
// is a piece of the line break alone.
std::vector<std::string> Cut_Pieces(const char* text, int limit) {
  std::vector<std::string> pieces;
  const std::size_t length = std::strlen(text);
  std::size_t at = 0;
  while (at < length) {
    if (text[at] == '\n') {
      pieces.emplace_back("\n");
      ++at;
      continue;
    }
    std::string piece;
    std::size_t i = at;
    bool complete = false;
    while (i < length) {
      piece += text[i];
      if (Printed_Width(piece) > limit || piece.size() > kPieceMax) {
        piece.pop_back();
        const std::size_t blank = piece.rfind(' ');
        if (blank != std::string::npos) piece.erase(blank + 1);
        if (piece.empty()) piece = text[i];  // not even one character fits: take it alone
        break;
      }
      ++i;
      if (i == length || text[i] == '\n') {
        complete = true;
        break;
      }
    }
    at += piece.size();
    (void)complete;
    if (at < length && text[at] == '\n') ++at;  // the line's own break
    piece += '\n';
    pieces.push_back(piece);
  }
  return pieces;
}

}  // namespace

int Wrapped_Text_Width_Limit() { return width_limit; }

void Print_Wrapped_Text(std::FILE* print_list, const char* text) {
  if (!print_list || !text || !*text) return;
  Pop_RFont(4096);
  const std::vector<std::string> pieces = Cut_Pieces(text, width_limit);
  Push_RFont();
  for (const std::string& piece : pieces) {
    if (piece == "\n")
      Qlt_Printf(print_list, " \n");
    else
      Qlt_Printf(print_list, "%s", piece.c_str());
  }
}

namespace {

bool Worth_Printing(const char* text) {
  return text && *text && std::strcmp(text, " ") != 0 && std::strcmp(text, "\n") != 0;
}

}  // namespace

void Print_Comment_Block(std::FILE* print_list, const char* text) {
  if (!print_list || !Worth_Printing(text)) return;
  QLT_setFlags(print_list, 0x1000000 | 0x8000000 | 512);
  QLT_storeYPosition(print_list, 1);
  std::fprintf(print_list, "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n");
  std::fprintf(print_list, "27 0.0 0.0 %%FONT%%\\UserCommentLogo.ocm\n-1\n");
  QLT_pushMargins(print_list);
  QLT_setMarginsCM(print_list, 1, 1.4f, 0);
  QLT_restoreYPosition(print_list, 1);
  width_limit = 600;
  Pop_RFont(4096);
  Qlt_New_Paragraph();
  Print_Wrapped_Text(print_list, text);
  Qlt_Set_End_Flag();
  Qlt_End_Paragraph(print_list);
  Push_RFont();
  QLT_popMargins(print_list);
  QLT_setYPositionCM(print_list, 4, 0);
  QLT_setFlags(print_list, 0x2000000);
}

void Print_Comment_Paragraph(std::FILE* print_list, const char* text) {
  if (!print_list || !Worth_Printing(text)) return;
  QLT_setFlags(print_list, 0x1000000 | 0x8000000 | 512);
  width_limit = 675;
  Pop_RFont(4096);
  Qlt_New_Paragraph();
  Print_Wrapped_Text(print_list, text);
  Qlt_Set_End_Flag();
  Qlt_End_Paragraph(print_list);
  Push_RFont();
  QLT_setFlags(print_list, 0x2000000);
}

void Add_Wrapped_View_Text(int view, int x, int limit, int* y, const char* text, int font,
                           int colour, int line_step) {
  if (!y || !text) return;
  Pop_RFont(font);
  const std::vector<std::string> pieces = Cut_Pieces(text, limit);
  Push_RFont();
  for (std::string piece : pieces) {
    if (!piece.empty() && piece.back() == '\n') piece.pop_back();
    if (!piece.empty()) Add_View_Text(view, x, *y, piece.c_str(), font, colour, 0);
    *y += line_step;
  }
}
