// The profile database (DATA/ProfilData.bin): every record read in turn keeps its name and alias
// within the name field; a profile found by a key carries that key as its name or alias and
// finite values; the first record's name is always found.

#include <cstdio>
#include <cstring>
#include <string>

#include "base/envlib/allocation.h"
#include "fuzz/fuzz_input.h"
#include "platform/zuzivazevu/environment.h"
#include "sectionlib/profile_tables/profile_database.h"

namespace {

const char* const kKeys[] = {"HE280A", "he100a", "IPE 300", "UPN300", "L50X5", "Z100", "", "A"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string folder = Fuzz_Work_Folder();
  static const std::string path = folder + "/ProfilData.bin";
  KVXSetEnv("DATA", folder.c_str());
  Write_Fuzz_File(path.c_str(), data, size);
  std::FILE* file = std::fopen(path.c_str(), "rb");
  Fuzz_Check(file != nullptr, "the database cannot be opened");
  ProfileDataRecord record{};
  std::string first_name;
  bool first_valid = false;
  for (int i = 0; Read_Profile_Data_Record(file, &record); ++i) {
    const std::size_t n = record.name ? std::strlen(record.name) : 0;
    const std::size_t a = record.alias ? std::strlen(record.alias) : 0;
    Fuzz_Check(n + a <= kProfileDataNameBytes, "name and alias beyond the name field");
    if (i == 0 && record.name) {
      first_name = record.name;
      first_valid = Profile_Data_Values_Valid(&record) == 1;
    }
  }
  std::fclose(file);
  KVX_FREE(record.name);
  KVX_FREE(record.alias);
  for (const char* key : kKeys) {
    ProfileDataRecord* found = Find_Profile_Data(key);
    if (!found) continue;
    Fuzz_Check((found->name && Compare_Profile_Names(found->name, key) == 0) ||
                   (found->alias && Compare_Profile_Names(found->alias, key) == 0),
               "a profile found under another name");
    Fuzz_Check(Profile_Data_Values_Valid(found) == 1, "a profile found whose values are no section values");
    Free_Profile_Data_Record(found);
  }
  if (!first_name.empty()) {
    ProfileDataRecord* first = Find_Profile_Data(first_name.c_str());
    Fuzz_Check(first != nullptr || !first_valid, "the first record's name is not found");
    Free_Profile_Data_Record(first);
  }
  return 0;
}
