// The table editor played by headless scripts: row buttons, the row limit, moving between rows
// with Up, sorting and filling a column through its menu.
#include "base/widgets/table_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/widgets/scroll_view.h"
#include "base/widgets/table_editor_internal.h"
#include "base/widgets/tests/view_fixture.h"
#include "platform/zuzivazevu/input.h"
#include "platform/zuzivazevu/prop_sheet.h"

namespace {

struct LoadRow {
  double a;
  double b;
  int id;
};

// Two number fields a row: a at content x + 60, b at x + 160, base line y + 15.
void Add_Row_Cells(int, int view, int x, int y, void* data) {
  auto* row = static_cast<LoadRow*>(data);
  Add_View_Number_Field(view, x + 60, y + 15, &row->a, "%8.2f", 0, 0, nullptr);
  Add_View_Number_Field(view, x + 160, y + 15, &row->b, "%8.2f", 0, 0, nullptr);
}

// Screen positions with the view at (20, 20), the table at content (10, 40), rows 22 high:
// row k (from 1) has its delete button around (47, 71 + 22 (k - 1)), its duplicate button
// around (69, ...) and its field a around (100, 72 + 22 (k - 1)); the append button of the free
// row below n rows lies around (57, 71 + 22 n); the button of column a around (100, 45).
std::string Row_Y(int k) { return std::to_string(71 + 22 * (k - 1)); }

class TableEditor : public ViewPage {
 protected:
  void Make(const std::vector<LoadRow>& rows, int limit = 0, bool columns = false) {
    table_ = Create_Table_Editor(view_, 40, 10, 400, 22, sizeof(LoadRow), Add_Row_Cells);
    ASSERT_GE(table_, 0);
    Set_Table_Option(table_, kTableDeleteButton, 10, 3);
    Set_Table_Option(table_, kTableDuplicateButton, 30, 3);
    Set_Table_Option(table_, kTableAppendButton, 10, 3);
    Set_Table_Option(table_, kTableRowNumbers, 5, 15);
    const LoadRow empty{0, 0, 99};
    Set_Table_Template_Row(table_, &empty);
    Set_Table_Max_Rows(table_, limit);
    if (columns) {
      Add_Table_Column(table_, 80, 25, 0, kColumnSortable | kColumnFillable, "%8.2f",
                       offsetof(LoadRow, a));
      Add_Table_Column(table_, 180, 25, 0, 0, nullptr, offsetof(LoadRow, b));
    }
    for (const LoadRow& r : rows) Append_Table_Row(table_, &r);
    Build();
  }

  void Build() {
    Clear_Scroll_View(view_);
    Layout_Table_Editor(table_);
    Layout_Scroll_View(view_);
  }

  // Waits for input on the view and runs the table's edit step, then builds the page again.
  int Table_Step() {
    for (;;) {
      const int r = Edit_Prop_Sheet();
      if (r == -1) return -1;
      if (r != kEscapeId) continue;
      const int result = Edit_Table_Editor(table_);
      Build();
      return result;
    }
  }

  std::vector<LoadRow> Rows() {
    std::vector<LoadRow> rows;
    for (void* p = First_Table_Row(table_); p; p = Next_Table_Row(table_))
      rows.push_back(*static_cast<LoadRow*>(p));
    return rows;
  }
  std::vector<int> Ids() {
    std::vector<int> ids;
    for (const LoadRow& r : Rows()) ids.push_back(r.id);
    return ids;
  }
  std::vector<double> Column_A() {
    std::vector<double> a;
    for (const LoadRow& r : Rows()) a.push_back(r.a);
    return a;
  }

  int Count_Icons(const TreeViewImage* image) {
    int n = 0;
    for (const ViewItem* item = Scroll_View_Slot(view_)->first_item; item; item = item->next)
      if (item->kind == kViewIcon && item->image == image) ++n;
    return n;
  }
  int Count_Tooltips(const std::string& tip) {
    int n = 0;
    for (const ViewItem* item = Scroll_View_Slot(view_)->first_item; item; item = item->next)
      if (item->kind == kViewHotSpot && item->text2 == tip) ++n;
    return n;
  }

  void TearDown() override {
    Delete_View_Tables(view_);
    ViewPage::TearDown();
  }

  int table_ = -1;
};

TEST_F(TableEditor, RowLimitReachedDisablesDuplicateAndHidesTheAppendRow) {
  Open("click 69 " + Row_Y(2) + "\nclick 57 " + Row_Y(4) + "\n");
  Make({{1, 0, 1}, {2, 0, 2}, {3, 0, 3}}, 3);
  const table_detail::TableIcons& icons = table_detail::Icons();
  EXPECT_EQ(Count_Icons(icons.duplicate_row_disabled), 3);
  EXPECT_EQ(Count_Icons(icons.duplicate_row), 0);
  EXPECT_EQ(Count_Icons(icons.append_row), 0);
  EXPECT_EQ(Count_Tooltips("Zeile duplizieren"), 0);
  // Clicks on the disabled button and where the append button would be change no rows.
  EXPECT_EQ(Table_Step(), 1);
  EXPECT_EQ(Table_Step(), 1);
  EXPECT_EQ(Count_Table_Rows(table_), 3);
}

TEST_F(TableEditor, AppendCopiesTheTemplateUpToTheLimit) {
  Open("click 57 " + Row_Y(3) + "\n");
  Make({{1, 0, 1}, {2, 0, 2}}, 3);
  EXPECT_EQ(Count_Icons(table_detail::Icons().append_row), 1);
  EXPECT_EQ(Table_Step(), 2);
  EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 99}));
  // The limit is reached now: the free row and its button are gone.
  EXPECT_EQ(Count_Icons(table_detail::Icons().append_row), 0);
  EXPECT_EQ(Count_Icons(table_detail::Icons().duplicate_row_disabled), 3);
}

TEST_F(TableEditor, DuplicatingRowTwoOfThreeMakesItRowThree) {
  Open("click 69 " + Row_Y(2) + "\n");
  Make({{1, 0, 1}, {2, 0, 2}, {3, 0, 3}});
  EXPECT_EQ(Table_Step(), 2);
  EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 2, 3}));
  // The copy is the editor's own row, not the same block.
  void* second = First_Table_Row(table_);
  second = Next_Table_Row(table_);
  void* third = Next_Table_Row(table_);
  EXPECT_NE(second, third);
  EXPECT_EQ(Table_Row_Number(table_, third), 3);
}

TEST_F(TableEditor, DeletingFirstLastAndOnlyRowKeepsTheListWhole) {
  Open("click 47 " + Row_Y(1) + "\nclick 47 " + Row_Y(2) + "\nclick 47 " + Row_Y(1) + "\n");
  Make({{1, 0, 1}, {2, 0, 2}, {3, 0, 3}});
  EXPECT_EQ(Table_Step(), 2);
  EXPECT_EQ(Ids(), (std::vector<int>{2, 3}));
  EXPECT_EQ(Table_Step(), 2);
  EXPECT_EQ(Ids(), (std::vector<int>{2}));
  EXPECT_EQ(Table_Step(), 2);
  EXPECT_EQ(Count_Table_Rows(table_), 0);
  EXPECT_EQ(First_Table_Row(table_), nullptr);
  // An emptied list takes rows again.
  const LoadRow r{5, 0, 5};
  Append_Table_Row(table_, &r);
  EXPECT_EQ(Ids(), (std::vector<int>{5}));
}

TEST_F(TableEditor, ClickOutsideTheTableIsLeftToTheCaller) {
  Open("click 500 400\n");
  Make({{1, 0, 1}});
  EXPECT_EQ(Table_Step(), 0);
}

TEST_F(TableEditor, UpKeyEditsTheSameColumnOneRowHigher) {
  // Row 2's field a gets 5; Up moves to row 1's field a, which gets 7; Up in row 1 goes nowhere.
  // The button that the key pressed is released at once: the keys typed after it reach the field.
  Open("click 100 94\ntype 5\nkey Up\ntype 7\nkey Up\n");
  Make({{1, 0, 1}, {2, 0, 2}, {3, 0, 3}});
  EXPECT_EQ(Table_Step(), 1);
  EXPECT_EQ(Column_A(), (std::vector<double>{7, 5, 3}));
  EXPECT_EQ(M_LEFT, 0);
}

TEST_F(TableEditor, DownKeyEditsTheSameColumnOneRowLower) {
  // Row 2's field a gets 5; Down moves to row 3's field a (not on to the next field of row 2),
  // which gets 7; Down in the last row goes nowhere.
  Open("click 100 94\ntype 5\nkey Down\ntype 7\nkey Down\n");
  Make({{1, 0, 1}, {2, 0, 2}, {3, 0, 3}});
  EXPECT_EQ(Table_Step(), 1);
  EXPECT_EQ(Column_A(), (std::vector<double>{1, 5, 7}));
  EXPECT_EQ(M_LEFT, 0);
}

// On a view that ends its fields on a change, a value left by Down or Up ends the step for the
// caller to take it; once the page is built again, editing goes on in the row below or above.
TEST_F(TableEditor, AfterAChangeUpOrDownGoesOnWhereTheKeyPointed) {
  for (const char* key : {"Down", "Up"}) {
    SCOPED_TRACE(key);
    if (key[0] == 'U') TearDown();  // the screen of the first round
    Open(std::string("click 100 94\ntype 5\nkey ") + key + "\ntype 7\nkey Enter\n");
    Set_View_End_Fields_On_Change(view_, 1);
    Make({{1, 0, 1}, {2, 0, 2}, {3, 0, 3}});
    EXPECT_EQ(Table_Step(), 1);
    EXPECT_EQ(Column_A(), (std::vector<double>{1, 5, 3}));
    ASSERT_EQ(Continue_Scroll_View_Edit(view_), 1);
    EXPECT_EQ(Edit_Table_Editor(table_), 1);
    EXPECT_EQ(Column_A(), key[0] == 'D' ? (std::vector<double>{1, 5, 7}) : (std::vector<double>{7, 5, 3}));
    Delete_View_Tables(view_);
  }
}

TEST_F(TableEditor, UpKeyAtTheTopOfTheScrolledViewScrollsByOneRow) {
  // Row 5 stands at the view's top edge; Up from row 6 scrolls one row back and edits row 5.
  Open("click 100 54\ntype 5\nkey Up\ntype 7\nclick 500 400\n");
  Make(std::vector<LoadRow>(40, LoadRow{0, 0, 0}));
  int dx = 0, dy = 128;
  Scroll_View_By(view_, &dx, &dy);
  Layout_Scroll_View(view_);
  EXPECT_EQ(Table_Step(), 1);
  const std::vector<double> a = Column_A();
  EXPECT_DOUBLE_EQ(a[5], 5);
  EXPECT_DOUBLE_EQ(a[4], 7);
  int sx = -1, sy = -1;
  Get_Scroll_View_Position(view_, &sx, &sy);
  EXPECT_EQ(sy, 106);
}

// The column menu opens at the mouse (the column button around (100, 45)): its entries lie at
// y 48..67 and 68..87 from x 100; the sort submenu opens beside it from x 247.
TEST_F(TableEditor, SortingMovesWholeRows) {
  Open(
      "click 100 45\nclick 150 55\nclick 300 55\n"
      "click 100 45\nclick 150 55\nclick 300 75\n");
  Make({{3, 30, 3}, {1, 10, 1}, {2, 20, 2}}, 0, true);
  EXPECT_EQ(Table_Step(), 1);
  EXPECT_EQ(Column_A(), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3}));
  EXPECT_DOUBLE_EQ(Rows()[2].b, 30);
  EXPECT_EQ(Table_Step(), 1);
  EXPECT_EQ(Ids(), (std::vector<int>{3, 2, 1}));
}

// The fill dialog lies at (157, 121) on the 640 x 480 screen: the choice "Zeilenausschnitt"
// around (272, 193), the first and last row fields at (260, 220) and (410, 220), start and
// increment at (370, 262) and (370, 294), OK around (450, 340).
const char kChooseRange[] = "click 100 45\nclick 150 75\nclick 272 193\n";

TEST_F(TableEditor, FillingRowsTwoToFour) {
  Open(std::string(kChooseRange) +
       "click 260 220\ntype 2\nkey Enter\nclick 410 220\ntype 4\nkey Enter\n"
       "click 370 262\ntype 10\nkey Enter\nclick 370 294\ntype 5\nkey Enter\nclick 450 340\n");
  Make({{1, 0, 1}, {1, 0, 2}, {1, 0, 3}, {1, 0, 4}, {1, 0, 5}, {1, 0, 6}}, 0, true);
  EXPECT_EQ(Table_Step(), 1);
  EXPECT_EQ(Column_A(), (std::vector<double>{1, 10, 15, 20, 1, 1}));
}

TEST_F(TableEditor, WholeColumnFillAndCancel) {
  Open(
      "click 100 45\nclick 150 75\nclick 370 262\ntype 2\nkey Enter\nclick 370 294\ntype 0,5\n"
      "key Enter\nclick 450 340\n"
      "click 100 45\nclick 150 75\nclick 370 262\ntype 9\nkey Enter\nclick 185 340\n");
  Make({{0, 0, 1}, {0, 0, 2}, {0, 0, 3}}, 0, true);
  EXPECT_EQ(Table_Step(), 1);
  EXPECT_EQ(Column_A(), (std::vector<double>{2, 2.5, 3}));
  EXPECT_EQ(Table_Step(), 1);
  EXPECT_EQ(Column_A(), (std::vector<double>{2, 2.5, 3}));
}

TEST_F(TableEditor, FirstRowAboveLastRowRaisesTheLastRow) {
  // Last row 10, then first row 50: the last row becomes 50, so row 50 alone is filled.
  Open(std::string(kChooseRange) +
       "click 410 220\ntype 10\nkey Enter\nclick 260 220\ntype 50\nkey Enter\n"
       "click 370 262\ntype 7\nkey Enter\nclick 450 340\n");
  std::vector<LoadRow> rows(50, LoadRow{1, 0, 0});
  Make(rows, 0, true);
  EXPECT_EQ(Table_Step(), 1);
  const std::vector<double> a = Column_A();
  EXPECT_DOUBLE_EQ(a[48], 1);
  EXPECT_DOUBLE_EQ(a[49], 7);
  EXPECT_DOUBLE_EQ(a[9], 1);
}

TEST_F(TableEditor, LastRowBelowFirstRowLowersTheFirstRow) {
  Open(std::string(kChooseRange) +
       "click 260 220\ntype 4\nkey Enter\nclick 410 220\ntype 2\nkey Enter\n"
       "click 370 262\ntype 7\nkey Enter\nclick 450 340\n");
  Make({{1, 0, 1}, {1, 0, 2}, {1, 0, 3}, {1, 0, 4}}, 0, true);
  EXPECT_EQ(Table_Step(), 1);
  EXPECT_EQ(Column_A(), (std::vector<double>{1, 7, 1, 1}));
}

TEST(TableEditorSlots, FiftyFiveTablesAtMost) {
  std::vector<int> tables;
  for (int i = 0; i < kTableEditorSlots; ++i)
    tables.push_back(Create_Table_Editor(0, 0, 0, 100, 20, 8, nullptr));
  EXPECT_EQ(tables.front(), 0);
  EXPECT_EQ(tables.back(), kTableEditorSlots - 1);
  EXPECT_EQ(Create_Table_Editor(0, 0, 0, 100, 20, 8, nullptr), -1);
  Delete_Table_Editor(7);
  EXPECT_EQ(Create_Table_Editor(0, 0, 0, 100, 20, 8, nullptr), 7);
  Delete_View_Tables(0);
  EXPECT_EQ(Count_Table_Rows(7), 0);
  EXPECT_EQ(First_Table_Row(99), nullptr);
}

}  // namespace
