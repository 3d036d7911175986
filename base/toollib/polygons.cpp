#include "base/toollib/polygons.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "base/envlib/checked_memory.h"
#include "base/toollib/angles.h"
#include "base/toollib/intersections.h"
#include "base/toollib/rounding.h"
#include "base/toollib/segments.h"
#include "base/toollib/sorting.h"

namespace {

constexpr double kBoundary = 1e-5;
// A corner closer than this to the ray's line makes the crossing count uncertain.
constexpr double kOnRay = 1e-7;

double Signed_Area(int count, const double* x, const double* y) {
  double sum = 0.0;
  for (int i = 0; i < count; ++i) {
    const int j = (i + 1) % count;
    sum += x[i] * y[j] - x[j] * y[i];
  }
  return sum / 2.0;
}

double Sign_Of(double v) { return v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0); }

}  // namespace

void Orient_Polygon(int count, double* x, double* y, int counter_clockwise) {
  if (count <= 0) return;
  const double a = Signed_Area(count, x, y);
  const bool want_ccw = (counter_clockwise & 1) != 0;
  if ((want_ccw && a < 0.0) || (!want_ccw && a > 0.0)) {
    std::reverse(x, x + count);
    std::reverse(y, y + count);
  }
}

void Make_Counterclockwise(int count, double* x, double* y) { Orient_Polygon(count, x, y, 1); }

void Make_Clockwise(int count, double* x, double* y) { Orient_Polygon(count, x, y, 0); }

void Flip_Y_Counterclockwise(int count, const double* x, const double* y, double h,
                             double* out_x, double* out_y) {
  for (int i = 0; i < count; ++i) {
    out_x[i] = x[i];
    out_y[i] = h - y[i];
  }
  Make_Counterclockwise(count, out_x, out_y);
}

int Polygon_Point_Position(int count, const double* x, const double* y, double px, double py) {
  if (!x || !y || count < 1) return -1;
  if (count < 3) return 0;
  for (int i = 0; i < count; ++i) {
    const int j = (i + 1) % count;
    if (Distance_Point_Segment(px, py, x[i], y[i], x[j], y[j]) <= kBoundary) return 2;
  }
  double fx = 2.0 * x[Index_Of_Extreme(count, x, 1)];
  double fy = 2.0 * y[Index_Of_Extreme(count, y, 1)];
  if (!(fx > 0.5)) fx = 1.0;
  if (!(fy > 0.5)) fy = 1.0;
  for (int attempt = 1; attempt <= 5; ++attempt) {
    const double rx = fx - px;
    const double ry = fy - py;
    const double length = std::hypot(rx, ry);
    // Signed distance of a corner from the line through P and F.
    auto side = [&](int i) { return (rx * (y[i] - py) - ry * (x[i] - px)) / length; };
    bool through_corner = false;
    for (int i = 0; i < count && !through_corner; ++i)
      through_corner = std::fabs(side(i)) < kOnRay;
    if (!through_corner && length > 0.0) {
      int crossings = 0;
      for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        if (Sign_Of(side(i)) == Sign_Of(side(j))) continue;
        // The edge crosses the line; it counts when the crossing lies between P and F.
        const double ex = x[j] - x[i];
        const double ey = y[j] - y[i];
        const double d = rx * ey - ry * ex;
        const double t = ((x[i] - px) * ey - (y[i] - py) * ex) / d;
        if (t > 0.0 && t < 1.0) ++crossings;
      }
      return crossings % 2 == 1 ? 1 : 0;
    }
    if (attempt == 1 || attempt == 3)
      fx *= 1.5;
    else
      fy *= 1.5;
  }
  return 0;
}

void Bounding_Box(int count, const double* x, const double* y, double* x_min, double* y_min,
                  double* x_max, double* y_max) {
  *x_min = *y_min = BIG_VALUE;
  *x_max = *y_max = -BIG_VALUE;
  for (int i = 0; i < count; ++i) {
    *x_min = std::min(*x_min, x[i]);
    *y_min = std::min(*y_min, y[i]);
    *x_max = std::max(*x_max, x[i]);
    *y_max = std::max(*y_max, y[i]);
  }
}

void Rectangle_Corners(double w, double h, double cx, double cy, double x[4], double y[4]) {
  x[0] = cx - w / 2.0;
  y[0] = cy - h / 2.0;
  x[1] = cx + w / 2.0;
  y[1] = cy - h / 2.0;
  x[2] = cx + w / 2.0;
  y[2] = cy + h / 2.0;
  x[3] = cx - w / 2.0;
  y[3] = cy + h / 2.0;
}

int Clip_Polygon_By_Line(int count, const double* x, const double* y, const double line_x[2],
                         const double line_y[2], int* out_count, double** out_x,
                         double** out_y) {
  *out_count = 0;
  if (count < 1) return 0;
  const std::size_t room = 2 * static_cast<std::size_t>(count) * sizeof(double);
  *out_x = static_cast<double*>(Mem_Realloc_Zero(*out_x, room, 1));
  *out_y = static_cast<double*>(Mem_Realloc_Zero(*out_y, room, 1));
  const double a = Segment_Angle(line_x[0], line_y[0], line_x[1], line_y[1]);
  const double s = std::sin(a);
  const double c = std::cos(a);
  int result = 0;
  int n = 0;
  for (int i = 0; i < count; ++i) {
    const double across = (line_x[0] - x[i]) * s + (y[i] - line_y[0]) * c;
    if (Round_To_Decimals(across, 4) > 0.0) {
      (*out_x)[n] = x[i];
      (*out_y)[n] = y[i];
      ++n;
    }
    const int j = (i + 1) % count;
    const double sx[2] = {x[i], x[j]};
    const double sy[2] = {y[i], y[j]};
    double px = 0.0, py = 0.0;
    if (Line_Segment_Intersection(&px, &py, line_x, line_y, sx, sy) == 1) {
      (*out_x)[n] = px;
      (*out_y)[n] = py;
      ++n;
      result = 1;
    }
  }
  *out_count = n;
  return result;
}

double Outline_Length_Inside(int count_a, const double* xa, const double* ya, int count_b,
                             const double* xb, const double* yb) {
  double total = 0.0;
  std::vector<double> along;
  for (int i = 0; i < count_a; ++i) {
    const int s = i == 0 ? count_a - 1 : i - 1;
    const double sx = xa[s], sy = ya[s], ex = xa[i], ey = ya[i];
    const bool start_in = Polygon_Point_Position(count_b, xb, yb, sx, sy) != 0;
    const bool end_in = Polygon_Point_Position(count_b, xb, yb, ex, ey) != 0;
    const double length = std::hypot(ex - sx, ey - sy);
    // Crossings with the edges of B, as distances from the start, repeated points dropped.
    along.clear();
    for (int k = 0; k < count_b; ++k) {
      const int m = (k + 1) % count_b;
      double px = 0.0, py = 0.0;
      if (Segment_Intersection(sx, sy, ex, ey, xb[k], yb[k], xb[m], yb[m], &px, &py) == 1)
        along.push_back(std::hypot(px - sx, py - sy));
    }
    std::sort(along.begin(), along.end());
    along.erase(std::unique(along.begin(), along.end(),
                            [](double p, double q) { return Round_To_Decimals(q - p, 5) == 0.0; }),
                along.end());
    if (along.empty()) {
      if (start_in && end_in) total += length;
      continue;
    }
    const int n = static_cast<int>(along.size());
    // Stretches between crossings alternate between inside and outside.
    if (start_in) {
      total += along[0];
      for (int k = 1; k + 1 < n; k += 2) total += along[k + 1] - along[k];
    } else {
      for (int k = 0; k + 1 < n; k += 2) total += along[k + 1] - along[k];
    }
    if (end_in) total += length - along[n - 1];
  }
  return total;
}

int Overlap_Area_By_Grid(int count_a, const double* xa, const double* ya, int count_b,
                         const double* xb, const double* yb, double* area, double* width,
                         double* height) {
  *area = 0.0;
  *width = *height = -2e100;
  if (count_a < 1 || count_b < 1 || !xa || !ya || !xb || !yb) return 0;
  double x0 = BIG_VALUE, y0 = BIG_VALUE, x1 = -BIG_VALUE, y1 = -BIG_VALUE;
  for (int k = 0; k < 2; ++k) {
    const int n = k == 0 ? count_a : count_b;
    const double* x = k == 0 ? xa : xb;
    const double* y = k == 0 ? ya : yb;
    for (int i = 0; i < n; ++i) {
      x0 = std::min(x0, x[i]);
      y0 = std::min(y0, y[i]);
      x1 = std::max(x1, x[i]);
      y1 = std::max(y1, y[i]);
    }
  }
  const double w = x1 - x0;
  const double h = y1 - y0;
  int columns = 100, rows = 100;
  if (w > h) {
    columns = static_cast<int>(h > 0.0 ? std::min(100.0 * w / h, 200.0) : 200.0);
  } else {
    rows = w > 0.0 ? static_cast<int>(std::min(100.0 * h / w, 200.0)) : (h > 0.0 ? 200 : 0);
    if (rows <= 0) return 0;
  }
  const double cell_w = w / columns;
  const double cell_h = h / rows;
  double lo_x = BIG_VALUE, hi_x = -BIG_VALUE, lo_y = BIG_VALUE, hi_y = -BIG_VALUE;
  double total = 0.0;
  for (int r = 0; r < rows; ++r) {
    const double cy = y0 + (r + 0.5) * cell_h;
    for (int c = 0; c < columns; ++c) {
      const double cx = x0 + (c + 0.5) * cell_w;
      if (Polygon_Point_Position(count_a, xa, ya, cx, cy) == 0) continue;
      if (Polygon_Point_Position(count_b, xb, yb, cx, cy) == 0) continue;
      total += cell_w * cell_h;
      lo_x = std::min(lo_x, cx);
      hi_x = std::max(hi_x, cx);
      lo_y = std::min(lo_y, cy);
      hi_y = std::max(hi_y, cy);
    }
  }
  *area = total;
  if (hi_x >= lo_x) {
    *width = hi_x - lo_x;
    *height = hi_y - lo_y;
  }
  return total > 0.0 ? 1 : 0;
}

double Overlap_Area(int count_a, const double* xa, const double* ya, int count_b,
                    const double* xb, const double* yb) {
  double area = 0.0, width = 0.0, height = 0.0;
  return Overlap_Area_By_Grid(count_a, xa, ya, count_b, xb, yb, &area, &width, &height) == 1
             ? area
             : 0.0;
}
