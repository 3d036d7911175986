// The five button icons of the table editor, drawn as letter pictures over a small palette and
// turned into icon images once.
#include <cstdint>
#include <vector>

#include "base/widgets/table_editor_internal.h"
#include "platform/zizuviverav/screen_images.h"

namespace {

struct PaletteEntry {
  char letter;
  std::uint32_t rgb;
};

constexpr bool Rows_Have_Width(const char* const* rows, int height, int width) {
  for (int r = 0; r < height; ++r) {
    int n = 0;
    while (rows[r][n] != '\0') ++n;
    if (n != width) return false;
  }
  return true;
}

// Waste bin: black outline, lid and handle, white ribs, the body from yellow to brown.
constexpr PaletteEntry kDeletePalette[] = {
    {'K', 0x000000}, {'W', 0xFFFFFF}, {'Y', 0xFFFF00}, {'O', 0xEFC300}, {'B', 0xE0A040}};
constexpr const char* kDeleteRows[] = {
    "....KKKKK....",
    "....K...K....",
    "KKKKKKKKKKKKK",
    "KWWWWWWWWWWWK",
    "KKKKKKKKKKKKK",
    ".KYWYOWOBWBK.",
    ".KYWYOWOBWBK.",
    ".KYWYOWOBWBK.",
    ".KYWYOWOBWBK.",
    ".KYWYOWOBWBK.",
    ".KYWYOWOBWBK.",
    ".KYWYOWOBWBK.",
    ".KYWYOWOBWBK.",
    ".KYWYOWOBWBK.",
    ".KYWYOWOBWBK.",
    ".KKKKKKKKKKK.",
};
static_assert(Rows_Have_Width(kDeleteRows, 16, 13));

// Two table rows, the upper black and grey, the lower red and pink, a blue arrow between them.
constexpr PaletteEntry kDuplicatePalette[] = {{'K', 0x000000}, {'W', 0xFFFFFF}, {'U', 0x0000FF},
                                              {'P', 0xFF8A8A}, {'G', 0xBBBBBB}, {'R', 0xFF0000}};
constexpr const char* kDuplicateRows[] = {
    "KKKKKKKKKKK......",
    "KGGGGGGGGGK......",
    "KGWWWWWWWGK..U...",
    "KGGGGGGGGGK..U...",
    "KKKKKKKKKKK..U...",
    ".............U...",
    ".............U...",
    "...........UUUUU.",
    "............UUU..",
    ".............U...",
    "RRRRRRRRRRRRRRRRR",
    "RPPPPPPPPPPPPPPPR",
    "RPWWWWWWWWWWWWWPR",
    "RPPPPPPPPPPPPPPPR",
    "RRRRRRRRRRRRRRRRR",
    ".................",
};
static_assert(Rows_Have_Width(kDuplicateRows, 16, 17));

// The same two rows in pale greys, linked by a crossed blue-green pattern.
constexpr PaletteEntry kDuplicateOffPalette[] = {
    {'A', 0xD0D0D0}, {'B', 0xF0F0F0}, {'C', 0x40A0C0}, {'D', 0x80C0C0}, {'E', 0xB0B0B0}};
constexpr const char* kDuplicateOffRows[] = {
    "EEEEEEEEEEE......",
    "EAAAAAAAAAE......",
    "EABBBBBBBAE......",
    "EAAAAAAAAAE......",
    "EEEEEEEEEEE......",
    "...........C...C.",
    "............D.D..",
    ".............C...",
    "............D.D..",
    "...........C...C.",
    "EEEEEEEEEEEEEEEEE",
    "EAAAAAAAAAAAAAAAE",
    "EABBBBBBBBBBBBBAE",
    "EAAAAAAAAAAAAAAAE",
    "EEEEEEEEEEEEEEEEE",
    ".................",
};
static_assert(Rows_Have_Width(kDuplicateOffRows, 16, 17));

// A red-framed white box with "neu" in red and a black arrow pointing into it from the right.
constexpr PaletteEntry kAppendPalette[] = {{'K', 0x000000}, {'W', 0xFFFFFF}, {'R', 0xFF0000}};
constexpr const char* kAppendRows[] = {
    "...................................",
    "...................................",
    "RRRRRRRRRRRRRRRRRRRRRRR............",
    "RWWWWWWWWWWWWWWWWWWWWWR............",
    "RWWWWWWWWWWWWWWWWWWWWWR....K.......",
    "RWWWWRRRWWWRRWWWRWWRWWR...KK.......",
    "RWWWWRWWRWRWWRWWRWWRWWR..KKK.......",
    "RWWWWRWWRWRRRRWWRWWRWWR.KKKKKKKKKKK",
    "RWWWWRWWRWRWWWWWRWWRWWR.KKKKKKKKKKK",
    "RWWWWRWWRWWRRRWWWRRRWWR..KKK.......",
    "RWWWWWWWWWWWWWWWWWWWWWR...KK.......",
    "RWWWWWWWWWWWWWWWWWWWWWR....K.......",
    "RWWWWWWWWWWWWWWWWWWWWWR............",
    "RRRRRRRRRRRRRRRRRRRRRRR............",
    "...................................",
    "...................................",
};
static_assert(Rows_Have_Width(kAppendRows, 16, 35));

// A cyan triangle pointing down with a teal shadow beside a black-framed list of beige rows, one
// of them blue.
constexpr PaletteEntry kColumnPalette[] = {{'K', 0x000000}, {'W', 0xFFFFFF}, {'U', 0x0000FF},
                                           {'T', 0x008080}, {'G', 0x808080}, {'E', 0xC8C8AA},
                                           {'C', 0x00A0C0}};
constexpr const char* kColumnRows[] = {
    "...............KKKKKKKKKKKK",
    "...............KEEEEEEEEEEK",
    "...............KGGGGGGGGGGK",
    "...............KEEEEEEEEEEK",
    "...............KGGGGGGGGGGK",
    ".CCCCCCCCCC....KEEEEEEEEEEK",
    "..CCCCCCCCT....KUUUUUUUUUUK",
    "...CCCCCCT.....KWWWWWWWWWWK",
    "....CCCCT......KEEEEEEEEEEK",
    ".....CCT.......KGGGGGGGGGGK",
    "......T........KEEEEEEEEEEK",
    "...............KGGGGGGGGGGK",
    "...............KEEEEEEEEEEK",
    "...............KGGGGGGGGGGK",
    "...............KEEEEEEEEEEK",
    "...............KKKKKKKKKKKK",
};
static_assert(Rows_Have_Width(kColumnRows, 16, 27));

struct Icon {
  std::vector<std::uint32_t> pixels;
  TreeViewImage image{};
};

template <std::size_t N, std::size_t P>
void Make(Icon& icon, const char* const (&rows)[N], int width, const PaletteEntry (&palette)[P]) {
  icon.pixels.assign(N * static_cast<std::size_t>(width), kTransparentPixel);
  for (std::size_t r = 0; r < N; ++r)
    for (int c = 0; c < width; ++c)
      for (const PaletteEntry& p : palette)
        if (rows[r][c] == p.letter) icon.pixels[r * static_cast<std::size_t>(width) + c] = p.rgb;
  icon.image = TreeViewImage{width, static_cast<int>(N), icon.pixels.data()};
}

}  // namespace

namespace table_detail {

const TableIcons& Icons() {
  static Icon delete_row, duplicate_row, duplicate_off, append_row, column_menu;
  static const TableIcons icons = [] {
    Make(delete_row, kDeleteRows, 13, kDeletePalette);
    Make(duplicate_row, kDuplicateRows, 17, kDuplicatePalette);
    Make(duplicate_off, kDuplicateOffRows, 17, kDuplicateOffPalette);
    Make(append_row, kAppendRows, 35, kAppendPalette);
    Make(column_menu, kColumnRows, 27, kColumnPalette);
    return TableIcons{&delete_row.image, &duplicate_row.image, &duplicate_off.image,
                      &append_row.image, &column_menu.image};
  }();
  return icons;
}

}  // namespace table_detail
