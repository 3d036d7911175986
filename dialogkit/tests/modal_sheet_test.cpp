// The modal prop sheet and the preface dialog on the headless screen, played by scripts.
//
// A type-0 sheet with the default content (200 x 150) lies at (212, 127)-(427, 352) on the
// 640 x 480 screen: buttons on the row y 323 (cancel at x 217, OK at x 396), the page's view at
// (220, 168)-(419, 317).
#include "dialogkit/modal_sheet.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "base/envlib/checked_memory.h"
#include "base/envlib/text_stream.h"
#include "base/widgets/scroll_view.h"
#include "dialogkit/dialog_levels.h"
#include "dialogkit/field_mirrors.h"
#include "dialogkit/input_items.h"
#include "dialogkit/kit_page.h"
#include "dialogkit/labels.h"
#include "dialogkit/number_fields.h"
#include "dialogkit/preface_dialog.h"
#include "dialogkit/tests/kit_view_fixture.h"
#include "dialogkit/tests/message_recorder.h"
#include "base/messages/message_output.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"
#include "platform/zuzivazevu/message_box.h"
#include "platform/zuzivazevu/prop_sheet.h"
#include "testing/golden.h"

namespace {

constexpr const char* kClickCancel = "click 222 330\n";
constexpr const char* kClickOk = "click 402 330\n";


// What the callbacks of a test saw.
struct Seen {
  int builds = 0, checks = 0, cancel_vetoes = 0, confirm_vetoes = 0, ends = 0;
  int refuse_checks = 0;     // checks still to refuse
  int refuse_cancels = 0;    // cancels still to refuse
  int layout[4] = {};
  int view = -1;
  double* scaled = nullptr;  // shown with the factor 1000
  int* integer = nullptr;
  double* density = nullptr;
  DialogDef* def = nullptr;  // the dialog whose preset a check sets again
};
Seen g;

void Count_Builds(int view, int) {
  ++g.builds;
  g.view = view;
  // The density field and the radio buttons hand the state cell itself to the view: it must
  // outlive the page.
  static int one = 1;
  Add_Label(10, 20, "Bemessung", &one);
  if (g.scaled) Add_Scaled_Number_Field(10, 50, g.scaled, 1000.0, 6, 1, &one);
  if (g.integer) Add_Integer_Field(10, 80, g.integer, 4, &one);
  if (g.density) Add_Density_Field(10, 110, g.density, &one);
}
int Refusing_Check(int) {
  ++g.checks;
  if (g.refuse_checks > 0) {
    --g.refuse_checks;
    if (g.def) g.def->preset_result = 200;
    return 1;
  }
  return 0;
}
int Cancel_Veto() {
  ++g.cancel_vetoes;
  return g.refuse_cancels-- > 0 ? 1 : 0;
}
int Confirm_Veto() {
  ++g.confirm_vetoes;
  return 0;
}
void Record_Layout(int x1, int y1, int x2, int y2) {
  g.layout[0] = x1;
  g.layout[1] = y1;
  g.layout[2] = x2;
  g.layout[3] = y2;
}
void Count_End() { ++g.ends; }

class ModalSheet : public KitDialogTest {
 protected:
  void SetUp() override {
    g = Seen{};
    g_boxes.clear();
    Init_Dialog_Def(&def_);
    Init_Register_Pages(1, &page_);
    page_.page_builder = Count_Builds;
    page_.check_callback = Refusing_Check;
    def_.cancel_veto = Cancel_Veto;
    def_.confirm_veto = Confirm_Veto;
    def_.layout = Record_Layout;
    def_.end_callback = Count_End;
    g.def = &def_;
  }
  DialogDef def_;
  RegisterPage page_;
};

TEST_F(ModalSheet, PresetConfirmsOnceWithoutInput) {
  Open("");
  def_.preset_result = 200;
  EXPECT_EQ(Run_Modal_Prop_Sheet(&def_, &page_), 1);
  EXPECT_EQ(g.builds, 1);
  EXPECT_EQ(g.checks, 1);
  EXPECT_EQ(g.confirm_vetoes, 1);
  EXPECT_EQ(g.ends, 1);
  EXPECT_EQ(def_.preset_result, -1);
  EXPECT_EQ(def_.last_register, 0);
  EXPECT_EQ(Headless_Commands_Left(), 0);
  // The sheet and its page where the header says.
  EXPECT_EQ(std::vector<int>(g.layout, g.layout + 4), (std::vector<int>{212, 127, 427, 352}));
  int x = 0, y = 0;
  Get_Dialog_Position(&x, &y);
  EXPECT_EQ(x, 212);
  EXPECT_EQ(y, 127);
}

TEST_F(ModalSheet, TheEndOfInputCancelsWithoutAskingTheVeto) {
  Open("");
  EXPECT_EQ(Run_Modal_Prop_Sheet(&def_, &page_), 0);
  EXPECT_EQ(g.builds, 1);
  EXPECT_EQ(g.cancel_vetoes, 0);
  EXPECT_EQ(g.checks, 0);
  EXPECT_EQ(g.ends, 1);
}

TEST_F(ModalSheet, RefusedCheckKeepsTheSheetOpenAndBuiltAgain) {
  Open("");
  double length = 2.5;
  g.scaled = &length;
  g.refuse_checks = 1;
  def_.preset_result = 200;
  EXPECT_EQ(Run_Modal_Prop_Sheet(&def_, &page_), 1);
  EXPECT_EQ(g.checks, 2);
  EXPECT_EQ(g.builds, 2);
  EXPECT_EQ(g.confirm_vetoes, 1);  // not asked after the refused check
  EXPECT_DOUBLE_EQ(length, 2.5);   // multiplied on each build after the refusal, divided each time
  EXPECT_EQ(_Field_Table_Count(2), 0);
}

TEST_F(ModalSheet, CancelVetoAndTheButtons) {
  Open(std::string(kClickCancel) + kClickCancel);
  g.refuse_cancels = 1;
  EXPECT_EQ(Run_Modal_Prop_Sheet(&def_, &page_), 0);
  EXPECT_EQ(g.cancel_vetoes, 2);
  EXPECT_EQ(g.builds, 2);
  EXPECT_EQ(Headless_Commands_Left(), 0);
}

TEST_F(ModalSheet, WeiterCancelsInTypeOneAndConfirmsInThreeAndEight) {
  struct Case {
    int type;
    const char* click;
    int result;
  } cases[] = {
      {1, "click 280 328\n", 0},  // "Weiter" at (269, 323), code 100
      {3, "click 280 328\n", 1},
      {8, "click 280 447\n", 1},  // full screen: at (269, 442)
  };
  for (const Case& c : cases) {
    SetUp();
    Open(c.click);
    def_.type = c.type;
    // The full-screen sheet has no button row: its page must end above the button, which it
    // would cover otherwise (the page's view takes the clicks in its area).
    if (c.type == 8) def_.bottom_margin = 45;
    EXPECT_EQ(Run_Modal_Prop_Sheet(&def_, &page_), c.result) << c.type;
    EXPECT_EQ(Headless_Commands_Left(), 0) << c.type;
    TearDown();
  }
  Open("");
}

TEST_F(ModalSheet, LargeContentHeldWithinTheScreen) {
  Open("");
  def_.content_height = 1000;
  def_.content_width = 1000;
  def_.preset_result = 200;
  EXPECT_EQ(Run_Modal_Prop_Sheet(&def_, &page_), 1);
  EXPECT_EQ(std::vector<int>(g.layout, g.layout + 4), (std::vector<int>{8, 15, 632, 464}));
}

TEST_F(ModalSheet, EditedIntegerReachesTheIntConfirmedOrCancelled) {
  // The int field's box starts at view (10, 80): on the screen (237, 248) is inside it.
  struct Case {
    const char* typed;
    const char* button;
    int expected;
  } cases[] = {
      {"7.4", kClickOk, 7},
      {"7.5", kClickCancel, 8},
      {"-7.5", kClickOk, -8},
  };
  for (const Case& c : cases) {
    SetUp();
    Open(std::string("click 240 245\ntype ") + c.typed + "\nkey Enter\n" + c.button);
    int bolts = 3;
    g.integer = &bolts;
    EXPECT_EQ(Run_Modal_Prop_Sheet(&def_, &page_), c.button == kClickOk ? 1 : 0) << c.typed;
    EXPECT_EQ(bolts, c.expected) << c.typed;
    EXPECT_EQ(Headless_Commands_Left(), 0) << c.typed;
    EXPECT_EQ(_Field_Table_Count(0), 0);
    TearDown();
  }
  Open("");
}

TEST_F(ModalSheet, DensityTypedBeyondItsBoundsIsHeld) {
  struct Case {
    const char* typed;
    double kept;
  } cases[] = {{"400", 500}, {"2500", 2200}, {"1800", 1800}};
  for (const Case& c : cases) {
    SetUp();
    Open(std::string("click 250 275\ntype ") + c.typed + "\nkey Enter\n" + kClickOk);
    double density = 2400;
    g.density = &density;
    EXPECT_EQ(Run_Modal_Prop_Sheet(&def_, &page_), 1);
    EXPECT_EQ(density, c.kept) << c.typed;
    EXPECT_EQ(_Field_Table_Count(1), 0);
    TearDown();
  }
  Open("");
}

// A page whose builder opens a modal dialog while it builds, then goes on adding labels.
DialogDef g_inner_def;
RegisterPage g_inner_page;
double g_shared = 1.5;
int g_inner_runs = 0;
int g_outer_labels = 0;

void Inner_Page(int, int) {
  int one = 1;
  Add_Label(10, 20, "innen", &one);
  Add_Scaled_Number_Field(10, 50, &g_shared, 10.0, 6, 1, &one);
  EXPECT_DOUBLE_EQ(g_shared, 15000.0);  // the outer factor, then its own
}

void Outer_Page(int view, int) {
  int one = 1;
  Add_Label(10, 20, "vor", &one);
  Add_Scaled_Number_Field(10, 50, &g_shared, 1000.0, 6, 1, &one);
  if (g_inner_runs++ == 0) {
    Init_Dialog_Def(&g_inner_def);
    Init_Register_Pages(1, &g_inner_page);
    g_inner_page.page_builder = Inner_Page;
    g_inner_def.preset_result = 200;
    EXPECT_EQ(Run_Modal_Prop_Sheet(&g_inner_def, &g_inner_page), 1);
    EXPECT_DOUBLE_EQ(g_shared, 1500.0);
  }
  Add_Label(10, 80, "nach", &one);
  g_outer_labels = 0;
  for (const ViewItem* i = Scroll_View_Slot(view)->first_item; i; i = i->next)
    if (i->kind == kViewText) ++g_outer_labels;
}

TEST_F(ModalSheet, BuilderOpeningADialogKeepsAddingToItsOwnView) {
  Open("");
  g_inner_runs = 0;
  g_shared = 1.5;
  page_.page_builder = Outer_Page;
  def_.preset_result = 200;
  EXPECT_EQ(Run_Modal_Prop_Sheet(&def_, &page_), 1);
  EXPECT_EQ(g_inner_runs, 1);
  EXPECT_EQ(g_outer_labels, 2);  // "vor" and "nach" on the outer page
  EXPECT_DOUBLE_EQ(g_shared, 1.5);
}

TEST_F(ModalSheet, SixthNestedDialogIsNotOpened) {
  Open("");
  DialogDef defs[kDialogLevels];
  RegisterPage pages[kDialogLevels];
  for (int i = 0; i < kDialogLevels; ++i) ASSERT_NE(_Push_Dialog_Level(&defs[i], 1, &pages[i], nullptr, 0), nullptr);
  def_.preset_result = 200;
  EXPECT_EQ(Run_Modal_Prop_Sheet(&def_, &page_), 0);
  EXPECT_EQ(g.builds, 0);
  EXPECT_EQ(g_boxes, std::vector<std::string>{"Zu viele geöffnete Dialoge"_cp});
  while (Dialog_Stack.depth > 0) _Pop_Dialog_Level();
}

int Confirm_From_Page(int code) {
  if (code >= 2000) Request_Dialog_Confirm();
  return 1;
}

TEST_F(ModalSheet, TypeWithoutButtonsEndsThroughARequest) {
  // Type 2: no title band offset changes, no button row; a code callback asks to confirm.
  Open("click 300 200\n");
  def_.type = 2;
  def_.code_callback = Confirm_From_Page;
  EXPECT_EQ(Run_Modal_Prop_Sheet(&def_, &page_), 1);
  EXPECT_EQ(g.checks, 1);
}

void Tall_Page(int, int) {
  int one = 1;
  for (int i = 0; i < 30; ++i) Add_Label(10, 20 + 30 * i, "Zeile", &one);
}

int g_scroll_seen = -1;
int Look_At_Scroll(int) {
  int x = 0;
  Get_Scroll_View_Position(g.view, &x, &g_scroll_seen);
  return 0;
}
void Tall_Page_Seen(int view, int table) {
  g.view = view;
  Tall_Page(view, table);
}

TEST_F(ModalSheet, SavedScrollPositionRestoredInPixels) {
  Open("");
  page_.vertical_slider = 1;
  page_.page_builder = Tall_Page_Seen;
  page_.check_callback = Look_At_Scroll;
  page_.saved_scroll_y = 120;
  def_.preset_result = 200;
  EXPECT_EQ(Run_Modal_Prop_Sheet(&def_, &page_), 1);
  EXPECT_EQ(g_scroll_seen, 120);
  EXPECT_EQ(page_.saved_scroll_y, 120);  // kept from the view when the dialog ended
  EXPECT_EQ(page_.saved_scroll_x, 0);
}

// A type-0 sheet with a status box and inputs, compared with its stored picture while it is open.
void Status(char* text) { std::strcpy(text, "Eingaben prüfen"_cp); }
double g_thickness = 0.012;
int g_mode = 1, g_bolts = 4, g_choice = 1, g_ticked = 1;
char g_name[16] = "HEA 200";
void Inputs_Page(int, int) {
  static int one = 1, marked = -1;
  Add_Label(10, 20, "Querschnitt", &one);
  Add_Padded_Text_Input(100, 20, g_name, 10, &g_mode);
  Add_Symbol_Number_Field(10, 50, "t", "f", &g_thickness, 1000.0, 6, 1, "mm", &one);
  Add_Integer_Field(10, 80, &g_bolts, 4, &marked);
  Add_Radio_Choice(10, 110, "einseitig", 1, &g_choice, &one);
  Add_Radio_Choice(100, 110, "zweiseitig", 2, &g_choice, &one);
  Add_Shaded_Check_Box(10, 140, "Steife", &g_ticked, &one);
}
double g_picture_difference = -2;
int Compare_Picture() {
  g_picture_difference =
      Screen_Png_Difference(testing_support::Test_Data_Path("tests/golden/modal_sheet.png"), 48);
  return 0;
}

TEST_F(ModalSheet, PictureOfASheetWithStatusBoxAndInputs) {
  Open("");
  def_.status_text = Status;
  def_.confirm_veto = Compare_Picture;
  Copy_String_Limited(def_.title, "Blech", sizeof def_.title);
  Copy_String_Limited(def_.help_topic, "Blech", sizeof def_.help_topic);
  page_.page_builder = Inputs_Page;
  def_.preset_result = 200;
  EXPECT_EQ(Run_Modal_Prop_Sheet(&def_, &page_), 1);
  EXPECT_GE(g_picture_difference, 0.0) << "reference picture missing (UPDATE_GOLDEN=1 writes it)";
  EXPECT_LT(g_picture_difference, 0.01);
  EXPECT_DOUBLE_EQ(g_thickness, 0.012);
}

TEST(FramedTextBox, FrameFillAndTextInTheBox) {
  std::string error;
  ASSERT_TRUE(Use_Headless_Screen(200, 100, "", &error)) << error;
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  Init_RFont();
  pxFgc(WHITE_CI);
  pxRect(0, 0, 199, 99);
  pxFgc(3);
  Draw_Framed_Text_Box(10, 10, 150, 40, "Hallo", 209, 1, 4096, BLACK_CI, Nearest_RGB_Color(0, 0, 255));
  EXPECT_EQ(Screen_Pixel(12, 12), 0x0000FFu);  // filled inside the thin frame
  EXPECT_EQ(Screen_Pixel(160, 20), 0xFFFFFFu); // nothing outside
  int pen = 0;
  pxQFgc(&pen);
  EXPECT_EQ(pen, 3);  // the pen colour is given back
  // Neither fill nor text: only the frame.
  Draw_Framed_Text_Box(10, 50, 150, 80, nullptr, 209, 0, -1, -10000, -10000);
  EXPECT_EQ(Screen_Pixel(12, 60), 0xFFFFFFu);
  Exit_Grafik_Mode();
}

class Preface : public ModalSheet {};

// The preface sheet (440 x 220) lies at (92, 92)-(547, 387): OK at (516, 358), cancel at (97, 358),
// the text box on the screen at (110, 143)-(530, 343).
TEST_F(Preface, LongTextCutAndConfirmed) {
  Open("click 522 364\n");
  char* text = Mem_Strdup(std::string(6000, 'x').c_str());
  EXPECT_EQ(Edit_Preface_Text(&text), 1);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::strlen(text), 5000u);
  Mem_Free_Null(&text);
}

TEST_F(Preface, NullStringOpensAsOneNewline) {
  Open("click 522 364\n");
  char* text = nullptr;
  EXPECT_EQ(Edit_Preface_Text(&text), 1);
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "\n");
  Mem_Free_Null(&text);
  EXPECT_EQ(Edit_Preface_Text(nullptr), 0);
}

TEST_F(Preface, CancelLeavesPointerAndText) {
  Open("click 200 200\ntype neu\nclick 103 364\nclick 103 364\n");
  char* text = Mem_Strdup("alt\n");
  char* before = text;
  EXPECT_EQ(Edit_Preface_Text(&text), 0);
  EXPECT_EQ(text, before);
  EXPECT_STREQ(text, "alt\n");
  Mem_Free_Null(&text);
}

TEST_F(Preface, TypedTextReplacesTheStringWhenConfirmed) {
  Open("click 200 200\ntype Neu \nclick 522 364\nclick 522 364\n");
  char* text = Mem_Strdup("alt\n");
  EXPECT_EQ(Edit_Preface_Text(&text), 1);
  ASSERT_NE(text, nullptr);
  EXPECT_NE(std::string(text).find("Neu "), std::string::npos) << text;
  Mem_Free_Null(&text);
}

}  // namespace
