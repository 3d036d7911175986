#include "nad/sets/set_files.h"

#include "codepage/codepage.h"
#include "base/envlib/bounded_int.h"
#include "base/envlib/safe_save.h"
#include "base/envlib/text_stream.h"
#include "nad/parameters/part_io.h"
#include "nad/sets/active_set.h"
#include "nad/sets/pending_note.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/input_files.h"
#include "platform/zuzivazevu/terminal_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace {

constexpr const char* kOlderFile = "/NADs-EC2.DEF";
constexpr int kOlderLineLength = 300;

// DRAM/NADS/n.NAD, or the empty text without DRAM.
std::string User_Set_Path(int file_number) {
  const char* dram = KVXGetEnv("DRAM");
  if (!dram) return {};
  return std::string(dram) + "/NADS/" + std::to_string(file_number) + ".NAD";
}

std::string Builtin_Set_Path(const char* name) {
  const char* data = KVXGetEnv("DATA");
  if (!data || !name) return {};
  return std::string(data) + "/NAD/" + name + ".NAD";
}

}  // namespace

std::string NAD_Set_File(int file_number, const char* name) {
  return file_number != 0 ? User_Set_Path(file_number) : Builtin_Set_Path(name);
}

namespace {

bool Is_Directory(const std::string& cp850_path) {
  struct stat info;
  return stat(On_Disk_Name(cp850_path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Writes the set to the path through a work file beside it that replaces the old file only when
// every write and the close succeeded.
bool Write_Set_Replacing(const std::string& cp850_path, const NADSet* set) {
  return Save_File_Safely(On_Disk_Name(cp850_path).c_str(), [set](std::FILE* stream) {
           return Write_NAD_File(stream, set) >= 0 ? 0 : 1;
         }) == 0;
}

// Reads «name» and keeps at most the set name's length of it.
void Read_Set_Name(std::FILE* stream, char (&name)[kNADSetNameMax + 1]) {
  char buffer[kGuillemetTextMax + 1];
  Read_Guillemet_String(stream, buffer);
  Copy_String_Limited(name, buffer, sizeof name);
}

// The parts of a set file as they are read, before they replace those of the set.
struct SetParts {
  EC0Parameters ec0;
  EC2Parameters ec2;
  EC3Parameters ec3;
  EC5Parameters ec5;
  EC6Parameters ec6;
  EC9Parameters ec9;
};

// The writer ends a set file with a line end; a file that ends otherwise was cut. The stream's
// position is kept; a stream that cannot be searched is taken as it is.
bool Ends_With_Line_End(std::FILE* stream) {
  const long position = std::ftell(stream);
  if (position < 0 || std::fseek(stream, -1, SEEK_END) != 0) return true;
  const bool line_end = std::fgetc(stream) == '\n';
  std::fseek(stream, position, SEEK_SET);
  return line_end;
}

NADSet germany_set;
int germany_loaded = 0;

}  // namespace

void Default_NAD_Set(NADSet* set) {
  if (!set) return;
  set->flag_number = kStandardSetFlag;
  set->user_set = 0;
  set->variant = 0;
  std::snprintf(set->name, sizeof set->name, "%s", "EC-Standard");
  Default_EC0_Parameters(&set->ec0);
  Default_EC1_Tables(&set->ec1);
  Default_EC2_Parameters(&set->ec2);
  Default_EC3_Parameters(&set->ec3);
  Default_EC5_Parameters(&set->ec5);
  Default_EC6_Parameters(&set->ec6);
  Default_EC9_Parameters(&set->ec9);
}

void Spread_NAD_Variant(NADSet* set) {
  if (!set) return;
  Set_EC1_Variant(&set->ec1, set->variant);
  Set_EC2_Variant(&set->ec2, set->variant);
  Set_EC3_Variant(&set->ec3, set->variant);
  Set_EC5_Variant(&set->ec5, set->variant);
  Set_EC6_Variant(&set->ec6, set->variant);
  Set_EC9_Variant(&set->ec9, set->variant);
}

int Load_NAD_Set(int file_number, const char* name, NADSet* set) {
  if (!set) return 0;
  const std::string path = NAD_Set_File(file_number, name);
  if (path.empty()) return 0;
  std::FILE* stream = Open_Input_File(path.c_str());
  if (!stream) return 0;
  if (!Read_NAD_File(stream, set)) {
    std::fclose(stream);
    return 0;
  }
  set->user_set = file_number > 0 ? 1 : 0;
  Load_EC1_Set(file_number, set->name, &set->ec1);
  Spread_NAD_Variant(set);
  std::fclose(stream);
  return 1;
}

int Read_NAD_File(std::FILE* stream, NADSet* set) {
  if (!stream || !set) return 0;
  int format_version;
  int behind_label = -1;  // set only when the label stood there
  std::fscanf(stream, "NAD/Version%n", &behind_label);
  if (behind_label < 0 || !Read_Int_Field(stream, &format_version)) return 0;
  // A missing or damaged flag number or variant is a read error that leaves the set as it was.
  int flag_number = 0;
  int variant = 0;
  char name[kNADSetNameMax + 1];
  if (!Read_Int_Field(stream, &flag_number)) return 0;
  Read_Set_Name(stream, name);
  if (!Read_Int_Field(stream, &variant)) return 0;
  // The parts go into a copy that replaces the set's parts only when every part found was read
  // whole: a part that ends early or fails leaves the set as a missing file would.
  auto parts = std::make_unique<SetParts>(SetParts{set->ec0, set->ec2, set->ec3, set->ec5,
                                                   set->ec6, set->ec9});
  SetParts& p = *parts;
  bool whole = Ends_With_Line_End(stream);
  if (Find_Keyword_Line("#EC0", stream, nullptr))
    whole = Read_EC0_Parameters(stream, &p.ec0, 1) > 0 && whole;
  if (Find_Keyword_Line("#EC2", stream, nullptr))
    whole = Read_EC2_Parameters(stream, &p.ec2) >= 0 && whole;
  if (Find_Keyword_Line("#EC3", stream, nullptr)) {
    // Both groups belong to the part; a file that ends after the first has lost the second.
    whole = Read_EC3_Parameters(stream, &p.ec3, 1) == 0 && p.ec3.part1.version > 0 &&
            p.ec3.part8.version > 0 && whole;
  }
  if (Find_Keyword_Line("#EC5", stream, nullptr))
    whole = Read_EC5_Parameters(stream, &p.ec5, 1) == 0 && whole;
  if (Find_Keyword_Line("#EC6", stream, nullptr))
    whole = Read_EC6_Parameters(stream, &p.ec6) == 0 && whole;
  if (Find_Keyword_Line("#EC9", stream, nullptr))
    whole = Read_EC9_Parameters(stream, &p.ec9) == 0 && whole;
  if (!whole) return 0;
  set->flag_number = flag_number;
  std::memcpy(set->name, name, sizeof name);
  set->variant = variant;
  set->ec0 = p.ec0;
  set->ec2 = p.ec2;
  set->ec3 = p.ec3;
  set->ec5 = p.ec5;
  set->ec6 = p.ec6;
  set->ec9 = p.ec9;
  return 1;
}

int Write_NAD_File(std::FILE* stream, const NADSet* set) {
  if (!stream || !set) return 0;
  nad_io::PartWriter out(stream);
  if (!out.Put("NAD/Version 1\n\n") ||
      !out.Put(" %d «%s» %d\n"_cp, set->flag_number, set->name, set->variant))
    return out.result();
  struct Part {
    const char* keyword;
    int (*write)(std::FILE*, const NADSet*);
  };
  static constexpr Part kParts[] = {
      {"#EC0", [](std::FILE* f, const NADSet* s) { return Write_EC0_Parameters(f, &s->ec0); }},
      {"#EC2", [](std::FILE* f, const NADSet* s) { return Write_EC2_Parameters(f, &s->ec2); }},
      {"#EC3", [](std::FILE* f, const NADSet* s) { return Write_EC3_Parameters(f, &s->ec3); }},
      {"#EC5", [](std::FILE* f, const NADSet* s) { return Write_EC5_Parameters(f, &s->ec5); }},
      {"#EC6", [](std::FILE* f, const NADSet* s) { return Write_EC6_Parameters(f, &s->ec6); }},
      {"#EC9", [](std::FILE* f, const NADSet* s) { return Write_EC9_Parameters(f, &s->ec9); }},
  };
  int result = 0;
  for (const Part& part : kParts) {
    if (!out.Put("\n\n%s\n", part.keyword)) return out.result();
    result = part.write(stream, set);
    if (result < 0) return result;
  }
  return result;
}

int Save_NAD_File(int file_number, const NADSet* set) {
  const std::string path = User_Set_Path(file_number);
  if (path.empty()) return 0;
  if (!set) return std::remove(On_Disk_Name(path).c_str()) == 0 ? 1 : 0;
  return Write_Set_Replacing(path, set) ? 1 : 0;
}

int Write_Active_NAD_File(const char* identifier) {
  if (!identifier) return 0;
  const NADSet* active = Get_Active_NAD_Set();
  return Write_Set_Replacing(std::string(identifier) + "_EC2.NAD", active) ? 1 : 0;
}

void Copy_EC2_Of_Germany(EC2Parameters* record) {
  if (!record) return;
  if (!germany_loaded) {
    Default_EC2_Parameters(record);
    // A set that cannot be loaded keeps the recommended values, never zeros.
    Default_NAD_Set(&germany_set);
    if (!Load_NAD_Set(0, "Deutschland", &germany_set)) Note_Germany_Copy_Fallback();
    germany_loaded = 1;
  }
  Copy_EC2_Fields(record, &germany_set.ec2);
}

void Discard_Germany_Copy() {
  Free_EC1_Tables(&germany_set.ec1);
  germany_loaded = 0;
}

int Safeguard_Proper_Version() {
  // What is missing is said once a run: the list is built again and again.
  static bool said = false;
  const auto say_once = [](const std::string& line) {
    if (said) return;
    said = true;
    Terminal_Printf(stdout, "%s\n", line.c_str());
  };
  const char* dram = KVXGetEnv("DRAM");
  if (!dram) {
    say_once("Die Umgebungsvariable DRAM (der Ordner der benutzerdefinierten nationalen Anhänge) "
             "ist nicht gesetzt: es stehen nur die mitgelieferten nationalen Anhänge zur "
             "Verfügung."_cp);
    return 0;
  }
  const std::string directory = std::string(dram) + "/NADS";
  if (Is_Directory(directory)) return 1;
  if (Make_Folder(On_Disk_Name(directory).c_str(), 0777) != 0) {
    say_once("Der Ordner "_cp + directory +
             " der benutzerdefinierten nationalen Anhänge kann nicht angelegt werden: "_cp +
             Utf8_To_Cp850(std::strerror(errno)));
    return 0;
  }
  if (!Is_Directory(directory)) {
    say_once("Der Ordner "_cp + directory +
             " der benutzerdefinierten nationalen Anhänge ist nach dem Anlegen nicht zu finden."_cp);
    return 0;
  }
  std::FILE* older = Open_Input_File((std::string(dram) + kOlderFile).c_str());
  if (!older) return 1;
  auto record = std::make_unique<NADSet>();
  int counter = 1;
  char line[kOlderLineLength + 1];
  while (std::fgets(line, sizeof line, older)) {
    if (std::strncmp(line, "#NAD", 4) != 0) continue;
    Default_NAD_Set(record.get());
    Read_Int_Field(older, &record->flag_number);
    Read_Set_Name(older, record->name);
    Read_EC2_Parameters(older, &record->ec2);
    Read_EC3_Parameters(older, &record->ec3, 0);
    Read_EC5_Parameters(older, &record->ec5, 0);
    Read_EC0_Parameters(older, &record->ec0, 0);
    record->variant = 0;
    Save_NAD_File(counter, record.get());
    ++counter;
  }
  std::fclose(older);
  Free_EC1_Tables(&record->ec1);
  return 1;
}
