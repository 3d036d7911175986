#include "sections/imported_sections/imported_sections.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "codepage/codepage.h"
#include "base/envlib/allocation.h"
#include "sections/imported_sections/tests/list_fixture.h"

namespace {

using imported_sections_test::Clear_List;
using imported_sections_test::Make_Entry;

const std::string kBlock = "\nOBJECT\n1 0 1\n\xAEQImport                 \xAF\n\nNODES 1\n1 0 0\n";

TEST(ImportedSectionList, Operations) {
  const struct {
    const char* what;
    std::function<void()> check;
  } cases[] = {
      {"positions outside the list give no entry, 1 the head",
       [] {
         ImportedSection* head = Make_Entry(1, "A", kBlock);
         Make_Entry(1, "B", kBlock);
         EXPECT_EQ(Imported_Section_At(0), nullptr);
         EXPECT_EQ(Imported_Section_At(-1), nullptr);
         EXPECT_EQ(Imported_Section_At(Count_Imported_Sections() + 1), nullptr);
         EXPECT_EQ(Imported_Section_At(1), head);
         EXPECT_EQ(Imported_Section_Position(Imported_Section_At(2)), 2);
       }},
      {"a deleted entry has position 0 and moves the ones behind",
       [] {
         ImportedSection* first = Make_Entry(1, "A", kBlock);
         ImportedSection* second = Make_Entry(1, "B", kBlock);
         const auto gone = reinterpret_cast<std::uintptr_t>(first);
         Delete_Imported_Section(first);
         EXPECT_EQ(Imported_Section_Position(reinterpret_cast<ImportedSection*>(gone)), 0);
         EXPECT_EQ(Imported_Section_Position(second), 1);
         ImportedSection outside{};
         EXPECT_EQ(Imported_Section_Position(&outside), 0);
         EXPECT_EQ(Imported_Section_Position(nullptr), 0);
       }},
      {"merging adds the references into the equal older entry",
       [] {
         ImportedSection* older = Add_Imported_Section_Ref(Make_Entry(1, "A", kBlock), 2);
         Make_Entry(1, "B", kBlock);
         ImportedSection* newer = Add_Imported_Section_Ref(Make_Entry(1, "A", kBlock), 3);
         EXPECT_EQ(Unify_Imported_Section(newer), older);
         EXPECT_EQ(older->references, 5);
         EXPECT_EQ(Count_Imported_Sections(), 2);
       }},
      {"an entry without equal partner stays",
       [] {
         Make_Entry(1, "A", kBlock);
         std::string other = kBlock;
         other.back() = '1';
         ImportedSection* e = Make_Entry(1, "A", other);  // same kind, name and length
         EXPECT_EQ(Unify_Imported_Section(e), e);
         EXPECT_EQ(Count_Imported_Sections(), 2);
         EXPECT_EQ(Compare_Imported_Sections(Imported_Section_At(1), e), 1);
       }},
      {"two entries without block of equal kind and name are merged",
       [] {
         ImportedSection* older = Make_Entry(2, "A", "");
         ImportedSection* newer = Make_Entry(2, "A", "");
         EXPECT_EQ(Compare_Imported_Sections(older, newer), 0);
         EXPECT_EQ(Unify_Imported_Section(newer), older);
         EXPECT_EQ(Count_Imported_Sections(), 1);
       }},
      {"purging keeps every entry with references and the order",
       [] {
         ImportedSection* a = Add_Imported_Section_Ref(Make_Entry(1, "A", kBlock), 1);
         ImportedSection* b = Add_Imported_Section_Ref(Make_Entry(1, "B", kBlock), 2);
         Purge_Unused_Imported_Sections();
         EXPECT_EQ(Count_Imported_Sections(), 2);
         Make_Entry(1, "C", kBlock);
         Add_Imported_Section_Ref(Make_Entry(1, "D", kBlock), 1);
         Add_Imported_Section_Ref(a, -1);
         Purge_Unused_Imported_Sections();
         ASSERT_EQ(Count_Imported_Sections(), 2);
         EXPECT_EQ(Imported_Section_At(1), b);
         EXPECT_EQ(Imported_Section_Name(Imported_Section_At(2))[0], 'D');
       }},
      {"a name of 30 characters keeps 24",
       [] {
         ImportedSection* e = Make_Entry(1, "A", kBlock);
         EXPECT_EQ(Rename_Imported_Section(e, "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234"), 1);
         EXPECT_STREQ(e->name, "ABCDEFGHIJKLMNOPQRSTUVWX");
         EXPECT_NE(std::string(e->data).find("\xAE" "ABCDEFGHIJKLMNOPQRSTUVWX\xAF\n"),
                   std::string::npos);
       }},
      {"a short name is padded in the entry and in the block's field",
       [] {
         ImportedSection* e = Make_Entry(1, "A", kBlock);
         const std::uint64_t serial = e->serial;
         EXPECT_EQ(Rename_Imported_Section(e, "abc"), 1);
         const std::string padded = "abc" + std::string(21, ' ');
         EXPECT_EQ(std::string(e->name), padded);
         EXPECT_EQ(e->length, static_cast<int>(kBlock.size()) + 1);
         EXPECT_NE(std::string(e->data).find("\xAE" + padded + "\xAF"), std::string::npos);
         EXPECT_NE(e->serial, serial);
       }},
      {"renaming without a name field changes only the entry's name",
       [] {
         ImportedSection* plain = Make_Entry(1, "A", "\nNODES 1\n");
         ImportedSection* empty_field = Make_Entry(1, "A", "\nOBJECT\n1 0 1\n\xAE\xAF\n");
         ImportedSection* open_only = Make_Entry(1, "A", "\nOBJECT\n1 0 1\n\xAEQImport\n\xAF");
         ImportedSection* no_block = Make_Entry(1, "A", "");
         for (ImportedSection* e : {plain, empty_field, open_only, no_block}) {
           const std::string before = e->data ? e->data : "";
           EXPECT_EQ(Rename_Imported_Section(e, "xyz"), 0);
           EXPECT_EQ(std::string(e->name, 3), "xyz");
           EXPECT_EQ(e->data ? e->data : "", before);
         }
         EXPECT_EQ(Rename_Imported_Section(nullptr, "xyz"), 0);
         EXPECT_EQ(Rename_Imported_Section(plain, nullptr), 0);
       }},
      {"a copy has the source's kind, length, name and block, no references",
       [] {
         ImportedSection* source = Add_Imported_Section_Ref(Make_Entry(1, "A", kBlock), 4);
         Mark_Imported_Section(source);
         ImportedSection* copy = Copy_Imported_Section(source);
         ASSERT_NE(copy, nullptr);
         EXPECT_EQ(Compare_Imported_Sections(source, copy), 0);
         EXPECT_NE(copy->data, source->data);
         EXPECT_EQ(copy->references, 0);
         EXPECT_EQ(copy->print_mark, 0);
         EXPECT_NE(copy->serial, source->serial);
         EXPECT_EQ(Imported_Section_At(2), copy);
       }},
      {"a copy of an entry without block has none",
       [] {
         ImportedSection* source = Make_Entry(2, "A", "");
         ImportedSection* copy = Copy_Imported_Section(source);
         ASSERT_NE(copy, nullptr);
         EXPECT_EQ(copy->data, nullptr);
         EXPECT_EQ(copy->length, source->length);
         EXPECT_EQ(Copy_Imported_Section(nullptr), nullptr);
         EXPECT_EQ(Count_Imported_Sections(), 2);
       }},
      {"marks are set one by one and cleared all at once",
       [] {
         ImportedSection* a = Make_Entry(1, "A", kBlock);
         ImportedSection* b = Make_Entry(1, "B", kBlock);
         Mark_Imported_Section(a);
         Mark_Imported_Section(nullptr);
         EXPECT_EQ(a->print_mark, 1);
         EXPECT_EQ(b->print_mark, 0);
         Clear_Imported_Section_Marks();
         EXPECT_EQ(a->print_mark, 0);
       }},
      {"absent entries are tolerated",
       [] {
         EXPECT_EQ(Imported_Section_Kind(nullptr), 0);
         EXPECT_EQ(Imported_Section_Name(nullptr), nullptr);
         EXPECT_EQ(Unify_Imported_Section(nullptr), nullptr);
         EXPECT_EQ(Add_Imported_Section_Ref(nullptr, 1), nullptr);
         Delete_Imported_Section(nullptr);
         ImportedSection* e = New_Imported_Section();
         ASSERT_NE(e, nullptr);
         EXPECT_EQ(e->kind, 0);
         EXPECT_EQ(e->name[0], '\0');
         EXPECT_EQ(Compare_Imported_Sections(e, nullptr), 1);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Clear_List();
    c.check();
  }
  Clear_List();
}

}  // namespace
