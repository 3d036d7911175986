// The section detail drawing: its own block when no scale is given, the outline of the profile
// type filled and outlined, then welds, ribs, web plates, dimensions and marks.
#include <cmath>
#include <numbers>

#include "base/toollib/numeric_tools.h"
#include "drawings/detail_primitives.h"
#include "drawings/details/section_shape.h"
#include "drawings/plot_dimensions.h"
#include "drawings/plot_graphics.h"
#include "drawings/plot_palette.h"
#include "platform/zizuviverav/layout_records.h"

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// The outline lines of a closed polygon in the line colour and pen.
void Outline(int count, const double* x, const double* y, int line_colour, int pen) {
  for (int i = 1; i <= count; ++i)
    Plot_Coloured_Line(x[i - 1], y[i - 1], x[i % count], y[i % count], line_colour, pen);
}

void Fill(const _SectionDrawing& d, int count, const double* x, const double* y) {
  const SectionPlacement& pl = *d.placement;
  if (pl.fill_colour < 0) return;
  Set_Plot_Colour(pl.fill_colour);
  Plot_Fill_Colour(d.fill_number);
  Plot_Filled_Polygon(count, x, y);
}

// Round bars and tubes are circles about the middle of their diameter, never turned.
void Draw_Round(const _SectionDrawing& d) {
  const SectionPlacement& pl = *d.placement;
  const ProfileRecord& p = *d.shape.profile;
  const double cx = d.shape.x0, cy = d.shape.y0 + p.h / 2.0;
  const bool tube = d.shape.type == kTube;
  // The plotting calls take diameters: a tube with h 100 and t_w 5 is filled between 100 and 90.
  if (pl.fill_colour >= 0) {
    Set_Plot_Colour(pl.fill_colour);
    Plot_Fill_Colour(d.fill_number);
    if (tube)
      Plot_Filled_Ring(cx, cy, p.h, p.h - 2.0 * p.t_w);
    else
      Plot_Filled_Circle(cx, cy, p.h);
  }
  if (pl.line_colour < 0) return;
  Set_Plot_Colour(pl.line_colour);
  Plot_Arc(cx, cy, p.h, 0.0, 360.0);
  // Leaving out the inner line does not close the hole; the ring above is filled the same way.
  if (tube && !(d.flags & kSectionNoInnerLines)) Plot_Arc(cx, cy, p.h - 2.0 * p.t_w, 0.0, 360.0);
}

// The rectangular hollow section: the filling with its hole (41 points) or solid, then outer and
// inner sides in turn.
void Draw_Rectangular_Hollow(_SectionDrawing& d) {
  const SectionPlacement& pl = *d.placement;
  _SectionShape& s = d.shape;
  const bool hole = !(d.flags & kSectionSolidHollow);
  double fx[41], fy[41];
  int n = 20;
  for (int i = 0; i < 20; ++i) {
    fx[i] = s.x[i];
    fy[i] = s.y[i];
  }
  // One closed path for the wall: the 20 outer points, the first again, then the inner points
  // backwards as 0, 19, 18 down to 1. Running the inner side in reverse keeps the hole out of the
  // filling.
  if (hole) {
    fx[20] = s.x[0];
    fy[20] = s.y[0];
    for (int j = 0; j < 20; ++j) {
      fx[21 + j] = s.ix[(20 - j) % 20];
      fy[21 + j] = s.iy[(20 - j) % 20];
    }
    n = 41;
  }
  // The filling was copied before any turn, so each array is turned once, about the same point and
  // by the same angle, and the lines stay on the edge of the filling.
  Rotate_Points(s.x0, s.y0, fx, fy, n, d.angle);
  Rotate_Points(s.x0, s.y0, s.x, s.y, 20, d.angle);
  Rotate_Points(s.x0, s.y0, s.ix, s.iy, s.inner_count, d.angle);
  Fill(d, n, fx, fy);
  Set_Plot_Colour(pl.line_colour);
  const bool inner_lines = hole && !(d.flags & kSectionNoInnerLines);
  for (int i = 1; i <= 20; ++i) {
    Plot_Coloured_Line(s.x[i - 1], s.y[i - 1], s.x[i % 20], s.y[i % 20], pl.line_colour, pl.pen);
    if (inner_lines)
      Plot_Coloured_Line(s.ix[i - 1], s.iy[i - 1], s.ix[i % 20], s.iy[i % 20], pl.line_colour,
                         pl.pen);
  }
}

// The box girder: 12 outer points, the filling of 18 with the hole, the inner quadrilateral.
void Draw_Box_Girder(_SectionDrawing& d) {
  const SectionPlacement& pl = *d.placement;
  _SectionShape& s = d.shape;
  double fx[18], fy[18];
  for (int i = 0; i < 12; ++i) {
    fx[i] = s.x[i];
    fy[i] = s.y[i];
  }
  fx[12] = s.x[0];
  fy[12] = s.y[0];
  // The inner corners are stored in the opposite order, so they are read backwards; 12 outer
  // points, the repeated first and these 5 make 18.
  const int hole[5] = {0, 3, 2, 1, 0};  // top left, top right, bottom right, bottom left, closing
  for (int j = 0; j < 5; ++j) {
    fx[13 + j] = s.ix[hole[j]];
    fy[13 + j] = s.iy[hole[j]];
  }
  Rotate_Points(s.x0, s.y0, fx, fy, 18, d.angle);
  Rotate_Points(s.x0, s.y0, s.x, s.y, 12, d.angle);
  Rotate_Points(s.x0, s.y0, s.ix, s.iy, 4, d.angle);
  Fill(d, 18, fx, fy);
  Set_Plot_Colour(pl.line_colour);
  Outline(12, s.x, s.y, pl.line_colour, pl.pen);
  if (!(d.flags & kSectionNoInnerLines)) Outline(4, s.ix, s.iy, pl.line_colour, pl.pen);
}

// Polygons are built unturned, then turned, filled and outlined in that order, so the lines lie
// over the filling. The mirrors are already applied when the outline is built.
void Draw_Outline(_SectionDrawing& d) {
  const SectionPlacement& pl = *d.placement;
  _SectionShape& s = d.shape;
  switch (s.type) {
    case kRoundBar:
    case kTube:
      Draw_Round(d);
      return;
    case kRectangularHollow:
      _Build_Section_Outline(&s, pl.y_mirror, pl.x_mirror, !(d.flags & kSectionSolidHollow));
      Draw_Rectangular_Hollow(d);
      return;
    case kBoxGirder:
      _Build_Section_Outline(&s, pl.y_mirror, pl.x_mirror, 1);
      Draw_Box_Girder(d);
      return;
    default:
      break;
  }
  _Build_Section_Outline(&s, pl.y_mirror, pl.x_mirror, 0);
  Rotate_Points(s.x0, s.y0, s.x, s.y, s.count, d.angle);
  Fill(d, s.count, s.x, s.y);
  Set_Plot_Colour(pl.line_colour);
  Outline(s.count, s.x, s.y, pl.line_colour, pl.pen);
}

}  // namespace

void Init_Section_Placement(SectionPlacement* placement) { *placement = SectionPlacement{}; }

// Returns the scale factor used. A given scale draws into the current block; one under 1e-8 asks
// for an own block and needs print_list. A profile that cannot be drawn returns the given scale,
// and an extent under 1 returns 0, in both cases before anything is plotted.
double Draw_Section_Detail(const SectionPlacement* placement, std::FILE* print_list, int flags,
                           int mark_mode, int dimension_flag) {
  const SectionPlacement& pl = *placement;
  const ProfileRecord* p = pl.profile;
  if (!p || p->source == kProfileDescriptor || p->type <= 0 || p->type > 17) return pl.scale;

  _SectionDrawing d;
  d.placement = placement;
  d.flags = flags;
  d.mark_mode = mark_mode;
  d.dimension_flag = dimension_flag;
  // Margins of an own block (page cm) and the offsets of the dimension chains.
  const double margin = dimension_flag ? 1.0 : 0.4;
  const double room_reduction = dimension_flag ? 1.2 : 0.0;
  d.offset = dimension_flag ? 0.6 : 0.0;
  d.reduction = d.offset;
  double bottom_margin = margin;
  // A flat bar keeps the small bottom margin and the full height even with dimensions.
  if (p->type == kFlatBar) {
    bottom_margin = 0.4;
    d.reduction = 0.0;
  }
  const bool enabled = _Is_I_Like(p->type) || _Is_Tee(p->type);
  d.web_plates = enabled && pl.web_plate_count > 0 && pl.web_plate ? pl.web_plate_count : 0;
  // The null test on the rib must precede the look at its thickness. Thin ribs under 0.1 are
  // dropped on I-like sections only, not on tees.
  d.ribs = enabled && pl.rib_count > 0 && pl.rib && (!_Is_I_Like(p->type) || pl.rib->t >= 0.1)
               ? pl.rib_count
               : 0;
  d.fill_number = pl.fill_colour != 0 ? 34 : 0;

  const bool own_block = pl.scale < 1e-8;
  double x0 = pl.x, y0 = pl.y;
  d.k = pl.scale;
  d.angle = pl.angle * kDegree;
  if (own_block) {
    if (!print_list) return pl.scale;
    double W = 0.0, H = 0.0;
    _Section_Extent(p, &W, &H);
    if (W < 1.0 || H < 1.0) return 0.0;
    // With dimensions and the default detail height of 5, the room is 14.0 wide and 3.6 high;
    // without them 15.2 and 4.2.
    const double R = Choose_Drawing_Scale(W, H, 15.2 - room_reduction,
                                          Detail_Height() - 0.8 - d.reduction, 1);
    // Factor from page cm to section units: with R 0.05, k is 20 and a margin of 1.0 cm becomes 20
    // units.
    d.k = 1.0 / R;
    Init_Plot_Palette();
    Plot_Begin_Block(print_list, -margin * d.k, H + 0.4 * d.k, W + margin * d.k,
                     -bottom_margin * d.k, R, R, d.angle, nullptr);
    Plot_Detail_Block_Records(print_list);
    // In an own block the section is placed by its reference offset, and the x and y of the
    // placement are not used.
    _Section_Reference_Offset(p, pl.y_mirror, pl.x_mirror, &x0, &y0);
    // The block has already been given the angle; keeping it here would turn the outline a second
    // time.
    d.angle = 0.0;
  } else if (std::fabs(d.angle) > 0.001) {
    // A section turned inside an existing block gets neither marks nor dimensions, while welds,
    // ribs and web plates are still drawn.
    d.mark_mode = 0;
    d.dimension_flag = 0;
  }
  // Must wait until here, because the own block may have replaced x0 and y0.
  _Init_Section_Shape(&d.shape, p, x0, y0);

  Plot_Save_State();
  Draw_Outline(d);
  _Draw_Section_Welds(d);
  if (d.ribs > 0) _Draw_Section_Ribs(d);
  if (d.web_plates > 0) _Draw_Section_Web_Plates(d);
  // Tests the copy in d, which a turned section has cleared, not the parameter.
  if (d.dimension_flag) _Draw_Section_Dimensions(d);
  if (d.mark_mode >= 1 && d.mark_mode <= 3) _Draw_Section_Marks(d);
  Plot_Restore_State();
  if (own_block) {
    Fprintf_If_Open(print_list, " -1\n");
    QLT_setYPositionCM(print_list, 1, -0.5);
  }
  return d.k;
}

// Follows Plot_Begin_Block and sets the starting state of the block: pen record 1, dimension style
// 8 and colour 0.
void Plot_Detail_Block_Records(std::FILE* print_list) {
  Plot_Set_Extended_Records(1);
  Fprintf_If_Open(print_list, " 8 %d\n", 6);
  Fprintf_If_Open(print_list, " 7 %d\n", 9);
  Fprintf_If_Open(print_list, " 4 %d\n", 1);
  Fprintf_If_Open(print_list, " 38 %d %s %d\n", 0, " ", 0);
  Plot_Set_Dimension_Style(8);
  Set_Plot_Colour(0);
}
