// Entries of the imported-section list made and cleared by the tests.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/envlib/allocation.h"
#include "base/envlib/text_stream.h"
#include "base/envlib/file_names.h"
#include "sections/imported_sections/imported_sections.h"
#include "testing/golden.h"

namespace imported_sections_test {

inline void Clear_List() {
  while (ImportedSection* e = Imported_Section_At(1)) Delete_Imported_Section(e);
}

// Appends an entry of the kind with the name padded to 24 characters and the text as its block
// (an empty text: no block).
inline ImportedSection* Make_Entry(int kind, const char* name, const std::string& text) {
  ImportedSection* e = New_Imported_Section();
  e->kind = kind;
  Pad_Copy_To(e->name, name, kImportedNameLength);
  if (!text.empty()) {
    e->length = static_cast<int>(text.size()) + 1;
    e->data = static_cast<char*>(KVX_MALLOC(text.size() + 1));
    std::memcpy(e->data, text.c_str(), text.size() + 1);
  }
  return e;
}

// A test of the list's files: an empty list before and after, and the file prefix
// <temporary folder>/B160xyz.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Clear_List();
    Set_File_Prefix(dir_.file("B160xyz").c_str());
  }
  void TearDown() override { Clear_List(); }

  testing_support::TempDir dir_;
};

}  // namespace imported_sections_test
