// The annex editor played by a script over the shipped "Deutschland": edits on five registers,
// "bestätigen", then the set saved and loaded again; "abbrechen" and the end of input give 0.
#include "gui/nad/tests/screen_fixture.h"

#include "nad/parameters/ec1_wind_snow_tables.h"

#include <memory>

namespace {

class AnnexEditor : public AnnexScreen {
 protected:
  void SetUp() override {
    AnnexScreen::SetUp();
    germany_ = Loaded_Germany();
  }
  void TearDown() override {
    for (NADSet* s : {germany_.get(), edited_.get(), loaded_.get()})
      if (s) Free_EC1_Tables(&s->ec1);
    AnnexScreen::TearDown();
  }
  static std::unique_ptr<NADSet> Loaded_Germany() {
    auto set = std::make_unique<NADSet>();
    Default_NAD_Set(set.get());
    EXPECT_EQ(Load_NAD_Set(0, "Deutschland", set.get()), 1);
    return set;
  }
  // The editor's corners on the test screen, and its tabs and buttons.
  static constexpr int kX1 = (kWidth - 600) / 2, kY1 = 20, kX2 = kX1 + 599, kY2 = kY1 + kHeight - 41;
  static std::string Tab(int k) { return Click(kX1 + 8 + 76 * k + 30, kY1 + 55); }
  static std::string Confirm() { return Click(kX2 - 80, kY2 - 24); }
  static std::string Cancel() { return Click(kX1 + 40, kY2 - 24); }

  std::unique_ptr<NADSet> germany_, edited_, loaded_;
};

TEST_F(AnnexEditor, EditsOnThreeRegistersSurviveSavingAndLoading) {
  edited_ = Loaded_Germany();
  NADSet& set = *edited_;
  // Where the script clicks: the screens built on the page view where the editor has it.
  Open_Page();
  Build_EC3_Parameter_Screen(view_, &set.ec3, 1);
  std::string script = Click_Field(Field_Of(&set.ec3.part1.gamma_M1)) + Type("1,05");
  script += Click_Box(Labelled("Faktor f vorgeben"));
  int* plate_fold = Labelled("EN 1993-1-5 (Eurocode 3, Plattenbeulen)")->value;
  script += Click_Box(Labelled("EN 1993-1-5 (Eurocode 3, Plattenbeulen)"));
  *plate_fold = 1;
  Build_EC3_Parameter_Screen(view_, &set.ec3, 1);
  script += Click_Box(Labelled("2", 2));
  *plate_fold = 0;
  Build_EC0_Parameter_Screen(view_, &set.ec0, 1);
  script += Tab(0) + Click_Field(Field_Of(&set.ec0.slots[71])) + Type("0,25");
  Build_EC6_Parameter_Screen(view_, &set.ec6, 1);
  script += Tab(4) + Click_Field(Field_Of(&set.ec6.gamma_M_accidental)) + Type("1,25");
  script += Confirm();
  Close();
  Open_Screen(script);
  EXPECT_EQ(Run_Annex_Editor(&set, 1), 1);
  EXPECT_EQ(Headless_Commands_Left(), 0);

  std::filesystem::create_directories(dram_.file("NADS"));
  ASSERT_EQ(Save_NAD_File(1, &set), 1);
  loaded_ = std::make_unique<NADSet>();
  Default_NAD_Set(loaded_.get());
  ASSERT_EQ(Load_NAD_Set(1, nullptr, loaded_.get()), 1);
  const NADSet& back = *loaded_;
  EXPECT_DOUBLE_EQ(back.ec3.part1.gamma_M1, 1.05);
  EXPECT_EQ(back.ec3.part1.f_given, 1);
  EXPECT_EQ(back.ec3.part8.shear_lag_note, 2);
  EXPECT_DOUBLE_EQ(back.ec0.slots[71], 0.25);
  EXPECT_DOUBLE_EQ(back.ec6.gamma_M_accidental, 1.25);
  // Everything else is as shipped.
  NADSet& expected = *germany_;
  expected.ec3.part1.gamma_M1 = 1.05;
  expected.ec3.part1.f_given = 1;
  expected.ec3.part8.shear_lag_note = 2;
  expected.ec0.slots[71] = 0.25;
  expected.ec6.gamma_M_accidental = 1.25;
  EXPECT_EQ(Compare_EC0_Parameters(&back.ec0, &expected.ec0), 0);
  EXPECT_EQ(Compare_EC3_Parameters(&back.ec3, &expected.ec3), 0);
  EXPECT_EQ(Test_EC6_Equal(&back.ec6, &expected.ec6), 1);
  EXPECT_EQ(Compare_EC2_Parameters(&back.ec2, &expected.ec2), 0);
  EXPECT_EQ(Compare_EC5_Parameters(&back.ec5, &expected.ec5), 0);
  EXPECT_EQ(Test_EC9_Equal(&back.ec9, &expected.ec9), 1);
}

TEST_F(AnnexEditor, ConcreteAndTimberEditsSurviveSavingAndLoading) {
  edited_ = Loaded_Germany();
  NADSet& set = *edited_;
  Open_Page();
  const int bottom = Scroll_View_Slot(view_)->y2 - 10;
  auto in_sight = [&](const ViewItem* i) { return i && Top() + i->y1 < bottom; };
  // EN 1992: γ_C of the persistent situation, ν from the formula to a constant, then the buildings
  // folded and the fire block unfolded for the steel class.
  Build_EC2_Parameter_Screen(view_, &set.ec2, 1);
  ASSERT_EQ(set.ec2.sel_nu, 2);
  std::string script = Tab(1) + Click_Field(Field_Of(&set.ec2.gamma_c[0])) + Type("1,35");
  const ViewItem* constant = nullptr;
  for (const ViewItem* i : Items(kViewRadioButton))
    if (!constant && i->value == &set.ec2.sel_nu && i->own_value == 1 && *i->enable) constant = i;
  ASSERT_TRUE(in_sight(constant));
  script += Click_Box(constant);
  int* buildings = Labelled("EN 1992-1-1 (Eurocode 2, Hochbau)")->value;
  script += Click_Box(Labelled("EN 1992-1-1 (Eurocode 2, Hochbau)"));
  *buildings = 0;
  Build_EC2_Parameter_Screen(view_, &set.ec2, 1);
  int* fire = Labelled("EN 1992-1-2 (Eurocode 2, Brandfall)")->value;
  script += Click_Box(Labelled("EN 1992-1-2 (Eurocode 2, Brandfall)"));
  *fire = 1;
  Build_EC2_Parameter_Screen(view_, &set.ec2, 1);
  ASSERT_TRUE(in_sight(Labelled("X", 1)));
  script += Click_Box(Labelled("X", 1));
  *buildings = 1;
  *fire = 0;
  // EN 1995: one k_mod, then the picture blocks folded until the box of 6.1.7 is in sight.
  Build_EC5_Parameter_Screen(view_, &set.ec5, 1);
  script += Tab(3) + Click_Field(Field_Of(&set.ec5.k_mod[0][0])) + Type("0,85");
  auto k_cr_box = [&]() -> const ViewItem* {
    for (const ViewItem* i : Items(kViewCheckBox))
      if (i->choice_callback) return i;
    return nullptr;
  };
  std::vector<int*> blocks;  // the fold flags of the picture blocks, top to bottom
  for (const ViewItem* title : Items(kViewCheckBox))
    if (title->x1 == 26 && title->text != "EN 1995-1-1 (Eurocode 5, Grundnorm)") blocks.push_back(title->value);
  std::vector<int*> folded;
  for (int* block : blocks) {
    if (in_sight(k_cr_box())) break;
    for (const ViewItem* title : Items(kViewCheckBox))
      if (title->value == block) script += Click_Box(title);
    *block = 0;
    folded.push_back(block);
    Build_EC5_Parameter_Screen(view_, &set.ec5, 1);
  }
  ASSERT_TRUE(in_sight(k_cr_box()));
  script += Click_Box(k_cr_box()) + Confirm();
  for (int* f : folded) *f = 1;
  const int k_cr_mode = set.ec5.k_cr_fixed == 2 ? 1 : 2;
  Close();
  Open_Screen(script);
  EXPECT_EQ(Run_Annex_Editor(&set, 1), 1);
  EXPECT_EQ(Headless_Commands_Left(), 0);
  // The editor's clicks folded the blocks as the script did: unfolded again for the next tests.
  for (int* f : folded) *f = 1;
  *buildings = 1;
  *fire = 0;

  std::filesystem::create_directories(dram_.file("NADS"));
  ASSERT_EQ(Save_NAD_File(2, &set), 1);
  loaded_ = std::make_unique<NADSet>();
  Default_NAD_Set(loaded_.get());
  ASSERT_EQ(Load_NAD_Set(2, nullptr, loaded_.get()), 1);
  const NADSet& back = *loaded_;
  EXPECT_DOUBLE_EQ(back.ec2.gamma_c[0], 1.35);
  EXPECT_EQ(back.ec2.sel_nu, 1);
  EXPECT_EQ(back.ec2.steel_class, 1);
  EXPECT_DOUBLE_EQ(back.ec5.k_mod[0][0], 0.85);
  EXPECT_EQ(back.ec5.k_cr_fixed, k_cr_mode);
  NADSet& expected = *germany_;
  expected.ec2.gamma_c[0] = 1.35;
  expected.ec2.sel_nu = 1;
  expected.ec2.steel_class = 1;
  expected.ec5.k_mod[0][0] = 0.85;
  expected.ec5.k_cr_fixed = k_cr_mode;
  EXPECT_EQ(Compare_EC2_Parameters(&back.ec2, &expected.ec2), 0);
  EXPECT_EQ(Compare_EC5_Parameters(&back.ec5, &expected.ec5), 0);
  EXPECT_EQ(Compare_EC0_Parameters(&back.ec0, &expected.ec0), 0);
  EXPECT_EQ(Compare_EC3_Parameters(&back.ec3, &expected.ec3), 0);
  EXPECT_EQ(Test_EC6_Equal(&back.ec6, &expected.ec6), 1);
  EXPECT_EQ(Test_EC9_Equal(&back.ec9, &expected.ec9), 1);
}

TEST_F(AnnexEditor, CancellingGivesZero) {
  edited_ = Loaded_Germany();
  for (const std::string& script : {Cancel(), std::string("key Esc\n"), std::string()}) {
    Open_Screen(script);
    EXPECT_EQ(Run_Annex_Editor(edited_.get(), 1), 0) << script;
  }
}

}  // namespace
