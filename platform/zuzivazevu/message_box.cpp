#include "platform/zuzivazevu/message_box.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

// not built yet: the drawn boxes and the answers of the script; for now every box goes to
// standard output and a question is answered with its default.
namespace {
std::string g_title;
std::vector<std::string> g_lines;
}  // namespace

int PrintMessage(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vprintf(format, args);
  va_end(args);
  std::printf("\n");
  std::fflush(stdout);
  return 0;
}

void Init_Message() {
  g_title.clear();
  g_lines.clear();
}

void Set_Message_Title(const char* title) { g_title = title ? title : ""; }

void Fill_Message(const char* line) { g_lines.emplace_back(line ? line : ""); }

void Draw_Message() {
  if (!g_title.empty()) std::printf("%s\n", g_title.c_str());
  for (const auto& line : g_lines) std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

int Answer_is_Yes(int default_yes) {
  Draw_Message();
  return default_yes;
}
