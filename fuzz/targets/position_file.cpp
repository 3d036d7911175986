// The details section of a position file with all its sub-records, then the annex entry behind
// it, read into a position of the running application's detail kind (DETAILS_APPLICATION, 160
// plate buckling unless the run sets another); written out again when read. Message boxes stay
// silent (-refresh).

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "base/envlib/program_state.h"
#include "frame/position/position_record.h"
#include "frame/position_file.h"
#include "fuzz/fuzz_input.h"
#include "nad/sets/active_set.h"
#include "nad/sets/older_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string folder = Fuzz_Work_Folder();
  static const bool made = (std::filesystem::create_directories(folder + "/data/NAD"),
                            std::filesystem::create_directories(folder + "/dram"), true);
  (void)made;
  setenv("DATA", (folder + "/data").c_str(), 1);
  setenv("DRAM", (folder + "/dram").c_str(), 1);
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
