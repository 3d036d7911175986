// Event handling: mouse variables, pending keys, messages, mouse pointer and window.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"
#include "platform/zuzivazevu/input.h"
#include "platform/zuzivazevu/screen_state.h"

int M_XPOS = 0;
int M_YPOS = 0;
int M_LEFT = 0;
int M_RIGHT = 0;
int M_SCROLL = 0;
int LAST_SHEET_EDIT_KEY = 0;

namespace screen {
namespace {

struct Restriction {
  int x1, y1, x2, y2;
};

struct InputState {
  std::deque<Event> pushed;
  std::deque<int> keys;
  int exhausted_waits = 0;
  bool exhausted = false;
  bool close_requested = false;
  int (*close_callback)() = nullptr;
  // The window's rectangle (Init_Mouse_Move_Restriction) and the boxes that confine the pointer
  // above it (an open list), the last one holding.
  std::vector<Restriction> window;
  std::vector<Restriction> confinements;
  std::vector<std::pair<int, int>> saved_positions;
  int cursor = 0;
  // The buttons as the user holds them; M_LEFT and M_RIGHT may also be set by the program.
  int real_left = 0;
  int real_right = 0;
};

InputState& Input() {
  static InputState state;
  return state;
}

void Clamp_To(const std::vector<Restriction>& r, int& x, int& y) {
  if (r.empty()) return;
  x = std::clamp(x, r.back().x1, std::max(r.back().x1, r.back().x2));
  y = std::clamp(y, r.back().y1, std::max(r.back().y1, r.back().y2));
}

// Moves and the wheel stay in the confining box, as a held pointer would.
void Clamp_To_Restriction(int& x, int& y) {
  const InputState& in = Input();
  Clamp_To(in.confinements.empty() ? in.window : in.confinements, x, y);
}

// A button is reported where it was pressed, within the window only: the pointer cannot be held
// in a box, so a press outside an open list stays outside it, where the list takes it for a
// press elsewhere and closes without a change.
void Clamp_To_Window(int& x, int& y) { Clamp_To(Input().window, x, y); }

// The user asked to close the window: the close callback decides.
void Handle_Close() {
  InputState& in = Input();
  in.close_requested = true;
  Enter_Question();
  const int answer = in.close_callback ? in.close_callback() : 0x8000;
  Leave_Question();
  Stop_Request_Answered();
  in.close_requested = false;
  if (answer == 0x8000) {
    Exit_Grafik_Mode();
    std::exit(Unsaved_Exit_Code());
  }
}

}  // namespace

bool Input_Exhausted() { return Input().exhausted; }

void Reset_Input() {
  InputState& in = Input();
  in.pushed.clear();
  in.keys.clear();
  in.exhausted = false;
  in.exhausted_waits = 0;
  in.close_requested = false;
  in.window.clear();
  in.confinements.clear();
  in.saved_positions.clear();
  M_LEFT = M_RIGHT = M_SCROLL = 0;
  LAST_SHEET_EDIT_KEY = 0;
}

void Unget_Input(const Event& event) { Input().pushed.push_front(event); }

bool Next_Input(Event& event, int timeout_ms) {
  InputState& in = Input();
  State& s = Screen();
  for (;;) {
    if (!in.pushed.empty()) {
      event = in.pushed.front();
      in.pushed.pop_front();
    } else {
      if (!s.open || !s.backend) return false;
      Present();
      if (!s.backend->Next_Event(event, timeout_ms)) {
        if (timeout_ms >= 0 && s.backend->Is_Headless() && Headless_Commands_Left() == 0) {
          // A headless script that has ended has ended for a caller that polls as well: a sheet
          // editor calling its idle functions between polls would otherwise wait for ever.
          in.exhausted = true;
          M_LEFT = 0;
          M_RIGHT = 0;
          M_SCROLL = 0;
        }
        if (timeout_ms < 0) {
          // The headless script has ended: no button is held any more.
          in.exhausted = true;
          M_LEFT = 0;
          M_RIGHT = 0;
          M_SCROLL = 0;
          if (++in.exhausted_waits > 2000) {
            std::fprintf(stderr, "headless screen: the script has ended but input is still awaited\n");
            std::exit(3);
          }
        }
        return false;
      }
    }
    switch (event.kind) {
      case EventKind::kQuit:
        Handle_Close();
        continue;
      case EventKind::kKey:
        in.keys.push_back(event.key);
        return true;
      case EventKind::kWheel:
        if (!Get_MouseWheel_Activity()) continue;  // wheel events are switched off
        [[fallthrough]];
      case EventKind::kMove:
      case EventKind::kButtonDown:
      case EventKind::kButtonUp:
        if (event.kind == EventKind::kButtonDown || event.kind == EventKind::kButtonUp)
          Clamp_To_Window(event.x, event.y);
        else
          Clamp_To_Restriction(event.x, event.y);
        M_XPOS = event.x;
        M_YPOS = event.y;
        M_SCROLL = event.kind == EventKind::kWheel ? event.wheel : 0;
        if (event.kind == EventKind::kButtonDown) {
          if (event.button == 1) M_LEFT = in.real_left = 1;
          if (event.button == 2) M_RIGHT = in.real_right = 1;
        } else if (event.kind == EventKind::kButtonUp) {
          if (event.button == 1) M_LEFT = in.real_left = 0;
          if (event.button == 2) M_RIGHT = in.real_right = 0;
        }
        return true;
      default:
        return true;
    }
  }
}

bool Release_Program_Pressed_Buttons() {
  InputState& in = Input();
  bool released = false;
  if (M_LEFT && !in.real_left) {
    M_LEFT = 0;
    released = true;
  }
  if (M_RIGHT && !in.real_right) {
    M_RIGHT = 0;
    released = true;
  }
  return released;
}

void Pump_Input() {
  State& s = Screen();
  if (!s.open || !s.backend) return;
  InputState& in = Input();
  if (!in.pushed.empty()) return;
  Event e;
  while (s.backend->Next_Event(e, 0)) {
    if (e.kind == EventKind::kKey) {
      in.keys.push_back(e.key);
      continue;
    }
    if (e.kind == EventKind::kQuit) {
      Handle_Close();
      continue;
    }
    in.pushed.push_back(e);
    break;
  }
}

}  // namespace screen

using screen::Event;
using screen::EventKind;

int Get_Mouse_Event() {
  // A button the program pressed itself (M_LEFT set by a key) while the real one is up is released
  // at once: waiting for the next real event would swallow the keys typed before it.
  if (screen::Release_Program_Pressed_Buttons()) return MOUSE_EVENT_UP;
  Event e;
  for (;;) {
    if (!screen::Next_Input(e, -1)) return MOUSE_EVENT_NONE;
    switch (e.kind) {
      case EventKind::kMove: return MOUSE_EVENT_MOVE;
      case EventKind::kButtonDown: return MOUSE_EVENT_DOWN;
      case EventKind::kButtonUp: return MOUSE_EVENT_UP;
      case EventKind::kWheel: return MOUSE_EVENT_WHEEL;
      default: break;  // keys stay pending
    }
  }
}

void InitKVXMessage(KVXMessage* message) {
  if (message) *message = KVXMessage{};
}

unsigned int GetKVXMessage(unsigned int mask, KVXMessage* message) {
  if (mask == KVX_MSG_RELEASE) {
    // Waits until the buttons are up; the release itself is taken.
    screen::Release_Program_Pressed_Buttons();
    Event e;
    while ((M_LEFT || M_RIGHT) && screen::Next_Input(e, -1)) {
    }
    return KVX_MSG_RELEASE;
  }
  const int wait = (mask & KVX_MSG_TIMED) ? (message ? message->wait_time : 50) : -1;
  Event e;
  for (;;) {
    if (!screen::Next_Input(e, wait)) return 0;
    unsigned int type = 0;
    switch (e.kind) {
      case EventKind::kMove: type = KVX_MSG_MOVE; break;
      case EventKind::kButtonDown: type = e.button == 2 ? KVX_MSG_RIGHT : KVX_MSG_LEFT; break;
      case EventKind::kButtonUp: type = KVX_MSG_RELEASE; break;
      case EventKind::kWheel: type = KVX_MSG_WHEEL; break;
      case EventKind::kKey: type = KVX_MSG_KEY; break;
      default: break;
    }
    if (type & mask) {
      if (message) {
        message->type = type;
        message->x = M_XPOS;
        message->y = M_YPOS;
        message->key = e.kind == EventKind::kKey ? e.key : 0;
      }
      return type;
    }
    // A key that nobody asked for stays pending; other events are passed over.
  }
}

int hitkey() {
  auto& keys = screen::Input().keys;
  if (keys.empty()) screen::Pump_Input();
  return keys.empty() ? -1 : keys.front();
}

int getkey() {
  auto& keys = screen::Input().keys;
  Event e;
  while (keys.empty()) {
    if (!screen::Next_Input(e, -1)) return 27;  // no input will come: as Esc
  }
  const int key = keys.front();
  keys.pop_front();
  return key;
}

int getkeymask() { return screen::Input().close_requested ? 1 : 0; }

void Flush_Keys() { screen::Input().keys.clear(); }

void msStCu(int x, int y) {
  screen::Clamp_To_Restriction(x, y);
  M_XPOS = x;
  M_YPOS = y;
  if (screen::Screen().open && screen::Screen().backend) screen::Screen().backend->Warp_Mouse(x, y);
}

void msStat(int* x, int* y) {
  if (x) *x = M_XPOS;
  if (y) *y = M_YPOS;
}

void msVisi(int) {}

void setMouseCursor(int cursor) {
  screen::Input().cursor = cursor;
  if (screen::Screen().open && screen::Screen().backend) screen::Screen().backend->Set_Cursor(cursor);
}

int currentMouseCursor() { return screen::Input().cursor; }

void Init_Mouse_Position(int x, int y) { msStCu(x, y); }

void Save_Mouse_Position() { screen::Input().saved_positions.emplace_back(M_XPOS, M_YPOS); }

void Restore_Mouse_Position() {
  auto& saved = screen::Input().saved_positions;
  if (saved.empty()) return;
  const auto p = saved.back();
  saved.pop_back();
  msStCu(p.first, p.second);
}

void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2) {
  auto& in = screen::Input();
  in.window = {{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)}};
  in.confinements.clear();
}

void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2) {
  screen::Input().confinements.push_back(
      {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
}

void Push_Mouse_Move_Restriction() {
  auto& r = screen::Input().confinements;
  if (!r.empty()) r.pop_back();
}

void KVXSetFrameTitle(const char* title) {
  if (screen::Screen().open && screen::Screen().backend)
    screen::Screen().backend->Set_Title(Cp850_To_Utf8(title ? title : ""));
}

void KVXSetCloseFct(int (*callback)()) { screen::Input().close_callback = callback; }

void KVXSetMinMaxSize(int, int, int, int) {}

int KVXSetTimer(int on) {
  static int timer = 0;
  const int old = timer;
  timer = on;
  return old;
}

int KVXGetClipboardText(char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  std::string text;
  if (screen::Screen().open && screen::Screen().backend)
    text = Utf8_To_Cp850(screen::Screen().backend->Clipboard_Text());
  // Line ends of the outside world become single line breaks.
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  const int n = std::min(static_cast<int>(text.size()), size - 1);
  std::memcpy(buffer, text.data(), static_cast<std::size_t>(n));
  buffer[n] = '\0';
  return n;
}

int KVXSetClipboardText(const char* text) {
  if (!text || !screen::Screen().open || !screen::Screen().backend) return 0;
  screen::Screen().backend->Set_Clipboard_Text(Cp850_To_Utf8(text));
  return 1;
}
