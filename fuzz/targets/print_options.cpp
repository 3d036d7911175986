// The print options of a position with their preface, read over the defaults and written out
// again; the preface must stay within its limit.

#include <cstring>

#include "position/print_options.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InputStream in(data, size);
  SinkStream sink;
  PrintOptions options{};
  Default_Print_Options(&options);
  if (Read_Print_Options(in.get(), &options) == 0) {
    Fuzz_Check(options.preface == nullptr || std::strlen(options.preface) <= kPrefaceMaxLength,
               "preface over its limit");
    Write_Print_Options(sink.get(), &options);
  }
  Default_Print_Options(&options);  // frees the preface
  return 0;
}
