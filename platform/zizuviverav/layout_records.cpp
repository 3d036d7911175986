#include "platform/zizuviverav/layout_records.h"

#include <string>

namespace {

constexpr unsigned char kMarkupByte = 0xCE;

int Result(int written) { return written < 0 ? -1 : 0; }

bool Valid_Slot(int slot) { return slot >= 0 && slot <= 9; }

}  // namespace

int QLT_setMarginsCM(std::FILE* list, int mode, float left, float right) {
  if (!list) return -1;
  return Result(std::fprintf(list, "#LAYOUT MARGINS_CM %d %.6g %.6g\n", mode,
                             static_cast<double>(left), static_cast<double>(right)));
}

int QLT_setMarginsChar(std::FILE* list, int mode, double margin, int count, int second,
                       int third) {
  if (!list) return -1;
  return Result(std::fprintf(list, "#LAYOUT MARGINS_CHAR %d %.6g %d %d %d\n", mode, margin, count,
                             second, third));
}

int QLT_pushMargins(std::FILE* list) {
  if (!list) return -1;
  return Result(std::fputs("#LAYOUT PUSH_MARGINS\n", list));
}

int QLT_popMargins(std::FILE* list) {
  if (!list) return -1;
  return Result(std::fputs("#LAYOUT POP_MARGINS\n", list));
}

int QLT_resetMaxMargin(std::FILE* list) {
  if (!list) return -1;
  return Result(std::fputs("#LAYOUT RESET_MAX_MARGIN\n", list));
}

int QLT_setYPositionCM(std::FILE* list, int mode, double value) {
  if (!list) return -1;
  return Result(std::fprintf(list, "#LAYOUT Y_POSITION_CM %d %.6g\n", mode, value));
}

int QLT_reserveSpaceCM(std::FILE* list, double height) {
  if (!list) return -1;
  return Result(std::fprintf(list, "#LAYOUT RESERVE_CM %.6g\n", height));
}

int QLT_storeYPosition(std::FILE* list, int slot) {
  if (!list || !Valid_Slot(slot)) return -1;
  return Result(std::fprintf(list, "#LAYOUT STORE_Y %d\n", slot));
}

int QLT_restoreYPosition(std::FILE* list, int slot) {
  if (!list || !Valid_Slot(slot)) return -1;
  return Result(std::fprintf(list, "#LAYOUT RESTORE_Y %d\n", slot));
}

int QLT_setBookmark(std::FILE* list, int kind, const char* text) {
  if (!list) return -1;
  if (!text) return Result(std::fprintf(list, "#LAYOUT BOOKMARK %d -1\n", kind));
  std::string one_line(text);
  for (char& c : one_line)
    if (c == '\n' || c == '\r') c = ' ';
  return Result(std::fprintf(list, "#LAYOUT BOOKMARK %d %zu %s\n", kind, one_line.size(),
                             one_line.c_str()));
}

int QLT_setFlags(std::FILE* list, unsigned int flags) {
  if (!list) return -1;
  return Result(std::fprintf(list, "#LAYOUT FLAGS 0x%x\n", flags));
}

int QLT_setLayout(std::FILE* list, int layout) {
  if (!list) return -1;
  return Result(std::fprintf(list, "#LAYOUT LAYOUT %d\n", layout));
}

int QLT_setConvertionFlags(std::FILE* list, int flag) {
  if (!list) return -1;
  return Result(std::fprintf(list, "#LAYOUT CONVERSION %d\n", flag));
}

double MT_String_Length(const char* text) {
  if (!text) return 0.0;
  double width = 0.0;
  for (const char* p = text; *p;) {
    if (static_cast<unsigned char>(*p) != kMarkupByte) {
      width += 1.0;
      ++p;
      continue;
    }
    ++p;
    if (*p == '{') {
      while (*p && *p != '}') ++p;
      if (*p) ++p;
    } else if (*p) {
      ++p;
    }
  }
  return width;
}
