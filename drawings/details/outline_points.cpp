// The outline of a section as points placed at a given point and turned, for callers that draw
// it themselves.
#include <cmath>
#include <numbers>

#include "drawings/detail_primitives.h"
#include "drawings/details/section_shape.h"

namespace {

constexpr double kDegree = 0.017453292519943295;

}  // namespace

// Positive angles turn clockwise with y counted upward. x_out and y_out need room for the whole
// outline, 32 points for a tube. Without x and y the section is placed from the origin. A missing
// or descriptor profile gives count 0 and leaves the points as they came.
void Section_Outline_Points(const ProfileRecord* profile, int y_mirror, int x_mirror, int inner,
                            double* x, double* y, double angle_degrees, int* count, double* x_out,
                            double* y_out, double* second_x, double* second_y) {
  double px = 0.0, py = 0.0;
  if (x && y) {
    px = *x;
    py = *y;
  }
  if (count) *count = 0;
  if (!profile || profile->source == kProfileDescriptor) return;
  const int type = profile->type;
  double angle = angle_degrees * kDegree;
  double dx = 0.0, dy = 0.0;
  if (type != kAngle) _Section_Reference_Offset(profile, y_mirror, x_mirror, &dx, &dy);
  _SectionShape s;
  _Init_Section_Shape(&s, profile, px + dx, py + dy);

  const double* from_x = s.x;
  const double* from_y = s.y;
  int n = 0;
  if (type == kTube) {
    const double R = inner ? profile->h / 2.0 - profile->t_w : profile->h / 2.0;
    // Steps of 11.25 degrees, starting at the right; the centre lies half the diameter above the
    // reference point. With h 100 and t_w 5 the inner circle has R 45.
    for (int k = 0; k < 32; ++k) {
      s.x[k] = s.x0 + R * std::cos(k * std::numbers::pi / 16.0);
      s.y[k] = s.y0 + profile->h / 2.0 + R * std::sin(k * std::numbers::pi / 16.0);
    }
    n = 32;
  } else if (type == kAngle) {
    // Built mirrored the other way and turned a further quarter turn.
    _Build_Section_Outline(&s, !y_mirror, x_mirror, 0);
    angle += std::numbers::pi / 2.0;
    // The second point must not take the extra quarter turn, so it is turned back here first; at 0
    // degrees this and the last turn cancel.
    if (second_x && second_y) Rotate_Point_Exact(s.x0, s.y0, second_x, second_y, -std::numbers::pi / 2.0);
    n = s.count;
  } else if (type == kRoundBar || type <= 0 || type > 17) {
    // No points for these, yet the given points are still turned below.
    n = 0;
  } else {
    _Build_Section_Outline(&s, y_mirror, _Is_Channel(type) ? 0 : x_mirror, 1);
    n = s.count;
    if (inner && (type == kRectangularHollow || type == kBoxGirder)) {
      from_x = s.ix;
      from_y = s.iy;
      n = s.inner_count;
    }
  }
  if (n > 0) {
    double tx[kOutlinePoints], ty[kOutlinePoints];
    for (int i = 0; i < n; ++i) {
      tx[i] = from_x[i];
      ty[i] = from_y[i];
    }
    Rotate_Points(s.x0, s.y0, tx, ty, n, angle);
    for (int i = 0; i < n; ++i) {
      x_out[i] = tx[i];
      y_out[i] = ty[i];
    }
  }
  if (count) *count = n;
  if (x && y) {
    *x = px;
    *y = py;
    // The given point turns with the outline about the reference point: (0, 0) about (10, 0) by 90
    // degrees comes back as (10, 10).
    Rotate_Point_Exact(s.x0, s.y0, x, y, angle);
  }
  if (second_x && second_y) Rotate_Point_Exact(s.x0, s.y0, second_x, second_y, angle);
}
