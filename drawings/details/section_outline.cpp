// The outlines of the profile types around their reference points.
#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "drawings/details/section_shape.h"

namespace {

// Five points of a corner from index i: the end a of the arc, three points at 22.5, 45 and 67.5
// degrees from it toward the end b, and b, about the centre c with the unit directions a and b.
// Without rounding the three middle points lie on the sharp corner c + r (a + b), while the ends
// stay at the corner size's distance from it.
void Corner(_SectionShape* s, int i, double cx, double cy, double r, double ax, double ay,
            double bx, double by, bool rounded) {
  // An eighth of pi is 22.5 degrees, so the two ends and three steps cover the quarter turn.
  constexpr double kStep = std::numbers::pi / 8.0;
  s->x[i] = cx + r * ax;
  s->y[i] = cy + r * ay;
  // A corner takes five points whether rounded or not, which keeps the indices of later points
  // fixed. With centre (10, 10), r = 4, a = (1, 0) and b = (0, 1), the ends are (14, 10) and (10,
  // 14). Unrounded, the middle three are all (14, 14); rounded, the one at 45 degrees is about
  // (12.83, 12.83).
  for (int k = 1; k <= 3; ++k) {
    const double c = rounded ? std::cos(k * kStep) : 1.0;
    const double n = rounded ? std::sin(k * kStep) : 1.0;
    s->x[i + k] = cx + r * (c * ax + n * bx);
    s->y[i + k] = cy + r * (c * ay + n * by);
  }
  s->x[i + 4] = cx + r * bx;
  s->y[i + 4] = cy + r * by;
}

// The same into the inner list.
void Inner_Corner(_SectionShape* s, int i, double cx, double cy, double r, double ax, double ay,
                  double bx, double by, bool rounded) {
  // Corner writes only to the outer list, so the five points are made in a temporary shape and
  // copied across.
  _SectionShape t;
  Corner(&t, 0, cx, cy, r, ax, ay, bx, by, rounded);
  for (int k = 0; k < 5; ++k) {
    s->ix[i + k] = t.x[k];
    s->iy[i + k] = t.y[k];
  }
}

void Point(_SectionShape* s, int i, double x, double y) {
  s->x[i] = x;
  s->y[i] = y;
}

// A toe is rounded only above a radius of 0.01; below, its points coincide with the corner.
double Toe(double r) { return r > 0.01 ? r : 0.0; }

// Points from..from + n - 1 as the reflection about x = x0 of points mirror_of, mirror_of - 1, ...
void Mirror_X_Reversed(_SectionShape* s, int from, int n, int mirror_of) {
  // Walking the source backwards continues the outline in the same direction round the section.
  // For the I-like shape point 22 mirrors 21 and point 43 mirrors 0, so a pair's indices add up to
  // 43: the roots 8 and 35, or 13 and 30.
  for (int j = 0; j < n; ++j) Point(s, from + j, 2.0 * s->x0 - s->x[mirror_of - j], s->y[mirror_of - j]);
}

// The reference point is the upper left corner; the bar extends right and down from it.
void Flat_Bar(_SectionShape* s) {
  const ProfileRecord& p = *s->profile;
  const double x0 = s->x0, y0 = s->y0;
  Point(s, 0, x0, y0);
  Point(s, 1, x0, y0 + p.h);
  Point(s, 2, x0 + p.t_w, y0 + p.h);
  Point(s, 3, x0 + p.t_w, y0);
  s->count = 4;
}

// The reference point is the outer corner where the legs meet. Leg 1 runs right with thickness
// t_w, leg 2 runs up with thickness t_fo. Points 3 to 7 are the toe of leg 1, 8 to 12 the root and
// 13 to 17 the toe of leg 2. The weld code takes point 10, the middle of the root, as the sharp
// inner corner.
void Angle(_SectionShape* s) {
  const ProfileRecord& p = *s->profile;
  const double x0 = s->x0, y0 = s->y0;
  const double l1 = p.h, l2 = p.b_fo, t1 = p.t_w, t2 = p.t_fo;
  const double ro = Toe(s->r_o), ru = Toe(s->r_u), so = s->s_o;
  Point(s, 0, x0, y0 - l2);
  Point(s, 1, x0, y0);
  Point(s, 2, x0 + l1, y0);
  Corner(s, 3, x0 + l1 - ro, y0 - t1 + ro, ro, 1, 0, 0, -1, true);
  Corner(s, 8, x0 + t2 + so, y0 - t1 - so, so, 0, 1, -1, 0, p.rolled != 0);
  Corner(s, 13, x0 + t2 - ru, y0 - l2 + ru, ru, 1, 0, 0, -1, true);
  s->count = 18;
}

// Builds the left half from the top flange down, 22 points, and mirrors it. Points 8 and 13 are
// the middles of the top and bottom roots; in a welded section they lie exactly where web and
// flange meet, which the weld code relies on. Changing the point order here means changing the
// indices there.
void I_Like(_SectionShape* s) {
  const ProfileRecord& p = *s->profile;
  const double x0 = s->x0, y0 = s->y0, tw = p.t_w / 2.0;
  const double ro = Toe(s->r_o), ru = Toe(s->r_u), so = s->s_o, su = s->s_u;
  const bool rolled = p.rolled != 0;
  // The inner face of the bottom flange, whose thickness may differ from the top one's.
  const double bottom = y0 + p.h - p.t_fu;
  Point(s, 0, x0 - p.b_fo / 2.0, y0);
  Corner(s, 1, x0 - p.b_fo / 2.0 + ro, y0 + p.t_fo - ro, ro, -1, 0, 0, 1, true);
  Corner(s, 6, x0 - tw - so, y0 + p.t_fo + so, so, 0, -1, 1, 0, rolled);
  Corner(s, 11, x0 - tw - su, bottom - su, su, 1, 0, 0, 1, rolled);
  Corner(s, 16, x0 - p.b_fu / 2.0 + ru, bottom + ru, ru, 0, -1, -1, 0, true);
  Point(s, 21, x0 - p.b_fu / 2.0, y0 + p.h);
  Mirror_X_Reversed(s, 22, 22, 21);
  s->count = 44;
}

// The back of the web lies on x0 and the flanges point right, with y0 at mid-height. The outline
// starts at the top root, and the lower half is the upper one reflected about y0 in reverse order,
// so the bottom flange takes its thickness from t_fo. The middle of the top root is point 2, that
// of the bottom root 14 + 7 = 21.
void Channel(_SectionShape* s) {
  const ProfileRecord& p = *s->profile;
  const double x0 = s->x0, y0 = s->y0, top = y0 - p.h / 2.0;
  const double ro = Toe(s->r_o), so = s->s_o;
  Corner(s, 0, x0 + p.t_w + so, top + p.t_fo + so, so, -1, 0, 0, -1, p.rolled != 0);
  Corner(s, 5, x0 + p.b_fo - ro, top + p.t_fo - ro, ro, 0, 1, 1, 0, true);
  Point(s, 10, x0 + p.b_fo, top);
  Point(s, 11, x0, top);
  Point(s, 12, x0, y0 + p.h / 2.0);
  Point(s, 13, x0 + p.b_fo, y0 + p.h / 2.0);
  for (int j = 0; j < 10; ++j) Point(s, 14 + j, s->x[9 - j], 2.0 * y0 - s->y[9 - j]);
  s->count = 24;
}

// The flange lies at the top and the web ends square at y0 + h. The left half's points 0 to 10 are
// mirrored to 23 to 13, so the roots' middles are points 8 and 15.
void Tee(_SectionShape* s) {
  const ProfileRecord& p = *s->profile;
  const double x0 = s->x0, y0 = s->y0, tw = p.t_w / 2.0;
  const double ro = Toe(s->r_o), so = s->s_o;
  Point(s, 0, x0 - p.b_fo / 2.0, y0);
  Corner(s, 1, x0 - p.b_fo / 2.0 + ro, y0 + p.t_fo - ro, ro, -1, 0, 0, 1, true);
  Corner(s, 6, x0 - tw - so, y0 + p.t_fo + so, so, 0, -1, 1, 0, p.rolled != 0);
  Point(s, 11, x0 - tw, y0 + p.h);
  Point(s, 12, x0 + tw, y0 + p.h);
  Mirror_X_Reversed(s, 13, 11, 10);
  s->count = 24;
}

// The top flange points left and the bottom one right. The second half is the first turned by 180
// degrees about the section's middle. A half turn keeps the direction round the outline, so the
// points are copied in forward order: the root's middle, point 2, becomes point 14.
void Z_Section(_SectionShape* s) {
  const ProfileRecord& p = *s->profile;
  const double x0 = s->x0, y0 = s->y0, tw = p.t_w / 2.0;
  const double ro = Toe(s->r_o), so = s->s_o;
  Corner(s, 0, x0 - tw - so, y0 + p.t_fo + so, so, 1, 0, 0, -1, p.rolled != 0);
  Corner(s, 5, x0 - p.b_fo / 2.0 + ro, y0 + p.t_fo - ro, ro, 0, 1, -1, 0, true);
  Point(s, 10, x0 - p.b_fo / 2.0, y0);
  Point(s, 11, x0 + tw, y0);
  const double cy = y0 + p.h / 2.0;
  for (int j = 0; j < 12; ++j) Point(s, 12 + j, 2.0 * x0 - s->x[j], 2.0 * cy - s->y[j]);
  s->count = 24;
}

void Rectangular_Hollow(_SectionShape* s, int inner) {
  const ProfileRecord& p = *s->profile;
  const double x0 = s->x0, y0 = s->y0, b = p.b_fo / 2.0;
  const bool rolled = p.rolled != 0;
  const double so = s->s_o, ro = s->r_o;
  Corner(s, 0, x0 + b - so, y0 + so, so, 0, -1, 1, 0, rolled);
  Corner(s, 5, x0 + b - so, y0 + p.h - so, so, 1, 0, 0, 1, rolled);
  Mirror_X_Reversed(s, 10, 10, 9);
  s->count = 20;
  // Without the inner flag inner_count keeps its initial 0.
  if (!inner) return;
  const double bi = b - p.t_w, top = y0 + p.t_fo, bottom = y0 + p.h - p.t_fo;
  Inner_Corner(s, 0, x0 + bi - ro, top + ro, ro, 0, -1, 1, 0, rolled);
  Inner_Corner(s, 5, x0 + bi - ro, bottom - ro, ro, 1, 0, 0, 1, rolled);
  // The inner corners' middles end up at 2, 7, 12 and 17: top right, bottom right, bottom left,
  // top left.
  for (int j = 0; j < 10; ++j) {
    s->ix[10 + j] = 2.0 * x0 - s->ix[9 - j];
    s->iy[10 + j] = s->iy[9 - j];
  }
  s->inner_count = 20;
}

void Box_Girder(_SectionShape* s) {
  const ProfileRecord& p = *s->profile;
  const double x0 = s->x0, y0 = s->y0, bo = p.b_fo / 2.0, bu = p.b_fu / 2.0;
  const double D = (p.b_fo - p.b_fu) / 2.0, Hw = p.h - p.t_fo - p.t_fu;
  // Positive when the top flange is wider between the webs than the bottom one, so that the webs
  // run inward going down; 0 for upright webs.
  s->web_angle = std::atan2(D, Hw);
  // The web's thickness measured horizontally, t_w over the cosine of its angle. With D = 300, Hw
  // = 400 and t_w = 8 it is 8 * 500 / 400 = 10. With no clear height the plain thickness is used,
  // which avoids a division by zero.
  s->web_width = Hw > 0.0 ? p.t_w * std::sqrt(Hw * Hw + D * D) / Hw : p.t_w;
  const double top = y0 + p.t_fo, bottom = y0 + p.h - p.t_fu;
  const double pts[12][2] = {{x0 - bo - p.b_uo, y0},     {x0 - bo - p.b_uo, top},
                             {x0 - bo, top},             {x0 - bu, bottom},
                             {x0 - bu - p.b_uu, bottom}, {x0 - bu - p.b_uu, y0 + p.h},
                             {x0 + bu + p.b_uu, y0 + p.h}, {x0 + bu + p.b_uu, bottom},
                             {x0 + bu, bottom},          {x0 + bo, top},
                             {x0 + bo + p.b_uo, top},    {x0 + bo + p.b_uo, y0}};
  for (int i = 0; i < 12; ++i) Point(s, i, pts[i][0], pts[i][1]);
  s->count = 12;
  // The hole's corners lie one horizontal web width inside the outer web faces. It is made
  // regardless of the caller's inner flag.
  const double w = s->web_width;
  const double hole[4][2] = {{x0 - bo + w, top}, {x0 - bu + w, bottom}, {x0 + bu - w, bottom},
                             {x0 + bo - w, top}};
  for (int i = 0; i < 4; ++i) {
    s->ix[i] = hole[i][0];
    s->iy[i] = hole[i][1];
  }
  s->inner_count = 4;
}

void Trapezoid(_SectionShape* s) {
  const ProfileRecord& p = *s->profile;
  const double x0 = s->x0, y0 = s->y0, bo = p.b_fo / 2.0, bu = p.b_fu / 2.0;
  const double a = Web_Inclination_Angle(&p);
  // A horizontal cut through an inclined web is wider than t_w, and the inner web face shifts
  // sideways by tan(a) * t_fo over the depth of the top plate. For a = 0 these become t_w and 0.
  // The section is open at the bottom, so one list of eight points is enough.
  const double w = p.t_w / std::cos(a), inset = std::tan(a) * p.t_fo;
  const double pts[8][2] = {{x0 - bo, y0},
                            {x0 - bu, y0 + p.h},
                            {x0 - bu + w, y0 + p.h},
                            {x0 - bo + w - inset, y0 + p.t_fo},
                            {x0 + bo - w + inset, y0 + p.t_fo},
                            {x0 + bu - w, y0 + p.h},
                            {x0 + bu, y0 + p.h},
                            {x0 + bo, y0}};
  for (int i = 0; i < 8; ++i) Point(s, i, pts[i][0], pts[i][1]);
  s->count = 8;
}

bool Takes_Y_Mirror(int type) { return type == kAngle || type == kTProfile || type == kHalfIProfile; }

// These shapes are not symmetric about x0. For a symmetric one, such as an I, the mirror would
// only reverse the order of the points.
bool Takes_X_Mirror(int type) {
  return type == kFlatBar || type == kAngle || type == kCProfile || type == kUProfile ||
         type == kZProfile;
}

}  // namespace

// Call this before building the outline: the builders read the type, reference point and corner
// sizes set here, and a type without an outline relies on the counts being cleared.
void _Init_Section_Shape(_SectionShape* shape, const ProfileRecord* profile, double x0, double y0) {
  *shape = _SectionShape{};
  shape->profile = profile;
  shape->type = profile->type;
  shape->x0 = x0;
  shape->y0 = y0;
  Profile_Corner_Sizes(profile, &shape->s_o, &shape->s_u, &shape->r_o, &shape->r_u);
}

void _Build_Section_Outline(_SectionShape* s, int y_mirror, int x_mirror, int inner) {
  const int type = s->type;
  if (type == kFlatBar)
    Flat_Bar(s);
  else if (type == kAngle)
    Angle(s);
  else if (_Is_I_Like(type))
    I_Like(s);
  else if (_Is_Channel(type))
    Channel(s);
  else if (type == kRectangularHollow)
    Rectangular_Hollow(s, inner);
  else if (_Is_Tee(type))
    Tee(s);
  else if (type == kZProfile)
    Z_Section(s);
  else if (type == kBoxGirder)
    Box_Girder(s);
  else if (type == kTrapezoid)
    Trapezoid(s);
  // The longest outline has 44 points and the longest inner one 20. Raise the sizes in the header
  // before adding a longer one.
  assert(s->count <= kOutlinePoints && s->inner_count <= kInnerPoints);
  // Mirroring moves the points but keeps their indices, so the weld code can use the same ones
  // afterwards. Only the outer list is reflected; the two types that fill the inner list take no
  // mirror.
  if (y_mirror && Takes_Y_Mirror(type))
    for (int i = 0; i < s->count; ++i) s->y[i] = 2.0 * s->y0 - s->y[i];
  if (x_mirror && Takes_X_Mirror(type))
    for (int i = 0; i < s->count; ++i) s->x[i] = 2.0 * s->x0 - s->x[i];
}

// With b_fo = 500 and b_uo = 20 on top, b_fu = 400 and b_uu = 50 below, the result is max(540,
// 500) = 540.
double _Box_Width(const ProfileRecord* p) {
  return std::max(2.0 * p->b_uo + p->b_fo, 2.0 * p->b_uu + p->b_fu);
}

void _Section_Extent(const ProfileRecord* profile, double* width, double* height) {
  const ProfileRecord& p = *profile;
  *width = *height = 0.0;
  switch (p.type) {
    case kFlatBar:
      *width = p.t_w;
      *height = p.h;
      break;
    case kRoundBar:
    case kTube:
      *width = *height = p.h;
      break;
    // Leg 1, of length h, lies horizontally, so h is the width here and not the height as for the
    // other types.
    case kAngle:
      *width = p.h;
      *height = p.b_fo;
      break;
    case kCProfile:
    case kRectangularHollow:
    case kTProfile:
    case kUProfile:
    case kZProfile:
    case kHalfIProfile:
      *width = p.b_fo;
      *height = p.h;
      break;
    case kBoxGirder:
      *width = _Box_Width(&p);
      *height = p.h;
      break;
    default:
      if (_Is_I_Like(p.type) || p.type == kTrapezoid) {
        *width = std::max(p.b_fo, p.b_fu);
        *height = p.h;
      }
      break;
  }
}

void _Section_Reference_Offset(const ProfileRecord* profile, int y_mirror, int x_mirror,
                               double* dx, double* dy) {
  double W = 0.0, H = 0.0;
  _Section_Extent(profile, &W, &H);
  // Most outlines are built about the middle of their top edge.
  *dx = W / 2.0;
  *dy = 0.0;
  switch (profile->type) {
    // An unmirrored bar has its left edge on x0; mirrored, it lies wholly to the left, so the
    // reference point is its right edge.
    case kFlatBar:
      *dx = x_mirror ? W : 0.0;
      break;
    // The outer corner is at the bottom of the unmirrored angle, hence the full height, and at the
    // top of the mirrored one.
    case kAngle:
      *dx = 0.0;
      *dy = y_mirror ? 0.0 : H;
      break;
    case kCProfile:
    case kUProfile:
      *dx = 0.0;
      *dy = H / 2.0;
      break;
    // Mirrored, the tee extends upward from y0: at H = 200 the reference point lies 200 below the
    // box's upper edge.
    case kTProfile:
    case kHalfIProfile:
      *dy = y_mirror ? H : 0.0;
      break;
    default:
      break;
  }
}
