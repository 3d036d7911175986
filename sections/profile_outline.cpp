#include "sections/profile_outline.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "sectionlib/thin_walled/section_model.h"
#include "sections/profile_library_internal.h"
#include "sections/stiffener_foot.h"

namespace {

constexpr double kRoot2 = 1.4142135623730951;
constexpr double kPi = 3.14159265358979323846;
constexpr int kCircleChords = 32;

struct Point {
  double y = 0.0, z = 0.0;
};

// Corner-size slots of LineParams: A-left, A-right, B-left, B-right.
enum Slot { kALeft = 5, kARight = 6, kBLeft = 7, kBRight = 8 };

// Which coordinate of a point a plate segment compares.
enum Axis { kAlongY, kAlongZ };

bool Is_I_Like(int type) { return Is_Profile_Group(4, type) != 0; }

// The engine model under construction, with the coordinates of its nodes (by id) and the stress
// points that the plate segments claim.
struct Builder {
  int next_node = 1;
  int next_line = 1;
  std::vector<Point> nodes{Point{}};  // index = node id; id 0 unused
  int point_count = 0;
  SectionStressPoint* points = nullptr;
  LineParams params;  // scratch, nine zeros between lines

  int Node(double y, double z) {
    const int id = next_node++;
    nodes.push_back(Point{y, z});
    Add_Section_Node(id, 0.1 * y, 0.1 * z);
    return id;
  }
  const Point& At(int id) const { return nodes[static_cast<std::size_t>(id)]; }
};

// Corner sizes of one line as (slot, size) pairs.
struct Corners {
  std::pair<Slot, double> v[4];
  int n = 0;
  Corners() = default;
  Corners(std::initializer_list<std::pair<Slot, double>> list) {
    for (const auto& c : list) v[n++] = c;
  }
  Corners& operator+=(const Corners& other) {
    for (int i = 0; i < other.n; ++i) v[n++] = other.v[i];
    return *this;
  }
};

// Adds a line of type 0; all nine values go in mm and are converted to cm here.
void _Add_Line_Mm(int id, int node_a, int node_b, const LineParams& mm) {
  LineParams cm;
  for (int i = 0; i < 9; ++i) cm.value[i] = 0.1 * mm.value[i];
  Add_Section_Line(id, 0, node_a, node_b, &cm);
}

// One line of thickness t with the corner sizes given as (slot, size) pairs; the scratch
// parameters are cleared again afterwards.
int Line(Builder& b, int node_a, int node_b, double t, const Corners& corners = {}) {
  const int id = b.next_line++;
  b.params.value[0] = b.params.value[1] = t;
  for (int i = 0; i < corners.n; ++i) b.params.value[corners.v[i].first] = corners.v[i].second;
  _Add_Line_Mm(id, node_a, node_b, b.params);
  for (double& v : b.params.value) v = 0.0;
  return id;
}

// Gives the line to every active point of the plate flag whose coordinate lies in [a, b] (in
// either order); a later line overrides an earlier one.
void Claim_Points(Builder& b, int line_id, std::int32_t flag, Axis axis, double a, double c) {
  for (int i = 0; i < b.point_count; ++i) {
    SectionStressPoint& p = b.points[i];
    if (p.kind < 0 || (p.flags & flag) == 0) continue;
    const double x = axis == kAlongY ? p.y : p.z;
    if ((c - x) * (x - a) > -0.001) p.line_id = line_id;
  }
}

// A flange with sloped inner faces (rolled IPN and UPN): the thickness grows by slope percent
// of the distance from the tip, t_ref being the thickness at the distance u_ref.
struct SlopedFlange {
  double t_ref, u_ref, slope;
  double Thickness(double u) const { return t_ref + slope / 100.0 * (u - u_ref); }
};

// Its node at the distance u from the tip (at y): on the middle of the thickness there, the
// outer face lying at z_outer and the flange growing towards `inward` (+1 or -1).
int Sloped_Node(Builder& b, const SlopedFlange& f, double y, double u, double z_outer,
                int inward) {
  return b.Node(y, z_outer + inward * f.Thickness(u) / 2);
}

// The flange as four straight pieces from the tip node to the web node, each of the thickness at
// its middle; the corners go to the tip of the first and the web end of the last piece.
void Sloped_Flange(Builder& b, const SlopedFlange& f, int tip, int web, double z_outer,
                   int inward, const Corners& tip_corners, const Corners& web_corners,
                   std::int32_t flag) {
  constexpr int kPieces = 4;
  const double y_tip = b.At(tip).y, y_web = b.At(web).y, length = std::fabs(y_web - y_tip);
  int from = tip;
  for (int k = 0; k < kPieces; ++k) {
    const double f0 = static_cast<double>(k) / kPieces, f1 = static_cast<double>(k + 1) / kPieces;
    const double y0 = y_tip + f0 * (y_web - y_tip), y1 = y_tip + f1 * (y_web - y_tip);
    const int to = k + 1 < kPieces ? Sloped_Node(b, f, y1, f1 * length, z_outer, inward) : web;
    Corners corners;
    if (k == 0) corners += tip_corners;
    if (k + 1 == kPieces) corners += web_corners;
    const int id = Line(b, from, to, f.Thickness((f0 + f1) / 2 * length), corners);
    Claim_Points(b, id, flag, kAlongY, y0, y1);
    from = to;
  }
}

// The round types: chords of a circle, searched from chord 1 upwards; the first hit wins, and the
// first point of the list on chord 1 is given chord 32 (both meet at node 1).
void Claim_Circle_Points(Builder& b, const Point* ring) {
  for (int i = 0; i < b.point_count; ++i) {
    SectionStressPoint& p = b.points[i];
    if (p.kind < 0 || (p.flags & kPointWeb) == 0) continue;
    for (int k = 0; k < kCircleChords; ++k) {
      const Point& a = ring[k];
      const Point& c = ring[(k + 1) % kCircleChords];
      if ((c.y - p.y) * (p.y - a.y) > -0.001 && (c.z - p.z) * (p.z - a.z) > -0.001) {
        p.line_id = k + 1;
        if (i == 0 && k == 0) p.line_id = kCircleChords;
        break;
      }
    }
  }
}

void Build_Circle(Builder& b, double radius, double t) {
  Point ring[kCircleChords];
  for (int k = 0; k < kCircleChords; ++k) {
    ring[k] = Point{radius * std::sin(k * kPi / 16.0), radius * std::cos(k * kPi / 16.0)};
    b.Node(ring[k].y, ring[k].z);
  }
  for (int k = 1; k <= kCircleChords; ++k) Line(b, k, k % kCircleChords + 1, t);
  Claim_Circle_Points(b, ring);
}

// ---------------------------------------------------------------------------------------------
// Stiffeners standing on a plate

// The corner sizes of a stiffener profile: its welds as leg lengths a·√2, or its radii.
struct StiffenerCorners {
  double s1, s2, s3;
};
StiffenerCorners Stiffener_Corners(const ProfileRecord& s) {
  if (s.rolled) return {s.r, s.r_bottom, s.r_2};
  return {s.a_o * kRoot2, s.a_u * kRoot2, 0.0};
}

bool Two_Feet(int type) { return type == kCProfile || type == kUProfile || type == kTrapezoid; }

// Half the distance between the two feet of a channel or trapezoid on a plate of thickness t_p.
double Foot_Half_Distance(const ProfileRecord& s, double t_p) {
  if (s.type == kTrapezoid) {
    double w = 0.0;
    Trapezoid_Stiffener_Geometry(&s, t_p, nullptr, nullptr, nullptr, &w);
    return w;
  }
  return (s.h - s.t_fo) / 2.0;
}

// The slot of a corner at one end of a line on the side towards `toward` (a direction).
Slot Side_Slot(const Point& from, const Point& to, const Point& toward, bool at_a) {
  const double ey = to.y - from.y, ez = to.z - from.z;
  // left normal (-e_z, e_y)
  const bool left = (-ez) * toward.y + ey * toward.z > 0.0;
  if (at_a) return left ? kALeft : kARight;
  return left ? kBLeft : kBRight;
}

Point Plus(const Point& p, const Point& v, double f) { return Point{p.y + f * v.y, p.z + f * v.z}; }

// One stiffener profile standing on a plate of thickness t_p at the attach node; (y0, z0) is the
// attach point, for two-foot stiffeners the centre between the feet (the feet are the attach node
// and the node before it). Orientation 0: the plate runs along z; 1: along y. The stiffener
// points to n = (−d, 0) or (0, d).
void _Add_Stiffener_Outline(Builder& b, const ProfileRecord* stiffener, double t_p, int attach,
                            double y0, double z0, int d, int orientation) {
  if (b.next_node < 0 || b.next_line < 0 || attach < 0 || !stiffener) return;
  const ProfileRecord& s = *stiffener;
  const Point n = orientation == 0 ? Point{-static_cast<double>(d), 0.0} : Point{0.0, 1.0 * d};
  const Point u = orientation == 0 ? Point{0.0, 1.0} : Point{1.0 * d, 0.0};
  const Point minus_n{-n.y, -n.z};
  const Point P{y0, z0};
  const StiffenerCorners c = Stiffener_Corners(s);
  switch (s.type) {
    case kFlatBar: {
      const int tip = b.Node(P.y + n.y * (t_p / 2 + s.h), P.z + n.z * (t_p / 2 + s.h));
      Line(b, attach, tip, s.t_w);
      break;
    }
    case kAngle: {
      const Point hp = Plus(P, n, t_p / 2 + s.h - s.t_fo / 2);
      const Point ep = Plus(hp, u, s.b_fo - s.t_w / 2);
      const int h_id = b.Node(hp.y, hp.z);
      const int e_id = b.Node(ep.y, ep.z);
      Line(b, attach, h_id, s.t_w, {{Side_Slot(P, hp, u, false), c.s1}});
      const Slot at_a = Side_Slot(hp, ep, minus_n, true);
      const Slot at_b = Side_Slot(hp, ep, minus_n, false);
      Line(b, h_id, e_id, s.t_fo, {{at_a, c.s1}, {at_b, c.s3}});
      break;
    }
    case kTProfile:
    case kHalfIProfile: {
      const Point fp = Plus(P, n, t_p / 2 + s.h - s.t_fo / 2);
      const int f_id = b.Node(fp.y, fp.z);
      const Point tips[2] = {Plus(fp, u, s.b_fo / 2), Plus(fp, u, -s.b_fo / 2)};
      const int tip_ids[2] = {b.Node(tips[0].y, tips[0].z), b.Node(tips[1].y, tips[1].z)};
      Line(b, attach, f_id, s.t_w, {{kBLeft, c.s1}, {kBRight, c.s1}});
      for (int k = 0; k < 2; ++k) {
        Line(b, tip_ids[k], f_id, s.t_fo,
             {{Side_Slot(tips[k], fp, minus_n, true), c.s3},
              {Side_Slot(tips[k], fp, minus_n, false), c.s1}});
      }
      break;
    }
    case kCProfile:
    case kUProfile: {
      const int f1 = attach - 1, f2 = attach;
      const double offset = t_p / 2 + s.b_fo - s.t_fo / 2;
      const Point q2 = Plus(b.At(f2), n, offset);
      const Point q1 = Plus(b.At(f1), n, offset);
      const int q2_id = b.Node(q2.y, q2.z);
      const int q1_id = b.Node(q1.y, q1.z);
      const Point to_q1{q1.y - q2.y, q1.z - q2.z};
      const Point to_q2{-to_q1.y, -to_q1.z};
      Line(b, f2, q2_id, s.t_fo, {{Side_Slot(b.At(f2), q2, to_q1, false), c.s1}});
      Line(b, q2_id, q1_id, s.t_w,
           {{Side_Slot(q2, q1, minus_n, true), c.s1}, {Side_Slot(q2, q1, minus_n, false), c.s1}});
      Line(b, q1_id, f1, s.t_fo, {{Side_Slot(q1, b.At(f1), to_q2, true), c.s1}});
      break;
    }
    case kTrapezoid: {
      const int f1 = attach - 1, f2 = attach;
      double w = 0.0, tan_alpha = 0.0, alpha = 0.0;
      Trapezoid_Stiffener_Geometry(&s, t_p, &alpha, nullptr, nullptr, &w);
      tan_alpha = std::tan(alpha);
      const double a = t_p / 2 + s.h - s.t_fo / 2;
      const Point top = Plus(P, n, a);
      auto toward = [&](int foot) {
        const Point& f = b.At(foot);
        const double dy = f.y - P.y, dz = f.z - P.z;
        const double len = std::hypot(dy, dz);
        return len > 0.0 ? Point{dy / len, dz / len} : Point{};
      };
      const Point b2 = Plus(top, toward(f2), w - a * tan_alpha);
      const Point b1 = Plus(top, toward(f1), w - a * tan_alpha);
      const int b2_id = b.Node(b2.y, b2.z);
      const int b1_id = b.Node(b1.y, b1.z);
      Line(b, f2, b2_id, s.t_w);
      if (orientation == 0)
        Line(b, b2_id, b1_id, s.t_fo, {{kALeft, c.s2}});
      else
        Line(b, b2_id, b1_id, s.t_fo);
      Line(b, b1_id, f1, s.t_w);
      break;
    }
    default:
      break;
  }
}

// ---------------------------------------------------------------------------------------------
// Plate runs with stiffeners and gaps

// One plate carrying a row: u is the coordinate along the run, point(u) the plate's centre line
// there. The run goes from u_start (node start_id, or a new node when 0) to u_end (node end_id,
// or a new node when 0).
struct Run {
  std::function<Point(double)> point;
  double u_start = 0.0, u_end = 0.0;
  int start_id = 0, end_id = 0;
  double t = 0.0;
  double reference = 0.0;  // u of the stiffener positions' origin
  Corners start_corners, end_corners;
  int orientation = 0;
  int direction = 0;
  int both_sides = 0;  // web rows of side 2: a second stiffener to the other side
  std::int32_t flag = 0;
  Axis axis = kAlongZ;
  double claim_start = 0.0, claim_end = 0.0;  // bounds of the first and last segment's claim
};

// Builds the run; gives the id of its end node.
int Build_Run(Builder& b, const Run& r, const StiffenerRow* row, const GapRow* gap) {
  const int count = row ? std::max(0, std::min(row->count, kStiffenerRowMax)) : 0;
  int current = r.start_id ? r.start_id : [&] {
    const Point p = r.point(r.u_start);
    return b.Node(p.y, p.z);
  }();
  bool first_segment = true;
  auto coordinate = [&](int id) { return r.axis == kAlongY ? b.At(id).y : b.At(id).z; };
  auto segment = [&](int to, bool last) {
    Corners corners;
    if (first_segment) corners += r.start_corners;
    if (last) corners += r.end_corners;
    const int id = Line(b, current, to, r.t, corners);
    const double a = first_segment ? r.claim_start : coordinate(current);
    const double c = last ? r.claim_end : coordinate(to);
    Claim_Points(b, id, r.flag, r.axis, a, c);
    first_segment = false;
    current = to;
  };
  double position = r.reference;
  for (int i = 0; i <= count; ++i) {
    if (gap && gap->gap_width[i] > 0.001) {
      const double near_u = gap->gap_centre[i] - gap->gap_width[i] / 2.0;
      const double far_u = gap->gap_centre[i] + gap->gap_width[i] / 2.0;
      const Point pn = r.point(near_u);
      segment(b.Node(pn.y, pn.z), false);
      const Point pf = r.point(far_u);
      current = b.Node(pf.y, pf.z);
    }
    if (i == count) break;
    position += row->positions[i];
    const ProfileRecord& s = row->profile;
    const Point centre = r.point(position);
    int attach = 0;
    if (Two_Feet(s.type)) {
      const double half = Foot_Half_Distance(s, r.t);
      const Point f1 = r.point(position - half);
      const Point f2 = r.point(position + half);
      segment(b.Node(f1.y, f1.z), false);
      segment(b.Node(f2.y, f2.z), false);
      attach = current;
    } else {
      segment(b.Node(centre.y, centre.z), false);
      attach = current;
    }
    _Add_Stiffener_Outline(b, &s, r.t, attach, centre.y, centre.z, r.direction, r.orientation);
    if (r.both_sides)
      _Add_Stiffener_Outline(b, &s, r.t, attach, centre.y, centre.z, -r.direction, r.orientation);
  }
  int end = r.end_id;
  if (!end) {
    const Point p = r.point(r.u_end);
    end = b.Node(p.y, p.z);
  }
  segment(end, true);
  return end;
}

}  // namespace

namespace {

struct CornerSizes {
  double c1 = 0, c2 = 0, c3 = 0, c4 = 0;
};

CornerSizes Main_Corners(const ProfileRecord& p) {
  CornerSizes c;
  if (p.rolled) Profile_Corner_Sizes(&p, &c.c1, &c.c2, &c.c3, &c.c4);
  return c;
}

const StiffenerRow* Row(const StiffenerRow* rows, int k) { return rows ? &rows[k] : nullptr; }
const GapRow* Gap(const GapRow* gaps, int k) { return gaps ? &gaps[k] : nullptr; }

void Build_Flat_Bar(Builder& b, const ProfileRecord& p, const StiffenerRow* rows,
                    const GapRow* gaps) {
  if (!rows && !gaps) {
    b.Node(0.0, 0.0);
    b.Node(0.0, p.h);
    const int id = Line(b, 1, 2, p.t_w);
    Claim_Points(b, id, kPointWeb, kAlongZ, 0.0, p.h);
    return;
  }
  Run r;
  r.point = [](double u) { return Point{0.0, u}; };
  r.u_start = 0.0;
  r.u_end = p.h;
  r.t = p.t_w;
  r.orientation = 0;
  r.direction = -1;
  r.flag = kPointWeb;
  r.axis = kAlongZ;
  r.claim_start = 0.0;
  r.claim_end = p.h;
  Build_Run(b, r, Row(rows, 0), Gap(gaps, 0));
}

void Build_Angle(Builder& b, const ProfileRecord& p, int mirror) {
  const CornerSizes c = Main_Corners(p);
  const double s = mirror ? -1.0 : 1.0;
  b.Node(s * (p.b_fo - p.t_w) / 2, 0.0);
  b.Node(s * -p.b_fo / 2, p.h - p.t_fo / 2);
  b.Node(s * (p.b_fo - p.t_w) / 2, p.h - p.t_fo / 2);
  int leg, web;
  if (!mirror) {
    leg = Line(b, 2, 3, p.t_fo, {{kARight, c.c4}, {kBRight, c.c1}});
    web = Line(b, 1, 3, p.t_w, {{kALeft, c.c3}, {kBLeft, c.c1}});
  } else {
    leg = Line(b, 2, 3, p.t_fo, {{kALeft, c.c4}, {kBLeft, c.c1}});
    web = Line(b, 1, 3, p.t_w, {{kARight, c.c3}, {kBRight, c.c1}});
  }
  Claim_Points(b, leg, kPointBottomFlange, kAlongY, s * -p.b_fo / 2, s * (p.b_fo - p.t_w) / 2);
  Claim_Points(b, web, kPointWeb, kAlongZ, 0.0, p.h - p.t_fo / 2);
}

void Build_I_Like(Builder& b, const ProfileRecord& p, const StiffenerRow* rows,
                  const GapRow* gaps) {
  const CornerSizes c = Main_Corners(p);
  const double z_top = p.t_fo / 2, z_bottom = p.h - p.t_fu / 2;
  const double slope = rows || gaps ? 0.0 : _Library_Flange_Slope(&p);
  if (slope > 0.0) {
    // t_f is given at the middle of each flange half's length to the web's centre line. The
    // tips keep the table's toe radius, which the profile check clears for I-types: with sloped
    // flanges it takes a tenth off I_z.
    const SlopedFlange top{p.t_fo, p.b_fo / 4, slope}, bottom{p.t_fu, p.b_fu / 4, slope};
    const double toe = std::max(0.0, 10.0 * _Library_Table_Entry(&p)->values[26]);
    const double c3 = p.rolled ? toe : c.c3, c4 = p.rolled ? toe : c.c4;
    Sloped_Node(b, top, p.b_fo / 2, 0.0, 0.0, +1);
    Sloped_Node(b, top, 0.0, p.b_fo / 2, 0.0, +1);
    Sloped_Node(b, top, -p.b_fo / 2, 0.0, 0.0, +1);
    Sloped_Node(b, bottom, p.b_fu / 2, 0.0, p.h, -1);
    Sloped_Node(b, bottom, 0.0, p.b_fu / 2, p.h, -1);
    Sloped_Node(b, bottom, -p.b_fu / 2, 0.0, p.h, -1);
    Sloped_Flange(b, top, 1, 2, 0.0, +1, {{kARight, c3}}, {{kBRight, c.c1}}, kPointTopFlange);
    Sloped_Flange(b, top, 3, 2, 0.0, +1, {{kALeft, c3}}, {{kBLeft, c.c1}}, kPointTopFlange);
    Sloped_Flange(b, bottom, 4, 5, p.h, -1, {{kALeft, c4}}, {{kBLeft, c.c2}},
                  kPointBottomFlange);
    Sloped_Flange(b, bottom, 6, 5, p.h, -1, {{kARight, c4}}, {{kBRight, c.c2}},
                  kPointBottomFlange);
    Claim_Points(b,
                 Line(b, 2, 5, p.t_w,
                      {{kALeft, c.c1}, {kARight, c.c1}, {kBLeft, c.c2}, {kBRight, c.c2}}),
                 kPointWeb, kAlongZ, p.t_fo, p.h - p.t_fu);
    return;
  }
  if (!rows && !gaps) {
    b.Node(p.b_fo / 2, z_top);
    b.Node(0.0, z_top);
    b.Node(-p.b_fo / 2, z_top);
    b.Node(p.b_fu / 2, z_bottom);
    b.Node(0.0, z_bottom);
    b.Node(-p.b_fu / 2, z_bottom);
    Claim_Points(b, Line(b, 1, 2, p.t_fo, {{kARight, c.c3}, {kBRight, c.c1}}), kPointTopFlange,
                 kAlongY, 0.0, p.b_fo / 2);
    Claim_Points(b, Line(b, 3, 2, p.t_fo, {{kALeft, c.c3}, {kBLeft, c.c1}}), kPointTopFlange,
                 kAlongY, -p.b_fo / 2, 0.0);
    Claim_Points(b, Line(b, 4, 5, p.t_fu, {{kALeft, c.c4}, {kBLeft, c.c2}}), kPointBottomFlange,
                 kAlongY, 0.0, p.b_fu / 2);
    Claim_Points(b, Line(b, 6, 5, p.t_fu, {{kARight, c.c4}, {kBRight, c.c2}}),
                 kPointBottomFlange, kAlongY, -p.b_fu / 2, 0.0);
    Claim_Points(b,
                 Line(b, 2, 5, p.t_w,
                      {{kALeft, c.c1}, {kARight, c.c1}, {kBLeft, c.c2}, {kBRight, c.c2}}),
                 kPointWeb, kAlongZ, p.t_fo, p.h - p.t_fu);
    return;
  }
  // Flange halves: from the tip inwards to the web junction; the left half mirrors the right.
  auto flange = [&](double width, double z, double t, int row, int direction, std::int32_t flag,
                    const Corners& right_tip, const Corners& right_root, const Corners& left_tip,
                    const Corners& left_root, int junction) {
    Run r;
    r.u_start = 0.0;
    r.u_end = width / 2;
    r.t = t;
    r.orientation = 1;
    r.direction = direction;
    r.flag = flag;
    r.axis = kAlongY;
    r.point = [width, z](double u) { return Point{width / 2 - u, z}; };
    r.start_corners = right_tip;
    r.end_corners = right_root;
    r.claim_start = width / 2;
    r.claim_end = 0.0;
    r.end_id = junction;
    junction = Build_Run(b, r, Row(rows, row), Gap(gaps, row));
    r.point = [width, z](double u) { return Point{-width / 2 + u, z}; };
    r.start_corners = left_tip;
    r.end_corners = left_root;
    r.claim_start = -width / 2;
    r.end_id = junction;
    Build_Run(b, r, Row(rows, row), Gap(gaps, row));
    return junction;
  };
  const int top = flange(p.b_fo, z_top, p.t_fo, 1, +1, kPointTopFlange, {{kARight, c.c3}},
                         {{kBRight, c.c1}}, {{kALeft, c.c3}}, {{kBLeft, c.c1}}, 0);
  const int bottom = flange(p.b_fu, z_bottom, p.t_fu, 2, -1, kPointBottomFlange,
                            {{kALeft, c.c4}}, {{kBLeft, c.c2}}, {{kARight, c.c4}},
                            {{kBRight, c.c2}}, 0);
  const StiffenerRow* web_row = Row(rows, 0);
  Run r;
  r.point = [](double u) { return Point{0.0, u}; };
  r.u_start = z_top;
  r.u_end = z_bottom;
  r.start_id = top;
  r.end_id = bottom;
  r.t = p.t_w;
  r.reference = p.t_fo;
  r.start_corners = {{kALeft, c.c1}, {kARight, c.c1}};
  r.end_corners = {{kBLeft, c.c2}, {kBRight, c.c2}};
  r.orientation = 0;
  const int side = web_row ? web_row->side : 0;
  r.direction = side == 1 ? +1 : -1;
  r.both_sides = side == 2;
  r.flag = kPointWeb;
  r.axis = kAlongZ;
  r.claim_start = p.t_fo;
  r.claim_end = p.h - p.t_fu;
  Build_Run(b, r, web_row, Gap(gaps, 0));
}

void Build_Channel(Builder& b, const ProfileRecord& p, const CornerSizes& c) {
  const double slope = _Library_Flange_Slope(&p);
  if (slope > 0.0) {
    // t_f is given halfway along the flange, or for the deeper channels (5 % slope) at the
    // middle of its length to the web's centre line.
    const double length = p.b_fo - p.t_w / 2;
    const SlopedFlange f{p.t_fo, p.h > 300.0 ? length / 2 : p.b_fo / 2, slope};
    Sloped_Node(b, f, -p.b_fo / 2, 0.0, 0.0, +1);
    Sloped_Node(b, f, (p.b_fo - p.t_w) / 2, length, 0.0, +1);
    Sloped_Node(b, f, -p.b_fo / 2, 0.0, p.h, -1);
    Sloped_Node(b, f, (p.b_fo - p.t_w) / 2, length, p.h, -1);
    Sloped_Flange(b, f, 1, 2, 0.0, +1, {{kALeft, c.c3}}, {{kBLeft, c.c1}}, kPointTopFlange);
    Sloped_Flange(b, f, 3, 4, p.h, -1, {{kARight, c.c3}}, {{kBRight, c.c1}},
                  kPointBottomFlange);
    Claim_Points(b, Line(b, 2, 4, p.t_w, {{kALeft, c.c1}, {kBLeft, c.c1}}), kPointWeb, kAlongZ,
                 p.t_fo, p.h - p.t_fo);
    return;
  }
  b.Node(-p.b_fo / 2, p.t_fo / 2);
  b.Node((p.b_fo - p.t_w) / 2, p.t_fo / 2);
  b.Node(-p.b_fo / 2, p.h - p.t_fo / 2);
  b.Node((p.b_fo - p.t_w) / 2, p.h - p.t_fo / 2);
  const double y_a = -p.b_fo / 2, y_b = (p.b_fo - p.t_w) / 2;
  Claim_Points(b, Line(b, 1, 2, p.t_fo, {{kALeft, c.c3}, {kBLeft, c.c1}}), kPointTopFlange,
               kAlongY, y_a, y_b);
  Claim_Points(b, Line(b, 3, 4, p.t_fo, {{kARight, c.c3}, {kBRight, c.c1}}), kPointBottomFlange,
               kAlongY, y_a, y_b);
  Claim_Points(b, Line(b, 2, 4, p.t_w, {{kALeft, c.c1}, {kBLeft, c.c1}}), kPointWeb, kAlongZ,
               p.t_fo, p.h - p.t_fo);
}

void Build_Rectangular_Hollow(Builder& b, const ProfileRecord& p, const CornerSizes& c) {
  const double y = (p.b_fo - p.t_w) / 2;
  b.Node(y, p.t_fo / 2);
  b.Node(-y, p.t_fo / 2);
  b.Node(y, p.h - p.t_fo / 2);
  b.Node(-y, p.h - p.t_fo / 2);
  const Corners outer_left{{kALeft, c.c1}, {kARight, c.c3}, {kBLeft, c.c1}, {kBRight, c.c3}};
  const Corners outer_right{{kALeft, c.c3}, {kARight, c.c1}, {kBLeft, c.c3}, {kBRight, c.c1}};
  Claim_Points(b, Line(b, 1, 2, p.t_fo, outer_left), kPointTopFlange, kAlongY, -y, y);
  Claim_Points(b, Line(b, 3, 4, p.t_fo, outer_right), kPointBottomFlange, kAlongY, -y, y);
  Claim_Points(b, Line(b, 1, 3, p.t_w, outer_right), kPointWeb, kAlongZ, p.t_fo / 2,
               p.h - p.t_fo / 2);
  Line(b, 2, 4, p.t_w, outer_left);
}

void Build_Tee(Builder& b, const ProfileRecord& p, const CornerSizes& c) {
  b.Node(p.b_fo / 2, p.t_fo / 2);
  b.Node(0.0, p.t_fo / 2);
  b.Node(-p.b_fo / 2, p.t_fo / 2);
  b.Node(0.0, p.h);
  Claim_Points(b, Line(b, 1, 2, p.t_fo, {{kARight, c.c3}, {kBRight, c.c1}}), kPointTopFlange,
               kAlongY, 0.0, p.b_fo / 2);
  Claim_Points(b, Line(b, 2, 3, p.t_fo, {{kARight, c.c1}, {kBRight, c.c3}}), kPointTopFlange,
               kAlongY, -p.b_fo / 2, 0.0);
  Claim_Points(b, Line(b, 2, 4, p.t_w, {{kALeft, c.c1}, {kARight, c.c1}}), kPointWeb, kAlongZ,
               p.t_fo, p.h);
}

void Build_Z(Builder& b, const ProfileRecord& p, const CornerSizes& c) {
  b.Node(p.b_fo / 2, p.t_fo / 2);
  b.Node(0.0, p.t_fo / 2);
  b.Node(-p.b_fo / 2, p.h - p.t_fo / 2);
  b.Node(0.0, p.h - p.t_fo / 2);
  Claim_Points(b, Line(b, 1, 2, p.t_fo, {{kARight, c.c3}, {kBRight, c.c1}}), kPointTopFlange,
               kAlongY, 0.0, p.b_fo / 2);
  Claim_Points(b, Line(b, 3, 4, p.t_fo, {{kARight, c.c3}, {kBRight, c.c1}}), kPointBottomFlange,
               kAlongY, -p.b_fo / 2, 0.0);
  Claim_Points(b, Line(b, 2, 4, p.t_w, {{kARight, c.c1}, {kBLeft, c.c1}}), kPointWeb, kAlongZ,
               p.t_fo / 2, p.h - p.t_fo / 2);
}

void Build_Box_Girder(Builder& b, const ProfileRecord& p, const StiffenerRow* rows,
                      const GapRow* gaps) {
  const bool runs = rows || gaps;
  // One flange: overhang tip, web junctions (right first), overhang tip; the part between the
  // webs is a run when rows or gaps are given.
  auto flange = [&](double width, double overhang, double z, double t, int row, int direction,
                    std::int32_t flag, int* right, int* left) {
    int current = 0;
    if (overhang > 0.001) current = b.Node(width / 2 + overhang, z);
    *right = b.Node((width - p.t_w) / 2, z);
    if (current) Line(b, current, *right, t);
    if (runs) {
      Run r;
      r.point = [width, z](double u) { return Point{width / 2 - u, z}; };
      r.u_start = p.t_w / 2;
      r.u_end = width - p.t_w / 2;
      r.start_id = *right;
      r.t = t;
      r.reference = p.t_w;
      r.orientation = 1;
      r.direction = direction;
      r.flag = flag;
      r.axis = kAlongY;
      r.claim_start = (width - p.t_w) / 2;
      r.claim_end = -(width - p.t_w) / 2;
      *left = Build_Run(b, r, Row(rows, row), Gap(gaps, row));
    } else {
      *left = b.Node(-(width - p.t_w) / 2, z);
      Line(b, *right, *left, t);
    }
    if (overhang > 0.001) Line(b, *left, b.Node(-width / 2 - overhang, z), t);
  };
  int top_right, top_left, bottom_right, bottom_left;
  flange(p.b_fo, p.b_uo, p.t_fo / 2, p.t_fo, 1, +1, kPointTopFlange, &top_right, &top_left);
  flange(p.b_fu, p.b_uu, p.h - p.t_fu / 2, p.t_fu, 2, -1, kPointBottomFlange, &bottom_right,
         &bottom_left);
  for (int side = 0; side < 2; ++side) {
    const int top = side == 0 ? top_right : top_left;
    const int bottom = side == 0 ? bottom_right : bottom_left;
    if (!runs) {
      Line(b, top, bottom, p.t_w);
      continue;
    }
    const double s = side == 0 ? 1.0 : -1.0;
    const double h = p.h;
    const double y_top = (p.b_fo - p.t_w) / 2, spread = (p.b_fu - p.b_fo) / 2;
    Run r;
    r.point = [s, h, y_top, spread](double u) { return Point{s * (y_top + spread * u / h), u}; };
    r.u_start = p.t_fo / 2;
    r.u_end = p.h - p.t_fu / 2;
    r.start_id = top;
    r.end_id = bottom;
    r.t = p.t_w;
    r.reference = p.t_fo;
    r.orientation = 0;
    r.direction = side == 0 ? +1 : -1;
    r.flag = kPointWeb;
    r.axis = kAlongZ;
    r.claim_start = p.t_fo;
    r.claim_end = p.h - p.t_fu;
    Build_Run(b, r, Row(rows, 0), Gap(gaps, 0));
  }
}

void Build_Trapezoid(Builder& b, const ProfileRecord& p) {
  const double alpha = Web_Inclination_Angle(&p);
  const double t_h = p.t_w / std::cos(alpha);
  const double w = (p.b_fu - t_h) / 2;
  const double top = w - (p.h - p.t_fo / 2) * std::tan(alpha);
  b.Node(w, p.h);
  b.Node(-w, p.h);
  b.Node(-top, p.t_fo / 2);
  b.Node(top, p.t_fo / 2);
  Line(b, 2, 3, p.t_w);
  Line(b, 3, 4, p.t_fo);
  Line(b, 4, 1, p.t_w);
}

}  // namespace

void Build_Profile_Outline(const ProfileRecord* profile, const StiffenerRow* rows,
                           const GapRow* gaps, int mirror, int point_count,
                           SectionStressPoint* points) {
  if (!profile || profile->source == kProfileDescriptor) return;
  Reset_Section_Model();
  Builder b;
  b.point_count = points ? point_count : 0;
  b.points = points;
  const ProfileRecord& p = *profile;
  const CornerSizes c = Main_Corners(p);
  switch (p.type) {
    case kFlatBar:
      Build_Flat_Bar(b, p, rows, gaps);
      break;
    case kRoundBar:
      Build_Circle(b, p.h / 4, p.h / 2);
      break;
    case kAngle:
      Build_Angle(b, p, mirror);
      break;
    case kCProfile:
    case kUProfile:
      Build_Channel(b, p, c);
      break;
    case kRectangularHollow:
      Build_Rectangular_Hollow(b, p, c);
      break;
    case kTube:
      Build_Circle(b, (p.h - p.t_w) / 2, p.t_w);
      break;
    case kTProfile:
    case kHalfIProfile:
      Build_Tee(b, p, c);
      break;
    case kZProfile:
      Build_Z(b, p, c);
      break;
    case kBoxGirder:
      Build_Box_Girder(b, p, rows, gaps);
      break;
    case kTrapezoid:
      Build_Trapezoid(b, p);
      break;
    default:
      if (Is_I_Like(p.type)) Build_I_Like(b, p, rows, gaps);
      break;
  }
}
