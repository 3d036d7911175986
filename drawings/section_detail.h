// The detail drawing of one steel section in a print-list graphic block: the outline of its
// profile type with rounded roots and toes, filled and outlined, the welds and joint lines of
// welded sections, transverse ribs and web plates, dimension chains and the marks of the
// centroid "S" and the shear centre "M"; and the outline points of a section for callers that
// draw them themselves.
//
// Coordinates are model millimetres; every outline is built with y growing from the section's
// top edge toward its bottom edge (the direction in which the blocks of the sketches run down the
// page). The section values read (y_s, z_s, y_M, z_M, d_w) are those the profile record carries.
#pragma once

#include <cstdio>

struct ProfileRecord;
struct PlateRecord;

// One steel section placed in a drawing.
struct SectionPlacement {
  double x;  // reference point of the section (mm)
  double y;
  double unused_1;
  double unused_2;
  double scale;        // model length per page cm; below 1e-8 the section gets a block of its own
  int fill_colour;     // palette index of the filling; negative: none
  int pen;             // pen of the outline
  int line_colour;     // palette index of the outline
  int y_mirror;        // angles and tees mirrored about the horizontal through the point
  int x_mirror;        // flat bars, angles, channels and Z mirrored about the vertical
  const ProfileRecord* profile;
  int web_plate_count;  // 1: left of the web, 2: both sides (I-like and tees, with a plate)
  const PlateRecord* web_plate;
  int web_plate_weld_kind;  // 2: the weld legs equal the throat; else sqrt 2 times it
  double web_plate_weld_throat;
  int rib_count;  // transverse ribs (I-like and tees, with a rib record)
  const PlateRecord* rib;
  double rib_cut_out;  // below -0.001 none; below 0.1 one and a half times the root size
  int rib_hanging;     // a short rib hangs from the top flange; 0: it stands on the bottom one
  double angle;        // degrees about the reference point
};

// Every field zero, the pointers null.
void Init_Section_Placement(SectionPlacement* placement);

// Flags of Draw_Section_Detail.
inline constexpr int kSectionLegLabels = 1;     // the legs of an angle labelled "1" and "2"
inline constexpr int kSectionNoInnerLines = 2;  // hollow sections without their inner lines
inline constexpr int kSectionSolidHollow = 8;   // a rectangular hollow section without its hole

// Draws the section; mark mode 0 none, 1 axis cross with "y" and "z", 2 without labels, 3 the
// centroid dot, each with "S" and "M"; a dimension flag draws the dimension chains. Gives the
// scale used (model length per page cm): the placement's, or that of the own block, which is
// opened and closed here; the placement's own (near-zero) scale when nothing was drawn, 0 for an
// own block of a section smaller than 1 mm. A turned placement gets neither marks nor
// dimensions.
double Draw_Section_Detail(const SectionPlacement* placement, std::FILE* print_list, int flags,
                           int mark_mode, int dimension_flag);

// The records that open a detail drawing's block (also the sketches'): extended records on,
// text size 6, text style 9, pen 1, the solid line, dimension style 8 and black.
void Plot_Detail_Block_Records(std::FILE* print_list);
// The outline of the section placed with the top left corner of its bounding box at the given
// point (x, y; (0, 0) without them) and turned by the angle (degrees) about its reference point:
// count and points into the caller's arrays (room for 44), the inner outline of a hollow section
// with the inner flag. The given point and, when given, the second point come back turned. Round
// bars, section-descriptor profiles and unknown types give no points and leave the arrays as
// they are.
void Section_Outline_Points(const ProfileRecord* profile, int y_mirror, int x_mirror, int inner,
                            double* x, double* y, double angle_degrees, int* count, double* x_out,
                            double* y_out, double* second_x, double* second_y);
