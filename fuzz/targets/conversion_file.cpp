// The conversion file of the imported sections, read from a file: every entry read keeps its block
// within the limit and ends it with a zero byte, is named by 24 characters and starts without
// references or print mark; saved and read again, the list is the same.

#include <cstring>
#include <string>
#include <vector>

#include "base/envlib/file_names.h"
#include "fuzz/fuzz_input.h"
#include "sections/imported_sections/conversion_file.h"
#include "sections/imported_sections/imported_sections.h"

namespace {

struct Stored {
  int kind;
  int length;
  std::string name;
  std::string data;
};

std::vector<Stored> List() {
  std::vector<Stored> list;
  for (const ImportedSection* e = Imported_Section_At(1); e; e = e->next) {
    Fuzz_Check(e->length >= 1 && e->length <= 1048577 && e->data != nullptr,
               "a block length outside 1 .. 1,048,577");
    Fuzz_Check(e->data[e->length - 1] == '\0', "a block without its zero byte");
    Fuzz_Check(strnlen(e->name, sizeof e->name) == kImportedNameLength, "a name not of 24 characters");
    Fuzz_Check(e->references == 0 && e->print_mark == 0, "references or mark from the file");
    list.push_back({e->kind, e->length, e->name, std::string(e->data, e->length)});
  }
  return list;
}

bool Same(const Stored& a, const Stored& b) {
  return a.kind == b.kind && a.length == b.length && a.name == b.name && a.data == b.data;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string prefix = std::string(Fuzz_Work_Folder()) + "/FUZZconv";
  Set_File_Prefix(prefix.c_str());
  Write_Fuzz_File(Conversion_File_Path(-1).c_str(), data, size);
  Load_Imported_Sections(-1);
  const std::vector<Stored> loaded = List();
  Save_Imported_Sections(-1);
  Load_Imported_Sections(-1);
  const std::vector<Stored> again = List();
  Fuzz_Check(again.size() == loaded.size(), "saved and read again: another number of entries");
  for (std::size_t i = 0; i < loaded.size() && i < again.size(); ++i)
    Fuzz_Check(Same(loaded[i], again[i]), "saved and read again: another entry");
  while (ImportedSection* e = Imported_Section_At(1)) Delete_Imported_Section(e);
  return 0;
}
