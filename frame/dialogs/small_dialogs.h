// Small dialogs of the program frame: the end question, the general question box whose text a
// caller paints and the export-information file of a position; with them the page controls
// (gui/page_controls/) and the clamps of number fields (base/widgets/) that their callers use.
#pragma once

#include <cstdio>

#include "base/widgets/field_callbacks.h"
#include "gui/page_controls/page_controls.h"

// "BEARBEITUNG BEENDEN": 1 "speichern und beenden", 0 "beenden ohne zu speichern", -1 cancelled
// (application 166 also 2 "speichern ohne zu rechnen").
int End_Editing_Dialog();

// Paints the text of a question box into the view from (x, *y) on; *y comes back below it.
using MessageDialogPainter = void (*)(int view, int x, int* y, const int* data);
// Mode < 0: "Info" with the break button only; 0 and 1: "Nachfrage" with break and OK (the mouse
// on OK for 1); others: "Nachfrage" with the break button only. True for OK.
bool Message_Dialog(int mode, int width, int height, const char* help_topic, const int* data,
                    MessageDialogPainter painter);

// The tooltip of the import button.
const char* Import_Button_Tooltip();

// The export-information file of the position (file prefix + ".EXP"), opened for reading or for
// appending; with the delete switch it is removed and null given.
std::FILE* Open_Export_Info_File(int remove_it, int for_reading);
// The number of its non-empty lines, 0 without the file.
int Count_Export_Info_Lines();
// Adds its lines under a heading to the view; *y comes back below them.
void Add_Export_Info_Text(int view, int x, int* y);
