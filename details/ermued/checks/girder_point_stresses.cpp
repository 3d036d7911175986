#include "details/ermued/girder_point_stresses.h"

#include <cmath>
#include <utility>

#include "codepage/codepage.h"
#include "base/print/list_output.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "details/ermued/local_stress_check.h"
#include "position/crane_runway_records/fatigue_params.h"
#include "position/load_tables.h"
#include "position/position_record.h"
#include "position/print_list_frame.h"
#include "platform/zizuviverav/layout_records.h"
#include "sections/profile_check.h"
#include "sections/stiffened_section.h"
#include "sections/web_shear_stress.h"

namespace {

// The stiffener distance a flip replaced, put back by the flip that follows it.
struct MirroredStiffeners {
  const DetailsPosition* position = nullptr;
  double original = 0.0;  // the distance before the flip
  double mirrored = 0.0;  // the distance the flip set
};
MirroredStiffeners Last_Mirror;

void Mirror_First_Stiffener_Group(DetailsPosition* p) {
  StiffenerGroup& group = p->stiffener_groups[0];
  if (group.count < 1) return;
  if (Last_Mirror.position == p && group.first_distance == Last_Mirror.mirrored) {
    group.first_distance = Last_Mirror.original;
    Last_Mirror = MirroredStiffeners{};
    return;
  }
  Last_Mirror.position = p;
  Last_Mirror.original = group.first_distance;
  group.first_distance =
      p->girder.h - group.first_distance - (group.count - 1) * group.spacing;
  Last_Mirror.mirrored = group.first_distance;
}

void Negate_Vertical_Forces(LoadCombinationRow* rows, int count) {
  for (int i = 0; rows != nullptr && i < count; ++i) {
    rows[i].V_z_Ed = -rows[i].V_z_Ed;
    rows[i].M_y_Ed = -rows[i].M_y_Ed;
  }
}

// The columns of the table that its head switched on, read by its rows and foot.
struct TableColumns {
  bool sigma_x = false, tau_xz = false, sigma_v = false, points = false;
};
TableColumns Columns;

void Table_Head(const LocalStressCheck& c, std::FILE* list) {
  Columns = TableColumns{};
  if (c.mode == kLocalLoadedFlange) {
    Columns.sigma_x = Columns.tau_xz = Columns.sigma_v = true;
  } else if (c.mode == kLocalBottomFlange && c.variant == kBottomFlangePoints) {
    Columns.points = true;
  }
  // The table's raw lines must not fall into an open paragraph.
  Qlt_End_Paragraph(list);
  QLT_setFlags(list, 0x280);
  std::fputs("#SHOWTABLE\n0 0 0\n1 1 -1 -1 5", list);
  double widths[3] = {4.5, 4.5, 4.5};
  if (Columns.sigma_x) {
    widths[0] = 20.5, widths[1] = 28.5, widths[2] = 28.5;
  } else if (Columns.points) {
    widths[0] = 12.5, widths[1] = 20.5, widths[2] = 28.5;
  }
  std::fprintf(list, "\n4.4 4.6 %.1lf %.1lf %.1lf\n", widths[0], widths[1], widths[2]);
  std::fputs(" Lk  ", list);
  if (Columns.sigma_x) std::fputs("  U╬\\╠x╬r   "_cp, list);
  if (Columns.tau_xz) std::fputs("  U╬\\Íxz╬r  "_cp, list);
  if (Columns.sigma_v) std::fputs("  U╬\\╠v╬r   "_cp, list);
  if (Columns.points) std::fputs("  U╬\\(0)╬r    U╬\\(1)╬r    U╬\\(2)╬r  "_cp, list);
  std::fputs("   U╬\\╠╬r   \n"_cp, list);
  std::fputs(" --  ", list);
  const int singles = Columns.sigma_x + Columns.tau_xz + Columns.sigma_v;
  for (int k = 0; k < singles; ++k) std::fputs("  ---   ", list);
  if (Columns.points) std::fputs("  ---     ---     ---   ", list);
  std::fputs("  ---   \n", list);
}

void Table_Row(const LocalStressCheck& c, int index, std::FILE* list, double largest) {
  std::fprintf(list, " %-4d", index + 1);
  const double u = c.u_max;
  if (Columns.sigma_x) Print_Utilisation_Cell(list, u, c.u_normal);
  if (Columns.tau_xz) Print_Utilisation_Cell(list, u, c.u_shear);
  if (Columns.sigma_v) Print_Utilisation_Cell(list, u, c.u_equivalent);
  if (Columns.points) {
    for (double at : c.u_at) Print_Utilisation_Cell(list, u, at);
  }
  if (u > 0.001) {
    List_Printf(list, "%7.3lf", u);
    std::fputs(std::fabs(u - largest) < 0.0001 ? "╬H*╬r"_cp : " ", list);
    if (u > 1.001) {
      std::fprintf(list, " > 1 %s", Mark_Not_Ok());
    } else {
      std::fprintf(list, " < 1 %s", Mark_Ok());
    }
  } else {
    std::fputs("  ---   ", list);
  }
  std::fputs("\n", list);
}

void Table_Foot(std::FILE* list, double largest) {
  std::fputs("#END_OF_TEXT\n", list);
  QLT_setYPositionCM(list, 1, -0.5);
  QLT_setFlags(list, 0x380);
  Qlt_Set_Para_Style(3);
  Qlt_Printf(list, "%s", Print_Line_Prefix);
  int item = 0;
  if (Columns.sigma_x) Print_List_Item(list, item++, 3, "U╬\\╠x╬r: Ausnutzung aus Normalspannung"_cp);
  if (Columns.tau_xz) Print_List_Item(list, item++, 3, "U╬\\Íxz╬r: Ausnutzung aus Schubspannung"_cp);
  if (Columns.sigma_v) {
    Print_List_Item(list, item++, 3, "U╬\\╠v╬r: Ausnutzung aus Vergleichsspannung"_cp);
  }
  if (Columns.points) Print_List_Item(list, item++, 3, "U╬\\(i)╬r: Ausnutzung am Punkt (i)"_cp);
  Print_List_Item(list, item++, 3, "U╬\\╠╬r: Ausnutzung"_cp);
  Qlt_Printf(list, "\n");
  if (largest > 0.001) Qlt_Printf(list, "%s", "╬H*╬r) maximale Ausnutzung\n"_cp);
  Qlt_Set_Para_Style(4);
}

}  // namespace

int Flip_Girder_Section(DetailsPosition* position) {
  if (position == nullptr) return 0;
  DetailsPosition* p = position;
  ProfileRecord& g = p->girder;
  // Every field that belongs to one flange goes with it: the weld kind decides the throat that
  // Check_Profile derives, so two flips give back the record as it was.
  std::swap(g.t_fo, g.t_fu);
  std::swap(g.b_fo, g.b_fu);
  std::swap(g.b_uo, g.b_uu);
  std::swap(g.r, g.r_bottom);
  std::swap(g.r_2, g.r_2_bottom);
  std::swap(g.a_o, g.a_u);
  std::swap(g.full_penetration_top, g.full_penetration_bottom);
  Check_Profile(&g, nullptr, 0, nullptr);
  Mirror_First_Stiffener_Group(p);
  Negate_Vertical_Forces(p->main_rows, p->main_count);
  Negate_Vertical_Forces(p->ultimate_rows, p->ultimate_count);
  TransverseLoads& t = p->transverse_loads;
  t.bottom_flange = t.bottom_flange == 0 ? 1 : 0;
  return t.bottom_flange;
}

int Calc_Girder_Point_Stresses(const DetailsPosition* position, const ProfileRecord* girder,
                               const LoadCombinationRow* row, NotchPoint* point,
                               WebShearStress* web_shear) {
  if (position == nullptr || girder == nullptr || row == nullptr || point == nullptr) return 1;
  if (web_shear != nullptr) *web_shear = WebShearStress{};
  StiffenedSection section;
  Init_Stiffened_Section(&section);
  Copy_Profile(girder, &section.profile);
  Set_First_Stiffener_Row(position, girder, &section);
  SectionStressPoint& at = section.points[0];
  at.kind = point->kind;
  at.flags = point->flags;
  at.y = point->y_f;
  at.z = point->z_f;
  section.point_count = 1;
  if (Calc_Stiffened_Section(&section, nullptr, nullptr) != 0) return 1;
  StiffenedSectionForces forces;
  Clear_Stiffened_Section_Forces(&forces);
  forces.N = row->N_Ed;
  forces.M_y = row->M_y_Ed;
  forces.V_z = row->V_z_Ed;
  forces.M_z = row->M_z_Ed;
  forces.V_y = row->V_y_Ed;
  forces.M_x = row->M_x_Ed;
  if (Calc_Stiffened_Section(&section, &forces, nullptr) != 0) return 1;
  point->sigma_x = at.sigma;
  const bool stiffened = section.rows[0].count >= 1;
  if (!stiffened && std::fabs(row->V_y_Ed) < 0.1 && std::fabs(row->M_z_Ed) < 0.1 &&
      std::fabs(row->M_x_Ed) < 0.1) {
    // The web carries the vertical shear alone: the elastic τ of the web, never a plastic
    // shear area.
    WebShearStress web;
    if (Web_Shear_Stress(girder, row->V_z_Ed, point->z_f, &web) != 0) return 1;
    if (web_shear != nullptr) *web_shear = web;
    point->tau = web.tau;
    point->sigma_v = std::sqrt(at.sigma * at.sigma + 3.0 * point->tau * point->tau);
  } else {
    point->tau = at.tau;
    point->sigma_v = at.sigma_v;
  }
  return 0;
}

void Print_Load_Case_Forces(std::FILE* list, int index, const LoadCombinationRow* row,
                            int flipped) {
  if (list == nullptr || row == nullptr) return;
  Qlt_Printf(list, "%s", "╬u"_cp);
  Qlt_Printf(list, "Lk %d", index + 1);
  Qlt_Printf(list, "%s", "╬r"_cp);
  Qlt_Printf(list, ": ");
  const double sign = flipped == 1 ? -1.0 : 1.0;
  struct Force {
    const char* format;
    double value;
  };
  const Force forces[] = {
      {"N╬\\Ed╬r = %.1lf kN"_cp, row->N_Ed / 1000.0},
      {"M╬\\y,Ed╬r = %.1lf kNm"_cp, sign * row->M_y_Ed / 1.0e6},
      {"V╬\\z,Ed╬r = %.1lf kN"_cp, sign * row->V_z_Ed / 1000.0},
      {"M╬\\z,Ed╬r = %.1lf kNm"_cp, row->M_z_Ed / 1.0e6},
      {"V╬\\y,Ed╬r = %.1lf kN"_cp, row->V_y_Ed / 1000.0},
      {"M╬\\x,Ed╬r = %.1lf kNm"_cp, row->M_x_Ed / 1.0e6},
  };
  int written = 0;
  for (const Force& f : forces) {
    if (std::fabs(f.value) <= 0.001) continue;
    if (written == 4) {
      Qlt_Printf(list, " ...");
      return;
    }
    if (written > 0) Qlt_Printf(list, ", ");
    Qlt_Printf(list, f.format, f.value);
    ++written;
  }
}

void Print_Load_Introduction_Table(const LocalStressCheck* check, int index, std::FILE* list,
                                   double largest, int table_mode) {
  if (list == nullptr || check == nullptr) return;
  switch (table_mode) {
    case kTableHead:
      Table_Head(*check, list);
      break;
    case kTableRow:
      Table_Row(*check, index, list, largest);
      break;
    case kTableFoot:
      Table_Foot(list, largest);
      break;
    default:
      break;
  }
}
