#include "base/print/text_lists.h"

#include <algorithm>
#include <cstdarg>
#include <string>
#include <cstring>

#include "codepage/codepage.h"
#include "base/envlib/checked_memory.h"
#include "base/envlib/console_output.h"
#include "base/print/column_rows.h"
#include "base/print/layout_helpers.h"
#include "base/print/list_output.h"
#include "base/print/print_paragraphs.h"
#include "base/print/print_graphics.h"
#include "platform/zizuviverav/layout_records.h"

namespace {

constexpr int kLists = 11;
constexpr int kLines = 100;
constexpr int kLineText = 300;  // lines are cut to 299 characters
constexpr int kSmallText = 256;
constexpr int kBlankPattern = 99;
constexpr double kCharWidthCm = 0.18;

enum ListKind { kPlain = 1, kTwoColumns = 2, kThreeColumns = 3 };

struct TextListHead {
  int open;
  int kind;
};

TextListHead* heads = nullptr;  // allocated on first use
char lines[kLists][kLines][kLineText];
int line_counts[kLists];
int blank_counts[kLists];
int widest[kLists];
double column_positions[3] = {0.0, 50.0, -1.0};

bool Valid(int list) { return list >= 0 && list < kLists; }

TextListHead* Heads() {
  if (!heads) {
    heads = static_cast<TextListHead*>(Mem_Alloc_Zero(kLists * sizeof(TextListHead)));
    for (int i = 0; i < kLists; ++i) heads[i].kind = kPlain;
  }
  return heads;
}

bool Is_Blank(const char* text) {
  const std::size_t n = std::min<std::size_t>(std::strlen(text), kBlankPattern);
  for (std::size_t i = 0; i < n; ++i)
    if (text[i] != ' ') return false;
  return true;
}

int Slots_Used(int list) { return line_counts[list] + blank_counts[list]; }

void Print_Columns(int list, int kind, std::FILE* print_list) {
  Set_Columns(kind, column_positions);
  for (int i = 0; i < Slots_Used(list); ++i) {
    if (Is_Blank(lines[list][i]))
      Qlt_Add_Space_Before(0.19);
    else
      Column_Printf(print_list, "%s", lines[list][i]);
  }
  End_Columns(print_list);
  Heads()[list].kind = kPlain;
}

void Print_Table(int list, int layout, std::FILE* print_list) {
  Fprintf_If_Open(print_list, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
  for (int i = 0; i < Slots_Used(list); ++i) {
    const char* line = lines[list][i];
    if (Is_Blank(line)) {
      Fprintf_If_Open(print_list, " \n");
      continue;
    }
    const bool continuation = line[0] == '+';
    if (continuation) ++line;
    switch (layout) {
      case 1:
        if (continuation) Fprintf_If_Open(print_list, "   %s\n", line);
        else Fprintf_If_Open(print_list, " %s %s\n", "╬/o╬r"_cp, line);
        break;
      case 2:
        if (continuation) Fprintf_If_Open(print_list, "    %s\n", line);
        else Fprintf_If_Open(print_list, " %2d %s\n", i, line);
        break;
      case 3:
        if (continuation) Fprintf_If_Open(print_list, "     %s !\n", line);
        else Fprintf_If_Open(print_list, " >>> %s !\n", line);
        break;
      default:
        Fprintf_If_Open(print_list, " %s\n", line);
        break;
    }
  }
  Fprintf_If_Open(print_list, "#END_OF_TEXT\n");
}

void Print_Small_Paragraphs(int list, std::FILE* print_list) {
  for (int i = 0; i < Slots_Used(list); ++i) {
    const char* line = lines[list][i];
    if (Is_Blank(line))
      Fprintf_If_Open(print_list, " \n");
    else if (line[0] != '+')
      Print_Small_Text(print_list, "%s", line);
  }
}

void Write_Small_Text(std::FILE* print_list, const char* format, va_list args) {
  char text[kSmallText] = "";
  if (format) {
    const std::string formed = Format_Text_Cut_V(kSmallText - 1, format, args);
    std::memcpy(text, formed.c_str(), formed.size() + 1);
  }
  const std::size_t length = std::strlen(text);
  const bool ends_line = length > 0 && text[length - 1] == '\n';
  Qlt_Set_Para_Style(3);
  Qlt_Printf(print_list, "%s%s", text, ends_line ? "" : "\n");
  Qlt_End_Paragraph(print_list);
}

void Print_Box(std::FILE* print_list, int list, double width, bool small) {
  if (!print_list || !Valid(list)) return;
  const double h = small ? 0.286 : 0.38;
  const int count = line_counts[list];
  const int blanks = blank_counts[list];
  double height = 0.0;
  switch (Heads()[list].kind) {
    case kTwoColumns: height = (count / 2.0 + 0.8) * h + blanks * 0.19; break;
    case kThreeColumns: height = (count / 3.0 + 0.8) * h + blanks * 0.19; break;
    default: height = (count + 0.8) * h + blanks * 0.38; break;
  }
  if (width < 0.0) width = widest[list] * kCharWidthCm;
  QLT_reserveSpaceCM(print_list, height + 0.5);

  const int slot = Qlt_Store_Position(print_list);
  Plot_Begin_Block_Uniform(print_list, 0.0, 0.0, width, height, 1.0, 0.0, nullptr);
  Plot_Rectangle(0.0, 0.0, width, height);
  Fprintf_If_Open(Plot_State.print_list, " -1\n");
  if (slot >= 0) Qlt_Restore_Position(print_list, slot);

  QLT_setYPositionCM(print_list, 1, 0.19);
  const double margin = Qlt_Get_Left_Margin();
  Qlt_Set_Left_Margin(print_list, margin + 0.3);
  Print_Text_List(list, small ? 4 : 0, print_list);
  Qlt_Set_Left_Margin(print_list, margin);
}

}  // namespace

void Open_Text_List(int list) {
  if (!Valid(list)) return;
  Heads()[list].open = 1;
  line_counts[list] = 0;
  blank_counts[list] = 0;
  widest[list] = 0;
}

void Open_Text_List_2Col(int list, double first, double second) {
  if (!Valid(list)) return;
  Heads()[list].kind = kTwoColumns;
  column_positions[0] = first;
  column_positions[1] = second;
  Open_Text_List(list);
}

void Open_Text_List_3Col(int list, double first, double second, double third) {
  if (!Valid(list)) return;
  Heads()[list].kind = kThreeColumns;
  column_positions[0] = first;
  column_positions[1] = second;
  column_positions[2] = third;
  Open_Text_List(list);
}

int Is_Text_List_Open(int list) { return Valid(list) && heads ? heads[list].open : 0; }

void Add_Text_List_Line(int list, const char* format, ...) {
  if (!Is_Text_List_Open(list) || Slots_Used(list) >= kLines) return;
  char* line = lines[list][Slots_Used(list)];
  line[0] = '\0';
  if (format) {
    va_list args;
    va_start(args, format);
    const std::string formed = Format_Text_Cut_V(kLineText - 1, format, args);
    std::memcpy(line, formed.c_str(), formed.size() + 1);
    va_end(args);
  }
  if (Is_Blank(format ? format : "")) {
    ++blank_counts[list];
    return;
  }
  const int count = ++line_counts[list];
  const double w = MT_String_Length(line);
  switch (heads[list].kind) {
    case kTwoColumns:
      if (count % 2 == 0)
        widest[list] = std::max(widest[list], static_cast<int>(w + column_positions[1]));
      break;
    case kThreeColumns:
      if (count % 3 == 0)
        widest[list] = std::max(widest[list], static_cast<int>(w + column_positions[2]));
      break;
    default:
      widest[list] = std::max(widest[list], static_cast<int>(w));
      break;
  }
}

const char* Get_Text_List_Line(int list, int line) {
  if (!Is_Text_List_Open(list) || line < 0 || line >= kLines) return "?????";
  return lines[list][line];
}

int Get_Text_List_Count(int list) { return Valid(list) ? Slots_Used(list) : 0; }

void Drop_Text_List_Lines(int list, int n) {
  if (!Valid(list) || n <= 0) return;
  line_counts[list] = std::max(0, line_counts[list] - n);
}

void Print_Text_List(int list, int layout, std::FILE* print_list) {
  if (!heads || !Valid(list) || !heads[list].open) return;
  if (print_list) {
    const int kind = heads[list].kind;
    if (kind == kTwoColumns || kind == kThreeColumns)
      Print_Columns(list, kind, print_list);
    else if (layout >= 4)
      Print_Small_Paragraphs(list, print_list);
    else
      Print_Table(list, std::max(layout, 0), print_list);
  }
  heads[list].open = 0;
}

void Print_Text_List_Box(std::FILE* print_list, int list, double width) {
  Print_Box(print_list, list, width, false);
}

void Print_Text_List_Box_Small(std::FILE* print_list, int list, double width) {
  Print_Box(print_list, list, width, true);
}

void Print_Small_Text(std::FILE* print_list, const char* format, ...) {
  va_list args;
  va_start(args, format);
  Write_Small_Text(print_list, format, args);
  va_end(args);
}

void Print_Small_Text_Always(std::FILE* print_list, const char* format, ...) {
  va_list args;
  va_start(args, format);
  Write_Small_Text(print_list, format, args);
  va_end(args);
}
