#include "base/busy_animation/busy_animation.h"

#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

int Changed_Pixels(int x1, int y1, int x2, int y2) {
  int changed = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) changed += Screen_Pixel(x, y) != 0xFFFFFF;
  return changed;
}

TEST(BusyAnimation, DrawsCentredFramesAndPutsTheScreenBack) {
  setenv("DATA", DETAILS_ENV_DIR, 1);
  std::string error;
  ASSERT_TRUE(Use_Headless_Screen(640, 480, "", &error)) << error;
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  pxFgc(WHITE_CI);
  pxRect(0, 0, 639, 479);

  Start_Busy_Animation(-1, 100);  // a negative coordinate centres the area
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  Stop_Busy_Animation();
  Start_Busy_Animation(-1, 100);
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  const int inside = Changed_Pixels(320 - 41, 240 - 41, 320 + 42, 240 + 42);
  const int outside = Changed_Pixels(0, 0, 639, 479) - inside;
  Stop_Busy_Animation();
  EXPECT_GT(inside, 100);
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(Changed_Pixels(0, 0, 639, 479), 0);  // the area is back when the stop returns

  const auto start = std::chrono::steady_clock::now();
  Stop_Busy_Animation();  // not running: nothing to wait for
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
  Exit_Grafik_Mode();
}

}  // namespace
