// The example positions of the build as make demo runs them, for the tests that run the program
// on them: their names, their files, and a -refresh of one or its window driven by a headless
// script, in a folder of the test's own.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "testing/golden.h"

namespace frame_test {

namespace fs = std::filesystem;
using testing_support::Read_Whole_File;

struct Example {
  std::string name;         // B160_01
  std::string identifier;   // B160
  std::string file_id;      // 01
  std::string application;  // 160
};

// "Ende" in the button bar of the window of 1280 x 900 pixels, then "speichern und beenden" of
// its question.
inline const std::string kWindowSave = "wait 10\nclick 1252 27\nwait 10\nclick 724 503\nwait 10\n";

// The example positions of the build, as make demo runs them.
inline std::vector<Example> Examples() {
  std::vector<Example> examples;
  const std::regex pattern("(([A-Z]+)([0-9]{3})[0-9]*)_([0-9]{2})\\.INP");
  for (const fs::directory_entry& entry :
       fs::directory_iterator(std::string(DETAILS_ENV_DIR) + "/../examples")) {
    const std::string file = entry.path().filename().string();
    std::smatch m;
    if (std::regex_match(file, m, pattern))
      examples.push_back({m[1].str() + "_" + m[4].str(), m[1].str(), m[4].str(), m[3].str()});
  }
  return examples;
}

inline std::string Example_File(const std::string& name) {
  return std::string(DETAILS_ENV_DIR) + "/../examples/" + name;
}

// Runs the program on the example's files in the folder: without a script -refresh, with one
// the window on a headless screen of 1280 x 900 pixels that the script drives. The exit code,
// and what the program wrote on standard error.
inline int Run_Example(const Example& e, const std::string& folder, const std::string& temp,
                       const std::string* script, std::string* said) {
  const std::string errors = temp + "/stderr.txt", script_file = temp + "/script.txt";
  if (script != nullptr) std::ofstream(script_file, std::ios::binary) << *script;
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const std::string env = DETAILS_ENV_DIR;
    setenv("DETAILS_APPLICATION", e.application.c_str(), 1);
    for (const char* name : {"EXEC", "DATA", "DRAM"}) setenv(name, env.c_str(), 1);
    setenv("TEMP", temp.c_str(), 1);
    setenv("DETAILS_PRIVATE_DATAPATH", temp.c_str(), 1);
    if (script != nullptr) {
      setenv("DETAILS_SCREEN_SCRIPT", script_file.c_str(), 1);
      setenv("DETAILS_SCREEN_SIZE", "1280x900", 1);
    }
    const int out = open("/dev/null", O_WRONLY);
    const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    dup2(err, 2);
    const std::string id = folder + "/" + e.identifier;
    execl(DETAILS_PROGRAM, "details", id.c_str(), "0", e.file_id.c_str(), "1",
          script != nullptr ? static_cast<const char*>(nullptr) : "-refresh", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  said->clear();
  Read_Whole_File(errors, *said);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs -refresh of the example with its files in the folder; the exit code, and what the program
// wrote on standard error.
inline int Refresh(const Example& e, const std::string& folder, const std::string& temp, std::string* said) {
  return Run_Example(e, folder, temp, nullptr, said);
}

// The example of the name (B160_01); false when the build has none.
inline bool Find_Example(const std::string& name, Example* found) {
  for (const Example& e : Examples())
    if (e.name == name) {
      *found = e;
      return true;
    }
  return false;
}

// Copies the example's position and title files into the folder.
inline void Copy_Example(const Example& e, const std::string& folder) {
  const std::string title_file = e.identifier.substr(0, 4) + "_" + e.file_id + ".TXT";
  for (const std::string& file : {e.name + ".INP", title_file}) {
    std::string bytes;
    if (Read_Whole_File(Example_File(file), bytes)) std::ofstream(folder + "/" + file, std::ios::binary) << bytes;
  }
}

// The print list of the example (B160_01) after a -refresh in a fresh folder; "" when it was
// not written.
inline std::string Refreshed_Print_List(const std::string& name) {
  Example e;
  if (!Find_Example(name, &e)) return "";
  testing_support::TempDir folder, temp;
  Copy_Example(e, folder.path());
  std::string said, list;
  if (Refresh(e, folder.path(), temp.path(), &said) != 1) return "";
  Read_Whole_File(folder.file(e.name + ".QLT"), list);
  return list;
}

// The fields (blank-separated) in which two saved positions differ, one "field k: old -> new" a
// line; empty when they are the same.
inline std::string Field_Differences(const std::string& expected, const std::string& saved) {
  auto fields = [](const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string f; in >> f;) out.push_back(f);
    return out;
  };
  const std::vector<std::string> a = fields(expected), b = fields(saved);
  std::string said;
  for (std::size_t k = 0; k < std::max(a.size(), b.size()); ++k) {
    const std::string x = k < a.size() ? a[k] : "(none)", y = k < b.size() ? b[k] : "(none)";
    if (x != y) said += "field " + std::to_string(k) + ": " + x + " -> " + y + "\n";
  }
  if (said.empty() && expected != saved) said = "same fields, other blanks\n";
  return said;
}

}  // namespace frame_test
