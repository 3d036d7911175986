// The TXB text form: texts are read one after the other until the stream holds no more.

#include <cstring>

#include "base/envlib/text_serialise.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InputStream in(data, size);
  SinkStream sink;
  for (int texts = 0; texts < 64; ++texts) {
    char* text = Read_Text_Box_Text(in.get());
    if (text == nullptr) break;
    Write_Text_Box_Text(sink.get(), text);
    char* copy = Copy_Text_N(text, Text_Size_With_Nul(text));
    Fuzz_Check(copy != nullptr && std::strcmp(copy, text) == 0, "Copy_Text_N changed the text");
    Free_Text(copy);
    Free_Text(text);
  }
  return 0;
}
