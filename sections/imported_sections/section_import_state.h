// The state of the section import that the section editing reads: the import switch and whether
// the sibling cross-section program is installed with its model window.
#pragma once

// The import switch, 0 at start. Enable_Section_Import (of the section descriptors) switches it
// on together with the engine's multi-part mode.
void Set_Section_Import_Switch(int on);
int Section_Import_Switch();

// 1 when EXEC is set and both the sibling program's executable and its model-window program
// "Lumaform.exe" exist in its directory "Z7-PLAX" below it, else 0.
int Section_Program_Available();
// 0 while the import switch is off (nothing is asked or kept); else Section_Program_Available,
// asked at the first call and kept for the run.
int Section_Program_Available_Cached();
