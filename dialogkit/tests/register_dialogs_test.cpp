// Register dialogs on the headless screen, played by scripts.
//
// Type 0 with three registers and content 300 x 200 lies at (152, 77)-(487, 402): tabs of 106
// pixels from x 160, page region (170, 158)-(469, 357), buttons on the row y 373 (cancel at x 157,
// confirm at x 456).
#include "dialogkit/register_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/envlib/text_stream.h"
#include "base/widgets/scroll_view.h"
#include "dialogkit/dialog_levels.h"
#include "dialogkit/labels.h"
#include "dialogkit/number_fields.h"
#include "dialogkit/tests/kit_view_fixture.h"
#include "dialogkit/tests/message_recorder.h"
#include "base/messages/message_output.h"
#include "platform/zuzivazevu/headless.h"
#include "testing/golden.h"

namespace {

struct Seen {
  std::vector<int> built;  // the register of every build
  int layout[4] = {};
  int region[4] = {};
  int checks = 0, refuse = 0;
  double* scaled = nullptr;
  std::vector<double> shown;  // the scaled value at every build
  DialogDef* def = nullptr;
};
Seen g;

void Build(int reg, int view) {
  g.built.push_back(reg);
  const ScrollViewSlot* s = Scroll_View_Slot(view);
  g.region[0] = s->x1;
  g.region[1] = s->y1;
  g.region[2] = s->x2;
  g.region[3] = s->y2;
  int one = 1;
  Add_Label(10, 20, reg == 0 ? "Beton" : reg == 1 ? "Stahl" : "Holz", &one);
  if (g.scaled) {
    Add_Scaled_Number_Field(10, 50, g.scaled, 1000.0, 6, 1, &one);
    g.shown.push_back(*g.scaled);
  }
}
void Page_0(int view, int) { Build(0, view); }
void Page_1(int view, int) { Build(1, view); }
void Page_2(int view, int) { Build(2, view); }
void Layout(int x1, int y1, int x2, int y2) {
  g.layout[0] = x1;
  g.layout[1] = y1;
  g.layout[2] = x2;
  g.layout[3] = y2;
}
int Check(int) {
  ++g.checks;
  if (g.refuse > 0) {
    --g.refuse;
    g.def->preset_result = 200;
    return 1;
  }
  return 0;
}

class RegisterDialog : public KitDialogTest {
 protected:
  void SetUp() override {
    g = Seen{};
    Init_Dialog_Def(&def_);
    def_.content_height = 200;
    def_.content_width = 300;
    def_.layout = Layout;
    g.def = &def_;
    Init_Register_Pages(3, pages_);
    void (*builders[3])(int, int) = {Page_0, Page_1, Page_2};
    const char* labels[3] = {"Beton", "Stahl", "Holz"};
    for (int i = 0; i < 3; ++i) {
      pages_[i].page_builder = builders[i];
      pages_[i].check_callback = Check;
      Copy_String_Limited(pages_[i].label, labels[i], sizeof pages_[i].label);
    }
  }
  DialogDef def_;
  RegisterPage pages_[3];
};

TEST_F(RegisterDialog, ThreeRegistersLaidOutAndSwitchedByTheirTabs) {
  // The second tab, then the confirm button.
  Open("click 320 130\nclick 462 380\n");
  EXPECT_EQ(Run_Register_Dialog(&def_, 3, pages_), 1);
  EXPECT_EQ(std::vector<int>(g.layout, g.layout + 4), (std::vector<int>{152, 77, 487, 402}));
  EXPECT_EQ(std::vector<int>(g.region, g.region + 4), (std::vector<int>{170, 158, 469, 357}));
  EXPECT_EQ(g.built, (std::vector<int>{0, 1}));
  EXPECT_EQ(g.checks, 3);  // every register's check
  EXPECT_EQ(def_.last_register, 1);
  EXPECT_EQ(Headless_Commands_Left(), 0);
}

TEST_F(RegisterDialog, CancelButtonAndOneRegister) {
  Open("click 163 380\n");
  EXPECT_EQ(Run_Register_Dialog(&def_, 3, pages_), 0);
  EXPECT_EQ(Headless_Commands_Left(), 0);
  TearDown();
  // One register: no tab row, margin 0, codes 1000 + k do nothing.
  SetUp();
  Open("");
  def_.preset_result = 1001;
  EXPECT_EQ(Run_Register_Dialog(&def_, 1, pages_), 0);
  EXPECT_EQ(std::vector<int>(g.layout, g.layout + 4), (std::vector<int>{162, 102, 477, 377}));
  EXPECT_EQ(g.built, (std::vector<int>{0, 0}));
  EXPECT_EQ(Run_Register_Dialog(&def_, 0, pages_), 0);
}

TEST_F(RegisterDialog, OpeningRegisterFromTheLastOne) {
  struct Case {
    int last, opened;
  } cases[] = {{7, 2}, {-1, 0}, {1, 1}};
  for (const Case& c : cases) {
    SetUp();
    Open("");
    def_.last_register = c.last;
    def_.preset_result = 200;
    EXPECT_EQ(Run_Register_Dialog(&def_, 3, pages_), 1);
    ASSERT_FALSE(g.built.empty());
    EXPECT_EQ(g.built[0], c.opened) << c.last;
    EXPECT_EQ(def_.last_register, c.opened);
    TearDown();
  }
  Open("");
}

int Confirm_Now(int) {
  Request_Dialog_Confirm();
  return 1;
}

TEST_F(RegisterDialog, TypesWithoutButtonsEndThroughRequestsOrPreset) {
  for (int type : {2, 4}) {
    SetUp();
    Open("click 300 250\n");
    def_.type = type;
    def_.code_callback = Confirm_Now;
    EXPECT_EQ(Run_Register_Dialog(&def_, 3, pages_), 1) << type;
    EXPECT_EQ(g.checks, 3);
    TearDown();
    SetUp();
    Open("click 300 250\n");  // no request: the click changes nothing, the end of input cancels
    def_.type = type;
    EXPECT_EQ(Run_Register_Dialog(&def_, 3, pages_), 0) << type;
    TearDown();
  }
  SetUp();
  Open("");
  def_.type = 4;
  def_.preset_result = 200;
  EXPECT_EQ(Run_Register_Dialog(&def_, 3, pages_), 1);
  EXPECT_EQ(g.built.size(), 1u);  // confirmed after one build, the checks asked
  EXPECT_EQ(g.checks, 3);
}

TEST_F(RegisterDialog, DisabledRegisterGivesWayToTheOneShownBefore) {
  // The third tab is disabled: a click on it goes back to the second.
  Open("click 320 130\nclick 430 130\n");
  pages_[2].state = 0;
  EXPECT_EQ(Run_Register_Dialog(&def_, 3, pages_), 0);
  EXPECT_EQ(g.built, (std::vector<int>{0, 1, 1}));
}

TEST_F(RegisterDialog, RefusedCheckStaysOpenInDisplayUnits) {
  Open("");
  double length = 0.25;
  g.scaled = &length;
  g.refuse = 1;
  def_.preset_result = 200;
  EXPECT_EQ(Run_Register_Dialog(&def_, 3, pages_), 1);
  EXPECT_EQ(g.built, (std::vector<int>{0, 0}));
  EXPECT_EQ(g.shown, (std::vector<double>{250.0, 250.0}));
  EXPECT_DOUBLE_EQ(length, 0.25);
}

TEST_F(RegisterDialog, PictureOfThreeRegisters) {
  Open("");
  pages_[2].state = 0;
  Copy_String_Limited(def_.title, "Werkstoffe", sizeof def_.title);
  double difference = -2;
  static double* out = nullptr;
  out = &difference;
  def_.confirm_veto = [] {
    *out = Screen_Png_Difference(testing_support::Test_Data_Path("tests/golden/register_dialog.png"), 48);
    return 0;
  };
  def_.preset_result = 200;
  EXPECT_EQ(Run_Register_Dialog(&def_, 3, pages_), 1);
  EXPECT_GE(difference, 0.0) << "reference picture missing (UPDATE_GOLDEN=1 writes it)";
  EXPECT_LT(difference, 0.01);
}

TEST_F(RegisterDialog, WithHelpConfirmsCancelsAndKeepsTheRegister) {
  // One register: the sheet of 214 x 229 centred at (320, 240); cancel at x 100 + 7 - 3.
  Open("");
  EXPECT_EQ(Run_Register_Dialog_With_Help(150, 200, "Hilfe", 1, pages_, nullptr, "thema"), 0);
  EXPECT_EQ(g.built, (std::vector<int>{0}));
  TearDown();
  // Three registers on (150, 78)-(489, 402): the second tab (from x 267), then confirm (id 2) at
  // (459, 373).
  SetUp();
  Open("click 300 140\nclick 465 380\n");
  EXPECT_EQ(Run_Register_Dialog_With_Help(200, 300, "Werkstoffe", 3, pages_, nullptr, ""), 1);
  EXPECT_EQ(g.built, (std::vector<int>{0, 1}));
  EXPECT_EQ(g.checks, 3);
  TearDown();
  // The next dialog of the same depth opens on the register shown last.
  SetUp();
  Open("");
  EXPECT_EQ(Run_Register_Dialog_With_Help(200, 300, "Werkstoffe", 3, pages_, nullptr, ""), 0);
  EXPECT_EQ(g.built, (std::vector<int>{1}));
}

}  // namespace
