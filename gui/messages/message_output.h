// Message output of the dialog kit: printf-style messages delivered by the message mode in force.
#pragma once

// Formats at most 500 characters and hands the text on as the message mode says (a message box
// at start). Gives 0 and shows nothing while messages are switched off.
int Output_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
