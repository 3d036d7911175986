// The pixel sketch of a fastener in its hole through one or two plates (in section), and the note
// about the bolt rows of the T-stub model.
#include "gui/register_panels.h"

#include "codepage/codepage.h"
#include "base/widgets/scroll_view.h"
#include "connections/fastener.h"
#include "drawings/pixel_symbols.h"
#include "drawings/screen_style.h"
#include "platform/zuzivazevu/graphics.h"

namespace {

int Px(double scale, double value) { return Round_Coordinate(scale * value); }

void Polygon(int n, const int* xs, const int* ys, int fill) {
  pxFgc(fill);
  pxFill(n, xs, ys);
  pxFgc(Screen_Style.black);
  for (int i = 0; i < n; ++i) pxTkLn(xs[i], ys[i], xs[(i + 1) % n], ys[(i + 1) % n], 1);
}

void Box(int x1, int y1, int x2, int y2, int fill) {
  const int xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
  Polygon(4, xs, ys, fill);
}

}  // namespace

// The side view of a hexagon of width e and the height from base_y (a negative height goes up):
// corners cut by e / 12 over the end chamfers, two edge lines at x ± e / 4, and the chamfer lines
// at each end with a chamfer.
void _Draw_Hex_Side_View(int x, int base_y, int height, int outer_chamfer, int inner_chamfer, int e,
                         int fill) {
  const int half = e / 2, cut = Round_Coordinate(e / 12.0), quarter = Round_Coordinate(e / 4.0);
  const int top = base_y, bottom = base_y + height;
  const int dir = height >= 0 ? 1 : -1;
  const int xs[8] = {x - half + cut, x + half - cut, x + half, x + half, x + half - cut, x - half + cut, x - half,
                     x - half};
  const int ys[8] = {top,
                     top,
                     top + dir * inner_chamfer,
                     bottom - dir * outer_chamfer,
                     bottom,
                     bottom,
                     bottom - dir * outer_chamfer,
                     top + dir * inner_chamfer};
  Polygon(8, xs, ys, fill);
  pxFgc(Screen_Style.black);
  pxTkLn(x - quarter, top, x - quarter, bottom, 1);
  pxTkLn(x + quarter, top, x + quarter, bottom, 1);
  if (inner_chamfer > 0) {
    pxTkLn(x - quarter, top, x - half, top + dir * inner_chamfer, 1);
    pxTkLn(x + quarter, top, x + half, top + dir * inner_chamfer, 1);
  }
  if (outer_chamfer > 0) {
    pxTkLn(x - quarter, bottom, x - half, bottom - dir * outer_chamfer, 1);
    pxTkLn(x + quarter, bottom, x + half, bottom - dir * outer_chamfer, 1);
  }
}

// A trapezoid of the depth from the plate face (a negative depth goes up), the wide width at the
// face narrowing to the shank width.
void _Draw_Countersink(int x, int face_y, int narrow, int depth, int wide, int fill) {
  const int xs[4] = {x - wide / 2, x + wide / 2, x + narrow / 2, x - narrow / 2};
  const int ys[4] = {face_y, face_y, face_y + depth, face_y + depth};
  Polygon(4, xs, ys, fill);
}

void Draw_Bolt_Sketch(int cx, int y, double scale, const Fastener* f, int a, int b, int g, int u) {
  if (!f) return;
  int previous = 0;
  pxQFgc(&previous);
  const ScreenStyle& s = Screen_Style;
  const int green = s.sage;  // (196, 217, 196)
  const int washer_fill = s.rose;  // (255, 196, 196)
  if (f->kind == kFastenerBolt || f->kind == kFastenerInjectionBolt) {
    const int r = Px(scale, f->d / 2), w = Px(scale, f->washer_diameter / 2), c = Px(scale, 0.15 * f->d);
    const int t_p = Px(scale, f->washer_thickness), t_k = Px(scale, f->head_height);
    const int t_m = Px(scale, f->nut_height), e = Px(scale, f->width_across_corners);
    const int head_sink = f->countersunk ? Px(scale, f->countersink_head_depth) : 0;
    const int nut_sink = f->countersunk ? Px(scale, f->countersink_nut_depth) : 0;
    int head_washer = f->washer_sides == 2 ? t_p : 0;
    int nut_washer = t_p;
    if (f->countersunk && f->countersink_head_depth > 0) head_washer = 0;
    if (nut_sink >= 1) nut_washer = 0;
    const bool second_plate = b >= 1;
    const bool threaded = f->threaded_hole != 0;
    const int plate_top = y - a;
    const int shank_top = plate_top - head_washer;
    const int below = y + g + (second_plate ? b : 0);  // lower face of the last plate
    int shank_end;
    int chamfer = c;
    bool nut = second_plate && !threaded;
    if (threaded) {
      shank_end = y + Px(scale, f->thread_engagement) - c;
    } else if (second_plate) {
      shank_end = below + nut_washer + t_m + t_k / 2;
    } else {
      shank_end = below;
      chamfer = 0;
    }
    if (!second_plate) nut_washer = 0;
    if (threaded) nut_washer = 0;
    if (b <= 0.001 && !threaded) {
      pxFgc(s.black);
      pxTkLn(cx - r, shank_top, cx - r, shank_end, 1);
      pxTkLn(cx + r, shank_top, cx + r, shank_end, 1);
    } else {
      const int xs[6] = {cx - r, cx + r, cx + r, cx + r - chamfer, cx - r + chamfer, cx - r};
      const int ys[6] = {shank_top, shank_top, shank_end - chamfer, shank_end, shank_end, shank_end - chamfer};
      Polygon(6, xs, ys, green);
    }
    if (nut && nut_washer > 0) Box(cx - w, below, cx + w, below + nut_washer, washer_fill);
    if (head_washer > 0) Box(cx - w, plate_top - head_washer, cx + w, plate_top, washer_fill);
    if (nut) {
      if (nut_sink >= 1)
        _Draw_Countersink(cx, below, 2 * r, -nut_sink, 2 * r, green);
      else
        _Draw_Hex_Side_View(cx, below + nut_washer, t_m, Px(scale, 0.15 * f->nut_height),
                            Px(scale, 0.15 * f->nut_height), e, green);
    }
    if (head_sink > 0)
      _Draw_Countersink(cx, plate_top, 2 * r, head_sink, Px(scale, f->countersunk_head_diameter), green);
    else
      _Draw_Hex_Side_View(cx, shank_top, -t_k, Px(scale, f->head_height / 5), 0, e, green);
  } else if (f->kind == kFastenerRivet) {
    const double d0 = f->bore_diameter;
    const int h = Px(scale, d0 / 2), stub = Px(scale, d0 / 5);
    const int head_sink = Px(scale, f->countersink_head_depth), nut_sink = Px(scale, f->countersink_nut_depth);
    const int top = y - a, bottom = y + g + b;
    Box(cx - h, top + head_sink, cx + h, bottom - nut_sink, green);
    if (head_sink <= 0 && nut_sink <= 0) {
      const int radius = h + stub;
      Draw_Pixel_Arc(cx, top, radius, 180, 180, green, s.black, 1);
      Draw_Pixel_Arc(cx, bottom, radius, 0, 180, green, s.black, 1);
    } else {
      const int wide = 2 * h + 2 * stub;
      _Draw_Countersink(cx, top, 2 * h, head_sink, wide, green);
      _Draw_Countersink(cx, bottom, 2 * h, -nut_sink, wide, green);
    }
    pxFgc(s.black);
    for (int side : {-1, 1}) {
      pxTkLn(cx + side * h, top, cx + side * h, bottom, 1);
      pxTkLn(cx + side * h, top, cx + side * (h + stub), top, 1);
      pxTkLn(cx + side * h, bottom, cx + side * (h + stub), bottom, 1);
    }
    Draw_Pixel_Dimension_Line(cx - h, top - 5, cx + h, top - 5, "d0", 0);
  } else if (f->kind == kFastenerPin) {
    const int p = Px(scale, f->pin_diameter / 2), q = Px(scale, 0.15 * f->pin_diameter);
    const int reach = p + u + b + a / 2;
    const int top = y - reach, bottom = y + reach;
    const int xs[8] = {cx - p + q, cx + p - q, cx + p, cx + p, cx + p - q, cx - p + q, cx - p, cx - p};
    const int ys[8] = {top, top, top + q, bottom - q, bottom, bottom, bottom - q, top + q};
    Polygon(8, xs, ys, green);
    Draw_Pixel_Dimension_Line(cx - p, top + q, cx + p, top + q, "d", 0);
  }
  pxFgc(previous);
}

int Show_TStub_Bolt_Row_Info(int view, int x, int* y, int row_step, int colour) {
  if (!y) return 0;
  const int font = Screen_Style.font_normal;
  Add_View_Text(view, x, *y, "Im EC 3-1-8 ist nur das Modell des äquivalenten T-Stummels mit"_cp, font, colour, 0);
  Add_View_Text(view, x, *y + 18, "zwei Schrauben je Schraubenreihe beschrieben.", font, colour, 0);
  *y += row_step + 18;
  Add_View_Text(view, x, *y, "Die Erweiterung auf vier Schrauben je Reihe basiert auf verschiedenen", font,
                colour, 0);
  Add_View_Text(view, x, *y + 18, "Veröffentlichungen und wird unter Beachtung der jeweiligen"_cp, font, colour,
                0);
  Add_View_Text(view, x, *y + 36, "Randbedingungen durchgeführt."_cp, font, colour, 0);
  *y += row_step + 36;
  return *y;
}
