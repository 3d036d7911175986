// Mouse, keyboard and window events of the GUI and environment library.
//
// Key codes: the code page 850 byte of a character (32 to 255), 13 Enter, 27 Esc, 8 Backspace,
// 9 Tab, 1 to 26 Ctrl+A to Ctrl+Z, and 256 plus the scan code for the other keys: 315 to 324
// F1 to F10, 327 Home, 328 Up, 329 Page Up, 331 Left, 333 Right, 335 End, 336 Down, 337 Page
// Down, 338 Insert, 339 Delete, 271 Shift+Tab, 373 Ctrl+End, 375 Ctrl+Home.
#pragma once

// The mouse as the last event left it; a caller may set the position (the next event reports
// from there).
extern int M_XPOS;
extern int M_YPOS;
extern int M_LEFT;    // non-zero while the left button is held
extern int M_RIGHT;   // non-zero while the right button is held
extern int M_SCROLL;  // wheel steps of the last event, positive away from the user

// The key that ended the last field edit (Short_Edit_*, number fields of a sheet); 0 for none.
extern int LAST_SHEET_EDIT_KEY;

// Mouse event kinds that Get_Mouse_Event gives.
enum {
  MOUSE_EVENT_NONE = 0,
  MOUSE_EVENT_MOVE = 1,
  MOUSE_EVENT_DOWN = 2,
  MOUSE_EVENT_UP = 3,
  MOUSE_EVENT_WHEEL = 4
};

// Waits for the next mouse event and gives its kind; keys meanwhile stay pending.
int Get_Mouse_Event();

// Message masks of GetKVXMessage; the result is the bit of the event that came, 0 when the
// wait time ran out.
enum : unsigned int {
  KVX_MSG_RELEASE = 0x1,        // a button was released
  KVX_MSG_MOVE = 0x2,           // the mouse moved
  KVX_MSG_RIGHT = 0x8,          // right button pressed
  KVX_MSG_LEFT = 0x20,          // left button pressed
  KVX_MSG_WHEEL = 0x4000,       // the wheel turned
  KVX_MSG_KEY = 0x10000,        // a key
  KVX_MSG_WINDOW = 0x80000,     // the window is to close
  KVX_MSG_TIMED = 0x40000000    // return after the wait time when nothing came
};

struct KVXMessage {
  unsigned int type = 0;
  int x = 0, y = 0;
  int key = 0;
  int wait_time = 50;  // milliseconds, for KVX_MSG_TIMED
};

void InitKVXMessage(KVXMessage* message);
// Waits for an event of the mask. Mask 1 alone waits until no button is held any more.
unsigned int GetKVXMessage(unsigned int mask, KVXMessage* message);

// Keys: getkey takes the next key (waiting for it), hitkey gives the pending key without taking
// it (-1 for none), getkeymask gives 1 while the window is asked to close, else 0.
int getkey();
int hitkey();
int getkeymask();
void Flush_Keys();

// Mouse pointer.
void msStCu(int x, int y);          // puts the pointer at a screen point
void msStat(int* x, int* y);        // reads it
void msVisi(int visibility);        // -1 hides, 0 shows
void setMouseCursor(int cursor);    // 0 the arrow; 1 hand, 2 cross, 3 text, 4 wait
int currentMouseCursor();
void Init_Mouse_Position(int x, int y);
void Save_Mouse_Position();
void Restore_Mouse_Position();
void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
// Confines the pointer's moves and the wheel to a box, keeping the last box; a button pressed or
// released outside it is reported where it happened (the pointer of the window cannot be held).
void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
void Push_Mouse_Move_Restriction();  // back to the last

// Window of the program.
void KVXSetFrameTitle(const char* title);
// The callback decides when the user closes the window: 0x8000 lets it close (the program
// ends), 0 keeps it. SIGTERM and SIGINT ask the same; a second one before the answer, or one
// while a question is open, ends the program without asking.
void KVXSetCloseFct(int (*callback)());
// The exit code of the program when it ends without saving: closed, stopped by a signal (0 unless
// set).
void Set_Unsaved_Exit_Code(int code);
int Unsaved_Exit_Code();
void KVXSetMinMaxSize(int min_w, int min_h, int max_w, int max_h);
int KVXSetTimer(int on);

// Clipboard, code page 850 on this side.
int KVXGetClipboardText(char* buffer, int size);
int KVXSetClipboardText(const char* text);
