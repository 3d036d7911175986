#include "position/position_record.h"

#include <cmath>
#include <cstring>

#include "base/envlib/allocation.h"
#include "platform/zuzivazevu/environment.h"
#include "sections/material_record.h"
#include "sections/stiffened_section.h"

DetailsPosition Current_Position;
int Results_Current_Flag = 0;
int Application_145_Flag = 0;

namespace {

void Init_Stiffener_Groups(DetailsPosition* p) {
  p->longitudinal_stiffeners = 0;
  for (StiffenerGroup& group : p->stiffener_groups) {
    group.count = 0;
    Init_Profile(&group.section);
    group.section.type = kFlatBar;
    group.first_distance = group.spacing = group.further_value = 0.0;
    group.side = kStiffenerRight;
  }
}

void Init_Transverse_Stiffener(DetailsPosition* p) {
  p->transverse_stiffeners = 0;
  Init_Profile(&p->transverse_section);
  p->transverse_section.type = kFlatBar;
  p->transverse_cut_out = p->transverse_weld_flange = p->transverse_weld_web = 0.0;
  p->transverse_spacing = 0.0;
}

void Init_End_Plate(FatigueEndPlate* d) {
  d->detail = 0;
  d->gross_section = 1;
  Init_Plate(&d->plate);
  d->bolted = 0;
  Init_Fastener(&d->bolt);
  d->thread_in_shear_plane = 0;
  d->first_row_offset = d->edge_distance = d->row_reference = 0.0;
  d->bottom_offset = d->bottom_edge_distance = 0.0;
  d->row_count = 0;
  for (double& spacing : d->row_spacings) spacing = 0.0;
  d->bottom_point = 0;
  d->spacing_rule = 0;
  d->weld_top = d->weld_bottom = d->weld_web = 0.0;
  d->second_plate_switch = 0;
  Init_Plate(&d->second_plate);
  d->second_plate_value = 0.0;
}

}  // namespace

void Init_Details_Position(DetailsPosition* position) {
  if (!position) return;
  DetailsPosition* p = position;
  const int application = CurOb_Application_Number();
  p->buckling_kind = application == 160 ? 1 : 0;
  p->fatigue_kind = application == 162 ? 1 : 0;
  p->load_introduction_kind = application == 163 ? 1 : 0;
  if (application == 145) Application_145_Flag = 1;

  Init_Stiffener_Groups(p);
  Init_Transverse_Stiffener(p);
  p->crane_runway_flag = 0;
  p->buckling_object = 0;
  p->biaxial = 0;

  Init_Profile(&p->girder);
  Init_Crane_Runway(&p->crane_runway);
  Init_Buckling_Params(&p->buckling);
  Init_Fatigue_Params(&p->fatigue);
  Init_Load_Introduction(&p->load_introduction);
  Init_End_Plate(&p->end_plate);

  Reset_Load_Tables(p, 0);
}

void Reset_Details_Position(DetailsPosition* position) {
  if (!position) return;
  DetailsPosition* p = position;
  p->safety_factors.standard = 1;
  // The nine factors γ_M0 .. γ_M3,ser go through the annex reader, which leaves untouched what
  // its block does not supply.
  SafetyFactors& f = p->safety_factors;
  double* slots[9] = {&f.gamma_M0, &f.gamma_M1,     &f.gamma_M2, &f.gamma_M3,    &f.gamma_M4,
                      &f.gamma_M5, &f.gamma_M6_ser, &f.gamma_M7, &f.gamma_M3_ser};
  double factors[9];
  for (int i = 0; i < 9; ++i) factors[i] = *slots[i];
  Get_NAD_Safety_Factors(f.selector, factors);
  for (int i = 0; i < 9; ++i) *slots[i] = factors[i];
  Default_Material(&p->material);
  Init_Details_Position(p);
  p->max_utilisation = 0.0;
  p->governing = 0;
  p->preconditions = 0;
  p->error = 0;
  Default_Print_Options(&p->print_options);
  p->print_options.design_values = 0;
  p->automatic_recalculation = 0;
  p->result_file = 0;
}

void Release_Details_Position(DetailsPosition* position) {
  if (!position) return;
  KVX_FREE(position->main_rows);
  KVX_FREE(position->ultimate_rows);
  KVX_FREE(position->main_results);
  KVX_FREE(position->ultimate_results);
  KVX_FREE(position->print_options.preface);
  position->main_rows = position->ultimate_rows = nullptr;
  position->main_results = position->ultimate_results = nullptr;
  position->print_options.preface = nullptr;
  position->main_count = position->ultimate_count = 0;
}

void Set_First_Stiffener_Row(const DetailsPosition* position, const ProfileRecord* girder,
                             StiffenedSection* section) {
  if (!position || !girder || !section) return;
  const StiffenerGroup& first = position->stiffener_groups[0];
  if (position->longitudinal_stiffeners && first.count >= 1) {
    StiffenerRow& row = section->rows[0];
    // The row holds at most 199 stiffeners; a larger count is the input check's to refuse.
    const int count = first.count < kStiffenerRowMax ? first.count : kStiffenerRowMax;
    row.count = count;
    Copy_Profile(&first.section, &row.profile);
    row.positions[0] = first.first_distance - girder->t_fo;
    for (int i = 1; i < count; ++i) row.positions[i] = first.spacing;
  }
  for (int k = 0; k < 3; ++k) section->rows[k].side = position->stiffener_groups[k].side;
}

int Calc_Girder_Section_Values(DetailsPosition* position, ProfileRecord* girder,
                               std::FILE* print_list, int print_level, int plastic_moduli) {
  if (!position || !girder) return 1;
  StiffenedSection section;
  Init_Stiffened_Section(&section);
  Set_First_Stiffener_Row(position, girder, &section);
  return Print_Profile_Section_Values(&section, girder, print_list, print_level, plastic_moduli);
}

int Is_Load_Row_Nonzero(const LoadCombinationRow* row, int in_plane) {
  if (!row) return 0;
  if (std::fabs(row->N_Ed) > 0.001 || std::fabs(row->M_y_Ed) > 0.001 ||
      std::fabs(row->V_z_Ed) > 0.001)
    return 1;
  if (!in_plane && (std::fabs(row->M_x_Ed) > 0.001 || std::fabs(row->M_z_Ed) > 0.001 ||
                    std::fabs(row->V_y_Ed) > 0.001))
    return 1;
  return 0;
}
