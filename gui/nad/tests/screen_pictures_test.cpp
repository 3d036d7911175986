// Pictures of the annex screens compared with stored ones (UPDATE_GOLDEN=1 writes them): the
// four screens on the editor's page view, the editor itself and the display options sheet; and
// the EN 1993 screen in a real window where a display can be had.
#include <SDL.h>

#include "gui/nad/tests/screen_fixture.h"

#include "nad/parameters/ec1_wind_snow_tables.h"

#include <functional>
#include <memory>

namespace {

double Difference(const char* name) {
  return Screen_Png_Difference(testing_support::Test_Data_Path(std::string("tests/golden/") + name), 48);
}

// The comparison made once while a sheet waits for input.
const char* g_picture = nullptr;
double g_difference = -2;
void Compare_Waiting_Sheet() {
  if (g_picture && g_difference == -2) g_difference = Difference(g_picture);
}

class ScreenPictures : public AnnexScreen {
 protected:
  void TearDown() override {
    if (set_) Free_EC1_Tables(&set_->ec1);
    AnnexScreen::TearDown();
  }
  NADSet* Germany() {
    set_ = std::make_unique<NADSet>();
    Default_NAD_Set(set_.get());
    EXPECT_EQ(Load_NAD_Set(0, "Deutschland", set_.get()), 1);
    return set_.get();
  }
  // Runs the dialog with a script that waits before it ends, comparing the screen meanwhile.
  double While_Waiting(const char* picture, int width, int height, const std::function<void()>& run) {
    Close();
    std::string error;
    EXPECT_TRUE(Use_Headless_Screen(width, height, "wait 150\nkey Esc\n", &error)) << error;
    EXPECT_EQ(Init_Grafik_Mode(), 0);
    Init_Prop_Sheets();
    Init_RFont();
    open_ = true;
    g_picture = picture;
    g_difference = -2;
    Define_Call_Allways_Function(Compare_Waiting_Sheet);
    Activate_Call_Allways_Function(1);
    run();
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
    return g_difference;
  }
  std::unique_ptr<NADSet> set_;
};

TEST_F(ScreenPictures, TheFourScreens) {
  NADSet* set = Germany();
  struct Case {
    const char* picture;
    std::function<void()> build;
  } cases[] = {
      {"screen_en1990.png", [&] { Build_EC0_Parameter_Screen(view_, &set->ec0, 1); }},
      {"screen_en1993.png", [&] { Build_EC3_Parameter_Screen(view_, &set->ec3, 1); }},
      {"screen_en1996.png", [&] { Build_EC6_Parameter_Screen(view_, &set->ec6, 1); }},
      {"screen_en1999.png", [&] { Build_EC9_Parameter_Screen(view_, &set->ec9, 0); }},
  };
  for (const Case& c : cases) {
    Open_Page();
    c.build();
    const double d = Difference(c.picture);
    EXPECT_GE(d, 0.0) << c.picture << ": reference picture missing (UPDATE_GOLDEN=1 writes it)";
    EXPECT_LT(d, 0.01) << c.picture;
  }
}

TEST_F(ScreenPictures, TheEditorAndTheOptionsSheet) {
  NADSet* set = Germany();
  double d = While_Waiting("annex_editor.png", 800, 900, [&] { EXPECT_EQ(Run_Annex_Editor(set, 1), 0); });
  EXPECT_GE(d, 0.0) << "reference picture missing (UPDATE_GOLDEN=1 writes it)";
  EXPECT_LT(d, 0.01);

  Application("A-ANSCHLUSS", 150, "Anschluss", {"1"});
  Application("B-BEULEN", 160, "Beulen", {"1"});
  Application("C-KRAN", 162, "Kranbahn", {"1"});
  Read_Applications();
  d = While_Waiting("display_options.png", 640, 480, [] { EXPECT_EQ(Build_Display_Options_Sheet(), 0); });
  EXPECT_GE(d, 0.0) << "reference picture missing (UPDATE_GOLDEN=1 writes it)";
  EXPECT_LT(d, 0.01);
}

int g_idle_calls = 0;
bool g_band_seen = false;
// Once the editor waits, the EN 1993 screen is looked at, and the user moves the mouse off the
// page and presses Esc.
void Press_Escape() {
  if (++g_idle_calls != 2) return;
  // The first title band of the screen lies in the page.
  for (int y = 90; y < 200 && !g_band_seen; ++y)
    for (int x = 112; x < 500 && !g_band_seen; ++x) g_band_seen = Screen_Pixel(x, y) == 0xCDFEF4u;
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 2;
  move.motion.y = 2;
  SDL_PushEvent(&move);
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&e);
}

TEST_F(ScreenPictures, TheEditorOpensOnEN1993InAWindow) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
  setenv("DETAILS_SCREEN_SIZE", "800x700", 1);
  if (Init_Grafik_Mode() != 0) GTEST_SKIP() << "no window can be opened";
  open_ = true;
  Init_Prop_Sheets();
  Init_RFont();
  NADSet* set = Germany();
  SDL_WarpMouseGlobal(2, 2);
  Set_CallSometimesFunc_to_PS(Press_Escape);
  EXPECT_EQ(Run_Annex_Editor(set, 1), 0);
  Set_CallSometimesFunc_to_PS(nullptr);
  EXPECT_TRUE(g_band_seen);
  unsetenv("DETAILS_SCREEN_SIZE");
}

}  // namespace
