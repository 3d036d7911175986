// The dialog "Ausdrucksteuerung" on the print options of the position.
#pragma once

struct PrintOptions;

// Edits the options in place (both buttons keep what was changed); gives 0.
int Print_Options_Dialog(PrintOptions* options);

// The preface wrapped for the dialog: a line of more than 110 characters before its line break
// gets the last blank of its first 110 characters replaced by a line break, repeatedly; a line
// without such a blank stays as it is. Gives the number of line breaks.
int Wrap_Preface_Lines(char* preface);
