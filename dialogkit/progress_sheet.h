// Two small displays for long computations. The progress sheet: a prop sheet of up to five rows,
// each with a title, a status text, a count ("%d von %d", or "%d von maximal %d" when the maximum
// is only an upper bound) and a shaded bar; every change redraws it. The wait box: a message box
// "Bitte etwas Geduld" with one line of the caller's text painted under it and the busy animation
// running while it is shown.
//
// Rows are 0 to 4; other row numbers are ignored (Get_Progress_Count gives -1).
#pragma once

struct ProgressRow {
  char title[200];
  int maximum;      // above 0: the row is active
  int upper_bound;  // 1: "%d von maximal %d"
};

struct ProgressRecord {
  char title[100];
  char second_text[100];  // not shown
  int width;              // inner width of the sheet in pixels (-1 after Init_Progress_Record)
  int row_count;          // 0 to 5
  ProgressRow rows[5];
};

void Init_Progress_Record(ProgressRecord* record, int row_count);
// Opens the sheet centred where the last one was left; nothing while the display is off. The rows
// are drawn by the first change or Show_Progress.
void Open_Progress_Sheet(ProgressRecord* record);
void Show_Progress();
void Set_Progress_Text(int row, const char* text);
void Set_Progress_Maximum(int row, int maximum);
void Step_Progress(int row);
void Step_Progress_With_Text(int row, const char* text);
void Set_Progress_Count(int row, int count);
int Get_Progress_Count(int row);
// Count 0 and maximum -1: the row is greyed, without texts.
void Reset_Progress_Row(int row);
void Close_Progress_Sheet();
int Progress_Sheet_Is_Open();
void Progress_Display_On();
void Progress_Display_Off();

// The first call shows the box and starts the animation; every call paints the text line (at most
// 255 characters).
void Show_Wait_Box(const char* text);
// While messages are on.
void Show_Wait_Box_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Only while the box is shown.
void Update_Wait_Box(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Wait_Box_Is_Shown();
// Stops the animation and takes the box away; nothing while none is shown.
void Close_Wait_Box();

// The scroll view of the open progress sheet, -1 for none.
int _Progress_View();
// The next sheet opens at the screen centre again, as the first one does.
void _Forget_Progress_Centre();
