// Tables of the print list: one "#SHOWTABLE" block of columns with header lines, column widths,
// vertical rules, one line per shown row, an optional sum row and footnotes.
//
// A table shows all rows or only the telling ones (extremes, turning points, sign changes,
// jumps), marks extreme values by underline or bold, and prints markers instead of numbers for
// the special values below. Widths are counted in character widths of the print font
// (MT_String_Length). Numbers are formatted by formatNumber of the GUI library.
#pragma once

#include <cstdio>

// Special values of number columns (compared after rounding the difference to 2 decimals); all
// are right-aligned in the cell and never underlined.
inline constexpr double kTableInfinity = 1e100;      // " ∞" (byte 0xEC after a blank); -1e100 "-∞"
inline constexpr double kTableNotDefined = 2e100;    // "n.e."
inline constexpr double kTableAuto = 3e100;          // "auto"
inline constexpr double kTableBlank = -2e100;        // blanks
inline constexpr double kTableDashes = -3e100;       // "---"

// One column of a table. Init_Table_Columns gives the defaults in brackets.
struct PrintTableColumn {
  // First header line; "=" joins the column to the title group of the column before it; empty:
  // no title [""].
  char title[100];
  // Second header line; a leading "-" aligns it left, "+" right, otherwise it is centred ["Nr"].
  char second_title[75];
  // "TXT" + one separating character + the unit line: a text column; "CHAR": single characters;
  // "GEW" + separator + unit: reinforcement-bar groups; "ZZ": row numbers; anything else: a
  // number column whose unit line is the whole field ["ZZ"].
  char kind[45];
  int width;  // minimum width in character widths [4]
  // Number columns: the decimals; "ZZ": the first row number (at least 1); "TXT": the stored
  // text length when it exceeds the width [0].
  int decimals;
  // Doubles (number columns), fixed-length texts ("TXT"), characters ("CHAR") or BarGroupRecords
  // ("GEW"), one per row [none].
  const void* values;
  int stride;                // > 0: the doubles lie this many bytes apart [-1]
  double factor;             // every number is multiplied by it before printing [1.0]
  // Mark modes: 0 none; 2 largest magnitude; 3 smallest and largest magnitude; -1 smallest
  // value; -2 smallest magnitude; any other value the largest value. The first underlines, the
  // second makes bold [0, 0].
  int first_mark;
  int second_mark;
  const int* bold_rows;  // rows flagged non-zero are bold in this column [none]
  int sum;               // non-zero: the column is summed in a sum row [0]
  int footnote;          // non-zero: the cells carry the keys of the footnotes of their values [0]
  int rule;              // non-zero: a vertical rule follows this column [1]
};

// One reinforcement-bar group (a row of a "GEW" column). Diameter indices 0..15 name the bars
// 6, 8, 10, 12, 14, 16, 20, 25, 28, 32, 18, 22, 6, 32, 28, 25 mm.
struct BarGroupRecord {
  int count;  // 0: empty cell, negative: "---"
  int bundle_size;
  int diameter_index;
};

// Flags of QltTabelle.
inline constexpr int kTableNoUnitLine = 0x1;
inline constexpr int kTableSkipZeroRows = 0x2;
inline constexpr int kTableNoMove = 0x4;
inline constexpr int kTableExtraHead = 0x8;
inline constexpr int kTableTellingRows = 0x10;
inline constexpr int kTableFitValues = 0x20;
inline constexpr int kTableLongFlags = 0x40;
inline constexpr int kTableMinimumWidths = 0x80;
inline constexpr int kTableExtremeRows = 0x100;
inline constexpr int kTableReversed = 0x200;
inline constexpr int kTableKeepTogether = 0x400;

// Reallocates *columns (checked memory; release with Mem_Free_Null) to count columns with the
// defaults and remembers count: no table of more columns is written.
void Init_Table_Columns(int count, PrintTableColumn** columns);

// Writes the table of n columns and m rows. row_selection (m entries, 0 hides a row),
// rules_under_rows (m entries), head_counts (3) with head_texts (their sum) and footer_lines may
// be null. highlight: above n the cell of the largest value of all number columns, below -n
// that of the smallest (9999 and 999999 both), bold with 999, -999 and 999999, underlined with
// the other codes; -n..n mark nothing. Nothing without a print list or with n or m below 1. A
// table of more columns than the last Init_Table_Columns gave is refused with a red error line
// in the print list.
void QltTabelle(std::FILE* print_list, int n, int m, PrintTableColumn* columns,
                const int* row_selection, const int* rules_under_rows, int highlight, int flags,
                const int* head_counts, const char* const* head_texts, int footer_count,
                const char* const* footer_lines);

struct TableOptions {
  int flags;
  int* row_selection;           // allocated by Init_Table_Options, every row shown
  const int* rules_under_rows;  // none
  const int* extra_rules;       // per row: a rule at half height below it [none]
  int reference_column;         // jumps of the telling rows are looked for against it [-1]
  int footer_count;
  const char* const* footer_lines;
};

void Init_Table_Options(TableOptions* options, int rows);
void Free_Table_Options(TableOptions* options);

// QltTabelle with the options (defaults when none), their extra rules and reference column.
void Print_Table(std::FILE* print_list, int rows, int n, PrintTableColumn* columns,
                 const TableOptions* options);

// One row of an item table: a name and value_count values of one kind.
struct PrintTableItem {
  char name[45];
  char kind[45];  // kind or unit text as in PrintTableColumn
  int width;
  int decimals;
  const void* values;
  double factor;
};

// A table with one item per line: its name, its unit and its values.
void Print_Item_Table(std::FILE* print_list, int item_count, int value_count,
                      const PrintTableItem* items);

// The row of the largest (mode 0), smallest (1), largest magnitude (2) or smallest magnitude (3)
// value among the selected rows (selection none: all); values of +-2e100 and +-3e100 are
// skipped. -1 for no row or another mode.
int Find_Extreme_Row(int mode, int count, const double* values, const int* selection);

// 0 for "TXT", "CHAR", "GEW" and "ZZ" columns, else 1.
int Is_Numeric_Column(const PrintTableColumn* column);

// The printed width of a text (MT_String_Length) less 0.2 of a width, truncated, for every
// character written as exponent ("╬/") or index ("╬\") up to "╬r"; 0 for no text.
int Text_Print_Width(const char* text);

// Footnotes of table cells: a cell of a footnote column whose value is a footnote's value
// carries the footnote's key as exponent, and the tables list the used footnotes below them.
// Gives 0 when the key is already listed, -1 when the value is, else the new count. Keys are
// cut to 9, texts to 199 characters.
int Add_Table_Footnote(double value, const char* key, const char* text);
int Get_Table_Footnote_Count();
void Clear_Table_Footnotes();

// Tables of at least this many rows are laid out as long tables (100 at start).
void Set_Table_Break_Threshold(int rows);

// Line and fill commands inside table cells (values clamped to 0..1 where said).
void Cell_Line(std::FILE* print_list, double a, double b, double c, double d);  // c, d clamped
void Cell_Rule(std::FILE* print_list, double h);
void Cell_Double_Rule(std::FILE* print_list, double h);  // at h - 0.1 and h + 0.1
// Pattern 0 when above 64, plus 3840 with the flag; c and d clamped and ordered.
void Cell_Fill(std::FILE* print_list, int flag, int pattern, double a, double b, double c,
               double d);
void Cell_Fill_Whole(std::FILE* print_list, int flag, int pattern);
