#include "base/toollib/polygon_reshape.h"

#include <cmath>
#include <cstddef>

#include "base/envlib/checked_memory.h"
#include "base/toollib/angles.h"
#include "base/toollib/intersections.h"
#include "base/toollib/polygons.h"
#include "base/toollib/rounding.h"
#include "geometry/polygon_properties.h"

namespace {

// The centroid; false when the polygon has none (zero area).
bool Centroid_Of(int count, const double* x, const double* y, double* cx, double* cy) {
  Polygon_Centroid(count, x, y, cx, cy);
  return std::isfinite(*cx) && std::isfinite(*cy);
}

void Shift(int count, double* x, double* y, double dx, double dy) {
  for (int i = 0; i < count; ++i) {
    x[i] += dx;
    y[i] += dy;
  }
}

double* Scratch(int count) {
  return static_cast<double*>(Mem_Alloc_Zero(sizeof(double) * static_cast<std::size_t>(count)));
}

}  // namespace

int Scale_Polygon_About_Centroid(int count, double* x, double* y, double factor) {
  if (count <= 0) return 0;
  double cx = 0.0, cy = 0.0;
  if (!Centroid_Of(count, x, y, &cx, &cy)) return 1;
  for (int i = 0; i < count; ++i) {
    x[i] = cx + factor * (x[i] - cx);
    y[i] = cy + factor * (y[i] - cy);
  }
  return 0;
}

int Grow_Polygon_From_Centroid(int count, double* x, double* y, double dx, double dy) {
  if (count <= 0) return 0;
  double cx = 0.0, cy = 0.0;
  if (!Centroid_Of(count, x, y, &cx, &cy)) return 1;
  Shift(count, x, y, -cx, -cy);
  for (int i = 0; i < count; ++i) {
    if (Round_To_Decimals(x[i], 4) < 0.0) x[i] -= dx;
    if (Round_To_Decimals(x[i], 4) > 0.0) x[i] += dx;
    if (Round_To_Decimals(y[i], 4) < 0.0) y[i] -= dy;
    if (Round_To_Decimals(y[i], 4) > 0.0) y[i] += dy;
  }
  Shift(count, x, y, cx, cy);
  return 0;
}

int Offset_Polygon_Corners(int count, double* x, double* y, double distance) {
  if (count < 1) return 0;
  double cx = 0.0, cy = 0.0;
  if (!Centroid_Of(count, x, y, &cx, &cy)) return 1;
  Shift(count, x, y, -cx, -cy);
  double* ox = nullptr;
  double* oy = nullptr;
  Mem_Copy_Doubles(count, &ox, x);
  Mem_Copy_Doubles(count, &oy, y);
  for (int q = 0; q < count; ++q) {
    const int p = q == 0 ? count - 1 : q - 1;
    const int n = q == count - 1 ? 0 : q + 1;
    const double a1 = Segment_Angle(ox[p], oy[p], ox[q], oy[q]);
    const double a2 = Segment_Angle(ox[n], oy[n], ox[q], oy[q]);
    const double b = (a1 + a2) / 2.0;
    const double mx = distance * std::cos(b);
    const double my = distance * std::sin(b);
    if (Polygon_Point_Position(count, ox, oy, ox[q] + mx, oy[q] + my) != 0) {
      x[q] = ox[q] - mx;
      y[q] = oy[q] - my;
    } else {
      x[q] = ox[q] + mx;
      y[q] = oy[q] + my;
    }
  }
  Mem_Free_Null(&ox);
  Mem_Free_Null(&oy);
  Shift(count, x, y, cx, cy);
  return 0;
}

void Offset_Polyline(double* x, double* y, int n, double distance) {
  const bool closed = n > 0;
  const int count = n < 0 ? -n : n;
  if (count < 2 || count > 99 || std::fabs(distance) < 1e-5) return;
  const int edges = closed ? count : count - 1;
  // Every edge moved to its left: its start point, end point and unit left normal.
  double sx[99], sy[99], ex[99], ey[99], nx[99], ny[99], dx[99], dy[99];
  for (int k = 0; k < edges; ++k) {
    const int j = (k + 1) % count;
    const double a = Segment_Angle(x[k], y[k], x[j], y[j]);
    nx[k] = -std::sin(a);
    ny[k] = std::cos(a);
    dx[k] = x[j] - x[k];
    dy[k] = y[j] - y[k];
    sx[k] = x[k] + distance * nx[k];
    sy[k] = y[k] + distance * ny[k];
    ex[k] = x[j] + distance * nx[k];
    ey[k] = y[j] + distance * ny[k];
  }
  double rx[99], ry[99];
  for (int i = 0; i < count; ++i) {
    const int before = i == 0 ? (closed ? edges - 1 : -1) : i - 1;
    const int after = i < edges ? i : -1;
    if (before < 0 || after < 0) {  // an end of an open polyline
      const int k = before < 0 ? after : before;
      rx[i] = x[i] + distance * nx[k];
      ry[i] = y[i] + distance * ny[k];
      continue;
    }
    double px = 0.0, py = 0.0;
    if (Line_Intersection(sx[before], sy[before], ex[before], ey[before], sx[after], sy[after],
                          ex[after], ey[after], &px, &py) == 0) {
      rx[i] = px;
      ry[i] = py;
    } else if (dx[before] * dx[after] + dy[before] * dy[after] > 0.0) {
      rx[i] = x[i] + distance * nx[before];  // straight on
      ry[i] = y[i] + distance * ny[before];
    } else {
      rx[i] = x[i];  // the outline turns back on itself
      ry[i] = y[i];
    }
  }
  for (int i = 0; i < count; ++i) {
    x[i] = rx[i];
    y[i] = ry[i];
  }
}

int Remove_Right_Turns(int count, double* x, double* y) {
  if (count <= 0) return 0;
  double* kx = Scratch(count);
  double* ky = Scratch(count);
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    const int p = i == 0 ? count - 1 : i - 1;
    const int n = i == count - 1 ? 0 : i + 1;
    const double turn = (x[i] - x[p]) * (y[n] - y[i]) - (y[i] - y[p]) * (x[n] - x[i]);
    if (turn >= 0.0) {
      kx[kept] = x[i];
      ky[kept] = y[i];
      ++kept;
    }
  }
  for (int i = 0; i < kept; ++i) {
    x[i] = kx[i];
    y[i] = ky[i];
  }
  Mem_Free_Null(&kx);
  Mem_Free_Null(&ky);
  return kept;
}

int Remove_Repeated_Points(int count, double* x, double* y) {
  if (count <= 0) return 0;
  double* kx = Scratch(count);
  double* ky = Scratch(count);
  int kept = 0;
  for (int j = 0; j < count; ++j) {
    const int n = j == count - 1 ? 0 : j + 1;
    if (Round_To_Decimals(std::fabs(x[j] - x[n]), 5) != 0.0 ||
        Round_To_Decimals(std::fabs(y[j] - y[n]), 5) != 0.0) {
      kx[kept] = x[j];
      ky[kept] = y[j];
      ++kept;
    }
  }
  for (int i = 0; i < kept; ++i) {
    x[i] = kx[i];
    y[i] = ky[i];
  }
  Mem_Free_Null(&kx);
  Mem_Free_Null(&ky);
  return kept;
}
