#include "platform/zuzivazevu/message_box.h"

#include "platform/zuzivazevu/screen_state.h"
#include "platform/zuzivazevu/terminal_text.h"

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory_resource>
#include <optional>
#include <string>
#include <vector>

namespace {

MessageBoxBackEnd g_back_end = nullptr;
int g_next_symbol = 0;

// The box being built. Its texts live in a fixed arena that every Init_Message empties; only a
// box beyond the arena's size takes further memory from the heap.
class BoxStore {
 public:
  BoxStore() { Reset(); }

  void Reset() {
    lines_.reset();
    resource_.release();
    lines_.emplace(&resource_);
    lines_->reserve(32);
    title_ = "";
  }

  const char* Copy(const char* text) {
    if (text == nullptr) return "";
    const std::size_t n = std::strlen(text);
    auto* copy = static_cast<char*>(resource_.allocate(n + 1, 1));
    std::memcpy(copy, text, n + 1);
    return copy;
  }

  void Set_Title(const char* title) { title_ = Copy(title); }
  void Add_Line(const char* line) { lines_->push_back(Copy(line)); }

  MessageBoxContent Content(int question, int default_answer) const {
    return {title_, lines_->data(), static_cast<int>(lines_->size()), question, default_answer, 0};
  }

 private:
  alignas(std::max_align_t) std::byte arena_[16384];
  std::pmr::monotonic_buffer_resource resource_{arena_, sizeof arena_};
  std::optional<std::pmr::vector<const char*>> lines_;
  const char* title_ = "";
};

BoxStore& Store() {
  static BoxStore store;
  return store;
}

// Indices stand in the line as their letters.
void Print_Line(const char* text) {
  std::string plain;
  for (const screen::BoxLinePiece& piece : screen::Box_Line_Pieces(text ? text : "")) plain += piece.text;
  Write_Cp850_As_Utf8(stdout, plain.c_str());
  std::fputc('\n', stdout);
}

bool g_transient_shown = false;

void Print_Box(const MessageBoxContent& box) {
  if (box.title != nullptr && *box.title != '\0') Print_Line(box.title);
  for (int i = 0; i < box.line_count; ++i) Print_Line(box.lines[i]);
  std::fflush(stdout);
}

int Show(MessageBoxContent box) {
  box.symbol = g_next_symbol;
  g_next_symbol = 0;
  if (g_back_end != nullptr) return g_back_end(box);
  Print_Box(box);
  return 0;
}

}  // namespace

int PrintMessage(const char* format, ...) {
  if (format == nullptr) return 0;
  char text[2048];
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  const int length = std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  std::vector<char> long_text;
  const char* shown = text;
  if (length >= static_cast<int>(sizeof text)) {
    long_text.resize(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(long_text.data(), long_text.size(), format, again);
    shown = long_text.data();
  } else if (length < 0) {
    text[0] = '\0';
  }
  va_end(again);
  const char* lines[] = {shown};
  Show({"", lines, 1, 0, 0, 0});
  return 0;
}

void Init_Message() { Store().Reset(); }

void Set_Message_Title(const char* title) { Store().Set_Title(title); }

void Fill_Message(const char* line) { Store().Add_Line(line); }

int Draw_Message() { return Show(Store().Content(0, 0)); }

int Answer_is_Yes(int default_answer) {
  const int answer = Show(Store().Content(1, default_answer));
  return g_back_end != nullptr ? answer : 0;
}

void Set_Message_Symbol(int symbol, int, int, int) { g_next_symbol = symbol; }

void Set_Message_Box_Back_End(MessageBoxBackEnd back_end) { g_back_end = back_end; }

int Message_Box_Back_End_Installed() { return g_back_end != nullptr ? 1 : 0; }

void Show_Message() {
  MessageBoxContent box = Store().Content(0, 0);
  box.symbol = g_next_symbol;
  g_next_symbol = 0;
  if (g_transient_shown) Quit_Message();
  if (screen::Draw_Transient_Box(box)) {
    g_transient_shown = true;
    return;
  }
  Print_Box(box);
}

void Quit_Message() {
  if (!g_transient_shown) return;
  screen::Remove_Transient_Box();
  g_transient_shown = false;
}

