#include "base/envlib/checked_memory.h"

#include "codepage/codepage.h"
#include "base/envlib/allocation.h"
#include "base/messages/message_output.h"
#include "platform/zuzivazevu/message_box.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

int g_pad = 0;
int g_live_blocks = 0;

// Shows the message without taking memory of this layer and ends the process.
[[noreturn]] void End_Out_Of_Memory() {
  Output_Message("%s", "Speicher nicht aussreichend!"_cp);
  std::exit(0);
}

// size + pad; a sum beyond the address space is as good as exhausted memory.
std::size_t Padded(std::size_t size) {
  const auto pad = static_cast<std::size_t>(g_pad);
  if (size > SIZE_MAX - pad) End_Out_Of_Memory();
  return size + pad;
}

void* Resize(void* block, std::size_t total) {
  void* result = KVX_REALLOC(block, total);
  if (result == nullptr) End_Out_Of_Memory();
  if (block == nullptr) ++g_live_blocks;
  return result;
}

void Clear_From(void* block, std::size_t from, std::size_t total) {
  if (from < total) std::memset(static_cast<char*>(block) + from, 0, total - from);
}

}  // namespace

void* Mem_Check(void* pointer) {
  if (pointer == nullptr) End_Out_Of_Memory();
  return pointer;
}

int Mem_Set_Pad(int bytes) {
  g_pad = bytes < 0 ? 0 : bytes;
  return g_pad;
}

void Mem_Reset_Count() { g_live_blocks = 0; }

int Mem_Live_Count() { return g_live_blocks; }

void* Mem_Alloc_Zero(std::size_t size) {
  const std::size_t total = Padded(size);
  if (total == 0) {
    ++g_live_blocks;
    return nullptr;
  }
  void* block = Resize(nullptr, total);
  std::memset(block, 0, total);
  return block;
}

void* Mem_Realloc_Zero(void* block, std::size_t size, int zero_all) {
  const std::size_t total = Padded(size);
  if (total == 0) {
    if (block == nullptr) ++g_live_blocks;
    return nullptr;
  }
  void* result = Resize(block, total);
  Clear_From(result, zero_all ? 0 : size, total);
  return result;
}

void* Mem_Realloc_Zero_From(void* block, std::size_t size, std::size_t old_size) {
  const std::size_t total = Padded(size);
  if (total == 0) {
    if (block == nullptr) ++g_live_blocks;
    return nullptr;
  }
  void* result = Resize(block, total);
  Clear_From(result, old_size, total);
  return result;
}

double** Mem_Alloc_2D(double** block, int rows, int columns) {
  if (rows <= 0 || columns <= 0) return nullptr;
  const auto r = static_cast<std::size_t>(rows);
  const auto c = static_cast<std::size_t>(columns);
  if (c > SIZE_MAX / r || r * c > (SIZE_MAX - r * sizeof(double*)) / sizeof(double))
    End_Out_Of_Memory();
  const std::size_t size = r * sizeof(double*) + r * c * sizeof(double);
  const std::size_t total = Padded(size);
  auto** matrix = static_cast<double**>(Resize(block, total));
  Clear_From(matrix, size, total);
  auto* values = reinterpret_cast<double*>(matrix + r);
  for (std::size_t i = 0; i < r; ++i) matrix[i] = values + i * c;
  return matrix;
}

char* Mem_Strdup(const char* text) {
  if (text == nullptr) return nullptr;
  ++g_live_blocks;
  return KVX_STRDUP(text);
}

double** Mem_Copy_Doubles(int count, double** block, const double* values) {
  if (count <= 0) {
    Mem_Free_Null(block);
    return block;
  }
  const std::size_t size = static_cast<std::size_t>(count) * sizeof(double);
  if (size / sizeof(double) != static_cast<std::size_t>(count)) End_Out_Of_Memory();
  const std::size_t total = Padded(size);
  auto* copy = static_cast<double*>(Resize(*block, total));
  std::memmove(copy, values, size);
  Clear_From(copy, size, total);
  *block = copy;
  return block;
}

void Mem_Free_Null(void** block) {
  if (block == nullptr || *block == nullptr) return;
  KVX_FREE(*block);
  --g_live_blocks;
  *block = nullptr;
}

void Abort_Out_Of_Memory() {
  Init_Message();
  Fill_Message("Die Aktion erfordert eine Speicherkapazität, die"_cp);
  Fill_Message("vom Rechner zur Zeit nicht zur Verfügung gestellt"_cp);
  Fill_Message("wird. Die Sitzung muß leider abgebrochen werden."_cp);
  Draw_Message();
  std::exit(0);
}
