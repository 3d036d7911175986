/*
 * Tests the stack of idle functions and the stopwatches that print their times to standard output.
 * Both keep state between calls, so the first test clears the stack at both ends and the second
 * switches the stopwatches off again.
 */
#include "base/envlib/idle_functions.h"
#include "base/envlib/stopwatch.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// These two are pushed only to be counted.
void First() {}
void Second() {}

TEST(IdleFunctions, StackGrowsAndEmptyPopsStayAtZero) {
  Clear_Idle_Functions();
  Pop_Idle_Function();
  EXPECT_EQ(Idle_Function_Count(), 0);
  for (int i = 0; i < 25; ++i) Push_Idle_Function(i % 2 ? First : Second);
  EXPECT_EQ(Idle_Function_Count(), 25);
  // Suspending and resuming leave the count unchanged.
  Suspend_Idle_Function();
  Resume_Idle_Function();
  EXPECT_EQ(Idle_Function_Count(), 25);
  Pop_Idle_Function();
  EXPECT_EQ(Idle_Function_Count(), 24);
  Clear_Idle_Functions();
  EXPECT_EQ(Idle_Function_Count(), 0);
}

TEST(Stopwatches, WriteOnlyWhileOnAndForValidIndices) {
  testing::internal::CaptureStdout();
  Start_Stopwatch(1);
  Stop_Stopwatch(1, "aus");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

  int owner = 0;
  testing::internal::CaptureStdout();
  Enable_Stopwatches(&owner);
  Start_Stopwatch(3);
  Stop_Stopwatch(3, "Lauf");
  // Index 100 is out of range and prints nothing, whereas a null label below still gives a line.
  Stop_Stopwatch(100, "zu gross");
  Stop_Stopwatch(4, nullptr);
  Enable_Stopwatches(nullptr);
  Enable_Stopwatches(nullptr);  // already off: nothing more
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.find("\n>> Rechenzeitmessung aktiviert\n"), 0u);
  EXPECT_NE(out.find(">> Rechenzeit  3:       0.00 sec (Lauf)\n"), std::string::npos);
  EXPECT_NE(out.find(">> Rechenzeit  4: "), std::string::npos);
  EXPECT_EQ(out.find("zu gross"), std::string::npos);
  // Equal positions from the front and from the back mean that the word does not occur twice.
  EXPECT_EQ(out.find("deaktiviert"), out.rfind("deaktiviert"));
}

}  // namespace
