// Label items of the dialog kit's pages (kit_page.h): plain, centred and placed labels, printf
// labels, shadowed and small labels, links, formula symbols with a subscript index and a
// superscript, underlined and framed labels. y is the text's base line, x its left end unless the
// label is aligned otherwise; each returns the width it used (Label_Width of its text in the font
// it is drawn with).
//
// State cells: nonzero draws in the page text colour, 0 in grey. Vertical mode v: 0 puts the base
// line at y + 9, 4 at y + 5, other at y. Horizontal mode h: 1 right-aligns at x, 4 centres on x
// (half the width rounded half away from zero), other starts at x.
//
// The members with a leading underscore expect a current view; the others add nothing and give 0
// without one.
#pragma once

int _Label(int x, int y, const char* text, int state);
int Add_Label(int x, int y, const char* text, int* state);
int _Centred_Label(int x, int y, const char* text, int* state);
// Centred on the middle of the current view's area ((x2 - x1) / 2 of its view-area entry), or of
// the view's own width when it has no entry.
int Add_Centred_Label(int y, const char* text, int* state);
int Add_Centred_Label_Keep_Font(int y, const char* text, int* state);
int Add_Placed_Label(int x, int y, const char* text, int v, int h, int* state);
// At most 254 characters, always in the page text colour.
int Add_Label_Printf(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
// In the page font with the strong shadow 0x20000.
int Add_Shadow_Label(int x, int y, const char* text, int* state);
int Add_Shadow_Label_Printf(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
// In the page font with bit 2 (the small font), and with 0x10002.
int Add_Small_Label(int x, int y, const char* text, int* state);
int Add_Small_Bold_Label(int x, int y, const char* text, int* state);
// A label that, while its state is nonzero, stores value into *variable when it is clicked.
int _Link_Label(int x, int y, const char* text, int value, int* variable, int* state);
int Add_Link_Label(int x, int y, const char* text, int value, int* variable, int* state);
// A symbol in font 4096 and its index in 4098 one pixel right of it and one below (the page
// font's bold bit kept).
int _Symbol_Label(int x, int y, const char* symbol, const char* index, int* state);
int Add_Symbol_Label(int x, int y, const char* symbol, const char* index, int* state);
int Add_Bold_Symbol_Label(int x, int y, const char* symbol, const char* index, int* state);
// The same with all style bits of the page font, placed by v and h.
int _Placed_Symbol_Label(int x, int y, const char* symbol, const char* index, int v, int h, int* state);
int Add_Placed_Symbol_Label(int x, int y, const char* symbol, const char* index, int v, int h, int* state);
// Symbol, index and a superscript above the end of the index.
int Add_Symbol_Label_With_Exponent(int x, int y, const char* symbol, const char* index,
                                   const char* exponent, int* state);
// A model line under the label (only while model lines are visible); width + 4.
int Add_Underlined_Label(int x, int y, const char* text, int* state);
// The label on a rectangle in the page fill colour; width + 6.
int Add_Framed_Label(int x, int y, const char* text, int* state);
