/*
 * Tells whether the sibling cross-section program can be used: both of its files must be
 * executable below the directory named by EXEC, and the cached variant asks the disk once at most,
 * after the import is switched on.
 */
#include "sections/section_reader/import_state.h"

#include <string>

#include <unistd.h>

#include "base/codepage/codepage.h"
#include "platform/zuzivazevu/environment.h"
#include "sectionlib/thin_walled/section_model.h"

namespace {

int import_switch = 0;
int available = -1;  // not asked yet

bool Runnable(const std::string& path) {
  return access(Cp850_To_Utf8(path).c_str(), X_OK) == 0;
}

}  // namespace

void Enable_Section_Import() {
  import_switch = 1;
  Multi_Part_Always = 1;
}

int Section_Program_Available() {
  const char* exec = KVXGetEnv("EXEC");
  if (!exec) return 0;
  const std::string directory = std::string(exec) + "/" + kSectionProgramDirectory + "/";
  return Runnable(directory + kSectionProgramFile) && Runnable(directory + kSectionModelWindowFile)
             ? 1
             : 0;
}

int Section_Program_Available_Cached() {
  if (!import_switch) return 0;
  // An answer of 0 is kept like a 1, so a program installed later goes unnoticed during this run.
  if (available < 0) available = Section_Program_Available();
  return available;
}
