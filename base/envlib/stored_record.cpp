#include "base/envlib/stored_record.h"

#include "codepage/codepage.h"
#include "base/envlib/program_state.h"
#include "platform/zuzivazevu/message_box.h"

int Check_Record_Version(int version_read, int own_version, int import_flag) {
  if (version_read <= own_version || version_read > 9998) return 1;
  if (!Refresh_Mode_Flag) {
    if (import_flag)
      PrintMessage("%s",
                   "!! ACHTUNG !!\nDie Importdatei ist aktueller als die Programmversion\n"
                   "Bitte fordern Sie eine neue Programmversion an."_cp);
    else
      PrintMessage("%s",
                   "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
                   "Bitte aktualisieren Sie das Programm."_cp);
  }
  return 0;
}

int Blank_To_Tilde(char* text) {
  if (text != nullptr)
    for (char* c = text; *c != '\0'; ++c)
      if (*c == ' ') *c = '~';
  return 1;
}

int Tilde_To_Blank(char* text) {
  if (text == nullptr) return 0;
  int other = 0;
  for (char* c = text; *c != '\0'; ++c) {
    if (*c == '~')
      *c = ' ';
    else
      other = 1;
  }
  return other;
}
