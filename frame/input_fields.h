// The numeric fields of a position that the calculation reads, one declared table per
// application (plate buckling, fatigue, load introduction) beside the rows all three share: for
// every field the condition under which a check takes it and its domain (finite, sign, largest
// magnitude, where 0 means a default). The annex values and the dimensions of library profiles
// that the checks take stand in the tables as well. The input check reports every value in use
// outside its domain, and the print pass shows no input while one is no number or beyond its
// bound; both walk these tables, so they cannot disagree. A field no table names is one the
// calculation does not read.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "sections/profile_record.h"
#include "sections/safety_factors.h"

struct DetailsPosition;

namespace input_check {

enum class Sign { kAny, kNotNegative, kPositive };

// The largest magnitude of a value, with the words a message names it by.
struct Bound {
  double most;
  const char* list;  // print list (markup of exponents)
  const char* box;   // message box
};

// The words that name a refused value, as the check has always worded its kind:
// kValue: "ungültig", "darf nicht kleiner als 0 sein", "muss größer als 0 sein",
//   "darf (betragsmäßig) nicht größer als ... sein";
// kFactor (a factor the checks divide by): "muss größer als 0 sein" also for a value that is no
//   number;
// kResistance (0 keeps its meaning "not verified"): "darf nicht kleiner als 0 sein" also for a
//   value that is no number;
// kDimension: "Abmessung ... ungültig", whatever is wrong.
enum class Wording { kValue, kFactor, kResistance, kDimension };

// When the check takes the value: before anything is computed from it (a refused one stops the
// check), with the loads and factors (noted, the check goes on to its other messages), or once
// the notch points are set up from the detail categories.
enum class Stage { kFirst, kNoted, kNotchPoints };

// A numeric field: its domain, what it belongs to (a "#" in the context stands for the number of
// its row, from 1), its names in the print list and in a message box, and how many rows it has
// (null: one), whether a row is in use and its value.
struct Field {
  Stage stage;
  Wording wording;
  Sign sign;
  Bound bound;
  const char* context;
  const char* list;
  const char* box;
  int (*count)(const DetailsPosition& p);
  bool (*in_use)(const DetailsPosition& p, int row);
  double (*value)(const DetailsPosition& p, int row);
};

// A section whose dimensions a check reads, each one a field of the kind "Abmessung": finite and
// within the size of a steel member, above 0 where a parametric section of its type is built from
// it, and not below 0 where its 0 means a default (the mask of ProfileRecord dimensions below);
// and its steel as a MaterialField.
// A library section takes its dimensions from the profile table (the check sets them again from
// it before it looks at them). An empty section counts with the type the check gives it.
struct SectionField {
  const char* part;  // "Trägerprofil: "
  int (*count)(const DetailsPosition& p);
  bool (*in_use)(const DetailsPosition& p, int row);
  ProfileRecord (*section)(const DetailsPosition& p, int row);
  int empty_type;
  unsigned defaults;
};

// A steel whose strengths and modulus the user gave (own values): each a field finite and within
// the bound of a stress, the correlation factor of fillet welds above 0 and at most 10. A steel of
// a grade takes its values from the grade table.
struct MaterialField {
  const char* part;  // "Stahlsorte: "
  bool (*in_use)(const DetailsPosition& p);
  const MaterialRecord& (*material)(const DetailsPosition& p);
};

// The dimensions of a ProfileRecord in the order the tables name them, as mask bits.
enum : unsigned {
  kDimH = 1u << 0, kDimWeb = 1u << 1, kDimTopWidth = 1u << 2, kDimTopThickness = 1u << 3,
  kDimBottomWidth = 1u << 4, kDimBottomThickness = 1u << 5
};

struct FieldTable {
  const Field* fields;
  std::size_t field_count;
  const SectionField* sections;
  std::size_t section_count;
  const MaterialField* materials = nullptr;
  std::size_t material_count = 0;
};

// The tables: the rows every application has (sections and stiffeners, print options), those of
// each application, in the order the walk takes them.
FieldTable Shared_Field_Table();
FieldTable Buckling_Field_Table();
FieldTable Fatigue_Field_Table();
FieldTable Load_Introduction_Field_Table();
// The crane runway's rail and wheel, which fatigue and load introduction share.
FieldTable Crane_Runway_Field_Table();
// The loads of the load lists and the transverse loads, for every application.
FieldTable Load_Field_Table();

// For the rows of the tables: a field that is in use whenever its table is, and the partial
// factors as the checks take them (from the active annex when they follow it).
bool Always(const DetailsPosition& p, int row);
SafetyFactors Partial_Factors(const DetailsPosition& p);

// One value in use, with all that names it.
struct FieldValue {
  Stage stage;
  Wording wording;
  Sign sign;
  Bound bound;
  std::string context;
  const char* list;
  const char* box;
  double value;
};

// The values of the position's application that are in use, in table order.
std::vector<FieldValue> Values_In_Use(const DetailsPosition& p);

// What is wrong with the value, the first of: not a number, the wrong sign, beyond the bound.
enum class Fault { kNone, kNotFinite, kSign, kBound };
Fault Fault_Of(const FieldValue& v);
// Whether the value, and what is computed from it, can be printed: finite and within its bound.
bool Printable(const FieldValue& v);

// The bounds of the domains.
extern const Bound kDimensionBound;    // 100 m
extern const Bound kForceBound;        // 1e9 kN
extern const Bound kMomentBound;       // 1e9 kNm
extern const Bound kStressBound;       // 1e6 N/mm²
extern const Bound kFactorBound;       // 10

}  // namespace input_check
