#include "frame/tools/environment_tools.h"

#include "codepage/codepage.h"
#include "base/envlib/bounded_int.h"
#include "base/envlib/save_failure.h"
#include "base/envlib/text_stream.h"
#include "frame/tools/tool_start.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/input.h"
#include "platform/zuzivazevu/input_files.h"
#include "platform/zuzivazevu/message_box.h"
#include "platform/zuzivazevu/output_files.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kWaitCursor = 4;

const ToolStart kComponentSelection = {"KVX - Bauteilauswahl",
                                       "Das KVX-Werkzeug zur Auswahl von Bauteilen", "/Kompix.exe",
                                       "Bitte wählen Sie ein Bauteil aus"_cp, -110};

const ToolStart kPlanEditor = {"KVX - Planbearbeitung", "Das KVX-Werkzeug zur Planbearbeitung",
                               "/Blattor.exe", "Warte auf Ende des Planerstellungsmoduls", -130};

ComponentRecord component;

// Skips blanks, tabs and line breaks; reads «text» into the field (at most size - 1 characters,
// the rest of a longer text up to its end is passed over). A field stays as it was unless « is
// the next character.
void Read_Field(std::FILE* in, char* field, int size) {
  int c = std::fgetc(in);
  while (c == ' ' || c == '\t' || c == '\n' || c == '\r') c = std::fgetc(in);
  if (c != kGuillemetOpen) {
    if (c != EOF) std::ungetc(c, in);
    return;
  }
  int n = 0;
  while ((c = std::fgetc(in)) != EOF && c != kGuillemetClose)
    if (n < size - 1) field[n++] = static_cast<char>(c);
  field[n] = '\0';
}

// The process number of the picture viewer started last, 0 for none.
int viewer_process = 0;

bool Viewer_Still_Runs() {
  if (viewer_process <= 0) return false;
  int status = 0;
  const pid_t result = waitpid(viewer_process, &status, WNOHANG);
  if (result == 0) return true;
  viewer_process = 0;  // ended (collected here or by the library) or unknown
  return false;
}

// Runs the program with the arguments, its standard output into the file (of a fixed name in
// TEMP) through the safe save (never through a link standing there, nor into a file another put
// there: a new file beside it takes its place once the program has ended); the exit status, -1
// when it could not be run or did not end normally, -2 when the output cannot be saved (reported
// with the reason).
int Run_With_Output(const std::string& program, const std::vector<std::string>& arguments,
                    const std::string& output) {
  std::vector<std::string> texts;
  texts.push_back(On_Disk_Name(program));
  for (const auto& a : arguments) texts.push_back(Cp850_To_Utf8(a));
  std::vector<char*> argv;
  for (auto& t : texts) argv.push_back(t.data());
  argv.push_back(nullptr);
  const std::string output_utf8 = On_Disk_Name(output);
  std::string temp_name;
  std::FILE* protocol = Begin_Save_Not_Through_Link(output_utf8.c_str(), &temp_name);
  if (protocol == nullptr) {
    Report_Failed_Save("Das Protokoll der Entpackung konnte nicht gespeichert werden", output.c_str(),
                       errno);
    return -2;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, Save_Descriptor(protocol), STDOUT_FILENO);
  pid_t pid = 0;
  const int started = posix_spawn(&pid, texts[0].c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  bool ended = started == 0;
  while (ended && waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) ended = false;
  const bool written = Close_Saved_File(protocol);
  if (Finish_Safe_Save(output_utf8.c_str(), temp_name, written) != 0 && ended)
    Report_Failed_Save("Das Protokoll der Entpackung konnte nicht gespeichert werden", output.c_str(),
                       errno);
  if (!ended) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool Variable_Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

void Read_Component_Result(std::FILE* in, ComponentRecord* record) {
  record->archive_flag = 0;
  record->archive_path[0] = '\0';
  int first = 0, second = 0;
  if (Read_Fields(in, &first, &second)) {
    record->first_number = first;
    record->second_number = second;
  }
  Read_Field(in, record->name, 40);
  Read_Field(in, record->second_text, 40);
  Read_Field(in, record->third_text, 40);
  Read_Field(in, record->base_path, 260);
  Read_Field(in, record->fifth_text, 40);
  Read_Field(in, record->sixth_text, 40);
  int flag = 0;
  if (Read_Int_Field(in, &flag)) {
    record->archive_flag = flag;
    if (flag != 0) Read_Field(in, record->archive_path, 260);
  }
}

ComponentRecord* Select_Component(int mode) {
  const std::string result_file = Environment_File("TEMP", "/Kompix.tmp");
  // A result of an earlier run is never taken for this one, nor a file someone else put there.
  if (!Clear_Result_For_Tool(result_file)) return nullptr;
  if (!Run_Tool_With_Wait_Box(kComponentSelection, {std::to_string(mode)})) return nullptr;
  std::FILE* in = Open_Result_Of_Tool(result_file);
  if (in == nullptr) return nullptr;

  Read_Component_Result(in, &component);
  std::fclose(in);
  Clear_Tool_Result(result_file.c_str());
  return &component;
}

int Run_Plan_Editor(const char* first, const char* second) {
  std::vector<std::string> arguments;
  arguments.emplace_back(first ? first : "");
  if (second != nullptr) arguments.emplace_back(second);
  return Run_Tool_With_Wait_Box(kPlanEditor, arguments);
}

int Run_Plan_Editor_Default(const char* first) { return Run_Plan_Editor(first, nullptr); }

bool Is_Plan_Editor_Installed() {
  const std::string program = Environment_File("EXEC", kPlanEditor.program);
  return !program.empty() && access(On_Disk_Name(program).c_str(), X_OK) == 0;
}

void Show_Picture_Viewer(const char* argument) {
  // The viewer started before still runs: it stays as it is (its window is its own).
  if (Viewer_Still_Runs()) return;
  const std::string program = Environment_File("EXEC", "/MIRALUX.EXE");
  if (program.empty()) {
    Init_Message();
    Set_Message_Title("Installationsfehler");
    Fill_Message("Das EXEC-Verzeichnis");
    Fill_Message("ist nicht ermittelbar!");
    Draw_Message();
    return;
  }
  if (access(On_Disk_Name(program).c_str(), X_OK) != 0) {
    Init_Message();
    Set_Message_Title("Installationsproblem");
    Fill_Message("Das KVX-Werkzeug");
    Fill_Message("- MIRALUX -");
    Fill_Message("ist nicht installiert!");
    Draw_Message();
    return;
  }
  const char* argv[] = {program.c_str(), argument ? argument : "", nullptr};
  std::fflush(nullptr);
  const int pid = KVXSpawnv(2, program.c_str(), argv);
  viewer_process = pid > 0 ? pid : 0;
}

int Extract_From_Archive(const char* archive, const char* file, const char* target_directory) {
  if (archive == nullptr || access(On_Disk_Name(archive).c_str(), R_OK) != 0) return 1;
  if (target_directory == nullptr || access(On_Disk_Name(target_directory).c_str(), W_OK) != 0)
    return 2;
  if (!Variable_Set("EXEC")) return 3;
  if (!Variable_Set("TEMP")) return 4;
  const std::string program = Environment_File("EXEC", "/7za");
  const std::string protocol = Environment_File("TEMP", "/7zprot.txt");
  if (program.empty()) return 3;
  if (protocol.empty()) return 4;

  const int previous_cursor = currentMouseCursor();
  setMouseCursor(kWaitCursor);
  const int status = Run_With_Output(
      program, {"e", archive, std::string("-o") + target_directory, file ? file : "", "-y"},
      protocol);
  setMouseCursor(previous_cursor);
  return status == 0 ? 0 : 5;
}
