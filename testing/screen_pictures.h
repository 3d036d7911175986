// Pictures of the screen that a headless script wrote (its "png" command), read back by the
// tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

// The pixel of a PNG file as 0xRRGGBB, or 1 when it cannot be read.
std::uint32_t Png_Pixel(const std::string& path, int x, int y);

// The pixels of a PNG file as 0xRRGGBB, row by row; false when it cannot be read.
bool Png_Pixels(const std::string& path, int* width, int* height, std::vector<std::uint32_t>* rgb);

// The share (0 to 1) of the pixels outside the rectangle (corners inclusive) in which the PNG
// file differs from the screen as it is now; -1 when the file cannot be read or differs in size.
double Png_Difference_Outside(const std::string& path, int x1, int y1, int x2, int y2);

}  // namespace testing_support
