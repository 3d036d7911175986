/*
 * Builds a table of applications from the APP*.DEF files one directory level below EXEC and
 * answers from it which Eurocodes and rows the current application shows. The table is read once;
 * a lookup then matches the number of the current object against it and caches the outcome. The
 * visibility queries use that stored outcome and start no lookup themselves, so one has to come
 * first. A choice made through Set_NAD_Display_Choice overwrites the same state. Discarding the
 * table frees its strings and restores the start values.
 */
#include "nad/applications/application_table.h"

#include "codepage/codepage.h"
#include "base/envlib/allocation.h"
#include "base/envlib/bounded_int.h"
#include "base/envlib/text_helpers.h"
#include "base/envlib/text_stream.h"
#include "base/messages/message_output.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/input_files.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Entries below table_count own their name, service and row-flag strings until
// Discard_Application_Table frees them.
ApplicationEntry table[kApplicationsMax];
int table_count = 0;
int table_read = 0;
bool overflow_told = false;

// -1 means not looked up yet, 0 looked up without a match, and a positive value is the number of
// the matching entry.
int cached_number = -1;
int current_found = 0;
int current_index = 0;
int current_mask = kAllEurocodesMask;
int show_all_rules = 1;

// The next whitespace-separated word, at most kRowFlagWordMax characters of it (the rest of a
// longer word is passed over); false at the end of the stream.
bool Read_Word(std::FILE* stream, char (&word)[kRowFlagWordMax + 1]) {
  int c;
  do c = std::fgetc(stream);
  while (c != EOF && std::isspace(c));
  if (c == EOF) return false;
  int length = 0;
  for (; c != EOF && !std::isspace(c); c = std::fgetc(stream))
    if (length < kRowFlagWordMax) word[length++] = static_cast<char>(c);
  word[length] = '\0';
  return true;
}

// A copy of at most kApplicationTextMax characters of the text.
char* Bounded_Copy(const char* text) {
  char kept[kApplicationTextMax + 1];
  Copy_String_Limited(kept, text, sizeof kept);
  return KVX_STRDUP(kept);
}

// Word i belongs to Eurocode i. "0110" is stored and shows rows 1 and 2, "1" shows row 0 alone,
// and a lone "0" stores nothing and leaves the mask bit clear.
void Read_Row_Flags(std::FILE* stream, ApplicationEntry& entry) {
  char word[kRowFlagWordMax + 1];
  for (int i = 0; i < 10; ++i) {
    if (!Read_Word(stream, word)) break;
    // A single character other than "1" leaves every row of that Eurocode visible.
    if (std::strlen(word) == 1 && word[0] != '1') continue;
    entry.row_flags[i] = KVX_STRDUP(word);
    entry.mask |= 1 << i;
  }
}

void Read_Definition_File(const std::string& path, const char* directory, int number) {
  std::FILE* stream = Open_Input_File(path.c_str());
  if (!stream) return;
  int nads = 0;
  Find_Keyword_Line("#NADS", stream, &nads);
  if (nads == 0) {
    std::fclose(stream);
    return;
  }
  // Tested only after #NADS, so that files with nothing to add do not raise the warning.
  if (table_count == kApplicationsMax) {
    std::fclose(stream);
    if (!overflow_told)
      Output_Warning_Message("Es werden nur %d Anwendungen berücksichtigt"_cp, kApplicationsMax);
    overflow_told = true;
    return;
  }
  ApplicationEntry entry{};
  // A negative value announces row flags, which are read from where the #NADS search stopped and
  // so before the searches below move the stream. A positive value is the mask itself: 5 selects
  // Eurocodes 0 and 2.
  if (nads < 0) {
    Read_Row_Flags(stream, entry);
    entry.list_flag = 1;
  } else {
    entry.mask = nads;
  }
  char name[kGuillemetTextMax + 1];
  Copy_String_Limited(name, directory, sizeof name);
  if (Find_Keyword_Line("#NAME", stream, nullptr)) Read_Guillemet_String(stream, name);
  char service[kGuillemetTextMax + 1] = "Bauteil";
  if (Find_Keyword_Line("#SERVICE", stream, nullptr)) Read_Guillemet_String(stream, service);
  // Read after #SERVICE into the same buffer, so a group text replaces the service text when both
  // are present.
  if (Find_Keyword_Line("#GROUP", stream, nullptr)) {
    Skip_Line(stream);
    Read_Guillemet_String(stream, service);
  }
  std::fclose(stream);
  entry.name = Bounded_Copy(name);
  entry.service = Bounded_Copy(service);
  if (entry.name) To_Upper_Case(entry.name);
  entry.application_number = number;
  // The struct copy hands the string pointers to the table, so entry must not free them.
  table[table_count++] = entry;
}

void Read_Directory(const std::string& exec, const char* directory) {
  const std::string folder = exec + "/" + directory;
  DOSFindRecord file{};
  if (DOSFindFirstFile((folder + "/APP*.DEF").c_str(), &file) == 0) {
    do {
      // The number is the (at most four) digits behind "APP".
      int number = 0;
      char digits[5] = {};
      // APP12.DEF puts "12.D" into digits; the fifth byte stays zero and ends the text.
      if (std::strlen(file.name) > 3) std::memcpy(digits, file.name + 3, strnlen(file.name + 3, 4));
      if (Parse_Int_Field(digits, &number, nullptr, ".") && number > 0)
        Read_Definition_File(folder + "/" + file.name, directory, number);
    } while (DOSFindNext(&file) == 0);
  }
  DOSFindClose(&file);
}

}  // namespace

void Read_Application_Defs() {
  // The flag is set only after a completed walk, so a call that found no EXEC or no directory can
  // be repeated.
  if (table_read) return;
  const char* exec = KVXGetEnv("EXEC");
  if (!exec) return;
  const std::string root = exec;
  DOSFindRecord directory{};
  if (DOSFindFirstDirectory((root + "/*.*").c_str(), &directory) != 0) {
    DOSFindClose(&directory);
    return;
  }
  do {
    const std::string name = directory.name;
    Read_Directory(root, name.c_str());
  } while (DOSFindNext(&directory) == 0);
  DOSFindClose(&directory);
  // An earlier lookup may have cached 0 against the empty table; -1 forces a new match.
  cached_number = -1;
  Find_Current_Application();
  table_read = 1;
}

int Find_Current_Application() {
  // A cached 0 returns here too, so the current object is not asked again until a read or a
  // discard resets the cache to -1.
  if (cached_number >= 0) return cached_number;
  const int number = CurOb_Application_Number();
  if (number != 0) {
    for (int i = 0; i < table_count; ++i) {
      // If several entries share a number, the one read first wins.
      if (table[i].application_number != number) continue;
      current_found = 1;
      current_index = i;
      current_mask = table[i].mask;
      cached_number = number;
      show_all_rules = 0;
      return number;
    }
  }
  current_found = 0;
  current_index = 0;
  cached_number = 0;
  current_mask = kAllEurocodesMask;
  show_all_rules = 1;
  return 0;
}

int Is_NAD_Row_Visible(int eurocode, int row) {
  if (!current_found || eurocode < 0 || eurocode > 9) return 1;
  const char* flags = table[current_index].row_flags[eurocode];
  if (!flags) return 1;
  // Rows beyond the end of the stored flags are hidden, whereas a Eurocode without flags shows
  // every row.
  if (row < 0 || row >= static_cast<int>(std::strlen(flags))) return 0;
  return flags[row] != '0' ? 1 : 0;
}

int Has_Application_NAD_List() { return current_found ? table[current_index].list_flag : 1; }

int Get_NAD_Display_Mode() { return current_found; }
int Get_NAD_Selected_Entry() { return current_index; }

void Set_NAD_Display_Choice(int mode, int entry) {
  if (mode == 1 && entry >= 0 && entry < table_count) {
    current_found = 1;
    current_index = entry;
    current_mask = table[entry].mask;
    // With the number cached, Find_Current_Application returns early and leaves the choice in
    // place; the 0 stored below does the same for the choice of all rules.
    cached_number = table[entry].application_number;
    show_all_rules = 0;
    return;
  }
  current_found = 0;
  current_index = 0;
  cached_number = 0;
  current_mask = kAllEurocodesMask;
  show_all_rules = 1;
}

int Current_Application_Mask() { return current_mask; }
int Get_Show_All_Rules() { return show_all_rules; }
void Set_Show_All_Rules(int flag) { show_all_rules = flag; }
int Application_Count() { return table_count; }
const ApplicationEntry* Application_At(int index) {
  return index >= 0 && index < table_count ? &table[index] : nullptr;
}

// Clearing table_read lets Read_Application_Defs walk the directories again, and clearing
// overflow_told lets the warning appear once more. Strings reached through Application_At must not
// be used after this.
void Discard_Application_Table() {
  for (int i = 0; i < table_count; ++i) {
    KVX_FREE(table[i].name);
    KVX_FREE(table[i].service);
    for (char*& flags : table[i].row_flags) KVX_FREE(flags);
    table[i] = ApplicationEntry{};
  }
  table_count = 0;
  table_read = 0;
  overflow_told = false;
  cached_number = -1;
  current_found = 0;
  current_index = 0;
  current_mask = kAllEurocodesMask;
  show_all_rules = 1;
}
