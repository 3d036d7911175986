// Scroll views: scrollable rectangles on the current prop sheet into which a page builder adds
// typed items (texts, lines, pictures, check boxes, radio buttons, number and text fields, lists,
// buttons, text boxes). The view keeps the items in the order of adding, grows its content extent
// as they arrive, draws them when the GUI library asks it to paint and reacts to the mouse and the
// keyboard through one edit step (scroll_view_edit.h).
//
// A page is built in a fixed cycle: Clear_Scroll_View, the adders, Layout_Scroll_View, then the
// sheet editor waits; when it reports input in the view's area the owner runs Edit_Scroll_View
// and builds the page again. The scroll position survives the clearing.
//
// Views are addressed by their index 0 to 19. An index outside 0 to 19 or a free slot makes every
// operation do nothing; getters then leave their outputs unchanged (Get_Scroll_View_Background
// gives -1). The caller owns the values that items show and change (ints, doubles, text buffers,
// enable flags, option arrays, images); the view owns the items and its copies of their texts.
// Item coordinates are content pixels; texts are code page 850.
#pragma once

#include <string>
#include <vector>

struct TreeViewImage;
struct TextBoxEditor;

inline constexpr int kScrollViewSlots = 20;
inline constexpr int kFreeScrollView = -1;        // area of a free slot
inline constexpr int kReservedScrollView = 9999;  // area of a reserved slot

// Item kinds.
enum ViewItemKind {
  kViewText = 1,
  kViewLine = 2,
  kViewBitmap = 3,
  kViewDrawingArea = 4,
  kViewPicture = 5,
  kViewRotatedText = 6,
  kViewCheckBox = 7,
  kViewRadioButton = 8,
  kViewTextLink = 9,
  kViewNumberField = 10,
  kViewFilledRectangle = 11,
  kViewHotSpot = 12,
  kViewGroupMark = 13,
  kViewIcon = 14,
  kViewTextField = 15,
  kViewOptionList = 16,
  kViewBitmapList = 17,
  kViewBitmapButton = 18,
  kViewTextBox = 19
};

// One entry of an option list. The list item keeps its own copy of the entries; their texts
// belong to the caller and must live as long as the item.
struct ListOption {
  int colour;
  const char* text;
};

// A one-bit mask picture owned by the caller (mask formats of pxMask).
struct PictureImage {
  int width;
  int height;
  int mask_format;
  const void* bits;
};

// Painter of a drawing area: the screen rectangle and the caller's data.
using ViewDrawingFunction = void (*)(int x1, int y1, int x2, int y2, void* user_data);
// Change callbacks: number fields get the pointer to the caller's double and may correct the
// value in place; check boxes, radio buttons and lists get the new int value.
using ViewNumberCallback = double* (*)(double* value);
using ViewChoiceCallback = void (*)(int value);

struct ViewItem {
  int kind = 0;
  int colour = 0;                       // text, line, fill, mask or key colour; text box: text colour
  int font = 0;                         // without the style bits
  int style = 0;                        // texts: 0 plain, 1 bold, 2 and 3 with a halo
  int x1 = 0, y1 = 0;                   // content coordinates (texts: base line start)
  int x2 = 0, y2 = 0;                   // far corner of rectangle items
  int own_value = 0;                    // radio button, text link, hot spot, bitmap button id, group mark id
  int alt_colour = 0;                   // text link highlight, text box background
  int direction = 0;                    // rotated text: GUI direction code
  int char_width = 0;                   // number and text fields: visible characters; option list: characters
  int max_length = 0;                   // text field and text box: characters the text may hold
  int pixel_width = 0;                  // option list: field width in pixels
  int count = 0;                        // option and bitmap list: entries
  int cell_width = 0, cell_height = 0;  // bitmap list
  int source_row = 0;                   // bitmap button
  int cursor = 0;                       // hot spot and bitmap button: mouse cursor, 0 none
  int tooltip_font = 0, tooltip_colour = 0, tooltip_mode = 0;  // hot spot, kept only
  int frame = 0;                                               // text box frame flag
  int pinned = 0;                                              // bitmap drawn without the scroll offset
  int spare = 0;                                               // bitmap list: the caller's spare int
  int* value = nullptr;   // check box value; target of radio, link, hot spot, button; selection
  int* enable = nullptr;  // enabled while the int is non-zero; none: always enabled
  double* number = nullptr;
  char* buffer = nullptr;  // the caller's text (text field, text box)
  std::string text;        // own copy: text, label, file name, format
  std::string text2;       // disabled text or tooltip
  bool has_text2 = false;
  const ListOption* options = nullptr;  // option list: its own copy of the entries
  std::vector<ListOption> option_copy;
  const PictureImage* picture = nullptr;
  const TreeViewImage* image = nullptr;      // icon; check image "on"
  const TreeViewImage* image_off = nullptr;  // check image "off"
  ViewDrawingFunction draw = nullptr;
  void* user_data = nullptr;
  ViewNumberCallback number_callback = nullptr;
  ViewChoiceCallback choice_callback = nullptr;
  TextBoxEditor* editor = nullptr;
  ViewItem* next = nullptr;
};

struct ScrollViewSlot {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // visible rectangle, sheet coordinates, sliders excluded
  int background = 0;
  int frame = 0;
  int content_width = 0, content_height = 0;
  int scroll_x = 0, scroll_y = 0;
  int area = kFreeScrollView;
  int vertical_slider = 0, horizontal_slider = 0;  // slider handles; 0: none
  bool has_vertical_slider = false, has_horizontal_slider = false;
  int active = 0;
  int key_watch = 0;
  int right_button_watch = 0;
  int* stop_flag = nullptr;
  int end_fields_on_change = 0;
  // Where editing goes on once a change that ended the step was taken (Continue_Scroll_View_Edit):
  // a content point and the kind of the field there (0: any field); and whether the press that
  // goes on there is the program's (the field is edited without dropping typed keys).
  int has_continuation = 0;
  int continue_kind = 0;
  int continue_x = 0, continue_y = 0;
  int continuing = 0;
  int hover_area = 0;
  int hover_x1 = 0, hover_y1 = 0, hover_x2 = 0, hover_y2 = 0;
  int break_value = 0;
  int* break_target = nullptr;
  int ok_value = 0;
  int* ok_target = nullptr;
  int help_value = 0;
  int* help_target = nullptr;
  ViewItem* first_item = nullptr;
  ViewItem* last_item = nullptr;
};

// The slot of a view in use (reserved or with an area), or null.
ScrollViewSlot* Scroll_View_Slot(int view);

// ----- short keys -------------------------------------------------------------------------
// The user settings UseSheetBreakShortKey (Esc), UseSheetOkShortKey (Enter),
// UseSheetHelpShortKey (F1) and UseSheetJumpShortKey, read from KVXGetUserString at the first
// Create_Scroll_View of a run; a value that reads as a non-zero integer switches the key on.
struct ScrollViewShortKeys {
  int use_break = 0;
  int use_ok = 0;
  int use_help = 0;
  int use_jump = 0;
};
// Reads the settings again (the first Create_Scroll_View does it once); gives what was read.
ScrollViewShortKeys Read_Scroll_View_Short_Keys();
ScrollViewShortKeys Scroll_View_Short_Keys();
// Non-zero when any of the four settings is on.
int Any_Scroll_View_Short_Key();

// ----- view life --------------------------------------------------------------------------
// Takes the first free slot and creates its area (x2 17 pixels smaller with a vertical slider,
// y2 with a horizontal one). Gives the index, or -1 (with a line on standard output) when all
// 20 slots are taken.
int Create_Scroll_View(int x1, int y1, int x2, int y2, int horizontal_slider, int vertical_slider);
// Takes the first free slot without an area (inactive); gives the index or -1.
int Reserve_Scroll_View();
void Open_Reserved_Scroll_View(int view, int x1, int y1, int x2, int y2, int horizontal_slider,
                               int vertical_slider);
void Clear_Scroll_View(int view);
void Delete_Scroll_View(int view);
void Delete_All_Scroll_Views();
void Reshape_Scroll_View(int view, int x1, int y1, int x2, int y2);
void Set_Scroll_View_Activity(int view, int state);
void Set_Scroll_View_Background(int view, int colour);
int Get_Scroll_View_Background(int view);
void Set_Scroll_View_Frame(int view, int flag);
void Set_View_Key_Watch(int view, int flag);
void Set_View_Right_Button_Watch(int view, int flag);
void Set_View_Stop_Flag(int view, int* flag);
// With the flag set, a field whose value was changed and committed (by Enter, Tab or leaving it)
// ends the edit step at once instead of moving on to the next field, so that the caller sees the
// change and can act on it (a page that checks and calculates anew); where the key went on,
// the step leaves the next field for Continue_Scroll_View_Edit (scroll_view_edit.h).
void Set_View_End_Fields_On_Change(int view, int flag);
void Set_View_Hover_Area(int view, int x1, int y1, int x2, int y2);
void Set_View_Break_Key_Target(int view, int value, int* target);
void Set_View_Ok_Key_Target(int view, int value, int* target);
void Set_View_Help_Key_Target(int view, int value, int* target);

// ----- items ------------------------------------------------------------------------------
// Font codes of texts may carry the style bits 0x10000 (bold), 0x20000 and 0x40000 (halo, plain
// texts only). Alignment 1 puts a text's right end at x.
void Add_View_Text(int view, int x, int y, const char* text, int font, int colour, int alignment);
void Add_View_Line(int view, int x1, int y1, int x2, int y2, int colour);
void Add_View_Bitmap(int view, const char* file, int x1, int y1, int x2, int y2, int key_colour);
void Add_View_Drawing_Area(int view, int x1, int y1, int x2, int y2, void* user_data,
                           ViewDrawingFunction function);
void Add_View_Picture(int view, int x, int y, const PictureImage* picture, int colour);
// Angle 90, 180 or 270 degrees; any other angle writes horizontally.
void Add_View_Rotated_Text(int view, int x, int y, const char* text, int font, int colour, int angle);
void Add_View_Check_Box(int view, int x, int y, const char* label, int font, int colour, int* value,
                        int* enable);
void Add_View_Radio_Button(int view, int x, int y, const char* label, int font, int colour, int own_value,
                           int* target, int* enable);
void Add_View_Text_Link(int view, int x, int y, const char* text, int font, int colour, int alignment,
                        int highlight_colour, int value, int* target);
void Add_View_Number_Field(int view, int x, int y, double* value, const char* format, int font, int colour,
                           int* enable);
// A rectangle filled with the colour; Add_View_Frame is its second name.
void Add_View_Filled_Rectangle(int view, int x1, int y1, int x2, int y2, int colour);
void Add_View_Frame(int view, int x1, int y1, int x2, int y2, int colour);
void Add_View_Hot_Spot(int view, int x1, int y1, int x2, int y2, int value, int* target);
void Mark_View_Items(int view, int id);
void Add_View_Icon(int view, const TreeViewImage* image, int x1, int y1, int x2, int y2, int colour);
// The buffer's length when added (at most 511) is the visible width and the maximum length: an
// empty buffer gives a field that takes no text, so callers pad it with blanks first.
void Add_View_Text_Field(int view, int x, int y, char* buffer, int font, int colour, int* enable);
void Add_View_Option_List(int view, int x, int y, const ListOption* options, int font, int width_in_chars,
                          int count, int* selection, int* enable);
void Add_View_Bitmap_List(int view, int x, int y, const char* file, int cell_width, int cell_height,
                          int count, int spare, int* selection, int* enable);
void Add_View_Bitmap_Button(int view, int x, int y, int width, int height, const char* file, int source_row,
                            int key_colour, int cursor, const char* tooltip, int id, int* target,
                            int* enable);
// The buffer holds at least maximum length + 1 bytes, zero behind the text; by convention the
// text ends with a newline (Copy_Text_N makes such a buffer).
void Add_View_Text_Box(int view, int x1, int y1, int x2, int y2, char* buffer, int max_length,
                       int text_colour, int background_colour, int frame, int* enable);

// Modifiers of the item added last; nothing when it is of another kind.
void Pin_View_Bitmap(int view);
void Set_Check_Images(int view, const TreeViewImage* image_on, const TreeViewImage* image_off);
void Set_Hot_Spot_Cursor(int view, int cursor);
void Set_Hot_Spot_Tooltip(int view, const char* text, int font, int colour, int mode);
void Limit_Text_Field_Length(int view, int n);
void Set_Field_Disabled_Text(int view, const char* text);
void Set_Item_Change_Callback(int view, ViewNumberCallback callback);  // number fields
void Set_Item_Change_Callback(int view, ViewChoiceCallback callback);  // kinds 7, 8, 16, 17
void Set_Text_Box_Font(int view, int font);
void Delete_View_Items_From_Mark(int view, int id);

// ----- layout and scrolling ---------------------------------------------------------------
void Layout_Scroll_View(int view);
void Get_Scroll_View_Position(int view, int* x, int* y);
void Save_Scroll_View_Position(int view);
void Get_Scroll_View_Origin(int view, int* x, int* y);
void Get_Scroll_View_Size(int view, int* w, int* h);
void Get_Scroll_View_Extent(int view, int* w, int* h);
// A negative fraction leaves its axis; applied by the next layout.
void Set_Scroll_Fraction(int view, double fx, double fy);
void Get_Scroll_Fraction(int view, double* fx, double* fy);
void Scroll_View_By(int view, int* dx, int* dy);
void Scroll_View_To_Area(int view, int x1, int y1, int x2, int y2);
// Width in pixels of the first n characters in the current font.
int Text_Prefix_Width(const char* text, int n);
