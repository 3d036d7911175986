// The sheet editor played by a headless script: registers, an escape area, a scrollable area
// with its slider and a number field.
#include <gtest/gtest.h>

#include <string>

#include "codepage/codepage.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"
#include "platform/zuzivazevu/input.h"
#include "platform/zuzivazevu/prop_sheet.h"
#include "testing/golden.h"
#include "testing/screen_pictures.h"

namespace {

int g_paints = 0;

// Content of 1000 pixels: a line and a label every 50 pixels.
void Paint_Lines(int, int, int sy, int left, int top, int right, int bottom, int) {
  ++g_paints;
  pxFgc(Nearest_RGB_Color(255, 255, 255));
  pxRect(left, top, right, bottom);
  Pop_RFont(0x1000);
  for (int y = 0; y < 1000; y += 50) {
    const int sy_line = top + y - sy;
    pxFgc(Nearest_RGB_Color(0, 0, 160));
    pxLine(left, sy_line, right, sy_line);
    const std::string label = "Zeile " + std::to_string(y / 50);
    pxFgc(0);
    pxText(left + 6, sy_line + 20, label.c_str(), static_cast<int>(label.size()));
  }
  Push_RFont();
}

class SheetTest : public ::testing::Test {
 protected:
  void Open(const std::string& script) {
    std::string error;
    ASSERT_TRUE(Use_Headless_Screen(640, 480, script, &error)) << error;
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_Prop_Sheets();
    Init_RFont();
    Set_MouseWheel_Activity(1);
  }
  void TearDown() override {
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
  }

  // The sheet of the test: two tabs (ids 11, 12), an escape area (id 100) over a scrollable
  // area of 300 visible of 1000 pixels with a vertical slider, and a number field (id 7).
  void Build(double* value) {
    Define_Prop_Sheet(20, 20, 620, 460, 1, 0, "Blechdicke prüfen"_cp, 20, 1);
    const int reg = Add_Register_to_PS(30, 60, 610, 450, 90);
    Add_Member_to_Register(reg, 32, 112, 1, 11);
    const int second = Add_Member_to_Register(reg, 113, 193, 1, 12);
    Draw_Funny_Text_to_PS(44, 80, "Maße"_cp, 0x1000, 2);
    Draw_Funny_Text_to_PS(125, 80, "Lasten"_cp, 0x1000, 2);
    Set_Selected_Register_Member(second - 1);
    Add_Escape_Area_to_PS(40, 100, 400, 400, 1, 100);
    area_ = Add_Scrollable_Area_to_PS(40, 100, 400, 400, 1, 0, 10, 10, Paint_Lines, 0, 1);
    const int slider = Add_VSlider_to_Scrollable_Area(area_, 5, 10, -1, 0);
    Set_VSlider_Speed(slider, 0.1, 0.0);
    Resize_Origin_of_Scrollable_Area_PS(area_, 360, 1000);
    Draw_Funny_Text_to_PS(450, 112, "t [mm]", 0x1000, 2);
    Add_Float_to_PS(450, 120, 8, "%8.3f", 1, 7, value);
    Activate_Prop_Sheet();
  }
  int area_ = -1;
};

TEST_F(SheetTest, ScriptPlaysRegisterWheelSliderAndField) {
  Open(
      "click 150 75\n"            // the second tab
      "move 200 250\n"
      "wheel -2\n"                // two steps of a tenth of the visible height
      "drag 409 150 409 200 100\n"  // the thumb 50 pixels down
      "click 480 130\n"           // the number field
      "type 12,5\n"
      "key Enter\n"
      "click 200 200\n");         // the escape area
  double value = 3.0;
  Build(&value);
  EXPECT_EQ(Edit_Prop_Sheet(), 12);
  EXPECT_EQ(Selected_Register_Member(), 2);
  g_paints = 0;
  EXPECT_EQ(Edit_Prop_Sheet(), 7);
  EXPECT_DOUBLE_EQ(value, 12.5);
  EXPECT_EQ(LAST_SHEET_EDIT_KEY, 13);
  int sx = -1, sy = -1;
  Inquire_Scrollable_Area_PS(area_, &sx, &sy);
  EXPECT_EQ(sx, 0);
  // The wheel scrolled 2 x 30 pixels, which put the thumb (80 of a 267-pixel track from 117)
  // at 133; taken 17 pixels below its top and moved to 200: (200 - 17 - 117) x 700 / 187.
  EXPECT_EQ(sy, 247);
  EXPECT_GT(g_paints, 2);
  EXPECT_EQ(Edit_Prop_Sheet(), 100);
  EXPECT_EQ(Edit_Prop_Sheet(), -1);  // the script has ended
  const double difference =
      Screen_Png_Difference(testing_support::Test_Data_Path("tests/golden/prop_sheet.png"), 48);
  EXPECT_GE(difference, 0.0) << "reference picture missing (UPDATE_GOLDEN=1 writes it)";
  EXPECT_LT(difference, 0.01);
}

TEST_F(SheetTest, EscapeAndUnreadableNumberKeepTheValue) {
  Open(
      "click 480 130\n"
      "type 99\n"
      "key Esc\n"
      "click 480 130\n"
      "type 1,2,3\n"
      "key Tab\n");
  double value = 3.0;
  Build(&value);
  EXPECT_EQ(Edit_Prop_Sheet(), 7);
  EXPECT_DOUBLE_EQ(value, 3.0);
  EXPECT_EQ(LAST_SHEET_EDIT_KEY, 27);
  EXPECT_EQ(Edit_Prop_Sheet(), 7);
  EXPECT_DOUBLE_EQ(value, 3.0);
}

TEST_F(SheetTest, OptionFieldShowsItsEntriesAsAMenu) {
  // The menu opens at the click (460, 130) with entries 20 pixels high from y 133.
  Open("click 460 130\nclick 470 160\nclick 460 130\nclick 20 470\n");
  Define_Prop_Sheet(20, 20, 620, 460, 1, 0, "Werkstoff", 10, 1);
  int selection = 0;
  const int field = Add_Option_Field_to_PS(450, 120, 10, 1, 9, &selection);
  Activate_Prop_Sheet();
  EXPECT_EQ(Fill_Stringlist_of_PS(field, "S235", BLACK_CI), 1);
  EXPECT_EQ(Fill_Stringlist_of_PS(field, "S355", BLACK_CI), 2);
  EXPECT_EQ(Fill_Stringlist_of_PS(field, "S460", Nearest_RGB_Color(200, 0, 0)), 3);
  EXPECT_EQ(Fill_Stringlist_of_PS(field + 1, "S275", BLACK_CI), -1);
  EXPECT_EQ(Edit_Prop_Sheet(), 9);
  EXPECT_EQ(selection, 1);
  // A menu left without a choice keeps the selection; the editor waits on.
  EXPECT_EQ(Edit_Prop_Sheet(), -1);
  EXPECT_EQ(selection, 1);
}

TEST_F(SheetTest, ScrollPositionStaysWithinTheContent) {
  Open("");
  double value = 0;
  Build(&value);
  int sx, sy;
  for (const auto& [wish, expected] : {std::pair{-50, 0}, {350, 350}, {5000, 700}}) {
    Set_Scrollable_Area_PS(area_, 0, wish);
    Inquire_Scrollable_Area_PS(area_, &sx, &sy);
    EXPECT_EQ(sy, expected) << wish;
  }
  Resize_Origin_of_Scrollable_Area_PS(area_, 360, 500);  // smaller content: the position follows
  Inquire_Scrollable_Area_PS(area_, &sx, &sy);
  EXPECT_EQ(sy, 200);
}

}  // namespace

// In-place editing of a text padded with blanks to its length of 40: the caret stands behind its
// last character, the box shows the text from its first character, and the stored text is padded
// again; a text without padding stays without. The last text drawn in the box is what is stored.
TEST_F(SheetTest, ShortEditWorksOnAPaddedTextWithoutItsPadding) {
  struct Case {
    const char* text;
    const char* script;
    const char* stored;  // before its padding
    int go_on;
  } cases[] = {
      {"Eigengewicht + Schnee", "key End\ntype Z\nkey Enter\n", "Eigengewicht + SchneeZ", 1},
      {"Eigengewicht + Schnee", "type Z\nkey Tab\n", "Z", 1},  // a first key replaces the whole text
      {"Montagezustand", "type XMontage neu\nkey Enter\n", "XMontage neu", 1},
      {"Volllast", "key End\nkey Backspace\nkey Home\ntype V\nkey Down\n", "VVolllas", 0},
      {"", "type Kennung\nkey Enter\n", "Kennung", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    if (&c != cases) TearDown();  // the screen of the case before
    Open(c.script);
    char buffer[41];
    std::snprintf(buffer, sizeof buffer, "%-40s", c.text);
    EXPECT_EQ(Short_Edit_Text(100, 100, buffer, 40, 0), c.go_on);
    char padded[41];
    std::snprintf(padded, sizeof padded, "%-40s", c.stored);
    EXPECT_STREQ(buffer, padded);
    EXPECT_EQ(Headless_Drawn_Texts().back(), c.stored);
  }
  TearDown();
  Open("type abc\nkey Enter\n");
  char name[12] = "B160.INP";
  EXPECT_EQ(Short_Edit_Text(100, 100, name, 11, 0), 1);
  EXPECT_STREQ(name, "abc");
}

// A character beyond the length of the text is refused, and the box's frame turns red until the
// next key; the text stays at its length.
TEST_F(SheetTest, ShortEditRefusesACharacterBeyondTheLengthWithARedFrame) {
  testing_support::TempDir dir;
  const std::string refused = dir.file("refused.png"), taken = dir.file("taken.png");
  Open("key End\ntype XY\npng " + refused + "\nkey Backspace\ntype Z\npng " + taken + "\nkey Enter\n");
  char buffer[6] = "abcd ";
  EXPECT_EQ(Short_Edit_Text(100, 100, buffer, 5, 0), 1);
  EXPECT_STREQ(buffer, "abcdZ");
  // The top left corner of the box.
  EXPECT_EQ(testing_support::Png_Pixel(refused, 100, 100), 0xDC0000u);
  EXPECT_NE(testing_support::Png_Pixel(taken, 100, 100), 0xDC0000u);
}

// In-place editing of a number whose format has texts around the conversion: only the number is
// in the box, so the typed value reads, and an untouched edit keeps the value, also with more
// digits than the format shows.
TEST_F(SheetTest, ShortEditTakesTheNumberOfAFormatWithTexts) {
  struct Case {
    const char* format;
    const char* typed;  // nullptr: Enter on the shown text
    double expected;
    double value = 350.0;
  } cases[] = {
      {"1/%-3.0f", "400", 400.0},
      {"1/%-3.0f", nullptr, 350.0},
      {"%5.2f kN", "1,5", 1.5},
      {"%%%5.2f", "2", 2.0},
      {"%5.2f", nullptr, 0.123456, 0.123456},
  };
  std::string script;
  for (const Case& c : cases) {
    if (c.typed) script += std::string("type ") + c.typed + "\n";
    script += "key Enter\n";
  }
  Open(script);
  for (const Case& c : cases) {
    double value = c.value;
    EXPECT_EQ(Short_Edit_Float(100, 100, c.format, &value), 1) << c.format;
    EXPECT_DOUBLE_EQ(value, c.expected) << c.format;
  }
}

// A text that is no number does not leave the box: Enter, Tab, Up and a click elsewhere leave
// it open with the text, framed red, and a line that says why; the value stays until the text is
// mended, and Esc restores it. One comma is the decimal sign; a thousands separator is no number.
// The judge of typed numbers is asked for every changed number with the field: a number it
// refuses stays in the box, framed red, with the judge's reason below it, until it is mended or
// Esc gives the old value back; the number shown and left unchanged is not judged. A blank or a
// letter the box drops keeps the first key it takes replacing the text.
TEST_F(SheetTest, ShortEditRefusesANumberTheJudgeRefusesWithItsReason) {
  static double* judged = nullptr;
  static int asked = 0;
  Set_Typed_Number_Judge([](double* field, double typed) -> std::string {
    judged = field;
    ++asked;
    return typed < 10.0 ? "unter 10" : "";
  });
  struct Case {
    const char* script;  // typed into the box over 150.00
    int go_on;
    double expected;
    int asked;
  } cases[] = {
      {"type 5\nkey Enter\nkey Tab\nkey Esc\n", 0, 150.0, 2},
      {"type 5\nkey Enter\nkey Backspace\ntype 12\nkey Enter\n", 1, 12.0, 2},
      {"key Enter\n", 1, 150.0, 0},
      {"type   3 \nkey Backspace\ntype 33\nkey Enter\n", 1, 33.0, 1},
      {"type ä  40\nkey Enter\n", 1, 40.0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    if (&c != cases) TearDown();
    Open(c.script);
    asked = 0;
    judged = nullptr;
    double value = 150.0;
    EXPECT_EQ(Short_Edit_Float(100, 100, "%8.2f", &value), c.go_on);
    EXPECT_DOUBLE_EQ(value, c.expected);
    EXPECT_EQ(asked, c.asked);
    if (c.asked > 0) {
      EXPECT_EQ(judged, &value);
    }
    if (c.expected == 150.0 && c.asked > 0) {
      bool said = false;
      for (const std::string& t : Headless_Drawn_Texts()) said = said || t == "unter 10";
      EXPECT_TRUE(said);
    }
  }
  Set_Typed_Number_Judge(nullptr);
}

TEST_F(SheetTest, ShortEditRefusesATextThatIsNoNumberWhereItWasTyped) {
  testing_support::TempDir dir;
  struct Case {
    const char* script;  // typed into the box over 1200.00
    int go_on;
    double expected;
    bool marked = true;  // the box was framed red at "@"
  } cases[] = {
      {"type 1.234,5\nkey Enter\n@key Esc\n", 0, 1200.0},
      {"type 1,2,3\nkey Tab\n@key Esc\n", 0, 1200.0},
      {"type 7-\nkey Enter\n@key Backspace\nkey Enter\n", 1, 7.0},
      {"type 1e400\nkey Up\n@click 500 400\nkey Esc\n", 0, 1200.0},
      {"key Backspace\nkey Enter\n@type 0,5\nkey Enter\n", 1, 0.5},
      {"type -\nclick 500 400\n@key End\nkey Backspace\ntype 3\nkey Enter\n", 1, 3.0},
      {"type 1,5\npng @\nkey Enter\n", 1, 1.5, false},
      {"type 2.5e3\npng @\nkey Tab\n", 1, 2500.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    if (&c != cases) TearDown();
    const std::string png = dir.file("refused.png");
    // "@": the screen after the first attempt to leave.
    std::string script = c.script;
    const std::size_t at = script.find('@');
    script.replace(at, 1, c.marked ? "png " + png + "\n" : png);
    std::remove(png.c_str());
    Open(script);
    double value = 1200.0;
    EXPECT_EQ(Short_Edit_Float(100, 100, "%8.2f", &value), c.go_on);
    EXPECT_DOUBLE_EQ(value, c.expected);
    EXPECT_EQ(Headless_Commands_Left(), 0);
    const bool red = testing_support::Png_Pixel(png, 100, 100) == 0xDC0000u;
    EXPECT_EQ(red, c.marked);
    if (c.marked) {
      bool said = false;
      for (const std::string& t : Headless_Drawn_Texts()) said = said || t.rfind("Keine Zahl", 0) == 0;
      EXPECT_TRUE(said);
    }
  }
}
