/*
 * Stores a text as a single token that white space ends, which is why blanks travel as tildes and
 * both directions must use the same substitution.
 */
#include "sections/record_text_fields.h"

#include <cctype>
#include <cstring>
#include <string>

#include "base/envlib/stored_record.h"

int Write_Text_Token(std::FILE* stream, const char* text) {
  if (!stream) return 1;
  // An empty token would let the reader take the next field for the text.
  if (!text || !*text) return std::fprintf(stream, " ~\n") < 0 ? 1 : 0;
  std::string token(text);
  Blank_To_Tilde(token.data());
  return std::fprintf(stream, " %s\n", token.c_str()) < 0 ? 1 : 0;
}

int Read_Text_Token(std::FILE* stream, char* buffer, int size) {
  if (!stream || !buffer || size < 1) return 1;
  buffer[0] = '\0';
  int c = std::fgetc(stream);
  while (c != EOF && std::isspace(c)) c = std::fgetc(stream);
  if (c == EOF) return 1;
  int length = 0;
  while (c != EOF && !std::isspace(c)) {
    // With size 5, a six-character token stops after four, and the fifth is pushed back for the
    // next read.
    if (length == size - 1) {
      std::ungetc(c, stream);
      return 1;
    }
    buffer[length++] = static_cast<char>(c);
    buffer[length] = '\0';
    c = std::fgetc(stream);
  }
  if (c != EOF) std::ungetc(c, stream);
  // Tested before the conversion, which would turn the lone tilde into a blank.
  if (std::strcmp(buffer, "~") == 0)
    buffer[0] = '\0';  // the empty text
  else
    Tilde_To_Blank(buffer);
  return 0;
}
