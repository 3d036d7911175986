#include "base/envlib/stopwatch.h"

#include "base/envlib/console_output.h"

#include <ctime>

namespace {

constexpr int kStopwatches = 100;

const void* owner_in_force = nullptr;
int first_start = 1;
std::clock_t start_clocks[kStopwatches];
std::clock_t stop_clocks[kStopwatches];

bool Usable(int index) { return owner_in_force && index >= 0 && index < kStopwatches; }

}  // namespace

int Enable_Stopwatches(const void* owner) {
  int written = 0;
  if (owner) {
    written = Console_Printf("\n>> Rechenzeitmessung aktiviert\n");
  } else if (owner_in_force) {
    written = Console_Printf("\n>> Rechenzeitmessung deaktiviert\n");
  }
  owner_in_force = owner;
  return written;
}

void Start_Stopwatch(int index) {
  if (!Usable(index)) return;
  if (first_start) {
    for (std::clock_t& clock : start_clocks) clock = 0;
    first_start = 0;
  }
  start_clocks[index] = std::clock();
}

void Stop_Stopwatch(int index, const char* label) {
  if (!Usable(index)) return;
  stop_clocks[index] = std::clock();
  const double seconds =
      static_cast<double>(stop_clocks[index] - start_clocks[index]) / CLOCKS_PER_SEC;
  if (label)
    Console_Printf(">> Rechenzeit %2d: %10.2f sec (%s)\n", index, seconds, label);
  else
    Console_Printf(">> Rechenzeit %2d: %10.2f sec\n", index, seconds);
}
