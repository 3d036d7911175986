#include "base/envlib/save_failure.h"

#include "codepage/codepage.h"
#include "base/envlib/program_state.h"
#include "platform/zuzivazevu/message_box.h"
#include "platform/zuzivazevu/terminal_text.h"

#include <cstdio>
#include <cstring>
#include <string>

void Report_Failed_Save(const char* text, const char* path, int reason) {
  const std::string why = Utf8_To_Cp850(std::strerror(reason));
  const char* name = path ? path : "";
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
