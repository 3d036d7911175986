// The headless back-end: a script of events and PNG pictures of the framebuffer.
#include "platform/zuzivazevu/headless.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "platform/zuzivazevu/cairo_stream.h"
#include "platform/zuzivazevu/output_files.h"
#include "platform/zuzivazevu/screen_state.h"

namespace {

struct Command {
  enum Kind { kEvent, kWait, kPng, kClock } kind = kEvent;
  screen::Event event;
  int wait_ms = 0;
  std::string file;
};

struct Script {
  std::deque<Command> commands;
  std::deque<bool> answers;
  std::deque<std::string> choices;
  std::map<std::string, std::string> settings;
  std::string clipboard;
  int unanswered = 0;
  int x = 0, y = 0;  // the mouse as the script moved it
  std::vector<std::string> drawn_texts;
};

Script& The_Script() {
  static Script script;
  return script;
}

bool g_headless = false;

const std::map<std::string, int>& Key_Names() {
  static const std::map<std::string, int> names = {
      {"enter", 13},     {"esc", 27},       {"escape", 27},  {"tab", 9},       {"shifttab", 271},
      {"backspace", 8},  {"delete", 339},   {"insert", 338}, {"home", 327},    {"end", 335},
      {"up", 328},       {"down", 336},     {"left", 331},   {"right", 333},   {"pageup", 329},
      {"pagedown", 337}, {"ctrlhome", 375}, {"ctrlend", 373}, {"space", 32}};
  return names;
}

bool Parse_Key(std::string name, int& key) {
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
  const auto& names = Key_Names();
  if (auto it = names.find(lower); it != names.end()) {
    key = it->second;
    return true;
  }
  if (lower.size() >= 2 && lower[0] == 'f' && std::all_of(lower.begin() + 1, lower.end(), ::isdigit)) {
    const int n = std::atoi(lower.c_str() + 1);
    if (n >= 1 && n <= 10) {
      key = 314 + n;
      return true;
    }
  }
  if (lower.size() == 6 && lower.compare(0, 5, "ctrl+") == 0 && lower[5] >= 'a' && lower[5] <= 'z') {
    key = lower[5] - 'a' + 1;
    return true;
  }
  if (!lower.empty() && std::all_of(lower.begin(), lower.end(), ::isdigit)) {
    key = std::atoi(lower.c_str());
    return key > 0 && key < 512;
  }
  return false;
}

std::string Rest_Of(std::istringstream& in) {
  std::string rest;
  std::getline(in, rest);
  if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
  return rest;
}

void Add_Mouse(Script& s, screen::EventKind kind, int x, int y, int button) {
  Command c;
  c.event.kind = kind;
  c.event.x = x;
  c.event.y = y;
  c.event.button = button;
  s.commands.push_back(c);
  s.x = x;
  s.y = y;
}

bool Parse(const std::string& text, Script& s, std::string* error) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& why) {
    if (error) *error = "script line " + std::to_string(number) + ": " + why;
    return false;
  };
  while (std::getline(lines, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    std::istringstream in(line.substr(first));
    std::string word;
    in >> word;
    if (word == "move" || word == "click" || word == "rclick" || word == "press" || word == "release") {
      int x, y;
      if (!(in >> x >> y)) return fail("two coordinates expected");
      if (word == "move") {
        Add_Mouse(s, screen::EventKind::kMove, x, y, 0);
      } else {
        const int button = word == "rclick" ? 2 : 1;
        if (word != "release") {
          Add_Mouse(s, screen::EventKind::kMove, x, y, 0);
          Add_Mouse(s, screen::EventKind::kButtonDown, x, y, button);
        }
        if (word != "press") Add_Mouse(s, screen::EventKind::kButtonUp, x, y, button);
      }
    } else if (word == "wheel") {
      int n;
      if (!(in >> n)) return fail("wheel steps expected");
      Command c;
      c.event.kind = screen::EventKind::kWheel;
      c.event.x = s.x;
      c.event.y = s.y;
      c.event.wheel = n;
      s.commands.push_back(c);
    } else if (word == "drag") {
      int x1, y1, x2, y2, ms = 200;
      if (!(in >> x1 >> y1 >> x2 >> y2)) return fail("four coordinates expected");
      in >> ms;
      Add_Mouse(s, screen::EventKind::kMove, x1, y1, 0);
      Add_Mouse(s, screen::EventKind::kButtonDown, x1, y1, 1);
      const int steps = std::max(1, std::max(std::abs(x2 - x1), std::abs(y2 - y1)) / 8);
      for (int i = 1; i <= steps; ++i) {
        Command w;
        w.kind = Command::kWait;
        w.wait_ms = std::max(0, ms) / steps;
        s.commands.push_back(w);
        Add_Mouse(s, screen::EventKind::kMove, x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps, 0);
      }
      Add_Mouse(s, screen::EventKind::kButtonUp, x2, y2, 1);
    } else if (word == "wait") {
      Command c;
      c.kind = Command::kWait;
      if (!(in >> c.wait_ms) || c.wait_ms < 0) return fail("milliseconds expected");
      s.commands.push_back(c);
    } else if (word == "key") {
      std::string name;
      in >> name;
      Command c;
      c.event.kind = screen::EventKind::kKey;
      if (!Parse_Key(name, c.event.key)) return fail("unknown key " + name);
      s.commands.push_back(c);
    } else if (word == "type") {
      const std::string cp850 = Utf8_To_Cp850(Rest_Of(in));
      for (const char ch : cp850) {
        Command c;
        c.event.kind = screen::EventKind::kKey;
        c.event.key = static_cast<unsigned char>(ch);
        s.commands.push_back(c);
      }
    } else if (word == "answer") {
      std::string a;
      in >> a;
      if (a != "yes" && a != "no") return fail("answer yes or no");
      s.answers.push_back(a == "yes");
    } else if (word == "choose") {
      s.choices.push_back(Rest_Of(in));
    } else if (word == "setting") {
      std::string name;
      in >> name;
      if (name.empty()) return fail("setting name expected");
      s.settings[name] = Rest_Of(in);
    } else if (word == "clipboard") {
      s.clipboard = Rest_Of(in);
    } else if (word == "png" || word == "clock") {
      Command c;
      c.kind = word == "png" ? Command::kPng : Command::kClock;
      c.file = Rest_Of(in);
      if (c.file.empty()) return fail("file name expected");
      s.commands.push_back(c);
    } else if (word == "close") {
      Command c;
      c.event.kind = screen::EventKind::kQuit;
      s.commands.push_back(c);
    } else {
      return fail("unknown command " + word);
    }
  }
  return true;
}

class HeadlessBackend : public screen::Backend {
 public:
  HeadlessBackend(int width, int height) : width_(width), height_(height) {}
  bool Open(int& width, int& height, std::string&) override {
    width = width_;
    height = height_;
    g_headless = true;
    return true;
  }
  void Close() override { g_headless = false; }
  void Present(const std::uint32_t*, int, int, int) override {}
  bool Next_Event(screen::Event& event, int timeout_ms) override {
    Script& s = The_Script();
    while (!s.commands.empty()) {
      Command& c = s.commands.front();
      if (c.kind == Command::kPng) {
        Save_Screen_Png(c.file);
        s.commands.pop_front();
        continue;
      }
      if (c.kind == Command::kClock) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        // A line added to the file through the safe save, which the close completes.
        if (std::FILE* clock = Open_Saved_Stream(c.file.c_str(), "a")) {
          std::fprintf(clock, "%lld\n", static_cast<long long>(
                                           std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
          std::fclose(clock);
        }
        s.commands.pop_front();
        continue;
      }
      if (c.kind == Command::kWait) {
        if (timeout_ms < 0 || c.wait_ms <= timeout_ms) {
          s.commands.pop_front();
          continue;
        }
        c.wait_ms -= timeout_ms;
        return false;
      }
      event = c.event;
      s.commands.pop_front();
      return true;
    }
    return false;
  }
  void Set_Title(const std::string&) override {}
  void Warp_Mouse(int, int) override {}
  void Set_Cursor(int) override {}
  std::string Clipboard_Text() override { return The_Script().clipboard; }
  void Set_Clipboard_Text(const std::string& utf8) override { The_Script().clipboard = utf8; }
  bool Is_Headless() const override { return true; }

 private:
  int width_, height_;
};

}  // namespace

bool Use_Headless_Screen(int width, int height, const std::string& script, std::string* error) {
  Script parsed;
  if (!Parse(script, parsed, error)) return false;
  The_Script() = std::move(parsed);
  screen::Install_Backend(std::make_unique<HeadlessBackend>(width, height));
  return true;
}

bool Use_Headless_Screen_File(int width, int height, const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot read the script " + path;
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Use_Headless_Screen(width, height, text.str(), error);
}

bool Save_Screen_Png(const std::string& path) {
  screen::State& s = screen::Screen();
  if (!s.open || !s.surface) return false;
  screen::Flush_Cairo();
  // The picture goes through the safe save.
  return Save_File_Safely(path.c_str(), [&s](std::FILE* file) {
           return cairo_surface_write_to_png_stream(s.surface, Write_Cairo_To_File, file) == CAIRO_STATUS_SUCCESS
                      ? 0
                      : 1;
         }) == 0;
}

double Screen_Png_Difference(const std::string& path, int tolerance) {
  screen::State& s = screen::Screen();
  if (!s.open || !s.surface) return -1;
  screen::Flush_Cairo();
  const char* update = std::getenv("UPDATE_GOLDEN");
  const bool may_write = update && std::string(update) == "1";
  cairo_surface_t* ref = cairo_image_surface_create_from_png(path.c_str());
  double result = -1;
  if (cairo_surface_status(ref) == CAIRO_STATUS_SUCCESS &&
      cairo_image_surface_get_width(ref) == s.width && cairo_image_surface_get_height(ref) == s.height) {
    cairo_surface_flush(ref);
    const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(ref));
    const int stride = cairo_image_surface_get_stride(ref) / 4;
    long long differing = 0;
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x) {
        const std::uint32_t a = data[static_cast<std::size_t>(y) * stride + x];
        const std::uint32_t b = s.pixels[static_cast<std::size_t>(y) * s.stride + x];
        for (int shift : {0, 8, 16})
          if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance) {
            ++differing;
            break;
          }
      }
    result = static_cast<double>(differing) / (static_cast<double>(s.width) * s.height);
  }
  cairo_surface_destroy(ref);
  if (may_write && result != 0) return Save_Screen_Png(path) ? 0 : -1;
  return result;
}

int Headless_Commands_Left() { return static_cast<int>(The_Script().commands.size()); }
int Headless_Unanswered_Questions() { return The_Script().unanswered; }
int Headless_Screen_Active() { return g_headless ? 1 : 0; }

const std::vector<std::string>& Headless_Drawn_Texts() { return The_Script().drawn_texts; }

void screen::Note_Drawn_Text(const std::string& utf8) {
  constexpr std::size_t kKept = 100000;  // enough for any test; a long run stops noting
  std::vector<std::string>& drawn = The_Script().drawn_texts;
  if (g_headless && drawn.size() < kKept) drawn.push_back(utf8);
}

bool Headless_Answer(bool* yes) {
  Script& s = The_Script();
  if (s.answers.empty()) {
    ++s.unanswered;
    return false;
  }
  if (yes) *yes = s.answers.front();
  s.answers.pop_front();
  return true;
}

bool Headless_Choice(std::string* utf8) {
  Script& s = The_Script();
  if (s.choices.empty()) {
    ++s.unanswered;
    return false;
  }
  if (utf8) *utf8 = s.choices.front();
  s.choices.pop_front();
  return true;
}

bool Headless_Setting(const std::string& name, std::string* value) {
  const auto& settings = The_Script().settings;
  const auto it = settings.find(name);
  if (it == settings.end()) return false;
  if (value) *value = it->second;
  return true;
}
