// The file chooser: the folders and files of a directory in a sheet, a name field, OK and break.
#include <fnmatch.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "platform/zuzivazevu/dialogs.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"
#include "platform/zuzivazevu/input.h"
#include "platform/zuzivazevu/prop_sheet.h"
#include "platform/zuzivazevu/screen_state.h"
#include "platform/zuzivazevu/sheet_look.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRow = 16;
constexpr int kOk = 1, kBreak = 2, kList = 10, kName = 11;

struct Entry {
  std::string cp850;  // shown name; folders end with "/"
  fs::path path;
  bool folder;
};

struct Chooser {
  fs::path dir;
  std::vector<Entry> entries;
  std::vector<std::string> patterns;  // UTF-8
  char name[261] = {};
};

Chooser* g_chooser = nullptr;

fs::path Home() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  return "/";
}

// Where the chooser opens: the given directory when it exists here, else the home directory.
fs::path Start_Directory(const char* cp850) {
  if (cp850 && *cp850) {
    std::string utf8 = On_Disk_Name(cp850);
    std::replace(utf8.begin(), utf8.end(), '\\', '/');
    std::error_code ec;
    fs::path p(utf8);
    if (p.is_absolute() && fs::is_directory(p, ec)) return p;
    if (p.is_absolute() && fs::is_directory(p.parent_path(), ec)) return p.parent_path();
  }
  return Home();
}

bool Matches(const Chooser& c, const std::string& file_utf8) {
  if (c.patterns.empty()) return true;
  for (const std::string& p : c.patterns)
    if (p == "*.*" || p == "*" || fnmatch(p.c_str(), file_utf8.c_str(), FNM_CASEFOLD) == 0) return true;
  return false;
}

void Read_Directory(Chooser& c) {
  c.entries.clear();
  std::error_code ec;
  if (c.dir.has_parent_path() && c.dir != c.dir.root_path()) c.entries.push_back({"../", c.dir.parent_path(), true});
  std::vector<Entry> folders, files;
  for (const auto& item : fs::directory_iterator(c.dir, fs::directory_options::skip_permission_denied, ec)) {
    const std::string utf8 = item.path().filename().string();
    if (utf8.empty() || utf8[0] == '.') continue;
    std::string cp850;
    if (!Utf8_To_Cp850_Exact(utf8, cp850)) continue;  // a name the program cannot write
    std::error_code e2;
    if (item.is_directory(e2))
      folders.push_back({cp850 + "/", item.path(), true});
    else if (Matches(c, utf8))
      files.push_back({cp850, item.path(), false});
  }
  auto by_name = [](const Entry& a, const Entry& b) { return a.cp850 < b.cp850; };
  std::sort(folders.begin(), folders.end(), by_name);
  std::sort(files.begin(), files.end(), by_name);
  c.entries.insert(c.entries.end(), folders.begin(), folders.end());
  c.entries.insert(c.entries.end(), files.begin(), files.end());
}

void Paint_List(int, int sx, int sy, int left, int top, int right, int bottom, int) {
  pxFgc(15);
  pxRect(left, top, right, bottom);
  if (!g_chooser) return;
  const auto& list = g_chooser->entries;
  for (int i = std::max(0, sy / kRow); i < static_cast<int>(list.size()); ++i) {
    const int y = top + i * kRow - sy;
    if (y > bottom) break;
    screen::Draw_Text(left + 4 - sx, y + 12, list[static_cast<std::size_t>(i)].cp850, 0x1000,
                      list[static_cast<std::size_t>(i)].folder ? 0x000080u : 0x000000u);
  }
}

struct Layout {
  int x1, y1, x2, y2;
  int lx1, ly1, lx2, ly2;   // list
  int nx, ny;               // name field
};

void Draw_Name_And_Folder(const Layout& l, const Chooser& c) {
  pxFgc(-1);
  pxRect(l.x1 + 10, l.y1 + 32, l.x2 - 10, l.y1 + 50);
  std::string folder;
  Utf8_To_Cp850_Exact(c.dir.string(), folder);
  pxView(l.x1 + 10, l.y1 + 32, l.x2 - 10, l.y1 + 50);
  screen::Draw_Text(l.x1 + 12, l.y1 + 46, folder, 0x1000, 0);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  look::Field_Box(l.nx, l.ny, l.x2 - 10, l.ny + 19, true);
  pxView(l.nx + 2, l.ny + 2, l.x2 - 12, l.ny + 17);
  screen::Draw_Text(l.nx + 5, l.ny + 14, c.name, 0, 0);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
}

bool To_Result(const fs::path& path, char* name, int size) {
  std::string cp850;
  if (!Utf8_To_Cp850_Exact(path.lexically_normal().string(), cp850)) return false;
  if (static_cast<int>(cp850.size()) >= size) return false;  // a cut name would be another file
  std::memcpy(name, cp850.c_str(), cp850.size() + 1);
  return true;
}

}  // namespace

int KVXGetFileNameEx(KVXFileNameEx* request, char* name, int size) {
  if (!request || !name || size <= 0) return 0;
  Chooser c;
  c.dir = Start_Directory(request->start_directory);
  if (request->filters)
    for (int i = 0; request->filters[i] && request->filters[i][0] && request->filters[i + 1]; i += 2)
      c.patterns.push_back(On_Disk_Name(request->filters[i + 1]));  // matched against names on disk
  const bool must_exist = (request->flags & 0x1) != 0;
  if (Headless_Screen_Active() || !Grafik_Mode_Active()) {
    std::string choice;
    if (!Headless_Choice(&choice) || choice.empty() || choice == "none") return 0;
    fs::path p(choice);
    if (p.is_relative()) p = c.dir / p;
    std::error_code ec;
    if (must_exist && !fs::is_regular_file(p, ec)) return 0;
    return To_Result(p, name, size) ? 1 : 0;
  }
  const int w = std::min(560, NPIXEL_X - 20), h = std::min(420, NPIXEL_Y - 20);
  Layout l{};
  l.x1 = (NPIXEL_X - w) / 2;
  l.y1 = (NPIXEL_Y - h) / 2;
  l.x2 = l.x1 + w - 1;
  l.y2 = l.y1 + h - 1;
  l.lx1 = l.x1 + 12;
  l.ly1 = l.y1 + 56;
  l.lx2 = l.x2 - 12 - 17;
  l.ly2 = l.y2 - 80;
  l.nx = l.x1 + 10;
  l.ny = l.y2 - 70;
  Chooser* before = g_chooser;
  g_chooser = &c;
  Read_Directory(c);
  Define_Prop_Sheet(l.x1, l.y1, l.x2, l.y2, 1, 0, request->title ? request->title : "", 8, 1);
  Add_Escape_Area_to_PS(l.lx1, l.ly1, l.lx2, l.ly2, 1, kList);
  const int area = Add_Scrollable_Area_to_PS(l.lx1, l.ly1, l.lx2, l.ly2, 1, 0, 10, kRow, Paint_List, 0, 1);
  const int slider = Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
  Set_VSlider_Speed(slider, 0.1, 0.0);
  Resize_Origin_of_Scrollable_Area_PS(area, l.lx2 - l.lx1, static_cast<int>(c.entries.size()) * kRow + 4);
  Add_Escape_Area_to_PS(l.nx, l.ny, l.x2 - 10, l.ny + 19, 1, kName);
  Add_Single_Button_to_PS(l.x1 + 12, l.y2 - 38, 1, kBreak, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  const int ok = Add_Single_Button_to_PS(l.x2 - 36, l.y2 - 38, 1, kOk, nullptr, SYMBOLIC_OK_RASTER, 0);
  Set_Windows_OK_Button(kOk);
  Set_Windows_Break_Button(kBreak);
  Activate_Prop_Sheet();
  Draw_Name_And_Folder(l, c);
  Move_Mouse_Cursor_to_Button_of_PS(ok, 0, 0);
  int result = 0;
  for (;;) {
    const int r = Edit_Prop_Sheet();
    if (r == kBreak || r == -1) break;
    if (r == kList) {
      int sx, sy;
      Inquire_Scrollable_Area_PS(area, &sx, &sy);
      const int row = (M_YPOS - l.ly1 + sy) / kRow;
      if (row < 0 || row >= static_cast<int>(c.entries.size())) continue;
      const Entry picked = c.entries[static_cast<std::size_t>(row)];
      if (picked.folder) {
        c.dir = picked.path.lexically_normal();
        Read_Directory(c);
        Resize_Origin_of_Scrollable_Area_PS(area, l.lx2 - l.lx1, static_cast<int>(c.entries.size()) * kRow + 4);
        Set_Scrollable_Area_PS(area, 0, 0);
        Change_Activity_PS(area, 1);
      } else {
        std::snprintf(c.name, sizeof c.name, "%s", picked.cp850.c_str());
      }
      Draw_Name_And_Folder(l, c);
    } else if (r == kName) {
      Short_Edit_Text(l.nx, l.ny, c.name, static_cast<int>(sizeof c.name) - 1, 0);
      Draw_Name_And_Folder(l, c);
      if (LAST_SHEET_EDIT_KEY != 13) continue;
    }
    if (r == kOk || (r == kName && LAST_SHEET_EDIT_KEY == 13)) {
      if (!c.name[0]) continue;
      std::string utf8 = On_Disk_Name(c.name);
      std::replace(utf8.begin(), utf8.end(), '\\', '/');
      fs::path p(utf8);
      if (p.is_relative()) p = c.dir / p;
      std::error_code ec;
      if (fs::is_directory(p, ec)) {
        c.dir = p.lexically_normal();
        c.name[0] = '\0';
        Read_Directory(c);
        Resize_Origin_of_Scrollable_Area_PS(area, l.lx2 - l.lx1, static_cast<int>(c.entries.size()) * kRow + 4);
        Set_Scrollable_Area_PS(area, 0, 0);
        Change_Activity_PS(area, 1);
        Draw_Name_And_Folder(l, c);
        continue;
      }
      if (must_exist && !fs::is_regular_file(p, ec)) continue;
      if (To_Result(p, name, size)) {
        result = 1;
        break;
      }
    }
  }
  Undefine_Prop_Sheet();
  g_chooser = before;
  return result;
}
