// The environment's profile manager "Sekmat": a window with a family list and a name list over
// the profile database DATA/ProfilData.bin. Started with the arguments "TRANSFER", optionally
// "DEFAULT=<name>" ("~" standing for a blank: the profile preselected) and "FILTER=<family
// letters>" (the families offered). OK writes the chosen name and a line end to TEMP/PROFIL;
// Esc, or closing, writes nothing.
#pragma once

// Runs the window on the open screen. Gives 0 when a name was written, 1 when none was chosen,
// 2 when the database has no profile of the families or the result file cannot be written.
int Run_Profile_Manager_Window(int argc, const char* const* argv);
