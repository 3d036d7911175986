// A sort that stays within its array whatever the comparison answers.
//
// The program compares doubles with an absolute tolerance, and such a comparison is not a strict
// ordering (a chain of values closer than the tolerance compares equal pairwise while its ends
// differ). Library sorts may then read or write beyond the array; this heap sort only ever
// touches the count items and always ends. It is not stable: items that compare equal may change
// their order.
#pragma once

#include <cstddef>
#include <utility>

// Sorts so that compare(a, b) < 0 puts a before b; compare gives <0, 0 or >0.
template <class T, class Compare>
void Heap_Sort(T* items, std::size_t count, Compare compare) {
  if (count < 2) return;
  const auto sift_down = [&](std::size_t root, std::size_t end) {
    for (;;) {
      std::size_t largest = root;
      const std::size_t left = 2 * root + 1;
      const std::size_t right = left + 1;
      if (left < end && compare(items[largest], items[left]) < 0) largest = left;
      if (right < end && compare(items[largest], items[right]) < 0) largest = right;
      if (largest == root) return;
      std::swap(items[root], items[largest]);
      root = largest;
    }
  };
  for (std::size_t i = count / 2; i-- > 0;) sift_down(i, count);
  for (std::size_t end = count - 1; end > 0; --end) {
    std::swap(items[0], items[end]);
    sift_down(0, end);
  }
}
