/*
 * Builds the text of a single table cell from raw column data and writes the layout commands for
 * rules and fills within cells. Format_Table_Cell classifies the column with Kind_Of, and each
 * branch aims at w printed characters behind one leading blank, so that neighbouring columns line
 * up. Widths are measured with Text_Print_Width instead of byte counts, because markup takes bytes
 * but no room on paper. Number cells may also look up a footnote, which raises that note's use
 * count and so decides what Print_Used_Footnotes writes later.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "codepage/codepage.h"
#include "base/print/list_output.h"
#include "base/print/print_tables.h"
#include "base/print/table_cell_format.h"
#include "base/toollib/rounding.h"
#include "platform/zizuviverav/layout_records.h"
#include "platform/zuzivazevu/number_format.h"

namespace {

// The byte that introduces a markup command. Text is compared with it through unsigned char, since
// a plain char may be signed and would then never equal 0xCE.
constexpr unsigned char kMarkup = 0xCE;
// Indexed by BarGroupRecord::diameter_index. 6, 25, 28 and 32 appear twice, so a diameter does not
// lead back to a single index.
constexpr double kBarDiameters[16] = {6, 8, 10, 12, 14, 16, 20, 25, 28, 32, 18, 22, 6, 32, 28, 25};

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// Patterns above 64 fall back to 0 before the flag adds its 3840: flag 1 with pattern 70 gives
// 3840, with pattern 5 it gives 3845.
int Fill_Pattern(int flag, int pattern) {
  const int p = pattern > 64 ? 0 : pattern;
  return flag ? p + 3840 : p;
}

std::string Number_Text(double value, int width, int decimals) {
  char buffer[kFormatNumberBufferSize];
  return formatNumber(value, decimals == 0 ? 16 : 0, width, 0, decimals, buffer);
}

// Exact comparison is enough here because Special_Value hands back the constant itself, not the
// cell's value. The blank before the positive sign gives both infinities the same length.
std::string Special_Text(double special) {
  if (special == kTableInfinity) return std::string(" ") + "\xEC";
  if (special == -kTableInfinity) return std::string("-") + "\xEC";
  if (special == kTableNotDefined) return "n.e.";
  if (special == kTableAuto) return "auto";
  if (special == kTableDashes) return "---";
  return "";  // kTableBlank
}

// The count is judged before the diameter: 0 leaves the cell empty and a negative count prints
// dashes. An index outside 0..15 prints "?" instead of reading beyond the table. Count 4, index 5
// and bundle size 2 print as 4 bars of 16 with "2er Bnd.".
std::string Bar_Group_Text(const BarGroupRecord& bars) {
  if (bars.count == 0) return "";
  if (bars.count < 0) return "---  ";
  const bool known = bars.diameter_index >= 0 && bars.diameter_index < 16;
  const std::string diameter =
      known ? Format_Text("%.0f", kBarDiameters[bars.diameter_index]) : std::string("?");
  if (bars.bundle_size >= 2)
    return Format_Text(" %s%s%d %s %s %der Bnd.%s", "╬b"_cp, "╬u"_cp, bars.count, "\x8C",
                       diameter.c_str(), bars.bundle_size, "╬r"_cp);
  return Format_Text(" %s%s%d %s %s%s", "╬b"_cp, "╬u"_cp, bars.count, "\x8C", diameter.c_str(),
                     "╬r"_cp);
}

// For text columns, decimals carries the stored length of a text, and the larger of it and
// given_width is the distance between rows. With given_width 10, decimals 14 and w 12 the field is
// 13 + 2 = 15; two leading blanks make 17, and cutting 14 - 10 = 4 leaves 13, which is w + 1.
std::string Text_Cell(const char* values, int row, int w, int given_width, int decimals) {
  const int stride = std::max(given_width, decimals);
  if (stride <= 0) return std::string(static_cast<std::size_t>(std::max(w, 0)) + 1, ' ');
  const char* slot = values + static_cast<std::ptrdiff_t>(row) * stride;
  // A text that fills its slot has no terminating zero, so the length search must stop at the
  // stride.
  std::string text(slot, strnlen(slot, static_cast<std::size_t>(stride)));
  if (text.size() > 999) text = "?????";
  const bool long_texts = decimals > given_width;
  // Stored texts longer than the given width (texts with markup) are cut by the difference
  // after the field; the field grows by what the column was widened beyond its given width, so
  // that the cell keeps the column's width.
  const int field = std::max(long_texts ? decimals - 1 + (w - given_width) : w - 1, 0);
  if (text.size() > static_cast<std::size_t>(field)) text.resize(field);
  // Markup bytes use up the field without printing, so the same number of blanks is added behind
  // it. "N╬\Ed╬r" has 7 bytes but prints 3, which gives 4 extra blanks.
  const int shortfall = static_cast<int>(text.size()) - Text_Print_Width(text.c_str());
  std::string cell = "  " + text;
  cell.append(static_cast<std::size_t>(field) - text.size(), ' ');
  if (shortfall > 0) cell.append(static_cast<std::size_t>(shortfall), ' ');
  if (long_texts) cell.resize(cell.size() - std::min<std::size_t>(cell.size(), decimals - given_width));
  return cell;
}

}  // namespace

namespace table_cells {

// Only the beginning of the field is compared. Whatever matches no keyword, and also null, is a
// number column whose whole field serves as the unit.
ColumnKind Kind_Of(const char* kind) {
  if (!kind) return ColumnKind::kNumber;
  if (std::strncmp(kind, "TXT", 3) == 0) return ColumnKind::kText;
  if (std::strncmp(kind, "CHAR", 4) == 0) return ColumnKind::kChar;
  if (std::strncmp(kind, "GEW", 3) == 0) return ColumnKind::kBars;
  if (std::strncmp(kind, "ZZ", 2) == 0) return ColumnKind::kRowNumber;
  return ColumnKind::kNumber;
}

std::string Unit_Of(const char* kind) {
  switch (Kind_Of(kind)) {
    case ColumnKind::kText:
    case ColumnKind::kBars:
      // The unit starts behind three letters and one separator; the length test keeps a bare "TXT"
      // from being read past its end.
      return std::strlen(kind) > 4 ? std::string(kind + 4) : std::string();
    case ColumnKind::kNumber:
      return kind ? kind : "";
    default:
      return {};
  }
}

double Special_Value(double value) {
  static constexpr double kSpecials[] = {kTableInfinity, -kTableInfinity, kTableNotDefined,
                                         kTableAuto, kTableBlank, kTableDashes};
  // Ordinary numbers leave here without the loop. The result 0 can mean "none" because each
  // special value has a magnitude of at least 1e100.
  if (std::fabs(value) < 0.5e100) return 0.0;
  for (double s : kSpecials)
    if (Round_To_Decimals(value - s, 2) == 0.0) return s;
  return 0.0;
}

// With a stride the double sits inside a record and may not be aligned, hence the memcpy. A stride
// of 0 or less means a plain array of doubles.
double Number_At(const void* values, int stride, int row) {
  if (!values) return 0.0;
  double v;
  if (stride > 0)
    std::memcpy(&v, static_cast<const char*>(values) + static_cast<std::ptrdiff_t>(row) * stride,
                sizeof v);
  else
    v = static_cast<const double*>(values)[row];
  return v;
}

std::string Pad_To_Width(const std::string& text, int width) {
  const int missing = width - Text_Print_Width(text.c_str());
  return missing > 0 ? text + std::string(static_cast<std::size_t>(missing), ' ') : text;
}

std::string Right_Align(const std::string& text, int width) {
  const int missing = width - Text_Print_Width(text.c_str());
  return missing > 0 ? std::string(static_cast<std::size_t>(missing), ' ') + text : text;
}

std::string Format_Table_Cell(const char* kind, const void* values, int stride, int row, int w,
                              int given_width, int decimals, double factor, CellMarks marks,
                              bool use_footnote) {
  const ColumnKind k = Kind_Of(kind);
  const std::size_t blank_width = static_cast<std::size_t>(std::max(w, 0));
  // Row numbers are computed from the row alone, so they are the one kind that works without data.
  if (!values && k != ColumnKind::kRowNumber) return " " + std::string(blank_width, ' ');
  std::string text;
  bool special = false;
  switch (k) {
    case ColumnKind::kText:
      return Text_Cell(static_cast<const char*>(values), row, w, given_width, decimals);
    case ColumnKind::kChar: {
      std::string cell(blank_width, ' ');
      const char c = static_cast<const char*>(values)[row];
      if (c != '\0' && !cell.empty()) cell[cell.size() / 2] = c;
      return " " + cell;
    }
    case ColumnKind::kBars:
      text = Right_Align(Bar_Group_Text(static_cast<const BarGroupRecord*>(values)[row]), w);
      break;
    case ColumnKind::kRowNumber:
      // Here decimals is the number of the first row, at least 1: decimals 5 and row 2 give 7,
      // decimals 0 and row 0 give 1.
      text = Number_Text(row + std::max(decimals, 1), w, 0);
      break;
    case ColumnKind::kNumber: {
      const double raw = Number_At(values, stride, row);
      // Special values are recognised before the factor is applied, since scaling would move them
      // away from their constants.
      const double s = Special_Value(raw);
      const double value = factor * raw;
      if (s != 0.0) {
        special = true;
        text = Right_Align(Special_Text(s), w);
      } else if (Unit_Of(kind).find("cm╬/2"_cpv) != std::string::npos &&
                 std::fabs(value) < 1e-8) {
        // In columns whose unit contains cm╬/2 a scaled value below 1e-8 in magnitude becomes a
        // single dash in the middle of the cell, at index 3 for w 6.
        text.assign(blank_width, ' ');
        if (!text.empty()) text[text.size() / 2] = '-';
      } else {
        text = Number_Text(value, w, decimals);
      }
      if (use_footnote) {
        if (const char* key = Use_Footnote(raw)) {
          const int widest = Widest_Footnote_Key();
          // Room for the widest key is taken from the front, and shorter keys are filled up with
          // blanks, so numbers with different keys stay aligned. With widest 2 and key "a", two
          // characters go and "a" plus one blank follow.
          text.erase(0, std::min<std::size_t>(text.size(), static_cast<std::size_t>(widest)));
          text += Format_Text("%s%s%s", "╬/"_cp, key, "╬r"_cp);
          const int pad = widest - Text_Print_Width(key);
          if (pad > 0) text.append(static_cast<std::size_t>(pad), ' ');
        }
      }
      break;
    }
  }
  // Special values are not underlined but can still be bold. For other cells underline takes
  // precedence, and the two marks are not combined.
  if (marks.underline && !special) return Format_Text(" %s%s%s", "╬u"_cp, text.c_str(), "╬r"_cp);
  if (marks.bold) return Format_Text(" %s%s%s", "╬b"_cp, text.c_str(), "╬r"_cp);
  return " " + text;
}

}  // namespace table_cells

int Is_Numeric_Column(const PrintTableColumn* column) {
  if (!column) return 0;
  return table_cells::Kind_Of(column->kind) == table_cells::ColumnKind::kNumber ? 1 : 0;
}

// Raised and lowered characters count as 0.8 of a normal one, and the total saving is truncated:
// four of them save nothing, six save 1.
int Text_Print_Width(const char* text) {
  if (!text) return 0;
  // Characters printed inside exponent and index runs ("╬/" or "╬\" up to "╬r").
  int raised = 0;
  bool in_run = false;
  for (const char* p = text; *p != '\0'; ++p) {
    if (static_cast<unsigned char>(*p) == kMarkup) {
      const char command = p[1];
      if (command == '\0') break;
      // A braced command is skipped up to its closing brace, so its parameters are not counted as
      // raised characters. Without a closing brace the count ends.
      if (command == '{') {
        const char* end = std::strchr(p, '}');
        if (!end) break;
        p = end;
        continue;
      }
      if (command == '/' || command == '\\') in_run = true;
      if (command == 'r') in_run = false;
      ++p;
      continue;
    }
    if (in_run) ++raised;
  }
  return static_cast<int>(MT_String_Length(text) - std::trunc(raised * (1.0 - 0.8)));
}

void Cell_Line(std::FILE* print_list, double a, double b, double c, double d) {
  List_Printf(print_list, " %s0 %f %f %f %f } ", "╬{╬L "_cp, a, b, Clamp01(c), Clamp01(d));
}

void Cell_Rule(std::FILE* print_list, double h) {
  List_Printf(print_list, " %s0 -1 -1 %f %f }", "╬{╬L "_cp, Clamp01(h), Clamp01(h));
}

// The distance of 0.1 is applied after limiting h: 0.5 gives rules at 0.4 and 0.6.
void Cell_Double_Rule(std::FILE* print_list, double h) {
  const double c = Clamp01(h);
  List_Printf(print_list, " %s0 -1 -1 %f %f } ", "╬{╬L "_cp, c - 0.1, c - 0.1);
  List_Printf(print_list, " %s0 -1 -1 %f %f } ", "╬{╬L "_cp, c + 0.1, c + 0.1);
}

// The last two values may come in either order: 0.8 and 0.2 are written as 0.2 and 0.8. a and b
// are passed on as given.
void Cell_Fill(std::FILE* print_list, int flag, int pattern, double a, double b, double c,
               double d) {
  List_Printf(print_list, " %s%d %f %f %f %f } ", "╬{╬R "_cp, Fill_Pattern(flag, pattern), a, b,
              Clamp01(std::min(c, d)), Clamp01(std::max(c, d)));
}

void Cell_Fill_Whole(std::FILE* print_list, int flag, int pattern) {
  List_Printf(print_list, " %s%d -1 -1 -1 -1} ", "╬{╬R "_cp, Fill_Pattern(flag, pattern));
}
