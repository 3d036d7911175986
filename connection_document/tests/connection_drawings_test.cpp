// The drawings of the connection document, checked by the graphic records they write.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "connection_document/connection_document.h"
#include "connection_document/connection_drawings.h"
#include "drawings/tests/plot_fixture.h"

namespace {

// A record line split into its number, its values and its text between the guillemets.
struct Record {
  std::string number;
  std::vector<double> values;
  std::string text;
  bool has_text = false;
};

std::vector<Record> Parse(const std::string& written) {
  std::vector<Record> records;
  std::istringstream in(written);
  for (std::string line; std::getline(in, line);) {
    Record r;
    const std::size_t open = line.find('\xAE');
    if (open != std::string::npos) {
      r.has_text = true;
      r.text = line.substr(open + 1, line.find('\xAF', open) - open - 1);
    }
    std::istringstream fields(line.substr(0, open));
    fields >> r.number;
    for (double v; fields >> v;) r.values.push_back(v);
    records.push_back(r);
  }
  return records;
}

class ConnectionDrawings : public PlotTest {
 protected:
  void SetUp() override {
    PlotTest::SetUp();
    Set_Connection_Document_Defaults(&doc);
  }
  void TearDown() override {
    Release_Connection_Document(&doc);
    PlotTest::TearDown();
  }
  std::vector<Record> Drawn() { return Parse(Written()); }
  // The text records (9 and 10) of the text.
  std::vector<Record> Texts(const std::string& text) {
    std::vector<Record> found;
    for (const Record& r : Drawn())
      if (r.has_text && r.text == text && (r.number == "9" || r.number == "10"))
        found.push_back(r);
    return found;
  }
  std::size_t Count(const std::string& number) {
    std::size_t n = 0;
    for (const Record& r : Drawn()) n += r.number == number;
    return n;
  }
  // Fill-colour records of the index.
  std::size_t Fills(int index) {
    std::size_t n = 0;
    for (const Record& r : Drawn())
      n += r.number == "20" && r.values == std::vector<double>{1.0 * index};
    return n;
  }
  // Polygon records of the point count.
  std::size_t Polygons(int points) {
    std::size_t n = 0;
    for (const Record& r : Drawn())
      n += r.number == "18" && !r.values.empty() && r.values[0] == points;
    return n;
  }
  // Line records (page cm) that run vertically at x from y_a to y_b (either direction).
  std::size_t Vertical_Lines(double x, double y_a, double y_b) {
    std::size_t n = 0;
    for (const Record& r : Drawn()) {
      if (r.number != "1" || r.values.size() != 4) continue;
      const auto& v = r.values;
      const bool at_x = std::abs(v[0] - x) < 1e-4 && std::abs(v[2] - x) < 1e-4;
      const bool span = (std::abs(v[1] - y_a) < 1e-4 && std::abs(v[3] - y_b) < 1e-4) ||
                        (std::abs(v[1] - y_b) < 1e-4 && std::abs(v[3] - y_a) < 1e-4);
      n += at_x && span;
    }
    return n;
  }
  // A complete block: its head, and at its end the block end and the move of the text position.
  void Expect_One_Block() {
    const std::string w = Written();
    EXPECT_EQ(w.rfind("#SHOWGRAFIC\n", 0), 0u) << w.substr(0, 40);
    const std::string tail = " -1\n#LAYOUT Y_POSITION_CM 1 -0.5\n";
    ASSERT_GE(w.size(), tail.size());
    EXPECT_EQ(w.substr(w.size() - tail.size()), tail);
    EXPECT_EQ(w.find("#SHOWGRAFIC", 1), std::string::npos);
  }

  ConnectionDocument doc{};
};

const std::string kScale10 = "Maßstab 1:10.0"_cp;

TEST_F(ConnectionDrawings, EveryDrawingIsOneClosedBlock) {
  Plot_Bolted_Connection(&doc.bolted, list.file(), 0.0);
  Expect_One_Block();
  Clear();
  Plot_Welded_Connection(&doc.weld, list.file(), 0.0);
  Expect_One_Block();
  for (int view : {1, 0}) {
    Clear();
    Plot_TStub_Tension(&doc.tstub_tension, list.file(), 0.0, view);
    Expect_One_Block();
  }
  Clear();
  Plot_TStub_Compression(&doc.tstub_compression, list.file(), 0.0);
  Expect_One_Block();
}

TEST_F(ConnectionDrawings, AGivenScaleIsWrittenAtTheCornerOfTheBlock) {
  // Scale 1:10: one page centimetre is u = 100 mm, the note's top left corner at (-u, -u).
  Plot_Bolted_Connection(&doc.bolted, list.file(), 10.0);
  const std::vector<Record> note = Texts(kScale10);
  ASSERT_EQ(note.size(), 1u) << Written();
  EXPECT_EQ(note[0].values, (std::vector<double>{-1.0, -1.0, -1.0, -1.0, 201.0}));
  // A scale not above 0.001 is chosen and not written.
  for (double scale : {0.0, 0.001}) {
    Clear();
    Plot_Bolted_Connection(&doc.bolted, list.file(), scale);
    EXPECT_EQ(Written().find("Maßstab"_cp), std::string::npos) << scale;
    EXPECT_FALSE(Written().empty());
  }
  // The other drawings write it at the same place, the T-stub in tension above view 1 only.
  Clear();
  Plot_Welded_Connection(&doc.weld, list.file(), 10.0);
  EXPECT_EQ(Texts(kScale10).size(), 1u);
  Clear();
  Plot_TStub_Compression(&doc.tstub_compression, list.file(), 10.0);
  EXPECT_EQ(Texts(kScale10).size(), 1u);
  Clear();
  Plot_TStub_Tension(&doc.tstub_tension, list.file(), 5.0, 1);
  const std::vector<Record> above = Texts("Maßstab 1:5.0"_cp);
  ASSERT_EQ(above.size(), 1u);
  EXPECT_EQ(above[0].values, (std::vector<double>{-1.0, -0.4, -1.0, -0.4, 201.0}));
  Clear();
  Plot_TStub_Tension(&doc.tstub_tension, list.file(), 5.0, 0);
  EXPECT_EQ(Written().find("Maßstab"_cp), std::string::npos);
  EXPECT_FALSE(Written().empty());
}


TEST_F(ConnectionDrawings, TheBoltedRowWithOneOrTwoFasteners) {
  // The sample: two M20 bolts 70 mm apart, each a shank polygon; only the first is labelled.
  Plot_Bolted_Connection(&doc.bolted, list.file(), 10.0);
  EXPECT_EQ(Polygons(6), 2u);
  EXPECT_EQ(Texts("70").size(), 2u);  // from plate 1 and again from plate 2
  EXPECT_EQ(Texts("M20 ").size(), 1u);
  EXPECT_EQ(Texts("50").size(), 1u);  // e1
  EXPECT_EQ(Texts("40").size(), 1u);  // e1,2 of a connection with a shear category
  // p1 = 0: one fastener and no spacing.
  Clear();
  doc.bolted.p1 = 0.0;
  Plot_Bolted_Connection(&doc.bolted, list.file(), 10.0);
  EXPECT_EQ(Polygons(6), 1u);
  EXPECT_TRUE(Texts("70").empty());
  EXPECT_EQ(Texts("M20 ").size(), 1u);
}

TEST_F(ConnectionDrawings, MissingEndDistancesLeaveThePlateEndsOpen) {
  BoltedConnection& c = doc.bolted;
  c.e1 = c.e1_2 = 0.0;
  c.no_distance_check = 1;
  Plot_Bolted_Connection(&c, list.file(), 10.0);
  ASSERT_FALSE(Written().empty());
  // Scale 1:10 (0.01 cm per mm), bolt M20: x1 = 3d = 60 mm, plate 1 from 0 to W; its left end
  // would be the line at x = 0 over its thickness, plate 2's ends at x1 - 3d and W.
  const double s = 0.01, d = c.fastener.d, W = 1.5 * (4.0 * d) + c.p1;
  const double y_s = c.fastener.head_height + c.fastener.washer_thickness + c.plate1.t;
  EXPECT_EQ(Vertical_Lines(0.0, (y_s - c.plate1.t) * s, y_s * s), 0u);
  EXPECT_EQ(Vertical_Lines(0.0, y_s * s, (y_s + c.plate2.t) * s), 0u);
  EXPECT_EQ(Vertical_Lines(W * s, y_s * s, (y_s + c.plate2.t) * s), 0u);
  EXPECT_EQ(Vertical_Lines(W * s, (y_s - c.plate1.t) * s, y_s * s), 0u);
  // No end distance is dimensioned; the spacing still is.
  EXPECT_TRUE(Texts("60").empty());
  EXPECT_EQ(Texts("70").size(), 2u);
  // With the end distances the outer ends are closed.
  Clear();
  c.e1 = 50.0;
  c.e1_2 = 40.0;
  Plot_Bolted_Connection(&c, list.file(), 10.0);
  const double x1 = 1.5 * 50.0;
  EXPECT_EQ(Vertical_Lines((x1 - 50.0) * s, (y_s - c.plate1.t) * s, y_s * s), 1u);
  EXPECT_EQ(Vertical_Lines((x1 + c.p1 + 40.0) * s, y_s * s, (y_s + c.plate2.t) * s), 1u);
}

TEST_F(ConnectionDrawings, AnInvalidRecordIsNotDrawn) {
  doc.bolted.fastener.kind = 7;
  Plot_Bolted_Connection(&doc.bolted, list.file(), 10.0);
  EXPECT_TRUE(Written().empty()) << Written().substr(0, 200);
  doc.tstub_tension.component = 3;  // no component a T-stub drawing knows
  Plot_TStub_Tension(&doc.tstub_tension, list.file(), 10.0, 1);
  doc.tstub_compression.base_plate.t = 0.0;
  Plot_TStub_Compression(&doc.tstub_compression, list.file(), 10.0);
  // A plug weld whose hole is too small for its plate fails the quiet check.
  doc.weld.weld.kind = kWeldPlug;
  doc.weld.weld.d = 2.0;
  doc.weld.weld.l = 2.0;
  Plot_Welded_Connection(&doc.weld, list.file(), 10.0);
  EXPECT_TRUE(Written().empty()) << Written().substr(0, 200);
  // The caller's records are left as they were.
  EXPECT_EQ(doc.bolted.fastener.kind, 7);
  EXPECT_EQ(doc.weld.weld.d, 2.0);
}

TEST_F(ConnectionDrawings, APinGetsItsPlanOnlyWithAnEyeBarGeometry) {
  BoltedConnection& c = doc.bolted;
  c.fastener.kind = kFastenerPin;
  c.fastener.pin_diameter = 30.0;
  c.fastener.bore_diameter = 31.0;
  c.plate1.t = 20.0;
  c.plate2.t = 10.0;
  c.eye_bar_gap = 2.0;
  c.eye_bar_geometry = 0;
  Plot_Bolted_Connection(&c, list.file(), 10.0);
  ASSERT_FALSE(Written().empty());
  EXPECT_TRUE(Texts("Schnitt A-A").empty());
  EXPECT_TRUE(Texts("A").empty());
  // The pin is one octagon; its ends stand D/2 beyond the outer eye bars.
  EXPECT_EQ(Polygons(8), 1u);
  EXPECT_EQ(Texts("30").size(), 1u);
  Clear();
  c.eye_bar_geometry = 1;
  c.e1 = 60.0;
  c.e2 = 45.0;
  Plot_Bolted_Connection(&c, list.file(), 10.0);
  ASSERT_FALSE(Written().empty());
  const std::vector<Record> title = Texts("Schnitt A-A");
  ASSERT_EQ(title.size(), 1u);
  EXPECT_EQ(title[0].values.back(), 201.0);
  // The plan lies below the section: H_s + 1.2 u with H_s = t1 + 2 (t2 + gap + 0.65 D).
  const double H_s = 20.0 + 2.0 * (10.0 + 2.0 + 0.65 * 30.0);
  EXPECT_NEAR(title[0].values[1], (H_s + 120.0) * 0.01, 1e-6);
}

TEST_F(ConnectionDrawings, TheWeldCrossSection) {
  // The sample fillet weld on both sides: plates and two filled weld triangles.
  Plot_Welded_Connection(&doc.weld, list.file(), 10.0);
  EXPECT_EQ(Polygons(3), 2u);
  EXPECT_FALSE(Texts("1").empty());
  EXPECT_FALSE(Texts("2").empty());
  // A fillet weld below 0.1 degrees (kept so only without the throat rules, which make it a
  // T-joint): the block without plates and welds.
  Clear();
  doc.weld.weld.theta = 0.05;
  doc.weld.flags |= kWeldSkipThroatChecks;
  Plot_Welded_Connection(&doc.weld, list.file(), 10.0);
  Expect_One_Block();
  EXPECT_EQ(Polygons(3), 0u);
  EXPECT_EQ(Polygons(4), 0u);
  EXPECT_EQ(Count("24"), 0u);
  EXPECT_TRUE(Texts("1").empty());
}

TEST_F(ConnectionDrawings, TheBasePlateAndTheTStubFlange) {
  TStubCompression& t = doc.tstub_compression;
  ASSERT_LT(t.c2, 0.1);
  Plot_TStub_Compression(&t, list.file(), 10.0);
  // The base plate over its full length, the column plate t_s wide beside c1.
  EXPECT_EQ(Texts(std::to_string(static_cast<int>(t.base_plate.l))).size(), 1u);
  EXPECT_EQ(Texts(std::to_string(static_cast<int>(t.t_s))).size(), 1u);
  const double rest = t.base_plate.l - t.c1 - t.t_s;
  EXPECT_EQ(Texts(std::to_string(static_cast<int>(rest))).size(), 1u);
}

// The block head's extent "x1 x2 y1 y2" in page cm.
std::vector<double> Extent(const std::string& written) {
  std::istringstream in(written);
  std::string line;
  for (int i = 0; i < 5 && std::getline(in, line); ++i) {
  }
  std::vector<double> v;
  std::istringstream fields(line);
  for (double x; fields >> x;) v.push_back(x);
  return v;
}

TEST_F(ConnectionDrawings, TheTStubInTensionViews) {
  TStubTension& t = doc.tstub_tension;
  ASSERT_EQ(t.component, kTStubColumnFlange);
  ASSERT_EQ(t.row_count, 1);
  // A single row: no row numbers and no spacing, but the grey cut line of view 1 (pen 3).
  Plot_TStub_Tension(&t, list.file(), 10.0, 0);
  EXPECT_EQ(Polygons(6), 2u);  // the two bolts seen along their axes
  EXPECT_TRUE(Texts("1").empty());
  EXPECT_NE(Written().find(" 4 3\n50 110 110 110\n 1 "), std::string::npos);
  // Three rows: each bolt carries its row number, and the spacing is dimensioned twice.
  Clear();
  t.row_count = 3;
  t.p = 70.0;
  Plot_TStub_Tension(&t, list.file(), 10.0, 0);
  EXPECT_EQ(Polygons(6), 6u);
  for (const char* number : {"1", "2", "3"}) EXPECT_EQ(Texts(number).size(), 2u) << number;
  EXPECT_EQ(Texts("70").size(), 2u);
  EXPECT_EQ(Written().find(" 4 3\n50 110 110 110\n 1 "), std::string::npos);
  // Given effective lengths: view 1 only.
  Clear();
  t.leff_given = 1;
  t.leff_1 = t.leff_2 = 200.0;
  Plot_TStub_Tension(&t, list.file(), 10.0, 0);
  EXPECT_TRUE(Written().empty());
  Plot_TStub_Tension(&t, list.file(), 10.0, 1);
  Expect_One_Block();
}

TEST_F(ConnectionDrawings, BackingPlatesRaiseTheSectionOfAColumnFlange) {
  TStubTension& t = doc.tstub_tension;
  Plot_TStub_Tension(&t, list.file(), 10.0, 1);
  const double plain = Extent(Written())[2];
  EXPECT_EQ(Polygons(10), 2u);  // the two root fillets of the column
  Clear();
  t.backing_plates = 1;
  t.t_bp = 8.0;
  Plot_TStub_Tension(&t, list.file(), 10.0, 1);
  EXPECT_NEAR(Extent(Written())[2] - plain, 3.0 * 8.0 * 0.01, 1e-6);
  EXPECT_EQ(Texts("8").size(), 2u);  // one dimension for each bolt's plates
}

TEST_F(ConnectionDrawings, TheTStubFlangeIsDrawnItsEffectiveWidth) {
  TStubCompression& t = doc.tstub_compression;
  t.c1 = 25.0;
  t.c2 = 35.0;
  t.t_s = 10.0;
  t.b_eff = 90.0;
  Plot_TStub_Compression(&t, list.file(), 10.0);
  ASSERT_FALSE(Written().empty());
  // Centred on c1 + c2 + t_s = 70 mm: the flange stands out 10 mm on each side.
  const std::vector<double> e = Extent(Written());
  EXPECT_NEAR(e[1], (70.0 + 100.0) * 0.01, 1e-6);
  // Its spreading distances, and the web between the welds b_eff - c1 - c2 wide.
  for (const char* length : {"90", "25", "35", "30"}) EXPECT_EQ(Texts(length).size(), 1u) << length;
}

TEST_F(ConnectionDrawings, TheSlotWeldInPlan) {
  WeldConnection& w = doc.weld;
  w.weld.kind = kWeldSlot;
  w.weld.d = 45.0;
  w.weld.l = 100.0;
  w.weld.a = 5.0;
  Plot_Welded_Connection(&w, list.file(), 10.0);
  ASSERT_FALSE(Written().empty());
  EXPECT_EQ(Texts("a = 5.0 mm").size(), 1u);
  EXPECT_EQ(Texts("45").size(), 1u);
  EXPECT_EQ(Texts("100").size(), 1u);
  // The weld metal and the free inner part of a slot weld, each with two round ends.
  EXPECT_EQ(Fills(34), 1u);
  EXPECT_EQ(Polygons(4), 2u);
  // A plug weld (in a plate of 10 mm as thick as the plate) fills its hole.
  Clear();
  w.weld.kind = kWeldPlug;
  w.weld.l = w.weld.d;
  w.weld.a = w.plate_1.t;
  Plot_Welded_Connection(&w, list.file(), 10.0);
  ASSERT_FALSE(Written().empty());
  EXPECT_EQ(Polygons(4), 1u);
}

TEST_F(ConnectionDrawings, TheHeadOfADoubleShearJointStandsOnTheCoverPlate) {
  BoltedConnection& c = doc.bolted;
  c.p1 = 0.0;
  c.shear_planes = 2;
  Plot_Bolted_Connection(&c, list.file(), 10.0);
  ASSERT_FALSE(Written().empty());
  EXPECT_EQ(Texts("2").size(), 2u);  // plate 2 and the cover plate
  // The label stands above the head, which lies above plate 1, the cover plate and a washer.
  const Fastener& f = c.fastener;
  const double t1 = c.plate1.t + c.plate2.t;
  const double y_s = f.head_height + f.washer_thickness + t1;
  const double y_h = y_s - t1 - (f.washer_sides == 2 ? f.washer_thickness : 0.0);
  const std::vector<Record> label = Texts("M20 ");
  ASSERT_EQ(label.size(), 1u);
  EXPECT_NEAR(label[0].values[1], (y_h - f.head_height - 0.05 * 100.0) * 0.01, 1e-6);
}

// The fastener alone in an open block of scale 1.
class FastenerViews : public ConnectionDrawings {
 protected:
  void SetUp() override {
    ConnectionDrawings::SetUp();
    Open_Upward_Block();
    f = doc.bolted.fastener;
  }
  void TearDown() override {
    Set_Fastener_Emphasis(1);
    ConnectionDrawings::TearDown();
  }
  void Side(double t2) {
    Clear();
    Plot_Fastener_Side_View(list.file(), 10.0, 0.0, 0.0, &f, 10.0, t2, 0.0, 0.0, 0);
  }
  Fastener f{};
};

TEST_F(FastenerViews, TheSizeLabelStandsCentredAboveTheHead) {
  ASSERT_EQ(f.size_index, 6);
  Side(16.0);
  const std::vector<Record> label = Texts("M20 ");
  ASSERT_EQ(label.size(), 1u);
  // Centred, its lower edge at the point (record code 212).
  EXPECT_EQ(label[0].values.back(), 212.0);
  EXPECT_EQ(Written().rfind(" 4 2\n", 0), 0u);
  // Without emphasis, or with a size of its own: pen 1 and no label.
  Set_Fastener_Emphasis(0);
  Side(16.0);
  EXPECT_EQ(Written().rfind(" 4 1\n", 0), 0u);
  EXPECT_EQ(Written().find("M20"), std::string::npos);
  EXPECT_EQ(Written().find(" 4 2\n"), std::string::npos);
  Set_Fastener_Emphasis(1);
  f.own_size = 1;
  Side(16.0);
  EXPECT_EQ(Written().find("M20"), std::string::npos);
}

TEST_F(FastenerViews, WithoutASecondPlate) {
  // With a second plate: shank, nut, head, and the thread (two across, two roots, two marks).
  Side(16.0);
  EXPECT_EQ(Polygons(8), 2u);  // nut and head
  const std::size_t with_plate = Count("1");
  // t2 = 0: the two long sides of the shank, no nut, no nut-side washer, no thread.
  Side(0.0);
  EXPECT_EQ(Polygons(6), 1u);
  EXPECT_EQ(Polygons(8), 1u);  // the head only
  EXPECT_EQ(Fills(26), f.washer_sides == 2 ? 1u : 0u);
  EXPECT_LT(Count("1"), with_plate);
  // The two sides, the head's outline and its two inner edges with their chamfer marks, and the
  // head-side washer of a bolt with washers on both sides.
  EXPECT_EQ(Count("1"), 2u + 8u + 2u * 3u + (f.washer_sides == 2 ? 4u : 0u));
}

TEST_F(FastenerViews, ACountersunkNutIsACone) {
  f.countersunk = 1;
  f.countersink_nut_depth = 5.0;
  f.countersunk_head_diameter = 36.0;
  Side(16.0);
  EXPECT_EQ(Polygons(4), 1u);  // the cone
  EXPECT_EQ(Polygons(8), 1u);  // the head only
  // The shank ends in the cone: no nut-side washer, no end standing out.
  EXPECT_EQ(Fills(26), f.washer_sides == 2 ? 1u : 0u);
}

TEST_F(FastenerViews, TheViewAlongTheAxis) {
  f.washer_sides = 2;
  Clear();
  Plot_Fastener_Top_View(list.file(), 5.0, 0.0, 0.0, &f, 1);
  EXPECT_EQ(Polygons(6), 1u);
  EXPECT_EQ(Polygons(32), 1u);  // the washer
  EXPECT_NE(Written().find(" 38 2 0.1 0.1 0\n"), std::string::npos);
  // A washer under the nut only is not seen along the axis.
  f.washer_sides = 1;
  Clear();
  Plot_Fastener_Top_View(list.file(), 5.0, 0.0, 0.0, &f, 1);
  EXPECT_EQ(Polygons(32), 0u);
}

TEST_F(FastenerViews, AnUnknownKindDrawsNothing) {
  f.kind = 9;
  Side(16.0);
  EXPECT_TRUE(Written().empty()) << Written().substr(0, 200);
}

}  // namespace
