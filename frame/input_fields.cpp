// The walk through the field tables of a position's application, the dimensions of a section,
// and the rows the applications share: the girder, the longitudinal and transverse stiffeners,
// the spacing a, γ_M0, γ_M1 and η of the steel checks, and the print options.
#include "frame/input_fields.h"

#include "codepage/codepage.h"
#include "nad/parameters/ec3_parameters.h"
#include "nad/sets/active_set.h"
#include "position/position_record.h"
#include "sections/profile_check.h"

#include <cmath>
#include <iterator>

namespace input_check {

const Bound kDimensionBound{kProfileDimensionMax, "100 m", "100 m"};
const Bound kForceBound{1e12, "10╬/9╬r kN"_cp, "1e9 kN"};
const Bound kMomentBound{1e15, "10╬/9╬r kNm"_cp, "1e9 kNm"};
const Bound kStressBound{1e6, "10╬/6╬r N/mm²"_cp, "1e6 N/mm²"_cp};
const Bound kFactorBound{10.0, "10", "10"};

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

// The user's own values of a steel (a steel of a grade takes them from the grade table). The
// strengths below 1 N/mm² have their own message in the material's check.
void Add_Material(const std::string& part, const MaterialRecord& m, std::vector<FieldValue>& out) {
  if (!m.own_values || m.kind == kMaterialAluminium) return;
  for (const Strength& s : kStrengths) {
    out.push_back({Stage::kFirst, Wording::kValue, s.factor ? Sign::kPositive : Sign::kAny,
                   s.factor ? kFactorBound : kStressBound, part, s.list, s.box, m.*s.value});
  }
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
    const Sign sign = (built & bit) != 0      ? Sign::kPositive
                      : (f.defaults & bit) != 0 ? Sign::kNotNegative
                                                : Sign::kAny;
    out.push_back({Stage::kFirst, Wording::kDimension, sign, kDimensionBound, part, d.list, d.box,
                   s.*d.value});
  }
  Add_Material(part, s.material, out);
}

// The context with the number of its row in place of "#".
std::string Context(const char* context, int row) {
  std::string text = context != nullptr ? context : "";
  const std::size_t at = text.find('#');
  if (at != std::string::npos) text.replace(at, 1, std::to_string(row + 1));
  return text;
}

void Walk(const FieldTable& table, const DetailsPosition& p, std::vector<FieldValue>& out) {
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
      out.push_back({f.stage, f.wording, f.sign, f.bound, Context(f.context, row), f.list, f.box,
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
    {Stage::kNoted, Wording::kFactor, Sign::kPositive, kFactorBound, "Teilsicherheitsbeiwert ",
     "└╬\\M0╬r"_cp, "└M0"_cp, nullptr, Steel_Factors_In_Use,
     [](const DetailsPosition& p, int) { return Partial_Factors(p).gamma_M0; }},
    {Stage::kNoted, Wording::kFactor, Sign::kPositive, kFactorBound, "Teilsicherheitsbeiwert ",
     "└╬\\M1╬r"_cp, "└M1"_cp, nullptr, Steel_Factors_In_Use,
     [](const DetailsPosition& p, int) { return Partial_Factors(p).gamma_M1; }},
    {Stage::kNoted, Wording::kFactor, Sign::kPositive, kFactorBound,
     "Beiwert des nationalen Anhangs (EN 1993-1-5) ", "┴"_cp, "┴"_cp, nullptr, Eta_In_Use,
     [](const DetailsPosition&, int) { return Get_Active_NAD_EC3()->part8.eta; }},
    {Stage::kFirst, Wording::kDimension, Sign::kAny, kDimensionBound, "Längssteifen: "_cp,
     "d╬\\st,0╬r"_cp, "dst,0", Groups, Group_In_Use,
     [](const DetailsPosition& p, int g) { return p.stiffener_groups[g].first_distance; }},
    {Stage::kFirst, Wording::kDimension, Sign::kAny, kDimensionBound, "Längssteifen: "_cp,
     "d╬\\st╬r"_cp, "dst", Groups, Group_In_Use,
     [](const DetailsPosition& p, int g) { return p.stiffener_groups[g].spacing; }},
    {Stage::kFirst, Wording::kDimension, Sign::kAny, kDimensionBound, "Längssteifen: "_cp,
     "a╬\\w╬r"_cp, "aw", Groups, Group_In_Use,
     [](const DetailsPosition& p, int g) { return p.stiffener_groups[g].further_value; }},
    {Stage::kFirst, Wording::kDimension, Sign::kAny, kDimensionBound, "Quersteifen: ",
     "c╬\\st,q╬r"_cp, "cst,q", nullptr, Transverse_Stiffener,
     [](const DetailsPosition& p, int) { return p.transverse_cut_out; }},
    {Stage::kFirst, Wording::kDimension, Sign::kAny, kDimensionBound, "Quersteifen: ",
     "a╬\\st,qf╬r"_cp, "ast,qf", nullptr, Transverse_Stiffener,
     [](const DetailsPosition& p, int) { return p.transverse_weld_flange; }},
    {Stage::kFirst, Wording::kDimension, Sign::kAny, kDimensionBound, "Quersteifen: ",
     "a╬\\st,qw╬r"_cp, "ast,qw", nullptr, Transverse_Stiffener,
     [](const DetailsPosition& p, int) { return p.transverse_weld_web; }},
    {Stage::kFirst, Wording::kDimension, Sign::kAny, kDimensionBound, "", "a", "a", nullptr,
     Spacing_In_Use, [](const DetailsPosition& p, int) { return p.transverse_spacing; }},
    {Stage::kNoted, Wording::kValue, Sign::kNotNegative, kToleranceBound, "Ausdrucksteuerung: ",
     "Toleranz im Endergebnis", "Toleranz im Endergebnis", nullptr, Always,
     [](const DetailsPosition& p, int) { return p.print_options.tolerance; }},
    {Stage::kNoted, Wording::kValue, Sign::kNotNegative, kScaleBound, "Ausdrucksteuerung: ",
     "Maßstab"_cp, "Maßstab"_cp, nullptr,
     [](const DetailsPosition& p, int) { return p.print_options.graphics != 0; },
     [](const DetailsPosition& p, int) { return p.print_options.scale; }},
};

}  // namespace

bool Always(const DetailsPosition&, int) { return true; }

SafetyFactors Partial_Factors(const DetailsPosition& p) {
  SafetyFactors f = p.safety_factors;
  if (f.standard) Apply_NAD_Safety_Factors(&f);
  return f;
}

FieldTable Shared_Field_Table() {
  return {kSharedFields,   std::size(kSharedFields),   kSharedSections,
          std::size(kSharedSections), kSharedMaterials, std::size(kSharedMaterials)};
}

std::vector<FieldValue> Values_In_Use(const DetailsPosition& p) {
  std::vector<FieldValue> used;
  Walk(Shared_Field_Table(), p, used);
  if (p.buckling_kind) {
    Walk(Buckling_Field_Table(), p, used);
  } else if (p.fatigue_kind) {
    Walk(Fatigue_Field_Table(), p, used);
  } else if (p.load_introduction_kind) {
    Walk(Load_Introduction_Field_Table(), p, used);
  }
  Walk(Load_Field_Table(), p, used);
  if (p.fatigue_kind || p.load_introduction_kind) Walk(Crane_Runway_Field_Table(), p, used);
  return used;
}

Fault Fault_Of(const FieldValue& v) {
  if (!std::isfinite(v.value)) return Fault::kNotFinite;
  if (v.sign == Sign::kPositive && !(v.value > 0.0)) return Fault::kSign;
  if (v.sign == Sign::kNotNegative && v.value < 0.0) return Fault::kSign;
  if (std::fabs(v.value) > v.bound.most) return Fault::kBound;
  return Fault::kNone;
}

bool Printable(const FieldValue& v) {
  return std::isfinite(v.value) && std::fabs(v.value) <= v.bound.most;
}

}  // namespace input_check
