// The internal-force diagram along a member.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/envlib/checked_memory.h"
#include "base/toollib/angles.h"
#include "drawings/plot_force_diagram.h"
#include "drawings/plot_graphics.h"

// Manages the data of a force diagram and draws it along a member from (x1, y1) to (x2, y2). Init
// sets defaults and allocates zeroed arrays, Copy fills another diagram's arrays, and Free
// releases them. Plotting computes all points with the member lying along the x axis, turns them
// back together and then draws area, ordinates, labels and the member. A copy's target must
// already be initialised, as its array pointers are kept.
void Init_Force_Diagram(ForceDiagram* d, int count) {
  *d = ForceDiagram{};
  d->fill_index = 11;
  d->reference_line = 1;
  d->further_setting = 2;
  d->count = count;
  d->factor = 1.0;
  d->label_offset = 0.3;
  d->decimals = 2;
  d->side_flag = 1;
  if (count > 0) {
    d->positions = static_cast<double*>(Mem_Alloc_Zero(sizeof(double) * count));
    d->values = static_cast<double*>(Mem_Alloc_Zero(sizeof(double) * count));
  }
}

void Copy_Force_Diagram(ForceDiagram* target, const ForceDiagram* source) {
  if (target == source) return;
  // The struct assignment would overwrite the target's pointers, losing its arrays and leaving
  // both diagrams to free the source's. They are therefore kept aside and put back before the
  // values are copied.
  double* positions = target->positions;
  double* values = target->values;
  *target = *source;
  target->positions = positions;
  target->values = values;
  Mem_Copy_Doubles(source->count, &target->positions, source->positions);
  Mem_Copy_Doubles(source->count, &target->values, source->values);
}

void Free_Force_Diagram(ForceDiagram* d) {
  Mem_Free_Null(&d->positions);
  Mem_Free_Null(&d->values);
}

void Plot_Force_Diagram(const ForceDiagram* d) {
  const PlotState& st = Plot_State;
  std::FILE* list = st.print_list;
  const int n = d->count;
  const double L = std::hypot(d->x2 - d->x1, d->y2 - d->y1);
  if (L * st.y_scale < 0.1 || n <= 0) return;
  const double theta = Segment_Angle(d->x1, d->y1, d->x2, d->y2);
  // The member's frame: the member along the local x axis.
  double mx[2] = {d->x1, d->x2}, my[2] = {d->y1, d->y2};
  Transform_Points(mx, my, 2, 0.0, 0.0, theta, 1.0);
  // Dividing by the y scale keeps the label distance the same on paper at any scale.
  const double s = d->side_flag ? -1.0 : 1.0, off = d->label_offset / st.y_scale;
  // Per ordinate: base, end and label point; the area's n + 2 points.
  const int size = 3 * n + n + 2;
  // One block per coordinate holds all points, 14 for n = 3, so a single call turns them back. The
  // pointers below are views into it; only x and y are freed.
  double* x = static_cast<double*>(Mem_Alloc_Zero(sizeof(double) * size));
  double* y = static_cast<double*>(Mem_Alloc_Zero(sizeof(double) * size));
  double *bx = x, *ex = x + n, *lx = x + 2 * n, *ax = x + 3 * n;
  double *by = y, *ey = y + n, *ly = y + 2 * n, *ay = y + 3 * n;
  for (int i = 0; i < n; ++i) {
    const double v = d->values[i];
    // A position beyond the member's length is drawn at its end.
    bx[i] = ex[i] = lx[i] = mx[0] + std::min(d->positions[i], L);
    by[i] = my[0];
    // With the side flag set and factor 1, a value of 2 ends at local y - 2 and its label lies
    // further out; -2 goes to the other side.
    ey[i] = my[0] + s * d->factor * v;
    ly[i] = ey[i] + (v > 0.0 ? s * off : -s * off);
    ax[i] = ex[i];
    ay[i] = ey[i];
  }
  // The member's end and start close the area along the base line.
  ax[n] = mx[1];
  ay[n] = my[1];
  ax[n + 1] = mx[0];
  ay[n + 1] = my[0];
  Transform_Points_Back(x, y, size, 0.0, 0.0, theta, 1.0);

  Fprintf_If_Open(list, " 38 %d %s %d\n", 0, " ", 0);
  Fprintf_If_Open(list, " 4 %d\n", 1);
  if (d->fill_index >= 0) Plot_Fill_Colour(d->fill_index);
  if (st.fill_colours) _Write_Polygon_Record(n + 2, ax, ay);
  Plot_Polyline(n + 2, ax, ay);
  for (int i = 0; i < n; ++i) {
    const double* v = d->values;
    const double before = i > 0 ? v[i] - v[i - 1] : 0.0;
    const double after = i + 1 < n ? v[i + 1] - v[i] : before;
    // For 1, 3, 2 the differences at 3 are 2 and -1, so it is marked. Zero counts as not falling:
    // 1, 3, 3 has no turn at the first 3, while 3, 3, 1 has one at the second.
    const bool turns = (before < 0.0) != (after < 0.0);
    Plot_Line(bx[i], by[i], ex[i], ey[i]);
    if (i == 0 || i == n - 1 || turns) Plot_Text_Aligned(lx[i], ly[i], 4, 4, "%.*f", d->decimals, v[i]);
    if (turns) {
      const double cx = (bx[i] + ex[i]) / 2.0, cy = (by[i] + ey[i]) / 2.0;
      const double diameter = 0.25 / st.y_scale;
      // The filled circle clears the middle of the ordinate before its outline and sign are drawn
      // on top.
      Plot_Fill_Colour(0);
      Plot_Filled_Circle(cx, cy, diameter);
      Fprintf_If_Open(list, " 4 %d\n", 1);
      Plot_Arc(cx, cy, diameter, 0.0, 360.0);
      Plot_Text_Aligned(cx, cy, 4, 4, "%c", v[i] >= 0.0 ? '+' : '-');
    }
  }
  Fprintf_If_Open(list, " 38 %d %s %d\n", 0, " ", 0);
  Fprintf_If_Open(list, " 4 %d\n", 3);
  // Drawn after the area and ordinates, so that the member's line is not covered by them.
  Plot_Line(d->x1, d->y1, d->x2, d->y2);
  if (d->reference_line) {
    // On the member's right (negative local y) whatever the side flag.
    double rx[2] = {mx[0], mx[1]}, ry[2] = {my[0] - 0.1 / st.y_scale, my[1] - 0.1 / st.y_scale};
    Transform_Points_Back(rx, ry, 2, 0.0, 0.0, theta, 1.0);
    Fprintf_If_Open(list, " 4 %d\n", 1);
    Fprintf_If_Open(list, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
    Plot_Line(rx[0], ry[0], rx[1], ry[1]);
  }
  Mem_Free_Null(&x);
  Mem_Free_Null(&y);
}
