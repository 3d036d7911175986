// Dialogs of the GUI and environment library: help, menus, the special character chooser and
// the file chooser. Texts are code page 850.
#pragma once

// Help: no help files exist; a topic is shown as a box with its name.
void Init_Helpview(const char* path, const char* help_file);
void Helpview(const char* topic);

// A menu shown at the mouse: entries one below the other, `width` characters wide; an entry
// with a submenu opens it beside itself. Choosing an enabled entry runs its handler.
struct Menue;
struct MenueEntry {
  const char* text;
  const char* hint;     // kept for the callers; not shown
  int enabled;          // 0 shows the entry greyed and it cannot be chosen
  void (*handler)();    // run when the entry is chosen; may be NULL
  Menue* submenu;       // or NULL
};
struct Menue {
  int width;            // in characters
  int flags;            // kept for the callers
  int count;
  MenueEntry* entries;
};
// Gives the number (from 1) of the entry chosen in this menu (a submenu's choice counts for the
// entry that holds it), 0 when the menu was left without a choice.
int Menue_Manager(Menue* menu);

// The special characters of code page 850 in a box at the mouse; gives the character's byte or
// -1 when the box was left without one. Headless: the script's next choice (one character).
int Get_UserSelected_SpecialCharacter();

// The file chooser. Flags: 0x4 (as in 8196) a name to write (it need not exist), 0x1 (as in
// 4105) a file to read (it must exist). The start directory is where the chooser opens; one that
// does not exist here (such as "C:\") means the user's home directory. Filters are pairs of
// description and pattern ("*.*", "*.txt"), ended by an empty description.
struct KVXFileNameEx {
  int flags;
  const char* title;
  char start_directory[261];
  const char* const* filters;
};
// The chosen name (code page 850, a full path) into name (size bytes); 1 when a name was chosen,
// 0 when the chooser was left without one. Headless: the script's next choice, "none" for none.
int KVXGetFileNameEx(KVXFileNameEx* request, char* name, int size);
