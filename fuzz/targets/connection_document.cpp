// The stored form of the connection document: a document read is written again and read back to
// the same text.

#include <memory>
#include <string>

#include "connection_document/connection_document.h"
#include "fuzz/fuzz_input.h"

namespace {

std::string Text_Of(const ConnectionDocument& d) {
  return Written_Text([&d](std::FILE* f) { Write_Connection_Document(f, &d); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InputStream in(data, size);
  auto d = std::make_unique<ConnectionDocument>();
  Init_Connection_Document(d.get());
  if (Read_Connection_Document(in.get(), d.get()) == 0) {
    const std::string text = Text_Of(*d);
    InputStream again(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    auto back = std::make_unique<ConnectionDocument>();
    Init_Connection_Document(back.get());
    Fuzz_Check(Read_Connection_Document(again.get(), back.get()) == 0,
               "a written document reads not");
    Fuzz_Check(Text_Of(*back) == text, "the stored form changed on its way back");
    Release_Connection_Document(back.get());
  }
  Release_Connection_Document(d.get());
  return 0;
}
