// The table sheet: a "#SHOWTABLE" block of a print list shown on the screen.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "platform/zizuviverav/screen_images.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/prop_sheet.h"

struct QLTTable {
  std::vector<std::string> head;   // texts of the head groups
  std::vector<double> rules;       // vertical rules, in characters from the left
  std::vector<std::string> lines;  // lines without markup
};

namespace {

constexpr unsigned char kMarkup = 0xCE;
constexpr int kCell = 8, kLine = 16;

QLTTableColours g_colours{{-1, -1, 0, 0, -1, 0, 0, 0}};
bool g_colours_set = false;
const QLTTable* g_shown = nullptr;

bool Read_Line(FILE* stream, std::string& line) {
  line.clear();
  int c;
  while ((c = std::fgetc(stream)) != EOF) {
    if (c == '\n') return true;
    if (c != '\r') line.push_back(static_cast<char>(c));
    if (line.size() > 100000) return false;  // no line of a table is this long
  }
  return !line.empty();
}

// The printed text of a line: markup pairs and "╬{...}" groups left out, without the blank that
// starts every line of a block.
std::string Plain(const std::string& line) {
  const std::string s = !line.empty() && line[0] == ' ' ? line.substr(1) : line;
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c != kMarkup) {
      out.push_back(s[i]);
      continue;
    }
    if (i + 1 < s.size() && s[i + 1] == '{') {
      const auto end = s.find('}', i + 2);
      i = end == std::string::npos ? s.size() : end;
    } else {
      ++i;
    }
  }
  return out;
}

std::vector<double> Numbers(const std::string& line) {
  std::istringstream in(line);
  std::vector<double> v;
  double d;
  while (in >> d) v.push_back(d);
  return v;
}

void Paint_Table(int, int sx, int sy, int left, int top, int right, int bottom, int) {
  const QLTTable* t = g_shown;
  QLTTableColours colours;
  getQLTTableColours(&colours);
  pxFgc(colours.colour[0]);
  pxRect(left, top, right, bottom);
  if (!t) return;
  const int first = std::max(0, sy / kLine);
  const int last = std::min(static_cast<int>(t->lines.size()) - 1, (sy + bottom - top) / kLine + 1);
  for (int i = first; i <= last; ++i) {
    const int y = top + i * kLine - sy;
    if (i % 2 == 1) {
      pxFgc(colours.colour[1]);
      pxRect(left, y, right, y + kLine - 1);
    }
    pxFgc(colours.colour[2]);
    Pop_RFont(0);
    const std::string& line = t->lines[static_cast<std::size_t>(i)];
    pxText(left + 4 - sx, y + 12, line.c_str(), static_cast<int>(line.size()));
    Push_RFont();
  }
  pxFgc(colours.colour[3]);
  for (const double r : t->rules) {
    const int x = left + 4 - sx + static_cast<int>(r * kCell) + kCell / 2;
    pxLine(x, top, x, std::min(bottom, top + static_cast<int>(t->lines.size()) * kLine - sy));
  }
}

}  // namespace

QLTTable* readQLTTableFromFILE(FILE* stream) {
  if (!stream) return nullptr;
  std::string line;
  // Up to the block's start.
  for (;;) {
    if (!Read_Line(stream, line)) return nullptr;
    if (line.rfind("#SHOWTABLE", 0) == 0) break;
  }
  auto* table = new QLTTable;
  if (!Read_Line(stream, line)) return table;
  const std::vector<double> counts = Numbers(line);
  int head = 0;
  for (std::size_t i = 0; i < counts.size() && i < 3; ++i) head += std::clamp(static_cast<int>(counts[i]), 0, 1000);
  for (int i = 0; i < head && Read_Line(stream, line); ++i) {
    if (line.rfind("#END_OF_TEXT", 0) == 0) return table;
    table->head.push_back(Plain(line));
  }
  if (!Read_Line(stream, line) || line.rfind("#END_OF_TEXT", 0) == 0) return table;
  const std::vector<double> layout = Numbers(line);
  const int rule_count = layout.size() >= 5 ? std::clamp(static_cast<int>(layout[4]), 0, 1000) : 0;
  if (rule_count > 0 && Read_Line(stream, line)) table->rules = Numbers(line);
  for (const std::string& h : table->head) table->lines.push_back(h);
  while (Read_Line(stream, line)) {
    if (line.rfind("#END_OF_TEXT", 0) == 0) break;
    table->lines.push_back(Plain(line));
  }
  return table;
}

int QLTTablePropSheet(const char* title, int, QLTTable* table, const QLTTableGeometry* geometry) {
  if (!table || !Grafik_Mode_Active()) return 0;
  int x1 = 20, y1 = 20, x2 = NPIXEL_X - 21, y2 = NPIXEL_Y - 21;
  if (geometry && geometry->x2 > geometry->x1 + 100 && geometry->y2 > geometry->y1 + 100) {
    x1 = geometry->x1;
    y1 = geometry->y1;
    x2 = geometry->x2;
    y2 = geometry->y2;
  }
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  const QLTTable* before = g_shown;
  g_shown = table;
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title ? title : "", 6, 1);
  const int ax1 = x1 + 10, ay1 = y1 + 40, ax2 = x2 - 10 - 17, ay2 = y2 - 45 - 17;
  const int area = Add_Scrollable_Area_to_PS(ax1, ay1, ax2, ay2, 1, 0, kCell, kLine, Paint_Table, 0, 1);
  Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
  Add_HSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
  std::size_t widest = 0;
  for (const auto& l : table->lines) widest = std::max(widest, l.size());
  Resize_Origin_of_Scrollable_Area_PS(area, static_cast<int>(widest) * kCell + 8,
                                      static_cast<int>(table->lines.size()) * kLine);
  const int close = Add_Single_Button_to_PS((x1 + x2) / 2 - 30, y2 - 34, 1, 1, "schließen"_cp, nullptr, 0);
  Set_Windows_Break_Button(1);
  Set_Windows_OK_Button(1);
  Activate_Prop_Sheet();
  Move_Mouse_Cursor_to_Button_of_PS(close, 0, 0);
  for (;;) {
    const int r = Edit_Prop_Sheet();
    if (r == 1 || r == -1) break;
  }
  Undefine_Prop_Sheet();
  g_shown = before;
  return 1;
}

void deleteQLTTable(QLTTable* table) { delete table; }

int getQLTTableColours(QLTTableColours* colours) {
  if (!colours) return 0;
  if (!g_colours_set) {
    g_colours.colour[0] = Nearest_RGB_Color(255, 255, 255);
    g_colours.colour[1] = Nearest_RGB_Color(246, 246, 246);
    g_colours.colour[2] = 0;
    g_colours.colour[3] = Nearest_RGB_Color(128, 128, 128);
    g_colours.colour[4] = -1;
    g_colours_set = true;
  }
  *colours = g_colours;
  return 1;
}

int setQLTTableColours(const QLTTableColours* colours) {
  if (!colours) return 0;
  g_colours = *colours;
  g_colours_set = true;
  return 1;
}

int QLTTable_Line_Count(const QLTTable* table) { return table ? static_cast<int>(table->lines.size()) : 0; }

const char* QLTTable_Line(const QLTTable* table, int index) {
  if (!table || index < 0 || index >= static_cast<int>(table->lines.size())) return nullptr;
  return table->lines[static_cast<std::size_t>(index)].c_str();
}
