// The crane-runway parts of a details section in every section version: the crane runway, the
// fatigue parameters with their notch points and the load-introduction parameters. The first
// byte chooses the part, the second the version.

#include <memory>

#include "position/crane_runway_records/crane_runway.h"
#include "position/crane_runway_records/fatigue_params.h"
#include "position/crane_runway_records/load_intro_params.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const int part = input.Take_In_Range(0, 2);
  const int version = input.Take_In_Range(0, 40);
  InputStream in(input);
  SinkStream sink;
  if (part == 0) {
    auto record = std::make_unique<CraneRunway>();
    Init_Crane_Runway(record.get());
    if (Read_Crane_Runway(in.get(), record.get(), version) == 0)
      Write_Crane_Runway(sink.get(), record.get());
  } else if (part == 1) {
    auto record = std::make_unique<FatigueParams>();
    Init_Fatigue_Params(record.get());
    if (Read_Fatigue_Params(in.get(), record.get(), version) == 0) {
      Fuzz_Check(record->count >= 0 && record->count <= kNotchPointsMax,
                 "notch point count outside 0 .. 50");
      Write_Fatigue_Params(sink.get(), record.get());
    }
  } else {
    auto record = std::make_unique<LoadIntroParams>();
    Init_Load_Introduction(record.get());
    if (Read_Load_Introduction(in.get(), record.get(), version) == 0)
      Write_Load_Introduction(sink.get(), record.get());
  }
  return 0;
}
