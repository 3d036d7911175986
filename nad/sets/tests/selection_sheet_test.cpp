// The sheet "Nationale Anwendungsdokumente" with the annex editor started from it: the list the
// sheet shows when the editor returns holds the set the editor saved.
#include "nad/sets/tests/annex_fixture.h"

#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"
#include "platform/zuzivazevu/prop_sheet.h"

#include <sys/stat.h>

#include <algorithm>

namespace {

class SelectionSheet : public annex_test::AnnexFixture {
 protected:
  void TearDown() override {
    Exit_Prop_Sheets();
    if (Grafik_Mode_Active()) Exit_Grafik_Mode();
    unsetenv("EXEC");
    AnnexFixture::TearDown();
  }
};

// The editor's double takes a while before it leaves its set file behind, as a person editing
// does; the sheet's list, drawn again after the editor, names the new set.
TEST_F(SelectionSheet, TheListShownAfterTheAnnexEditorHoldsTheSetItSaved) {
  Use_Shipped_Data();
  Write_Set_File(Path("staged.NAD"), *Set_Of(3, "Werkssatz", 0));
  const std::string editor = Path("exec/Annexor");
  std::filesystem::create_directories(Path("exec"));
  std::ofstream(editor) << "#!/bin/sh\nsleep 0.5\nmkdir -p \"$DRAM/NADS\"\ncp \"" << Path("staged.NAD")
                        << "\" \"$DRAM/NADS/1.NAD\"\n";
  ASSERT_EQ(chmod(editor.c_str(), 0755), 0);
  setenv("EXEC", Path("exec").c_str(), 1);
  // The sheet stands in the middle of a 640 x 480 screen; the edit button lies at (251, 7) of
  // its header view, which starts 12 and 35 pixels inside the sheet.
  const int x1 = 640 / 2 - 145, y1 = 480 / 2 - 145;
  const std::string script = "wait 10\nclick " + std::to_string(x1 + 12 + 255) + " " + std::to_string(y1 + 35 + 10) +
                             "\nwait 10\n";
  std::string error;
  ASSERT_TRUE(Use_Headless_Screen(640, 480, script, &error)) << error;
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  Init_Prop_Sheets();
  Init_RFont();
  Run_NAD_Selection_Sheet();
  const std::vector<std::string>& texts = Headless_Drawn_Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Werkssatz"), texts.end());
}

}  // namespace
