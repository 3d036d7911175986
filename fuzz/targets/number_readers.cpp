// The number readers: the first byte chooses the count n (1..64), the second the order of the
// four readers; every array has exactly n slots.

#include <memory>

#include "base/envlib/number_readers.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const int n = input.Take_In_Range(1, 64);
  const unsigned order = input.Take_Byte();
  InputStream in(input);
  auto doubles = std::make_unique<double[]>(static_cast<std::size_t>(n));
  auto ints = std::make_unique<int[]>(static_cast<std::size_t>(n));
  for (int step = 0; step < 256 && !std::feof(in.get()); ++step) {
    switch ((order + static_cast<unsigned>(step)) % 4) {
      case 0: Read_Line_Doubles(in.get(), doubles.get(), n); break;
      case 1: Read_Line_Ints(in.get(), ints.get(), n); break;
      case 2: {
        const int read = Read_Doubles(in.get(), doubles.get(), n);
        Fuzz_Check(read >= 0 && read <= n, "Read_Doubles count out of range");
        if (read == 0) Read_Line_Ints(in.get(), ints.get(), n);  // step over what stopped it
        break;
      }
      default: {
        const int read = Read_Ints(in.get(), ints.get(), n);
        Fuzz_Check(read >= 0 && read <= n, "Read_Ints count out of range");
        if (read == 0) Read_Line_Doubles(in.get(), doubles.get(), n);
        break;
      }
    }
  }
  return 0;
}
