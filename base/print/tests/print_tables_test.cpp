/*
 * Checks tables, their footnotes and the helpers for single cells through the text they leave in a
 * print list, in code page 850, either against golden files or by looking for certain cells and
 * lines. A fixture test makes its column array, points the columns at value vectors of its own,
 * prints into a captured list and then searches the text. The array belongs to the fixture, while
 * the vectors stay with the test. Footnotes are kept outside the table and outlive a call, so the
 * fixture clears them before and after each test.
 */
#include "base/print/print_tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "base/envlib/checked_memory.h"
#include "base/print/combination_table.h"
#include "base/print/tests/captured_list.h"
#include "testing/golden.h"

namespace {

using testing_support::Matches_Golden_File;
using testing_support::Visible_Text;

// A table of a row-number column and number columns over the given values.
class TableTest : public ::testing::Test {
 protected:
  // A footnote left by another test would make the same value or key be refused and shift the
  // numbers given to new ones.
  void SetUp() override { Clear_Table_Footnotes(); }
  void TearDown() override {
    Mem_Free_Null(&columns_);
    Clear_Table_Footnotes();
  }

  // Has to run before Number_Column, which writes into this array. The tests fill the columns from
  // 1 on and leave column 0 to the row numbers.
  PrintTableColumn* Columns(int count) {
    Init_Table_Columns(count, &columns_);
    return columns_;
  }

  // The texts are copied into the record and have to fit its fields. The values are only pointed
  // at, so the vector must live, and keep its size, until the table is printed; a temporary vector
  // would leave the pointer dangling.
  void Number_Column(int j, const char* title, const char* second, const char* unit,
                     const std::vector<double>& values, int decimals) {
    PrintTableColumn& c = columns_[j];
    std::strcpy(c.title, title);
    std::strcpy(c.second_title, second);
    std::strcpy(c.kind, unit);
    c.decimals = decimals;
    c.width = 7;
    // A pointer into the caller's vector, not a copy.
    c.values = values.data();
  }

  // The row-number cells of the written rows.
  static std::vector<int> Row_Numbers(const std::string& text) {
    std::vector<int> rows;
    std::size_t at = text.find("#SHOWTABLE");
    // Six line ends fit the tables whose rows are read here, which have a unit line. A table with
    // another head may need another count, or the first lines read as rows would be header lines.
    for (int skip = 0; skip < 6; ++skip) at = text.find('\n', at) + 1;  // head and header lines
    // The end record is what stops the loop, so the text must hold a complete table.
    while (text.compare(at, 12, "#END_OF_TEXT") != 0) {
      // The row number stands right-aligned in the first five characters, as in "    3"; std::stoi
      // skips the blanks before it and throws if no number follows.
      rows.push_back(std::stoi(text.substr(at, 5)));
      at = text.find('\n', at) + 1;
    }
    return rows;
  }

  PrintTableColumn* columns_ = nullptr;
};

// The first column sums to 12.5 - 3.25 + 40.0 = 49.25. In the third only 4.0 is left to add, since
// both other values are markers.
TEST_F(TableTest, TitleGroupUnitsMarksAndSumRow) {
  const std::vector<double> n = {12.5, -3.25, 40.0};
  const std::vector<double> m = {1.5, 2e100, 0.75};
  const std::vector<double> v = {-2e100, 4.0, -3e100};
  Columns(4);
  std::strcpy(columns_[0].second_title, "Lk");
  columns_[0].width = 3;
  Number_Column(1, "Schnittgrößen"_cp, "N", "kN", n, 2);
  Number_Column(2, "=", "M", "kNm", m, 2);
  Number_Column(3, "=", "+V", "kN", v, 1);
  columns_[1].first_mark = 1;  // largest value underlined
  columns_[1].second_mark = -1;  // smallest value bold
  for (int j = 1; j < 4; ++j) columns_[j].sum = 1;
  const int rules_under[] = {1, 0, 1};
  CapturedList list;
  QltTabelle(list.file(), 4, 3, columns_, nullptr, rules_under, 0, 0, nullptr, nullptr, 0, nullptr);
  EXPECT_TRUE(Matches_Golden_File(list.Text(), "print/tests/golden/table_sum_row.qlt"));
  // 2e100 in a summed column: "n.e."; -2e100 and -3e100 are left out of the sum.
  const std::string text = list.Text();
  const std::size_t sum_row = text.find("\xB2");
  ASSERT_NE(sum_row, std::string::npos);
  // The search is limited to the line of the sum row from its mark 0xB2 on. In the whole text "
  // 4.0" would also be found in the second row, and the check would prove nothing.
  const std::string sums = text.substr(sum_row, text.find('\n', sum_row) - sum_row);
  EXPECT_NE(sums.find("49.25"), std::string::npos) << Visible_Text(sums);
  EXPECT_NE(sums.find("n.e. "), std::string::npos) << Visible_Text(sums);
  EXPECT_NE(sums.find(" 4.0"), std::string::npos) << Visible_Text(sums);
}

// The column still has its unit "m"; the flag alone keeps it out of the head.
TEST_F(TableTest, WithoutUnitLineTheHeadSaysSo) {
  const std::vector<double> a = {1.0, 2.0};
  Columns(2);
  Number_Column(1, "", "a", "m", a, 1);
  CapturedList list;
  QltTabelle(list.file(), 2, 2, columns_, nullptr, nullptr, 0, kTableNoUnitLine, nullptr,
             nullptr, 0, nullptr);
  const std::string text = list.Text();
  EXPECT_NE(text.find("#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 1\n"), std::string::npos)
      << Visible_Text(text);
  EXPECT_EQ(text.find(" m "), std::string::npos) << Visible_Text(text);  // no unit line
}

// Rows 2, 4, 7 and 9 are left out because the values only run on through them: 2.5 in row 4 lies
// on the way down from 3.0 to 2.0. The sign change keeps both its rows, 5 with 2.0 and 6 with
// -1.0. The reversed table has the same rows from the bottom up.
TEST_F(TableTest, TellingRowsOfTheFlags) {
  //                        0    1    2    3    4     5    6    7    8    9
  const std::vector<double> v = {1.0, 2.0, 3.0, 2.5, 2.0, -1.0, -2.0, -3.0, -2.5, -2.4};
  struct Case {
    int flags;
    std::vector<int> rows;  // row numbers from 1
  } cases[] = {
      {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {kTableExtremeRows, {3, 8}},
      // first and last, extremes, the turning points 3 and 8, the sign change 5/6
      {kTableTellingRows, {1, 3, 5, 6, 8, 10}},
      {kTableTellingRows | kTableReversed, {10, 8, 6, 5, 3, 1}},
  };
  for (const Case& c : cases) {
    Columns(2);
    Number_Column(1, "", "v", "kN", v, 2);
    CapturedList list;
    QltTabelle(list.file(), 2, 10, columns_, nullptr, nullptr, 0, c.flags, nullptr, nullptr, 0,
               nullptr);
    EXPECT_EQ(Row_Numbers(list.Text()), c.rows) << "flags " << c.flags;
  }
  // The row selection hides rows afterwards; with a reference column a jump shows both rows.
  const std::vector<double> x = {0.0, 1.0, 1.0, 2.0, 3.0};
  const std::vector<double> y = {5.0, 5.0, 7.0, 7.0, 7.0};
  Columns(3);
  Number_Column(1, "", "x", "m", x, 2);
  Number_Column(2, "", "y", "kN", y, 2);
  TableOptions options;
  Init_Table_Options(&options, 5);
  options.flags = kTableTellingRows;
  options.reference_column = 1;
  // Row 1 would show as the first row, and this takes it out again. At x = 1 the value y jumps
  // from 5 to 7, which keeps rows 2 and 3; row 5 stays as the last, and row 4 tells nothing new.
  options.row_selection[0] = 0;
  CapturedList list;
  Print_Table(list.file(), 5, 3, columns_, &options);
  EXPECT_EQ(Row_Numbers(list.Text()), (std::vector<int>{2, 3, 5}));
  Free_Table_Options(&options);
  // Freeing also clears the pointer, so the options do not keep an address that is no longer
  // valid.
  EXPECT_EQ(options.row_selection, nullptr);
}

// 9.00 stands in the first column and -4.00 in the second, so the extremes are sought over both
// columns together. The sign of 999 chooses the largest or the smallest value; 9999 underlines
// both and 999999 sets both bold.
TEST_F(TableTest, HighlightMarksTheExtremesOfAllNumberColumns) {
  const std::vector<double> a = {1.0, 9.0, 3.0};
  const std::vector<double> b = {-4.0, 2.0, 5.0};
  struct Case {
    int highlight;
    const char* largest;   // how the cell of 9.00 is written
    const char* smallest;  // how the cell of -4.00 is written
  } cases[] = {
      {2, "   9.00", "  -4.00"},  // a column code marks nothing
      {999, "╬b   9.00╬r", "  -4.00"},
      {-999, "   9.00", "╬b  -4.00╬r"},
      {9999, "╬u   9.00╬r", "╬u  -4.00╬r"},
      {999999, "╬b   9.00╬r", "╬b  -4.00╬r"},
  };
  for (const Case& c : cases) {
    Columns(3);
    Number_Column(1, "", "a", "-", a, 2);
    Number_Column(2, "", "b", "-", b, 2);
    CapturedList list;
    QltTabelle(list.file(), 3, 3, columns_, nullptr, nullptr, c.highlight, 0, nullptr, nullptr,
               0, nullptr);
    const std::string text = list.Text();
    // The blank in front tells a plain cell from a marked one: "   9.00" alone would also be found
    // inside the marked cell, where a letter of the markup stands before it.
    EXPECT_NE(text.find(std::string(" ") + Utf8_To_Cp850(c.largest)), std::string::npos)
        << c.highlight << "\n" << Visible_Text(text);
    EXPECT_NE(text.find(std::string(" ") + Utf8_To_Cp850(c.smallest)), std::string::npos)
        << c.highlight << "\n" << Visible_Text(text);
  }
}

// Three marker values and a zero, one per row: 1e100 and -1e100 become the infinity sign with and
// without a minus, 3e100 becomes "auto", and the zero under an area unit becomes a dash instead of
// 0.00.
TEST_F(TableTest, SpecialValuesAndEmptyAreaCells) {
  const std::vector<double> a = {1e100, -1e100, 3e100, 0.0};
  Columns(2);
  Number_Column(1, "", "A", "cm╬/2╬r"_cp, a, 2);
  columns_[1].first_mark = 1;  // the largest value is the infinity sign, never underlined
  CapturedList list;
  QltTabelle(list.file(), 2, 4, columns_, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  const std::string text = list.Text();
  EXPECT_NE(text.find("    1       \xEC\n"), std::string::npos) << Visible_Text(text);
  EXPECT_NE(text.find("    2      -\xEC\n"), std::string::npos) << Visible_Text(text);
  EXPECT_NE(text.find("    3    auto\n"), std::string::npos) << Visible_Text(text);
  EXPECT_NE(text.find("    4    -   \n"), std::string::npos) << Visible_Text(text);
}

TEST_F(TableTest, TooFewAllocatedColumnsRefuseTheTableWithARedLine) {
  const std::vector<double> a = {1.0};
  Columns(2);
  Number_Column(1, "", "a", "m", a, 1);
  CapturedList list;
  // Three columns are asked of an array made for two. The message takes the place of the whole
  // table, so not even its head is written.
  QltTabelle(list.file(), 3, 1, columns_, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  const std::string text = list.Text();
  EXPECT_EQ(text.find("#SHOWTABLE"), std::string::npos);
  EXPECT_NE(text.find("Fehler in Funktion 'QltTabelle': zu wenig Spalten allociert!"
                      "╬{C 768}"_cp),
            std::string::npos)
      << Visible_Text(text);
  EXPECT_NE(text.find("#END_OF_TEXT"), std::string::npos);  // the paragraph is closed
  // Nothing at all without a print list or rows.
  QltTabelle(nullptr, 2, 1, columns_, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  CapturedList empty;
  QltTabelle(empty.file(), 2, 0, columns_, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  EXPECT_EQ(empty.Text(), "");
}

// An accepted footnote gives its number from 1 on, a value already taken gives -1 and a key
// already taken gives 0. Refused ones use up neither number nor key: "2)" is refused with the
// value -999 and then accepted with -998 as number 2.
TEST_F(TableTest, FootnoteKeysAndTheirLinesBelowTheTable) {
  EXPECT_EQ(Add_Table_Footnote(-999.0, "1)", "Wert nicht ermittelt"), 1);
  EXPECT_EQ(Add_Table_Footnote(-999.0, "2)", "anderer Text"), -1);  // same value
  EXPECT_EQ(Add_Table_Footnote(5.0, "1)", "anderer Text"), 0);      // same key
  EXPECT_EQ(Add_Table_Footnote(-998.0, "2)", "nie benutzt"), 2);
  // Only the second value has a footnote, so the key is put behind -999.00 and 1.50 stays plain.
  // Below the table stands only the text of a footnote that was used; that of -998 is missing.
  const std::vector<double> a = {1.5, -999.0};
  Columns(2);
  Number_Column(1, "", "a", "m", a, 2);
  columns_[1].footnote = 1;
  CapturedList list;
  QltTabelle(list.file(), 2, 2, columns_, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  const std::string text = list.Text();
  EXPECT_NE(text.find("    2 -999.00╬/1)╬r\n"_cp), std::string::npos) << Visible_Text(text);
  EXPECT_NE(text.find("    1      1.50\n"), std::string::npos) << Visible_Text(text);
  EXPECT_NE(text.find("╬/1)╬r Wert nicht ermittelt"_cp), std::string::npos);
  EXPECT_EQ(text.find("nie benutzt"), std::string::npos);
  EXPECT_NE(text.find("#LAYOUT RESERVE_CM 0.572\n"), std::string::npos);
}

TEST(TableHelpers, ExtremeRowsSkipTheMarkerValues) {
  const double v[] = {3.0, -7.0, 2e100, -3e100, 5.0, 1e100};
  const int selection[] = {1, 0, 1, 1, 1, 0};
  struct Case {
    int mode;
    const int* selection;
    int row;
  } cases[] = {{0, nullptr, 5}, {0, selection, 4}, {1, nullptr, 1}, {1, selection, 0},
               {2, selection, 4}, {3, nullptr, 0}, {4, nullptr, -1}};
  for (const Case& c : cases) EXPECT_EQ(Find_Extreme_Row(c.mode, 6, v, c.selection), c.row) << c.mode;
  EXPECT_EQ(Find_Extreme_Row(0, 0, v, nullptr), -1);
}

// Markup signs take no width themselves. From six raised or lowered characters on, one is taken
// off the total, however many there are: 1 + 6 - 1 = 6 and 1 + 10 - 1 = 10.
TEST(TableHelpers, PrintWidthOfExponentsAndIndices) {
  EXPECT_EQ(Text_Print_Width(nullptr), 0);
  EXPECT_EQ(Text_Print_Width("abc"), 3);
  EXPECT_EQ(Text_Print_Width("cm╬/12345╬r"_cp), 7);     // five raised characters: nothing less
  EXPECT_EQ(Text_Print_Width("N╬\\Ed,xyz╬r"_cp), 6);     // six: one less
  EXPECT_EQ(Text_Print_Width("x╬\\0123456789╬r"_cp), 10);  // ten: still one less
}

// Heights are held between 0 and 1, so 1.5 becomes 1 and -0.5 becomes 0, while the horizontal -1
// and 2 of Cell_Line pass unchanged. The double rule lies 0.1 to either side of 0.5. Cell_Fill
// also puts its heights in order: 0.9 and -3 are written as 0 and 0.9.
TEST(TableHelpers, CellCommandsClampTheirHeights) {
  CapturedList list;
  Cell_Rule(list.file(), 1.5);
  Cell_Line(list.file(), -1, 2, -0.5, 0.5);
  Cell_Double_Rule(list.file(), 0.5);
  Cell_Fill(list.file(), 1, 65, 0.1, 0.2, 0.9, -3);
  Cell_Fill_Whole(list.file(), 0, 7);
  EXPECT_EQ(list.Text(),
            " ╬{╬L 0 -1 -1 1.000000 1.000000 }"
            " ╬{╬L 0 -1.000000 2.000000 0.000000 0.500000 } "
            " ╬{╬L 0 -1 -1 0.400000 0.400000 }  ╬{╬L 0 -1 -1 0.600000 0.600000 } "
            " ╬{╬R 3840 0.100000 0.200000 0.000000 0.900000 } "
            " ╬{╬R 7 -1 -1 -1 -1} "_cp);
}

TEST(ItemTableTest, OneItemPerLineWithNameUnitAndValues) {
  const double forces[] = {12.345, -3.0};
  const BarGroupRecord bars[] = {{4, 1, 6}, {3, 2, 9}};
  // Zeroed as a whole, because the second item leaves decimals and factor unset.
  PrintTableItem items[2] = {};
  std::strcpy(items[0].name, "N");
  std::strcpy(items[0].kind, "kN");
  items[0].width = 7;
  items[0].decimals = 2;
  items[0].values = forces;
  items[0].factor = 1.0;
  std::strcpy(items[1].name, "As");
  std::strcpy(items[1].kind, "GEW");
  items[1].width = 12;
  // The same member points at doubles in the first item and at bar groups here. The kind decides
  // how the values are read, so kind and array type have to be changed together. The record {3, 2,
  // 9} is written as 3 bars of 32 with the addition "2er Bnd.".
  items[1].values = bars;
  CapturedList list;
  Print_Item_Table(list.file(), 2, 2, items);
  EXPECT_EQ(list.Text(),
            "#LAYOUT Y_POSITION_CM 1 0.1\n"
            "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 3\n 3.000000 7.000000 25.000000\n"
            " ╬bN╬r   kN╬r   12.35   -3.00 ╬{╬L 0 -1 -1 1.000000 1.000000 }\n"
            " ╬u╬bAs╬r╬u           ╬b╬u4 î 20╬r  ╬b╬u3 î 32 2er Bnd.╬r\n"
            "#END_OF_TEXT\n#LAYOUT Y_POSITION_CM 1 -0.4\n"_cp)
      << Visible_Text(list.Text());
}

// The factors start at 1, which is written without a number, so the test sets only those that
// differ. A zero in either of the two factors drops the load case: combination 2 loses Lf3 by its
// first factor, combination 3 loses Lf1 to Lf3 by their second.
TEST(CombinationTableTest, FactorTextsGroupEqualFactors) {
  CombinationTable table;
  Init_Combination_Table(&table, 4, 3);
  // 1: 1.35 (Lf1 + Lf2) + Lf3; 2: Lf1 + Lf2 + Lf4 with Lf3 left out; 3: Lf4 with 1.5 and 0.9.
  for (int v : {0, 1}) table.combinations[0].first_factors[v] = 1.35;
  table.combinations[1].first_factors[2] = 0.0;
  for (int v : {0, 1, 2}) table.combinations[2].second_factors[v] = 0.0;
  table.combinations[2].first_factors[3] = 1.5;
  table.combinations[2].second_factors[3] = 0.9;
  table.combinations[0].first_factors[3] = 0.0;
  std::strcpy(table.combinations[0].name, "Grundkombination");
  table.no_name_column = 0;
  CapturedList list;
  Print_Combination_Table(list.file(), &table);
  EXPECT_STREQ(Get_Combination_Name(0), "1.35╬/.╬r(Lf1+Lf2)+Lf3"_cp);
  EXPECT_STREQ(Get_Combination_Name(1), "Lf1+Lf2+Lf4");
  EXPECT_STREQ(Get_Combination_Name(2), "1.50╬/.╬r0.90╬/.╬rLf4"_cp);
  EXPECT_STREQ(Get_Combination_Name(3), "???");
  EXPECT_TRUE(Matches_Golden_File(list.Text(), "print/tests/golden/combination_table.qlt"));
  Free_Combination_Table(&table);
}

}  // namespace
