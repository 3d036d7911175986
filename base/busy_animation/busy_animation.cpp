#include "base/busy_animation/busy_animation.h"

#include "platform/zuzivazevu/graphics.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int kSize = 84;
constexpr int kFrames = 12;

// Shared with the animation thread; the corner is written before the thread starts.
std::atomic<int> corner_x{0};
std::atomic<int> corner_y{0};
std::atomic<int> running{0};
std::thread animation;
std::mutex control;  // start and stop of the thread

void Animate() {
  const int x = corner_x.load(), y = corner_y.load();
  std::vector<std::uint32_t> saved(
      static_cast<std::size_t>(pxQSvR(x, y, x + kSize - 1, y + kSize - 1)) / 4);
  pxSvRc(x, y, x + kSize - 1, y + kSize - 1, saved.data());
  for (int frame = 0; running.load(); frame = (frame + 1) % kFrames) {
    const int offset = 1 + 85 * frame;
    {
      // One frame in one piece: the program's thread may draw beside this one.
      const ScreenLock lock;
      const int old_mode = pxBuff(-1);
      pxStRc(x, y, x + kSize - 1, y + kSize - 1, saved.data());
      pxSvRc(x, y, x + kSize - 1, y + kSize - 1, saved.data());
      pxDrawPartialTransparentDIB("Anima2.bmp", offset, 1, offset + kSize - 1, kSize, x, y,
                                  x + kSize - 1, y + kSize - 1, 0, 0, 255, 255, 0);
      pxBuff(old_mode);
      pxFlsh();
    }
    // 100 ms to the next frame, looking at the run flag in between.
    for (int slice = 0; slice < 10 && running.load(); ++slice)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  pxStRc(x, y, x + kSize - 1, y + kSize - 1, saved.data());
  pxFlsh();
}

}  // namespace

void Start_Busy_Animation(int x, int y) {
  std::lock_guard<std::mutex> lock(control);
  if (animation.joinable()) return;
  if (x < 0 || y < 0) {
    x = NPIXEL_X / 2 - 41;
    y = NPIXEL_Y / 2 - 41;
  }
  corner_x = x;
  corner_y = y;
  running = 1;
  animation = std::thread(Animate);
}

void Stop_Busy_Animation() {
  std::lock_guard<std::mutex> lock(control);
  if (!animation.joinable()) return;
  running = 0;
  animation.join();
}
