#include "frame/window/button_bar.h"

#include "frame/window/screen_routines.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/input.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

enum class Face { kNormal, kHover, kDisabled, kPressed };

int background_switch = 0;

void Draw_Item(const ButtonBar* bar, const ButtonBarItem& item, Face face) {
  if (item.enabled <= 0) face = Face::kDisabled;
  int px = item.normal_x, py = item.normal_y;
  if (face == Face::kHover) px = item.hover_x, py = item.hover_y;
  if (face == Face::kDisabled) px = item.disabled_x, py = item.disabled_y;
  if (face == Face::kPressed) px = item.pressed_x, py = item.pressed_y;
  const int x = bar->x1 + item.x_offset, y = bar->y1 + item.y_offset;
  if (background_switch) {
    pxFgc(GetKVXColor(-1));
    pxRect(x, y, x + item.width - 1, y + item.height - 1);
  }
  pxDrawPartialTransparentDIB(bar->picture_file, px, py, px + item.width - 1, py + item.height - 1,
                              x, y, x + item.width - 1, y + item.height - 1, 201, -1, 192, 192,
                              192);
}

bool Inside_Item(const ButtonBar* bar, const ButtonBarItem& item, int mx, int my) {
  const int x = bar->x1 + item.x_offset, y = bar->y1 + item.y_offset;
  return mx > x && mx < x + item.width - 1 && my > y && my < y + item.height - 1;
}

bool Inside_Bar(const ButtonBar* bar, int mx, int my) {
  return mx >= bar->x1 && mx <= bar->x2 && my >= bar->y1 && my <= bar->y2;
}

// The tooltip box, saved screen under it while it stands.
struct Tooltip {
  bool shown = false;
  void Show(const char* text, int mx, int my) {
    if (shown || !text || !*text) return;
    std::vector<std::string> lines;
    std::string line;
    for (const char* c = text; *c; ++c) {
      if (*c == '\n') {
        lines.push_back(line);
        line.clear();
      } else {
        line += *c;
      }
    }
    lines.push_back(line);
    Pop_RFont(4096);
    int widest = 0;
    for (const std::string& l : lines) {
      int xs[4], ys[4];
      pxQTxX(l.c_str(), static_cast<int>(l.size()), 0, 0, xs, ys);
      widest = std::max(widest, xs[1] - xs[0]);
    }
    int x1 = mx, x2 = mx + widest + 10;
    int y1 = my + 20, y2 = my + static_cast<int>(lines.size()) * RFONT_HEIGHT + 25;
    if (x2 > NPIXEL_X - 6) {
      x1 -= x2 - (NPIXEL_X - 6);
      x2 = NPIXEL_X - 6;
    }
    if (y2 > NPIXEL_Y - 6) {
      y1 -= y2 - (NPIXEL_Y - 6);
      y2 = NPIXEL_Y - 6;
    }
    Save_Screen_Rectangle(x1, y1, x2, y2);
    pxFgc(Nearest_Color_Index(255, 255, 225));
    pxRect(x1, y1, x2, y2);
    pxFgc(Nearest_Color_Index(0, 0, 0));
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
    for (std::size_t i = 0; i < lines.size(); ++i)
      pxText(x1 + 5, y1 + RFONT_HEIGHT * static_cast<int>(i + 1), lines[i].c_str(),
             static_cast<int>(lines[i].size()));
    Push_RFont();
    pxFlsh();
    shown = true;
  }
  void Hide() {
    if (!shown) return;
    Restore_Screen_Rectangle();
    pxFlsh();
    shown = false;
  }
};

// The area of an open sub-bar: widened by 7 pixels left and right and 2 up and down.
void Open_Sub_Bar(ButtonBar* sub) {
  const int x1 = sub->x1 - 7, y1 = sub->y1 - 2, x2 = sub->x2 + 7, y2 = sub->y2 + 2;
  Save_Screen_Rectangle(x1, y1, x2, y2);
  for (int step = 1; step <= 4; ++step) {
    const int bottom = y1 + (y2 - y1) * step / 4;
    pxFgc(GetKVXColor(-1));
    pxRect(x1, y1, x2, bottom);
    pxFgc(GetKVXColor(-15));
    pxLine(x1, y1, x2, y1);
    pxFgc(GetKVXColor(-3));
    pxLine(x1, y1, x1, bottom);
    pxFgc(GetKVXColor(-2));
    pxLine(x2, y1, x2, bottom);
    pxFgc(Nearest_Color_Index(158, 158, 158));
    pxLine(x1, bottom, x2, bottom);
    pxFlsh();
    KVXSleep(50);
  }
  Draw_Button_Bar(sub);
  pxFlsh();
  Set_Deadline(1.0);
}

}  // namespace

void Set_Button_Bar_Background(int on) { background_switch = on; }

void Draw_Button_Bar(const ButtonBar* bar) {
  if (!bar || !bar->items) return;
  for (int i = 0; i < bar->count; ++i) Draw_Item(bar, bar->items[i], Face::kNormal);
  pxFlsh();
}

int Run_Button_Bar(ButtonBar* bar) {
  if (!bar || !bar->items) return 0;
  const int old_timer = KVXSetTimer(1);
  if (!Inside_Bar(bar, M_XPOS, M_YPOS)) {
    while (M_LEFT && Get_Mouse_Event() != MOUSE_EVENT_NONE) {
    }
    KVXSetTimer(old_timer);
    return 0;
  }
  int result = 0;
  int last = -1;
  bool last_pressed = false;
  // A button already held came as the press that brought the bar here (the move onto the bar
  // was taken by the page before): it counts as pressed on the item under it.
  bool held_at_entry = M_LEFT != 0;
  Tooltip tip;
  while (result == 0) {
    // The item under the mouse.
    int over = -1;
    for (int i = 0; i < bar->count && over < 0; ++i)
      if (bar->items[i].enabled > 0 && Inside_Item(bar, bar->items[i], M_XPOS, M_YPOS)) over = i;
    if (over < 0) {
      held_at_entry = false;
      if (!Inside_Bar(bar, M_XPOS, M_YPOS) && !M_LEFT) break;  // the mouse left the bar
      if (Get_Mouse_Event() == MOUSE_EVENT_NONE) break;
      continue;
    }
    ButtonBarItem& item = bar->items[over];
    last = over;
    Draw_Item(bar, item, Face::kHover);
    pxFlsh();
    bool sub_open = false;
    if (item.sub_bar) {
      Open_Sub_Bar(item.sub_bar);
      sub_open = true;
    }
    bool pressed = held_at_entry;
    held_at_entry = false;
    int last_y = M_YPOS;
    while (true) {
      const int kind = Get_Mouse_Event();
      if (kind == MOUSE_EVENT_NONE) {  // no input can come any more
        tip.Hide();
        if (sub_open) Restore_Screen_Rectangle();
        Draw_Item(bar, item, Face::kNormal);
        KVXSetTimer(old_timer);
        return 0;
      }
      if (sub_open) {
        ButtonBar* sub = item.sub_bar;
        const int item_top = bar->y1 + item.y_offset;
        if (Inside_Bar(sub, M_XPOS, M_YPOS)) {
          tip.Hide();
          const int chosen = Run_Button_Bar(sub);
          Restore_Screen_Rectangle();
          sub_open = false;
          if (chosen != 0) {
            result = chosen;
            break;
          }
        } else if (M_YPOS < item_top || M_XPOS < sub->x1 - 7 || M_XPOS > sub->x2 + 7 ||
                   (!Inside_Item(bar, item, M_XPOS, M_YPOS) && Deadline_Passed())) {
          Restore_Screen_Rectangle();
          sub_open = false;
        }
      }
      if (!Inside_Item(bar, item, M_XPOS, M_YPOS)) {
        if (sub_open && M_YPOS > bar->y1 + item.y_offset) continue;
        tip.Hide();
        Draw_Item(bar, item, Face::kNormal);
        pxFlsh();
        last = -1;
        break;
      }
      if (kind == MOUSE_EVENT_DOWN) pressed = true;
      if (kind == MOUSE_EVENT_UP && pressed) {
        tip.Hide();
        result = item.id;
        last_pressed = true;
        break;
      }
      if (kind == MOUSE_EVENT_MOVE && M_YPOS == last_y) tip.Show(item.tooltip, M_XPOS, M_YPOS);
      last_y = M_YPOS;
    }
    if (sub_open) Restore_Screen_Rectangle();
    if (last < 0 && !Inside_Bar(bar, M_XPOS, M_YPOS)) break;
  }
  tip.Hide();
  if (last >= 0) Draw_Item(bar, bar->items[last], last_pressed ? Face::kPressed : Face::kNormal);
  pxFlsh();
  KVXSetTimer(old_timer);
  return result;
}
