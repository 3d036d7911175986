// Menus at the mouse and the special character chooser.
#include <algorithm>
#include <string>

#include "codepage/codepage.h"
#include "platform/zuzivazevu/dialogs.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"
#include "platform/zuzivazevu/input.h"
#include "platform/zuzivazevu/screen_state.h"
#include "platform/zuzivazevu/sheet_look.h"

namespace {

constexpr int kRow = 20;

struct Box {
  int x1, y1, x2, y2;
};

// A box of the size at (x, y), moved to lie on the screen.
Box Place(int x, int y, int w, int h) {
  x = std::clamp(x, 0, std::max(0, NPIXEL_X - w - 1));
  y = std::clamp(y, 0, std::max(0, NPIXEL_Y - h - 1));
  return {x, y, x + w - 1, y + h - 1};
}

struct KeepDrawing {
  int fg, cx1, cy1, cx2, cy2, op;
  KeepDrawing() {
    pxQFgc(&fg);
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    op = screen::Screen().op;
    pxSBop(0);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  }
  ~KeepDrawing() {
    pxFgc(fg);
    pxView(cx1, cy1, cx2, cy2);
    pxSBop(op);
  }
};

void Draw_Menu(const Menue& m, const Box& b, int highlighted) {
  look::Raised_Box(b.x1, b.y1, b.x2, b.y2);
  for (int i = 0; i < m.count; ++i) {
    const MenueEntry& e = m.entries[i];
    const int top = b.y1 + 3 + i * kRow;
    const bool on = i == highlighted && e.enabled;
    if (on) {
      pxFgc(-7);
      pxRect(b.x1 + 3, top, b.x2 - 3, top + kRow - 1);
    }
    const std::uint32_t colour = !e.enabled ? 0x808080u : on ? 0xFFFFFFu : 0x000000u;
    screen::Draw_Text(b.x1 + 8, top + 14, e.text ? e.text : "", 0x1000, colour);
    if (e.submenu) {
      pxFgc(on ? 15 : 0);
      pxTri(b.x2 - 12, top + 6, b.x2 - 12, top + 14, b.x2 - 8, top + 10);
    }
  }
  pxFlsh();
}

int Entry_At(const Menue& m, const Box& b, int x, int y) {
  if (x < b.x1 || x > b.x2 || y < b.y1 + 3 || y > b.y2 - 3) return -1;
  const int i = (y - b.y1 - 3) / kRow;
  return i < m.count ? i : -1;
}

// One level: gives the index chosen (0-based) or -1 when the menu was left.
int Run_Level(Menue& m, int x, int y) {
  if (m.count <= 0 || !m.entries) return -1;
  const int w = std::max(60, m.width * 8 + 24);
  const Box b = Place(x, y, w, m.count * kRow + 6);
  KeepDrawing keep;
  Save_Screen_Rectangle(b.x1, b.y1, b.x2, b.y2);
  int highlighted = Entry_At(m, b, M_XPOS, M_YPOS);
  Draw_Menu(m, b, highlighted);
  int chosen = -1;
  for (;;) {
    screen::Event e;
    if (!screen::Next_Input(e, -1)) break;
    int pick = -1;
    if (e.kind == screen::EventKind::kMove) {
      const int at = Entry_At(m, b, e.x, e.y);
      if (at != highlighted && at >= 0) {
        highlighted = at;
        Draw_Menu(m, b, highlighted);
      }
      continue;
    }
    if (e.kind == screen::EventKind::kButtonDown) {
      const int at = Entry_At(m, b, e.x, e.y);
      if (at < 0) break;  // a click elsewhere closes the menu
      pick = at;
    } else if (e.kind == screen::EventKind::kKey) {
      const int key = getkey();
      if (key == 27 || key == 331) break;
      if (key == 336) highlighted = std::min(m.count - 1, highlighted + 1);
      if (key == 328) highlighted = std::max(0, highlighted - 1);
      if (key == 13 || key == 333) pick = highlighted;
      Draw_Menu(m, b, highlighted);
    }
    if (pick < 0 || !m.entries[pick].enabled) continue;
    if (m.entries[pick].submenu) {
      if (Run_Level(*m.entries[pick].submenu, b.x2 - 4, b.y1 + pick * kRow) >= 0) {
        chosen = pick;
        break;
      }
      continue;
    }
    chosen = pick;
    break;
  }
  // The button that chose stays with the menu.
  screen::Event e;
  while (M_LEFT && screen::Next_Input(e, -1)) {
  }
  Restore_Screen_Rectangle();
  pxFlsh();
  if (chosen >= 0 && !m.entries[chosen].submenu && m.entries[chosen].handler) m.entries[chosen].handler();
  return chosen;
}

}  // namespace

int Menue_Manager(Menue* menu) {
  if (!menu || !Grafik_Mode_Active()) return 0;
  return Run_Level(*menu, M_XPOS, M_YPOS) + 1;
}

int Get_UserSelected_SpecialCharacter() {
  if (!Grafik_Mode_Active()) return -1;
  if (Headless_Screen_Active()) {
    std::string choice;
    if (!Headless_Choice(&choice) || choice.empty() || choice == "none") return -1;
    const std::string cp850 = Utf8_To_Cp850(choice);
    return cp850.empty() ? -1 : static_cast<unsigned char>(cp850[0]);
  }
  // The bytes 128 to 255 of code page 850, 16 a row.
  constexpr int kCellW = 22, kCellH = 22;
  const Box b = Place(M_XPOS, M_YPOS, 16 * kCellW + 8, 8 * kCellH + 8);
  KeepDrawing keep;
  Save_Screen_Rectangle(b.x1, b.y1, b.x2, b.y2);
  look::Raised_Box(b.x1, b.y1, b.x2, b.y2);
  pxFgc(15);
  pxRect(b.x1 + 4, b.y1 + 4, b.x2 - 4, b.y2 - 4);
  for (int i = 0; i < 128; ++i) {
    const int cx = b.x1 + 4 + (i % 16) * kCellW, cy = b.y1 + 4 + (i / 16) * kCellH;
    pxFgc(Nearest_RGB_Color(220, 220, 220));
    pxLine(cx, cy + kCellH - 1, cx + kCellW - 1, cy + kCellH - 1);
    pxLine(cx + kCellW - 1, cy, cx + kCellW - 1, cy + kCellH - 1);
    const std::string ch(1, static_cast<char>(128 + i));
    screen::Draw_Text(cx + 7, cy + 16, ch, 0, 0);
  }
  pxFlsh();
  int result = -1;
  for (;;) {
    screen::Event e;
    if (!screen::Next_Input(e, -1)) break;
    if (e.kind == screen::EventKind::kKey) {
      const int key = getkey();
      if (key == 27) break;
      continue;
    }
    if (e.kind != screen::EventKind::kButtonDown) continue;
    if (e.x >= b.x1 + 4 && e.x < b.x1 + 4 + 16 * kCellW && e.y >= b.y1 + 4 && e.y < b.y1 + 4 + 8 * kCellH)
      result = 128 + (e.y - b.y1 - 4) / kCellH * 16 + (e.x - b.x1 - 4) / kCellW;
    break;
  }
  screen::Event e;
  while (M_LEFT && screen::Next_Input(e, -1)) {
  }
  Restore_Screen_Rectangle();
  pxFlsh();
  return result;
}
