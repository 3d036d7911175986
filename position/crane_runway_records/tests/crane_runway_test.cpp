#include "position/crane_runway_records/crane_runway.h"

#include <gtest/gtest.h>

#include <string>

#include "codepage/codepage.h"
#include "position/crane_runway_records/rail_tables.h"
#include "sections/profile_record.h"
#include "sections/tests/record_streams.h"

namespace {

using sections_test::MemoryList;
using sections_test::Read_From;
using sections_test::Written_By;

std::string Material_Text() {
  MaterialRecord m;
  Default_Material(&m);
  return Written_By([&](std::FILE* s) { Write_Material(s, &m); });
}

std::string Fastener_Text(int size_index) {
  Fastener f;
  Init_Fastener(&f);
  f.size_index = size_index;
  return Written_By([&](std::FILE* s) { Write_Fastener(s, &f); });
}

CraneRunway Initialised() {
  CraneRunway r;
  Init_Crane_Runway(&r);
  return r;
}

TEST(CraneRunway, InitAndDefaults) {
  CraneRunway r = Initialised();
  EXPECT_EQ(r.connection, kRailShearFixed);
  EXPECT_EQ(r.wear, 0);
  EXPECT_EQ(r.bolts.kind, kFastenerBolt);

  Set_Crane_Runway_Defaults(&r);
  EXPECT_EQ(r.rail_kind, kRailFlatBar);
  EXPECT_EQ(r.wear, 2);
  EXPECT_EQ(r.fixing, 1);
  EXPECT_EQ(r.head_width, 50.0);
  EXPECT_DOUBLE_EQ(r.worn_height, 22.5);
  EXPECT_DOUBLE_EQ(r.area, 1125.0);
  EXPECT_NEAR(r.i_y, 47460.9, 0.05);
  EXPECT_DOUBLE_EQ(r.i_z, 234375.0);
  EXPECT_DOUBLE_EQ(r.i_t, Rectangle_Torsion_Constant(50.0, 22.5, nullptr));
  EXPECT_EQ(r.bolts.size_index, 5);
  EXPECT_EQ(r.bolts.class_index, 5);
  // The rail bolts are checked M16 bolts of class 8.8.
  EXPECT_EQ(r.bolts.d, 16.0);
  EXPECT_EQ(r.bolts.stress_area, 157.0);
  EXPECT_EQ(r.bolts.f_ub, 800.0);
  EXPECT_EQ(r.bolts.nut_height, 15.9);
  EXPECT_EQ(r.bolt_edge_distance, 25.0);
  EXPECT_EQ(r.crane_class, 2);
  EXPECT_EQ(r.rail_steel.f_y, 235.0);
}

TEST(CraneRunway, RailSectionValues) {
  struct Case {
    const char* what;
    int kind, size, wear;
    double foot_width, height;
    int size_after;
    double head_after, foot_after, height_after, worn_after, area_after;
  };
  const Case cases[] = {
      // A width below 30 mm, or below 0, keeps its value: the input check refuses it.
      {"narrow flat bar", kRailFlatBar, 0, 0, 20, 40, 0, 20, 20, 40, 40, 800},
      {"flat bar below 0", kRailFlatBar, 0, 0, -20, 40, 0, -20, -20, 40, 40, -800},
      {"flat bar, unknown wear", kRailFlatBar, 0, 3, 50, 30, 0, 50, 50, 30, 30, 1500},
      {"flat bar 12.5 %", kRailFlatBar, 0, 1, 50, 40, 0, 50, 50, 40, 35, 1750},
      {"A rail, unknown wear", kRailFormA, 2, 3, 0, 0, 2, 65, 175, 75, 67.5, 5030},
      {"A rail above the table", kRailFormA, 9, 0, 0, 0, 6, 150, 220, 150, 150, 19360},
      {"F rail above the table", kRailFormF, 5, 1, 0, 0, 1, 120, 120, 80, 75, 8350},
      {"A rail below the table", kRailFormA, -1, 0, 99, 99, -1, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    CraneRunway r = Initialised();
    r.rail_kind = c.kind;
    r.rail_size = c.size;
    r.wear = c.wear;
    r.foot_width = c.foot_width;
    r.height = c.height;
    r.area = 99;
    Calc_Rail_Section_Values(&r);
    EXPECT_EQ(r.rail_size, c.size_after) << c.what;
    EXPECT_DOUBLE_EQ(r.head_width, c.head_after) << c.what;
    EXPECT_DOUBLE_EQ(r.foot_width, c.foot_after) << c.what;
    EXPECT_DOUBLE_EQ(r.height, c.height_after) << c.what;
    EXPECT_DOUBLE_EQ(r.worn_height, c.worn_after) << c.what;
    EXPECT_NEAR(r.area, c.area_after, 1e-9) << c.what;
  }
  CraneRunway a = Initialised();
  a.rail_kind = kRailFormA;
  a.rail_size = 9;
  Calc_Rail_Section_Values(&a);
  EXPECT_DOUBLE_EQ(a.i_y, 4413e4);
  EXPECT_DOUBLE_EQ(a.i_t, 3013e4);

  CraneRunway special = Initialised();
  special.rail_kind = kRailSpecial;
  special.foot_width = 10;
  special.worn_height = 60;
  special.area = 3000;
  special.i_y = 1e6;
  special.connection = 0;
  special.bolt_edge_distance = -25;
  Calc_Rail_Section_Values(&special);
  EXPECT_EQ(special.foot_width, 10.0);
  EXPECT_EQ(special.head_width, 10.0);
  EXPECT_EQ(special.height, 60.0);
  EXPECT_EQ(special.area, 3000.0);
  EXPECT_EQ(special.i_y, 1e6);
  EXPECT_EQ(special.connection, kRailShearFixed);
  EXPECT_EQ(special.bolt_edge_distance, 25.0);
  special.connection = 7;
  Calc_Rail_Section_Values(&special);
  EXPECT_EQ(special.connection, kRailFloating);

  EXPECT_EQ(Get_A_Rail_Size(6), 150.0);
  EXPECT_EQ(Get_A_Rail_Size(7), 0.0);
  EXPECT_EQ(Get_F_Rail_Size(1), 120.0);
  EXPECT_EQ(Get_F_Rail_Size(-1), 0.0);
}

TEST(CraneRunway, RoundTripRecomputesTheSectionValues) {
  CraneRunway written = Initialised();
  Set_Crane_Runway_Defaults(&written);
  written.rail_kind = kRailFormA;
  written.rail_size = 3;
  written.wear = 1;
  written.area = 1;  // replaced by the table value on reading
  written.connection = kRailFloating;
  written.fixing = 0;
  written.rail_pad = 1;
  written.crane_class = 7;
  const std::string text =
      Written_By([&](std::FILE* s) { EXPECT_EQ(Write_Crane_Runway(s, &written), 0); });
  CraneRunway read = Initialised();
  ASSERT_EQ(Read_From(text, [&](std::FILE* s) { return Read_Crane_Runway(s, &read, 22); }), 0);
  EXPECT_EQ(read.rail_kind, kRailFormA);
  EXPECT_EQ(read.rail_size, 3);
  EXPECT_EQ(read.wear, 1);
  EXPECT_EQ(read.connection, kRailFloating);
  EXPECT_EQ(read.rail_pad, 1);
  EXPECT_EQ(read.crane_class, 7);
  EXPECT_EQ(read.weld_throat, 5.0);
  EXPECT_EQ(read.weld_length, 60.0);
  EXPECT_EQ(read.bolt_edge_distance, 25.0);
  EXPECT_EQ(read.bolts.size_index, 5);
  EXPECT_EQ(read.head_width, 75.0);
  EXPECT_EQ(read.height, 85.0);
  EXPECT_DOUBLE_EQ(read.worn_height, 80.6);
  EXPECT_DOUBLE_EQ(read.area, 6850.0);

  CraneRunway copy = Initialised();
  EXPECT_EQ(Copy_Crane_Runway(&read, &copy), 0);
  EXPECT_EQ(Same_Fastener(&copy.bolts, &read.bolts), 1);
  EXPECT_EQ(copy.area, read.area);
}

TEST(CraneRunway, OlderSectionVersions) {
  const std::string first = " 0 0 50 22.5 1 1 1 1\n" + Material_Text();
  // Version 14: no wear stored; the worn height becomes the height of an unworn bar.
  CraneRunway v14 = Initialised();
  ASSERT_EQ(Read_From(first + " 1 1 5 60 0 25\n" + Fastener_Text(6) + " 3 50",
                      [&](std::FILE* s) { return Read_Crane_Runway(s, &v14, 14); }),
            0);
  EXPECT_EQ(v14.wear, 0);
  EXPECT_DOUBLE_EQ(v14.height, 22.5);
  EXPECT_DOUBLE_EQ(v14.worn_height, 22.5);
  EXPECT_DOUBLE_EQ(v14.area, 1125.0);
  EXPECT_EQ(v14.crane_class, 3);
  EXPECT_EQ(v14.bolts.size_index, 6);

  // Version 7 leaves bolts, pad, bolt distance and crane class as they were.
  CraneRunway v7 = Initialised();
  v7.rail_pad = 1;
  v7.bolt_edge_distance = 33;
  v7.crane_class = 4;
  v7.bolts.size_index = 8;
  ASSERT_EQ(Read_From(first + " 2 3 5 60", [&](std::FILE* s) { return Read_Crane_Runway(s, &v7, 7); }),
            0);
  EXPECT_EQ(v7.rail_pad, 1);
  EXPECT_EQ(v7.bolt_edge_distance, 33.0);
  EXPECT_EQ(v7.crane_class, 4);
  EXPECT_EQ(v7.bolts.size_index, 8);
  // A floating rail has no fixing.
  EXPECT_EQ(v7.connection, kRailFloating);
  EXPECT_EQ(v7.fixing, 0);

  // An A rail of version 15 takes the table height of its last row; a size beyond the table stays
  // as read, for the input check to name it.
  CraneRunway v15 = Initialised();
  ASSERT_EQ(Read_From(" 1 9 0 0 0 0 0 0\n" + Material_Text() + " 1 0 5 60 0 25\n" +
                          Fastener_Text(5) + " 3 50 2",
                      [&](std::FILE* s) { return Read_Crane_Runway(s, &v15, 15); }),
            0);
  EXPECT_EQ(v15.rail_size, 9);
  EXPECT_EQ(v15.height, 150.0);
  EXPECT_DOUBLE_EQ(v15.worn_height, 137.5);
}

TEST(CraneRunway, ShortAndMalformedPartsAreReadErrors) {
  CraneRunway written = Initialised();
  Set_Crane_Runway_Defaults(&written);
  const std::string text = Written_By([&](std::FILE* s) { Write_Crane_Runway(s, &written); });
  for (std::size_t cut = 0; cut + 1 < text.size(); ++cut) {
    if (text[cut] != ' ' && text[cut] != '\n') continue;
    CraneRunway r = Initialised();
    EXPECT_EQ(Read_From(text.substr(0, cut), [&](std::FILE* s) { return Read_Crane_Runway(s, &r, 22); }),
              1)
        << "cut at " << cut;
  }
  CraneRunway r = Initialised();
  EXPECT_EQ(Read_From(" 1 -1 0 0 0 0 0 0\n" + Material_Text() + " 1 0 5 60",
                      [&](std::FILE* s) { return Read_Crane_Runway(s, &r, 7); }),
            1);
  EXPECT_EQ(Read_From(" 2 -3 0 0 0 0 0 0\n", [&](std::FILE* s) { return Read_Crane_Runway(s, &r, 7); }),
            1);
  // Without meaning for a flat bar, a negative size is kept there.
  EXPECT_EQ(Read_From(" 0 -1 50 30 0 0 0 0\n" + Material_Text() + " 1 1 5 60",
                      [&](std::FILE* s) { return Read_Crane_Runway(s, &r, 7); }),
            0);
  EXPECT_EQ(Read_Crane_Runway(nullptr, &r, 22), 1);
  EXPECT_EQ(Write_Crane_Runway(nullptr, &r), 1);
}

TEST(CraneRunway, InputProtocolBlock) {
  CraneRunway r = Initialised();
  Set_Crane_Runway_Defaults(&r);
  MemoryList compact;
  Print_Crane_Runway(&r, 1, compact.file(), 0, 0);
  const std::string text = compact.text();
  EXPECT_NE(text.find("Flachstahlschiene, schubfest mit dem Träger verbunden\n"_cp), std::string::npos);
  EXPECT_NE(text.find("Verbindung mit Kehlnähten: Nahtdicke a╬\\w╬r = 5.0 mm (durchlaufend)\n"_cp),
            std::string::npos);
  EXPECT_NE(text.find("Schiene: Breite b╬\\r╬r = 50.0 mm, Höhe h = 30.0 mm, 25% Abnutzung\n"_cp),
            std::string::npos);
  EXPECT_NE(text.find("der abgenutzten Schiene h╬\\r╬r = 22.5 mm, A╬\\r╬r = 11.25 cm²,\n"_cp),
            std::string::npos);
  EXPECT_EQ(text.find("S 235"), std::string::npos);

  MemoryList full;
  Print_Crane_Runway(&r, 0, full.file(), 0, 0);
  EXPECT_GT(full.text().size(), text.size());

  r.rail_kind = kRailFormF;
  r.rail_size = 1;
  r.connection = kRailFloating;
  r.fixing = 0;
  r.rail_pad = 1;
  r.wear = 0;
  Calc_Rail_Section_Values(&r);
  MemoryList clamps;
  Print_Crane_Runway(&r, 1, clamps.file(), 0, 0);
  const std::string clamp_text = clamps.text();
  EXPECT_NE(clamp_text.find("F-Kranschiene 120, schwimmend mit Klemmen mit dem Träger verbunden, "
                            "Kranschienenunterlage\n"_cp),
            std::string::npos);
  EXPECT_NE(clamp_text.find("Klemmverbindung mit Schrauben: "), std::string::npos);
  EXPECT_NE(clamp_text.find("Trägheitsmomente der Schiene h"_cp), std::string::npos);
  Print_Crane_Runway(&r, 1, nullptr, 0, 0);
}

TEST(CraneRunway, RailBoltsInTheInputProtocol) {
  CraneRunway r = Initialised();
  Set_Crane_Runway_Defaults(&r);
  r.fixing = 0;  // shear-fixed with HV bolts
  MemoryList hv;
  Print_Crane_Runway(&r, 1, hv.file(), 0, 0);
  EXPECT_NE(hv.text().find(" Verbindung mit HV-Schrauben: Festigkeitsklasse 8.8, Schraubengröße M16\n"
                           " Schaft in der Scherfuge\n"_cp),
            std::string::npos)
      << hv.text();

  r.connection = kRailFloating;  // with clamps
  MemoryList clamps;
  Print_Crane_Runway(&r, 1, clamps.file(), 0, 0);
  EXPECT_NE(clamps.text().find(" Klemmverbindung mit Schrauben: Festigkeitsklasse 8.8, "
                               "Schraubengröße M16, normale Schlüsselweite\n"
                               " Schaft in der Scherfuge\n"_cp),
            std::string::npos)
      << clamps.text();
}

}  // namespace
