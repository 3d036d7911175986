// The on-screen sketches of the connection pages on the headless screen: what they draw for the
// sample connection and its variants, their reported height, and the record left in page units.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/widgets/tests/view_fixture.h"
#include "connection_document/connection_document.h"
#include "connection_document/pages/page_state.h"
#include "connection_document/pages/sketches.h"
#include "drawings/screen_style.h"
#include "gui/register_panels.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"
#include "testing/golden.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kWeldGreen = 0xC4D9C4;  // (196, 217, 196)

// Each test starts with a fresh default document, a reset page state and a white screen. The
// sketch functions expect their record in page units, so a test changes document_ first and then
// passes the pointer from Bolted(), Welded(), Tension() or Compression().
class Sketch : public ViewPage {
 protected:
  // The area given to every sketch call; with both borders counted it is 401 by 241 pixels, well
  // inside the 640 by 480 screen.
  static constexpr int kX1 = 20, kY1 = 20, kX2 = 420, kY2 = 260;
  void SetUp() override {
    Open("");
    Init_Screen_Colours();
    Clear_Screen();
    Set_Connection_Document_Defaults(&document_);
    // The page state is global and would carry over from one test to the next. The values go in by
    // position, so a new member in the middle of ConnectionPageState shifts the ones after it
    // here.
    Connection_Page_State = ConnectionPageState{0, 0, 0, 0, 0, -1, 0, 1, 0.0, 1.0, 0, 0, 1, 0};
  }
  void TearDown() override {
    Release_Connection_Document(&document_);
    ViewPage::TearDown();
  }
  // The log of drawn texts is not emptied, only its present length is kept. Without this call
  // between two sketches, the labels of the first would still count for the second.
  void Clear_Screen() {
    pxFgc(Screen_Style.white);
    pxRect(0, 0, 639, 479);
    first_text_ = Headless_Drawn_Texts().size();
  }
  // The texts drawn since the screen was cleared.
  std::vector<std::string> Texts() const {
    const auto& all = Headless_Drawn_Texts();
    return {all.begin() + static_cast<std::ptrdiff_t>(first_text_), all.end()};
  }
  // Compares whole texts, so "e" is not found in "e1,1".
  bool Drew(const std::string& text) const {
    const auto texts = Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  int Count(const std::string& text) const {
    const auto texts = Texts();
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
  }
  // Pixels of the colour in the rectangle.
  static int Pixels(std::uint32_t rgb, int x1, int y1, int x2, int y2) {
    // Both borders belong to the rectangle, and each comparison adds 0 or 1. An empty range such
    // as x1 > x2 gives 0.
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += Screen_Pixel(x, y) == rgb;
    return n;
  }
  // Connected areas of the colour on the whole screen (four-neighbourhood), but for specks of
  // a few pixels such as the inside of a letter drawn on it.
  static int Areas(std::uint32_t rgb) {
    // One mark per pixel, at y * 640 + x. The fill keeps its own stack, because an area can hold
    // up to 307200 pixels, too deep for recursion.
    std::vector<char> seen(640 * 480, 0);
    int areas = 0;
    for (int start = 0; start < 640 * 480; ++start) {
      if (seen[start] || Screen_Pixel(start % 640, start / 640) != rgb) continue;
      int size = 0;
      std::vector<int> stack{start};
      // Pixels are marked when pushed, not when popped, so one with several neighbours in the area
      // gets onto the stack once and is counted once in size.
      seen[start] = 1;
      while (!stack.empty()) {
        const int p = stack.back();
        stack.pop_back();
        ++size;
        const int x = p % 640, y = p / 640;
        const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
        for (const auto& n : next) {
          // This must come before the index is formed: x = 640 in row y would otherwise mean the
          // first pixel of row y + 1 and join areas across the screen's edges.
          if (n[0] < 0 || n[0] >= 640 || n[1] < 0 || n[1] >= 480) continue;
          const int q = n[1] * 640 + n[0];
          if (!seen[q] && Screen_Pixel(n[0], n[1]) == rgb) {
            seen[q] = 1;
            stack.push_back(q);
          }
        }
      }
      if (size > 4) ++areas;
    }
    return areas;
  }
  void Expect_Picture(const char* name) {
    const double difference = Screen_Png_Difference(
        testing_support::Test_Data_Path(std::string("tests/golden/") + name + ".png"), 48);
    // A negative difference means there is no reference picture. It would pass the upper limit
    // below, hence the check of its own.
    EXPECT_GE(difference, 0.0) << name << ": reference picture missing (UPDATE_GOLDEN=1 writes it)";
    EXPECT_LT(difference, 0.01) << name;
  }
  int Height() const { return Connection_Page_State.sketch_height; }

  // The records in page units, as their pages hold them.
  BoltedConnection* Bolted() {
    Bolted_Connection_To_Page_Units(&document_.bolted);
    return &document_.bolted;
  }
  WeldConnection* Welded() {
    Weld_Connection_To_Page_Units(&document_.weld);
    return &document_.weld;
  }
  // Sets up both the record and the page state, which holds the row count and the four-bolt choice
  // beside it. Forces of the rows in use go from 50000 to 50, and a factor of 0.95 becomes 95.
  TStubTension* Tension() {
    TStubTension& t = document_.tstub_tension;
    for (int i = 0; i < t.row_count; ++i) t.row_bolt_force[i] *= 0.001;
    Fastener_To_Panel_Units(&t.fastener);
    Connection_Page_State.four_bolts_per_row = t.bolts_per_row == 4 ? 1 : 0;
    Connection_Page_State.row_count = t.row_count;
    t.lstub_factor *= 100.0;
    return &t;
  }
  TStubCompression* Compression() {
    // The same factor as in TStub_Compression_To_Page_Units: 300000 N becomes 300 kN.
    document_.tstub_compression.fc_ed *= 0.001;
    return &document_.tstub_compression;
  }

  ConnectionDocument document_{};
  // Index in the text log of the first text drawn after the last Clear_Screen().
  std::size_t first_text_ = 0;
};

// Draws the four default records one after the other. The error notice has a height above 0 too,
// so it is the labels and reference pictures that prove a connection was drawn.
TEST_F(Sketch, SampleConnections) {
  Draw_Bolted_Connection_Sketch(kX1, kY1, kX2, kY2, Bolted());
  EXPECT_GT(Height(), 0);
  EXPECT_TRUE(Drew("e1,1") && Drew("e1,2") && Drew("p1") && Drew("t1") && Drew("t2"));
  Expect_Picture("sketch_bolted");
  Clear_Screen();
  Draw_Welded_Connection_Sketch(kX1, kY1, kX2, kY2, Welded());
  EXPECT_GT(Height(), 0);
  EXPECT_EQ(Count("a"), 2);
  Expect_Picture("sketch_welded");
  Clear_Screen();
  Draw_TStub_Tension_Sketch(kX1, kY1, kX2, kY2, Tension());
  EXPECT_GT(Height(), 0);
  EXPECT_TRUE(Drew("e") && Drew("m") && Drew("tf"));
  Expect_Picture("sketch_tstub_tension");
  Clear_Screen();
  Draw_TStub_Compression_Sketch(kX1, kY1, kX2, kY2, Compression());
  EXPECT_GT(Height(), 0);
  Expect_Picture("sketch_tstub_compression");
}

TEST_F(Sketch, InputErrorShowsTwoRedLines) {
  // A plate without thickness fails the input check, and the notice takes the place of the
  // picture.
  document_.bolted.plate1.t = 0.0;
  Draw_Bolted_Connection_Sketch(kX1, kY1, kX2, kY2, Bolted());
  // 60 is the height of the notice. Other tests compare with it to make sure their record was
  // accepted.
  EXPECT_EQ(Height(), 60);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Fehler in den Eingabedaten", "siehe Druckliste"}));
  EXPECT_GT(Pixels(0xFF0000, kX1, kY1, kX2, kY1 + 60), 0);
}

TEST_F(Sketch, NothingBelowOneMillimetre) {
  // A sound base plate only half a millimetre long: not even the frame is drawn.
  TStubCompression* t = Compression();
  t->base_plate.l = 0.5;
  // The other sizes shrink as well so that the record still passes the input check; a rejected one
  // would report a height of 60.
  t->base_plate.b = 1.0;
  t->b_s = 1.0;
  t->c1 = 1.0;
  t->t_s = 1.0;
  // A leftover value, so that the 0 expected below has to come from the sketch and not from
  // SetUp().
  Connection_Page_State.sketch_height = 33;
  Draw_TStub_Compression_Sketch(kX1, kY1, kX2, kY2, t);
  EXPECT_EQ(Height(), 0);
  EXPECT_EQ(Pixels(kWhite, kX1, kY1, kX2, kY2), (kX2 - kX1 + 1) * (kY2 - kY1 + 1));
}

TEST_F(Sketch, CompressionLabelsOfBasePlateAndFlange) {
  Draw_TStub_Compression_Sketch(kX1, kY1, kX2, kY2, Compression());
  EXPECT_EQ(Texts(), (std::vector<std::string>{"tp", "c1", "ts", "lp"}));
  Clear_Screen();
  document_.tstub_compression.c2 = 40.0;
  // The record is already in page units from the first drawing. Another call of Compression()
  // would multiply fc_ed by 0.001 again.
  Draw_TStub_Compression_Sketch(kX1, kY1, kX2, kY2, &document_.tstub_compression);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"tf", "c1", "c2", "ts"}));
}

TEST_F(Sketch, LStubShowsTheLeftHalf) {
  TStubTension* t = Tension();
  t->component = kTStubEndPlateExtension;
  t->lstub_model = 1;
  Draw_TStub_Tension_Sketch(kX1, kY1, kX2, kY2, t);
  ASSERT_GT(Height(), 60);
  EXPECT_TRUE(Drew("e1") && Drew("m1"));
  EXPECT_FALSE(Drew("e"));
  // The frame spans the area's width: right of the web's middle only its colour is left.
  const int middle = kX1 + 15 + (kX2 - kX1 - 25) / 2;
  EXPECT_EQ(Pixels(0xC4C4FF, middle + 2, kY1, kX2, kY2), 0);  // no flange
  EXPECT_EQ(Pixels(0xD5D5FF, middle + 2, kY1, kX2, kY2), 0);  // no web
  // The flange colour is found on the left, so the zero counts above are not due to a changed
  // colour.
  EXPECT_GT(Pixels(0xC4C4FF, kX1, kY1, middle - 2, kY2), 0);
}

TEST_F(Sketch, FourBoltsPerRowShowW) {
  TStubTension* t = Tension();
  t->component = kTStubEndPlate;
  t->inner_row = 1;
  t->row_next_to_flange = 1;
  t->m2 = 30.0;
  t->w = 40.0;
  t->t_w = 12.0;
  // Four bolts are chosen through the page state here, not through bolts_per_row. The label "w"
  // appears only if the record says 4 by the time Tension_Layout reads it.
  Connection_Page_State.four_bolts_per_row = 1;
  Draw_TStub_Tension_Sketch(kX1, kY1, kX2, kY2, t);
  ASSERT_NE(Height(), 60);
  EXPECT_TRUE(Drew("w") && Drew("tw"));
  EXPECT_EQ(Connection_Page_State.four_bolts_per_row, 1);
}

TEST_F(Sketch, DoubleShearShowsPlate2AboveAndBelow) {
  document_.bolted.shear_planes = 2;
  Draw_Bolted_Connection_Sketch(kX1, kY1, kX2, kY2, Bolted());
  ASSERT_GT(Height(), 60);
  EXPECT_EQ(Count("t2"), 2);
}

TEST_F(Sketch, OpenEndWithoutEndDistance) {
  // An end distance of 0 is accepted input: only its dimension disappears, while the pitch p1
  // stays.
  document_.bolted.e1 = 0.0;
  Draw_Bolted_Connection_Sketch(kX1, kY1, kX2, kY2, Bolted());
  ASSERT_GT(Height(), 60);
  EXPECT_FALSE(Drew("e1,1"));
  EXPECT_TRUE(Drew("p1"));
}

TEST_F(Sketch, ThreadedHoleShortOfPlate2ShowsBlindHoles) {
  BoltedConnection& c = document_.bolted;
  c.plate2.t = 40.0;
  c.fastener.threaded_hole = 1;
  c.fastener.thread_engagement = 20.0;
  Draw_Bolted_Connection_Sketch(kX1, kY1, kX2, kY2, Bolted());
  ASSERT_NE(Height(), 60);
  EXPECT_TRUE(Drew("Δe"));
  Clear_Screen();
  // Bolted() below converts in place once more, so the record first has to return to its own
  // units.
  Bolted_Connection_From_Page_Units(&c);
  c.fastener.thread_engagement = 40.0;  // as deep as the plate
  Draw_Bolted_Connection_Sketch(kX1, kY1, kX2, kY2, Bolted());
  EXPECT_FALSE(Drew("Δe"));
}

TEST_F(Sketch, PinInItsFork) {
  BoltedConnection& c = document_.bolted;
  c.fastener.kind = kFastenerPin;
  c.fastener.pin_diameter = 30.0;
  c.fastener.bore_diameter = 31.0;
  c.eye_bar_gap = 5.0;
  c.plate2.t = 10.0;
  Draw_Bolted_Connection_Sketch(kX1, kY1, kX2, kY2, Bolted());
  ASSERT_NE(Height(), 60);
  EXPECT_TRUE(Drew("d0"));
  // Plate 2 forms both arms of the fork, so its thickness is dimensioned on each side of plate 1.
  EXPECT_EQ(Count("t2"), 2);
}

TEST_F(Sketch, FillerThickerThanTheReachGetsFourWelds) {
  Draw_Welded_Connection_Sketch(kX1, kY1, kX2, kY2, Welded());
  const int two_welds = Areas(kWeldGreen);  // each cut in two by its dimension "a"
  EXPECT_GE(two_welds, 2);
  Clear_Screen();
  WeldConnection& c = document_.weld;
  Weld_Connection_From_Page_Units(&c);
  c.filler = 1;
  c.t_p = 12.0;  // the weld's reach on plate 2 is a sin 90 / cos 45 = 5.7 mm
  Draw_Welded_Connection_Sketch(kX1, kY1, kX2, kY2, Welded());
  ASSERT_NE(Height(), 60);
  // Counted against the first drawing, since the dimensions cut the welds into pieces: two welds
  // in two pieces each give 4, and then at least 6 are asked for.
  EXPECT_GE(Areas(kWeldGreen), two_welds + 2);  // two more welds, at the filler's foot
  EXPECT_TRUE(Drew("tp"));
}

TEST_F(Sketch, PaintingLeavesTheRecordInPageUnits) {
  document_.bolted.options = kPinIsBolt | kPlate2Unchecked | kThreadInShearPlane;  // 0x8808
  BoltedConnection* b = Bolted();
  b->F_Ed = 79.6;
  // A copy by value taken before painting, because the sketch converts the record itself back and
  // forth.
  const BoltedConnection bolted = *b;
  Draw_Bolted_Connection_Sketch(kX1, kY1, kX2, kY2, b);
  EXPECT_DOUBLE_EQ(b->F_Ed, bolted.F_Ed);
  EXPECT_EQ(b->options, 0x8808);
  EXPECT_EQ(b->tension_category, bolted.tension_category);
  EXPECT_DOUBLE_EQ(b->fastener.stress_area, bolted.fastener.stress_area);

  TStubTension* t = Tension();
  for (int i = 0; i < 5; ++i) t->row_bolt_force[i] = 10.0 + i;  // rows 4 and 5 added on the page
  const TStubTension tension = *t;
  Draw_TStub_Tension_Sketch(kX1, kY1, kX2, kY2, t);
  // All 20 entries are compared, including rows not in use. Scaling by 1000 and then by 0.001 need
  // not give back the very same double, hence the tolerance.
  for (int i = 0; i < 20; ++i) EXPECT_NEAR(t->row_bolt_force[i], tension.row_bolt_force[i], 1e-12) << i;
  EXPECT_NEAR(t->lstub_factor, tension.lstub_factor, 1e-12);
  EXPECT_DOUBLE_EQ(t->fastener.stress_area, tension.fastener.stress_area);

  WeldConnection* w = Welded();
  w->F_tau_p = 12.2;
  const WeldConnection weld = *w;
  Draw_Welded_Connection_Sketch(kX1, kY1, kX2, kY2, w);
  EXPECT_NEAR(w->F_tau_p, weld.F_tau_p, 1e-12);

  TStubCompression* c = Compression();
  // The sketch turns 300 into 300000 for its input check and back again afterwards.
  c->fc_ed = 300.0;
  Draw_TStub_Compression_Sketch(kX1, kY1, kX2, kY2, c);
  EXPECT_NEAR(c->fc_ed, 300.0, 1e-12);
}

}  // namespace
