// A headless screen for the drawing kit's tests: white, drawing in black, with helpers that read
// pixels back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"

// Gives a test a headless screen whose pixels it can read back. A test calls Open first, which
// selects the headless screen, starts the graphics and the font, and clears to white; TearDown
// shuts the graphics down. The helpers read the screen as it stands, so a second drawing to be
// measured alone needs Clear in between.
class HeadlessScreen : public ::testing::Test {
 protected:
  void Open(int width, int height, const std::string& script = "") {
    std::string error;
    ASSERT_TRUE(Use_Headless_Screen(width, height, script, &error)) << error;
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_RFont();
    Clear();
  }
  void TearDown() override { Exit_Grafik_Mode(); }
  // Leaves the colour at 0, so that drawing after it is black.
  void Clear() {
    pxSBop(0);
    pxSFA(0);
    pxFgc(15);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(0);
  }
  // Any shade but pure white counts as ink.
  static bool Ink(int x, int y) { return Screen_Pixel(x, y) != 0xFFFFFFu; }
  static std::vector<std::uint32_t> Pixels() {
    std::vector<std::uint32_t> all;
    for (int y = 0; y < NPIXEL_Y; ++y)
      for (int x = 0; x < NPIXEL_X; ++x) all.push_back(Screen_Pixel(x, y));
    return all;
  }
  // The leftmost column with ink, -1 for none.
  static int Leftmost_Ink() {
    for (int x = 0; x < NPIXEL_X; ++x)
      for (int y = 0; y < NPIXEL_Y; ++y)
        if (Ink(x, y)) return x;
    return -1;
  }
  static int Ink_Count() {
    int n = 0;
    for (int y = 0; y < NPIXEL_Y; ++y)
      for (int x = 0; x < NPIXEL_X; ++x) n += Ink(x, y) ? 1 : 0;
    return n;
  }
};
