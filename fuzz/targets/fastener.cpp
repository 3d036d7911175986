// The fastener record of a details section (bolt, weld and their material) read over its
// defaults and written out again; a record that was read is then checked (with and without a
// print list), printed at detail 0 and 2, and its tension resistance, preloads and elongation
// length are computed and printed.

#include <memory>

#include "base/print/print_paragraphs.h"
#include "connections/fastener.h"
#include "connections/fastener_checks.h"
#include "connections/fastener_print.h"
#include "connections/fastener_tension.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InputStream in(data, size);
  SinkStream sink;
  auto record = std::make_unique<Fastener>();
  Init_Fastener(record.get());
  if (Read_Fastener(in.get(), record.get()) != 0) return 0;
  Write_Fastener(sink.get(), record.get());
  Fastener* f = record.get();
  std::FILE* list = sink.get();
  // The print and the resistances also meet records that were never checked.
  const auto exercise = [list](const Fastener* each) {
    for (int detail : {0, 2}) {
      Print_Fastener_Input(each, 0, 0, list, detail);
      Print_Fastener_Input(each, 1, 0x40, list, detail);
      Calc_Fastener_Tension_Resistance(each, 0, 1.25, 1.1, list, detail);
      Calc_Fastener_Tension_Resistance(each, 1, 1.0, 0.0, list, detail);
      Calc_Bolt_Elongation_Length(each, 40.0, list, detail);
    }
  };
  exercise(f);
  auto silent = std::make_unique<Fastener>();
  Copy_Fastener(f, silent.get());
  Check_Fastener(silent.get(), nullptr, 0);
  Check_Fastener(f, list, 0);
  exercise(f);
  Calc_Design_Preload(f->f_ub, f->stress_area, 1.1, list, 2);
  Calc_Standard_Preload(f->f_yb, f->stress_area, list, 2);
  Calc_Loosening_Preload(f->f_yb, f->stress_area, list, 2);
  Qlt_End_Paragraph(list);
  return 0;
}
