// An application definition file (EXEC/<folder>/APP0160.DEF) of the running application 160,
// read into the table and looked up; words and texts must stay within their limits.

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "fuzz/fuzz_input.h"
#include "nad/applications/application_table.h"

// The input goes to the reader as a file on disk, found through the environment variables set
// here. Variables and file must be in place before the table is read, and the table is discarded
// first so that entries of an earlier call do not mix in. The entries are checked while the table
// still exists, and it is discarded again at the end.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string exec = std::string(Fuzz_Work_Folder()) + "/exec";
  // create_directories returns false for a folder that already exists; the comma drops that
  // result, and the static runs the call once per process.
  static const bool made = (std::filesystem::create_directories(exec + "/PROG"), true);
  (void)made;
  setenv("EXEC", exec.c_str(), 1);
  setenv("DETAILS_APPLICATION", "160", 1);
  Write_Fuzz_File((exec + "/PROG/APP0160.DEF").c_str(), data, size);
  Discard_Application_Table();
  Read_Application_Defs();
  Find_Current_Application();
  for (int i = 0; i < Application_Count(); ++i) {
    const ApplicationEntry* entry = Application_At(i);
    Fuzz_Check(entry != nullptr, "an entry of the table is missing");
    Fuzz_Check(entry->name == nullptr || std::strlen(entry->name) <= kApplicationTextMax,
               "name over its limit");
    Fuzz_Check(entry->service == nullptr || std::strlen(entry->service) <= kApplicationTextMax,
               "service text over its limit");
    for (const char* word : entry->row_flags)
      Fuzz_Check(word == nullptr || std::strlen(word) <= kRowFlagWordMax, "row word too long");
  }
  // Rows run -1, 6, 13 and so on up to 104, so a negative row is asked for as well.
  for (int eurocode = 0; eurocode < 12; ++eurocode)
    for (int row = -1; row < 110; row += 7) Is_NAD_Row_Visible(eurocode, row);
  Has_Application_NAD_List();
  Discard_Application_Table();
  return 0;
}
