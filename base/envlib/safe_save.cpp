#include "base/envlib/safe_save.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::FILE* Begin_Safe_Save(const char* path, std::string* temp_name) {
  if (path == nullptr || *path == '\0' || temp_name == nullptr) {
    errno = EINVAL;
    return nullptr;
  }
  std::string pattern = std::string(path) + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int descriptor = mkstemp(name.data());
  if (descriptor < 0) return nullptr;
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
    const int reason = errno;
    close(descriptor);
    std::remove(name.data());
    errno = reason;
    return nullptr;
  }
  *temp_name = name.data();
  return file;
}

bool Close_Saved_File(std::FILE* file) {
  if (file == nullptr) {
    errno = EINVAL;
    return false;
  }
  int reason = 0;
  auto step = [&reason](bool good) {
    if (!good && reason == 0) reason = errno != 0 ? errno : EIO;
  };
  step(std::fflush(file) == 0);
  // A write that failed earlier leaves the error flag (and its errno) behind.
  step(std::ferror(file) == 0);
  step(fsync(fileno(file)) == 0);
  step(std::fclose(file) == 0);
  if (reason != 0) errno = reason;
  return reason == 0;
}

int Finish_Safe_Save(const char* path, const std::string& temp_name, bool written) {
  bool ok = written && path != nullptr && *path != '\0';
  int reason = errno != 0 ? errno : EIO;
  if (ok) {
    ok = std::rename(temp_name.c_str(), path) == 0;
    reason = errno;
  }
  if (!ok) {
    std::remove(temp_name.c_str());
    errno = reason;
  }
  return ok ? 0 : 1;
}

int Save_File_Safely(const char* path, const std::function<int(std::FILE*)>& writer) {
  std::string temp_name;
  std::FILE* file = Begin_Safe_Save(path, &temp_name);
  if (file == nullptr) return 1;
  errno = 0;
  const bool wrote = writer(file) == 0;
  const int reason = errno != 0 ? errno : EIO;
  bool ok = Close_Saved_File(file);
  if (!wrote) {
    ok = false;
    errno = reason;
  }
  return Finish_Safe_Save(path, temp_name, ok);
}
