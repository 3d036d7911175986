/*
 * Runs a modal sheet that turns bar counts into steel areas. The fields write straight into one
 * static state, which therefore keeps the counts and the sheet's centre for the next call. After
 * building the sheet, a loop computes and draws all areas, waits for the next input and starts
 * again until a button or the end of input leaves it. Areas are held in m² and become cm² only in
 * the text shown.
 */
#include "dialogkit/reinforcement_sheet.h"

#include <cmath>
#include <cstdio>

#include "codepage/codepage.h"
#include "base/toollib/rounding.h"
#include "dialogkit/bar_arithmetic.h"
#include "dialogkit/pixel_texts.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/prop_sheet.h"

namespace {

constexpr int kLines = 9;  // 6 to 28 mm, the first nine diameters of the table

struct SheetState {
  double counts[kLines] = {};
  int centre_x = 0, centre_y = 0;
  // False until the first call puts the centre in the middle of the screen; later calls reuse the
  // stored place.
  bool centre_set = false;
};

SheetState& State() {
  static SheetState state;
  return state;
}

// The labels begin with the diameter sign 0x8C, the total's with the sum sign 0xB2.
const char* const kLabels[kLines] = {"î  6 ="_cp, "î  8 ="_cp, "î 10 ="_cp, "î 12 ="_cp, "î 14 ="_cp,
                                     "î 16 ="_cp, "î 20 ="_cp, "î 25 ="_cp, "î 28 ="_cp};

void Show_Area(int x, int y, double area) {
  char text[40];
  std::snprintf(text, sizeof text, "%6.2f cm²"_cp, area * 10000);
  Pix_Text_Field_Clear(x, y, 11);
  Pix_State_Text(x, y, text, 0, 1);
}

}  // namespace

double Build_Reinforcement_Area_Sheet() {
  SheetState& s = State();
  if (!s.centre_set) {
    s.centre_x = NPIXEL_X / 2;
    s.centre_y = NPIXEL_Y / 2;
    s.centre_set = true;
  }
  const int saved_buffer = pxBuff(-1);
  // The corners lie unevenly around the centre (109 left, 108 right), so the way back below must
  // add the same 109 and 165 to x1 and y1, or the sheet would creep at each call.
  int x1 = s.centre_x - 109, y1 = s.centre_y - 165, x2 = s.centre_x + 108, y2 = s.centre_y + 164;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  s.centre_x = x1 + 109;
  s.centre_y = y1 + 165;

  Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Bew.fläche Stabstahl"_cp, 29, 1);
  for (int i = 0; i < kLines; ++i) Draw_Funny_Text_to_PS(x1 + 68, y1 + 54 + 25 * i, kLabels[i], 0, 2);
  Draw_Funny_Line_to_PS(4, x1 + 80, y1 + 264, x1 + 203, y1 + 264);
  Draw_Funny_Text_to_PS(x1 + 91, y1 + 283, "▓ ="_cp, 0, 2);
  for (int i = 0; i < kLines; ++i) {
    const int field = Add_Float_to_PS(x1 + 13, y1 + 42 + 25 * i, 2, "%2.0f", 1, 10, &s.counts[i]);
    Add_SingleStep_to_Float(field, 0.0, 1.0, 99.0);
  }
  const int cancel = Add_Single_Button_to_PS(x1 + 12, y1 + 301, 1, 1, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Set_Comment_to_Button_PS(cancel, "abbrechen");
  // The 2 here and the 1 of the button before are the numbers the loop compares with the result of
  // Edit_Prop_Sheet.
  const int take = Add_Single_Button_to_PS(x1 + 179, y1 + 302, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
  Set_Comment_to_Button_PS(take, "übernehmen"_cp);
  Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
  Set_Prop_Sheet_Edit_Float_Auto_Mode();
  Activate_Prop_Sheet();
  pxBuff(saved_buffer);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);

  int x = x1, y = y1;
  // Stays -1 unless the input is taken over, so a confirmed total of 0 can be told from a
  // cancelled sheet.
  double result = -1;
  for (;;) {
    double total = 0;
    for (int i = 0; i < kLines; ++i) {
      const double n = std::trunc(s.counts[i]);
      const double d = Bar_Diameter_Table[i];
      // Six decimals of a m² are 0.01 cm², the last digit shown, so the total agrees with the sum
      // of the lines: 4 bars of 12 mm give 0.00045239, kept as 0.000452 and shown as 4.52.
      const double area = Round_To_Decimals(n * 0.7853981633974483 * d * d, 6);
      total += area;
      Show_Area(x + 123, y + 54 + 25 * i, area);
    }
    Show_Area(x + 123, y + 283, total);
    const int member = Edit_Prop_Sheet();
    x = x1 + dx;
    y = y1 + dy;
    // No input can come any more (-1): as "abbrechen".
    if (member == 1 || member == -1) break;
    if (member == 2) {
      result = total;
      break;
    }
  }
  // A moved sheet keeps its new place after cancelling too.
  s.centre_x += dx;
  s.centre_y += dy;
  Undefine_Prop_Sheet();
  return result;
}
