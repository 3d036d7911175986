#include "base/envlib/temp_files.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "codepage/codepage.h"
#include "base/envlib/file_names.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/output_files.h"

namespace {

struct TempFileSlot {
  std::FILE* stream = nullptr;
  char path[kMaxPathLength + 1] = {};
};

TempFileSlot g_slots[kTempFileSlots];

// Creates a new file exclusively in the directory (code page 850) with the name prefix and six
// random characters (through the walk of the safe save: no link on the way that the guard of
// shared folders refuses). Gives its descriptor and its path in code page 850, or -1.
int Create_In(const char* directory, const char* prefix, char* path) {
  if (!directory || !directory[0]) return -1;
  std::string name = directory;
  if (name.back() != '/') name += '/';
  name += prefix;
  if (name.size() + 6 > static_cast<std::size_t>(kMaxPathLength)) return -1;
  std::string made;
  const int fd = Create_New_File(On_Disk_Name(directory).c_str(), prefix, &made);
  if (fd < 0) return -1;
  // Its six letters are ASCII, the same in both code pages.
  std::memcpy(path, name.c_str(), name.size());
  std::memcpy(path + name.size(), made.c_str() + made.size() - 6, 6);
  path[name.size() + 6] = '\0';
  return fd;
}

int Create_Temp_File(char* path) {
  int fd = Create_In(KVXGetEnv("TEMP"), "KVX", path);
  if (fd < 0) fd = Create_In("/tmp", "KVX_", path);
  if (fd < 0) path[0] = '\0';
  return fd;
}

}  // namespace

char* Temp_File_Name(char* buffer) {
  if (!buffer) return nullptr;
  const int fd = Create_Temp_File(buffer);
  if (fd < 0) return nullptr;
  close(fd);
  return buffer;
}

std::FILE* Open_Temp_File(const char* mode) {
  if (!mode) return nullptr;
  for (TempFileSlot& slot : g_slots) {
    if (slot.stream) continue;
    const int fd = Create_Temp_File(slot.path);
    if (fd < 0) return nullptr;
    slot.stream = fdopen(fd, mode);
    if (!slot.stream) {
      close(fd);
      unlink(On_Disk_Name(slot.path).c_str());
      slot.path[0] = '\0';
    }
    return slot.stream;
  }
  return nullptr;
}

int Close_Temp_File(std::FILE* stream) {
  if (!stream) return 0;
  for (TempFileSlot& slot : g_slots) {
    if (slot.stream != stream) continue;
    const int closed = std::fclose(stream);
    slot.stream = nullptr;
    unlink(On_Disk_Name(slot.path).c_str());
    slot.path[0] = '\0';
    return closed == 0 ? 1 : 0;
  }
  return 0;
}
