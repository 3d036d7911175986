// A scroll view on the headless screen for the page builders, and the look-ups of its items.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/widgets/scroll_view.h"
#include "drawings/screen_style.h"
#include "position/position_record.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"
#include "platform/zuzivazevu/prop_sheet.h"

class PageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(Use_Headless_Screen(1000, 900, "", &error)) << error;
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_Prop_Sheets();
    Init_RFont();
    Init_Screen_Colours();
    Define_Prop_Sheet(0, 0, 999, 899, 0, 0, "", 20, 1);
    Add_Escape_Area_to_PS(10, 10, 990, 890, 1, 100);
    view_ = Create_Scroll_View(10, 10, 990, 890, 0, 1);
    ASSERT_GE(view_, 0);
    Activate_Prop_Sheet();
    Results_Current_Flag = 0;
    Application_145_Flag = 0;
  }
  void TearDown() override {
    Delete_All_Scroll_Views();
    Exit_Prop_Sheets();
    if (Grafik_Mode_Active()) Exit_Grafik_Mode();
    Results_Current_Flag = 0;
  }

  // Builds the page anew as the register does; gives the running y.
  template <typename Builder>
  int Build(Builder builder) {
    Clear_Scroll_View(view_);
    Reset_Field_Enable_Ring();
    int y = 40;
    builder(view_, &y);
    Layout_Scroll_View(view_);
    return y;
  }

  std::vector<const ViewItem*> Items(int kind = 0) const {
    std::vector<const ViewItem*> items;
    for (const ViewItem* i = Scroll_View_Slot(view_)->first_item; i; i = i->next)
      if (kind == 0 || i->kind == kind) items.push_back(i);
    return items;
  }
  const ViewItem* With_Text(const char* text) const {
    for (const ViewItem* i : Items())
      if (i->text == text) return i;
    return nullptr;
  }
  const ViewItem* Starting_With(const char* text) const {
    for (const ViewItem* i : Items())
      if (i->text.rfind(text, 0) == 0) return i;
    return nullptr;
  }
  const ViewItem* Bound_To(const double* value) const {
    for (const ViewItem* i : Items(kViewNumberField))
      if (i->number == value) return i;
    return nullptr;
  }
  const ViewItem* Bound_To(const int* value) const {
    for (const ViewItem* i : Items())
      if ((i->kind == kViewCheckBox || i->kind == kViewRadioButton) && i->value == value) return i;
    return nullptr;
  }
  static bool Enabled(const ViewItem* item) { return !item->enable || *item->enable; }

  int view_ = -1;
};
