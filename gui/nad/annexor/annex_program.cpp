#include "gui/nad/annexor/annex_program.h"

#include "codepage/codepage.h"
#include "gui/nad/annex_screens.h"
#include "nad/parameters/ec1_wind_snow_tables.h"
#include "nad/sets/active_set.h"
#include "nad/sets/set_files.h"
#include "platform/zuzivazevu/message_box.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

// The list entry of the name: the first of that name, as activation takes it; -1 for none.
int Entry_Of(const std::string& name) {
  for (int i = 0; i < NAD_Selection_Count(); ++i) {
    const char* entry = NAD_Selection_Name(i);
    if (entry && name == entry) return i;
  }
  return -1;
}

// The number behind the last user set of the list; 0 when the list is full.
int Next_File_Number() {
  int last = 0;
  for (int i = 2; i < NAD_Selection_Count(); ++i) last = std::max(last, NAD_Selection_File(i));
  return last < kNADUserSetsMax ? last + 1 : 0;
}

void Saving_Failed(const char* name) {
  PrintMessage("%s\"%s\"%s", "Das NAD ", name, " konnte nicht gespeichert werden.");
}

// On "bestätigen" of a user set: its own file, its name and flag kept.
struct UserSet {
  int file_number;
};
int Save_User_Set(NADSet* set, const char*, void* data) {
  const auto* user = static_cast<const UserSet*>(data);
  if (Save_NAD_File(user->file_number, set)) return 0;
  Saving_Failed(set->name);
  return 1;
}

// On "bestätigen" of a built-in set: a new user set under the new name, behind the last one, with
// its wind and snow tables under the same name.
int Save_As_New_Set(NADSet* set, const char* name, void*) {
  if (!name || !*name || Entry_Of(name) >= 0) {
    PrintMessage("%s", "Bitte einen neuen Namen für das NAD eingeben."_cp);
    return 1;
  }
  const int number = Next_File_Number();
  const std::string old_name = set->name;
  std::snprintf(set->name, sizeof set->name, "%s", name);
  set->user_set = 1;
  if (number == 0 || !Save_NAD_File(number, set) || !Write_EC1_User_Set(1, set->name, &set->ec1)) {
    Saving_Failed(name);
    std::snprintf(set->name, sizeof set->name, "%s", old_name.c_str());
    set->user_set = 0;
    return 1;
  }
  return 0;
}

}  // namespace

int Run_Annex_Program(const char* utf8_name) {
  std::string name;
  const bool readable = utf8_name && Utf8_To_Cp850_Exact(utf8_name, name);
  Build_NAD_Selection_List();
  const int entry = readable ? Entry_Of(name) : -1;
  auto set = std::make_unique<NADSet>();
  Default_NAD_Set(set.get());
  const int file_number = entry >= 0 ? NAD_Selection_File(entry) : -1;
  if (entry < 0 || !Load_NAD_Set(file_number, entry == 0 ? "Standard" : "Deutschland", set.get())) {
    PrintMessage("%s\"%s\"%s", "Das NAD ", readable ? name.c_str() : "", " wurde nicht gefunden.");
    Free_EC1_Tables(&set->ec1);
    return 0;
  }
  UserSet user{file_number};
  char new_name[kNADSetNameMax + 1] = "";
  AnnexEditorExtras extras{};
  if (file_number > 0) {
    extras.check = Save_User_Set;
    extras.data = &user;
  } else {
    extras.name = new_name;
    extras.name_max = kNADSetNameMax;
    extras.check = Save_As_New_Set;
  }
  const int saved = Run_Annex_Editor(set.get(), 1, &extras);
  Free_EC1_Tables(&set->ec1);
  return saved;
}
