#include "sectionlib/profile_tables/profile_manager.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "base/envlib/text_stream.h"
#include "platform/zuzivazevu/input_files.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/message_box.h"
#include "platform/zuzivazevu/output_files.h"
#include "platform/zuzivazevu/processes.h"
#include "platform/zuzivazevu/prop_sheet.h"
#include "sectionlib/profile_tables/little_endian.h"
#include "sectionlib/profile_tables/profile_table.h"
#include "sectionlib/thin_walled/section_model.h"

namespace {

constexpr const char* kTitleV2 = "KVX - Profilmanager 2.0";
constexpr const char* kTitleOld = "KVX - Profilmanager";
constexpr int kDefaultMax = 90;
constexpr int kFilterMax = 264;
constexpr int kResultMax = 100;
constexpr int kOldKeyLength = 15;
constexpr int kAnimationFrames = 18;

int g_enabled = 0;
int g_v2_present = -1;
int g_model_window = -1;
std::string g_default;
bool g_have_default = false;
std::string g_filter;
bool g_have_filter = false;
char g_result[kResultMax + 1];

ProfileDataRecord* g_cache_head = nullptr;
ProfileDataRecord* g_cache_tail = nullptr;

OldProfileEntry g_old_entry;

// 1 when EXEC followed by the name is a file.
int Environment_File_Present(const char* name) {
  const char* exec = KVXGetEnv("EXEC");
  if (!exec) return 0;
  return access(On_Disk_Name(std::string(exec) + name).c_str(), F_OK) == 0 ? 1 : 0;
}

bool V2_In_Use() { return Profile_Manager_V2_Present() == 1; }

bool Window_Open(const std::string& title) {
  return FindKVXWindow(title.c_str(), static_cast<int>(title.size())) != 0;
}

void Show_Lines(std::initializer_list<const char*> lines) {
  Init_Message();
  for (const char* line : lines) Fill_Message(line);
  Draw_Message();
}

std::string Environment_Path(const char* variable, const char* name) {
  const char* dir = KVXGetEnv(variable);
  return dir ? std::string(dir) + name : std::string();
}

void Draw_Wait_Box(int cx, int cy) {
  Save_Screen_Rectangle(cx - 120, cy - 45, cx + 130, cy + 55);
  Draw_Prop_Sheet_Box(cx - 120, cy - 45, cx + 120, cy + 45);
  pxFgc(Nearest_Color_Index(192, 192, 192));
  pxRect(cx - 118, cy - 43, cx + 118, cy + 43);
  pxFgc(BLACK_CI);
  Pop_RFont(0x1000);
  pxText(cx - 25, cy - 5, "Warte auf Antwort", 17);
  pxText(cx - 25, cy + 13, "des Profilmanagers", 18);
  Push_RFont();
}

// A result file that is not the user's own, or that stands behind a link: named with the reason.
void Show_Unused_Result(const std::string& path, int reason) {
  const std::string why = File_Refusal_Text(On_Disk_Name(path).c_str(), reason);
  Show_Lines({"Das Ergebnis des Profilmanagers wird nicht verwendet:", path.c_str(), why.c_str()});
}

// The chosen name from TEMP/PROFIL, which is deleted; null when there is none. Only a file this
// run's manager wrote is read (Open_Tool_Result).
const char* Read_Result() {
  const std::string path = Environment_Path("TEMP", "/PROFIL");
  if (path.empty()) return nullptr;
  std::FILE* file = Open_Tool_Result(path.c_str());
  if (!file) {
    if (errno != ENOENT) Show_Unused_Result(path, errno);
    return nullptr;
  }
  const char* result = Read_Profile_Manager_Result(file);
  std::fclose(file);
  Clear_Tool_Result(path.c_str());
  return result;
}

void Append_To_Cache(ProfileDataRecord* record) {
  record->next = nullptr;
  if (g_cache_tail) g_cache_tail->next = record;
  else g_cache_head = record;
  g_cache_tail = record;
}

}  // namespace

const char* Read_Profile_Manager_Result(std::FILE* file) {
  if (!file) return nullptr;
  char line[kResultMax + 1] = "";
  if (!std::fgets(line, sizeof line, file)) return nullptr;
  line[std::strcspn(line, "\r\n")] = '\0';
  Copy_String_Limited(g_result, Trim_Blanks_Copy(line), sizeof g_result);
  return g_result;
}

void Enable_Profile_Manager_V2() {
  g_enabled = 1;
  Multi_Part_Always = 1;
}

int Profile_Manager_V2_Present() {
  if (!g_enabled) return 0;
  if (g_v2_present < 0) g_v2_present = Environment_File_Present("/Sekmat.exe");
  return g_v2_present;
}

int Model_Window_Present() {
  if (g_model_window < 0) g_model_window = Environment_File_Present("/Z7-Plax/Lumaform.exe");
  return g_model_window;
}

void Set_Profile_Manager_Default(const char* name) {
  g_have_default = name != nullptr;
  g_default = name ? std::string(name, strnlen(name, kDefaultMax)) : std::string();
  std::replace(g_default.begin(), g_default.end(), ' ', '~');
}

void Set_Profile_Manager_Filter(const char* text) {
  g_have_filter = text != nullptr;
  g_filter = text ? std::string(text, strnlen(text, kFilterMax)) : std::string();
}

const char* Run_Profile_Manager(int transfer) {
  const char* exec = KVXGetEnv("EXEC");
  if (!exec) return nullptr;
  const bool v2 = V2_In_Use();
  const std::string title = Cp850_To_Cp1252(v2 ? kTitleV2 : kTitleOld);
  if (Window_Open(title)) {
    Show_Lines({"Der Profilmanager ist bereits aktiv.", "Bitte schließen Sie das Fenster"_cp,
                "und versuchen es erneut."});
    return nullptr;
  }
  const std::string old_program = std::string(exec) + "/PROFILE";
  if (transfer == 0) {
    const char* argv[] = {old_program.c_str(), nullptr};
    KVXSpawnv(1, old_program.c_str(), argv);
    return nullptr;
  }
  const std::string program = v2 ? std::string(exec) + "/Sekmat" : old_program;
  std::vector<std::string> arguments = {program, "TRANSFER"};
  if (v2 && g_have_default) arguments.push_back("DEFAULT=" + g_default);
  if (v2 && g_have_filter) arguments.push_back("FILTER=" + g_filter);
  std::vector<const char*> argv;
  for (const std::string& a : arguments) argv.push_back(a.c_str());
  argv.push_back(nullptr);
  // A result left by an earlier run is no choice of this one, nor a file someone else put there.
  const std::string result_path = Environment_Path("TEMP", "/PROFIL");
  if (!result_path.empty() && !Clear_Tool_Result(result_path.c_str())) {
    Show_Unused_Result(result_path, errno);
    return nullptr;
  }
  std::fflush(nullptr);
  if (KVXSpawnv(1, program.c_str(), argv.data()) < 0) {
    Show_Lines({"Der Profilmanager kann nicht gestartet werden."});
    return nullptr;
  }
  const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
  Draw_Wait_Box(cx, cy);
  for (int i = 0; i < 30 && !Window_Open(title); ++i) KVXSleep(100);
  for (int frame = 0; Window_Open(title); frame = (frame + 1) % kAnimationFrames) {
    pxDrawPartialTransparentDIB("Anima1.bmp", 63 * frame, 0, 63 * frame + 62, 62, cx - 100,
                                cy - 30, cx - 38, cy + 32, 201, -1, -1, -1, -1);
    pxFlsh();
    KVXSleep(60);
  }
  Restore_Screen_Rectangle();
  return Read_Result();
}

ProfileDataRecord* Find_Cached_Profile(const char* name) {
  if (!name) return nullptr;
  for (ProfileDataRecord* r = g_cache_head; r; r = r->next)
    if ((r->name && Compare_Profile_Names(r->name, name) == 0) ||
        (r->alias && Compare_Profile_Names(r->alias, name) == 0))
      return r;
  ProfileDataRecord* found = Find_Profile_Data(name);
  if (found) Append_To_Cache(found);
  return found;
}

int Cached_Profile_To_Old_Entry(const char* name, OldProfileEntry* entry) {
  const ProfileDataRecord* record = Find_Cached_Profile(name);
  if (!record || !entry) return 0;
  entry->kind = static_cast<char>(record->family);
  for (int i = 0; i <= 8; ++i) entry->values[i] = record->values[i];
  for (int i = 9; i <= 26; ++i) entry->values[i] = record->values[i + 1];
  Copy_String_Limited(entry->name, record->alias ? record->alias : "neues Profil   ",
                      sizeof entry->name);
  return 1;
}

const OldProfileEntry* Find_Old_Profile(const char* name) {
  if (!name) return nullptr;
  if (V2_In_Use()) return Cached_Profile_To_Old_Entry(name, &g_old_entry) ? &g_old_entry : nullptr;
  std::string key(Trim_Blanks_Copy(name));
  key.resize(std::min<std::size_t>(key.size(), kOldKeyLength));
  if (key.empty()) return nullptr;
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  key = Pad_Blanks_Copy(key.c_str(), kOldKeyLength);
  const std::string path = Environment_Path("DATA", "/PROFIL");
  std::FILE* table = path.empty() ? nullptr : Open_Input_File(path.c_str());
  if (!table) return nullptr;
  unsigned char record[kProfileTableRecordSize];
  const OldProfileEntry* found = nullptr;
  while (std::fread(record, 1, sizeof record, table) == sizeof record) {
    // The stored name whole: its 15 characters (blank-padded) equal the padded key.
    bool same = true;
    for (int i = 0; i < kOldKeyLength && same; ++i)
      same = std::toupper(record[i]) == static_cast<unsigned char>(key[i]);
    if (!same) continue;
    g_old_entry.kind = static_cast<char>(record[kProfileTableRecordSize - 1]);
    Copy_String_Limited(g_old_entry.name, key.c_str(), sizeof g_old_entry.name);
    for (int i = 0; i < 27; ++i) g_old_entry.values[i] = _Little_Endian_Float(record + 16 + 4 * i);
    found = &g_old_entry;
    break;
  }
  std::fclose(table);
  return found;
}
