/*
 * Turns model coordinates into pixel items of the current page's view. Lines, frames and polygon
 * corners pass through View_Pixels when they are added, so Model_Transform has to be set before
 * drawing, and a later change leaves added items where they are. Outlines go through
 * Draw_Model_Line, which obeys the visibility switch; fills and dimension lines bypass it. A
 * filled polygon waits in g_polygon until Paint_Stored_Polygon runs.
 */
#include "dialogkit/model_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "base/envlib/checked_memory.h"
#include "base/toollib/angles.h"
#include "base/widgets/scroll_view.h"
#include "dialogkit/kit_page.h"
#include "dialogkit/kit_pixels.h"
#include "platform/zuzivazevu/graphics.h"

ModelTransform Model_Transform;

namespace {

// pi / 36 in radians; 72 of these steps make a full circle.
constexpr double kFiveDegrees = 0.0872664625997;

struct StoredPolygon {
  int count = 0;
  int* x = nullptr;
  int* y = nullptr;
};
// The drawing area is added with a null user pointer, so the painter finds its points here.
StoredPolygon g_polygon;

// False when a coordinate is not a number: the item is left out.
bool View_Pixels(double x, double y, int* px, int* py) {
  Model_To_View(&x, &y);
  const bool x_ok = _Kit_Pixel(x, px);
  return _Kit_Pixel(y, py) && x_ok;
}

// A line item in the page text colour, whatever the model-lines switch.
void Add_Line(double x1, double y1, double x2, double y2) {
  int X1, Y1, X2, Y2;
  if (!View_Pixels(x1, y1, &X1, &Y1) || !View_Pixels(x2, y2, &X2, &Y2)) return;
  Add_View_Line(Kit_Page.view, X1, Y1, X2, Y2, Kit_Page.text_colour);
}

}  // namespace

void Set_Model_Transform(double origin_x, double origin_y, double angle, double scale) {
  Model_Transform.origin_x = origin_x;
  Model_Transform.origin_y = origin_y;
  Model_Transform.angle = angle;
  Model_Transform.scale = scale;
}

double Get_Model_Scale() { return Model_Transform.scale; }
void Set_Model_Lines_Visible(int flag) { Model_Transform.lines_visible = flag; }

void Model_To_View(double* x, double* y) {
  const ModelTransform& t = Model_Transform;
  // The origin is subtracted after scaling, so it counts in view pixels: with scale 2, origin_x 10
  // and angle 0, model x 30 gives 50. Both inputs are read before *x is overwritten.
  const double u = t.scale * *x - t.origin_x, v = t.scale * *y - t.origin_y;
  const double c = std::cos(t.angle), s = std::sin(t.angle);
  *x = u * c + v * s;
  *y = v * c - u * s;
}

void View_To_Model(double* x, double* y) {
  const ModelTransform& t = Model_Transform;
  // Copies, because *y still needs the old x after *x is written. Model_To_View is undone in
  // reverse: turn back, add the origin, divide by the scale, which must not be 0.
  const double X = *x, Y = *y;
  const double c = std::cos(t.angle), s = std::sin(t.angle);
  *x = (X * c - Y * s + t.origin_x) / t.scale;
  *y = (X * s + Y * c + t.origin_y) / t.scale;
}

double View_Distance(double x1, double y1, double x2, double y2) {
  Model_To_View(&x1, &y1);
  Model_To_View(&x2, &y2);
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

void Draw_Model_Line(double x1, double y1, double x2, double y2) {
  if (Model_Transform.lines_visible == 1) Add_Line(x1, y1, x2, y2);
}

void Draw_Model_Rectangle(double x1, double y1, double x2, double y2) {
  Draw_Model_Line(x1, y1, x2, y1);
  Draw_Model_Line(x2, y1, x2, y2);
  Draw_Model_Line(x2, y2, x1, y2);
  Draw_Model_Line(x1, y2, x1, y1);
}

// Just two opposite corners are transformed, so the frame stays parallel to the view's axes at any
// angle, while Draw_Model_Rectangle turns with the model.
void Fill_View_Rectangle(double x1, double y1, double x2, double y2) {
  int X1, Y1, X2, Y2;
  if (!View_Pixels(x1, y1, &X1, &Y1) || !View_Pixels(x2, y2, &X2, &Y2)) return;
  Add_View_Frame(Kit_Page.view, X1, Y1, X2, Y2, Kit_Page.fill_colour);
}

void Paint_Stored_Polygon(int x1, int y1, int x2, int y2, void*) {
  pxFgc(Kit_Page.fill_colour);
  std::vector<int> xs(g_polygon.x, g_polygon.x + g_polygon.count);
  std::vector<int> ys(g_polygon.y, g_polygon.y + g_polygon.count);
  for (int i = 0; i < g_polygon.count; ++i) {
    xs[static_cast<std::size_t>(i)] += x1;
    ys[static_cast<std::size_t>(i)] += y1;
  }
  pxFill(g_polygon.count, xs.data(), ys.data());
  pxLine(x1, y1, x2, y2);
}

void Draw_Model_Circle(double cx, double cy, double r) {
  double xs[72], ys[72];
  for (int k = 0; k < 72; ++k) {
    xs[k] = cx + r * std::cos(k * kFiveDegrees);
    ys[k] = cy + r * std::sin(k * kFiveDegrees);
  }
  for (int k = 0; k < 71; ++k) Draw_Model_Line(xs[k], ys[k], xs[k + 1], ys[k + 1]);
  Draw_Model_Line(xs[71], ys[71], xs[0], ys[0]);
}

void Draw_Model_Arc(double cx, double cy, double r, double start, double end) {
  if (!(end > start)) return;
  // The point table holds 73 points: an arc beyond 365 degrees draws its first 72 steps.
  double px = cx + r * std::cos(start), py = cy + r * std::sin(start);
  for (int k = 1; k < 73; ++k) {
    const double a = start + k * kFiveDegrees;
    // The end itself gets no point: from 0 to 0.2 the lines reach 0.0873 and 0.1745, and 0.2618
    // stops the loop.
    if (!(a < end)) break;
    const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    Draw_Model_Line(px, py, x, y);
    px = x;
    py = y;
  }
}

void Draw_Model_Polygon(int n, const double* x, const double* y) {
  if (n < 1) return;
  for (int i = 0; i + 1 < n; ++i) Draw_Model_Line(x[i], y[i], x[i + 1], y[i + 1]);
  Draw_Model_Line(x[n - 1], y[n - 1], x[0], y[0]);
}

// Each frame has two opposite corners on the circle, and together the frames approach the disc.
// The radius in model units picks the step: 16 frames below 10, 32 below 100, else 64.
void Draw_Model_Disc(double cx, double cy, double r) {
  const double step = r < 10 ? std::numbers::pi / 32 : r < 100 ? std::numbers::pi / 64 : std::numbers::pi / 128;
  for (int k = 0;; ++k) {
    const double a = k * step;
    if (!(a < std::numbers::pi / 2)) break;
    int X1, Y1, X2, Y2;
    if (!View_Pixels(cx + r * std::sin(a), cy + r * std::cos(a), &X1, &Y1) ||
        !View_Pixels(cx - r * std::sin(a), cy - r * std::cos(a), &X2, &Y2))
      return;
    Add_View_Frame(Kit_Page.view, X1, Y1, X2, Y2, Kit_Page.fill_colour);
  }
}

void Fill_Model_Polygon(int n, const double* x, const double* y) {
  const int count = std::max(0, n);
  g_polygon.count = count;
  g_polygon.x = static_cast<int*>(Mem_Realloc_Zero(g_polygon.x, static_cast<std::size_t>(count) * sizeof(int), 1));
  g_polygon.y = static_cast<int*>(Mem_Realloc_Zero(g_polygon.y, static_cast<std::size_t>(count) * sizeof(int), 1));
  // Starting from 0 keeps the minima at 0 or below: corners at x -12, 5 and 30 pass on -12,
  // corners at 4 and 30 pass on 0.
  int min_x = 0, min_y = 0;
  for (int i = 0; i < count; ++i) {
    if (!View_Pixels(x[i], y[i], &g_polygon.x[i], &g_polygon.y[i])) {
      g_polygon.count = 0;  // a corner that is not a number: the polygon is left out
      return;
    }
    min_x = std::min(min_x, g_polygon.x[i]);
    min_y = std::min(min_y, g_polygon.y[i]);
  }
  Add_View_Drawing_Area(Kit_Page.view, 0, 0, min_x, min_y, nullptr, Paint_Stored_Polygon);
}

void Draw_Model_Dimension_Lines(int mode, double a, double b, double c, double d, double length) {
  const ModelTransform& t = Model_Transform;
  const double th = t.angle, s = t.scale, X0 = t.origin_x, Y0 = t.origin_y;
  const double ct = std::cos(th), st = std::sin(th);
  double a1 = a, b1 = b, c1 = c, d1 = d;
  // Turns the view values into model ones. At angle 0 this is (value + origin) / scale: in mode 0
  // with scale 2 and Y0 10, b = 50 becomes 30.
  if (mode == 0) {
    const double u = (X0 - b * st) / s;
    b1 = (b * ct + Y0) / s;
    d1 = (u * st + d * ct + Y0) / s;
  } else if (mode == 1) {
    const double v = (a * st + Y0) / s;
    a1 = (a * ct + X0) / s;
    c1 = (c * ct + X0 - v * st) / s;
  } else if (mode == 3) {
    const double u = (X0 - b * st) / s;
    const double w = (X0 - d * st + u * ct) / s;
    b1 = (b * ct + Y0) / s;
    d1 = (d * ct + Y0 + u * st) / s;
    a1 = (a * ct + X0 - w * st) / s;
    c1 = (c * ct + X0 - (a * st + Y0 + w * ct) * st / s) / s;
  }
  const double alpha = Segment_Angle(a1, b1, c1, d1);
  double px[8] = {a1, c1}, py[8] = {b1, d1};
  // Lays the measured segment level, so that the offsets can be set along the axes; the eight
  // points are turned back by alpha afterwards.
  Transform_Points(px, py, 2, 0, 0, -alpha, 1.0);
  const double X1 = px[0], Y1 = py[0], X2 = px[1], Y2 = py[1];
  // Pixel lengths divided by the scale keep their size on the view: at scale 2, G is 2.5. Gs takes
  // the sign that points outward, whichever end is further right.
  const double G = 5 / s, L = length / s, Gs = X2 >= X1 ? G : -G;
  const double fx[8] = {X1, X2, X1, X1 - Gs, X1, X2, X2 + Gs, X2};
  const double fy[8] = {Y1, Y2, Y1 - G, Y1, Y1 + L, Y2 - G, Y2, Y2 + L};
  for (int i = 0; i < 8; ++i) {
    px[i] = fx[i];
    py[i] = fy[i];
  }
  Transform_Points(px, py, 8, 0, 0, alpha, 1.0);
  // Add_Line rather than Draw_Model_Line: dimension lines appear even while model lines are
  // switched off.
  Add_Line(px[3], py[3], px[6], py[6]);
  Add_Line(px[2], py[2], px[4], py[4]);
  Add_Line(px[5], py[5], px[7], py[7]);
}
