// The single-precision numbers of the profile files: IEEE 754, little-endian. Not part of the
// folder's surface.
#pragma once

#include <cstdint>
#include <cstring>

inline float _Little_Endian_Float(const unsigned char* p) {
  const std::uint32_t bits = static_cast<std::uint32_t>(p[0]) |
                             (static_cast<std::uint32_t>(p[1]) << 8) |
                             (static_cast<std::uint32_t>(p[2]) << 16) |
                             (static_cast<std::uint32_t>(p[3]) << 24);
  float value = 0.0f;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}
