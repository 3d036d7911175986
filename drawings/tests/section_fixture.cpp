#include "drawings/tests/section_fixture.h"

#include <cmath>

#include "base/print/print_paragraphs.h"
#include "drawings/section_detail.h"
#include "sections/tests/profile_fixtures.h"

namespace section_test {

ProfileRecord Section(int type, int rolled, double h, double t_w, double b_fo, double t_fo,
                      double b_fu, double t_fu) {
  ProfileRecord p = sections_test::Test_Profile(type, h, t_w, b_fo, t_fo, b_fu, t_fu);
  p.rolled = rolled;
  return p;
}

ProfileRecord Welded_I_300() {
  ProfileRecord p = Section(kIProfile, 0, 300, 10, 300, 20, 300, 20);
  p.a_o = p.a_u = 5.0;
  p.values.y_s = -150.0;
  p.values.z_s = 150.0;
  p.values.d_w = 300.0 - 40.0 - 2.0 * std::sqrt(2.0) * 5.0;
  return p;
}

namespace {

struct Sample {
  int type;
  double h, t_w, b_fo, t_fo, b_fu, t_fu;
  double r, r_2;        // rolled: root and toe radius
  double a;             // welded: throat
  double y_s, z_s, y_M, z_M;
};

// Section values estimated by hand: the drawings only place the marks with them.
constexpr Sample kSamples[] = {
    {kFlatBar, 200, 20, 0, 0, 0, 0, 0, 0, 0, -10, 100, 0, 0},
    {kRoundBar, 100, 0, 0, 0, 0, 0, 0, 0, 0, -50, 50, 0, 0},
    {kAngle, 150, 12, 100, 12, 0, 0, 12, 6, 6, -24.6, 100.3, 24.6, 49.7},
    {kIProfile, 300, 10, 300, 20, 300, 20, 27, 0, 5, -150, 150, 0, 0},
    {kHProfile, 300, 11, 300, 19, 300, 19, 27, 0, 6, -150, 150, 0, 0},
    {kCProfile, 200, 8.5, 75, 11.5, 0, 0, 11.5, 6, 5, -20.1, 100, 41.1, 0},
    {kDILProfile, 200, 9, 200, 15, 200, 15, 18, 0, 5, -100, 100, 0, 0},
    {kRectangularHollow, 200, 8, 100, 8, 0, 0, 16, 8, 5, -50, 100, 0, 0},
    {kTube, 168.3, 8, 0, 0, 0, 0, 0, 0, 0, -84.15, 84.15, 0, 0},
    {kSProfile, 400, 10, 250, 20, 350, 25, 20, 0, 6, -175, 220, 0, -40},
    {kTProfile, 200, 12, 200, 16, 0, 0, 16, 0, 5, -100, 50, 0, -42},
    {kUProfile, 200, 8.5, 75, 11.5, 0, 0, 11.5, 6, 5, -20.1, 100, 41.1, 0},
    {kWProfile, 400, 8.6, 180, 13.5, 180, 13.5, 21, 0, 5, -90, 200, 0, 0},
    {kZProfile, 200, 10, 80, 12, 0, 0, 12, 6, 5, -40, 100, 0, 0},
    {kHalfIProfile, 200, 8.6, 180, 13.5, 0, 0, 21, 0, 5, -90, 50, 0, -43},
    {kBoxGirder, 800, 12, 600, 20, 400, 25, 0, 0, 6, -350, 380, 0, 50},
    {kTrapezoid, 300, 10, 200, 12, 400, 0, 0, 0, 0, -200, 120, 0, 60},
};

}  // namespace

int Section_Count() { return 2 * static_cast<int>(sizeof kSamples / sizeof kSamples[0]); }

ProfileRecord Sample_Section(int i) {
  const Sample& s = kSamples[i / 2];
  const int rolled = i % 2 == 0 ? 1 : 0;
  ProfileRecord p = Section(s.type, rolled, s.h, s.t_w, s.b_fo, s.t_fo, s.b_fu, s.t_fu);
  if (s.type == kBoxGirder) {
    p.b_uo = 50.0;
    p.b_uu = 30.0;
  }
  if (rolled) {
    p.r = p.r_bottom = s.r;
    p.r_2 = p.r_2_bottom = s.r_2;
  } else {
    p.a_o = p.a_u = s.a;
  }
  p.values.y_s = s.y_s;
  p.values.z_s = s.z_s;
  p.values.y_M = s.y_M;
  p.values.z_M = s.z_M;
  p.values.d_w = p.h - p.t_fo - p.t_fu - (rolled ? s.r + s.r : 2.0 * std::sqrt(2.0) * s.a);
  return p;
}

void Write_Every_Section_List(std::FILE* list) {
  for (int i = 0; i < Section_Count(); ++i) {
    const ProfileRecord p = Sample_Section(i);
    SectionPlacement placement;
    Init_Section_Placement(&placement);
    placement.profile = &p;
    placement.fill_colour = 15;
    placement.pen = 2;
    placement.line_colour = 0;
    // Angles and tees mirrored upside down, Z sideways, in their welded form.
    placement.y_mirror = i % 2 == 1 && (p.type == kAngle || p.type == kTProfile);
    placement.x_mirror = i % 2 == 1 && p.type == kZProfile;
    const int flags = p.type == kAngle ? kSectionLegLabels : 0;
    const int mark_mode = 1 + i % 3;
    Qlt_Printf(list, "%s %d\n", Profile_Type_Name(p.type), i % 2 == 0 ? 1 : 0);
    Qlt_End_Paragraph(list);
    Draw_Section_Detail(&placement, list, flags, mark_mode, 1);
  }
}

}  // namespace section_test
