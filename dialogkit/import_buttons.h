// Rows of the load pages: buttons that delete all load collectives, import values from a
// component of another program of the family (through the environment's force-selection tool) or
// from an ASCII file, and open the file explorer. A click stores the button's id into the caller's
// variable; the caller acts on its next pass. Each row goes into the current page (kit_page.h).
#pragma once

// The button at (x, y) and the label behind it; the label's width (-1 without a current view).
int Add_Delete_Loads_Button(int x, int y, const char* tooltip, int id, int* variable, int* state);
// "Lagergrößen importieren aus " (or the caller's text), the product mark and "Programmen ...",
// then the button; the width of the row. Disabled without the force-selection tool.
int Add_Kvx_Import_Button(int x, int y, const char* text, int id, int* variable, int* state);
// "<text> Datei ..." (text "Lastkollektive importieren aus" by default), then the button.
int Add_Ascii_Import_Button(int x, int y, const char* text, int id, int* variable, int* state);
void Add_Explorer_Button(int x, int y, int id, int* variable, int* state);
