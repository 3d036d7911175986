// The old profile table (DATA/PROFIL): a profile found by a key is the record of that name (cut
// at its first blank, 15 characters, any case) within the table, with finite values and a status
// text of four characters; records behind the table's end never match.

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "fuzz/fuzz_input.h"
#include "platform/zuzivazevu/environment.h"
#include "sectionlib/profile_tables/profile_table.h"

namespace {

const char* const kKeys[] = {"HE280A", "he100a", "IPE 300", "UPN300", "L50X5", "R88.9X5(K)",
                             "ZZZZZZZZZZZZZZZZZZ", "A"};

bool Same_Name(std::FILE* table, int record, const char* key) {
  char stored[17] = {};
  if (std::fseek(table, static_cast<long>(record - 1) * kProfileTableRecordSize, SEEK_SET) != 0 ||
      std::fread(stored, 1, 16, table) != 16)
    return false;
  std::string name(stored, strnlen(stored, 15));
  name = name.substr(0, name.find(' '));
  std::string k(key);
  k = k.substr(0, k.find(' '));
  if (name.size() != k.size()) return false;
  for (std::size_t i = 0; i < k.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(k[i])) !=
        std::toupper(static_cast<unsigned char>(name[i])))
      return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string folder = Fuzz_Work_Folder();
  static const std::string path = folder + "/PROFIL";
  KVXSetEnv("DATA", folder.c_str());
  Write_Fuzz_File(path.c_str(), data, size);
  const int records = static_cast<int>(size / kProfileTableRecordSize);
  std::FILE* table = std::fopen(path.c_str(), "rb");
  Fuzz_Check(table != nullptr, "the table cannot be opened");
  float values[kProfileTableValues];
  char status[8];
  Lookup_Profile("", values, status);  // forgets the last answer of the input before
  for (const char* key : kKeys) {
    const int found = Lookup_Profile(key, values, status);
    std::string cut = key;
    const int direct = Search_Profile_Table(cut.data(), table, 2364, values, status);
    for (int result : {found, direct}) {
      if (result == 0) continue;
      Fuzz_Check(result >= 1 && result <= records, "a record outside the table");
      Fuzz_Check(Same_Name(table, result, key), "a record of another name");
      Fuzz_Check(std::strlen(status) <= 4, "a status text over four characters");
      for (float v : values) Fuzz_Check(std::isfinite(v), "a value that is not finite");
    }
    Profile_Shape_Class(key);
  }
  std::fclose(table);
  return 0;
}
