// Pixel graphics of the GUI and environment library.
//
// Everything is drawn into one in-memory RGB framebuffer of NPIXEL_X x NPIXEL_Y pixels (x to the
// right, y downward, (0, 0) the top left pixel). Texts handed to these calls are code page 850
// bytes; they are converted to UTF-8 only where pango draws them.
//
// Colours are ints:
//   0 .. 15        the fixed palette (0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta,
//                  6 brown, 7 light grey, 8 dark grey, 9 light blue, 10 light green,
//                  11 light cyan, 12 light red, 13 light magenta, 14 yellow, 15 white);
//   16 .. 255      a 6 x 6 x 6 colour cube (16 + 36 r + 6 g + b) and 24 greys;
//   0x1000000 | rgb the exact colour of Nearest_RGB_Color / Nearest_Color_Index (true colour);
//   negative       the environment colours of GetKVXColor (-1 sheet background, -6 disabled
//                  text, -9 highlighted text, -21 frame colour ...).
//
// Font codes: 0 the sheet's fixed font (8 pixels a character), 0x1000 (4096) the proportional
// screen font (about 6.5 pixels a character), 0x1001 (4097) the fixed font, 0x1002 (4098) the
// small font (about 4.5 pixels a character), 0x1003 a bold screen font; the bit 0x10000 asks for
// bold. Other codes fall back on 0x1000.
//
// pxText places the text with its base line at y. pxBTxt and pxGBTt align the text in a box by a
// code: 200 + horizontal + vertical with horizontal 0 left, 8 centred, 24 right and vertical
// 1 base line on the box's bottom, 2 centred, 4 top on the box's top; 0xC0 centres both ways;
// the direction codes 256, 512 and 1024 turn the text by 90, 180 and 270 degrees (counter-
// clockwise) about its start at (x1, y2); any other code starts the text at x1 with its base
// line at y2. pxGBTt turns its text by the orientation of pxOrnt about the box's centre.
#pragma once

#include <cstdint>

extern int NPIXEL_X;
extern int NPIXEL_Y;
extern int RFONT_HEIGHT;  // height of the current font in pixels
extern int RFONT_WIDTH;   // average character width of the current font in pixels
extern int RFONT_SPACE;   // line distance of the current font in pixels

extern int BLACK_CI;
extern int WHITE_CI;
extern int MENUE_CI;
extern int BUTTON_CI;

// Opens the screen (a window, or the headless framebuffer in tests). Gives 0 on success, -1
// when no screen can be had (the reason is written to standard error).
// The screen is drawn from two threads at most (the busy animation beside the program): every
// drawing call (the px functions) takes this lock, and a caller holds it around a drawing that
// must stay in one piece, such as one frame of the animation. It may be taken again by the thread
// that holds it.
class ScreenLock {
 public:
  ScreenLock();
  ~ScreenLock();
  ScreenLock(const ScreenLock&) = delete;
  ScreenLock& operator=(const ScreenLock&) = delete;
};

int Init_Grafik_Mode();
void Exit_Grafik_Mode();
// Non-zero while a screen is open.
int Grafik_Mode_Active();

// Colours.
int Nearest_RGB_Color(int red, int green, int blue);
int Nearest_Color_Index(int red, int green, int blue);
int GetKVXColor(int index);
void pxQCR(int colour, int* red, int* green, int* blue);

// Drawing state.
void pxFgc(int colour);
void pxQFgc(int* colour);
void pxBgc(int colour);
void pxCls();
void pxSBop(int mode);          // 0 copy, 3 exclusive-or (drawing twice erases)
void pxSLn(int style);          // 0 solid, 3 dash-dot, 4 dashed, others dotted
void pxSULn(unsigned int pattern);  // user line pattern, 32 bits, the high bit first
void pxSFA(int pattern);        // 0 solid fills
void pxSUFA(const int* rows);   // user fill pattern: 16 rows, low 16 bits, bit 15 leftmost
void pxView(int x1, int y1, int x2, int y2);   // clip rectangle (inclusive)
void pxQVwp(int* x1, int* y1, int* x2, int* y2);
int pxBuff(int mode);           // sets the buffer mode, -1 direct; gives the previous mode
void pxFlsh();                  // brings the drawing onto the screen

// Primitives.
void pxDot(int x, int y);
void pxLine(int x1, int y1, int x2, int y2);
void pxTkLn(int x1, int y1, int x2, int y2, int width);
void pxRect(int x1, int y1, int x2, int y2);   // filled, corners inclusive
void pxFill(int count, const int* xs, const int* ys);
void pxTri(int x1, int y1, int x2, int y2, int x3, int y3);
void pxCrcl(int x, int y, int radius);
// Arc through the chord ends (x1, y1)-(x2, y2) bulging by the two extents around (cx, cy).
void pxArc(int extent_a, int extent_b, int cx, int cy, int x1, int y1, int x2, int y2, int mode);
// One-bit mask painted in the current colour. Format 1: one byte a row; format 2: one 16-bit
// word a row stored high byte first; most significant bit leftmost.
void pxMask(int x1, int y1, int x2, int y2, const void* bits, int format);

// Texts.
void pxSFnt(int font);
int pxQFnt();
void pxText(int x, int y, const char* text, int length);
void pxBTxt(int x1, int y1, int x2, int y2, const char* text, int length, int align);
// Extent of a text at (x, y): xs/ys receive the four corners (left top, right top, right bottom,
// left bottom); the width is xs[1] - xs[0].
void pxQTxX(const char* text, int length, int x, int y, int* xs, int* ys);
// Graphic text: expansion, spacing, character height (pixels) and orientation (radians).
void pxExpF(float factor);
void pxSpac(float spacing);
void pxChH(float height);
void pxOrnt(float angle, int mode);
void pxQGTX(const char* text, int length, float* xs, float* ys, float* xe, float* ye);
void pxGBTt(int x1, int y1, int x2, int y2, const char* text, int length, int align);

// The current font is a stack: Pop_RFont makes a font current and keeps the previous one,
// Push_RFont goes back to it.
void Init_RFont();
void Pop_RFont(int font);
void Push_RFont();

// Bitmap files (Windows BMP, 24 or 8 bits, as shipped in the environment folder). A source
// rectangle of -1 means the whole picture. Mode 201 (and 0) draws the source scaled into the
// destination; the key colour (red, green, blue; -1 for none) is left out.
void pxDrawDIB(const char* file, int x1, int y1, int x2, int y2);
void pxDrawTransparentDIB(const char* file, int x1, int y1, int x2, int y2, int mode, int flags,
                          int red, int green, int blue);
void pxDrawPartialTransparentDIB(const char* file, int sx1, int sy1, int sx2, int sy2, int x1,
                                 int y1, int x2, int y2, int mode, int flags, int red, int green,
                                 int blue);

// Saved screen pieces.
int pxQSvR(int x1, int y1, int x2, int y2);   // bytes needed to save the rectangle
void pxSvRc(int x1, int y1, int x2, int y2, void* buffer);
void pxStRc(int x1, int y1, int x2, int y2, const void* buffer);
// A stack of saved rectangles for boxes drawn over the screen.
void Save_Screen_Rectangle(int x1, int y1, int x2, int y2);
void Restore_Screen_Rectangle();
void Restore_Screen_Area();   // the same as Restore_Screen_Rectangle

// Direct access for the back-ends and the tests: the pixel at (x, y) as 0xRRGGBB.
std::uint32_t Screen_Pixel(int x, int y);
// For the tests: the most pixels that one pixel primitive (pxDot .. pxMask, with the calls it
// makes) visited since the last reset. The primitives cut lines, fills, circles and masks to the
// view rectangle within the framebuffer before they walk them, so that this stays within the
// framebuffer's size whatever the coordinates.
long long Most_Pixels_Walked();
void Reset_Pixels_Walked();
