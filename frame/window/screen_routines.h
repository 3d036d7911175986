// Small screen and text routines of the frame: a saved and cleared screen area, a zooming
// rectangle, a pick test for lines, progress bars, a deadline timer and an hourglass animation,
// a modal picture box, conversions between code page 1252 and code page 850, HTML entities and
// the check of file names.
//
// The texts the conversions give are static buffers of their own, valid until the next call of
// the same conversion.
#pragma once

// 1 for a value of 0 or more, else -1.
int Sign_Of(double value);

// Saves the area and fills it with the environment's background colour; the stand-in's
// Restore_Screen_Area (graphics.h) puts it back.
void Clear_Screen_Area(int x1, int y1, int x2, int y2);

// Steps and delay (ms) of the zooming rectangle; a negative number of steps gives 10 and 15 ms.
void Set_Zoom_Animation(int steps, int delay);
// Draws a rectangle moving from the first rectangle to the second (exclusive-or, nothing stays).
void Zoom_Rectangle(int fx1, int fy1, int fx2, int fy2, int tx1, int ty1, int tx2, int ty2);

void Set_Pick_Tolerance(int pixels);
int Get_Pick_Tolerance();
// 1 when the point lies within the pick tolerance of the segment; 0 for a segment of length 0.
int Is_Near_Segment(int x1, int y1, int x2, int y2, int px, int py);

// Replace every blank by "?" or every "?" by a blank, in place; give the length.
int Blanks_To_Question_Marks(char* text);
int Question_Marks_To_Blanks(char* text);

// Six progress bars: the slot 0 to 5, or -1 when all are in use.
int Create_Progress_Bar(int x, int y, int length, int framed);
// Redraws the bar for the fraction (held within 0 and 1).
void Set_Progress(int slot, double fraction);
// A wait of that many seconds after each change of the bar.
void Set_Progress_Delay(int slot, double seconds);
void Remove_Progress_Bar(int slot);

// Deadline = now + seconds; Deadline_Passed gives 1 once it has passed.
void Set_Deadline(double seconds);
int Deadline_Passed();

// An hourglass of "animsandclock.bmp" at (x, y) on the background colour, stepped by the
// caller's loop (a new frame every 0.05 s).
void Start_Hourglass(int x, int y, int background);
void Step_Hourglass();

// A modal box with the picture file and one button.
void Show_Picture_Box(const char* title, const char* picture, int width, int height);

// Copies (at most 511 characters) with the German umlauts and ß converted.
const char* To_Codepage_850(const char* text);
const char* To_Codepage_1252(const char* text);
// Copy of a code page 850 text with the umlauts and ß as HTML entities; stops once more than 503
// characters are written.
const char* To_Html_Entities(const char* text);
// 1 when the name may be used as a file name, else 0 (with a message when the flag is set).
int Check_File_Name(const char* name, int message);
// Copy with every apostrophe replaced by the byte 180.
const char* Apostrophes_To_Accents(const char* text);
