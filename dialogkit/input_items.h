// The editable items of the dialog kit's pages (kit_page.h): text fields, radio buttons and check
// boxes (plain or drawn as small bitmaps), bitmap click spots and option lists, among them the
// list of a material grade (grade_lists.h). Each returns the width in pixels it used and most
// record their rectangle and state as the last item's box, for a tooltip added next.
//
// Mode cells (int *mode), read on every build: 1 editable in the page text colour; -1 shown as a
// value, not editable (an option list's entries 40 per cent lighter on the kit's shade); any other
// value grey and not editable. State cells (int *state) are handed to the widget itself as its
// enable flag; 0 draws grey.
//
// The members with x and y as ints use the current page and add nothing (giving 0) without one;
// the bitmap members take the view and cut their double positions to whole pixels.
#pragma once

struct ChoiceList;

// A text field on the buffer (its current length is the field's width and maximum); 13 for an
// empty text, else its width in the field font + 16.
int Add_Text_Input(int x, int y, char* buffer, int spare, int* mode);
// The buffer first rewritten to exactly n characters (cut, or padded with blanks), also without a
// page; n from 0 to 266 (larger counts as 266), the buffer holding n + 1 bytes.
int Add_Padded_Text_Input(int x, int y, char* buffer, int n, int* mode);
// Padded to the larger of visible and maximum, taking at most maximum characters; 8 maximum + 19.
int Add_Fixed_Text_Input(int x, int y, char* buffer, int visible, int maximum, int* mode);
// Bold while chosen and enabled.
int Add_Radio_Choice(int x, int y, const char* label, int value, int* variable, int* state);
// The widest of count labels lying stride bytes apart, in whole characters of 8 pixels, + 33.
int Choice_List_Width(const char* texts, int stride, int count, int font);
// A bitmap with a click spot that stores value into *variable (disabled: the disabled bitmap and
// no spot). Placement: hm 1 right-aligns on x, 4 centres on x; v 2 puts the bottom at y, 4 centres
// on y; otherwise x, y is the top-left corner.
void Add_Bitmap_Hot_Spot(int view, double x, double y, double height, double width, int v, int hm,
                         const char* bitmap, const char* disabled_bitmap, int key_colour, int value,
                         int* variable, int enabled);
// A radio button or check box drawn as a 12 x 12 bitmap at (x, y - 10), the widget's own face
// hidden under it.
void Add_Bitmap_Radio_Button(int view, double x, double y, int value, int* variable, const char* on,
                             const char* off, const char* on_disabled, const char* off_disabled, int* state);
void Add_Bitmap_Check_Box(int view, double x, double y, int* value, const char* on, const char* off,
                          const char* on_disabled, const char* off_disabled, int* state);
// A check box, on the pale sheet colour with a white backing square; bold while ticked.
int Add_Shaded_Check_Box(int x, int y, const char* label, int* value, int* mode);
// An option list of count texts lying stride bytes apart, each in its colour (or by the mode);
// 0 for a count below 1 or a stride below 2. A marked list leaves the page fill colour at the
// shade.
int Add_Choice_List(int x, int y, const char* texts, const int* colours, int stride, int count, int* selection,
                    int* mode);
// The grade list, a selection on a separator moved up to the entry before it.
int Add_Grade_Choice(int x, int y, ChoiceList* list, int* selection, int* mode);
