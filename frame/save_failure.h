// The report of a file of the position that could not be saved (the old file stays as it was).
#pragma once

// In -refresh one line on standard error: the text, the file and the reason; otherwise a box
// "Fehler beim Speichern" with the text, the file and the reason. The text is code page 850
// (without a closing mark), the path as the file system takes it, the reason an errno value.
void Report_Failed_Save(const char* text, const char* path, int reason);
