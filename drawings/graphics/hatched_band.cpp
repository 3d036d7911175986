// The hatched band beside a line: a dotted filled band in the print list, 45-degree strokes in
// the drawing file.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/toollib/angles.h"
#include "drawings/drawing_file.h"
#include "drawings/plot_graphics.h"
#include "drawings/plot_hatching.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kMaxSteps = 100000;

// The strokes of the band inside its bounding box in the file's coordinates.
void File_Strokes(const double* x, const double* y, double step_x, double step_y, double vx,
                  double vy) {
  if (step_x == 0.0 && step_y == 0.0) return;
  double lo_x = 1e300, hi_x = -1e300, lo_y = 1e300, hi_y = -1e300;
  for (int i = 0; i < 4; ++i) {
    const double fy = _Drawing_File_Y(y[i]);
    lo_x = std::min(lo_x, x[i]);
    hi_x = std::max(hi_x, x[i]);
    lo_y = std::min(lo_y, fy);
    hi_y = std::max(hi_y, fy);
  }
  auto inside = [&](double px, double py) { return px > lo_x && px < hi_x && py > lo_y && py < hi_y; };
  // The walk runs along the box's lower and left edges; a stroke vector that points out of the
  // box there (down, as for a band below a line drawn to the right) is taken the other way, so
  // that the 45-degree strokes cross the band from that edge. A band far longer than its width
  // would step without end: the walk stops after kMaxSteps.
  double px = lo_x, py = lo_y;
  for (int k = 0; k < kMaxSteps && px <= hi_x && py <= hi_y; ++k, px += step_x, py += step_y) {
    if (inside(px + vx, py + vy))
      Write_Drawing_File_Line(px, py, px + vx, py + vy, 0, 0);
    else if (inside(px - vx, py - vy))
      Write_Drawing_File_Line(px, py, px - vx, py - vy, 0, 0);
  }
}

}  // namespace

void Plot_Hatched_Band(double x1, double y1, double x2, double y2, double s, int side) {
  std::FILE* list = Plot_State.print_list;
  Plot_Save_State();
  Fprintf_If_Open(list, " 6 %lf\n", 0.0);
  Fprintf_If_Open(list, " 38 %d %s %d\n", 2, "0.01 0.55", 0);
  Plot_Fill_Colour(45);
  const double theta = Segment_Angle(x1, y1, x2, y2);
  const double sn = std::sin(theta), cs = std::cos(theta), d = 1.41 * s;
  double ox = 0.0, oy = 0.0, vx = 0.0, vy = 0.0;
  switch (side) {
    case 0:
      ox = -s * sn;
      oy = -s * cs;
      vx = d * std::sin(theta - kPi / 4.0);
      vy = -d * std::cos(theta - kPi / 4.0);
      break;
    case 1:
      ox = s * sn;
      oy = s * cs;
      vx = d * std::sin(theta - kPi / 4.0);
      vy = d * std::cos(theta - kPi / 4.0);
      break;
    case 2:
      ox = s * sn;
      oy = -s * cs;
      vx = d * std::sin(theta + kPi / 4.0);
      vy = d * std::cos(theta + kPi / 4.0);
      break;
    case 3:
      ox = -s * sn;
      oy = s * cs;
      vx = d * std::sin(theta - kPi / 4.0);
      vy = d * std::cos(theta - kPi / 4.0);
      break;
    default:
      break;
  }
  // P1, P2, P2 + o, P1 + o: a parallelogram, never crossing itself.
  const double x[4] = {x1, x2, x2 + ox, x1 + ox};
  const double y[4] = {y1, y2, y2 + oy, y1 + oy};
  const bool band = side >= 0 && side <= 3;
  if (Drawing_File.file) {
    Set_Drawing_Linetype(0);
    Set_Drawing_Pen(0);
    if (band) File_Strokes(x, y, std::fabs(s * cs), std::fabs(s * sn), vx, vy);
  }
  std::FILE* file = Pause_Drawing_File();
  if (Plot_State.fill_colours) _Write_Quad_Record(x, y);
  Resume_Drawing_File(file);
  Plot_Restore_State();
}
