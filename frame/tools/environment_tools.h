// Clients of the environment's tools: the component selection, the plan-editing tool, the
// picture viewer and the unpacking of component archives.
//
// The tools are programs in the environment's program directory (EXEC). They are started with an
// argument vector (never a command line), so names with blanks or quotes stay single arguments.
// While a selection or plan tool has its window open, a wait box stands on the screen.
#pragma once

#include <cstdio>

// The result of the last component selection.
struct ComponentRecord {
  int first_number = 0;
  int second_number = 0;
  int archive_flag = 0;  // non-zero: the component lies in an archive
  char name[40] = {};
  char second_text[40] = {};
  char third_text[40] = {};
  char base_path[260] = {};  // the component's files without extension
  char fifth_text[40] = {};
  char sixth_text[40] = {};
  char archive_path[260] = {};
};

// Runs the component selection with the mode; the record of the chosen component, or null when
// the tool did not run, wrote no result or TEMP is unknown. The result file "Kompix.tmp" in TEMP
// is removed before the tool starts and after it was read.
ComponentRecord* Select_Component(int mode);

// Reads a result file of the component selection into the record: the two numbers, the six
// «texts», the archive flag and, when it is set, the archive path. The archive flag and path are
// cleared first; other fields the file lacks keep their values.
void Read_Component_Result(std::FILE* in, ComponentRecord* record);

// Runs the plan-editing tool with one or two argument texts and waits until its window closes;
// 1, or 0 when it was not started.
int Run_Plan_Editor(const char* first, const char* second);
int Run_Plan_Editor_Default(const char* first);
// True when the plan-editing tool is in the environment's program directory.
bool Is_Plan_Editor_Installed();

// Starts the picture viewer with the argument text, or leaves the one started before running.
void Show_Picture_Viewer(const char* argument);

// Extracts one file of an archive into the target directory with "7za" of EXEC; its output goes
// to "7zprot.txt" in TEMP. 0 extracted; 1 archive not readable, 2 target directory not writable,
// 3 no EXEC, 4 no TEMP, 5 extraction failed.
int Extract_From_Archive(const char* archive, const char* file, const char* target_directory);
