#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "details/ermued/fatigue_model.h"

namespace {

constexpr int kClearedFlags = kNotchPlainCategory | kNotchLocalFlangeA | kNotchWeld |
                              kNotchWheelStresses | kNotchBolt | kNotchLocalFlangeB |
                              kNotchRaisedZCategory;
const double kRoot2 = std::sqrt(2.0);

// Appends a reference entry such as " 8.1(2)" within the record's text.
void Refer(NotchRecord& r, const char* entry) {
  const std::size_t used = std::strlen(r.reference);
  std::snprintf(r.reference + used, sizeof r.reference - used, "%s", entry);
}

bool Is_Any(int n, std::initializer_list<int> numbers) {
  for (int k : numbers) {
    if (n == k) return true;
  }
  return false;
}

// The vertical category under the wheel at a web-flange weld: 71 for a full-penetration weld,
// else 40 raised by one category.
void Weld_Under_Wheel(NotchRecord& r, int full_penetration) {
  if (full_penetration > 0) {
    r.dsigma_z_rd = 71;
    Refer(r, " 8.10(2)");
  } else {
    r.dsigma_z_rd = 40;
    Refer(r, " 8.10(4)*");
    r.raised = 1.0;
  }
  r.flags |= kNotchWheelStresses;
}

void Girder_Point(const FatigueModel& m, NotchRecord& r, int n) {
  const ProfileRecord& g = m.girder;
  const bool top = m.wheel_on_bottom_flange == 0;
  const bool crane_bottom = m.crane_runway_present && !top;
  if (g.rolled) {
    r.dsigma_x_rd = 160;
    Refer(r, " 8.1(2)");
    r.flags |= kNotchPlainCategory | kNotchMeanStress;
    if (Is_Any(n, {4, 5, 14, 15})) {
      r.dtau_rd = 100;
      Refer(r, " 8.1(6)");
    }
    if (top && Is_Any(n, {4, 15})) {
      r.dsigma_z_rd = 160;
      Refer(r, " 8.10(1)");
      r.flags |= kNotchWheelStresses;
    }
    // The bottom flange under an underslung crane: its root (6, mirrored 13) and the points
    // beside it carry the transverse bending stress.
    if (crane_bottom && Is_Any(n, {6, 7, 12, 13})) {
      r.dsigma_y_rd = r.dsigma_x_rd;
      r.flags |= kNotchWheelStresses;
      if (n == 6 || n == 13) r.flags |= kNotchLocalFlangeA;
    }
    if (crane_bottom && Is_Any(n, {5, 14})) {
      r.dsigma_z_rd = 160;
      Refer(r, " 8.10(1)");
      r.flags |= kNotchWheelStresses;
    }
    return;
  }
  if (Is_Any(n, {3, 16, 6, 13})) {
    const double throat = (n == 3 || n == 16) ? g.a_o : g.a_u;
    if (throat > 0.1) {
      r.dtau_rd = 80;
      Refer(r, " 8.5(8)");
      r.flags |= kNotchWeld;
    }
    return;
  }
  if (Is_Any(n, {4, 5, 14, 15})) {
    r.dsigma_x_rd = 100;
    r.dtau_rd = 100;
    Refer(r, " 8.2(7)");
    Refer(r, " 8.1(6)");
    r.flags |= kNotchPlainCategory;
  } else {
    r.dsigma_x_rd = 160;
    Refer(r, " 8.1(1)");
    r.flags |= kNotchPlainCategory | kNotchMeanStress;
  }
  if (top && Is_Any(n, {4, 15})) Weld_Under_Wheel(r, g.full_penetration_top);
  if (crane_bottom && Is_Any(n, {7, 12})) {
    r.dsigma_y_rd = r.dsigma_x_rd;
    r.flags |= kNotchWheelStresses;
  }
  if (crane_bottom && Is_Any(n, {5, 14})) Weld_Under_Wheel(r, g.full_penetration_bottom);
}

void Transverse_Stiffener_Point(const FatigueModel& m, NotchRecord& r, int n) {
  if (Is_Any(n, {2, 3, 8, 9})) {
    r.dtau_rd = 100;
    Refer(r, " 8.1(6)");
    return;
  }
  const double l = m.transverse_stiffener_present
                       ? 2.0 * kRoot2 * m.transverse_weld + m.transverse_stiffener.t_w
                       : 0.0;
  r.dsigma_x_rd = l < 50.001 ? 80 : 71;
  Refer(r, " 8.4(7)");
  r.flags |= kNotchPlainCategory;
}

void Crane_Runway_Point(const FatigueModel& m, NotchRecord& r, int n) {
  const CraneRunway& c = m.crane_runway;
  if (m.wheel_on_bottom_flange) {
    r.dsigma_x_rd = m.girder.rolled ? 160 : 125;
    Refer(r, m.girder.rolled ? " 8.1(2)" : " 8.1(5)");
    r.dsigma_y_rd = r.dsigma_x_rd;
    r.flags |= kNotchPlainCategory | kNotchWheelStresses | kNotchMeanStress;
    return;
  }
  if (c.fixing == 0) {
    r.dsigma_x_rd = 90;
    r.dtau_rd = 100;
    Refer(r, " 8.1(11)");
    Refer(r, " 8.1(15)");
    r.flags |= kNotchPlainCategory | kNotchWheelStresses | kNotchBolt | kNotchMeanStress;
    return;
  }
  if (c.connection != kRailShearFixed) return;
  if (n == 0 || n == 2) {
    if (c.weld_throat > 0.1) {
      r.dsigma_z_rd = 40;
      r.dtau_rd = 80;
      Refer(r, " 8.5(3)*");
      Refer(r, " 8.5(8)");
      r.raised = 1.0;
      r.flags |= kNotchWeld | kNotchWheelStresses;
    }
    return;
  }
  r.flags |= kNotchPlainCategory | kNotchWheelStresses;
  if (c.fixing == 1) {
    r.dsigma_x_rd = 100;
    Refer(r, " 8.2(7)");
    return;
  }
  double l = c.weld_throat * kRoot2 + m.girder.t_fo;
  if (!m.girder.rolled) l += m.girder.a_o;
  const double t = c.foot_width;
  r.dsigma_x_rd = Length_Category(l, t, 1);
  Refer(r, l > 300.001 && t > 30.001 ? " 8.5(6)" : " 8.5(1)");
}

void Plate_Point(const FatigueModel& m, NotchRecord& r, int n) {
  const double t_p = m.plate_thickness;
  const double t_o = m.girder.t_fo;
  auto root = [&r](double a) {
    if (a <= 0.001) return;
    r.dsigma_x_rd = 36;
    Refer(r, " 8.5(3)");
    r.flags |= kNotchWeld;
  };
  auto toe = [&](double a) {
    if (a <= 0.001) return;
    r.dsigma_x_rd = Length_Category(a * kRoot2 + t_p, t_o, 0);
    Refer(r, " 8.5(1)");
    r.flags |= kNotchPlainCategory;
  };
  switch (n) {
    case 0: case 2: root(m.weld_top); return;
    case 1: case 3: toe(m.weld_top); return;
    case 4: case 6: root(m.weld_bottom); return;
    case 5: case 7: toe(m.weld_bottom); return;
    case 8:
      if (m.weld_web > 0.001) {
        r.dsigma_x_rd = 36;
        r.dtau_rd = 80;
        Refer(r, " 8.5(3) 8.5(8)");
        r.flags |= kNotchWeld;
      }
      return;
    case 9:
      if (m.weld_web > 0.001) {
        r.dtau_rd = 100;
        Refer(r, " 8.2(5)");
        r.flags |= kNotchPlainCategory;
      }
      return;
    default:
      break;
  }
  if (n % 2 == 0) {  // the bolt of a row
    r.dsigma_x_rd = 50;
    r.dtau_rd = 100;
    Refer(r, " 8.1(14)");
    Refer(r, " 8.1(15)");
    r.flags |= kNotchBolt;
  } else {  // the plate beside it
    r.flags |= kNotchPlainCategory | kNotchMeanStress;
    r.dsigma_x_rd = m.gross_section ? 90 : 50;
    Refer(r, m.gross_section ? " 8.1(10)" : " 8.1(13)");
  }
}

}  // namespace

double Length_Category(double l, double t, int rail_weld) {
  if (l < 50.001) return 80;
  if (l < 80.001) return 71;
  if (l < 100.001) return 63;
  if (l < 120.001) return 56;
  if (t < 20.001) return 56;
  if (l < 200.001) return 50;
  if (t < 30.001) return 50;
  if (l < 300.001) return 45;
  if (t < 50.001) return rail_weld ? 40 : 45;
  return rail_weld ? 36 : 40;
}

int Assign_Detail_Categories(FatigueModel* model) {
  if (model == nullptr) return 1;
  FatigueModel& m = *model;
  for (NotchRecord& r : m.notches) {
    r.dsigma_x_rd = r.dsigma_y_rd = r.dsigma_z_rd = r.dtau_rd = 0.0;
    r.raised = 0.0;
    r.flags &= ~kClearedFlags;
  }
  if (!Is_Profile_Group(4, m.girder.type)) return 0;
  const int count = m.notch_count < kNotchPointsMax ? m.notch_count : kNotchPointsMax;
  int run_start = 0;
  for (int i = 0; i < count; ++i) {
    NotchRecord& r = m.notches[i];
    if (i == 0 || m.notches[i - 1].kind != r.kind) run_start = i;
    const int n = i - run_start;
    if (r.kind < 0 || r.kind > 4) continue;
    r.reference[0] = '\0';
    switch (r.kind) {
      case 0: Girder_Point(m, r, n); break;
      case 1: Transverse_Stiffener_Point(m, r, n); break;
      case 2:
        r.dsigma_x_rd = 100;
        Refer(r, " 8.2(7)");
        r.flags |= kNotchPlainCategory;
        if (m.girder.rolled) {
          r.dtau_rd = 100;
          Refer(r, " 8.1(6)");
        }
        break;
      case 3: Crane_Runway_Point(m, r, n); break;
      case 4: Plate_Point(m, r, n); break;
      default: break;
    }
  }
  for (NotchRecord& r : m.notches) {
    if (r.dsigma_z_rd > 0.1 && r.raised != 0.0) r.flags |= kNotchRaisedZCategory;
  }
  return 0;
}
