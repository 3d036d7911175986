// The load-table editor on the headless screen, with the tool double of the test suite standing
// in for the component and internal-force selection tools.
#include "frame/load_editor/load_table_editor.h"

#include "codepage/codepage.h"
#include "base/envlib/allocation.h"
#include "base/widgets/tests/view_fixture.h"
#include "position/load_tables.h"
#include "position/position_record.h"
#include "platform/zuzivazevu/message_box.h"
#include "testing/golden.h"
#include "testing/own_process.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using testing_support::TempDir;

std::vector<std::string> messages;
int Remember_Message(const MessageBoxContent& box) {
  for (int i = 0; i < box.line_count; ++i) messages.push_back(Cp850_To_Utf8(box.lines[i]));
  return 0;
}

class LoadTableEditor : public ViewPage {
 protected:
  void SetUp() override {
    for (const char* tool : {"Kompix.exe", "Lastkor.exe"})
      ASSERT_EQ(symlink(DETAILS_TOOL_DOUBLE, exec_.file(tool).c_str()), 0);
    setenv("EXEC", exec_.path().c_str(), 1);
    setenv("TEMP", temp_.path().c_str(), 1);
    Init_Details_Position(&position_);
    messages.clear();
  }
  void TearDown() override {
    Discard_Load_Table_Editors();
    Set_Message_Box_Back_End(nullptr);
    Release_Details_Position(&position_);
    ViewPage::TearDown();
  }
  void Recipe(const std::string& tool, const std::string& result) {
    std::ofstream(temp_.file(tool + ".recipe"), std::ios::binary) << "100\n0\n"
                                                                  << Utf8_To_Cp850(result);
  }
  void Build(int kind) {
    Select_Load_Table_Kind(kind);
    Clear_Scroll_View(view_);
    int y = 10;
    Build_Load_Page(&position_, view_, 10, &y, 0);
    Activate_Load_Table(0);
    Layout_Scroll_View(view_);
  }
  std::string Name(int i) {
    std::string name(position_.main_rows[i].name);
    return name.substr(0, name.find_last_not_of(' ') + 1);
  }

  TempDir exec_, temp_;
  DetailsPosition position_{};
};

// The question box of 330 x 140 has its break button at (175, 323) and OK at (444, 323).
TEST_F(LoadTableEditor, ImportedSetsFillTheZeroRowsAndFollowTheFirstLoadedOne) {
  Open("click 180 328\nclick 449 328\n");
  Recipe("Kompix.exe", "1 2 «Rahmen» «» «» «" + temp_.file("Rahmen") + "» «» «» 0\n");
  Recipe("Lastkor.exe", "V:1\n3 3\n1 2 3 1 1 «a» «»\n4 5 6 2 1 «b» «»\n7 8 9 3 1 «c» «»\n");
  Reset_Load_Tables(&position_, 3);
  ASSERT_EQ(position_.main_count, 3);
  position_.main_rows[2].N_Ed = 5000;  // 5 kN
  Build(0);

  Load_Page_Actions.import_from_program = 1;
  EXPECT_EQ(Edit_Load_Table(), -1);  // break: nothing imported
  EXPECT_EQ(Load_Page_Actions.import_from_program, 0);
  EXPECT_EQ(access(temp_.file("Lastkor.exe.args").c_str(), F_OK), -1);

  Load_Page_Actions.import_from_program = 1;
  EXPECT_EQ(Edit_Load_Table(), -1);
  Store_Load_Lists(&position_);
  ASSERT_EQ(position_.main_count, 4);
  EXPECT_EQ(Name(0), "Import Lk 1");
  EXPECT_EQ(Name(1), "Import Lk 2");
  EXPECT_DOUBLE_EQ(position_.main_rows[2].N_Ed, 5000);
  EXPECT_EQ(Name(3), "Import Lk 3");
  // The tool gives N, V_z, M_y in kN and kNm.
  EXPECT_DOUBLE_EQ(position_.main_rows[1].N_Ed, 4000);
  EXPECT_DOUBLE_EQ(position_.main_rows[1].V_z_Ed, 5000);
  EXPECT_DOUBLE_EQ(position_.main_rows[1].M_y_Ed, 6e6);
  EXPECT_DOUBLE_EQ(position_.main_rows[3].M_y_Ed, 9e6);
}

TEST_F(LoadTableEditor, EmptyTableAndClearingStoreOneBlankRow) {
  Open("");
  LoadCombinationRow* rows = nullptr;
  int count = 0;
  const int table = Create_Empty_Load_Table_Editor(view_, 80, 15, 665);
  ASSERT_GE(table, 0);
  Store_Editor_Rows(table, &count, &rows);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(std::string(rows[0].name), std::string(40, ' '));
  EXPECT_EQ(rows[0].N_Ed, 0);
  EXPECT_EQ(rows[0].M_x_Ed, 0);
  KVX_FREE(rows);

  Reset_Load_Tables(&position_, 3);
  position_.main_rows[0].M_x_Ed = 2e6;
  Build(1);
  Load_Page_Actions.clear_table = 1;
  EXPECT_EQ(Edit_Load_Table(), -1);
  EXPECT_EQ(Load_Page_Actions.clear_table, 0);
  Store_Load_Lists(&position_);
  ASSERT_EQ(position_.main_count, 1);
  EXPECT_EQ(position_.main_rows[0].M_x_Ed, 0);
}

// A calculation or preview stores the tables while their page stays on the screen: the page's
// fields still point at the editor's rows, which must outlive the store; the next build takes
// the editor's rows, not what the position held meanwhile.
TEST_F(LoadTableEditor, StoringKeepsTheRowsThePageShows) {
  Open("");
  Reset_Load_Tables(&position_, 2);
  std::snprintf(position_.main_rows[1].name, sizeof position_.main_rows[1].name, "Wind links");
  position_.main_rows[1].M_y_Ed = 12.5e6;
  Build(0);
  Store_Load_Lists(&position_);
  Layout_Scroll_View(view_);  // draws the fields of the rows
  ASSERT_EQ(position_.main_count, 2);
  EXPECT_EQ(Name(1), "Wind links");
  position_.main_rows[1].M_y_Ed = 0;
  Store_Load_Lists(&position_);
  EXPECT_DOUBLE_EQ(position_.main_rows[1].M_y_Ed, 12.5e6);
  Build(0);
  Store_Load_Lists(&position_);
  EXPECT_EQ(Name(1), "Wind links");
  EXPECT_DOUBLE_EQ(position_.main_rows[1].M_y_Ed, 12.5e6);
}

// The question box of 390 x 230 has OK at (474, 368); the data-file dialog takes the chosen name
// with its browse button at (508, 247) and opens it with OK at (510, 285).
TEST_F(LoadTableEditor, TextFileImportNeedsExactlyTheLayoutsValues) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  const std::string bad = temp_.file("vier.txt"), good = temp_.file("drei.txt");
  std::ofstream(bad) << "#S\n1 2 3 4 LK 1\n5 6 7 8 LK 2\n";
  std::ofstream(good) << "#S Schnittgrößen\n1 2 3 LK 1\n4,5;5 6 Lastfall 2\n";
  Open("choose " + bad + "\nchoose " + good + "\nclick 479 373\nclick 508 247\nclick 510 285\n" +
       "click 479 373\nclick 508 247\nclick 510 285\n");
  Set_Message_Box_Back_End(Remember_Message);
  Reset_Load_Tables(&position_, 1);
  Build(0);

  Load_Page_Actions.import_from_text_file = 1;
  EXPECT_EQ(Edit_Load_Table(), -1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("Es wurden keine Schnittgrößenkombinationen eingelesen.", 0), 0u)
      << messages[0];
  Store_Load_Lists(&position_);
  EXPECT_EQ(position_.main_count, 1);

  messages.clear();
  Build(0);
  Load_Page_Actions.import_from_text_file = 1;
  EXPECT_EQ(Edit_Load_Table(), -1);
  EXPECT_TRUE(messages.empty());
  Store_Load_Lists(&position_);
  ASSERT_EQ(position_.main_count, 3);  // appended behind the blank row
  EXPECT_EQ(Name(1), "LK 1");
  EXPECT_EQ(Name(2), "Lastfall 2");
  EXPECT_DOUBLE_EQ(position_.main_rows[2].N_Ed, 4500);  // the file's order: N, M_y, V_z
  EXPECT_DOUBLE_EQ(position_.main_rows[2].M_y_Ed, 5e6);
  EXPECT_DOUBLE_EQ(position_.main_rows[2].V_z_Ed, 6000);
}

}  // namespace
