// The SDL2 back-end: a window that shows the framebuffer and delivers mouse and keys.
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "codepage/codepage.h"
#include "platform/zuzivazevu/screen_state.h"

namespace {

// Program key code of a key without a character of its own; 0 when the key gives text (that
// comes as text input) or has no code.
int Key_Code(const SDL_Keysym& key) {
  const bool ctrl = (key.mod & KMOD_CTRL) != 0;
  const bool shift = (key.mod & KMOD_SHIFT) != 0;
  switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 13;
    case SDLK_ESCAPE: return 27;
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return shift ? 271 : 9;
    case SDLK_HOME: return ctrl ? 375 : 327;
    case SDLK_END: return ctrl ? 373 : 335;
    case SDLK_UP: return 328;
    case SDLK_DOWN: return 336;
    case SDLK_LEFT: return 331;
    case SDLK_RIGHT: return 333;
    case SDLK_PAGEUP: return 329;
    case SDLK_PAGEDOWN: return 337;
    case SDLK_INSERT: return 338;
    case SDLK_DELETE: return 339;
    default: break;
  }
  if (key.sym >= SDLK_F1 && key.sym <= SDLK_F10) return 315 + (key.sym - SDLK_F1);
  if (ctrl && key.sym >= SDLK_a && key.sym <= SDLK_z) return 1 + (key.sym - SDLK_a);
  return 0;
}

bool Set(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

class SdlBackend : public screen::Backend {
 public:
  ~SdlBackend() override { Close(); }

  bool Open(int& width, int& height, std::string& error) override {
    // Without a display server and without a chosen video driver SDL would only find drivers
    // that draw into memory (after the others have complained): no screen.
    if (!Set("SDL_VIDEODRIVER") && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) {
      error = "no window can be opened (no display: DISPLAY and WAYLAND_DISPLAY are not set)";
      return false;
    }
    // The stop signals are the stand-in's own (SDL's would only ever ask).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      error = std::string("no window can be opened (") + SDL_GetError() + ")";
      return false;
    }
    // A video driver that draws into memory shows the window to nobody: that is no screen.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr &&
        (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
      error = std::string("no window can be opened (the video driver \"") + driver +
              "\" has no screen)";
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      return false;
    }
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 320 && usable.h > 200) {
      width = std::min(width, usable.w);
      height = std::min(height, usable.h - 30);
    }
    window_ = SDL_CreateWindow("details", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_SHOWN);
    if (!window_) {
      error = std::string("no window can be opened (") + SDL_GetError() + ")";
      return false;
    }
    // The framebuffer is drawn by the program; the window only shows it, which the software
    // renderer does everywhere (also without a graphics driver).
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_)
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                   width, height);
    if (!renderer_ || !texture_) {
      error = std::string("no window can be drawn (") + SDL_GetError() + ")";
      Close();
      return false;
    }
    SDL_StartTextInput();
    screen::Install_Stop_Signals();
    width_ = width;
    height_ = height;
    return true;
  }

  void Close() override {
    for (SDL_Cursor*& c : cursors_)
      if (c) {
        SDL_FreeCursor(c);
        c = nullptr;
      }
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    // SDL itself stays initialised until the program ends: a window opened again later finds
    // it, and the display libraries it loaded stay in place.
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
  }

  void Present(const std::uint32_t* pixels, int stride_bytes, int width, int height) override {
    if (!texture_) return;
    SDL_UpdateTexture(texture_, nullptr, pixels, stride_bytes);
    SDL_Rect all{0, 0, std::min(width, width_), std::min(height, height_)};
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, &all, &all);
    SDL_RenderPresent(renderer_);
  }

  bool Next_Event(screen::Event& event, int timeout_ms) override {
    for (;;) {
      SDL_Event e;
      if (!Wait(e, timeout_ms, event)) return false;
      if (event.kind == screen::EventKind::kQuit) return true;
      event = screen::Event{};
      switch (e.type) {
        case SDL_QUIT:
          event.kind = screen::EventKind::kQuit;
          return true;
        case SDL_MOUSEMOTION:
          event.kind = screen::EventKind::kMove;
          event.x = e.motion.x;
          event.y = e.motion.y;
          return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
          if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) break;
          event.kind = e.type == SDL_MOUSEBUTTONDOWN ? screen::EventKind::kButtonDown
                                                     : screen::EventKind::kButtonUp;
          event.button = e.button.button == SDL_BUTTON_LEFT ? 1 : 2;
          event.x = e.button.x;
          event.y = e.button.y;
          return true;
        case SDL_MOUSEWHEEL: {
          event.kind = screen::EventKind::kWheel;
          event.wheel = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
          SDL_GetMouseState(&event.x, &event.y);
          if (event.wheel == 0) break;
          return true;
        }
        case SDL_KEYDOWN: {
          const int code = Key_Code(e.key.keysym);
          if (code == 0) break;
          event.kind = screen::EventKind::kKey;
          event.key = code;
          return true;
        }
        case SDL_TEXTINPUT: {
          // One character at a time; a text of several characters is handed out in pieces.
          const std::string cp850 = Utf8_To_Cp850(e.text.text);
          if (cp850.empty()) break;
          for (std::size_t i = 1; i < cp850.size(); ++i) {
            SDL_Event more{};
            more.type = SDL_USEREVENT;
            more.user.code = static_cast<unsigned char>(cp850[i]);
            SDL_PushEvent(&more);
          }
          event.kind = screen::EventKind::kKey;
          event.key = static_cast<unsigned char>(cp850[0]);
          return true;
        }
        case SDL_USEREVENT:
          event.kind = screen::EventKind::kKey;
          event.key = e.user.code;
          return true;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_EXPOSED && renderer_) {
            SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
            SDL_RenderPresent(renderer_);
          }
          break;
        default:
          break;
      }
      if (timeout_ms == 0) {
        // Only what is already there: look once more without waiting.
        if (!SDL_PollEvent(nullptr)) return false;
      }
    }
  }

  void Set_Title(const std::string& utf8) override {
    if (window_) SDL_SetWindowTitle(window_, utf8.c_str());
  }

  void Warp_Mouse(int x, int y) override {
    if (window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS))
      SDL_WarpMouseInWindow(window_, x, y);
  }

  void Set_Cursor(int code) override {
    SDL_SystemCursor id = SDL_SYSTEM_CURSOR_ARROW;
    switch (code) {
      case 1: id = SDL_SYSTEM_CURSOR_HAND; break;
      case 2: id = SDL_SYSTEM_CURSOR_CROSSHAIR; break;
      case 3: id = SDL_SYSTEM_CURSOR_IBEAM; break;
      case 4: id = SDL_SYSTEM_CURSOR_WAIT; break;
      default: break;
    }
    if (!cursors_[id]) cursors_[id] = SDL_CreateSystemCursor(id);
    if (cursors_[id]) SDL_SetCursor(cursors_[id]);
  }

  std::string Clipboard_Text() override {
    char* text = SDL_GetClipboardText();
    std::string s = text ? text : "";
    SDL_free(text);
    return s;
  }

  void Set_Clipboard_Text(const std::string& utf8) override { SDL_SetClipboardText(utf8.c_str()); }

  bool Is_Headless() const override { return false; }

 private:
  // The next SDL event within the time (without end for a negative time), waited for in short
  // steps so that a stop signal becomes a close event (in `stop`) also while nothing else comes.
  static bool Wait(SDL_Event& e, int timeout_ms, screen::Event& stop) {
    constexpr int kStep = 50;
    stop = screen::Event{};
    for (int waited = 0;;) {
      if (screen::Take_Stop_Request()) {
        stop.kind = screen::EventKind::kQuit;
        return true;
      }
      const int step = timeout_ms < 0 ? kStep : std::min(kStep, timeout_ms - waited);
      if (SDL_WaitEventTimeout(&e, std::max(step, 0))) return true;
      waited += step;
      if (timeout_ms >= 0 && waited >= timeout_ms) return false;
    }
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Cursor* cursors_[SDL_NUM_SYSTEM_CURSORS] = {};
  int width_ = 0, height_ = 0;
};

}  // namespace

namespace screen {

std::unique_ptr<Backend> Make_Sdl_Backend() { return std::make_unique<SdlBackend>(); }

}  // namespace screen
