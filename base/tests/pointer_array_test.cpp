/*
 * Checks a growable array of void pointers: growth, insertion, removal, resizing, sorting and
 * three kinds of search. The fixture gives each test a fresh array of capacity 0 and clears it
 * afterwards. The items are addresses inside one static table whose entry i holds i, so results
 * can be compared by pointer identity while the same items also serve as sort and search values.
 * Some checks read array.items directly, because the slots behind the count matter too.
 */
#include "base/envlib/pointer_array.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

int values[8] = {0, 1, 2, 3, 4, 5, 6, 7};
void* Item(int i) { return &values[i]; }
// Dereferences without a null test, so a comparison built on it must not be handed a NULL item.
int Value(const void* item) { return *static_cast<const int*>(item); }

int Ascending(const void* a, const void* b) { return Value(a) - Value(b); }
int Is_Value(const void* item, const void* key) { return item && Value(item) == Value(key); }
// Receives the addresses of two pointers, not the pointers themselves, hence one more dereference
// than in Ascending.
int Compare_Addresses(const void* item_address, const void* key_address) {
  return Value(*static_cast<void* const*>(item_address)) -
         Value(*static_cast<void* const*>(key_address));
}

class PointerArray : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(PtrArr_Init(&array, 0), 1); }
  void TearDown() override { PtrArr_Clear(&array); }
  // A negative number stands for a NULL item. Inserting at the current count appends, so {1, 3,
  // -1, 3} gives count 4 with NULL at index 2.
  void Fill(std::initializer_list<int> items) {
    for (int i : items) PtrArr_Insert(&array, PtrArr_Count(&array), i < 0 ? nullptr : Item(i));
  }
  PtrArray array;
};

TEST_F(PointerArray, StoreBehindTheEndGrowsByTheRule) {
  EXPECT_EQ(PtrArr_Capacity(&array), 0);
  EXPECT_EQ(array.items, nullptr);
  // From capacity 0 the array grows straight to index + 1 = 26 slots, and the count includes the
  // 25 skipped ones.
  EXPECT_EQ(PtrArr_Set(&array, 25, Item(1)), nullptr);
  EXPECT_EQ(PtrArr_Capacity(&array), 26);
  EXPECT_EQ(PtrArr_Count(&array), 26);
  for (int i = 0; i < 25; ++i) EXPECT_EQ(PtrArr_Get(&array, i), nullptr) << i;
  // Only one more slot is needed, but the capacity rises by ten, from 26 to 36.
  EXPECT_EQ(PtrArr_Set(&array, 26, Item(2)), nullptr);
  EXPECT_EQ(PtrArr_Capacity(&array), 36);
  for (int i = 27; i < 36; ++i) EXPECT_EQ(array.items[i], nullptr) << i;  // new slots NULL
  EXPECT_EQ(PtrArr_Set(&array, 25, Item(3)), Item(1));  // gives the previous item
  EXPECT_EQ(PtrArr_Set(&array, -1, Item(3)), nullptr);
  EXPECT_EQ(PtrArr_Count(&array), 27);
}

TEST_F(PointerArray, InsertShiftsInsideAndStoresBehindTheEnd) {
  Fill({0, 1});
  EXPECT_EQ(PtrArr_Insert(&array, 5, Item(5)), Item(5));  // stored at 5, not appended at 2
  EXPECT_EQ(PtrArr_Count(&array), 6);
  for (int i = 2; i < 5; ++i) EXPECT_EQ(PtrArr_Get(&array, i), nullptr);
  EXPECT_EQ(PtrArr_Get(&array, 5), Item(5));
  EXPECT_EQ(PtrArr_Insert(&array, -1, Item(1)), nullptr);
  EXPECT_EQ(PtrArr_Count(&array), 6);

  PtrArray* full = PtrArr_New(10);
  ASSERT_NE(full, nullptr);
  // The table has only eight entries, so i % 8 keeps Item inside it.
  for (int i = 0; i < 10; ++i) PtrArr_Set(full, i, Item(i % 8));
  EXPECT_EQ(PtrArr_Capacity(full), 10);
  // The array is full, so this insertion has to grow it before the ten items can move up by one.
  PtrArr_Insert(full, 0, Item(7));
  EXPECT_EQ(PtrArr_Capacity(full), 20);
  EXPECT_EQ(PtrArr_Count(full), 11);
  EXPECT_EQ(PtrArr_Get(full, 0), Item(7));
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(PtrArr_Get(full, i), Item((i - 1) % 8)) << i;
  PtrArr_Delete(full);
}

TEST_F(PointerArray, RemoveMovesDownAndClearsTheFreedSlot) {
  Fill({0, 1, 2});
  EXPECT_EQ(PtrArr_Remove(&array, 0), Item(0));
  EXPECT_EQ(PtrArr_Get(&array, 0), Item(1));
  EXPECT_EQ(PtrArr_Remove(&array, 1), Item(2));  // the last one
  EXPECT_EQ(PtrArr_Count(&array), 1);
  EXPECT_EQ(array.items[1], nullptr);
  EXPECT_EQ(PtrArr_Get(&array, 1), nullptr);
  EXPECT_EQ(PtrArr_Remove(&array, 1), nullptr);
  EXPECT_EQ(PtrArr_Remove(&array, -1), nullptr);
  EXPECT_EQ(PtrArr_Count(&array), 1);
}

TEST_F(PointerArray, ReserveCutsOrEmpties) {
  Fill({0, 1, 2, 3, 4});
  ASSERT_EQ(PtrArr_Reserve(&array, 3), 1);
  EXPECT_EQ(PtrArr_Count(&array), 3);
  EXPECT_EQ(PtrArr_Capacity(&array), 3);
  EXPECT_EQ(PtrArr_Get(&array, 2), Item(2));
  // Growing again adds NULL slots but leaves the count at 3.
  ASSERT_EQ(PtrArr_Reserve(&array, 8), 1);
  EXPECT_EQ(array.items[7], nullptr);
  EXPECT_EQ(PtrArr_Count(&array), 3);
  EXPECT_EQ(PtrArr_Reserve(&array, 0), 1);
  EXPECT_EQ(PtrArr_Capacity(&array), 0);
  EXPECT_EQ(array.items, nullptr);
}

TEST_F(PointerArray, SortPutsNullItemsLast) {
  Fill({-1, 2, -1, 1});
  // Ascending cannot take NULL, so the sort has to place such items without calling it on them.
  PtrArr_Sort(&array, Ascending);
  EXPECT_EQ(PtrArr_Get(&array, 0), Item(1));
  EXPECT_EQ(PtrArr_Get(&array, 1), Item(2));
  EXPECT_EQ(PtrArr_Get(&array, 2), nullptr);
  EXPECT_EQ(PtrArr_Get(&array, 3), nullptr);
}

TEST_F(PointerArray, FindGivesTheFirstHitOrTheCount) {
  int index = -5;
  int key = 3;
  // A miss sets the index to the count, here 0, so the -5 must be overwritten.
  EXPECT_EQ(PtrArr_Find(&array, &key, Is_Value, &index), nullptr);
  EXPECT_EQ(index, 0);
  Fill({1, 3, -1, 3});
  EXPECT_EQ(PtrArr_Find(&array, &key, Is_Value, &index), Item(3));
  EXPECT_EQ(index, 1);
  key = 6;
  EXPECT_EQ(PtrArr_Find(&array, &key, Is_Value, &index), nullptr);
  EXPECT_EQ(index, 4);

  PtrArr_Remove(&array, 2);  // no NULL items for the address comparison
  key = 3;
  EXPECT_EQ(PtrArr_Find_Args(&array, &key, Compare_Addresses, &index), Item(3));
  EXPECT_EQ(index, 1);
  key = 2;
  EXPECT_EQ(PtrArr_Find_Args(&array, &key, Compare_Addresses, &index), nullptr);
  EXPECT_EQ(index, 3);
}

TEST_F(PointerArray, BinarySearchGivesHitOrInsertionPlace) {
  int index = -5;
  int key = 3;
  EXPECT_EQ(PtrArr_Bsearch(&array, &key, Compare_Addresses, &index), nullptr);
  EXPECT_EQ(index, 0);
  Fill({1, 3, 4, 6});
  struct Case {
    int key;
    void* hit;
    int index;
  };
  // A miss gives the place that keeps the order: 5 belongs between 4 and 6, at index 3, and 7 goes
  // behind the end, at index 4.
  const Case cases[] = {{0, nullptr, 0}, {1, Item(1), 0}, {2, nullptr, 1}, {3, Item(3), 1},
                        {4, Item(4), 2}, {5, nullptr, 3}, {6, Item(6), 3}, {7, nullptr, 4}};
  for (const Case& c : cases) {
    EXPECT_EQ(PtrArr_Bsearch(&array, &c.key, Compare_Addresses, &index), c.hit) << c.key;
    EXPECT_EQ(index, c.index) << c.key;
  }
}

}  // namespace
