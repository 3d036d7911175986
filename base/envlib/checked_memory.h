// Checked memory of the tool modules, and the out-of-memory end of the program.
//
// The checked layer never hands out NULL for exhausted memory: it shows "Speicher nicht
// aussreichend!" and ends the process with code 0. It zero-fills what it hands out (see each
// operation), adds an optional pad of spare, zeroed bytes to every block, and counts the live
// blocks it created. Its blocks are given back with Mem_Free_Null.
#pragma once

#include <cstddef>

// Gives the pointer; NULL ends the program.
void* Mem_Check(void* pointer);

// Sets the pad of extra zeroed bytes behind every block (negative counts as 0); gives it.
int Mem_Set_Pad(int bytes);
void Mem_Reset_Count();
int Mem_Live_Count();

// A new block of size + pad bytes, all zero; NULL when that total is 0. Counts a live block in
// either case.
void* Mem_Alloc_Zero(std::size_t size);

// Resizes the block (NULL: a new one, counted) to size + pad bytes. With zero_all every byte is
// cleared, otherwise only the bytes from size on (the pad). A total of 0 gives NULL and leaves
// the block passed in untouched.
void* Mem_Realloc_Zero(void* block, std::size_t size, int zero_all);

// As Mem_Realloc_Zero, but the bytes from old_size on are cleared and those before kept.
void* Mem_Realloc_Zero_From(void* block, std::size_t size, std::size_t old_size);

// A matrix in one block: rows row pointers directly followed by rows x columns doubles (+ pad);
// row i points at double i x columns. Only the pad is cleared. NULL when rows or columns is 0
// or less. A NULL block passed in is a new one and counted.
double** Mem_Alloc_2D(double** block, int rows, int columns);

// A counted copy of the text through Kvx_Strdup; NULL (and not the end of the program) when it
// fails, NULL and no count for a NULL text.
char* Mem_Strdup(const char* text);

// count > 0: (re)allocates *block for count doubles + pad (pad cleared) and copies the values
// into it. count <= 0: releases *block and sets it NULL. Gives block.
double** Mem_Copy_Doubles(int count, double** block, const double* values);

// Releases *block when it is not NULL, counts one live block less and sets *block to NULL.
void Mem_Free_Null(void** block);

template <class T>
void Mem_Free_Null(T** block) {
  void* untyped = *block;
  Mem_Free_Null(&untyped);
  *block = static_cast<T*>(untyped);
}

// The end of the program after a failed allocation of the frame or a check: a three-line
// message box, then exit code 0. Nothing is saved.
[[noreturn]] void Abort_Out_Of_Memory();
