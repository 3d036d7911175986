#include "base/envlib/annex_versions.h"

#include "platform/zuzivazevu/environment.h"

#include <cstdio>
#include <cstring>

namespace {

bool In_Range(int value, int low, int high) { return value >= low && value <= high; }

void Variable_Name(int eurocode, char (&name)[32]) {
  std::snprintf(name, sizeof name, "KVX_EC%d_NAD_Version", eurocode);
}

}  // namespace

int Set_NAD_Env_Version(int eurocode, int version) {
  if (!In_Range(eurocode, 0, 9) || !In_Range(version, 0, 99)) return 0;
  char name[32];
  char value[8];
  Variable_Name(eurocode, name);
  std::snprintf(value, sizeof value, "%d", version);
  KVXSetEnv(name, value, 1);
  return 1;
}

int Get_NAD_Env_Version(int eurocode) {
  if (!In_Range(eurocode, 0, 9)) return 0;
  char name[32];
  Variable_Name(eurocode, name);
  const char* value = KVXGetEnv(name);
  if (!value) return 0;
  const std::size_t length = std::strlen(value);
  if (length < 1 || length > 2) return 0;
  int version = 0;
  for (std::size_t i = 0; i < length; ++i) {
    if (value[i] < '0' || value[i] > '9') return 0;
    version = version * 10 + (value[i] - '0');
  }
  return version;
}

void Set_All_NAD_Env_Versions(int version) {
  if (!In_Range(version, 0, 99)) return;
  for (int eurocode = 0; eurocode <= 9; ++eurocode) Set_NAD_Env_Version(eurocode, version);
}
