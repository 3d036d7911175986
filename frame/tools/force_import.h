// Import of internal forces through the environment's internal-force selection tool ("Lastkor").
//
// A sibling program leaves an exchange file of a component; the tool shows it, the user chooses
// internal-force sets, and the tool writes them into "Lastkor.res" in TEMP. This module starts the
// tool on the right exchange file, reads the result into a list of force sets and hands the sets
// out by index (0 for the first set).
//
// The result file is removed before the tool starts, so that only what this run wrote is read; a
// file whose value count per set differs from the components asked for, or whose set count is
// not between 1 and 10000, imports nothing and a message says why.
#pragma once

#include "frame/tools/environment_tools.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

struct ExportObject;

// One imported internal-force set.
struct ForceSet {
  int number = 0;
  float factor = 0;
  std::vector<float> values;
  // The first and second text and the five info texts; an empty or missing text is none.
  std::string texts[7];
  bool has_text[7] = {};
};

// Most force sets one import takes.
inline constexpr int kMaxForceSets = 10000;

// 1 when "Lastkor.exe" lies in the EXEC directory, else 0 (also without EXEC).
int Is_Force_Selection_Tool_Installed();

// Runs the tool on the exchange file with the arguments a to d and, when extra_count is not 0,
// that count and the extra arguments. 1 after the tool ran and closed its window, 0 when it was
// not started.
int Run_Force_Selection_Tool(const char* exchange_file, int a, int b, int c, int d, int extra_count,
                             const char* const* extra);

// Imports the sets chosen in the tool; b is the bit set of the components (bit 0 N, 1 V_y, 2 V_z,
// 3 M_x, 4 M_y, 5 M_z; further bits belong to the tool). With no component record the one of the
// last import (after a question) or a new selection is used. The number of sets, 0 on failure or
// cancel.
int Import_Force_Sets(const ComponentRecord* component, int a, int b, int c, int d);
int Import_Force_Sets(int a, int b, int c, int d);

// The import with n cuts (six values a cut and set); the cut arguments go to the tool. Gives the
// success flag and the number of sets.
std::pair<int, int> Import_BeamCutMultiResults0(const ComponentRecord* component, int a, int b,
                                                int c, int d, int n,
                                                const char* const* cut_arguments);
std::pair<int, int> Import_BeamCutMultiResults0(int a, int b, int c, int d, int n,
                                                const char* const* cut_arguments);

// Read the result file of the tool (as the imports above do after the tool ran): the sets with
// values_asked values each, or the n cuts and their sets. Each frees the sets of an earlier
// import first; results as above.
int Read_Force_Sets_Result(std::FILE* in, int values_asked);
std::pair<int, int> Read_Cut_Results(std::FILE* in, int n);

// Frees all sets and cut objects and clears the state.
void Free_Force_Import();

// Copies the set's values into the array, which holds the values of a set (3 or 6, or 6 per cut
// for an import with cuts); 1, or 0 when the import failed or the index is outside.
int Get_Force_Set_Values(int index, float* values);
int Get_Force_Set_Number(int index);
float Get_Force_Set_Factor(int index);
// The set's texts; null outside or for a text that is none.
const char* Get_Force_Set_First_Text(int index);
const char* Get_Force_Set_Second_Text(int index);
const char* Get_Force_Set_Info_Text(int index, int info);  // info 1 to 5

// A cut's object and its number of sets; null or 0 outside.
const ExportObject* Get_Force_Cut_Object(int cut);
int Get_Force_Cut_Set_Count(int cut);

// The base path of the component of the last import, null without one.
const char* Get_Import_Component_Path();
