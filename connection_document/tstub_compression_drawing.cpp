// The drawing of a T-stub in compression: the base plate (or the flange of the T-stub) on the
// concrete, the column plate (or web) standing on it with its two fillet welds, and the
// dimensions of thickness, spreading distances and widths.
#include <cstdio>

#include "connection_document/connection_drawings.h"
#include "connection_document/drawing_block.h"
#include "drawings/plot_dimensions.h"
#include "drawings/plot_graphics.h"
#include "drawings/plot_palette.h"

namespace {

constexpr int kLightBlue = 5;
constexpr int kBlue = 6;
constexpr int kFill = 59;
constexpr double kText = 0.1;

}  // namespace

void Plot_TStub_Compression(const TStubCompression* tstub, std::FILE* print_list, double scale) {
  if (!tstub) return;
  TStubCompression r = *tstub;  // the input check completes its record
  if (Check_TStub_Compression_Input(&r, nullptr, 0, 0)) return;

  const double t = r.base_plate.t, L_p = r.base_plate.l;
  const bool base_plate = r.c2 < 0.1;
  const double W = base_plate ? L_p : r.c1 + r.c2 + r.t_s;
  const double H = 2.2 * t;
  const double b = base_plate ? L_p : r.b_eff;
  const double c2 = base_plate ? L_p - (r.c1 + r.t_s) : r.c2;
  const double x1 = W / 2.0 - b / 2.0, x2 = W / 2.0 + b / 2.0;
  const double x_w1 = x1 + r.c1, x_w2 = x2 - c2;
  const double a = t / 4.0;

  Init_Plot_Palette();
  const double s = _Connection_Drawing_Scale(scale > 0.001, scale, W, H, 14.0, 20.6);
  const double u = 1.0 / s;
  _Begin_Connection_Block(print_list, -u, H + 0.4 * u, W + u, -u, s);
  if (scale > 0.001) _Plot_Scale_Note(scale, -u, -u);

  _Plot_Pen(2);
  Plot_Line(W + 0.6 * u, H, -0.6 * u, H);  // the concrete surface
  Plot_Fill_Colour(kFill);
  Set_Plot_Colour(kLightBlue);
  Plot_Filled_Box(x_w1, 0.0, x_w2, 1.2 * t);
  Set_Plot_Colour(0);
  Plot_Line(x_w1, 0.0, x_w1, 1.2 * t);
  Plot_Line(x_w2, 0.0, x_w2, 1.2 * t);
  const double wx1[3] = {x_w1, x_w1 - a, x_w1}, wx2[3] = {x_w2, x_w2 + a, x_w2};
  const double wy[3] = {1.2 * t - a, 1.2 * t, 1.2 * t};
  _Plot_Filled_Outlined_Polygon(3, wx1, wy, kFill, kBlue);
  _Plot_Filled_Outlined_Polygon(3, wx2, wy, kFill, kBlue);
  _Plot_Filled_Rectangle(x1, 1.2 * t, x2, 2.2 * t, kFill, kBlue);

  Plot_Dimension(-0.6 * u, 1.2 * t, -0.6 * u, 2.2 * t, kText, 2);
  Plot_Dimension(x_w1, 0.0, x1, 0.0, kText, 2);
  Plot_Dimension(x2, 0.0, x_w2, 0.0, kText, 2);
  Plot_Dimension(x_w2, 0.0, x_w1, 0.0, kText, 2);
  Plot_Dimension(x2, -0.6 * u, x1, -0.6 * u, kText, 2);
  _Plot_Pen(1);
  _End_Connection_Block(print_list);
}
