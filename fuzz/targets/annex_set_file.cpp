// A set file of the national annexes (format line, header, parts behind their keywords) read
// over the standard set, written out again; the name must stay within its field.

#include <cstring>
#include <memory>

#include "fuzz/fuzz_input.h"
#include "nad/sets/set_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InputStream in(data, size);
  SinkStream sink;
  auto set = std::make_unique<NADSet>();
  Default_NAD_Set(set.get());
  if (Read_NAD_File(in.get(), set.get())) {
    Fuzz_Check(std::strlen(set->name) <= 27, "set name over 27 characters");
    Spread_NAD_Variant(set.get());
    Write_NAD_File(sink.get(), set.get());
  }
  Free_EC1_Tables(&set->ec1);
  return 0;
}
