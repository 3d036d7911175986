// Control-word data files: groups are read one after the other with the row length, stride,
// capacity, text size and group character that the first bytes choose; the arrays have exactly
// the capacity the reader is told. The column reader follows on the same stream.

#include <memory>

#include "base/envlib/data_file.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const int n = input.Take_In_Range(0, kMaxDataRowValues + 1);
  const int stride = n + input.Take_In_Range(-1, 3);
  const int capacity = input.Take_In_Range(0, 255);
  const int text_size = input.Take_In_Range(0, 40);
  const unsigned group_byte = input.Take_Byte();
  const int group = group_byte < 0x80 ? static_cast<int>(group_byte) : -1;
  const int row_limit = input.Take_In_Range(0, 64);
  // The most rows that fit: row r takes the values r * stride .. r * stride + n - 1.
  const int rows_capacity = n >= 1 && stride >= n && capacity > n ? (capacity - n) / stride + 1 : 0;

  InputStream in(input);
  auto values = std::make_unique<double[]>(static_cast<std::size_t>(capacity));
  auto texts = std::make_unique<char[]>(static_cast<std::size_t>(rows_capacity * text_size));
  for (int groups = 0; groups < 16; ++groups) {
    const long before = std::ftell(in.get());
    int rows = -7;
    const int result = Read_Control_Word_Group(in.get(), values.get(), n, stride, capacity,
                                               text_size ? texts.get() : nullptr, text_size,
                                               group < 0 ? groups : group, &rows);
    Fuzz_Check(result == 0 || (rows > 0 && rows <= rows_capacity), "row count out of range");
    if (std::ftell(in.get()) == before) break;
  }
  std::rewind(in.get());
  auto column1 = std::make_unique<double[]>(static_cast<std::size_t>(row_limit));
  auto column2 = std::make_unique<double[]>(static_cast<std::size_t>(row_limit));
  auto column3 = std::make_unique<double[]>(static_cast<std::size_t>(row_limit));
  int rows = 0;
  Read_Control_Word_Columns(in.get(), column1.get(), column2.get(), column3.get(),
                            n < 1 ? 1 : n, &rows, row_limit, group < 0 ? 'B' : group);
  Fuzz_Check(rows >= 0 && rows <= row_limit, "column rows out of range");
  return 0;
}
