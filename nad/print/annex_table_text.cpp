/*
 * Writes the text pieces that the annex tables share, through a print call that tolerates a closed
 * list.
 */
#include "nad/print/annex_table_text.h"

#include <string>

#include "codepage/codepage.h"
#include "base/envlib/console_output.h"

void Put_Annex_Text(std::FILE* print_list, const char* text) {
  Fprintf_If_Open(print_list, "%s", text);
}

void Open_Clause_Table(std::FILE* print_list) {
  Fprintf_If_Open(print_list, "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n");
  Fprintf_If_Open(print_list, " Kapitel      Wert                          Bedeutung\n");
}

void Print_Partial_Factor_Row(std::FILE* print_list, const char* letters, double value,
                              const char* meaning) {
  // The markup texts as constants of their own: clang 14 crashes on them inside one expression.
  const char* const opening = "└╬\\"_cp;
  const char* const closing = "╬r"_cp;
  // The markup counts towards the 11 characters: "M3,ser" gives 3 + 6 + 2 = 11 and just fits, "M0"
  // gives 7 and is padded by 4. Longer letters would lose the closing markup.
  const std::string symbol = std::string(opening) + letters + closing;
  Fprintf_If_Open(print_list, "              %-11.11s = %-5.2lf               %-40s\n",
                  symbol.c_str(), value, meaning);
}
