// The drawing record's initial state and the web load-spread length with its print line.
#include "drawings/sketch_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "codepage/codepage.h"
#include "base/print/print_paragraphs.h"
#include "testing/streams.h"

namespace {

ProfileRecord Girder(int type, int rolled, double t_w, double t_o, double t_u, double corner) {
  ProfileRecord p{};
  Init_Profile(&p);
  p.type = type;
  p.rolled = rolled;
  p.t_w = t_w;
  p.t_fo = t_o;
  p.t_fu = t_u;
  p.r = p.r_bottom = rolled ? corner : 0.0;
  p.a_o = p.a_u = rolled ? 0.0 : corner;
  return p;
}

// The paragraph text the spread length printed at the detail.
std::string Printed(const ProfileRecord& p, int top, int detail) {
  testing_support::MemoryList list;
  Calc_Web_Load_Spread_Length(&p, top, list.file(), detail);
  Qlt_End_Paragraph(list.file());
  return list.text();
}

TEST(WebLoadSpread, WeldedAndRolledGirdersWithEitherFlange) {
  struct Case { ProfileRecord p; int top; double s; } cases[] = {
      {Girder(kIProfile, 0, 10.0, 20.0, 20.0, 5.0), 1, 64.142},
      {Girder(kIProfile, 1, 10.0, 20.0, 30.0, 27.0), 1, 81.632},
      {Girder(kIProfile, 1, 10.0, 20.0, 30.0, 27.0), 0, 101.632},
      {Girder(kBoxGirder, 0, 10.0, 20.0, 20.0, 5.0), 1, 0.0},
      {Girder(kFlatBar, 0, 10.0, 20.0, 20.0, 5.0), 1, 0.0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Calc_Web_Load_Spread_Length(&c.p, c.top, nullptr, 0), c.s, 0.001) << c.p.type;
  EXPECT_EQ(Calc_Web_Load_Spread_Length(nullptr, 1, nullptr, 2), 0.0);
}

// The derivation gives the section's own t_f, t_w and r or a at every detail: a list prints the
// girder's spread and the load bearer's one after the other.
TEST(WebLoadSpread, TheDerivationPrintsTheSectionsOwnValues) {
  const ProfileRecord welded = Girder(kIProfile, 0, 10.0, 20.0, 20.0, 5.0);
  const std::string full = Printed(welded, 1, 2);
  EXPECT_NE(full.find("2╬/.╬rt╬\\f╬r + t╬\\w╬r + 2.828╬/.╬ra╬\\w╬r = 64.1 mm,  t╬\\f╬r = 20.0 mm, "
                      "t╬\\w╬r = 10.0 mm, a╬\\w╬r = 5.0 mm"_cp),
            std::string::npos)
      << full;
  EXPECT_EQ(Printed(welded, 1, 1), full);
  const std::string without_weld = Printed(Girder(kIProfile, 0, 10.0, 20.0, 20.0, 0.0), 1, 2);
  EXPECT_NE(without_weld.find("t╬\\w╬r = 10.0 mm"_cp), std::string::npos);
  EXPECT_EQ(without_weld.find("a╬\\w╬r = 0"_cp), std::string::npos);
  const std::string rolled = Printed(Girder(kIProfile, 1, 10.0, 20.0, 30.0, 27.0), 0, 2);
  EXPECT_NE(rolled.find("1.172╬/.╬rr = 101.6 mm,  t╬\\f╬r = 30.0 mm, t╬\\w╬r = 10.0 mm, r = 27.0 mm"_cp),
            std::string::npos)
      << rolled;
  EXPECT_EQ(Printed(Girder(kBoxGirder, 0, 10.0, 20.0, 20.0, 5.0), 1, 2), "");
  EXPECT_EQ(Printed(welded, 1, 0), "");
}

TEST(SketchData, InitialisationLeavesNoLoadBearerAndAFullHeightRib) {
  auto sketch = std::make_unique<SketchData>();
  sketch->point_count = 7;
  Init_Sketch_Data(sketch.get());
  EXPECT_EQ(sketch->load_bearer_kind, -1);
  EXPECT_EQ(sketch->full_height_rib, 1);
  EXPECT_EQ(sketch->point_count, 0);
  EXPECT_EQ(sketch->crane_runway.connection, kRailShearFixed);
  double six[6] = {1, 2, 3, 4, 5, 6};
  EXPECT_EQ(Clear_Six_Values(six), six);
  EXPECT_EQ(six[5], 0.0);
}

}  // namespace
