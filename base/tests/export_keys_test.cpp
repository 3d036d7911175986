/*
 * Checks the seven-number key lines, the matching of keys with wildcards, the "<KZR" entries
 * stored under such keys, and the lookup of single result components. A search key filters entries
 * while the stream is read forward, so looking again from the first entry takes a rewind. The last
 * number of an entry's key is its result kind, which selects the component table unless the entry
 * carries a table of its own. Entries made by New_Export_Entry go back through
 * Delete_Export_Entry.
 */
#include "base/envlib/export_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/tests/text_file_fixture.h"

namespace {

using text_tests::TextFile;

// Fills from the front and leaves the remaining places at ExportKey's initial value, which the
// matching tests use as a wildcard. The index is not checked, so pass at most seven numbers.
ExportKey Key(std::initializer_list<int> values) {
  ExportKey key;
  int i = 0;
  for (int v : values) key.values[i++] = v;
  return key;
}

TEST(ExportKeyLines, ReadKeyLineTable) {
  struct Case {
    std::string input;
    int result;
    std::vector<int> key;
    std::string rest;
  };
  // Numbers count only once their separator has been read: "5" at the end of the stream stores
  // nothing, while "1;2" keeps the 1, consumes the wrong separator and fails with "2\n" left over.
  // An eighth number is dropped with its line.
  const Case cases[] = {
      {"3|-1|7\nX", 1, {3, -1, 7, -1, -1, -1, -1}, "X"},
      {"1|2|3|4|5|6|7\nX", 1, {1, 2, 3, 4, 5, 6, 7}, "X"},
      {"1|2|3|4|5|6|7|8\nX", 1, {1, 2, 3, 4, 5, 6, 7}, "X"},
      {"1;2\n", 0, {1, -1, -1, -1, -1, -1, -1}, "2\n"},
      {"a|2\n", 0, {-1, -1, -1, -1, -1, -1, -1}, "a|2\n"},
      {"5", 0, {-1, -1, -1, -1, -1, -1, -1}, ""},
      // Beyond the range of int: a malformed line, not a truncated number.
      {"1|99999999999|3\n", 0, {1, -1, -1, -1, -1, -1, -1}, "3\n"},
      {"2147483647|-2147483648\n", 1, {2147483647, -2147483648, -1, -1, -1, -1, -1}, ""},
      {"", 0, {-1, -1, -1, -1, -1, -1, -1}, ""},
  };
  for (const auto& c : cases) {
    TextFile file(c.input);
    // Prefilled with 9, so each -1 in the expected keys proves that the reader resets places it
    // finds no number for.
    ExportKey key = Key({9, 9, 9, 9, 9, 9, 9});
    EXPECT_EQ(Read_Key_Line(file, &key), c.result) << c.input;
    EXPECT_EQ(std::vector<int>(key.values, key.values + 7), c.key) << c.input;
    EXPECT_EQ(file.Rest(), c.rest) << c.input;
  }
  ExportKey key;
  EXPECT_EQ(Read_Key_Line(nullptr, &key), 0);
  // An index past the last place gives 0, not the -1 of an empty place.
  EXPECT_EQ(Key_Get(&key, 7), 0);
  EXPECT_EQ(Key_Get(nullptr, 0), 0);
}

TEST(ExportKeyLines, MatchingWithWildcards) {
  const ExportKey entry = Key({1, 2, 7, 0, 0, 0, 1});
  // No search key at all accepts the entry, whereas a missing entry matches nothing.
  EXPECT_EQ(Key_Matches(&entry, nullptr), 1);
  EXPECT_EQ(Key_Matches(nullptr, &entry), 0);
  const ExportKey any;
  EXPECT_EQ(Key_Matches(&entry, &any), 1);
  // The two leading -1 are skipped and 7 is compared with the entry's third number, so the same
  // key with 8 fails.
  const ExportKey third_7 = Key({-1, -1, 7});
  const ExportKey third_8 = Key({-1, -1, 8});
  EXPECT_EQ(Key_Matches(&entry, &third_7), 1);
  EXPECT_EQ(Key_Matches(&entry, &third_8), 0);
}

TEST(ExportEntries, WrittenAndFoundBySearchKey) {
  ExportEntry* a = New_Export_Entry();
  ExportEntry* b = New_Export_Entry();
  ASSERT_NE(a, nullptr);
  a->key = Key({1, 2, -1, 0, 0, 0, 1});
  b->key = Key({1, 2, 7, 0, 0, 0, 2});
  ASSERT_EQ(Entry_Resize(b, 1, 13, 0), 1);
  // Each value equals its index, which lets the 12.0 expected as kmod below identify the last of
  // the 13 doubles.
  for (int i = 0; i < 13; ++i) b->values.Doubles[i] = i;
  b->values.Ints[0] = 44;
  TextFile file;
  ASSERT_EQ(Write_Export_Entry(file, a), 1);
  ASSERT_EQ(Write_Export_Entry(file, b), 1);
  const std::string first = "\n<KZR\n1|2|-1|0|0|0|1\n0 0 0\n";
  const std::string second = "\n<KZR\n1|2|7|0|0|0|2\n1 13 0\n 44\n 0.000000e+00 1.000000e+00";
  EXPECT_EQ(file.All().substr(0, first.size() + second.size()), first + second);

  std::rewind(file);
  ExportEntry* read = New_Export_Entry();
  // Entry a stores -1 in the third place and is still passed over: -1 is a wildcard in the search
  // key only, not in the entry.
  const ExportKey search = Key({-1, -1, 7});
  ASSERT_EQ(Read_Export_Entry(file, &search, read), 1);
  EXPECT_EQ(Key_Get(&read->key, 6), 2);
  EXPECT_EQ(Entry_Get_First_Int(read), 44);
  EXPECT_DOUBLE_EQ(Entry_Get_Kmod(read), 12.0);
  // The search goes on behind the entry just read and finds no further match.
  EXPECT_EQ(Read_Export_Entry(file, &search, read), 0);
  std::rewind(file);
  ASSERT_EQ(Read_Export_Entry(file, nullptr, read), 1);  // the first entry, its values replaced
  EXPECT_EQ(read->values.DoubleCount, 0);
  EXPECT_DOUBLE_EQ(Entry_Get_Kmod(read), 0.0);  // result kind 1 has no kmod

  Entry_Reset(read);
  EXPECT_EQ(Key_Get(&read->key, 0), -1);
  EXPECT_EQ(read->values.Ints, nullptr);
  Delete_Export_Entry(a);
  Delete_Export_Entry(b);
  Delete_Export_Entry(read);
  Delete_Export_Entry(nullptr);
}

TEST(ExportEntries, TruncatedStreamsNeverCrash) {
  const std::string bytes = "\n<KZR\n1|2|7|0|0|0|2\n2 1 1\n 5 6\n 1.0\n\xAE" "x\xAF\n";
  ExportEntry* entry = New_Export_Entry();
  // The 26 bytes up to the end of the counts line are 6 for the marker with its line breaks, 14
  // for the key line and 6 for "2 1 1\n". Cuts between there and the full length are only required
  // to return. One entry serves all cuts, so each read also has to cope with what the previous one
  // left.
  for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
    TextFile file(bytes.substr(0, cut));
    const int result = Read_Export_Entry(file, nullptr, entry);
    // Cut inside the key or the counts it is no entry; the whole one reads.
    if (cut < 26) {
      EXPECT_EQ(result, 0) << cut;
    }
    if (cut == bytes.size()) {
      EXPECT_EQ(result, 1);
    }
  }
  Delete_Export_Entry(entry);
}

TEST(ResultComponents, TablesByResultKind) {
  EXPECT_EQ(Component_Table_For_Kind(0), &kComponentsLMN);
  EXPECT_EQ(Component_Table_For_Kind(3), &kComponentsRST);
  EXPECT_EQ(Component_Table_For_Kind(4), nullptr);
  // Returns the row within the table, not the id: 24 is in row 12 of LMN, and an id the table
  // lacks gives -1.
  EXPECT_EQ(Component_Index(&kComponentsLMN, 24), 12);
  EXPECT_EQ(Component_Index(&kComponentsRST, 14), 2);
  EXPECT_EQ(Component_Index(&kComponentsLMN, 14), -1);
  EXPECT_EQ(Component_Index(nullptr, 0), -1);
  EXPECT_STREQ(Component_Row(&kComponentsLMN, 10)->name, "M\xC1");
  EXPECT_STREQ(Component_Row(&kComponentsRST, 15)->unit, "\x89");
  // In the full table the id and the row number agree.
  for (int id = 0; id < 25; ++id) EXPECT_EQ(kComponentsAll.rows[id].id, id);

  ExportEntry entry;
  entry.key = Key({0, 0, 0, 0, 0, 0, 2});
  const double doubles[13] = {0, 1, 2, 3, 4, 5, 6.5, 7, 8, 9, 10, 11, 0.8};
  Param_Set_Values(&entry.values, nullptr, nullptr, 0, nullptr, doubles, nullptr, 13, nullptr,
                   nullptr, nullptr, 0, nullptr);
  double out[3] = {9, 9, 9};
  // Id 6 picks doubles[6] and id 24 picks doubles[12] through its row in LMN, the table for kind
  // 2.
  const int ids[3] = {6, 24, 15};
  ASSERT_EQ(Entry_Get_Components(&entry, ids, 3, out), 1);
  EXPECT_DOUBLE_EQ(out[0], 6.5);
  EXPECT_DOUBLE_EQ(out[1], 0.8);
  EXPECT_DOUBLE_EQ(out[2], 0.0);  // not in table LMN
  // Without ids the components are taken in order, so out[1] is doubles[1].
  ASSERT_EQ(Entry_Get_Components(&entry, nullptr, 2, out), 1);
  EXPECT_DOUBLE_EQ(out[1], 1.0);

  entry.table = &kComponentsAll;  // the entry's own table wins over its kind
  ASSERT_EQ(Entry_Get_Components(&entry, ids, 3, out), 1);
  EXPECT_DOUBLE_EQ(out[0], 6.5);
  EXPECT_DOUBLE_EQ(out[1], 0.0);  // row 24 lies behind the entry's doubles
  entry.table = nullptr;

  // Kind 5 has no table. The call fails but still overwrites the 6.5 in out[0] with zero.
  entry.key.values[6] = 5;
  EXPECT_EQ(Entry_Get_Components(&entry, ids, 3, out), 0);
  EXPECT_DOUBLE_EQ(out[0], 0.0);
  EXPECT_EQ(Entry_Get_Components(nullptr, ids, 3, out), 0);
  EXPECT_EQ(Entry_Get_Components(&entry, ids, 3, nullptr), 0);
  // The entry is a local variable, so only its value arrays are freed.
  Entry_Free_Values(&entry);
}

}  // namespace
