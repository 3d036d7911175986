// The result file of the internal-force selection tool ("Lastkor.res"): sets of 1 to 6 values
// (the component bits from the first byte) or, when that byte asks for it, the cuts with their
// export objects and 6 values a cut and set. The sets are then asked for what they hold.

#include <bit>
#include <cstring>

#include "frame/tools/force_import.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const unsigned choice = input.Take_Byte();
  InputStream in(input);
  int sets = 0, values = 0;
  if (choice & 0x80) {
    const int cuts = static_cast<int>(choice % 10) + 1;
    const auto result = Read_Cut_Results(in.get(), cuts);
    sets = result.first ? result.second : 0;
    values = 6 * cuts;
  } else {
    values = std::popcount(choice & 63u);
    sets = Read_Force_Sets_Result(in.get(), values);
  }
  Fuzz_Check(sets >= 0 && sets <= kMaxForceSets, "set count outside 0 .. 10000");
  float buffer[60];
  for (int i = -1; i <= sets; ++i) {
    const int got = Get_Force_Set_Values(i, buffer);
    Fuzz_Check(got == (i >= 0 && i < sets ? 1 : 0), "values of a set not where they should be");
    Get_Force_Set_Number(i);
    Get_Force_Set_Factor(i);
    Get_Force_Set_First_Text(i);
    Get_Force_Set_Second_Text(i);
    for (int info = 1; info <= 5; ++info) Get_Force_Set_Info_Text(i, info);
  }
  for (int cut = -1; cut <= 10; ++cut) {
    Get_Force_Cut_Object(cut);
    Get_Force_Cut_Set_Count(cut);
  }
  (void)values;
  Free_Force_Import();
  return 0;
}
