#include "base/envlib/save_failure.h"

#include "codepage/codepage.h"
#include "base/envlib/program_state.h"
#include "base/envlib/safe_save.h"
#include "platform/zuzivazevu/input_files.h"
#include "platform/zuzivazevu/message_box.h"
#include "platform/zuzivazevu/terminal_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <sys/stat.h>

std::string File_Failure_Reason(const char* path, int reason) {
  if (reason == EINVAL && path != nullptr && Input_File_Kind(path) == InputFileKind::kOther)
    return "keine gewöhnliche Datei, sondern ein Gerät oder eine FIFO"_cp;
  const std::string on_disk = path != nullptr ? On_Disk_Name(path) : std::string();
  if (reason == EACCES && Save_Refuses_Link(on_disk.c_str()))
    return "eine Verknüpfung eines anderen Benutzers in einem Verzeichnis für alle, der nicht gefolgt wird"_cp;
  struct stat state {};
  // A link at a fixed name, refused as a loop would be: named as what it is, unless it is one.
  if (reason == ELOOP && lstat(on_disk.c_str(), &state) == 0 && S_ISLNK(state.st_mode) &&
      (stat(on_disk.c_str(), &state) == 0 || errno != ELOOP))
    return "eine Verknüpfung, der hier nicht gefolgt wird"_cp;
  return Utf8_To_Cp850(std::strerror(reason));
}

void Report_Failed_Save(const char* text, const char* path, int reason) {
  const char* name = path ? path : "";
  const std::string why = File_Failure_Reason(name, reason);
  if (Refresh_Mode_Flag) {
    Terminal_Printf(stderr, "%s: %s: %s\n", text, name, why.c_str());
    return;
  }
  const std::string line = std::string(text) + "!";
  Init_Message();
  Set_Message_Title("Fehler beim Speichern");
  Fill_Message(line.c_str());
  Fill_Message(name);
  Fill_Message(why.c_str());
  Draw_Message();
}
