// The sub-records of sections in a details section: material, plate, profile and safety factors,
// each read over its initial values and written out again. The first byte chooses the record.

#include <memory>

#include "fuzz/fuzz_input.h"
#include "sections/material_record.h"
#include "sections/plate_record.h"
#include "sections/profile_record.h"
#include "sections/safety_factors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const int mode = input.Take_In_Range(0, 3);
  InputStream in(input);
  SinkStream sink;
  if (mode == 0) {
    auto record = std::make_unique<MaterialRecord>();
    Init_Material(record.get());
    if (Read_Material(in.get(), record.get()) == 0) Write_Material(sink.get(), record.get());
  } else if (mode == 1) {
    auto record = std::make_unique<PlateRecord>();
    Init_Plate(record.get());
    if (Read_Plate(in.get(), record.get()) == 0) Write_Plate(sink.get(), record.get());
  } else if (mode == 2) {
    auto record = std::make_unique<ProfileRecord>();
    Init_Profile(record.get());
    if (Read_Profile(in.get(), record.get()) == 0) Write_Profile(sink.get(), record.get());
  } else {
    auto record = std::make_unique<SafetyFactors>();
    Clear_Safety_Factors(record.get());
    if (Read_Safety_Factors(in.get(), record.get()) == 0)
      Write_Safety_Factors(sink.get(), record.get());
  }
  return 0;
}
