#include "base/envlib/safe_save.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int Save_File_Safely(const char* path, const std::function<int(std::FILE*)>& writer) {
  if (path == nullptr || *path == '\0') return 1;
  std::string pattern = std::string(path) + ".XXXXXX";
  std::vector<char> temp_name(pattern.begin(), pattern.end());
  temp_name.push_back('\0');
  int descriptor = mkstemp(temp_name.data());
  if (descriptor < 0) return 1;
  // Keep the permissions of the file that is replaced; a new file gets the usual ones.
  struct stat old_state {};
  mode_t mode = 0666;
  if (stat(path, &old_state) == 0) {
    mode = old_state.st_mode & 07777;
  } else {
    mode_t mask = umask(0);
    umask(mask);
    mode &= ~mask;
  }
  fchmod(descriptor, mode);
  std::FILE* file = fdopen(descriptor, "w");
  if (file == nullptr) {
    close(descriptor);
    std::remove(temp_name.data());
    return 1;
  }
  bool ok = writer(file) == 0;
  ok = std::fflush(file) == 0 && ok;
  ok = std::ferror(file) == 0 && ok;
  ok = fsync(fileno(file)) == 0 && ok;
  ok = std::fclose(file) == 0 && ok;
  if (ok) ok = std::rename(temp_name.data(), path) == 0;
  if (!ok) std::remove(temp_name.data());
  return ok ? 0 : 1;
}
