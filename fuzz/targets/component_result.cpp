// The result file of the component selection tool ("Kompix.tmp"): numbers, «texts» and the
// archive path; every text must end inside its field.

#include <cstring>

#include "frame/tools/environment_tools.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InputStream in(data, size);
  ComponentRecord record;
  Read_Component_Result(in.get(), &record);
  Fuzz_Check(strnlen(record.name, 40) < 40 && strnlen(record.second_text, 40) < 40 &&
                 strnlen(record.third_text, 40) < 40 && strnlen(record.fifth_text, 40) < 40 &&
                 strnlen(record.sixth_text, 40) < 40,
             "a text runs over its field");
  Fuzz_Check(strnlen(record.base_path, 260) < 260 && strnlen(record.archive_path, 260) < 260,
             "a path runs over its field");
  return 0;
}
