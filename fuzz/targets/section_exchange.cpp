// The section records file "PLAX.EIN": the record "#Q000001" read by the section reader into the
// engine's model and computed. A good read holds at most 100 nodes and lines; asking again for
// the same section gives the same answer without reading.

#include "fuzz/fuzz_input.h"
#include "sectionlib/thin_walled/section_model.h"
#include "sections/profile_library.h"
#include "sections/section_reader/section_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const int started = Init_Profile_Lookup(nullptr);
  (void)started;
  InputStream in(data, size);
  SinkStream messages;
  const ResolvedSection section{5, 0, kShapeClassImported, 0};
  const float dims[kResolvedDims] = {};
  Invalidate_Section_Cache();
  const int first = Read_Section_Values(nullptr, &section, "    #Q000001", dims, 2, in.get(),
                                        messages.get());
  Fuzz_Check(first >= 0, "a negative result");
  if (first == 0) {
    Fuzz_Check(Section_Model_Head().node_count <= 100 && Section_Model_Head().line_count <= 100,
               "more than 100 nodes or lines");
    Calc_Section_Point_Stresses(1, 1, 1, 1, 1, 1, 1, 1);
  }
  const int again = Read_Section_Values(nullptr, &section, "    #Q000001", dims, 2, nullptr,
                                        messages.get());
  Fuzz_Check((first == 0) == (again == 0), "the same section answered otherwise");
  return 0;
}
