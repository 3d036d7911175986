// Prop sheets of the GUI and environment library: a rectangle of the screen with registers
// (tab rows), escape areas, scrollable areas with sliders, buttons and number fields; the sheet
// editor waits for the user and gives the id of the element that was used.
//
// Coordinates are screen pixels. Sheets form a stack: the last defined sheet is the current one,
// and undefining it puts back the screen under it. Element handles are numbers from 0 within
// their sheet (register members count 1, 2, 3 ... of their own); -1 stands for "none".
//
// What Edit_Prop_Sheet gives:
//   - a register member's id when the member's tab is clicked (the member becomes selected);
//   - an escape area's id when the left button is pressed in it, and also for every mouse move
//     in it (and for a key while the mouse is in it) once Set_Escape_Area_to_MouseMoveEvent is on;
//   - a button's id when the left button is released on it;
//   - a number field's id after the field was edited in place (LAST_SHEET_EDIT_KEY holds the
//     key that ended the edit);
//   - the click-outside id for a click outside the sheet, the OK id for Enter and the break id
//     for Esc, where they are set;
//   - -1 when no input can come any more (the end of a headless script).
// The wheel and the sliders scroll the areas without returning.
#pragma once

#include <string>

struct ButtonPicture {
  int width;
  int height;
  int bytes_per_row;     // 0 for a picture without bits
  unsigned char* bits;   // rows of bytes, one bit a pixel, the leftmost pixel in the high bit
};

// The faces of the OK, break and help buttons.
extern ButtonPicture* SYMBOLIC_OK_RASTER;
extern ButtonPicture* SYMBOLIC_BREAK_RASTER;
extern ButtonPicture* SYMBOLIC_HELP_RASTER;

// Paint callback of a scrollable area: the area's handle, the scroll position and the visible
// screen rectangle (inclusive), and the caller's value given when the area was added.
using ScrollPaintFunction = void (*)(int area, int scroll_x, int scroll_y, int left, int top,
                                     int right, int bottom, int user);

// Both start afresh: no sheet, and no screen base (the sheets are kept on the whole screen).
void Init_Prop_Sheets();
void Exit_Prop_Sheets();
void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2);
// Moves a sheet rectangle (keeping its size) into the screen base.
void Check_Prop_Sheet_Frames(int* x1, int* y1, int* x2, int* y2);
void Set_NoFrameFlag_to_Next_PropSheet();

// frame: 1 a framed sheet with a title band of 33 pixels, 0 a plain one (or the no-frame flag);
// the other values are kept as given. Gives the sheet's number.
int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int frame, int movable, const char* title,
                      int element_count, int modal);
void Activate_Prop_Sheet();
void Undefine_Prop_Sheet();
int Edit_Prop_Sheet();
// The two ints stay equal to the sheet's displacement since it was defined.
void Prop_Sheet_Displacement(int* dx, int* dy);
void Inquire_Prop_Sheet_Displacement(int* dx, int* dy);
// The framed box of a sheet, drawn at once (for boxes that are no sheet).
void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2);

// Fixed drawings on the sheet, drawn at once. Text mode 2 draws in black, other modes in the
// current colour. Line style 4 (and others) is an etched line. Area kinds 1 and 2 are a thin
// sunken frame, above 2 a double one; fill non-zero fills it white.
void Draw_Funny_Text_to_PS(int x, int y, const char* text, int font, int mode);
void Draw_Funny_Line_to_PS(int style, int x1, int y1, int x2, int y2);
void Draw_Funny_Area_to_PS(int kind, int x1, int y1, int x2, int y2, int fill);

// A register: the frame (x1, y1)-(x2, y2) with its tab row from y1 to row_bottom; members are
// tabs from x1 to x2 of the row.
int Add_Register_to_PS(int x1, int y1, int x2, int y2, int row_bottom);
int Add_Member_to_Register(int reg, int x1, int x2, int active, int id);
void Set_Selected_Register_Member(int member);
int Selected_Register_Member();

int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int active, int id);
void Set_Escape_Area_to_MouseMoveEvent(int area, int on);
void Set_ClickOutsideEvent_to_PS(int id);
void Set_Windows_OK_Button(int id);
void Set_Windows_Break_Button(int id);

// A scrollable area over (x1, y1)-(x2, y2); step_x, step_y are the scroll steps of the slider
// arrows. Sliders lie outside the area: a vertical one in the 17 pixels right of it, a
// horizontal one in the 17 pixels below it.
int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int active, int flags, int step_x,
                              int step_y, ScrollPaintFunction paint, int user, int frame);
int Add_VSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
int Add_HSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
// Speed: the share of the visible size that one wheel step scrolls (0 for the arrow step).
void Set_VSlider_Speed(int slider, double speed, double acceleration);
void Set_HSlider_Speed(int slider, double speed, double acceleration);
void Inquire_Scrollable_Area_PS(int area, int* scroll_x, int* scroll_y);
// Sets the scroll position, held within 0 and the content size less the visible size.
void Set_Scrollable_Area_PS(int area, int scroll_x, int scroll_y);
void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int m1, int m2, int m3,
                                int m4);
// The size of the content.
void Resize_Origin_of_Scrollable_Area_PS(int area, int width, int height);
void Set_Scrollable_Area_PS_Frameflag(int area, int flag);

// Activity of an element: 1 active, 0 inactive (shown, not reacting), -1 disabled (greyed).
// Setting 1 on a scrollable area paints it.
void Change_Activity_PS(int handle, int state);
int ActivState_of_Button_PS(int handle);

// Buttons: a text or a picture face (picture NULL and text NULL: an empty face of 20 x 20).
int Add_Single_Button_to_PS(int x, int y, int active, int id, const char* text,
                            const ButtonPicture* picture, int flags);
int Add_Help_to_PS(int x, int y, int active, int a, int b, const char* topic);
void Set_Comment_to_Button_PS(int button, const char* comment);
void Change_Action_State_PS(int button, int state);
void Reset_Button_Frame(int button);
void Snap_Colored_Layout_of_Single_Button(int button);
void Move_Mouse_Cursor_to_Button_of_PS(int button, int dx, int dy);

// A number field of width characters bound to the caller's double.
int Add_Float_to_PS(int x, int y, int width, const char* format, int active, int id, double* value);
void Add_SingleStep_to_Float(int field, double minimum, double step, double maximum);

// An option field of width characters showing the entry *selection (0-based) of its list; a
// click shows the entries as a menu, and a choice sets *selection and returns the field's id.
int Add_Option_Field_to_PS(int x, int y, int width, int active, int id, int* selection);
// Appends an entry in the colour to the option field's list; gives the number of entries, -1
// for a handle that is no option field.
int Fill_Stringlist_of_PS(int field, const char* text, int colour);
void Set_Prop_Sheet_Edit_Float_Auto_Mode();

// Functions called while the sheet editor waits (about every 100 ms).
void Set_CallSometimesFunc_to_PS(void (*function)());
void Define_Call_Allways_Function(void (*function)());
void Activate_Call_Allways_Function(int on);

// Edit in place; the box's top left corner at (x, y), the text's base line at y + 14. Non-zero
// when the user left with Enter or Tab (on to the next field); zero for Esc (the value stays as
// it was), Shift+Tab, Up, Down (a table moves on by rows) or a click elsewhere. The key that
// ended the edit is left in LAST_SHEET_EDIT_KEY. A number left as it was shown keeps its value.
// A text that is no finite number (a decimal point or one comma for it, no thousands separator,
// not empty) does not leave the box: it stays open with the text, framed red, and a line below
// says why, until the text is mended or Esc restores the old value. A number that the installed
// judge refuses (Set_Typed_Number_Judge) stays in the box the same way, with the judge's reason.
int Short_Edit_Float(int x, int y, const char* format, double* value);
// The judge of a number typed into a field: the field's value and the number typed give the
// reason (code page 850, one line) why the number cannot be taken, or the empty text to take it.
// Short_Edit_Float asks it for every changed number before it leaves its box. Null (the start):
// every number is taken.
using TypedNumberJudge = std::string (*)(double* field, double typed);
void Set_Typed_Number_Judge(TypedNumberJudge judge);
// The buffer holds length + 1 bytes (the text and its end). A text that ends in blanks (padded to
// its length) is edited without them and padded again to its length when it is stored; a
// character beyond the length is refused with a red frame.
int Short_Edit_Text(int x, int y, char* buffer, int length, int mode);
// The next Short_Edit_Text shows only this many characters and scrolls the text.
void Set_Short_Edit_Text_Scrollmode(int visible);
// In the next Short_Edit_Text typing stops at this many characters (below its length); a longer
// text given is shown and kept whole, it only cannot grow.
void Set_Short_Edit_Text_Typing_Limit(int characters);
