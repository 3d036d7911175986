#include "base/envlib/file_texts.h"

#include "codepage/codepage.h"
#include "platform/zuzivazevu/input_files.h"
#include "platform/zuzivazevu/output_files.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>

namespace {

constexpr int kChunkLength = 1023;

// Replaces every occurrence in the chunk; counts them.
std::string Rewrite_Chunk(const std::string& chunk, const std::string& pattern,
                          const std::string& replacement, int& count) {
  std::string out;
  std::size_t at = 0;
  for (std::size_t found; (found = chunk.find(pattern, at)) != std::string::npos;) {
    out.append(chunk, at, found - at);
    out += replacement;
    at = found + pattern.size();
    ++count;
  }
  out.append(chunk, at, std::string::npos);
  return out;
}

}  // namespace

int Replace_In_File(const char* path, const char* pattern, const char* replacement) {
  if (!path || !pattern || !replacement || !pattern[0]) return -1;
  const std::string on_disk = On_Disk_Name(path);
  std::FILE* in = Open_Disk_Input_File(on_disk.c_str());
  if (!in) return -1;
  // The new text goes through the safe save: the old file stays whole until it is complete.
  std::string work;
  std::FILE* out = Begin_Safe_Save(on_disk.c_str(), &work);
  if (!out) {
    std::fclose(in);
    return -1;
  }
  int count = 0;
  bool ok = true;
  char chunk[kChunkLength + 1];
  while (ok && std::fgets(chunk, sizeof chunk, in)) {
    const std::string rewritten = Rewrite_Chunk(chunk, pattern, replacement, count);
    ok = std::fwrite(rewritten.data(), 1, rewritten.size(), out) == rewritten.size();
  }
  ok = ok && !std::ferror(in);
  std::fclose(in);
  ok = Close_Saved_File(out) && ok;
  if (Finish_Safe_Save(on_disk.c_str(), work, ok) != 0) return -1;
  return count;
}

long long File_Time(const char* path) {
  if (!path) return -1;
  struct stat info;
  if (stat(On_Disk_Name(path).c_str(), &info) != 0) return -1;
  return static_cast<long long>(info.st_mtime);
}

int File_Newer_Than(const char* path, long long time) {
  const long long modified = File_Time(path);
  return modified >= 0 && modified > time ? 1 : 0;
}
