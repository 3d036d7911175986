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

// A white headless screen of 640 x 480.
void Open_White_Screen() {
  setenv("DATA", DETAILS_ENV_DIR, 1);
  std::string error;
  ASSERT_TRUE(Use_Headless_Screen(640, 480, "", &error)) << error;
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  pxFgc(WHITE_CI);
  pxRect(0, 0, 639, 479);
}

TEST(BusyAnimation, DrawsCentredFramesAndPutsTheScreenBack) {
  Open_White_Screen();
  _Set_Busy_Animation_Times(0, 100);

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

// A stop wakes the thread: it neither waits for the next frame nor for the start delay, and
// work that ends within the delay leaves the screen untouched.
TEST(BusyAnimation, StopReturnsAtOnceAndShortWorkDrawsNothing) {
  struct Case {
    int start_delay_ms, frame_ms;
    bool drawn;  // a frame is on the screen before the stop
  };
  for (const Case& c : {Case{0, 10000, true}, Case{10000, 100, false}}) {
    SCOPED_TRACE(c.start_delay_ms);
    Open_White_Screen();
    _Set_Busy_Animation_Times(c.start_delay_ms, c.frame_ms);
    Start_Busy_Animation(100, 100);
    const auto started = std::chrono::steady_clock::now();
    if (c.drawn)
      while (Changed_Pixels(0, 0, 639, 479) == 0 &&
             std::chrono::steady_clock::now() - started < std::chrono::seconds(5))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(Changed_Pixels(0, 0, 639, 479) > 0, c.drawn);
    const auto stop = std::chrono::steady_clock::now();
    Stop_Busy_Animation();
    EXPECT_LT(std::chrono::steady_clock::now() - stop, std::chrono::milliseconds(300));
    EXPECT_EQ(Changed_Pixels(0, 0, 639, 479), 0);
    Exit_Grafik_Mode();
  }
  _Set_Busy_Animation_Times(250, 100);
}

}  // namespace
