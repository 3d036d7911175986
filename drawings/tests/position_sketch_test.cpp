// The system sketch of a position: its scale and frame, the drawing file beside the block, the
// girder with stiffeners and rib, rail, load bearers, loads and the overlays.
#include "drawings/position_drawings.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "base/envlib/program_state.h"
#include "base/print/title_file.h"
#include "drawings/sketch_data.h"
#include "drawings/tests/drawing_file_reader.h"
#include "drawings/tests/drawn_texts.h"
#include "drawings/tests/plot_fixture.h"

namespace {

using drawings_test::Read_Drawing_File;
using drawings_test::ReadBack;

std::string Read_Whole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class SketchTest : public PlotTest {
 protected:
  void SetUp() override {
    PlotTest::SetUp();
    Init_Sketch_Data(sketch.get());
    Drawing_File_Name.clear();
    std::snprintf(Position_Title.number, sizeof Position_Title.number, "%s", "12");
    std::snprintf(Position_Title.title, sizeof Position_Title.title, "%s", "Kranbahn 100%");
  }
  void TearDown() override {
    Drawing_File_Name.clear();
    Position_Title = PositionTitle{};
    PlotTest::TearDown();
  }

  // A welded I girder h x t_w with equal flanges b x t.
  void Welded_I(double h, double t_w, double b, double t) {
    ProfileRecord& g = sketch->girder;
    g.type = kIProfile;
    g.h = h;
    g.t_w = t_w;
    g.b_fo = g.b_fu = b;
    g.t_fo = g.t_fu = t;
    g.rolled = 0;
  }
  // A row of web stiffeners: flat bars h_s x t_s at equal spacing.
  void Web_Flat_Bars(int count, double h_s, double t_s, double first, double spacing, int side) {
    StiffenerRow& row = sketch->stiffener_rows[0];
    row.count = count;
    row.profile.type = kFlatBar;
    row.profile.h = h_s;
    row.profile.t_w = t_s;
    row.side = side;
    for (int i = 0; i < count && i < 200; ++i) {
      row.positions[i] = i == 0 ? first : spacing;
      row.subpanel_codes[i] = i + 1;
    }
    row.subpanel_codes[count < 200 ? count : 200] = count + 1;
  }
  void Draw(double dz = 0.0, double fixed = 0.0, double room_w = 16.0, double room_h = 10.0,
            int file = 0, double s1 = 0.0, double s2 = 0.0) {
    Draw_Position_Sketch(sketch.get(), 0.0, dz, list.file(), fixed, room_w, room_h, file, s1, s2);
  }
  // The extent line of the block: the line after the mode line -1.
  std::string Extent() {
    const std::string text = Written();
    const std::size_t mode = text.find("\n-1\n");
    if (mode == std::string::npos) return "";
    const std::size_t start = mode + 4;
    return text.substr(start, text.find('\n', start) - start);
  }
  // Texts of the text records, in order.
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    std::istringstream in(Written());
    for (std::string line; std::getline(in, line);) {
      std::istringstream fields(line);
      std::string first;
      fields >> first;
      if (first != "2" && first != "3" && first != "9" && first != "10") continue;
      const std::size_t open = line.find('\xAE'), close = line.rfind('\xAF');
      if (open != std::string::npos && close > open)
        texts.push_back(line.substr(open + 1, close - open - 1));
    }
    return texts;
  }
  int Count_Text(const std::string& text) {
    int n = 0;
    for (const std::string& t : Texts()) n += t == text;
    return n;
  }
  // The text record of the text, as numbers (page cm), or empty.
  std::vector<double> Text_Record(const std::string& text) {
    for (const std::string& line : Records("9"))
      if (line.find("\xAE" + text + "\xAF") != std::string::npos) return Numbers(line);
    return {};
  }

  // The corners of the rib polygon, the first filled polygon of the sketch, as page cm.
  std::vector<double> Rib_Polygon() {
    const std::vector<std::string> polygons = Records("18");
    return polygons.empty() ? std::vector<double>{} : Numbers(polygons.front());
  }

  std::unique_ptr<SketchData> sketch = std::make_unique<SketchData>();
};

TEST_F(SketchTest, WeldedGirderWithItsDrawingFileMatchesTheBlockLineByLine) {
  testing_support::TempDir dir;
  Drawing_File_Name = dir.file("POS0012.SPF");
  Welded_I(1000.0, 8.0, 400.0, 15.0);
  sketch->dimension_switch = 1;
  Draw(500.0, 0.0, 16.0, 10.0, 1);
  EXPECT_DOUBLE_EQ(sketch->scale_number, 12.5);
  EXPECT_EQ(Extent(), "-2.000000 5.200000 9.000000 -1.000000");

  const std::string file_text = Read_Whole(Drawing_File_Name);
  const ReadBack r = Read_Drawing_File(file_text);
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.title, "12: Kranbahn 100%");
  EXPECT_NE(file_text.find("\n7.200000 10.000000\n"), std::string::npos);
  EXPECT_NE(r.coordinates.find("\xAE" "1:12500\xAF 12500 0 2.000000 1.000000"), std::string::npos)
      << r.coordinates;

  const std::vector<std::string> lines = Records("1");
  ASSERT_EQ(lines.size(), r.lines.size());
  ASSERT_FALSE(lines.empty());
  const double s = 0.008;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::vector<double> v = Numbers(lines[i]);
    ASSERT_EQ(v.size(), 4u);
    const ReadBack::Line& l = r.lines[i];
    EXPECT_NEAR(l.x1 * s, v[0], 2e-5) << i;
    EXPECT_NEAR((1000.0 - l.y1) * s, v[1], 2e-5) << i;
    EXPECT_NEAR(l.x2 * s, v[2], 2e-5) << i;
    EXPECT_NEAR((1000.0 - l.y2) * s, v[3], 2e-5) << i;
  }
  EXPECT_EQ(Texts(), r.texts);
  for (const char* text : {"1000", "970", "500", "400", "15", "zs", "ys"}) {
    EXPECT_GE(Count_Text(text), 1) << text;
  }
  // Nothing is left beside the file.
  int entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) entries += e.is_regular_file();
  EXPECT_EQ(entries, 1);
}

TEST_F(SketchTest, ADrawingFileThatCannotBeCreatedLeavesTheBlockComplete) {
  Welded_I(1000.0, 8.0, 400.0, 15.0);
  sketch->dimension_switch = 1;
  Draw(500.0);
  const std::string without = Written();
  Clear();
  Drawing_File_Name = "/nonexistent-folder/POS0012.SPF";
  Draw(500.0, 0.0, 16.0, 10.0, 1);
  EXPECT_EQ(Written(), without);
}

TEST_F(SketchTest, ADrawingFileThatCannotReplaceTheOldOneIsReportedAndLeavesNoTemporaryFile) {
  // A folder of the drawing file's name cannot be replaced by the finished file.
  testing_support::TempDir dir;
  Drawing_File_Name = dir.file("POS0012.SPF");
  std::filesystem::create_directory(Drawing_File_Name);
  Welded_I(1000.0, 8.0, 400.0, 15.0);
  Refresh_Mode_Flag = 1;
  testing::internal::CaptureStderr();
  Draw(500.0, 0.0, 16.0, 10.0, 1);
  const std::string said = testing::internal::GetCapturedStderr();
  Refresh_Mode_Flag = 0;
  // One line, as for the print list: the file and the system's reason.
  EXPECT_EQ(said, "Die Zeichnungsdatei konnte nicht gespeichert werden: " + Drawing_File_Name +
                      ": " + std::strerror(EISDIR) + "\n");
  EXPECT_TRUE(std::filesystem::is_directory(Drawing_File_Name));
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 1);
  EXPECT_NE(Extent(), "");
}

TEST_F(SketchTest, FixedScaleAndRoomsForTheFreeScale) {
  // Fixed scale 50: s = 0.002, the scale text with 50.0 and 50 stored.
  Welded_I(1000.0, 8.0, 400.0, 15.0);
  sketch->scale_text_switch = 1;
  Draw(0.0, 50.0, 0.0, 0.0);
  EXPECT_DOUBLE_EQ(sketch->scale_number, 50.0);
  // x2 = W s + (2 * 0.8 + 0.4) cm with s = 0.002; above the top margin of 1.0 cm the room of
  // 0.5 cm for the scale text.
  EXPECT_EQ(Extent(), "-2.000000 2.800000 3.000000 -1.500000");
  EXPECT_EQ(Count_Text("Maßstab 1:50.0"_cp), 1);

  // A room of 3 cm with f = 2 and m_x = 1.0 (web stiffeners) is raised to 6.8 cm: 2.0 cm remain
  // across for the 400 mm wide girder: n = 100 * 400 / 2.0 = 20000, s = 0.005, 1:20.
  Clear();
  Web_Flat_Bars(1, 100.0, 10.0, 300.0, 0.0, 0);
  Draw(0.0, 0.0, 3.0, 100.0);
  EXPECT_DOUBLE_EQ(sketch->scale_number, 20.0);
  EXPECT_EQ(Count_Text("Maßstab 1:20.0"_cp), 0);

  // A free scale without an extent draws no block and stores 0.
  Clear();
  Init_Sketch_Data(sketch.get());
  Draw();
  EXPECT_EQ(sketch->scale_number, 0.0);
  EXPECT_EQ(Written(), "");
}

TEST_F(SketchTest, AFixedScaleThatAPageCannotHoldGivesWayToTheFittedScaleWithoutItsLabel) {
  sketch->scale_text_switch = 1;
  // 1000 mm at 1:5: 20 cm of girder, 2 x 1.0 cm margins and the label's 0.5 cm fit a page under
  // its heading; the block keeps the scale and its label.
  Welded_I(1000.0, 8.0, 400.0, 15.0);
  Draw(0.0, 5.0, 0.0, 0.0);
  EXPECT_DOUBLE_EQ(sketch->scale_number, 5.0);
  EXPECT_EQ(Count_Text("Maßstab 1:5.0"_cp), 1);
  // 1240 mm at 1:5 (24.8 cm) does not: the sketch takes the scale a free scale fits into the
  // room of a free scale, 16 x 16 cm, and prints no scale label.
  Clear();
  Welded_I(1240.0, 10.0, 400.0, 20.0);
  Draw(0.0, 0.0, 16.0, 16.0);
  const double fitted = sketch->scale_number;
  const std::string free_block = Extent();
  Clear();
  Draw(0.0, 5.0, 0.0, 0.0);
  EXPECT_DOUBLE_EQ(sketch->scale_number, fitted);
  EXPECT_GT(fitted, 5.0);
  EXPECT_EQ(Extent(), free_block);
  for (const std::string& text : Texts()) EXPECT_EQ(text.find("Maßstab"_cp), std::string::npos) << text;
  // A caller's room counts for the fitted scale; a girder too wide at its fixed scale gives way
  // as one too high does.
  Clear();
  Draw(0.0, 0.0, 16.0, 10.0);
  const double in_room = sketch->scale_number;
  Clear();
  Draw(0.0, 5.0, 16.0, 10.0);
  EXPECT_DOUBLE_EQ(sketch->scale_number, in_room);
  Clear();
  Welded_I(300.0, 10.0, 1200.0, 20.0);
  Draw(0.0, 5.0, 0.0, 0.0);
  EXPECT_GT(sketch->scale_number, 5.0);
  EXPECT_EQ(Count_Text("Maßstab 1:5.0"_cp), 0);
}

TEST_F(SketchTest, ANullPrintListDrawsAndStoresNothing) {
  Welded_I(1000.0, 8.0, 400.0, 15.0);
  sketch->scale_number = 7.0;
  Draw_Position_Sketch(sketch.get(), 0.0, 0.0, nullptr, 0.0, 16.0, 10.0, 0, 0.0, 0.0);
  EXPECT_EQ(sketch->scale_number, 7.0);
}

TEST_F(SketchTest, StressesOfBothSignsGiveTwoTrianglesMeetingAtTwoThirds) {
  Welded_I(900.0, 8.0, 300.0, 15.0);
  Draw(0.0, 10.0, 0.0, 0.0, 0, 100.0, -50.0);
  // s = 0.01: the web's 900 mm are 9 cm, two thirds 6 cm.
  std::vector<std::vector<double>> triangles;
  for (const std::string& line : Records("18")) {
    const std::vector<double> v = Numbers(line);
    if (!v.empty() && v[0] == 3.0) triangles.push_back(v);
  }
  ASSERT_EQ(triangles.size(), 2u);
  EXPECT_NEAR(triangles[0][6], 6.0, 1e-6);  // (xr, -z0) of the upper triangle
  EXPECT_NEAR(triangles[1][2], 6.0, 1e-6);  // (xr, -z0) of the lower one
  // The upper one red (compression), the lower one blue.
  const std::string text = Written();
  const std::size_t first = text.find(" 18 3 ");
  EXPECT_NE(text.rfind("50 255 50 50\n", first), std::string::npos);
  const std::size_t second = text.find(" 18 3 ", first + 1);
  EXPECT_GT(text.rfind("50 30 30 255\n", second), first);
  EXPECT_EQ(Count_Text("100"), 1);
  EXPECT_EQ(Count_Text("-50"), 1);
  EXPECT_EQ(Count_Text("\xCC"), 1);
}

TEST_F(SketchTest, NotchPointsKeepTheirRowNumbers) {
  Welded_I(600.0, 10.0, 300.0, 20.0);
  sketch->point_count = 3;
  const double kinds[3] = {0, -1, 0};
  for (int i = 0; i < 3; ++i) {
    sketch->points[i].kind = static_cast<int>(kinds[i]);
    sketch->points[i].y_f = 100.0 * (i - 1);
    sketch->points[i].z_f = 200.0 * i;
  }
  sketch->point_axes_switch = 1;
  Draw();
  EXPECT_EQ(Count_Text("1"), 1);
  EXPECT_EQ(Count_Text("2"), 0);
  EXPECT_EQ(Count_Text("3"), 1);
  EXPECT_EQ(Count_Text("zf"), 1);
  EXPECT_EQ(Count_Text("yf"), 1);
}

// Numbers of points closer together than a number is wide keep apart: on the top flange right
// and left of the axis, and on the bottom flange.
TEST_F(SketchTest, NumbersOfNeighbouringPointsDoNotCoverEachOther) {
  Welded_I(400.0, 10.0, 300.0, 20.0);
  struct Pair {
    double y_f, z_f;
  };
  for (const Pair pair : {Pair{-25.0, 0.0}, Pair{25.0, 0.0}, Pair{-25.0, 400.0}, Pair{25.0, 400.0}}) {
    Clear();
    sketch->point_count = 2;
    for (int i = 0; i < 2; ++i) {
      sketch->points[i].kind = 0;
      sketch->points[i].y_f = pair.y_f + (pair.y_f > 0 ? 3.0 : -3.0) * i;
      sketch->points[i].z_f = pair.z_f;
    }
    Draw();
    // The glyph boxes of the two numbers as the viewer draws the block keep a gap.
    const std::vector<drawings_test::DrawnText> texts = drawings_test::Drawn_Texts(list.text());
    EXPECT_GT(drawings_test::Apart(drawings_test::Box_Of(texts, "1"), drawings_test::Box_Of(texts, "2")), 0.04)
        << pair.y_f << " " << pair.z_f;
  }
}

TEST_F(SketchTest, StiffenersOnBothSidesAreNamedOnTheRightOnly) {
  Welded_I(1000.0, 8.0, 400.0, 15.0);
  Web_Flat_Bars(2, 100.0, 10.0, 300.0, 300.0, 2);
  StiffenerRow& row = sketch->stiffener_rows[0];
  row.profile.source = kProfileLibrary;
  std::snprintf(row.profile.name, sizeof row.profile.name, "%s", "FL 100X10");
  sketch->dimension_switch = 1;
  Draw();
  EXPECT_EQ(Count_Text("FL 100X10"), 2);
  // Right of the web the names stand at x0 + t_w / 2 + h_s + N: two stiffeners, both there.
  const std::vector<double> v = Text_Record("FL 100X10");
  ASSERT_FALSE(v.empty());
  const double s = 0.1 / sketch->scale_number;
  EXPECT_NEAR(v[0], (200.0 + 4.0 + 100.0 + sketch->scale_number) * s, 1e-5);
  // One side: the left stiffeners of side code 1 are named on their left.
  Clear();
  row.side = 1;
  Draw();
  const std::vector<double> left = Text_Record("FL 100X10");
  ASSERT_FALSE(left.empty());
  EXPECT_NEAR(left[0], (200.0 - 4.0 - 100.0 - sketch->scale_number) * s, 1e-5);
}

TEST_F(SketchTest, NumbersBesideTheWebChainOnlyWithTheDrawingFile) {
  Welded_I(1000.0, 8.0, 400.0, 15.0);
  Web_Flat_Bars(2, 100.0, 10.0, 300.0, 300.0, 0);
  sketch->dimension_switch = 1;
  sketch->numbering_switch = 1;
  Draw();
  EXPECT_EQ(Count_Text("3"), 0);
  Clear();
  testing_support::TempDir dir;
  Drawing_File_Name = dir.file("POS0001.SPF");
  Draw(0.0, 0.0, 16.0, 10.0, 1);
  // Sub-panels 1, 2 at their middles and the stiffeners 1, 2 at their heights; the last panel 3.
  EXPECT_EQ(Count_Text("1"), 2);
  EXPECT_EQ(Count_Text("2"), 2);
  EXPECT_EQ(Count_Text("3"), 1);
}

TEST_F(SketchTest, AZoneWithoutStiffenersGetsItsChainLeftOfTheSection) {
  Welded_I(1000.0, 8.0, 400.0, 15.0);
  sketch->dimension_switch = 1;
  sketch->zones[0].gap_width[0] = 200.0;
  sketch->zones[0].gap_centre[0] = 500.0;
  Draw();
  // The zone 400 .. 600 from the top edge: 385 from the flange, 200, 385 to the other flange.
  EXPECT_EQ(Count_Text("200"), 1);
  EXPECT_EQ(Count_Text("385"), 2);
}

TEST_F(SketchTest, RibCornersFollowEachFlangesWeldAndAShortRibHangsFree) {
  Welded_I(1000.0, 10.0, 400.0, 20.0);
  sketch->girder.a_o = 5.0;
  sketch->girder.a_u = 8.0;
  sketch->transverse_flag = 1;
  sketch->transverse.type = kFlatBar;
  sketch->transverse.h = 150.0;
  sketch->transverse.b_fo = 300.0;
  sketch->transverse.t_w = 12.0;
  sketch->rib_flange_weld = 6.0;
  Draw(0.0, 10.0, 0.0, 0.0);
  // 1:10, s = 0.01; the right rib: (x_p, y_1), chamfer top, chamfer bottom, (x_p, y_2).
  const std::vector<double> v = Rib_Polygon();
  ASSERT_EQ(v.size(), 1u + 2u * 6u);
  const double s = 0.01, x_w = 200.0 + 5.0;
  EXPECT_NEAR(v[3], (x_w + std::sqrt(2.0) * 5.0) * s, 1e-6);
  EXPECT_NEAR(v[6], (20.0 + std::sqrt(2.0) * 5.0) * s, 1e-6);
  EXPECT_NEAR(v[7], (x_w) * s, 1e-6);
  EXPECT_NEAR(v[8], (980.0 - std::sqrt(2.0) * 8.0) * s, 1e-6);
  EXPECT_NEAR(v[9], (x_w + std::sqrt(2.0) * 8.0) * s, 1e-6);
  const int welds = static_cast<int>(Records("18").size());

  // A short rib of a bottom-flange load: straight at b above the bottom flange, no weld under
  // the top flange.
  Clear();
  sketch->full_height_rib = 0;
  sketch->load_position = 1;
  Draw(0.0, 10.0, 0.0, 0.0);
  const std::vector<double> shortened = Rib_Polygon();
  ASSERT_EQ(shortened.size(), 1u + 2u * 5u);
  EXPECT_NEAR(shortened[2], (1000.0 - (20.0 + 300.0)) * s, 1e-6);
  EXPECT_NEAR(shortened[4], (1000.0 - (20.0 + 300.0)) * s, 1e-6);
  EXPECT_LT(static_cast<int>(Records("18").size()), welds);
}

TEST_F(SketchTest, FormFRailHasAHeadOf41) {
  Welded_I(800.0, 10.0, 300.0, 20.0);
  sketch->crane_runway_flag = 1;
  CraneRunway& rail = sketch->crane_runway;
  rail.rail_kind = kRailFormF;
  rail.head_width = 100.0;
  rail.foot_width = 200.0;
  rail.worn_height = 150.0;
  rail.connection = kRailShearFixed;
  rail.fixing = 1;
  sketch->dimension_switch = 1;
  Draw(0.0, 10.0, 0.0, 0.0);
  EXPECT_EQ(Count_Text("F 100"), 1);
  // The head's label stands in its middle: y0 - h_r + 41 / 2 with y0 = 150.
  const std::vector<double> v = Text_Record("F 100");
  ASSERT_FALSE(v.empty());
  EXPECT_NEAR(v[1], (150.0 - 150.0 + 20.5) * 0.01, 1e-6);
}

TEST_F(SketchTest, FloatingRailOnAPadWithClampsAndBolts) {
  Welded_I(800.0, 10.0, 300.0, 20.0);
  sketch->crane_runway_flag = 1;
  CraneRunway& rail = sketch->crane_runway;
  rail.rail_kind = kRailFlatBar;
  rail.foot_width = 60.0;
  rail.worn_height = 40.0;
  rail.connection = kRailFloating;
  rail.fixing = 0;
  rail.rail_pad = 1;
  rail.bolt_edge_distance = 30.0;
  rail.bolts.d = 20.0;
  rail.bolts.width_across_corners = 37.0;
  rail.bolts.head_height = 13.0;
  rail.bolts.nut_height = 16.0;
  rail.bolts.washer_thickness = 4.0;
  rail.bolts.washer_diameter = 37.0;
  sketch->dimension_switch = 1;
  Draw(0.0, 10.0, 0.0, 0.0);
  // Two clamp bolts 30 from the foot edges and the foot edge 120 from the flange edge; the top
  // flange width 300.
  EXPECT_EQ(Count_Text("30"), 2);
  EXPECT_EQ(Count_Text("120"), 1);
  // The clamps' eight corners from the foot edges at 180 and 120 (s = 0.01, y0 = 40), and the
  // pad under the foot from y0 up to y0 - 0.2 D.
  int clamps = 0, pads = 0;
  for (const std::string& line : Records("18")) {
    const std::vector<double> v = Numbers(line);
    clamps += v[0] == 8.0 && (std::fabs(v[1] - 1.8) < 1e-9 || std::fabs(v[1] - 1.2) < 1e-9) &&
              std::fabs(v[2] - 0.4) < 1e-9;
    pads += v[0] == 4.0 && std::fabs(v[1] - 1.8) < 1e-9 && std::fabs(v[4] - 0.32) < 1e-9;
  }
  EXPECT_EQ(clamps, 2);
  EXPECT_EQ(pads, 1);
}

TEST_F(SketchTest, ACrossingGirderIsNamedOnlyWithALongerName) {
  struct Case { const char* name; int named; } cases[] = {{"HE300", 0}, {"HEB 300", 1}};
  for (const Case& c : cases) {
    Clear();
    Welded_I(800.0, 10.0, 300.0, 20.0);
    sketch->load_bearer_kind = 0;
    sketch->bearer_height = 300.0;
    sketch->bearer_top_flange = 19.0;
    sketch->bearer_bottom_flange = 19.0;
    std::snprintf(sketch->bearer_name, sizeof sketch->bearer_name, "  %s  ", c.name);
    Draw(0.0, 10.0, 0.0, 0.0);
    EXPECT_EQ(Count_Text(c.name), c.named) << c.name;
  }
}

TEST_F(SketchTest, ANegativeLoadWithoutRailAndBearerIsABlueArrow) {
  Welded_I(800.0, 10.0, 300.0, 20.0);
  sketch->F_z = -10000.0;
  Draw(0.0, 10.0, 0.0, 0.0);
  EXPECT_EQ(Count_Text("Fz,Ed"), 1);
  // 0.84 m_y u = 0.84 * 0.6 cm above the top edge; blue.
  const std::vector<double> v = Text_Record("Fz,Ed");
  ASSERT_FALSE(v.empty());
  EXPECT_NEAR(v[1], -0.84 * 0.6, 1e-6);
  const std::string text = Written();
  EXPECT_NE(text.rfind("50 30 30 255\n", text.find("Fz,Ed")), std::string::npos);
  EXPECT_EQ(text.find("50 255 50 50\n"), std::string::npos);
}

TEST_F(SketchTest, OneBoltRowOfTheFatiguePlate) {
  Welded_I(400.0, 10.0, 200.0, 15.0);
  sketch->fatigue_plate_flag = 1;
  sketch->fatigue_plate.b = 200.0;
  sketch->fatigue_plate.l = 500.0;
  sketch->top_offset = 50.0;
  sketch->bolt_flag = 1;
  sketch->bolt.d = 20.0;
  sketch->bolt.width_across_corners = 37.0;
  sketch->bolt.washer_diameter = 37.0;
  sketch->e1 = 40.0;
  sketch->e2 = 45.0;
  sketch->bolt_row_count = 1;
  Draw(0.0, 10.0, 0.0, 0.0);
  // e1 and the remainder 460 to the plate's end, the edge distances twice.
  EXPECT_EQ(Count_Text("40"), 1);
  EXPECT_EQ(Count_Text("460"), 1);
  EXPECT_EQ(Count_Text("45"), 2);
}

TEST_F(SketchTest, MoreStiffenersThanTheRowHoldsDrawTwoHundred) {
  Welded_I(5000.0, 10.0, 300.0, 20.0);
  Web_Flat_Bars(200, 50.0, 5.0, 20.0, 24.0, 0);
  sketch->stiffener_rows[0].count = 201;
  sketch->stiffener_welds[0] = 3.0;
  sketch->zones[0].gap_width[200] = 10.0;
  sketch->zones[0].gap_centre[200] = 4900.0;
  sketch->dimension_switch = 1;
  sketch->numbering_switch = 1;
  testing_support::TempDir dir;
  Drawing_File_Name = dir.file("POS0001.SPF");
  Draw(0.0, 0.0, 16.0, 10.0, 1);
  EXPECT_EQ(Count_Text("200"), 2);
  EXPECT_EQ(Count_Text("201"), 1);  // the field after the last drawn stiffener
  EXPECT_EQ(Count_Text("202"), 0);
}

}  // namespace
