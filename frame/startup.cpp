#include "frame/startup.h"

#include "codepage/codepage.h"
#include "base/envlib/bounded_int.h"
#include "base/envlib/file_names.h"
#include "base/envlib/program_state.h"
#include "base/envlib/stdio_table.h"
#include "base/print/title_file.h"
#include "frame/driver.h"
#include "frame/input_check.h"
#include "frame/main_window.h"
#include "frame/position_file.h"
#include "frame/startup_state.h"
#include "gui/details_form.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/graphics.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int Usage(const char* program) {
  std::printf("usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n"_cp, program);
  return 0;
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

// Why the position file could not be read (UTF-8 for standard error): the system's reason when
// it cannot be opened or read at all, else its contents.
std::string Unreadable_Reason(const char* path) {
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return std::strerror(errno);
  char buffer[4096];
  while (std::fread(buffer, 1, sizeof buffer, file) == sizeof buffer) {
  }
  const bool failed = std::ferror(file) != 0;
  const int reason = errno;
  std::fclose(file);
  if (failed) return std::strerror(reason);
  return Cp850_To_Utf8("Inhalt unvollständig, fehlerhaft oder von einer neueren Programmversion"_cp);
}

// The one line of -refresh on a position file that exists but cannot be read; nothing has been
// written, so the print list beside it is the old one.
void Report_Unreadable_Position_File() {
  const char* name = Prefixed_Name(Position_File_Name);
  const std::string path = Cp850_To_Utf8(name ? name : Position_File_Name);
  const std::string reason = Unreadable_Reason(path.c_str());
  std::fprintf(stderr, "%s %s %s: %s; %s\n", "Die Eingabedatei", path.c_str(),
               "kann nicht gelesen werden", reason.c_str(),
               Cp850_To_Utf8("die bisherige Druckliste bleibt unverändert"_cp).c_str());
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
  Component_Identifier = argv[1];
  Icon_Id = icon_id;
  File_Id = file_id;
  Pos_Id = pos_id;
  Refresh_Mode_Flag = argc >= 6 && Is_Refresh_Argument(argv[5]) ? 1 : 0;

  Set_File_Prefix(Component_Identifier.c_str());
  Set_Position_File_Names(Component_Identifier, File_Id, Pos_Id);
  Read_Position_Title(Component_Identifier.c_str());

  const char* exec = std::getenv("EXEC");
  if (exec == nullptr) return 0;
  const char* datapath = CurOb_Privat_Datapath();
  if (datapath == nullptr || *datapath == '\0') return 0;
  Private_Datapath = datapath;

  Init_Kvx_Interface();
  if (Refresh_Mode_Flag) {
    // No window, box or screen sketch on this road; a position file that exists but cannot be
    // read ends it before any print list is written.
    if (Read_Position_File() != 0) {
      Report_Unreadable_Position_File();
      return 1;
    }
    Write_Print_List();
    return 1;
  }
  Init_RFont();
  return Run_Main_Window();
}
