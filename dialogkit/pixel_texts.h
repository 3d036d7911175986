// Texts of the drawing kit: at model points of its transform (pixel_drawing.h), rounded half away
// from zero, and at screen pixels in a colour or the colour of a state, with the boxes that clear
// or mark a text field before a value is written into it. Every operation selects its font for
// the time of the call and restores the previous one.
//
// Font codes are those of the screen (0, 4096, 4098 ...); a code with the bit 0x10000 is measured
// without the bit and counts 2 pixels more.
//
// A text field at the text's point (x, y) of `characters` characters spans the box from
// (x - 1, y + 3) to (x + 8 characters, y - 10).
#pragma once

void Pix_Text_Plain(double x, double y, const char* text, int font);
// The text and a second copy one pixel to the right.
void Pix_Text_Bold(double x, double y, const char* text, int font);
// Plain, or bold for a non-zero flag.
void Pix_Text(double x, double y, const char* text, int font, int bold);
// The text ends at the point: it starts at X - w + 2 (at X - w for a font with the bit 0x10000),
// w its width measured without the bit.
void Pix_Text_Right(double x, double y, const char* text, int font);
// The text aligned in the 10 x 10 pixel box around the point: horizontal code 0 left, 4 centred,
// other right; vertical code 1 on the base line, 4 centred, other at the top.
void Pix_Text_Aligned(double x, double y, const char* text, int font, int horizontal, int vertical);
// The width of the text measured without the bit 0x10000, plus 3, plus 2 more with the bit.
int Pix_Text_Width(const char* text, int font);

// At screen pixels; the foreground colour is restored.
void Pix_Coloured_Text(int x, int y, const char* text, int font, int colour);
// State -1 in colour -6, state 0 in colour -1, every other state in colour -9.
void Pix_State_Text(int x, int y, const char* text, int font, int state);
// The field's box in the colour, which stays set.
void Pix_Text_Field_Fill(int x, int y, double characters, int colour);
// The field's box in the environment's colour GetKVXColor (-1); the foreground colour stays.
void Pix_Text_Field_Clear(int x, int y, double characters);
