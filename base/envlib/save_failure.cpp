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
  return File_Refusal_Text(path != nullptr ? On_Disk_Name(path).c_str() : nullptr, reason);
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
