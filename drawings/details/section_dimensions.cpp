// The dimension chains of a section detail and the marks of its centroid and shear centre.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawings/details/section_shape.h"
#include "drawings/plot_dimensions.h"
#include "drawings/plot_graphics.h"
#include "drawings/plot_palette.h"

namespace {

void Dimension(double x1, double y1, double x2, double y2, int placement = -2) {
  Plot_Dimension(x1, y1, x2, y2, 0.1, placement);
}

void Vertical(double x, double y1, double y2) { Dimension(x, y1, x, y2); }
// Callers pass the right end first, so these chains run from right to left, while Vertical gets
// the smaller y first.
void Horizontal(double y, double x1, double x2, int placement = -2) {
  Dimension(x1, y, x2, y, placement);
}

// The dot and circle of a mark with its label to the right.
void Mark(double x, double y, double k, const char* label) {
  // The circle's radius is 0.1 cm on the page, since k is the model length of one page cm, and the
  // label starts 0.05 cm beyond it. The fill and pen colours stay changed afterwards.
  Plot_Fill_Colour(64);
  Set_Plot_Colour(kMarkerColour);
  Plot_Filled_Circle(x, y, 0.1 * k);
  Plot_Arc(x, y, 0.1 * k, 0.0, 360.0);
  Plot_Text_Aligned(x + 0.15 * k, y, 4, 3, "%s", label);
}

}  // namespace

void _Draw_Section_Dimensions(const _SectionDrawing& d) {
  const _SectionShape& s = d.shape;
  const ProfileRecord& p = *s.profile;
  const double x0 = s.x0, y0 = s.y0, k = d.k, h = p.h;
  // Page centimetres turned into model lengths, so the chains keep their distance on paper at
  // whatever scale. With an offset of 1.0 and k = 10, e is 10 and f is 8.
  const double e = d.offset * k, f = 0.8 * d.offset * k, g = d.reduction * k;
  const bool mirrored = d.placement->y_mirror != 0;
  Set_Plot_Colour(0);
  switch (s.type) {
    case kFlatBar:
      // The bar lies to the right of x0, so the height goes on its left. The thickness chain lies
      // 0.4 page cm above the lower edge, within the bar's height.
      Vertical(x0 - f, y0, y0 + h);
      Horizontal(y0 + h - 0.4 * k, x0 + p.t_w, x0);
      return;
    case kRoundBar:
      Vertical(x0 - h / 2.0 - e, y0, y0 + h);
      return;
    case kAngle:
      // Unmirrored, the angle stands above y0: leg 2 rises from y0 to y0 - b_fo and leg 1 runs
      // along y0 to x0 + h. Mirrored, it hangs below y0.
      if (!mirrored) {
        Vertical(x0 - f, y0 - p.b_fo, y0);
        Horizontal(y0 - p.b_fo + 0.8 * g, x0 + h, x0);
      } else {
        // The mirror image of the unmirrored chains: the length of leg 1 is dimensioned inside
        // the section's height near the free end of leg 2, as above it, where the block has
        // room for it (beyond the section's lower edge it would be cut off by the block).
        Vertical(x0 + h + f, y0, y0 + p.b_fo);
        Horizontal(y0 + p.b_fo - 0.8 * g, x0 + h, x0);
      }
      return;
    case kCProfile:
    case kUProfile: {
      double x = x0 - f;
      // Moves the chain out to the shear centre: the marks put M at x0 - y_s - y_M, so the chain
      // ends up f to the left of M. With y_s = -2 and y_M = 5, M lies 3 left of x0 and the chain f
      // + 3.
      if (d.mark_mode && std::fabs(p.values.y_M) > 0.1) x -= p.values.y_M + p.values.y_s;
      Vertical(x, y0 - h / 2.0, y0 + h / 2.0);
      // The reference point is at mid-height, so the upper edge is y0 - h / 2. The width chain
      // lies 0.8 g below the top flange's inner face.
      Horizontal(y0 - h / 2.0 + p.t_fo + 0.8 * g, x0 + p.b_fo, x0);
      return;
    }
    case kRectangularHollow: {
      const double b = p.b_fo / 2.0;
      Vertical(x0 + b + e, y0, y0 + h);
      // A hollow section also gets its clear height, h - 2 t_fo, on the left and its clear width,
      // b_fo - 2 t_w. The two width chains lie g apart about mid-height; a section flagged solid
      // gets outer sizes only.
      if (!(d.flags & kSectionSolidHollow)) {
        Vertical(x0 - b - e, y0 + p.t_fo, y0 + h - p.t_fo);
        Horizontal(y0 + h / 2.0 + 0.5 * g, x0 + b, x0 - b);
        Horizontal(y0 + h / 2.0 - 0.5 * g, x0 + b - p.t_w, x0 - b + p.t_w);
      } else {
        Horizontal(y0 + h / 2.0 + 0.5 * g, x0 + b, x0 - b);
      }
      return;
    }
    case kTube:
      Vertical(x0 + h / 2.0 + e, y0, y0 + h);
      // The inner diameter, h - 2 t_w, on the side opposite the outer one.
      Vertical(x0 - h / 2.0 - e, y0 + p.t_w, y0 + h - p.t_w);
      return;
    case kZProfile:
      Vertical(x0 - p.b_fo / 2.0 - f, y0, y0 + h);
      Horizontal(y0 + p.t_fo + 0.8 * g, x0 + p.b_fo / 2.0, x0 - p.b_fo / 2.0);
      return;
    case kBoxGirder: {
      Vertical(x0 - _Box_Width(&p) / 2.0 - f, y0, y0 + h);
      // Three chains on one line: right overhang, width between the webs' outer faces, left
      // overhang. Only the left one asks for placement 2 instead of the default.
      auto chain = [&](double y, double b, double overhang) {
        Horizontal(y, x0 + b / 2.0 + overhang, x0 + b / 2.0);
        Horizontal(y, x0 + b / 2.0, x0 - b / 2.0);
        Horizontal(y, x0 - b / 2.0, x0 - b / 2.0 - overhang, 2);
      };
      const double y = y0 - 0.4 * g;
      chain(y, p.b_fo, p.b_uo);
      // The bottom flange gets its own chain only if its width or overhang differs from the top
      // one's by more than 0.1; otherwise the top chain stands for both.
      if (std::fabs(p.b_fu - p.b_fo) > 0.1 || std::fabs(p.b_uu - p.b_uo) > 0.1)
        chain(y + h - p.t_fu, p.b_fu, p.b_uu);
      return;
    }
    case kTrapezoid: {
      Vertical(x0 - std::max(p.b_fo, p.b_fu) / 2.0 - f, y0, y0 + h);
      Horizontal(y0 - 0.8 * g, x0 + p.b_fo / 2.0, x0 - p.b_fo / 2.0);
      Horizontal(y0 + h - 0.8 * g, x0 + p.b_fu / 2.0, x0 - p.b_fu / 2.0);
      return;
    }
    default:
      break;
  }
  // I-like sections and tees are found by group, not by a single type value, so they are tested
  // after the switch. A type that matches nothing gets no chains.
  if (_Is_I_Like(s.type)) {
    Vertical(x0 - std::max(p.b_fo, p.b_fu) / 2.0 - f, y0, y0 + h);
    Horizontal(y0 - 0.4 * g, x0 + p.b_fo / 2.0, x0 - p.b_fo / 2.0);
    if (std::fabs(p.b_fu - p.b_fo) > 0.1)
      Horizontal(y0 - 0.4 * g + h - p.t_fu, x0 + p.b_fu / 2.0, x0 - p.b_fu / 2.0);
  } else if (_Is_Tee(s.type)) {
    const double x = x0 - p.b_fo / 2.0 - f;
    if (!mirrored) {
      Vertical(x, y0, y0 + h);
      Horizontal(y0 - 0.8 * g, x0 + p.b_fo / 2.0, x0 - p.b_fo / 2.0);
    } else {
      // The mirrored tee extends upward from y0, so both chains are taken from y0 - h, its upper
      // edge.
      Vertical(x, y0 - h, y0);
      Horizontal(y0 - h - 0.8 * g, x0 + p.b_fo / 2.0, x0 - p.b_fo / 2.0);
    }
  }
}

void _Draw_Section_Marks(const _SectionDrawing& d) {
  const _SectionShape& s = d.shape;
  const ProfileRecord& p = *s.profile;
  const ProfileSectionValues& v = p.values;
  // Turns the vertical offsets of S and M over for a mirrored section; the horizontal ones are not
  // affected.
  const double sign = d.placement->y_mirror ? -1.0 : 1.0;
  Set_Plot_Colour(kMarkerColour);
  double x_S = 0.0, y_S = 0.0, x_M = 0.0, y_M = 0.0;
  const char* first = "z";
  const char* second = "y";
  if (s.type == kAngle) {
    // The leg l_1 runs along x: the section's axes are exchanged, for the marks as for the cross.
    x_S = s.x0 + p.h - v.z_s;
    y_S = s.y0 + sign * v.y_s;
    x_M = x_S - v.z_M;
    y_M = y_S + sign * v.y_M;
    first = "y";
    second = "z";
  } else {
    // The point from which y_s and z_s are measured, by default the reference point. Sections
    // built about x0 move it to their left edge, and channels move it up to their top edge.
    double x_r = s.x0, y_r = s.y0;
    switch (s.type) {
      case kRoundBar:
      case kTube:
        x_r = s.x0 - p.h / 2.0;
        break;
      case kCProfile:
      case kUProfile:
        y_r = s.y0 - p.h / 2.0;
        break;
      case kRectangularHollow:
      case kTProfile:
      case kHalfIProfile:
        x_r = s.x0 - p.b_fo / 2.0;
        break;
      case kZProfile:
        // y_s cancels out again below, so the centroid of a Z lies on x0 whatever its value.
        x_r = s.x0 + v.y_s;
        break;
      case kBoxGirder:
        x_r = s.x0 - _Box_Width(&p) / 2.0;
        break;
      default:
        if (_Is_I_Like(s.type) || s.type == kTrapezoid) x_r = s.x0 - std::max(p.b_fo, p.b_fu) / 2.0;
        break;
    }
    // A positive y_s or y_M counts to the left on the page. A tube with y_s = -h / 2, measured
    // from its left edge, thus gets its centroid at x0.
    x_S = x_r - v.y_s;
    y_S = y_r + sign * v.z_s;
    x_M = x_S - v.y_M;
    y_M = y_S + sign * v.z_M;
  }
  // Mode 1 draws a labelled axis cross, mode 2 one without labels, and other modes a dot. The S
  // mark follows in all cases.
  if (d.mark_mode == 1)
    Plot_Axis_Cross(x_S, y_S, first, second, 0.5, std::numbers::pi / 2.0);
  else if (d.mark_mode == 2)
    Plot_Axis_Cross(x_S, y_S, "", "", 1.0, std::numbers::pi / 2.0);
  else
    Plot_Filled_Circle(x_S, y_S, 0.1 * d.k);
  Mark(x_S, y_S, d.k, "S");
  // M is left out when both its offsets from S are 0.1 or less, where the two marks would fall
  // almost on each other.
  if (std::fabs(v.y_M) > 0.1 || std::fabs(v.z_M) > 0.1) Mark(x_M, y_M, d.k, "M");
}
