/*
 * Saves the state of a program into backup files, reads it back and compares it byte by byte,
 * through a loader and a saver held in one static set. A set-up call must come first: until then
 * the names are empty and there is no saver, so writes return 1 and removals do nothing. A write
 * runs through Write_Backup_To and Save_State_To into Save_File_Safely. A comparison first saves
 * the current state into the ".cmp" file and then reads both files. Offer_Backup_Recovery joins
 * these steps and, once past its early exits, removes the three backup files.
 */
#include "material/grade_records/backup_set.h"

#include "codepage/codepage.h"
#include "base/envlib/checked_memory.h"
#include "base/envlib/file_names.h"
#include "base/envlib/program_state.h"
#include "base/envlib/safe_save.h"
#include "base/messages/message_output.h"
#include "platform/zuzivazevu/message_box.h"
#include "platform/zuzivazevu/prop_sheet.h"

#include <string>
#include <sys/stat.h>

namespace {

// State of the one set. An empty path means that none was given. The two program paths are owned
// by the set and freed at the next Copy_Program_File.
struct BackupSet {
  BackupStreamFunction loader = nullptr;
  BackupStreamFunction saver = nullptr;
  std::string temporary;    // ".bak"
  std::string calculation;  // ".clcbak"
  std::string comparison;   // ".cmp"
  std::string reference;
  std::string companion;
  bool on = true;
  char* program_target = nullptr;
  char* program_source = nullptr;
};

BackupSet& Set() {
  static BackupSet set;
  return set;
}

std::string Text_Or_Empty(const char* text) { return text != nullptr ? text : ""; }

void Build_Names(BackupStreamFunction loader, BackupStreamFunction saver, const char* directory,
                 const char* name) {
  BackupSet& set = Set();
  set.loader = loader;
  set.saver = saver;
  // Directory and name are joined as they stand: "pos/" and "a1" give "pos/a1.bak", but "pos"
  // gives "posa1.bak", so the directory must bring its own separator.
  const std::string base = Text_Or_Empty(directory) + Text_Or_Empty(name);
  set.temporary = base + ".bak";
  set.calculation = base + ".clcbak";
  set.comparison = base + ".cmp";
}

void Remove_If_On(const std::string& path) {
  if (Set().on && !path.empty()) std::remove(path.c_str());
}

// Writes the current state through the saver into the path; the old file is replaced only when
// the saver succeeded and everything was written.
int Save_State_To(const char* path) {
  // The on flag is not looked at here; the callers do that.
  BackupStreamFunction saver = Set().saver;
  if (saver == nullptr || path == nullptr) return 1;
  return Save_File_Safely(path, [saver](std::FILE* stream) { return saver(stream); });
}

// Does not ask for the on flag, so reading works while the set is off.
int Read_Path_With(BackupStreamFunction reader, const std::string& path) {
  if (reader == nullptr || !File_Exists(path.c_str())) return 1;
  std::FILE* stream = std::fopen(path.c_str(), "r");
  if (stream == nullptr) return 1;
  return reader(stream);
}

// The question of step 3: the empty sheet first, then the box with its question mark.
bool Ask_For_Temporary_Backup() {
  Define_Prop_Sheet(0, 0, 1, 1, 0, 0, nullptr, 20, -2);
  Activate_Prop_Sheet();
  Undefine_Prop_Sheet();
  Init_Message();
  Fill_Message("Es existiert noch eine temporäre Sicherung, die während"_cp);
  Fill_Message("der letzten Bearbeitung der Position angelegt wurde."_cp);
  Fill_Message("Dies läßt auf einen irregulären Abbruch schließen."_cp);
  Fill_Message("");
  Fill_Message("Soll die temporäre Sicherung anstelle der"_cp);
  Fill_Message("älteren regulären Sicherung geladen werden?"_cp);
  Set_Message_Symbol(3, 1, 0, 0);
  return Answer_is_Yes(1) != 0;
}

// Loads the ".bak" file after a yes: 0 when the loader took it.
int Load_Temporary_Backup() {
  BackupSet& set = Set();
  if (!set.on || set.loader == nullptr) return 1;
  std::FILE* stream = std::fopen(set.temporary.c_str(), "r");
  if (stream == nullptr) return 1;
  const int result = set.loader(stream);
  // Closed here because the loader leaves the stream open; a loader that closed it would cause a
  // second fclose on the same stream.
  std::fclose(stream);
  return result != 0 ? 1 : 0;
}

}  // namespace

void Set_Backup_Files(BackupStreamFunction loader, BackupStreamFunction saver,
                      const char* directory, const char* name, const char* reference_path,
                      const char* companion_path) {
  Build_Names(loader, saver, directory, name);
  if (reference_path != nullptr) Set().reference = reference_path;
  if (companion_path != nullptr) Set().companion = companion_path;
}

void Set_Backup_Files_In_Dir(BackupStreamFunction loader, BackupStreamFunction saver,
                             const char* directory, const char* name, const char* reference_name,
                             const char* companion_name) {
  Build_Names(loader, saver, directory, name);
  // Both paths are set anew on each call; a null name leaves the directory alone as the path, not
  // the earlier one.
  Set().reference = Text_Or_Empty(directory) + Text_Or_Empty(reference_name);
  Set().companion = Text_Or_Empty(directory) + Text_Or_Empty(companion_name);
}

void Switch_Backups_Off() { Set().on = false; }

void Disable_Backups() { Switch_Backups_Off(); }

int Write_Backup_To(const char* path) {
  if (!Set().on) return 1;
  return Save_State_To(path);
}

int Write_Temporary_Backup() { return Write_Backup_To(Set().temporary.c_str()); }

int Write_Calculation_Backup() { return Write_Backup_To(Set().calculation.c_str()); }

int Temporary_Backup_Exists() { return File_Exists(Set().temporary.c_str()); }

std::FILE* Open_Temporary_Backup() {
  if (!Set().on || !Temporary_Backup_Exists()) return nullptr;
  return std::fopen(Set().temporary.c_str(), "r");
}

int Read_File_With(BackupPathReader reader, const char* path) {
  if (reader == nullptr || path == nullptr || !File_Exists(path)) return 1;
  std::FILE* stream = std::fopen(path, "r");
  if (stream == nullptr) return 1;
  return reader(stream, path);
}

int Read_Temporary_Backup(BackupStreamFunction reader) {
  return Read_Path_With(reader, Set().temporary);
}

int Read_Calculation_Backup(BackupStreamFunction reader) {
  return Read_Path_With(reader, Set().calculation);
}

int Compare_Files(const char* path_1, const char* path_2) {
  if (!Set().on || path_1 == nullptr || path_2 == nullptr) return 1;
  std::FILE* first = std::fopen(path_1, "r");
  std::FILE* second = first != nullptr ? std::fopen(path_2, "r") : nullptr;
  int result = 1;
  if (first != nullptr && second != nullptr) {
    for (;;) {
      const int a = std::fgetc(first);
      const int b = std::fgetc(second);
      // Files of unequal length end here as well, since EOF differs from each byte value; the
      // result stays 1.
      if (a != b) break;
      if (a == EOF) {
        // Both ended together, which fgetc also reports for a read error, so ferror must rule that
        // out before 0 is returned.
        result = std::ferror(first) || std::ferror(second) ? 1 : 0;
        break;
      }
    }
  }
  if (first != nullptr) std::fclose(first);
  if (second != nullptr) std::fclose(second);
  return result;
}

int State_Differs_From_File(const char* path) {
  if (!Set().on) return 1;
  // After a failed save an older ".cmp" could still be there, so it is not compared.
  if (Save_State_To(Set().comparison.c_str()) != 0) return 1;
  return Compare_Files(path, Set().comparison.c_str());
}

int State_Differs_From_Temporary_Backup() { return State_Differs_From_File(Set().temporary.c_str()); }

int State_Differs_From_Reference() { return State_Differs_From_File(Set().reference.c_str()); }

int State_Differs_From_Calculation_Backup() {
  const BackupSet& set = Set();
  if (!set.on) return 1;
  if (!set.companion.empty() && !File_Exists(set.companion.c_str())) return 1;
  return State_Differs_From_File(set.calculation.c_str());
}

int Remove_Temporary_Backup() {
  Remove_If_On(Set().temporary);
  return 0;
}

int Remove_Calculation_Backup() {
  Remove_If_On(Set().calculation);
  return 0;
}

int Remove_Backups() {
  Remove_If_On(Set().temporary);
  Remove_If_On(Set().calculation);
  Remove_If_On(Set().comparison);
  return 0;
}

int Offer_Backup_Recovery() {
  BackupSet& set = Set();
  if (!Temporary_Backup_Exists()) return 0;
  // Nobody could answer the question: the backup stays for a run with a person.
  if (Refresh_Mode_Flag || !Message_Box_Back_End_Installed()) return 0;
  // Stays true when the state cannot be saved or compared, so in doubt the question is asked; with
  // equal bytes nothing would be gained by loading.
  bool ask = true;
  if (set.on && Save_State_To(set.comparison.c_str()) == 0 &&
      Compare_Files(set.comparison.c_str(), set.temporary.c_str()) == 0)
    ask = false;
  int result = 0;
  // The order of the conditions matters: a no skips the load and leaves the result at 0, and with
  // the set on the ".bak" is then removed below.
  if (ask && Ask_For_Temporary_Backup() && Load_Temporary_Backup() != 0) {
    Output_Error_Message("%s", "Datensatz der temporären Sicherung nicht lesbar!"_cp);
    result = 1;
    // The ".bak" is the only copy of the aborted session: keep it under a name of its own.
    if (set.on) Keep_File_Aside(set.temporary.c_str(), ".unreadable", nullptr);
  }
  // Must come after Keep_File_Aside, or the unreadable ".bak" would be deleted before it is kept.
  Remove_Backups();
  return result;
}

int File_Exists(const char* path) {
  if (path == nullptr || *path == '\0') return 0;
  struct stat state {};
  // stat succeeds for a directory too, so that counts as existing.
  return stat(path, &state) == 0 ? 1 : 0;
}

int Copy_File(const char* target_path, const char* source_path) {
  if (target_path == nullptr || source_path == nullptr) return 1;
  std::FILE* source = std::fopen(source_path, "r");
  if (source == nullptr) return 1;
  const int result = Save_File_Safely(target_path, [source](std::FILE* target) {
    // c is an int so that byte 255 stays distinct from EOF.
    for (int c; (c = std::fgetc(source)) != EOF;)
      if (std::fputc(c, target) == EOF) return 1;
    // A read error must fail the save, or a cut copy would replace the target.
    return std::ferror(source) ? 1 : 0;
  });
  std::fclose(source);
  return result;
}

int Copy_Program_File(const char* target_name, const char* source_name) {
  BackupSet& set = Set();
  Mem_Free_Null(&set.program_target);
  Mem_Free_Null(&set.program_source);
  const char* joined = Prefixed_Name(target_name);
  if (joined == nullptr) return 1;
  // Copied at once, so the second Prefixed_Name call cannot change this path, whichever buffer it
  // returns.
  set.program_target = Mem_Strdup(joined);
  joined = Prefixed_Name(source_name);
  if (joined == nullptr) return 1;
  set.program_source = Mem_Strdup(joined);
  if (set.program_target == nullptr || set.program_source == nullptr) return 1;
  return Copy_File(set.program_target, set.program_source);
}
