// The page state of the details input, its option lists and the clamps of its number fields.
#include "gui/details_form.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdio>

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
// finds it again (a look at another choice erases nothing); a choice not met before starts from
// what the check gives it. The girder is kept by the examined object and, for the girder, by the
// source of its profile; the rail's dimensions by the rail kind. Forgotten when the position is
// replaced.
struct RailDimensions {
  bool kept = false;
  double head_width, foot_width, height, worn_height;
  std::int32_t rail_size;
  Fastener bolts;  // the kind decides whether the rail is bolted and with which class
};

struct KeptChoices {
  const DetailsPosition* position = nullptr;  // whose choices these are; null: none kept
  std::int32_t object = 0, source = 0, rail_kind = 0;  // the choices accepted last
  bool girder_by_object_kept[2] = {false, false};
  ProfileRecord girder_by_object[2];
  bool girder_by_source_kept[3] = {false, false, false};
  ProfileRecord girder_by_source[3];
  RailDimensions rail_by_kind[4];
};

KeptChoices kept_choices;

bool In_Range(std::int32_t value, int count) { return value >= 0 && value < count; }

// The girder kept for the choice, with the material it has now (the grade is a choice of its own).
void Restore_Girder(ProfileRecord* girder, const ProfileRecord& kept) {
  MaterialRecord material;
  Copy_Material(&girder->material, &material);
  *girder = kept;
  Copy_Material(&material, &girder->material);
}

// Before the check: a choice that differs from the one accepted last takes what it had.
void Restore_Kept_Choices(DetailsPosition* p) {
  KeptChoices& k = kept_choices;
  if (k.position != p) return;
  ProfileRecord& g = p->girder;
  if (p->buckling_kind && p->buckling_object != k.object && In_Range(p->buckling_object, 2)) {
    if (k.girder_by_object_kept[p->buckling_object]) {
      Restore_Girder(&g, k.girder_by_object[p->buckling_object]);
      // The single panel is edited as the plate of the pages.
      if (p->buckling_object == 1) {
        Details_Form.plate.t = g.t_w;
        Details_Form.plate.b = g.h;
      }
    }
  } else if (p->buckling_object == 0 && g.source != k.source && In_Range(g.source, 3) &&
             k.girder_by_source_kept[g.source]) {
    const std::int32_t source = g.source;
    Restore_Girder(&g, k.girder_by_source[source]);
    g.source = source;
  }
  CraneRunway& r = p->crane_runway;
  if (p->crane_runway_flag && r.rail_kind != k.rail_kind && In_Range(r.rail_kind, 4)) {
    const RailDimensions& d = k.rail_by_kind[r.rail_kind];
    if (d.kept) {
      r.head_width = d.head_width;
      r.foot_width = d.foot_width;
      r.height = d.height;
      r.worn_height = d.worn_height;
      // A rail of form A or F takes its row from the page's lists, which match the size of the
      // other form; a flat bar or a special rail gets back the row it kept.
      if (r.rail_kind != kRailFormA && r.rail_kind != kRailFormF) r.rail_size = d.rail_size;
      r.bolts = d.bolts;
    }
  }
}

// After the check: what each choice holds now.
void Keep_Choices(const DetailsPosition* p) {
  KeptChoices& k = kept_choices;
  if (k.position != p) k = KeptChoices{};
  k.position = p;
  const ProfileRecord& g = p->girder;
  const std::int32_t object = p->buckling_kind ? p->buckling_object : 0;
  if (In_Range(object, 2)) {
    k.girder_by_object_kept[object] = true;
    k.girder_by_object[object] = g;
  }
  if (object == 0 && In_Range(g.source, 3)) {
    k.girder_by_source_kept[g.source] = true;
    k.girder_by_source[g.source] = g;
  }
  k.object = object;
  k.source = g.source;
  const CraneRunway& r = p->crane_runway;
  k.rail_kind = r.rail_kind;
  if (In_Range(r.rail_kind, 4))
    k.rail_by_kind[r.rail_kind] = {true, r.head_width, r.foot_width, r.height, r.worn_height, r.rail_size, r.bolts};
}

}  // namespace

void Set_Details_Input_Check(DetailsInputCheck check) { input_check = check; }

int Position_In_Page_Units(const DetailsPosition* position) {
  return position != nullptr && Details_Form.in_page_units == position ? 1 : 0;
}

void Forget_Page_Units(const DetailsPosition* position) {
  if (position != nullptr && Details_Form.in_page_units == position) Details_Form.in_page_units = nullptr;
  if (position != nullptr && kept_choices.position == position) kept_choices = KeptChoices{};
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
void Form_To_Position_Units(DetailsPosition* p) {
  const DetailsForm& f = Details_Form;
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
  Form_To_Position_Units(p);
  f.in_page_units = nullptr;
}

int Sketch_Input_Check(const DetailsPosition* position) {
  if (position == nullptr) return 1;
  if (input_check == nullptr) return 0;
  // The check corrects what it can in the record it is given, and no heap member: a copy keeps
  // the position (and the page) as it is.
  DetailsPosition copy = *position;
  if (Position_In_Page_Units(position)) Form_To_Position_Units(&copy);
  return input_check(&copy, nullptr, 0, 0) != 0 ? 1 : 0;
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
  if (p->crane_runway_flag && Align_Rail_Switches(p->crane_runway, &f))
    Make_Rail_Bolts_Preloadable(&p->crane_runway, f);
  Copy_Form_To_Position(p);
  Restore_Kept_Choices(p);
  if (p->buckling_kind) {
    if (p->buckling_object == 1)
      Flat_Bar_From_Plate(&p->girder, f.plate);
    else
      Plate_From_Girder(&f.plate, p->girder, p->girder.material);
  } else if (p->fatigue_kind) {
    p->buckling_object = 0;
  }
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
