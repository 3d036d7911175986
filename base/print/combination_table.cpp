/*
 * Turns the load factors of each combination into a compact text and prints number, name, design
 * situation and that text as a table. Init_Combination_Table allocates the arrays, the caller
 * changes names, factors and callbacks as needed, and Free_Combination_Table releases them.
 * Print_Combination_Table refills a shared list of factor texts on every call with a table, and
 * Get_Combination_Name reads from that list afterwards.
 */
#include "base/print/combination_table.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "base/envlib/checked_memory.h"
#include "base/envlib/text_stream.h"
#include "base/print/list_output.h"
#include "base/print/print_tables.h"
#include "platform/zizuviverav/layout_records.h"
#include "platform/zuzivazevu/number_format.h"

namespace {

// Strides count the terminating null, so a stride of 75 holds 74 characters.
constexpr int kMinTextStride = 10;
constexpr int kMaxTextStride = 75;
constexpr int kNameStride = 31;  // names of at most 30 characters
constexpr int kColumns = 7;

// Get_Combination_Name hands out pointers into these strings; the next Print_Combination_Table
// with a table invalidates them.
std::vector<std::string> factor_texts;

// A factor of exactly 1 is left out, so factors 1.5 and 1 show just the first.
std::string Factor_Prefix(double factor) {
  if (factor == 1.0) return {};
  char buffer[kFormatNumberBufferSize];
  return std::string(formatNumber(factor, 882, 20, 5, 2, buffer)) + "╬/.╬r"_cp;
}

// A callback that returns null gives an empty name, since a std::string must not be built from
// null.
std::string Load_Case_Name(const CombinationTable& t, int number) {
  if (t.load_case_name) {
    const char* name = t.load_case_name(number);
    return name ? name : "";
  }
  return Format_Text("Lf%d", number);
}

// Load cases with the same pair of factors are collected behind one prefix, in the order of their
// first member. First factors 1.35, 1.35, 1.5 with second factors 1 give one group of Lf1 and Lf2,
// then Lf3 by itself.
std::string Factor_Text(const CombinationTable& t, const LoadCombination& c) {
  const int n = t.load_case_count;
  std::vector<char> taken(static_cast<std::size_t>(std::max(n, 0)), 0);
  std::string text;
  for (int v = 0; v < n; ++v) {
    const double f1 = c.first_factors[v], f2 = c.second_factors[v];
    // A zero in either factor makes the product zero, so the load case drops out. If all drop out,
    // the text is empty.
    if (taken[v] || f1 == 0.0 || f2 == 0.0 || t.load_case_numbers[v] == -1) continue;
    taken[v] = 1;
    std::vector<int> group{v};
    // Both factors must match exactly and in place: 1.35 and 1 does not join 1 and 1.35, though
    // the products are equal. Earlier load cases are already taken or left out, so the search
    // starts after v.
    for (int u = v + 1; u < n; ++u)
      if (!taken[u] && t.load_case_numbers[u] != -1 && c.first_factors[u] == f1 &&
          c.second_factors[u] == f2) {
        taken[u] = 1;
        group.push_back(u);
      }
    std::string names;
    for (int u : group) names += Load_Case_Name(t, t.load_case_numbers[u]) + "+";
    // Removes the "+" after the last name; the group holds at least v, so there is one to remove.
    names.pop_back();
    // Parentheses are needed only where a factor applies to several names; with both factors 1 the
    // group stays "Lf1+Lf2".
    if (group.size() > 1 && !(f1 == 1.0 && f2 == 1.0)) names = "(" + names + ")";
    if (!text.empty()) text += "+";
    text += Factor_Prefix(f1) + Factor_Prefix(f2) + names;
  }
  // A text of 75 or more characters keeps its first 71 and gains three dots, which makes 74 and
  // fits the largest stride with its null.
  if (text.size() > kMaxTextStride - 1) text = text.substr(0, kMaxTextStride - 4) + "...";
  return text;
}

// Texts one after the other, stride bytes apart, for a text column.
std::vector<char> Text_Array(const std::vector<std::string>& texts, int stride) {
  std::vector<char> array(texts.size() * static_cast<std::size_t>(stride), '\0');
  for (std::size_t i = 0; i < texts.size(); ++i)
    Copy_String_Limited(array.data() + i * stride, texts[i].c_str(), stride);
  return array;
}

// Measures printed width, which sets the column width; the stride depends on the byte length
// instead.
int Widest(const std::vector<std::string>& texts) {
  int widest = 0;
  for (const std::string& t : texts) widest = std::max(widest, Text_Print_Width(t.c_str()));
  return widest;
}

// The column keeps a bare pointer to the array, so the array must outlive the table call. A stride
// larger than the width is passed in decimals: stride 31 with width 12 gives 31, while stride 10
// with width 10 gives 0.
void Text_Column(PrintTableColumn& column, const char* second_title,
                 const std::vector<char>& array, int width, int stride) {
  Copy_String_Limited(column.second_title, second_title, sizeof column.second_title);
  std::strcpy(column.kind, "TXT");
  column.width = width;
  column.decimals = stride > width ? stride : 0;
  column.values = array.data();
}

}  // namespace

// Pointers already in the table are overwritten without being released, so a filled table must go
// through Free_Combination_Table first.
void Init_Combination_Table(CombinationTable* table, int load_case_count, int combination_count) {
  if (!table) return;
  const int lc = std::max(load_case_count, 0), cc = std::max(combination_count, 0);
  *table = CombinationTable{0, 1, 0, lc, nullptr, cc, nullptr, nullptr, nullptr};
  if (lc > 0) {
    table->load_case_numbers = static_cast<int*>(Mem_Alloc_Zero(lc * sizeof(int)));
    for (int v = 0; v < lc; ++v) table->load_case_numbers[v] = v + 1;
  }
  if (cc > 0) {
    table->combinations =
        static_cast<LoadCombination*>(Mem_Alloc_Zero(cc * sizeof(LoadCombination)));
    for (int k = 0; k < cc; ++k) {
      LoadCombination& c = table->combinations[k];
      // Without load cases both factor pointers stay null from the zeroed allocation.
      if (lc == 0) continue;
      c.first_factors = static_cast<double*>(Mem_Alloc_Zero(lc * sizeof(double)));
      c.second_factors = static_cast<double*>(Mem_Alloc_Zero(lc * sizeof(double)));
      for (int v = 0; v < lc; ++v) c.first_factors[v] = c.second_factors[v] = 1.0;
    }
  }
}

void Free_Combination_Table(CombinationTable* table) {
  if (!table) return;
  // The factor arrays go first, because their pointers are stored in the combinations array freed
  // below.
  for (int k = 0; k < table->combination_count && table->combinations; ++k) {
    Mem_Free_Null(&table->combinations[k].first_factors);
    Mem_Free_Null(&table->combinations[k].second_factors);
  }
  Mem_Free_Null(&table->combinations);
  Mem_Free_Null(&table->load_case_numbers);
  table->combination_count = table->load_case_count = 0;
}

const char* Get_Combination_Name(int combination) {
  if (combination < 0 || combination >= static_cast<int>(factor_texts.size())) return "???";
  return factor_texts[combination].c_str();
}

void Print_Combination_Table(std::FILE* print_list, CombinationTable* table) {
  if (!table) return;
  const int count = table->combinations ? table->combination_count : 0;
  // Cleared before the early return, so a table without combinations also removes the texts of the
  // previous one.
  factor_texts.clear();
  for (int k = 0; k < count; ++k)
    factor_texts.push_back(table->load_case_count > 0 && table->load_case_numbers
                               ? Factor_Text(*table, table->combinations[k])
                               : std::string());
  // The texts are complete by now, so a call without a print list serves to prepare them for
  // Get_Combination_Name.
  if (!print_list || count <= 0) return;

  std::size_t longest = 0;
  for (const std::string& t : factor_texts) longest = std::max(longest, t.size());
  // One byte is added for the null: a longest text of 40 gives stride 41, one of 3 is raised to
  // 10, and 74 gives 75.
  const int factor_stride =
      std::clamp(static_cast<int>(longest) + 1, kMinTextStride, kMaxTextStride);
  const int factor_width = std::clamp(Widest(factor_texts) + 1, kMinTextStride, kMaxTextStride);

  std::vector<std::string> names, situations;
  for (int k = 0; k < count; ++k) {
    const LoadCombination& c = table->combinations[k];
    char name[kNameStride];
    Copy_String_Limited(name, c.name, sizeof name);
    names.push_back(name);
    const char* situation =
        table->situation_name ? table->situation_name(c.design_situation) : "???";
    char cut[kNameStride];
    Copy_String_Limited(cut, situation ? situation : "", sizeof cut);
    situations.push_back(cut);
  }
  const std::vector<char> name_array = Text_Array(names, kNameStride);
  const std::vector<char> situation_array = Text_Array(situations, kNameStride);
  const std::vector<char> factor_array = Text_Array(factor_texts, factor_stride);

  if (count > 10) QLT_setFlags(print_list, 640);
  PrintTableColumn* columns = nullptr;
  Init_Table_Columns(kColumns, &columns);
  int used = 0;
  PrintTableColumn& number = columns[used++];
  std::strcpy(number.second_title, "LK");
  number.width = 3;
  // Columns are taken in sequence through used, so a suppressed one leaves no gap. At most four of
  // the seven allocated are filled.
  if (!table->no_name_column)
    Text_Column(columns[used++], "Bezeichnung", name_array, Widest(names) + 1, kNameStride);
  if (!table->no_situation_column)
    Text_Column(columns[used++], "Bemessungssit.", situation_array, Widest(situations) + 1,
                kNameStride);
  Text_Column(columns[used++], "Faktorisierung", factor_array, factor_width, factor_stride);
  QltTabelle(print_list, used, count, columns, nullptr, nullptr, 0, table->table_flags ? 9 : 1,
             nullptr, nullptr, 0, nullptr);
  QLT_setFlags(print_list, 896);
  Mem_Free_Null(&columns);
}
