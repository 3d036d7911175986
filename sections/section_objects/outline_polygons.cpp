#include "sections/section_objects/outline_polygons.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "sectionlib/thin_walled/section_computation.h"
#include "sectionlib/thin_walled/section_model.h"
#include "platform/zuzivazevu/terminal_text.h"

namespace {

using Contour = std::vector<OutlinePoint>;

struct Group {
  std::vector<Contour> contours;  // the outer contour, then the holes
  double outer_area = 0;
  double area = 0;  // net: the outer area plus the negative hole areas
};

struct Polygons {
  std::vector<Contour> table;         // side polylines, or the model polygons being entered
  std::vector<double> polygon_areas;  // signed area of each closed model polygon
  std::vector<Group> groups;
  double total_area = 0;
  double y_min = 0, y_max = 0, z_min = 0, z_max = 0;
  int current = 0;  // model polygon being entered (1 .. count); negative once closed
  int mode = 0;
};

Polygons& State() {
  static Polygons polygons;
  return polygons;
}

constexpr double kPi = 3.141592654;
constexpr double kHalfPi = 1.570796327;
constexpr double kJoinDistance2 = 1e-6;
constexpr double kDuplicateDistance2 = 1e-10;
constexpr double kMidpointMarker = 1;

double Distance2(const OutlinePoint& a, const OutlinePoint& b) {
  return (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z);
}

bool In_Use(const OutlinePiece& piece) {
  return (piece.flags & kOutlinePieceValid) != 0 && (piece.flags & kOutlinePieceEmpty) == 0;
}

// The signed area of a closed contour: the polygon through its points and the circular segments
// of its arc edges.
double Contour_Area(const Contour& c) {
  const std::size_t n = c.size();
  if (n < 2) return 0;
  double twice = 0, arcs = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const OutlinePoint& p = c[i];
    const OutlinePoint& q = c[(i + 1) % n];
    twice += p.y * q.z - q.y * p.z;
    if (p.rise != 0 && i + 1 < n) arcs += Arc_Segment_Area(p.y, p.z, q.y, q.z, p.rise);
  }
  return twice / 2 + arcs;
}

// The points of a contour without the closing point that repeats the first.
int Open_Count(const Contour& c) { return c.size() > 1 ? static_cast<int>(c.size()) - 1 : static_cast<int>(c.size()); }

void Take_Extents(const std::vector<Contour>& contours) {
  Polygons& s = State();
  bool first = true;
  for (const Contour& c : contours)
    for (const OutlinePoint& p : c) {
      if (first) {
        s.y_min = s.y_max = p.y;
        s.z_min = s.z_max = p.z;
        first = false;
      }
      s.y_min = std::min(s.y_min, p.y);
      s.y_max = std::max(s.y_max, p.y);
      s.z_min = std::min(s.z_min, p.z);
      s.z_max = std::max(s.z_max, p.z);
    }
}

// Outer contours (positive area) become groups in contour order; each negative contour joins the
// group of the smallest outer contour that holds its first point (the innermost), or none.
void Group_Contours(std::vector<Contour>& contours, const std::vector<double>& areas) {
  Polygons& s = State();
  s.groups.clear();
  s.total_area = 0;
  std::vector<std::size_t> outer_of_group;
  for (std::size_t i = 0; i < contours.size(); ++i) {
    if (!(areas[i] > 0)) continue;
    Group g;
    g.outer_area = g.area = areas[i];
    g.contours.push_back(contours[i]);
    s.groups.push_back(std::move(g));
    s.total_area += areas[i];
  }
  for (std::size_t i = 0; i < contours.size(); ++i) {
    if (!(areas[i] < 0) || contours[i].empty()) continue;
    Group* home = nullptr;
    for (Group& g : s.groups) {
      const Contour& outer = g.contours[0];
      if (!Point_In_Contour(outer.data(), static_cast<int>(outer.size()), contours[i][0].y,
                            contours[i][0].z))
        continue;
      if (!home || g.outer_area < home->outer_area) home = &g;
    }
    if (!home) continue;
    home->contours.push_back(contours[i]);
    home->area += areas[i];
    s.total_area += areas[i];
  }
}

const Contour* Contour_At(int group, int contour) {
  const Polygons& s = State();
  if (group < 0 || group >= static_cast<int>(s.groups.size())) return nullptr;
  const Group& g = s.groups[static_cast<std::size_t>(group)];
  if (contour < 0 || contour >= static_cast<int>(g.contours.size())) return nullptr;
  return &g.contours[static_cast<std::size_t>(contour)];
}

// --- Joining the side polylines -----------------------------------------------------------

// The direction in which a line leaves the node at its end A (side 0) or B (side 1): toward its
// other node, or along the arc's tangent there. A rise bulges the arc to the left of A -> B for
// a positive value, so the tangent at A turns from the chord by 2·atan(2f/L) toward that side.
double Leaving_Angle(const SectionObject& object, const SectionObjectLine& line, int side) {
  const SectionObjectNode& a = object.nodes[line.node_a];
  const SectionObjectNode& b = object.nodes[line.node_b];
  double dy = b.y - a.y, dz = b.z - a.z;
  const double length = std::hypot(dy, dz);
  double turn = 0;
  if (line.rise != 0 && length > 0) turn = 2 * std::atan(2 * line.rise / length);
  if (side == 1) {
    dy = -dy;
    dz = -dz;
    turn = -turn;
  }
  const double c = std::cos(turn), s = std::sin(turn);
  return std::atan2(s * dy + c * dz, c * dy - s * dz);
}

struct LineEnd {
  int line, side;
  double angle;
};

// The polyline that follows polyline `current` at the node where it ends: the next line end in
// ascending order of the leaving angles after the current line's own end.
int Next_Polyline(const SectionObject& object, int current) {
  const int line = current / 2, side = current % 2;
  const SectionObjectLine& l = object.lines[line];
  const int node = side == 0 ? l.node_b : l.node_a;
  const int own_side = side == 0 ? 1 : 0;
  std::vector<LineEnd> ends;
  for (int i = 0; i < object.line_count; ++i) {
    const SectionObjectLine& o = object.lines[i];
    if (o.node_a == node) ends.push_back({i, 0, Leaving_Angle(object, o, 0)});
    if (o.node_b == node) ends.push_back({i, 1, Leaving_Angle(object, o, 1)});
  }
  for (std::size_t i = 0; i + 1 < ends.size(); ++i)
    for (std::size_t j = i + 1; j < ends.size(); ++j)
      if (ends[j].angle < ends[i].angle) std::swap(ends[i], ends[j]);
  for (std::size_t i = 0; i < ends.size(); ++i)
    if (ends[i].line == line && ends[i].side == own_side) {
      const LineEnd& next = ends[(i + 1) % ends.size()];
      return 2 * next.line + next.side;
    }
  return -1;
}

// Turns every midpoint marker M between P and N into the rise of P: the signed distance of M
// from the chord P -> N, positive to its left.
void Markers_To_Arcs(Contour& c) {
  Contour out;
  for (std::size_t i = 0; i < c.size(); ++i) {
    if (c[i].rise == kMidpointMarker && !out.empty() && i + 1 < c.size()) {
      OutlinePoint& p = out.back();
      const OutlinePoint& m = c[i];
      const OutlinePoint& n = c[i + 1];
      const double dy = n.y - p.y, dz = n.z - p.z, chord = std::hypot(dy, dz);
      p.rise = chord > 0 ? ((m.z - p.z) * dy - (m.y - p.y) * dz) / chord : 0;
      continue;
    }
    out.push_back(c[i]);
  }
  c.swap(out);
}

// --- Arcs of model polygons -----------------------------------------------------------------

// The n intermediate points of the arc edge P -> N of rise f, at equal angle steps on a circle
// whose radius is enlarged so that the chords keep about the arc's area.
void Subdivide_Arc(const OutlinePoint& p, const OutlinePoint& n, double f, double per_degree,
                   Contour& out) {
  const double dy = n.y - p.y, dz = n.z - p.z, chord = std::hypot(dy, dz);
  if (chord <= 0) return;
  const double theta = 4 * std::atan(2 * std::fabs(f) / chord);
  const double degrees = theta * 180 / 3.14159265358979323846;
  const int count = std::max(1L, std::lround(degrees * per_degree + 1));
  const double phi = theta / (count + 1);
  const double radius = (chord * chord / 4 + f * f) / (2 * std::fabs(f));
  const double enlarged = radius * (1 + (phi / std::sin(phi) - 1) / 2);
  // The unit normal toward the bulge: left of P -> N for a positive rise.
  const double sign = f > 0 ? 1 : -1;
  const double ny = -dz / chord * sign, nz = dy / chord * sign;
  const double my = (p.y + n.y) / 2 + ny * std::fabs(f), mz = (p.z + n.z) / 2 + nz * std::fabs(f);
  const double cy = my - ny * radius, cz = mz - nz * radius;
  const double start = std::atan2(p.z - cz, p.y - cy);
  // Turning from P toward the arc's midpoint: counterclockwise when the cross product is positive.
  const double cross = (p.y - cy) * (mz - cz) - (p.z - cz) * (my - cy);
  const double step = cross >= 0 ? phi : -phi;
  for (int k = 1; k <= count; ++k) {
    const double a = start + k * step;
    out.push_back({cy + enlarged * std::cos(a), cz + enlarged * std::sin(a), 0});
  }
}

// --- The member model -----------------------------------------------------------------------

struct Frame {
  double a[3], u[3], w[3];
};

// The unit normal (z_{j+1} - z_j, y_j - y_{j+1}) of the edge from p to q; zero for an edge of no
// length.
void Edge_Normal(const OutlinePoint& p, const OutlinePoint& q, double& ny, double& nz) {
  ny = q.z - p.z;
  nz = p.y - q.y;
  const double length = std::hypot(ny, nz);
  if (length > 0) {
    ny /= length;
    nz /= length;
  } else {
    ny = nz = 0;
  }
}

void Position(const double base[3], const Frame& f, const OutlinePoint& p, double out[3]) {
  for (int i = 0; i < 3; ++i) out[i] = base[i] + 0.01 * (p.y * f.u[i] + p.z * f.w[i]);
}

void Write_Vertex(std::FILE* out, int flag, const double at[3], const double normal[3]) {
  std::fprintf(out, " %d %.5f %.5f %.5f %.5f %.5f %.5f\n", flag, at[0], at[1], at[2], normal[0],
               normal[1], normal[2]);
}

void Write_Walls(std::FILE* out, const Frame& f, int colour, const double start[3],
                 const double end[3]) {
  static constexpr double kZero[3] = {0, 0, 0};
  for (const Group& g : State().groups)
    for (const Contour& c : g.contours)
      for (int j = 0; j < Open_Count(c) && c.size() > 1; ++j) {
        const OutlinePoint& p = c[static_cast<std::size_t>(j)];
        const OutlinePoint& q = c[static_cast<std::size_t>(j + 1)];
        double ny, nz;
        Edge_Normal(p, q, ny, nz);
        std::fprintf(out, "4 %d 1\n", colour);
        std::fprintf(out, "%.5f %.5f %.5f\n", 0.01 * (ny * f.u[0] + nz * f.w[0]),
                     0.01 * (ny * f.u[1] + nz * f.w[1]), 0.01 * (ny * f.u[2] + nz * f.w[2]));
        double at[3];
        Position(start, f, p, at);
        Write_Vertex(out, 0, at, kZero);
        Position(start, f, q, at);
        Write_Vertex(out, 0, at, kZero);
        Position(end, f, q, at);
        Write_Vertex(out, 0, at, kZero);
        Position(end, f, p, at);
        Write_Vertex(out, 0, at, kZero);
      }
}

// One cap per group at `base`, facing `facing` (-1 the start, +1 the end): one polygon that
// visits every hole through a bridge from and back to the outer contour's first point.
void Write_Caps(std::FILE* out, const Frame& f, int colour, const double base[3], int facing) {
  static constexpr double kZero[3] = {0, 0, 0};
  constexpr double kC = 0.70710678118654752;
  auto vertex = [&](const Contour& c, int j, int flag) {
    const OutlinePoint& p = c[static_cast<std::size_t>(j)];
    double ny, nz;
    Edge_Normal(p, c[static_cast<std::size_t>(j + 1)], ny, nz);
    double at[3], normal[3];
    Position(base, f, p, at);
    for (int i = 0; i < 3; ++i)
      normal[i] = 0.01 * kC * (ny * f.u[i] + nz * f.w[i] + facing * f.a[i]);
    Write_Vertex(out, flag, at, normal);
  };
  auto repeated = [&](const Contour& c, int flag) {
    double at[3];
    Position(base, f, c[0], at);
    Write_Vertex(out, flag, at, kZero);
  };
  for (const Group& g : State().groups) {
    const Contour& outer = g.contours[0];
    if (outer.size() < 2) continue;
    const int holes = static_cast<int>(g.contours.size()) - 1;
    int vertices = 0;
    for (const Contour& c : g.contours) vertices += Open_Count(c);
    if (holes > 0) vertices += 2 * holes + 1;
    std::fprintf(out, "%d %d 0\n", vertices, colour);
    std::fprintf(out, "%.5f %.5f %.5f\n", 0.01 * facing * f.a[0], 0.01 * facing * f.a[1],
                 0.01 * facing * f.a[2]);
    for (int j = 0; j < Open_Count(outer); ++j) vertex(outer, j, 1);
    if (holes == 0) continue;
    repeated(outer, 0);
    for (std::size_t h = 1; h < g.contours.size(); ++h) {
      const Contour& hole = g.contours[h];
      if (hole.size() < 2) continue;
      for (int j = 0; j < Open_Count(hole); ++j) vertex(hole, j, j == 0 ? 999 : 1);
      repeated(hole, 0);
      repeated(outer, 999);
    }
  }
}

}  // namespace

// --- From a section object --------------------------------------------------------------------

int Trace_Line_Sides(SectionObject* object, int mode) {
  Polygons& s = State();
  s.table.clear();
  if (!object) return 0;
  Evaluate_Section_Object(object);
  SectionResult result;
  if (!Get_Section_Result(&result)) return 0;
  s.table.assign(2 * static_cast<std::size_t>(object->line_count), Contour{});
  for (int i = 0; i < object->line_count; ++i) {
    const OutlinePiece* pieces = Get_Line_Outline(i);
    if (!pieces) continue;
    // Pieces 0 and 5 are the end faces at A and B: the first side runs over pieces 1 to 4, the
    // second over 6 to 9.
    for (int p = 0; p < 10; ++p) {
      const OutlinePiece& piece = pieces[p];
      if (!In_Use(piece) || p == 0 || p == 5) continue;
      const std::size_t side = p < 5 ? 0 : 1;
      Contour& polyline = s.table[2 * static_cast<std::size_t>(i) + side];
      int m = 1;
      double step = 0;
      const int k = piece.segments;
      if ((piece.flags & kOutlinePieceArc) != 0 && k > 1) {
        const bool face = p == 2 || p == 7;
        if (mode == 2) {
          m = face ? 6 : 2;
          step = face ? 1.0 / 3 : 1.0;
        } else if (mode == 1) {
          m = face ? 2 * k : k;
          step = face ? 1.0 / k : 2.0 / k;
        } else {
          m = face ? k : 2;
          step = face ? 2.0 / k : 1.0;
        }
      }
      for (int j = 0; j < m; ++j) {
        double y = 0, z = 0;
        Outline_Piece_Point(-1 + j * step, &piece, &y, &z);
        const double rise = mode == 2 && j % 2 == 1 ? kMidpointMarker : 0;
        polyline.push_back({y - result.y_s, z - result.z_s, rise});
      }
    }
  }
  return static_cast<int>(s.table.size());
}

int Link_Outline_Contours(SectionObject* object, int mode) {
  Polygons& s = State();
  s.groups.clear();
  s.total_area = 0;
  if (!object) return 0;
  const int n = static_cast<int>(s.table.size());
  if (n != 2 * object->line_count) return 0;
  std::vector<bool> used(static_cast<std::size_t>(n), false);
  std::vector<Contour> contours;
  for (int start = 0; start < n; ++start) {
    if (used[static_cast<std::size_t>(start)] || s.table[static_cast<std::size_t>(start)].empty())
      continue;
    Contour chain = s.table[static_cast<std::size_t>(start)];
    used[static_cast<std::size_t>(start)] = true;
    int current = start;
    for (int guard = 0; guard < n; ++guard) {
      const int next = Next_Polyline(*object, current);
      if (next < 0 || next == start || used[static_cast<std::size_t>(next)]) break;
      const Contour& polyline = s.table[static_cast<std::size_t>(next)];
      used[static_cast<std::size_t>(next)] = true;
      current = next;
      if (polyline.empty()) continue;
      const bool joins = Distance2(polyline.front(), chain.back()) < kJoinDistance2;
      chain.insert(chain.end(), polyline.begin() + (joins ? 1 : 0), polyline.end());
    }
    if (Distance2(chain.back(), chain.front()) >= kJoinDistance2 || chain.size() == 1)
      chain.push_back({chain.front().y, chain.front().z, 0});
    contours.push_back(std::move(chain));
  }
  for (Contour& c : contours) {
    Contour kept;
    for (const OutlinePoint& p : c)
      if (kept.empty() || Distance2(p, kept.back()) >= kDuplicateDistance2) kept.push_back(p);
    c.swap(kept);
  }
  Take_Extents(contours);
  if (mode == 2)
    for (Contour& c : contours) Markers_To_Arcs(c);
  std::vector<double> areas;
  for (const Contour& c : contours) areas.push_back(Contour_Area(c));
  Group_Contours(contours, areas);
  return static_cast<int>(s.groups.size());
}

int Build_Outline_Polygons(SectionObject* object, int mode) {
  Clear_Outline_Polygons();
  if (!Trace_Line_Sides(object, mode)) return 0;
  return Link_Outline_Contours(object, mode);
}

void Build_Round_Bar_Outline(double d, int mode) {
  Clear_Outline_Polygons();
  Polygons& s = State();
  const int n = mode == 1 ? 60 : mode == 2 ? 2 : 24;
  Contour c;
  for (int i = 0; i < n; ++i) {
    const double theta = i * 2 * 3.14159265358979323846 / n;
    c.push_back({d / 2 * std::cos(theta), d / 2 * std::sin(theta), mode == 2 ? -d / 2 : 0});
  }
  c.push_back({d / 2, 0, 0});
  Group g;
  g.outer_area = g.area = d * d * 0.785398;
  g.contours.push_back(std::move(c));
  s.groups.push_back(std::move(g));
  s.total_area = d * d * 0.785398;
  s.y_min = s.z_min = -d / 2;
  s.y_max = s.z_max = d / 2;
}

// --- Model polygons -----------------------------------------------------------------------------

int Init_Model_Polygons(int count, int mode) {
  Clear_Outline_Polygons();
  Polygons& s = State();
  s.table.assign(static_cast<std::size_t>(std::max(0, count)), Contour{});
  s.polygon_areas.assign(s.table.size(), 0.0);
  s.current = 0;
  s.mode = mode;
  return 1;
}

void Next_Model_Polygon() {
  Polygons& s = State();
  s.current = std::abs(s.current) + 1;
}

void Add_Model_Polygon_Point(double y, double z, double rise) {
  Polygons& s = State();
  if (s.current < 1 || s.current > static_cast<int>(s.table.size())) return;
  s.table[static_cast<std::size_t>(s.current - 1)].push_back({y, z, rise});
}

void Close_Model_Polygon(int orientation) {
  Polygons& s = State();
  if (s.current < 1 || s.current > static_cast<int>(s.table.size())) return;
  const std::size_t index = static_cast<std::size_t>(s.current - 1);
  s.current = -s.current;
  Contour& c = s.table[index];
  if (c.empty()) return;
  c.push_back(c.front());
  double area = Contour_Area(c);
  if ((orientation > 0 && area < 0) || (orientation < 0 && area > 0)) {
    // Reversed: the edge from the new point k is the old edge ending there, its rise negated.
    const std::size_t n = c.size() - 1;
    Contour reversed(c.size());
    for (std::size_t k = 0; k < n; ++k) {
      reversed[k] = c[n - k];
      reversed[k].rise = -c[n - k - 1].rise;
    }
    reversed[n] = reversed[0];
    c.swap(reversed);
    area = -area;
  }
  s.polygon_areas[index] = area;
  if (s.mode == 0 || s.mode == 1) {
    const double per_degree = s.mode == 0 ? 1.0 / 15 : 1.0 / 6;
    Contour straight;
    for (std::size_t i = 0; i < c.size(); ++i) {
      OutlinePoint p = c[i];
      const double rise = p.rise;
      p.rise = 0;
      straight.push_back(p);
      if (rise != 0 && i + 1 < c.size()) Subdivide_Arc(c[i], c[i + 1], rise, per_degree, straight);
    }
    c.swap(straight);
  }
}

int Model_Polygon_Extents() {
  Polygons& s = State();
  Take_Extents(s.table);
  std::vector<double> areas = s.polygon_areas;
  areas.resize(s.table.size(), 0.0);
  Group_Contours(s.table, areas);
  s.table.clear();
  s.polygon_areas.clear();
  return static_cast<int>(s.groups.size());
}

// --- Queries ------------------------------------------------------------------------------------

int Outline_Group_Count() { return static_cast<int>(State().groups.size()); }

int Outline_Group_Hole_Count(int group) {
  const Contour* outer = Contour_At(group, 0);
  if (!outer) return 0;
  return static_cast<int>(State().groups[static_cast<std::size_t>(group)].contours.size()) - 1;
}

int Outline_Contour_Point_Count(int group, int contour) {
  const Contour* c = Contour_At(group, contour);
  return c ? Open_Count(*c) : 0;
}

int Outline_Contour_Point(int group, int contour, int point, double* y, double* z,
                          double* rise) {
  const Contour* c = Contour_At(group, contour);
  if (!c || point < 0 || point >= Open_Count(*c)) return 0;
  const OutlinePoint& p = (*c)[static_cast<std::size_t>(point)];
  if (y) *y = p.y;
  if (z) *z = p.z;
  if (rise) *rise = p.rise;
  return 1;
}

int Contour_First_Point(int group, int contour, double* y, double* z, double* rise) {
  const Contour* c = Contour_At(group, contour);
  if (!c || c->size() < 2) return 0;
  return Outline_Contour_Point(group, contour, 0, y, z, rise);
}

int Outline_Polygon_Extents(double* y_min, double* y_max, double* z_min, double* z_max) {
  const Polygons& s = State();
  if (s.groups.empty()) return 0;
  if (y_min) *y_min = s.y_min;
  if (y_max) *y_max = s.y_max;
  if (z_min) *z_min = s.z_min;
  if (z_max) *z_max = s.z_max;
  return 1;
}

double Outline_Group_Area(int group) {
  if (!Contour_At(group, 0)) return 0;
  return State().groups[static_cast<std::size_t>(group)].area;
}

double Outline_Total_Area() { return State().total_area; }

void Clear_Outline_Polygons() { State() = Polygons{}; }

// --- Writers ------------------------------------------------------------------------------------

void Write_Outline_Polygons_Graphic(std::FILE* print_list, double x1, double y1, double x2,
                                    double y2) {
  const Polygons& s = State();
  if (!print_list || s.groups.empty()) return;
  if (!(s.y_max - s.y_min > 0) || !(s.z_max - s.z_min > 0)) return;
  const double scale = std::min((x2 - x1) / (s.y_max - s.y_min), (y2 - y1) / (s.z_max - s.z_min));
  auto x = [&](const OutlinePoint& p) { return x1 + scale * (s.y_max - p.y); };
  auto y = [&](const OutlinePoint& p) { return y1 + scale * (s.z_max - p.z); };
  std::fprintf(print_list, " 4 2\n");
  for (const Group& g : s.groups)
    for (std::size_t i = 0; i < g.contours.size(); ++i) {
      const Contour& c = g.contours[i];
      const int count = Open_Count(c);
      std::fprintf(print_list, " 61\n%s 59\n%s 60\n 18 %d\n",
                   i == 0 ? " 50 104 156 104\n" : " 50 255 255 255\n",
                   i == 0 ? " 20 33\n" : " 20  0\n", count);
      for (int j = 0; j < count; ++j)
        std::fprintf(print_list, " %f %f\n", x(c[static_cast<std::size_t>(j)]),
                     y(c[static_cast<std::size_t>(j)]));
      std::fprintf(print_list, " 61\n 50 0 0 0\n 60\n");
      for (int j = 0; j < count; ++j) {
        const OutlinePoint& p = c[static_cast<std::size_t>(j)];
        const OutlinePoint& q = c[static_cast<std::size_t>((j + 1) % count)];
        std::fprintf(print_list, "1 %f %f", x(p), y(p));
        std::fprintf(print_list, " %f %f\n", x(q), y(q));
      }
    }
}

void Write_Section_Object_Model(SectionObject* object, std::FILE* model, int colour, int mode,
                                const double start[3], const double end[3],
                                const double frame[9]) {
  if (object) {
    Clear_Outline_Polygons();
    if (!Trace_Line_Sides(object, mode)) {
      Clear_Outline_Polygons();
      return;
    }
    Link_Outline_Contours(object, mode);
  }
  if (!model || !start || !end || !frame) return;
  Frame f;
  for (int i = 0; i < 3; ++i) {
    f.a[i] = frame[i];
    f.u[i] = frame[3 + i];
    f.w[i] = frame[6 + i];
  }
  Write_Walls(model, f, colour, start, end);
  Write_Caps(model, f, colour, start, -1);
  Write_Caps(model, f, colour, end, +1);
}

void Print_Outline_Polygons() {
  Write_Cp850_As_Utf8(stdout, "---------------------------------------------------------\n");
  const Polygons& s = State();
  for (std::size_t i = 0; i < s.table.size(); ++i) {
    const Contour& c = s.table[i];
    if (c.empty()) continue;
    Terminal_Printf(stdout, "TMP POLY %d:\n", static_cast<int>(i));
    for (std::size_t j = 0; j < c.size(); ++j)
      Terminal_Printf(stdout, "    (%2d) -> %7.3f %7.3f s=%f\n", static_cast<int>(j), c[j].y, c[j].z,
                  c[j].rise);
  }
}

// --- Geometry -----------------------------------------------------------------------------------

int Point_In_Contour(const OutlinePoint* contour, int count, double y, double z) {
  if (!contour || count < 1) return 0;
  const double Y = std::trunc(y * 1000), Z = std::trunc(z * 1000);
  for (int i = 0; i < count; ++i)
    if (std::fabs(std::trunc(contour[i].y * 1000) - Y) <= 1 &&
        std::fabs(std::trunc(contour[i].z * 1000) - Z) <= 1)
      return 0;
  const double level = Z + 0.5;
  int crossings = 0;
  for (int i = 0; i < count; ++i) {
    const OutlinePoint& p = contour[i];
    const OutlinePoint& q = contour[(i + 1) % count];
    const double y1 = std::trunc(p.y * 1000), z1 = std::trunc(p.z * 1000);
    const double y2 = std::trunc(q.y * 1000), z2 = std::trunc(q.z * 1000);
    if (!((z1 < level && z2 > level) || (z1 > level && z2 < level))) continue;
    const double crossing = y1 + (level - z1) / (z2 - z1) * (y2 - y1);
    if (crossing < Y) ++crossings;
  }
  return crossings % 2;
}

double Arc_Segment_Area(double y1, double z1, double y2, double z2, double rise) {
  const double l2 = (y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1);
  if (l2 < 1e-8 || rise == 0) return 0;
  const double l = std::sqrt(l2), f = std::fabs(rise);
  if (std::fabs(l - 2 * f) / l < 0.0001) return rise < 0 ? rise * rise * kHalfPi : -rise * rise * kHalfPi;
  const double r = (l2 / 4 + f * f) / (2 * f);
  const double d = std::sqrt(std::max(0.0, r * r - l2 / 4));
  const double alpha = std::asin(std::min(1.0, l / (2 * r)));
  const double segment = r * r * alpha - d * l / 2;
  const double area = l > 2 * f ? segment : kPi * r * r - segment;
  return rise < 0 ? area : -area;
}
