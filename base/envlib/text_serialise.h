// Texts of the widget layer and their "TXB" form in a text stream.
//
// A text for the text box is a zero-filled block that by convention ends with a newline; texts
// handed out here come from the general heap and are released with Free_Text.
//
// TXB form: the head "TXB<length>\n", then the text in chunks of at most 100 characters, each as
// «chunk» on its own line with every newline written as the byte 0x01. A missing or empty text is
// the head "TXB0\n" alone.
#pragma once

#include <cstdio>

// A new zero-filled block of n + 1 bytes (n below 1 counts as 1) holding at most n characters of
// the text, or a lone newline for a missing text; null when the block cannot be allocated.
char* Copy_Text_N(const char* text, int n);

// Length + 1; 0 for a missing text.
int Text_Size_With_Nul(const char* text);

// Releases a text from Copy_Text_N or Read_Text_Box_Text; nothing for null.
void Free_Text(char* text);

// Writes the TXB form; 1 on success, 0 for a null stream or a failed write.
int Write_Text_Box_Text(std::FILE* stream, const char* text);

// Reads the TXB form; a new text (release with Free_Text), or null when the stream does not hold
// a TXB head with a positive length. A stream that ends early gives the part read so far; chunks
// holding more than the head announced are cut at the announced length.
char* Read_Text_Box_Text(std::FILE* stream);
