// Message output of the dialog kit: printf-style messages delivered by the message mode in force.
//
// Message modes:
//   1            standard output, one line (as UTF-8)
//   2            collected in the current message category (dropped while it is not open)
//   3            dropped
//   4            one line of the message window
//   other (0 at start)  a message box of the GUI library (PrintMessage)
// A message may begin with pairs of "^" and a letter (^b bold, ^p plain, ^2 narrow line step);
// they only matter in the message window: standard output and boxes skip them, a category keeps
// them. Texts are code page 850 and cut to 500 characters when formatted.
//
// Showing a message takes no memory from the heap (fixed buffers), so the checked memory layer
// can report "Speicher nicht aussreichend!" through Output_Message.
#pragma once

// Sets the message mode; mode 4 also moves the message window back to its first line.
void Set_Message_Mode(int mode);
// Messages off: no message is output at all until Messages_On.
void Messages_Off();
void Messages_On();
// Non-zero: at the next message, mode 0 or 4 turns into mode 1 for good (modes 2 and 3 stay).
void Set_Message_Stdout_Override(int flag);

// The message in the current mode. Nothing while messages are off or for an empty format.
// The output functions give 0.
int Output_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The message in the given mode; the mode in force before is restored afterwards.
int Output_Message_In_Mode(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The message collected in the current category (mode 2).
int Collect_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The text put into "^bFEHLER: %s!", "^bWARNUNG: %s!" or "^bHINWEIS: %s." (at most 499
// characters) and handled in the current mode.
int Output_Error_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Output_Warning_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Output_Hint_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same in the given mode; a negative mode means the current mode.
int Output_Error_Message_In_Mode(int mode, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
int Output_Warning_Message_In_Mode(int mode, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
int Output_Hint_Message_In_Mode(int mode, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// The ten message categories (indices 0 to 9) that collect mode fills. A category holds its
// title (at most 199 characters) and its lines (each at most 498 characters of a message and a
// line end). A message of more than two characters is not collected again when a line of the
// category already begins with it.
//
// Opens the first free category, empty and without symbol (-1), makes it current and gives its
// index; -1 when all ten are open.
int Open_Message_Category();
// Makes an open category current: 0; 1 for a free category, 2 for an index outside 0 to 9.
int Select_Message_Category(int index);
// Sets the title of an open category: 0; 1 free, 2 index outside 0 to 9.
int Set_Message_Category_Title(int index, const char* title);
// Stores the message-box symbol of a category (nothing for an index outside 0 to 9).
void Set_Message_Category_Symbol(int index, int symbol);
// The number of lines of an open category; 0 for a free one or an index outside 0 to 9.
int Count_Category_Messages(int index);
int Count_Current_Messages();
// Frees a category and its lines; the current category stays as it was.
void Close_Message_Category(int index);

// ----- the message window and the showing of categories (the dialog kit) -------------------

// Mode 4 hands each line to the painter that the dialog kit installs: the window position, the
// font code of the line's prefix codes (4096, plus 0x10000 for ^b, 4096 toggled by ^p) and the
// text behind them, without a final line end. The painter gives non-zero when it drew the line
// (a page of the kit is being built); the next line then comes 16 pixels lower (8 after ^2).
// Without a painter, or when it could not draw, the line is shown in a message box instead, so
// that no report is lost while the mode stays 4.
using MessageLinePainter = int (*)(int x, int y, int font, const char* text);
void Set_Message_Line_Painter(MessageLinePainter painter);
// Where the next line of the message window goes (15, 20 after every reset).
void Set_Message_Window_Position(int x, int y);
void Get_Message_Window_Position(int* x, int* y);

// Read accessors for the show functions of the dialog kit.
int Messages_Are_On();
int Get_Message_Mode();
int Current_Message_Category();
// 1 for an open category 0 to 9, else 0.
int Message_Category_Is_Open(int index);
// The title, "" for a free category or an index outside 0 to 9.
const char* Message_Category_Title(int index);
// The symbol; -1 for an index outside 0 to 9.
int Message_Category_Symbol(int index);
// Line k of an open category with its line end; null beyond the lines.
const char* Message_Category_Line(int index, int k);
// The text behind the leading pairs of "^" and a character.
const char* Skip_Message_Prefix_Codes(const char* text);
