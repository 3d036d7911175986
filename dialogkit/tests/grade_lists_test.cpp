// Grade choice lists: the entries of each kind, finding an entry by its id, the entry at an index.
#include "dialogkit/grade_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/zuzivazevu/graphics.h"

namespace {

// Entry i starts at texts + i * text_stride and ends with a zero, so building a string from the
// pointer stops at the end of its text. With a stride of 9 the longest concrete name, "C100/115",
// fills its slot exactly: 8 characters and the zero.
std::vector<std::string> Texts(const ChoiceList* list) {
  std::vector<std::string> texts;
  for (int i = 0; i < list->count; ++i) texts.emplace_back(list->texts + i * list->text_stride);
  return texts;
}

// The braces hold two pointers, which do not convert to list elements, so the vector takes its
// range constructor and copies count ids.
std::vector<int> Ids(const ChoiceList* list) { return {list->ids, list->ids + list->count}; }

// Options 7 ask for all groups: 5 old grades, 15 current ones, 11 lightweight ones and the free
// entry, with 3 separators between them, make 35.
TEST(GradeLists, ConcreteListOfAllGroups) {
  ChoiceList* list = Concrete_Grade_List(1, 7);
  ASSERT_EQ(list->count, 35);
  EXPECT_EQ(list->text_stride, 9);
  EXPECT_EQ(list->option_bit, 0);
  const auto texts = Texts(list);
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 6),
            (std::vector<std::string>{"B15", "B25", "B35", "B45", "B55", "-------"}));
  EXPECT_EQ(texts[6], "C12/15");
  EXPECT_EQ(texts[20], "C100/115");
  EXPECT_EQ(texts[21], "-------");
  EXPECT_EQ(texts[22], "LC12/13");
  EXPECT_EQ(texts[32], "LC60/66");
  EXPECT_EQ(texts[33], "-------");
  EXPECT_EQ(texts[34], "frei");
  // Ids are not unique: 5 to 15 appear once for the current grades and again for the lightweight
  // ones, so an id needs the entry's flags beside it to name a grade. Separators carry -1.
  std::vector<int> ids = {0, 1, 2, 3, 4, -1};
  for (int i = 5; i <= 19; ++i) ids.push_back(i);
  ids.push_back(-1);
  for (int i = 5; i <= 15; ++i) ids.push_back(i);
  ids.push_back(-1);
  ids.push_back(20);
  EXPECT_EQ(Ids(list), ids);
  // Flags and colours by group.
  EXPECT_EQ(list->flags[0], kChoiceOldConcrete);
  EXPECT_EQ(list->flags[5], kChoiceSeparator);
  EXPECT_EQ(list->flags[6], 0);
  EXPECT_EQ(list->flags[22], kChoiceLightweight);
  EXPECT_EQ(list->flags[34], kChoiceFreeConcrete);
  EXPECT_EQ(list->colours[0], Nearest_Color_Index(0, 164, 0));
  EXPECT_EQ(list->colours[5], Nearest_Color_Index(234, 164, 0));
  EXPECT_EQ(list->colours[6], BLACK_CI);
  EXPECT_EQ(list->colours[22], Nearest_Color_Index(155, 126, 66));
  EXPECT_EQ(list->colours[34], Nearest_Color_Index(0, 0, 255));
  Free_Choice_List(list);
}

TEST(GradeLists, ShortAndPartialConcreteLists) {
  // Of the options, bit 0 asks for the old grades, bit 1 for the lightweight ones, and bit 3 comes
  // back as option_bit. Separators stand between groups, so two groups give 15 + 1 + 11 = 27 and a
  // lone group has none.
  struct Case {
    int kind;
    unsigned options;
    int count;
    const char* first;
    int option_bit;
  } cases[] = {
      {1, 0, 15, "C12/15", 0},  // the current grades alone, ids 5 to 19
      {0, 1, 5, "B15", 0},      // the old grades alone
      {0, 0, 0, nullptr, 0},    // nothing
      {0, 14, 0, nullptr, 1},   // kind 0 takes no other group; bit 3 is kept
      {2, 2, 27, "C12/15", 0},  // current grades, separator, lightweight grades
  };
  for (const Case& c : cases) {
    ChoiceList* list = Concrete_Grade_List(c.kind, c.options);
    EXPECT_EQ(list->count, c.count) << c.kind << " " << c.options;
    EXPECT_EQ(list->option_bit, c.option_bit);
    // An empty list has no first text to read, hence the null in those cases.
    if (c.first) {
      EXPECT_EQ(Texts(list)[0], c.first);
    }
    Free_Choice_List(list);
  }
  ChoiceList* list = Concrete_Grade_List(1, 0);
  EXPECT_EQ(list->ids[0], 5);
  EXPECT_EQ(list->ids[14], 19);
  EXPECT_EQ(Texts(list)[14], "C100/115");
  Free_Choice_List(list);
}

TEST(GradeLists, RebarListsByKind) {
  ChoiceList* current = Rebar_Grade_List(2);
  EXPECT_EQ(Texts(current), (std::vector<std::string>{"BSt 220/340", "BSt 420 S", "BSt 500 S", "-------", "B500A",
                                                      "B500B", "-------", "frei"}));
  EXPECT_EQ(Ids(current), (std::vector<int>{0, 1, 2, -1, 3, 4, -1, 5}));
  EXPECT_EQ(current->text_stride, 13);
  EXPECT_EQ(current->flags[0], kChoiceOldRebar);
  EXPECT_EQ(current->flags[7], kChoiceFreeRebar);
  EXPECT_EQ(current->colours[4], BLACK_CI);
  ChoiceList* older = Rebar_Grade_List(1);
  EXPECT_EQ(Texts(older)[4], "BSt 500 (A)");
  EXPECT_EQ(Texts(older)[5], "BSt 500 (B)");
  ChoiceList* shortest = Rebar_Grade_List(0);
  EXPECT_EQ(shortest->count, 3);
  Free_Choice_List(current);
  Free_Choice_List(older);
  Free_Choice_List(shortest);
  Free_Choice_List(nullptr);
}

TEST(GradeLists, FindByIdAndEntryAtIndex) {
  ChoiceList* list = Concrete_Grade_List(1, 7);
  // Flags 0 match an entry whatever its flags: id 5 is then found at 6, the first from the top,
  // and id 20 at 34 although that entry is flagged as free.
  EXPECT_EQ(Find_Choice_By_Id(list, 5, kChoiceLightweight), 22);
  EXPECT_EQ(Find_Choice_By_Id(list, 5, 0), 6);
  EXPECT_EQ(Find_Choice_By_Id(list, 20, 0), 34);
  // A miss gives 0, which is also the index of the first entry, so the result alone does not show
  // whether the id was found.
  EXPECT_EQ(Find_Choice_By_Id(list, 77, 0), 0);
  EXPECT_EQ(Find_Choice_By_Id(list, 19, kChoiceLightweight), 0);  // the id is there, the flag is not
  struct Case {
    int index, id, flags;
  } cases[] = {
      {21, 19, 0},                    // a separator gives way to the grade before it
      {33, 15, kChoiceLightweight},
      {22, 5, kChoiceLightweight},
      {35, -1, 0},                    // at the count
      {99, -1, 0},
  };
  for (const Case& c : cases) {
    // The starting 7s show that both values are written even when the index is out of range.
    int id = 7, flags = 7;
    Choice_At(list, c.index, &id, &flags);
    EXPECT_EQ(id, c.id) << c.index;
    EXPECT_EQ(flags, c.flags) << c.index;
  }
  int id = 0;
  Choice_At(list, 6, &id, nullptr);
  EXPECT_EQ(id, 5);
  Free_Choice_List(list);
  // A separator at the top is taken as it is.
  ChoiceList* steel = Rebar_Grade_List(1);
  // The list as built starts with a grade, so the separator is put at the top by hand.
  steel->flags[0] = kChoiceSeparator;
  steel->ids[0] = -1;
  int flags = 0;
  Choice_At(steel, 0, &id, &flags);
  EXPECT_EQ(id, -1);
  EXPECT_EQ(flags, kChoiceSeparator);
  ChoiceList* empty = Concrete_Grade_List(0, 0);
  EXPECT_EQ(Find_Choice_By_Id(empty, 0, 0), 0);
  Free_Choice_List(steel);
  Free_Choice_List(empty);
}

}  // namespace
