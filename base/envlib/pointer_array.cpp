/*
 * Keeps an ordered list of item pointers in one block that is reallocated as it grows, and sorts
 * and searches it through caller-supplied callbacks. PtrArr_Set and PtrArr_Insert get their room
 * from Ensure_Slots, which adds spare slots, while PtrArr_Reserve sets an exact size; both end in
 * Resize_Block. Slots behind the count are kept NULL, and storing beyond the count relies on that.
 * PtrArr_Bsearch needs an array already in ascending order for its own callback.
 */
#include "base/envlib/pointer_array.h"

#include "base/envlib/allocation.h"
#include "base/envlib/heap_sort.h"

#include <climits>
#include <cstddef>
#include <cstring>

namespace {

// Least number of slots added when a store or insertion runs out of room. At capacity 10, a need
// for 11 slots gives 20, and a need for 50 gives 50.
constexpr int kGrowth = 10;

// Resizes the block to capacity slots (> 0) and clears the new ones; false when memory runs out.
bool Resize_Block(PtrArray* array, int capacity) {
  const auto slots = static_cast<std::size_t>(capacity);
  auto** items = static_cast<void**>(KVX_REALLOC(array->items, slots * sizeof(void*)));
  if (items == nullptr) return false;
  // Runs only when the block grows. When it shrinks, the count is cut below and the items beyond
  // it are dropped from the array but not freed.
  for (int i = array->capacity; i < capacity; ++i) items[i] = nullptr;
  array->items = items;
  array->capacity = capacity;
  if (array->count > capacity) array->count = capacity;
  return true;
}

// Makes room for the given number of slots by the growth rule; false when memory runs out.
bool Ensure_Slots(PtrArray* array, long long needed) {
  // The need is a long long because callers pass index + 1, which would overflow int at the
  // largest index.
  if (needed <= array->capacity) return true;
  long long capacity = static_cast<long long>(array->capacity) + kGrowth;
  if (needed > capacity) capacity = needed;
  if (capacity > INT_MAX) capacity = INT_MAX;
  if (needed > capacity) return false;
  return Resize_Block(array, static_cast<int>(capacity));
}

void Set_Out(int* out_index, int value) {
  if (out_index != nullptr) *out_index = value;
}

}  // namespace

PtrArray* PtrArr_New(int capacity) {
  auto* array = static_cast<PtrArray*>(KVX_MALLOC(sizeof(PtrArray)));
  if (array == nullptr) return nullptr;
  if (!PtrArr_Init(array, capacity)) {
    KVX_FREE(array);
    return nullptr;
  }
  return array;
}

int PtrArr_Init(PtrArray* array, int capacity) {
  if (array == nullptr) return 0;
  // The fields are overwritten unread, since the head may be raw memory, as it is from PtrArr_New.
  // An array that still has a block must be cleared first, or that block is lost.
  array->items = nullptr;
  array->count = 0;
  array->capacity = 0;
  if (capacity > 0 && !Resize_Block(array, capacity)) return 0;
  return 1;
}

void PtrArr_Clear(PtrArray* array) {
  if (array == nullptr) return;
  KVX_FREE(array->items);
  array->items = nullptr;
  array->count = 0;
  array->capacity = 0;
}

void PtrArr_Delete(PtrArray* array) {
  if (array == nullptr) return;
  PtrArr_Clear(array);
  KVX_FREE(array);
}

int PtrArr_Reserve(PtrArray* array, int capacity) {
  if (array == nullptr) return 0;
  if (capacity < 1) {
    PtrArr_Clear(array);
    return 1;
  }
  return Resize_Block(array, capacity) ? 1 : 0;
}

int PtrArr_Count(const PtrArray* array) { return array != nullptr ? array->count : 0; }

int PtrArr_Capacity(const PtrArray* array) { return array != nullptr ? array->capacity : 0; }

void* PtrArr_Get(const PtrArray* array, int index) {
  if (array == nullptr || index < 0 || index >= array->count) return nullptr;
  return array->items[index];
}

void* PtrArr_Set(PtrArray* array, int index, void* item) {
  if (array == nullptr || index < 0) return nullptr;
  if (!Ensure_Slots(array, static_cast<long long>(index) + 1)) return nullptr;
  // Read only after the room is made, as the block may have moved. A slot behind the count is
  // NULL, so appending gives NULL just as a failure does.
  void* previous = array->items[index];
  array->items[index] = item;
  if (index >= array->count) array->count = index + 1;
  return previous;
}

void* PtrArr_Insert(PtrArray* array, int index, void* item) {
  if (array == nullptr || index < 0) return nullptr;
  // Storing past the end leaves a gap of NULL items: with count 3 and index 5, slots 3 and 4 stay
  // NULL and the count becomes 6.
  if (index >= array->count) {
    if (!Ensure_Slots(array, static_cast<long long>(index) + 1)) return nullptr;
    array->items[index] = item;
    array->count = index + 1;
    return item;
  }
  if (!Ensure_Slots(array, static_cast<long long>(array->count) + 1)) return nullptr;
  // The ranges overlap, hence memmove. Ensure_Slots has already made sure of the one extra slot at
  // the end.
  std::memmove(array->items + index + 1, array->items + index,
               static_cast<std::size_t>(array->count - index) * sizeof(void*));
  array->items[index] = item;
  ++array->count;
  return item;
}

void* PtrArr_Remove(PtrArray* array, int index) {
  if (array == nullptr || index < 0 || index >= array->count) return nullptr;
  void* item = array->items[index];
  std::memmove(array->items + index, array->items + index + 1,
               static_cast<std::size_t>(array->count - index - 1) * sizeof(void*));
  --array->count;
  // The move leaves the last pointer in place twice; clearing the freed slot keeps everything
  // behind the count NULL.
  array->items[array->count] = nullptr;
  return item;
}

// The callback gets the items themselves, whereas PtrArr_Find_Args and PtrArr_Bsearch pass
// addresses of pointers, so one comparison function cannot serve both kinds of call.
void PtrArr_Sort(PtrArray* array, int (*compare)(const void* a, const void* b)) {
  if (array == nullptr || array->count < 2) return;
  Heap_Sort(array->items, static_cast<std::size_t>(array->count), [compare](void* a, void* b) {
    if (a == nullptr) return b == nullptr ? 0 : 1;
    if (b == nullptr) return -1;
    return compare(a, b);
  });
}

void* PtrArr_Find(const PtrArray* array, const void* key,
                  int (*match)(const void* item, const void* key), int* out_index) {
  const int count = PtrArr_Count(array);
  for (int i = 0; i < count; ++i) {
    // A non-zero result is the hit here, the opposite of PtrArr_Find_Args. NULL items are passed
    // on too, so the callback must cope with them if the array holds any.
    if (match(array->items[i], key)) {
      Set_Out(out_index, i);
      return array->items[i];
    }
  }
  Set_Out(out_index, count);
  return nullptr;
}

void* PtrArr_Find_Args(const PtrArray* array, const void* key,
                       int (*compare)(const void* item_address, const void* key_address),
                       int* out_index) {
  const int count = PtrArr_Count(array);
  for (int i = 0; i < count; ++i) {
    if (compare(&array->items[i], &key) == 0) {
      Set_Out(out_index, i);
      return array->items[i];
    }
  }
  Set_Out(out_index, count);
  return nullptr;
}

void* PtrArr_Bsearch(const PtrArray* array, const void* key,
                     int (*compare)(const void* item_address, const void* key_address),
                     int* out_index) {
  const int n = PtrArr_Count(array);
  if (n < 1) {
    Set_Out(out_index, 0);
    return nullptr;
  }
  void* const* items = array->items;
  // The ends are compared first, so a key behind the last item, as when appending in order, costs
  // a single comparison.
  int c = compare(&items[n - 1], &key);
  if (c == 0) {
    Set_Out(out_index, n - 1);
    return items[n - 1];
  }
  if (c < 0) {
    Set_Out(out_index, n);
    return nullptr;
  }
  c = compare(&items[0], &key);
  if (c == 0) {
    Set_Out(out_index, 0);
    return items[0];
  }
  if (c > 0) {
    Set_Out(out_index, 0);
    return nullptr;
  }
  int lo = 0;
  int hi = n;
  // Items before lo are smaller than the key and items from hi on are larger. For 10, 20, 30, 40
  // and key 25, mid 2 sets hi to 2, mid 1 sets lo to 2, and the insert position is 2. Among equal
  // items the hit need not be the first.
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    c = compare(&items[mid], &key);
    if (c == 0) {
      Set_Out(out_index, mid);
      return items[mid];
    }
    if (c < 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  Set_Out(out_index, lo);
  return nullptr;
}
