#include "frame/result_file.h"

#include "codepage/codepage.h"
#include "base/envlib/safe_save.h"
#include "base/envlib/save_failure.h"
#include "base/envlib/versions.h"
#include "platform/zuzivazevu/environment.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

int Write_Buckling_Result_File(const char* path, const CombinationResult* rows, int count,
                               int precondition_check, const char* version, const char* when) {
  if (path == nullptr) {
    errno = EINVAL;
    return 1;
  }
  const bool column = count > 0 && precondition_check != 0;
  std::string text;
  auto add = [&text](const char* cp850) { text += cp850; };
  char line[128];
  add("# details - Ergebnisdatei der Beulnachweise\n"_cp);
  std::snprintf(line, sizeof line, "# Z7-VORX4 - Beulnachweise (%s)\n", version ? version : "");
  add(line);
  std::snprintf(line, sizeof line, "# Berechnungsergebnisse (%s)\n", when ? when : "");
  add(line);
  add("#  Lk     U    ");
  if (column) add(" Vorauss.");
  add("\n#  --    ---   ");
  if (column) add(" erfüllt"_cp);
  add("\n");
  for (int i = 0; rows != nullptr && i < count; ++i) {
    std::snprintf(line, sizeof line, "   %-4d", i + 1);
    add(line);
    if (rows[i].u > 0.001) {
      std::snprintf(line, sizeof line, "%7.3lf", rows[i].u);
      add(line);
    } else {
      add("  ---   ");
    }
    if (column) add(rows[i].preconditions ? "   nein " : "    ja  ");
    add("\n");
  }
  const std::string windows = Cp850_To_Cp1252(text);
  return Save_File_Not_Through_Link(path, [&windows](std::FILE* file) {
    return std::fwrite(windows.data(), 1, windows.size(), file) == windows.size() ? 0 : 1;
  });
}

int Write_Buckling_Result_File_In_Temp(const CombinationResult* rows, int count,
                                       int precondition_check) {
  // TEMP of the environment (unset or empty: /tmp), in code page 850.
  const char* temp = KVXGetEnv("TEMP");
  if (temp == nullptr) return 1;
  const std::string path = std::string(temp) + "/beulres.dat";
  const char* version = Read_Version_File("Z7-VORX1");
  std::time_t now = std::time(nullptr);
  std::string when = std::ctime(&now);
  if (!when.empty() && when.back() == '\n') when.pop_back();
  if (Write_Buckling_Result_File(On_Disk_Name(path).c_str(), rows, count, precondition_check,
                                 version ? version : "", when.c_str()) == 0) {
    return 0;
  }
  const int reason = errno;
  Report_Failed_Save("Die Ergebnisdatei konnte nicht gespeichert werden", path.c_str(), reason);
  return 1;
}
