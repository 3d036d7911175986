// Text blocks of the print list: texts with index and exponent markup, the "²" and "³" of units
// written as exponents, marked texts, tabbed, large and version lines.
//
// Every operation that writes does nothing without a print list. Texts handed in as finished
// texts are written as they are, never used as formats.
#pragma once

#include <cstdio>

// 1 when the command (such as "╬b") occurs before the position in the text and its last
// occurrence there is not followed, before the position, by "╬r"; else 0 (also for a null text
// or command).
int Is_Markup_Open(const char* text, const char* command, int position);
int Is_Index_Open(const char* text, int position);             // "╬\"
int Is_Exponent_Open(const char* text, int position);          // "╬/"
int Is_Underscore_Style_Open(const char* text, int position);  // "╬_"
int Is_Bold_Open(const char* text, int position);              // "╬b"
int Is_S_Style_Open(const char* text, int position);           // "╬s"

// The trailing-zero switch of text blocks (off at start): decimals of numbers in text blocks
// lose their trailing zeros, and a number left without decimals its point (1.050 kN becomes
// 1.05 kN, 2.00 becomes 2). A point at the very start or end of the text, or one without a digit
// before it or without digits after it, is left alone.
void Set_Cut_Trailing_Zeros(int on);
int Get_Cut_Trailing_Zeros();

// The formatted text (cut to 255 characters) as a paragraph of the text style, a line feed
// added when it has none: trailing zeros cut while the switch is on, then every byte 0xFD ("²")
// written as "╬/2╬r" and every 0xFA (the print font's "³") as "╬/3╬r", with the styles "╬\",
// "╬/", "╬_", "╬u", "╬b" and "╬s" that were open at that place opened again behind it.
void Print_Text_Block(std::FILE* print_list, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// The text as a text block on reserved space (0.76 cm); without the no-mark flag a bold "!!"
// follows at the right edge of the text width, on the text's line.
void Print_Text_Block_Marked(std::FILE* print_list, const char* text, int no_mark);

// The text in the text style with one tab stop at the position (character widths).
void Print_Tabbed_Text(std::FILE* print_list, double tab_position, const char* text);
void Print_Tabbed_Printf(std::FILE* print_list, double tab_position, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// The formatted text (cut to 255 characters) as a paragraph of the large style 5.
void Print_Large_Text(std::FILE* print_list, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// The version text of the program (its product directory's version file), or "NAME Version: ???"
// with the name in capitals when there is none, as small text at the right edge of the page.
void Print_Version_Line(std::FILE* print_list, const char* program_name);
