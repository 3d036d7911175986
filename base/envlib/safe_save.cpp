#include "base/envlib/safe_save.h"

#include "base/envlib/save_failure.h"
#include "codepage/codepage.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct _KeptSave {
  std::string path;
  std::string temp_name;
  std::string failure_text;
};

bool g_leading_save_open = false;
std::vector<_KeptSave> g_kept_saves;

}  // namespace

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

void Begin_Leading_Save() {
  // Files kept for a leading save that never ended are not left behind.
  End_Leading_Save(false);
  g_leading_save_open = true;
}

int Finish_Following_Save(const char* path, const std::string& temp_name, bool written,
                          const char* failure_text) {
  if (!g_leading_save_open || !written || path == nullptr || *path == '\0')
    return Finish_Safe_Save(path, temp_name, written);
  g_kept_saves.push_back({path, temp_name, failure_text ? failure_text : ""});
  return 0;
}

void End_Leading_Save(bool saved) {
  g_leading_save_open = false;
  std::vector<_KeptSave> kept;
  kept.swap(g_kept_saves);
  for (const _KeptSave& save : kept) {
    if (!saved) {
      std::remove(save.temp_name.c_str());
    } else if (Finish_Safe_Save(save.path.c_str(), save.temp_name, true) != 0) {
      Report_Failed_Save(save.failure_text.c_str(), Utf8_To_Cp850(save.path).c_str(), errno);
    }
  }
}
