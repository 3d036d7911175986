// Distributions of values over a height (a stress distribution over the depth of a section) in
// a frame of the open graphic block: a filled area against the zero line, a thick zero line, a
// value axis along the top with ticks and labels whose step follows the value range, a vertical
// value label beside the zero line and a title below. Heights run upward from y1 to y2, values
// from left to right; text height th in page cm.
#pragma once

// 1 when drawn; 0 (nothing written) for fewer than 2 or more than 100 values, a height spread
// below 0.1 or a frame below 0.1 wide or high. When all values are equal the first and the
// last value of the caller's array become 0, so that the area closes on the zero line.
int Plot_Distribution(double x1, double y1, double x2, double y2, const double* heights,
                      double* values, int count, const char* label, const char* title, double th);
// The same with the values spread evenly over the frame's height; the first and last height
// only have to differ by 0.1.
int Plot_Distribution_Even(double x1, double y1, double x2, double y2, double first_height,
                           double last_height, double* values, int count, const char* label,
                           const char* title, double th);
