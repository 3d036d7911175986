// A section part on the input pages: fitting into a box, the centroid and its rotation, the
// outlines of the profile types, thick outlines, axes and the attachments of I-shaped parts.
#include "drawings/screen_part.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "drawings/screen_style.h"
#include "drawings/screen_symbols.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"
#include "sections/plate_record.h"
#include "sections/profile_record.h"
#include "sections/tests/profile_fixtures.h"

namespace {

using Point = std::pair<int, int>;

// Every profile of these tests is given with all seven dimensions.
constexpr auto Profile = &sections_test::Test_Profile;
using sections_test::Rolled;

struct Placed {
  ScreenPartGeometry g{};
  bool ok = false;
  std::vector<Point> points() const {
    std::vector<Point> v;
    for (int i = 0; i < g.count; ++i) v.emplace_back(g.x[i], g.y[i]);
    return v;
  }
  std::vector<Point> inner() const {
    std::vector<Point> v;
    for (int i = 0; i < g.inner_count; ++i) v.emplace_back(g.inner_x[i], g.inner_y[i]);
    return v;
  }
};

Placed Place(ProfileRecord* p, int x, int y, double scale, int x2 = 0, int y2 = 0,
             double angle = 0.0, int mirrored = 0, const double* corners = nullptr) {
  ScreenPart part;
  Init_Screen_Part(&part);
  part.x1 = x;
  part.y1 = y;
  part.x2 = x2;
  part.y2 = y2;
  part.scale = scale;
  part.angle = angle;
  part.mirrored = mirrored;
  part.profile = p;
  Placed placed;
  placed.ok = _Screen_Part_Geometry(&part, 0, &placed.g, corners) == 0;
  return placed;
}

std::vector<Point> Head(const std::vector<Point>& v, std::size_t n) {
  return std::vector<Point>(v.begin(), v.begin() + static_cast<long>(std::min(n, v.size())));
}
std::vector<Point> Tail(const std::vector<Point>& v, std::size_t n) {
  return std::vector<Point>(v.end() - static_cast<long>(std::min(n, v.size())), v.end());
}

TEST(ScreenPart, FittingIntoABoxHugsThePartWithTenPixels) {
  ProfileRecord i_section = Profile(kIProfile, 300, 10, 200, 20, 160, 16);
  const Placed i = Place(&i_section, 100, 100, 0.0, 500, 700);
  ASSERT_TRUE(i.ok);
  EXPECT_DOUBLE_EQ(i.g.scale, 1.9);
  EXPECT_EQ(i.g.box_right, 500);
  EXPECT_EQ(i.g.box_bottom, 690);
  EXPECT_EQ(i.points().front(), Point(110, 110));

  ProfileRecord angle = Profile(kAngle, 300, 20, 200, 20, 0, 0);
  const Placed a = Place(&angle, 100, 100, 0.0, 900, 400);
  ASSERT_TRUE(a.ok);
  EXPECT_DOUBLE_EQ(a.g.scale, 1.4);
  EXPECT_EQ(a.g.box_right, 540);
  EXPECT_EQ(a.g.box_bottom, 400);
  EXPECT_EQ(a.points()[1], Point(110, 390));  // the heel

  // No extent: nothing.
  ProfileRecord none = Profile(kIProfile, 0, 0, 0, 0, 0, 0);
  EXPECT_FALSE(Place(&none, 100, 100, 0.0, 500, 700).ok);
}

TEST(ScreenPart, TheCentroidTurnsWithTheOutline) {
  ProfileRecord i_section = Profile(kIProfile, 300, 10, 200, 20, 200, 20);
  const Placed flat = Place(&i_section, 400, 300, 1.0);
  ASSERT_TRUE(flat.ok);
  EXPECT_EQ(flat.g.xc, 400);
  EXPECT_EQ(flat.g.yc, 450);
  const Placed turned = Place(&i_section, 400, 300, 1.0, 0, 0, 30.0);
  EXPECT_EQ(turned.g.xc, 475);
  EXPECT_EQ(turned.g.yc, 430);
}

TEST(ScreenPart, OutlinesOfTheProfileTypes) {
  // Rolled I: roots of 15 (the profile check leaves a parametric I no toe radius, so the tips
  // keep their five points on the sharp corner).
  ProfileRecord rolled_i = Rolled(Profile(kIProfile, 300, 10, 200, 20, 160, 16), 15, 8);
  const std::vector<Point> i = Place(&rolled_i, 400, 300, 1.0).points();
  ASSERT_EQ(i.size(), 44u);
  EXPECT_EQ(Head(i, 12), (std::vector<Point>{{300, 300}, {300, 320}, {300, 320}, {300, 320},
                                             {300, 320}, {300, 320}, {380, 320}, {386, 321},
                                             {391, 324}, {394, 329}, {395, 335}, {395, 569}}));
  EXPECT_EQ(Tail(i, 6), (std::vector<Point>{{500, 320}, {500, 320}, {500, 320}, {500, 320},
                                            {500, 320}, {500, 300}}));
  // Welded: the roots stay sharp.
  ProfileRecord welded_i = Profile(kIProfile, 300, 10, 200, 20, 160, 16);
  welded_i.a_o = 5;
  welded_i.a_u = 4;
  const std::vector<Point> w = Place(&welded_i, 400, 300, 1.0).points();
  ASSERT_EQ(w.size(), 44u);
  for (int k = 6; k < 11; ++k) EXPECT_EQ(w[k], Point(395, 320)) << k;

  // Angle: heel (400, 300), the first leg to (700, 300), its tip and the root.
  ProfileRecord angle = Rolled(Profile(kAngle, 300, 10, 200, 20, 0, 0), 15, 8);
  const std::vector<Point> a = Place(&angle, 400, 300, 1.0).points();
  ASSERT_EQ(a.size(), 18u);
  EXPECT_EQ(Head(a, 13), (std::vector<Point>{{400, 100}, {400, 300}, {700, 300}, {700, 298},
                                             {699, 295}, {698, 292}, {695, 291}, {692, 290},
                                             {435, 290}, {429, 289}, {424, 286}, {421, 281},
                                             {420, 275}}));
  const std::vector<Point> am = Place(&angle, 400, 300, 1.0, 0, 0, 0.0, 1).points();
  EXPECT_EQ(Head(am, 4), (std::vector<Point>{{400, 500}, {400, 300}, {700, 300}, {700, 302}}));

  // Channel: the upper root and tip, then the back.
  ProfileRecord channel = Rolled(Profile(kUProfile, 300, 10, 200, 20, 0, 0), 15, 8);
  const std::vector<Point> c = Place(&channel, 400, 300, 1.0).points();
  ASSERT_EQ(c.size(), 24u);
  EXPECT_EQ(Head(c, 6), (std::vector<Point>{{410, 185}, {411, 179}, {414, 174}, {419, 171},
                                            {425, 170}, {592, 170}}));
  EXPECT_EQ((std::vector<Point>(c.begin() + 10, c.begin() + 14)),
            (std::vector<Point>{{600, 150}, {400, 150}, {400, 450}, {600, 450}}));

  // Trapezoid with webs 10 thick.
  ProfileRecord trapezoid = Profile(kTrapezoid, 300, 10, 200, 20, 160, 0);
  EXPECT_EQ(Place(&trapezoid, 400, 300, 1.0).points(),
            (std::vector<Point>{{300, 300}, {320, 600}, {330, 600}, {311, 320}, {489, 320},
                                {470, 600}, {480, 600}, {500, 300}}));

  // Box girder with overhangs 40 and 30, and its cavity.
  ProfileRecord box = Profile(kBoxGirder, 300, 10, 200, 20, 160, 16);
  box.b_uo = 40;
  box.b_uu = 30;
  const Placed b = Place(&box, 400, 300, 1.0);
  EXPECT_EQ(b.points(), (std::vector<Point>{{260, 300}, {260, 320}, {300, 320}, {320, 584},
                                            {290, 584}, {290, 600}, {510, 600}, {510, 584},
                                            {480, 584}, {500, 320}, {540, 320}, {540, 300}}));
  EXPECT_EQ(b.inner(), (std::vector<Point>{{310, 320}, {330, 584}, {470, 584}, {490, 320}}));
}

class ScreenPartPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(Use_Headless_Screen(800, 800, "", &error)) << error;
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_Screen_Colours();
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRect(0, 0, 799, 799);
  }
  void TearDown() override { Exit_Grafik_Mode(); }
  std::uint32_t Pixel(int x, int y) { return Screen_Pixel(x, y); }
  // A part at (400, 300), 1 px per mm, filled yellow with a black outline of 1 px.
  static ScreenPart At_400_300(ProfileRecord* profile) {
    ScreenPart part;
    Init_Screen_Part(&part);
    part.x1 = 400;
    part.y1 = 300;
    part.scale = 1.0;
    part.fill_colour = Nearest_RGB_Color(255, 255, 0);
    part.line_width = 1;
    part.line_colour = Screen_Style.black;
    part.profile = profile;
    return part;
  }

  static std::uint32_t Rgb(int colour) {
    int r = 0, g = 0, b = 0;
    pxQCR(colour, &r, &g, &b);
    return static_cast<std::uint32_t>((r << 16) | (g << 8) | b);
  }
};

TEST_F(ScreenPartPicture, AThickOutlineLiesOutsideTheTrueOneInBlack) {
  ProfileRecord flat = Profile(kFlatBar, 300, 10, 0, 0, 0, 0);
  ScreenPart part = At_400_300(&flat);
  part.line_width = 4;
  part.line_colour = Nearest_RGB_Color(255, 0, 0);
  Draw_Part_On_Screen(&part, 0);
  EXPECT_EQ(Pixel(396, 450), 0xFF0000u);
  EXPECT_EQ(Pixel(400, 450), 0x000000u);
  EXPECT_EQ(Pixel(405, 450), 0xFFFF00u);
  EXPECT_EQ(Pixel(392, 450), 0xFFFFFFu);
}

TEST_F(ScreenPartPicture, WebPlatesAndATransverseStiffenerOfAnISection) {
  ProfileRecord i_section = Rolled(Profile(kIProfile, 300, 10, 200, 20, 160, 16), 15, 8);
  PlateRecord plate = sections_test::Test_Plate(12, 0, 150);
  ScreenPart part = At_400_300(&i_section);
  part.web_plates = 2;
  part.web_plate = &plate;
  Draw_Part_On_Screen(&part, 0);
  const std::uint32_t plate_colour = Rgb(Screen_Style.grey_233);
  EXPECT_EQ(Pixel(389, 435), plate_colour);
  EXPECT_EQ(Pixel(411, 435), plate_colour);
  // The plates lie in the middle of the straight web depth, 150 high.
  EXPECT_NE(Pixel(389, 540), plate_colour);
  EXPECT_NE(Pixel(389, 365), plate_colour);

  PlateRecord rib = sections_test::Test_Plate(10, 0, 0);
  ScreenPart with_rib = part;
  with_rib.web_plates = 0;
  with_rib.stiffener = 1;
  with_rib.stiffener_plate = &rib;
  with_rib.x1 = 200;
  Draw_Part_On_Screen(&with_rib, 0);
  // The left rib reaches from 195 - 75 = 120 to the web, and the right one likewise.
  EXPECT_EQ(Pixel(150, 450), plate_colour);
  EXPECT_EQ(Pixel(250, 450), plate_colour);
  EXPECT_NE(Pixel(115, 450), plate_colour);
}

TEST_F(ScreenPartPicture, ATubeIsARingAndAxesMarkCentroidAndShearCentre) {
  ProfileRecord tube = Profile(kTube, 100, 8, 0, 0, 0, 0);
  ScreenPart part = At_400_300(&tube);
  Draw_Part_On_Screen(&part, 0);
  // The ring from radius 50 to 42 about (400, 350); the bore stays open.
  EXPECT_EQ(Pixel(446, 350), 0xFFFF00u);
  EXPECT_EQ(Pixel(430, 350), 0xFFFFFFu);

  // An I with unequal flanges has its shear centre off the centroid: "S" and "M".
  ProfileRecord i_section = Profile(kIProfile, 300, 10, 200, 20, 100, 16);
  ScreenPart axes = part;
  axes.profile = &i_section;
  axes.x1 = 200;
  axes.show_axes = 1;
  Draw_Part_On_Screen(&axes, 0);
  const std::vector<std::string>& texts = Headless_Drawn_Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "S"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "M"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "y"), texts.end());
}

// The axis cross of an I-section at (400, 300) whose section values are given (a described
// profile keeps them): centroid 100 right of the left edge and 150 below the top, shear centre
// 5 left of and 20 below the centroid. The arrows are 60 px (a fifth of the height) with heads of
// 6 px beyond the line.
TEST_F(ScreenPartPicture, TheAxisCrossStandsAtTheCentroidAndTheShearCentre) {
  ProfileRecord i_section = Profile(kIProfile, 300, 10, 200, 20, 160, 16);
  i_section.source = kProfileDescriptor;
  i_section.values.y_s = -100;
  i_section.values.z_s = 150;
  i_section.values.y_M = 5;
  i_section.values.z_M = 20;
  ScreenPart part = At_400_300(&i_section);
  part.show_axes = 1;
  ScreenPartGeometry g{};
  ASSERT_EQ(_Screen_Part_Geometry(&part, 0, &g), 0);
  EXPECT_EQ(Point(g.xc, g.yc), Point(400, 450));
  EXPECT_EQ(Point(g.s_x, g.s_y), Point(404, 450));
  ASSERT_EQ(g.shear_centre, 1);
  EXPECT_EQ(Point(g.m_x, g.m_y), Point(395, 470));
  EXPECT_EQ(Point(g.m_text_x, g.m_text_y), Point(399, 470));

  Draw_Part_On_Screen(&part, 0);
  const std::uint32_t green = Rgb(Screen_Style.green);
  EXPECT_EQ(Pixel(334, 450), green);  // the tip of "y", pointing left
  EXPECT_NE(Pixel(332, 450), green);
  EXPECT_EQ(Pixel(400, 516), green);  // the tip of "z", pointing down
  EXPECT_NE(Pixel(400, 518), green);
  EXPECT_EQ(Pixel(395, 470), green);  // the disc of the shear centre
}

// The filled shapes of one drawing of the part, by their corner points.
class ScreenPartShapes : public ScreenPartPicture {
 protected:
  void SetUp() override {
    ScreenPartPicture::SetUp();
    _Note_Filled_Shapes(&shapes_);
  }
  void TearDown() override {
    _Note_Filled_Shapes(nullptr);
    ScreenPartPicture::TearDown();
  }
  // The corners of the shapes filled in the colour, in drawing order.
  std::vector<std::vector<Point>> Filled_In(int colour) const {
    std::vector<std::vector<Point>> out;
    for (const _FilledShape& shape : shapes_)
      if (shape.fill == colour) out.push_back(shape.corners);
    return out;
  }
  std::vector<_FilledShape> shapes_;
};

// The rolled I's outline with the corner sizes c1 15, c2 12, c3 8, c4 6 handed to the outline
// builder (the profile check leaves an I no toe radius, so only this way do the tips round).
TEST(ScreenPart, TheRolledIOutlineRoundsEveryCornerByItsOwnSize) {
  ProfileRecord rolled_i = Rolled(Profile(kIProfile, 300, 10, 200, 20, 160, 16), 15, 8);
  const double corners[4] = {15, 12, 8, 6};
  const Placed placed = Place(&rolled_i, 400, 300, 1.0, 0, 0, 0.0, 0, corners);
  ASSERT_TRUE(placed.ok);
  const std::vector<Point> i = placed.points();
  ASSERT_EQ(i.size(), 44u);
  EXPECT_EQ(Head(i, 12), (std::vector<Point>{{300, 300}, {300, 312}, {301, 315}, {302, 318},
                                             {305, 319}, {308, 320}, {380, 320}, {386, 321},
                                             {391, 324}, {394, 329}, {395, 335}, {395, 572}}));
  // The bottom tip rounded by 6 on the left: a quarter circle about (326, 590) from (326, 584)
  // to (320, 590).
  EXPECT_EQ((std::vector<Point>(i.begin() + 16, i.begin() + 22)),
            (std::vector<Point>{{326, 584}, {324, 584}, {322, 586}, {320, 588}, {320, 590}, {320, 600}}));
  EXPECT_EQ(Tail(i, 6), (std::vector<Point>{{492, 320}, {495, 319}, {498, 318}, {499, 315},
                                            {500, 312}, {500, 300}}));
}

// The weld triangles of a welded I with throats 5 and 4 (legs of 7 and 6 px) sit in the four
// root corners.
TEST_F(ScreenPartShapes, WeldTrianglesOfAWeldedIInItsRootCorners) {
  ProfileRecord welded_i = Profile(kIProfile, 300, 10, 200, 20, 160, 16);
  welded_i.a_o = 5;
  welded_i.a_u = 4;
  ScreenPart part = At_400_300(&welded_i);
  Draw_Part_On_Screen(&part, 0);
  EXPECT_EQ(Filled_In(Screen_Style.grey_130),
            (std::vector<std::vector<Point>>{{{395, 320}, {388, 320}, {395, 327}},
                                             {{405, 320}, {405, 327}, {412, 320}},
                                             {{395, 584}, {395, 578}, {389, 584}},
                                             {{405, 584}, {411, 584}, {405, 578}}}));
}

// Web plates 12 thick and 150 high on both sides of the rolled I (roots 15: a straight web depth
// of 300 - 20 - 16 - 2 x 15 = 234, the plates from 300 + 20 + 15 + 117 - 75 = 377), welded with a
// throat of 5 (legs of [5 x 1.414] = 7 px); and a transverse stiffener 10 thick of the full width
// and height with the snipes of one and a half times the root radius ([22.5] = 23 at both
// flanges).
TEST_F(ScreenPartShapes, WebPlatesAndTheStiffenerByTheirCorners) {
  ProfileRecord rolled_i = Rolled(Profile(kIProfile, 300, 10, 200, 20, 160, 16), 15, 8);
  PlateRecord plate = sections_test::Test_Plate(12, 0, 150);
  ScreenPart part = At_400_300(&rolled_i);
  part.web_plates = 2;
  part.web_plate = &plate;
  part.web_plate_weld = 5;
  Draw_Part_On_Screen(&part, 0);
  const std::vector<std::vector<Point>> plates = Filled_In(Screen_Style.grey_233);
  ASSERT_EQ(plates.size(), 2u);
  EXPECT_EQ(plates[0], (std::vector<Point>{{395, 377}, {395, 527}, {383, 527}, {383, 377}}));
  EXPECT_EQ(plates[1], (std::vector<Point>{{405, 377}, {405, 527}, {417, 527}, {417, 377}}));
  const std::vector<std::vector<Point>> welds = Filled_In(Screen_Style.grey_130);
  ASSERT_EQ(welds.size(), 4u);
  EXPECT_EQ(welds[0], (std::vector<Point>{{395, 377}, {395, 370}, {388, 377}}));

  shapes_.clear();
  PlateRecord rib = sections_test::Test_Plate(10, 0, 0);
  ScreenPart with_rib = At_400_300(&rolled_i);
  with_rib.stiffener = 1;
  with_rib.stiffener_plate = &rib;
  Draw_Part_On_Screen(&with_rib, 0);
  const std::vector<std::vector<Point>> ribs = Filled_In(Screen_Style.grey_233);
  ASSERT_EQ(ribs.size(), 2u);
  const std::vector<Point> left = {{320, 320}, {372, 320}, {374, 329}, {379, 336}, {386, 341},
                                   {395, 343}, {395, 561}, {386, 563}, {379, 568}, {374, 575},
                                   {372, 584}, {320, 584}};
  EXPECT_EQ(ribs[0], left);
  std::vector<Point> right = left;
  for (Point& p : right) p.first = 800 - p.first;
  EXPECT_EQ(ribs[1], right);
}

}  // namespace
