// Section keys: the description of a computed section with which a caller tests its cache.
#include <cstring>

#include "base/envlib/allocation.h"
#include "sectionlib/thin_walled/section_model.h"

namespace {

int Compare_Bytes(const unsigned char* a, const unsigned char* b, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}

}  // namespace

int Compare_Section_Keys(const SectionKey* a, const SectionKey* b) {
  if (!a || !b) return (a ? 1 : 0) - (b ? 1 : 0);
  // The shape data and the data length are one byte block, the length in its stored byte order.
  if (int c = Compare_Bytes(a->shape, b->shape, sizeof a->shape)) return c;
  unsigned char length_a[sizeof a->data_length];
  unsigned char length_b[sizeof b->data_length];
  std::memcpy(length_a, &a->data_length, sizeof length_a);
  std::memcpy(length_b, &b->data_length, sizeof length_b);
  if (int c = Compare_Bytes(length_a, length_b, sizeof length_a)) return c;
  if (a->data_length <= 0) return 0;
  if (!a->data || !b->data) return (a->data ? 1 : 0) - (b->data ? 1 : 0);
  return Compare_Bytes(a->data, b->data, static_cast<std::size_t>(a->data_length));
}

int Copy_Section_Key(SectionKey* dst, const SectionKey* src) {
  if (!dst || !src) return 0;
  std::memcpy(dst->shape, src->shape, sizeof dst->shape);
  dst->data_length = src->data_length;
  if (src->data_length <= 0) return 1;
  if (!src->data) {
    // A length without a block describes no data: copying from it would read nowhere.
    dst->data_length = 0;
    return 0;
  }
  if (dst->data_capacity < src->data_length || !dst->data) {
    void* grown = KVX_REALLOC(dst->data, static_cast<std::size_t>(src->data_length));
    if (!grown) {
      dst->data_length = 0;
      return 0;
    }
    dst->data = static_cast<unsigned char*>(grown);
    dst->data_capacity = src->data_length;
  }
  std::memcpy(dst->data, src->data, static_cast<std::size_t>(src->data_length));
  return 1;
}

void Free_Section_Key(SectionKey* key) {
  if (!key) return;
  KVX_FREE(key->data);
  // Forgetting the block keeps a later copy into this key from growing a freed block.
  key->data = nullptr;
  key->data_capacity = 0;
}
