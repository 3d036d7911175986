// The weld record read over its initial values and written out again; then its effective length
// and its throat rules between parts of 10 and 12 mm, into a print list, on both sides and on one,
// by the recommended rules and by the German national annex.

#include "connections/weld.h"
#include "connections/weld_throat.h"
#include "fuzz/fuzz_input.h"
#include "nad/sets/active_set.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InputStream in(data, size);
  SinkStream sink;
  Weld weld;
  Init_Weld(&weld);
  if (Read_Weld(in.get(), &weld) != 0) return 0;
  Fuzz_Check(Write_Weld(sink.get(), &weld) == 0, "a weld that was read writes out");
  Calc_Effective_Weld_Length(&weld, sink.get());
  EC3Parameters* annex = Get_Active_NAD_EC3();
  const int variant = annex->variant;
  for (int german = 0; german <= 1; ++german) {
    annex->variant = german;
    for (int side = 0; side <= 2; ++side) {
      Weld checked = weld;
      Check_Weld_Throat(&checked, 10.0, 12.0, side, 0, sink.get(), 0, "Blech 1: ", side == 0);
    }
    Weld hollow = weld;
    Check_Weld_Throat(&hollow, 10.0, 12.0, 0, 1, sink.get(), 0, "", 1);
  }
  annex->variant = variant;
  return 0;
}
