// The print-text markup kit: colours, markers, coloured copies, comparison signs, verdicts and
// complete coloured lines of the print list.
//
// The print list is code page 850 text with an in-text markup: the byte 0xCE ("╬") followed by a
// command. The commands the program writes:
//   "╬r" normal style again (ends every other style, index and exponent)
//   "╬\" index follows      "╬/" exponent follows    "╬t" tab to the next stop
//   "╬H" emphasised         "╬S" sub-heading         "╬B" end-result line
//   "╬b" bold               "╬u" underlined          "╬s" style kept by text blocks
//   "╬_" underlined heading "╬@" mark of a numbered heading
//   "╬{C 1 r g b}" text colour on (0..255 each), "╬{C 768}" colour off
//   " ╬{╬L ...}", " ╬{╬R ...} " lines and frames inside table cells
//
// Every operation that gives a text gives its own static buffer, built anew on each call and
// valid until the same operation is called again: two results of one operation cannot stand in
// one argument list.
#pragma once

#include <cstdio>

// Colour switches: grey (110 110 110) for secondary texts, violet (165 75 165) for notes and
// conditions, blue (40 140 255) for a check that is met, red (230 0 0) for failures; off.
const char* Markup_Grey();
const char* Markup_Violet();
const char* Markup_Blue();
const char* Markup_Red();
const char* Markup_Colour_Off();

// Markers: colour on, the marker text, colour off; the empty text while markers are suppressed.
const char* Mark_Ok();              // blue "╬Hok"
const char* Mark_Not_Ok();          // red "╬Hnicht ok !!"; raises Written_Failure_Flag
const char* Mark_EC3_Condition();   // violet "EC 3-Bedingung !!"
const char* Mark_Exclaim_Red();     // red "╬H!!"; raises Written_Failure_Flag
const char* Mark_Exclaim_Violet();  // violet "╬H!!"
const char* Mark_Ok_Violet();       // violet "ok"

// Non-zero: every marker, also inside the print-list lines below, is the empty text; 0 restores.
void Set_Markers_Suppressed(int flag);

// Coloured copies; a text of more than 200 characters gives the Mark_Not_Ok marker instead. A
// null text counts as empty.
const char* Red_Text_Marked(const char* text);  // red, "╬H", the text, " !!", colour off
const char* Violet_Text(const char* text);
const char* Grey_Text(const char* text);

// "<" below limit - 0.001, "=" up to limit + 0.001, else the red emphasised ">" (exceeded).
const char* Sign_Against_Maximum(double value, double limit);
// ">" above limit + 0.001, "=" down to limit - 0.001, else the red emphasised "<".
const char* Sign_Against_Minimum(double value, double limit);
// Exact comparison in single precision: "<", ">", or the print font's less-or-equal sign 0xF3
// (greater-or-equal 0xF2 for Compare_Sign_Ge) when equal.
const char* Compare_Sign_Le(float x, float y);
const char* Compare_Sign_Ge(float a, float b);

// Verdicts: blue "Nachweis erbracht", red "Tragfähigkeit nicht gewährleistet !!", red
// "Tragfähigkeit nicht ermittelbar !!", each with the colour off behind it.
const char* Verdict_Satisfied();
const char* Verdict_Not_Satisfied();
const char* Verdict_Undeterminable();

// Print-list lines, written through Qlt_Printf; each gives the result of its write, and 0 with
// nothing written for a null stream. A null text counts as empty.
int Print_Check_Not_Possible(std::FILE* stream, const char* reference);
int Print_Calculation_Error(std::FILE* stream, const char* text);
int Print_Data_Check_Error(std::FILE* stream, const char* text);
int Print_Red_Line(std::FILE* stream, const char* message);
int Print_Violet_Note(std::FILE* stream, const char* message);
int Print_Ok_Line(std::FILE* stream, const char* text);
int Print_Not_Calculated(std::FILE* stream, const char* label);
// Writes the violet note on EN 1993-1-8 once while EC3_1_8_Note_Flag is set, then clears it.
void Print_EC3_1_8_Note(std::FILE* stream);

// Set by the weld checks when a rule of EN 1993-1-8 that should be kept is not kept; cleared by
// the calculation driver before a position is calculated and by Print_EC3_1_8_Note.
extern int EC3_1_8_Note_Flag;

// Also offered by the kit for the check modules:
// the prefix of every new print line, always the empty text; the section, plate and profile
// printers pass it as the first "%s" of their lines;
extern const char* const Print_Line_Prefix;
// the multiplication point "╬/.╬r", which the concrete printer writes between a number and a
// power of ten;
extern const char* const Print_Multiplication_Point;
// the written-failure flag: raised by Mark_Not_Ok and Mark_Exclaim_Red (also while markers are
// suppressed), never cleared by the kit. No module reads it yet; a caller that wants to know
// whether its printout reported a failure sets it to 0 before and tests it after.
extern int Written_Failure_Flag;

// In place: with strip, every "╬" goes with the character after it, and "╬{" with everything up
// to its "}" on the same line (a line feed before the "}" stays, with the rest of the text; the
// end of the text ends the removal). With translate, every byte is then converted from code
// page 850 to code page 1252, box-drawing, shade and other characters that code page 1252
// cannot hold turned into the nearest plain character. A null text is left alone.
void Strip_Markup(char* text, int strip, int translate);
