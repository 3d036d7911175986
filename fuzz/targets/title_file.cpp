// The title file of a position, read from a file: one-line and three-line forms; the number and
// the title must stay within their fields.

#include <cstring>
#include <string>

#include "base/print/title_file.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = std::string(Fuzz_Work_Folder()) + "/TITL_01.TXT";
  Write_Fuzz_File(path.c_str(), data, size);
  Read_Position_Title_File(path.c_str());
  Fuzz_Check(std::strlen(Position_Title.number) <= 6, "position number over 6 characters");
  Fuzz_Check(std::strlen(Position_Title.title) <= 50, "title over 50 characters");
  return 0;
}
