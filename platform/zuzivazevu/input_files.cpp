#include "platform/zuzivazevu/input_files.h"

#include "codepage/codepage.h"
#include "platform/zuzivazevu/output_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct _BoundedInput {
  int descriptor;
  off64_t position;
};

// Reads at most up to the bound; a byte behind the bound makes the read fail.
ssize_t _Read_Bounded(void* cookie, char* buffer, std::size_t size) {
  auto* input = static_cast<_BoundedInput*>(cookie);
  const off64_t left = kMaxInputFileBytes - input->position;
  if (left <= 0) {
    char probe = 0;
    const ssize_t more = read(input->descriptor, &probe, 1);
    if (more > 0) {
      errno = EFBIG;
      return -1;
    }
    return more;
  }
  const std::size_t wanted = std::min(size, static_cast<std::size_t>(left));
  ssize_t got = 0;
  do {
    got = read(input->descriptor, buffer, wanted);
  } while (got < 0 && errno == EINTR);
  if (got > 0) input->position += got;
  return got;
}

int _Seek_Bounded(void* cookie, off64_t* offset, int whence) {
  auto* input = static_cast<_BoundedInput*>(cookie);
  const off64_t at = lseek64(input->descriptor, *offset, whence);
  if (at < 0) return -1;
  input->position = at;
  *offset = at;
  return 0;
}

int _Close_Bounded(void* cookie) {
  auto* input = static_cast<_BoundedInput*>(cookie);
  const int result = close(input->descriptor);
  delete input;
  return result;
}

// errno of a name that stands for no regular file.
int _Not_Regular_Reason(const struct stat& state) { return S_ISDIR(state.st_mode) ? EISDIR : EINVAL; }

}  // namespace

InputFileKind Input_File_Kind(const char* name) {
  if (name == nullptr) return InputFileKind::kMissing;
  ReachedFile reached;
  struct stat state {};
  if (!Reach_File(On_Disk_Name(name).c_str(), true, &reached) ||
      fstatat(reached.folder(), reached.name().c_str(), &state, AT_SYMLINK_NOFOLLOW) != 0)
    return errno == ENOENT ? InputFileKind::kMissing : InputFileKind::kUnreachable;
  return S_ISREG(state.st_mode) ? InputFileKind::kRegular : InputFileKind::kOther;
}

std::FILE* Open_Input_File(const char* name) {
  if (name == nullptr) {
    errno = EINVAL;
    return nullptr;
  }
  return Open_Disk_Input_File(On_Disk_Name(name).c_str());
}

namespace {

// Opens the reached file for reading as every input file: only a regular file, of bounded size;
// with own_only also only one of the user's own (EPERM for another's).
std::FILE* _Open_Reached(const ReachedFile& reached, bool own_only) {
  // Opened without waiting and without following a link put there since the walk (a FIFO
  // without a writer neither blocks nor is read), and checked on what was opened.
  const int descriptor = openat(reached.folder(), reached.name().c_str(),
                                O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
  if (descriptor < 0) return nullptr;
  struct stat state {};
  int reason = 0;
  if (fstat(descriptor, &state) != 0) {
    reason = errno;
  } else if (!S_ISREG(state.st_mode)) {
    reason = _Not_Regular_Reason(state);
  } else if (own_only && state.st_uid != geteuid()) {
    reason = EPERM;
  } else if (state.st_size > kMaxInputFileBytes) {
    reason = EFBIG;
  } else {
    const int flags = fcntl(descriptor, F_GETFL);
    if (flags < 0 || fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) reason = errno;
  }
  if (reason == 0) {
    auto* input = new _BoundedInput{descriptor, 0};
    const cookie_io_functions_t functions{_Read_Bounded, nullptr, _Seek_Bounded, _Close_Bounded};
    if (std::FILE* stream = fopencookie(input, "r", functions)) return stream;
    reason = errno;
    delete input;
  }
  close(descriptor);
  errno = reason;
  return nullptr;
}

}  // namespace

std::FILE* Open_Disk_Input_File(const char* path) {
  if (path == nullptr) {
    errno = EINVAL;
    return nullptr;
  }
  ReachedFile reached;
  if (!Reach_File(path, true, &reached)) return nullptr;
  struct stat state {};
  if (fstatat(reached.folder(), reached.name().c_str(), &state, AT_SYMLINK_NOFOLLOW) != 0)
    return nullptr;
  if (!S_ISREG(state.st_mode)) {
    errno = _Not_Regular_Reason(state);
    return nullptr;
  }
  return _Open_Reached(reached, false);
}

namespace {

// What stands at the name (code page 850) in its folder, a link at its end not followed; false
// with errno when it cannot be reached or nothing stands there (ENOENT).
bool _What_Stands_At(const char* name, ReachedFile* reached, struct stat* state) {
  if (name == nullptr) {
    errno = EINVAL;
    return false;
  }
  return Reach_File(On_Disk_Name(name).c_str(), false, reached) &&
         fstatat(reached->folder(), reached->name().c_str(), state, AT_SYMLINK_NOFOLLOW) == 0;
}

}  // namespace

bool Clear_Tool_Result(const char* name) {
  ReachedFile reached;
  struct stat state {};
  if (!_What_Stands_At(name, &reached, &state)) return errno == ENOENT && reached.folder() >= 0;
  // Only what is the user's own is taken away: a result of an earlier run, a link or a FIFO of
  // the user's. Another user's file stays, and the tool is not started on it.
  if (state.st_uid != geteuid()) {
    errno = EPERM;
    return false;
  }
  if (S_ISDIR(state.st_mode)) {
    errno = EISDIR;
    return false;
  }
  return unlinkat(reached.folder(), reached.name().c_str(), 0) == 0 || errno == ENOENT;
}

std::FILE* Open_Tool_Result(const char* name) {
  ReachedFile reached;
  struct stat state {};
  if (!_What_Stands_At(name, &reached, &state)) return nullptr;
  if (S_ISLNK(state.st_mode)) {
    errno = ELOOP;
    return nullptr;
  }
  if (!S_ISREG(state.st_mode)) {
    errno = _Not_Regular_Reason(state);
    return nullptr;
  }
  if (state.st_uid != geteuid()) {
    errno = EPERM;
    return nullptr;
  }
  return _Open_Reached(reached, true);
}

bool Read_Disk_Input_File(const char* path, std::string* bytes) {
  std::FILE* file = Open_Disk_Input_File(path);
  if (file == nullptr) return false;
  char buffer[65536];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
    if (bytes != nullptr) bytes->append(buffer, n);
  const bool failed = std::ferror(file) != 0;
  const int reason = errno;
  std::fclose(file);
  if (failed) errno = reason;
  return !failed;
}

std::string Input_Failure_Text(int reason) {
  return reason == EINVAL ? "no regular file" : std::strerror(reason);
}
