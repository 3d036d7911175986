// The annex editor program of the environment: started with the name of a national-annex set,
// it shows the set in the annex editor and, on "bestätigen", leaves the edited set behind as a
// numbered set file, which the selection sheet of the program reads the next time it builds its
// list. A user set is written over its own file; a built-in set is never written over: its edited
// values become a new user set under a new name.
#pragma once

// Runs the editor on the set of the name (UTF-8, as the arguments arrive). Gives 1 when a set was
// saved, 0 otherwise.
int Run_Annex_Program(const char* utf8_name);
