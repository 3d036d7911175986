// The parameter parts of an annex set (EN 1990, the wind and snow values of EN 1991, EN 1992,
// EN 1993 with -1-1 and -1-8, EN 1995, EN 1996, EN 1999) read over their defaults and written
// out again. The first byte chooses the part and the reading status.

#include <memory>

#include "fuzz/fuzz_input.h"
#include "nad/parameters/ec0_parameters.h"
#include "nad/parameters/ec1_wind_snow_tables.h"
#include "nad/parameters/ec2_parameters.h"
#include "nad/parameters/ec3_parameters.h"
#include "nad/parameters/ec5_parameters.h"
#include "nad/parameters/ec6_parameters.h"
#include "nad/parameters/ec9_parameters.h"

namespace {

// Each call runs one parameter record through its reader and writer. A mode from 0 to 11 is taken
// from the input, the stream is then made from the same input, and the switch picks the record
// type. Apart from the wind and snow tables, each record gets its defaults before the read. Zeroed
// value-initialises the record, so a plain struct without a constructor of its own starts with
// zero in its members, and the unique_ptr deletes it when its case ends.
template <typename Record>
std::unique_ptr<Record> Zeroed() {
  return std::make_unique<Record>();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const int mode = input.Take_In_Range(0, 11);
  InputStream in(input);
  SinkStream sink;
  switch (mode) {
    // Modes 0 and 1 read the same record; the mode itself is passed on as the reader's last
    // argument.
    case 0:
    case 1: {
      auto record = Zeroed<EC0Parameters>();
      Default_EC0_Parameters(record.get());
      Read_EC0_Parameters(in.get(), record.get(), mode);
      Write_EC0_Parameters(sink.get(), record.get());
      break;
    }
    // No defaults are set here, so the reader starts from the value-initialised record.
    // Free_EC1_Tables stays last, because the writer and the check still work on the record.
    case 2: {
      auto record = Zeroed<EC1WindSnowTables>();
      Read_EC1_Set_Values(in.get(), record.get());
      Write_EC1_Set_Values(sink.get(), record.get());
      Check_EC1_Tables(record.get());
      Free_EC1_Tables(record.get());
      break;
    }
    case 3: {
      auto record = Zeroed<EC2Parameters>();
      Default_EC2_Parameters(record.get());
      Read_EC2_Parameters(in.get(), record.get());
      Write_EC2_Parameters(sink.get(), record.get());
      break;
    }
    case 4:
    case 5: {
      auto record = Zeroed<EC3Parameters>();
      Default_EC3_Parameters(record.get());
      // Modes 4 and 5 become 0 and 1 for the reader's last argument.
      Read_EC3_Parameters(in.get(), record.get(), mode - 4);
      Write_EC3_Parameters(sink.get(), record.get());
      break;
    }
    case 6: {
      auto record = Zeroed<EC3_1Parameters>();
      Default_EC3_1_Parameters(record.get());
      Read_EC3_1_Parameters(in.get(), record.get());
      Write_EC3_1_Parameters(sink.get(), record.get());
      break;
    }
    case 7: {
      auto record = Zeroed<EC3_8Parameters>();
      Default_EC3_8_Parameters(record.get());
      Read_EC3_8_Parameters(in.get(), record.get());
      Write_EC3_8_Parameters(sink.get(), record.get());
      break;
    }
    case 8:
    case 9: {
      auto record = Zeroed<EC5Parameters>();
      Default_EC5_Parameters(record.get());
      // Here 8 and 9 become 0 and 1 in the same way.
      Read_EC5_Parameters(in.get(), record.get(), mode - 8);
      Write_EC5_Parameters(sink.get(), record.get());
      break;
    }
    case 10: {
      auto record = Zeroed<EC6Parameters>();
      Default_EC6_Parameters(record.get());
      Read_EC6_Parameters(in.get(), record.get());
      Write_EC6_Parameters(sink.get(), record.get());
      break;
    }
    // Only mode 11 is left for this branch, as the cases above cover 0 to 10. A wider range in
    // Take_In_Range would send the new modes here too.
    default: {
      auto record = Zeroed<EC9Parameters>();
      Default_EC9_Parameters(record.get());
      Read_EC9_Parameters(in.get(), record.get());
      Write_EC9_Parameters(sink.get(), record.get());
      break;
    }
  }
  return 0;
}
