/*
 * Answers geometric questions about an imported section from two caches, one for plate lines and
 * one for polygons, each holding a single entry. A load call reads the blocks, shifts the points
 * to the centroid and stores the result; the queries go through Line_Of or Polygon_Of, which find
 * nothing until the matching load has succeeded for that very entry. Loading another entry
 * replaces the cache, so a caller that alternates between entries has to load again before each
 * change. Arcs are broken into points while loading, so the polygon queries see straight edges.
 */
#include "material/imported_section_views/imported_section_outline.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "material/imported_section_views/imported_section_views_internal.h"
#include "sections/imported_sections/section_exchange_file.h"

namespace {

constexpr double kHalfSqrt2 = 0.7071067811865475;

// The entry a cache was filled from: its address and its block's serial number.
struct CacheKey {
  const ImportedSection* entry = nullptr;
  std::uint64_t serial = 0;
  // A null entry never matches, so a cache with an empty key answers nothing.
  bool Holds(const ImportedSection* e) const { return e && e == entry && e->serial == serial; }
  void Take(const ImportedSection* e) {
    entry = e;
    serial = e ? e->serial : 0;
  }
};

struct CachedLine {
  int number;
  double thickness;
  _Point a, b;
};

struct LineCache {
  CacheKey key;
  _NodeTable nodes;
  std::vector<CachedLine> lines;
};

// One cache for the whole program, created at the first call. Pointers from Line_Of point into it
// and end with the next load of a different entry.
LineCache& Lines() {
  static LineCache cache;
  return cache;
}

struct PolygonPoint {
  double y, z, h;
};

struct PolygonCache {
  CacheKey key;
  std::vector<std::vector<PolygonPoint>> polygons;
};

PolygonCache& Polygons() {
  static PolygonCache cache;
  return cache;
}

const CachedLine* Line_Of(const ImportedSection* entry, int line) {
  const LineCache& c = Lines();
  if (!c.key.Holds(entry) || line < 0 || line >= static_cast<int>(c.lines.size())) return nullptr;
  return &c.lines[static_cast<std::size_t>(line)];
}

const std::vector<PolygonPoint>* Polygon_Of(const ImportedSection* entry, int polygon) {
  const PolygonCache& c = Polygons();
  if (!c.key.Holds(entry) || polygon < 0 || polygon >= static_cast<int>(c.polygons.size()))
    return nullptr;
  return &c.polygons[static_cast<std::size_t>(polygon)];
}

// The direction u and normal n of a line; false for a line of zero length.
bool Frame_Of(const CachedLine& l, double& uy, double& uz, double& ny, double& nz) {
  const double dy = l.b.y - l.a.y, dz = l.b.z - l.a.z, length = std::hypot(dy, dz);
  if (length == 0) return false;
  uy = dy / length;
  uz = dz / length;
  // The normal is u turned by a quarter: for A = (0, 0) and B = (4, 0), u is (1, 0) and n is (0,
  // -1).
  ny = uz;
  nz = -uy;
  return true;
}

void Set(double out[3], double y, double z) {
  out[0] = 0;
  out[1] = y;
  out[2] = z;
}

// Inserts points for the arc segment from p to q of relative rise h behind p.
void Replace_Arc(const PolygonPoint& p, const PolygonPoint& q, std::vector<PolygonPoint>& out) {
  // The centre lies on the chord's perpendicular bisector, at -k along n, and the inserted points
  // are p turned about it. A positive rise bulges away from n: from (0, 0) to (2, 0) with h = 0.5,
  // s is 1, k is 0, the centre is (1, 0) and the arc passes through (1, 1).
  const double c = std::hypot(q.y - p.y, q.z - p.z);
  if (p.h == 0 || c == 0) return;
  double s = p.h * c;
  // k divides by s, so a very flat arc gets a minimum rise, which keeps the centre at a finite
  // distance of about 12500 chords.
  if (std::fabs(s) < 0.00001 * c) s = 0.00001 * c;
  const double my = (p.y + q.y) / 2, mz = (p.z + q.z) / 2;
  const double ny = (q.z - p.z) / c, nz = (p.y - q.y) / c;
  const double k = s / 2 - c * c / (8 * s);
  const double oy = my - k * ny, oz = mz - k * nz;
  const double ry = p.y - oy, rz = p.z - oz;
  const double theta = s < 0 ? 2 * std::atan2(c, 2 * k) : 2 * std::atan2(c, -2 * k);
  // Since n + 1 exceeds 5 * theta, each step stays below 0.2 radians. A half circle gets int(15.7)
  // = 15 points, hence 16 steps of 11.25 degrees.
  const int n = std::max(3, static_cast<int>(5 * theta));
  const double step = s < 0 ? theta / (n + 1) : -theta / (n + 1);
  for (int j = 1; j <= n; ++j) {
    const double a = j * step;
    out.push_back({oy + ry * std::cos(a) - rz * std::sin(a), oz + ry * std::sin(a) + rz * std::cos(a), 0});
  }
}

}  // namespace

int Load_Imported_Section_Lines(const ImportedSection* entry) {
  if (!entry) return 0;
  LineCache& c = Lines();
  if (c.key.Holds(entry)) return static_cast<int>(c.lines.size());
  // The old content goes first and the key is taken last, so a load that fails midway leaves a
  // cache that answers nothing.
  c = LineCache{};
  const _Point origin = _Imported_Centroid(entry);
  int n = 0, m = 0;
  if (!Find_Imported_Section_Key(entry, "NODES", &n) || n <= 0 || n > entry->length) return 0;
  _NodeTable nodes = _Read_Node_Rows(n, origin);
  if (!Find_Imported_Section_Key(entry, "LINES", &m)) return 0;
  // No lines is a valid result and is cached, although the caller gets the same 0 as on failure.
  if (m <= 0) {
    c.nodes = std::move(nodes);
    c.key.Take(entry);
    return 0;
  }
  if (m > entry->length) return 0;
  std::vector<CachedLine> lines;
  int number = 0, a = 0, b = 0;
  double t = 0;
  for (int i = 0; i < m; ++i) {
    _Read_Row(Next_Imported_Section_Line(), &number, &a, &b, &t);
    const int ia = nodes.Index_Of(a), ib = nodes.Index_Of(b);
    // One unknown node number fails the whole load, whereas Imported_Section_Object attaches such
    // a line to node 0.
    if (ia < 0 || ib < 0) return 0;
    lines.push_back({number, t, nodes.points[static_cast<std::size_t>(ia)],
                     nodes.points[static_cast<std::size_t>(ib)]});
  }
  c.nodes = std::move(nodes);
  c.lines = std::move(lines);
  c.key.Take(entry);
  return m;
}

int Imported_Line_Side_Count(const ImportedSection* entry, int line) {
  return Line_Of(entry, line) ? 4 : 0;
}

int Imported_Line_Side_Normal(const ImportedSection* entry, int line, int side, int,
                              double normal[3]) {
  const CachedLine* l = Line_Of(entry, line);
  double uy, uz, ny, nz;
  if (!l || !normal || side < 0 || side > 4 || !Frame_Of(*l, uy, uz, ny, nz)) return 0;
  switch (side) {
    case 1: Set(normal, uy, uz); break;
    case 2: Set(normal, -ny, -nz); break;
    case 3: Set(normal, -uy, -uz); break;
    default: Set(normal, ny, nz); break;
  }
  return 1;
}

int Imported_Line_Corner(const ImportedSection* entry, int line, int corner, int,
                         std::int32_t* flag, double point[3], double direction[3]) {
  const CachedLine* l = Line_Of(entry, line);
  double uy, uz, ny, nz;
  if (!l || corner < 0 || corner > 4 || !Frame_Of(*l, uy, uz, ny, nz)) return 0;
  const double h = l->thickness / 2;
  // Corner 4 folds back to 0. With A = (0, 0), B = (4, 0) and thickness 2, corner 1 takes end B on
  // the +n side: the point (4, -1) with direction (0.7071, -0.7071).
  const int k = corner % 4;
  const _Point& end = k == 1 || k == 2 ? l->b : l->a;
  const double side = k == 0 || k == 1 ? 1 : -1;
  const double along = k == 1 || k == 2 ? 1 : -1;
  if (flag) *flag = 1;
  if (point) Set(point, end.y + side * h * ny, end.z + side * h * nz);
  if (direction)
    Set(direction, (side * ny + along * uy) * kHalfSqrt2, (side * nz + along * uz) * kHalfSqrt2);
  return 1;
}

int Load_Imported_Section_Polygons(const ImportedSection* entry) {
  if (!entry) return 0;
  PolygonCache& c = Polygons();
  if (c.key.Holds(entry)) return static_cast<int>(c.polygons.size());
  c = PolygonCache{};
  const _Point origin = _Imported_Centroid(entry);
  int p = 0;
  if (!Find_Imported_Section_Key(entry, "POLYS", &p)) return 0;
  if (p < 0) {
    c.key.Take(entry);
    return 0;
  }
  // The block's number is the highest polygon index, so 0 means one polygon and the cap of 99
  // allows 100.
  p = std::min(p, kImportedPolygonLimit - 1);
  std::vector<std::vector<PolygonPoint>> polygons;
  for (int k = 0; k <= p; ++k) {
    int count = 0;
    if (_Read_Row(Next_Imported_Section_Line(), &count) != 1) return 0;
    std::vector<PolygonPoint> read;
    for (int i = 0; i < count; ++i) {
      int number = 0;
      PolygonPoint point{};
      if (_Read_Row(Next_Imported_Section_Line(), &number, &point.y, &point.z, &point.h) != 4)
        return 0;
      point.y -= origin.y;
      point.z -= origin.z;
      read.push_back(point);
    }
    std::vector<PolygonPoint> polygon;
    // Inserted points follow their arc's start point, so query indices count the expanded polygon
    // and not the rows of the block. The modulo lets the last point's arc run back to the first.
    for (std::size_t i = 0; i < read.size(); ++i) {
      polygon.push_back(read[i]);
      Replace_Arc(read[i], read[(i + 1) % read.size()], polygon);
    }
    polygons.push_back(std::move(polygon));
  }
  c.polygons = std::move(polygons);
  c.key.Take(entry);
  return static_cast<int>(c.polygons.size());
}

int Imported_Polygon_Point_Count(const ImportedSection* entry, int polygon) {
  const std::vector<PolygonPoint>* p = Polygon_Of(entry, polygon);
  return p ? static_cast<int>(p->size()) : 0;
}

int Imported_Polygon_Edge_Normal(const ImportedSection* entry, int polygon, int edge, int,
                                 double normal[3]) {
  const std::vector<PolygonPoint>* p = Polygon_Of(entry, polygon);
  if (!p || !normal || edge < 0 || edge >= static_cast<int>(p->size())) return 0;
  const PolygonPoint& a = (*p)[static_cast<std::size_t>(edge)];
  const PolygonPoint& b = (*p)[(static_cast<std::size_t>(edge) + 1) % p->size()];
  const double dy = b.y - a.y, dz = b.z - a.z, length = std::hypot(dy, dz);
  if (length == 0) return 0;
  Set(normal, dz / length, -dy / length);
  return 1;
}

int Imported_Polygon_Corner(const ImportedSection* entry, int polygon, int point, int,
                            std::int32_t* flag, double out_point[3], double direction[3]) {
  const std::vector<PolygonPoint>* p = Polygon_Of(entry, polygon);
  if (!p || p->empty() || point < 0 || point > static_cast<int>(p->size())) return 0;
  const std::size_t n = p->size(), j = static_cast<std::size_t>(point) % n;
  const PolygonPoint& P = (*p)[j];
  const PolygonPoint& V = (*p)[(j + n - 1) % n];
  const PolygonPoint& W = (*p)[(j + 1) % n];
  if (out_point) Set(out_point, P.y, P.z);
  if (direction) direction[0] = 0;
  const double ay = P.y - V.y, az = P.z - V.z, by = P.y - W.y, bz = P.z - W.z;
  const double la = std::hypot(ay, az), lb = std::hypot(by, bz);
  // A neighbour in the same place gives no bisector, so just the x of the direction has been set.
  // A polygon of one point ends here too.
  if (la == 0 || lb == 0) {
    if (flag) *flag = 0;
    return 1;
  }
  const double hay = ay / la, haz = az / la, hby = by / lb, hbz = bz / lb;
  // Both unit vectors point toward P, so their sum runs along the bisector away from the
  // neighbours. For V = (0, 0), P = (4, 0), W = (4, 4) it is (1, -1) and sigma is 1; with V and W
  // exchanged sigma is -1 and the direction is reversed.
  const double wy = hay + hby, wz = haz + hbz;
  const double sigma = wz * (hay - hby) - wy * (haz - hbz) > 0 ? -1 : 1;
  const double w2 = wy * wy + wz * wz;
  // The sum has length 2 * sin(turn / 2), so the limit of 0.2 is a turn of about 11.5 degrees.
  // Points inserted into an arc turn by less than 0.2 radians and therefore get flag 0, with the
  // short sum left unscaled as direction.
  if (w2 > 0.04000000000000001) {
    const double w = std::sqrt(w2);
    if (direction) Set(direction, wy / (sigma * w), wz / (sigma * w));
    if (flag) *flag = static_cast<std::int32_t>(sigma);
  } else {
    if (direction) Set(direction, wy, wz);
    if (flag) *flag = 0;
  }
  return 1;
}
