#include "base/envlib/console_output.h"

#include <cstdarg>
#include <string>

#include "base/print/list_output.h"

#include "platform/zuzivazevu/terminal_text.h"

namespace {
int g_console_messages = 1;
}  // namespace

int Fprintf_If_Open(std::FILE* stream, const char* format, ...) {
  if (stream == nullptr) return 0;
  va_list args;
  va_start(args, format);
  const std::string text = Format_Text_V(format, args);
  va_end(args);
  if (std::fwrite(text.data(), 1, text.size(), stream) != text.size()) return -1;
  return static_cast<int>(text.size());
}

int Console_Printf(const char* format, ...) {
  if (!g_console_messages) return 0;
  va_list args;
  va_start(args, format);
  const int result = Terminal_Vprintf(stdout, format, args);
  va_end(args);
  std::fflush(stdout);
  return result;
}

void Console_Messages_On() { g_console_messages = 1; }

void Console_Messages_Off() { g_console_messages = 0; }
