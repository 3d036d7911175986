// The walk through the field tables of a position's application, the dimensions of a section,
// and the rows the applications share: the girder, the longitudinal and transverse stiffeners,
// the spacing a, γ_M0, γ_M1 and η of the steel checks, and the print options.
#include "frame/input_fields.h"

#include "codepage/codepage.h"
#include "base/print/list_output.h"
#include "nad/parameters/ec3_parameters.h"
#include "nad/sets/active_set.h"
#include "position/position_record.h"
#include "position/print_options.h"
#include "sections/profile_check.h"
#include "sections/steel_grades.h"
#include "sectionlib/steel_grades/steel_grade_table.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

namespace input_check {

const Bound kDimensionBound{kProfileDimensionMax, "100 m", "100 m"};
const Bound kGivenDimensionBound{kProfileDimensionMax, "100 m", "100 m", 0.1, "0.1 mm", "0.1 mm"};
const Bound kForceBound{1e12, "10╬/9╬r kN"_cp, "1e9 kN"};
const Bound kMomentBound{1e15, "10╬/9╬r kNm"_cp, "1e9 kNm"};
const Bound kStressBound{1e6, "10╬/6╬r N/mm²"_cp, "1e6 N/mm²"_cp};
const Bound kFactorBound{10.0, "10", "10"};
// Every recommended and national value of a material partial factor is at least 1.0.
const Bound kMaterialFactorBound{10.0, "10", "10", 1.0, "1.0", "1.0"};

namespace {

struct Dimension {
  const char* list;
  const char* box;
  double ProfileRecord::*value;
};

// The first six are the mask bits kDimH .. kDimBottomThickness: height, web, flanges.
const Dimension kDimensions[] = {
    {"h", "h", &ProfileRecord::h},
    {"t╬\\w╬r"_cp, "tw", &ProfileRecord::t_w},
    {"b╬\\fo╬r"_cp, "bfo", &ProfileRecord::b_fo},
    {"t╬\\fo╬r"_cp, "tfo", &ProfileRecord::t_fo},
    {"b╬\\fu╬r"_cp, "bfu", &ProfileRecord::b_fu},
    {"t╬\\fu╬r"_cp, "tfu", &ProfileRecord::t_fu},
    {"b╬\\üo╬r"_cp, "büo"_cp, &ProfileRecord::b_uo},
    {"b╬\\üu╬r"_cp, "büu"_cp, &ProfileRecord::b_uu},
    {"r", "r", &ProfileRecord::r},
    {"r╬\\u╬r"_cp, "ru", &ProfileRecord::r_bottom},
    {"r╬\\2╬r"_cp, "r2", &ProfileRecord::r_2},
    {"r╬\\2,u╬r"_cp, "r2,u", &ProfileRecord::r_2_bottom},
    {"a╬\\o╬r"_cp, "ao", &ProfileRecord::a_o},
    {"a╬\\u╬r"_cp, "au", &ProfileRecord::a_u},
};

// The dimensions a profile type is built from (radii, weld throats and overhangs may be 0).
unsigned Built_From(int type) {
  constexpr unsigned kFlanged = kDimH | kDimWeb | kDimTopWidth | kDimTopThickness;
  switch (type) {
    case kProfileDefault:
      return 0;
    case kRoundBar:
      return kDimH;
    case kFlatBar:
    case kTube:
      return kDimH | kDimWeb;
    case kAngle:
    case kCProfile:
    case kUProfile:
    case kZProfile:
    case kRectangularHollow:
    case kTProfile:
    case kHalfIProfile:
      return kFlanged;
    case kTrapezoid:
      return kFlanged | kDimBottomWidth;
    default:
      if (type == kBoxGirder || Is_Profile_Group(4, type))
        return kFlanged | kDimBottomWidth | kDimBottomThickness;
      return 0;
  }
}

struct Strength {
  const char* list;
  const char* box;
  double MaterialRecord::*value;
  bool factor;  // the correlation factor β_w, else a strength or modulus
};

const Strength kStrengths[] = {
    {"f╬\\y,t¾40mm╬r"_cp, "fy,t¾40mm"_cp, &MaterialRecord::f_y_40, false},
    {"f╬\\y,t¾80mm╬r"_cp, "fy,t¾80mm"_cp, &MaterialRecord::f_y_80, false},
    {"f╬\\y,t>80mm╬r"_cp, "fy,t>80mm", &MaterialRecord::f_y_above, false},
    {"f╬\\u,t¾40mm╬r"_cp, "fu,t¾40mm"_cp, &MaterialRecord::f_u_40, false},
    {"f╬\\u,t¾80mm╬r"_cp, "fu,t¾80mm"_cp, &MaterialRecord::f_u_80, false},
    {"f╬\\u,t>80mm╬r"_cp, "fu,t>80mm", &MaterialRecord::f_u_above, false},
    {"f╬\\y╬r"_cp, "fy", &MaterialRecord::f_y, false},
    {"f╬\\u╬r"_cp, "fu", &MaterialRecord::f_u, false},
    {"E", "E", &MaterialRecord::E, false},
    {"╗╬\\w╬r"_cp, "╗w"_cp, &MaterialRecord::beta_w, true},
};

// The bound of a table with its words.
ValueBound Of(const Bound& b) {
  return {b.most, b.list != nullptr ? b.list : "", b.box != nullptr ? b.box : "", b.least,
          b.least_list != nullptr ? b.least_list : "", b.least_box != nullptr ? b.least_box : ""};
}

// A bound taken from another value that is no number is none (that value has its own message).
void Take_Most(ValueBound& bound, const Limit& most) {
  if (!std::isfinite(most.value)) return;
  bound.most = most.value;
  bound.list = most.list;
  bound.box = most.box;
}

// The larger of the smallest magnitudes; with `exceeds` the value must lie above it.
void Raise_Least(ValueBound& bound, const Limit& least, bool exceeds = false) {
  if (!std::isfinite(least.value) || !(least.value > bound.least)) return;
  bound.least = least.value;
  bound.least_list = least.list;
  bound.least_box = least.box;
  bound.exceeds = exceeds;
}

// The user's own values of a steel (a steel of a grade takes them from the grade table). The
// strengths below 1 N/mm² have their own message in the material's check. β_w at 0 gives none:
// a check of a fillet weld that needs it names the steel.
void Add_Material(const std::string& part, const MaterialRecord& m, std::vector<FieldValue>& out) {
  if (!m.own_values || m.kind == kMaterialAluminium) return;
  for (const Strength& s : kStrengths) {
    out.push_back({Stage::kFirst, Wording::kValue, s.factor ? Sign::kNotNegative : Sign::kAny,
                   Of(s.factor ? kFactorBound : kStressBound), part, s.list, s.box, m.*s.value});
  }
}

// A given plate thickness below 1 mm and any other given dimension below 0.1 mm is a typing
// error (0 keeps its meaning: missing, or the default).
const Bound kThicknessBound{kProfileDimensionMax, "100 m", "100 m", 1.0, "1 mm", "1 mm"};

// The dimensions that are plate thicknesses: t_w, t_fo, t_fu.
constexpr unsigned kThicknesses = kDimWeb | kDimTopThickness | kDimBottomThickness;
// The radii and weld throats, never below 0.
constexpr unsigned kCornersAndWelds = 0xFu << 8 | 0x3u << 12;

}  // namespace

Limit Dimension_Limit(double value, const char* list, const char* box) {
  return {value, Format_Text("%s = %.1lf mm", list, value),
          Format_Text("%s = %.1lf mm", box, value)};
}

Limit Thinner(std::initializer_list<Thickness> parts) {
  const Thickness* thinnest = nullptr;
  for (const Thickness& t : parts) {
    if (t.value > 0.0 && (thinnest == nullptr || t.value < thinnest->value)) thinnest = &t;
  }
  if (thinnest == nullptr) return {kDimensionBound.most, kDimensionBound.list, kDimensionBound.box};
  return Dimension_Limit(thinnest->value, thinnest->list, thinnest->box);
}

namespace {

// The symbols of the plates a weld joins: the girder's web and flanges, the transverse
// stiffener.
Thickness Web(const ProfileRecord& s) { return {s.t_w, "t╬\\w╬r"_cp, "tw"}; }
Thickness Top_Flange(const ProfileRecord& s) { return {s.t_fo, "t╬\\fo╬r"_cp, "tfo"}; }
Thickness Bottom_Flange(const ProfileRecord& s) { return {s.t_fu, "t╬\\fu╬r"_cp, "tfu"}; }
Thickness Stiffener(const ProfileRecord& s) { return {s.t_w, "t╬\\st,q╬r"_cp, "tst,q"}; }

}  // namespace

Limit Transverse_Flange_Weld_Most(const DetailsPosition& p, int) {
  return Thinner({Stiffener(p.transverse_section), Top_Flange(p.girder), Bottom_Flange(p.girder)});
}
Limit Transverse_Web_Weld_Most(const DetailsPosition& p, int) {
  return Thinner({Stiffener(p.transverse_section), Web(p.girder)});
}

double Largest_Thickness(const MaterialRecord& m) {
  // Beyond the thickest row of the grade tables no grade gives a yield strength.
  static const double largest = [] {
    const double most = Largest_Built_In_Thickness();
    return most > 0.0 ? most : kProfileDimensionMax;
  }();
  if (m.kind == kMaterialAluminium) return kProfileDimensionMax;
  if (m.own_values) return kOwnValuesThicknessMax;
  std::int32_t id = m.grade;
  if (m.kind == kMaterialSteelByIndex) {
    id = m.grade >= 0 && m.grade < kSteelGradeCount ? Grade_Table_Row(m.grade) : -1;
    if (id < 0) return largest;
  }
  const double t_max = Steel_Grade_Record(id)->t_max;
  return t_max > 0.0 ? t_max : largest;
}

namespace {

// The largest plate thickness of the steel with its words.
Limit Largest_Thickness_Limit(const MaterialRecord& m) {
  const double t = Largest_Thickness(m);
  if (m.own_values) {
    return Dimension_Limit(t, "größte Dicke eigener Stahlparameter"_cp,
                           "größte Dicke eigener Stahlparameter"_cp);
  }
  const std::string grade =
      std::string("größte Dicke der Stahlgüte "_cp) + Steel_Grade_Name(0, m.grade);
  return Dimension_Limit(t, grade.c_str(), grade.c_str());
}

// The rules by which the profile check builds a parametric section of its type, as bounds of
// its dimensions: a flange at least as wide as the web (a box girder's as both its webs, and
// its flanges within h/3 of each other), the height above the flanges (an I-section or a box
// girder with a web between them). A value outside these the check would widen, or could not
// describe.
void Type_Rules(int type, const ProfileRecord& s, double ProfileRecord::*dimension,
                ValueBound& bound) {
  const bool i_type = Is_Profile_Group(4, type) != 0;
  const bool box = type == kBoxGirder;
  const bool flange = dimension == &ProfileRecord::b_fo || dimension == &ProfileRecord::b_fu;
  if (flange) {
    if (box) {
      Raise_Least(bound, Dimension_Limit(2.0 * s.t_w, "2╬/.╬rt╬\\w╬r"_cp, "2·tw"_cp));
      const bool top = dimension == &ProfileRecord::b_fo;
      const double other = top ? s.b_fu : s.b_fo;
      Raise_Least(bound, Dimension_Limit(other - s.h / 3.0,
                                         top ? "b╬\\fu╬r-h/3"_cp : "b╬\\fo╬r-h/3"_cp,
                                         top ? "bfu-h/3" : "bfo-h/3"));
    } else if (type == kTProfile || type == kHalfIProfile || type == kAngle ||
               type == kCProfile || type == kUProfile || type == kZProfile || i_type) {
      if (dimension == &ProfileRecord::b_fo || i_type)
        Raise_Least(bound, Dimension_Limit(s.t_w, "t╬\\w╬r"_cp, "tw"));
    }
  }
  if (dimension == &ProfileRecord::h) {
    if (box || i_type) {
      // The other flange's thickness stands in for one left at 0.
      const double t_fo = s.t_fo > 0.0 ? s.t_fo : s.t_fu;
      const double t_fu = s.t_fu > 0.0 ? s.t_fu : s.t_fo;
      Raise_Least(bound, Dimension_Limit(t_fo + t_fu, "t╬\\fo╬r+t╬\\fu╬r"_cp, "tfo+tfu"), true);
    } else if (type == kTProfile || type == kHalfIProfile || type == kAngle) {
      Raise_Least(bound, Dimension_Limit(s.t_fo, "t╬\\fo╬r"_cp, "tfo"));
    } else if (type == kCProfile || type == kUProfile || type == kZProfile) {
      Raise_Least(bound, Dimension_Limit(2.0 * s.t_fo, "2╬/.╬rt╬\\fo╬r"_cp, "2·tfo"_cp));
    } else if (type == kTube) {
      Raise_Least(bound, Dimension_Limit(2.0 * s.t_w, "2╬/.╬rt╬\\w╬r"_cp, "2·tw"_cp));
    }
  }
  // The overhangs of a box girder's flanges beyond its webs, at most half the flange.
  if (box && dimension == &ProfileRecord::b_uo)
    Take_Most(bound, Dimension_Limit(s.b_fo / 2.0, "b╬\\fo╬r/2"_cp, "bfo/2"));
  if (box && dimension == &ProfileRecord::b_uu)
    Take_Most(bound, Dimension_Limit(s.b_fu / 2.0, "b╬\\fu╬r/2"_cp, "bfu/2"));
}

// The least throat of a fillet weld, EN 1993-1-8 4.5.2(2).
const Limit kLeastFilletThroat{3.0, "kleinste Kehlnahtdicke = 3.0 mm", "kleinste Kehlnahtdicke = 3.0 mm"};

// Whether a flange of a welded section is joined to its web by a fillet weld of the throat the
// section gives (a butt weld takes half the web, a rolled section has no welds).
bool Fillet_Welded(const ProfileRecord& s, int type, std::int32_t full_penetration, bool welds) {
  return s.rolled == 0 && full_penetration == 0 && welds && type != kProfileDefault;
}

void Add_Section(const SectionField& f, const ProfileRecord& s, const std::string& part,
                 std::vector<FieldValue>& out) {
  const bool empty = s.type == kProfileDefault && s.source == kProfileParametric;
  const int type = empty ? f.empty_type : s.type;
  unsigned built = s.source == kProfileParametric ? Built_From(type) & ~f.defaults : 0u;
  // A welded I-section or box girder whose one flange thickness is left empty takes the other
  // one when the profile is checked: only both missing, or a thickness below 0, is an error.
  if (type == kBoxGirder || Is_Profile_Group(4, type)) {
    if (s.t_fo == 0.0 && s.t_fu > 0.0) built &= ~kDimTopThickness;
    if (s.t_fu == 0.0 && s.t_fo > 0.0) built &= ~kDimBottomThickness;
  }
  for (std::size_t i = 0; i < std::size(kDimensions); ++i) {
    const Dimension& d = kDimensions[i];
    const unsigned bit = 1u << i;
    const Sign sign = (built & bit) != 0                                 ? Sign::kPositive
                      : ((f.defaults | kCornersAndWelds) & bit) != 0 ? Sign::kNotNegative
                                                                     : Sign::kAny;
    // A plate thickness is at most the largest of its steel grade's table row; beyond it the
    // table gives no yield strength.
    ValueBound bound = Of((kThicknesses & bit) != 0 ? kThicknessBound : kGivenDimensionBound);
    if ((kThicknesses & bit) != 0 && s.source == kProfileParametric) {
      const Limit largest = Largest_Thickness_Limit(s.material);
      if (largest.value < bound.most) Take_Most(bound, largest);
    }
    if ((built & bit) != 0 || (s.source == kProfileParametric && type == kBoxGirder))
      Type_Rules(type, s, d.value, bound);
    // A weld throat at most the thinner of the web and the flange it joins; a fillet weld's at
    // least 3 mm (EN 1993-1-8 4.5.2(2)).
    if (d.value == &ProfileRecord::a_o) {
      Take_Most(bound, Thinner({Web(s), Top_Flange(s)}));
      if (Fillet_Welded(s, type, s.full_penetration_top, Has_Flange_Welds(type)))
        Raise_Least(bound, kLeastFilletThroat);
    }
    if (d.value == &ProfileRecord::a_u) {
      Take_Most(bound, Thinner({Web(s), Bottom_Flange(s)}));
      if (Fillet_Welded(s, type, s.full_penetration_bottom, Has_Bottom_Flange_Weld(type)))
        Raise_Least(bound, kLeastFilletThroat);
    }
    out.push_back({Stage::kFirst, Wording::kDimension, sign, bound, part, d.list, d.box,
                   s.*d.value});
  }
  // A part's steel is the position's (the update after input hands it over): it is judged as the
  // position's steel, not as an input of the part.
}

// The context with the number of its row in place of "#".
std::string Context(const char* context, int row) {
  std::string text = context != nullptr ? context : "";
  const std::size_t at = text.find('#');
  if (at != std::string::npos) text.replace(at, 1, std::to_string(row + 1));
  return text;
}

std::int32_t Most(const IntegerField& f, const DetailsPosition& p) {
  return f.largest != nullptr ? f.largest(p) : f.most;
}

void Walk(const FieldTable& table, const DetailsPosition& p, std::vector<FieldValue>& out) {
  // The choices first: what is computed from the other values may depend on them. The walk only
  // reads the field its reference reaches.
  DetailsPosition& read = const_cast<DetailsPosition&>(p);
  for (std::size_t k = 0; k < table.integer_count; ++k) {
    const IntegerField& f = table.integers[k];
    const int rows = f.count != nullptr ? f.count(p) : 1;
    for (int row = 0; row < rows; ++row) {
      if (!f.in_use(p, row)) continue;
      const ValueBound range{static_cast<double>(Most(f, p)), "", "", static_cast<double>(f.least)};
      out.push_back({Stage::kFirst, Wording::kChoice, Sign::kAny, range, Context(f.context, row),
                     f.list, f.box, static_cast<double>(f.field(read, row))});
    }
  }
  for (std::size_t k = 0; k < table.material_count; ++k) {
    const MaterialField& f = table.materials[k];
    if (f.in_use(p)) Add_Material(f.part, f.material(p), out);
  }
  for (std::size_t k = 0; k < table.section_count; ++k) {
    const SectionField& f = table.sections[k];
    const int rows = f.count != nullptr ? f.count(p) : 1;
    for (int row = 0; row < rows; ++row) {
      if (f.in_use(p, row)) Add_Section(f, f.section(p, row), Context(f.part, row), out);
    }
  }
  for (std::size_t k = 0; k < table.field_count; ++k) {
    const Field& f = table.fields[k];
    const int rows = f.count != nullptr ? f.count(p) : 1;
    for (int row = 0; row < rows; ++row) {
      if (!f.in_use(p, row)) continue;
      ValueBound bound = Of(f.bound);
      if (f.largest != nullptr) Take_Most(bound, f.largest(p, row));
      if (f.least != nullptr) Raise_Least(bound, f.least(p, row));
      out.push_back({f.stage, f.wording, f.sign, bound, Context(f.context, row), f.list, f.box,
                     f.value(p, row)});
    }
  }
}

bool Load_Introduction(const DetailsPosition& p) { return p.load_introduction_kind != 0; }

int Groups(const DetailsPosition&) { return 3; }
bool Group_In_Use(const DetailsPosition& p, int g) {
  return p.longitudinal_stiffeners && p.stiffener_groups[g].count > 0;
}
// The transverse stiffener of plate buckling and fatigue; load introduction takes its transverse
// stiffeners as ribs (its own rows).
bool Transverse_Stiffener(const DetailsPosition& p, int) {
  return p.transverse_stiffeners && !Load_Introduction(p);
}

const SectionField kSharedSections[] = {
    // A single plate panel is a flat plate of the girder's height and web thickness.
    {"Trägerprofil: "_cp, nullptr, Always,
     [](const DetailsPosition& p, int) {
       ProfileRecord girder = p.girder;
       if (p.buckling_kind && p.buckling_object != 0) {
         girder.source = kProfileParametric;
         girder.type = kFlatBar;
       }
       return girder;
     },
     kIProfile, 0u},
    {"Längssteifen: "_cp, Groups, Group_In_Use,
     [](const DetailsPosition& p, int g) { return p.stiffener_groups[g].section; }, kFlatBar, 0u},
    {"Quersteifen: ", nullptr, Transverse_Stiffener,
     [](const DetailsPosition& p, int) { return p.transverse_section; }, kFlatBar, 0u},
};

// The steel of the position, which every part takes with its own thickness.
const MaterialField kSharedMaterials[] = {
    {"Stahlsorte: ", [](const DetailsPosition&) { return true; },
     [](const DetailsPosition& p) -> const MaterialRecord& { return p.material; }},
};

// a: the length of the panel in plate buckling (its own check names 0 there); in the other
// kinds the spacing of the transverse stiffeners, which the protocol also shows beside a load
// introduction and an eccentric wheel on the top flange. 0 there means no transverse stiffeners.
bool Spacing_In_Use(const DetailsPosition& p, int) {
  const TransverseLoads& t = p.transverse_loads;
  const bool eccentric_wheel =
      p.crane_runway_flag && !t.bottom_flange && !(std::fabs(t.e_y) <= 0.001);
  return p.buckling_kind || p.transverse_stiffeners || Load_Introduction(p) || eccentric_wheel;
}

// The drawing scale 1:N of the print options: 0 (and anything below 0.001) draws at the scale
// that fits the sketch. At the size of the largest member (100 m) a scale beyond 1:10000 draws
// less than a centimetre.
const Bound kScaleBound{1e4, "10000", "10000"};
// The tolerance of the end result, in percent.
const Bound kToleranceBound{10.0, "10 %", "10 %"};

// η of EN 1993-1-5 (from the active annex) divides the slenderness limits of shear buckling.
bool Eta_In_Use(const DetailsPosition& p, int) {
  const bool shear_buckling =
      p.buckling_kind || (Load_Introduction(p) && p.load_introduction.check_transverse);
  return shear_buckling && Get_Active_NAD_EC3() != nullptr;
}

// γ_M0 and γ_M1 divide the resistances of plate buckling and load introduction (fatigue has
// γ_Mf of its own).
bool Steel_Factors_In_Use(const DetailsPosition& p, int) {
  return p.buckling_kind || Load_Introduction(p);
}

const Field kSharedFields[] = {
    {Stage::kNoted, Wording::kFactor, Sign::kPositive, kMaterialFactorBound, "Teilsicherheitsbeiwert ",
     "└╬\\M0╬r"_cp, "└M0"_cp, nullptr, Steel_Factors_In_Use,
     [](const DetailsPosition& p, int) { return Partial_Factors(p).gamma_M0; }},
    {Stage::kNoted, Wording::kFactor, Sign::kPositive, kMaterialFactorBound, "Teilsicherheitsbeiwert ",
     "└╬\\M1╬r"_cp, "└M1"_cp, nullptr, Steel_Factors_In_Use,
     [](const DetailsPosition& p, int) { return Partial_Factors(p).gamma_M1; }},
    {Stage::kNoted, Wording::kFactor, Sign::kPositive, kFactorBound,
     "Beiwert des nationalen Anhangs (EN 1993-1-5) ", "┴"_cp, "┴"_cp, nullptr, Eta_In_Use,
     [](const DetailsPosition&, int) { return Get_Active_NAD_EC3()->part8.eta; }},
    // The distances of the stiffeners: of the first one from the girder's edge, of the others
    // from each other.
    {Stage::kFirst, Wording::kDimension, Sign::kNotNegative, kDimensionBound, "Längssteifen: "_cp,
     "d╬\\st,0╬r"_cp, "dst,0", Groups, Group_In_Use,
     [](const DetailsPosition& p, int g) { return p.stiffener_groups[g].first_distance; }},
    {Stage::kFirst, Wording::kDimension, Sign::kNotNegative, kDimensionBound, "Längssteifen: "_cp,
     "d╬\\st╬r"_cp, "dst", Groups, Group_In_Use,
     [](const DetailsPosition& p, int g) { return p.stiffener_groups[g].spacing; }},
    {Stage::kFirst, Wording::kDimension, Sign::kNotNegative, kDimensionBound, "Längssteifen: "_cp,
     "a╬\\w╬r"_cp, "aw", Groups, Group_In_Use,
     [](const DetailsPosition& p, int g) { return p.stiffener_groups[g].further_value; }},
    {Stage::kFirst, Wording::kDimension, Sign::kNotNegative, kDimensionBound, "Quersteifen: ",
     "c╬\\st,q╬r"_cp, "cst,q", nullptr, Transverse_Stiffener,
     [](const DetailsPosition& p, int) { return p.transverse_cut_out; }},
    {Stage::kFirst, Wording::kDimension, Sign::kNotNegative, kDimensionBound, "Quersteifen: ",
     "a╬\\st,qf╬r"_cp, "ast,qf", nullptr, Transverse_Stiffener,
     [](const DetailsPosition& p, int) { return p.transverse_weld_flange; },
     Transverse_Flange_Weld_Most},
    {Stage::kFirst, Wording::kDimension, Sign::kNotNegative, kDimensionBound, "Quersteifen: ",
     "a╬\\st,qw╬r"_cp, "ast,qw", nullptr, Transverse_Stiffener,
     [](const DetailsPosition& p, int) { return p.transverse_weld_web; },
     Transverse_Web_Weld_Most},
    {Stage::kFirst, Wording::kDimension, Sign::kNotNegative, kDimensionBound, "", "a", "a", nullptr,
     Spacing_In_Use, [](const DetailsPosition& p, int) { return p.transverse_spacing; }},
    {Stage::kNoted, Wording::kValue, Sign::kNotNegative, kToleranceBound, "Ausdrucksteuerung: ",
     "Toleranz im Endergebnis", "Toleranz im Endergebnis", nullptr, Always,
     [](const DetailsPosition& p, int) { return p.print_options.tolerance; }},
    {Stage::kNoted, Wording::kValue, Sign::kNotNegative, kScaleBound, "Ausdrucksteuerung: ",
     "Maßstab"_cp, "Maßstab"_cp, nullptr,
     [](const DetailsPosition& p, int) { return p.print_options.graphics != 0; },
     [](const DetailsPosition& p, int) { return p.print_options.scale; }},
};


// The switches and choices every application has. A single plate panel is a flat plate whatever
// its profile fields hold; a steel of own values takes no grade.
bool Girder_Section(const DetailsPosition& p, int) {
  return !(p.buckling_kind && p.buckling_object != 0);
}
bool Steel_Grade_In_Use(const MaterialRecord& m) {
  return !m.own_values && m.kind == kMaterialSteelByIndex;
}
bool Longitudinal_Stiffeners(const DetailsPosition& p, int) { return p.longitudinal_stiffeners != 0; }
std::int32_t Stiffeners_Most(const DetailsPosition& p) {
  return p.buckling_kind && p.buckling_object != 0 ? kPanelStiffenersMax : kGirderStiffenersMax;
}
bool Fatigue_Or_Load_Introduction(const DetailsPosition& p, int) {
  return p.fatigue_kind || p.load_introduction_kind;
}
using Slot = std::int32_t&;
constexpr int kSwitchMost = 1;

const IntegerField kSharedIntegers[] = {
    {"Stahlsorte: ", "Stahlsorte", "Stahlsorte", 0, kSteelGradeCount - 1, nullptr,
     [](const DetailsPosition& p, int) { return Steel_Grade_In_Use(p.material); },
     [](DetailsPosition& p, int) -> Slot { return p.material.grade; }},
    {"Trägerprofil: "_cp, "Profiltyp", "Profiltyp", 0, kProfileTypeCount - 1, nullptr,
     Girder_Section, [](DetailsPosition& p, int) -> Slot { return p.girder.type; }},
    {"Trägerprofil: "_cp, "Profilquelle", "Profilquelle", kProfileParametric, kProfileDescriptor,
     nullptr, Girder_Section, [](DetailsPosition& p, int) -> Slot { return p.girder.source; }},
    {"Trägerprofil: "_cp, "gewalzt/geschweißt"_cp, "gewalzt/geschweißt"_cp, 0, kSwitchMost,
     nullptr, Girder_Section, [](DetailsPosition& p, int) -> Slot { return p.girder.rolled; }},
    {"", "Längssteifen"_cp, "Längssteifen"_cp, 0, kSwitchMost, nullptr, Always,
     [](DetailsPosition& p, int) -> Slot { return p.longitudinal_stiffeners; }},
    {"Längssteifen: "_cp, "Anzahl n╬\\st╬r"_cp, "Anzahl nst", 0, 0, Groups, Longitudinal_Stiffeners,
     [](DetailsPosition& p, int g) -> Slot { return p.stiffener_groups[g].count; },
     Stiffeners_Most},
    {"Längssteifen: "_cp, "Seite", "Seite", kStiffenerRight, kStiffenerBothSides, Groups,
     Group_In_Use, [](DetailsPosition& p, int g) -> Slot { return p.stiffener_groups[g].side; }},
    {"", "Quersteifen", "Quersteifen", 0, kSwitchMost, nullptr, Always,
     [](DetailsPosition& p, int) -> Slot { return p.transverse_stiffeners; }},
    {"", "Kranbahn", "Kranbahn", 0, kSwitchMost, nullptr, Fatigue_Or_Load_Introduction,
     [](DetailsPosition& p, int) -> Slot { return p.crane_runway_flag; }},
    {"", "Lastangriff am Ober-/Untergurt", "Lastangriff am Ober-/Untergurt", 0, kSwitchMost,
     nullptr, Always, [](DetailsPosition& p, int) -> Slot { return p.transverse_loads.bottom_flange; }},
    {"Teilsicherheitsbeiwerte: ", "nach nationalem Anhang", "nach nationalem Anhang", 0,
     kSwitchMost, nullptr, Always,
     [](DetailsPosition& p, int) -> Slot { return p.safety_factors.standard; }},
    {"", "Schnittgrößen am unausgesteiften Querschnitt"_cp,
     "Schnittgrößen am unausgesteiften Querschnitt"_cp, 0, kSwitchMost, nullptr, Always,
     [](DetailsPosition& p, int) -> Slot { return p.unstiffened_axis; }},
    {"Ausdrucksteuerung: ", "Grafik", "Grafik", 0, kSwitchMost, nullptr, Always,
     [](DetailsPosition& p, int) -> Slot { return p.print_options.graphics; }},
    {"Ausdrucksteuerung: ", "zusätzliche Informationen"_cp, "zusätzliche Informationen"_cp, 0,
     kSwitchMost, nullptr, Always,
     [](DetailsPosition& p, int) -> Slot { return p.print_options.additional_information; }},
    {"Ausdrucksteuerung: ", "Materialsicherheitsbeiwerte", "Materialsicherheitsbeiwerte", 0,
     kSwitchMost, nullptr, Always,
     [](DetailsPosition& p, int) -> Slot { return p.print_options.safety_factors; }},
    {"Ausdrucksteuerung: ", "Eingabeparameter", "Eingabeparameter", 0, kSwitchMost, nullptr,
     Always, [](DetailsPosition& p, int) -> Slot { return p.print_options.input_parameters; }},
    {"Ausdrucksteuerung: ", "Parameter des nationalen Anhangs", "Parameter des nationalen Anhangs",
     0, kSwitchMost, nullptr, Always,
     [](DetailsPosition& p, int) -> Slot { return p.print_options.annex_parameters; }},
    {"Ausdrucksteuerung: ", "Vorschriften", "Vorschriften", 0, kSwitchMost, nullptr, Always,
     [](DetailsPosition& p, int) -> Slot { return p.print_options.regulations; }},
    {"Ausdrucksteuerung: ", "Bemessungsgrößen"_cp, "Bemessungsgrößen"_cp, 0, kSwitchMost, nullptr,
     Always, [](DetailsPosition& p, int) -> Slot { return p.print_options.design_values; }},
    {"Ausdrucksteuerung: ", "Zwischenergebnisse", "Zwischenergebnisse", 0, kSwitchMost, nullptr,
     Always, [](DetailsPosition& p, int) -> Slot { return p.print_options.intermediate_results; }},
    {"Ausdrucksteuerung: ", "Erläuterungsskizzen"_cp, "Erläuterungsskizzen"_cp, 0, kSwitchMost,
     nullptr, Always, [](DetailsPosition& p, int) -> Slot { return p.print_options.sketches; }},
    {"Ausdrucksteuerung: ", "Ergebnisausgabe", "Ergebnisausgabe", kResultMinimal,
     kResultGoverningOnly, nullptr, Always,
     [](DetailsPosition& p, int) -> Slot { return p.print_options.result_detail; }},
    {"Ausdrucksteuerung: ", "Abschnittsnummerierung unterdrücken"_cp,
     "Abschnittsnummerierung unterdrücken"_cp, 0, kSwitchMost, nullptr, Always,
     [](DetailsPosition& p, int) -> Slot { return p.print_options.no_section_numbers; }},
};
}  // namespace

bool Always(const DetailsPosition&, int) { return true; }

SafetyFactors Partial_Factors(const DetailsPosition& p) {
  SafetyFactors f = p.safety_factors;
  if (f.standard) Apply_NAD_Safety_Factors(&f);
  return f;
}

FieldTable Shared_Field_Table() {
  return {kSharedFields,    std::size(kSharedFields),    kSharedSections,
          std::size(kSharedSections), kSharedMaterials, std::size(kSharedMaterials),
          kSharedIntegers,  std::size(kSharedIntegers)};
}

namespace {

// The tables of the position's application, in the order the walk takes them.
std::vector<FieldTable> Tables_Of(const DetailsPosition& p) {
  std::vector<FieldTable> tables{Shared_Field_Table()};
  if (p.buckling_kind) {
    tables.push_back(Buckling_Field_Table());
  } else if (p.fatigue_kind) {
    tables.push_back(Fatigue_Field_Table());
  } else if (p.load_introduction_kind) {
    tables.push_back(Load_Introduction_Field_Table());
  }
  tables.push_back(Load_Field_Table());
  if (p.fatigue_kind || p.load_introduction_kind) tables.push_back(Crane_Runway_Field_Table());
  return tables;
}

}  // namespace

std::vector<FieldValue> Values_In_Use(const DetailsPosition& p) {
  std::vector<FieldValue> used;
  for (const FieldTable& table : Tables_Of(p)) Walk(table, p, used);
  return used;
}

std::vector<SectionInUse> Sections_In_Use(const DetailsPosition& p) {
  std::vector<SectionInUse> sections;
  for (const FieldTable& table : Tables_Of(p)) {
    for (std::size_t k = 0; k < table.section_count; ++k) {
      const SectionField& f = table.sections[k];
      const int rows = f.count != nullptr ? f.count(p) : 1;
      for (int row = 0; row < rows; ++row) {
        if (f.in_use(p, row)) sections.push_back({Context(f.part, row), f.section(p, row)});
      }
    }
  }
  return sections;
}

std::vector<IntegerSlot> Integer_Fields(DetailsPosition& p) {
  std::vector<IntegerSlot> slots;
  for (const FieldTable& table : Tables_Of(p)) {
    for (std::size_t k = 0; k < table.integer_count; ++k) {
      const IntegerField& f = table.integers[k];
      const int rows = f.count != nullptr ? f.count(p) : 1;
      for (int row = 0; row < rows; ++row) {
        slots.push_back({Context(f.context, row), f.list, f.least, Most(f, p), f.in_use(p, row),
                         &f.field(p, row)});
      }
    }
  }
  return slots;
}

bool Has_Choice_Outside_Its_Values(DetailsPosition& p) {
  for (const IntegerSlot& s : Integer_Fields(p))
    if (s.in_use && (*s.value < s.least || *s.value > s.most)) return true;
  return false;
}

namespace {

// A value within a millionth of its bound counts as at the bound.
constexpr double kAtTheBound = 1e-6;

bool Beyond(double magnitude, double most) { return magnitude > most + kAtTheBound * most; }

bool Short_Of(double magnitude, const ValueBound& b) {
  return b.exceeds ? magnitude <= b.least + kAtTheBound * b.least
                   : magnitude < b.least - kAtTheBound * b.least;
}

}  // namespace

Fault Fault_Of(const FieldValue& v) {
  if (!std::isfinite(v.value)) return Fault::kNotFinite;
  if (v.wording == Wording::kChoice) {
    return v.value < v.bound.least || v.value > v.bound.most ? Fault::kBound : Fault::kNone;
  }
  if (v.sign == Sign::kPositive && !(v.value > 0.0)) return Fault::kSign;
  if (v.sign == Sign::kNotNegative && v.value < 0.0) return Fault::kSign;
  if (Beyond(std::fabs(v.value), v.bound.most)) return Fault::kBound;
  if (v.value != 0.0 && Short_Of(std::fabs(v.value), v.bound)) return Fault::kLeast;
  return Fault::kNone;
}

bool Printable(const FieldValue& v) {
  // A choice outside its range may index a table of the print.
  if (v.wording == Wording::kChoice) return Fault_Of(v) == Fault::kNone;
  return std::isfinite(v.value) && !Beyond(std::fabs(v.value), v.bound.most);
}

}  // namespace input_check
