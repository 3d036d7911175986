// The page of the dialog kit being built: the scroll view that receives the items (widget layer,
// base/widgets/scroll_view.h), its font and colours, the box of the item added last, and the
// table that ties the views of open kit dialogs to their place on the screen.
//
// A page builder calls Begin_View_Page with its view, then adds items from left to right; every
// item function returns the width in pixels it used. While no page is being built (current view
// negative) the public item functions add nothing and return 0.
//
// Font codes: 4096 the normal text font, 4098 the small font, 0 the font of fields and buttons;
// the bits 0x70000 are style bits (0x10000 bold, 0x20000 strong shadow, 0x40000 faint shadow),
// counted as 2 pixels of width.
#pragma once

inline constexpr int kKitStyleBits = 0x70000;
inline constexpr int kKitViewAreas = 20;

struct KitPageState {
  int view = -1;
  int font = 4096;
  int text_colour = 0;
  int fill_colour = 0;
  int shade_colour = -1;   // -1: looked up once when first needed
  int on_cell = 1;         // enable cells handed to view items
  int off_cell = 0;
  int area = -1;           // escape area of the current view's sheet
  int origin_x = 0, origin_y = 0;  // -1000, -1000 when the view has no area entry
  int* dx = nullptr;       // displacement cells of the running dialog
  int* dy = nullptr;
  int hover_wanted = 0;    // 1 while at least one view area is registered
};
extern KitPageState Kit_Page;

// The item added last (view pixels) and its state value.
struct LastItemBox {
  int left = 0, top = 0, right = 0, bottom = 0;
  int enabled = 0;
};
extern LastItemBox Last_Item_Box;

struct ViewAreaEntry {
  int area = 0;
  int view = 0;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // screen pixels when the sheet was defined
  int* dx = nullptr;
  int* dy = nullptr;
};
// The open kit dialogs' views, appended and released from the end.
struct ViewAreaTable {
  ViewAreaEntry entries[kKitViewAreas];
  int count = 0;
};
extern ViewAreaTable View_Areas;

// Grey of disabled texts.
int Kit_Grey();
// Width of a text with markup in the page font without its style bits.
int _Kit_Plain_Width(const char* text);
// The shade of marked fields and lists: looked up once (220, 220, 220) and kept.
int _Kit_Shade_Colour();

// Colour and enable cell of an input item by its mode cell: 1 editable in the colour; -1 shown,
// not editable, in the colour (40 per cent lighter with `lighten`); any other value grey and not
// editable.
struct KitFieldLook {
  int colour;
  int* cell;
};
KitFieldLook _Kit_Field_Look(int mode, int colour, bool lighten);

void Begin_View_Page(int view);
int Get_Page_View();
void Set_Page_Font(int font);
int Get_Page_Font();
int Set_Page_Text_Colour(int colour);
int Get_Page_Text_Colour();
void Set_Page_Fill_Colour(int colour);
int Get_Page_Fill_Colour();
int Set_List_Shade_Colour(int colour);

// Width of a text with print-list markup (0xCE and a command) in the font selected now: plain
// parts count, a bold segment ("B") of two or more characters counts, a colour segment ("C")
// counts behind its first blank, other segments (indices, exponents) count nothing.
int Markup_Text_Width(const char* text);
// The kit's width of a label: the markup width in the font without its style bits, plus 2 for
// style bits, plus 3 when the width is above 0.
int Label_Width(const char* text, int font);

// The first entry installs the hover painter as the always-called function; a 21st is ignored.
void Register_View_Area(int area, int view, int x1, int y1, int x2, int y2, int* dx, int* dy);
// The last entry goes; with none left the painter stops and the displacement cells are cleared.
void Release_View_Area();
void Enable_Hover_Painter(int flag);
