// Screen pixels of model coordinates: the one checked conversion of the drawing kits. A model
// value scaled to pixels may be of any size or not a number (a damaged position, a fuzzed
// picture); it is held within a range far outside every screen instead of being converted
// beyond int, and a value that is not a number draws nothing.
#pragma once

// Far beyond any screen (the framebuffer has at most 8192 pixels a side), yet small enough that
// sums and differences of a few such pixels stay within int.
inline constexpr int kPixelLimit = 1 << 22;

// The integer part of a pixel value (the caller rounds first where it rounds) held within
// -kPixelLimit .. kPixelLimit. False, with 0 in *pixel, for a value that is not a number: the
// caller leaves out what it would have drawn from it.
bool Checked_Pixel(double v, int* pixel);
// The same for a caller that has left out values that are not numbers before: such a value
// gives 0.
int Held_Pixel(double v);
