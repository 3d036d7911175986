#include "platform/zuzivazevu/file_search.h"

#include "codepage/codepage.h"
#include "platform/zuzivazevu/input_files.h"
#include "platform/zuzivazevu/output_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct FoundEntry {
  std::string name;  // code page 850
  int attributes;
};

struct Search {
  std::vector<FoundEntry> entries;
  std::size_t next = 0;
};

// Windows wildcards over bytes: "*" any run, "?" one byte, everything else literally.
bool Matches(std::string_view pattern, std::string_view name) {
  std::size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::vector<FoundEntry> Collect(const char* pattern_cp850, int attributes) {
  std::vector<FoundEntry> found;
  if (pattern_cp850 == nullptr) return found;
  const std::string_view pattern(pattern_cp850);
  const auto slash = pattern.find_last_of('/');
  std::string directory = slash == std::string_view::npos ? "." : std::string(pattern.substr(0, slash));
  if (directory.empty()) directory = "/";
  std::string name_pattern(slash == std::string_view::npos ? pattern : pattern.substr(slash + 1));
  if (name_pattern == "*.*") name_pattern = "*";
  if (name_pattern.empty()) return found;

  const std::string directory_utf8 = On_Disk_Name(directory);
  DIR* dir = opendir(directory_utf8.c_str());
  if (dir == nullptr) return found;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view raw(entry->d_name);
    if (raw == "." || raw == "..") continue;
    std::string name;
    if (!Utf8_To_Cp850_Exact(raw, name) || name.size() > 260) continue;
    if (!Matches(name_pattern, name)) continue;
    struct stat info {};
    if (fstatat(dirfd(dir), entry->d_name, &info, 0) != 0) continue;
    int kind = 0;
    if (S_ISREG(info.st_mode)) kind = DOS_ATTRIBUTE_FILE;
    else if (S_ISDIR(info.st_mode)) kind = DOS_ATTRIBUTE_DIRECTORY;
    if (kind == 0 || (kind & attributes) == 0) continue;
    found.push_back({std::move(name), kind});
  }
  closedir(dir);
  std::sort(found.begin(), found.end(),
            [](const FoundEntry& a, const FoundEntry& b) { return a.name < b.name; });
  return found;
}

int Start(const char* pattern, int attributes, DOSFindRecord* record) {
  if (record == nullptr) return 1;
  record->name[0] = '\0';
  record->attributes = 0;
  record->search = nullptr;
  auto entries = Collect(pattern, attributes);
  if (entries.empty()) return 1;
  record->search = new Search{std::move(entries)};
  return DOSFindNext(record);
}

}  // namespace

int DOSFindFirstFile(const char* pattern, DOSFindRecord* record) {
  return Start(pattern, DOS_ATTRIBUTE_FILE, record);
}

int DOSFindFirstDirectory(const char* pattern, DOSFindRecord* record) {
  return Start(pattern, DOS_ATTRIBUTE_DIRECTORY, record);
}

int DOSFindFirst(const char* pattern, int attributes, DOSFindRecord* record) {
  return Start(pattern, DOS_ATTRIBUTE_FILE | (attributes & DOS_ATTRIBUTE_DIRECTORY), record);
}

int DOSFindNext(DOSFindRecord* record) {
  if (record == nullptr || record->search == nullptr) return 1;
  auto* search = static_cast<Search*>(record->search);
  if (search->next >= search->entries.size()) {
    // The search is over: its state goes at once, so that callers that stop here leak nothing.
    DOSFindClose(record);
    return 1;
  }
  const FoundEntry& entry = search->entries[search->next++];
  std::memcpy(record->name, entry.name.c_str(), entry.name.size() + 1);
  record->attributes = entry.attributes;
  return 0;
}

void DOSFindClose(DOSFindRecord* record) {
  if (record == nullptr) return;
  delete static_cast<Search*>(record->search);
  record->search = nullptr;
}

int KVXCopyFile(const char* source, const char* target, int flag) {
  if (source == nullptr || target == nullptr) return 0;
  const std::string from = On_Disk_Name(source);
  const std::string to = On_Disk_Name(target);
  if (flag != 0 && access(to.c_str(), F_OK) == 0) return 0;

  // The source is read as every input file, the copy written through the safe save.
  std::FILE* in = Open_Disk_Input_File(from.c_str());
  if (in == nullptr) return 0;
  std::string temp;
  std::FILE* out = Begin_Safe_Save(to.c_str(), &temp);
  if (out == nullptr) {
    std::fclose(in);
    return 0;
  }
  bool ok = true;
  char buffer[65536];
  std::size_t got = 0;
  while (ok && (got = std::fread(buffer, 1, sizeof buffer, in)) > 0)
    ok = std::fwrite(buffer, 1, got, out) == got;
  ok = ok && std::ferror(in) == 0;
  std::fclose(in);
  ok = Close_Saved_File(out) && ok;
  // With the flag a target that appeared meanwhile is kept.
  const int failed = flag != 0 ? Finish_Safe_Save_As_New(to.c_str(), temp, ok)
                               : Finish_Safe_Save(to.c_str(), temp, ok);
  return failed == 0 ? 1 : 0;
}

int KVXRemoveFile(const char* name, int /*flag*/) {
  if (name == nullptr) return 0;
  return unlink(On_Disk_Name(name).c_str()) == 0 ? 1 : 0;
}
