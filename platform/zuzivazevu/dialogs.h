// Dialogs of the GUI and environment library: help, menus, the special character chooser and
// the file chooser. Texts are code page 850.
#pragma once

// Help: no help files exist; a topic is shown as a box with its name.
void Init_Helpview(const char* path, const char* help_file);
void Helpview(const char* topic);
