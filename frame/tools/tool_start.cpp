#include "frame/tools/tool_start.h"

#include "codepage/codepage.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/input.h"
#include "platform/zuzivazevu/input_files.h"
#include "platform/zuzivazevu/message_box.h"
#include "platform/zuzivazevu/output_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kWaitCursor = 4;  // the library's wait cursor
constexpr int kNormalCursor = 0;
constexpr int kSquares = 10;

int Blue() { return Nearest_RGB_Color(0, 128, 255); }

void Draw_Square(int index, int cx, int cy, bool current) {
  const int x = cx - 110 + 23 * index;
  const int y = cy + 15;
  pxFgc(current ? Blue() : WHITE_CI);
  pxRect(x, y, x + 14, y + 14);
  pxFgc(current ? BLACK_CI : Blue());
  pxLine(x, y, x + 14, y);
  pxLine(x + 14, y, x + 14, y + 14);
  pxLine(x + 14, y + 14, x, y + 14);
  pxLine(x, y + 14, x, y);
}

}  // namespace

std::string Environment_File(const char* variable, const char* name) {
  const char* dir = KVXGetEnv(variable);
  if (dir == nullptr) return {};
  return std::string(dir) + name;
}

namespace {

// The box of a result file that is not used, with the file and the reason.
void Show_Unused_Result(const std::string& path, int reason) {
  Init_Message();
  Fill_Message("Die Ergebnisdatei des KVX-Werkzeugs wird nicht verwendet:");
  Fill_Message(path.c_str());
  Fill_Message(File_Refusal_Text(On_Disk_Name(path).c_str(), reason).c_str());
  Draw_Message();
}

}  // namespace

bool Clear_Result_For_Tool(const std::string& path) {
  if (path.empty() || Clear_Tool_Result(path.c_str())) return true;
  Show_Unused_Result(path, errno);
  return false;
}

std::FILE* Open_Result_Of_Tool(const std::string& path) {
  if (path.empty()) return nullptr;
  std::FILE* file = Open_Tool_Result(path.c_str());
  if (file == nullptr && errno != ENOENT) Show_Unused_Result(path, errno);
  return file;
}

int Run_Tool_With_Wait_Box(const ToolStart& tool, const std::vector<std::string>& arguments) {
  const std::string title = Cp850_To_Cp1252(tool.window_title);
  const int title_length = static_cast<int>(title.size());
  if (FindKVXWindow(title.c_str(), title_length)) {
    Init_Message();
    Fill_Message(tool.busy_line);
    Fill_Message("ist bereits aktiv. Bitte schließen Sie"_cp);
    Fill_Message("das Fenster und versuchen es erneut."_cp);
    Draw_Message();
    return 0;
  }
  const std::string program = Environment_File("EXEC", tool.program);
  if (program.empty()) return 0;

  std::vector<const char*> argv;
  argv.push_back(program.c_str());
  for (const auto& a : arguments) argv.push_back(a.c_str());
  argv.push_back(nullptr);
  std::fflush(nullptr);
  if (KVXSpawnv(1, program.c_str(), argv.data()) < 0) return 0;

  const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
  Save_Screen_Rectangle(cx - 130, cy - 30, cx + 130, cy + 30);
  pxFgc(WHITE_CI);
  pxRect(cx - 130, cy - 30, cx + 130, cy + 30);
  pxFgc(BLACK_CI);
  pxLine(cx - 130, cy - 30, cx + 130, cy - 30);
  pxLine(cx + 130, cy - 30, cx + 130, cy + 30);
  pxLine(cx + 130, cy + 30, cx - 130, cy + 30);
  pxLine(cx - 130, cy + 30, cx - 130, cy - 30);
  Pop_RFont(4096);
  const int length = static_cast<int>(std::strlen(tool.wait_text));
  pxText(cx + tool.wait_text_dx, cy - 10, tool.wait_text, length);
  pxText(cx + tool.wait_text_dx + 1, cy - 10, tool.wait_text, length);
  Push_RFont();
  for (int i = 0; i < kSquares; ++i) Draw_Square(i, cx, cy, false);
  setMouseCursor(kWaitCursor);
  pxFlsh();

  for (int i = 0; i < 30; ++i) {
    if (FindKVXWindow(title.c_str(), title_length)) break;
    KVXSleep(100);
  }
  int current = 0;
  while (FindKVXWindow(title.c_str(), title_length)) {
    Draw_Square(current, cx, cy, false);
    current = (current + 1) % kSquares;
    Draw_Square(current, cx, cy, true);
    pxFlsh();
    KVXSleep(120);
  }

  setMouseCursor(kNormalCursor);
  Restore_Screen_Rectangle();
  pxFlsh();
  return 1;
}
