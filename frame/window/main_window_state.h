// State of the main window that its pages and tests read.
#pragma once

// The register whose page is shown, 1 to 5 (5 has no tab: an empty page).
extern int Current_Register;
// While 1, preview and print ask Confirm_Long_Print_List first; 0 once its question was shown.
extern int Long_List_Hint_Flag;

// The close callback: asks "Aktuelle Bearbeitung abbrechen?"; 0x8000 lets the window close, 0
// keeps it. Nothing is saved.
int Confirm_Close();
// 1 to go on with preview or print, 0 to cancel (asks once per run with more than 10
// combinations, by the detail kind and the print options).
int Confirm_Long_Print_List();
