// Parameter objects: header texts and value texts one after the other. The first byte chooses
// the caller's list sizes (−1 for a count not in the stream) and the flags; every object read is
// written out again and its values looked up inside and outside the block.

#include "base/envlib/param_object.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const unsigned choice = input.Take_Byte();
  const int ints = static_cast<int>(choice & 3) - 1;
  const int doubles = static_cast<int>((choice >> 2) & 3) - 1;
  const int strings = static_cast<int>((choice >> 4) & 3) - 1;
  const int flags = (choice & 0x40) ? kParamSizesFromStream : 0;
  InputStream in(input);
  SinkStream sink;
  for (int objects = 0; objects < 32; ++objects) {
    ParamHeader header;
    if (!Param_Read_Header(in.get(), &header)) {
      Param_Free_Header(&header);
      break;
    }
    Param_Write_Header(sink.get(), &header);
    ParamValues values;
    const int read = Param_Read_Values(in.get(), ints, doubles, strings, &values, flags);
    if (read) {
      Param_Write_Values(sink.get(), &values);
      for (int i = -1; i <= values.IntCount; ++i) Param_Get_Int(&values, i);
      for (int i = -1; i <= values.DoubleCount; ++i) Param_Get_Double(&values, i);
      for (int i = -1; i <= values.StringCount; ++i) Param_Get_String(&values, i);
      Param_Values_Nonzero(&values);
      ParamValues copy;
      Param_Copy_Values(&copy, &values);
      Param_Free_Values(&copy);
    } else {
      Fuzz_Check(values.Ints == nullptr && values.Doubles == nullptr && values.Strings == nullptr,
                 "a failed value read left lists behind");
    }
    Param_Free_Values(&values);
    Param_Free_Header(&header);
    if (!read) break;
  }
  return 0;
}
