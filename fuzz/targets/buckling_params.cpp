// The plate-buckling part of a details section in every section version (the first byte), with
// the areas that older versions kept inside it given or left out (the second byte).

#include <cstdint>
#include <memory>

#include "position/plate_buckling_records/buckling_params.h"
#include "fuzz/fuzz_input.h"
#include "sections/profile_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const int version = input.Take_In_Range(0, 31);
  const bool with_older = input.Take_Byte() % 2 == 0;
  InputStream in(input);
  SinkStream sink;
  auto params = std::make_unique<BucklingParams>();
  Init_Buckling_Params(params.get());
  std::int32_t counts[3] = {}, longitudinal = 0, transverse = 0;
  double distances[3] = {}, spacings[3] = {}, panel_length = 0;
  auto sections = std::make_unique<ProfileRecord[]>(4);
  for (int i = 0; i < 4; ++i) Init_Profile(&sections[i]);
  BucklingOlderParts older{};
  for (int i = 0; i < 3; ++i)
    older.groups[i] = {&counts[i], &distances[i], &spacings[i], &sections[i]};
  older.longitudinal_stiffeners = &longitudinal;
  older.panel_length = &panel_length;
  older.transverse_stiffeners = &transverse;
  older.transverse_section = &sections[3];
  if (Read_Buckling_Params(in.get(), params.get(), version, with_older ? &older : nullptr) == 0)
    Write_Buckling_Params(sink.get(), params.get());
  return 0;
}
