#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/headless.h"
#include "platform/zuzivazevu/input_files.h"

#include "codepage/codepage.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <optional>
#include <set>
#include <string>

const void* KVX_STDIO_FCT = nullptr;

namespace {

constexpr int kDefaultApplication = 160;

int g_mouse_wheel = 0;

// Values handed out by KVXGetEnv, by name; a node keeps its address until the name is set again.
std::map<std::string, std::string>& Handed_Out_Values() {
  static std::map<std::string, std::string> values;
  return values;
}

void Warn_Once(const std::string& name, const char* what, const char* kind = "the setting") {
  static std::set<std::string> warned;
  if (!warned.insert(name).second) return;
  std::fprintf(stderr, "details: %s %s %s\n", kind, name.c_str(), what);
}

// The process environment's value as code page 850; none for unset, empty or inexpressible.
std::optional<std::string> Environment_Value(const std::string& name) {
  const char* raw = std::getenv(name.c_str());
  if (raw == nullptr || *raw == '\0') return std::nullopt;
  std::string cp850;
  if (!Utf8_To_Cp850_Exact(raw, cp850)) {
    Warn_Once(name, "holds characters outside code page 850 and is ignored");
    return std::nullopt;
  }
  return cp850;
}

int Read_Application_Number() {
  const char* raw = std::getenv("DETAILS_APPLICATION");
  if (raw == nullptr || *raw == '\0') return kDefaultApplication;
  const char* p = raw;
  while (*p == ' ' || *p == '\t') ++p;
  int number = 0;
  bool digits = false;
  bool overflow = false;
  for (; *p >= '0' && *p <= '9'; ++p) {
    digits = true;
    const int digit = *p - '0';
    if (number > (INT_MAX - digit) / 10) overflow = true;
    else number = number * 10 + digit;
  }
  while (*p == ' ' || *p == '\t') ++p;
  if (!digits || overflow || *p != '\0' || number == 0) {
    Warn_Once("DETAILS_APPLICATION", "is no application number; the application number is 0");
    return 0;
  }
  return number;
}

std::optional<std::string> Read_Private_Datapath() {
  // A private path that is set but cannot be used is none: another directory is not taken for it.
  const char* own = std::getenv("DETAILS_PRIVATE_DATAPATH");
  if (own != nullptr && *own != '\0') return Environment_Value("DETAILS_PRIVATE_DATAPATH");
  return Environment_Value("HOME");
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

std::optional<std::string> User_Settings_File() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config != nullptr && *config != '\0') return std::string(config) + "/details/settings";
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return std::string(home) + "/.config/details/settings";
  return std::nullopt;
}

// A settings file that is there and cannot be read (a device, a FIFO, one beyond the bound of
// the environment's files, a read error) is named once; its settings are not used.
void Warn_Unreadable_Settings(const std::string& path, int reason) {
  const std::string what =
      "cannot be read (" + Input_Failure_Text(reason) + "); its settings are not used";
  Warn_Once(path, what.c_str(), "the settings file");
}

// The UTF-8 value of a setting in the settings file, read as every file of the environment.
std::optional<std::string> User_Setting(const std::string& name) {
  const auto path = User_Settings_File();
  if (!path) return std::nullopt;
  std::FILE* file = Open_Disk_Input_File(path->c_str());
  if (file == nullptr) {
    if (errno != ENOENT) Warn_Unreadable_Settings(*path, errno);
    return std::nullopt;
  }
  std::optional<std::string> found;
  std::string line;
  int c = 0;
  while (!found && c != EOF) {
    line.clear();
    while ((c = std::fgetc(file)) != EOF && c != '\n') line += static_cast<char>(c);
    const std::string text = Trimmed(line);
    if (text.empty() || text[0] == '#') continue;
    const auto equals = text.find('=');
    if (equals == std::string::npos) continue;
    if (Trimmed(text.substr(0, equals)) == name) found = Trimmed(text.substr(equals + 1));
  }
  const bool failed = std::ferror(file) != 0;
  const int reason = errno;
  std::fclose(file);
  if (!failed) return found;
  Warn_Unreadable_Settings(*path, reason);
  return std::nullopt;
}

}  // namespace

int CurOb_Application_Number() {
  static const int number = Read_Application_Number();
  return number;
}

const char* CurOb_Privat_Datapath() {
  static const std::optional<std::string> path = Read_Private_Datapath();
  return path ? path->c_str() : nullptr;
}

int CurOb_Object_Id() { return 0; }
const char* CurOb_Filername() { return nullptr; }
const char* CurOb_Basicname() { return nullptr; }
const char* CurOb_Suffixname() { return nullptr; }
const char* CurOb_Programname() { return "details"; }
const char* CurOb_Programstring() { return nullptr; }
const char* CurOb_Versionstring() { return nullptr; }

const char* KVXGetEnv(const char* name) {
  if (name == nullptr || *name == '\0') return nullptr;
  const std::string key = Cp850_To_Utf8(name);
  auto value = Environment_Value(key);
  if (!value && key == "TEMP") value = "/tmp";
  auto& values = Handed_Out_Values();
  if (!value) return nullptr;
  // An unchanged value keeps the address handed out before.
  auto it = values.find(key);
  if (it == values.end()) it = values.emplace(key, *value).first;
  else if (it->second != *value) it->second = *value;
  return it->second.c_str();
}

int KVXSetEnv(const char* name, const char* value, int /*flag*/) {
  if (name == nullptr || *name == '\0' || std::strchr(name, '=') != nullptr) return 0;
  const std::string key = Cp850_To_Utf8(name);
  Handed_Out_Values().erase(key);
  if (value == nullptr || *value == '\0') return unsetenv(key.c_str()) == 0 ? 1 : 0;
  return setenv(key.c_str(), Cp850_To_Utf8(value).c_str(), 1) == 0 ? 1 : 0;
}

int KVXGetUserString(const char* name, char* buffer, int size) {
  if (buffer == nullptr || size < 1) return 0;
  buffer[0] = '\0';
  if (name == nullptr || *name == '\0') return 0;
  // A test script of the headless screen may give the setting.
  std::string scripted;
  const bool from_script = Headless_Screen_Active() && Headless_Setting(Cp850_To_Utf8(name), &scripted);
  const auto value = from_script ? std::optional<std::string>(scripted) : User_Setting(Cp850_To_Utf8(name));
  if (!value) return 0;
  const std::string cp850 = Utf8_To_Cp850(*value);
  const std::size_t n = std::min(cp850.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, cp850.data(), n);
  buffer[n] = '\0';
  return 1;
}

void KVXSetStdioFctPtr(const void* table) { KVX_STDIO_FCT = table; }

void Set_MouseWheel_Activity(int on) { g_mouse_wheel = on ? 1 : 0; }

int Get_MouseWheel_Activity() { return g_mouse_wheel; }

void KVXSleep(int milliseconds) {
  if (milliseconds <= 0) return;
  timespec rest{milliseconds / 1000, static_cast<long>(milliseconds % 1000) * 1000000L};
  while (nanosleep(&rest, &rest) != 0 && errno == EINTR) {
  }
}
