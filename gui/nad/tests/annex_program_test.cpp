// The annex editor program Annexor, run as the environment runs it: on a built-in set (saved as a
// new named user set), on a user set (saved in place), cancelled, on an unknown name, with names
// that are refused, without DRAM, and started from the selection sheet.
#include "gui/nad/tests/screen_fixture.h"

#include "nad/parameters/ec1_wind_snow_tables.h"
#include "nad/sets/active_name.h"
#include "nad/sets/active_set.h"
#include "nad/sets/older_list.h"
#include "platform/zuzivazevu/processes.h"

#include <iterator>
#include <memory>

namespace {

class AnnexProgram : public AnnexScreen {
 protected:
  void SetUp() override {
    AnnexScreen::SetUp();
    setenv("EXEC", DETAILS_ENV_DIR, 1);
    setenv("DETAILS_SCREEN_SIZE", (std::to_string(kWidth) + "x" + std::to_string(kHeight)).c_str(), 1);
    Discard_All();
    germany_ = Set(0, "Deutschland");
  }
  void TearDown() override {
    for (auto& s : {germany_.get(), loaded_.get()})
      if (s) Free_EC1_Tables(&s->ec1);
    unsetenv("DETAILS_SCREEN_SIZE");
    unsetenv("DETAILS_SCREEN_SCRIPT");
    Discard_All();
    AnnexScreen::TearDown();
  }
  static void Discard_All() {
    Discard_Active_NAD();
    Discard_Older_NAD_List();
    Discard_Application_Table();
  }
  static std::unique_ptr<NADSet> Set(int file, const char* name) {
    auto set = std::make_unique<NADSet>();
    Default_NAD_Set(set.get());
    if (!Load_NAD_Set(file, name, set.get())) return nullptr;
    return set;
  }
  // Runs the program on the name with the script; gives its exit status.
  int Run(const char* name, const std::string& script) {
    const std::string path = dram_.file("script");
    std::FILE* file = std::fopen(path.c_str(), "w");
    EXPECT_NE(file, nullptr);
    std::fputs(script.c_str(), file);
    std::fclose(file);
    setenv("DETAILS_SCREEN_SCRIPT", path.c_str(), 1);
    const std::string program = std::string(DETAILS_ENV_DIR) + "/Annexor";
    const char* arguments[] = {program.c_str(), name, nullptr};
    const int status = KVXSpawnv(0, program.c_str(), arguments);
    unsetenv("DETAILS_SCREEN_SCRIPT");
    return status;
  }
  std::string Bytes(const char* relative) const {
    std::ifstream in(dram_.file(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool Exists(const char* relative) const { return std::filesystem::exists(dram_.file(relative)); }

  // Where the script clicks: the editor's corners on the test screen, its tabs and buttons, and
  // the fields of a screen built on the page view where the editor has it.
  static constexpr int kX1 = (kWidth - 600) / 2, kY1 = 20, kX2 = kX1 + 599, kY2 = kY1 + kHeight - 41;
  static std::string Tab(int k) { return Click(kX1 + 8 + 76 * k + 30, kY1 + 55); }
  static std::string Confirm() { return Click(kX2 - 80, kY2 - 24); }
  static std::string Cancel() { return Click(kX1 + 40, kY2 - 24); }
  static std::string Name(const std::string& text) {
    return Click(kX1 + 12 + 64, kY2 - 74 + 12) + "type " + text + "\nkey Enter\n";
  }
  std::string Field_Click(int (*build)(int, NADSet*), const double* value) {
    Open_Page();
    build(view_, edited_.get());
    const std::string click = Click_Field(Field_Of(value));
    Close();
    return click;
  }

  std::unique_ptr<NADSet> germany_, loaded_, edited_;
};

int EC3(int view, NADSet* set) { return Build_EC3_Parameter_Screen(view, &set->ec3, 1); }
int EC2(int view, NADSet* set) { return Build_EC2_Parameter_Screen(view, &set->ec2, 1); }

TEST_F(AnnexProgram, ABuiltInSetBecomesANewUserSetAndAUserSetIsSavedInPlace) {
  ASSERT_NE(germany_, nullptr);
  edited_ = Set(0, "Deutschland");
  const std::string gamma = Field_Click(EC3, &edited_->ec3.part1.gamma_M1);
  EXPECT_EQ(Run("Deutschland", gamma + Type("1,05") + Name("Testanhang") + Confirm()), 1);
  loaded_ = Set(1, nullptr);
  ASSERT_NE(loaded_, nullptr);
  EXPECT_STREQ(loaded_->name, "Testanhang");
  EXPECT_EQ(loaded_->flag_number, 18);
  EXPECT_DOUBLE_EQ(loaded_->ec3.part1.gamma_M1, 1.05);
  NADSet& expected = *germany_;
  expected.ec3.part1.gamma_M1 = 1.05;
  EXPECT_EQ(Compare_EC3_Parameters(&loaded_->ec3, &expected.ec3), 0);
  EXPECT_EQ(Compare_EC0_Parameters(&loaded_->ec0, &expected.ec0), 0);
  EXPECT_EQ(Compare_EC2_Parameters(&loaded_->ec2, &expected.ec2), 0);
  EXPECT_EQ(Compare_EC5_Parameters(&loaded_->ec5, &expected.ec5), 0);
  EXPECT_EQ(Test_EC6_Equal(&loaded_->ec6, &expected.ec6), 1);
  EXPECT_EQ(Test_EC9_Equal(&loaded_->ec9, &expected.ec9), 1);
  // The wind and snow tables were written under the new name and load with the set.
  EXPECT_NE(Bytes("WUSL-NADs.def").find("Testanhang"), std::string::npos);
  EXPECT_EQ(Compare_EC1_Tables(&loaded_->ec1, &expected.ec1), 0);

  // On the user set: EN 1992 γ_C of the persistent situation, in place.
  Discard_All();
  edited_ = Set(1, nullptr);
  const std::string concrete = Field_Click(EC2, &edited_->ec2.gamma_c[0]);
  EXPECT_EQ(Run("Testanhang", Tab(1) + concrete + Type("1,35") + Confirm()), 1);
  Free_EC1_Tables(&loaded_->ec1);
  loaded_ = Set(1, nullptr);
  ASSERT_NE(loaded_, nullptr);
  EXPECT_DOUBLE_EQ(loaded_->ec2.gamma_c[0], 1.35);
  EXPECT_STREQ(loaded_->name, "Testanhang");
  expected.ec2.gamma_c[0] = 1.35;
  EXPECT_EQ(Compare_EC2_Parameters(&loaded_->ec2, &expected.ec2), 0);
  EXPECT_EQ(Compare_EC3_Parameters(&loaded_->ec3, &expected.ec3), 0);
  EXPECT_FALSE(Exists("NADS/2.NAD"));

  // "abbrechen" and the end of the script leave the file as it is.
  const std::string before = Bytes("NADS/1.NAD");
  EXPECT_EQ(Run("Testanhang", Tab(1) + concrete + Type("1,5") + Cancel()), 0);
  EXPECT_EQ(Run("Testanhang", Tab(1) + concrete + Type("1,5")), 0);
  EXPECT_EQ(Bytes("NADS/1.NAD"), before);
}

TEST_F(AnnexProgram, RefusedNamesKeepTheSheetAndNothingIsWrittenWithoutASave) {
  // An unknown name, and one that code page 850 cannot hold: its box, nothing written.
  EXPECT_EQ(Run("Gibt es nicht", "key Enter\n"), 0);
  EXPECT_EQ(Run("\xE5\x90\x8D", "key Enter\n"), 0);
  EXPECT_FALSE(Exists("NADS/1.NAD"));
  // An empty name and one the list holds keep the sheet open; a new one is taken.
  EXPECT_EQ(Run("Deutschland", Confirm() + "key Enter\n" + Name("Deutschland") + Confirm() + "key Enter\n" +
                                   Name("Neu") + Confirm()),
            1);
  loaded_ = Set(1, nullptr);
  ASSERT_NE(loaded_, nullptr);
  EXPECT_STREQ(loaded_->name, "Neu");
  // Without DRAM the save fails: its box, nothing written, and the program does not claim it.
  unsetenv("DRAM");
  Discard_All();
  EXPECT_EQ(Run("Deutschland", Name("Anderer") + Confirm() + "key Enter\n"), 0);
  setenv("DRAM", dram_.path().c_str(), 1);
  EXPECT_FALSE(Exists("NADS/2.NAD"));
}

TEST_F(AnnexProgram, TheSelectionSheetStartsTheEditor) {
  ASSERT_NE(germany_, nullptr);
  edited_ = Set(0, "Deutschland");
  const std::string gamma = Field_Click(EC3, &edited_->ec3.part1.gamma_M1);
  const std::string script = dram_.file("editor-script");
  {
    std::ofstream out(script);
    out << gamma << Type("1,05") << Name("Testanhang") << Confirm();
  }
  setenv("DETAILS_SCREEN_SCRIPT", script.c_str(), 1);
  // The sheet in the middle of 640 x 480: its edit button in the header at (442, 140).
  std::string error;
  ASSERT_TRUE(Use_Headless_Screen(640, 480, "click 442 140\n", &error)) << error;
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  Init_Prop_Sheets();
  Init_RFont();
  open_ = true;
  Set_Active_NAD_Name("Deutschland");
  Run_NAD_Selection_Sheet();
  EXPECT_EQ(Wait_For_Started_Programs(20000), 1);
  unsetenv("DETAILS_SCREEN_SCRIPT");
  Build_NAD_Selection_List();
  ASSERT_GE(NAD_Selection_Count(), 3);
  EXPECT_STREQ(NAD_Selection_Name(2), "Testanhang");
  Set_Active_NAD_Name("Testanhang");
  EXPECT_EQ(Activate_NAD(), 1);
  EXPECT_DOUBLE_EQ(Get_Active_NAD_EC3()->part1.gamma_M1, 1.05);
}

}  // namespace
