// The reinforcement-area sheet driven on the headless screen: areas per line and in total, the
// answers of its two buttons, the counts and the place kept from call to call.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "codepage/font_symbols.h"
#include "dialogkit/reinforcement_sheet.h"
#include "dialogkit/tests/headless_fixture.h"
#include "platform/zuzivazevu/prop_sheet.h"
#include "testing/golden.h"

namespace {

double g_sheet_difference = -2;
void Compare_Open_Sheet() {
  if (g_sheet_difference == -2)
    g_sheet_difference = Screen_Png_Difference(
        testing_support::Test_Data_Path("tests/golden/reinforcement_sheet.png"), 48);
}

class ReinforcementSheet : public HeadlessScreen {
 protected:
  // The sheet's corner on a screen of 640 x 480: the centre (320, 240) less (109, 165).
  static constexpr int kX = 211, kY = 75;
  static std::string Click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\n"; }
  // Types a count into the field of line i; Enter goes on to the next field, Esc leaves it.
  static std::string Type_Count(int x, int y, int line, const std::string& count) {
    return Click(x + 18, y + 50 + 25 * line) + "type " + count + "\nkey Enter\nkey Esc\n";
  }
  static std::string Cancel(int x, int y) { return Click(x + 23, y + 312); }
  static std::string Take(int x, int y) { return Click(x + 190, y + 313); }
  double Run(int width, int height, const std::string& script) {
    Exit_Grafik_Mode();
    Open(width, height, script);
    first_text_ = Headless_Drawn_Texts().size();
    return Build_Reinforcement_Area_Sheet();
  }
  bool Shown(const char* cp850) const {
    const auto& texts = Headless_Drawn_Texts();
    return std::find(texts.begin() + static_cast<long>(first_text_), texts.end(),
                     Cp850_Symbols_To_Utf8(cp850)) != texts.end();
  }
  std::size_t first_text_ = 0;
};

TEST_F(ReinforcementSheet, AreasAnswersAndWhatIsKept) {
  Open(640, 480);
  Define_Call_Allways_Function(Compare_Open_Sheet);
  Activate_Call_Allways_Function(1);
  const double total = Run(640, 480, Type_Count(kX, kY, 3, "4") + Type_Count(kX, kY, 6, "2") +
                                         "wait 150\n" + Take(kX, kY));
  Activate_Call_Allways_Function(0);
  Define_Call_Allways_Function(nullptr);
  EXPECT_NEAR(total, 0.00108, 1e-12);
  EXPECT_TRUE(Shown("  0.00 cm²"_cp));
  EXPECT_TRUE(Shown("  4.52 cm²"_cp));
  EXPECT_TRUE(Shown("  6.28 cm²"_cp));
  EXPECT_TRUE(Shown(" 10.80 cm²"_cp));
  EXPECT_TRUE(Shown("î 12 ="_cp));
  EXPECT_TRUE(Shown("▓ ="_cp));
  EXPECT_GE(g_sheet_difference, 0.0) << "reference picture missing (UPDATE_GOLDEN=1 writes it)";
  EXPECT_LT(g_sheet_difference, 0.01);

  // 2.7 bars count as 2; "abbrechen" gives -1, and so does the end of all input; the counts stay.
  EXPECT_EQ(Run(640, 480, Type_Count(kX, kY, 3, "2,7") + Cancel(kX, kY)), -1);
  EXPECT_TRUE(Shown("  2.26 cm²"_cp));
  EXPECT_TRUE(Shown("  8.54 cm²"_cp));
  EXPECT_EQ(Run(640, 480, ""), -1);
  EXPECT_TRUE(Shown("  2.26 cm²"_cp));
  EXPECT_TRUE(Shown("  6.28 cm²"_cp));

  const double most = Run(640, 480, Type_Count(kX, kY, 3, "0") + Type_Count(kX, kY, 6, "0") +
                                        Type_Count(kX, kY, 8, "99") + Take(kX, kY));
  EXPECT_NEAR(most, 0.060959, 1e-12);
  EXPECT_TRUE(Shown("609.59 cm²"_cp));

  // On a smaller screen the remembered centre (320, 240) puts the sheet partly outside: it is
  // moved in to the corner (182, 70).
  EXPECT_NEAR(Run(400, 400, Take(182, 70)), 0.060959, 1e-12);
}

}  // namespace
