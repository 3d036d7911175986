// The plate check and the weld component of two plates, each read over its initial values and
// written out again; then the input checks and the calculations on what was read, into a print
// list, with the factors as read and with those of the annex (S235 under the active annex). The
// first byte chooses the record.

#include "connections/plate_check.h"
#include "connections/plate_weld_connection.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const int mode = input.Take_In_Range(0, 1);
  InputStream in(input);
  SinkStream sink;
  if (mode == 0) {
    PlateCheck check;
    Init_Plate_Check(&check);
    if (Read_Plate_Check(in.get(), &check) != 0) return 0;
    Fuzz_Check(Write_Plate_Check(sink.get(), &check) == 0, "a plate check that was read writes out");
    for (int annex = 0; annex <= 1; ++annex) {
      PlateCheck work = check;
      if (annex) {
        work.standard_factors = 1;
        Apply_Plate_Check_Factors(&work);
      }
      Check_Plate_Input(&work, sink.get(), 0, 0);
      Calc_Plate_Check(&work, sink.get(), 2 * annex);
      Print_Plate_Check_Input(&work, sink.get(), 0);
    }
  } else {
    PlateWeldConnection connection;
    Init_Plate_Weld_Connection(&connection);
    if (Read_Plate_Weld_Connection(in.get(), &connection) != 0) return 0;
    Fuzz_Check(Write_Plate_Weld_Connection(sink.get(), &connection) == 0,
               "a weld component that was read writes out");
    for (int annex = 0; annex <= 1; ++annex) {
      PlateWeldConnection work = connection;
      if (annex) {
        work.standard_factor = 1;
        Apply_Plate_Weld_Factor(&work);
      }
      Check_Plate_Weld_Input(&work, sink.get(), annex, 0);
      Calc_Plate_Weld_Connection(&work, sink.get(), 2 * annex);
      Print_Plate_Weld_Input(&work, sink.get(), 0);
    }
  }
  return 0;
}
