// The text-stream readers: guillemet and delimited texts, keyword and line-prefix search and the
// line readers, applied in an order the first bytes choose, with the trimmers on every line read.
// Every buffer is a heap block of exactly the size the reader is told or documents, so that a
// write past it is seen.

#include <cstring>
#include <memory>
#include <string>

#include "base/envlib/text_stream.h"
#include "fuzz/fuzz_input.h"

namespace {

// The trimmers and padders on a copy of a text read.
void Trim_And_Pad(const char* text, int size) {
  const std::string original(text);
  auto work = std::make_unique<char[]>(original.size() + 1);
  std::memcpy(work.get(), original.c_str(), original.size() + 1);
  const int trimmed = Trim_White_Space(work.get(), kTrimLeading | kTrimTrailing);
  Fuzz_Check(trimmed >= 0 && static_cast<std::size_t>(trimmed) <= original.size(),
             "Trim_White_Space length out of range");
  std::memcpy(work.get(), original.c_str(), original.size() + 1);
  Trim_Trailing_Blanks(work.get());
  auto padded = std::make_unique<char[]>(static_cast<std::size_t>(size));
  const int length = Copy_Trim_Pad(original.c_str(), padded.get(), size, kTrimTrailing | kPadToSize);
  Fuzz_Check(length == size - 1, "Copy_Trim_Pad did not pad to the size");
  Fuzz_Check(std::strlen(Trim_Blanks_Copy(original.c_str())) <= 511, "Trim_Blanks_Copy too long");
  Fuzz_Check(std::strlen(Pad_Blanks_Copy(original.c_str(), size)) ==
                 static_cast<std::size_t>(size > 511 ? 511 : size),
             "Pad_Blanks_Copy has the wrong width");
  auto exact = std::make_unique<char[]>(static_cast<std::size_t>(size) + 1);
  Pad_Copy_To(exact.get(), original.c_str(), size);
  Copy_String_Limited(padded.get(), original.c_str(), size);
  Fuzz_Check(Trimmed_Length(original.c_str()) <= static_cast<int>(original.size()),
             "Trimmed_Length too long");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const int buffer_size = input.Take_In_Range(1, 300);
  const unsigned order = input.Take_Byte();
  // The search texts: a fixed keyword and the first line of the input itself.
  std::string own_prefix;
  if (input.size() > 0)
    own_prefix.assign(reinterpret_cast<const char*>(input.data()),
                      strnlen(reinterpret_cast<const char*>(input.data()),
                              input.size() < 120 ? input.size() : 120));
  own_prefix = own_prefix.substr(0, own_prefix.find('\n'));
  InputStream in(input);
  std::FILE* stream = in.get();

  auto text = std::make_unique<char[]>(kGuillemetTextMax + 1);
  auto long_text = std::make_unique<char[]>(kLongGuillemetTextMax + 1);
  auto sized = std::make_unique<char[]>(static_cast<std::size_t>(buffer_size));
  for (int step = 0; step < 200 && !std::feof(stream); ++step) {
    switch ((order + static_cast<unsigned>(step) * 7u) % 11u) {
      case 0: {
        const int got = Read_Guillemet_String(stream, text.get());
        Fuzz_Check(got >= 0 && got <= kGuillemetTextMax, "guillemet length out of range");
        Trim_And_Pad(text.get(), buffer_size);
        break;
      }
      case 1: {
        const int got = Read_Long_Guillemet_String(stream, long_text.get());
        Fuzz_Check(got >= -1 && got <= kLongGuillemetTextMax, "long guillemet length out of range");
        break;
      }
      case 2: {
        const int got = Read_Delimited_String(stream, sized.get(), buffer_size, '"', '"');
        Fuzz_Check(got >= 0 && got < buffer_size, "delimited length out of range");
        break;
      }
      case 3: Find_Keyword_Line("#KZR", stream, nullptr); break;
      case 4: {
        int value = 0;
        if (!own_prefix.empty()) Find_Keyword_Line(own_prefix.c_str(), stream, &value);
        break;
      }
      case 5: Find_Line_Prefix(stream, "#EOC", 0); break;
      case 6: Find_Line_Prefix(stream, own_prefix.c_str(), step % 2); break;
      case 7: Skip_Line(stream); break;
      case 8: {
        const int got = Read_Line(stream, sized.get(), buffer_size);
        Fuzz_Check(got >= 1 && got <= buffer_size, "Read_Line count out of range");
        Trim_And_Pad(sized.get(), buffer_size);
        break;
      }
      case 9: Read_Line_No_Newline(sized.get(), buffer_size, stream); break;
      default: {
        const char* line = Read_Line_Padded(stream, buffer_size);
        Fuzz_Check(std::strlen(line) <= 255, "Read_Line_Padded too long");
        break;
      }
    }
  }
  return 0;
}
