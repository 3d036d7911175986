// The rows of the weld panel by weld kind and mode.
#include <gtest/gtest.h>

#include <string>

#include "codepage/codepage.h"
#include "base/widgets/field_callbacks.h"
#include "base/widgets/tests/view_fixture.h"
#include "connection_document/pages/weld_panel.h"
#include "connections/weld.h"
#include "drawings/screen_style.h"

namespace {

// Tests change weld_, call Build() and then look at both the view's items and the record, since
// building the panel may also correct the record. Fields are found by the address of the member
// they edit.
class WeldPanel : public ViewPage {
 protected:
  static constexpr int kRow = 22, kRadio = 18, kX = 10, kTop = 30;
  void SetUp() override {
    Open("");
    Init_Screen_Colours();
    // The enable cells live outside the fixture and outlast a test, so each test starts the ring
    // afresh.
    Reset_Field_Enable_Ring();
    Set_Weld_Defaults(&weld_);
  }
  // Builds the panel; gives the y it came back with.
  int Build(int mode, int enabled = 1, const char* index = nullptr) {
    // Without clearing, Items() and Field_Of() could still find rows of an earlier build in the
    // same test.
    Clear_Scroll_View(view_);
    int y = kTop;
    // The panel moves y down through the pointer and returns that same pointer, which every build
    // checks.
    EXPECT_EQ(Add_Weld_Type_Panel(&weld_, view_, kX, &y, kRow, kRadio, 0, enabled, mode, index), &y);
    return y;
  }
  bool Has_Text(const char* text) const { return With_Text(text, kViewText) != nullptr; }
  Weld weld_{};
};

TEST_F(WeldPanel, FullPanelShowsTheRowsOfEachKind) {
  // The flags say which fields must exist for a kind. The heights are sums of radio and input
  // rows: a fillet weld takes 2 * 18 + 18 + 22 + 5 * 22 = 186 pixels, a butt weld 160, a slot or
  // plug weld 142.
  const struct {
    const char* name;
    int kind;
    int full_penetration;
    bool hole_rows, length_row, throat_field, penetration_row, angle_row;
    int height;  // rows below the kind choice
  } cases[] = {
      {"fillet", kWeldFillet, 0, false, true, true, true, true, 2 * kRadio + kRadio + kRow + 5 * kRow},
      {"butt, full", kWeldButt, 1, false, true, false, false, true, 3 * kRadio + kRadio + kRow + 3 * kRow},
      {"butt, partial", kWeldButt, 0, false, true, true, false, true, 3 * kRadio + kRadio + kRow + 3 * kRow},
      {"slot 20 x 60", kWeldSlot, 0, true, false, true, false, false, 2 * kRadio + kRadio + kRow + 3 * kRow},
      {"plug", kWeldPlug, 0, true, false, true, false, false, 2 * kRadio + kRadio + kRow + 3 * kRow},
  };
  for (const auto& c : cases) {
    // Starts every case from the defaults, so that nothing set or corrected in the case before
    // carries over.
    Set_Weld_Defaults(&weld_);
    weld_.kind = c.kind;
    weld_.full_penetration = c.full_penetration;
    weld_.d = 20.0;
    weld_.l = 60.0;
    EXPECT_EQ(Build(0), kTop + c.height) << c.name;
    EXPECT_EQ(Field_Of(&weld_.d) != nullptr, c.hole_rows) << c.name;
    EXPECT_EQ(Field_Of(&weld_.l) != nullptr, c.hole_rows) << c.name;
    EXPECT_EQ(Field_Of(&weld_.l_w) != nullptr, c.length_row) << c.name;
    EXPECT_EQ(Field_Of(&weld_.a) != nullptr, c.throat_field) << c.name;
    EXPECT_EQ(Field_Of(&weld_.penetration) != nullptr, c.penetration_row) << c.name;
    EXPECT_EQ(Field_Of(&weld_.theta) != nullptr, c.angle_row) << c.name;
    // Four buttons choose the kind; a butt weld adds two for full or partial penetration.
    EXPECT_EQ(Items(kViewRadioButton).size(), c.kind == kWeldButt ? 6u : 4u) << c.name;
    EXPECT_EQ(Items(kViewCheckBox).size(), c.kind == kWeldFillet ? 1u : 0u) << c.name;
  }
}

TEST_F(WeldPanel, ThroatCallbackOnlyForFilletWelds) {
  Build(0);
  EXPECT_EQ(Field_Of(&weld_.a)->number_callback, _Clamp_Weld_Throat);
  EXPECT_EQ(Field_Of(&weld_.theta)->number_callback, _Clamp_Fillet_Angle);
  weld_.kind = kWeldButt;
  weld_.full_penetration = 0;
  // Callbacks are attached while the rows are built, so the changed kind shows only after another
  // build.
  Build(0);
  EXPECT_EQ(Field_Of(&weld_.a)->number_callback, nullptr);
  EXPECT_EQ(Field_Of(&weld_.theta)->number_callback, _Clamp_Butt_Angle);
  EXPECT_TRUE(Has_Text("┌ = 0°: geschweißter Stoß"_cp));
  EXPECT_EQ(weld_.full_length, 1);
}

TEST_F(WeldPanel, FullyPenetratedButtWeldShowsItsThroatAsAThickness) {
  weld_.kind = kWeldButt;
  weld_.full_penetration = 1;
  // The angle decides the text: at 90 degrees one plate's thickness counts, at 0 the smaller of
  // the two.
  weld_.theta = 90.0;
  Build(0);
  EXPECT_TRUE(Has_Text(" = t"));
  weld_.theta = 0.0;  // plates in line
  Build(0);
  EXPECT_TRUE(Has_Text(" = min(t  ,t  )"));
  EXPECT_FALSE(Has_Text(" = t"));
}

TEST_F(WeldPanel, PlugWeldMovesTheColumnsRight) {
  weld_.kind = kWeldPlug;
  Build(0, 1, "1");
  EXPECT_TRUE(Has_Text("Dicke der Lochschweißung"_cp));
  // The field stands at 10 + 190 = 200, and the index checked below at 10 + 165 + 8 = 183.
  EXPECT_EQ(Field_Of(&weld_.a)->x1, kX + 190);
  const ViewItem* index = nullptr;
  // The index given to Build() is a text item of its own and is found by its text; the last match
  // is kept.
  for (const ViewItem* i : Items(kViewText))
    if (i->text == "1") index = i;
  ASSERT_NE(index, nullptr);
  EXPECT_EQ(index->x1, kX + 165 + 8);
}

TEST_F(WeldPanel, RightAnglesOnlyFixTheFilletAngle) {
  weld_.theta = 75.0;
  Build(kWeldPanelRightAngles);
  // The build itself writes the right angle into the record; no input by the user is needed.
  EXPECT_DOUBLE_EQ(weld_.theta, 90.0);
  const ViewItem* angle = Field_Of(&weld_.theta);
  ASSERT_NE(angle, nullptr);
  // The angle stays visible but cannot be edited: its enable cell holds 0.
  EXPECT_EQ(*angle->enable, 0);
  EXPECT_EQ(angle->number_callback, _Snap_Right_Angle);
  EXPECT_TRUE(Has_Text("nur rechtwinklig"));
  // Only fillet and butt welds are offered, and no slot, hole, check box or penetration rows.
  EXPECT_EQ(Items(kViewRadioButton).size(), 2u);
  EXPECT_EQ(Items(kViewCheckBox).size(), 0u);
  EXPECT_EQ(Field_Of(&weld_.penetration), nullptr);
  // A butt weld's angle becomes 0 or 90.
  weld_.kind = kWeldButt;
  weld_.full_penetration = 0;
  // Close to 0 the angle becomes 0, while 60 further down becomes 90.
  weld_.theta = 0.005;
  Build(kWeldPanelRightAngles);
  EXPECT_DOUBLE_EQ(weld_.theta, 0.0);
  weld_.theta = 60.0;
  Build(kWeldPanelRightAngles);
  EXPECT_DOUBLE_EQ(weld_.theta, 90.0);
}

TEST_F(WeldPanel, RestrictedModes) {
  // No kind bits: a fillet weld without a kind choice, and without the angle row.
  weld_.kind = kWeldButt;
  weld_.theta = 60.0;
  Build(kWeldPanelNoLength);
  // The panel corrects the record as well as hiding rows, so a kind, angle or length that can no
  // longer be seen does not stay behind in it.
  EXPECT_EQ(weld_.kind, kWeldFillet);
  EXPECT_DOUBLE_EQ(weld_.theta, 90.0);
  EXPECT_DOUBLE_EQ(weld_.l_w, 0.0);
  EXPECT_EQ(weld_.full_length, 1);
  EXPECT_TRUE(Items(kViewRadioButton).empty());
  EXPECT_EQ(Field_Of(&weld_.theta), nullptr);
  // Partially penetrated butt welds only: the text replaces the penetration choice.
  Set_Weld_Defaults(&weld_);
  weld_.kind = kWeldButt;
  weld_.full_penetration = 1;
  const int y = Build(kWeldPanelPartialButt | kWeldPanelButtChoice);
  EXPECT_EQ(weld_.full_penetration, 0);
  EXPECT_TRUE(Has_Text(", nicht durchgeschweißt"_cp));
  // 30 + 2 * 18 + 2 * 22 = 110.
  EXPECT_EQ(y, kTop + 2 * kRadio + 2 * kRow);  // throat and angle
  // A stored slot weld shows only its throat.
  weld_.kind = kWeldSlot;
  // One row is left, so y ends at 30 + 22 = 52, and the single number field below confirms it.
  EXPECT_EQ(Build(kWeldPanelButtChoice), kTop + kRow);
  EXPECT_NE(Field_Of(&weld_.a), nullptr);
  EXPECT_EQ(Items(kViewNumberField).size(), 1u);
}

TEST_F(WeldPanel, CompactLayoutHasNoLabelBeforeTheThroat) {
  Build(-1);
  EXPECT_FALSE(Has_Text("wirksame Nahtdicke"));
  // With no label in front, the throat field moves to the panel's left edge.
  EXPECT_EQ(Field_Of(&weld_.a)->x1, kX);
}

TEST_F(WeldPanel, DisabledPanelOnlyShowsItsRows) {
  Build(0, 0);
  for (const ViewItem* i : Items()) {
    // Items without an enable cell are passed over; the pointer has to be tested before it is
    // read.
    if (i->enable) {
      EXPECT_EQ(*i->enable, 0);
    }
    // Texts cannot be edited anyway, so a disabled panel shows its state in their grey colour.
    if (i->kind == kViewText) {
      EXPECT_EQ(i->colour, Screen_Style.grey_192);
    }
  }
}

}  // namespace
