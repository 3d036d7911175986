// The annex editor played by a script over the shipped "Deutschland": edits on three registers,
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
    // The EC1 tables are released by their own call, before the unique pointers drop the sets. The
    // null test is needed because the cancelling test leaves loaded_ empty.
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
  // The fold flag itself, set to 1 only so that the next build contains the body and its box can
  // be located. It goes back to 0 before the run, because the scripted click on the title has to
  // open the block, not close it.
  int* plate_fold = Labelled("EN 1993-1-5 (Eurocode 3, Plattenbeulen)")->value;
  script += Click_Box(Labelled("EN 1993-1-5 (Eurocode 3, Plattenbeulen)"));
  *plate_fold = 1;
  Build_EC3_Parameter_Screen(view_, &set.ec3, 1);
  script += Click_Box(Labelled("2", 2));
  *plate_fold = 0;
  Build_EC0_Parameter_Screen(view_, &set.ec0, 1);
  script += Tab(0) + Click_Field(Field_Of(&set.ec0.slots[71])) + Type("0,25");
  Build_EC6_Parameter_Screen(view_, &set.ec6, 1);
  // This field exists only where the further situations are shown, so the application in force
  // decides whether it can be found.
  script += Tab(2) + Click_Field(Field_Of(&set.ec6.gamma_M_accidental)) + Type("1,25");
  script += Confirm();
  Close();
  Open_Screen(script);
  EXPECT_EQ(Run_Annex_Editor(&set, 1), 1);
  // No command left over shows that the run did not end before the whole script was played.
  EXPECT_EQ(Headless_Commands_Left(), 0);

  std::filesystem::create_directories(dram_.file("NADS"));
  ASSERT_EQ(Save_NAD_File(1, &set), 1);
  // A fresh set, so the values compared below come from the file and not from the edited memory.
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
  // The same five edits turn the untouched set into the expected result, so a further difference
  // in the compared parts fails.
  expected.ec3.part1.gamma_M1 = 1.05;
  expected.ec3.part1.f_given = 1;
  expected.ec3.part8.shear_lag_note = 2;
  expected.ec0.slots[71] = 0.25;
  expected.ec6.gamma_M_accidental = 1.25;
  // The two families report equality differently: Compare gives 0, Test gives 1.
  EXPECT_EQ(Compare_EC0_Parameters(&back.ec0, &expected.ec0), 0);
  EXPECT_EQ(Compare_EC3_Parameters(&back.ec3, &expected.ec3), 0);
  EXPECT_EQ(Test_EC6_Equal(&back.ec6, &expected.ec6), 1);
  EXPECT_EQ(Compare_EC2_Parameters(&back.ec2, &expected.ec2), 0);
  EXPECT_EQ(Compare_EC5_Parameters(&back.ec5, &expected.ec5), 0);
  EXPECT_EQ(Test_EC9_Equal(&back.ec9, &expected.ec9), 1);
}

TEST_F(AnnexEditor, CancellingGivesZero) {
  edited_ = Loaded_Germany();
  // The empty script stands for the end of input. One set serves the three runs, and only the
  // return value is checked, not its contents.
  for (const std::string& script : {Cancel(), std::string("key Esc\n"), std::string()}) {
    Open_Screen(script);
    EXPECT_EQ(Run_Annex_Editor(edited_.get(), 1), 0) << script;
  }
}

}  // namespace
