#include "sections/profile_data/tool/profile_manager_window.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/envlib/safe_save.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/input_files.h"
#include "platform/zuzivazevu/prop_sheet.h"
#include "sectionlib/profile_tables/profile_database.h"

namespace {

constexpr int kFamilyField = 1;
constexpr int kNameField = 2;
constexpr int kOk = 3;
constexpr int kBreak = 4;

struct Family {
  char letter;
  const char* title;
  std::vector<std::string> names;  // in the order of the database
};

// The families of the database in the order they are offered, with their titles.
std::vector<Family> All_Families() {
  return {{'D', "I- und H-Profile", {}},   {'U', "U-Profile", {}},
          {'T', "T-Profile", {}},          {'L', "Winkel", {}},
          {'R', "Rechteckhohlprofile", {}}, {'K', "Rundhohlprofile", {}},
          {'Z', "Z-Profile", {}},          {'E', "Ellipsenhohlprofile", {}},
          {'F', "Flachstahl", {}},         {'O', "Rundstahl", {}}};
}

// The names of the database sorted into their families; false when the file cannot be opened
// (read as every file of the environment: a regular file within the bound).
bool Read_Database(std::vector<Family>* families) {
  const char* data = std::getenv("DATA");
  if (!data || !*data) return false;
  std::FILE* file = Open_Disk_Input_File((std::string(data) + "/ProfilData.bin").c_str());
  if (!file) return false;
  ProfileDataRecord record{};
  while (Read_Profile_Data_Record(file, &record)) {
    if (!record.name || !Profile_Data_Values_Finite(&record)) continue;
    for (Family& family : *families)
      if (family.letter == record.family) family.names.emplace_back(record.name);
  }
  std::free(record.name);
  std::free(record.alias);
  std::fclose(file);
  return true;
}

// Upper case without blanks: the form in which a default name is compared.
std::string Compact(std::string text) {
  std::string out;
  for (char c : text)
    if (c != ' ' && c != '~') out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// The answer "PROFIL" in TEMP, a folder others may write: never through a link standing there.
bool Write_Result(const std::string& name) {
  const char* temp = std::getenv("TEMP");
  const std::string folder = temp && *temp ? temp : "/tmp";
  return Save_File_Not_Through_Link((folder + "/PROFIL").c_str(), [&name](std::FILE* file) {
           return std::fprintf(file, "%s\n", name.c_str()) > 0 ? 0 : 1;
         }) == 0;
}

}  // namespace

int Run_Profile_Manager_Window(int argc, const char* const* argv) {
  std::string filter, default_name;
  bool have_filter = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument.rfind("FILTER=", 0) == 0) {
      filter = argument.substr(7);
      have_filter = true;
    } else if (argument.rfind("DEFAULT=", 0) == 0) {
      default_name = Compact(argument.substr(8));
    }
  }

  std::vector<Family> families = All_Families();
  if (!Read_Database(&families)) return 2;
  std::vector<Family> offered;
  for (Family& family : families)
    if (!family.names.empty() && (!have_filter || filter.find(family.letter) != std::string::npos))
      offered.push_back(family);
  if (offered.empty()) return 2;

  int family = 0, name = 0;
  for (std::size_t f = 0; f < offered.size(); ++f)
    for (std::size_t n = 0; n < offered[f].names.size(); ++n)
      if (!default_name.empty() && Compact(offered[f].names[n]) == default_name) {
        family = static_cast<int>(f);
        name = static_cast<int>(n);
      }

  for (;;) {
    Define_Prop_Sheet(20, 20, 420, 240, 1, 0, "Profilmanager", 8, 1);
    Draw_Funny_Text_to_PS(40, 82, "Familie", 0x1000, 2);
    Draw_Funny_Text_to_PS(40, 132, "Profil", 0x1000, 2);
    int family_choice = family, name_choice = name;
    const int family_field = Add_Option_Field_to_PS(140, 70, 22, 1, kFamilyField, &family_choice);
    const int name_field = Add_Option_Field_to_PS(140, 120, 22, 1, kNameField, &name_choice);
    Add_Single_Button_to_PS(40, 200, 1, kBreak, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(380, 200, 1, kOk, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_OK_Button(kOk);
    Set_Windows_Break_Button(kBreak);
    Activate_Prop_Sheet();
    for (const Family& f : offered) Fill_Stringlist_of_PS(family_field, f.title, BLACK_CI);
    for (const std::string& n : offered[family].names)
      Fill_Stringlist_of_PS(name_field, n.c_str(), BLACK_CI);
    int used;
    do used = Edit_Prop_Sheet();
    while (used == kNameField || (used == kFamilyField && family_choice == family));
    Undefine_Prop_Sheet();
    if (used == kFamilyField) {
      family = family_choice;
      name = 0;
      continue;
    }
    if (used != kOk || name_choice < 0 ||
        name_choice >= static_cast<int>(offered[family].names.size()))
      return 1;
    return Write_Result(offered[family].names[name_choice]) ? 0 : 2;
  }
}
