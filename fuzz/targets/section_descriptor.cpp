// The text form of the section descriptor: a descriptor read is written again and read back to
// the same text, and resolved; its name holds at most 35 characters.

#include <cstring>
#include <string>

#include "fuzz/fuzz_input.h"
#include "sections/section_descriptor.h"

namespace {

std::string Text_Of(const SectionDescriptor& d) {
  std::FILE* f = std::tmpfile();
  if (!f) return {};
  Write_Section_Descriptor(f, &d);
  std::string text;
  std::rewind(f);
  for (int c; (c = std::fgetc(f)) != EOF;) text.push_back(static_cast<char>(c));
  std::fclose(f);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InputStream in(data, size);
  SectionDescriptor d;
  Init_Section_Descriptor(&d);
  if (!Read_Section_Descriptor(in.get(), &d)) return 0;
  Fuzz_Check(std::strlen(d.name) <= kDescriptorNameMax, "a name longer than 35 characters");
  const std::string text = Text_Of(d);
  InputStream again(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  SectionDescriptor back;
  Init_Section_Descriptor(&back);
  Fuzz_Check(Read_Section_Descriptor(again.get(), &back) == 1, "a written descriptor reads not");
  Fuzz_Check(Text_Of(back) == text, "the text form changed on its way back");
  ResolvedSection request{};
  float dims[kResolvedDims] = {};
  char key[kSectionKeyText] = "";
  Resolve_Section_Descriptor(&d, 0.5, &request, dims, key);
  Release_Section_Descriptor(&back);
  Release_Section_Descriptor(&d);
  return 0;
}
