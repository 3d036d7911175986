// Allocation wrappers of the whole program.
//
// Every call names its caller's source file, line and a tag ("null" everywhere) ahead of the
// runtime's own arguments, so that a leak or a bad block can be traced to its origin. The
// wrappers report nothing: a NULL result is the caller's to test (or the caller uses the checked
// layer of checked_memory.h, which ends the program instead). Every block of these wrappers,
// texts of Kvx_Strdup included, is given back with Kvx_Free.
#pragma once

#include <cstddef>

void* Kvx_Malloc(const char* file, int line, const char* tag, std::size_t size);
void* Kvx_Calloc(const char* file, int line, const char* tag, std::size_t count,
                 std::size_t size);
// A NULL block allocates; on failure NULL is returned and the old block stays valid.
void* Kvx_Realloc(const char* file, int line, const char* tag, void* block, std::size_t size);
// A NULL block does nothing.
void Kvx_Free(const char* file, int line, const char* tag, void* block);
// A copy of the text, or NULL when memory runs out or the text is NULL.
char* Kvx_Strdup(const char* file, int line, const char* tag, const char* text);

// The usual way to call the wrappers: the caller's position and the tag are filled in.
#define KVX_MALLOC(size) Kvx_Malloc(__FILE__, __LINE__, "null", (size))
#define KVX_CALLOC(count, size) Kvx_Calloc(__FILE__, __LINE__, "null", (count), (size))
#define KVX_REALLOC(block, size) Kvx_Realloc(__FILE__, __LINE__, "null", (block), (size))
#define KVX_FREE(block) Kvx_Free(__FILE__, __LINE__, "null", (block))
#define KVX_STRDUP(text) Kvx_Strdup(__FILE__, __LINE__, "null", (text))
