#include "frame/tools/force_import.h"

#include "codepage/codepage.h"
#include "base/envlib/bounded_int.h"
#include "base/envlib/export_object.h"
#include "base/envlib/text_stream.h"
#include "frame/tools/tool_start.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/input_files.h"
#include "platform/zuzivazevu/message_box.h"
#include "platform/zuzivazevu/terminal_text.h"

#include <unistd.h>

#include <bit>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int kMaxCuts = 10;

const ToolStart kForceSelection = {"KVX - Schnittgrößenauswahl"_cp,
                                   "Das KVX-Werkzeug zur Auswahl von Schnittgrößen-"_cp,
                                   "/Lastkor.exe", "Bitte wählen Sie Schnittgrößen aus"_cp, -110};

struct ImportState {
  std::vector<ForceSet> sets;
  int values_per_set = 0;
  int success = 0;
  ExportObject* cuts[kMaxCuts] = {};
  int cut_sets[kMaxCuts] = {};
  int cut_count = 0;
  bool has_component = false;
  ComponentRecord component;
};

ImportState state;

const ForceSet* Set_At(int index) {
  if (index < 0 || index >= static_cast<int>(state.sets.size())) return nullptr;
  return &state.sets[static_cast<std::size_t>(index)];
}

const char* Text_Of(int index, int slot) {
  const ForceSet* set = Set_At(index);
  if (set == nullptr || !set->has_text[slot]) return nullptr;
  return set->texts[slot].c_str();
}

// Reads one «text» into the set's slot; false when no text stands there.
bool Read_Text(std::FILE* in, ForceSet& set, int slot) {
  char buffer[kLongGuillemetTextMax + 1];
  const int length = Read_Long_Guillemet_String(in, buffer);
  if (length < 0) return false;
  set.has_text[slot] = length > 0;
  set.texts[slot] =
      length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : std::string();
  return true;
}

// Reads the sets (values, number and factor, two texts); false when one of them is incomplete.
bool Read_Sets(std::FILE* in, int sets, int values) {
  state.sets.resize(static_cast<std::size_t>(sets));
  for (ForceSet& set : state.sets) {
    set.values.resize(static_cast<std::size_t>(values));
    for (float& v : set.values)
      if (std::fscanf(in, "%f", &v) != 1) return false;
    if (!Read_Fields(in, &set.number, &set.factor)) return false;
    if (!Read_Text(in, set, 0) || !Read_Text(in, set, 1)) return false;
  }
  return true;
}

// False (with the message why) for counts that the program does not take.
bool Counts_Acceptable(int sets, int values, int values_asked) {
  if (values != values_asked) {
    PrintMessage("%s %d %s %d.\n%s", "Die Schnittgrößendatei enthält je Satz"_cp, values,
                 "Werte, angefordert waren"_cp, values_asked, "Es wurde nichts importiert."_cp);
    return false;
  }
  if (sets <= 0 || sets > kMaxForceSets) {
    PrintMessage("%s %d %s %d).\n%s", "Die Schnittgrößendatei enthält"_cp, sets,
                 "Sätze (zulässig sind 1 bis"_cp, kMaxForceSets, "Es wurde nichts importiert."_cp);
    return false;
  }
  return true;
}

// Chooses the component, runs the tool on its exchange file (extracted from its archive when it
// lies in one) and opens the result file that the tool wrote; null when nothing is to be read.
std::FILE* Run_Tool_For_Component(const ComponentRecord* component, int a, int b, int c, int d,
                                  int extra_count, const char* const* extra) {
  Free_Force_Import();
  const char* temp = KVXGetEnv("TEMP");
  if (temp == nullptr) return nullptr;

  if (component != nullptr) {
    state.component = *component;
    state.has_component = true;
  } else {
    bool same = false;
    if (state.has_component) {
      Init_Message();
      Fill_Message("Gleiches Bauteil");
      const std::string name = std::string("(") + state.component.name + ")";
      Fill_Message(name.c_str());
      Fill_Message("wie zuvor?");
      same = Answer_is_Yes(1) != 0;
    }
    if (!same) {
      const ComponentRecord* chosen = Select_Component(3);
      if (chosen == nullptr) return nullptr;
      state.component = *chosen;
      state.has_component = true;
    }
  }

  const std::string result_file = std::string(temp) + "/Lastkor.res";
  // A result of an earlier run is never taken for this one, nor a file someone else put there.
  if (!Clear_Result_For_Tool(result_file)) return nullptr;
  int ran = 0;
  if (state.component.archive_flag != 0) {
    // The exchange file comes out of the archive into TEMP: the tool gets it only when this run
    // extracted it there.
    const std::string exchange = std::string(temp) + "/AAAA.EX2";
    if (!Clear_Result_For_Tool(exchange)) return nullptr;
    if (Extract_From_Archive(state.component.archive_path, "AAAA.EX2", temp) != 0) return nullptr;
    std::FILE* extracted = Open_Result_Of_Tool(exchange);
    if (extracted == nullptr) return nullptr;
    std::fclose(extracted);
    ran = Run_Force_Selection_Tool(exchange.c_str(), a, b, c, d, extra_count, extra);
    Clear_Tool_Result(exchange.c_str());
  } else {
    const std::string exchange = std::string(state.component.base_path) + ".EX2";
    ran = Run_Force_Selection_Tool(exchange.c_str(), a, b, c, d, extra_count, extra);
  }
  if (!ran) return nullptr;
  return Open_Result_Of_Tool(result_file);
}

}  // namespace

int Is_Force_Selection_Tool_Installed() {
  const std::string program = Environment_File("EXEC", "/Lastkor.exe");
  if (program.empty()) return 0;
  return access(On_Disk_Name(program).c_str(), X_OK) == 0 ? 1 : 0;
}

int Run_Force_Selection_Tool(const char* exchange_file, int a, int b, int c, int d, int extra_count,
                             const char* const* extra) {
  std::vector<std::string> arguments = {exchange_file ? exchange_file : "", std::to_string(a),
                                        std::to_string(b), std::to_string(c), std::to_string(d)};
  if (extra_count != 0) {
    arguments.push_back(std::to_string(extra_count));
    for (int i = 0; extra != nullptr && i < extra_count; ++i)
      arguments.emplace_back(extra[i] ? extra[i] : "");
  }
  return Run_Tool_With_Wait_Box(kForceSelection, arguments);
}

int Read_Force_Sets_Result(std::FILE* in, int values_asked) {
  Free_Force_Import();
  int version = 0, sets = 0, values = 0;
  int behind_label = -1;  // set only when the label " V:" stood there
  std::fscanf(in, " V:%n", &behind_label);
  const bool head = behind_label >= 0 && Read_Int_Field(in, &version) &&
                    Read_Fields(in, &sets, &values) && sets > 0 && values > 0;
  if (!head || !Counts_Acceptable(sets, values, values_asked)) return 0;
  state.values_per_set = values;
  if (!Read_Sets(in, sets, values)) {
    Free_Force_Import();
    return 0;
  }
  state.success = 1;

  // The optional info block: the set count again, then five texts a set.
  int info_sets = 0;
  char word[8] = {};
  if (Read_Int_Field(in, &info_sets) && std::fscanf(in, " %7s", word) == 1 && info_sets == sets &&
      std::strcmp(word, "Info") == 0) {
    bool ok = true;
    for (ForceSet& set : state.sets)
      for (int k = 2; ok && k < 7; ++k) ok = Read_Text(in, set, k);
  }
  return sets;
}

int Import_Force_Sets(const ComponentRecord* component, int a, int b, int c, int d) {
  std::FILE* in = Run_Tool_For_Component(component, a, b, c, d, 0, nullptr);
  if (in == nullptr) return 0;
  const int sets = Read_Force_Sets_Result(in, std::popcount(static_cast<unsigned>(b) & 63u));
  std::fclose(in);
  return sets;
}

int Import_Force_Sets(int a, int b, int c, int d) { return Import_Force_Sets(nullptr, a, b, c, d); }

std::pair<int, int> Read_Cut_Results(std::FILE* in, int n) {
  if (n <= 0 || n > kMaxCuts) return {0, 0};
  Free_Force_Import();
  auto fail = [&]() {
    Free_Force_Import();
    return std::pair<int, int>{0, 0};
  };
  int cuts = INT_MIN;
  if (!Find_Keyword_Line("MULTICUT", in, &cuts)) return fail();
  if (cuts == INT_MIN && !Read_Int_Field(in, &cuts)) return fail();
  if (cuts != n) return fail();
  for (int i = 0; i < n; ++i) {
    state.cuts[i] = Read_Export_Object(in);
    if (state.cuts[i] == nullptr) return fail();
    state.cut_count = i + 1;
  }
  if (!Find_Keyword_Line("RESULTS", in, nullptr)) return fail();
  long total = 0;
  for (int i = 0; i < n; ++i) {
    if (!Read_Int_Field(in, &state.cut_sets[i]) || state.cut_sets[i] < 0) return fail();
    total += state.cut_sets[i];
  }
  const int sets = total > kMaxForceSets ? kMaxForceSets + 1 : static_cast<int>(total);
  if (!Counts_Acceptable(sets, 6 * n, 6 * n)) return fail();
  state.values_per_set = 6 * n;
  if (!Read_Sets(in, sets, 6 * n)) return fail();
  state.success = 1;
  return {1, sets};
}

std::pair<int, int> Import_BeamCutMultiResults0(const ComponentRecord* component, int a, int b,
                                                int c, int d, int n,
                                                const char* const* cut_arguments) {
  if (n > kMaxCuts) {
    Terminal_Printf(stdout, "Import_BeamCutMultiResults0: n=%d ? to much :-(\n", n);
    return {0, 0};
  }
  if (n <= 0) return {0, 0};
  std::FILE* in = Run_Tool_For_Component(component, a, b, c, d, n, cut_arguments);
  if (in == nullptr) return {0, 0};
  const std::pair<int, int> result = Read_Cut_Results(in, n);
  std::fclose(in);
  return result;
}

std::pair<int, int> Import_BeamCutMultiResults0(int a, int b, int c, int d, int n,
                                                const char* const* cut_arguments) {
  return Import_BeamCutMultiResults0(nullptr, a, b, c, d, n, cut_arguments);
}

void Free_Force_Import() {
  state.sets.clear();
  state.sets.shrink_to_fit();
  for (int i = 0; i < kMaxCuts; ++i) {
    if (state.cuts[i] != nullptr) Delete_Export_Object(state.cuts[i]);
    state.cuts[i] = nullptr;
    state.cut_sets[i] = 0;
  }
  state.cut_count = 0;
  state.values_per_set = 0;
  state.success = 0;
}

int Get_Force_Set_Values(int index, float* values) {
  const ForceSet* set = Set_At(index);
  if (!state.success || set == nullptr || values == nullptr) return 0;
  for (std::size_t i = 0; i < set->values.size(); ++i) values[i] = set->values[i];
  return 1;
}

int Get_Force_Set_Number(int index) {
  const ForceSet* set = Set_At(index);
  return set ? set->number : 0;
}

float Get_Force_Set_Factor(int index) {
  const ForceSet* set = Set_At(index);
  return set ? set->factor : 0.0f;
}

const char* Get_Force_Set_First_Text(int index) { return Text_Of(index, 0); }
const char* Get_Force_Set_Second_Text(int index) { return Text_Of(index, 1); }

const char* Get_Force_Set_Info_Text(int index, int info) {
  if (info < 1 || info > 5) return nullptr;
  return Text_Of(index, info + 1);
}

const ExportObject* Get_Force_Cut_Object(int cut) {
  if (cut < 0 || cut >= state.cut_count) return nullptr;
  return state.cuts[cut];
}

int Get_Force_Cut_Set_Count(int cut) {
  if (cut < 0 || cut >= state.cut_count) return 0;
  return state.cut_sets[cut];
}

const char* Get_Import_Component_Path() {
  return state.has_component ? state.component.base_path : nullptr;
}
