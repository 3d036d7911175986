#include "base/envlib/stdio_table.h"

#include "platform/zuzivazevu/environment.h"

#include <cstdarg>

namespace {

// The formatted entries are variadic front ends over the runtime's formatting engine.

int Table_Fscanf(std::FILE* stream, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int result = std::vfscanf(stream, format, args);
  va_end(args);
  return result;
}

int Table_Fprintf(std::FILE* stream, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int result = std::vfprintf(stream, format, args);
  va_end(args);
  return result;
}

int Table_Sscanf(const char* text, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int result = std::vsscanf(text, format, args);
  va_end(args);
  return result;
}

int Table_Sprintf(char* buffer, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int result = std::vsprintf(buffer, format, args);
  va_end(args);
  return result;
}

constexpr StdioTable kStdioTable = {
    18,
    &std::fopen,
    &std::fclose,
    &std::fread,
    &std::fwrite,
    &std::ferror,
    &Table_Fscanf,
    &Table_Fprintf,
    &std::fseek,
    &std::ftell,
    &std::fsetpos,
    &std::fgetpos,
    &std::fgets,
    &std::fgetc,
    &std::fputs,
    &std::fputc,
    &std::ungetc,
    &Table_Sscanf,
    &Table_Sprintf,
};

}  // namespace

const StdioTable& Kvx_Stdio_Table() { return kStdioTable; }

void Set_Kvx_Stdio_Table() { KVXSetStdioFctPtr(&kStdioTable); }

void Init_Kvx_Interface() {
  Set_Kvx_Stdio_Table();
  Set_MouseWheel_Activity(1);
}
