/*
 * Lays out the points of a girder cross-section at which fatigue is checked and gives them the
 * resistances of their detail categories. Generate collects the coordinates source by source, from
 * the bare girder to the end plate. Setup_Notch_Points writes them into the position, lets the
 * fatigue model assign the categories, reads the model's points back and carries over the user's
 * settings by matching positions. The order in which points are added is part of the contract,
 * because Governing_Points_Only picks them by their number within a kind.
 */
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <vector>

#include "details/ermued/fatigue_check.h"
#include "details/ermued/fatigue_model.h"
#include "position/position_record.h"
#include "sections/stiffener_foot.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
const double kRoot2 = std::sqrt(2.0);

// y runs across from the web axis, z down from the girder's top edge. The kind tells the source: 0
// girder, 1 transverse stiffener, 2 longitudinal stiffener, 3 crane runway, 4 end plate.
struct GeneratedPoint {
  int kind, flags;
  double y, z;
};

class Generator {
 public:
  void Add(int kind, int flags, double y, double z) { points_.push_back({kind, flags, y, z}); }
  // The last n points mirrored to the other side of the web, in reverse order.
  void Mirror_Last(int n) {
    // The end is fixed before the loop, since push_back lengthens the vector while it runs.
    // Starting from ten points with n = 10, places 10 to 19 receive points 9 to 0, so point i has
    // its mirror at 19 - i. n must not exceed the number of points.
    const std::size_t end = points_.size();
    for (std::size_t k = end; k > end - static_cast<std::size_t>(n); --k) {
      GeneratedPoint p = points_[k - 1];
      p.y = -p.y;
      points_.push_back(p);
    }
  }
  const std::vector<GeneratedPoint>& points() const { return points_; }

 private:
  std::vector<GeneratedPoint> points_;
};

// Adds ten points down the negative side and then their mirrors. The rolled and the welded
// branches add one point apiece, so the numbers used by Governing_Points_Only hold for both.
void Girder_Points(const ProfileRecord& g, Generator& out) {
  double c_o = 0, c_u = 0, c_3 = 0, c_4 = 0;
  Profile_Corner_Sizes(&g, &c_o, &c_u, &c_3, &c_4);
  const double b_o = g.b_fo, t_o = g.t_fo, b_u = g.b_fu, t_u = g.t_fu, h = g.h, t_w = g.t_w;
  out.Add(0, kNotchTopFlange, -b_o / 2, 0);
  // Without a corner size this point and the next fall together on the flange corner, which keeps
  // the count at ten. With b_o = 200, t_o = 15 and c_3 = 3 they are (-100, 12) and (-97, 15).
  out.Add(0, kNotchTopFlange, -b_o / 2, c_3 <= 0.01 ? t_o : t_o - c_3);
  out.Add(0, kNotchTopFlange, c_3 <= 0.01 ? -b_o / 2 : c_3 - b_o / 2, t_o);
  if (g.rolled) {
    out.Add(0, kNotchTopFlange, -t_w / 2 - c_o, t_o);
  } else {
    out.Add(0, kNotchWeb, -t_w / 2, t_o);
  }
  out.Add(0, kNotchWeb, -t_w / 2, t_o + c_o);
  out.Add(0, kNotchWeb, -t_w / 2, h - t_u - c_u);
  if (g.rolled) {
    out.Add(0, kNotchBottomFlange, -t_w / 2 - c_u, h - t_u);
  } else {
    out.Add(0, kNotchWeb, -t_w / 2, h - t_u);
  }
  out.Add(0, kNotchBottomFlange, c_4 <= 0.01 ? -b_u / 2 : c_4 - b_u / 2, h - t_u);
  out.Add(0, kNotchBottomFlange, -b_u / 2, c_4 <= 0.01 ? h - t_u : h - t_u + c_4);
  out.Add(0, kNotchBottomFlange, -b_u / 2, h);
  out.Mirror_Last(10);
}

void Transverse_Stiffener_Points(const DetailsPosition& p, Generator& out) {
  const ProfileRecord& g = p.girder;
  const ProfileRecord& s = p.transverse_section;
  double b_s = (s.type == kUProfile || s.type == kCProfile) ? s.b_fo : s.h;
  if (s.type == kAngle || s.type == kTProfile || s.type == kHalfIProfile) b_s -= s.t_fo;
  const double cut = p.transverse_cut_out;
  // A cut-out above 0.1 sets the distance from the web corner; otherwise the root radius or the
  // weld leg does, e.g. a_o = 5 gives 7.07.
  const double c = cut > 0.1 ? cut : g.rolled ? g.r : g.a_o * kRoot2;
  const double c_b = cut > 0.1 ? cut : g.rolled ? g.r_bottom : g.a_u * kRoot2;
  const double t_w = g.t_w, t_o = g.t_fo, h = g.h, t_u = g.t_fu;
  out.Add(1, kNotchTopFlange, -(t_w / 2 + b_s), t_o);
  out.Add(1, kNotchTopFlange, -(t_w / 2 + c), t_o);
  out.Add(1, kNotchWeb, -t_w / 2, t_o + c);
  out.Add(1, kNotchWeb, -t_w / 2, h - t_u - c_b);
  out.Add(1, kNotchBottomFlange, -(t_w / 2 + c), h - t_u);
  out.Add(1, kNotchBottomFlange, -(t_w / 2 + b_s), h - t_u);
  out.Mirror_Last(6);
}

void Longitudinal_Stiffener_Points(const DetailsPosition& p, Generator& out) {
  const StiffenerGroup& group = p.stiffener_groups[0];
  const ProfileRecord& s = group.section;
  const double t_w = p.girder.t_w;
  // w is the thickness at the weld and d the depth over the outer faces; a flat stiffener has both
  // equal.
  double w = s.t_w, d = s.t_w, alpha = 0.0;
  if (s.type == kUProfile || s.type == kCProfile) {
    w = s.t_fo;
    d = s.h;
  } else if (s.type == kTrapezoid) {
    double t_h = 0.0;
    Trapezoid_Stiffener_Geometry(&s, t_w, &alpha, &t_h, nullptr, nullptr);
    w = t_h;
    d = s.b_fu;
  }
  const double a = group.further_value;
  // Half the thickness plus the throat projected over half the corner angle. A flat stiffener has
  // alpha = 0, so w = 10 and a = 4 give 5 + 5.66 = 10.66, and its toes lie that far above and
  // below z.
  const double toe = w / 2 + a / std::cos((alpha + kPi / 2) / 2);
  auto side = [&](double y) {
    for (int i = 0; i < group.count; ++i) {
      const double z = group.first_distance + i * group.spacing;
      out.Add(2, kNotchWeb, y, z - (d - w) / 2 - toe);
      out.Add(2, kNotchWeb, y, z + (d - w) / 2 + toe);
    }
  };
  // Side 0 is the negative y face, 1 the positive one and 2 both.
  if (group.side == 0 || group.side == 2) side(-t_w / 2);
  if (group.side == 1 || group.side == 2) side(t_w / 2);
}

void Crane_Runway_Points(const DetailsPosition& p, Generator& out) {
  const ProfileRecord& g = p.girder;
  const CraneRunway& c = p.crane_runway;
  const double b_r = c.foot_width, a_w = c.weld_throat, e_s = c.bolt_edge_distance;
  // Loads on the bottom flange take precedence over the rail. A rail that is neither shear-fixed
  // nor has fixing 0 adds no points.
  if (p.transverse_loads.bottom_flange) {
    const double e = p.transverse_loads.n_y;
    out.Add(3, kNotchBottomFlange, e - g.b_fu / 2, g.h - g.t_fu);
    out.Add(3, kNotchBottomFlange, g.b_fu / 2 - e, g.h - g.t_fu);
  } else if (c.connection == kRailShearFixed && c.fixing == 0) {
    out.Add(3, kNotchTopFlange, e_s - b_r / 2, 0);
    out.Add(3, kNotchTopFlange, b_r / 2 - e_s, 0);
  } else if (c.connection == kRailShearFixed) {
    out.Add(3, kNotchTopFlange, -b_r / 2, 0);
    out.Add(3, kNotchTopFlange, -(b_r / 2 + a_w * kRoot2), 0);
    out.Add(3, kNotchTopFlange, b_r / 2, 0);
    out.Add(3, kNotchTopFlange, b_r / 2 + a_w * kRoot2, 0);
  } else if (c.fixing == 0) {
    out.Add(3, kNotchTopFlange, -b_r / 2 - e_s, 0);
    out.Add(3, kNotchTopFlange, b_r / 2 + e_s, 0);
  }
}

void Plate_Points(const DetailsPosition& p, Generator& out) {
  const ProfileRecord& g = p.girder;
  const FatigueEndPlate& d = p.end_plate;
  const double a_o = d.weld_top, a_u = d.weld_bottom, a_w = d.weld_web;
  const double b_o = g.b_fo, t_o = g.t_fo, b_u = g.b_fu, t_u = g.t_fu, h = g.h;
  // The weld points come in pairs: one on the face of the flange or web, the next a weld leg
  // further out.
  out.Add(4, kNotchTopFlange, 0, 0);
  out.Add(4, kNotchTopFlange, 0, -a_o * kRoot2);
  out.Add(4, kNotchTopFlange, b_o / 4, t_o);
  out.Add(4, kNotchTopFlange, b_o / 4, t_o + a_o * kRoot2);
  const double y_u = d.bottom_point ? b_u / 4 : 0.0;
  out.Add(4, kNotchBottomFlange, y_u, h);
  out.Add(4, kNotchBottomFlange, y_u, h + a_u * kRoot2);
  out.Add(4, kNotchBottomFlange, b_u / 4, h - t_u);
  out.Add(4, kNotchBottomFlange, b_u / 4, h - t_u - a_u * kRoot2);
  out.Add(4, kNotchWeb, g.t_w / 2, h / 2);
  out.Add(4, kNotchWeb, g.t_w / 2 + a_w * kRoot2, h / 2);
  if (!d.bolted) return;
  double z = d.row_reference - d.first_row_offset;
  const double y = d.plate.b / 2 - d.edge_distance;
  for (int r = 0; r < d.row_count; ++r) {
    out.Add(4, kNotchOnPlate, y, z);  // the bolt
    out.Add(4, kNotchOnPlate, y, z);  // the plate beside it
    // The index is bounded here because Required_Notch_Points arrives without the row limit that
    // Setup_Notch_Points checks first.
    if (r < kBoltRowsMax) z += d.row_spacings[r];
  }
}

std::vector<GeneratedPoint> Generate(const DetailsPosition& p) {
  Generator out;
  if (!Is_Profile_Group(4, p.girder.type)) return {};
  // Points of one kind must stay together in one run, as Run_Start and Switch_On number them from
  // the start of that run.
  Girder_Points(p.girder, out);
  if (p.transverse_stiffeners) Transverse_Stiffener_Points(p, out);
  if (p.longitudinal_stiffeners && p.stiffener_groups[0].count >= 1) {
    Longitudinal_Stiffener_Points(p, out);
  }
  if (p.crane_runway_flag) Crane_Runway_Points(p, out);
  if (p.end_plate.detail) Plate_Points(p, out);
  return out.points();
}

// The first run of points of the kind: its start, or -1.
int Run_Start(const FatigueParams& f, int kind) {
  for (int i = 0; i < f.count; ++i) {
    if (f.points[i].kind == kind) return i;
  }
  return -1;
}

void Switch_On(FatigueParams& f, int kind, std::initializer_list<int> numbers) {
  const int start = Run_Start(f, kind);
  if (start < 0) return;
  for (int n : numbers) {
    // The test of the kind keeps a number past the end of a short run from switching on a point of
    // the next kind.
    const int i = start + n;
    if (i < f.count && f.points[i].kind == kind) f.points[i].switched_on = 1;
  }
}

void Governing_Points_Only(DetailsPosition& p) {
  FatigueParams& f = p.fatigue;
  // Starts from nothing, so the user's switches restored before this call are overridden.
  // Longitudinal stiffener points, kind 2, stay off.
  for (int i = 0; i < f.count; ++i) f.points[i].switched_on = 0;
  const bool rolled = p.girder.rolled != 0;
  const bool plate = p.end_plate.detail != 0;
  const bool crane = p.crane_runway_flag != 0;
  // The four outer flange corners: 0 and 19 at the top, 9 and 10 at the bottom. The pairs below
  // add up to 19 as well, a point and its mirror; 4 and 5 are the upper and lower ends of the web.
  Switch_On(f, 0, {0, 9, 10, 19});
  if (!p.transverse_loads.bottom_flange) {
    Switch_On(f, 0, {4, 15});
    if (!rolled) Switch_On(f, 0, {3, 16});
    if (plate) Switch_On(f, 0, {5, 14});
  } else {
    Switch_On(f, 0, {5, 14});
    if (plate) Switch_On(f, 0, {4, 15});
    if (rolled && crane) Switch_On(f, 0, {6, 7, 12, 13});
    if (!rolled) {
      Switch_On(f, 0, {6, 13});
      if (crane) Switch_On(f, 0, {7, 12});
    }
  }
  if (!crane) Switch_On(f, 1, {0, 2, 5, 6, 9, 11});
  for (int i = 0; i < f.count; ++i) {
    if (f.points[i].kind == 3 || f.points[i].kind == 4) f.points[i].switched_on = 1;
  }
}

}  // namespace

// Gives the uncapped count, so a caller can compare it with kNotchPointsMax, beyond which
// Setup_Notch_Points fails.
int Required_Notch_Points(const DetailsPosition* position) {
  if (position == nullptr) return 0;
  return static_cast<int>(Generate(*position).size());
}

int Setup_Notch_Points(DetailsPosition* position) {
  if (position == nullptr) return 1;
  DetailsPosition& p = *position;
  FatigueParams& f = p.fatigue;
  // Too many points or bolt rows: the set-up fails and leaves the points as they are.
  if (p.end_plate.detail && p.end_plate.bolted && p.end_plate.row_count > kBoltRowsMax) return 1;
  const std::vector<GeneratedPoint> generated = Generate(p);
  if (generated.size() > static_cast<std::size_t>(kNotchPointsMax)) return 1;

  // The user's settings of the present points.
  const int old_count = f.count < 0 ? 0 : f.count > kNotchPointsMax ? kNotchPointsMax : f.count;
  // Copied by value, because the array is reset below. The clamped count keeps the copy inside the
  // array.
  std::vector<NotchPoint> remembered(f.points, f.points + old_count);

  for (NotchPoint& point : f.points) Init_Notch_Point(&point);
  f.count = static_cast<int>(generated.size());
  for (int i = 0; i < f.count; ++i) {
    f.points[i].kind = generated[i].kind;
    f.points[i].flags = generated[i].flags;
    f.points[i].y_f = generated[i].y;
    f.points[i].z_f = generated[i].z;
  }
  int result = 0;
  const auto model = std::make_unique<FatigueModel>();
  // A failure is reported at the end, but the points are still rewritten from what the model
  // holds.
  if (Build_Fatigue_Model(&p, model.get()) != 0 || Assign_Detail_Categories(model.get()) != 0) {
    result = 1;
  }

  for (NotchPoint& point : f.points) Init_Notch_Point(&point);
  f.count = model->notch_count;
  for (int i = 0; i < f.count; ++i) {
    const NotchRecord& r = model->notches[i];
    NotchPoint& point = f.points[i];
    point.flags = r.flags;
    point.y_f = r.y_f;
    point.z_f = r.z_f;
    point.kind = r.kind;
    point.dsigma_x_rd = r.dsigma_x_rd;
    point.dsigma_y_rd = r.dsigma_y_rd;
    point.dsigma_z_rd = r.dsigma_z_rd;
    point.dtau_rd = r.dtau_rd;
    std::snprintf(point.reference, sizeof point.reference, "%s", r.reference);
  }

  for (int i = 0; i < f.count; ++i) {
    NotchPoint& point = f.points[i];
    const NotchPoint* match = nullptr;
    for (const NotchPoint& old : remembered) {
      // Kind is left out of the match, so points marked -1 by an earlier setup still find their
      // settings. A point that moved by more than 0.001 counts as new.
      if (std::fabs(old.y_f - point.y_f) <= 0.001 && std::fabs(old.z_f - point.z_f) <= 0.001 &&
          old.flags == point.flags) {
        match = &old;
        break;
      }
    }
    if (f.standard_categories) {
      if (match) point.switched_on = match->switched_on;
    } else {
      // Must be read before dsigma_y_rd is overwritten below.
      const bool lateral = point.dsigma_y_rd > 0.001;
      if (match) {
        point.switched_on = match->switched_on;
        point.dsigma_x_rd = match->dsigma_x_rd;
        point.dsigma_z_rd = match->dsigma_z_rd;
        point.dtau_rd = match->dtau_rd;
      } else {
        point.dsigma_x_rd = point.dsigma_z_rd = point.dtau_rd = 0.0;
      }
      // The lateral resistance follows the user's longitudinal one where the categories take
      // them alike.
      point.dsigma_y_rd = lateral ? point.dsigma_x_rd : 0.0;
      point.reference[0] = '\0';
    }
    point.utilisation = 0.0;
  }
  if (f.governing_points_only) Governing_Points_Only(p);

  for (int i = 0; i < f.count; ++i) {
    NotchPoint& point = f.points[i];
    // Points on the side not wanted keep their place and get kind -1. This comes last because
    // Governing_Points_Only needs the true kinds; points on the web axis stay for either side.
    if ((f.side == 1 && point.y_f > 0.001) || (f.side == 2 && point.y_f < -0.001)) point.kind = -1;
  }
  return result;
}
