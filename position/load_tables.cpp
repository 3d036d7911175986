// The two load lists: allocation, reset, row copy and the tests whether a list holds loads.
#include "position/load_tables.h"

#include <cstring>

#include "base/envlib/allocation.h"
#include "base/envlib/checked_memory.h"
#include "position/position_record.h"

namespace {

// count zeroed rows named " "; null for a count below 1. Out of memory ends the program.
LoadCombinationRow* New_Rows(int count) {
  if (count < 1) return nullptr;
  auto* rows = static_cast<LoadCombinationRow*>(
      KVX_CALLOC(static_cast<std::size_t>(count), sizeof(LoadCombinationRow)));
  if (!rows) Abort_Out_Of_Memory();
  for (int i = 0; i < count; ++i) std::strcpy(rows[i].name, " ");
  return rows;
}

}  // namespace

// Existing rows are released first, so pointers to them are invalid afterwards. A count below 1
// leaves a null pointer together with count 0, the pair that the readers of the list test for.
void Reset_Ultimate_Load_List(DetailsPosition* position, int count) {
  if (!position) return;
  KVX_FREE(position->ultimate_rows);
  position->ultimate_rows = New_Rows(count);
  position->ultimate_count = count < 1 ? 0 : count;
}

void Reset_Load_Tables(DetailsPosition* position, int count) {
  if (!position) return;
  position->transverse_loads = TransverseLoads{};
  for (double& stress : position->local_stresses) stress = 0.0;
  position->unstiffened_axis = 0;

  // The main list never becomes empty: count 0 gives one row, or two in the fatigue kind, while
  // count 5 gives five in either.
  const int least = position->fatigue_kind ? 2 : 1;
  const int main_count = count > least ? count : least;
  KVX_FREE(position->main_rows);
  position->main_rows = New_Rows(main_count);
  position->main_count = main_count;

  // The raw count is used here, not main_count, so the fatigue minimum of two does not carry over:
  // count 1 gives two main rows but one ultimate row.
  if (count >= 1)
    Reset_Ultimate_Load_List(position, count);
  else
    Reset_Ultimate_Load_List(position, position->load_introduction_kind ? 1 : 0);
}

void Copy_Load_Row(const LoadCombinationRow* source, LoadCombinationRow* target) {
  if (!source || !target || source == target) return;
  *target = *source;
}

int Load_Rows_In_Plane(const DetailsPosition* position) {
  if (!position || !position->buckling_kind) return 0;
  // The conditional applies to the whole && expression: 0 only when both conditions hold,
  // otherwise 1.
  return position->biaxial && position->buckling.method == kReducedStressMethod ? 0 : 1;
}

int Is_Printable_Load_Row(const DetailsPosition* position, const LoadCombinationRow* row) {
  if (!position || !row) return 0;
  // Fatigue rows count even when all values are zero, so this test must come before the load test.
  if (position->fatigue_kind) return 1;
  return Is_Load_Row_Nonzero(row, Load_Rows_In_Plane(position));
}

int Is_Any_Load_Given(const DetailsPosition* position, int list) {
  if (!position) return 0;
  // Any value of list other than 1 selects the main list.
  const int count = list == 1 ? position->ultimate_count : position->main_count;
  const LoadCombinationRow* rows = list == 1 ? position->ultimate_rows : position->main_rows;
  if (count < 1 || !rows) return 0;
  if (position->fatigue_kind) return 1;
  for (int i = 0; i < count; ++i)
    if (Is_Printable_Load_Row(position, &rows[i])) return 1;
  return 0;
}
