// The fastener panel built into a scroll view of the headless screen, and its unit conversions.
#include <gtest/gtest.h>

#include <string>

#include "base/widgets/tests/view_fixture.h"
#include "connections/fastener.h"
#include "drawings/screen_style.h"
#include "gui/register_panels.h"

namespace {

class FastenerPanel : public ViewPage {
 protected:
  void SetUp() override {
    Open("");
    Init_Screen_Colours();
    Reset_Field_Enable_Ring();
    Reset_Fastener_Panel_Lists();
    Set_Fastener_Panel_Index(0);
    Init_Fastener(&f_);
    f_.size_index = 6;  // M20
  }
  void Build(int mode, int preload_switch) {
    Clear_Scroll_View(view_);
    Set_Fastener_Panel_Index(0);
    int y = 30;
    Add_Fastener_Panel(&f_, view_, 10, &y, 22, 18, 600, 1, mode, preload_switch);
    EXPECT_GE(y, 30);
  }
  const ViewItem* Item(const std::string& text) const {
    for (const ViewItem* i = Scroll_View_Slot(view_)->first_item; i; i = i->next)
      if (i->text == text) return i;
    return nullptr;
  }
  bool Shows(const std::string& text) const {
    for (const ViewItem* i = Scroll_View_Slot(view_)->first_item; i; i = i->next)
      if (i->text == text) return true;
    return false;
  }
  // The list of the kinds (four entries).
  const ViewItem* Kind_List() const {
    for (const ViewItem* i = Scroll_View_Slot(view_)->first_item; i; i = i->next)
      if (i->kind == kViewOptionList && i->count == 4) return i;
    return nullptr;
  }
  Fastener f_;
};

TEST_F(FastenerPanel, UnitsOfAreasPreloadAndSlots) {
  f_.own_size = 1;
  f_.d = 20;
  f_.area = 245;
  f_.stress_area = 245;
  f_.preload = 100000;
  f_.kind_of_hole = 2;  // slotted
  f_.large_clearance = 10;
  Fastener_To_Panel_Units(&f_);
  EXPECT_DOUBLE_EQ(f_.area, 2.45);
  EXPECT_DOUBLE_EQ(f_.stress_area, 2.45);
  EXPECT_DOUBLE_EQ(f_.preload, 100);
  f_.large_clearance = 0;  // the panel edits the slot length, 30 mm
  Fastener_From_Panel_Units(&f_);
  EXPECT_DOUBLE_EQ(f_.stress_area, 245);
  EXPECT_DOUBLE_EQ(f_.preload, 100000);
  EXPECT_DOUBLE_EQ(f_.large_clearance, 10);
}

TEST_F(FastenerPanel, CranePageModeDecidesTheLargeWidthByTheClass) {
  const int kCraneMode = 134;
  struct Case {
    int class_index;
    bool note, large;
  } cases[] = {{0, false, false}, {6, true, true}};
  for (const Case& c : cases) {
    f_.class_index = c.class_index;
    f_.large_width_across_flats = c.large ? 0 : 1;
    Build(kCraneMode, 0);
    EXPECT_EQ(Shows("FK 8.8 oder 10.9: HV-Schraube"), c.note) << c.class_index;
    EXPECT_FALSE(Shows("nicht vorgespannt"));
    EXPECT_FALSE(Shows("Verbindungsmittel"));  // the kind is fixed
    EXPECT_EQ(f_.large_width_across_flats, c.large ? 1 : 0) << c.class_index;
    // The note has a line of its own below the class row (row step 22, small step 18).
    if (c.note) {
      const ViewItem* note = Item("FK 8.8 oder 10.9: HV-Schraube");
      const ViewItem* row = Item("Festigkeitsklasse");
      ASSERT_NE(note, nullptr);
      ASSERT_NE(row, nullptr);
      EXPECT_GE(note->y1, row->y1 + 18) << "the note runs into the class row";
    }
  }
}

TEST_F(FastenerPanel, OwnTensileStrengthAbove700IsHighStrength) {
  f_.own_strength = 1;
  f_.f_yb = 500;
  for (double f_ub : {700.0, 701.0}) {
    f_.f_ub = f_ub;
    Build(134, 0);
    EXPECT_EQ(f_.large_width_across_flats, f_ub > 700.5 ? 1 : 0) << f_ub;
  }
}

TEST_F(FastenerPanel, PreloadableModeRaisesClassAndOwnStrengths) {
  f_.class_index = 0;  // 4.6
  Build(0x08, 1);
  EXPECT_EQ(f_.class_index, 5);  // 8.8
  EXPECT_EQ(f_.large_width_across_flats, 1);
  f_.own_strength = 1;
  f_.f_yb = 240;
  f_.f_ub = 400;
  Build(0x08, 1);
  EXPECT_DOUBLE_EQ(f_.f_yb, 640);
  EXPECT_DOUBLE_EQ(f_.f_ub, 800);
}

TEST_F(FastenerPanel, AnAnchorBoltIsShownAsABoltAndKeepsItsKind) {
  f_.kind = kFastenerAnchorBolt;
  Build(0, 1);
  EXPECT_TRUE(Shows("Verbindungsmittel"));
  ASSERT_NE(Kind_List(), nullptr);
  EXPECT_EQ(*Kind_List()->value, 0);
  EXPECT_EQ(f_.kind, kFastenerAnchorBolt);
  Build(0, 1);
  EXPECT_EQ(f_.kind, kFastenerAnchorBolt);
  *Kind_List()->value = kFastenerRivet;  // the user picks the rivet
  Build(0, 1);
  EXPECT_EQ(f_.kind, kFastenerRivet);
  EXPECT_TRUE(Shows("Nietwerkstoff"));
}

TEST_F(FastenerPanel, PanelsBeyondTheCellsReadTheirRecords) {
  Fastener many[201];
  for (Fastener& f : many) {
    Init_Fastener(&f);
    f.size_index = 4;
  }
  many[200].size_index = 9;
  Clear_Scroll_View(view_);
  Set_Fastener_Panel_Index(0);
  int y = 10;
  for (Fastener& f : many) Add_Fastener_Panel(&f, view_, 10, &y, 22, 18, 600, 1, 134, 0);
  const ViewItem* last = nullptr;
  for (const ViewItem* i = Scroll_View_Slot(view_)->first_item; i; i = i->next)
    if (i->kind == kViewOptionList && i->count == 12) last = i;
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->value, &many[200].size_index);
  EXPECT_EQ(*last->value, 9);
}

}  // namespace
