// Edge distances and spacings against Table 3.3, and the sample fastener.
#include <gtest/gtest.h>

#include <string>

#include "codepage/codepage.h"
#include "connection_document/bolt_spacing.h"
#include "connections/tests/connection_fixture.h"
#include "testing/message_capture.h"

namespace {

using connection_test::Printed;

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The default fastener with only the kind of hole changed; the hole diameter behind the limits
// below follows from its 20 mm.
Fastener M20(int hole = kHoleNormal) {
  Fastener f;
  Set_Fastener_Defaults(&f);
  f.kind_of_hole = hole;
  return f;
}

TEST(BoltSpacing, LimitsOfTable33) {
  const Fastener bolt = M20();  // d0 = 22 mm
  // An e or p of 0 means that distance is not given. The result adds 1 for a distance that is too
  // short and 2 for one that is too long.
  struct Case {
    const char* what;
    double t, e, p;
    int first, weathering, maximum, result;
  };
  // A distance equal to its limit passes, as 26.4 does. With t = 20 and weathering the edge limit
  // is max(160, 125) = 160 and the spacing limit min(280, 175) = 175. In the case with result 3, e
  // = 20 is below 26.4 and p = 141 above 140. A p of 0.005 counts as not given; otherwise it would
  // be too short.
  const Case cases[] = {
      {"e short of 1.2·d0 = 26.4", 10, 26, 0, 1, 0, 0, 1},
      {"e at 1.2·d0", 10, 26.4, 0, 1, 0, 0, 0},
      {"p at 2.2·d0 = 48.4 in the first direction", 10, 0, 48.4, 1, 0, 0, 0},
      {"p short of 2.4·d0 = 52.8 across", 10, 0, 52.7, 0, 0, 0, 1},
      {"e above 4·t + 40 = 80", 10, 85, 0, 1, 0, 1, 2},
      {"e above 80 without the maximum switch", 10, 85, 0, 1, 0, 0, 0},
      {"p above min(14·t, 200) = 140", 10, 0, 141, 1, 0, 1, 2},
      {"weathering: e up to max(8·t, 125) = 160", 20, 160, 0, 1, 1, 1, 0},
      {"weathering: p above min(14·t, 175) = 175", 20, 0, 176, 1, 1, 1, 2},
      {"both short and p too far", 10, 20, 141, 1, 0, 1, 3},
      {"neither e nor p", 10, 0, 0.005, 1, 0, 1, 0},
  };
  // Without a list and with the message switch at 0 only the returned code is left to compare.
  for (const Case& c : cases)
    EXPECT_EQ(Print_Bolt_Spacing(&bolt, c.t, c.e, c.p, c.first, c.weathering, nullptr, nullptr, 0,
                                 0, c.maximum),
              c.result)
        << c.what;
  // Slotted holes: 1.5·d0 = 33.0 and no maximum edge distance.
  const Fastener slotted = M20(kHoleShortSlotTransverse);
  EXPECT_EQ(Print_Bolt_Spacing(&slotted, 10, 32.9, 0, 1, 0, nullptr, nullptr, 0, 0, 1), 1);
  // The maximum switch is on, and a normal hole in 10 mm would stop at 80 mm; the slotted hole has
  // no such limit.
  EXPECT_EQ(Print_Bolt_Spacing(&slotted, 10, 500, 0, 1, 0, nullptr, nullptr, 0, 0, 1), 0);
}

TEST(BoltSpacing, PrintedLines) {
  const Fastener bolt = M20();
  std::string text = Printed([&](std::FILE* f) {
    Print_Bolt_Spacing(&bolt, 10, 26, 0, 1, 0, nullptr, f, 0, 0, 0);
  });
  EXPECT_TRUE(Has(text, " Randabstand: ╬te╬\\1╬r = 26.0 mm "_cp)) << text;
  EXPECT_TRUE(Has(text, " 1.2╬/.╬rd╬\\0╬r = 26.4 mm  "_cp)) << text;
  // The marks belong to the missed minimum: 26.0 is below 26.4.
  EXPECT_TRUE(Has(text, "!!")) << text;
  // A met minimum is printed only with the print-all switch; the exceeded maximum too.
  text = Printed([&](std::FILE* f) { Print_Bolt_Spacing(&bolt, 10, 85, 0, 1, 0, nullptr, f, 0, 0, 1); });
  // The 85 mm exceed the maximum of 80, but without the print-all switch not even that is printed.
  EXPECT_EQ(text, "");
  text = Printed([&](std::FILE* f) { Print_Bolt_Spacing(&bolt, 10, 85, 0, 1, 0, "Blech 1", f, 0, 1, 1); });
  // A given text takes the place of the standard head Randabstand.
  EXPECT_TRUE(Has(text, " Blech 1 ╬te╬\\1╬r = 85.0 mm "_cp)) << text;
  EXPECT_TRUE(Has(text, ",  ╬te╬\\1╬r = 85.0 mm > 4╬/.╬rt + 40 mm = 80.0 mm  "_cp)) << text;
  text = Printed([&](std::FILE* f) { Print_Bolt_Spacing(&bolt, 10, 0, 0, 1, 0, nullptr, f, 0, 1, 1); });
  // With neither distance given, the print-all switch has nothing to print.
  EXPECT_EQ(text, "");
  // An empty index text: no head and no index.
  text = Printed([&](std::FILE* f) { Print_Bolt_Spacing(&bolt, 10, 0, 60, 0, 0, "", f, 0, 1, 0); });
  EXPECT_TRUE(Has(text, " p╬\\╬r = 60.0 mm "_cp)) << text;
  testing_support::MessageCapture capture;
  // No list but the message switch on: the box does not depend on printing.
  Print_Bolt_Spacing(&bolt, 10, 26, 0, 1, 0, nullptr, nullptr, 1, 0, 0);
  ASSERT_EQ(capture.shown().size(), 1u);
  // The box names the distance in plain characters, without the font marks of the printed line.
  EXPECT_EQ(capture.shown()[0], "Schraubenabstand e1 < 1.2*d0 = 26.4 mm");
}

TEST(BoltSpacing, TheSampleFastener) {
  Fastener f;
  Set_Fastener_Defaults(&f);
  EXPECT_EQ(f.kind, kFastenerBolt);
  EXPECT_EQ(f.size_index, 6);
  EXPECT_EQ(f.class_index, 6);
  EXPECT_EQ(f.large_width_across_flats, 1);
  EXPECT_EQ(f.kind_of_hole, kHoleNormal);
  EXPECT_EQ(f.resin_strength, 150.0);
  // The limits in the tests above rest on this diameter; another default size would change d0 and
  // with it their numbers.
  EXPECT_DOUBLE_EQ(f.d, 20.0);
  EXPECT_DOUBLE_EQ(f.f_ub, 1000.0);
  EXPECT_EQ(f.preloaded, 1);
  EXPECT_EQ(f.washer_sides, 2);
  // Nothing is compared here: the call only has to return when there is no fastener to fill.
  Set_Fastener_Defaults(nullptr);
}

}  // namespace
