#include "base/print/list_output.h"

#include "base/envlib/stdio_table.h"
#include "platform/zuzivazevu/environment.h"

namespace {

using FprintfEntry = int (*)(std::FILE*, const char*, ...);

FprintfEntry Fprintf_Entry() {
  const auto* table = static_cast<const StdioTable*>(KVX_STDIO_FCT);
  return table && table->fprintf ? table->fprintf : Kvx_Stdio_Table().fprintf;
}

}  // namespace

std::string Format_Text(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = Format_Text_V(format, args);
  va_end(args);
  return text;
}

std::string Format_Text_Cut_V(std::size_t limit, const char* format, va_list args) {
  std::string text = Format_Text_V(format, args);
  if (text.size() > limit) text.resize(limit);
  return text;
}

std::string Format_Text_Cut(std::size_t limit, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = Format_Text_Cut_V(limit, format, args);
  va_end(args);
  return text;
}

bool List_Printf(std::FILE* stream, const char* format, ...) {
  if (!stream) return false;
  va_list args;
  va_start(args, format);
  const std::string text = Format_Text_V(format, args);
  va_end(args);
  return Fprintf_Entry()(stream, "%s", text.c_str()) >= 0;
}
