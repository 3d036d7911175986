#include "sections/imported_sections/conversion_file.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "codepage/codepage.h"
#include "base/envlib/allocation.h"
#include "base/envlib/file_names.h"
#include "base/envlib/safe_save.h"
#include "base/envlib/text_stream.h"
#include "sections/imported_sections/imported_sections.h"
#include "sections/imported_sections/imported_sections_internal.h"
#include "platform/zuzivazevu/file_search.h"
#include "platform/zuzivazevu/input_files.h"
#include "platform/zuzivazevu/message_box.h"

namespace {

char g_extension[100] = ".FLX";

constexpr const char* kHeader = "FELKO-PLAX-ConversionFile V.1\n";

// The front, the number (none below 0) and the extension; empty when the name would exceed the
// length of a path.
std::string With_Number(const std::string& front, int number) {
  std::string name = front;
  if (number >= 0) name += std::to_string(number);
  name += g_extension;
  return name.size() > static_cast<std::size_t>(kMaxPathLength) ? std::string() : name;
}

int Write_Entries(std::FILE* file) {
  bool ok = std::fputs(kHeader, file) >= 0;
  int i = 1;
  for (const ImportedSection* e = Imported_Section_At(1); ok && e; e = e->next, ++i) {
    ok = std::fprintf(file, "\n@SYNC%d@\n%d %d ", i, e->kind, e->length) >= 0 &&
         Write_Guillemet_String(file, e->name) == 0;
    if (ok && e->data && e->length > 1) {
      const auto size = static_cast<std::size_t>(e->length - 1);
      ok = std::fwrite(e->data, 1, size, file) == size;
    }
    ok = ok && std::fputc('\n', file) != EOF;
  }
  return ok ? 0 : 1;
}

void Show_Save_Failure() {
  Init_Message();
  Fill_Message("Dateieröffnungsfehler:"_cp);
  Fill_Message("Die aus Z7-PLAX importierten");
  Fill_Message("Querschnitte können nicht"_cp);
  Fill_Message("gesichert werden!");
  Draw_Message();
}

// Reads the record of number b from the reading position on and appends its entry; false when
// the record is missing, damaged or no memory can be had.
bool Load_Record(std::FILE* file, int b) {
  char marker[32];
  std::snprintf(marker, sizeof marker, "@SYNC%d@", b);
  int kind = 0;
  int length = 0;
  char name[kGuillemetTextMax + 1];
  if (!Find_Line_Prefix(file, marker, 0) || !_Read_Imported_Int(file, kind) ||
      !_Read_Imported_Int(file, length) || Read_Guillemet_String(file, name) != kImportedNameLength ||
      std::strlen(name) != static_cast<std::size_t>(kImportedNameLength) || length < 1 ||
      length > kMaxImportedBlockLength)
    return false;
  auto* block = static_cast<char*>(KVX_CALLOC(static_cast<std::size_t>(length), 1));
  if (!block) return false;
  ImportedSection* entry = New_Imported_Section();
  if (!entry) {
    KVX_FREE(block);
    return false;
  }
  entry->kind = kind;
  entry->length = length;
  std::memcpy(entry->name, name, kImportedNameLength + 1);
  entry->data = block;
  if (length > 1) std::fread(block, 1, static_cast<std::size_t>(length - 1), file);
  block[length - 1] = '\0';
  return true;
}

}  // namespace

const char* Set_Conversion_File_Extension(const char* extension) {
  if (!extension) return nullptr;
  Copy_String_Limited(g_extension, extension, sizeof g_extension);
  return g_extension;
}

std::string Conversion_File_Path(int number) {
  return With_Number(Short_Name_Prefix(Get_File_Prefix()), number);
}

void Save_Imported_Sections(int number) {
  const std::string path = Conversion_File_Path(number);
  if (Count_Imported_Sections() == 0) {
    if (!path.empty()) std::remove(On_Disk_Name(path).c_str());
    return;
  }
  if (path.empty() || Save_File_Safely(On_Disk_Name(path).c_str(), Write_Entries) != 0)
    Show_Save_Failure();
}

void Load_Imported_Sections(int number) {
  while (ImportedSection* entry = Imported_Section_At(1)) Delete_Imported_Section(entry);
  const std::string path = Conversion_File_Path(number);
  std::FILE* file = path.empty() ? nullptr : Open_Input_File(path.c_str());
  if (!file) return;
  for (int b = 1; Load_Record(file, b); ++b) {
  }
  std::fclose(file);
}

void Delete_Numbered_Conversion_Files() {
  const std::string prefix = Get_File_Prefix();
  const std::string kept = prefix + g_extension;
  const std::string pattern = prefix + "*" + g_extension;
  if (pattern.size() > static_cast<std::size_t>(kMaxPathLength)) return;
  // Found names come without their directory: they are deleted in the prefix's directory.
  const std::size_t slash = prefix.find_last_of('/');
  const std::string directory = slash == std::string::npos ? "" : prefix.substr(0, slash + 1);
  DOSFindRecord record{};
  if (DOSFindFirst(pattern.c_str(), 0, &record) != 0) return;
  do {
    const std::string found = directory + record.name;
    if (found != kept) KVXRemoveFile(found.c_str(), 0);
  } while (DOSFindNext(&record) == 0);
  DOSFindClose(&record);
}

int Promote_Conversion_File(int number) {
  const std::string prefix = Get_File_Prefix();
  const std::string numbered = With_Number(prefix, number);
  const std::string target = With_Number(prefix, -1);
  if (numbered.empty() || target.empty()) return -1;
  const int exists = access(On_Disk_Name(numbered).c_str(), F_OK);
  if (exists != 0) return exists;
  // The rename replaces the old file in one step: a failed rename leaves both files.
  return Rename_File(On_Disk_Name(numbered).c_str(), On_Disk_Name(target).c_str()) == 0 ? 0 : -1;
}
