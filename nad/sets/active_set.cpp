/*
 * Keeps one national annex active: a chosen name, the list of sets in which that name is looked
 * up, and the parameter set filled from the matching entry. Build_NAD_Selection_List refreshes the
 * list, Set_Active_Name chooses, and Activate_NAD turns the choice into values, recording the
 * outcome in last_found, last_loaded, the flag number and the pending note. The getters go through
 * Ensure_Active, so the first read activates "Deutschland" by itself. Discard_Active_NAD puts this
 * shared state back to its start.
 */
#include "nad/sets/active_set.h"

#include "codepage/codepage.h"
#include "base/envlib/allocation.h"
#include "base/envlib/bounded_int.h"
#include "base/envlib/program_state.h"
#include "base/envlib/text_stream.h"
#include "base/messages/message_output.h"
#include "nad/applications/application_table.h"
#include "nad/sets/active_name.h"
#include "nad/sets/pending_note.h"
#include "nad/sets/set_files.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/input_files.h"
#include "platform/zuzivazevu/terminal_text.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr const char* kStandardName = "EC-Standardparameter";
constexpr const char* kGermanyName = "Deutschland";
constexpr int kListCapacity = 2 + kNADUserSetsMax;
constexpr int kHeaderLineLength = 200;

struct ListEntry {
  int file_number;
  int flag_number;
  char* name;
};

NADSet active_set = {-1, -1, -1, "", {}, {}, {}, {}, {}, {}, {}};
int template_pending = 1;
ListEntry list[kListCapacity];
int list_count = 0;
char* active_name = nullptr;
int active_flag_number = 0;
int last_found = 1;  // the last activation found its name in the list
int last_loaded = 1; // the last activation loaded its set file (else: the recommended values)
std::string unloaded_file;  // the set file the last activation could not load
// A list name of 43 characters and the longest suffix of 34 need 78 bytes with the terminator; a
// longer asked name is cut by snprintf.
char title_buffer[96];

std::string activation_note;
std::string germany_copy_note;
std::string note_buffer;

const char* Local_Values_Name() { return "lokale Definitionen"; }

void Set_Active_Name(const char* name) {
  // Copied before the old name is freed, because the caller may pass the active name itself.
  char* copy = name ? KVX_STRDUP(name) : nullptr;
  KVX_FREE(active_name);
  active_name = copy;
}

void Free_User_Entries() {
  // Entries 0 and 1 are the built-in sets; they survive a rebuild, so the fallback can rely on
  // list[1] being "Deutschland".
  for (int i = 2; i < list_count; ++i) {
    KVX_FREE(list[i].name);
    list[i].name = nullptr;
  }
  if (list_count > 2) list_count = 2;
}

// Does not check the capacity: the caller must make sure there is room. The name is cut to
// kNADListNameMax characters, and when memory runs out the entry is left out and list_count stays
// as it was.
void Add_Entry(int file_number, int flag_number, const char* name) {
  char kept[kNADListNameMax + 1];
  Copy_String_Limited(kept, name, sizeof kept);
  char* copy = KVX_STRDUP(kept);
  if (!copy) return;
  list[list_count++] = {file_number, flag_number, copy};
}

// The reset of the active set to the built-in standard values; the wind and snow table template
// is read at the first reset of the run.
void Reset_Active_Set() {
  if (template_pending) Read_EC1_Table_Template(&active_set.ec1);
  Default_NAD_Set(&active_set);
  template_pending = 0;
}

// Lazy activation of the getters: the application table, then "Deutschland" when no set is
// active.
void Ensure_Active() {
  Read_Application_Defs();
  if (!active_name) {
    Build_NAD_Selection_List();
    Set_Active_Name(kGermanyName);
    Activate_NAD();
  }
}

// A name can be set without an activation, by Build_NAD_Selection_List or Set_Active_NAD_Name.
// Ensure_Active then does not activate, and a set still unfilled gets the standard values here.
NADSet* Filled_Active_Set() {
  Ensure_Active();
  if (active_set.flag_number < 0) Reset_Active_Set();
  return &active_set;
}

void Tell_Refresh_Run(const std::string& note) {
  if (Refresh_Mode_Flag) Terminal_Printf(stdout, "%s\n", note.c_str());
}

}  // namespace

// Pending note ------------------------------------------------------------------------------

void Note_Activation_Fallback(const char* asked, NADFallbackReason reason,
                              NADFallbackValues values) {
  const char* what = reason == NADFallbackReason::kNotInList ? "gefunden" : "geladen";
  const char* used = values == NADFallbackValues::kGermany
                         ? "die Werte des NAD \"Deutschland\""
                         : "die empfohlenen Werte (EC-Standardparameter)";
  activation_note = std::string("Das NAD \"") + (asked ? asked : "") + "\" kann nicht " + what +
                    " werden; verwendet werden " + used + ".";
  // A set file that cannot be loaded ends the refresh run as a read error of the position,
  // which names the file; no list is written with the recommended values.
  if (values == NADFallbackValues::kGermany) Tell_Refresh_Run(activation_note);
}

// Leaves the note on the Germany copy standing: a successful activation says nothing about that
// copy.
void Clear_Activation_Note() { activation_note.clear(); }

void Note_Germany_Copy_Fallback() {
  germany_copy_note =
      "Das NAD \"Deutschland\" kann nicht geladen werden; für EN 1992 werden die "
      "empfohlenen Werte verwendet."_cp;
  Tell_Refresh_Run(germany_copy_note);
}

const char* Get_Pending_NAD_Note() {
  note_buffer = activation_note;
  if (!germany_copy_note.empty()) {
    if (!note_buffer.empty()) note_buffer += '\n';
    note_buffer += germany_copy_note;
  }
  return note_buffer.empty() ? nullptr : note_buffer.c_str();
}

void Clear_Pending_NAD_Note() {
  activation_note.clear();
  germany_copy_note.clear();
}

// Getters -----------------------------------------------------------------------------------

const char* Get_Active_NAD_Name() {
  Ensure_Active();
  return active_name;
}

const char* Get_Active_NAD_Title() {
  const char* name = Get_Active_NAD_Name();
  if (!name) name = "";
  // The standard set's values are the recommended ones, loaded or not.
  if (!last_loaded && std::strcmp(name, kStandardName) != 0)
    std::snprintf(title_buffer, sizeof title_buffer, "%s (nicht geladen, empfohlene Werte)", name);
  else if (std::strcmp(name, kGermanyName) == 0 || std::strcmp(name, kStandardName) == 0)
    std::snprintf(title_buffer, sizeof title_buffer, "%s", name);
  else
    std::snprintf(title_buffer, sizeof title_buffer, "%s (benutzerdefiniert)", name);
  return title_buffer;
}

// The flag is that of the list entry used by the last activation: an asked set that is not in the
// list gives 18, the flag of "Deutschland".
int Get_Active_NAD_Flag_Number() {
  Ensure_Active();
  return active_flag_number;
}

EC0Parameters* Get_Active_NAD_EC0() { return &Filled_Active_Set()->ec0; }
EC1WindSnowTables* Get_Active_NAD_EC1() { return &Filled_Active_Set()->ec1; }
EC2Parameters* Get_Active_NAD_EC2() { return &Filled_Active_Set()->ec2; }
EC3Parameters* Get_Active_NAD_EC3() { return &Filled_Active_Set()->ec3; }
EC5Parameters* Get_Active_NAD_EC5() { return &Filled_Active_Set()->ec5; }
EC6Parameters* Get_Active_NAD_EC6() { return &Filled_Active_Set()->ec6; }
EC9Parameters* Get_Active_NAD_EC9() { return &Filled_Active_Set()->ec9; }
int Get_Active_NAD_Variant() { return Filled_Active_Set()->variant; }
const NADSet* Get_Active_NAD_Set() { return Filled_Active_Set(); }

// List and activation -----------------------------------------------------------------------

const char* Build_NAD_Selection_List() {
  Safeguard_Proper_Version();
  if (list_count == 0) {
    Add_Entry(0, kStandardSetFlag, kStandardName);
    Add_Entry(0, kGermanySetFlag, kGermanyName);
  } else {
    Free_User_Entries();
  }
  const char* dram = KVXGetEnv("DRAM");
  // Leaves before a name is chosen: without DRAM a null active name stays null, which is why the
  // callers here set "Deutschland" themselves.
  if (!dram) return nullptr;
  // Files are probed from 1.NAD upwards, and the first number that does not open ends the search:
  // with 1.NAD, 2.NAD and 4.NAD present, the last is not offered.
  for (int n = 1;; ++n) {
    const std::string path = std::string(dram) + "/NADS/" + std::to_string(n) + ".NAD";
    std::FILE* stream = Open_Input_File(path.c_str());
    if (!stream) break;
    // Tested after opening, so the warning appears only when a file beyond the limit exists: 2 +
    // 302 entries fill the 304 places, and 303.NAD triggers it.
    if (list_count == kListCapacity) {
      std::fclose(stream);
      Output_Warning_Message("Es werden nur die ersten %d benutzerdefinierten NAD angeboten"_cp,
                             kNADUserSetsMax);
      break;
    }
    char line[kHeaderLineLength + 1];
    char name[kGuillemetTextMax + 1] = "";
    int flag_number = 0;
    // The first line is skipped; flag number and name follow it. An empty file still gets an
    // entry, with flag 0 and an empty name.
    if (std::fgets(line, sizeof line, stream)) {
      Read_Int_Field(stream, &flag_number);
      Read_Guillemet_String(stream, name);
    }
    std::fclose(stream);
    Add_Entry(n, flag_number, name);
  }
  if (!active_name) Set_Active_Name(kGermanyName);
  return active_name;
}

int Activate_NAD() {
  if (list_count == 0) Build_NAD_Selection_List();
  if (!active_name) Set_Active_Name(kGermanyName);
  // The first entry with the name wins, so a user set called "Deutschland" does not hide the
  // built-in one at index 1.
  int found = -1;
  for (int i = 0; i < list_count && found < 0; ++i)
    if (std::strcmp(list[i].name, active_name) == 0) found = i;
  last_found = found >= 0 ? 1 : 0;
  // An unknown name falls back to entry 1: for an asked "X" that is not listed, found is -1, the
  // flag becomes 18 and the file is number 0, "Deutschland", while active_name stays "X".
  const int entry = found >= 0 ? found : 1;
  active_flag_number = list[entry].flag_number;
  const int file_number = list[entry].file_number;
  // Number 0 is shared by the two built-in sets, so the file name has to tell them apart.
  const char* file_name = entry == 0 ? "Standard" : kGermanyName;
  // The reset must precede the load: if loading fails, these standard values are what the getters
  // go on to give.
  Reset_Active_Set();
  const int loaded = Load_NAD_Set(file_number, file_name, &active_set);
  last_loaded = loaded;
  unloaded_file = loaded ? std::string() : NAD_Set_File(file_number, file_name);
  if (found < 0)
    Note_Activation_Fallback(active_name, NADFallbackReason::kNotInList,
                             loaded ? NADFallbackValues::kGermany : NADFallbackValues::kRecommended);
  else if (!loaded)
    Note_Activation_Fallback(active_name, NADFallbackReason::kNotLoaded,
                             NADFallbackValues::kRecommended);
  else
    Clear_Activation_Note();
  return loaded;
}

const char* Unloaded_NAD_File() {
  return last_loaded ? nullptr : unloaded_file.c_str();
}

int Link_Position_NAD(const char* name) {
  // The name may belong to the list that is built again here.
  const std::string asked = name ? name : "";
  Build_NAD_Selection_List();
  Set_Active_Name(nullptr);
  if (!name) {
    Set_Active_Name(kGermanyName);
    return Activate_NAD();
  }
  const bool local_values = asked == Local_Values_Name();
  Set_Active_Name(local_values ? kGermanyName : asked.c_str());
  Activate_NAD();
  // last_found was set by the activation just above. A set that was found but not loaded also
  // gives 0; the pending note tells of it.
  if (local_values || last_found) return 0;
  return Run_NAD_Warning_Sheet(asked.c_str(), list[1].name);
}

int NAD_Selection_Count() { return list_count; }
// The pointer belongs to the list: a user entry's name is freed by the next rebuild, so copy it to
// keep it longer.
const char* NAD_Selection_Name(int index) {
  return index >= 0 && index < list_count ? list[index].name : nullptr;
}
int NAD_Selection_Flag(int index) {
  return index >= 0 && index < list_count ? list[index].flag_number : -1;
}
int NAD_Selection_File(int index) {
  return index >= 0 && index < list_count ? list[index].file_number : -1;
}

// Touches the name only; values, flag and notes stay those of the last activation until
// Activate_NAD follows. Null makes the next getter activate "Deutschland".
void Set_Active_NAD_Name(const char* name) { Set_Active_Name(name); }

void Init_NAD_Library(int) {}

int Draw_Active_NAD_Flag(int x, int y) {
  const char* data = KVXGetEnv("DATA");
  if (!data) return 0;
  const std::string strip = std::string(data) + "/NAD/EuroFlags.bmp";
  const int n = Get_Active_NAD_Flag_Number();
  // Each flag takes 19 rows of the strip: for "Deutschland", n = 18, the rows run from 342 to 360.
  pxDrawPartialTransparentDIB(strip.c_str(), 0, 19 * n, 25, 19 * n + 18, x, y, x + 24, y + 18,
                              201, -1, 255, 251, 240);
  return 1;
}

int Load_DIN_1055_Wind_Snow() {
  Load_EC1_Set(0, "DIN 1055-(4+5)", &Filled_Active_Set()->ec1);
  return 1;
}

// Position file -----------------------------------------------------------------------------

void Write_Active_NAD_Name(std::FILE* stream) {
  const char* name = Get_Active_NAD_Name();
  if (!stream) return;
  std::fprintf(stream, "\n\nACTIV_NADNAME\n");
  std::fprintf(stream, "«%s»\n"_cp, name ? name : "");
}

void Write_Position_NAD(std::FILE* stream) { Write_Active_NAD_Name(stream); }

int Read_Position_NAD_Name(std::FILE* stream) {
  char name[kGuillemetTextMax + 1] = "";
  if (stream && Find_Keyword_Line("ACTIV_NADNAME", stream, nullptr) &&
      Read_Closed_Guillemet_String(stream, name) >= 1)
    return Link_Position_NAD(name);
  Build_NAD_Selection_List();
  Set_Active_Name(kGermanyName);
  return Activate_NAD();
}

int Position_NAD_Name_Cut(std::FILE* stream) {
  if (!stream) return 0;
  const long start = std::ftell(stream);
  char name[kGuillemetTextMax + 1] = "";
  const int cut = Find_Keyword_Line("ACTIV_NADNAME", stream, nullptr) &&
                  Read_Closed_Guillemet_String(stream, name) < 0;
  // The search moved the stream; it goes back so that a later read from the same place still finds
  // the entry.
  if (start >= 0) std::fseek(stream, start, SEEK_SET);
  return cut;
}

void Discard_Active_NAD() {
  Free_User_Entries();
  for (int i = 0; i < list_count; ++i) {
    KVX_FREE(list[i].name);
    list[i].name = nullptr;
  }
  list_count = 0;
  Set_Active_Name(nullptr);
  // The set owns these tables; they are released before template_pending asks the next reset to
  // read the template afresh.
  Free_EC1_Tables(&active_set.ec1);
  active_set.flag_number = active_set.user_set = active_set.variant = -1;
  active_set.name[0] = '\0';
  template_pending = 1;
  active_flag_number = 0;
  last_found = 1;
  last_loaded = 1;
  unloaded_file.clear();
  Clear_Pending_NAD_Note();
  Discard_Germany_Copy();
}
