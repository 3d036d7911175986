#include "gui/messages/message_output.h"

#include "platform/zuzivazevu/message_box.h"

#include <cstdarg>
#include <cstdio>

// not built yet: the message modes, the switch and the categories; every message is a box.
int Output_Message(const char* format, ...) {
  char text[501];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  PrintMessage("%s", text);
  return 0;
}
