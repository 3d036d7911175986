// The older file of all user annex sets (DRAM/NADs-EC2.DEF) and the local annex values of older
// positions. The first byte chooses: the input as the older file, from which the list is built,
// or as a position's local values ("ACTIV_NAD_EC2"), matched against the list or kept as the
// local entry.

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "fuzz/fuzz_input.h"
#include "nad/sets/active_set.h"
#include "nad/sets/older_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string dram = std::string(Fuzz_Work_Folder()) + "/dram";
  static const bool made = (std::filesystem::create_directories(dram), true);
  (void)made;
  setenv("DRAM", dram.c_str(), 1);
  FuzzInput input(data, size);
  const int mode = input.Take_In_Range(0, 2);
  const std::string older_file = dram + "/NADs-EC2.DEF";
  Discard_Older_NAD_List();
  if (mode == 0) {
    Write_Fuzz_File(older_file.c_str(), input.data(), input.size());
    Build_NAD_List();
  } else {
    std::filesystem::remove(older_file);
    InputStream in(input);
    if (mode == 1)
      Read_Local_NAD_Set(in.get());
    else
      Read_Local_NAD_Entry(in.get());
  }
  const char* current = Get_Current_NAD_Entry_Name();
  Fuzz_Check(current != nullptr && std::strlen(current) < 32, "current entry name too long");
  for (int i = 0; i < NAD_Selection_Count(); ++i) {
    const char* name = NAD_Selection_Name(i);
    Fuzz_Check(name == nullptr || std::strlen(name) <= kOlderNameMax + 6, "entry name too long");
  }
  Discard_Older_NAD_List();
  return 0;
}
