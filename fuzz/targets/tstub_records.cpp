// The two T-stub records of a connection document: the first byte chooses the T-stub in tension
// (even) or in compression (odd), the rest is read over the initialised record and written back.
// On a record that was read: the input check with and without a print list and the print of the
// input at levels 0 and 2; in tension also the effective lengths of the rows, m and e_min; then the
// resistance with loads and the test factors at levels 0 and 2.

#include <memory>

#include "base/print/print_paragraphs.h"
#include "connection_document/effective_lengths.h"
#include "connection_document/tstub_compression.h"
#include "connection_document/tstub_tension.h"
#include "connections/tests/connection_fixture.h"
#include "fuzz/fuzz_input.h"

namespace {

void Tension(const std::uint8_t* data, std::size_t size, std::FILE* list) {
  InputStream in(data, size);
  auto record = std::make_unique<TStubTension>();
  Init_TStub_Tension(record.get());
  if (Read_TStub_Tension(in.get(), record.get()) != 0) return;
  Write_TStub_Tension(list, record.get());
  auto silent = std::make_unique<TStubTension>();
  Copy_TStub_Tension(record.get(), silent.get());
  Check_TStub_Tension_Input(silent.get(), nullptr, 0, 1);
  TStubTension* t = record.get();
  Check_TStub_Tension_Input(t, list, 0, 0);
  for (int level : {0, 2}) {
    if (t->row_count == 1) t->row_individual = 1;
    Calc_TStub_Effective_Lengths(t, t->component, t->fastener.washer_diameter, list, level);
    Calc_TStub_E_Min(t->component, 0, 0, t->e, t->e1, list, level);
    Calc_TStub_M(t->component, 0, 0, 0, 0, t->m1, t->m_input, list, level);
    Print_TStub_Tension_Input(t, list, level);
    Print_Four_Bolt_Note(t->four_bolt_model, t->joint_variant, list, level);
    _Prepare_TStub_Tension(t, 0, 1, &connection_test::Test_Factors());
    Calc_TStub_Tension(t, list, level, 0);
  }
}

void Compression(const std::uint8_t* data, std::size_t size, std::FILE* list) {
  InputStream in(data, size);
  auto record = std::make_unique<TStubCompression>();
  Init_TStub_Compression(record.get());
  if (Read_TStub_Compression(in.get(), record.get()) != 0) return;
  Write_TStub_Compression(list, record.get());
  for (int level : {0, 2}) Print_TStub_Compression_Input(record.get(), list, level);
  auto silent = std::make_unique<TStubCompression>();
  Copy_TStub_Compression(record.get(), silent.get());
  Check_TStub_Compression_Input(silent.get(), nullptr, 0, 1);
  Check_TStub_Compression_Input(record.get(), list, 0, 0);
  _Prepare_TStub_Compression(record.get(), 0, 1, nullptr);
  Print_TStub_Compression_Input(record.get(), list, 2);
  _Prepare_TStub_Compression(record.get(), 0, 1, &connection_test::Test_Factors());
  for (int level : {0, 2}) Calc_TStub_Compression(record.get(), list, level);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const unsigned choice = input.Take_Byte();
  const std::uint8_t* rest = size > 0 ? data + 1 : data;
  const std::size_t rest_size = size > 0 ? size - 1 : 0;
  SinkStream sink;
  if (choice % 2 == 0)
    Tension(rest, rest_size, sink.get());
  else
    Compression(rest, rest_size, sink.get());
  Qlt_End_Paragraph(sink.get());
  return 0;
}
