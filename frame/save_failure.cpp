#include "frame/save_failure.h"

#include "codepage/codepage.h"
#include "base/envlib/program_state.h"
#include "platform/zuzivazevu/message_box.h"

#include <cstdio>
#include <cstring>
#include <string>

void Report_Failed_Save(const char* text, const char* path, int reason) {
  const char* why = std::strerror(reason);
  if (Refresh_Mode_Flag) {
    std::fprintf(stderr, "%s: %s: %s\n", Cp850_To_Utf8(text).c_str(), path, why);
    return;
  }
  const std::string line = std::string(text) + "!";
  const std::string name = Utf8_To_Cp850(path);
  Init_Message();
  Set_Message_Title("Fehler beim Speichern");
  Fill_Message(line.c_str());
  Fill_Message(name.c_str());
  Fill_Message(Utf8_To_Cp850(why).c_str());
  Draw_Message();
}
