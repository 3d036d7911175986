#include "details/ermued/fatigue_model.h"

#include <cstring>

#include "position/position_record.h"
#include "sections/stiffened_section.h"

void Init_Notch_Record(NotchRecord* record) {
  if (record == nullptr) return;
  std::memset(static_cast<void*>(record), 0, sizeof *record);
  record->kind = -1;
}

void Init_Fatigue_Model(FatigueModel* model) {
  if (model == nullptr) return;
  std::memset(static_cast<void*>(model), 0, sizeof *model);
  Init_Crane_Runway(&model->crane_runway);
  Init_Profile(&model->girder);
  Init_Profile(&model->stiffener);
  Init_Profile(&model->transverse_stiffener);
  model->gross_section = 1;
  for (NotchRecord& record : model->notches) Init_Notch_Record(&record);
  for (int& g : model->governing) g = -1;
}

int Build_Fatigue_Model(const DetailsPosition* position, FatigueModel* model) {
  if (position == nullptr || model == nullptr) return 1;
  const DetailsPosition& p = *position;
  FatigueModel& m = *model;
  Init_Fatigue_Model(model);
  m.gamma_mf = p.fatigue.gamma_mf;
  Copy_Profile(&p.girder, &m.girder);
  const StiffenerGroup& group = p.stiffener_groups[0];
  if (p.longitudinal_stiffeners && group.count >= 1) {
    const int count = group.count < kStiffenerRowMax ? group.count : kStiffenerRowMax;
    m.stiffener_count = count;
    Copy_Profile(&group.section, &m.stiffener);
    m.stiffener_positions[0] = group.first_distance - p.girder.t_fo;
    for (int i = 1; i < count; ++i) m.stiffener_positions[i] = group.spacing;
    m.stiffener_weld = group.further_value;
    m.stiffener_side = group.side;
  }
  if (p.transverse_stiffeners) {
    m.transverse_stiffener_present = p.transverse_stiffeners;
    Copy_Profile(&p.transverse_section, &m.transverse_stiffener);
    m.cut_out = p.transverse_cut_out;
    m.transverse_weld = p.transverse_weld_flange;
    m.transverse_spacing = p.transverse_spacing;
  }
  if (p.crane_runway_flag) {
    Copy_Crane_Runway(&p.crane_runway, &m.crane_runway);
    m.crane_runway_present = 1;
  }
  const FatigueEndPlate& d = p.end_plate;
  if (d.detail) {
    if (d.bolted) {
      const int rows = d.row_count < 0 ? 0 : d.row_count > kBoltRowsMax ? kBoltRowsMax : d.row_count;
      m.bolt_rows = rows;
      m.gross_section = d.gross_section;
      m.first_row_offset = d.first_row_offset;
      m.row_reference = d.row_reference;
      for (int r = 0; r < kBoltRowsMax; ++r) m.row_spacings[r] = d.row_spacings[r];
      m.bolt_stress_area = d.bolt.stress_area;
      m.bolt_shank_area = d.bolt.area;
      const double t_p = d.plate.t;
      const double d0 = d.bolt.d + d.bolt.nominal_clearance;
      m.plate_gross_area = t_p * d.plate.b;
      m.plate_net_area = t_p * d.plate.b - 2.0 * t_p * d0;
    }
    // The plate's thickness is part of its weld attachments' length, bolted or not.
    m.plate_thickness = d.plate.t;
    m.weld_top = d.weld_top;
    m.weld_bottom = d.weld_bottom;
    m.weld_web = d.weld_web;
  }
  const TransverseLoads& t = p.transverse_loads;
  m.wheel_on_bottom_flange = t.bottom_flange;
  m.wheel_load = t.F_z_Ed;
  m.eccentricity = t.e_y;
  m.wheel_distance = t.n_y;
  m.s_s = t.s_s;
  for (int i = 0; i < 6; ++i) m.bottom_flange_stresses[i] = p.local_stresses[i];
  const FatigueParams& f = p.fatigue;
  m.lambda_sigma = f.lambda_sigma;
  m.lambda_tau = f.lambda_tau;
  m.lambda_sigma_plus = f.lambda_sigma_plus;
  m.lambda_tau_plus = f.lambda_tau_plus;
  const int count = f.count < 0 ? 0 : f.count > kNotchPointsMax ? kNotchPointsMax : f.count;
  m.notch_count = count;
  for (int i = 0; i < count; ++i) {
    const NotchPoint& point = f.points[i];
    NotchRecord& r = m.notches[i];
    r.flags = point.flags;
    r.y_f = point.y_f;
    r.z_f = point.z_f;
    r.dsigma_x_rd = point.dsigma_x_rd;
    r.dsigma_y_rd = point.dsigma_y_rd;
    r.dsigma_z_rd = point.dsigma_z_rd;
    r.dtau_rd = point.dtau_rd;
    r.kind = point.kind;
  }
  m.mean_stress = f.mean_stress;
  m.range_check = f.range_check;
  return 0;
}

int Print_Fatigue_Section_Values(const FatigueModel* model, ProfileRecord* profile,
                                 std::FILE* print_list, int print_level) {
  if (model == nullptr || profile == nullptr) return 1;
  // The section works on the caller's copy of the girder.
  StiffenedSection section;
  Init_Stiffened_Section(&section);
  Set_Model_Stiffeners(model, &section);
  return Print_Profile_Section_Values(&section, profile, print_list, print_level, 0);
}

void Set_Model_Stiffeners(const FatigueModel* model, StiffenedSection* section) {
  if (model == nullptr || section == nullptr) return;
  if (model->stiffener_count >= 1) {
    StiffenerRow& row = section->rows[0];
    row.count = model->stiffener_count;
    Copy_Profile(&model->stiffener, &row.profile);
    for (int i = 0; i < model->stiffener_count; ++i) row.positions[i] = model->stiffener_positions[i];
  }
  for (StiffenerRow& row : section->rows) row.side = model->stiffener_side;
}
