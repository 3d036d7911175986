// The one-token text fields of the material and profile records: blanks are written as "~",
// an empty text as a lone "~", and a reader takes the token only when it fits its field.
#pragma once

#include <cstdio>

// Writes " " + the text with every blank as "~" + "\n"; 0 on success, 1 on a failed write.
int Write_Text_Token(std::FILE* stream, const char* text);
// Skips white space and reads one token into the buffer, every "~" turned into a blank. 0 when a
// token of at most size - 1 characters was read (a lone "~" gives the empty text); 1 at the end of the stream or for a longer
// token (the buffer then holds its first size - 1 characters, the rest stays unread).
int Read_Text_Token(std::FILE* stream, char* buffer, int size);
