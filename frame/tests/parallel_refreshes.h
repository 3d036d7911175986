// The program run window-less (-refresh) on many position files, several children at once, each
// in a folder of its own: for the sweeps over positions and their variants.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/tests/changed_examples.h"
#include "testing/golden.h"

namespace frame_test {

// A position file to run: the position's name (B160_01), its bytes and those of its title file.
struct RefreshJob {
  std::string name;
  std::string file;
  std::string title;
};

// What one run left behind: the print list, the drawing file and the buckling result file
// ("beulres.dat" in TEMP), each "" when it was not written.
struct RefreshOutcome {
  bool listed = false;
  std::string list;
  std::string drawing;
  std::string results;
};

inline std::string Title_File_Name(const std::string& name) {
  return name.substr(0, 4) + "_" + name.substr(name.find('_') + 1) + ".TXT";
}

// The number of children at once: DETAILS_SWEEP_JOBS, 4 by default.
inline int Parallel_Runs() {
  const char* given = std::getenv("DETAILS_SWEEP_JOBS");
  const int n = given != nullptr ? std::atoi(given) : 4;
  return std::clamp(n, 1, 16);
}

// Runs the jobs, at most `parallel` at a time; calls done with each job's index and outcome in
// the order the runs end.
inline void Run_Refreshes(const std::vector<RefreshJob>& jobs, int parallel,
                          const std::function<void(std::size_t, const RefreshOutcome&)>& done) {
  namespace fs = std::filesystem;
  using testing_support::Read_Whole_File;
  struct Slot {
    testing_support::TempDir dir;
    pid_t pid = 0;
    std::size_t job = 0;
  };
  std::vector<std::unique_ptr<Slot>> slots;
  for (int i = 0; i < parallel; ++i) slots.push_back(std::make_unique<Slot>());
  const std::string env = DETAILS_ENV_DIR;
  std::size_t next = 0, running = 0;
  auto start = [&](Slot& slot, std::size_t index) {
    const RefreshJob& job = jobs[index];
    for (const fs::directory_entry& entry : fs::directory_iterator(slot.dir.path()))
      fs::remove_all(entry.path());
    std::ofstream(slot.dir.file(job.name + ".INP"), std::ios::binary) << job.file;
    std::ofstream(slot.dir.file(Title_File_Name(job.name)), std::ios::binary) << job.title;
    const std::string id = slot.dir.file(job.name.substr(0, job.name.find('_')));
    const std::string file_id = job.name.substr(job.name.find('_') + 1);
    const std::string application = std::to_string(Application_Of(job.name));
    // A spawned child (no copy of this process), with the environment of the position's run.
    std::vector<std::string> environment = {
        "DETAILS_APPLICATION=" + application, "EXEC=" + env, "DATA=" + env, "DRAM=" + env,
        "TEMP=" + slot.dir.path(), "DETAILS_PRIVATE_DATAPATH=" + slot.dir.path()};
    for (char** e = environ; *e != nullptr; ++e) {
      const std::string entry = *e;
      const std::string name = entry.substr(0, entry.find('='));
      if (name != "DETAILS_APPLICATION" && name != "EXEC" && name != "DATA" && name != "DRAM" &&
          name != "TEMP" && name != "DETAILS_PRIVATE_DATAPATH")
        environment.push_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = DETAILS_PROGRAM, zero = "0", one = "1", refresh = "-refresh";
    std::string id_text = id, file_text = file_id;
    char* argv[] = {program.data(), id_text.data(), zero.data(), file_text.data(), one.data(),
                    refresh.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawn(&pid, DETAILS_PROGRAM, &actions, nullptr, argv, envp.data()) != 0) pid = 0;
    posix_spawn_file_actions_destroy(&actions);
    if (pid == 0) {
      done(index, RefreshOutcome{});
      return;
    }
    slot.pid = pid;
    slot.job = index;
    ++running;
  };
  while (next < jobs.size() || running > 0) {
    for (auto& slot : slots) {
      if (slot->pid == 0 && next < jobs.size()) start(*slot, next++);
    }
    if (running == 0) continue;
    int status = 0;
    const pid_t ended = waitpid(-1, &status, 0);
    if (ended <= 0) break;
    for (auto& slot : slots) {
      if (slot->pid != ended) continue;
      slot->pid = 0;
      --running;
      RefreshOutcome outcome;
      const std::string& name = jobs[slot->job].name;
      outcome.listed = Read_Whole_File(slot->dir.file(name + ".QLT"), outcome.list);
      Read_Whole_File(slot->dir.file("beulres.dat"), outcome.results);
      for (const fs::directory_entry& entry : fs::directory_iterator(slot->dir.path())) {
        if (entry.path().extension() == ".SPF") Read_Whole_File(entry.path().string(), outcome.drawing);
      }
      done(slot->job, outcome);
    }
  }
}

// The example as a position of its own kind, read, changed and written as the program writes it.
inline bool Built_Position(const char* example, const std::function<void(DetailsPosition*)>& change,
                           std::string* file) {
  testing_support::TempDir dir;
  const int written = In_Application(Application_Of(example), [&] {
    return Write_Changed_Example(dir.path(), example, change);
  });
  return written == 0 && testing_support::Read_Whole_File(dir.file(std::string(example) + ".INP"), *file);
}

}  // namespace frame_test
