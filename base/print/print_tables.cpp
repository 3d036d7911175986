/*
 * Writes tables into the print list: a #SHOWTABLE record with its header lines and rule positions,
 * the rows, an optional sum row, then footnotes and footer lines. Init_Table_Columns prepares the
 * column array and remembers its size, and QltTabelle refuses to write more columns than that.
 * QltTabelle first scales the values, picks the rows and settles marks, sums and widths, and only
 * then writes the table, because header lines and rule positions depend on the final widths.
 * Print_Table takes an options record instead of the long argument list and passes two of its
 * settings through file-level variables, so two tables must not be written at the same time.
 */
#include "base/print/print_tables.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "base/envlib/checked_memory.h"
#include "base/envlib/text_stream.h"
#include "base/print/layout_helpers.h"
#include "base/print/list_output.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "base/print/table_cell_format.h"
#include "base/print/text_lists.h"
#include "base/toollib/rounding.h"
#include "platform/zizuviverav/layout_records.h"
#include "platform/zuzivazevu/number_format.h"

using table_cells::CellMarks;
using table_cells::ColumnKind;

namespace {

// Limit in bytes, not in print width; Cut_Line applies it to each finished header line.
constexpr std::size_t kHeaderLineMax = 399;
constexpr unsigned char kSumSign = 0xB2;  // printed as the sum sign

// Size given to the latest Init_Table_Columns call, whichever array that was for; it is one value
// for the program, not one per array.
int allocated_columns = 0;
int break_threshold = 100;
// Set by Print_Table for the one call of QltTabelle.
const int* extra_rules = nullptr;
// Index of the column whose repeated values make Select_Rows look for jumps in the others; -1
// means none. Print_Table sets it for one call.
int reference_column = -1;

// Zero means zero after rounding to the decimals of the column, so differences too small to show
// in print do not count as changes.
bool Is_Zero(double value, int decimals) { return Round_To_Decimals(value, decimals) == 0.0; }

// What the writer knows of one column while it writes the table.
struct Column {
  // Copy of the caller's record; the pointers in it still refer to the caller's arrays.
  PrintTableColumn given;
  ColumnKind kind;
  std::string unit;
  bool numeric = false;
  // Number columns with values: factor x value per row; the special values stay as they are.
  std::vector<double> shown_values;
  // One entry per data row, hidden rows included, so all row indexes here are data indexes and not
  // print positions.
  std::vector<char> underline, bold;
  int width = 0;
  // Holds kTableNotDefined instead of a number once a value of the column is not defined.
  double sum = 0.0;
};

bool Has_Values(const Column& c) { return c.numeric && !c.shown_values.empty(); }

// The mode numbers here are the caller's and differ from those of Find_Extreme_Row: 2 marks the
// largest absolute value, 3 the smallest and the largest absolute value, -1 the smallest value, -2
// the smallest absolute value, any other nonzero mode the largest value. Only rows in the
// selection compete, so a mark does not land on a row left out by it.
void Mark_Extremes(int mode, const Column& c, const std::vector<int>& selection,
                   std::vector<char>& marks) {
  if (mode == 0 || !Has_Values(c)) return;
  const int m = static_cast<int>(c.shown_values.size());
  auto mark = [&](int extreme_mode) {
    const int row = Find_Extreme_Row(extreme_mode, m, c.shown_values.data(), selection.data());
    if (row >= 0) marks[row] = 1;
  };
  switch (mode) {
    case 2: mark(2); break;
    case 3: mark(3); mark(2); break;
    case -1: mark(1); break;
    case -2: mark(3); break;
    default: mark(0); break;
  }
}

// Rows shown by the flags and the row selection.
std::vector<int> Select_Rows(const std::vector<Column>& columns, int m, int flags,
                             const int* row_selection) {
  std::vector<int> shown(m, 1);
  // Both flags start from no rows and add the largest and smallest value of each number column.
  // The search covers all rows, so an extreme that row_selection hides afterwards is not replaced
  // by the next best one.
  if ((flags & (kTableTellingRows | kTableExtremeRows)) != 0) {
    std::fill(shown.begin(), shown.end(), 0);
    for (const Column& c : columns) {
      if (!Has_Values(c)) continue;
      for (int mode : {0, 1}) {
        const int row = Find_Extreme_Row(mode, m, c.shown_values.data(), nullptr);
        if (row >= 0) shown[row] = 1;
      }
    }
  }
  if ((flags & kTableTellingRows) != 0) {
    // Needs m of at least 1, which QltTabelle checks before it calls.
    shown[0] = shown[m - 1] = 1;
    const Column* reference = nullptr;
    if (reference_column >= 0 && reference_column < static_cast<int>(columns.size()) &&
        Has_Values(columns[reference_column]))
      reference = &columns[reference_column];
    for (const Column& c : columns) {
      if (!Has_Values(c)) continue;
      const std::vector<double>& v = c.shown_values;
      const int d = c.given.decimals;
      for (int i = 1; i <= m - 2; ++i) {
        const double before = v[i] - v[i - 1], after = v[i + 1] - v[i];
        // A turning point: the value rises into the row and falls out of it, or the reverse. With
        // 1, 3, 2 the steps are +2 and -1, so the middle row is shown. A step that rounds to zero
        // has no direction and does not count.
        if (!Is_Zero(before, d) && !Is_Zero(after, d) && (before > 0) != (after > 0)) shown[i] = 1;
        // A change of sign between two neighbours shows both rows, so that the reader sees the
        // values on either side of the crossing.
        if (!Is_Zero(v[i - 1], d) && !Is_Zero(v[i], d) && (v[i - 1] > 0) != (v[i] > 0))
          shown[i - 1] = shown[i] = 1;
        // A jump: the reference column stands still while this column changes. With reference
        // values 2.0 and 2.0 and values 5 and -3, both rows are shown.
        if (reference && &c != reference &&
            Is_Zero(reference->shown_values[i] - reference->shown_values[i - 1],
                    reference->given.decimals) &&
            !Is_Zero(before, d))
          shown[i - 1] = shown[i] = 1;
      }
    }
  }
  // Applied last and only removes rows, so the caller's selection overrules the flags above.
  if (row_selection)
    for (int i = 0; i < m; ++i)
      if (row_selection[i] == 0) shown[i] = 0;
  return shown;
}

std::string Formatted_Width_Text(double value, int decimals) {
  char buffer[kFormatNumberBufferSize];
  return formatNumber(value, decimals == 0 ? 16 : 0, 0, 0, decimals, buffer);
}

// One segment of a header line: "╬r", the blanks before the text, the text, blanks up to the
// segment width.
std::string Segment(const std::string& text, int before, int segment_width) {
  std::string s = "╬r"_cp;
  // A negative count, as for a text wider than its segment, becomes no blanks; converted to an
  // unsigned size it would ask for a huge string.
  s.append(static_cast<std::size_t>(std::max(before, 0)), ' ');
  s += text;
  return table_cells::Pad_To_Width(s, segment_width);
}

// Blanks before a centred text in a column; a title over decimals ends no further left than the
// column's right edge minus the decimals.
int Centred_Before(const std::string& text, const Column& c) {
  const int tw = Text_Print_Width(text.c_str());
  // The segment is one wider than the column, for the blank between columns. Width 10 and a text
  // of 4 give (11 - 4) / 2 = 3.5, rounded to 4 blanks; with 2 decimals the text would end at 8,
  // left of 11 - 2 = 9, so the next step moves it to 5 blanks.
  int before = static_cast<int>(std::lround((c.width + 1 - tw) / 2.0));
  if (c.numeric && c.given.decimals > 0 && before + tw < c.width + 1 - c.given.decimals)
    before = c.width + 1 - c.given.decimals - tw;
  return std::max(before, 0);
}

std::string Second_Title_Segment(const Column& c) {
  const std::string title = c.given.second_title;
  // A leading '-' sets the title left after one blank and a leading '+' sets it flush right; the
  // sign itself is not printed. Other titles are centred.
  if (!title.empty() && title[0] == '-') return Segment(title.substr(1), 1, c.width + 1);
  if (!title.empty() && title[0] == '+') {
    const std::string rest = title.substr(1);
    return Segment(rest, c.width - Text_Print_Width(rest.c_str()) + 1, c.width + 1);
  }
  return Segment(title, Centred_Before(title, c), c.width + 1);
}

std::string Cut_Line(std::string line) {
  if (line.size() > kHeaderLineMax) line.resize(kHeaderLineMax);
  return line;
}

bool Is_Title(const char* title) { return title[0] != '\0' && std::strcmp(title, "=") != 0; }

// Title groups: a column whose title is not "=" starts a group; the "=" columns after it join.
std::vector<std::pair<int, int>> Title_Groups(const std::vector<Column>& columns) {
  std::vector<std::pair<int, int>> groups;  // first column, column count
  for (int j = 0; j < static_cast<int>(columns.size()); ++j) {
    // The first column starts a group even when its title is "=", so groups.back() exists whenever
    // a later column joins. Titles "A", "=", "B" give the groups {0, 2} and {2, 1}.
    if (j > 0 && std::strcmp(columns[j].given.title, "=") == 0)
      ++groups.back().second;
    else
      groups.push_back({j, 1});
  }
  return groups;
}

// Each cell is its column width plus one leading blank, the same step as the header segments and
// rule positions. The sum sign goes into the first column without a sum; when every column has
// one, no sign is printed.
void Write_Sum_Row(std::FILE* list, const std::vector<Column>& columns) {
  std::string row;
  bool sign_written = false;
  for (const Column& c : columns) {
    std::string cell;
    if (c.given.sum && c.sum == kTableNotDefined) {
      cell = table_cells::Right_Align("n.e. ", c.width);
    } else if (c.given.sum) {
      char buffer[kFormatNumberBufferSize];
      cell = formatNumber(c.sum, c.given.decimals == 0 ? 16 : 0, c.width, 0, c.given.decimals,
                          buffer);
    } else {
      cell.assign(static_cast<std::size_t>(std::max(c.width, 1)), ' ');
      if (!sign_written) {
        // The sign sits at the right end in a row-number column or a cell of one character,
        // otherwise in the second position. The cell has at least one character, so the index is
        // valid.
        const bool at_end = c.kind == ColumnKind::kRowNumber || cell.size() < 2;
        cell[at_end ? cell.size() - 1 : 1] = static_cast<char>(kSumSign);
        sign_written = true;
      }
    }
    row += " " + cell;
  }
  List_Printf(list, "%s", row.c_str());
  List_Printf(list, " %s0 -1 -1 %f %f }\n", "╬{╬L "_cp, 0.0, 0.0);
}

}  // namespace

// Must run before QltTabelle with at least as many columns as the table will have. It may be
// called again on the same array, which can move it, and it sets the default fields of all columns
// anew, not just of added ones.
void Init_Table_Columns(int count, PrintTableColumn** columns) {
  if (!columns) return;
  const int n = std::max(count, 0);
  *columns = static_cast<PrintTableColumn*>(
      Mem_Realloc_Zero(*columns, static_cast<std::size_t>(n) * sizeof(PrintTableColumn), 1));
  for (int j = 0; j < n; ++j) {
    PrintTableColumn& c = (*columns)[j];
    std::strcpy(c.second_title, "Nr");
    std::strcpy(c.kind, "ZZ");
    c.width = 4;
    c.stride = -1;
    c.factor = 1.0;
    c.rule = 1;
  }
  allocated_columns = n;
}

// All per-row arrays (row_selection, rules_under_rows, bold_rows) are indexed by data row and need
// m entries, even when rows are hidden or printed in reverse.
void QltTabelle(std::FILE* print_list, int n, int m, PrintTableColumn* columns,
                const int* row_selection, const int* rules_under_rows, int highlight, int flags,
                const int* head_counts, const char* const* head_texts, int footer_count,
                const char* const* footer_lines) {
  if (!print_list || !columns || n <= 0 || m <= 0) return;
  if (n > allocated_columns) {
    // The caller prepared fewer columns than it asks for: the table is refused, the print list
    // says so, and the program goes on.
    Print_Red_Line(print_list, "Fehler in Funktion 'QltTabelle': zu wenig Spalten allociert!");
    // Closes the text block of the message, so that the caller can go on with any kind of output.
    Qlt_End_Paragraph(print_list);
    return;
  }

  // Layout flags.
  if ((flags & kTableKeepTogether) != 0) {
    // Keeping the table together takes precedence: the long-table flag and the row threshold are
    // looked at only without it. With the threshold at 100, a table of 100 rows gets 640 and one
    // of 99 does not.
    QLT_setFlags(print_list, 896);
  } else {
    if ((flags & kTableLongFlags) != 0) QLT_setFlags(print_list, 640);
    if (m >= break_threshold) QLT_setFlags(print_list, 640);
  }

  std::vector<Column> cols(static_cast<std::size_t>(n));
  for (int j = 0; j < n; ++j) {
    Column& c = cols[j];
    c.given = columns[j];
    // The text fields are fixed arrays that a caller may have filled to the last byte. Ending them
    // in the copy lets the string functions below read them without changing the caller's record.
    c.given.title[sizeof c.given.title - 1] = '\0';
    c.given.second_title[sizeof c.given.second_title - 1] = '\0';
    c.given.kind[sizeof c.given.kind - 1] = '\0';
    c.kind = table_cells::Kind_Of(c.given.kind);
    c.unit = table_cells::Unit_Of(c.given.kind);
    c.numeric = c.kind == ColumnKind::kNumber;
    c.underline.assign(m, 0);
    c.bold.assign(m, 0);
    if (c.numeric && c.given.values) {
      c.shown_values.resize(m);
      for (int i = 0; i < m; ++i) {
        const double raw = table_cells::Number_At(c.given.values, c.given.stride, i);
        // Special values are codes, not quantities; multiplied by the factor they would no longer
        // be recognised.
        c.shown_values[i] =
            table_cells::Special_Value(raw) != 0.0 ? raw : c.given.factor * raw;
      }
    }
  }

  const std::vector<int> shown = Select_Rows(cols, m, flags, row_selection);

  // Marks, fitted widths and sums.
  std::vector<int> fit(n, 0);
  for (int j = 0; j < n; ++j) {
    Column& c = cols[j];
    Mark_Extremes(c.given.first_mark, c, shown, c.underline);
    Mark_Extremes(c.given.second_mark, c, shown, c.bold);
    // Adds to the marks found above; rows chosen by the caller do not replace the extremes.
    if (c.given.bold_rows)
      for (int i = 0; i < m; ++i)
        if (c.given.bold_rows[i]) c.bold[i] = 1;
    if (!Has_Values(c)) continue;
    if ((flags & kTableFitValues) != 0) {
      // The value of largest magnitude stands for the longest text, and the added 1 leaves room
      // for a minus sign on another value: 10.50 takes 5 and gives 6, which also holds -10.40.
      const int row = Find_Extreme_Row(2, m, c.shown_values.data(), nullptr);
      if (row >= 0)
        fit[j] = static_cast<int>(
                     Formatted_Width_Text(c.shown_values[row], c.given.decimals).size()) + 1;
    }
    // The sum covers all m rows, including those not printed. One value that is not defined makes
    // the whole sum not defined, while blanks and dashes are passed over.
    if (c.given.sum) {
      for (int i = 0; i < m; ++i) {
        const double raw = table_cells::Number_At(c.given.values, c.given.stride, i);
        const double s = table_cells::Special_Value(raw);
        if (s == kTableNotDefined) {
          c.sum = kTableNotDefined;
          break;
        }
        if (s == kTableBlank || s == kTableDashes) continue;
        c.sum += c.given.factor * raw;
      }
    }
  }

  // Widths.
  const int widest_key = table_cells::Widest_Footnote_Key();
  for (int j = 0; j < n; ++j) {
    Column& c = cols[j];
    c.width = c.given.width;
    // kTableMinimumWidths only keeps second titles and units from widening a column; fitted
    // values, footnote keys and group titles still can.
    if ((flags & kTableMinimumWidths) == 0) {
      c.width = std::max(c.width, Text_Print_Width(c.given.second_title) + (j > 0 ? 1 : 0));
      c.width = std::max(c.width, c.unit.empty() ? 1 : Text_Print_Width(c.unit.c_str()) + 1);
    }
    c.width = std::max(c.width, fit[j]);
    // Added after the other demands, so that the key gets room of its own beside the value.
    if (c.given.footnote) c.width += widest_key;
  }
  const auto groups = Title_Groups(cols);
  bool has_titles = false;
  for (const auto& group : groups) {
    // Plain copies: clang 14 cannot capture structured bindings in a lambda.
    const int first = group.first;
    const int count = group.second;
    if (!Is_Title(cols[first].given.title)) continue;
    has_titles = true;
    const int title_width = Text_Print_Width(cols[first].given.title);
    auto total = [&] {
      int sum = 0;
      for (int j = first; j < first + count; ++j) sum += cols[j].width;
      return sum;
    };
    // Widens all columns of the group evenly until the title fits. Two columns of width 4 under a
    // title of 12 grow from 8 to 14 in total, 7 each.
    while (total() < title_width + count)
      for (int j = first; j < first + count; ++j) ++cols[j].width;
  }

  // Highlight of the largest or smallest value of all number columns.
  if (highlight > n || highlight < -n) {
    const bool both = highlight == 9999 || highlight == 999999;
    const bool bold = highlight == 999 || highlight == -999 || highlight == 999999;
    auto mark_extreme = [&](bool largest) {
      int best_column = -1, best_row = -1;
      for (int j = 0; j < n; ++j) {
        if (!Has_Values(cols[j])) continue;
        const int row = Find_Extreme_Row(largest ? 0 : 1, m, cols[j].shown_values.data(),
                                         shown.data());
        if (row < 0) continue;
        const double v = cols[j].shown_values[row];
        // Compares the scaled values of the columns with each other; on a tie the leftmost column
        // keeps the mark.
        if (best_column < 0 ||
            (largest ? v > cols[best_column].shown_values[best_row]
                     : v < cols[best_column].shown_values[best_row])) {
          best_column = j;
          best_row = row;
        }
      }
      if (best_column >= 0) (bold ? cols[best_column].bold : cols[best_column].underline)[best_row] = 1;
    };
    if (highlight > n || both) mark_extreme(true);
    if (highlight < -n || both) mark_extreme(false);
  }

  // Header lines.
  std::string line1, line2, line3;
  if (has_titles)
    for (const auto& [first, count] : groups) {
      int segment_width = 0;
      for (int j = first; j < first + count; ++j) segment_width += cols[j].width + 1;
      const std::string title = Is_Title(cols[first].given.title) ? cols[first].given.title : "";
      const int before = static_cast<int>(
          std::lround((segment_width - Text_Print_Width(title.c_str())) / 2.0));
      line1 += Segment(title, before, segment_width);
    }
  for (const Column& c : cols) {
    line2 += Second_Title_Segment(c);
    line3 += Segment(c.unit, Centred_Before(c.unit, c), c.width + 1);
  }

  // Output.
  if ((flags & kTableNoMove) == 0) QLT_setYPositionCM(print_list, 1, 0.1);
  if (head_counts && head_texts) {
    List_Printf(print_list, "#SHOWTABLE\n %d %d %d\n", head_counts[0], head_counts[1],
                head_counts[2]);
    // head_texts must hold as many entries as the three counts together, the texts of the groups
    // one after the other; a null entry prints an empty line.
    const int texts = std::max(head_counts[0], 0) + std::max(head_counts[1], 0) +
                      std::max(head_counts[2], 0);
    for (int t = 0; t < texts; ++t)
      List_Printf(print_list, " %s\n", head_texts[t] ? head_texts[t] : "");
  } else {
    List_Printf(print_list, "#SHOWTABLE\n 0 0 0\n");
  }
  // Counts by the same condition as the loop that writes the positions, because this number
  // announces how many follow. The last column has no rule to its right.
  int rules = 0;
  for (int j = 0; j + 1 < n; ++j)
    if (cols[j].given.rule) ++rules;
  // The counts of title lines and unit lines must agree with the header lines written below, which
  // depend on the same has_titles and kTableNoUnitLine.
  List_Printf(print_list, " %d %d -1 -1 %d", has_titles ? 2 : 1,
              (flags & kTableNoUnitLine) != 0 ? 0 : 1, rules);
  if ((flags & kTableExtraHead) != 0) List_Printf(print_list, " 0 0 0 0 0 0 0 %d", 2);
  List_Printf(print_list, "\n");
  if (n > 1) {
    double position = 0.0;
    for (int j = 0; j + 1 < n; ++j) {
      // Advances for columns without a rule too, since positions are measured from the left edge
      // of the table. Widths 4 and 6 with a rule only after the second give 5 + 7 = 12.
      position += cols[j].width + 1;
      if (cols[j].given.rule) List_Printf(print_list, " %f", position);
    }
    List_Printf(print_list, "\n");
  }
  if (has_titles) List_Printf(print_list, " %s\n", Cut_Line(line1).c_str());
  List_Printf(print_list, " %s\n", Cut_Line(line2).c_str());
  if ((flags & kTableNoUnitLine) == 0) List_Printf(print_list, " %s\n", Cut_Line(line3).c_str());

  // Rows.
  const bool any_number_column =
      std::any_of(cols.begin(), cols.end(), [](const Column& c) { return c.numeric; });
  std::vector<int> rows;
  for (int i = 0; i < m; ++i) {
    if (!shown[i]) continue;
    // Without the test for a number column, the condition would hold for every row of a pure text
    // table and drop them all. A number column without values does not keep a row.
    if ((flags & kTableSkipZeroRows) != 0 && any_number_column &&
        std::all_of(cols.begin(), cols.end(), [&](const Column& c) {
          return !c.numeric || !Has_Values(c) || Is_Zero(c.shown_values[i], c.given.decimals);
        }))
      continue;
    rows.push_back(i);
  }
  // Reverses the finished list of data indexes, so marks and rules stay with their rows.
  if ((flags & kTableReversed) != 0) std::reverse(rows.begin(), rows.end());
  // Has to come before the first cell is formatted, as the cells are what use the footnotes
  // printed after the table.
  table_cells::Reset_Footnote_Uses();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int i = rows[r];
    std::string line;
    for (const Column& c : cols) {
      CellMarks marks{c.underline[i] != 0, c.bold[i] != 0};
      // Passes the raw values together with the factor rather than shown_values, which already
      // contain it.
      line += table_cells::Format_Table_Cell(c.given.kind, c.given.values, c.given.stride, i,
                                             c.width, c.given.width, c.given.decimals,
                                             c.given.factor, marks, c.given.footnote != 0);
    }
    List_Printf(print_list, "%s", line.c_str());
    if (extra_rules && extra_rules[i])
      List_Printf(print_list, "\n %s0 -1 -1 %f %f }", "╬{╬L "_cp, 0.5, 0.5);
    // This rule shares the line of its row and is left out after the last printed row. An extra
    // rule above goes on a line of its own and is written after the last row as well.
    if (rules_under_rows && rules_under_rows[i] && r + 1 < rows.size())
      List_Printf(print_list, " %s0 -1 -1 %f %f }", "╬{╬L "_cp, 1.0, 1.0);
    List_Printf(print_list, "\n");
  }
  if (std::any_of(cols.begin(), cols.end(), [](const Column& c) { return c.given.sum != 0; }))
    Write_Sum_Row(print_list, cols);
  List_Printf(print_list, "#END_OF_TEXT\n");
  if ((flags & kTableNoMove) == 0) QLT_setYPositionCM(print_list, 1, -0.4);

  const int footnotes = Get_Table_Footnote_Count();
  if (footnotes > 0) {
    // Remembered here and set again after the footnotes, so that their printing leaves the
    // caller's margin as it was.
    const double left = Qlt_Get_Left_Margin();
    // Space is asked for all lines at once before the first is printed; 3 footnotes ask for 0.858
    // cm.
    QLT_reserveSpaceCM(print_list, footnotes * 0.286);
    QLT_setYPositionCM(print_list, 1, -0.114);
    table_cells::Print_Used_Footnotes(print_list);
    QLT_setYPositionCM(print_list, 1, 0.228);
    Qlt_Set_Left_Margin(print_list, left);
  }
  if (footer_count > 0 && footer_lines) {
    QLT_reserveSpaceCM(print_list, footer_count * 0.286);
    QLT_setYPositionCM(print_list, 1, -0.19);
    for (int k = 0; k < footer_count; ++k)
      Print_Small_Text(print_list, "%s", footer_lines[k] ? footer_lines[k] : "");
    QLT_setYPositionCM(print_list, 1, 0.19);
  }
  if ((flags & kTableLongFlags) != 0) QLT_setFlags(print_list, 896);
}

// Overwrites the record without freeing anything, so a record in use must go through
// Free_Table_Options first. With rows of 0 or less the selection stays null, which hides no row.
void Init_Table_Options(TableOptions* options, int rows) {
  if (!options) return;
  *options = TableOptions{0, nullptr, nullptr, nullptr, -1, 0, nullptr};
  if (rows > 0) {
    options->row_selection =
        static_cast<int*>(Mem_Alloc_Zero(static_cast<std::size_t>(rows) * sizeof(int)));
    for (int i = 0; i < rows; ++i) options->row_selection[i] = 1;
  }
}

// Frees only the row selection; the other arrays of the record remain the caller's.
void Free_Table_Options(TableOptions* options) {
  if (options) Mem_Free_Null(&options->row_selection);
}

// Takes rows before columns, while QltTabelle takes columns first. Null options mean no flags, no
// rules, no footer and no row selection.
void Print_Table(std::FILE* print_list, int rows, int n, PrintTableColumn* columns,
                 const TableOptions* options) {
  TableOptions defaults{0, nullptr, nullptr, nullptr, -1, 0, nullptr};
  const TableOptions& o = options ? *options : defaults;
  extra_rules = o.extra_rules;
  reference_column = o.reference_column;
  QltTabelle(print_list, n, rows, columns, o.row_selection, o.rules_under_rows, 0, o.flags,
             nullptr, nullptr, o.footer_count, o.footer_lines);
  // Cleared after each call, also when the table was refused, so that a later direct call of
  // QltTabelle does not pick up these settings.
  extra_rules = nullptr;
  reference_column = -1;
}

// Modes: 0 largest, 1 smallest, 2 largest absolute, 3 smallest absolute value. For 3, -7, 5 they
// give rows 2, 1, 1 and 0. Special values, NaN and unselected rows are passed over, the first of
// equal values wins, and -1 means that no row qualified, so callers must test the result before
// using it as an index.
int Find_Extreme_Row(int mode, int count, const double* values, const int* selection) {
  if (!values || count <= 0 || mode < 0 || mode > 3) return -1;
  int best = -1;
  double best_key = 0.0;
  for (int i = 0; i < count; ++i) {
    if (selection && !selection[i]) continue;
    if (std::isnan(values[i])) continue;
    const double s = table_cells::Special_Value(values[i]);
    if (s == kTableNotDefined || s == kTableBlank || s == kTableAuto || s == kTableDashes)
      continue;
    const double key = mode >= 2 ? std::fabs(values[i]) : values[i];
    const bool better = best < 0 || ((mode == 0 || mode == 2) ? key > best_key : key < best_key);
    if (better) {
      best = i;
      best_key = key;
    }
  }
  return best;
}

// Holds for all later tables until it is set again; a table with exactly this many rows already
// counts as long.
void Set_Table_Break_Threshold(int rows) { break_threshold = rows; }
