// An example position read, changed and written again, and the program itself run on it
// (-refresh): for the tests that build a position of their own from an example.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "codepage/codepage.h"
#include "base/envlib/program_state.h"
#include "frame/position_file.h"
#include "nad/sets/active_set.h"
#include "platform/zuzivazevu/environment.h"
#include "position/position_record.h"
#include "testing/golden.h"

#include <gtest/gtest.h>

namespace frame_test {

using testing_support::Read_Whole_File;

inline constexpr int kSkipped = 77;

inline int Application_Of(const std::string& name) { return std::stoi(name.substr(1, 3)); }

// Runs the function in a child process whose application number is that of the example (the
// number is fixed for a process); gives the child's exit code, kSkipped when the number could not
// be set.
inline int In_Application(int application, const std::function<int()>& body) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("DETAILS_APPLICATION", std::to_string(application).c_str(), 1);
    setenv("EXEC", DETAILS_ENV_DIR, 1);
    setenv("DATA", DETAILS_ENV_DIR, 1);
    if (CurOb_Application_Number() != application) _exit(kSkipped);
    _exit(body());
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct ProgramRun {
  bool listed = false;  // a print list was written
  std::string list;     // code page 850
  std::string output;   // standard output
};

// "details <dir>/<id> 0 <file id> 1 -refresh" on the position file <dir>/<name>.INP with the
// environment folder env; with a script instead the window on the headless screen of 1024 × 700
// that plays it (the print list is then the one the window wrote last).
inline ProgramRun Run_Program(const std::string& dir, const std::string& name,
                              const std::string& env, const std::string* script = nullptr) {
  const std::string id = dir + "/" + name.substr(0, name.find('_'));
  const std::string file_id = name.substr(name.find('_') + 1);
  const std::string out = dir + "/" + name + ".out";
  std::filesystem::remove(dir + "/" + name + ".QLT");
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) dup2(fd, 1);
    setenv("EXEC", env.c_str(), 1);
    setenv("DATA", env.c_str(), 1);
    setenv("DRAM", env.c_str(), 1);
    setenv("TEMP", dir.c_str(), 1);
    setenv("DETAILS_PRIVATE_DATAPATH", dir.c_str(), 1);
    setenv("DETAILS_APPLICATION", std::to_string(Application_Of(name)).c_str(), 1);
    if (script) {
      const std::string script_file = dir + "/" + name + ".script";
      std::FILE* f = std::fopen(script_file.c_str(), "w");
      if (!f || std::fputs(script->c_str(), f) < 0 || std::fclose(f) != 0) _exit(126);
      setenv("DETAILS_SCREEN_SCRIPT", script_file.c_str(), 1);
      setenv("DETAILS_SCREEN_SIZE", "1024x700", 1);
      unsetenv("DISPLAY");
      unsetenv("WAYLAND_DISPLAY");
      execl(DETAILS_PROGRAM, "details", id.c_str(), "0", file_id.c_str(), "1",
            static_cast<char*>(nullptr));
    } else {
      execl(DETAILS_PROGRAM, "details", id.c_str(), "0", file_id.c_str(), "1", "-refresh",
            static_cast<char*>(nullptr));
    }
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ProgramRun run;
  run.listed = Read_Whole_File(dir + "/" + name + ".QLT", run.list);
  Read_Whole_File(out, run.output);
  return run;
}

inline bool Has(const std::string& text, const std::string& utf8) {
  return text.find(Utf8_To_Cp850(utf8)) != std::string::npos;
}

// The position written as the program writes a position file: 0, 3 when the file could not be
// opened, 4 when it could not be written.
inline int Write_Position_File(const std::string& file, DetailsPosition* p) {
  std::FILE* out = std::fopen(file.c_str(), "w");
  if (!out) return 3;
  Write_Details_Section(out, p);
  Write_Position_NAD(out);
  return std::fclose(out) == 0 ? 0 : 4;
}

// The example read, changed and written again as the position file <dir>/<name>.INP.
inline int Write_Changed_Example(const std::string& dir, const std::string& name,
                                 const std::function<void(DetailsPosition*)>& change) {
  static DetailsPosition p;
  const std::string example = std::string(DETAILS_ENV_DIR) + "/../examples/" + name + ".INP";
  std::FILE* in = std::fopen(example.c_str(), "r");
  if (!in) return 1;
  const int read = Read_Details_Section(in, &p);
  std::fclose(in);
  if (read != 0) return 2;
  change(&p);
  return Write_Position_File(dir + "/" + name + ".INP", &p);
}

// The program run on the example changed as given (with a script: in the window); false when
// the application number could not be set in this process.
inline bool Run_Changed(const testing_support::TempDir& dir, const char* example,
                        const std::function<void(DetailsPosition*)>& change, ProgramRun& run,
                        const std::string* script = nullptr) {
  const int written = In_Application(Application_Of(example), [&] {
    return Write_Changed_Example(dir.path(), example, change);
  });
  if (written == kSkipped) return false;
  EXPECT_EQ(written, 0) << example;
  run = Run_Program(dir.path(), example, DETAILS_ENV_DIR, script);
  return true;
}

// The end result of a print list: the max U of its last line "...: max U = ..." with the
// governing combination or point in brackets ("[Lk 3] 0.953"), and the verdict ("erbracht",
// "erbracht mit Toleranz", "nicht gewährleistet" in code page 850, "" when none is printed)
// after "Fehler, " for failed checks and "Eingabefehler, " for an input error.
struct EndResult {
  std::string max_u;
  std::string verdict;
  bool operator==(const EndResult&) const = default;
};

inline void PrintTo(const EndResult& r, std::ostream* out) {
  *out << "max U \"" << Cp850_To_Utf8(r.max_u) << "\", verdict \"" << Cp850_To_Utf8(r.verdict) << "\"";
}

inline EndResult End_Result(const std::string& list) {
  EndResult r;
  const auto line_at = [&list](std::size_t at) {
    const std::size_t start = list.rfind('\n', at);
    const std::size_t from = start == std::string::npos ? 0 : start + 1;
    return list.substr(from, list.find('\n', at) - from);
  };
  const std::string label = Utf8_To_Cp850("╬tmax U = ");
  const std::size_t at = list.rfind(label);
  if (at != std::string::npos) {
    const std::string line = line_at(at);
    const std::size_t tag = line.find(" [");
    if (tag != std::string::npos) r.max_u = line.substr(tag + 1, line.find(']', tag) - tag) + " ";
    const std::string value = list.substr(at + label.size());
    r.max_u += value.substr(0, value.find(' '));
  }
  if (list.find("Fehler bei den Nachweisen") != std::string::npos) r.verdict = "Fehler, ";
  if (list.find("Fehler in den Eingabedaten") != std::string::npos) r.verdict += "Eingabefehler, ";
  const std::size_t satisfied = list.rfind("Nachweis erbracht");
  const std::size_t failed = list.rfind(Utf8_To_Cp850("Tragfähigkeit nicht gewährleistet"));
  if (satisfied != std::string::npos && (failed == std::string::npos || satisfied > failed)) {
    r.verdict += line_at(satisfied).find("Toleranz") != std::string::npos ? "erbracht mit Toleranz"
                                                                           : "erbracht";
  } else if (failed != std::string::npos) {
    r.verdict += Utf8_To_Cp850("nicht gewährleistet");
  }
  return r;
}

}  // namespace frame_test
