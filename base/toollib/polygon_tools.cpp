#include "base/toollib/polygon_tools.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/toollib/plane_tools.h"

namespace {

constexpr double kTiny = 1e-6;

double Signed_Area(int n, const double* x, const double* y) {
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    sum += x[i] * y[j] - x[j] * y[i];
  }
  return sum / 2.0;
}

// Point in polygon with the tolerance t; `boundary` is what a boundary point gives.
int Point_In_Polygon_Band(int n, const double* x, const double* y, double px, double py,
                          double t, int boundary) {
  int crossings = 0;
  for (int i = 0; i < n; ++i) {
    const int prev = i == 0 ? n - 1 : i - 1;
    const double p_x = x[prev];
    const double p_y = y[prev];
    const double q_x = x[i];
    const double q_y = y[i];
    if (std::fabs(py - p_y) < t) {
      if (std::fabs(py - q_y) < t && std::fabs(p_y - q_y) < t) {
        // A horizontal edge at the point's height: on it or skipped.
        if (px >= std::min(p_x, q_x) - t && px <= std::max(p_x, q_x) + t) return boundary;
        continue;
      }
      if (std::fabs(px - p_x) < t) return boundary;  // the corner P
    }
    double xl = p_x, yl = p_y, xu = q_x, yu = q_y;
    if (q_y < p_y) {
      xl = q_x;
      yl = q_y;
      xu = p_x;
      yu = p_y;
    }
    if (yl + t <= py && py <= yu + t) {
      const double k = (xl - px) * (yu - py) + (yl - py) * (px - xu);
      if (std::fabs(k) <= kTiny) return boundary;
      if (k < -kTiny) ++crossings;
    }
  }
  return crossings % 2 == 1 ? 1 : 0;
}

void Reverse(std::vector<double>& v) { std::reverse(v.begin(), v.end()); }

// The walk for two clockwise polygons whose outlines cross although no corner of either lies
// inside the other: it starts where the first edge of A (in index order) enters B and follows
// each outline from crossing to crossing, switching at every crossing as the corner walk does.
void Walk_From_Crossings(const std::vector<double> px[2], const std::vector<double> py[2],
                         const int count[2], int capacity, std::vector<double>& wx,
                         std::vector<double>& wy) {
  // The first crossing beyond the parameter min_t of the segment (x0, y0)-(x1, y1) with an edge
  // of polygon o; gives the edge, or -1.
  auto next_crossing = [&](int o, double x0, double y0, double x1, double y1, double min_t,
                           double* cx, double* cy) {
    int best = -1;
    double best_t = 2.0;
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    for (int e = 0; e < count[o]; ++e) {
      const int f = (e + 1) % count[o];
      const double ex = px[o][f] - px[o][e];
      const double ey = py[o][f] - py[o][e];
      const double d = dx * ey - dy * ex;
      if (std::fabs(d) < 1e-12) continue;
      const double t = ((px[o][e] - x0) * ey - (py[o][e] - y0) * ex) / d;
      const double u = ((px[o][e] - x0) * dy - (py[o][e] - y0) * dx) / d;
      if (t > min_t && t <= 1.0 && u >= 0.0 && u <= 1.0 && t < best_t) {
        best = e;
        best_t = t;
      }
    }
    if (best >= 0) {
      *cx = x0 + best_t * dx;
      *cy = y0 + best_t * dy;
    }
    return best;
  };
  int walk = 0;
  int edge = -1;
  double x = 0.0, y = 0.0;
  for (int k = 0; k < count[0] && edge < 0; ++k) {
    const int f = (k + 1) % count[0];
    if (next_crossing(1, px[0][k], py[0][k], px[0][f], py[0][f], -1e-12, &x, &y) >= 0) edge = k;
  }
  if (edge < 0) return;  // the outlines do not meet: nothing in common
  wx.push_back(x);
  wy.push_back(y);
  while (static_cast<int>(wx.size()) < capacity) {
    const int o = 1 - walk;
    const int end = (edge + 1) % count[walk];
    double cx = 0.0, cy = 0.0;
    const int crossed = next_crossing(o, x, y, px[walk][end], py[walk][end], 1e-9, &cx, &cy);
    if (crossed < 0) {  // the edge's end lies inside the other polygon
      x = px[walk][end];
      y = py[walk][end];
      edge = end;
    } else {
      x = cx;
      y = cy;
      walk = o;
      edge = crossed;
    }
    wx.push_back(x);
    wy.push_back(y);
  }
}

}  // namespace

int Point_In_Polygon(int n, const double* x, const double* y, double px, double py) {
  return Point_In_Polygon_Band(n, x, y, px, py, 0.01, 1);
}

int Point_In_Polygon_Tol(int n, const double* x, const double* y, double px, double py,
                         double tolerance) {
  return Point_In_Polygon_Band(n, x, y, px, py, tolerance, tolerance > -kTiny ? 1 : 0);
}

void Polygon_Area_Centroid(int n, const double* x, const double* y, double* cx, double* cy,
                           double* area, double* perimeter) {
  double a = 0.0, sx = 0.0, sy = 0.0, length = 0.0;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const double c = x[i] * y[j] - x[j] * y[i];
    a += c;
    sx += (x[i] + x[j]) * c;
    sy += (y[i] + y[j]) * c;
    length += Distance_2D(x[i], y[i], x[j], y[j]);
  }
  a /= 2.0;
  const bool has_area = std::fabs(a) > kTiny;
  if (cx) *cx = has_area ? sx / (6.0 * a) : 0.0;
  if (cy) *cy = has_area ? sy / (6.0 * a) : 0.0;
  if (area) *area = std::fabs(a);
  if (perimeter) *perimeter = length;
}

int Offset_Polygon(int n, double* x, double* y, double distance) {
  if (n < 1) return 0;
  const double a = Signed_Area(n, x, y);
  if (std::fabs(a) <= kTiny) return 1;
  const double s = a > 0.0 ? -1.0 : 1.0;
  std::vector<double> mx(x, x + n), my(y, y + n);
  auto differs = [&](int i, int q) {
    return std::fabs(x[i] - x[q]) >= kTiny || std::fabs(y[i] - y[q]) >= kTiny;
  };
  for (int q = 0; q < n; ++q) {
    int p = -1, nx = -1;
    for (int k = 1; k < n && p < 0; ++k)
      if (differs((q - k + n) % n, q)) p = (q - k + n) % n;
    for (int k = 1; k < n && nx < 0; ++k)
      if (differs((q + k) % n, q)) nx = (q + k) % n;
    if (p < 0 || nx < 0) return 1;
    double px = x[p], py = y[p], nxx = x[nx], nxy = y[nx];
    double dx = nxx - px, dy = nxy - py;
    if (std::fabs(dx) < kTiny && std::fabs(dy) < kTiny) return 1;
    if (std::fabs(dx) >= kTiny && std::fabs(dy) >= kTiny) {
      // Shorten the longer side to the shorter one, so that the chord is perpendicular to the
      // corner's bisector.
      const double lp = Distance_2D(x[q], y[q], px, py);
      const double ln = Distance_2D(x[q], y[q], nxx, nxy);
      if (lp > ln) {
        px = x[q] + (px - x[q]) * ln / lp;
        py = y[q] + (py - y[q]) * ln / lp;
      } else if (ln > lp) {
        nxx = x[q] + (nxx - x[q]) * lp / ln;
        nxy = y[q] + (nxy - y[q]) * lp / ln;
      }
      dx = nxx - px;
      dy = nxy - py;
      if (std::fabs(dx) < kTiny) return 1;
    }
    auto sign = [](double v) { return v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0); };
    if (std::fabs(dx) < kTiny) {
      mx[q] = x[q] + s * sign(py - nxy) * distance;
    } else if (std::fabs(dy) <= kTiny) {
      const double l = std::sqrt(dx * dx + dy * dy);
      mx[q] = x[q] + s * distance * -dy / l;
      my[q] = y[q] + s * distance * dx / l;
    } else {
      mx[q] = x[q] - s * sign(dy) * distance;
      my[q] = y[q] + s * sign(dx) * distance;
    }
  }
  std::copy(mx.begin(), mx.end(), x);
  std::copy(my.begin(), my.end(), y);
  return 0;
}

void Polygon_Intersection(const double* ax, const double* ay, int na, const double* bx,
                          const double* by, int nb, double* out_x, double* out_y,
                          int* out_count, int capacity) {
  *out_count = 0;
  for (int i = 0; i < capacity; ++i) out_x[i] = out_y[i] = 0.0;
  if (capacity < 1 || na < 1 || nb < 1) return;

  // Both polygons in clockwise order.
  std::vector<double> px[2] = {std::vector<double>(ax, ax + na), std::vector<double>(bx, bx + nb)};
  std::vector<double> py[2] = {std::vector<double>(ay, ay + na), std::vector<double>(by, by + nb)};
  const int count[2] = {na, nb};
  for (int k = 0; k < 2; ++k) {
    if (Signed_Area(count[k], px[k].data(), py[k].data()) > 0.0) {
      Reverse(px[k]);
      Reverse(py[k]);
    }
  }
  // inside[k][i]: corner i of polygon k lies inside (or on) the other polygon.
  std::vector<int> inside[2];
  int first_inside[2] = {-1, -1};
  int inside_count[2] = {0, 0};
  for (int k = 0; k < 2; ++k) {
    const int o = 1 - k;
    inside[k].resize(count[k]);
    for (int i = 0; i < count[k]; ++i) {
      inside[k][i] = Point_In_Polygon(count[o], px[o].data(), py[o].data(), px[k][i], py[k][i]);
      if (inside[k][i]) {
        ++inside_count[k];
        if (first_inside[k] < 0) first_inside[k] = i;
      }
    }
  }

  auto copy_whole = [&](int k) {
    const int m = std::min(count[k], capacity);
    for (int i = 0; i < m; ++i) {
      out_x[i] = px[k][i];
      out_y[i] = py[k][i];
    }
    *out_count = m;
  };
  int start = -1;  // the polygon the walk starts on
  if (inside_count[0] > 0) {
    if (inside_count[1] == 0 && inside_count[0] == na) return copy_whole(0);
    start = 0;
  } else if (inside_count[1] == nb) {
    return copy_whole(1);
  } else if (inside_count[1] > 0) {
    start = 1;
  }

  std::vector<double> wx, wy;
  wx.reserve(capacity);
  wy.reserve(capacity);
  if (start < 0) Walk_From_Crossings(px, py, count, capacity, wx, wy);
  int search[2] = {0, 0};
  int walk = start;
  int current = start < 0 ? 0 : first_inside[start];
  if (start >= 0) {
    search[start] = current;
    wx.push_back(px[walk][current]);
    wy.push_back(py[walk][current]);
  }
  while (start >= 0 && static_cast<int>(wx.size()) < capacity) {
    const int o = 1 - walk;
    const int next = (current + 1) % count[walk];
    if (inside[walk][next]) {
      wx.push_back(px[walk][next]);
      wy.push_back(py[walk][next]);
      current = next;
      continue;
    }
    // The edge current -> next leaves the other polygon: find the edge it crosses.
    int crossing_edge = -1;
    double cx = 0.0, cy = 0.0;
    for (int t = 0; t < count[o] && crossing_edge < 0; ++t) {
      const int e = (search[o] + t) % count[o];
      const int f = (e + 1) % count[o];
      if (Intersect_Segments(px[o][e], py[o][e], px[o][f], py[o][f], px[walk][current],
                             py[walk][current], px[walk][next], py[walk][next], &cx, &cy) == 0)
        crossing_edge = e;
    }
    if (crossing_edge < 0) break;  // no way back into the other polygon: the walk ends
    wx.push_back(cx);
    wy.push_back(cy);
    search[walk] = next;
    walk = o;
    current = crossing_edge;
  }

  // The polygon ends before the first point that repeats an earlier one within 0.01. A point
  // that close to the one just before it (a crossing beside a corner) is the same corner and is
  // left out, so that a short edge does not end the polygon after its first point.
  auto near = [&](int a, int b) {
    return std::fabs(wx[a] - wx[b]) <= 0.01 && std::fabs(wy[a] - wy[b]) <= 0.01;
  };
  int m = 0;
  for (int i = 0; i < static_cast<int>(wx.size()); ++i) {
    if (i > 0 && near(i, i - 1)) continue;
    bool repeated = false;
    for (int j = 0; j < i && !repeated; ++j) repeated = near(i, j);
    if (repeated) break;
    out_x[m] = wx[i];
    out_y[m] = wy[i];
    ++m;
  }
  *out_count = m;
}
