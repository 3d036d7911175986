// The details section of a position file with all its sub-records, then the annex entry behind
// it, read into a position of the running application's detail kind (DETAILS_APPLICATION, 160
// plate buckling unless the run sets another); written out again when read. Message boxes stay
// silent (-refresh).

#include <cstdlib>
#include <memory>
#include <string>

#include "base/envlib/program_state.h"
#include "position/position_record.h"
#include "frame/position_file.h"
#include "fuzz/fuzz_input.h"
#include "nad/sets/active_set.h"
#include "nad/sets/older_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Use_Fuzz_Position_Folders();
  Refresh_Mode_Flag = 1;
  setenv("DETAILS_APPLICATION", "160", 0);
  InputStream in(data, size);
  SinkStream sink;
  auto position = std::make_unique<DetailsPosition>();
  if (Read_Details_Section(in.get(), position.get()) == 0) {
    Read_Position_NAD_Name(in.get());
    Write_Details_Section(sink.get(), position.get());
  }
  Release_Details_Position(position.get());
  Discard_Active_NAD();
  Discard_Older_NAD_List();
  return 0;
}
