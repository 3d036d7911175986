// The program's growable container: an ordered array of untyped item pointers.
//
// The array never owns its items: clearing or deleting it gives back only its own memory. Every
// slot from count to capacity - 1 holds NULL; NULL is also a legal item inside the count. When a
// store or insertion needs a slot at or beyond the capacity, the capacity grows to the larger of
// the slots needed and capacity + 10.
#pragma once

struct PtrArray {
  void** items;  // NULL while the capacity is 0
  int count;
  int capacity;
};

// A new array head with count 0 and room for capacity items (none for capacity <= 0); NULL when
// memory runs out.
PtrArray* PtrArr_New(int capacity);
// Prepares a head that lives inside another record; 1 on success, 0 when memory runs out (the
// array is then empty).
int PtrArr_Init(PtrArray* array, int capacity);
// Gives back the item block: count and capacity 0.
void PtrArr_Clear(PtrArray* array);
// PtrArr_Clear, then gives back a head from PtrArr_New.
void PtrArr_Delete(PtrArray* array);
// Resizes the block to exactly capacity slots (new slots NULL, a larger count cut to it);
// capacity < 1 empties the array. 1 on success, 0 when memory runs out (array unchanged).
int PtrArr_Reserve(PtrArray* array, int capacity);

int PtrArr_Count(const PtrArray* array);
int PtrArr_Capacity(const PtrArray* array);
// The item at the index; NULL outside 0 .. count - 1.
void* PtrArr_Get(const PtrArray* array, int index);

// Stores the item and gives the one that was there. An index at or behind the count makes the
// count index + 1 and gives NULL. A negative index or exhausted memory stores nothing, gives NULL.
void* PtrArr_Set(PtrArray* array, int index, void* item);
// Inside the count: the items from the index on move up one place. At or behind the count: the
// item is stored at the index (count index + 1). Gives the item; NULL for a negative index or
// exhausted memory, and then nothing changes.
void* PtrArr_Insert(PtrArray* array, int index, void* item);
// Gives the item at the index and moves the later ones down; NULL and no change outside
// 0 .. count - 1.
void* PtrArr_Remove(PtrArray* array, int index);

// Sorts the items by compare(item a, item b) (<0, 0, >0); NULL items go last and are never
// passed to compare. Not stable.
void PtrArr_Sort(PtrArray* array, int (*compare)(const void* a, const void* b));

// The first item for which match(item, key) is non-zero, its index in *out_index; no hit: NULL
// and *out_index = count. out_index may be NULL.
void* PtrArr_Find(const PtrArray* array, const void* key,
                  int (*match)(const void* item, const void* key), int* out_index);
// The first item for which compare(address of the item, address of the key) gives 0; otherwise
// NULL and *out_index = count.
void* PtrArr_Find_Args(const PtrArray* array, const void* key,
                       int (*compare)(const void* item_address, const void* key_address),
                       int* out_index);
// Binary search in an array sorted ascending by compare(address of the item, address of the
// key): the item equal to the key, or NULL; *out_index is the hit's position or the position at
// which the key would be inserted.
void* PtrArr_Bsearch(const PtrArray* array, const void* key,
                     int (*compare)(const void* item_address, const void* key_address),
                     int* out_index);
