#include "base/print/headings.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <string>

#include "codepage/codepage.h"
#include "base/print/layout_helpers.h"
#include "base/print/list_output.h"
#include "base/print/print_paragraphs.h"
#include "base/print/print_graphics.h"
#include "platform/zizuviverav/layout_records.h"

int Current_Heading_Level = 1;

namespace {

constexpr int kLevels = 6;
constexpr int kHeadingText = 256;  // texts are cut to 255 characters
constexpr int kNumberText = 101;
constexpr int kOpenGroup = 16;
constexpr int kCloseGroup = 17;
constexpr const char* kHeadingMark = "\xCE\x40";

struct HeadingState {
  int counters[kLevels] = {};
  int levels_in_use = 3;
  int size_modes[kLevels] = {1, 1, 1, 1, 1, 1};
  double number_widths[kLevels] = {0.28, 0.28, 0.28, 0.28, 0.28, 0.28};
  int inline_numbers = 0;
  int unnumbered = 0;
  int bookmark_depth = 2;
  int nesting_depth = 3;
  int last_group_level = -1;
  int output_on = 1;
  char last_number[kNumberText] = "???";
};

HeadingState headings;

int Level_Index(int level) { return std::clamp(level, 1, kLevels) - 1; }

double Number_Width(int size_mode) { return size_mode == 1 ? 0.28 : 0.48; }

void Format_Text(char (&text)[kHeadingText], const char* format, va_list args) {
  if (!format) {
    text[0] = '\0';
    return;
  }
  const std::string formed = Format_Text_Cut_V(kHeadingText - 1, format, args);
  std::memcpy(text, formed.c_str(), formed.size() + 1);
}

// The width of the number column: the number widths of the levels in use and a gap.
double Number_Column() {
  double column = 0.35;
  for (int i = 0; i < std::min(headings.levels_in_use, kLevels); ++i)
    column += headings.number_widths[i];
  if (headings.levels_in_use == 3) column += 0.3;
  if (headings.levels_in_use == 4) column += 0.2;
  return column;
}

// The paragraph layout of a numbered heading.
void Write_Heading(std::FILE* list, int level, const char* text, int bookmark, int kind) {
  const int depth = std::min(level, kLevels);
  headings.levels_in_use = std::max({headings.levels_in_use, 1, depth});
  ++headings.counters[depth - 1];
  for (int i = depth; i < kLevels; ++i) headings.counters[i] = 0;
  const bool first_level = level == 1;
  if (!list) return;

  if (headings.output_on) {
    if (!headings.inline_numbers) Qlt_Set_Left_Margin(list, 0.0);
    QLT_setYPositionCM(list, 1, 0.254);
    QLT_reserveSpaceCM(list, 3.0);
  }

  std::string printed = text;
  std::string bookmark_text = text;
  double number_column = 0.0;
  if (!headings.unnumbered) {
    std::string number;
    for (int i = 0; i < depth; ++i) number += std::to_string(headings.counters[i]) + ".";
    std::snprintf(headings.last_number, sizeof headings.last_number, "%s", number.c_str());
    const std::string mark_and_number = kHeadingMark + number;
    printed = mark_and_number + (headings.inline_numbers ? " " : "╬t"_cp) + text;
    bookmark_text = mark_and_number + " " + text;
    if (!headings.inline_numbers) number_column = Number_Column();
  }
  if (bookmark && depth <= headings.bookmark_depth)
    QLT_setBookmark(list, kind, bookmark_text.c_str());
  if (!headings.output_on) return;

  Qlt_Set_Para_Style(first_level ? 5 : 4);
  if (number_column > 0.0) Qlt_Set_Tabs(0x11, nullptr, &number_column, 1);
  if (first_level) {
    Qlt_Printf(list, "%s\n", printed.c_str());
    Qlt_Add_Space_Before(0.1);
    Qlt_End_Paragraph(list);
    QLT_setYPositionCM(list, 1, 0.1);
  } else {
    Qlt_Printf(list, "%s%s%s\n", "╬H"_cp, printed.c_str(), "╬r"_cp);
    Qlt_End_Paragraph(list);
  }
  if (!headings.inline_numbers) Qlt_Set_Left_Margin(list, number_column);
}

void Write_Unnumbered_Heading(std::FILE* list, const char* text) {
  QLT_setYPositionCM(list, 1, 0.114);
  const int style = Qlt_Get_Para_Style();
  Qlt_Set_Para_Style(4);
  Qlt_Printf(list, "%s%s%s\n", "╬H"_cp, text, "╬r"_cp);
  Qlt_Set_Para_Style(style);
  Qlt_End_Paragraph(list);
}

// Closes the groups of the previous heading of this level and of deeper ones; gives the
// bookmark kind of the heading.
int Bookmark_Group_Kind(std::FILE* list, int level) {
  const int limit = std::min(headings.bookmark_depth - 1, headings.nesting_depth);
  if (level < 1 || level > limit) return 0;
  if (headings.last_group_level >= level) {
    for (int i = 0; i < headings.last_group_level - level + 1; ++i)
      QLT_setBookmark(list, kCloseGroup, nullptr);
  }
  headings.last_group_level = level;
  return kOpenGroup;
}

void Heading(std::FILE* list, int level, const char* text, int bookmark, int kind) {
  if (level == 0) {
    Write_Unnumbered_Heading(list, text);
    return;
  }
  // Plot_Get_Format_Level() is above 334 in this program: the paragraph layout.
  static_assert(Plot_Get_Format_Level() > 334);
  Write_Heading(list, level, text, bookmark, kind);
  if (level == 1 && headings.output_on) QLT_setYPositionCM(list, 1, -0.19);
}

}  // namespace

void Init_Heading_Numbering(int levels, int size_mode, int flags) {
  std::fill(std::begin(headings.counters), std::end(headings.counters), 0);
  headings.levels_in_use = std::min(levels, kLevels);
  for (int i = 0; i < kLevels; ++i) {
    headings.size_modes[i] = size_mode;
    headings.number_widths[i] = Number_Width(size_mode);
  }
  headings.inline_numbers = flags & 1;
  headings.unnumbered = (flags >> 1) & 1;
  headings.last_group_level = -1;
}

void Set_Heading_Bookmark_Depth(int depth) { headings.bookmark_depth = depth; }
void Set_Heading_Nesting_Depth(int depth) { headings.nesting_depth = depth; }

void Set_Heading_Size_Modes(const int* modes) {
  if (modes) {
    for (int i = 0; i < std::min(headings.levels_in_use, kLevels); ++i)
      headings.size_modes[i] = modes[i];
  }
  for (int i = 0; i < kLevels; ++i) headings.number_widths[i] = Number_Width(headings.size_modes[i]);
}

int Get_Heading_Counter(int level) { return headings.counters[Level_Index(level)]; }
void Set_Heading_Counter(int level, int value) { headings.counters[Level_Index(level)] = value; }
void Count_Heading(int level) { ++headings.counters[Level_Index(level)]; }

void Set_Headings_Unnumbered() { headings.unnumbered = 1; }
void Set_Headings_Numbered() { headings.unnumbered = 0; }

const char* Get_Last_Heading_Number() {
  return headings.unnumbered ? nullptr : headings.last_number;
}

void Print_Heading(std::FILE* list, int level, const char* format, ...) {
  if (!list || level < 0) return;
  char text[kHeadingText];
  va_list args;
  va_start(args, format);
  Format_Text(text, format, args);
  va_end(args);
  const int kind = Bookmark_Group_Kind(list, level);
  Heading(list, level, text, 1, kind);
}

void Print_Heading_With_Flags(std::FILE* list, int level, int bookmark_kind, const char* format,
                              ...) {
  if (!list || level < 0) return;
  char text[kHeadingText];
  va_list args;
  va_start(args, format);
  Format_Text(text, format, args);
  va_end(args);
  Heading(list, level, text, 1, bookmark_kind);
}

void Print_Heading_No_Bookmark(std::FILE* list, int level, const char* format, ...) {
  if (!list || level < 0) return;
  char text[kHeadingText];
  va_list args;
  va_start(args, format);
  Format_Text(text, format, args);
  va_end(args);
  Heading(list, level, text, 0, 0);
}

void Register_Heading(std::FILE* list, int level, const char* format, ...) {
  char text[kHeadingText];
  va_list args;
  va_start(args, format);
  Format_Text(text, format, args);
  va_end(args);
  headings.output_on = 0;
  Print_Heading(list, level, "%s", text);
  headings.output_on = 1;
}

void Close_Heading_Bookmarks(std::FILE* list) {
  for (int i = 0; i < headings.last_group_level; ++i) QLT_setBookmark(list, kCloseGroup, nullptr);
}
