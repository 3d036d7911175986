#include "base/busy_animation/busy_animation.h"

#include "platform/zuzivazevu/graphics.h"

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int kSize = 84;
constexpr int kFrames = 12;

// The animation thread is started once and waits for work: a start asks for an animation, a stop
// ends it. Work that ends within the start delay never wakes the thread to draw, and its stop
// returns without waiting for the thread; only a stop after the first frame waits until the
// screen area is back.
struct Animation {
  std::mutex lock;
  std::condition_variable changed;   // the request, the corner or the end of the program
  std::condition_variable restored;  // the screen area is back
  bool requested = false;
  bool drawing = false;  // frames are on the screen
  bool quit = false;
  long long generation = 0;  // one more every start
  int x = 0, y = 0;
  std::chrono::milliseconds start_delay{250};
  std::chrono::milliseconds frame_time{100};
  std::thread* worker = nullptr;
  pid_t owner = 0;  // the process that started the thread (a forked child has none)
  std::thread* inherited = nullptr;  // a forked child's record of its parent's thread, kept

  ~Animation() {
    if (worker == nullptr || owner != getpid()) return;
    {
      std::lock_guard<std::mutex> hold(lock);
      quit = true;
    }
    changed.notify_all();
    worker->join();
    delete worker;
  }

  // Whether the animation of the generation is over: stopped, started anew, or the program ends.
  bool Over(long long of) const { return quit || !requested || generation != of; }

  void Draw_Frames(std::unique_lock<std::mutex>& hold, long long of) {
    const int ax = x, ay = y;
    const std::chrono::milliseconds frame_ms = frame_time;
    drawing = true;
    hold.unlock();
    std::vector<std::uint32_t> saved(
        static_cast<std::size_t>(pxQSvR(ax, ay, ax + kSize - 1, ay + kSize - 1)) / 4);
    pxSvRc(ax, ay, ax + kSize - 1, ay + kSize - 1, saved.data());
    for (int frame = 0;; frame = (frame + 1) % kFrames) {
      const int offset = 1 + 85 * frame;
      {
        // One frame in one piece: the program's thread may draw beside this one.
        const ScreenLock screen;
        const int old_mode = pxBuff(-1);
        pxStRc(ax, ay, ax + kSize - 1, ay + kSize - 1, saved.data());
        pxSvRc(ax, ay, ax + kSize - 1, ay + kSize - 1, saved.data());
        pxDrawPartialTransparentDIB("Anima2.bmp", offset, 1, offset + kSize - 1, kSize, ax, ay,
                                    ax + kSize - 1, ay + kSize - 1, 0, 0, 255, 255, 0);
        pxBuff(old_mode);
        pxFlsh();
      }
      hold.lock();
      if (changed.wait_for(hold, frame_ms, [&] { return Over(of); })) break;
      hold.unlock();
    }
    hold.unlock();
    pxStRc(ax, ay, ax + kSize - 1, ay + kSize - 1, saved.data());
    pxFlsh();
    hold.lock();
    drawing = false;
    restored.notify_all();
  }

  void Run() {
    std::unique_lock<std::mutex> hold(lock);
    while (true) {
      changed.wait(hold, [&] { return quit || requested; });
      if (quit) return;
      const long long of = generation;
      // Over before it could be seen: nothing drawn.
      if (changed.wait_for(hold, start_delay, [&] { return Over(of); })) continue;
      Draw_Frames(hold, of);
    }
  }
};

Animation& The_Animation() {
  static Animation animation;
  return animation;
}

}  // namespace

void Start_Busy_Animation(int x, int y) {
  Animation& a = The_Animation();
  {
    std::lock_guard<std::mutex> hold(a.lock);
    if (a.requested) return;
    if (x < 0 || y < 0) {
      x = NPIXEL_X / 2 - 41;
      y = NPIXEL_Y / 2 - 41;
    }
    a.x = x;
    a.y = y;
    a.requested = true;
    ++a.generation;
    if (a.worker == nullptr || a.owner != getpid()) {
      a.owner = getpid();
      a.inherited = a.worker;
      a.worker = new std::thread([&a] { a.Run(); });
    }
  }
  a.changed.notify_all();
}

void Stop_Busy_Animation() {
  Animation& a = The_Animation();
  std::unique_lock<std::mutex> hold(a.lock);
  if (!a.requested) return;
  a.requested = false;
  a.changed.notify_all();
  a.restored.wait(hold, [&] { return !a.drawing; });
}

void _Set_Busy_Animation_Times(int start_delay_ms, int frame_ms) {
  Animation& a = The_Animation();
  std::lock_guard<std::mutex> hold(a.lock);
  a.start_delay = std::chrono::milliseconds(start_delay_ms);
  a.frame_time = std::chrono::milliseconds(frame_ms);
}
