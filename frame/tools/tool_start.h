// Starting a tool of the environment with a wait box (shared by the tool clients of this folder).
#pragma once

#include <string>
#include <vector>

// What differs between the tools that are started with a wait box.
struct ToolStart {
  const char* window_title;  // code page 850; compared in code page 1252
  const char* busy_line;     // first line of the "already active" message
  const char* program;       // file name in the EXEC directory, with its leading "/"
  const char* wait_text;
  int wait_text_dx;  // the wait text's x from the screen centre
};

// Refuses (with the message) when the tool's window exists, needs EXEC, starts the tool with the
// arguments behind its program path without waiting, and keeps the wait box on the screen while
// the tool's window is open. 1 when the tool was started and has closed its window (or did not
// open one within 3 seconds), 0 when it was not started.
int Run_Tool_With_Wait_Box(const ToolStart& tool, const std::vector<std::string>& arguments);

// "<directory>/<name>" for an environment directory (EXEC, TEMP); empty without the variable.
std::string Environment_File(const char* variable, const char* name);

// Removes a file (code page 850 name); nothing when it does not exist.
void Remove_File_Cp850(const std::string& path);
