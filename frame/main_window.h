// The main window with its registers, button bar and main loop.
#pragma once

// Opens the main window for the position and runs the main loop; gives the exit code.
int Run_Main_Window();
