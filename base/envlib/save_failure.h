// The report of a file that could not be saved (the old file stays as it was): the print list,
// the drawing file, the result file.
#pragma once

// In -refresh one line on standard error: the text, the file and the reason; otherwise a box
// "Fehler beim Speichern" with the text, the file and the reason. The text and the path are code
// page 850 (the text without a closing mark), the reason an errno value.
void Report_Failed_Save(const char* text, const char* path, int reason);
