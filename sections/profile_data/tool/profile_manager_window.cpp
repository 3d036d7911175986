#include "sections/profile_data/tool/profile_manager_window.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/envlib/safe_save.h"
#include "base/envlib/save_failure.h"
#include "codepage/codepage.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/input_files.h"
#include "platform/zuzivazevu/message_box.h"
#include "platform/zuzivazevu/prop_sheet.h"
#include "platform/zuzivazevu/terminal_text.h"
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

// Why the manager gives no name, in one line on standard error and in a box, with the file and
// its reason.
void Say_Why(const char* what, const std::string& path, int reason) {
  const std::string why = File_Failure_Reason(Utf8_To_Cp850(path).c_str(), reason);
  Terminal_Printf(stderr, "Sekmat: %s: %s: %s\n", what, Utf8_To_Cp850(path).c_str(), why.c_str());
  Init_Message();
  Fill_Message(what);
  Fill_Message(Utf8_To_Cp850(path).c_str());
  Fill_Message(why.c_str());
  Draw_Message();
}

// The names of the database sorted into their families; false when the file cannot be opened
// (read as every file of the environment: a regular file within the bound).
bool Read_Database(std::vector<Family>* families) {
  const char* data = std::getenv("DATA");
  if (!data || !*data) {
    Terminal_Printf(stderr, "Sekmat: %s\n", "Die Umgebungsvariable DATA ist nicht gesetzt: keine Profildatenbank");
    return false;
  }
  const std::string path = std::string(data) + "/ProfilData.bin";
  std::FILE* file = Open_Disk_Input_File(path.c_str());
  if (!file) {
    Say_Why("Die Profildatenbank kann nicht gelesen werden", path, errno);
    return false;
  }
  ProfileDataRecord record{};
  while (Read_Profile_Data_Record(file, &record)) {
    if (!record.name || !Profile_Data_Values_Valid(&record)) continue;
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

// The answer "PROFIL" in TEMP, a folder others may write: never through a link standing there;
// one that cannot be written is said with its reason.
bool Write_Result(const std::string& name) {
  const char* temp = std::getenv("TEMP");
  const std::string path = std::string(temp && *temp ? temp : "/tmp") + "/PROFIL";
  if (Save_File_Not_Through_Link(path.c_str(), [&name](std::FILE* file) {
        return std::fprintf(file, "%s\n", name.c_str()) > 0 ? 0 : 1;
      }) == 0)
    return true;
  Say_Why("Die Auswahl kann nicht gespeichert werden", path, errno);
  return false;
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
  if (offered.empty()) {
    Terminal_Printf(stderr, "Sekmat: %s\n", "Die Profildatenbank hält kein Profil der verlangten Familien"_cp);
    return 2;
  }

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
