// Inside the T-stub units: the lines of a derivation.
#pragma once

#include <cstdio>

#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"

namespace tstub_rows {

inline constexpr double kPi = 3.141592653589793;

inline const char* Dot() { return Print_Multiplication_Point; }

// A line whose format takes the line prefix first; nothing without a list.
template <class... Values>
void Line(std::FILE* list, const char* format, Values... values) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
  if (list) Qlt_Printf(list, format, Print_Line_Prefix, values...);
#pragma GCC diagnostic pop
}

// Text without the line prefix; nothing without a list.
template <class... Values>
void Text(std::FILE* list, const char* format, Values... values) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
  if (list) Qlt_Printf(list, format, values...);
#pragma GCC diagnostic pop
}

// The comparison sign of a value against a limit in the print font (Compare_Sign_Le).
inline const char* Sign(double value, double limit) {
  return Compare_Sign_Le(static_cast<float>(value), static_cast<float>(limit));
}

inline void Indent(std::FILE* list, double step) {
  if (list) Qlt_Set_Indent(Qlt_Get_Indent() + step);
}

}  // namespace tstub_rows
