// The sketches of the two T-stubs: in compression a base plate under a column plate or a flange
// under its web on the grout; in tension a section through the flange across one bolt row.
#include <algorithm>
#include <cmath>

#include "connection_document/plot_symbols.h"
#include "connection_document/tstub_compression.h"
#include "connection_document/tstub_tension.h"
#include "connections/fastener.h"
#include "connection_document/pages/document_pages.h"
#include "connection_document/pages/page_state.h"
#include "connection_document/pages/sketch_frame.h"
#include "connection_document/pages/sketches.h"
#include "drawings/pixel_symbols.h"
#include "drawings/screen_style.h"
#include "gui/register_panels.h"
#include "platform/zuzivazevu/graphics.h"

namespace {

// Draws from back to front: the column covers part of the weld marks, and the plate comes last.
// The record must have passed the input check, and f must be scaled for the same length as is used
// here.
void Compression_Picture(const TStubCompression& t, const SketchFrame& f) {
  const ScreenStyle& st = Screen_Style;
  const bool base_plate = t.c2 < 0.1;
  // For a flange the length is the sum of its parts: c1 = 50, ts = 10 and c2 = 40 give 100 mm.
  // Draw_TStub_Compression_Sketch sizes the frame with the same formula.
  const double length = base_plate ? t.base_plate.l : t.c1 + t.t_s + t.c2;
  const int L = f.x1 + 10;
  const int bottom = f.y2 - 10, top = bottom - f.Px(t.base_plate.t);
  const int right = L + f.Px(length);
  // The grout or concrete under the plate.
  const bool top_edge[4] = {true, false, false, false};
  // The flags switch the edges on in the order top, right, bottom, left. The grout shows only its
  // top, as it goes on in the other directions.
  _Sketch_Box(f.x1, bottom, f.x2, f.y2, st.grey_224, top_edge);
  const int column_left = L + f.Px(t.c1), column_right = column_left + f.Px(t.t_s);
  // The weld size is not an input; the mark is drawn at a quarter of the plate's thickness, 5 mm
  // for a 20 mm plate.
  const int leg = f.Px(t.base_plate.t / 4.0);
  _Draw_Fillet_Weld_Mark(column_left, top, leg, 1, st.grey_224);
  _Draw_Fillet_Weld_Mark(column_right, top, leg, 0, st.grey_224);
  const bool sides[4] = {false, true, false, true};
  _Sketch_Box(column_left, f.y1 + 10, column_right, top, st.light_blue, sides);
  _Sketch_Box(L, top, right, bottom, st.lavender);
  _Sketch_Dashed(L, top - 5, L, f.y1 + 20);
  _Sketch_Dashed(right, top - 5, right, f.y1 + 20);
  if (base_plate) {
    Draw_Pixel_Dimension_Line(f.x1 + 20, top, f.x1 + 20, bottom, "tp", 1);
    Draw_Pixel_Dimension_Line(L, f.y1 + 25, column_left, f.y1 + 25, "c1", 0);
    Draw_Pixel_Dimension_Line(column_left, f.y1 + 25, column_right, f.y1 + 25, "ts", 0);
    // The whole length gets a line of its own above c1 and ts. The flange below needs only one
    // line, since c1, ts and c2 fill its length.
    Draw_Pixel_Dimension_Line(L, f.y1 + 13, right, f.y1 + 13, "lp", 0);
  } else {
    Draw_Pixel_Dimension_Line(f.x1 + 20, top, f.x1 + 20, bottom, "tf", 1);
    Draw_Pixel_Dimension_Line(L, f.y1 + 20, column_left, f.y1 + 20, "c1", 0);
    Draw_Pixel_Dimension_Line(column_right, f.y1 + 20, right, f.y1 + 20, "c2", 0);
    Draw_Pixel_Dimension_Line(column_left, f.y1 + 20, column_right, f.y1 + 20, "ts", 0);
  }
}

// Worked out once per painting and used both for the size of the frame and for the picture, so the
// two cannot drift apart. The lengths are unscaled.
struct TensionLayout {
  bool extended;   // the extended part of an end plate
  bool four;       // four bolts per row drawn as two on each side
  double e, m, w;  // mm
  double r;        // root size
  double web;      // web thickness drawn
  double t_bp;     // backing plates (column flange only)
};

// Must run on the converted record. The extension of an end plate takes e1 and m1 in place of e
// and m_input, so the picture can use the same formulas for both.
TensionLayout Tension_Layout(const TStubTension& t) {
  TensionLayout l{};
  l.extended = t.component == kTStubEndPlateExtension;
  const bool four_per_row = t.bolts_per_row == 4;
  l.e = l.extended ? t.e1 : t.e;
  l.m = l.extended ? t.m1 : t.m_input;
  // With a 15 mm flange and m = 30 this is min(10, 5) = 5 mm.
  l.r = std::min(2.0 / 3.0 * t.flange_plate.t, l.m / 6.0);
  l.four = four_per_row && !l.extended;
  l.w = l.four ? t.w : 0.0;
  // Given thicknesses are used only with four bolts per row. Otherwise the web follows from the
  // flange, 2 * (15 - 5) = 20 mm in the example above. As r is at most two thirds of the flange,
  // the result stays positive.
  if (four_per_row && !l.extended && t.t_w > 0.1) l.web = t.t_w;
  else if (four_per_row && l.extended && t.second_plate.t > 0.1) l.web = t.second_plate.t;
  else l.web = 2.0 * (t.flange_plate.t - l.r);
  // 0 stands for no backing plates; the terms with t_bp then vanish from all heights and the
  // plates are not drawn.
  l.t_bp = t.component == kTStubColumnFlange && t.backing_plates ? t.t_bp : 0.0;
  return l;
}

// The width left open in flange and backing plates for the bolt: d = 20 with a clearance of 1 on
// each side gives 22 mm.
double Bolt_Zone(const Fastener& bolt) {
  const double clearance = bolt.kind_of_hole == kHoleOversize ? bolt.large_clearance : bolt.nominal_clearance;
  return bolt.d + 2.0 * clearance;
}

// Builds the section from flange pieces, web, backing plates and bolts, with the dimensions last
// so that they lie on top. l has to be the layout for which the frame f was opened.
void Tension_Picture(const TStubTension& t, const TensionLayout& l, const SketchFrame& f) {
  const ScreenStyle& st = Screen_Style;
  const Fastener& bolt = t.fastener;
  const bool half = TStub_Uses_L_Stub(&t) != 0;
  const int left = f.x1 + 15;
  // The same sum as W in Draw_TStub_Tension_Sketch. With web 20, e = 40, m = 30, w = 0 and r = 5
  // it is 20 + 2 * (40 + 30 + 4) = 168 mm. The L-stub keeps the full width and leaves its right
  // half empty.
  const int total = f.Px(l.web + 2.0 * (l.e + l.m + l.w + 0.8 * l.r));
  const int right = left + total;
  const int centre = left + total / 2;
  // Leaves room above the flange for the bolt head, washer and backing plate, plus 10 pixels.
  const int flange_top = f.y1 + 10 + f.Px(bolt.washer_thickness + bolt.head_height + l.t_bp);
  const int flange_bottom = flange_top + f.Px(t.flange_plate.t);
  const int web_half = f.Px(l.web) / 2;
  const int web_left = centre - web_half, web_right = centre + web_half;
  const int end = half ? centre : right;  // the L-stub shows the left half only
  // The bolt axes: outer and inner bolt on each side, mirrored about the web.
  int axes[4];
  int count = 0;
  axes[count++] = left + f.Px(l.e);
  if (l.four) axes[count++] = left + f.Px(l.e + l.w);
  if (!half) {
    // Mirrors from the inner bolt outwards so that the axes stay in order from left to right, as
    // the flange loop needs. With the centre at 200, the axes 60 and 100 are joined by 300 and
    // 340. count may be doubled only afterwards, because the loop relies on its old value.
    for (int i = count - 1; i >= 0; --i) axes[count + (count - 1 - i)] = 2 * centre - axes[i];
    count *= 2;
  }
  const int zone = f.Px(Bolt_Zone(bolt));
  // The flange between the bolt zones.
  int from = left;
  // Each round draws the piece up to the next hole and starts the following one behind it. The
  // last piece, up to the end, comes after the loop.
  for (int i = 0; i < count; ++i) {
    _Sketch_Box(from, flange_top, axes[i] - zone / 2, flange_bottom, st.lavender);
    from = axes[i] + zone / 2;
  }
  const bool open_end[4] = {true, !half, true, true};
  _Sketch_Box(from, flange_top, end, flange_bottom, st.lavender, half ? open_end : nullptr);
  // The web with its root fillets (column) or its fillet welds (end plate).
  const int root = f.Px(l.r);
  const int web_end = half ? centre : web_right;
  const bool web_sides[4] = {false, !half, false, true};
  const int web_fill = t.component == kTStubColumnFlange ? st.lavender : st.light_blue;
  // The web is open at the top, where it goes on, and at the flange; the L-stub has no right edge
  // either, being cut at the centre.
  _Sketch_Box(web_left, f.y1 + 10, web_end, flange_top, web_fill, web_sides);
  if (t.component == kTStubColumnFlange) {
    Draw_Pixel_Root_Fillet(web_left, flange_top, root, 1, st.lavender, 1);
    if (!half) Draw_Pixel_Root_Fillet(web_right, flange_top, root, 0, st.lavender, 1);
  } else {
    _Draw_Fillet_Weld_Mark(web_left, flange_top, root, 1, st.lavender);
    if (!half) _Draw_Fillet_Weld_Mark(web_right, flange_top, root, 0, st.lavender);
  }
  // The backing plates on the flange, cut around each bolt.
  const int t_bp = f.Px(l.t_bp);
  if (t_bp > 0) {
    const int web_root_left = web_left - root;
    for (int i = 0; i < count; ++i) {
      const bool left_side = axes[i] < centre;
      // The distance from the bolt axis to the flange's edge; the one to the foot of the root
      // fillet follows, so that a plate ends before the rounding.
      const int outer = left_side ? axes[i] - left : right - axes[i];
      const int inner = left_side ? web_root_left - axes[i] : axes[i] - (web_right + root);
      const int reach_left = left_side ? (i == 0 ? outer : (axes[i] - axes[i - 1]) / 2) : inner;
      const int reach_right = left_side ? (i + 1 < count && axes[i + 1] < centre ? (axes[i + 1] - axes[i]) / 2 : inner)
                                        : (i + 1 < count ? (axes[i + 1] - axes[i]) / 2 : outer);
      _Draw_Split_Plate(axes[i], flange_top - t_bp, zone, t_bp, reach_left, reach_right, st.pale_orange);
    }
  }
  for (int i = 0; i < count; ++i)
    Draw_Bolt_Sketch(axes[i], flange_bottom - t_bp, f.s, &bolt, f.Px(t.flange_plate.t), 0, t_bp, 0);
  // Extension lines and the labels of the left side.
  const int m_point = web_left - f.Px(0.8 * l.r);
  const int outer_axis = axes[0], inner_axis = l.four ? axes[1] : axes[0];
  const int above = flange_top - t_bp - 5;
  _Sketch_Dashed(left, above, left, f.y1 + 20);
  for (int i = 0; i < count; ++i) _Sketch_Dashed(axes[i], above, axes[i], f.y1 + 20);
  _Sketch_Dashed(m_point, above, m_point, f.y1 + 20);
  const int y = f.y1 + 20;
  Draw_Pixel_Dimension_Line(left, y, outer_axis, y, l.extended ? "e1" : "e", 0);
  if (l.four) Draw_Pixel_Dimension_Line(outer_axis, y, inner_axis, y, "w", 0);
  Draw_Pixel_Dimension_Line(inner_axis, y, m_point, y, l.extended ? "m1" : "m", 0);
  // Only an entered thickness gets a dimension, with the same limit of 0.1 as in Tension_Layout; a
  // web width derived from the flange has no input to name.
  const bool thickness = t.bolts_per_row == 4 && (l.extended ? t.second_plate.t > 0.1 : t.t_w > 0.1);
  if (thickness) Draw_Pixel_Dimension_Line(web_left, y, web_right, y, l.extended ? "tst" : "tw", 0);
  Draw_Pixel_Dimension_Line(f.x1 + 25, flange_top, f.x1 + 25, flange_bottom, "tf", 1);
  if (t_bp > 0) Draw_Pixel_Dimension_Line(f.x1 + 25, flange_top - t_bp, f.x1 + 25, flange_top, "tp", 1);
}

}  // namespace

// Converts the caller's record in place for the check and the picture. All paths must reach the
// conversion at the end: an early return would leave the page with a force 1000 times too large.
void Draw_TStub_Compression_Sketch(int x1, int y1, int x2, int y2, void* record) {
  auto* t = static_cast<TStubCompression*>(record);
  // Cleared first, so that the page reads 0 and not the height of an earlier painting when no
  // frame is opened.
  Connection_Page_State.sketch_height = 0;
  TStub_Compression_From_Page_Units(t);
  if (Check_TStub_Compression_Input(t, nullptr, 0, 0) != 0) {
    _Show_Sketch_Input_Error(x1, y1);
  } else {
    const double tp = t->base_plate.t;
    const double W = t->c2 < 0.1 ? t->base_plate.l : t->c1 + t->t_s + t->c2;
    // The frame's height allows 1.2 times the plate's thickness beyond the plate itself, 44 mm in
    // all for a 20 mm plate.
    SketchFrame f{};
    if (_Open_Sketch_Frame(&f, x1, y1, x2, y2, W, tp + 1.2 * tp, 20, false)) Compression_Picture(*t, f);
  }
  TStub_Compression_To_Page_Units(t);
}

// Follows the same order as the compression sketch: convert, check, draw, convert back. The layout
// is taken only from a record that passed the check.
void Draw_TStub_Tension_Sketch(int x1, int y1, int x2, int y2, void* record) {
  auto* t = static_cast<TStubTension*>(record);
  Connection_Page_State.sketch_height = 0;
  TStub_Tension_From_Page_Units(t);
  if (Check_TStub_Tension_Input(t, nullptr, 0, 0) != 0) {
    _Show_Sketch_Input_Error(x1, y1);
  } else {
    const TensionLayout l = Tension_Layout(*t);
    const double W = l.web + 2.0 * (l.e + l.m + l.w + 0.8 * l.r);
    // Washer, head and backing plate count twice, for the space above and below the flange: 15 + 2
    // * (3 + 13) = 47 mm without a backing plate.
    const double H = t->flange_plate.t + 2.0 * (t->fastener.washer_thickness + t->fastener.head_height + l.t_bp);
    SketchFrame f{};
    if (_Open_Sketch_Frame(&f, x1, y1, x2, y2, W, H, 25, false)) Tension_Picture(*t, l, f);
  }
  // Runs after the error notice too, since the page goes on editing this same record.
  TStub_Tension_To_Page_Units(t);
}
