#include "platform/zuzivazevu/output_files.h"

#include "codepage/codepage.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The ending of a temporary file's name behind the name of the file it replaces: a dot and six
// letters or digits, drawn anew until the name is one that no file holds.
constexpr std::size_t kTempLetters = 6;
constexpr int kTempAttempts = 100;
// Symbolic links followed on the way to a file, as the system follows them at most.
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

// --- The walk of a path --------------------------------------------------------------------------

// Whether the system follows the link for an open where links in shared folders are guarded: a
// link in a sticky folder that everybody may write is followed only when it belongs to the user
// or to the folder's owner; anyone else's link there may have been planted to redirect the file.
bool _Link_May_Be_Followed(int folder, const struct stat& link_state) {
  struct stat state {};
  if (fstat(folder, &state) != 0) return false;
  const bool shared = (state.st_mode & S_ISVTX) != 0 && (state.st_mode & S_IWOTH) != 0;
  return !shared || link_state.st_uid == geteuid() || link_state.st_uid == state.st_uid;
}

void _Split(const std::string& path, std::deque<std::string>* steps, bool front) {
  std::vector<std::string> parts;
  std::size_t at = 0;
  while (at <= path.size()) {
    const std::size_t slash = path.find('/', at);
    const std::size_t end = slash == std::string::npos ? path.size() : slash;
    if (end > at) parts.push_back(path.substr(at, end - at));
    at = end + 1;
  }
  if (front) steps->insert(steps->begin(), parts.begin(), parts.end());
  else steps->insert(steps->end(), parts.begin(), parts.end());
}

int _Open_Folder(int at, const char* name) {
  return openat(at, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

std::string _Joined(bool absolute, const std::vector<std::string>& names) {
  std::string path = absolute ? "/" : "";
  for (std::size_t i = 0; i < names.size(); ++i) path += (i > 0 ? "/" : "") + names[i];
  return path.empty() ? std::string(".") : path;
}

// The walk itself; refused (when given) tells whether it ended at a link the rule refuses.
bool _Walk(const char* path, bool follow_last_link, int* folder_out, std::string* name_out,
           std::string* path_out, bool* refused) {
  if (refused != nullptr) *refused = false;
  if (path == nullptr || *path == '\0') {
    errno = ENOENT;
    return false;
  }
  bool absolute = path[0] == '/';
  std::vector<std::string> names;  // the folders reached, as their path
  std::deque<std::string> steps;
  _Split(path, &steps, false);
  int folder = _Open_Folder(AT_FDCWD, absolute ? "/" : ".");
  if (folder < 0) return false;
  auto fail = [&folder](int reason) {
    close(folder);
    errno = reason;
    return false;
  };
  auto enter = [&folder](int next) {
    close(folder);
    folder = next;
  };
  int links = 0;
  std::string name = ".";
  while (!steps.empty()) {
    const std::string step = steps.front();
    steps.pop_front();
    const bool last = steps.empty();
    if (step == "." || step == "..") {
      if (step == "..") {
        const int parent = _Open_Folder(folder, "..");
        if (parent < 0) return fail(errno);
        enter(parent);
        if (!names.empty() && names.back() != "..") names.pop_back();
        else if (!absolute) names.push_back("..");
      }
      if (last) name = ".";
      continue;
    }
    struct stat state {};
    if (fstatat(folder, step.c_str(), &state, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno == ENOENT && last) {
        name = step;
        break;
      }
      return fail(errno);
    }
    if (S_ISLNK(state.st_mode) && (!last || follow_last_link)) {
      if (++links > kMaxLinks) return fail(ELOOP);
      if (!_Link_May_Be_Followed(folder, state)) {
        if (refused != nullptr) *refused = true;
        return fail(EACCES);
      }
      char target[PATH_MAX];
      const ssize_t length = readlinkat(folder, step.c_str(), target, sizeof target);
      if (length < 0) return fail(errno);
      if (static_cast<std::size_t>(length) >= sizeof target) return fail(ENAMETOOLONG);
      const std::string to(target, static_cast<std::size_t>(length));
      if (to.empty()) return fail(ENOENT);
      if (to.front() == '/') {
        const int root = _Open_Folder(AT_FDCWD, "/");
        if (root < 0) return fail(errno);
        enter(root);
        names.clear();
        absolute = true;
      }
      _Split(to, &steps, true);
      if (steps.empty()) name = ".";  // a link to "/"
      continue;
    }
    if (last) {
      name = step;
      break;
    }
    if (!S_ISDIR(state.st_mode)) return fail(ENOTDIR);
    // Opened without following: a link put in its place since the look above is refused.
    const int next = _Open_Folder(folder, step.c_str());
    if (next < 0) return fail(errno);
    enter(next);
    names.push_back(step);
  }
  *folder_out = folder;
  *name_out = name;
  *path_out = _Joined(absolute, names) + "/" + name;
  return true;
}

// --- The saves under way ------------------------------------------------------------------------

// A save under way: its temporary file, which a stop signal removes, the folder both files lie
// in, and the stream that writes it with the reason of its first write that failed. The names
// stand in fixed storage, which the signal handler reads; in_use is set only once they are
// complete.
struct _OpenSave {
  volatile std::sig_atomic_t in_use = 0;
  int folder = -1;
  char temp_leaf[NAME_MAX + 1] = {};
  char target_leaf[NAME_MAX + 1] = {};
  std::string temp_name;  // the temporary file's path as reached, which names the save
  std::FILE* stream = nullptr;
  int descriptor = -1;
  int first_failure = 0;
  bool commit_on_close = false;  // a stream of Open_Saved_Stream: its fclose ends the save
};

constexpr int kOpenSaves = 16;
_OpenSave g_open_saves[kOpenSaves];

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

_OpenSave* _Slot_Of_Name(const std::string& temp_name) {
  for (_OpenSave& save : g_open_saves)
    if (save.in_use && save.temp_name == temp_name) return &save;
  return nullptr;
}

// The temporary file is gone (renamed or removed): the stop signal has nothing more to remove.
void _Release_Slot(_OpenSave* save) {
  save->in_use = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  if (save->folder >= 0) close(save->folder);
  save->folder = -1;
  save->stream = nullptr;
  save->descriptor = -1;
  save->first_failure = 0;
  save->commit_on_close = false;
  save->temp_name.clear();
}

void _Remove_Temporary_Saves(int signal_number) {
  for (const _OpenSave& save : g_open_saves)
    if (save.in_use) unlinkat(save.folder, save.temp_leaf, 0);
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

ssize_t _Read_Save(void* cookie, char* buffer, std::size_t size) {
  auto* save = static_cast<_OpenSave*>(cookie);
  ssize_t got = 0;
  do got = read(save->descriptor, buffer, size);
  while (got < 0 && errno == EINTR);
  return got;
}

int _Finish(_OpenSave* save, bool written, bool replace = true);

// The close syncs the file to the disk first: a save is complete only once it is there.
int _Close_Save(void* cookie) {
  auto* save = static_cast<_OpenSave*>(cookie);
  int reason = fsync(save->descriptor) == 0 ? 0 : errno;
  if (close(save->descriptor) != 0 && reason == 0) reason = errno;
  // Also a stream closed by fclose itself is gone: a later stream at its address is another one.
  save->descriptor = -1;
  save->stream = nullptr;
  // The stream of Open_Saved_Stream ends its save here, with the reason of its first failed
  // write (fclose flushed before it came here).
  if (save->commit_on_close) {
    if (save->first_failure != 0) reason = save->first_failure;
    errno = reason;
    if (_Finish(save, reason == 0) != 0 && reason == 0) reason = errno;
  }
  if (reason == 0) return 0;
  errno = reason;
  return -1;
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

// Six letters or digits for the ending of a temporary file's name.
std::string _Temp_Letters() {
  static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static unsigned counter = 0;
  unsigned char random[kTempLetters] = {};
  if (getrandom(random, sizeof random, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof random))
    for (std::size_t i = 0; i < kTempLetters; ++i)
      random[i] = static_cast<unsigned char>((getpid() >> (4 * i)) + 7 * (++counter) + i);
  std::string letters;
  for (const unsigned char r : random) letters += kLetters[r % (sizeof kLetters - 1)];
  return letters;
}

// Opens the temporary file beside the reached file; the slot then holds the folder.
std::FILE* _Begin_In(ReachedFile reached, std::string* temp_name, const char* mode = "w") {
  const int folder = reached.folder();
  const std::string target = reached.name();
  if (target == "." || target == "..") {
    errno = EISDIR;
    return nullptr;
  }
  struct stat old_state {};
  bool old_exists = false;
  if (fstatat(folder, target.c_str(), &old_state, AT_SYMLINK_NOFOLLOW) == 0) {
    old_exists = true;
    if (S_ISLNK(old_state.st_mode)) {  // put there since the walk
      errno = ELOOP;
      return nullptr;
    }
    if (!S_ISREG(old_state.st_mode)) {
      errno = S_ISDIR(old_state.st_mode) ? EISDIR : EINVAL;
      return nullptr;
    }
  } else if (errno != ENOENT) {
    return nullptr;
  }
  _OpenSave* save = _Free_Slot();
  if (save == nullptr) {
    errno = EMFILE;
    return nullptr;
  }
  if (target.size() + 1 + kTempLetters > NAME_MAX) {
    errno = ENAMETOOLONG;
    return nullptr;
  }
  // A stop signal that comes while the file is being made (also one that waits for the end of
  // the system call) is held until the file is in the list that the signal handler removes.
  sigset_t stops = _Stop_Signals(), before;
  pthread_sigmask(SIG_BLOCK, &stops, &before);
  int descriptor = -1;
  std::string leaf;
  for (int attempt = 0; attempt < kTempAttempts && descriptor < 0; ++attempt) {
    leaf = target + "." + _Temp_Letters();
    descriptor = openat(folder, leaf.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0 && errno != EEXIST) break;
  }
  const int made = errno;
  if (descriptor >= 0) {
    std::memcpy(save->temp_leaf, leaf.c_str(), leaf.size() + 1);
    std::memcpy(save->target_leaf, target.c_str(), target.size() + 1);
    save->folder = reached.Release_Folder();
    save->descriptor = descriptor;
    save->first_failure = 0;
    save->temp_name = reached.path() + "." + leaf.substr(target.size() + 1);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    save->in_use = 1;
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  if (descriptor < 0) {
    errno = made;
    return nullptr;
  }
  fchmod(descriptor, _New_File_Mode(old_exists ? &old_state : nullptr));
  const bool append = mode[0] == 'a';
  bool copied = true;
  if (append && old_exists) {
    // An appending stream goes on behind a copy of the old file.
    const int old = openat(save->folder, save->target_leaf, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    copied = old >= 0;
    char buffer[65536];
    ssize_t n = 0;
    while (copied && (n = read(old, buffer, sizeof buffer)) != 0) {
      if (n < 0 && errno == EINTR) continue;
      copied = n > 0 && write(descriptor, buffer, static_cast<std::size_t>(n)) == n;
    }
    if (old >= 0) close(old);
  }
  const bool reads = std::strchr(mode, '+') != nullptr;
  const cookie_io_functions_t functions{reads ? _Read_Save : nullptr, _Write_Save, _Seek_Save,
                                        _Close_Save};
  save->stream = copied ? fopencookie(save, reads ? (append ? "a+" : "w+") : (append ? "a" : "w"),
                                      functions)
                        : nullptr;
  if (save->stream == nullptr) {
    const int reason = errno;
    close(descriptor);
    unlinkat(save->folder, save->temp_leaf, 0);
    _Release_Slot(save);
    errno = reason;
    return nullptr;
  }
  *temp_name = save->temp_name;
  return save->stream;
}

// Renames the file within the folder to its name followed by the suffix (and ".2", ".3" ...
// where an earlier copy holds that name); never over an existing file.
int _Keep_Aside_In(int folder, const std::string& name, const char* suffix, std::string* kept) {
  const std::string first = name + suffix;
  for (int number = 1; number <= kMaxKeptCopies; ++number) {
    const std::string aside = number == 1 ? first : first + "." + std::to_string(number);
    bool done = renameat2(folder, name.c_str(), folder, aside.c_str(), RENAME_NOREPLACE) == 0;
    if (!done && errno == EINVAL) {
      // A file system that cannot rename without replacing: a name that is taken is skipped.
      struct stat state {};
      if (fstatat(folder, aside.c_str(), &state, AT_SYMLINK_NOFOLLOW) == 0) errno = EEXIST;
      else done = renameat(folder, name.c_str(), folder, aside.c_str()) == 0;
    }
    if (done) {
      *kept = aside;
      return 0;
    }
    if (errno != EEXIST) return 1;
  }
  errno = EEXIST;
  return 1;
}

// Renames the temporary file of the save over the file it replaces when it was written whole,
// else removes it; the save is then over.
int _Finish(_OpenSave* save, bool written, bool replace) {
  bool ok = written;
  int reason = errno != 0 ? errno : EIO;
  if (ok && replace) {
    ok = renameat(save->folder, save->temp_leaf, save->folder, save->target_leaf) == 0;
    reason = errno;
  } else if (ok) {
    ok = renameat2(save->folder, save->temp_leaf, save->folder, save->target_leaf, RENAME_NOREPLACE) == 0;
    // A file system that cannot rename without replacing: a link never replaces either.
    if (!ok && errno == EINVAL)
      ok = linkat(save->folder, save->temp_leaf, save->folder, save->target_leaf, 0) == 0 &&
           unlinkat(save->folder, save->temp_leaf, 0) == 0;
    reason = errno;
  }
  if (!ok) unlinkat(save->folder, save->temp_leaf, 0);
  _Release_Slot(save);
  if (!ok) errno = reason;
  return ok ? 0 : 1;
}

int _Save(std::FILE* file, const std::string& temp_name, const char* keep_suffix,
          const std::function<int(std::FILE*)>& writer) {
  if (file == nullptr) return 1;
  errno = 0;
  const bool wrote = writer(file) == 0;
  const int reason = errno != 0 ? errno : EIO;
  bool ok = Close_Saved_File(file);
  if (!wrote && ok) {
    ok = false;
    errno = reason;
  }
  _OpenSave* save = _Slot_Of_Name(temp_name);
  if (!ok || keep_suffix == nullptr) return _Finish(save, ok);
  // The old file steps aside under its new name (a file that went meanwhile leaves nothing to
  // keep), and comes back when the new one cannot take its place.
  const int folder = dup(save->folder);
  const std::string target = save->target_leaf;
  std::string kept;
  const bool stepped_aside = _Keep_Aside_In(folder, target, keep_suffix, &kept) == 0;
  if (!stepped_aside && errno != ENOENT) {
    const int failure = errno;
    close(folder);
    errno = failure;
    return _Finish(save, false);
  }
  const int result = _Finish(save, true);
  const int failure = errno;
  if (result != 0 && stepped_aside) renameat(folder, kept.c_str(), folder, target.c_str());
  close(folder);
  errno = failure;
  return result;
}

}  // namespace

ReachedFile::ReachedFile(ReachedFile&& other) noexcept
    : folder_(other.folder_), name_(std::move(other.name_)), path_(std::move(other.path_)) {
  other.folder_ = -1;
}

ReachedFile& ReachedFile::operator=(ReachedFile&& other) noexcept {
  if (this != &other) {
    if (folder_ >= 0) close(folder_);
    folder_ = other.folder_;
    name_ = std::move(other.name_);
    path_ = std::move(other.path_);
    other.folder_ = -1;
  }
  return *this;
}

ReachedFile::~ReachedFile() {
  if (folder_ >= 0) close(folder_);
}

int ReachedFile::Release_Folder() {
  const int folder = folder_;
  folder_ = -1;
  return folder;
}

bool Reach_File(const char* path, bool follow_last_link, ReachedFile* reached) {
  if (reached == nullptr) {
    errno = EINVAL;
    return false;
  }
  int folder = -1;
  std::string name, reached_path;
  if (!_Walk(path, follow_last_link, &folder, &name, &reached_path, nullptr)) return false;
  *reached = ReachedFile();
  reached->folder_ = folder;
  reached->name_ = name;
  reached->path_ = reached_path;
  return true;
}

bool Path_Holds_Refused_Link(const char* path) {
  int folder = -1;
  std::string name, reached_path;
  bool refused = false;
  const int saved = errno;
  if (_Walk(path, true, &folder, &name, &reached_path, &refused)) close(folder);
  errno = saved;
  return refused;
}

namespace {

// Begins the save of the path, through a link at its end or (for a fixed name in TEMP) never.
std::FILE* _Begin(const char* path, std::string* temp_name, bool through_link) {
  if (path == nullptr || *path == '\0' || temp_name == nullptr) {
    errno = EINVAL;
    return nullptr;
  }
  ReachedFile reached;
  if (!Reach_File(path, through_link, &reached)) return nullptr;
  struct stat state {};
  if (!through_link && fstatat(reached.folder(), reached.name().c_str(), &state, AT_SYMLINK_NOFOLLOW) == 0 &&
      S_ISLNK(state.st_mode)) {
    errno = ELOOP;
    return nullptr;
  }
  // A link put there from now on is replaced by the rename, never written through.
  return _Begin_In(std::move(reached), temp_name);
}

}  // namespace

std::FILE* Begin_Safe_Save(const char* path, std::string* temp_name) { return _Begin(path, temp_name, true); }

std::FILE* Begin_Save_Not_Through_Link(const char* path, std::string* temp_name) {
  return _Begin(path, temp_name, false);
}

std::FILE* Open_Saved_Stream(const char* path, const char* mode) {
  const bool known = mode != nullptr && (mode[0] == 'w' || mode[0] == 'a') &&
                     std::strspn(mode + 1, "+b") == std::strlen(mode + 1);
  if (!known || path == nullptr || *path == '\0') {
    errno = EINVAL;
    return nullptr;
  }
  ReachedFile reached;
  if (!Reach_File(path, true, &reached)) return nullptr;
  std::string temp_name;
  std::FILE* stream = _Begin_In(std::move(reached), &temp_name, mode);
  if (stream != nullptr) _Slot_Of_Stream(stream)->commit_on_close = true;
  return stream;
}

int Rename_File(const char* from, const char* to) {
  ReachedFile source, target;
  if (!Reach_File(from, false, &source) || !Reach_File(to, false, &target)) return 1;
  return renameat(source.folder(), source.name().c_str(), target.folder(), target.name().c_str()) == 0
             ? 0
             : 1;
}

int Make_Folder(const char* path, unsigned mode) {
  ReachedFile reached;
  if (!Reach_File(path, false, &reached)) return 1;
  return mkdirat(reached.folder(), reached.name().c_str(), static_cast<mode_t>(mode)) == 0 ? 0 : 1;
}

int Create_New_File(const char* folder, const char* prefix, std::string* path) {
  if (folder == nullptr || *folder == '\0' || prefix == nullptr) {
    errno = EINVAL;
    return -1;
  }
  ReachedFile reached;
  if (!Reach_File((std::string(folder) + "/.").c_str(), false, &reached)) return -1;
  for (int attempt = 0; attempt < kTempAttempts; ++attempt) {
    const std::string name = prefix + _Temp_Letters();
    const int descriptor =
        openat(reached.folder(), name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor >= 0) {
      if (path != nullptr) {
        const std::string& at = reached.path();
        *path = at.substr(0, at.size() - 1) + name;  // the reached folder ends in "/."
      }
      return descriptor;
    }
    if (errno != EEXIST) return -1;
  }
  errno = EEXIST;
  return -1;
}

int Save_Descriptor(std::FILE* file) {
  const _OpenSave* save = file != nullptr ? _Slot_Of_Stream(file) : nullptr;
  return save != nullptr ? save->descriptor : -1;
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
  _OpenSave* save = _Slot_Of_Name(temp_name);
  if (save == nullptr) {
    errno = written ? EINVAL : (errno != 0 ? errno : EIO);
    return 1;
  }
  return _Finish(save, written && path != nullptr && *path != '\0');
}

int Finish_Safe_Save_As_New(const char* path, const std::string& temp_name, bool written) {
  _OpenSave* save = _Slot_Of_Name(temp_name);
  if (save == nullptr) {
    errno = written ? EINVAL : (errno != 0 ? errno : EIO);
    return 1;
  }
  return _Finish(save, written && path != nullptr && *path != '\0', false);
}

int Save_File_Safely(const char* path, const std::function<int(std::FILE*)>& writer) {
  std::string temp_name;
  return _Save(Begin_Safe_Save(path, &temp_name), temp_name, nullptr, writer);
}

int Save_File_Keeping_Old(const char* path, const char* suffix,
                          const std::function<int(std::FILE*)>& writer) {
  std::string temp_name;
  return _Save(Begin_Safe_Save(path, &temp_name), temp_name, suffix, writer);
}

int Save_File_Not_Through_Link(const char* path, const std::function<int(std::FILE*)>& writer) {
  std::string temp_name;
  return _Save(Begin_Save_Not_Through_Link(path, &temp_name), temp_name, nullptr, writer);
}

int Keep_File_Aside(const char* path, const char* suffix, std::string* kept_name) {
  if (path == nullptr || suffix == nullptr) {
    errno = EINVAL;
    return 1;
  }
  ReachedFile reached;
  if (!Reach_File(path, false, &reached)) return 1;
  std::string kept;
  if (_Keep_Aside_In(reached.folder(), reached.name(), suffix, &kept) != 0) return 1;
  if (kept_name != nullptr) {
    const std::string& at = reached.path();
    *kept_name = at.substr(0, at.size() - reached.name().size()) + kept;
  }
  return 0;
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

std::string File_Refusal_Text(const char* path, int reason) {
  const int saved = errno;
  ReachedFile reached, followed;
  struct stat state {}, target {};
  const bool there = path != nullptr && Reach_File(path, false, &reached) &&
                     fstatat(reached.folder(), reached.name().c_str(), &state, AT_SYMLINK_NOFOLLOW) == 0;
  const bool leads = path != nullptr && Reach_File(path, true, &followed) &&
                     fstatat(followed.folder(), followed.name().c_str(), &target, AT_SYMLINK_NOFOLLOW) == 0;
  const bool loops = !leads && errno == ELOOP;
  errno = saved;
  if (reason == EINVAL && leads && !S_ISREG(target.st_mode) && !S_ISDIR(target.st_mode))
    return "keine gewöhnliche Datei, sondern ein Gerät oder eine FIFO"_cp;
  if (reason == EACCES && Path_Holds_Refused_Link(path))
    return "eine Verknüpfung eines anderen Benutzers in einem Verzeichnis für alle, der nicht gefolgt wird"_cp;
  // A link at a fixed name, refused as a loop would be: named as what it is, unless it is one.
  if (reason == ELOOP && there && S_ISLNK(state.st_mode) && !loops)
    return "eine Verknüpfung, der hier nicht gefolgt wird"_cp;
  if (reason == EPERM && there && state.st_uid != geteuid())
    return S_ISLNK(state.st_mode) ? "eine Verknüpfung eines anderen Benutzers, die dieser Lauf nicht angelegt hat"_cp
                                  : "eine Datei eines anderen Benutzers, die dieser Lauf nicht angelegt hat"_cp;
  return Utf8_To_Cp850(std::strerror(reason));
}
