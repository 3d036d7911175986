// Message boxes, questions and settings on the headless screen.
#include <gtest/gtest.h>

#include <string>

#include "base/codepage/codepage.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"
#include "platform/zuzivazevu/message_box.h"
#include "platform/zuzivazevu/prop_sheet.h"

namespace {

class ScreenDialogs : public ::testing::Test {
 protected:
  void Open(const std::string& script) {
    std::string error;
    ASSERT_TRUE(Use_Headless_Screen(640, 480, script, &error)) << error;
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_Prop_Sheets();
  }
  void TearDown() override {
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
  }
};

TEST_F(ScreenDialogs, QuestionsTakeTheScriptsAnswersInOrder) {
  Open("answer yes\nanswer no\n");
  const std::uint32_t before = Screen_Pixel(320, 240);
  for (const int expected : {1, 0, 0}) {
    Init_Message();
    Fill_Message("@Aktuelle Bearbeitung abbrechen?"_cp);
    EXPECT_EQ(Answer_is_Yes(1), expected);
  }
  // The third question found no answer: a failure the test can see, answered "no".
  EXPECT_EQ(Headless_Unanswered_Questions(), 1);
  EXPECT_EQ(Screen_Pixel(320, 240), before);  // the box is gone again
}

TEST_F(ScreenDialogs, ScriptSettingsComeBeforeTheSettingsFile) {
  Open("setting UseSheetOkShortKey 1\n");
  char value[21];
  ASSERT_EQ(KVXGetUserString("UseSheetOkShortKey", value, sizeof value), 1);
  EXPECT_STREQ(value, "1");
}

TEST(ScreenDialogsWithoutScreen, QuestionGoesToStandardOutputAsNo) {
  testing::internal::CaptureStdout();
  Init_Message();
  Fill_Message("Weiter?");
  EXPECT_EQ(Answer_is_Yes(1), 0);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Weiter?"), std::string::npos);
}

}  // namespace
