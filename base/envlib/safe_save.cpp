#include "base/envlib/safe_save.h"

#include "base/envlib/save_failure.h"
#include "codepage/codepage.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The ending of a temporary file's name behind the name of the file it replaces.
constexpr char kTempEnding[] = ".XXXXXX";
constexpr std::size_t kTempEndingLength = sizeof kTempEnding - 1;
// Symbolic links followed to the file a save writes, as the system follows them at most.
constexpr int kMaxLinks = 40;
// The signals that stop a run: a stop, an interrupt, and a terminal that closed under it.
constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};
// Copies of a file kept aside, numbered behind the first one's name, before keeping gives up.
constexpr int kMaxKeptCopies = 1000;

sigset_t _Stop_Signals() {
  sigset_t stops;
  sigemptyset(&stops);
  for (const int signal_number : kStopSignals) sigaddset(&stops, signal_number);
  return stops;
}

// A save under way: its temporary file, which a stop signal removes, and the stream that writes
// it with the reason of its first write that failed. The names stand in fixed storage, which the
// signal handler reads; in_use is set only once the name is complete.
struct _OpenSave {
  volatile std::sig_atomic_t in_use = 0;
  char temp_name[PATH_MAX] = {};
  std::FILE* stream = nullptr;
  int descriptor = -1;
  int first_failure = 0;
};

constexpr int kOpenSaves = 16;
_OpenSave g_open_saves[kOpenSaves];

struct _KeptSave {
  std::string path;
  std::string temp_name;
  std::string failure_text;
};

bool g_leading_save_open = false;
std::vector<_KeptSave> g_kept_saves;

_OpenSave* _Free_Slot() {
  for (_OpenSave& save : g_open_saves)
    if (!save.in_use) return &save;
  return nullptr;
}

_OpenSave* _Slot_Of_Stream(std::FILE* stream) {
  for (_OpenSave& save : g_open_saves)
    if (save.in_use && save.stream == stream) return &save;
  return nullptr;
}

// The temporary file is gone (renamed or removed): the stop signal has nothing more to remove.
void _Release_Slot(const std::string& temp_name) {
  for (_OpenSave& save : g_open_saves) {
    if (save.in_use && temp_name == save.temp_name) {
      save.in_use = 0;
      std::atomic_signal_fence(std::memory_order_seq_cst);
      save.stream = nullptr;
      save.descriptor = -1;
      save.first_failure = 0;
    }
  }
}

void _Remove_Temporary_Saves(int signal_number) {
  for (const _OpenSave& save : g_open_saves)
    if (save.in_use) unlink(save.temp_name);
  // The handler was reset on entry: the signal, raised again, ends the program as it would have.
  raise(signal_number);
}

// The stream of a save writes through here, so that the reason of its first failed write
// survives until the close, whatever the program did in between.
ssize_t _Write_Save(void* cookie, const char* buffer, std::size_t size) {
  auto* save = static_cast<_OpenSave*>(cookie);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = write(save->descriptor, buffer + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (save->first_failure == 0) save->first_failure = n < 0 ? errno : ENOSPC;
      errno = save->first_failure;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

int _Seek_Save(void* cookie, off64_t* offset, int whence) {
  auto* save = static_cast<_OpenSave*>(cookie);
  const off64_t at = lseek64(save->descriptor, *offset, whence);
  if (at < 0) return -1;
  *offset = at;
  return 0;
}

// The close syncs the file to the disk first: a save is complete only once it is there.
int _Close_Save(void* cookie) {
  auto* save = static_cast<_OpenSave*>(cookie);
  int reason = fsync(save->descriptor) == 0 ? 0 : errno;
  if (close(save->descriptor) != 0 && reason == 0) reason = errno;
  // Also a stream closed by fclose itself is gone: a later stream at its address is another one.
  save->descriptor = -1;
  save->stream = nullptr;
  if (reason == 0) return 0;
  errno = reason;
  return -1;
}

// The folder that holds the name ("." for a bare name).
std::string _Folder_Of(const std::string& name) {
  const std::size_t slash = name.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : name.substr(0, slash);
}

// Whether the system follows the link for an open where links in shared folders are guarded: a
// link in a sticky folder that everybody may write is followed only when it belongs to the user
// or to the folder's owner; anyone else's link there may have been planted to redirect the save.
bool _Link_May_Be_Followed(const std::string& link, const struct stat& link_state) {
  struct stat folder {};
  if (stat(_Folder_Of(link).c_str(), &folder) != 0) return true;  // the walk below fails itself
  const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
  return !shared || link_state.st_uid == geteuid() || link_state.st_uid == folder.st_uid;
}

// The file the path leads to, through every symbolic link (a link that leads nowhere leads to
// the file it names, which the save creates). False, with errno, when a link cannot be read, the
// links do not end (ELOOP), or a link may not be followed (EACCES, as the system refuses it).
bool _Save_Target(const char* path, std::string* target) {
  std::string at = path;
  for (int links = 0;; ++links) {
    struct stat state {};
    if (lstat(at.c_str(), &state) != 0) {
      if (errno != ENOENT) return false;
      break;
    }
    if (!S_ISLNK(state.st_mode)) break;
    if (links == kMaxLinks) {
      errno = ELOOP;
      return false;
    }
    if (!_Link_May_Be_Followed(at, state)) {
      errno = EACCES;
      return false;
    }
    char link[PATH_MAX];
    const ssize_t length = readlink(at.c_str(), link, sizeof link);
    if (length < 0) return false;
    if (static_cast<std::size_t>(length) >= sizeof link) {
      errno = ENAMETOOLONG;
      return false;
    }
    const std::string to(link, static_cast<std::size_t>(length));
    const std::size_t slash = at.find_last_of('/');
    const bool absolute = !to.empty() && to.front() == '/';
    at = absolute || slash == std::string::npos ? to : at.substr(0, slash + 1) + to;
  }
  *target = at;
  return true;
}

// The file a temporary file replaces: its name without the ending.
std::string _Replaced_File(const std::string& temp_name) {
  return temp_name.size() > kTempEndingLength
             ? temp_name.substr(0, temp_name.size() - kTempEndingLength)
             : std::string();
}

// The mode of the new file: what the umask gives, no more than the old regular file had, and
// always readable and writable by its owner (a file the save made unreadable would be lost at
// the next start).
mode_t _New_File_Mode(const struct stat* old_state) {
  const mode_t mask = umask(0);
  umask(mask);
  mode_t mode = 0666 & ~mask;
  if (old_state != nullptr) mode &= old_state->st_mode;
  return (mode | 0600) & 0666;
}

int _Save(const char* path, const char* keep_suffix, const std::function<int(std::FILE*)>& writer) {
  std::string temp_name;
  std::FILE* file = Begin_Safe_Save(path, &temp_name);
  if (file == nullptr) return 1;
  errno = 0;
  const bool wrote = writer(file) == 0;
  const int reason = errno != 0 ? errno : EIO;
  bool ok = Close_Saved_File(file);
  if (!wrote && ok) {
    ok = false;
    errno = reason;
  }
  if (!ok || keep_suffix == nullptr) return Finish_Safe_Save(path, temp_name, ok);
  // The old file steps aside under its new name (a file that went meanwhile leaves nothing to
  // keep), and comes back when the new one cannot take its place.
  const std::string old_file = _Replaced_File(temp_name);
  std::string kept;
  const bool stepped_aside = Keep_File_Aside(old_file.c_str(), keep_suffix, &kept) == 0;
  if (!stepped_aside && errno != ENOENT) return Finish_Safe_Save(path, temp_name, false);
  if (Finish_Safe_Save(path, temp_name, true) == 0) return 0;
  const int failure = errno;
  if (stepped_aside) std::rename(kept.c_str(), old_file.c_str());
  errno = failure;
  return 1;
}

}  // namespace

std::FILE* Begin_Safe_Save(const char* path, std::string* temp_name) {
  if (path == nullptr || *path == '\0' || temp_name == nullptr) {
    errno = EINVAL;
    return nullptr;
  }
  std::string target;
  if (!_Save_Target(path, &target)) return nullptr;
  struct stat old_state {};
  const bool old_exists = stat(target.c_str(), &old_state) == 0;
  if (old_exists && !S_ISREG(old_state.st_mode)) {
    errno = S_ISDIR(old_state.st_mode) ? EISDIR : EINVAL;
    return nullptr;
  }
  const std::string pattern = target + kTempEnding;
  _OpenSave* save = _Free_Slot();
  if (pattern.size() >= sizeof save->temp_name) {
    errno = ENAMETOOLONG;
    return nullptr;
  }
  if (save == nullptr) {
    errno = EMFILE;
    return nullptr;
  }
  std::memcpy(save->temp_name, pattern.c_str(), pattern.size() + 1);
  // A stop signal that comes while the file is being made (also one that waits for the end of
  // the system call) is held until the file is in the list that the signal handler removes.
  sigset_t stops = _Stop_Signals(), before;
  pthread_sigmask(SIG_BLOCK, &stops, &before);
  const int descriptor = mkstemp(save->temp_name);
  const int made = errno;
  if (descriptor >= 0) {
    save->descriptor = descriptor;
    save->first_failure = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    save->in_use = 1;
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  if (descriptor < 0) {
    errno = made;
    return nullptr;
  }
  fchmod(descriptor, _New_File_Mode(old_exists ? &old_state : nullptr));
  const cookie_io_functions_t functions{nullptr, _Write_Save, _Seek_Save, _Close_Save};
  save->stream = fopencookie(save, "w", functions);
  if (save->stream == nullptr) {
    const int reason = errno;
    close(descriptor);
    unlink(save->temp_name);
    _Release_Slot(save->temp_name);
    errno = reason;
    return nullptr;
  }
  *temp_name = save->temp_name;
  return save->stream;
}

bool Close_Saved_File(std::FILE* file) {
  if (file == nullptr) {
    errno = EINVAL;
    return false;
  }
  _OpenSave* save = _Slot_Of_Stream(file);
  int reason = 0;
  auto step = [&reason](bool good) {
    if (!good && reason == 0) reason = errno != 0 ? errno : EIO;
  };
  step(std::fflush(file) == 0);
  // A write that failed earlier leaves the error flag behind; its reason is the save's.
  step(std::ferror(file) == 0);
  if (save != nullptr && save->first_failure != 0) reason = save->first_failure;
  if (save == nullptr) step(fsync(fileno(file)) == 0);
  step(std::fclose(file) == 0);
  if (reason != 0) errno = reason;
  return reason == 0;
}

int Finish_Safe_Save(const char* path, const std::string& temp_name, bool written) {
  bool ok = written && path != nullptr && *path != '\0';
  int reason = errno != 0 ? errno : EIO;
  if (ok) {
    ok = std::rename(temp_name.c_str(), _Replaced_File(temp_name).c_str()) == 0;
    reason = errno;
  }
  if (!ok) std::remove(temp_name.c_str());
  _Release_Slot(temp_name);
  if (!ok) errno = reason;
  return ok ? 0 : 1;
}

int Save_File_Safely(const char* path, const std::function<int(std::FILE*)>& writer) {
  return _Save(path, nullptr, writer);
}

int Save_File_Keeping_Old(const char* path, const char* suffix,
                          const std::function<int(std::FILE*)>& writer) {
  return _Save(path, suffix, writer);
}

int Save_File_Not_Through_Link(const char* path, const std::function<int(std::FILE*)>& writer) {
  struct stat state {};
  if (path != nullptr && lstat(path, &state) == 0 && S_ISLNK(state.st_mode)) {
    errno = ELOOP;
    return 1;
  }
  // A link put there from now on is replaced by the rename, never written through.
  return _Save(path, nullptr, writer);
}

bool Save_Refuses_Link(const char* path) {
  struct stat state {};
  return path != nullptr && lstat(path, &state) == 0 && S_ISLNK(state.st_mode) &&
         !_Link_May_Be_Followed(path, state);
}

int Keep_File_Aside(const char* path, const char* suffix, std::string* kept_name) {
  if (path == nullptr || suffix == nullptr) {
    errno = EINVAL;
    return 1;
  }
  const std::string first = std::string(path) + suffix;
  for (int number = 1; number <= kMaxKeptCopies; ++number) {
    const std::string name = number == 1 ? first : first + "." + std::to_string(number);
    bool kept = renameat2(AT_FDCWD, path, AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0;
    if (!kept && errno == EINVAL) {
      // A file system that cannot rename without replacing: a name that is taken is skipped.
      struct stat state {};
      if (lstat(name.c_str(), &state) == 0) errno = EEXIST;
      else kept = std::rename(path, name.c_str()) == 0;
    }
    if (kept) {
      if (kept_name != nullptr) *kept_name = name;
      return 0;
    }
    if (errno != EEXIST) return 1;
  }
  errno = EEXIST;
  return 1;
}

void Remove_Temporary_Saves_On_Stop() {
  struct sigaction action {};
  action.sa_handler = _Remove_Temporary_Saves;
  action.sa_flags = SA_RESETHAND;
  action.sa_mask = _Stop_Signals();
  for (const int signal_number : kStopSignals) {
    // A stop signal the caller ignores (a run under nohup, a batch in the background) stays
    // ignored: the run goes on, and no temporary file is left by it.
    struct sigaction before {};
    if (sigaction(signal_number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    sigaction(signal_number, &action, nullptr);
  }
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
      _Release_Slot(save.temp_name);
    } else if (Finish_Safe_Save(save.path.c_str(), save.temp_name, true) != 0) {
      Report_Failed_Save(save.failure_text.c_str(), Utf8_To_Cp850(save.path).c_str(), errno);
    }
  }
}
