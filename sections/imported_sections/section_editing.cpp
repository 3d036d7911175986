#include "sections/imported_sections/section_editing.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "codepage/codepage.h"
#include "base/envlib/versions.h"
#include "sections/imported_sections/imported_sections_internal.h"
#include "sections/imported_sections/section_exchange_file.h"
#include "sections/imported_sections/section_import_state.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/message_box.h"
#include "platform/zuzivazevu/output_files.h"
#include "platform/zuzivazevu/processes.h"

namespace {

char g_caller[100] = "Z7-TRIX";

void Installation_Message() {
  Init_Message();
  Fill_Message("INSTALLATIONSFEHLER ?");
  Fill_Message(std::string(21, '\xDF').c_str());
  Fill_Message("Das Programm Z7-PLAX");
  Fill_Message("ist nicht verfügbar."_cp);
  Draw_Message();
}

bool Exists(const std::string& cp850_path) {
  return !cp850_path.empty() && access(On_Disk_Name(cp850_path).c_str(), F_OK) == 0;
}

// The stored text of the entry as the exchange file the sibling program starts from.
void Hand_Over(const ImportedSection* entry, const std::string& path) {
  const std::size_t length = static_cast<std::size_t>(entry->length - 1);
  Save_File_Safely(On_Disk_Name(path).c_str(), [entry, length](std::FILE* file) {
    return std::fwrite(entry->data, 1, length, file) == length ? 0 : 1;
  });
}

// The result read into a fresh entry; taken over into the entry (or kept as the new entry when
// none was passed) only when it is a section of either kind. An unreadable result leaves the
// entry as it was, so that the user's section is not lost.
ImportedSection* Take_Result(ImportedSection* entry) {
  ImportedSection* fresh = New_Imported_Section();
  if (!fresh) return entry;
  Read_Section_Exchange_File(fresh);
  if (fresh->kind != kImportedThinWalled && fresh->kind != kImportedThickWalled) {
    Delete_Imported_Section(fresh);
    Init_Message();
    Fill_Message("Das Ergebnis von Z7-PLAX ist nicht lesbar.");
    Draw_Message();
    return entry;
  }
  if (!entry) return fresh;
  _Free_Imported_Block(entry);
  entry->kind = fresh->kind;
  std::memcpy(entry->name, fresh->name, sizeof entry->name);
  entry->data = fresh->data;
  entry->length = fresh->length;
  entry->serial = _Next_Imported_Serial();
  fresh->data = nullptr;
  fresh->length = 0;
  Delete_Imported_Section(fresh);
  return entry;
}

}  // namespace

const char* Set_Caller_Program_Name(const char* name) {
  if (!name) return nullptr;
  std::strncpy(g_caller, name, sizeof g_caller - 1);
  g_caller[sizeof g_caller - 1] = '\0';
  return g_caller;
}

ImportedSection* Edit_Imported_Section(std::int32_t kind_mask, ImportedSection* entry) {
  const char* exec = KVXGetEnv("EXEC");
  const std::string program = exec ? std::string(exec) + kSiblingProgramPath : std::string();
  if (!exec || !Exists(program)) {
    Installation_Message();
    return nullptr;
  }
  const std::string exchange = Exchange_File_Path();
  char mode[16];
  std::snprintf(mode, sizeof mode, "%d", static_cast<int>(kind_mask));
  if (!exchange.empty()) std::remove(On_Disk_Name(exchange).c_str());
  if (entry && (kind_mask & entry->kind) != 0 && entry->data && entry->length > 0 &&
      !exchange.empty())
    Hand_Over(entry, exchange);
  const char* model_window = Section_Import_Switch() && Section_Program_Available_Cached() ? "1" : "0";
  const char* arguments[] = {program.c_str(), mode, exchange.c_str(), g_caller, model_window,
                             nullptr};
  Init_Message();
  Fill_Message("    Warte auf");
  Fill_Message("    Z7-PLAX");
  Fill_Message(" ");
  Set_Message_Symbol(4, 1, 10, 10);
  Show_Message();
  KVXSpawnv(0, program.c_str(), arguments);
  Quit_Message();
  if (!Exists(exchange)) return entry;
  return Take_Result(entry);
}
