// The symbol of a utilisation on a page, as "U     =" with its index "max" in the gap: the letters,
// the index two pixels lower and the "=" clear of the index.
#pragma once

// The symbol's letters (the text before its "=") at x, the index two pixels lower at index_x and
// the "=" where the symbol text puts it, or 3 pixels right of the index where that would touch it.
void Add_Utilisation_Symbol(int view, int x, int index_x, int y, const char* symbol, const char* index, int font,
                            int index_font, int colour);
