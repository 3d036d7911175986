#include "base/envlib/versions.h"

#include "codepage/codepage.h"
#include "base/envlib/annex_versions.h"
#include "base/envlib/bounded_int.h"
#include "base/envlib/save_failure.h"
#include "base/norm_designations/norm_designations.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/input_files.h"
#include "platform/zuzivazevu/terminal_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <unistd.h>

namespace {

int sibling_untested = 1;
int sibling_found = 0;
int ec3_nad_version_switch = 0;
int last_program_version = 0;

// A version file that is there and cannot be read, named once a run.
void Report_Unreadable_Version_File(const std::string& path, int reason) {
  static std::set<std::string> reported;
  if (!reported.insert(path).second) return;
  Terminal_Printf(stderr, "%s %s %s: %s\n", "Die Versionsdatei", path.c_str(),
                  "kann nicht gelesen werden", File_Failure_Reason(path.c_str(), reason).c_str());
}

}  // namespace

const char* Read_Version_File(const char* directory) {
  static char version[256];
  const char* exec = KVXGetEnv("EXEC");
  if (!exec || !*exec || !directory) return nullptr;
  const std::string path = std::string(exec) + "/" + directory + "/VERSION";
  std::FILE* file = Open_Input_File(path.c_str());
  if (!file) {
    if (errno != ENOENT) Report_Unreadable_Version_File(path, errno);
    return nullptr;
  }

  // The first line, at most 255 characters; the rest of a longer line is passed over.
  std::size_t length = 0;
  int c;
  while ((c = std::fgetc(file)) != EOF && c != '\n')
    if (length < sizeof version - 1) version[length++] = static_cast<char>(c);
  if (length > 0 && version[length - 1] == '\r') --length;
  version[length] = '\0';

  // Patch codes on the later lines: each "<" brings the two characters behind it.
  std::string line;
  bool more = c != EOF;
  while (more) {
    line.clear();
    while ((c = std::fgetc(file)) != EOF && c != '\n') line.push_back(static_cast<char>(c));
    more = c != EOF;
    for (std::size_t i = 0; i + 2 < line.size(); ++i) {
      if (line[i] != '<') continue;
      const char a = line[i + 1];
      const char b = line[i + 2];
      // A code cut short by the line end, or a text too short to hold one, patches nothing.
      if (a == '\r' || b == '\r' || length < 3) continue;
      version[length - 2] = a;
      version[length - 1] = b;
    }
  }
  // A file that failed while it was read gives no text rather than one it may not hold.
  const bool failed = std::ferror(file) != 0;
  const int reason = errno;
  std::fclose(file);
  if (failed) {
    Report_Unreadable_Version_File(path, reason);
    return nullptr;
  }
  return version;
}

int Sibling_Program_Present() {
  if (!sibling_untested) return sibling_found;
  sibling_untested = 0;
  const char* exec = KVXGetEnv("EXEC");
  if (!exec) return sibling_found;
  const std::string path = On_Disk_Name(std::string(exec) + kSiblingProgramPath);
  sibling_found = access(path.c_str(), F_OK) == 0 ? 1 : 0;
  return sibling_found;
}

void Parse_Version_Word(const char* text, int* first, int* second, char* suffix) {
  int a = 0;
  int b = 0;
  char tail[5] = "???";
  if (text) {
    const int length = static_cast<int>(std::strlen(text));
    int blank = -1;
    for (int i = 1; i <= length - 2; ++i)
      if (text[i] == ' ') blank = i;
    // First number, any one separator, second number, any one separator, the suffix word.
    const char* end = nullptr;
    if (blank > 0 && Parse_Int_Field(text + blank, &a, &end, nullptr) && *end &&
        Parse_Int_Field(end + 1, &b, &end, nullptr) && *end)
      std::sscanf(end + 1, "%4s", tail);
  }
  if (first) *first = a;
  if (second) *second = b;
  if (suffix) {
    std::memset(suffix, 0, 4);
    for (int i = 0; i < 3 && tail[i]; ++i) suffix[i] = tail[i];
  }
}

int Compare_Versions(const char* a, const char* b) {
  int first_a, second_a, first_b, second_b;
  char suffix_a[4], suffix_b[4];
  Parse_Version_Word(a, &first_a, &second_a, suffix_a);
  Parse_Version_Word(b, &first_b, &second_b, suffix_b);
  if (second_a != second_b) return second_a > second_b ? 1 : -1;
  if (first_a != first_b) return first_a > first_b ? 1 : -1;
  return std::strcmp(suffix_a, suffix_b);
}

int Program_Version_Number(const char* product_directory) {
  if (!product_directory) return last_program_version;
  const std::string directory = product_directory;
  const char* text = Read_Version_File(directory.c_str());
  if (!text) return last_program_version;
  int second = 0;
  Parse_Version_Word(text, nullptr, &second, nullptr);
  last_program_version = second;
  return last_program_version;
}

int Get_EC3_NAD_Version_Switch() { return ec3_nad_version_switch; }

void Reset_EC3_NAD_Version() {
  ec3_nad_version_switch = 0;
  Set_EC3_Norm_Edition(0);
  Set_NAD_Env_Version(3, 0);
}
