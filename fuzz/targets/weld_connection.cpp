// The welded connection of a connection document read over its cleared record and written back;
// on a record that was read, its copy, the input print and the weld strengths at levels 0 and 2,
// and the resistance of the weld by its kind with partial factors set.

#include <memory>

#include "base/print/print_paragraphs.h"
#include "connections/tests/connection_fixture.h"
#include "connections/weld_texts.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InputStream in(data, size);
  SinkStream sink;
  auto record = std::make_unique<WeldConnection>();
  Init_Weld_Connection(record.get());
  if (Read_Weld_Connection(in.get(), record.get()) != 0) return 0;
  std::FILE* list = sink.get();
  Write_Weld_Connection(list, record.get());
  auto copy = std::make_unique<WeldConnection>();
  Copy_Weld_Connection(record.get(), copy.get());
  WeldConnection* c = copy.get();
  static SafetyFactors factors = connection_test::Test_Factors();
  c->factors = &factors;
  for (int level : {0, 2}) {
    c->forces = level != 0;
    c->common_material = level != 0;
    Print_Weld_Connection_Input(c, list, level);
    Print_Fillet_Weld_Strength(&c->plate_1, &c->plate_2, 0.0, 1.25, list, level);
    Print_Weld_Shear_Strength(&c->plate_1, &c->plate_2, 0.0, 1.25, list, level);
    Print_Butt_Weld_Strength(&c->plate_1, &c->plate_2, 0.0, 1.25, list, level);
    Calc_Weld_Resistance(c, list, level);
  }
  Qlt_End_Paragraph(list);
  return 0;
}
