// Bitmap files: Windows BMP pictures of the environment folder, read once and kept.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "codepage/codepage.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/input_files.h"
#include "platform/zuzivazevu/output_files.h"
#include "platform/zuzivazevu/screen_state.h"
#include "platform/zuzivazevu/terminal_text.h"

namespace {

struct Picture {
  bool ok = false;
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, top row first
};

std::uint32_t Le32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t Le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// The bytes of a picture file, read as every file of the environment: a regular file of bounded
// size (a device or a FIFO in its place is not read). One that cannot be read is named with its
// reason on standard error, once (the picture is kept as missing).
bool Read_Picture_Bytes(const std::filesystem::path& path, std::vector<unsigned char>& data) {
  std::string bytes;
  if (Read_Disk_Input_File(path.c_str(), &bytes)) {
    data.assign(bytes.begin(), bytes.end());
    return true;
  }
  const int reason = errno;
  Terminal_Printf(stderr, "%s %s %s: %s\n", "Das Bild", Utf8_To_Cp850(path.string()).c_str(),
                  "kann nicht gelesen werden", File_Refusal_Text(path.c_str(), reason).c_str());
  return false;
}

// Uncompressed BMP of 8, 24 or 32 bits a pixel.
Picture Read_Bmp(const std::filesystem::path& path) {
  Picture pic;
  std::vector<unsigned char> data;
  if (!Read_Picture_Bytes(path, data)) return pic;
  if (data.size() < 54 || data[0] != 'B' || data[1] != 'M') return pic;
  const std::uint32_t offset = Le32(&data[10]);
  const std::uint32_t header = Le32(&data[14]);
  const auto width = static_cast<std::int32_t>(Le32(&data[18]));
  const auto height = static_cast<std::int32_t>(Le32(&data[22]));
  const int bits = Le16(&data[28]);
  const std::uint32_t compression = Le32(&data[30]);
  if (width <= 0 || width > 16384 || height == 0 || std::abs(height) > 16384) return pic;
  if (compression != 0 || (bits != 8 && bits != 24 && bits != 32)) return pic;
  const int h = std::abs(height);
  const std::size_t row_bytes = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
  if (offset > data.size() || row_bytes * h > data.size() - offset) return pic;
  std::vector<std::uint32_t> palette;
  if (bits == 8) {
    const std::size_t start = 14 + header;
    std::uint32_t colours = Le32(&data[46]);
    if (colours == 0 || colours > 256) colours = 256;
    if (start + colours * 4 > offset) return pic;
    for (std::uint32_t i = 0; i < colours; ++i) {
      const unsigned char* q = &data[start + i * 4];
      palette.push_back((q[2] << 16) | (q[1] << 8) | q[0]);
    }
  }
  pic.width = width;
  pic.height = h;
  pic.pixels.resize(static_cast<std::size_t>(width) * h);
  for (int y = 0; y < h; ++y) {
    const int src_row = height > 0 ? h - 1 - y : y;
    const unsigned char* row = &data[offset + row_bytes * src_row];
    for (int x = 0; x < width; ++x) {
      std::uint32_t rgb;
      if (bits == 8) {
        rgb = row[x] < palette.size() ? palette[row[x]] : 0;
      } else {
        const unsigned char* q = row + x * (bits / 8);
        rgb = (q[2] << 16) | (q[1] << 8) | q[0];
      }
      pic.pixels[static_cast<std::size_t>(y) * width + x] = rgb;
    }
  }
  pic.ok = true;
  return pic;
}

// The program names its pictures with "\" and in any case; the file system is asked for the
// name as given, then in the folders of EXEC and DATA (first in their sub-folder named after the
// application number, which holds the pictures an application draws in its own way, such as the
// register labels of the banner), then without regard to case.
std::filesystem::path Find_File(const std::string& cp850_name) {
  std::string name = On_Disk_Name(cp850_name);
  std::replace(name.begin(), name.end(), '\\', '/');
  std::vector<std::filesystem::path> candidates{name};
  const std::string application = std::to_string(CurOb_Application_Number());
  if (!name.empty() && name[0] != '/')
    for (const char* var : {"EXEC", "DATA"})
      if (const char* dir = std::getenv(var)) {
        candidates.emplace_back(std::filesystem::path(dir) / application / name);
        candidates.emplace_back(std::filesystem::path(dir) / name);
      }
  std::error_code ec;
  for (const auto& c : candidates)
    if (std::filesystem::is_regular_file(c, ec)) return c;
  for (const auto& c : candidates) {
    std::filesystem::path found;
    std::filesystem::path dir = c.parent_path().empty() ? "." : c.parent_path();
    if (!std::filesystem::is_directory(dir, ec)) continue;
    std::string want = c.filename().string();
    std::transform(want.begin(), want.end(), want.begin(), ::tolower);
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
      std::string have = entry.path().filename().string();
      std::transform(have.begin(), have.end(), have.begin(), ::tolower);
      if (have == want) return entry.path();
    }
  }
  return {};
}

const Picture& Load(const char* file) {
  static std::map<std::string, Picture> cache;
  static const Picture none;
  if (!file) return none;
  auto it = cache.find(file);
  if (it != cache.end()) return it->second;
  Picture pic;
  const auto path = Find_File(file);
  if (!path.empty()) pic = Read_Bmp(path);
  return cache.emplace(file, std::move(pic)).first->second;
}

// A picture that cannot be had: a framed box with its name.
void Missing(const char* file, int x1, int y1, int x2, int y2) {
  int colour = 0;
  pxQFgc(&colour);
  screen::Filled_Framed_Box(x1, y1, x2, y2, Nearest_RGB_Color(255, 255, 255));
  const std::string name = file ? file : "";
  pxBTxt(x1, y1, x2, y2, name.c_str(), static_cast<int>(name.size()), 210);
  pxFgc(colour);
}

void Blit(const char* file, int sx1, int sy1, int sx2, int sy2, int x1, int y1, int x2, int y2,
          int red, int green, int blue) {
  screen::State& s = screen::Screen();
  if (!s.open) return;
  const Picture& pic = Load(file);
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (!pic.ok) {
    Missing(file, x1, y1, x2, y2);
    return;
  }
  // An open source corner (-1) takes the destination's size: the picture is copied unscaled
  // from the source origin; an explicit source rectangle of another size is scaled.
  if (sx1 < 0) sx1 = 0;
  if (sy1 < 0) sy1 = 0;
  if (sx2 < 0) sx2 = sx1 + (x2 - x1);
  if (sy2 < 0) sy2 = sy1 + (y2 - y1);
  if (sx1 > sx2) std::swap(sx1, sx2);
  if (sy1 > sy2) std::swap(sy1, sy2);
  const bool keyed = red >= 0 && green >= 0 && blue >= 0;
  const std::uint32_t key = keyed ? ((red & 0xFF) << 16) | ((green & 0xFF) << 8) | (blue & 0xFF) : 0;
  const int sw = sx2 - sx1 + 1, sh = sy2 - sy1 + 1;
  const int dw = x2 - x1 + 1, dh = y2 - y1 + 1;
  const int op = s.op;
  s.op = 0;
  screen::Flush_Cairo();
  // Only the destination pixels within the clip and the framebuffer are visited; each row is
  // written straight into the framebuffer, the source column of each pixel worked out once.
  // The offsets from the destination's corner that lie within the destination, the clip and the
  // framebuffer along one axis.
  const auto offsets = [](long long corner, long long size, long long clip_1, long long clip_2,
                          long long screen_size) {
    return std::pair<long long, long long>{std::max({0LL, clip_1 - corner, -corner}),
                                           std::min({size - 1, clip_2 - corner, screen_size - 1 - corner})};
  };
  const auto [first_x, last_x] = offsets(x1, dw, s.clip.x1, s.clip.x2, s.width);
  const auto [first_y, last_y] = offsets(y1, dh, s.clip.y1, s.clip.y2, s.height);
  if (first_x <= last_x && first_y <= last_y) {
    std::vector<int> columns(static_cast<std::size_t>(last_x - first_x + 1));
    for (long long x = first_x; x <= last_x; ++x)
      columns[static_cast<std::size_t>(x - first_x)] = sx1 + static_cast<int>(x * sw / dw);
    for (long long y = first_y; y <= last_y; ++y) {
      const int py = sy1 + static_cast<int>(y * sh / dh);
      if (py < 0 || py >= pic.height) continue;
      const std::uint32_t* const source = pic.pixels.data() + static_cast<std::size_t>(py) * pic.width;
      std::uint32_t* const row = s.pixels + static_cast<std::size_t>(y1 + y) * s.stride + (x1 + first_x);
      for (std::size_t i = 0; i < columns.size(); ++i) {
        const int px = columns[i];
        if (px < 0 || px >= pic.width) continue;
        const std::uint32_t rgb = source[px];
        if (keyed && rgb == key) continue;
        row[i] = rgb;
      }
    }
  }
  s.op = op;
  screen::Mark_Dirty();
}

}  // namespace

void pxDrawDIB(const char* file, int x1, int y1, int x2, int y2) {
  const ScreenLock screen_lock;
  Blit(file, -1, -1, -1, -1, x1, y1, x2, y2, -1, -1, -1);
}

void pxDrawTransparentDIB(const char* file, int x1, int y1, int x2, int y2, int mode, int flags,
                          int red, int green, int blue) {
  const ScreenLock screen_lock;
  (void)mode;
  (void)flags;
  Blit(file, -1, -1, -1, -1, x1, y1, x2, y2, red, green, blue);
}

void pxDrawPartialTransparentDIB(const char* file, int sx1, int sy1, int sx2, int sy2, int x1,
                                 int y1, int x2, int y2, int mode, int flags, int red, int green,
                                 int blue) {
  const ScreenLock screen_lock;
  (void)mode;
  (void)flags;
  Blit(file, sx1, sy1, sx2, sy2, x1, y1, x2, y2, red, green, blue);
}
