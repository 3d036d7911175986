/*
 * Collects independent screen and text helpers over the graphics library; they share no object,
 * just file-level state. Progress bars live in six slots: creating one gives the slot number that
 * the later calls need, and removing it frees the slot. Set_Deadline and the hourglass work on one
 * shared time value, so starting the hourglass replaces a running deadline. Several drawing
 * routines leave the foreground colour changed, so a caller sets its own before drawing on.
 */
#include "frame/window/screen_routines.h"

#include "codepage/codepage.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/input.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/message_box.h"
#include "platform/zuzivazevu/prop_sheet.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

int zoom_steps = 10;
int zoom_delay = 15;
int pick_tolerance = 3;

// length and filled are pixels, delay is seconds; filled remembers what is on the screen, so that
// a change redraws just the difference.
struct ProgressBar {
  int active = 0;
  int x = 0, y = 0, length = 0, framed = 0, filled = 0;
  double delay = 0;
};
ProgressBar bars[6];

double deadline = 0;

struct Hourglass {
  int x = 0, y = 0, background = 0, frame = 0;
} hourglass;

// Seconds of wall time: the deadline and the waits must pass while the program sleeps, which the
// processor time of clock() would not.
double Now_Seconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() * 0.001;
}

void Wait_Busy(double seconds) {
  const double end = Now_Seconds() + seconds;
  while (Now_Seconds() < end) {
  }
}

void Rectangle_Lines(int x1, int y1, int x2, int y2) {
  pxLine(x1, y1, x2, y1);
  pxLine(x2, y1, x2, y2);
  pxLine(x2, y2, x1, y2);
  pxLine(x1, y2, x1, y1);
}

}  // namespace

int Sign_Of(double value) { return value >= 0 ? 1 : -1; }

void Clear_Screen_Area(int x1, int y1, int x2, int y2) {
  Save_Screen_Rectangle(x1, y1, x2, y2);
  pxFgc(GetKVXColor(-1));
  pxRect(x1, y1, x2, y2);
}

void Set_Zoom_Animation(int steps, int delay) {
  if (steps < 0) {
    zoom_steps = 10;
    zoom_delay = 15;
    return;
  }
  zoom_steps = steps;
  zoom_delay = delay;
}

void Zoom_Rectangle(int fx1, int fy1, int fx2, int fy2, int tx1, int ty1, int tx2, int ty2) {
  int colour = 0;
  pxQFgc(&colour);
  pxFgc(100);
  pxSBop(3);
  for (int i = 0; i <= zoom_steps; ++i) {
    // t starts at 0 and stops short of 1: 10 steps make 11 frames, the last at 10/11. The + 1 also
    // keeps 0 steps from dividing by 0.
    const double t = static_cast<double>(i) / (zoom_steps + 1);
    const int x1 = static_cast<int>(fx1 + t * (tx1 - fx1));
    const int y1 = static_cast<int>(fy1 + t * (ty1 - fy1));
    const int x2 = static_cast<int>(fx2 + t * (tx2 - fx2));
    const int y2 = static_cast<int>(fy2 + t * (ty2 - fy2));
    Rectangle_Lines(x1, y1, x2, y2);
    pxFlsh();
    KVXSleep(zoom_delay);
    // The same lines a second time undo the first drawing, so both calls need identical corners
    // and nothing else drawn between them.
    Rectangle_Lines(x1, y1, x2, y2);
  }
  pxFgc(colour);
  pxSBop(0);
}

void Set_Pick_Tolerance(int pixels) { pick_tolerance = pixels; }
int Get_Pick_Tolerance() { return pick_tolerance; }

int Is_Near_Segment(int x1, int y1, int x2, int y2, int px, int py) {
  const int t = pick_tolerance;
  // The box test keeps out points beyond the ends, which the distance to the endless line below
  // would accept: for (0, 0) to (100, 0) and tolerance 3, (50, 3) is a hit and (104, 0) is not.
  if (px < std::min(x1, x2) - t || px > std::max(x1, x2) + t) return 0;
  if (py < std::min(y1, y2) - t || py > std::max(y1, y2) + t) return 0;
  const double dx = x2 - x1, dy = y2 - y1;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (length == 0) return 0;
  const double distance = std::fabs(dx * (py - y1) - dy * (px - x1)) / length;
  return distance <= t ? 1 : 0;
}

// A text that already holds a question mark does not survive the round trip with
// Question_Marks_To_Blanks, which turns it into a blank.
int Blanks_To_Question_Marks(char* text) {
  if (!text) return 0;
  int n = 0;
  for (; text[n]; ++n)
    if (text[n] == ' ') text[n] = '?';
  return n;
}

int Question_Marks_To_Blanks(char* text) {
  if (!text) return 0;
  int n = 0;
  for (; text[n]; ++n)
    if (text[n] == '?') text[n] = ' ';
  return n;
}

int Create_Progress_Bar(int x, int y, int length, int framed) {
  int slot = 0;
  while (slot < 6 && bars[slot].active) ++slot;
  if (slot == 6) return -1;
  bars[slot] = {1, x, y, length, framed, 0, 0};
  if (framed) {
    Save_Screen_Rectangle(x - 10, y - 10, x + length + 20, y + 28);
    pxFgc(GetKVXColor(-1));
    pxRect(x - 10, y - 10, x + length + 20, y + 28);
    Draw_Prop_Sheet_Box(x - 10, y - 10, x + length + 10, y + 18);
  }
  pxFgc(Nearest_Color_Index(235, 245, 225));
  pxRect(x, y, x + length, y + 7);
  pxFgc(Nearest_Color_Index(0, 0, 0));
  pxLine(x, y, x + length, y);
  pxLine(x, y, x, y + 7);
  pxFgc(Nearest_Color_Index(255, 251, 240));
  pxLine(x, y + 7, x + length, y + 7);
  pxLine(x + length, y, x + length, y + 7);
  pxFlsh();
  return slot;
}

void Set_Progress(int slot, double fraction) {
  if (slot < 0 || slot > 5 || !bars[slot].active) return;
  ProgressBar& b = bars[slot];
  double wanted = fraction * b.length;
  // Written as a negation so that a NaN fraction also becomes 0 before the conversion to int.
  if (!(wanted >= 0)) wanted = 0;
  if (wanted > b.length) wanted = b.length;
  const int now = static_cast<int>(wanted);
  // Changes below one pixel draw nothing and do not wait: with length 200, 0.5 and 0.501 both give
  // 100.
  if (now == b.filled) return;
  if (now > b.filled) {
    const int shades[5] = {Nearest_Color_Index(32, 96, 192), Nearest_Color_Index(0, 127, 207),
                           Nearest_Color_Index(113, 175, 229), Nearest_Color_Index(166, 202, 240),
                           Nearest_Color_Index(32, 64, 128)};
    const int from = b.x + b.filled, to = b.x + now;
    // Pairs of row offset and shade index. The eight rows cover the full height, so the end mark
    // of the last call, at from, is painted over as well.
    const int rows[8][2] = {{0, 0}, {6, 0}, {1, 1}, {5, 1}, {2, 2}, {4, 2}, {3, 3}, {7, 4}};
    for (const auto& r : rows) {
      pxFgc(shades[r[1]]);
      pxLine(from, b.y + r[0], to, b.y + r[0]);
    }
  } else {
    pxFgc(Nearest_Color_Index(235, 245, 225));
    pxRect(b.x + now, b.y + 1, b.x + b.filled, b.y + 6);
  }
  b.filled = now;
  pxFgc(Nearest_Color_Index(0, 0, 0));
  pxLine(b.x + now, b.y, b.x + now, b.y + 7);
  pxFlsh();
  if (b.delay > 0) Wait_Busy(b.delay);
}

void Set_Progress_Delay(int slot, double seconds) {
  if (slot < 0 || slot > 5) return;
  // Has to follow Create_Progress_Bar, which sets the delay back to 0.
  bars[slot].delay = seconds;
}

void Remove_Progress_Bar(int slot) {
  if (slot < 0 || slot > 5 || !bars[slot].active) return;
  ProgressBar& b = bars[slot];
  if (b.framed) {
    Restore_Screen_Rectangle();
  } else {
    pxFgc(GetKVXColor(-1));
    pxRect(b.x - 1, b.y - 1, b.x + b.length + 1, b.y + 8);
  }
  pxFlsh();
  b = ProgressBar{};
}

void Set_Deadline(double seconds) { deadline = Now_Seconds() + seconds; }
int Deadline_Passed() { return Now_Seconds() > deadline ? 1 : 0; }

void Start_Hourglass(int x, int y, int background) {
  hourglass = {x, y, background, 0};
  // Already due, so the first Step_Hourglass draws at once.
  deadline = Now_Seconds();
}

void Step_Hourglass() {
  if (Now_Seconds() < deadline) return;
  Hourglass& h = hourglass;
  pxFgc(h.background);
  // The picture is drawn with a transparent colour, so the former frame must be wiped first.
  pxRect(h.x, h.y, h.x + 31, h.y + 61);
  // The file holds the frames side by side, 31 pixels apart: frame 2 takes columns 62 to 92. After
  // frame 11 the strip starts again.
  pxDrawPartialTransparentDIB("animsandclock.bmp", 31 * h.frame, 0, 31 * h.frame + 30, 60, h.x,
                              h.y, h.x + 30, h.y + 60, 201, -1, 192, 192, 192);
  pxFlsh();
  h.frame = h.frame >= 11 ? 0 : h.frame + 1;
  deadline = Now_Seconds() + 0.05;
}

void Show_Picture_Box(const char* title, const char* picture, int width, int height) {
  const int old_mode = pxBuff(-1);
  const int w = width + 4, h = height + 66;
  // The box leaves 2 pixels on either side of the picture, 32 above and 34 below for the button:
  // 400 by 300 gives 404 by 366.
  const int left = (NPIXEL_X - w) / 2, top = (NPIXEL_Y - h) / 2;
  Define_Prop_Sheet(left, top, left + w - 1, top + h - 1, 1, 0, title ? title : "", 4, 1);
  pxDrawDIB(picture, left + 2, top + 32, left + width + 1, top + height + 31);
  const int button = Add_Single_Button_to_PS(NPIXEL_X / 2 - 18, top + height + 37, 1, 1, nullptr,
                                             SYMBOLIC_OK_RASTER, 0);
  Change_Action_State_PS(button, 0);
  Reset_Button_Frame(button);
  Move_Mouse_Cursor_to_Button_of_PS(button, 0, 0);
  pxBuff(old_mode);
  Activate_Prop_Sheet();
  Edit_Prop_Sheet();
  Undefine_Prop_Sheet();
}

namespace {

// The German letters: code page 1252 and code page 850.
constexpr unsigned char kAnsi[7] = {196, 214, 220, 223, 228, 246, 252};
// Convert pairs the tables by position, so both must keep the same order of letters: 228 at index
// 4 becomes 132.
constexpr unsigned char kOem[7] = {142, 153, 154, 225, 132, 148, 129};

const char* Convert(const char* text, const unsigned char* from, const unsigned char* to,
                    char* buffer) {
  int n = 0;
  // A null text gives an empty one; the limit of 511 leaves room for the end mark.
  for (; text && text[n] && n < 511; ++n) {
    unsigned char c = static_cast<unsigned char>(text[n]);
    for (int k = 0; k < 7; ++k)
      if (c == from[k]) {
        c = to[k];
        break;
      }
    buffer[n] = static_cast<char>(c);
  }
  buffer[n] = '\0';
  return buffer;
}

}  // namespace

const char* To_Codepage_850(const char* text) {
  static char buffer[512];
  return Convert(text, kAnsi, kOem, buffer);
}

const char* To_Codepage_1252(const char* text) {
  static char buffer[512];
  return Convert(text, kOem, kAnsi, buffer);
}

const char* To_Html_Entities(const char* text) {
  static char buffer[512];
  int n = 0;
  // The longest entity has 7 characters, so from 503 the text reaches 510 at most and the end mark
  // still fits the 512 bytes.
  for (int i = 0; text && text[i] && n <= 503; ++i) {
    const char* entity = nullptr;
    switch (static_cast<unsigned char>(text[i])) {
      case 132: entity = "&auml;"; break;
      case 148: entity = "&ouml;"; break;
      case 129: entity = "&uuml;"; break;
      case 142: entity = "&Auml;"; break;
      case 153: entity = "&Ouml;"; break;
      case 154: entity = "&Uuml;"; break;
      case 225: entity = "&szlig;"; break;
      default: break;
    }
    if (entity) {
      const int len = static_cast<int>(std::strlen(entity));
      std::memcpy(buffer + n, entity, len);
      n += len;
    } else {
      buffer[n++] = text[i];
    }
  }
  buffer[n] = '\0';
  return buffer;
}

int Check_File_Name(const char* name, int message) {
  const char* refusal = nullptr;
  if (!name || std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) {
    refusal = "Eine Datei darf weder '.' noch '..' heißen!"_cp;
  } else if (std::strpbrk(name, "\\/:*?\"<>|")) {
    // Separators are refused as well, so a path does not pass, just a bare name.
    refusal = "Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!"_cp;
  }
  if (!refusal) return 1;
  if (message) {
    Init_Message();
    Fill_Message(refusal);
    Draw_Message();
  }
  return 0;
}

const char* Apostrophes_To_Accents(const char* text) {
  static char buffer[512];
  int n = 0;
  for (; text && text[n] && n < 511; ++n) buffer[n] = text[n] == '\'' ? static_cast<char>(180) : text[n];
  buffer[n] = '\0';
  return buffer;
}
