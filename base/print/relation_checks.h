// Lines that compare a value with a limit, and formula rows in tab columns.
//
// Comparisons are made at a number of decimals: two values are equal when their difference
// rounds to 0 there (Round_To_Decimals). The print font shows the byte 0xF7 as the
// approximately-equal sign and 0x88 ("ê") as the arrow in front of a consequence.
#pragma once

#include <cstdio>

// '=' when a - b rounds to 0 at the decimals, '>' when it rounds above 0, else '<'.
int Compare_Char_Rounded(double a, double b, int decimals);

// As Compare_Char_Rounded, but 0xF7 when a is below b and |a - b| - tolerance rounds to 0 or
// less (a lies within the tolerance below b).
int Compare_Char_Tolerant(double a, double b, int decimals, double tolerance);

// "a unit SIGN b unit" (without unit "a SIGN b") with the decimals and the sign of
// Compare_Char_Tolerant; with a name the consequence "  ê name = value unit" follows: type 3 when
// a < b with the value b, type 4 when a > b with b, type 2 when a > b with a, any other type when
// a < b with a. One static buffer, valid until the next call; overlong names and units are cut.
const char* Format_Comparison_Text(double a, double b, int decimals, double tolerance, int type,
                                   const char* name, const char* unit);

// Size of the output buffer of Format_Relation_Check.
inline constexpr int kRelationTextSize = 256;

// "value SIGN limit" with the decimals and the sign of Compare_Char_Rounded; when the relation
// does not hold (see Print_Relation_Check) "  ê  name = limit" follows. The output holds
// kRelationTextSize bytes; an overlong name is cut. Gives the output.
char* Format_Relation_Check(const char* name, double value, const char* relation, double limit,
                            int decimals, char* output);

// Whether value RELATION limit holds at the decimals: the difference value - limit is rounded;
// "<=" and "=<" hold for <= 0, ">=" and "=>" for >= 0, "<" for < 0, ">" for > 0. Any other
// relation never holds.
int Relation_Holds(double value, const char* relation, double limit, int decimals);

// The line "label [bold]value SIGN limit╬r middle [bold]ok-or-fail-text" as a marked text block
// (the bold "!!" at the right edge when the relation fails and there is a fail text). Texts may
// be null (empty). Without a print list only the result: 1 when the relation holds, else 0.
int Print_Relation_Check(std::FILE* print_list, const char* label, double value,
                         const char* relation, double limit, int decimals,
                         const char* middle_text, const char* ok_text, const char* fail_text);

// Three column cells: the two texts and the formatted third.
void Print_Three_Cells(std::FILE* print_list, const char* cell1, const char* cell2,
                       const char* format, ...) __attribute__((format(printf, 4, 5)));

// Cells: name, label, and the value (its format) " c " the limit (its format). The two formats
// each take one double.
void Print_Formula_Row(std::FILE* print_list, const char* name, const char* label,
                       const char* value_format, double value, int character,
                       const char* limit_format, double limit);

// As Print_Formula_Row when ok; otherwise the value and the limit are bold, two blanks and the
// note follow them, and a bold "!!" is written at the right edge of the text width on the row.
void Print_Formula_Row_Checked(std::FILE* print_list, const char* name, const char* label,
                               const char* value_format, double value, int character,
                               const char* limit_format, double limit, int ok,
                               const char* note);
