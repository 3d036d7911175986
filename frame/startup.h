// Start-up and command line of the details program.
#pragma once

// Runs the program for one position as the environment starts it:
//   details Bauteilkennung Icon-Id File-Id Pos-Id [-refresh]
// Gives the exit code (0 after the usage line, see the README for the others).
int Run_Program(int argc, char** argv);
