#include "base/busy_animation/busy_animation.h"

#include "platform/zuzivazevu/graphics.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int kSize = 84;
constexpr int kFrames = 12;

std::thread animation;
std::mutex control;  // start and stop of the thread

// The run flag, shared with the animation thread: the thread waits on it between frames, so that
// a stop wakes it at once.
std::mutex flag_lock;
std::condition_variable flag_changed;
bool running = false;

std::chrono::milliseconds start_delay{250};
std::chrono::milliseconds frame_time{100};

// Waits up to the given time; true when the animation was stopped meanwhile.
bool Stopped_Within(std::chrono::milliseconds time) {
  std::unique_lock<std::mutex> lock(flag_lock);
  return flag_changed.wait_for(lock, time, [] { return !running; });
}

void Animate(int x, int y, std::chrono::milliseconds delay, std::chrono::milliseconds frame_ms) {
  if (Stopped_Within(delay)) return;  // over before it could be seen: nothing drawn
  std::vector<std::uint32_t> saved(
      static_cast<std::size_t>(pxQSvR(x, y, x + kSize - 1, y + kSize - 1)) / 4);
  pxSvRc(x, y, x + kSize - 1, y + kSize - 1, saved.data());
  for (int frame = 0;; frame = (frame + 1) % kFrames) {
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
    if (Stopped_Within(frame_ms)) break;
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
  {
    std::lock_guard<std::mutex> flag(flag_lock);
    running = true;
  }
  animation = std::thread(Animate, x, y, start_delay, frame_time);
}

void Stop_Busy_Animation() {
  std::lock_guard<std::mutex> lock(control);
  if (!animation.joinable()) return;
  {
    std::lock_guard<std::mutex> flag(flag_lock);
    running = false;
  }
  flag_changed.notify_all();
  animation.join();
}

void _Set_Busy_Animation_Times(int start_delay_ms, int frame_ms) {
  std::lock_guard<std::mutex> lock(control);
  start_delay = std::chrono::milliseconds(start_delay_ms);
  frame_time = std::chrono::milliseconds(frame_ms);
}
