#include "base/envlib/safe_save.h"

#include "base/envlib/save_failure.h"
#include "codepage/codepage.h"

#include <cerrno>
#include <string>
#include <vector>

namespace {

struct _KeptSave {
  std::string path;
  std::string temp_name;
  std::string failure_text;
};

bool g_leading_save_open = false;
std::vector<_KeptSave> g_kept_saves;

}  // namespace

bool Save_Refuses_Link(const char* path) { return Path_Holds_Refused_Link(path); }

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
      const int reason = errno;
      Finish_Safe_Save(save.path.c_str(), save.temp_name, false);
      errno = reason;
    } else if (Finish_Safe_Save(save.path.c_str(), save.temp_name, true) != 0) {
      Report_Failed_Save(save.failure_text.c_str(), Utf8_To_Cp850(save.path).c_str(), errno);
    }
  }
}
