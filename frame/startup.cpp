#include "frame/startup.h"

#include "codepage/codepage.h"
#include "base/envlib/bounded_int.h"
#include "base/envlib/file_names.h"
#include "base/envlib/program_state.h"
#include "base/envlib/safe_save.h"
#include "base/envlib/save_failure.h"
#include "base/envlib/stdio_table.h"
#include "base/print/print_list_aux.h"
#include "base/print/title_file.h"
#include "frame/driver.h"
#include "frame/input_check.h"
#include "frame/input_fields.h"
#include "frame/main_window.h"
#include "frame/new_position.h"
#include "frame/position_file.h"
#include "frame/startup_state.h"
#include "gui/details_form.h"
#include "nad/sets/active_set.h"
#include "position/position_record.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/input_files.h"
#include "platform/zuzivazevu/terminal_text.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int Usage(const char* program) {
  Terminal_Printf(stdout, "usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n"_cp,
                  Utf8_To_Cp850(program).c_str());
  return 0;
}

// One line on standard error: the identifier (code page 850) cannot be used, and why.
void Refuse_Identifier(const char* identifier, const char* why) {
  Terminal_Printf(stderr, "%s %s %s: %s\n", "Die Bauteilkennung", identifier,
                  "kann nicht verwendet werden", why);
}

// The identifier names the position's files: it comes in from the system's encoding (UTF-8, also
// under the C locale) once, here. An argument that is no UTF-8, or holds a character code page
// 850 has no form for, is refused with one line on standard error; nothing is written.
bool Take_Identifier(const char* argument) {
  std::string identifier;
  if (Utf8_To_Cp850_Exact(argument, identifier)) {
    Component_Identifier = identifier;
    return true;
  }
  Refuse_Identifier(Utf8_To_Cp850(argument).c_str(),
                    "sie ist kein gültiges UTF-8 oder enthält ein Zeichen, das Codepage 850 nicht "
                    "kennt"_cp);
  return false;
}

// The names of the position's files hold at most 260 characters: an identifier that makes a
// longer one is refused whole, before anything is read or written, rather than cut (which would
// name other files) or taken for a position without files.
bool Identifier_Names_Fit() {
  if (Component_Identifier.size() <= static_cast<std::size_t>(kMaxPathLength) &&
      Prefixed_Name(Position_File_Name) != nullptr && Prefixed_Name(Print_List_Name) != nullptr) {
    return true;
  }
  Refuse_Identifier(Component_Identifier.c_str(),
                    "die Namen ihrer Dateien wären länger als 260 Zeichen"_cp);
  return false;
}

// A whole decimal number (leading blanks and a sign allowed, nothing behind it) in int range.
bool Read_Whole_Number(const char* text, int& value) {
  const char* end = nullptr;
  int number = 0;
  if (!Parse_Int_Field(text, &number, &end) || *end != '\0') return false;
  value = number;
  return true;
}

// The first word of the argument is "-refresh" (case-sensitive).
bool Is_Refresh_Argument(const char* text) {
  const char* start = text;
  while (*start == ' ' || *start == '\t' || *start == '\n' || *start == '\r' || *start == '\f' ||
         *start == '\v') {
    ++start;
  }
  std::size_t length = std::strcspn(start, " \t\n\r\f\v");
  return length == 8 && std::strncmp(start, "-refresh", 8) == 0;
}

// Why the position file (code page 850 name) could not be read, in code page 850: no regular
// file, the system's reason when it cannot be opened or read at all, else its contents. It reads
// no more than a position file can hold.
std::string Unreadable_Reason(const char* path) {
  std::FILE* file = Open_Input_File(path);
  if (file == nullptr) return File_Failure_Reason(path, errno);
  char buffer[4096];
  while (std::fread(buffer, 1, sizeof buffer, file) == sizeof buffer) {
  }
  const bool failed = std::ferror(file) != 0;
  const int reason = errno;
  std::fclose(file);
  if (failed) return File_Failure_Reason(path, reason);
  return "Inhalt unvollständig, fehlerhaft oder von einer neueren Programmversion"_cp;
}

// The one line of -refresh on a position file that exists but cannot be read; nothing has been
// written, so the print list beside it is the old one.
void Report_Unreadable_Position_File() {
  if (const char* annex = Unloaded_NAD_File()) {
    Terminal_Printf(stderr, "%s \"%s\" (%s) %s; %s\n", "Das NAD", Get_Active_NAD_Name(), annex,
                    "kann nicht geladen werden", "die bisherige Druckliste bleibt unverändert"_cp);
    return;
  }
  const char* name = Prefixed_Name(Position_File_Name);
  const std::string path = name ? name : Position_File_Name;
  const std::string reason = Unreadable_Reason(path.c_str());
  Terminal_Printf(stderr, "%s %s %s: %s; %s\n", "Die Eingabedatei", path.c_str(),
                  "kann nicht gelesen werden", reason.c_str(),
                  "die bisherige Druckliste bleibt unverändert"_cp);
}

}  // namespace

int Run_Program(int argc, char** argv) {
  const char* program = argc > 0 && argv[0] != nullptr ? argv[0] : "details";
  // The input pages lie below the frame and reach the input check of the position through this.
  Set_Details_Input_Check(Check_Details_Input);
  (void)CurOb_Application_Number();
  if (argc < 5) return Usage(program);

  int icon_id = 0;
  int file_id = 0;
  int pos_id = 0;
  if (!Read_Whole_Number(argv[2], icon_id) || !Read_Whole_Number(argv[3], file_id) ||
      !Read_Whole_Number(argv[4], pos_id)) {
    return Usage(program);
  }
  if (!Take_Identifier(argv[1])) return 1;
  Icon_Id = icon_id;
  File_Id = file_id;
  Pos_Id = pos_id;
  Refresh_Mode_Flag = argc >= 6 && Is_Refresh_Argument(argv[5]) ? 1 : 0;

  Set_File_Prefix(Component_Identifier.c_str());
  Set_Position_File_Names(Component_Identifier, File_Id, Pos_Id);
  if (!Identifier_Names_Fit()) return 1;
  Read_Position_Title(Component_Identifier.c_str());

  // EXEC as the environment gives it: empty is unset.
  if (KVXGetEnv("EXEC") == nullptr) return 0;
  const char* datapath = CurOb_Privat_Datapath();
  if (datapath == nullptr || *datapath == '\0') return 0;
  Private_Datapath = datapath;

  Init_Kvx_Interface();
  if (Refresh_Mode_Flag) {
    // No window, box or screen sketch on this road; a position file that exists but cannot be
    // read ends it before any print list is written. A stop signal leaves no temporary file of a
    // save behind.
    Remove_Temporary_Saves_On_Stop();
    if (Read_Position_File() != 0) {
      Report_Unreadable_Position_File();
      return 1;
    }
    // The position is brought up to date as the window does after reading it (the position's
    // steel in every part, λ from the crane class), so that the list computes with what it prints;
    // a choice outside its valid values stays as read on both roads, for the input check to name
    // it (Refresh_After_Input).
    Refresh_After_Input();
    Write_Print_List();
    return 1;
  }
  Init_RFont();
  return Run_Main_Window();
}
