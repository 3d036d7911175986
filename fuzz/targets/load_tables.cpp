// The load part of a position (main and ultimate load lists, transverse loads, local crane-runway
// stresses) read into a position of the detail kind the first byte chooses, written out again.

#include <memory>

#include "position/load_tables.h"
#include "position/position_record.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const int kind = input.Take_In_Range(0, 3);  // 0 none, 1 load introduction, 2 buckling, 3 fatigue
  InputStream in(input);
  SinkStream sink;
  auto position = std::make_unique<DetailsPosition>();
  position->load_introduction_kind = kind == 1 ? 1 : 0;
  position->buckling_kind = kind == 2 ? 1 : 0;
  position->fatigue_kind = kind == 3 ? 1 : 0;
  Reset_Load_Tables(position.get(), 0);
  if (Read_Load_Tables(in.get(), position.get()) == 0)
    Write_Load_Tables(sink.get(), position.get());
  Release_Details_Position(position.get());
  return 0;
}
