// Heads of graphic blocks and picture records of the print list.
//
// A graphic block starts with "#SHOWGRAFIC", two caption lines, the mode line and the extent of
// the drawing (cm); the graphic records of the graphics writer follow. A picture record (75)
// names a picture file, or carries the file's bytes as hexadecimal digits in the print list.
// Everything is written through the fprintf entry of the stdio table in force.
#pragma once

#include <cstdint>
#include <cstdio>

// Writes one caption line; 0 means failure.
using GraphicCaptionWriter = int (*)(std::FILE* stream, void* user_data);

struct GraphicHead {
  // Non-zero: written as "-999 %d " in front of the mode; bit 0x10000: the second extent line
  // is written before the extent.
  std::uint32_t flags;
  GraphicCaptionWriter first_caption;   // none: "0 0 0"
  GraphicCaptionWriter second_caption;  // none: "0 0 0"
  std::int32_t mode;
  double extent[4];         // "%.6g %.6g %.6g %.6g"
  double extra;             // a line of its own after the extent with mode 3
  double second_extent[4];  // with flag 0x10000
  void* user_data;          // handed to the caption writers
};

inline constexpr std::uint32_t kGraphicSecondExtent = 0x10000;

// No flags, no captions, mode 1, extent 0 10 0 5, extra value 50, second extent 0 0 0 0.
extern const GraphicHead kDefaultGraphicHead;

struct PictureOptions {
  // 0x10 or 0x20: the integer is written; 0x1: the first pair; 0x2, 0x4 or 0x8: the second
  // pair; 0x1000: the picture file's bytes follow and only its extension names it.
  std::uint32_t flags;
  std::int32_t integer;
  double first[2];
  double second[2];
};

inline constexpr std::uint32_t kPictureEmbedded = 0x1000;

// Flags 0, integer 300, first pair 1 1, second pair 10 10.
extern const PictureOptions kDefaultPictureOptions;

// "\n\n#SHOWGRAFIC\n", the two caption lines, "-999 flags " when the flags are not 0, the mode
// line, the second extent line (flag 0x10000), the extent line and, with mode 3, the extra
// value. No head: the default head. 0, or -1 for no print list, a failed write or a caption
// writer that gives 0 (the block is then unfinished and the caller abandons it).
int Qlt_Begin_Graphic_Block(std::FILE* print_list, const GraphicHead* head);

// "0\n\n"; 0 or -1.
int Qlt_Write_Zero_Line(std::FILE* print_list);

// The picture record "75 flags width height" with the optional values of the options (none: the
// defaults), then the path between « and », or with flag 0x1000 only the extension of its file
// name from the last "." on (empty without one), followed by "{", the file's bytes as two
// lower-case hexadecimal digits each, 64 bytes to a line, and "}". 0, or -1 without print list or
// path, when the picture file cannot be opened or read, or at the first failed write.
int Qlt_Write_Picture(std::FILE* print_list, double width, double height, const char* path,
                      const PictureOptions* options);
