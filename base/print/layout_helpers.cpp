#include "base/print/layout_helpers.h"

#include <cmath>
#include <cstring>

#include "platform/zizuviverav/layout_records.h"
#include "platform/zuzivazevu/terminal_text.h"

namespace {

constexpr int kSlots = 10;
constexpr double kLineHeight = 0.38;
constexpr double kSmallLineHeight = 0.286;
constexpr int kCharsOfStyle[] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};
constexpr int kCharsOfOtherStyles = 96;

double page_text_width = 17.0;
float left_margin = 0.0F;
float right_margin = 0.0F;
bool slot_taken[kSlots] = {};
int text_style = 7;

bool Valid_Slot(int slot) { return slot >= 0 && slot < kSlots; }

}  // namespace

double Get_Page_Text_Width() { return page_text_width; }
void Set_Page_Text_Width(double cm) { page_text_width = cm; }

void Qlt_Set_Left_Margin(std::FILE* list, double cm) {
  if (!list) return;
  left_margin = static_cast<float>(cm);
  QLT_setMarginsCM(list, 1, left_margin, right_margin);
}

void Qlt_Set_Right_Margin(std::FILE* list, double cm) {
  if (!list) return;
  right_margin = static_cast<float>(cm);
  QLT_setMarginsCM(list, 1, left_margin, right_margin);
}

double Qlt_Get_Left_Margin() { return left_margin; }
double Qlt_Get_Right_Margin() { return right_margin; }

int Chars_Per_Line(int style) {
  const int full = style >= 0 && style <= 10 ? kCharsOfStyle[style] : kCharsOfOtherStyles;
  if (!(page_text_width > 0.0)) return full;
  return static_cast<int>(std::lround(full * (page_text_width - left_margin) / page_text_width));
}

int Chars_Per_Line_Current() { return Chars_Per_Line(text_style); }

void Qlt_Skip_Lines(std::FILE* list, double lines) {
  if (list) QLT_setYPositionCM(list, 1, lines * kLineHeight);
}

void Qlt_Reserve_Lines(std::FILE* list, double lines) {
  if (list) QLT_reserveSpaceCM(list, lines * kLineHeight);
}

void Qlt_Reserve_Small_Lines(std::FILE* list, double lines) {
  if (list) QLT_reserveSpaceCM(list, lines * kSmallLineHeight);
}

void Qlt_Set_Y_Mode_4(std::FILE* list) {
  if (list) QLT_setYPositionCM(list, 4, 0.0);
}

void Qlt_Move_Y(std::FILE* list, double cm) {
  if (list) QLT_setYPositionCM(list, 1, cm);
}

int Qlt_Store_Position(std::FILE* list) {
  if (!list) return -1;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (slot_taken[slot]) continue;
    slot_taken[slot] = true;
    QLT_storeYPosition(list, slot);
    return slot;
  }
  Write_Cp850_As_Utf8(stdout, "Fehler in 'kqltwrt': Kein Positionierungsindex mehr frei!\n");
  std::fflush(stdout);
  return -1;
}

void Qlt_Restore_Position(std::FILE* list, int slot) {
  if (!Valid_Slot(slot)) return;
  if (slot_taken[slot] && list) QLT_restoreYPosition(list, slot);
  slot_taken[slot] = false;
}

void Qlt_Return_To_Position(std::FILE* list, int slot) {
  if (Valid_Slot(slot) && slot_taken[slot] && list) QLT_restoreYPosition(list, slot);
}

void Qlt_Free_Position(int slot) {
  if (Valid_Slot(slot)) slot_taken[slot] = false;
}

void Qlt_Clear_Positions() {
  for (bool& taken : slot_taken) taken = false;
}

int Length_Without_Trailing_Blanks(const char* text) {
  if (!text) return 0;
  int length = static_cast<int>(std::strlen(text));
  while (length > 0 && text[length - 1] == ' ') --length;
  return length;
}

void Set_Text_Style(int style) { text_style = style; }
int Get_Text_Style() { return text_style; }
