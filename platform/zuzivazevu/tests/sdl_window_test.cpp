// A demo sheet in a real SDL2 window; skipped where no display can be had.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "codepage/codepage.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/input.h"
#include "platform/zuzivazevu/prop_sheet.h"

namespace {

// Nothing sets this count back, so the key press comes once per process: a further test using
// Press_Escape would start above 2 and get no Esc.
int g_idle_calls = 0;

// Once the sheet waits, the user presses Esc.
void Press_Escape() {
  if (++g_idle_calls != 2) return;
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&e);
}

// Either skip leaves the test before a sheet is defined, so the clean-up at the end runs only when
// the window was opened.
TEST(SdlWindow, DemoSheetOpensAndTakesAKey) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
  setenv("DETAILS_SCREEN_SIZE", "800x600", 1);
  if (Init_Grafik_Mode() != 0) GTEST_SKIP() << "no window can be opened";
  EXPECT_EQ(NPIXEL_X > 0 && NPIXEL_Y > 0, true);
  Init_Prop_Sheets();
  KVXSetFrameTitle("Demo: Blechdicke prüfen"_cp);
  Define_Prop_Sheet(20, 20, 420, 300, 1, 0, "Demo"_cp, 10, 1);
  // The sheet is handed the address of this value, and static storage keeps it valid beyond this
  // function.
  static double thickness = 12.5;
  Draw_Funny_Text_to_PS(40, 80, "Blechdicke t [mm]"_cp, 0x1000, 2);
  Add_Float_to_PS(200, 65, 8, "%8.2f", 1, 3, &thickness);
  Add_Single_Button_to_PS(40, 250, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS(370, 250, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
  Set_Windows_Break_Button(2);
  Activate_Prop_Sheet();
  // Set before Edit_Prop_Sheet, which returns the break button's number 2 once the pushed Esc
  // arrives.
  Set_CallSometimesFunc_to_PS(Press_Escape);
  EXPECT_EQ(Edit_Prop_Sheet(), 2);
  Set_CallSometimesFunc_to_PS(nullptr);
  // Read while the sheet still stands; x 30 lies between its left edge at 20 and the text at 40.
  EXPECT_EQ(Screen_Pixel(30, 100), 0xD4D0C8u);  // the sheet's colour
  Undefine_Prop_Sheet();
  Exit_Grafik_Mode();
}

}  // namespace
