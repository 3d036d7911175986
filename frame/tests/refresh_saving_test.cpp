// -refresh of every example position in a file system that fills up: the old print list and
// drawing file stay as they were byte for byte, standard error names the print list, no
// temporary file is left; with room the lists are the ones a roomy folder gets.
#include "testing/golden.h"
#include "testing/own_mounts.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing_support::Read_Whole_File;
using testing_support::TempDir;

struct Example {
  std::string name;         // B160_01
  std::string identifier;   // B160
  std::string file_id;      // 01
  std::string application;  // 160
};

// The example positions of the build, as make demo runs them.
std::vector<Example> Examples() {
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

std::string Example_File(const std::string& name) {
  return std::string(DETAILS_ENV_DIR) + "/../examples/" + name;
}

// Runs -refresh of the example with its files in the folder; the exit code, and what the program
// wrote on standard error.
int Refresh(const Example& e, const std::string& folder, const std::string& temp, std::string* said) {
  const std::string errors = temp + "/stderr.txt";
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const std::string env = DETAILS_ENV_DIR;
    setenv("DETAILS_APPLICATION", e.application.c_str(), 1);
    for (const char* name : {"EXEC", "DATA", "DRAM"}) setenv(name, env.c_str(), 1);
    setenv("TEMP", temp.c_str(), 1);
    setenv("DETAILS_PRIVATE_DATAPATH", temp.c_str(), 1);
    const int out = open("/dev/null", O_WRONLY);
    const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    dup2(err, 2);
    const std::string id = folder + "/" + e.identifier;
    execl(DETAILS_PROGRAM, "details", id.c_str(), "0", e.file_id.c_str(), "1", "-refresh",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  said->clear();
  Read_Whole_File(errors, *said);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Write_File(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

long Pages(const std::string& bytes) { return static_cast<long>((bytes.size() + 4095) / 4096); }

// The same bytes with the last one changed: an old file that the program would not write again.
std::string Marked(std::string bytes) {
  if (!bytes.empty()) bytes.back() = bytes.back() == 'x' ? 'y' : 'x';
  return bytes;
}

TEST(RefreshSaving, AFullFileSystemKeepsTheOldPrintListAndDrawingFileOfEachExample) {
  const std::vector<Example> examples = Examples();
  ASSERT_GE(examples.size(), 4u);
  for (const Example& e : examples) {
    SCOPED_TRACE(e.name);
    std::string position, title;
    ASSERT_TRUE(Read_Whole_File(Example_File(e.name + ".INP"), position));
    const std::string title_file = e.identifier.substr(0, 4) + "_" + e.file_id + ".TXT";
    Read_Whole_File(Example_File(title_file), title);

    // The print list and drawing file of a roomy folder.
    TempDir roomy, temp;
    Write_File(roomy.file(e.name + ".INP"), position);
    if (!title.empty()) Write_File(roomy.file(title_file), title);
    std::string said, list, drawing;
    ASSERT_EQ(Refresh(e, roomy.path(), temp.path(), &said), 1);
    EXPECT_EQ(said, "");
    ASSERT_TRUE(Read_Whole_File(roomy.file(e.name + ".QLT"), list));
    const bool sketched = Read_Whole_File(roomy.file(e.identifier + "0001.SPF"), drawing);

    const std::string old_list = Marked(list), old_drawing = Marked(drawing);
    const std::string folder = temp.file("small");
    fs::create_directory(folder);
    const std::string list_path = folder + "/" + e.name + ".QLT";
    const std::string drawing_path = folder + "/" + e.identifier + "0001.SPF";
    const long used = Pages(position) + Pages(title) + Pages(list) + Pages(drawing);
    const int code = testing_support::In_Own_Mounts([&] {
      // No page to spare, one page less than the list needs, and room enough.
      for (const long spare : {0L, Pages(list) - 1, 2048L}) {
        if (!testing_support::Mount_Small_Folder(folder, (used + spare) * 4096))
          return testing_support::kMountsNotAllowed;
        Write_File(folder + "/" + e.name + ".INP", position);
        if (!title.empty()) Write_File(folder + "/" + title_file, title);
        Write_File(list_path, old_list);
        if (sketched) Write_File(drawing_path, old_drawing);
        const auto files = std::distance(fs::directory_iterator(folder), {});
        std::string text, now_list, now_drawing;
        if (Refresh(e, folder, temp.path(), &text) != 1) return 1;
        Read_Whole_File(list_path, now_list);
        Read_Whole_File(drawing_path, now_drawing);
        if (std::distance(fs::directory_iterator(folder), {}) != files) return 2;  // a file left
        const bool room = spare > Pages(list);
        if (now_list != (room ? list : old_list)) return 3;
        // The drawing file follows its list: where the list keeps its old bytes, so does it.
        if (sketched && now_drawing != (room ? drawing : old_drawing)) return 4;
        const std::string line =
            "Die Druckliste konnte nicht gespeichert werden: " + list_path + ": ";
        if (room ? !text.empty() : text.find(line) == std::string::npos) {
          std::fprintf(stderr, "%s with %ld pages to spare: %s\n", e.name.c_str(), spare, text.c_str());
          return 5;
        }
        if (!testing_support::Unmount(folder)) return 6;
      }
      return 0;
    });
    if (code == testing_support::kMountsNotAllowed) GTEST_SKIP() << testing_support::kMountsNotAllowedReason;
    EXPECT_EQ(code, 0);
  }
}

}  // namespace
