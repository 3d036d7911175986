#include "frame/new_position.h"

#include <cstring>

#include "codepage/codepage.h"
#include "base/envlib/text_helpers.h"
#include "frame/input_check.h"
#include "frame/input_fields.h"
#include "frame/load_editor/load_table_editor.h"
#include "position/crane_runway_records/rail_tables.h"
#include "position/position_record.h"
#include "gui/details_form.h"
#include "sections/profile_check.h"
#include "sections/profile_library.h"

namespace {

void Set_Name(ProfileRecord* profile, const char* name) {
  std::snprintf(profile->name, sizeof profile->name, "%s", name);
  Pad_With_Blanks(profile->name, kProfileNameSize);
}

void Set_Flat_Bar(ProfileRecord* profile, double h, double t) {
  profile->source = kProfileParametric;
  profile->type = kFlatBar;
  profile->h = h;
  profile->t_w = t;
}

void Set_Groups(DetailsPosition* p, double h, double t, double distance, bool default_bar) {
  for (StiffenerGroup& group : p->stiffener_groups) {
    if (default_bar) Default_Flat_Bar_Profile(&group.section);
    Set_Flat_Bar(&group.section, h, t);
    group.first_distance = distance;
    group.spacing = distance;
    if (default_bar) {
      Set_Name(&group.section, "L 70 X 7");
      group.side = kStiffenerRight;
    }
  }
}

// A girder from the profile library with the position's material.
void Library_Girder(DetailsPosition* p, const char* name) {
  ProfileRecord& girder = p->girder;
  Init_Profile(&girder);
  girder.source = kProfileLibrary;
  girder.type = kHProfile;
  ProfileLookup lookup;
  Init_Profile_Lookup(&lookup);
  Find_Library_Profile(&lookup, name);
  Profile_From_Library(&lookup, &girder);
  Trim_Blanks(girder.name);
  Copy_Material(&p->material, &girder.material);
  Check_Profile(&girder, nullptr, 0, "");
}

void Buckling_Defaults(DetailsPosition* p) {
  p->material.grade = 2;  // S355
  Check_Material(&p->material, 0.0, nullptr, 0, "");
  ProfileRecord& girder = p->girder;
  Init_Profile(&girder);
  Copy_Material(&p->material, &girder.material);
  girder.source = kProfileParametric;
  girder.type = kIProfile;
  girder.h = 1000.0;
  girder.t_w = 8.0;
  girder.b_fo = girder.b_fu = 400.0;
  girder.t_fo = girder.t_fu = 15.0;
  girder.rolled = 0;
  girder.a_o = girder.a_u = 0.0;
  Check_Profile(&girder, nullptr, 0, "");

  p->main_rows[0].N_Ed = -1.0e6;
  p->main_rows[0].M_y_Ed = 1.5e9;
  p->unstiffened_axis = 1;
  p->transverse_spacing = 4000.0;

  BucklingParams& b = p->buckling;
  b.end_post = 1;
  b.method = kEffectiveAreaMethod;
  b.stability_check = 1;
  b.separate_effective_values = 1;
  b.orthotropic = 1;

  Set_Flat_Bar(&p->transverse_section, 180.0, 20.0);
  Set_Groups(p, 150.0, 20.0, 200.0, false);
}

void Fatigue_Defaults(DetailsPosition* p) {
  Library_Girder(p, "HE400A");
  p->crane_runway_flag = 1;
  Set_Crane_Runway_Defaults(&p->crane_runway);
  p->main_rows[0].M_y_Ed = 1.003e8;
  p->main_rows[1].M_y_Ed = -2.01e7;
  p->unstiffened_axis = 1;
  p->transverse_loads.F_z_Ed = 79600.0;
  p->transverse_loads.n_y = 20.0;

  FatigueParams& f = p->fatigue;
  f.design_concept = 0;     // damage tolerant
  f.consequence_class = 1;  // high
  f.gamma_mf_standard = 1;
  f.gamma_mf = Get_Fatigue_Partial_Factor(f.design_concept, f.consequence_class);
  f.lambdas_from_crane_class = 1;
  f.standard_categories = 1;

  Set_Flat_Bar(&p->transverse_section, 120.0, 20.0);
  p->transverse_cut_out = 30.0;
  p->transverse_spacing = 3000.0;
  Set_Groups(p, 100.0, 20.0, 100.0, false);
}

void Load_Introduction_Defaults(DetailsPosition* p) {
  Library_Girder(p, "HE300B");
  p->crane_runway_flag = 0;
  p->ultimate_rows[0].V_z_Ed = 130000.0;
  p->ultimate_rows[0].M_y_Ed = 1.0e8;
  p->unstiffened_axis = 1;
  p->transverse_loads.F_z_Ed_uls = 100000.0;
  p->transverse_loads.n_y = 20.0;
  p->transverse_loads.a_R = 1500.0;

  p->transverse_stiffeners = 1;
  Default_Flat_Bar_Profile(&p->transverse_section);
  Set_Flat_Bar(&p->transverse_section, 120.0, 20.0);
  p->transverse_cut_out = 30.0;
  p->transverse_weld_flange = p->transverse_weld_web = 6.0;
  p->transverse_spacing = 3000.0;
  Set_Groups(p, 100.0, 20.0, 100.0, true);

  LoadIntroParams& li = p->load_introduction;
  li.check_sls = 0;
  li.bearer_plate_thickness = 20.0;
  li.bearer_weld_throat = 5.0;
  li.location = 0;  // in the span
  li.end_distance = 100.0;
}

}  // namespace

void New_Details_Position(DetailsPosition* position) {
  if (!position) return;
  Forget_Page_Units(position);
  Reset_Details_Position(position);
  position->print_options.result_detail = kResultStandard;
  position->print_options.scale = 5.0;
  Init_Material(&position->material);
  Set_Position_Defaults(position);
  // Completed as the reader completes every rail it reads: a new position saved and read again
  // is the same position.
  Calc_Rail_Section_Values(&position->crane_runway);
}

void Set_Position_Defaults(DetailsPosition* position) {
  if (!position) return;
  DetailsPosition* p = position;
  Init_Details_Position(p);
  if (p->buckling_kind)
    Buckling_Defaults(p);
  else if (p->fatigue_kind)
    Fatigue_Defaults(p);
  else if (p->load_introduction_kind)
    Load_Introduction_Defaults(p);
  if (p->buckling_kind || p->fatigue_kind)
    for (StiffenerGroup& group : p->stiffener_groups) Set_Name(&group.section, "L 70 X 7");
  Set_Name(&p->transverse_section, "½ IPE270"_cp);
  Check_Details_Input(p, nullptr, 0, 0);
}

void Refresh_After_Input() {
  DetailsPosition* p = &Current_Position;
  Apply_NAD_Safety_Factors(&p->safety_factors);
  // The position's own fields are judged as they stand, before anything is copied from them:
  // with a choice outside its valid values the steel is neither checked (which would put S235 in
  // place of a grade below 0) nor handed to the parts, and the input check names the field, on
  // the window's road as on -refresh. Otherwise every part takes the position's steel: the
  // parts' steel is no input of its own.
  if (!input_check::Has_Choice_Outside_Its_Values(*p)) {
    Check_Material(&p->material, 0.0, nullptr, 0, "");
    auto part_material = [p](ProfileRecord* part) {
      Material_For_Thickness(&p->material, &part->material, Profile_Max_Thickness(part));
    };
    part_material(&p->girder);
    Material_For_Thickness(&p->material, &p->crane_runway.rail_steel, 0.0);
    for (StiffenerGroup& group : p->stiffener_groups) part_material(&group.section);
    part_material(&p->transverse_section);
    part_material(&p->load_introduction.load_bearer);
  }
  Accept_Position_Form(p, 0);
  if (p->load_introduction_kind)
    Select_Load_Table_Kind(kLoadTableLoadIntroduction);
  else if (p->fatigue_kind)
    Select_Load_Table_Kind(kLoadTableFatigue);
  else if (p->buckling_kind && p->biaxial)
    Select_Load_Table_Kind(kLoadTableBiaxial);
  else
    Select_Load_Table_Kind(kLoadTableDefault);
}
