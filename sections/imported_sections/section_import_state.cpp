#include "sections/imported_sections/section_import_state.h"

#include <unistd.h>

#include <string>

#include "codepage/codepage.h"
#include "base/envlib/versions.h"
#include "platform/zuzivazevu/environment.h"

namespace {

int g_import_switch = 0;
int g_available = -1;  // not asked yet

bool Runnable(const std::string& cp850_path) {
  return access(On_Disk_Name(cp850_path).c_str(), X_OK) == 0;
}

}  // namespace

void Set_Section_Import_Switch(int on) { g_import_switch = on ? 1 : 0; }

int Section_Import_Switch() { return g_import_switch; }

int Section_Program_Available() {
  const char* exec = KVXGetEnv("EXEC");
  if (!exec) return 0;
  const std::string directory(exec);
  return Runnable(directory + kSiblingProgramPath) && Runnable(directory + kSiblingModelWindowPath)
             ? 1
             : 0;
}

int Section_Program_Available_Cached() {
  if (!g_import_switch) return 0;
  if (g_available < 0) g_available = Section_Program_Available();
  return g_available;
}
