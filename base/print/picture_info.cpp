/*
 * Writes and reads one answer file in the same fixed order, so a change to a line of the writer
 * needs the matching change in the reader. Reading stores each field directly in the caller's
 * struct and stops at the first one that fails.
 */
#include "base/print/picture_info.h"

#include <cstring>

#include "base/envlib/bounded_int.h"
#include "base/envlib/text_stream.h"

const PictureInfo kDefaultPictureInfo = {"???", 0, 0, 300, 0.0, 0.0};

namespace {

constexpr const char* kKeyword = "QLT_GRAPHIC_Picture_Info";

// True when the next character that is not white space opens a guillemet text (left unread).
bool Guillemet_Follows(std::FILE* file) {
  int c = Skip_Blanks(file);
  if (c == EOF) return false;
  // The character goes back so that Read_Delimited_String still finds the opening guillemet.
  std::ungetc(c, file);
  return c == kGuillemetOpen;
}

}  // namespace

int Write_Picture_Info(std::FILE* file, const PictureInfo* info) {
  if (!file) return 0;
  const PictureInfo& i = info ? *info : kDefaultPictureInfo;
  char name[sizeof i.name];
  Copy_String_Limited(name, i.name, sizeof name);
  // Each later write is tried only while ok holds, so nothing follows a failed line.
  bool ok = std::fprintf(file, "%s\n", kKeyword) >= 0;
  ok = ok && std::fprintf(file, "%c%s%c\n", kGuillemetOpen, name, kGuillemetClose) >= 0;
  ok = ok && std::fprintf(file, "%d %d\n", i.first, i.second) >= 0;
  ok = ok && std::fprintf(file, "%d\n", i.third) >= 0;
  // Four decimals bound what a round trip keeps: 0.00004 is written as 0.0000 and read back as 0.
  ok = ok && std::fprintf(file, "%.4f %.4f\n", i.first_value, i.second_value) >= 0;
  return ok ? 1 : 0;
}

int Read_Picture_Info(std::FILE* file, PictureInfo* info) {
  if (!info) return 0;
  *info = kDefaultPictureInfo;
  if (!file) return 0;
  char word[64];
  // The width 63 leaves room for the terminating zero in word.
  if (std::fscanf(file, "%63s", word) != 1 || std::strcmp(word, kKeyword) != 0) return 0;
  if (!Guillemet_Follows(file)) return 0;
  if (Read_Delimited_String(file, info->name, sizeof info->name, kGuillemetOpen,
                            kGuillemetClose) < 0)
    return 0;
  if (!Read_Fields(file, &info->first, &info->second)) return 0;
  if (!Read_Int_Field(file, &info->third)) return 0;
  if (std::fscanf(file, "%lf %lf", &info->first_value, &info->second_value) != 2) return 0;
  return 1;
}

int Get_Picture_Info(const char* /*picture_path*/, PictureInfo* info) {
  if (info) *info = kDefaultPictureInfo;
  return 0;
}
