// Inside the input check: the three ways it reports an input that cannot be used, shared by the
// steps of the check and the checks of the values it divides by or builds sections from.
#pragma once

#include <cstdio>

struct DetailsPosition;

namespace input_check {

struct Reporter {
  std::FILE* list;
  int interactive;

  // "%s" + text + " %s\n" with the red marker, only with a print list.
  void List_Message(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // A red line of the print list, only with a print list.
  void Red_Line(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // A message box, only when interactive.
  void Box(const char* format, ...) __attribute__((format(printf, 2, 3)));
};

// The partial factors the position's checks divide by, the damage equivalence factors and the
// factor η of the annex where a check uses them: each must be finite and above 0. Reports every
// one that is not and gives true when one was found.
bool Unusable_Factors(const DetailsPosition* p, Reporter& r);

// The resistances of the switched-on notch points (own detail categories among them) must be
// finite and not below 0; 0 keeps its meaning "not verified". True when one is not.
bool Unusable_Notch_Resistances(const DetailsPosition* p, Reporter& r);

// The dimensions of the girder, the stiffener sections in use and the stiffener positions must be
// finite and within the sizes of a steel member. True when one is not.
bool Unusable_Dimensions(const DetailsPosition* p, Reporter& r);

}  // namespace input_check
