// A kit page on the headless screen: a sheet with one scroll view at (20, 20)-(620, 460), whose
// items the tests read back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/toollib/screen_utilities.h"
#include "base/widgets/scroll_view.h"
#include "dialogkit/dialog_levels.h"
#include "dialogkit/kit_page.h"
#include "dialogkit/model_drawing.h"
#include "dialogkit/tests/message_recorder.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"
#include "platform/zuzivazevu/prop_sheet.h"

// The headless screen of 640 x 480 with the script, without sheets.
inline void Open_Kit_Screen(const std::string& script) {
  std::string error;
  ASSERT_TRUE(Use_Headless_Screen(640, 480, script, &error)) << error;
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  Init_Prop_Sheets();
  Init_RFont();
}

// Deletes the views and sheets of a test and closes its screen.
inline void Close_Kit_Screen() {
  Kit_Page.view = -1;
  Delete_All_Scroll_Views();
  Exit_Prop_Sheets();
  Exit_Grafik_Mode();
}

class KitView : public ::testing::Test {
 protected:
  void SetUp() override { Open(""); }
  void Open(const std::string& script) {
    Open_Kit_Screen(script);
    Define_Prop_Sheet(0, 0, 639, 479, 0, 0, "", 20, 1);
    view_ = Create_Scroll_View(20, 20, 620, 460, 0, 1);
    ASSERT_GE(view_, 0);
    Set_Model_Transform(0, 0, 0, 1);
    Set_Model_Lines_Visible(1);
    Begin_View_Page(view_);
  }
  void TearDown() override {
    while (View_Areas.count > 0) Release_View_Area();
    Close_Kit_Screen();
  }
  std::vector<const ViewItem*> Items(int kind = 0) const {
    std::vector<const ViewItem*> items;
    for (const ViewItem* i = Scroll_View_Slot(view_)->first_item; i; i = i->next)
      if (kind == 0 || i->kind == kind) items.push_back(i);
    return items;
  }
  const ViewItem* Last() const { return Scroll_View_Slot(view_)->last_item; }
  static int Width(const char* text, int font) { return Get_Text_Pixel_Width_In_Font(text, font); }
  int view_ = -1;
};

// A screen without sheets for tests of whole dialogs: messages recorded, and at the end no dialog
// level and no view area left behind.
class KitDialogTest : public ::testing::Test {
 protected:
  void Open(const std::string& script) {
    Open_Kit_Screen(script);
    Record_Message_Boxes();
  }
  void TearDown() override {
    Stop_Recording_Message_Boxes();
    EXPECT_EQ(Dialog_Stack.depth, 0);
    EXPECT_EQ(View_Areas.count, 0);
    Close_Kit_Screen();
  }
};
