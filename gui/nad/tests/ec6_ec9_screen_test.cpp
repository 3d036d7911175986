// The EN 1996 and EN 1999 screens: the design situations of masonry by application, and the
// rows of aluminium that the application's group-9 string shows.
#include "gui/nad/tests/screen_fixture.h"

#include "nad/parameters/ec6_parameters.h"
#include "nad/parameters/ec9_parameters.h"

namespace {

class MasonryAndAluminium : public AnnexScreen {
 protected:
  void SetUp() override {
    AnnexScreen::SetUp();
    Default_EC6_Parameters(&ec6_);
    Default_EC9_Parameters(&ec9_);
  }
  EC6Parameters ec6_{};
  EC9Parameters ec9_{};
};

TEST_F(MasonryAndAluminium, MasonryShowsFurtherSituationsForItsApplications) {
  // Applications without a row list: 100 and 94 see three situations, others one.
  struct Case {
    int application;
    bool further;
  } cases[] = {{100, true}, {94, true}, {160, false}, {163, false}};
  for (const Case& c : cases) {
    const std::string directory = "APP" + std::to_string(c.application);
    const std::filesystem::path path = exec_.file((directory + "/APP" + std::to_string(c.application) + ".DEF").c_str());
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "#NADS 64\n";
  }
  Read_Applications();
  for (const Case& c : cases) {
    // The display options make the application the current one.
    Set_NAD_Display_Choice(1, Entry_Of(c.application));
    ASSERT_EQ(Find_Current_Application(), c.application);
    Open_Page();
    Build_EC6_Parameter_Screen(view_, &ec6_, 1);
    EXPECT_NE(Field_Of(&ec6_.gamma_M_persistent), nullptr) << c.application;
    EXPECT_EQ(Field_Of(&ec6_.gamma_M_accidental) != nullptr, c.further) << c.application;
    EXPECT_EQ(Field_Of(&ec6_.gamma_M_earthquake) != nullptr, c.further) << c.application;
    EXPECT_NE(Field_Of(&ec6_.gamma_M_serviceability), nullptr) << c.application;
  }
}

TEST_F(MasonryAndAluminium, AluminiumRowsFollowGroupNine) {
  auto with_word = [&](const char* word) {
    Close();
    std::filesystem::remove_all(exec_.path() + "/PROG");
    Application("PROG", 160, "Alu", {"1", "1", "1", "1", "1", "1", "1", "1", "1", word});
    Read_Applications();
    Open_Page();
    Build_EC9_Parameter_Screen(view_, &ec9_, 1);
  };
  with_word("011");
  // Without the members' rows "6.2" follows at once, and the connections stay out.
  ASSERT_NE(Text("6.2"), nullptr);
  EXPECT_EQ(Text("6.2")->y1, 83);
  EXPECT_EQ(Field_Of(&ec9_.gamma_M0), nullptr);
  EXPECT_EQ(Field_Of(&ec9_.gamma_Mp), nullptr);
  EXPECT_NE(Field_Of(&ec9_.C), nullptr);

  with_word("101");
  EXPECT_NE(Field_Of(&ec9_.gamma_M0), nullptr);
  EXPECT_NE(Field_Of(&ec9_.gamma_M1), nullptr);
  EXPECT_EQ(Field_Of(&ec9_.gamma_M2), nullptr);
  EXPECT_NE(Field_Of(&ec9_.gamma_Mp_ser), nullptr);

  with_word("111");
  for (const double* v : {&ec9_.gamma_M0, &ec9_.gamma_M1, &ec9_.gamma_M2, &ec9_.gamma_Mp, &ec9_.gamma_Mw,
                          &ec9_.gamma_Ms_ser, &ec9_.gamma_Ms_ult, &ec9_.gamma_Ma, &ec9_.gamma_Mp_ser, &ec9_.C})
    EXPECT_NE(Field_Of(v), nullptr);
  EXPECT_EQ(Text("6.1.3")->y1, 60);
  EXPECT_EQ(Field_Of(&ec9_.gamma_M0)->y1, 105);
  EXPECT_EQ(Field_Of(&ec9_.gamma_M2)->y1, 141);
}

}  // namespace
