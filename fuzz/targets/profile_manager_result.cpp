// The result file of the profile manager (TEMP/PROFIL): the chosen name is its first line within
// 100 characters, without line end and without blanks around it.

#include <cstring>

#include "fuzz/fuzz_input.h"
#include "sectionlib/profile_tables/profile_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InputStream in(data, size);
  const char* name = Read_Profile_Manager_Result(in.get());
  if (!name) return 0;
  const std::size_t length = std::strlen(name);
  Fuzz_Check(length <= 100, "a name over 100 characters");
  Fuzz_Check(std::strpbrk(name, "\r\n") == nullptr, "a line end in the name");
  Fuzz_Check(length == 0 || (name[0] != ' ' && name[length - 1] != ' '), "blanks around the name");
  return 0;
}
