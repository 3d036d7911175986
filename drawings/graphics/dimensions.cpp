// Dimension lines, dimensions, dimension chains and axis crosses.
#include "drawings/plot_dimensions.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "base/envlib/allocation.h"
#include "base/print/list_output.h"
#include "base/envlib/pointer_array.h"
#include "base/toollib/angles.h"
#include "base/toollib/rounding.h"
#include "base/toollib/segments.h"
#include "base/toollib/sorting.h"
#include "drawings/drawing_file.h"
#include "drawings/plot_graphics.h"
#include "platform/zizuviverav/layout_records.h"

namespace {

// A number of a dimension text as the print list's texts form it (beyond 15 digits in exponent
// form), into the text's buffer.
template <std::size_t N>
void Put_Number_Text(char (&text)[N], const std::string& formed) {
  // The formed number goes in as an argument, and a longer one is cut to N - 1 characters with its
  // terminator.
  std::snprintf(text, N, "%s", formed.c_str());
}


constexpr double kPi = std::numbers::pi;
// Serves two purposes: the smallest unit length that may be divided by, and the distance below
// which neighbouring chain points count as one.
constexpr double kTinyUnit = 0.00001;

int Text_Length(const char* text) { return text ? static_cast<int>(std::strlen(text)) : 0; }

// Placement and fit length of the plain and unit dimensions: -2 and 2 set the text beside the
// point only when the text needs more than the whole length.
void Resolve_Placement(int* placement, double need, double whole, double fit_if_kept,
                       double* fit) {
  // The text stays centred if it fits and otherwise moves to the side its sign names: need 5
  // against whole 3 turns -2 into -1, against whole 8 into 0. A fit length of 0 then passes the
  // length test in Plot_Dimension_Line, so the text is not lifted off the line as well.
  if (*placement == -2 || *placement == 2) {
    *placement = need > whole ? *placement / 2 : 0;
    *fit = 0.0;
  } else if (*placement == -1 || *placement == 1) {
    *fit = fit_if_kept;
  } else {
    *placement = 0;
    *fit = fit_if_kept;
  }
}

}  // namespace

// Bits 1 and 2 drop the extension line and mark at the first and second point, 8 draws circles
// instead of strokes, and 16 affects how the unit and metric dimensions write their numbers.
void Plot_Set_Dimension_Style(int bits) { Plot_State.dimension_style = bits; }
void Plot_Alternate_Distances_On() { Plot_State.alternating_outside = 1; }
void Plot_Alternate_Distances_Off() { Plot_State.alternating_outside = 0; }
void Plot_Set_Axis_Crosses(int on) { Plot_State.axis_crosses = on; }

// Draws line, extension lines, end marks and texts. The result tells how far the text was moved
// out: 0 when it stayed at the line, otherwise 2.0 or 3.2. The chain functions pass on the largest
// of these.
double Plot_Dimension_Line(double x1, double y1, double x2, double y2, double size,
                           const char* text, const char* second_text, double fit_length,
                           int placement) {
  PlotState& st = Plot_State;
  Plot_Save_State();
  // The points are turned here and the rotation is then cleared, so that the primitives below do
  // not turn them a second time. Angle and length are taken from the turned points.
  _Plot_Turn(x1, y1, &x1, &y1);
  _Plot_Turn(x2, y2, &x2, &y2);
  st.rotation = 0.0;
  const double L = Round_To_Decimals(std::hypot(x2 - x1, y2 - y1), 2);
  // Lengths that round below 0.01 draw nothing; the state has been saved by now and must be
  // restored before leaving.
  if (L < 0.01) {
    Plot_Restore_State();
    return 0.0;
  }
  const double s = size, xs = st.x_scale, ys = st.y_scale;
  Fprintf_If_Open(st.print_list, " 4 %d\n", 1);
  // Pen, line type and font are set for the drawing file separately, because the print-list
  // records written here directly do not pass through its setters.
  if (Drawing_File.file) Set_Drawing_Pen(1);
  Plot_Dash_Type(0);
  if (Drawing_File.file) Set_Drawing_Linetype(0);

  const double theta = Segment_Angle(x1, y1, x2, y2);
  const double c = std::cos(theta), sn = std::sin(theta);
  // The line runs past both points by the size s.
  Plot_Line(x1 - s * c / xs, y1 - s * sn / ys, x2 + s * c / xs, y2 + s * sn / ys);
  const double px[2] = {x1, x2}, py[2] = {y1, y2};
  const int bits = st.dimension_style;
  for (int i = 0; i < 2; ++i) {
    if (bits & (1 << i)) continue;
    // For a line to the right with size 0.1 and scales 1, the extension line reaches from 0.4
    // above the point to 0.2 below it.
    Plot_Line(px[i] - 4.0 * s * sn / xs, py[i] + 4.0 * s * c / ys, px[i] + 2.0 * s * sn / xs,
              py[i] - 2.0 * s * c / ys);
  }
  for (int i = 0; i < 2; ++i) {
    if (bits & (1 << i)) continue;
    if (bits & 8) {
      // The disc in fill index 0 covers the crossing lines, and the arc then draws its rim.
      Plot_Fill_Colour(0);
      Plot_Filled_Circle(px[i], py[i], 0.075 / xs);
      Plot_Arc(px[i], py[i], 0.075 / xs, 0.0, 360.0);
    } else {
      // A stroke at 45 degrees to the line: at angle 0 it runs from 0.6s left of and below the
      // point to 0.6s right of and above it.
      const double tx = 0.6 * std::numbers::sqrt2 * s * std::cos(theta + kPi / 4.0) / xs;
      double ty = 0.6 * std::numbers::sqrt2 * s * std::sin(theta + kPi / 4.0) / ys;
      // A mirrored y axis would tilt the stroke the other way; the sign change compensates.
      if (st.y_downward) ty = -ty;
      Plot_Line(px[i] - tx, py[i] - ty, px[i] + tx, py[i] + ty);
    }
  }
  Plot_Set_Text_Angle(theta + (st.y_downward ? kPi : 0.0));
  if (Drawing_File.file) Set_Drawing_Font(2);
  const double h = 2.1 * s;
  Fprintf_If_Open(st.print_list, " 13 %lf\n", h);
  Fprintf_If_Open(st.print_list, " 8 %d\n", 6);

  const bool fits = fit_length <= L;
  double result = 0.0, tx = 0.0, ty = 0.0;
  const double mx = (x1 + x2) / 2.0, my = (y1 + y2) / 2.0;
  // A centred text that is too long is lifted well off the line. With alternation on, successive
  // ones take distances 2.8 and 4.0 in turn so that neighbouring texts do not collide; with it off
  // they use 2.8.
  if (!fits && placement == 0) {
    double d = 2.8;
    if (!st.alternating_outside || st.outside_alternation == 0) {
      result = 2.0;
      st.outside_alternation = 1;
    } else {
      d = 4.0;
      result = 3.2;
      st.outside_alternation = 0;
    }
    tx = mx - sn * 2.0 * s * d / ys;
    ty = my + c * 2.0 * s * d / ys;
  } else {
    // A text that stays at the line ends the alternation, so the next lifted text starts at the
    // nearer distance again.
    st.outside_alternation = 0;
    // The text sits 1.6s to the left of the line's direction.
    const double o = 2.0 * s * 0.8 / ys;
    const double n = Text_Length(text);
    // Beside a point the anchor moves outward along the line by s per character, so longer texts
    // stand further away: three characters move it 3s.
    if (placement == -1) {
      tx = x1 - o * sn - n * s * c / xs;
      ty = y1 + o * c - n * s * sn / ys;
    } else if (placement == 1) {
      tx = x2 - o * sn + n * s * c / xs;
      ty = y2 + o * c + n * s * sn / ys;
    } else {
      tx = mx - o * sn;
      ty = my + o * c;
    }
  }
  Plot_Text_At_Angle(tx, ty, text ? text : "");
  // The second text is a raised figure at three quarters of the height, shifted along the line by
  // 0.4 of the text height per main character. A null or empty one is skipped.
  if (second_text && second_text[0] != '\0') {
    const double n = Text_Length(text);
    const double a = st.orientation * 0.4 * n * h / xs, b = 0.25 * h / ys;
    Fprintf_If_Open(st.print_list, " 13 %lf\n", 0.75 * h);
    Plot_Text_Rotated(tx + a * c - b * sn, ty + a * sn + b * c, second_text);
  }
  Plot_Restore_State();
  return result;
}

double Plot_Dimension(double x1, double y1, double x2, double y2, double size, int placement) {
  // Rounds to tenths and splits there: 123.4 prints 123 with a raised 4. The 0.0001 keeps a value
  // such as 122.99999 from being cut down to 122.
  const double L1 = Round_To_Decimals(std::hypot(x2 - x1, y2 - y1), 1);
  const double whole = std::trunc(L1 + 0.0001);
  const double frac = L1 - whole;
  char main_text[32], second[16];
  Put_Number_Text(main_text, Format_Text_Cut(sizeof main_text - 1, "%.0f", whole));
  if (frac >= 0.05)
    Put_Number_Text(second, Format_Text_Cut(sizeof second - 1, "%.0lf", frac * 10.0));
  else
    std::snprintf(second, sizeof second, " ");
  // An estimated text width of two sizes per character, turned into model length so that it can be
  // compared with the measured length.
  const double need = 2.0 * size * Text_Length(main_text) / Plot_State.max_scale;
  double fit = 0.0;
  Resolve_Placement(&placement, need, whole, need, &fit);
  return Plot_Dimension_Line(x1, y1, x2, y2, size, main_text, second, fit, placement);
}

double Plot_Dimension_Offset(double x1, double y1, double x2, double y2, double offset,
                             double size, int placement) {
  const double theta = std::atan2(y2 - y1, x2 - x1);
  // The shift follows the left normal: from (0, 0) to (10, 0) an offset of 2 moves the dimension
  // to y = 2 and a negative offset moves it below. Swapping the end points changes the side.
  const double dx = -offset * std::sin(theta), dy = offset * std::cos(theta);
  return Plot_Dimension(x1 + dx, y1 + dy, x2 + dx, y2 + dy, size, placement);
}

double Plot_Dimension_Units(double x1, double y1, double x2, double y2, double size,
                            double unit_length, int placement) {
  // The magnitude is the length of one unit and must not be zero, since it divides;
  // Plot_Dimension_Units_Checked tests that first. The sign selects how the remainder is shown.
  const double u = std::fabs(unit_length);
  const double L1 = Round_To_Decimals(std::hypot(x2 - x1, y2 - y1) / u, 1);
  double whole = std::trunc(L1 + 0.0001);
  const double frac = L1 - whole;
  char main_text[32], second[16] = "";
  // Zero or negative shows the remainder as tenths. Positive works in halves: 240.3 keeps 240 with
  // a raised 5, 240.8 becomes 241, and 240.1 drops the remainder.
  if (unit_length <= 0.0) {
    Put_Number_Text(second, Format_Text_Cut(sizeof second - 1, "%.0lf", frac * 10.0));
  } else if (frac >= 0.74999) {
    whole = Round_To_Decimals(L1, 0);
  } else if (frac >= 0.25) {
    std::snprintf(second, sizeof second, "5");
  }
  // From 100 units on the number is written in hundreds with two decimals, 240 as 2.40, unless
  // style bit 16 asks for the plain count.
  if (whole < 100.0 || (Plot_State.dimension_style & 16))
    Put_Number_Text(main_text, Format_Text_Cut(sizeof main_text - 1, "%.0f", whole));
  else
    Put_Number_Text(main_text, Format_Text_Cut(sizeof main_text - 1, "%.2f", whole * 0.01));
  // need is counted in units to match whole, while Plot_Dimension_Line compares with a model
  // length and therefore gets need * u.
  const double need = 2.0 * size * Text_Length(main_text) / (u * Plot_State.max_scale);
  double fit = 0.0;
  Resolve_Placement(&placement, need, whole, need * u, &fit);
  return Plot_Dimension_Line(x1, y1, x2, y2, size, main_text, second, fit, placement);
}

double Plot_Dimension_Units_Checked(double x1, double y1, double x2, double y2, double size,
                                    double unit_length, int placement) {
  // Refuses unit lengths too close to zero to divide by, and reports no text offset.
  if (std::fabs(unit_length) < kTinyUnit) return 0.0;
  return Plot_Dimension_Units(x1, y1, x2, y2, size, unit_length, placement);
}

double Plot_Dimension_Metric(double x1, double y1, double x2, double y2, double size) {
  const double L = Round_To_Decimals(std::hypot(x2 - x1, y2 - y1), 3);
  if (L < 0.01) return 0.0;
  // The length is handled in hundredths and rounded to halves: 2.403 gives 240.3 and prints 2.40
  // with a raised 5, while 2.408 gives 240.8 and prints 2.41.
  const double V = 100.0 * L;
  double cm = std::trunc(V + 0.0001);
  const double f = V - cm;
  // Rounding the remainder first keeps binary noise in V from pushing a value across the quarter
  // limits.
  const double f2 = Round_To_Decimals(f, 2);
  const bool half = f2 >= 0.25 && f2 < 0.74999;
  char main_text[32], second[16] = "";
  if (L >= 1.0 || (Plot_State.dimension_style & 16)) {
    if (Round_To_Decimals(V - 0.75 - cm, 2) >= 0.0) cm += 1.0;
    std::snprintf(main_text, sizeof main_text, "%.2f", cm * 0.01);
    if (half) {
      std::snprintf(second, sizeof second, "5");
      if (L < 1.0) std::snprintf(main_text, sizeof main_text, "%d", static_cast<int>(L + 0.0001));
    }
  } else {
    std::snprintf(main_text, sizeof main_text, "%.0f", V);
    if (half) {
      std::snprintf(second, sizeof second, "5");
      // The formatted V may have been rounded up, so with a raised 5 the truncated number replaces
      // it: 0.886 prints 88 and 5, not 89 and 5.
      std::snprintf(main_text, sizeof main_text, "%d", static_cast<int>(cm));
    }
  }
  const double fit = 1.68 * size * Text_Length(main_text) / Plot_State.x_scale;
  return Plot_Dimension_Line(x1, y1, x2, y2, size, main_text, second, fit, 0);
}

void Plot_Dimension_Chain(int count, const double* x, const double* y, double line_x1,
                          double line_y1, double line_x2, double line_y2, double size) {
  if (count < 2) return;
  // Works on copies, so the caller's points stay as they were.
  std::vector<double> px(x, x + count), py(y, y + count);
  Project_Points_On_Line(count, px.data(), py.data(), line_x1, line_y1, line_x2, line_y2);
  std::vector<int> order(count);
  // A line without extent in x is ordered by y, others by x, in the direction the line runs. Just
  // the index is sorted and the coordinates stay in place, so they must be read through order.
  if (Round_To_Decimals(std::fabs(line_x2 - line_x1), 5) == 0.0)
    Sort_Index_By_Value(count, py.data(), order.data(), line_y1 < line_y2 ? 1 : 0);
  else
    Sort_Index_By_Value(count, px.data(), order.data(), line_x1 < line_x2 ? 1 : 0);
  for (int i = 1; i < count; ++i) {
    const int a = order[i - 1], b = order[i];
    // Neighbours closer than 0.01 add no dimension, so duplicate points do no harm here.
    Plot_Dimension_Metric(px[a], py[a], px[b], py[b], size);
  }
}

// Appends a heap copy that the list then owns; the chain functions free it when they draw. Gives 0
// when allocation or insertion fails, and in the second case the copy is released here.
int Plot_Chain_Add_Point(PtrArray* points, double x, double y) {
  auto* point = static_cast<ChainPoint*>(KVX_MALLOC(sizeof(ChainPoint)));
  if (!point) return 0;
  point->x = x;
  point->y = y;
  if (!PtrArr_Insert(points, PtrArr_Count(points), point)) {
    KVX_FREE(point);
    return 0;
  }
  return 1;
}

namespace {

// The sign turns the order around, which lets one comparison serve both directions; equal values
// give 0.
int Point_X(const void* a, const void* b, int sign) {
  const double u = static_cast<const ChainPoint*>(a)->x, v = static_cast<const ChainPoint*>(b)->x;
  return u < v ? -sign : u > v ? sign : 0;
}
int Point_Y(const void* a, const void* b, int sign) {
  const double u = static_cast<const ChainPoint*>(a)->y, v = static_cast<const ChainPoint*>(b)->y;
  return u < v ? -sign : u > v ? sign : 0;
}


int _Compare_X_Descending(const void* a, const void* b) { return Point_X(a, b, -1); }
int _Compare_X_Ascending(const void* a, const void* b) { return Point_X(a, b, 1); }
int _Compare_Y_Descending(const void* a, const void* b) { return Point_Y(a, b, -1); }
int _Compare_Y_Ascending(const void* a, const void* b) { return Point_Y(a, b, 1); }

// The dimension of one pair of chain points by the unit.
double Pair_Dimension(const ChainPoint* a, const ChainPoint* b, const char* unit, double size,
                      double unit_length, int placement) {
  // "cm" uses the unit length and "mm" the plain length. Another unit, or null, falls back to the
  // metric form, which ignores unit length and placement.
  if (unit && std::strcmp(unit, "cm") == 0)
    return Plot_Dimension_Units_Checked(a->x, a->y, b->x, b->y, size, unit_length, placement);
  if (unit && std::strcmp(unit, "mm") == 0)
    return Plot_Dimension(a->x, a->y, b->x, b->y, size, placement);
  return Plot_Dimension_Metric(a->x, a->y, b->x, b->y, size);
}

// Dimensions every pair of neighbours (skipping pairs closer than the tolerance along the chain
// when asked), frees every point and empties the list; gives the largest factor.
double Dimension_And_Free(PtrArray* points, const char* unit, double size, double unit_length,
                          int placement, int skip_axis) {
  double largest = 0.0;
  const int count = PtrArr_Count(points);
  for (int i = 1; i < count; ++i) {
    auto* a = static_cast<ChainPoint*>(PtrArr_Get(points, i - 1));
    auto* b = static_cast<ChainPoint*>(PtrArr_Get(points, i));
    // Axis 0 tests x, axis 1 tests y, and -1 skips nothing.
    const bool skip = (skip_axis == 0 && std::fabs(b->x - a->x) < kTinyUnit) ||
                      (skip_axis == 1 && std::fabs(b->y - a->y) < kTinyUnit);
    if (!skip) largest = std::max(largest, Pair_Dimension(a, b, unit, size, unit_length, placement));
    // The first point of the pair is finished with, but the second is the next pair's first and
    // must live on. The last point is therefore freed after the loop.
    KVX_FREE(a);
  }
  if (count > 0) KVX_FREE(PtrArr_Get(points, count - 1));
  PtrArr_Clear(points);
  return largest;
}

double Chain_On_Line(PtrArray* points, const char* unit, double rx, double ry, double angle,
                     double size, double unit_length, int placement,
                     int (*compare)(const void*, const void*)) {
  // Leaving here frees nothing: a list with fewer than two points stays the caller's to release.
  if (!points || PtrArr_Count(points) < 2) return 0.0;
  const double c = std::cos(angle), s = std::sin(angle);
  // The reference point's distance across the chain's direction. Every point takes it over and
  // keeps its own position along the direction: at angle 0 with reference (0, 5), (3, 1) moves to
  // (3, 5).
  const double reference_y = ry * c - rx * s;
  for (int i = 0; i < PtrArr_Count(points); ++i) {
    auto* p = static_cast<ChainPoint*>(PtrArr_Get(points, i));
    const double tx = p->x * c + p->y * s;
    p->x = tx * c - reference_y * s;
    p->y = tx * s + reference_y * c;
  }
  // Without a comparison the points are dimensioned in the order they were added.
  if (compare) PtrArr_Sort(points, compare);
  return Dimension_And_Free(points, unit, size, unit_length, placement, -1);
}

}  // namespace

double Plot_Dimension_Chain_Along(PtrArray* points, const char* unit, double reference_x,
                                  double reference_y, double angle, double size,
                                  double unit_length, int placement) {
  return Chain_On_Line(points, unit, reference_x, reference_y, angle, size, unit_length,
                       placement, _Compare_X_Ascending);
}

double Plot_Dimension_Chain_Sorted(PtrArray* points, const char* unit, double reference_x,
                                   double reference_y, double angle, double size,
                                   double unit_length, int placement, int sort_kind) {
  // Kinds outside 1 to 4 leave this null, which keeps the order of insertion.
  int (*compare)(const void*, const void*) = nullptr;
  switch (sort_kind) {
    case 1: compare = _Compare_X_Descending; break;
    case 2: compare = _Compare_X_Ascending; break;
    case 3: compare = _Compare_Y_Descending; break;
    case 4: compare = _Compare_Y_Ascending; break;
    default: break;
  }
  return Chain_On_Line(points, unit, reference_x, reference_y, angle, size, unit_length,
                       placement, compare);
}

double Plot_Dimension_Chain_Axis(PtrArray* points, const char* unit, int kind, double position,
                                 double size, double unit_length, int placement) {
  // A refused kind or too short a list returns before the points are moved or freed.
  if (kind < 0 || kind > 3 || !points || PtrArr_Count(points) < 2) return 0.0;
  // Even kinds lay the chain along x at y = position, odd kinds along y at x = position.
  const bool horizontal = kind == 0 || kind == 2;
  for (int i = 0; i < PtrArr_Count(points); ++i) {
    auto* p = static_cast<ChainPoint*>(PtrArr_Get(points, i));
    (horizontal ? p->y : p->x) = position;
  }
  // Indexed by kind: 0 and 1 run toward smaller values, 2 and 3 toward greater ones. This
  // numbering differs from the sort_kind of Plot_Dimension_Chain_Sorted.
  static int (*const kCompare[4])(const void*, const void*) = {
      _Compare_X_Descending, _Compare_Y_Descending, _Compare_X_Ascending, _Compare_Y_Ascending};
  PtrArr_Sort(points, kCompare[kind]);
  // Coinciding neighbours are skipped along the axis the chain runs on, as the other coordinate is
  // now equal for the whole chain.
  return Dimension_And_Free(points, unit, size, unit_length, placement, horizontal ? 0 : 1);
}

namespace {

struct AxisLabel {
  std::string main;
  std::string index;
  // Measured in text heights; Axis_Arrow multiplies it by the height to get a length.
  double width = 0.0;
};

// The label up to its first markup byte; an index when a backslash and at least two more
// characters follow that byte.
AxisLabel Split_Label(const char* text) {
  AxisLabel label;
  const std::string t = text ? text : "";
  const std::size_t markup = t.find('\xCE');
  // Without a markup byte find gives npos, and the whole text becomes the main part.
  label.main = t.substr(0, markup);
  if (markup != std::string::npos && t.size() - markup - 1 >= 3 && t[markup + 1] == '\\')
    label.index = t.substr(markup + 2);
  label.width = MT_String_Length(label.main.c_str());
  // The index counts at 0.8 of its length.
  if (!label.index.empty()) label.width += 0.8 * MT_String_Length(label.index.c_str());
  return label;
}

void Axis_Arrow(double x, double y, double direction, double L, double th,
                const AxisLabel& label) {
  // Start, shaft end, tip and two head corners, as fractions of L. The shaft ends halfway into the
  // head so that it does not show beyond the tip.
  double ax[5] = {0.0, 0.9 * L, L, 0.8 * L, 0.8 * L};
  double ay[5] = {0.0, 0.0, 0.0, -0.1 * L, 0.1 * L};
  Transform_Points_Back(ax, ay, 5, x, y, direction, 1.0);
  Plot_Line(ax[0], ay[0], ax[1], ay[1]);
  if (Plot_State.fill_colours) _Write_Triangle_Record(ax + 2, ay + 2);
  // Dividing the tip's offset by L gives the direction's cosine and sine; an offset that rounds to
  // zero is left as it is.
  double dx = ax[2] - x, dy = ay[2] - y;
  if (Round_To_Decimals(dx, 2) != 0.0) dx /= L;
  if (Round_To_Decimals(dy, 2) != 0.0) dy /= L;
  // Moves the label clear of the tip: for an arrow to the right by half its width along x and one
  // text height in y, for an upward arrow by one text height in both.
  const double anchor_x = ax[2] + 0.5 * label.width * th * dx + th * dy;
  const double anchor_y = ay[2] + th * dx + th * dy;
  Fprintf_If_Open(Plot_State.print_list, " 7 %d\n", 0);
  if (label.index.empty()) {
    Plot_Text_Aligned(anchor_x, anchor_y, 4, 4, "%s", label.main.c_str());
    return;
  }
  // With an index the main part moves a quarter height to the left and the index a quarter height
  // down, using opposite vertical alignments so that one sits above the other.
  Plot_Text_Aligned(anchor_x - 0.25 * th, anchor_y, 4, 1, "%s", label.main.c_str());
  Fprintf_If_Open(Plot_State.print_list, " 7 %d\n", 3);
  Plot_Text_Aligned(anchor_x, anchor_y - 0.25 * th, 4, 3, "%s", label.index.c_str());
}

}  // namespace

void Plot_Axis_Cross(double x, double y, const char* first_label, const char* second_label,
                     double size, double angle) {
  if (!Plot_State.axis_crosses) return;
  const AxisLabel first = Split_Label(first_label), second = Split_Label(second_label);
  Plot_Save_State();
  Fprintf_If_Open(Plot_State.print_list, " 4 %d\n", 4);
  Plot_Dash_Type(0);
  Plot_Fill_Colour(55);
  // Dividing by max_scale keeps text height and arrow length the same on the drawing whatever the
  // block's scale.
  const double th = 0.18 / Plot_State.max_scale, L = size / Plot_State.max_scale;
  Axis_Arrow(x, y, angle, L, th, first);
  // The second axis stands a quarter turn counter-clockwise from the first.
  Axis_Arrow(x, y, angle + kPi / 2.0, L, th, second);
  Plot_Restore_State();
}
