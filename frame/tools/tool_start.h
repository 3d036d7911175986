// Starting a tool of the environment with a wait box (shared by the tool clients of this folder).
#pragma once

#include <cstdio>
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

// A result file of a tool in TEMP (code page 850 name), which the program reads back: only one
// this run made is taken (Clear_Tool_Result, Open_Tool_Result of the stand-in). Before the tool
// starts, Clear_Result_For_Tool removes what an earlier run of the user's left there; true when
// the name is free, else false after a box that names the file and why it is not used (a file
// or link of another user, a link on the way to TEMP that is not followed), and the tool is not
// started. Open_Result_Of_Tool opens it after the tool; null when the tool wrote none, or after
// such a box when what stands there is not the user's own regular file.
bool Clear_Result_For_Tool(const std::string& path);
std::FILE* Open_Result_Of_Tool(const std::string& path);
