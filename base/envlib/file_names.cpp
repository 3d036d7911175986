#include "base/envlib/file_names.h"

#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "codepage/codepage.h"
#include "platform/zuzivazevu/file_search.h"
#include "platform/zuzivazevu/input_files.h"
#include "platform/zuzivazevu/output_files.h"

namespace {

char g_prefix[kMaxPathLength + 1];
std::size_t g_prefix_length = 0;
char g_directory[kMaxPathLength + 1];
char g_name[kMaxPathLength + 1];

// Prefix + name into a buffer of 261 bytes; false when the combination exceeds 260 characters.
bool Combine(const char* name, char (&out)[kMaxPathLength + 1]) {
  const char* tail = name ? name : "";
  const std::size_t tail_length = std::strlen(tail);
  if (g_prefix_length + tail_length > static_cast<std::size_t>(kMaxPathLength)) return false;
  std::memcpy(out, g_prefix, g_prefix_length);
  std::memcpy(out + g_prefix_length, tail, tail_length + 1);
  return true;
}

// The current working directory in code page 850, at most 260 characters; empty when it cannot
// be had.
void Working_Directory(char (&out)[kMaxPathLength + 1]) {
  out[0] = '\0';
  char raw[PATH_MAX];
  if (!getcwd(raw, sizeof raw)) return;
  std::string cp850;
  if (!Utf8_To_Cp850_Exact(raw, cp850) || cp850.size() > static_cast<std::size_t>(kMaxPathLength))
    return;
  std::memcpy(out, cp850.c_str(), cp850.size() + 1);
}

// The absolute form of a directory given in code page 850, or false when it cannot be had.
bool Absolute_Directory(const std::string& directory, std::string& out) {
  char raw[PATH_MAX];
  if (!realpath(On_Disk_Name(directory.c_str()).c_str(), raw)) return false;
  return Utf8_To_Cp850_Exact(raw, out);
}

}  // namespace

const char* Set_File_Prefix(const char* identifier) {
  const char* from = identifier ? identifier : "";
  g_prefix_length = strnlen(from, kMaxPathLength);
  std::memcpy(g_prefix, from, g_prefix_length);
  g_prefix[g_prefix_length] = '\0';
  const char* slash = std::strrchr(g_prefix, '/');
  if (slash == nullptr) {
    Working_Directory(g_directory);
  } else if (slash == g_prefix) {
    std::strcpy(g_directory, "/");
  } else {
    const std::size_t length = static_cast<std::size_t>(slash - g_prefix);
    std::memcpy(g_directory, g_prefix, length);
    g_directory[length] = '\0';
  }
  return g_prefix;
}

const char* Get_File_Prefix() { return g_prefix; }

const char* Get_File_Directory() { return g_directory; }

std::string Short_Name_Prefix(const char* identifier) {
  const std::string id(identifier ? identifier : "");
  const std::size_t slash = id.find_last_of('/');
  const std::size_t name_start = slash == std::string::npos ? 0 : slash + 1;
  return id.substr(0, name_start + std::min<std::size_t>(4, id.size() - name_start));
}

char* Make_Prefixed_Name(char* buffer, const char* name, int size) {
  if (!buffer || size < 1) return nullptr;
  const char* tail = name ? name : "";
  const std::size_t room = static_cast<std::size_t>(size) - 1;
  const std::size_t tail_length = std::strlen(tail);
  const std::size_t from_prefix = std::min(g_prefix_length, room);
  const std::size_t from_tail = std::min(tail_length, room - from_prefix);
  std::memmove(buffer, g_prefix, from_prefix);
  std::memmove(buffer + from_prefix, tail, from_tail);
  buffer[from_prefix + from_tail] = '\0';
  return g_prefix_length + tail_length < static_cast<std::size_t>(size) ? buffer : nullptr;
}

const char* Prefixed_Name(const char* name) { return Combine(name, g_name) ? g_name : nullptr; }

std::FILE* Open_Prefixed_File(const char* name, const char* mode) {
  char path[kMaxPathLength + 1];
  if (!mode || !Combine(name, path)) return nullptr;
  // Read as every input file; written through the safe save, which the fclose completes.
  if (mode[0] == 'r' && std::strchr(mode, '+') == nullptr) return Open_Input_File(path);
  return Open_Saved_Stream(On_Disk_Name(path).c_str(), mode);
}

int Prefixed_File_Exists(const char* name) {
  if (!Combine(name, g_name)) return 0;
  return access(On_Disk_Name(g_name).c_str(), F_OK) == 0 ? 1 : 0;
}

int Remove_Prefixed_File(const char* name) {
  if (!Combine(name, g_name)) return 1;
  return KVXRemoveFile(g_name, 0) != 0 ? 0 : 1;
}

int Copy_Prefixed_File(const char* source, const char* target, int flag) {
  char from[kMaxPathLength + 1];
  char to[kMaxPathLength + 1];
  if (!Combine(source, from) || !Combine(target, to)) return 0;
  return KVXCopyFile(from, to, flag) != 0 ? 1 : 0;
}

int Rename_Prefixed_File(const char* old_name, const char* new_name) {
  char from[kMaxPathLength + 1];
  char to[kMaxPathLength + 1];
  if (!Combine(old_name, from) || !Combine(new_name, to)) return 0;
  return Rename_File(On_Disk_Name(from).c_str(), On_Disk_Name(to).c_str()) == 0 ? 1 : 0;
}

int Delete_Prefixed_Files(const char* pattern) {
  char combined[kMaxPathLength + 1];
  if (!Combine(pattern, combined)) return -1;
  const char* slash = std::strrchr(combined, '/');
  std::string directory;
  if (slash == nullptr) directory = ".";
  else if (slash == combined) directory = "/";
  else directory.assign(combined, static_cast<std::size_t>(slash - combined));

  // The found entry itself is removed: its directory is made absolute, not the entry (a link
  // found by the pattern goes, not the file it points to).
  std::string absolute;
  const bool have_directory = Absolute_Directory(directory, absolute);
  int removed = 0;
  DOSFindRecord record{};
  for (int found = DOSFindFirstFile(combined, &record); found == 0; found = DOSFindNext(&record)) {
    if (!have_directory) continue;
    std::string path = absolute;
    if (path.empty() || path.back() != '/') path += '/';
    path += record.name;
    if (path.size() > static_cast<std::size_t>(kMaxPathLength)) continue;
    if (KVXRemoveFile(path.c_str(), 0) != 0) ++removed;
  }
  DOSFindClose(&record);
  return removed;
}
