#include "platform/zuzivazevu/processes.h"

#include "codepage/codepage.h"

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

struct ToolWindow {
  std::string_view program;  // file name without ".exe", lower case
  const char* title_cp850;
};

const ToolWindow kToolWindows[] = {
    {"kompix", "KVX - Bauteilauswahl"_cp},
    {"blattor", "KVX - Planbearbeitung"_cp},
    {"lastkor", "KVX - Schnittgrößenauswahl"_cp},
    {"sekmat", "KVX - Profilmanager 2.0"_cp},
    {"profile", "KVX - Profilmanager"_cp},
};

// A child that was not waited for; title is its window's title in code page 1252, or empty.
struct RunningChild {
  pid_t pid;
  std::string title;
};

std::vector<RunningChild>& Running_Children() {
  static std::vector<RunningChild> children;
  return children;
}

// Forgets the children that have ended (and collects their exit status).
void Collect_Ended_Children() {
  auto& children = Running_Children();
  for (auto it = children.begin(); it != children.end();) {
    int status = 0;
    const pid_t result = waitpid(it->pid, &status, WNOHANG);
    if (result == it->pid || (result < 0 && errno == ECHILD)) it = children.erase(it);
    else ++it;
  }
}

std::string Lower_Ascii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string Window_Title_Of(std::string_view program) {
  const auto slash = program.find_last_of('/');
  if (slash != std::string_view::npos) program.remove_prefix(slash + 1);
  std::string name = Lower_Ascii(program);
  if (name.size() > 4 && name.ends_with(".exe")) name.resize(name.size() - 4);
  for (const auto& tool : kToolWindows)
    if (tool.program == name) return Cp850_To_Cp1252(tool.title_cp850);
  return {};
}

}  // namespace

int KVXSpawnv(int mode, const char* program, const char* const* arguments) {
  if (program == nullptr || *program == '\0') return -1;
  Collect_Ended_Children();

  const std::string path = On_Disk_Name(program);
  std::vector<std::string> texts;
  if (arguments == nullptr) texts.push_back(path);
  else
    for (const char* const* a = arguments; *a != nullptr; ++a) texts.push_back(Cp850_To_Utf8(*a));
  std::vector<char*> argv;
  for (auto& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);

  pid_t pid = 0;
  if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;

  if (mode != 0) {
    Running_Children().push_back({pid, Window_Title_Of(program)});
    return static_cast<int>(pid);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int FindKVXWindow(const char* title, int length) {
  if (title == nullptr || length <= 0) return 0;
  const std::string_view wanted(title, strnlen(title, static_cast<std::size_t>(length)));
  Collect_Ended_Children();
  for (const auto& child : Running_Children())
    if (!child.title.empty() && child.title == wanted) return 1;
  return 0;
}

int Wait_For_Started_Programs(int milliseconds) {
  for (int waited = 0;; waited += 20) {
    Collect_Ended_Children();
    if (Running_Children().empty()) return 1;
    if (waited >= milliseconds) return 0;
    usleep(20000);
  }
}
