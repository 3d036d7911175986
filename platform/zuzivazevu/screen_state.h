// Inner state shared by the screen units of the GUI library: the framebuffer, the drawing state
// and the back-end that shows the framebuffer and delivers the events. Not part of the library's
// surface; the program's code never includes it.
#pragma once

#include "platform/zuzivazevu/message_box.h"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace screen {

enum class EventKind { kNone, kMove, kButtonDown, kButtonUp, kWheel, kKey, kQuit, kTimeout };

struct Event {
  EventKind kind = EventKind::kNone;
  int x = 0, y = 0;
  int button = 0;  // 1 left, 2 right
  int wheel = 0;   // positive: away from the user (scroll up)
  int key = 0;     // program key code: CP850 byte, control code or 256 + scan code
};

// Shows the framebuffer and delivers the events.
class Backend {
 public:
  virtual ~Backend() = default;
  // Opens; may choose the size (width, height hold the wish on entry).
  virtual bool Open(int& width, int& height, std::string& error) = 0;
  virtual void Close() = 0;
  virtual void Present(const std::uint32_t* pixels, int stride_bytes, int width, int height) = 0;
  // Next event; timeout_ms < 0 waits without end. False when the time ran out (or, headless,
  // when the script holds no more events).
  virtual bool Next_Event(Event& event, int timeout_ms) = 0;
  virtual void Set_Title(const std::string& utf8) = 0;
  virtual void Warp_Mouse(int x, int y) = 0;
  virtual void Set_Cursor(int code) = 0;
  virtual std::string Clipboard_Text() = 0;  // UTF-8
  virtual void Set_Clipboard_Text(const std::string& utf8) = 0;
  virtual bool Is_Headless() const = 0;
};

struct Font {
  int code = 0x1000;
};

struct Clip {
  int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
};

struct State {
  bool open = false;
  int width = 0, height = 0;
  cairo_surface_t* surface = nullptr;
  std::uint32_t* pixels = nullptr;
  int stride = 0;  // in pixels
  Clip clip;
  int fg = 0;
  int bg = 15;
  int op = 0;
  int line_style = 0;
  unsigned int user_line = 0xFFFFFFFFu;
  bool user_fill = false;
  int fill_rows[16] = {};
  int font = 0x1000;
  std::vector<int> font_stack;
  int buffer_mode = 1;
  float gt_expansion = 1.0f, gt_spacing = 0.0f, gt_height = 12.0f, gt_angle = 0.0f;
  std::unique_ptr<Backend> backend;
  struct Saved {
    int x1, y1, x2, y2;
    std::vector<std::uint32_t> pixels;
  };
  std::vector<Saved> saved;
};

State& Screen();

// Colour value (palette, true colour or environment colour) as 0xRRGGBB.
std::uint32_t Rgb_Of(int colour);

// Pixel-level helpers honouring clip rectangle, colour and drawing mode.
void Put_Pixel(int x, int y, std::uint32_t rgb);
void Fill_Span(int x1, int x2, int y, std::uint32_t rgb);
void Mark_Dirty();   // after cairo drew, before pixel access
void Flush_Cairo();  // before cairo draws, after pixel access

// Shows the framebuffer through the back-end now.
void Present();

// Chooses the back-end for the next Init_Grafik_Mode (headless in tests).
void Install_Backend(std::unique_ptr<Backend> backend);
std::unique_ptr<Backend> Make_Sdl_Backend();

// Texts: draws the CP850 text in the font with its base line at y; measures its width.
void Draw_Text(int x, int y, const std::string& cp850, int font, std::uint32_t rgb);
// The same turned by angle (radians, counter-clockwise) about (px, py), the text's base line
// starting at (dx, dy) of the turned frame.
void Draw_Text_Turned(int px, int py, double angle, int dx, int dy, const std::string& cp850, int font,
                      std::uint32_t rgb);
int Text_Width(const std::string& cp850, int font);
// Notes a drawn text (UTF-8) for the tests while the screen is headless.
void Note_Drawn_Text(const std::string& utf8);
int Font_Height(int font);
int Font_Ascent(int font);
int Font_Average_Width(int font);
void Update_Font_Metrics();

// Events: the next one from the pushed-back ones or the back-end, with the mouse variables,
// the pending keys and a close request handled. False when the time ran out; with no time limit
// false means that the headless script holds no more events (the buttons count as released).
bool Next_Input(Event& event, int timeout_ms);
void Unget_Input(const Event& event);
bool Input_Exhausted();
// Message boxes drawn on the screen while it is open (standard output otherwise).
void Install_Message_Boxes(bool on);
// The rectangle filled in the colour and framed in black; the drawing colour is left black.
void Filled_Framed_Box(int x1, int y1, int x2, int y2, int fill);
// A box of lines drawn over the screen without waiting, the pixels below kept; false without a
// screen. Remove_Transient_Box puts the pixels back.
bool Draw_Transient_Box(const MessageBoxContent& box);
void Remove_Transient_Box();
// A line of a box split into its plain parts and its indices, written as the print list writes
// them ("a╬\w╬r"): a box draws an index in the small font, two pixels lower; standard output
// writes the letters of both in a row.
struct BoxLinePiece {
  std::string text;
  bool index;
};
std::vector<BoxLinePiece> Box_Line_Pieces(const std::string& line);
// A fresh start of the input when a screen opens.
void Reset_Input();
// Non-blocking: moves the events the back-end holds into the pending keys and mouse state.
void Pump_Input();
// Clears M_LEFT / M_RIGHT where the program set them while the real button is up; true if so.
bool Release_Program_Pressed_Buttons();

// Stop signals of a program with a window (see KVXSetCloseFct): installed when the window opens;
// the back-end turns a first signal into a close event (true once per signal), the close request
// says when it was answered; questions say while they are open.
void Install_Stop_Signals();
bool Take_Stop_Request();
void Stop_Request_Answered();
void Enter_Question();
void Leave_Question();

}  // namespace screen
