/*
 * Collects symbols with their meanings and a numbered list of literature in fixed tables, and
 * prints them into the print list. The adding functions format their texts and meet in
 * Store_Symbol, which refuses repeats and builds the finished entry that both symbol printouts
 * draw on. A literature text gets its number first, so that a symbol's meaning can quote it.
 * Symbols and literature have separate counters, and clearing or resetting moves just the counter,
 * so a printout covers what has been added up to that moment.
 */
#include "base/print/symbol_lists.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

#include "codepage/codepage.h"
#include "base/envlib/text_stream.h"
#include "base/print/column_rows.h"
#include "base/print/layout_helpers.h"
#include "base/print/list_output.h"
#include "base/print/print_tables.h"
#include "base/print/text_lists.h"
#include "platform/zizuviverav/layout_records.h"

namespace {

constexpr int kMaxSymbols = 75;
constexpr int kSymbolSize = 25;
constexpr int kMeaningSize = 200;
constexpr int kEntrySize = 235;
constexpr int kMaxLiterature = 20;
constexpr int kLiteratureSize = 200;

struct SymbolEntry {
  char symbol[kSymbolSize];
  char meaning[kMeaningSize];
  char entry[kEntrySize];
};

SymbolEntry symbols[kMaxSymbols];
int symbol_count = 0;
int saved_symbol_count = 0;

char literature[kMaxLiterature][kLiteratureSize];
int literature_count = 0;

int Find_Symbol(const char* symbol) {
  char cut[kSymbolSize];
  // The search uses the cut form in which symbols are stored; otherwise an overlong symbol would
  // not match its own entry and would be added again.
  Copy_String_Limited(cut, symbol, kSymbolSize);
  for (int i = 0; i < symbol_count; ++i)
    if (std::strcmp(symbols[i].symbol, cut) == 0) return i;
  return -1;
}

// Stores the symbol with its unformatted and its formatted meaning.
int Store_Symbol(const char* symbol, const char* meaning_format, const std::string& meaning) {
  if (!symbol) return 0;
  // The first meaning stays: a repeated symbol, like a full table, gives 0 and changes nothing.
  if (Find_Symbol(symbol) >= 0 || symbol_count >= kMaxSymbols) return 0;
  SymbolEntry& e = symbols[symbol_count];
  Copy_String_Limited(e.symbol, symbol, kSymbolSize);
  Copy_String_Limited(e.meaning, meaning_format ? meaning_format : "", kMeaningSize);
  const std::string entry = Format_Text("%s%s%s%s", symbol, "╬r - "_cp, meaning.c_str(), "╬r"_cp);
  Copy_String_Limited(e.entry, entry.c_str(), kEntrySize);
  return ++symbol_count;
}

std::string Format_Symbol(const char* symbol_format, double value) {
  if (!symbol_format) return {};
  return Format_Text_Cut(kSymbolSize * 4 - 1, symbol_format, value);
}

std::string Format_With_Number(const char* format, int number) {
  if (!format) return {};
  char buffer[kMeaningSize * 2];
  std::snprintf(buffer, sizeof buffer, format, number);
  return buffer;
}

// The meaning part of a finished entry: what follows the symbol and "╬r - ".
const char* Meaning_Of(const SymbolEntry& e) {
  // The separator must be the same literal as in Store_Symbol, or the meaning would start at the
  // wrong character. The result points into the table entry and is no copy.
  const std::size_t skip = std::strlen(e.symbol) + std::strlen("╬r - "_cp);
  return std::strlen(e.entry) >= skip ? e.entry + skip : "";
}

}  // namespace

void Clear_Symbols() { symbol_count = 0; }
int Get_Symbol_Count() { return symbol_count; }
void Mark_Symbols() { saved_symbol_count = symbol_count; }
// Marked at 5 and grown to 9, the list returns to 5. If it was cleared and refilled to 2 after the
// mark, the minimum keeps 2, so old entries do not come back.
void Reset_Symbols_To_Mark() { symbol_count = std::min(saved_symbol_count, symbol_count); }
// A negative n drops nothing, and dropping 5 of 3 symbols leaves 0.
void Drop_Symbols(int n) { symbol_count = std::max(symbol_count - std::max(n, 0), 0); }

int Add_Symbol(const char* symbol, const char* meaning_format, ...) {
  std::string meaning;
  if (meaning_format) {
    va_list args;
    va_start(args, meaning_format);
    meaning = Format_Text_V(meaning_format, args);
    va_end(args);
  }
  return Store_Symbol(symbol, meaning_format, meaning);
}

int Add_Symbol_Printf(const char* symbol_format, const char* meaning, double value) {
  const std::string symbol = Format_Symbol(symbol_format, value);
  return Store_Symbol(symbol.c_str(), meaning, meaning ? meaning : "");
}

int Add_Symbol_With_Literature(const char* symbol, const char* meaning_format,
                               const char* literature_text) {
  // The number is needed to format the meaning, so the literature is listed even when the symbol
  // then proves to be a repeat.
  const int number = Add_Literature(literature_text);
  return Store_Symbol(symbol, meaning_format, Format_With_Number(meaning_format, number));
}

int Add_Symbol_Printf_With_Literature(const char* symbol_format, const char* meaning_format,
                                      double value, const char* literature_text) {
  const std::string symbol = Format_Symbol(symbol_format, value);
  return Add_Symbol_With_Literature(symbol.c_str(), meaning_format, literature_text);
}

int Add_Literature(const char* text) {
  if (!text) return 0;
  char cut[kLiteratureSize];
  Copy_String_Limited(cut, text, kLiteratureSize);
  // The number is the position counted from 1, as printed in brackets. Searching before the check
  // for a full list lets a known text keep its number even then; 0 means null or no room.
  for (int i = 0; i < literature_count; ++i)
    if (std::strcmp(literature[i], cut) == 0) return i + 1;
  if (literature_count >= kMaxLiterature) return 0;
  std::memcpy(literature[literature_count], cut, kLiteratureSize);
  return ++literature_count;
}

void Clear_Literature() { literature_count = 0; }
int Get_Literature_Count() { return literature_count; }

void Print_Literature_List(std::FILE* print_list) {
  if (!print_list || literature_count < 1) return;
  // Room for the entries and three more rows is reserved before anything is written: 5 entries
  // give 8 * 0.286 = 2.288 cm.
  QLT_reserveSpaceCM(print_list, (literature_count + 3) * 0.286);
  List_Printf(print_list, "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n");
  List_Printf(print_list, "0 0 -1 -1\n#END_OF_TEXT\n");
  QLT_setYPositionCM(print_list, 1, -0.8);
  QLT_setConvertionFlags(print_list, 1);
  // The row count announced here must equal the number of lines the loop writes.
  List_Printf(print_list, "#SHOWTABLE\n 0 0 %d\n", literature_count);
  for (int i = 0; i < literature_count; ++i) List_Printf(print_list, "  [%d] %s\n", i + 1, literature[i]);
  List_Printf(print_list, "0 0 -1 -1\n#END_OF_TEXT\n");
  QLT_setConvertionFlags(print_list, 0);
}

void Print_Symbol_List(std::FILE* print_list) {
  if (!print_list || symbol_count < 1) return;
  const double page = Get_Page_Text_Width();
  // The full text width counts as 160 characters, less the share of the left margin: width 16 and
  // margin 2 give 140.
  const long limit = std::lround((page - Qlt_Get_Left_Margin()) * 160.0 / page);
  std::string line;
  long running = 0;
  auto flush = [&] {
    // Takes off three of the five blanks that follow the last entry.
    if (line.size() >= 3) line.resize(line.size() - 3);
    Print_Small_Text(print_list, "%s", line.c_str());
    line.clear();
    running = 0;
  };
  for (int i = 0; i < symbol_count; ++i) {
    const long length = static_cast<long>(std::strlen(symbols[i].entry));
    // With a limit of 140, entries of 60 and 50 characters bring running to 64 and 118; one of 30
    // would make 152 and starts a new line. An entry longer than the limit gets a line of its own,
    // without an empty one before it.
    if (!line.empty() && running + length + 4 > limit) flush();
    line += symbols[i].entry;
    line += "     ";
    running += length + 4;
  }
  if (!line.empty()) flush();
  QLT_setYPositionCM(print_list, 1, 0.4);
}

void Print_Symbol_List_Columns(std::FILE* print_list) {
  if (!print_list || symbol_count < 1) return;
  int widest = 0;
  for (int i = 0; i < symbol_count; ++i)
    widest = std::max(widest, Text_Print_Width(symbols[i].symbol));
  const int previous_style = Get_Column_Style();
  Set_Column_Style(3);
  Set_Columns_2(0.0, widest + 1.0);
  for (int i = 0; i < symbol_count; ++i) {
    // The symbol's own styles (an open index) end before the meaning's cell.
    Column_Printf(print_list, "%s%s", symbols[i].symbol, "╬r"_cp);
    Column_Printf(print_list, "%s", Meaning_Of(symbols[i]));
  }
  End_Columns(print_list);
  // The caller's column style returns only after End_Columns has closed the columns written with
  // style 3.
  Set_Column_Style(previous_style);
}
