// Start-up and command line of the details program.
#pragma once

// Runs the program for one position as the environment starts it:
//   details Bauteilkennung Icon-Id File-Id Pos-Id [-refresh]
// Exit codes: 0 after the usage line (fewer than four arguments, or a number that is not a
// whole decimal number), without EXEC and without a private data path; 1 for an identifier that
// can name no files (no code page 850 form, or names of the position's files beyond 260
// characters: nothing is read or written) and at the end of a "-refresh" run, also when its
// position file could not be read (then no print list is written); otherwise the result of the
// main window.
int Run_Program(int argc, char** argv);
