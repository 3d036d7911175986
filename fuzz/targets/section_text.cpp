// The text form of the general section model: the buffer reader and the stream reader must agree,
// and a section read must write out to a text that reads back. The same bytes are then read as a
// run of single objects in any order, each by the reader its key letter names, into a section of
// their own (nodes and lines every other time without one).

#include <cstdlib>

#include "fuzz/fuzz_input.h"
#include "sectionlib/general/general_section.h"
#include "sectionlib/general/section_text_form.h"

namespace {

void Read_Single_Objects(const std::uint8_t* data, std::size_t size) {
  InputStream in(data, size);
  GeneralSection* section = New_General_Section(1, 0);
  Fuzz_Check(section != nullptr, "no memory for the section");
  for (int objects = 0; objects < 200; ++objects) {
    int key = std::fgetc(in.get());
    while (key == ' ' || key == '\n' || key == '\t' || key == '\r') key = std::fgetc(in.get());
    if (key == EOF) break;
    std::ungetc(key, in.get());
    GeneralSection* into = objects % 2 ? section : nullptr;
    bool read = false;
    if (key == 'N') {
      GeneralNode* node = Read_Section_Node(in.get(), into);
      read = node != nullptr;
      if (node != nullptr && into == nullptr) Free_Section_Node(node);
    } else if (key == 'M') {
      StressStrainLine* line = Read_Stress_Strain_Line(in.get(), into);
      read = line != nullptr;
      if (line != nullptr && into == nullptr) Free_Stress_Strain_Line(line);
    } else if (key == 'E') {
      read = Read_Section_Edge(in.get(), section) != nullptr;
    } else if (key == 'G') {
      read = Read_Section_Group(in.get(), section) != nullptr;
    }
    if (!read) break;
  }
  SinkStream sink;
  Dump_General_Section(sink.get(), section);
  Write_General_Section(sink.get(), section);
  Free_General_Section(section);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Read_Single_Objects(data, size);
  static const std::uint8_t kNoBytes[1] = {};
  GeneralSection* from_buffer = Read_General_Section_From_Buffer(size ? data : kNoBytes, size);
  GeneralSection* from_stream = nullptr;
  {
    InputStream in(data, size);
    from_stream = Read_General_Section(in.get());
  }
  Fuzz_Check((from_buffer == nullptr) == (from_stream == nullptr),
             "buffer and stream reader disagree");
  Free_General_Section(from_stream);
  if (from_buffer == nullptr) return 0;

  SinkStream sink;
  Dump_General_Section(sink.get(), from_buffer);
  char* text = nullptr;
  std::size_t length = 0;
  std::FILE* out = open_memstream(&text, &length);
  Fuzz_Check(out != nullptr, "open_memstream failed");
  const int written = Write_General_Section(out, from_buffer);
  std::fclose(out);
  if (written) {
    GeneralSection* again = Read_General_Section_From_Buffer(text, length);
    Fuzz_Check(again != nullptr, "a section read does not read back after writing");
    Fuzz_Check(Section_Node_Count(again) == Section_Node_Count(from_buffer) &&
                   Section_Edge_Count(again) == Section_Edge_Count(from_buffer) &&
                   Section_Material_Count(again) == Section_Material_Count(from_buffer) &&
                   Section_Group_Count(again) == Section_Group_Count(from_buffer),
               "written and read back, the section has other counts");
    Free_General_Section(again);
  }
  std::free(text);
  Free_General_Section(from_buffer);
  return 0;
}
