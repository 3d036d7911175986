// Pictures of the screen that a headless script wrote (its "png" command), read back by the
// tests.
#pragma once

#include <cstdint>
#include <string>

namespace testing_support {

// The pixel of a PNG file as 0xRRGGBB, or 1 when it cannot be read.
std::uint32_t Png_Pixel(const std::string& path, int x, int y);

}  // namespace testing_support
