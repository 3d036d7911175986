// Inside the input check: the three ways it reports an input that cannot be used, shared by the
// steps of the check and the checks of the values it divides by or builds sections from.
#pragma once

#include <cstdio>
#include <vector>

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

// A value of the position with its print-list name (markup of indices) and its message-box name.
struct Named {
  const char* list;
  const char* box;
  double value;
};

// The values the checks of the position take, each group as the check reports it: partial
// factors (with the annex's when they follow it), damage equivalence factors, η of the annex, the
// resistances of the switched-on notch points, and the dimensions of the sections and stiffeners in
// use (below). Has_Non_Finite_Inputs and the check go through the same lists.
std::vector<Named> Partial_Factors_In_Use(const DetailsPosition* p);
std::vector<Named> Damage_Equivalence_Factors_In_Use(const DetailsPosition* p);
std::vector<Named> Eta_In_Use(const DetailsPosition* p);
// A resistance of a notch point (from 1).
struct NotchValue {
  int point;
  Named named;
};
std::vector<NotchValue> Notch_Resistances_In_Use(const DetailsPosition* p);

// A dimension in use: the part it belongs to ("Trägerprofil: " ...), its names and value, and
// whether the part is built from it (then it must be above 0).
struct DimensionValue {
  const char* part;
  Named named;
  bool positive;
};
std::vector<DimensionValue> Dimensions_In_Use(const DetailsPosition* p);

// A load a check takes: a value of a row of a load list in use (row from 1; the limit state
// "GZT" or "GZG" in the load-introduction kind, else null), or a transverse, wheel or horizontal
// load (row 0). A load that must not be below 0 says so.
struct LoadValue {
  Named named;
  int row;
  const char* limit_state;
  bool not_negative;
};
std::vector<LoadValue> Loads_In_Use(const DetailsPosition* p);

// Every load in use must be finite, a wheel load of the fatigue kind and the vertical loads of the
// load-introduction kind not below 0. Reports each one that is not; true when one was found.
bool Unusable_Loads(const DetailsPosition* p, Reporter& r);

// The partial factors the position's checks divide by, the damage equivalence factors and the
// factor η of the annex where a check uses them: each must be finite and above 0, a partial factor
// not above 10 (every γ_M of EN 1993 and its annexes lies between 1.0 and 1.35). Reports every
// one that is not and gives true when one was found.
bool Unusable_Factors(const DetailsPosition* p, Reporter& r);

// The resistances of the switched-on notch points (own detail categories among them) must be
// finite and not below 0; 0 keeps its meaning "not verified". True when one is not.
bool Unusable_Notch_Resistances(const DetailsPosition* p, Reporter& r);

// The dimensions of the girder, the stiffener sections in use and the stiffener positions must be
// finite and within the sizes of a steel member, and above 0 where the profile type of a
// parametric section is built from them. True when one is not.
bool Unusable_Dimensions(const DetailsPosition* p, Reporter& r);

}  // namespace input_check
