// Inside the section details: the outline of a profile type around its reference point, shared
// by the drawing and by the outline points, and the state of one drawing shared by its steps.
#pragma once

#include <cstdio>

#include "drawings/section_detail.h"
#include "sections/profile_record.h"

// Fixed sizes of the point lists; every type's outline has a fixed count within them.
inline constexpr int kOutlinePoints = 50;
inline constexpr int kInnerPoints = 30;

struct _SectionShape {
  const ProfileRecord* profile = nullptr;
  int type = 0;
  double x0 = 0.0, y0 = 0.0;  // reference point
  double s_o = 0.0, s_u = 0.0, r_o = 0.0, r_u = 0.0;  // corner sizes (roots, toes)
  int count = 0;  // outline points
  double x[kOutlinePoints] = {};
  double y[kOutlinePoints] = {};
  int inner_count = 0;  // inner outline of a hollow section or box
  double ix[kInnerPoints] = {};
  double iy[kInnerPoints] = {};
  double web_angle = 0.0;  // box girder: angle of the webs and their horizontal width
  double web_width = 0.0;
};

// The corner sizes of the profile and nothing else; the lists cleared.
void _Init_Section_Shape(_SectionShape* shape, const ProfileRecord* profile, double x0, double y0);
// The outline of the profile's type (flat bar, angle, I-like, channels, rectangular hollow, tee,
// Z, box, trapezoid) around the reference point with the mirrors the type takes, not turned; the
// inner outline of a rectangular hollow section only with the inner flag. Round bars and tubes
// give no points.
void _Build_Section_Outline(_SectionShape* shape, int y_mirror, int x_mirror, int inner);
// Where the reference point lies from the top left corner of the section's bounding box.
void _Section_Reference_Offset(const ProfileRecord* profile, int y_mirror, int x_mirror,
                               double* dx, double* dy);
// Width and height of the bounding box, 0 for types without a drawing.
void _Section_Extent(const ProfileRecord* profile, double* width, double* height);
// The larger of the two flange widths of a box girder with their overhangs.
double _Box_Width(const ProfileRecord* profile);

inline bool _Is_I_Like(int type) { return Is_Profile_Group(4, type) != 0; }
inline bool _Is_Tee(int type) { return Is_Profile_Group(11, type) != 0; }
inline bool _Is_Channel(int type) { return Is_Profile_Group(12, type) != 0; }

// One drawing in progress.
struct _SectionDrawing {
  const SectionPlacement* placement = nullptr;
  _SectionShape shape;
  int flags = 0;
  int mark_mode = 0;
  int dimension_flag = 0;
  double k = 1.0;       // model length per page cm
  double angle = 0.0;   // radians
  double offset = 0.0;  // dimension offset e_p (page cm)
  double reduction = 0.0;  // height reduction g (page cm)
  int fill_number = 0;
  int web_plates = 0;
  int ribs = 0;
};

inline constexpr int kWeldColour = 2;
inline constexpr int kMarkerColour = 10;
inline constexpr int kRibColour = 17;
inline constexpr int kWebPlateColour = 15;

// The welds and joint lines of a welded section, the ribs and the web plates.
void _Draw_Section_Welds(const _SectionDrawing& d);
void _Draw_Section_Ribs(const _SectionDrawing& d);
void _Draw_Section_Web_Plates(const _SectionDrawing& d);
// The dimension chains and the marks of centroid and shear centre.
void _Draw_Section_Dimensions(const _SectionDrawing& d);
void _Draw_Section_Marks(const _SectionDrawing& d);
