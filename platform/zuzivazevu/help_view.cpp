// Help topics: the program names a topic; without help files the topic's name is shown.
#include <string>

#include "codepage/codepage.h"
#include "platform/zuzivazevu/dialogs.h"
#include "platform/zuzivazevu/message_box.h"

namespace {
std::string g_help_file;
}

void Init_Helpview(const char* path, const char* help_file) {
  g_help_file = std::string(path ? path : "") + (help_file ? help_file : "");
}

void Helpview(const char* topic) {
  Init_Message();
  Set_Message_Title("Hilfe"_cp);
  Fill_Message(topic && *topic ? topic : "");
  Draw_Message();
}
