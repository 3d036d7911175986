#include "frame/position_file.h"

#include "codepage/codepage.h"
#include "base/envlib/bounded_int.h"
#include "base/envlib/file_names.h"
#include "base/envlib/program_state.h"
#include "base/envlib/stored_record.h"
#include "base/envlib/text_stream.h"
#include "position/plate_buckling_records/buckling_params.h"
#include "position/crane_runway_records/crane_runway.h"
#include "position/crane_runway_records/fatigue_params.h"
#include "position/crane_runway_records/load_intro_params.h"
#include "frame/input_check.h"
#include "frame/load_editor/load_table_editor.h"
#include "frame/new_position.h"
#include "position/load_tables.h"
#include "position/position_record.h"
#include "position/print_options.h"
#include "base/envlib/safe_save.h"
#include "base/envlib/save_failure.h"
#include "frame/startup_state.h"
#include "gui/details_form.h"
#include "nad/sets/active_set.h"
#include "nad/sets/older_list.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/input_files.h"
#include "platform/zuzivazevu/message_box.h"
#include "sections/material_record.h"
#include "sections/profile_record.h"
#include "sections/safety_factors.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

int Position_File_Unreadable = 0;

namespace {

bool Put(std::FILE* stream, int written) { return written >= 0 && std::ferror(stream) == 0; }

int Write_Section_Rows(std::FILE* s, const DetailsPosition* p) {
  if (!Put(s, std::fprintf(s, " %d\n", kDetailsSectionVersion))) return 1;
  if (!Put(s, std::fprintf(s, " %d %d %d %d %d\n", 0, p->result_file, p->crane_runway_flag,
                           p->buckling_object, p->automatic_recalculation))) {
    return 1;
  }
  if (!Put(s, std::fprintf(s, " %d %d %d %d %d %d\n", p->biaxial, 0, 0, 0, 0, 0))) return 1;
  if (Write_Safety_Factors(s, &p->safety_factors) != 0) return 1;
  if (Write_Material(s, &p->material) != 0) return 1;
  if (Write_Crane_Runway(s, &p->crane_runway) != 0) return 1;
  if (Write_Profile(s, &p->girder) != 0) return 1;
  if (Write_Buckling_Params(s, &p->buckling) != 0) return 1;
  if (Write_Fatigue_Params(s, &p->fatigue) != 0) return 1;
  if (Write_Load_Introduction(s, &p->load_introduction) != 0) return 1;
  if (Write_Load_Tables(s, const_cast<DetailsPosition*>(p)) != 0) return 1;
  if (Write_Print_Options(s, &p->print_options) != 0) return 1;
  if (!Put(s, std::fprintf(s, " %d %d\n", p->longitudinal_stiffeners, p->transverse_stiffeners))) {
    return 1;
  }
  for (const StiffenerGroup& g : p->stiffener_groups) {
    if (!Put(s, std::fprintf(s, " %d %lf %lf %d %lf\n", g.count, g.first_distance, g.spacing,
                             g.side, g.further_value))) {
      return 1;
    }
    if (Write_Profile(s, &g.section) != 0) return 1;
  }
  if (Write_Profile(s, &p->transverse_section) != 0) return 1;
  if (!Put(s, std::fprintf(s, " %lf %lf %lf %lf\n", p->transverse_cut_out,
                           p->transverse_weld_flange, p->transverse_weld_web,
                           p->transverse_spacing))) {
    return 1;
  }
  return std::ferror(s) == 0 ? 0 : 1;
}

// The adjustments of files older than the current version.
void Adjust_Older_File(DetailsPosition* p, int v) {
  if (v <= 14) {
    CraneRunway& rail = p->crane_runway;
    const double factor = p->fatigue_kind ? 0.875 : 0.75;
    rail.wear = p->fatigue_kind ? 1 : 2;
    if (rail.rail_kind == kRailFlatBar) rail.height = rail.worn_height / factor;
    if (p->load_introduction_kind) p->crane_runway_flag = 1;
  } else if (v <= 17) {
    if (p->load_introduction_kind) p->crane_runway_flag = 1;
  } else if (v == 18) {
    if (p->load_introduction_kind && p->crane_runway_flag == 0) p->load_introduction.check_sls = 0;
  }
}

int Read_Section_Rows(std::FILE* s, DetailsPosition* p, int v) {
  int reserved = 0;
  if (!Read_Fields(s, &reserved, &p->result_file, &p->crane_runway_flag, &p->buckling_object,
                   &p->automatic_recalculation)) {
    return 1;
  }
  int zeros[5];
  if (!Read_Fields(s, &p->biaxial, &zeros[0], &zeros[1], &zeros[2], &zeros[3], &zeros[4])) {
    return 1;
  }
  if (Read_Safety_Factors(s, &p->safety_factors) != 0) return 1;
  if (Read_Material(s, &p->material) != 0) return 1;
  if (Read_Crane_Runway(s, &p->crane_runway, v) != 0) return 1;
  if (Read_Profile(s, &p->girder) != 0) return 1;
  BucklingOlderParts older{};
  for (int g = 0; g < 3; ++g) {
    StiffenerGroup& group = p->stiffener_groups[g];
    older.groups[g] = {&group.count, &group.first_distance, &group.spacing, &group.section};
  }
  older.longitudinal_stiffeners = &p->longitudinal_stiffeners;
  older.panel_length = &p->transverse_spacing;
  older.transverse_stiffeners = &p->transverse_stiffeners;
  older.transverse_section = &p->transverse_section;
  if (Read_Buckling_Params(s, &p->buckling, v, &older) != 0) return 1;
  if (v > 8 && Read_Fatigue_Params(s, &p->fatigue, v) != 0) return 1;
  if (v > 9 && Read_Load_Introduction(s, &p->load_introduction, v) != 0) return 1;
  if (Read_Load_Tables(s, p) != 0) return 1;
  if (Read_Print_Options(s, &p->print_options) != 0) return 1;
  if (v > 5) {
    if (!Read_Fields(s, &p->longitudinal_stiffeners, &p->transverse_stiffeners)) {
      return 1;
    }
    for (StiffenerGroup& g : p->stiffener_groups) {
      if (!Read_Fields(s, &g.count, &g.first_distance, &g.spacing, &g.side)) {
        return 1;
      }
      if (g.count < 0) return 1;
      if (v > 6 && std::fscanf(s, "%lf", &g.further_value) != 1) return 1;
      if (Read_Profile(s, &g.section) != 0) return 1;
    }
    if (Read_Profile(s, &p->transverse_section) != 0) return 1;
  }
  if (v > 6) {
    if (std::fscanf(s, "%lf%lf", &p->transverse_cut_out, &p->transverse_weld_flange) != 2) {
      return 1;
    }
    if (v > 20 && std::fscanf(s, "%lf", &p->transverse_weld_web) != 1) return 1;
    if (v > 8 && std::fscanf(s, "%lf", &p->transverse_spacing) != 1) return 1;
  }
  Adjust_Older_File(p, v);
  return 0;
}

// The national-annex entry behind the details section: older local values or the annex name.
void Read_Annex_Entry(std::FILE* stream) {
  const long start = std::ftell(stream);
  if (Read_Local_NAD_Set(stream) != 0) {
    Link_Position_NAD(Get_Current_NAD_Entry_Name());
    return;
  }
  if (start >= 0) std::fseek(stream, start, SEEK_SET);
  Read_Position_NAD_Name(stream);
}

void Show_Read_Error(const char* first_line) {
  Init_Message();
  Set_Message_Title("Lesefehler");
  Fill_Message(first_line);
  Fill_Message("Der Datenzustand wird auf");
  Fill_Message("voreingestellte Werte gesetzt!");
  Draw_Message();
}

int Write_Position_Contents(std::FILE* stream, DetailsPosition* p) {
  if (Write_Details_Section(stream, p) != 0) return 1;
  Write_Position_NAD(stream);
  return std::ferror(stream) == 0 ? 0 : 1;
}

// The export file in TEMP; empty without TEMP. Without a detail kind only the directory.
std::string Export_File_Name(const DetailsPosition* p) {
  const char* temp = KVXGetEnv("TEMP");
  if (temp == nullptr || *temp == '\0') return std::string();
  std::string name = temp;
  if (p->buckling_kind) {
    name += "/Z7-VORX4#export.dat";
  } else if (p->load_introduction_kind) {
    name += "/Z7-VORX6#export.dat";
  } else if (p->fatigue_kind) {
    name += "/Z7-VORX4#export.dat";
  }
  return name;
}

// The export lies in TEMP, which others may write: it is read back only as the user's own
// regular file, reached through no link (Open_Tool_Result), as an earlier run of the user wrote
// it. The line behind the position in an export that names the application which wrote it; a
// reader of the position stops before it.
constexpr const char* kExportApplication = "Anwendung";
// The part of a line of the export that the check of its last line looks at.
constexpr std::size_t kMaxExportLine = 256;

int Write_Export_Contents(std::FILE* stream, DetailsPosition* p) {
  if (Write_Position_Contents(stream, p) != 0) return 1;
  std::fprintf(stream, "%s %d\n", kExportApplication, CurOb_Application_Number());
  return std::ferror(stream) == 0 ? 0 : 1;
}

// The application named by the export file's last line, read through the bounded integer
// reader: 0 when the last line is no application line (an export of an older version, or of
// another program of the environment), -1 when it is one that names no application (a number
// beyond its range or not above 0, anything behind it: a damaged export), else the number.
int Export_Application(const std::string& name) {
  std::FILE* file = Open_Tool_Result(name.c_str());
  if (file == nullptr) return 0;
  std::string line, last;
  for (int c; (c = std::fgetc(file)) != EOF;) {
    if (c != '\n') {
      if (line.size() < kMaxExportLine) line.push_back(static_cast<char>(c));
      continue;
    }
    last = line;
    line.clear();
  }
  std::fclose(file);
  if (!line.empty()) last = line;  // a last line without its line end
  const std::size_t word = std::strlen(kExportApplication);
  if (last.compare(0, word, kExportApplication) != 0) return 0;
  int number = 0;
  const bool read = last.size() > word && last[word] == ' ' && last.find_first_of("\r\t") == std::string::npos &&
                    Parse_Int_Field(last.c_str() + word + 1, &number) && number > 0;
  return read ? number : -1;
}

}  // namespace

int Write_Details_Section(std::FILE* stream, DetailsPosition* position) {
  if (stream == nullptr || position == nullptr) return 1;
  Check_Details_Input(position, nullptr, 0, 0);
  return Write_Section_Rows(stream, position);
}

int Read_Details_Section(std::FILE* stream, DetailsPosition* position) {
  if (stream == nullptr || position == nullptr) return 1;
  Forget_Page_Units(position);
  Reset_Details_Position(position);
  int v = 0;
  if (!Read_Int_Field(stream, &v)) return 1;
  if (v < 0) {
    if (!Line_End_Follows(stream)) return 1;
    New_Details_Position(position);
    Check_Details_Input(position, nullptr, 0, 0);
    return 0;
  }
  if (!Check_Record_Version(v, kDetailsSectionVersion, Import_Mode_Flag)) return 1;
  if (Read_Section_Rows(stream, position, v) != 0) return 1;
  // The writer ends the section with its line end: without one the file was cut inside the last
  // number, which would read as another value.
  if (!Line_End_Follows(stream)) return 1;
  Check_Details_Input(position, nullptr, 0, 0);
  return 0;
}

int Read_Position_File() {
  DetailsPosition* p = &Current_Position;
  // The position read replaces the load lists: editors of the lists before have nothing to keep.
  Discard_Load_Table_Editors();
  Forget_Shown_Input_Errors();
  Forget_Page_Units(p);
  Position_File_Unreadable = 0;
  const char* name = Prefixed_Name(Position_File_Name);
  const std::string path = name ? name : "";
  // Only a regular file is read (a device or a FIFO would never end or never begin), and no
  // more of it than a position file can hold; a missing file is a new position.
  std::FILE* file = name ? Open_Input_File(path.c_str()) : nullptr;
  if (file == nullptr) {
    if (name != nullptr && Input_File_Kind(path.c_str()) != InputFileKind::kMissing) {
      // The file is there but cannot be opened: a read error, not a new position.
      if (Refresh_Mode_Flag) return 1;
      Show_Read_Error("Die Eingabedaten können nicht gelesen werden!"_cp);
      New_Details_Position(p);
      Position_File_Unreadable = 1;
    } else {
      Reset_Details_Position(p);
    }
  } else {
    if (Read_Details_Section(file, p) != 0 || Position_NAD_Name_Cut(file)) {
      if (Refresh_Mode_Flag) {
        std::fclose(file);
        return 1;
      }
      Show_Read_Error("Die Eingabedaten können nicht gelesen werden!"_cp);
      New_Details_Position(p);
      Position_File_Unreadable = 1;
    }
    Read_Annex_Entry(file);
    std::fclose(file);
    // The annex the position chose gives its partial factors and rules: without it no list is
    // computed (the values of another annex would be a substitute).
    if (Refresh_Mode_Flag && Unloaded_NAD_File() != nullptr) return 1;
  }
  if (!Refresh_Mode_Flag) Copy_Position_To_Form(p);
  return 0;
}

int Save_Position_File() {
  const char* path = Prefixed_Name(Position_File_Name);
  if (path == nullptr) {
    errno = ENAMETOOLONG;
    return 1;
  }
  const std::string target = On_Disk_Name(path);
  DetailsPosition* p = &Current_Position;
  const auto write = [p](std::FILE* out) { return Write_Position_Contents(out, p); };
  // The file that could not be read is kept beside the new one by a rename, which needs no
  // right to read it; a device or a FIFO holds nothing to keep and is refused by the save.
  const bool keep = Position_File_Unreadable && Input_File_Kind(path) == InputFileKind::kRegular;
  const int result = keep ? Save_File_Keeping_Old(target.c_str(), ".unreadable", write)
                          : Save_File_Safely(target.c_str(), write);
  if (result == 0) Position_File_Unreadable = 0;
  return result;
}

void Export_Position() {
  DetailsPosition* p = &Current_Position;
  Store_Form_In_Position(p);
  const std::string name = Export_File_Name(p);
  if (name.empty()) {
    PrintMessage("%s", "Die Daten können nicht exportiert werden!"_cp);
  } else if (Save_File_Not_Through_Link(On_Disk_Name(name).c_str(), [p](std::FILE* out) {
               return Write_Export_Contents(out, p);
             }) != 0) {
    // The file and why it could not be written.
    const std::string why = File_Failure_Reason(name.c_str(), errno);
    PrintMessage("%s\n%s: %s\n%s", "Fehler bei der Dateiöffnung"_cp, name.c_str(), why.c_str(),
                 "Die Daten können nicht exportiert werden!"_cp);
  } else {
    PrintMessage("%s", "Die Daten wurden erfolgreich exportiert.");
  }
  Copy_Position_To_Form(p);
}

void Import_Position() {
  DetailsPosition* p = &Current_Position;
  Store_Form_In_Position(p);
  const std::string name = Export_File_Name(p);
  // Applications that share the export file's name read each other's position as their own: an
  // export of another application is refused before anything is read.
  const int from = name.empty() ? 0 : Export_Application(name);
  std::FILE* file = name.empty() || (from != 0 && from != CurOb_Application_Number())
                        ? nullptr
                        : Open_Tool_Result(name.c_str());
  if (name.empty()) {
    PrintMessage("%s", "Die Daten können nicht importiert werden!"_cp);
  } else if (from < 0) {
    // Its last line names no application: whose data it holds cannot be told.
    PrintMessage("%s\n%s: %s\n%s", "Die exportierten Daten sind beschädigt:"_cp, name.c_str(),
                 "die letzte Zeile nennt keine Anwendung",
                 "Die Daten können nicht importiert werden!"_cp);
  } else if (from != 0 && from != CurOb_Application_Number()) {
    const std::string text = "Die exportierten Daten stammen aus der Anwendung "_cp + std::to_string(from) +
                             "\nund können hier nicht importiert werden!"_cp;
    PrintMessage("%s", text.c_str());
  } else if (file == nullptr) {
    // The file and why it cannot be read.
    const std::string why = File_Failure_Reason(name.c_str(), errno);
    PrintMessage("%s\n%s: %s\n%s", "Fehler bei der Dateiöffnung"_cp, name.c_str(), why.c_str(),
                 "Die Daten können nicht importiert werden!"_cp);
  } else {
    // The rows of the load tables are in the position now; the import replaces them.
    Discard_Load_Table_Editors();
    Forget_Shown_Input_Errors();
    Import_Mode_Flag = 1;
    if (Read_Details_Section(file, p) != 0 || Position_NAD_Name_Cut(file)) {
      Show_Read_Error("Die Daten können nicht gelesen werden!"_cp);
      New_Details_Position(p);
    } else {
      Copy_Position_To_Form(p);
      Refresh_After_Input();
      Store_Form_In_Position(p);
      PrintMessage("%s", "Die Daten wurden erfolgreich importiert.");
    }
    Read_Annex_Entry(file);
    std::fclose(file);
  }
  Copy_Position_To_Form(p);
}

// The edited load tables go back into the position (their editors stay for the page that shows
// them), then the page units. A position that was not converted into page units (the print list
// written before the window's first read) keeps its values as they are.
void Store_Form_In_Position(DetailsPosition* position) {
  Store_Load_Lists(position);
  if (Position_In_Page_Units(position)) Copy_Form_To_Position(position);
}
