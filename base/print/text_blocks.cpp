#include "base/print/text_blocks.h"

#include <cctype>
#include <cstdarg>
#include <cstring>
#include <string>

#include "codepage/codepage.h"
#include "base/print/layout_helpers.h"
#include "base/print/list_output.h"
#include "base/print/print_paragraphs.h"
#include "base/print/text_lists.h"
#include "base/print/print_graphics.h"
#include "base/envlib/versions.h"
#include "platform/zizuviverav/layout_records.h"

// The graphics writer's format level is fixed above 335 in this program, so text blocks, small
// and large texts are always written as paragraphs.
static_assert(Plot_Get_Format_Level() >= 335);

namespace {

constexpr std::size_t kMaxText = 255;
// Qlt_Printf takes texts of up to 999 characters; longer text blocks go in pieces.
constexpr std::size_t kPrintfPiece = 900;
constexpr unsigned char kSquare = 0xFD;
constexpr unsigned char kCube = 0xFA;

int cut_trailing_zeros = 0;

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// Drops the trailing zeros of every number's decimals (and a point left without decimals).
std::string Cut_Trailing_Zeros(const std::string& text) {
  std::string out;
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    const char c = text[i];
    if (c == '.' && i > 0 && i + 1 < n && Is_Digit(text[i - 1]) && Is_Digit(text[i + 1])) {
      std::size_t end = i + 1;
      while (end < n && Is_Digit(text[end])) ++end;
      std::size_t kept = end;
      while (kept > i + 1 && text[kept - 1] == '0') --kept;
      if (kept > i + 1) out.append(text, i, kept - i);
      i = end;
      continue;
    }
    out.push_back(c);
    ++i;
  }
  return out;
}

// "²" and "³" as exponents, the styles open at their place opened again.
std::string Replace_Powers(const std::string& text) {
  static const char* const kStyles[] = {"╬\\"_cp, "╬/"_cp, "╬_"_cp, "╬u"_cp, "╬b"_cp, "╬s"_cp};
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c != kSquare && c != kCube) {
      out.push_back(text[i]);
      continue;
    }
    out += c == kSquare ? "╬/2╬r"_cp : "╬/3╬r"_cp;
    for (const char* style : kStyles)
      if (Is_Markup_Open(text.c_str(), style, static_cast<int>(i))) out += style;
  }
  return out;
}

void Write_Text_Paragraph(std::FILE* list, const std::string& text) {
  for (std::size_t at = 0; at < text.size(); at += kPrintfPiece)
    Qlt_Printf(list, "%s", text.substr(at, kPrintfPiece).c_str());
  if (text.empty() || text.back() != '\n') Qlt_Printf(list, "\n");
}

void Write_Text_Block(std::FILE* list, std::string text) {
  if (text.size() > kMaxText) text.resize(kMaxText);
  if (cut_trailing_zeros) text = Cut_Trailing_Zeros(text);
  text = Replace_Powers(text);
  Qlt_Set_Para_Style(Get_Text_Style());
  Write_Text_Paragraph(list, text);
  Qlt_End_Paragraph(list);
}

void Write_Tabbed(std::FILE* list, double tab_position, const std::string& text) {
  Qlt_Set_Para_Style(Get_Text_Style());
  Qlt_Set_Tabs(50, nullptr, &tab_position, 1);
  Qlt_Printf(list, "%s", text.c_str());
  Qlt_Clear_Tabs();
  Qlt_End_Paragraph(list);
}

}  // namespace

int Is_Markup_Open(const char* text, const char* command, int position) {
  if (!text || !command || position <= 0) return 0;
  const std::size_t length = std::strlen(text);
  const std::size_t end = std::min(static_cast<std::size_t>(position), length);
  const std::string_view before(text, end);
  const std::size_t last = before.rfind(command);
  if (last == std::string_view::npos) return 0;
  const std::size_t after = last + std::strlen(command);
  if (after > end) return 0;
  return before.find("╬r"_cpv, after) == std::string_view::npos ? 1 : 0;
}

int Is_Index_Open(const char* text, int position) {
  return Is_Markup_Open(text, "╬\\"_cp, position);
}
int Is_Exponent_Open(const char* text, int position) {
  return Is_Markup_Open(text, "╬/"_cp, position);
}
int Is_Underscore_Style_Open(const char* text, int position) {
  return Is_Markup_Open(text, "╬_"_cp, position);
}
int Is_Bold_Open(const char* text, int position) { return Is_Markup_Open(text, "╬b"_cp, position); }
int Is_S_Style_Open(const char* text, int position) {
  return Is_Markup_Open(text, "╬s"_cp, position);
}

void Set_Cut_Trailing_Zeros(int on) { cut_trailing_zeros = on; }
int Get_Cut_Trailing_Zeros() { return cut_trailing_zeros; }

void Print_Text_Block(std::FILE* print_list, const char* format, ...) {
  if (!print_list || !format) return;
  va_list args;
  va_start(args, format);
  std::string text = Format_Text_Cut_V(kMaxText, format, args);
  va_end(args);
  Write_Text_Block(print_list, std::move(text));
}

void Print_Text_Block_Marked(std::FILE* print_list, const char* text, int no_mark) {
  if (!print_list) return;
  QLT_reserveSpaceCM(print_list, 0.76);
  Write_Text_Block(print_list, text ? text : "");
  if (no_mark) return;
  QLT_setYPositionCM(print_list, 1, -0.38);
  const double left = Qlt_Get_Left_Margin();
  Qlt_Set_Left_Margin(print_list, Get_Page_Text_Width());
  Write_Text_Block(print_list, "╬b!!"_cp);
  Qlt_Set_Left_Margin(print_list, left);
}

void Print_Tabbed_Text(std::FILE* print_list, double tab_position, const char* text) {
  if (!print_list) return;
  Write_Tabbed(print_list, tab_position, text ? text : "");
}

void Print_Tabbed_Printf(std::FILE* print_list, double tab_position, const char* format, ...) {
  if (!print_list || !format) return;
  va_list args;
  va_start(args, format);
  const std::string text = Format_Text_V(format, args);
  va_end(args);
  Write_Tabbed(print_list, tab_position, text);
}

void Print_Large_Text(std::FILE* print_list, const char* format, ...) {
  if (!print_list || !format) return;
  va_list args;
  va_start(args, format);
  const std::string text = Format_Text_Cut_V(kMaxText, format, args);
  va_end(args);
  Qlt_Set_Para_Style(5);
  Write_Text_Paragraph(print_list, text);
  Qlt_End_Paragraph(print_list);
}

void Print_Version_Line(std::FILE* print_list, const char* program_name) {
  if (!print_list) return;
  const char* name = program_name ? program_name : "";
  const char* version = Read_Version_File(name);
  std::string text;
  if (version) {
    text = version;
  } else {
    std::string capitals(name);
    for (char& c : capitals) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    text = capitals + " Version: ???";
  }
  if (text.empty()) return;
  const double left = Qlt_Get_Left_Margin();
  Qlt_Set_Left_Margin(print_list, left - static_cast<double>(text.size()) * 0.13333 +
                                      Get_Page_Text_Width() + 1.0);
  Print_Small_Text(print_list, "%s", text.c_str());
  Qlt_Set_Left_Margin(print_list, left);
}
