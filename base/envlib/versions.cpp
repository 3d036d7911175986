#include "base/envlib/versions.h"

#include "codepage/codepage.h"
#include "base/envlib/annex_versions.h"
#include "base/envlib/bounded_int.h"
#include "base/norm_designations/norm_designations.h"
#include "platform/zuzivazevu/environment.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

int sibling_untested = 1;
int sibling_found = 0;
int ec3_nad_version_switch = 0;
int last_program_version = 0;

}  // namespace

int Sibling_Program_Present() {
  if (!sibling_untested) return sibling_found;
  sibling_untested = 0;
  const char* exec = KVXGetEnv("EXEC");
  if (!exec) return sibling_found;
  const std::string path = Cp850_To_Utf8(std::string(exec) + kSiblingProgramPath);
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
