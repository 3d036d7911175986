// The position's sketch on the input pages, painted on the headless screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "base/widgets/scroll_view.h"
#include "drawings/position_drawings.h"
#include "drawings/screen_style.h"
#include "position/position_record.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"
#include "platform/zuzivazevu/prop_sheet.h"
#include "testing/golden.h"

namespace {

// Paints a girder record onto an off-screen picture of fixed size and checks the stored PNG,
// single pixels, the drawn texts and the sketch's scale. SetUp leaves a white 420 x 420 screen and
// an I-girder 1000 mm high; the fixture tests alter that record, choose what to show through
// Options, then draw. Pixels and scale live outside the fixture, so they are read after the draw
// they belong to and before the next. The final test has its own screen and reaches the same
// drawing through a scroll view's paint callback.
class ScreenSketch : public ::testing::Test {
 protected:
  // The screen size is chosen before graphics mode starts, and colours are looked up after that. A
  // fatal failure here makes gtest skip the test body.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(Use_Headless_Screen(420, 420, "", &error)) << error;
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_RFont();
    Init_Screen_Colours();
    Clear();
    ProfileRecord& g = p->girder;
    Init_Profile(&g);
    g.type = kIProfile;
    g.h = 1000;
    g.t_w = 10;
    g.b_fo = g.b_fu = 400;
    g.t_fo = g.t_fu = 20;
    g.a_o = g.a_u = 5;
  }
  void TearDown() override { Exit_Grafik_Mode(); }
  void Clear() {
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    // Corners are inclusive: 0 to 419 covers all 420 pixels, so no earlier drawing shows through
    // in a comparison.
    pxRect(0, 0, 419, 419);
  }
  void Stiffen() {
    p->longitudinal_stiffeners = 1;
    StiffenerGroup& s = p->stiffener_groups[0];
    // Two stiffeners bring both distances into play: 250 mm, then 250 + 300 = 550 mm.
    s.count = 2;
    Init_Profile(&s.section);
    s.section.type = kFlatBar;
    s.section.h = 120;
    s.section.t_w = 12;
    s.first_distance = 250;
    s.spacing = 300;
    s.further_value = 5;
    s.side = 2;
  }
  // The picture against its stored one (UPDATE_GOLDEN=1 writes it).
  void Expect_Picture(const std::string& name) {
    const std::string path = testing_support::Test_Data_Path("tests/golden/" + name);
    // After writing, the comparison below still runs, now against the fresh file. A failed ASSERT
    // leaves this helper, not the calling test.
    if (std::getenv("UPDATE_GOLDEN")) {
      ASSERT_TRUE(Save_Screen_Png(path));
    }
    // A missing reference gives a negative share, which would pass the upper limit, so the lower
    // limit has to be checked as well.
    const double share = Screen_Png_Difference(path, 48);
    EXPECT_GE(share, 0.0) << "reference picture missing (UPDATE_GOLDEN=1 writes it)";
    EXPECT_LT(share, 0.01) << name;
  }
  ScreenSketchOptions Options(int rib, int spacing, int dims, int points, int loads, int rail,
                              int axes) {
    // The options borrow the record through a raw pointer. A change made to p after this call is
    // seen by the next draw with the same options.
    return ScreenSketchOptions{p.get(), rib, spacing, dims, points, loads, rail, axes};
  }
  // gtest builds a new fixture for each test, so changes to the record do not carry over.
  std::unique_ptr<DetailsPosition> p = std::make_unique<DetailsPosition>();
};

TEST_F(ScreenSketch, BucklingPageShowsStiffenersAndTheirSpacingOnly) {
  Stiffen();
  // Runway and load are filled in although their switches are 0 below: the options, not missing
  // data, must keep them out of the picture.
  p->crane_runway_flag = 1;
  p->crane_runway.worn_height = 100;
  p->crane_runway.foot_width = 150;
  p->transverse_loads.F_z_Ed = 100000;
  const ScreenSketchOptions o = Options(0, 1, 0, 0, 0, 0, 0);
  Draw_Position_On_Screen(10, 10, 410, 410, &o);
  // 1000 mm in 400 - 40 px: 0.36 px/mm; no rail on top (the girder starts 20 px down).
  EXPECT_DOUBLE_EQ(_Screen_Sketch_Scale(), 0.36);
  // The area starts at y = 10 and the girder at y = 30, so row 25 on the web's axis lies where a
  // rail would stand.
  EXPECT_EQ(Screen_Pixel(200, 25), 0xFFFFFFu);
  Expect_Picture("screen_sketch_160.png");
}

TEST_F(ScreenSketch, FatiguePageShowsRailRibLoadsAndTheSwitchedOnPoints) {
  Stiffen();
  p->fatigue_kind = 1;
  p->crane_runway_flag = 1;
  CraneRunway& rail = p->crane_runway;
  rail.rail_kind = kRailFlatBar;
  rail.worn_height = 60;
  rail.foot_width = 100;
  rail.connection = kRailShearFixed;
  rail.fixing = 1;
  rail.weld_throat = 5;
  p->transverse_stiffeners = 1;
  Init_Profile(&p->transverse_section);
  p->transverse_section.type = kFlatBar;
  p->transverse_section.h = 150;
  p->transverse_section.t_w = 12;
  p->transverse_cut_out = 30;
  p->transverse_weld_flange = p->transverse_weld_web = 5;
  p->transverse_loads.F_z_Ed = 80000;
  FatigueParams& f = p->fatigue;
  f.count = 3;
  f.governing_points_only = 1;
  for (int i = 0; i < 3; ++i) {
    f.points[i].kind = i;
    // Points 0 and 2 are on and point 1 is off. Numbers are the index plus one, so "1" and "3" are
    // expected once and "2" not at all.
    f.points[i].switched_on = i != 1;
    f.points[i].y_f = -100.0 + 100.0 * i;
    f.points[i].z_f = 20.0 + 400.0 * i;
  }
  const ScreenSketchOptions o = Options(1, 0, 0, 1, 1, 1, 1);
  Draw_Position_On_Screen(10, 10, 410, 410, &o);
  Expect_Picture("screen_sketch_162.png");
  const std::vector<std::string>& texts = Headless_Drawn_Texts();
  int ones = 0, twos = 0, threes = 0;
  for (const std::string& t : texts) {
    // Whole texts are compared, so a "10" or a dimension such as "150" does not count as "1".
    ones += t == "1";
    twos += t == "2";
    threes += t == "3";
  }
  EXPECT_EQ(ones, 1);
  EXPECT_EQ(twos, 0);
  EXPECT_EQ(threes, 1);
}

// Points 10 and 11, one of the girder (blue), one of a plate (red), 11 mm apart (4 px) or 7.1 mm
// as the rail weld roots 21/22 and 23/24: their numbers keep apart by more than 2 pixels, neither
// covering nor touching ("2122"), beside the web left and right, above and below the centroid.
TEST_F(ScreenSketch, NumbersOfNeighbouringPointsDoNotCoverEachOther) {
  p->fatigue_kind = 1;
  FatigueParams& f = p->fatigue;
  f.count = 11;
  // Leaves indices 9 and 10 as the pair under test, whose numbers 10 and 11 have two digits and so
  // need more room.
  for (int i = 0; i < 9; ++i) f.points[i].kind = -1;
  for (const double apart : {11.0, 7.1})
  for (const double y_f : {-60.0, 60.0})
    for (const double z_f : {300.0, 700.0}) {
      Clear();
      for (int i = 0; i < 2; ++i) {
        NotchPoint& n = f.points[9 + i];
        n.kind = i == 0 ? 0 : 4;
        n.switched_on = 1;
        // The second point moves away from the web on either side: 60 becomes 71 and -60 becomes
        // -71 for 11 mm.
        n.y_f = y_f + (y_f > 0 ? apart : -apart) * i;
        n.z_f = z_f;
      }
      const ScreenSketchOptions o = Options(0, 0, 0, 1, 0, 0, 0);
      Draw_Position_On_Screen(10, 10, 410, 410, &o);
      // The box of each number: the bluish and the reddish pixels around the points, off the
      // web and the discs.
      const double scale = _Screen_Sketch_Scale();
      const int y = 30 + static_cast<int>(z_f * scale + 0.5);  // the girder 20 px down
      // Positive y_f lies to the left. At 0.36 px/mm, 60 mm is 21.6 px, cut to 21, so x = 179; -60
      // mm gives 221.
      const int x = 200 - static_cast<int>(y_f * scale);
      // Left, top, right, bottom for blue, then red. The boxes start inside out, so the first
      // matching pixel sets all four sides and a right side still at -1 means no number was found.
      int box[2][4] = {{420, 420, -1, -1}, {420, 420, -1, -1}};
      for (int py = y - 20; py <= y + 20; ++py)
        for (int px = x - 30; px <= x + 30; ++px) {
          // The web is 10 mm or 3.6 px wide, so 4 px either side of its axis clears it. The flat
          // strip around the first point also takes in the second disc, about 4 px away.
          if (std::abs(px - 200) <= 4 || (std::abs(py - y) <= 2 && std::abs(px - x) <= 7)) continue;
          const std::uint32_t c = Screen_Pixel(px, py);
          const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
          // One channel must lead both others by more than 60, which drops white, grey and black
          // pixels.
          const int which = b > r + 60 && b > g + 60 ? 0 : r > b + 60 && r > g + 60 ? 1 : -1;
          if (which < 0) continue;
          int* bx = box[which];
          bx[0] = std::min(bx[0], px);
          bx[1] = std::min(bx[1], py);
          bx[2] = std::max(bx[2], px);
          bx[3] = std::max(bx[3], py);
        }
      ASSERT_GE(box[0][2], 0) << y_f << " " << z_f;
      ASSERT_GE(box[1][2], 0) << y_f << " " << z_f;
      constexpr int kGap = 2;
      // Boxes collide when they come within the gap on both axes. If one ends at column 180, a
      // start at 182 still counts as touching and 183 is clear.
      const bool overlap = box[0][0] <= box[1][2] + kGap && box[1][0] <= box[0][2] + kGap &&
                           box[0][1] <= box[1][3] + kGap && box[1][1] <= box[0][3] + kGap;
      EXPECT_FALSE(overlap) << apart << " " << y_f << " " << z_f;
    }
}

TEST_F(ScreenSketch, LoadIntroductionWithACrossingGirderAndTheScaleOfAnEmptyGirder) {
  p->load_introduction_kind = 1;
  LoadIntroParams& li = p->load_introduction;
  li.load_kind = 0;
  Init_Profile(&li.load_bearer);
  // The crossing girder adds its 300 mm to the girder's 1000 mm, giving the 1300 mm that set the
  // scale.
  li.load_bearer.h = 300;
  li.load_bearer.t_fo = li.load_bearer.t_fu = 19;
  p->transverse_loads.F_z_Ed_uls = 100000;
  const ScreenSketchOptions o = Options(0, 0, 1, 0, 1, 1, 0);
  Draw_Position_On_Screen(10, 10, 410, 410, &o);
  Expect_Picture("screen_sketch_163.png");
  // 1300 mm in 360 px: 0.277 px/mm; a smaller area rescales, an empty girder keeps the scale.
  EXPECT_DOUBLE_EQ(_Screen_Sketch_Scale(), 0.277);
  // 200 - 40 = 160 px for 1300 mm is 0.1231, rounded to three decimals.
  Draw_Position_On_Screen(10, 10, 210, 210, &o);
  EXPECT_DOUBLE_EQ(_Screen_Sketch_Scale(), 0.123);
  p->girder.type = 0;
  // The area is the large one again, so a rescale would give 0.277. The unchanged 0.123 shows that
  // the scale outlives a draw without a girder.
  Draw_Position_On_Screen(10, 10, 410, 410, &o);
  EXPECT_DOUBLE_EQ(_Screen_Sketch_Scale(), 0.123);
}

TEST_F(ScreenSketch, ABoxGirderHasStiffenersOnBothWebsAndItsFlanges) {
  ProfileRecord& g = p->girder;
  g.type = kBoxGirder;
  g.h = 1200;
  g.t_w = 12;
  g.b_fo = g.b_fu = 800;
  g.t_fo = g.t_fu = 20;
  g.b_uo = g.b_uu = 50;
  g.a_o = g.a_u = 0;
  Stiffen();
  p->stiffener_groups[0].count = 1;
  p->stiffener_groups[0].side = 0;
  for (int r = 1; r < 3; ++r) {
    StiffenerGroup& f = p->stiffener_groups[r];
    // Copied after count and side of group 0 are set, so the flange groups take over its section
    // and side 0; count and distances are then replaced, giving 250 and 500 mm.
    f = p->stiffener_groups[0];
    f.count = 2;
    f.first_distance = 250;
    f.spacing = 250;
  }
  const ScreenSketchOptions o = Options(0, 1, 0, 0, 0, 0, 0);
  Draw_Position_On_Screen(10, 10, 410, 410, &o);
  Expect_Picture("screen_sketch_box.png");
}

// The painter of a page's drawing area, as the register pages install it.
void Paint_Sketch(int x1, int y1, int x2, int y2, void* options) {
  // The cast is unchecked: the pointer registered with the drawing area must point to a
  // ScreenSketchOptions.
  Draw_Position_On_Screen(x1, y1, x2, y2, static_cast<const ScreenSketchOptions*>(options));
}

TEST(ScreenSketchPage, TheSketchPaintsIntoADrawingAreaOfAScrollView) {
  std::string error;
  ASSERT_TRUE(Use_Headless_Screen(640, 480, "", &error)) << error;
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  Init_Prop_Sheets();
  Init_RFont();
  Init_Screen_Colours();
  Define_Prop_Sheet(0, 0, 639, 479, 0, 0, "", 20, 1);
  const int view = Create_Scroll_View(20, 20, 620, 460, 0, 1);
  ASSERT_GE(view, 0);
  Activate_Prop_Sheet();
  auto p = std::make_unique<DetailsPosition>();
  ProfileRecord& g = p->girder;
  Init_Profile(&g);
  g.type = kIProfile;
  g.h = 800;
  g.t_w = 10;
  g.b_fo = g.b_fu = 300;
  g.t_fo = g.t_fu = 20;
  p->crane_runway_flag = 1;
  p->crane_runway.rail_kind = kRailFormA;
  p->crane_runway.head_width = 65;
  p->crane_runway.foot_width = 175;
  p->crane_runway.worn_height = 75;
  p->crane_runway.connection = kRailShearFixed;
  p->crane_runway.fixing = 1;
  p->crane_runway.weld_throat = 6;
  p->transverse_loads.F_z_Ed = 80000;
  p->transverse_loads.e_y = 20;
  // In the order of the fixture's Options: rib, dimensions, loads and rail on; spacing, points and
  // axes off.
  ScreenSketchOptions options{p.get(), 1, 0, 1, 0, 1, 1, 0};
  Clear_Scroll_View(view);
  // The view is handed the address of a local, so options and the record behind it must outlive
  // any painting by the view.
  Add_View_Drawing_Area(view, 10, 10, 310, 410, &options, Paint_Sketch);
  // Nothing else triggers painting before the comparison, so the sketch has to be on the screen
  // when this returns.
  Layout_Scroll_View(view);
  const std::string path = testing_support::Test_Data_Path("tests/golden/screen_sketch_page.png");
  if (std::getenv("UPDATE_GOLDEN")) {
    ASSERT_TRUE(Save_Screen_Png(path));
  }
  const double share = Screen_Png_Difference(path, 48);
  EXPECT_GE(share, 0.0) << "reference picture missing (UPDATE_GOLDEN=1 writes it)";
  EXPECT_LT(share, 0.01);
  // Taken down in reverse order of creation, while options and p still exist: views, sheets, then
  // graphics mode.
  Delete_All_Scroll_Views();
  Exit_Prop_Sheets();
  Exit_Grafik_Mode();
}

}  // namespace
