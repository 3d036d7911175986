// The section exchange file, read into an entry: an empty entry or the whole file with a name of
// 24 characters; then every keyword with the line cursor walked to the block's end (every line
// inside the block), every value key and a rename (the block keeps its length and zero byte).

#include <cstring>
#include <string>

#include "base/envlib/file_names.h"
#include "fuzz/fuzz_input.h"
#include "sections/imported_sections/imported_sections.h"
#include "sections/imported_sections/section_exchange_file.h"

namespace {

const char* const kKeywords[] = {"OBJECT", "NODES",    "LINES",    "NEWLINES", "VALUES",
                                 "PICTURE", "POLYS",   "NEWPOLYS", "FEMVALUES", "N"};
const char* const kValueKeys[] = {".A__", ".I11", ".I22", ".W1+", ".W1-", ".W2+", ".W2-",
                                  ".IT_", ".CM_", ".iM_", ".r1_", ".r2_", ".rom", ".YMN",
                                  ".YMX", ".ZMN", ".ZMX", ".EY_", ".EZ_", ".YM_", ".ZM_",
                                  ".ALF", "VALU", "\n\n\n\n"};

void Walk_Lines(const ImportedSection* e) {
  long steps = 0;
  while (const char* line = Next_Imported_Section_Line()) {
    Fuzz_Check(e->data != nullptr && line >= e->data && line < e->data + e->length - 1,
               "the line cursor left the block");
    Fuzz_Check(++steps <= e->length, "the line cursor does not come to an end");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string prefix = std::string(Fuzz_Work_Folder()) + "/FUZZxchg";
  Set_File_Prefix(prefix.c_str());
  Write_Fuzz_File(Exchange_File_Path().c_str(), data, size);
  ImportedSection* e = New_Imported_Section();
  Fuzz_Check(e != nullptr, "no entry");
  Read_Section_Exchange_File(e);
  // A file may name kind 0 itself; an entry without block is empty throughout.
  if (e->data == nullptr) {
    Fuzz_Check(e->kind == kImportedNone && e->length == 0 && e->name[0] == '\0',
               "a partly empty entry");
  } else {
    Fuzz_Check(e->length == static_cast<long>(size) + 1, "the block is not the whole file");
    Fuzz_Check(e->data[e->length - 1] == '\0', "a block without its zero byte");
    Fuzz_Check(strnlen(e->name, sizeof e->name) == kImportedNameLength, "a name not of 24 characters");
  }
  for (const char* keyword : kKeywords) {
    int number = 0;
    Find_Imported_Section_Key(e, keyword, &number);
    Walk_Lines(e);
  }
  for (const char* key : kValueKeys) {
    double value = 0.0;
    Find_Imported_Section_Value(e, key, &value);
  }
  const int length = e->length;
  Rename_Imported_Section(e, "Umbenannt");
  Fuzz_Check(e->length == length, "renaming changed the block's length");
  Fuzz_Check(e->data == nullptr || e->data[e->length - 1] == '\0', "renaming lost the zero byte");
  Fuzz_Check(std::strcmp(e->name, "Umbenannt               ") == 0, "the entry was not renamed");
  Walk_Lines(e);
  Delete_Imported_Section(e);
  Fuzz_Check(Next_Imported_Section_Line() == nullptr, "the line cursor outlived its block");
  return 0;
}
