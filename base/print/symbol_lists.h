// The list of symbols with their meanings and the numbered literature list of a print list.
//
// The symbol list holds up to 75 entries (symbol up to 24 characters, meaning format up to 199,
// finished entry "symbol╬r - meaning╬r" up to 234), the literature list up to 20 texts of up to
// 199 characters, numbered from 1 in the order of first use. Entries beyond these counts are
// ignored.
#pragma once

#include <cstdio>

void Clear_Symbols();
int Get_Symbol_Count();
// Saves the count / sets the count back to the saved one, so that the symbols added since are
// dropped (never above the current count: entries dropped since are not brought back).
void Mark_Symbols();
void Reset_Symbols_To_Mark();
// Removes the last n entries (the count does not go below 0).
void Drop_Symbols(int n);

// Adds the symbol with its meaning, formatted with the arguments. Gives 0 when the symbol is
// already listed (or the list is full), else the new count.
int Add_Symbol(const char* symbol, const char* meaning_format, ...)
    __attribute__((format(printf, 2, 3)));
// The symbol formatted with the value (its format takes one double), then Add_Symbol with the
// meaning as text.
int Add_Symbol_Printf(const char* symbol_format, const char* meaning, double value);
// The meaning format takes the number of the literature text (one int).
int Add_Symbol_With_Literature(const char* symbol, const char* meaning_format,
                               const char* literature);
int Add_Symbol_Printf_With_Literature(const char* symbol_format, const char* meaning_format,
                                      double value, const char* literature);

// The number of an equal text in the list, else the text is appended and gets the next number;
// 0 for a null text or when the list is full.
int Add_Literature(const char* text);
void Clear_Literature();
int Get_Literature_Count();

// "Literatur und Normen:" and the numbered texts "  [n] text" as two tables; nothing without
// entries.
void Print_Literature_List(std::FILE* print_list);

// The finished entries in lines of small text, as many to a line as the width left of the left
// margin takes; nothing without entries.
void Print_Symbol_List(std::FILE* print_list);
// The entries as column rows of the small style: symbol at the margin, the meaning at a tab stop
// behind the widest symbol; nothing without entries.
void Print_Symbol_List_Columns(std::FILE* print_list);
