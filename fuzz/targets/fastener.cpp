// The fastener record of a details section (bolt, weld and their material) read over its
// defaults and written out again.

#include <memory>

#include "connections/fastener.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InputStream in(data, size);
  SinkStream sink;
  auto record = std::make_unique<Fastener>();
  Init_Fastener(record.get());
  if (Read_Fastener(in.get(), record.get()) == 0) Write_Fastener(sink.get(), record.get());
  return 0;
}
