/*
 * Compares a value with a limit at a given number of decimals and puts the outcome into a text
 * buffer or the print list. The sign functions and Relation_Holds supply the verdict, and the
 * formatters join it with the numbers and, depending on the outcome, a consequence or a failure
 * mark. The formula rows compare nothing: their caller passes the sign and the verdict. The one
 * thing kept between calls is the static result buffer of Format_Comparison_Text.
 */
#include "base/print/relation_checks.h"

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

#include "codepage/codepage.h"
#include "base/print/column_rows.h"
#include "base/print/layout_helpers.h"
#include "base/print/list_output.h"
#include "base/print/print_paragraphs.h"
#include "base/print/text_blocks.h"
#include "base/toollib/rounding.h"

namespace {

constexpr int kApproximately = 0xF7;
constexpr std::size_t kNameLimit = 100;  // names and units in the static texts

const char* Or_Empty(const char* text) { return text ? text : ""; }

std::string Cut(const char* text, std::size_t limit) {
  std::string s = Or_Empty(text);
  if (s.size() > limit) s.resize(limit);
  return s;
}

// A number formatted with a caller's format that takes one double.
std::string Format_One(const char* format, double value) {
  // A null format gives an empty text, so a formula row can leave out its value or its limit.
  if (!format) return {};
  return Format_Text_Cut(255, format, value);
}

}  // namespace

// The difference is rounded, not each number: at 2 decimals 1.004 and 1.006 differ by -0.002,
// which rounds to 0 and gives '='.
int Compare_Char_Rounded(double a, double b, int decimals) {
  const double d = Round_To_Decimals(a - b, decimals);
  if (d == 0.0) return '=';
  return d > 0.0 ? '>' : '<';
}

int Compare_Char_Tolerant(double a, double b, int decimals, double tolerance) {
  const int sign = Compare_Char_Rounded(a, b, decimals);
  // Only a value below b can become approximately equal; one above keeps '>'. With a = 9.97, b =
  // 10, 2 decimals and tolerance 0.05 the term is 0.03 - 0.05 = -0.02, so 0xF7 replaces '<'.
  if (sign == '<' && Round_To_Decimals(std::fabs(a - b) - tolerance, decimals) <= 0.0)
    return kApproximately;
  return sign;
}

const char* Format_Comparison_Text(double a, double b, int decimals, double tolerance, int type,
                                   const char* name, const char* unit) {
  static char text[512];
  const int sign = Compare_Char_Tolerant(a, b, decimals, tolerance);
  std::string s;
  if (unit) {
    const std::string u = Cut(unit, kNameLimit);
    s = Format_Text("%.*f %s %c %.*f %s", decimals, a, u.c_str(), sign, decimals, b, u.c_str());
  } else {
    s = Format_Text("%.*f %c %.*f", decimals, a, sign, decimals, b);
  }
  if (name) {
    // The consequence needs the plain sign, since the tolerant one may be 0xF7: 9.97 against 10
    // with tolerance 0.05 is still '<' here, so type 3 prints its consequence.
    const int rounded = Compare_Char_Rounded(a, b, decimals);
    bool shown = false;
    double value = 0.0;
    if (type == 3 || type == 4) {
      shown = rounded == (type == 3 ? '<' : '>');
      value = b;
    } else if (type == 2) {
      shown = rounded == '>';
      value = a;
    } else {
      shown = rounded == '<';
      value = a;
    }
    if (shown)
      s += Format_Text("  %s %s = %.*f %s", "ê"_cp, Cut(name, kNameLimit).c_str(), decimals, value,
                       Cut(unit, kNameLimit).c_str());
  }
  // s is complete before the static buffer is overwritten, so name or unit may point into the text
  // of the previous call.
  std::snprintf(text, sizeof text, "%s", s.c_str());
  return text;
}

int Relation_Holds(double value, const char* relation, double limit, int decimals) {
  if (!relation) return 0;
  // At 2 decimals 10.004 against 10 leaves 0.00, so "<=" holds and "<" does not.
  const double d = Round_To_Decimals(value - limit, decimals);
  const std::string r = relation;
  if (r == "<=" || r == "=<") return d <= 0.0;
  if (r == ">=" || r == "=>") return d >= 0.0;
  if (r == "<") return d < 0.0;
  if (r == ">") return d > 0.0;
  return 0;
}

char* Format_Relation_Check(const char* name, double value, const char* relation, double limit,
                            int decimals, char* output) {
  if (!output) return nullptr;
  std::string s = Format_Text("%.*f %c %.*f", decimals, value,
                              Compare_Char_Rounded(value, limit, decimals), decimals, limit);
  if (!Relation_Holds(value, relation, limit, decimals))
    s += Format_Text("  %s  %s = %.*f", "ê"_cp, Cut(name, kNameLimit).c_str(), decimals, limit);
  std::snprintf(output, kRelationTextSize, "%s", s.c_str());
  return output;
}

int Print_Relation_Check(std::FILE* print_list, const char* label, double value,
                         const char* relation, double limit, int decimals,
                         const char* middle_text, const char* ok_text, const char* fail_text) {
  const int holds = Relation_Holds(value, relation, limit, decimals);
  if (print_list) {
    const char* bold = holds ? "" : "╬b"_cp;
    const std::string comparison =
        Format_Text("%.*f %c %.*f", decimals, value, Compare_Char_Rounded(value, limit, decimals),
                    decimals, limit);
    // "╬r" ends the bold type after the comparison, so the middle text stays plain and the bold
    // code has to be repeated before the closing text.
    const std::string line =
        Format_Text("%s %s%s%s %s %s%s", Or_Empty(label), bold, comparison.c_str(), "╬r"_cp,
                    Or_Empty(middle_text), bold, holds ? Or_Empty(ok_text) : Or_Empty(fail_text));
    const bool mark = !holds && fail_text && fail_text[0] != '\0';
    Print_Text_Block_Marked(print_list, line.c_str(), mark ? 0 : 1);
  }
  return holds;
}

void Print_Three_Cells(std::FILE* print_list, const char* cell1, const char* cell2,
                       const char* format, ...) {
  if (!print_list) return;
  std::string third;
  if (format) {
    va_list args;
    va_start(args, format);
    third = Format_Text_V(format, args);
    va_end(args);
  }
  // Empty texts still get their cell, and "%s" keeps percent signs in the texts from being read as
  // formats.
  Column_Printf(print_list, "%s", Or_Empty(cell1));
  Column_Printf(print_list, "%s", Or_Empty(cell2));
  Column_Printf(print_list, "%s", third.c_str());
}

void Print_Formula_Row(std::FILE* print_list, const char* name, const char* label,
                       const char* value_format, double value, int character,
                       const char* limit_format, double limit) {
  Print_Formula_Row_Checked(print_list, name, label, value_format, value, character,
                            limit_format, limit, 1, nullptr);
}

void Print_Formula_Row_Checked(std::FILE* print_list, const char* name, const char* label,
                               const char* value_format, double value, int character,
                               const char* limit_format, double limit, int ok,
                               const char* note) {
  if (!print_list) return;
  const std::string v = Format_One(value_format, value);
  const std::string l = Format_One(limit_format, limit);
  const char c = static_cast<char>(character);
  std::string third;
  if (ok) {
    third = Format_Text("%s %c %s", v.c_str(), c, l.c_str());
  } else {
    const char* b = "╬b"_cp;
    // The bold code stands before and after each number, so the sign between them and the note
    // stay plain.
    third = Format_Text("%s%s%s %c %s%s%s  %s", b, v.c_str(), b, c, b, l.c_str(), b,
                        Or_Empty(note));
  }
  Column_Printf(print_list, "%s", Or_Empty(name));
  Column_Printf(print_list, "%s", Or_Empty(label));
  Column_Printf(print_list, "%s", third.c_str());
  if (ok) return;
  const double indent = Qlt_Get_Indent();
  // The negative space lifts the next line back onto the row just written, and the indent at the
  // text width puts "!!" at its right edge. The saved indent must be put back, or later text would
  // start there too.
  Qlt_Add_Space_Before(-0.38);
  Qlt_Set_Indent(Get_Page_Text_Width());
  Qlt_Printf(print_list, "%s", "╬b!!\n"_cp);
  Qlt_Set_Indent(indent);
}
