#include "base/envlib/idle_functions.h"

#include "base/envlib/checked_memory.h"
#include "platform/zuzivazevu/prop_sheet.h"

#include <cstddef>

namespace {

constexpr int kGrowth = 10;

IdleFunction* stack = nullptr;
int count = 0;
int capacity = 0;

IdleFunction Top() { return count > 0 ? stack[count - 1] : nullptr; }

}  // namespace

void Push_Idle_Function(IdleFunction function) {
  if (count == capacity) {
    const std::size_t old_size = sizeof(IdleFunction) * static_cast<std::size_t>(capacity);
    capacity += kGrowth;
    stack = static_cast<IdleFunction*>(Mem_Realloc_Zero_From(
        stack, sizeof(IdleFunction) * static_cast<std::size_t>(capacity), old_size));
  }
  stack[count++] = function;
  Set_CallSometimesFunc_to_PS(function);
}

void Pop_Idle_Function() {
  if (count > 0) --count;
  Set_CallSometimesFunc_to_PS(Top());
}

void Suspend_Idle_Function() { Set_CallSometimesFunc_to_PS(nullptr); }

void Resume_Idle_Function() { Set_CallSometimesFunc_to_PS(Top()); }

void Clear_Idle_Functions() {
  count = 0;
  Set_CallSometimesFunc_to_PS(nullptr);
}

int Idle_Function_Count() { return count; }
