// Texts shared by the national-annex print tables: plain texts, the head of a clause table and
// the row of a partial factor. Every writer does nothing for a null print list.
#pragma once

#include <cstdio>

// Writes the text as it stands (never as a format).
void Put_Annex_Text(std::FILE* print_list, const char* text);

// Opens a clause table: "#SHOWTABLE" with the rule positions 12 and 42 and the head line
// " Kapitel      Wert                          Bedeutung".
void Open_Clause_Table(std::FILE* print_list);

// One partial-factor row of a clause table: the symbol γ with the index letters (for example
// "M0", "M3,ser", "M,fi"), padded or cut to 11 characters with its markup, the value with two
// decimals and the meaning.
void Print_Partial_Factor_Row(std::FILE* print_list, const char* letters, double value,
                              const char* meaning);
