#include "base/envlib/temp_files.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "codepage/codepage.h"
#include "base/envlib/file_names.h"
#include "platform/zuzivazevu/environment.h"

namespace {

struct TempFileSlot {
  std::FILE* stream = nullptr;
  char path[kMaxPathLength + 1] = {};
};

TempFileSlot g_slots[kTempFileSlots];

// Creates a new file exclusively in the directory (code page 850) with the name prefix and six
// random characters. Gives its descriptor and its path in code page 850, or -1.
int Create_In(const char* directory, const char* prefix, char* path) {
  if (!directory || !directory[0]) return -1;
  std::string name = directory;
  if (name.back() != '/') name += '/';
  name += prefix;
  name += "XXXXXX";
  if (name.size() > static_cast<std::size_t>(kMaxPathLength)) return -1;
  std::string on_disk = On_Disk_Name(name);
  const int fd = mkstemp(on_disk.data());
  if (fd < 0) return -1;
  // mkstemp replaced the six placeholders with ASCII characters, the same in both code pages.
  std::memcpy(path, name.c_str(), name.size() - 6);
  std::memcpy(path + name.size() - 6, on_disk.c_str() + on_disk.size() - 6, 6);
  path[name.size()] = '\0';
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
