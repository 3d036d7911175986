// The print list as the viewer reads it: paragraph blocks, tables, graphic blocks with their
// records, page breaks, contents entries and layout records; a failed read must say why, and a
// list read is laid out on its pages.

#include <string>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "viewer/page_layout.h"
#include "viewer/print_list_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  print_list_view::PrintListDocument document;
  std::string error;
  const bool read = print_list_view::Parse_Print_List(
      std::string_view(reinterpret_cast<const char*>(data), size), &document, &error);
  Fuzz_Check(read || !error.empty(), "a failed read without a reason");
  if (read) print_list_view::Lay_Out_Print_List(document, "ID");
  return 0;
}
