// Print-list half of the layout library: layout records written into the open print list.
//
// The print list is the program's own text file; the calls below steer how its blocks are laid
// out on pages. Each call writes one record line of its own at the current place of the list,
// and the print-list viewer applies the records in the order it reads them. A record line starts
// with "#LAYOUT ", the record name and its values separated by single blanks; integers are
// written with "%d", flag words as "0x%x", lengths (cm) and counts of character widths with
// "%.6g". Text lines of the print list start with a blank, so a record never reads as text; the
// writers call these functions at the start of a line (between blocks or between the lines of an
// open paragraph).
//
//   #LAYOUT MARGINS_CM mode left right            QLT_setMarginsCM
//   #LAYOUT MARGINS_CHAR mode margin count a b    QLT_setMarginsChar
//   #LAYOUT PUSH_MARGINS                          QLT_pushMargins
//   #LAYOUT POP_MARGINS                           QLT_popMargins
//   #LAYOUT RESET_MAX_MARGIN                      QLT_resetMaxMargin
//   #LAYOUT Y_POSITION_CM mode value              QLT_setYPositionCM
//   #LAYOUT RESERVE_CM height                     QLT_reserveSpaceCM
//   #LAYOUT STORE_Y slot                          QLT_storeYPosition
//   #LAYOUT RESTORE_Y slot                        QLT_restoreYPosition
//   #LAYOUT BOOKMARK kind length text             QLT_setBookmark
//   #LAYOUT FLAGS 0xflags                         QLT_setFlags
//   #LAYOUT LAYOUT value                          QLT_setLayout
//   #LAYOUT CONVERSION flag                       QLT_setConvertionFlags
//
// Meaning of the values, as the viewer applies them:
// - MARGINS_CM: the following content starts at the left margin and ends before the right one
//   (cm from the edges of the text area). MARGINS_CHAR gives the margin in character widths of the
//   print font; mode 0x80001 as the concrete and steel tables use it; the other values are kept.
//   PUSH_MARGINS saves the margins in force, POP_MARGINS returns to the last saved ones,
//   RESET_MAX_MARGIN forgets the widest margin met so far.
// - Y_POSITION_CM: mode 1 moves the current vertical position by value cm (negative moves up);
//   mode 4 makes it the lower of the current position and the bottom of the last graphic block
//   on the page, plus value cm (with 0: the text continues below both a block and the text set
//   beside it).
// - RESERVE_CM: the following content of that height is not split by a page break.
// - STORE_Y / RESTORE_Y: store the vertical position in slot 0..9 and return to it; a slot outside
//   0..9 writes nothing.
// - BOOKMARK: the next heading becomes a bookmark of the viewer. Kind 16 opens a group, 17 closes
//   the innermost group, 0 is a plain bookmark, 15 follows a heading drawn as a graphic, 19 and 20
//   as the calculation driver uses them. length is the number of bytes of the text that follows
//   after one blank (code page 850, line feeds and carriage returns written as blanks so that the
//   record stays one line); no text at all is length -1 with nothing after it.
// - FLAGS, LAYOUT, CONVERSION: the values of the callers (640 and 896 around long tables, 4115
//   before a contents list, 1 and 0 around the literature table), kept for the viewer.
//
// Every call gives 0 when the record was written, -1 for a null print list or a failed write.
#pragma once

#include <cstdio>

// The text area of a page of the print list, cm, as the viewer lays it out (A4 portrait): a
// graphic block wider, or taller than the room under its heading, is printed smaller than drawn.
inline constexpr double kPageTextWidthCm = 17.0;
inline constexpr double kPageTextHeightCm = 25.7;

int QLT_setMarginsCM(std::FILE* list, int mode, float left, float right);
int QLT_setMarginsChar(std::FILE* list, int mode, double margin, int count, int second,
                       int third);
int QLT_pushMargins(std::FILE* list);
int QLT_popMargins(std::FILE* list);
int QLT_resetMaxMargin(std::FILE* list);
int QLT_setYPositionCM(std::FILE* list, int mode, double value);
int QLT_reserveSpaceCM(std::FILE* list, double height);
int QLT_storeYPosition(std::FILE* list, int slot);
int QLT_restoreYPosition(std::FILE* list, int slot);
int QLT_setBookmark(std::FILE* list, int kind, const char* text);
int QLT_setFlags(std::FILE* list, unsigned int flags);
int QLT_setLayout(std::FILE* list, int layout);
int QLT_setConvertionFlags(std::FILE* list, int flag);

// The printed width of a code page 850 text in character widths of the print font (about
// 0.18 cm each): every printed character counts one width, indices and exponents included; the
// markup commands ("╬" with the character after it, "╬{...}" up to its "}") print nothing and
// count nothing. 0 for a null text.
double MT_String_Length(const char* text);
