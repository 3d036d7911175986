/*
 * Writes the head of a graphic block, a zero line or a picture record to the print list as text,
 * piece by piece. Null heads and options are replaced by the constant defaults. The first failed
 * write ends the function with -1, and what was written before it stays in the list. An embedded
 * picture is copied in by reading its file byte by byte after the record line.
 */
#include "base/print/graphic_blocks.h"

#include <cstring>
#include <string>

#include "base/envlib/text_stream.h"
#include "base/print/list_output.h"
#include "platform/zuzivazevu/input_files.h"

const GraphicHead kDefaultGraphicHead = {
    0, nullptr, nullptr, 1, {0.0, 10.0, 0.0, 5.0}, 50.0, {0.0, 0.0, 0.0, 0.0}, nullptr};

const PictureOptions kDefaultPictureOptions = {0, 300, {1.0, 1.0}, {10.0, 10.0}};

namespace {

bool Write_Caption(std::FILE* list, GraphicCaptionWriter writer, void* user_data) {
  if (!writer) return List_Printf(list, "0 0 0\n");
  return writer(list, user_data) != 0;
}

// The extension of the path's file name from its last "." on; empty without one.
const char* Extension_Of(const char* path) {
  // The search for the point starts after the last slash, so a point in a directory name does not
  // count: "a.b/plan" gives an empty text, "a.b/plan.png" gives ".png".
  const char* name = std::strrchr(path, '/');
  name = name ? name + 1 : path;
  const char* point = std::strrchr(name, '.');
  return point ? point : "";
}

// The picture is read as every file of the environment: a regular file of bounded size.
bool Write_Hex_Bytes(std::FILE* list, const char* path) {
  std::FILE* picture = Open_Input_File(path);
  if (!picture) return false;
  bool ok = List_Printf(list, "{");
  int on_line = 0;
  // An int keeps EOF distinct from the byte 0xFF.
  int byte;
  // Testing ok first stops the reading as soon as a write has failed.
  while (ok && (byte = std::fgetc(picture)) != EOF) {
    ok = List_Printf(list, "%.2x", static_cast<unsigned>(byte));
    // 130 bytes give two full lines and one of 2 bytes. After exactly 64 bytes the closing brace
    // stands on a line of its own.
    if (ok && ++on_line == 64) {
      ok = List_Printf(list, "\n");
      on_line = 0;
    }
  }
  // A read error would leave the picture cut short in the print list: the record fails.
  if (std::ferror(picture)) ok = false;
  // The file is closed on success and failure alike; the closing brace is written only after a
  // complete copy.
  std::fclose(picture);
  return ok && List_Printf(list, "}\n");
}

}  // namespace

int Qlt_Begin_Graphic_Block(std::FILE* print_list, const GraphicHead* head) {
  if (!print_list) return -1;
  const GraphicHead& h = head ? *head : kDefaultGraphicHead;
  if (!List_Printf(print_list, "\n\n#SHOWGRAFIC\n")) return -1;
  if (!Write_Caption(print_list, h.first_caption, h.user_data)) return -1;
  if (!Write_Caption(print_list, h.second_caption, h.user_data)) return -1;
  // Flags and mode share a line: flags 0x10000 with mode 1 give "-999 65536 1".
  if (h.flags != 0 && !List_Printf(print_list, "-999 %d ", static_cast<int>(h.flags))) return -1;
  if (!List_Printf(print_list, "%d\n", static_cast<int>(h.mode))) return -1;
  if ((h.flags & kGraphicSecondExtent) != 0 &&
      !List_Printf(print_list, "%.6g %.6g %.6g %.6g\n", h.second_extent[0], h.second_extent[1],
                   h.second_extent[2], h.second_extent[3]))
    return -1;
  if (!List_Printf(print_list, "%.6g %.6g %.6g %.6g\n", h.extent[0], h.extent[1], h.extent[2],
                   h.extent[3]))
    return -1;
  if (h.mode == 3 && !List_Printf(print_list, "%.6g\n", h.extra)) return -1;
  return 0;
}

int Qlt_Write_Zero_Line(std::FILE* print_list) {
  return List_Printf(print_list, "0\n\n") ? 0 : -1;
}

int Qlt_Write_Picture(std::FILE* print_list, double width, double height, const char* path,
                      const PictureOptions* options) {
  if (!print_list || !path) return -1;
  const PictureOptions& o = options ? *options : kDefaultPictureOptions;
  if (!List_Printf(print_list, "75 %d %.6g %.6g", static_cast<int>(o.flags), width, height))
    return -1;
  // The optional values keep the order integer, first pair, second pair, and the flags written
  // before them tell which are present. Flags 0x11 with default values, width 10 and height 5 give
  // "75 17 10 5 300 1 1".
  if ((o.flags & 0x30) != 0 && !List_Printf(print_list, " %d", static_cast<int>(o.integer)))
    return -1;
  if ((o.flags & 0x1) != 0 && !List_Printf(print_list, " %.6g %.6g", o.first[0], o.first[1]))
    return -1;
  // Any of the three bits writes the pair, and several of them together still write it once.
  if ((o.flags & 0xE) != 0 && !List_Printf(print_list, " %.6g %.6g", o.second[0], o.second[1]))
    return -1;
  if (!List_Printf(print_list, " ")) return -1;
  const bool embedded = (o.flags & kPictureEmbedded) != 0;
  // Success is 0 here, the reverse of List_Printf, hence the comparison with 0.
  if (Write_Delimited_String(print_list, embedded ? Extension_Of(path) : path, kGuillemetOpen,
                             kGuillemetClose) != 0)
    return -1;
  if (!List_Printf(print_list, "\n")) return -1;
  // The bytes must follow the finished record line. If the picture cannot be opened, that line is
  // already in the list when -1 is returned.
  if (embedded && !Write_Hex_Bytes(print_list, path)) return -1;
  return 0;
}
