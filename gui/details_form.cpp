// The page state of the details input, its option lists and the clamps of its number fields.
#include "gui/details_form.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "codepage/codepage.h"
#include "position/plate_buckling_records/buckling_form.h"
#include "position/crane_runway_records/fatigue_params.h"
#include "position/crane_runway_records/rail_tables.h"
#include "drawings/screen_style.h"
#include "position/position_record.h"
#include "gui/register_panels.h"
#include "sections/profile_check.h"
#include "sections/profile_record.h"

DetailsForm Details_Form;

namespace {

DetailsInputCheck input_check = nullptr;

// Forces in N on the position, kN on the pages; lengths in mm and cm.
constexpr double kForceToPage = 0.001;
constexpr double kForceFromPage = 1000.0;
constexpr double kLengthToPage = 0.1;
constexpr double kLengthFromPage = 10.0;

// The A-rail row that goes with an F rail (F 100 with A 100, F 120 with A 120 and up).
constexpr int kARail100 = 4;
constexpr int kARail120 = 5;
// Strength classes of the rail bolts: 8.8 and 10.9 are the preloadable ones.
constexpr int kClass88 = 5;
constexpr int kClass109 = 6;

void Scale_Loads(DetailsPosition* p, double force, double length) {
  TransverseLoads& t = p->transverse_loads;
  t.F_z_Ed *= force;
  t.H_Ed_sls *= force;
  t.F_z_Ed_uls *= force;
  t.H_Ed_uls *= force;
  t.a_R *= length;
  p->transverse_spacing *= length;
  t.x_e *= length;
}

// The plate of the pages from the girder's web (thickness) and height (width).
void Plate_From_Girder(PlateRecord* plate, const ProfileRecord& girder, const MaterialRecord& material) {
  Init_Plate(plate);
  Copy_Material(&material, &plate->material);
  plate->t = girder.t_w;
  plate->b = girder.h;
  Check_Plate(plate, nullptr, 0, kPlateThickness | kPlateWidth | kPlateMaterial, "");
}

// A flat bar rebuilt from the plate of the pages: height = its width, thickness = its thickness.
void Flat_Bar_From_Plate(ProfileRecord* profile, const PlateRecord& plate) {
  Init_Profile(profile);
  profile->source = 0;
  profile->type = kFlatBar;
  Copy_Material(&plate.material, &profile->material);
  profile->h = plate.b;
  profile->t_w = plate.t;
  Check_Profile(profile, nullptr, 0, "");
}

// The single panel of the buckling kind is the girder as a flat bar.
bool Single_Panel(const DetailsPosition* p) { return p->buckling_kind && p->buckling_object == 1; }

// The rail fixing code split into the three switches of the page, and joined back.
void Split_Fixing(int code, DetailsForm* f) {
  f->rail_welded = code > 0 ? 1 : 0;
  f->welds_intermittent = code > 1 ? 1 : 0;
  f->welds_staggered = code > 2 ? 1 : 0;
}

int Joined_Fixing(const DetailsForm& f) {
  if (!f.rail_welded) return 0;
  if (!f.welds_intermittent) return 1;
  return f.welds_staggered ? 3 : 2;
}

// The rail switches that depend on the rail kind, brought into line before the page is taken.
// Gives false when the bolt rule below does not apply (a flat bar is always welded).
bool Align_Rail_Switches(const CraneRunway& runway, DetailsForm* f) {
  switch (runway.rail_kind) {
    case kRailFormA:
      // A 120 and A 150 go with F 120; an A rail is bolted or clamped, never welded.
      f->f_rail_size = f->a_rail_size > kARail100 ? 1 : 0;
      f->rail_welded = 0;
      return true;
    case kRailFormF:
      if (f->f_rail_size == 1 && f->a_rail_size <= kARail100) f->a_rail_size = kARail120;
      if (f->f_rail_size == 0 && f->a_rail_size > kARail100) f->a_rail_size = kARail100;
      return true;
    case kRailFlatBar:
      f->rail_welded = 1;
      return false;
    default:
      return true;
  }
}

// The bolts of a shear-fixed bolted rail must be preloadable: own strengths are raised to those
// of class 8.8, a class below 8.8 becomes 8.8 and one above 10.9 becomes 10.9.
void Make_Rail_Bolts_Preloadable(CraneRunway* runway, const DetailsForm& f) {
  if (runway->connection != kRailShearFixed || f.rail_welded) return;
  Fastener& b = runway->bolts;
  if (b.own_strength) {
    if (b.f_yb < 540.1) b.f_yb = 640;
    if (b.f_ub < 700.1) b.f_ub = 800;
  } else if (b.class_index < kClass88) {
    b.class_index = kClass88;
  } else if (b.class_index > kClass109) {
    b.class_index = kClass109;
  }
}

int Check_Input(DetailsPosition* p, int interactive) {
  return input_check ? input_check(p, nullptr, 0, interactive) : 1;
}

// What the user had under each choice of the pages, within the run: a choice switched and back
// finds again every value that it hid or that was reset while another value was chosen; a look
// at another choice erases nothing. A value of a choice not met before starts from what the page
// and the check give it. Forgotten when the position is replaced.
//
// One table holds the choices. For each the memory keeps, per value, the position as it was last
// accepted under that value (in the position's units, after the check); when a choice comes back
// to a value it had, the fields that choice hides or resets are taken from there. `left` is the
// position accepted last, under the value being left.
struct RememberedChoice {
  std::int32_t least, most;  // the values of the choice
  int index;                 // the section, the row or the group the entry is about
  // The value now; outside least .. most while the choice is not on a page.
  std::int32_t (*value)(const DetailsPosition& p, const DetailsForm& f, int index);
  void (*restore)(DetailsPosition* p, DetailsForm& f, const DetailsPosition& kept, const DetailsPosition& left,
                  int index);
};

constexpr std::int32_t kSwitchOff = 0, kSwitchOn = 1;
constexpr std::int32_t kNotShown = -1;
constexpr std::int32_t kGirderObject = 0, kSinglePanelObject = 1;
// Fillet weld (0) or full-penetration butt weld of a flange joint; the page's radio sets 2.
constexpr std::int32_t kFilletWeld = 0, kFullPenetration = 2;

// The sections that a profile block of the pages edits, and whether one is on a page.
enum SectionSlot { kGirderSlot, kGroupSlot0, kGroupSlot1, kGroupSlot2, kTransverseSlot, kBearerSlot };

ProfileRecord& Section_Of(DetailsPosition& p, int slot) {
  switch (slot) {
    case kGroupSlot0: case kGroupSlot1: case kGroupSlot2: return p.stiffener_groups[slot - kGroupSlot0].section;
    case kTransverseSlot: return p.transverse_section;
    case kBearerSlot: return p.load_introduction.load_bearer;
    default: return p.girder;
  }
}
const ProfileRecord& Section_Of(const DetailsPosition& p, int slot) {
  return Section_Of(const_cast<DetailsPosition&>(p), slot);
}

bool Section_Shown(const DetailsPosition& p, int slot) {
  switch (slot) {
    case kGirderSlot: return !Single_Panel(&p);
    case kGroupSlot0: case kGroupSlot1: case kGroupSlot2:
      return p.longitudinal_stiffeners && p.stiffener_groups[slot - kGroupSlot0].count > 0 &&
             (slot == kGroupSlot0 || p.girder.type == kBoxGirder);
    case kTransverseSlot: return p.transverse_stiffeners && !p.load_introduction_kind;
    case kBearerSlot:
      return p.load_introduction_kind && !p.crane_runway_flag &&
             p.load_introduction.load_kind == kLoadGirderCrossing;
    default: return false;
  }
}

// The section kept for a choice, with the steel it has now (the grade is a choice of its own),
// its source and, where asked, its type.
void Restore_Section(ProfileRecord* section, const ProfileRecord& kept, bool keep_type) {
  MaterialRecord material;
  Copy_Material(&section->material, &material);
  const std::int32_t source = section->source, type = section->type;
  *section = kept;
  Copy_Material(&material, &section->material);
  section->source = source;
  if (keep_type) section->type = type;
}

std::int32_t Buckling_Object(const DetailsPosition& p, const DetailsForm&, int) {
  return p.buckling_kind ? p.buckling_object : kNotShown;
}
void Restore_Object(DetailsPosition* p, DetailsForm& f, const DetailsPosition& kept, const DetailsPosition&, int) {
  Restore_Section(&p->girder, kept.girder, false);
  p->girder.source = kept.girder.source;
  // The single panel is edited as the plate of the pages.
  if (p->buckling_object == kSinglePanelObject) {
    f.plate.t = p->girder.t_w;
    f.plate.b = p->girder.h;
  }
}

std::int32_t Section_Source(const DetailsPosition& p, const DetailsForm&, int slot) {
  return Section_Shown(p, slot) ? Section_Of(p, slot).source : kNotShown;
}
void Restore_Source(DetailsPosition* p, DetailsForm&, const DetailsPosition& kept, const DetailsPosition&, int slot) {
  Restore_Section(&Section_Of(*p, slot), Section_Of(kept, slot), false);
}

// The class of a parametric section: a class takes the plates its kind has, and gives up those of
// the class before (the profile check sets them to 0); a girder's class also decides whether it
// takes stiffeners, on which side they stand and whether it is loaded about both axes.
std::int32_t Section_Type(const DetailsPosition& p, const DetailsForm&, int slot) {
  return Section_Shown(p, slot) && Section_Of(p, slot).source == kProfileParametric ? Section_Of(p, slot).type
                                                                                     : kNotShown;
}
void Restore_Type(DetailsPosition* p, DetailsForm&, const DetailsPosition& kept, const DetailsPosition&, int slot) {
  Restore_Section(&Section_Of(*p, slot), Section_Of(kept, slot), true);
  if (slot != kGirderSlot) return;
  p->transverse_stiffeners = kept.transverse_stiffeners;
  p->longitudinal_stiffeners = kept.longitudinal_stiffeners;
  for (int g = 0; g < 3; ++g) p->stiffener_groups[g].side = kept.stiffener_groups[g].side;
  p->biaxial = kept.biaxial;
}

// A full-penetration butt weld sets the throat to half the web: the fillet weld gets its own back.
std::int32_t Top_Weld(const DetailsPosition& p, const DetailsForm& f, int slot) {
  const ProfileRecord& s = Section_Of(p, slot);
  return Section_Type(p, f, slot) != kNotShown && !s.rolled ? s.full_penetration_top : kNotShown;
}
std::int32_t Bottom_Weld(const DetailsPosition& p, const DetailsForm& f, int slot) {
  const ProfileRecord& s = Section_Of(p, slot);
  return Section_Type(p, f, slot) != kNotShown && !s.rolled ? s.full_penetration_bottom : kNotShown;
}
void Restore_Top_Throat(DetailsPosition* p, DetailsForm&, const DetailsPosition& kept, const DetailsPosition&, int slot) {
  Section_Of(*p, slot).a_o = Section_Of(kept, slot).a_o;
}
void Restore_Bottom_Throat(DetailsPosition* p, DetailsForm&, const DetailsPosition& kept, const DetailsPosition&, int slot) {
  Section_Of(*p, slot).a_u = Section_Of(kept, slot).a_u;
}

// The partial factors follow the annex while "genormt" is on; off, the user's own come back.
std::int32_t Annex_Factors(const DetailsPosition& p, const DetailsForm&, int) { return p.safety_factors.standard; }
void Restore_Own_Factors(DetailsPosition* p, DetailsForm&, const DetailsPosition& kept, const DetailsPosition&, int) {
  if (p->safety_factors.standard) return;
  const std::int32_t standard = p->safety_factors.standard, selector = p->safety_factors.selector;
  p->safety_factors = kept.safety_factors;
  p->safety_factors.standard = standard;
  p->safety_factors.selector = selector;
}

std::int32_t Annex_Fatigue_Factor(const DetailsPosition& p, const DetailsForm&, int) {
  return p.fatigue_kind ? p.fatigue.gamma_mf_standard : kNotShown;
}
void Restore_Own_Fatigue_Factor(DetailsPosition* p, DetailsForm&, const DetailsPosition& kept, const DetailsPosition&, int) {
  if (!p->fatigue.gamma_mf_standard) p->fatigue.gamma_mf = kept.fatigue.gamma_mf;
}

// The damage equivalence factors follow the crane class while "genormt" is on.
std::int32_t Lambdas_Of_Class(const DetailsPosition& p, const DetailsForm&, int) {
  return p.fatigue_kind && p.crane_runway_flag ? p.fatigue.lambdas_from_crane_class : kNotShown;
}
void Restore_Own_Lambdas(DetailsPosition* p, DetailsForm&, const DetailsPosition& kept, const DetailsPosition&, int) {
  FatigueParams& f = p->fatigue;
  if (f.lambdas_from_crane_class) return;
  f.lambda_sigma = kept.fatigue.lambda_sigma;
  f.lambda_tau = kept.fatigue.lambda_tau;
  f.lambda_sigma_plus = kept.fatigue.lambda_sigma_plus;
  f.lambda_tau_plus = kept.fatigue.lambda_tau_plus;
}
// A class whose λ+ the user gives (the highest) gets them back.
std::int32_t Crane_Class(const DetailsPosition& p, const DetailsForm& f, int) {
  return Lambdas_Of_Class(p, f, 0) == kSwitchOn ? p.crane_runway.crane_class : kNotShown;
}
void Restore_Given_Lambdas_Plus(DetailsPosition* p, DetailsForm&, const DetailsPosition& kept, const DetailsPosition&, int) {
  if (!Given_Lambdas_Plus_Of_Class(&p->fatigue, &p->crane_runway)) return;
  p->fatigue.lambda_sigma_plus = kept.fatigue.lambda_sigma_plus;
  p->fatigue.lambda_tau_plus = kept.fatigue.lambda_tau_plus;
}

// The eigenvalue tool is offered with the reduced stress method only: the page sets the code's
// factors under the other method.
std::int32_t Buckling_Method(const DetailsPosition& p, const DetailsForm&, int) {
  return p.buckling_kind ? p.buckling.method : kNotShown;
}
void Restore_Factor_Source(DetailsPosition* p, DetailsForm&, const DetailsPosition& kept, const DetailsPosition&, int) {
  p->buckling.factor_source = kept.buckling.factor_source;
}

// A given stress state switched off loses its stresses.
std::int32_t Given_Stress_State(const DetailsPosition& p, const DetailsForm&, int row) {
  return p.buckling_kind ? Given_Stress_Rows.on[row] : kNotShown;
}
void Restore_Given_Stresses(DetailsPosition* p, DetailsForm&, const DetailsPosition& kept, const DetailsPosition&, int row) {
  BucklingParams& b = p->buckling;
  b.sigma_top[row] = kept.buckling.sigma_top[row];
  b.sigma_bottom[row] = kept.buckling.sigma_bottom[row];
  b.tau[row] = kept.buckling.tau[row];
  b.sigma_z[row] = kept.buckling.sigma_z[row];
}

// Without a crane runway the page shows no eccentricity and no lateral loads (both set to 0), the
// check puts a load of the fatigue kind on the top flange, and load introduction takes ribs only
// without one; with one the rail's fixing follows its kind and λ the crane class.
std::int32_t Crane_Runway(const DetailsPosition& p, const DetailsForm&, int) {
  return p.fatigue_kind || p.load_introduction_kind ? p.crane_runway_flag : kNotShown;
}
void Restore_Crane_Runway_Loads(DetailsPosition* p, DetailsForm&, const DetailsPosition& kept, const DetailsPosition& left, int) {
  TransverseLoads& t = p->transverse_loads;
  t.e_y = kept.transverse_loads.e_y;
  t.H_Ed_sls = kept.transverse_loads.H_Ed_sls;
  t.H_Ed_uls = kept.transverse_loads.H_Ed_uls;
  t.bottom_flange = kept.transverse_loads.bottom_flange;
  p->load_introduction.with_ribs = kept.load_introduction.with_ribs;
  // The rail's fixing follows its kind on a runway, and the damage equivalence factors its crane
  // class.
  p->crane_runway.fixing = kept.crane_runway.fixing;
  FatigueParams& f = p->fatigue;
  f.lambda_sigma = kept.fatigue.lambda_sigma;
  f.lambda_tau = kept.fatigue.lambda_tau;
  f.lambda_sigma_plus = kept.fatigue.lambda_sigma_plus;
  f.lambda_tau_plus = kept.fatigue.lambda_tau_plus;
  // The wheel load of the fatigue kind, set to 0 when neither runway nor transverse load held it.
  if (p->fatigue_kind && !left.crane_runway_flag && !(left.transverse_loads.F_z_Ed > 0.01))
    t.F_z_Ed = kept.transverse_loads.F_z_Ed;
}

// "Querbelastung" of the fatigue kind without crane runway: off, the load is 0.
std::int32_t Transverse_Load(const DetailsPosition& p, const DetailsForm& f, int) {
  return p.fatigue_kind && !p.crane_runway_flag ? f.transverse_load : kNotShown;
}
void Restore_Transverse_Load(DetailsPosition* p, DetailsForm& f, const DetailsPosition& kept, const DetailsPosition&, int) {
  if (f.transverse_load) p->transverse_loads.F_z_Ed = kept.transverse_loads.F_z_Ed;
}

// Wheels under the bottom flange have no eccentricity and no lateral loads on the page.
std::int32_t Wheel_Flange(const DetailsPosition& p, const DetailsForm& f, int) {
  return Crane_Runway(p, f, 0) == kSwitchOn ? p.transverse_loads.bottom_flange : kNotShown;
}
void Restore_Top_Flange_Loads(DetailsPosition* p, DetailsForm&, const DetailsPosition& kept, const DetailsPosition&, int) {
  TransverseLoads& t = p->transverse_loads;
  t.e_y = kept.transverse_loads.e_y;
  t.H_Ed_sls = kept.transverse_loads.H_Ed_sls;
  t.H_Ed_uls = kept.transverse_loads.H_Ed_uls;
}

// The load bearer of load introduction decides the loaded flange, the stiff bearing length and,
// for a support, the ribs; under "Sonstiges" the user gives them.
std::int32_t Load_Bearer(const DetailsPosition& p, const DetailsForm&, int) {
  return p.load_introduction_kind && !p.crane_runway_flag ? p.load_introduction.load_kind : kNotShown;
}
void Restore_Bearing(DetailsPosition* p, DetailsForm&, const DetailsPosition& kept, const DetailsPosition& left, int) {
  p->transverse_loads.bottom_flange = kept.transverse_loads.bottom_flange;
  p->transverse_loads.s_s = kept.transverse_loads.s_s;
  if (left.load_introduction.load_kind == kLoadSupport || left.load_introduction.load_kind == kLoadOther)
    p->load_introduction.with_ribs = kept.load_introduction.with_ribs;
}

// The kind of the rail: its dimensions, its row, its fixing and its bolts (an A rail is bolted,
// a flat bar welded). A rail of form A or F takes its row from the page's lists, which match
// the size of the other form; a flat bar or a special rail gets back the row it kept.
std::int32_t Rail_Kind(const DetailsPosition& p, const DetailsForm&, int) {
  return p.crane_runway_flag ? p.crane_runway.rail_kind : kNotShown;
}
void Restore_Rail(DetailsPosition* p, DetailsForm&, const DetailsPosition& kept, const DetailsPosition&, int) {
  CraneRunway& r = p->crane_runway;
  const CraneRunway& k = kept.crane_runway;
  r.head_width = k.head_width;
  r.foot_width = k.foot_width;
  r.height = k.height;
  r.worn_height = k.worn_height;
  if (r.rail_kind != kRailFormA && r.rail_kind != kRailFormF) r.rail_size = k.rail_size;
  r.fixing = k.fixing;
  r.bolts = k.bolts;
}

// A floating rail is clamped, never welded; a shear-fixed bolted one has preloadable bolts.
std::int32_t Rail_Connection(const DetailsPosition& p, const DetailsForm&, int) {
  return p.crane_runway_flag ? p.crane_runway.connection : kNotShown;
}
void Restore_Rail_Fixing(DetailsPosition* p, DetailsForm&, const DetailsPosition& kept, const DetailsPosition&, int) {
  p->crane_runway.fixing = kept.crane_runway.fixing;
  p->crane_runway.bolts = kept.crane_runway.bolts;
}

// Detail categories assigned automatically replace the user's resistances of the notch points.
std::int32_t Standard_Categories(const DetailsPosition& p, const DetailsForm&, int) {
  return p.fatigue_kind ? p.fatigue.standard_categories : kNotShown;
}
void Restore_Own_Resistances(DetailsPosition* p, DetailsForm&, const DetailsPosition& kept, const DetailsPosition&, int) {
  FatigueParams& f = p->fatigue;
  if (f.standard_categories || f.count != kept.fatigue.count) return;
  for (int i = 0; i < f.count && i < kNotchPointsMax; ++i) {
    NotchPoint& point = f.points[i];
    const NotchPoint& own = kept.fatigue.points[i];
    if (point.kind != own.kind) continue;
    point.dsigma_x_rd = own.dsigma_x_rd;
    point.dsigma_z_rd = own.dsigma_z_rd;
    point.dtau_rd = own.dtau_rd;
  }
}

// Own strengths of the steel replace the grade's while "Vorgabe" is on.
std::int32_t Own_Steel(const DetailsPosition& p, const DetailsForm&, int) { return p.material.own_values; }
void Restore_Own_Steel(DetailsPosition* p, DetailsForm&, const DetailsPosition& kept, const DetailsPosition&, int) {
  if (!p->material.own_values) return;
  const std::int32_t grade = p->material.grade;
  Copy_Material(&kept.material, &p->material);
  p->material.own_values = kSwitchOn;
  p->material.grade = grade;
}

// The bolts of the rail: own dimensions and own strengths replace those of the size and the
// class while "Vorgabe" is on.
std::int32_t Own_Bolt_Size(const DetailsPosition& p, const DetailsForm&, int) {
  return p.crane_runway_flag ? p.crane_runway.bolts.own_size : kNotShown;
}
void Restore_Own_Bolt_Size(DetailsPosition* p, DetailsForm&, const DetailsPosition& kept, const DetailsPosition&, int) {
  Fastener& b = p->crane_runway.bolts;
  if (!b.own_size) return;
  const Fastener& k = kept.crane_runway.bolts;
  b.d = k.d;
  b.nominal_clearance = k.nominal_clearance;
  b.area = k.area;
  b.stress_area = k.stress_area;
  b.width_across_flats = k.width_across_flats;
  b.width_across_corners = k.width_across_corners;
  b.head_height = k.head_height;
  b.nut_height = k.nut_height;
  b.washer_diameter = k.washer_diameter;
  b.washer_thickness = k.washer_thickness;
  b.washer_sides = k.washer_sides;
}
std::int32_t Own_Bolt_Strength(const DetailsPosition& p, const DetailsForm&, int) {
  return p.crane_runway_flag ? p.crane_runway.bolts.own_strength : kNotShown;
}
void Restore_Own_Bolt_Strength(DetailsPosition* p, DetailsForm&, const DetailsPosition& kept, const DetailsPosition&, int) {
  Fastener& b = p->crane_runway.bolts;
  if (!b.own_strength) return;
  b.f_yb = kept.crane_runway.bolts.f_yb;
  b.f_ub = kept.crane_runway.bolts.f_ub;
}

std::vector<RememberedChoice> Make_Remembered_Choices() {
  std::vector<RememberedChoice> t;
  // The examined object first: it decides which girder the other choices see.
  t.push_back({kGirderObject, kSinglePanelObject, 0, Buckling_Object, Restore_Object});
  for (int slot = kGirderSlot; slot <= kBearerSlot; ++slot) {
    t.push_back({kProfileParametric, kProfileDescriptor, slot, Section_Source, Restore_Source});
    t.push_back({0, kProfileTypeCount - 1, slot, Section_Type, Restore_Type});
    t.push_back({kFilletWeld, kFullPenetration, slot, Top_Weld, Restore_Top_Throat});
    t.push_back({kFilletWeld, kFullPenetration, slot, Bottom_Weld, Restore_Bottom_Throat});
  }
  t.push_back({kSwitchOff, kSwitchOn, 0, Annex_Factors, Restore_Own_Factors});
  t.push_back({kSwitchOff, kSwitchOn, 0, Own_Steel, Restore_Own_Steel});
  t.push_back({kSwitchOff, kSwitchOn, 0, Annex_Fatigue_Factor, Restore_Own_Fatigue_Factor});
  t.push_back({kEffectiveAreaMethod, kReducedStressMethod, 0, Buckling_Method, Restore_Factor_Source});
  for (int row = 0; row < kGivenStressStates; ++row)
    t.push_back({kSwitchOff, kSwitchOn, row, Given_Stress_State, Restore_Given_Stresses});
  t.push_back({kSwitchOff, kSwitchOn, 0, Crane_Runway, Restore_Crane_Runway_Loads});
  t.push_back({kSwitchOff, kSwitchOn, 0, Transverse_Load, Restore_Transverse_Load});
  t.push_back({0, kWheelPositionOptions - 1, 0, Wheel_Flange, Restore_Top_Flange_Loads});
  t.push_back({kLoadGirderCrossing, kLoadOther, 0, Load_Bearer, Restore_Bearing});
  t.push_back({kRailFlatBar, kRailSpecial, 0, Rail_Kind, Restore_Rail});
  t.push_back({kRailShearFixed, kRailFloating, 0, Rail_Connection, Restore_Rail_Fixing});
  t.push_back({kSwitchOff, kSwitchOn, 0, Own_Bolt_Size, Restore_Own_Bolt_Size});
  t.push_back({kSwitchOff, kSwitchOn, 0, Own_Bolt_Strength, Restore_Own_Bolt_Strength});
  t.push_back({kSwitchOff, kSwitchOn, 0, Lambdas_Of_Class, Restore_Own_Lambdas});
  t.push_back({0, kCraneClassOptions - 1, 0, Crane_Class, Restore_Given_Lambdas_Plus});
  t.push_back({kSwitchOff, kSwitchOn, 0, Standard_Categories, Restore_Own_Resistances});
  return t;
}

const std::vector<RememberedChoice>& Remembered_Choices() {
  static const std::vector<RememberedChoice> table = Make_Remembered_Choices();
  return table;
}

// Per choice of the table: the value accepted last, and per value the position accepted last
// under it.
struct ChoiceMemory {
  const DetailsPosition* position = nullptr;  // whose choices these are; null: none kept
  std::unique_ptr<DetailsPosition> last;      // the position accepted last
  std::vector<std::int32_t> accepted;
  std::vector<std::vector<std::unique_ptr<DetailsPosition>>> kept;
};

ChoiceMemory memory;

bool Of_Choice(const RememberedChoice& c, std::int32_t value) { return value >= c.least && value <= c.most; }

// Before the check: a choice that differs from the one accepted last takes what it had.
void Restore_Kept_Choices(DetailsPosition* p, DetailsForm& f) {
  if (memory.position != p || !memory.last) return;
  const std::vector<RememberedChoice>& table = Remembered_Choices();
  for (std::size_t k = 0; k < table.size(); ++k) {
    const RememberedChoice& c = table[k];
    const std::int32_t now = c.value(*p, f, c.index);
    if (now == memory.accepted[k] || !Of_Choice(c, now)) continue;
    const std::unique_ptr<DetailsPosition>& kept = memory.kept[k][static_cast<std::size_t>(now - c.least)];
    if (kept) c.restore(p, f, *kept, *memory.last, c.index);
  }
}

// After the check: what each choice holds now.
void Keep_Choices(const DetailsPosition* p) {
  const std::vector<RememberedChoice>& table = Remembered_Choices();
  if (memory.position != p) {
    memory = ChoiceMemory{};
    memory.position = p;
    memory.accepted.assign(table.size(), kNotShown);
    memory.kept.resize(table.size());
    for (std::size_t k = 0; k < table.size(); ++k)
      memory.kept[k].resize(static_cast<std::size_t>(table[k].most - table[k].least + 1));
  }
  memory.last = std::make_unique<DetailsPosition>(*p);
  for (std::size_t k = 0; k < table.size(); ++k) {
    const RememberedChoice& c = table[k];
    const std::int32_t now = c.value(*p, Details_Form, c.index);
    memory.accepted[k] = now;
    if (!Of_Choice(c, now)) continue;
    std::unique_ptr<DetailsPosition>& kept = memory.kept[k][static_cast<std::size_t>(now - c.least)];
    if (kept)
      *kept = *p;
    else
      kept = std::make_unique<DetailsPosition>(*p);
  }
}

}  // namespace

void Set_Details_Input_Check(DetailsInputCheck check) { input_check = check; }

int Position_In_Page_Units(const DetailsPosition* position) {
  return position != nullptr && Details_Form.in_page_units == position ? 1 : 0;
}

void Forget_Page_Units(const DetailsPosition* position) {
  if (position != nullptr && Details_Form.in_page_units == position) Details_Form.in_page_units = nullptr;
  if (position != nullptr && memory.position == position) memory = ChoiceMemory{};
}

void Copy_Position_To_Form(DetailsPosition* p) {
  DetailsForm& f = Details_Form;
  // A second conversion would scale the loads twice.
  assert(p == nullptr || f.in_page_units == nullptr);
  if (p == nullptr || f.in_page_units != nullptr) return;
  Keep_Choices(p);
  Init_Plate(&f.plate);
  Copy_Material(&p->material, &f.plate.material);
  if (p->load_introduction_kind) {
    // The rib plate: thickness, width b_st and length l_st of the transverse section.
    f.plate.t = p->transverse_section.t_w;
    f.plate.b = p->transverse_section.h;
    f.plate.l = p->transverse_section.b_fo;
    Check_Plate(&f.plate, nullptr, 0, kPlateThickness | kPlateWidth | kPlateLength, "");
  } else {
    f.plate.t = p->girder.t_w;
    f.plate.b = p->girder.h;
    Check_Plate(&f.plate, nullptr, 0, kPlateThickness | kPlateWidth | kPlateMaterial, "");
  }
  Scale_Loads(p, kForceToPage, kLengthToPage);
  CraneRunway& runway = p->crane_runway;
  // The list of the other rail family preselects the matching size (A 120 and A 150 with F 120),
  // so that switching the rail kind on the page keeps the rail's class of size.
  if (runway.rail_kind == kRailFormA) {
    f.a_rail_size = runway.rail_size;
    f.f_rail_size = runway.rail_size > kARail100 ? 1 : 0;
  } else if (runway.rail_kind == kRailFormF) {
    f.f_rail_size = runway.rail_size;
    f.a_rail_size = runway.rail_size == 1 ? kARail120 : kARail100;
  } else {
    f.a_rail_size = kARail100;
    f.f_rail_size = 0;
  }
  Split_Fixing(runway.fixing, &f);
  Fastener_To_Panel_Units(&runway.bolts);
  if (p->fatigue_kind && !f.converted_once)
    f.transverse_load = p->transverse_loads.F_z_Ed > 0.01 ? 1 : 0;
  Copy_Buckling_Params_To_Form(&p->buckling);
  Copy_Fatigue_Params_To_Form(&p->fatigue);
  f.converted_once = 1;
  for (int i = 0; i < 3; ++i) f.stiffener_counts[i] = p->stiffener_groups[i].count;
  f.in_page_units = p;
}

namespace {

// The page state taken back into the position's own units (into p itself or into a copy).
void Form_To_Position_Units(DetailsPosition* p, const DetailsForm& f) {
  if (Single_Panel(p)) {
    Flat_Bar_From_Plate(&p->girder, f.plate);
  } else if (p->load_introduction_kind) {
    Flat_Bar_From_Plate(&p->transverse_section, f.plate);
    p->transverse_section.b_fo = f.plate.l;
    Copy_Material(&f.plate.material, &p->girder.material);
  }
  Scale_Loads(p, kForceFromPage, kLengthFromPage);
  CraneRunway& runway = p->crane_runway;
  if (runway.rail_kind == kRailFormA) runway.rail_size = f.a_rail_size;
  if (runway.rail_kind == kRailFormF) runway.rail_size = f.f_rail_size;
  runway.fixing = Joined_Fixing(f);
  Fastener_From_Panel_Units(&runway.bolts);
  if (p->fatigue_kind && !p->crane_runway_flag && !f.transverse_load) p->transverse_loads.F_z_Ed = 0;
  Copy_Form_To_Buckling_Params(&p->buckling);
  Copy_Form_To_Fatigue_Params(&p->fatigue);
  // Truncation after adding 0.1: 2.95 gives 3, 2.85 gives 2.
  for (int i = 0; i < 3; ++i)
    p->stiffener_groups[i].count = static_cast<std::int32_t>(f.stiffener_counts[i] + 0.1);
}

}  // namespace

void Copy_Form_To_Position(DetailsPosition* p) {
  DetailsForm& f = Details_Form;
  // Only the position that was converted into page units goes back.
  assert(p == nullptr || f.in_page_units == p);
  if (p == nullptr || f.in_page_units != p) return;
  Form_To_Position_Units(p, f);
  f.in_page_units = nullptr;
}

namespace {

// The page held in page units as its acceptance takes it, into p and f (the position and the page
// state, or copies of them): the rail switches brought into line with the rail kind, the bolts of
// a shear-fixed bolted rail raised to a preloadable class, the position's own units, the values a
// choice switched back had under it, the girder or the plate rebuilt.
void Take_Page(DetailsPosition* p, DetailsForm& f) {
  if (p->crane_runway_flag && Align_Rail_Switches(p->crane_runway, &f))
    Make_Rail_Bolts_Preloadable(&p->crane_runway, f);
  Form_To_Position_Units(p, f);
  Restore_Kept_Choices(p, f);
  if (p->buckling_kind) {
    if (p->buckling_object == kSinglePanelObject)
      Flat_Bar_From_Plate(&p->girder, f.plate);
    else
      Plate_From_Girder(&f.plate, p->girder, p->girder.material);
  } else if (p->fatigue_kind) {
    p->buckling_object = kGirderObject;
  }
}

}  // namespace

int Sketch_Input_Check(const DetailsPosition* position) {
  if (position == nullptr) return 1;
  if (input_check == nullptr) return 0;
  // The check corrects what it can in the record it is given, and no heap member: a copy keeps
  // the position (and the page) as it is.
  DetailsPosition copy = *position;
  if (Position_In_Page_Units(position)) {
    DetailsForm form = Details_Form;
    Form_To_Position_Units(&copy, form);
  }
  return input_check(&copy, nullptr, 0, 0) != 0 ? 1 : 0;
}

bool Page_As_Accepted(DetailsPosition* copy) {
  const DetailsPosition* p = Details_Form.in_page_units;
  if (copy == nullptr || p == nullptr) return false;
  *copy = *p;
  DetailsForm form = Details_Form;
  Take_Page(copy, form);
  return true;
}

int Accept_Position_Form(DetailsPosition* p, int interactive) {
  if (p == nullptr) return 1;
  DetailsForm& f = Details_Form;
  if (!Position_In_Page_Units(p)) {
    // No page is shown for this position: there is no page state to take, only the check.
    const int result = Check_Input(p, interactive);
    Update_Damage_Equivalence_Factors(&p->fatigue, p->crane_runway_flag ? &p->crane_runway : nullptr,
                                      nullptr);
    return result;
  }
  Take_Page(p, f);
  f.in_page_units = nullptr;
  const int result = Check_Input(p, interactive);
  Update_Damage_Equivalence_Factors(&p->fatigue, p->crane_runway_flag ? &p->crane_runway : nullptr,
                                    nullptr);
  Copy_Position_To_Form(p);
  return result;
}

void Details_Option_Name(int enabled) {
  DetailsForm& f = Details_Form;
  if (f.options_ready) return;
  const ScreenStyle& s = Screen_Style;
  const int plain = enabled ? s.black : s.grey_192;
  // Under the sibling edition the lists of the crane runway are blue, the load-introduction
  // lists grey.
  const int first = Application_145_Flag ? s.blue : plain;
  const int last = Application_145_Flag ? s.grey_192 : plain;

  static const char* const kRailKinds[kRailKindOptions] = {"Flachstahl", "Form A", "Form F", "Sonderform"};
  for (int i = 0; i < kRailKindOptions; ++i) f.rail_kinds[i] = {first, kRailKinds[i]};
  for (int i = 0; i < kARailSizeOptions; ++i) {
    std::snprintf(f.a_rail_size_texts[i], sizeof f.a_rail_size_texts[i], "%.0f", Get_A_Rail_Size(i));
    f.a_rail_sizes[i] = {first, f.a_rail_size_texts[i]};
  }
  for (int i = 0; i < kFRailSizeOptions; ++i) {
    std::snprintf(f.f_rail_size_texts[i], sizeof f.f_rail_size_texts[i], "%.0f", Get_F_Rail_Size(i));
    f.f_rail_sizes[i] = {first, f.f_rail_size_texts[i]};
  }
  for (int i = 0; i < kCraneClassOptions; ++i) {
    std::snprintf(f.crane_class_texts[i], sizeof f.crane_class_texts[i], "S%d", i);
    f.crane_classes[i] = {first, f.crane_class_texts[i]};
  }
  // The trailing blanks widen the drop-down fields.
  static const char* const kWear[kRailWearOptions] = {"neuwertig", "12.5%    ", "25%      "};
  for (int i = 0; i < kRailWearOptions; ++i) f.rail_wear[i] = {first, kWear[i]};
  static const char* const kBearers[kLoadBearerOptions] = {
      "Trägerkreuzung      "_cp, "aufgeschweißtes Blech"_cp, "Auflager            ", "Sonstiges           "};
  for (int i = 0; i < kLoadBearerOptions; ++i) f.load_bearers[i] = {last, kBearers[i]};
  static const char* const kFlanges[kFlangeOptions] = {"Obergurt ", "Untergurt"};
  for (int i = 0; i < kFlangeOptions; ++i) f.flanges[i] = {last, kFlanges[i]};
  static const char* const kWheels[kWheelPositionOptions] = {"Radlast am Obergurt ", "Radlast am Untergurt"};
  for (int i = 0; i < kWheelPositionOptions; ++i) f.wheel_positions[i] = {last, kWheels[i]};
  f.options_ready = 1;
}

double* Clamp_0_To_5(double* value) {
  *value = std::clamp(*value, 0.0, static_cast<double>(kGirderStiffenersMax));
  return value;
}

double* Clamp_0_To_15(double* value) {
  *value = std::clamp(*value, 0.0, static_cast<double>(kPanelStiffenersMax));
  return value;
}
