// The numeric fields of a position that the calculation, the print or the drawing reads, one
// declared table per application (plate buckling, fatigue, load introduction) beside the rows all
// three share: for every field the condition under which a check takes it and its domain (finite,
// sign, largest and smallest magnitude, where 0 means a default), and for every integer field
// (switch, choice, enumeration, index, count) the range of its valid values. The annex values and the dimensions of library profiles
// that the checks take stand in the tables as well. The input check reports every value in use
// outside its domain, and the print pass shows no input while one is no number or beyond its
// bound; both walk these tables, so they cannot disagree. A field no table names is one the
// calculation does not read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "sections/profile_record.h"
#include "sections/safety_factors.h"

struct DetailsPosition;

namespace input_check {

enum class Sign { kAny, kNotNegative, kPositive };

// The largest magnitude of a value, with the words a message names it by; and the smallest
// magnitude of a value other than 0 (0 keeps the meaning its field gives it), none when 0.
struct Bound {
  double most;
  const char* list;  // print list (markup of exponents)
  const char* box;   // message box
  double least = 0.0;
  const char* least_list = nullptr;
  const char* least_box = nullptr;
};

// A bound that depends on the position (the largest thickness of a steel grade, the thinner of
// the parts a weld joins, the λ of a crane class), with its words in the print list and in a
// message box: what bounds the value and the figure ("t╬\fo╬r = 19.0 mm").
struct Limit {
  double value;
  std::string list;
  std::string box;
};

// The words that name a refused value, as the check has always worded its kind:
// kValue: "ungültig", "darf nicht kleiner als 0 sein", "muss größer als 0 sein",
//   "darf (betragsmäßig) nicht größer als ... sein";
// kFactor (a factor the checks divide by): "muss größer als 0 sein" also for a value that is no
//   number;
// kResistance (0 keeps its meaning "not verified"): "darf nicht kleiner als 0 sein" also for a
//   value that is no number;
// kDimension: "Abmessung ... ungültig" for a value that is no number, else the value in mm with
//   the bound it passes ("Abmessung a╬\w╬r = 19.5 mm > t╬\fo╬r = 19.0 mm") or the sign it lacks;
// kChoice (a switch, choice, enumeration, index or count): "... = N ungültig".
enum class Wording { kValue, kFactor, kResistance, kDimension, kChoice };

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
  // Bounds that depend on the position, in place of bound.most and bound.least; null: those of
  // bound hold.
  Limit (*largest)(const DetailsPosition& p, int row) = nullptr;
  Limit (*least)(const DetailsPosition& p, int row) = nullptr;
};

// An integer field: a switch, choice, enumeration, index into a table or count, with the range of
// its valid values (least .. most; largest, when given, gives most from the tables the index
// points into), what it belongs to and its names, as for a numeric field. The field itself is
// reached through a reference so that the tests can set it; the input check only reads it.
struct IntegerField {
  const char* context;
  const char* list;
  const char* box;
  std::int32_t least;
  std::int32_t most;
  int (*count)(const DetailsPosition& p);
  bool (*in_use)(const DetailsPosition& p, int row);
  std::int32_t& (*field)(DetailsPosition& p, int row);
  std::int32_t (*largest)(const DetailsPosition& p) = nullptr;
};

// A section whose dimensions a check reads, each one a field of the kind "Abmessung": finite and
// within the size of a steel member, above 0 where a parametric section of its type is built from
// it, and not below 0 where its 0 means a default (the mask of ProfileRecord dimensions below);
// a parametric section within the rules by which the profile check builds its type (a flange at
// least as wide as the web, the height above the flanges, a weld throat at most the thinner part
// it joins, a plate at most the largest thickness of its steel); and its steel as a
// MaterialField.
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
// the bound of a stress, the correlation factor of fillet welds at most 10 (0: none, which a
// fillet weld's check refuses by the steel's name). A steel of a grade takes its values from the
// grade table.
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
  const IntegerField* integers = nullptr;
  std::size_t integer_count = 0;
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

// The bound of one value in use, with its words: the largest magnitude, and the smallest one
// other than 0 (none when 0), which the value must pass, or with `exceeds` lie above (a web
// between its flanges).
struct ValueBound {
  double most;
  std::string list;
  std::string box;
  double least = 0.0;
  std::string least_list = {};
  std::string least_box = {};
  bool exceeds = false;
};

// One value in use, with all that names it.
struct FieldValue {
  Stage stage;
  Wording wording;
  Sign sign;
  ValueBound bound;
  std::string context;
  const char* list;
  const char* box;
  double value;
};

// A plate thickness that bounds a weld: its value and symbol (print list, message box).
struct Thickness {
  double value;
  const char* list;
  const char* box;
};
// The words of a bound in mm: the symbol and the value ("t╬\fo╬r = 19.0 mm").
Limit Dimension_Limit(double value, const char* list, const char* box);
// The thinnest of the given parts (0 counts as not given), 100 m when none is: a weld throat is
// at most the thinner part it joins. The bounds of the transverse stiffeners' welds to the
// flanges and to the web.
Limit Thinner(std::initializer_list<Thickness> parts);
Limit Transverse_Flange_Weld_Most(const DetailsPosition& p, int row);
Limit Transverse_Web_Weld_Most(const DetailsPosition& p, int row);

// The largest plate thickness of the steel: the t_max of its grade's table row; own values at most
// 400 mm (EN 10025-2 gives yield strengths of flat products up to 400 mm); a grade without a row
// the largest of the grade tables.
double Largest_Thickness(const MaterialRecord& m);
inline constexpr double kOwnValuesThicknessMax = 400.0;

// The values of the position's application that are in use, in table order.
std::vector<FieldValue> Values_In_Use(const DetailsPosition& p);

// The sections in use of the position's application (the rows of the tables' sections), each
// with the words that name it ("Trägerprofil: ").
struct SectionInUse {
  std::string part;
  ProfileRecord section;
};
std::vector<SectionInUse> Sections_In_Use(const DetailsPosition& p);

// Every row of the integer fields of the position's application, whether in use or not, with the
// field it stands for and the range of its valid values.
struct IntegerSlot {
  std::string context;
  const char* list;
  std::int32_t least;
  std::int32_t most;
  bool in_use;
  std::int32_t* value;
};
std::vector<IntegerSlot> Integer_Fields(DetailsPosition& p);
// Whether an integer field in use holds a value outside its valid values.
bool Has_Choice_Outside_Its_Values(DetailsPosition& p);

// What is wrong with the value, the first of: not a number, the wrong sign, beyond the bound,
// below the smallest magnitude (a choice: outside its range). A value within a millionth of its
// bound is at the bound and passes (the profile table keeps its dimensions in single precision,
// so a bound taken from it lies a few units of the eighth digit off the figure it prints).
enum class Fault { kNone, kNotFinite, kSign, kBound, kLeast };
Fault Fault_Of(const FieldValue& v);
// Whether the value, and what is computed from it, can be printed: finite and within its bound.
bool Printable(const FieldValue& v);

// The bounds of the domains.
extern const Bound kDimensionBound;    // 100 m
extern const Bound kGivenDimensionBound;  // 0.1 mm .. 100 m, 0 keeps its meaning
extern const Bound kForceBound;        // 1e9 kN
extern const Bound kMomentBound;       // 1e9 kNm
extern const Bound kStressBound;       // 1e6 N/mm²
extern const Bound kFactorBound;       // 10
extern const Bound kMaterialFactorBound;  // 1.0 .. 10

}  // namespace input_check
