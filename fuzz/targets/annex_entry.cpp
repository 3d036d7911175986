// The annex entry of a position ("ACTIV_NADNAME" and the set's name behind it) links the
// position to a set; the sets are the built-in ones only (empty DATA and DRAM folders). Message
// boxes stay silent (-refresh).

#include <cstdlib>
#include <string>

#include "base/envlib/program_state.h"
#include "fuzz/fuzz_input.h"
#include "nad/sets/active_set.h"
#include "nad/sets/older_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Use_Fuzz_Position_Folders();
  Refresh_Mode_Flag = 1;
  InputStream in(data, size);
  SinkStream sink;
  Read_Position_NAD_Name(in.get());
  Write_Position_NAD(sink.get());
  Discard_Active_NAD();
  Discard_Older_NAD_List();
  return 0;
}
