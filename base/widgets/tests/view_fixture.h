// A headless page for the widget tests: a full-screen sheet with one scroll view (vertical
// slider) at (20, 20)-(620, 460) under an escape area that reports mouse moves.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/widgets/scroll_view.h"
#include "base/widgets/scroll_view_edit.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"
#include "platform/zuzivazevu/prop_sheet.h"

class ViewPage : public ::testing::Test {
 protected:
  static constexpr int kEscapeId = 100;

  // Opens the screen with the script; the view's screen origin is (20, 20).
  void Open(const std::string& script, bool horizontal_slider = false) {
    std::string error;
    ASSERT_TRUE(Use_Headless_Screen(640, 480, script, &error)) << error;
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_Prop_Sheets();
    Init_RFont();
    Set_MouseWheel_Activity(1);
    Read_Scroll_View_Short_Keys();
    Define_Prop_Sheet(0, 0, 639, 479, 0, 0, "", 20, 1);
    const int escape = Add_Escape_Area_to_PS(20, 20, 620, 460, 1, kEscapeId);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    view_ = Create_Scroll_View(20, 20, 620, 460, horizontal_slider ? 1 : 0, 1);
    ASSERT_EQ(view_, 0);
    Activate_Prop_Sheet();
  }

  void TearDown() override {
    Delete_All_Scroll_Views();
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
  }

  // Waits in the sheet editor until it reports the view, then runs one edit step; -1 when the
  // script has ended first.
  int Step() {
    for (;;) {
      const int r = Edit_Prop_Sheet();
      if (r == -1) return -1;
      if (r == kEscapeId) return Edit_Scroll_View(view_);
    }
  }

  ViewItem* Last_Item() { return Scroll_View_Slot(view_)->last_item; }

  int view_ = -1;
};
