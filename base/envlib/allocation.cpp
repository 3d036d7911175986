#include "base/envlib/allocation.h"

#include <cstdlib>
#include <cstring>

// The caller's position and the tag are carried for tracing only; the runtime does the work.

void* Kvx_Malloc(const char*, int, const char*, std::size_t size) { return std::malloc(size); }

void* Kvx_Calloc(const char*, int, const char*, std::size_t count, std::size_t size) {
  return std::calloc(count, size);
}

void* Kvx_Realloc(const char*, int, const char*, void* block, std::size_t size) {
  return std::realloc(block, size);
}

void Kvx_Free(const char*, int, const char*, void* block) { std::free(block); }

char* Kvx_Strdup(const char*, int, const char*, const char* text) {
  if (text == nullptr) return nullptr;
  const std::size_t length = std::strlen(text);
  char* copy = static_cast<char*>(std::malloc(length + 1));
  if (copy != nullptr) std::memcpy(copy, text, length + 1);
  return copy;
}
