// Pictures for the tests: a 24-bit Windows BMP written from a function of the pixel, as the
// environment ships its pictures.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// Writes width x height pixels, pixel (x, y) (y = 0 the top row) as 0xRRGGBB; false on failure.
inline bool Write_Bmp_24(const std::string& path, int width, int height,
                         const std::function<std::uint32_t(int x, int y)>& pixel) {
  const int row_bytes = (width * 3 + 3) / 4 * 4;
  std::vector<unsigned char> b(54 + static_cast<std::size_t>(row_bytes) * height, 0);
  auto put = [&](int at, unsigned v) {
    for (int i = 0; i < 4; ++i) b[static_cast<std::size_t>(at + i)] = static_cast<unsigned char>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put(2, static_cast<unsigned>(b.size()));
  put(10, 54);
  put(14, 40);
  put(18, static_cast<unsigned>(width));
  put(22, static_cast<unsigned>(height));
  b[26] = 1;
  b[28] = 24;
  for (int y = 0; y < height; ++y)  // bottom row first
    for (int x = 0; x < width; ++x) {
      const std::uint32_t rgb = pixel(x, height - 1 - y);
      unsigned char* p = &b[54 + static_cast<std::size_t>(y) * row_bytes + static_cast<std::size_t>(x) * 3];
      p[0] = static_cast<unsigned char>(rgb);
      p[1] = static_cast<unsigned char>(rgb >> 8);
      p[2] = static_cast<unsigned char>(rgb >> 16);
    }
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool written = std::fwrite(b.data(), 1, b.size(), f) == b.size();
  return std::fclose(f) == 0 && written;
}

}  // namespace testing_support
