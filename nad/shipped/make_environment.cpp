// Writes the data files that the environment folder ships: make_environment FOLDER.
//
//   FOLDER/NAD/Standard.NAD       the set "EC-Standardparameter": the recommended values of
//                                 every part, variant 0.
//   FOLDER/NAD/Deutschland.NAD    the set "Deutschland", variant 1 (the rules of the German
//                                 national annex). Its EN 1993-1-1 group holds the values of the
//                                 German annex (Set_EC3_Variant_Values), its EN 1992 part the
//                                 national values of the EN 1992 defaults (α_cc 0.85 as in the
//                                 German annex); the other parts hold the recommended values,
//                                 with the variant flag 1 in every part.
//   FOLDER/Z7-VORX1/VERSION ...   the version text of each edition's program directory.
//
// Every value comes from the default routines of the parameter records, so the files always
// match the program that reads them. No application definition files are written: without them
// every application shows all rows. The wind and snow tables have no shipped files.
#include "nad/sets/nad_set.h"
#include "nad/sets/set_files.h"
#include "platform/zuzivazevu/output_files.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// The version text of this project; characters 7 and 8 take the edition code of the running
// application in the print list's product heading.
constexpr const char* kVersionText = "DT-EC3?? Version 12.2026.1\n";
constexpr const char* kProductDirectories[] = {"Z7-VORX1", "Z7-VORX2", "Z7-VORX3"};

void Recommended_Parts(NADSet* set) {
  Default_EC0_Parameters(&set->ec0);
  Default_EC2_Parameters(&set->ec2);
  Default_EC3_Parameters(&set->ec3);
  Default_EC5_Parameters(&set->ec5);
  Default_EC6_Parameters(&set->ec6);
  Default_EC9_Parameters(&set->ec9);
}

bool Write_Set(const std::filesystem::path& path, const NADSet* set) {
  return Save_File_Safely(path.c_str(), [set](std::FILE* stream) {
           return Write_NAD_File(stream, set) >= 0 && !std::ferror(stream) ? 0 : 1;
         }) == 0;
}

bool Write_Text(const std::filesystem::path& path, const char* text) {
  return Save_File_Safely(path.c_str(), [text](std::FILE* stream) {
           return std::fputs(text, stream) >= 0 ? 0 : 1;
         }) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_environment FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder / "NAD", error);

  auto standard = std::make_unique<NADSet>();
  Recommended_Parts(standard.get());
  standard->flag_number = kStandardSetFlag;
  standard->variant = 0;
  std::snprintf(standard->name, sizeof standard->name, "%s", "EC-Standardparameter");

  auto germany = std::make_unique<NADSet>();
  Recommended_Parts(germany.get());
  Default_EC2_By_Type(1, &germany->ec2);
  Set_EC3_Variant_Values(&germany->ec3);
  germany->flag_number = kGermanySetFlag;
  germany->variant = 1;
  std::snprintf(germany->name, sizeof germany->name, "%s", "Deutschland");
  Spread_NAD_Variant(germany.get());

  bool ok = Write_Set(folder / "NAD" / "Standard.NAD", standard.get()) &&
            Write_Set(folder / "NAD" / "Deutschland.NAD", germany.get());
  for (const char* directory : kProductDirectories) {
    std::filesystem::create_directories(folder / directory, error);
    ok = ok && Write_Text(folder / directory / "VERSION", kVersionText);
  }
  if (!ok) {
    std::fprintf(stderr, "make_environment: the files cannot be written into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
