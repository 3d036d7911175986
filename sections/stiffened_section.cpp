#include "sections/stiffened_section.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "sections/profile_section_values.h"

namespace {

void Red_Line(std::FILE* print_list, const char* text) {
  if (print_list) Qlt_Printf(print_list, "%s%s %s\n", Print_Line_Prefix, text, Mark_Exclaim_Red());
}

// A stress-point record with the centroid as reference and the shear centre as pole.
StressPoint Template_Point() {
  StressPoint p;  // every value 0
  p.ref_kind = 1;
  p.mode = 1;
  p.pole_kind = 2;
  return p;
}

int Prepare_Points(StiffenedSection* s, std::FILE* print_list) {
  if (s->point_count > kStressPointsMax) {
    Red_Line(print_list, "max. Anzahl Spannungspunkte überschritten"_cp);
    return 1;
  }
  for (const StiffenerRow& row : s->rows) {
    if (row.count > kStiffenerRowMax) {
      Red_Line(print_list, "max. Anzahl Steifen überschritten"_cp);
      return 1;
    }
  }
  const int count = s->point_count > 0 ? s->point_count : 0;
  for (int i = 0; i < count; ++i) s->points[i].sigma = s->points[i].tau = s->points[i].sigma_v = 0.0;
  if (Calc_Profile_Section_Values(&s->profile, s->rows, s->gaps, s->mirror, count, s->points) != 0) {
    Red_Line(print_list, "Querschnittswerte nicht ermittelbar");
    return 1;
  }
  int result = 0;
  for (int i = 0; i < count; ++i) {
    StressPoint& engine = s->engine_points[i];
    engine = Template_Point();
    const SectionStressPoint& p = s->points[i];
    if (p.kind < 0) continue;
    if (!Calc_Stress_Point(p.line_id, p.y / 10.0, p.z / 10.0, 0, 1, 0.0, 0.0, 0, 0.0, 2, 0.0, 0.0,
                           &engine))
      result = 1;
  }
  return result;
}

int Point_Stresses(StiffenedSection* s, const StiffenedSectionForces& f) {
  if (std::fabs(f.N) < 0.001 && std::fabs(f.M_y) < 0.001 && std::fabs(f.V_z) < 0.001 &&
      std::fabs(f.M_z) < 0.001 && std::fabs(f.V_y) < 0.001 && std::fabs(f.M_x) < 0.001)
    return 0;
  SectionForces engine;
  engine.n = f.N * 0.001;
  engine.m_y = f.M_y * 0.0001;
  engine.m_z = f.M_z * 0.0001;
  engine.v_y = f.V_y * 0.001;
  engine.v_z = f.V_z * 0.001;
  const int count = s->point_count > 0 ? std::min(s->point_count, kStressPointsMax) : 0;
  for (int i = 0; i < count; ++i) {
    SectionStressPoint& p = s->points[i];
    if (p.kind < 0) continue;
    double out[3] = {0.0, 0.0, 0.0};
    if (!Calc_Point_Stresses(&s->engine_points[i], &engine, out)) return 1;
    p.sigma = 10.0 * out[0];
    p.tau = 10.0 * out[1];
    p.sigma_v = 10.0 * out[2];
  }
  return 0;
}

}  // namespace

void Init_Stiffened_Section(StiffenedSection* section) {
  if (!section) return;
  std::memset(static_cast<void*>(section), 0, sizeof *section);
  Init_Profile(&section->profile);
  for (StiffenerRow& row : section->rows) Init_Profile(&row.profile);
}

void Clear_Stiffened_Section_Forces(StiffenedSectionForces* forces) {
  if (forces) *forces = StiffenedSectionForces{0, 0, 0, 0, 0, 0};
}

int Calc_Stiffened_Section(StiffenedSection* section, const StiffenedSectionForces* forces,
                           std::FILE* print_list) {
  if (!section) return 1;
  return forces ? Point_Stresses(section, *forces) : Prepare_Points(section, print_list);
}
