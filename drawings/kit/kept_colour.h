// Inside the screen drawing kit: the drawing colour found at the start of a symbol, set back at
// its end.
#pragma once

#include "platform/zuzivazevu/graphics.h"

class _KeptColour {
 public:
  _KeptColour() { pxQFgc(&colour_); }
  ~_KeptColour() { pxFgc(colour_); }
  _KeptColour(const _KeptColour&) = delete;
  _KeptColour& operator=(const _KeptColour&) = delete;

 private:
  int colour_ = 0;
};
