/*
 * Formats printf-style messages into fixed buffers and sends the text to the outlet that g_mode
 * selects. The output functions end in Output_Message, which formats and calls Deliver; the
 * variants with a mode argument switch g_mode around that call, and the prefix wrappers first
 * compose their text in a second buffer. Collected lines go to the category with index
 * g_current_category, which must have been opened first. Mode, categories and window position are
 * plain globals without a lock, and several functions format into static buffers, so calls from
 * different threads must not overlap.
 */
#include "base/messages/message_output.h"

#include "codepage/codepage.h"
#include "platform/zuzivazevu/message_box.h"
#include "platform/zuzivazevu/terminal_text.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kMessageBytes = 501;  // 500 characters and the terminator
constexpr int kSlotBytes = 500;     // a collected line: 498 characters, line end, terminator
constexpr int kCategoryCount = 10;
constexpr int kTitleBytes = 200;

struct MessageCategory {
  int free = 1;
  char title[kTitleBytes] = {};
  int line_count = 0;
  int capacity = 0;
  char* lines = nullptr;  // capacity slots of kSlotBytes
  int symbol = -1;
};

int g_messages_on = 1;
int g_mode = 0;
int g_stdout_override = 0;
int g_window_x = 15;
int g_window_y = 20;
MessageCategory g_categories[kCategoryCount];
// Starts at 0 although category 0 is still free then, so until the first Open_Message_Category
// Collect drops its messages.
int g_current_category = 0;
MessageLinePainter g_line_painter = nullptr;

bool Valid_Index(int index) { return index >= 0 && index < kCategoryCount; }

// One line of the message window; false when nobody could draw it.
bool Paint_Window_Line(const char* text) {
  if (!g_line_painter) return false;
  char line[kMessageBytes];
  std::snprintf(line, sizeof line, "%s", text);
  const std::size_t length = std::strlen(line);
  if (length > 0 && line[length - 1] == '\n') line[length - 1] = '\0';
  int font = 4096, step = 16;
  const char* rest = line;
  // A caret needs a character behind it to count as a code, so a lone "^" at the end stays text;
  // unknown letters are passed over without effect. From 4096, "^b" gives 69632 and a following
  // "^p" 65536; a second "^p" would bring the 4096 back.
  while (rest[0] == '^' && rest[1] != '\0') {
    if (rest[1] == 'b') font += 0x10000;
    if (rest[1] == 'p') font ^= 4096;
    if (rest[1] == '2') step = 8;
    rest += 2;
  }
  if (!g_line_painter(g_window_x, g_window_y, font, rest)) return false;
  g_window_y += step;
  return true;
}

// Growing a category cannot go through the checked memory layer, which reports through this
// unit. On exhausted memory the message is shown in a box directly (collect mode would try to
// grow the category again) and the program ends as the checked layer ends it.
void Grow_Category(MessageCategory& category) {
  const int capacity = category.capacity + 10;
  // A category without lines passes null, and realloc then allocates afresh: capacity 0 becomes
  // 10, which is 5000 bytes. The block may move, so a pointer to a slot must be taken after
  // growing, as Collect does.
  void* grown = std::realloc(category.lines, static_cast<std::size_t>(capacity) * kSlotBytes);
  if (grown == nullptr) {
    PrintMessage("%s", "Speicher nicht aussreichend!"_cp);
    std::exit(0);
  }
  category.lines = static_cast<char*>(grown);
  // The slots that realloc adds are undefined until cleared. The offset needs the old capacity, so
  // the field is updated only after this step.
  std::memset(category.lines + static_cast<std::size_t>(category.capacity) * kSlotBytes, 0,
              static_cast<std::size_t>(capacity - category.capacity) * kSlotBytes);
  category.capacity = capacity;
}

void Collect(const char* text) {
  if (!Valid_Index(g_current_category)) return;
  MessageCategory& category = g_categories[g_current_category];
  if (category.free) return;
  const std::size_t length = std::strlen(text);
  // The comparison runs over the length of the new message, so a stored "Zeile 10" keeps out a
  // later "Zeile 1". A message of 499 or 500 characters reaches the stored line end at index 498
  // and, unless it has a line feed there itself, counts as new.
  if (length > 2) {
    for (int i = 0; i < category.line_count; ++i)
      if (std::strncmp(category.lines + static_cast<std::size_t>(i) * kSlotBytes, text, length) == 0)
        return;  // a repeat
  }
  if (category.line_count >= category.capacity) Grow_Category(category);
  char* slot = category.lines + static_cast<std::size_t>(category.line_count) * kSlotBytes;
  // A message of 500 characters is cut to 498; the line end then stands at index 498 and the
  // terminator at 499, the last byte of the slot.
  const std::size_t kept = length < kSlotBytes - 2 ? length : kSlotBytes - 2;
  std::memcpy(slot, text, kept);
  slot[kept] = '\n';
  slot[kept + 1] = '\0';
  ++category.line_count;
}

void Deliver(const char* text) {
  // The change is written to g_mode itself and so outlasts this message, except under
  // Deliver_In_Mode, which puts the remembered mode back afterwards.
  if (g_stdout_override && (g_mode == 0 || g_mode == 4)) g_mode = 1;
  switch (g_mode) {
    case 1:
      Write_Cp850_As_Utf8(stdout, Skip_Message_Prefix_Codes(text));
      std::fputc('\n', stdout);
      std::fflush(stdout);
      break;
    case 2:
      Collect(text);
      break;
    case 3:
      break;
    case 4:
      if (Paint_Window_Line(text)) break;
      // No page to draw on: a box, so that the report is not lost.
      [[fallthrough]];
    default:
      // Passed through "%s" because the finished text may hold percent signs of its own, which
      // must not be read as conversions.
      PrintMessage("%s", Skip_Message_Prefix_Codes(text));
      break;
  }
}

bool Nothing_To_Do(const char* format) {
  return !g_messages_on || format == nullptr || *format == '\0';
}

// Formats a message into a buffer of kMessageBytes (longer texts are cut).
void Format(char* buffer, const char* format, va_list args) {
  if (std::vsnprintf(buffer, kMessageBytes, format, args) < 0) buffer[0] = '\0';
}

// Both switches go through Set_Message_Mode, so the window position returns to its first line
// whenever the given or the remembered mode is 4.
int Deliver_In_Mode(int mode, const char* text) {
  const int remembered = g_mode;
  Set_Message_Mode(mode);
  Output_Message("%s", text);
  Set_Message_Mode(remembered);
  return 0;
}

// The prefix wrappers: the caller's message (in its own buffer) put into the prefix format.
// mode < 0: the current mode.
int Output_With_Prefix(char* own_buffer, const char* prefix_format, int mode, const char* format,
                       va_list args) {
  if (Nothing_To_Do(format)) return 0;
  Format(own_buffer, format, args);
  // Kept apart from own_buffer, since snprintf must not write into the buffer it reads. The prefix
  // counts towards the limit: "^bFEHLER: " takes 10 characters, so a message of 488 still leaves
  // room for the "!", while one of 489 pushes it out.
  static char composed[kMessageBytes - 1];  // at most 499 characters
  if (std::snprintf(composed, sizeof composed, prefix_format, own_buffer) < 0) composed[0] = '\0';
  if (mode < 0) return Output_Message("%s", composed);
  return Output_Message_In_Mode(mode, "%s", composed);
}

}  // namespace

void Set_Message_Mode(int mode) {
  g_mode = mode;
  if (mode == 4) {
    g_window_x = 15;
    g_window_y = 20;
  }
}

void Messages_Off() { g_messages_on = 0; }

void Messages_On() { g_messages_on = 1; }

void Set_Message_Stdout_Override(int flag) { g_stdout_override = flag != 0 ? 1 : 0; }

int Output_Message(const char* format, ...) {
  if (Nothing_To_Do(format)) return 0;
  char text[kMessageBytes];  // lives for this call only, never on the heap
  va_list args;
  va_start(args, format);
  Format(text, format, args);
  va_end(args);
  Deliver(text);
  return 0;
}

int Output_Message_In_Mode(int mode, const char* format, ...) {
  if (Nothing_To_Do(format)) return 0;
  static char text[kMessageBytes];
  va_list args;
  va_start(args, format);
  Format(text, format, args);
  va_end(args);
  return Deliver_In_Mode(mode, text);
}

int Collect_Message(const char* format, ...) {
  if (Nothing_To_Do(format)) return 0;
  static char text[kMessageBytes];
  va_list args;
  va_start(args, format);
  Format(text, format, args);
  va_end(args);
  return Output_Message_In_Mode(2, "%s", text);
}

// Defines a pair of functions, one for the current mode (passed as -1) and one with a mode
// argument, each with its own static buffer. The prefix serves as a format string whose sole
// argument is the caller's formatted message, so it must hold exactly one %s and no other
// conversion.
#define PREFIX_WRAPPER(name, prefix)                                        \
  int name(const char* format, ...) {                                       \
    static char own[kMessageBytes];                                         \
    va_list args;                                                           \
    va_start(args, format);                                                 \
    const int result = Output_With_Prefix(own, prefix, -1, format, args);   \
    va_end(args);                                                           \
    return result;                                                          \
  }                                                                         \
  int name##_In_Mode(int mode, const char* format, ...) {                   \
    static char own[kMessageBytes];                                         \
    va_list args;                                                           \
    va_start(args, format);                                                 \
    const int result = Output_With_Prefix(own, prefix, mode, format, args); \
    va_end(args);                                                           \
    return result;                                                          \
  }

PREFIX_WRAPPER(Output_Error_Message, "^bFEHLER: %s!")
PREFIX_WRAPPER(Output_Warning_Message, "^bWARNUNG: %s!")
PREFIX_WRAPPER(Output_Hint_Message, "^bHINWEIS: %s.")

#undef PREFIX_WRAPPER

int Open_Message_Category() {
  for (int i = 0; i < kCategoryCount; ++i) {
    MessageCategory& category = g_categories[i];
    if (!category.free) continue;
    // The title needs no reset: it starts empty, closing clears it and a free category accepts
    // none. The symbol does need one, since it can be set on a free category and closing leaves
    // it.
    category.free = 0;
    category.line_count = 0;
    category.capacity = 0;
    std::free(category.lines);
    category.lines = nullptr;
    category.symbol = -1;
    g_current_category = i;
    return i;
  }
  return -1;
}

int Select_Message_Category(int index) {
  if (!Valid_Index(index)) return 2;
  if (g_categories[index].free) return 1;
  g_current_category = index;
  return 0;
}

int Set_Message_Category_Title(int index, const char* title) {
  if (!Valid_Index(index)) return 2;
  MessageCategory& category = g_categories[index];
  if (category.free) return 1;
  std::snprintf(category.title, sizeof category.title, "%s", title ? title : "");
  return 0;
}

void Set_Message_Category_Symbol(int index, int symbol) {
  if (Valid_Index(index)) g_categories[index].symbol = symbol;
}

int Count_Category_Messages(int index) {
  if (!Valid_Index(index) || g_categories[index].free) return 0;
  return g_categories[index].line_count;
}

int Count_Current_Messages() { return Count_Category_Messages(g_current_category); }

void Close_Message_Category(int index) {
  if (!Valid_Index(index)) return;
  MessageCategory& category = g_categories[index];
  if (category.free) return;
  category.title[0] = '\0';
  std::free(category.lines);
  category.lines = nullptr;
  category.line_count = 0;
  category.capacity = 0;
  category.free = 1;
}

// Gives a pointer into the caller's text, not a copy: for "^b^pTest" it points at "Test". The text
// must not be null.
const char* Skip_Message_Prefix_Codes(const char* text) {
  while (text[0] == '^' && text[1] != '\0') text += 2;
  return text;
}

void Set_Message_Line_Painter(MessageLinePainter painter) { g_line_painter = painter; }

void Set_Message_Window_Position(int x, int y) {
  g_window_x = x;
  g_window_y = y;
}

void Get_Message_Window_Position(int* x, int* y) {
  *x = g_window_x;
  *y = g_window_y;
}

int Messages_Are_On() { return g_messages_on; }
int Get_Message_Mode() { return g_mode; }
int Current_Message_Category() { return g_current_category; }

int Message_Category_Is_Open(int index) { return Valid_Index(index) && !g_categories[index].free ? 1 : 0; }

const char* Message_Category_Title(int index) {
  return Message_Category_Is_Open(index) ? g_categories[index].title : "";
}

// Answers for a free category too, with the symbol last stored there, until the next opening sets
// it to -1.
int Message_Category_Symbol(int index) { return Valid_Index(index) ? g_categories[index].symbol : -1; }

const char* Message_Category_Line(int index, int k) {
  if (!Message_Category_Is_Open(index)) return nullptr;
  const MessageCategory& category = g_categories[index];
  if (k < 0 || k >= category.line_count) return nullptr;
  // Points into the category's own storage, so it holds only until the category is closed or
  // grows, as growing may move the block.
  return category.lines + static_cast<std::size_t>(k) * kSlotBytes;
}
