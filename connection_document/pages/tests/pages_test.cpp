// The four input pages of the connection document, built from the sample document in page units
// into a view of the headless screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "base/widgets/field_callbacks.h"
#include "base/widgets/scroll_view.h"
#include "base/widgets/scroll_view_edit.h"
#include "base/widgets/tests/view_fixture.h"
#include "connection_document/connection_document.h"
#include "connection_document/pages/document_pages.h"
#include "connection_document/pages/page_state.h"
#include "drawings/screen_style.h"
#include "gui/register_panels.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"
#include "testing/golden.h"
#include "testing/streams.h"

namespace {

// Builds a page into a view and then looks its items up by the address of the value they edit or
// by their text. The builders read and may also change the record and the global page state, so a
// test sets these, builds, and checks items and record together. After a change it has to build
// again before it looks at the items.
class DocumentPage : public ViewPage {
 protected:
  // The arguments the builders get in every test: row step, small step, right edge, and the x and
  // y at which the page starts.
  static constexpr int kRow = 22, kSmall = 18, kRight = 950, kX = 10, kTop = 30;

  void SetUp() override { Open_Page(""); }
  // The headless screen of 1280 x 900 with the script, and the sample document.
  void Open_Page(const std::string& script) {
    Open(script, false, 1280, 900);
    Init_Screen_Colours();
    Set_Connection_Document_Defaults(&document_);
    // The document hands its load switch to the checks (the sample has design loads).
    document_.bolted.with_loads = document_.with_loads;
    document_.weld.forces = document_.with_loads;
    document_.tstub_tension.with_loads = document_.with_loads;
    document_.tstub_compression.with_loads = document_.with_loads;
    // The state is global and outlives both the document and the screen, so a reopened page would
    // otherwise begin with the switches of the one before.
    Connection_Page_State = ConnectionPageState{0, 0, 0, 0, 0, -1, 0, 1, 0.0, 1.0, 0, 0, 1, 0};
  }
  void TearDown() override {
    Release_Connection_Document(&document_);
    ViewPage::TearDown();
  }
  // Builds the page as a register page is built: panels numbered from 0, the ring reset.
  template <typename Builder>
  int Build(Builder build, int enabled = 1) {
    // Without clearing, the items of an earlier build would still be there and the lookups, which
    // take the first match, could return them.
    Clear_Scroll_View(view_);
    Reset_Field_Enable_Ring();
    Set_Fastener_Panel_Index(0);
    Set_Grade_Panel_Index(0);
    int y = kTop;
    const int bottom = build(view_, kX, &y, kRow, kSmall, kRight, enabled);
    // The builder reports the page's end twice, as its result and through the pointer, and the two
    // must agree.
    EXPECT_EQ(bottom, y);
    return bottom;
  }
  // Twice, so that the page places its rows below the sketch painted by the first layout.
  template <typename Builder>
  void Build_And_Show(Builder build) {
    Build(build);
    Layout_Scroll_View(view_);
    Build(build);
    Layout_Scroll_View(view_);
  }
  // The first text item that contains the given part, or null. The texts on a page are in code
  // page 850, so a part with umlauts has to be converted before the search.
  const ViewItem* Containing(const std::string& text) const {
    for (const ViewItem* i : Items(kViewText))
      if (i->text.find(text) != std::string::npos) return i;
    return nullptr;
  }
  // The item that edits the value: a number field, or a check box, radio button or list.
  const ViewItem* Control_Of(const void* value) const {
    for (const ViewItem* i : Items())
      if ((i->kind == kViewNumberField && i->number == value) ||
          ((i->kind == kViewCheckBox || i->kind == kViewRadioButton || i->kind == kViewOptionList) &&
           i->value == value))
        return i;
    return nullptr;
  }
  // An item points to its enable cell, which is read at the time of the call. The answer is also
  // false when no control edits the value or the control has no enable cell.
  bool Editable(const void* value) const {
    const ViewItem* i = Control_Of(value);
    return i && i->enable && *i->enable;
  }
  // A negative difference stands for a missing reference picture and is reported as such.
  // Otherwise less than 0.01 passes, so small deviations in the drawing are tolerated.
  void Expect_Picture(const char* name) {
    const double difference = Screen_Png_Difference(
        testing_support::Test_Data_Path(std::string("tests/golden/") + name + ".png"), 48);
    EXPECT_GE(difference, 0.0) << name << ": reference picture missing (UPDATE_GOLDEN=1 writes it)";
    EXPECT_LT(difference, 0.01) << name;
  }

  // This and the three below bring the page builders to one signature for Build. They refer to the
  // fixture's record instead of copying it, so a change made between two builds shows up in the
  // next one.
  auto Bolted() {
    return [this](int v, int x, int* y, int rs, int ss, int r, int e) {
      return Build_Bolted_Connection_Page(&document_.bolted, v, x, y, rs, ss, r, e);
    };
  }
  auto Welded() {
    return [this](int v, int x, int* y, int rs, int ss, int r, int e) {
      return Build_Welded_Connection_Page(&document_.weld, v, x, y, rs, ss, r, e);
    };
  }
  auto Tension() {
    return [this](int v, int x, int* y, int rs, int ss, int r, int e) {
      return Build_TStub_Tension_Page(&document_.tstub_tension, v, x, y, rs, ss, r, e);
    };
  }
  auto Compression() {
    return [this](int v, int x, int* y, int rs, int ss, int r, int e) {
      return Build_TStub_Compression_Page(&document_.tstub_compression, v, x, y, rs, ss, r, e);
    };
  }

  ConnectionDocument document_{};
};

// Each record is converted exactly once, before its page is built; a second conversion would scale
// the forces by 0.001 again. All four pages share one view and one sketch height, so the first
// build of a page still sees the height of the sketch before it, and the second build sees its
// own.
TEST_F(DocumentPage, SamplePagesMatchTheirPictures) {
  Bolted_Connection_To_Page_Units(&document_.bolted);
  Build_And_Show(Bolted());
  Expect_Picture("page_bolted");
  Weld_Connection_To_Page_Units(&document_.weld);
  Build_And_Show(Welded());
  Expect_Picture("page_welded");
  TStub_Tension_To_Page_Units(&document_.tstub_tension);
  Build_And_Show(Tension());
  Expect_Picture("page_tstub_tension");
  TStub_Compression_To_Page_Units(&document_.tstub_compression);
  Build_And_Show(Compression());
  Expect_Picture("page_tstub_compression");
}

// --- bolted connection ---

TEST_F(DocumentPage, AnchorBoltShowsItsOwnRows) {
  BoltedConnection& c = document_.bolted;
  // The kind is set before the conversion, which hands the fastener on to the panel's units and
  // reads the kind itself.
  c.fastener.kind = kFastenerAnchorBolt;
  Bolted_Connection_To_Page_Units(&c);
  Build(Bolted());
  // Building the page must not replace the chosen kind by another one.
  EXPECT_EQ(c.fastener.kind, kFastenerAnchorBolt);
  EXPECT_EQ(With_Text("Anschlussbleche"), nullptr);
  EXPECT_EQ(With_Text("zweischnittiger Anschluss", kViewRadioButton), nullptr);
  EXPECT_NE(Control_Of(&c.e1), nullptr);
  EXPECT_NE(Control_Of(&c.p1), nullptr);
  // The edge distance e1 is asked for, but its counterpart e1_2 is not, in line with the missing
  // heading for the connected plates.
  EXPECT_EQ(Control_Of(&c.e1_2), nullptr);
  EXPECT_EQ(Control_Of(&Connection_Page_State.long_connection), nullptr);
  EXPECT_EQ(Control_Of(&c.friction_class), nullptr);
  EXPECT_EQ(Control_Of(&c.net_area), nullptr);
  EXPECT_EQ(Control_Of(&c.F_Ed_ser), nullptr);
  // Control_Of also finds radio buttons and lists, so the kind of control is checked separately:
  // here both categories are plain check boxes.
  EXPECT_EQ(Control_Of(&c.shear_category)->kind, kViewCheckBox);
  EXPECT_EQ(Control_Of(&c.tension_category)->kind, kViewCheckBox);
}

// A note takes the place of the choice of shear planes, so the page has no control for it.
TEST_F(DocumentPage, BoltInAThreadedHoleIsSingleShear) {
  document_.bolted.fastener.threaded_hole = 1;
  Bolted_Connection_To_Page_Units(&document_.bolted);
  Build(Bolted());
  EXPECT_NE(With_Text("Schraube im Bohrloch mit Gewinde: einschnittiger Anschluss"), nullptr);
  EXPECT_EQ(Control_Of(&document_.bolted.shear_planes), nullptr);
}

// The builder itself writes the check switches into the record according to the fastener's kind,
// so merely showing the page changes which checks are switched on.
TEST_F(DocumentPage, BuildSetsTheChecksOfTheKind) {
  const struct {
    int kind;
    int slip, net_section, punching, block_tearing;
  } cases[] = {
      {kFastenerBolt, 1, 1, 1, 0},
      {kFastenerRivet, 1, 0, 1, 1},
      {kFastenerAnchorBolt, 0, 0, 0, 1},
  };
  for (const auto& k : cases) {
    BoltedConnection& c = document_.bolted;
    c.fastener.kind = k.kind;
    c.check_shear = c.check_bearing = 0;
    // The switches start opposite to the expected slip check, so a build that left them alone
    // would fail. For a bolt, slip, net section and punching start at 0 and must end at 1; for an
    // anchor bolt they start at 1 and must end at 0.
    c.check_slip = c.check_net_section = c.check_punching = c.check_block_tearing = 1 - k.slip;
    // Block tearing starts at 1 for all kinds: the bolt's page has to clear it, while the other
    // two have to leave it set.
    c.check_block_tearing = 1;
    // No conversion is needed first, as it does not touch the check switches.
    Build(Bolted());
    EXPECT_EQ(c.check_shear, 1) << k.kind;
    EXPECT_EQ(c.check_bearing, 1) << k.kind;
    EXPECT_EQ(c.check_slip, k.slip) << k.kind;
    EXPECT_EQ(c.check_net_section, k.net_section) << k.kind;
    EXPECT_EQ(c.check_punching, k.punching) << k.kind;
    EXPECT_EQ(c.check_block_tearing, k.block_tearing) << k.kind;
  }
}

// The two switches exclude each other by the spacing p1: with a spacing the long joint can be
// chosen, and with p1 = 0, one bolt in the direction of the force, the single row in single shear
// can. The latter also needs a single shear plane, so it is locked again with two.
TEST_F(DocumentPage, OneBoltInForceDirection) {
  BoltedConnection& c = document_.bolted;
  Bolted_Connection_To_Page_Units(&c);
  ConnectionPageState& state = Connection_Page_State;
  Build(Bolted());
  EXPECT_TRUE(Editable(&state.long_connection));
  EXPECT_FALSE(Editable(&state.single_row_single_shear));
  c.p1 = 0.0;
  Build(Bolted());
  EXPECT_FALSE(Editable(&state.long_connection));
  EXPECT_TRUE(Editable(&state.single_row_single_shear));
  c.shear_planes = 2;
  Build(Bolted());
  EXPECT_FALSE(Editable(&state.single_row_single_shear));
}

TEST_F(DocumentPage, WithoutLoadsNoLoadOrResultRows) {
  BoltedConnection& c = document_.bolted;
  // The switch is cleared in the record and not in the document, since the fixture has already
  // copied the document's value and the page reads the record.
  c.with_loads = 0;
  Bolted_Connection_To_Page_Units(&c);
  Build(Bolted());
  EXPECT_EQ(Control_Of(&c.F_Ed), nullptr);
  EXPECT_EQ(Control_Of(&c.F_t_Ed), nullptr);
  EXPECT_EQ(With_Text("maximale Ausnutzung"), nullptr);
  // Exactly one drawing area remains on the page without loads.
  EXPECT_EQ(Items(kViewDrawingArea).size(), 1u);
}

TEST_F(DocumentPage, UtilisationTexts) {
  BoltedConnection& c = document_.bolted;
  c.with_loads = 1;
  Bolted_Connection_To_Page_Units(&c);
  const ScreenStyle& s = Screen_Style;
  // The values lie on both sides of the limits: 0.0 is below 0.01 and 1000.0 above 999.9, so both
  // show as not calculated in grey, while 1.2 and 0.8 get the verdicts in red and green.
  const struct {
    double u;
    const char* text;
    int colour;
  } cases[] = {{0.0, "XXXXXX", s.grey_130}, {1000.0, "XXXXXX", s.grey_130}, {1.2, "1.200  > 1  nicht ok !!", s.red},
               {0.8, "0.800  ¾ 1  ok", s.green}};
  for (const auto& k : cases) {
    // No calculation runs here; the page shows whatever utilisation the record holds.
    c.U_max = k.u;
    Build(Bolted());
    const ViewItem* text = With_Text(Utf8_To_Cp850(k.text), kViewText);
    ASSERT_NE(text, nullptr) << k.u;
    EXPECT_EQ(text->colour, k.colour) << k.u;
  }
  // This status bit calls up the geometry warning alone, and the one for the screw-in depth must
  // not come with it.
  c.status = 0x200;
  Build(Bolted());
  EXPECT_NE(With_Text("Geometrie !!"), nullptr);
  EXPECT_EQ(With_Text("Einschraubtiefe !!"), nullptr);
}

TEST_F(DocumentPage, PinWithItsEyeBars) {
  BoltedConnection& c = document_.bolted;
  c.fastener.kind = kFastenerPin;
  // The conversion turns this into a set geometry check with option 1, and the page then offers
  // the choice of the option.
  c.eye_bar_geometry = 1;
  c.e1 = 55.0;
  Bolted_Connection_To_Page_Units(&c);
  Build(Bolted());
  EXPECT_NE(With_Text("Augenstab 1:"), nullptr);
  EXPECT_NE(Control_Of(&c.eye_bar_gap), nullptr);
  // The second plate's end distance follows the first one's 55 mm. The conversion changes neither
  // of them.
  EXPECT_DOUBLE_EQ(c.e1_2, 55.0);
  EXPECT_NE(Control_Of(&Connection_Page_State.geometry_option), nullptr);
  EXPECT_FALSE(Editable(&c.F_Ed_ser));  // the pin is not replaceable
}

// --- welded connection ---

TEST_F(DocumentPage, SlotAndPlugWeldsShowPlateOneAndTheShearForces) {
  WeldConnection& c = document_.weld;
  c.forces = 1;  // the document's design loads
  for (int kind : {kWeldSlot, kWeldPlug}) {
    c.weld.kind = kind;
    c.force_mode = kWeldForcesPerLength;
    Build(Welded());
    EXPECT_EQ(c.force_mode, kWeldInternalForces) << kind;
    EXPECT_EQ(With_Text("Blech 2:"), nullptr) << kind;
    EXPECT_NE(Control_Of(&c.V_p_Ed), nullptr) << kind;
    EXPECT_NE(Control_Of(&c.V_s_Ed), nullptr) << kind;
    EXPECT_EQ(Control_Of(&c.N_Ed), nullptr) << kind;
    EXPECT_EQ(Control_Of(&c.F_tau_p), nullptr) << kind;
    EXPECT_TRUE(Items(kViewBitmap).empty()) << kind;
  }
  // Without forces a note that no parameters are needed appears for the last kind of the loop, the
  // plug weld.
  c.forces = 0;
  Build(Welded());
  EXPECT_NE(With_Text("keine Parameter erforderlich"), nullptr);
}

TEST_F(DocumentPage, SimplifiedMethodHasNoStresses) {
  WeldConnection& c = document_.weld;
  c.forces = 1;
  Weld_Connection_To_Page_Units(&c);
  c.force_mode = kWeldStresses;
  // Set after the conversion, which loads this switch from the record's flags and would overwrite
  // it.
  Connection_Page_State.directional_method = 0;
  Build(Welded());
  // Stresses are available with the directional method only. The builder therefore changes the
  // mode in the record to forces per length.
  EXPECT_EQ(c.force_mode, kWeldForcesPerLength);
  Build(Welded());  // the next build shows the force in the weld plane
  EXPECT_NE(Control_Of(&c.F_resultant), nullptr);
  Connection_Page_State.directional_method = 1;
  // With the directional method on, the same mode survives the build and the stress fields appear
  // instead of the resultant.
  c.force_mode = kWeldStresses;
  Build(Welded());
  EXPECT_NE(Control_Of(&c.sigma_s), nullptr);
  EXPECT_EQ(Control_Of(&c.F_resultant), nullptr);
}

TEST_F(DocumentPage, ShortWeldWithInternalForcesWarns) {
  WeldConnection& c = document_.weld;
  c.forces = 1;
  c.force_mode = kWeldInternalForces;
  // A length of 0.05 mm counts as none, so the page warns that no check is possible. It still
  // shows the fields for the internal forces, so the input is not lost from view.
  c.weld.l_w = 0.05;
  Build(Welded());
  const ViewItem* warning = With_Text(Utf8_To_Cp850("Schweißnahtlänge l  = 0  ê  kein Nachweis !!"));
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->colour, Screen_Style.red);
  EXPECT_NE(Control_Of(&c.N_Ed), nullptr);
  EXPECT_EQ(Items(kViewBitmap).size(), 1u);
  // With a real length the next build must drop the warning.
  c.weld.l_w = 130.0;
  Build(Welded());
  EXPECT_EQ(With_Text(Utf8_To_Cp850("Schweißnahtlänge l  = 0  ê  kein Nachweis !!")), nullptr);
}

// --- T-stub in tension ---

TEST_F(DocumentPage, ColumnFlangeWithTwoBoltsOffersBackingPlates) {
  TStubTension& t = document_.tstub_tension;
  TStub_Tension_To_Page_Units(&t);
  Build(Tension());
  EXPECT_NE(With_Text(Utf8_To_Cp850("Verstärkung"), kViewCheckBox), nullptr);
  EXPECT_EQ(With_Text("Zugsteife"), nullptr);
  Connection_Page_State.four_bolts_per_row = 1;
  t.component = kTStubEndPlate;
  Build(Tension());
  EXPECT_EQ(With_Text(Utf8_To_Cp850("Verstärkung"), kViewCheckBox), nullptr);
  EXPECT_NE(With_Text("Zugsteife"), nullptr);
  EXPECT_NE(Control_Of(&t.w), nullptr);
  EXPECT_NE(Control_Of(&t.t_w), nullptr);
  // For the extension a_st is asked for and t_w is not.
  t.component = kTStubEndPlateExtension;
  Build(Tension());
  EXPECT_NE(Control_Of(&t.a_st), nullptr);
  EXPECT_EQ(Control_Of(&t.t_w), nullptr);
}

TEST_F(DocumentPage, GivenEffectiveLengthsAskForOneRow) {
  TStubTension& t = document_.tstub_tension;
  t.with_loads = 1;
  TStub_Tension_To_Page_Units(&t);
  // The page state still says three rows, but with given effective lengths the page counts only
  // one: a force field exists for row 0 and none for row 1.
  Connection_Page_State.row_count = 3.0;
  t.leff_given = 1;
  Build(Tension());
  EXPECT_NE(Control_Of(&t.leff_1), nullptr);
  EXPECT_NE(Control_Of(&t.leff_2), nullptr);
  EXPECT_NE(Control_Of(&t.e), nullptr);
  EXPECT_NE(Control_Of(&t.m_input), nullptr);
  EXPECT_EQ(Control_Of(&t.e1), nullptr);
  EXPECT_NE(Control_Of(&t.row_bolt_force[0]), nullptr);
  EXPECT_EQ(Control_Of(&t.row_bolt_force[1]), nullptr);
}

// Here the component forces the single row, although the state holds three. The page does not even
// ask for the row count, and it takes m1 in place of m_input.
TEST_F(DocumentPage, ExtendedPartAsksForOneRowWithoutM) {
  TStubTension& t = document_.tstub_tension;
  t.with_loads = 1;
  t.component = kTStubEndPlateExtension;
  TStub_Tension_To_Page_Units(&t);
  Connection_Page_State.row_count = 3.0;
  Build(Tension());
  EXPECT_EQ(Control_Of(&Connection_Page_State.row_count), nullptr);
  EXPECT_EQ(Control_Of(&t.m_input), nullptr);
  EXPECT_NE(Control_Of(&t.m1), nullptr);
  EXPECT_NE(Control_Of(&t.row_bolt_force[0]), nullptr);
  EXPECT_EQ(Control_Of(&t.row_bolt_force[1]), nullptr);
}

TEST_F(DocumentPage, MoreRowsOnThePageAreStoredInNewtons) {
  TStubTension& t = document_.tstub_tension;
  t.with_loads = 1;
  // Stored in N before the conversion, so this row reads 100 on the page, whereas the two rows
  // filled in further down are entered in kN directly.
  t.row_bolt_force[0] = 100000.0;
  TStub_Tension_To_Page_Units(&t);
  Connection_Page_State.row_count = 3.0;
  Build(Tension());
  for (int i = 0; i < 3; ++i) EXPECT_NE(Control_Of(&t.row_bolt_force[i]), nullptr) << i;
  EXPECT_EQ(Control_Of(&t.row_bolt_force[3]), nullptr);
  // These stand for typed values: 80 kN and 60 kN have to come back as 80000 N and 60000 N,
  // including the rows that were added on the page.
  t.row_bolt_force[1] = 80.0;
  t.row_bolt_force[2] = 60.0;
  EXPECT_EQ(TStub_Tension_From_Page_Units(&t), 2);
  EXPECT_EQ(t.row_count, 3);
  EXPECT_DOUBLE_EQ(t.row_bolt_force[0], 100000.0);
  EXPECT_DOUBLE_EQ(t.row_bolt_force[1], 80000.0);
  EXPECT_DOUBLE_EQ(t.row_bolt_force[2], 60000.0);
}

// The description of the model depends on a result: it is missing at a utilisation of 0 and
// appears at 0.5. The additional note about two bolts per row comes only when the page has four of
// them.
TEST_F(DocumentPage, ModelDescriptionAfterACalculation) {
  TStubTension& t = document_.tstub_tension;
  t.with_loads = 1;
  TStub_Tension_To_Page_Units(&t);
  t.utilisation = 0.0;
  Build(Tension());
  EXPECT_EQ(Containing("Das Modell des "), nullptr);
  t.utilisation = 0.5;
  Build(Tension());
  EXPECT_NE(Containing("Das Modell des "), nullptr);
  EXPECT_EQ(With_Text("zwei Schrauben je Schraubenreihe beschrieben."), nullptr);
  t.component = kTStubEndPlate;
  Connection_Page_State.four_bolts_per_row = 1;
  Build(Tension());
  EXPECT_NE(Containing("Das Modell des "), nullptr);
  const ViewItem* note = With_Text("zwei Schrauben je Schraubenreihe beschrieben.");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->colour, Screen_Style.blue);
}

// Takes a typed value all the way from the mouse click to the printed list. It needs two runs,
// because the script is handed over when the screen is opened, while the place to click is known
// only after a layout.
TEST_F(DocumentPage, TypedDistanceReachesThePrintList) {
  TStubTension& t = document_.tstub_tension;
  t.with_loads = 1;
  t.row_bolt_force[0] = 50000.0;
  TStub_Tension_To_Page_Units(&t);
  Build(Tension());
  Layout_Scroll_View(view_);
  const ViewItem* field = Control_Of(&t.e);
  ASSERT_NE(field, nullptr);
  int ox = 0, oy = 0;
  Get_Scroll_View_Origin(view_, &ox, &oy);
  // The item's coordinates are relative to the view, so the view's origin is added to get a point
  // on the screen. The text is complete before the screen is closed, after which the field's
  // pointer must not be used.
  const std::string script = "click " + std::to_string(ox + field->x1 + 10) + " " + std::to_string(oy + field->y1 - 5) +
                             "\ntype 45\nkey Enter\n";
  // Called by hand to release the first document and screen; the test framework calls it once more
  // at the end for the second pair.
  TearDown();
  Open_Page(script);
  // Opening again has restored the sample document in record units, so the conversion is due once
  // more.
  TStub_Tension_To_Page_Units(&document_.tstub_tension);
  TStubTension& u = document_.tstub_tension;
  u.with_loads = 1;
  // Entered in kN after the conversion, this equals the 50000 N of the first run, so both runs
  // build the page from the same values and the click lands on the same field.
  u.row_bolt_force[0] = 50.0;
  Build(Tension());
  Layout_Scroll_View(view_);
  // Works through the scripted input until Step reports -1.
  while (Step() != -1) {
  }
  EXPECT_DOUBLE_EQ(u.e, 45.0);
  // The list is printed from record units, so the page units have to be left before printing.
  TStub_Tension_From_Page_Units(&u);
  EXPECT_DOUBLE_EQ(u.row_bolt_force[0], 50000.0);
  document_.tstub_tension_active = 1;
  testing_support::MemoryList list;
  Print_Connection_Document(&document_, list.file());
  EXPECT_NE(list.text().find("e = 45.0 mm"), std::string::npos);
}

// --- T-stub in compression ---

TEST_F(DocumentPage, BasePlateOrFlange) {
  TStubCompression& t = document_.tstub_compression;
  Build(Compression());
  EXPECT_NE(With_Text(Utf8_To_Cp850("Fußplatte")), nullptr);
  EXPECT_NE(Control_Of(&t.base_plate.l), nullptr);
  EXPECT_NE(Control_Of(&t.b_s), nullptr);
  // A c2 of 0.1 is enough to turn the base plate into a T-stub flange. The length l and b_s
  // disappear, while the width b stays because both variants use it.
  t.c2 = 0.1;
  Build(Compression());
  EXPECT_NE(With_Text("T-Stummelflansch"), nullptr);
  EXPECT_EQ(Control_Of(&t.base_plate.l), nullptr);
  EXPECT_NE(Control_Of(&t.base_plate.b), nullptr);
  EXPECT_EQ(Control_Of(&t.b_s), nullptr);
}

TEST_F(DocumentPage, CompressionFieldsCorrectTheirValues) {
  TStubCompression& t = document_.tstub_compression;
  Build(Compression());
  const ViewItem* beta = Control_Of(&t.beta_j);
  const ViewItem* ratio = Control_Of(&t.area_ratio);
  ASSERT_TRUE(beta && ratio);
  t.beta_j = 0.0;
  // The callback is taken from the field itself, which also proves that the page attached the
  // right one. A coefficient of 0 becomes 2/3, and an area ratio of 0.5 is raised to 1.
  beta->number_callback(&t.beta_j);
  EXPECT_DOUBLE_EQ(t.beta_j, 0.6666666666666666);
  t.area_ratio = 0.5;
  ratio->number_callback(&t.area_ratio);
  EXPECT_DOUBLE_EQ(t.area_ratio, 1.0);
  t.fc_ed = 200000.0;
  // The conversion gives back its own argument, and the stress resultant goes from 200000 to 200
  // and back.
  EXPECT_EQ(TStub_Compression_To_Page_Units(&t), &t);
  EXPECT_DOUBLE_EQ(t.fc_ed, 200.0);
  TStub_Compression_From_Page_Units(&t);
  EXPECT_DOUBLE_EQ(t.fc_ed, 200000.0);
}

}  // namespace
