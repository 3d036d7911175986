#include "sections/profile_outline.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "sectionlib/thin_walled/section_computation.h"
#include "sectionlib/thin_walled/section_model.h"
#include "sections/tests/profile_fixtures.h"

namespace {

// The engine's model as the builder left it, back in mm.
struct Model {
  struct Node {
    int id;
    double y, z;
  };
  struct Line {
    int id, a, b;
    LineParams mm;
  };
  std::vector<Node> nodes;
  std::vector<Line> lines;
  const Node& At(int id) const {
    for (const Node& n : nodes)
      if (n.id == id) return n;
    static const Node none{0, 0, 0};
    return none;
  }
};

Model Read_Model() {
  constexpr int kCapacity = 2000;
  std::vector<std::int32_t> ids(kCapacity), types(kCapacity), a(kCapacity), b(kCapacity);
  std::vector<double> ys(kCapacity), zs(kCapacity);
  std::vector<LineParams> params(kCapacity);
  Model m;
  const int nodes = Get_Section_Nodes(ids.data(), ys.data(), zs.data(), kCapacity);
  for (int i = 0; i < nodes; ++i) m.nodes.push_back({ids[i], 10 * ys[i], 10 * zs[i]});
  const int lines = Get_Section_Lines(ids.data(), types.data(), a.data(), b.data(), params.data(),
                                      kCapacity);
  for (int i = 0; i < lines; ++i) {
    Model::Line line{ids[i], a[i], b[i], params[i]};
    for (double& v : line.mm.value) v *= 10;
    m.lines.push_back(line);
  }
  return m;
}

using sections_test::Test_Profile;

// Rows and gaps of a girder, zeroed, with flat-bar stiffeners h × t.
struct Rows {
  StiffenerRow rows[3];
  GapRow gaps[3];
  explicit Rows(double h = 80, double t = 8) {
    std::memset(static_cast<void*>(rows), 0, sizeof rows);
    std::memset(static_cast<void*>(gaps), 0, sizeof gaps);
    for (StiffenerRow& r : rows) r.profile = Test_Profile(kFlatBar, h, t);
  }
};

TEST(ProfileOutline, FlatBarWithAndWithoutStiffeners) {
  ProfileRecord plate = Test_Profile(kFlatBar, 1000, 10);
  Build_Profile_Outline(&plate, nullptr, nullptr, 0, 0, nullptr);
  Model m = Read_Model();
  ASSERT_EQ(m.nodes.size(), 2u);
  ASSERT_EQ(m.lines.size(), 1u);
  EXPECT_DOUBLE_EQ(m.nodes[1].z, 1000.0);
  EXPECT_DOUBLE_EQ(m.lines[0].mm.value[0], 10.0);

  auto rows = std::make_unique<Rows>(80, 8);
  rows->rows[0].count = 2;
  rows->rows[0].positions[0] = 300;
  rows->rows[0].positions[1] = 300;
  Build_Profile_Outline(&plate, rows->rows, rows->gaps, 0, 0, nullptr);
  m = Read_Model();
  // plate: 0 → 300, 300 → 600, 600 → 1000; a stiffener line from each attach node to +y
  ASSERT_EQ(m.lines.size(), 5u);
  int plate_lines = 0;
  for (const Model::Line& l : m.lines) {
    const Model::Node& a = m.At(l.a);
    const Model::Node& b = m.At(l.b);
    if (a.y == 0 && b.y == 0) {
      ++plate_lines;
      EXPECT_DOUBLE_EQ(l.mm.value[0], 10.0);
    } else {
      EXPECT_DOUBLE_EQ(b.y, 5.0 + 80.0);  // from the plate's centre line to t/2 + h_s
      EXPECT_TRUE(a.z == 300 || a.z == 600);
      EXPECT_DOUBLE_EQ(l.mm.value[0], 8.0);
    }
  }
  EXPECT_EQ(plate_lines, 3);
  EXPECT_EQ(Compute_Section(), 0);
}

TEST(ProfileOutline, CornerSizesOfRolledAndWeldedProfiles) {
  ProfileRecord rolled = Test_Profile(kHProfile, 390, 11, 300, 19, 300, 19);
  rolled.rolled = 1;
  rolled.r = rolled.r_bottom = 27;
  rolled.r_2 = rolled.r_2_bottom = 4;
  Build_Profile_Outline(&rolled, nullptr, nullptr, 0, 0, nullptr);
  Model m = Read_Model();
  ASSERT_EQ(m.nodes.size(), 6u);
  ASSERT_EQ(m.lines.size(), 5u);
  const LineParams& web = m.lines[4].mm;
  for (int slot = 5; slot <= 8; ++slot) EXPECT_NEAR(web.value[slot], 27.0, 1e-12);
  // flange 1 from the right tip to the web: toe at A, root at B, both on the inner (right) side
  EXPECT_NEAR(m.lines[0].mm.value[6], 4.0, 1e-12);
  EXPECT_NEAR(m.lines[0].mm.value[8], 27.0, 1e-12);
  EXPECT_EQ(m.lines[0].mm.value[5], 0.0);

  ProfileRecord welded = rolled;
  welded.rolled = 0;
  welded.a_o = welded.a_u = 5;
  Build_Profile_Outline(&welded, nullptr, nullptr, 0, 0, nullptr);
  m = Read_Model();
  for (const Model::Line& l : m.lines)
    for (int slot = 5; slot <= 8; ++slot) EXPECT_EQ(l.mm.value[slot], 0.0);
}

TEST(ProfileOutline, BoxGirderAndMirroredAngle) {
  ProfileRecord box = Test_Profile(kBoxGirder, 1000, 10, 600, 20, 600, 20);
  Build_Profile_Outline(&box, nullptr, nullptr, 0, 0, nullptr);
  Model m = Read_Model();
  EXPECT_EQ(m.nodes.size(), 4u);
  EXPECT_EQ(m.lines.size(), 4u);
  box.b_uo = 50;
  Build_Profile_Outline(&box, nullptr, nullptr, 0, 0, nullptr);
  EXPECT_EQ(Read_Model().lines.size(), 6u);

  ProfileRecord angle = Test_Profile(kAngle, 150, 10, 100, 10);
  angle.rolled = 1;
  angle.r = 12;
  angle.r_2 = angle.r_2_bottom = 6;
  Build_Profile_Outline(&angle, nullptr, nullptr, 0, 0, nullptr);
  const Model plain = Read_Model();
  Build_Profile_Outline(&angle, nullptr, nullptr, 1, 0, nullptr);
  const Model mirrored = Read_Model();
  ASSERT_EQ(mirrored.nodes.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(mirrored.nodes[i].y, -plain.nodes[i].y);
    EXPECT_DOUBLE_EQ(mirrored.nodes[i].z, plain.nodes[i].z);
  }
  // the same corners, on the other side of each line
  for (std::size_t i = 0; i < 2; ++i) {
    const LineParams& p = plain.lines[i].mm;
    const LineParams& q = mirrored.lines[i].mm;
    EXPECT_DOUBLE_EQ(q.value[5], p.value[6]);
    EXPECT_DOUBLE_EQ(q.value[6], p.value[5]);
    EXPECT_DOUBLE_EQ(q.value[7], p.value[8]);
    EXPECT_DOUBLE_EQ(q.value[8], p.value[7]);
  }
  EXPECT_EQ(Compute_Section(), 0);
  EXPECT_NEAR(Section_Values().field[kArea] * 100, 2415.5, 5.0);
}

TEST(ProfileOutline, GapsAndStiffenersOnBothSidesOfTheWeb) {
  ProfileRecord girder = Test_Profile(kIProfile, 1000, 10, 300, 20, 300, 20);
  auto rows = std::make_unique<Rows>(100, 10);
  StiffenerRow& web = rows->rows[0];
  web.count = 1;
  web.positions[0] = 200;  // from the top flange's inner face: z = 220
  web.side = 2;
  GapRow& gap = rows->gaps[0];
  gap.gap_width[0] = 0.001;  // too small: no gap
  gap.gap_width[1] = 100;    // behind the last stiffener
  gap.gap_centre[1] = 600;
  SectionStressPoint points[2]{};
  points[0].flags = kPointWeb;
  points[0].z = 600;  // inside the gap: no line
  points[1].flags = kPointWeb;
  points[1].z = 800;
  Build_Profile_Outline(&girder, rows->rows, rows->gaps, 0, 2, points);
  const Model m = Read_Model();
  int to_plus = 0, to_minus = 0, web_lines = 0;
  for (const Model::Line& l : m.lines) {
    const Model::Node& a = m.At(l.a);
    const Model::Node& b = m.At(l.b);
    if (a.y == 0 && b.y == 0) {
      ++web_lines;
      EXPECT_FALSE(a.z < 600 && b.z > 600);  // no plate across the gap
    }
    if (a.y == 0 && a.z == 220 && b.z == 220) (b.y > 0 ? to_plus : to_minus)++;
  }
  EXPECT_EQ(web_lines, 3);  // 10 → 220, 220 → 550, 650 → 990
  EXPECT_EQ(to_plus, 1);
  EXPECT_EQ(to_minus, 1);
  EXPECT_EQ(points[0].line_id, 0);
  EXPECT_NE(points[1].line_id, 0);
  EXPECT_EQ(Compute_Section(), 0);
  // Two plates of 100 × 10 more, 100 mm of web less than the plain girder.
  EXPECT_NEAR(Section_Values().field[kArea] * 100, 12000 + 9600 + 2000 - 1000, 1.0);
}

TEST(ProfileOutline, StiffenerProfilesOnWebsAndFlanges) {
  // Stiffeners of every shape on the web and the top flange of a box girder and an I-girder: each
  // builds a section the engine accepts without diagnostics, with the stiffener's area added.
  struct Case {
    const char* what;
    ProfileRecord stiffener;
  };
  ProfileRecord trough = Test_Profile(kTrapezoid, 200, 6, 100, 6, 300);
  ProfileRecord channel = Test_Profile(kUProfile, 100, 6, 60, 8);
  ProfileRecord angle = Test_Profile(kAngle, 100, 8, 60, 8);
  ProfileRecord tee = Test_Profile(kTProfile, 100, 8, 80, 10);
  const Case cases[] = {{"angle", angle}, {"tee", tee}, {"channel", channel}, {"trough", trough}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const int type : {kIProfile, kBoxGirder}) {
      for (const int row : {0, 1}) {  // on the web(s) and on the top flange
        SCOPED_TRACE(row);
        ProfileRecord girder = Test_Profile(type, 1000, 12, 1200, 20, 1200, 20);
        auto rows = std::make_unique<Rows>();
        rows->rows[row].count = 1;
        rows->rows[row].positions[0] = 300;
        rows->rows[row].profile = c.stiffener;
        Build_Profile_Outline(&girder, rows->rows, rows->gaps, 0, 0, nullptr);
        ASSERT_EQ(Compute_Section(), 0);
        EXPECT_EQ(Section_Degraded(), 0);
        const double with = Section_Values().field[kArea];
        Build_Profile_Outline(&girder, nullptr, nullptr, 0, 0, nullptr);
        ASSERT_EQ(Compute_Section(), 0);
        const double without = Section_Values().field[kArea];
        // an I-girder's flange row stands on both halves, a box girder's web row on both webs
        const int copies = (type == kIProfile) == (row == 1) ? 2 : 1;
        EXPECT_GT(with - without, 0.9 * copies * 0.01 * 600);
      }
    }
  }
}

}  // namespace
