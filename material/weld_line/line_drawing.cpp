// The drawing of the line cross-section: the profile as a section detail, over it every weld
// line with its end points, weld and point numbers, and the list of the welds beside it.
#include <algorithm>
#include <cmath>

#include "base/envlib/text_helpers.h"
#include "base/print/print_paragraphs.h"
#include "connection_document/plot_symbols.h"
#include "connections/weld.h"
#include "drawings/plot_graphics.h"
#include "drawings/plot_palette.h"
#include "base/print/print_graphics.h"
#include "drawings/section_detail.h"
#include "material/weld_line/weld_line_internal.h"
#include "platform/zizuviverav/layout_records.h"

namespace weld_line {

namespace {

// Palette indices of the drawing.
constexpr int kProfileFill = 15;   // light grey
constexpr int kProfileLine = 0;    // black
constexpr int kButtColour = 6;     // blue
constexpr int kFilletColour = 4;   // red
constexpr int kLabelColour = 0;    // black

// Where and how the weld number of a straight line is written: at the line's x and middle depth
// (true) or at its middle x and the depth of its first point, with the alignment codes.
struct LabelPlace {
  bool at_x;
  int horizontal, vertical;
};

LabelPlace Label_Place(int type, int position) {
  if (type == kFlatBar || type == kRectangularHollow) {
    switch (position) {
      case 1: return {true, 4, 1};
      case 2: return {true, 4, 3};
      case 0: return {false, 2, 4};
      default: return {false, 0, 4};
    }
  }
  if (type == kAngle) {
    switch (position) {
      case 0: return {true, 4, 1};
      case 1: case 9: return {true, 4, 3};
      case 2: return {false, 0, 4};
      default: return {false, 2, 4};
    }
  }
  if (Is_Tee(type) && position == 9) return {false, 0, 4};
  const bool open_channel = type == kCProfile || type == kUProfile || type == kZProfile;
  switch (position) {
    case 6: case 10: case 11: return {true, 4, 3};
    case 8: case 9: return {true, 4, open_channel ? 3 : 1};
    case 2: return {true, 4, 1};
    case 1: case 3: case 5: case 13: return {false, 0, 4};
    default: return {false, 2, 4};
  }
}

// Width and height of the drawn profile.
void Drawn_Extent(const ProfileRecord& p, double* W, double* H) {
  *W = *H = 0.0;
  switch (p.type) {
    case kFlatBar: *W = p.t_w; *H = p.h; return;
    case kRoundBar: case kTube: *W = *H = p.h; return;
    case kAngle: *W = p.h; *H = p.b_fo; return;
    case kCProfile: case kUProfile: case kRectangularHollow: case kTProfile: case kZProfile:
    case kHalfIProfile:
      *W = p.b_fo;
      *H = p.h;
      return;
    default:
      if (Is_I_Like(p.type)) {
        *W = std::max(p.b_fo, p.b_fu);
        *H = p.h;
      }
      return;
  }
}

// The horizontal position of the centroid in the drawing.
double Centroid_X(const ProfileRecord& p, double y_s) {
  switch (p.type) {
    case kFlatBar: return p.t_w / 2;
    case kRoundBar: case kTube: return p.h / 2;
    case kCProfile: case kUProfile: return -y_s;
    case kRectangularHollow: case kTProfile: case kZProfile: case kHalfIProfile: return p.b_fo / 2;
    case kAngle: return 0.0;
    default: return std::max(p.b_fo, p.b_fu) / 2;
  }
}

}  // namespace

void Draw_Line_Section(const WeldLineSection& s, const LineSection& ls, std::FILE* list) {
  if (!list) return;
  const ProfileRecord& p = s.profile;
  Init_Plot_Palette();
  Qlt_End_Paragraph(list);
  QLT_storeYPosition(list, 1);
  SectionPlacement placement;
  Init_Section_Placement(&placement);
  placement.profile = &p;
  placement.fill_colour = kProfileFill;
  placement.line_colour = kProfileLine;
  placement.pen = 1;
  placement.y_mirror = 0;
  const double G = Draw_Section_Detail(&placement, list, 0, 1, 0);
  if (!(G > kTolerance)) return;

  // The points in drawing coordinates: x from the left edge, the depth downwards.
  const bool round = Is_Round(p.type);
  const bool angle = p.type == kAngle;
  double x[kWeldLineCount][kPoints], depth[kWeldLineCount][kPoints];
  const double x0 = angle ? -ls.z_s : Centroid_X(p, ls.y_s);
  for (int n = 0; n < kWeldLineCount; ++n) {
    const WeldLine& line = ls.lines[n];
    for (int k = 0; k < kPoints; ++k) {
      double y = line.y[k], v = line.placed ? line.v[k] : -1.0;
      if (angle && v > -kTolerance) {
        // The angle is drawn a quarter turned: x = h - v, the depth l2 - u.
        const double turned_y = v - p.h - ls.z_s;
        v = p.b_fo + ls.y_s + y;
        y = turned_y;
      }
      x[n][k] = x0 - y;
      depth[n][k] = v;
    }
  }

  QLT_restoreYPosition(list, 1);
  double W = 0.0, H = 0.0;
  Drawn_Extent(p, &W, &H);
  Plot_Begin_Block(list, -0.4 * G, H + 0.4 * G, W + 0.4 * G, -0.4 * G, 1 / G, 1 / G, 0.0, nullptr);
  Plot_Set_Extended_Records(1);
  Plot_Save_State();
  Plot_Fill_Colour(64);
  Fprintf_If_Open(list, " 7 %d\n", 10);
  for (int n = 0; n < kWeldLineCount; ++n) {
    const WeldLine& line = ls.lines[n];
    if (!line.placed) continue;
    const int colour = s.kind != kWeldFillet || s.butt[n] ? kButtColour : kFilletColour;
    const LabelPlace place = Label_Place(p.type, n);
    // The label point of the weld number.
    const double mid_depth = (depth[n][0] + depth[n][1]) / 2;
    const double label_x = place.at_x ? x[n][0] : (x[n][0] + x[n][1]) / 2;
    const double label_depth = place.at_x ? mid_depth : depth[n][0];
    int drawn = 0;
    for (int k = 0; k < kPoints; ++k) {
      if (!(depth[n][k] > -kTolerance)) continue;
      ++drawn;
      if (!round) {
        Set_Plot_Colour(kLabelColour);
        Plot_Text_Aligned(label_x, label_depth, place.horizontal, place.vertical, "%d",
                          s.n[n]);
      }
      Set_Plot_Colour(colour);
      Plot_Filled_Circle(x[n][k], depth[n][k], 0.1 * G);
      Plot_Arc(x[n][k], depth[n][k], 0.1 * G, 0.0, 360.0);
      const double side = round ? ls.y_s - line.y[k] : line.y[k];
      const int horizontal = round ? 2 : place.horizontal;
      if (side < -kTolerance)
        Plot_Text_Aligned(x[n][k] + 0.05 * G, depth[n][k], horizontal, 3, "%d", k);
      else if (side > kTolerance)
        Plot_Text_Aligned(x[n][k] - 0.05 * G, depth[n][k], horizontal, 1, "%d", k);
      else
        Plot_Text_Aligned(x[n][k], depth[n][k], horizontal, 4, "%d", k);
    }
    const int pen = std::clamp(static_cast<int>(G * line.a), 2, 5);
    if (round) {
      Plot_Circle_Symbol(x0, p.h / 2, p.h / 2, -1, 0, pen, colour);
    } else if (drawn == 2) {
      Plot_Coloured_Line(x[n][0], depth[n][0], x[n][1], depth[n][1], colour, pen);
    }
  }
  Plot_Restore_State();
  Fprintf_If_Open(list, " -1\n");

  // The weld list beside the drawing, or below it when the drawing is wide.
  const double X = W / G + 1.2;
  const bool beside = X < 13.0;
  // The label stop lies beyond the longest label, "Linie 12: " (10 characters of 0.18 cm).
  const double tabs[3] = {beside ? X : 0.4, beside ? X + 2.0 : 2.4, beside ? X + 4.5 : 4.9};
  Qlt_Set_Tabs(1, nullptr, tabs, 3);
  if (beside)
    QLT_restoreYPosition(list, 1);
  else
    QLT_setYPositionCM(list, 1, -0.7);
  QLT_setYPositionCM(list, 1, Is_I_Like(p.type) && s.all_round ? 0.2 : 0.5);
  Print_Weld_List(s, ls, list, true);
  Qlt_End_Paragraph(list);
  if (beside) {
    QLT_setYPositionCM(list, 4, 0.0);
    QLT_setYPositionCM(list, 1, -0.5);
  } else {
    QLT_setYPositionCM(list, 1, 0.2);
  }
}

}  // namespace weld_line
