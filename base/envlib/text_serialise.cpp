#include "base/envlib/text_serialise.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/envlib/bounded_int.h"
#include "base/envlib/text_stream.h"

namespace {

constexpr int kChunkLength = 100;
constexpr int kMaxChunks = 100000;
constexpr char kNewlineMark = '\x01';

}  // namespace

char* Copy_Text_N(const char* text, int n) {
  const std::size_t room = static_cast<std::size_t>(std::max(n, 1));
  auto* copy = static_cast<char*>(std::calloc(room + 1, 1));
  if (!copy) return nullptr;
  if (text) {
    std::memcpy(copy, text, strnlen(text, room));
  } else {
    copy[0] = '\n';
  }
  return copy;
}

int Text_Size_With_Nul(const char* text) {
  return text ? static_cast<int>(std::strlen(text)) + 1 : 0;
}

void Free_Text(char* text) { std::free(text); }

int Write_Text_Box_Text(std::FILE* stream, const char* text) {
  if (!stream) return 0;
  const std::size_t length = text ? std::strlen(text) : 0;
  if (std::fprintf(stream, "TXB%zu\n", length) < 0) return 0;
  for (std::size_t start = 0; start < length; start += kChunkLength) {
    const std::size_t end = std::min(length, start + kChunkLength);
    if (std::fputc(kGuillemetOpen, stream) == EOF) return 0;
    for (std::size_t i = start; i < end; ++i) {
      const char c = text[i] == '\n' ? kNewlineMark : text[i];
      if (std::fputc(static_cast<unsigned char>(c), stream) == EOF) return 0;
    }
    if (std::fputc(kGuillemetClose, stream) == EOF || std::fputc('\n', stream) == EOF) return 0;
  }
  return std::ferror(stream) ? 0 : 1;
}

char* Read_Text_Box_Text(std::FILE* stream) {
  if (!stream) return nullptr;
  if (Skip_Blanks(stream) != 'T') return nullptr;
  int announced = 0;
  if (std::fgetc(stream) != 'X' || std::fgetc(stream) != 'B' ||
      !Read_Int_Field(stream, &announced) || announced <= 0)
    return nullptr;
  // No more than kMaxChunks chunks of the longest chunk can be read, so a larger announced length
  // needs no larger block.
  const std::size_t length = std::min<std::size_t>(
      static_cast<std::size_t>(announced),
      static_cast<std::size_t>(kMaxChunks) * kLongGuillemetTextMax);
  auto* text = static_cast<char*>(std::calloc(length + 1, 1));
  if (!text) return nullptr;
  std::size_t filled = 0;
  char chunk[kLongGuillemetTextMax + 1];
  for (int chunks = 0; chunks < kMaxChunks && filled < length; ++chunks) {
    const int got = Read_Long_Guillemet_String(stream, chunk);
    if (got < 0) break;
    const std::size_t take = std::min(static_cast<std::size_t>(got), length - filled);
    for (std::size_t i = 0; i < take; ++i) text[filled++] = chunk[i] == kNewlineMark ? '\n' : chunk[i];
  }
  return text;
}
