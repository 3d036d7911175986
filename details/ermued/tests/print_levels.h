// The print of a routine at the detail levels 0, 1 and 2, for comparison with a golden file.
#pragma once

#include <cstdio>
#include <string>

#include "base/print/print_paragraphs.h"
#include "testing/streams.h"

namespace crane_runway_test {

// The text lines the routine writes at each level, each level behind a line "== level n ==".
template <class Run>
std::string Printed_At_Levels(Run run) {
  std::string all;
  for (int level = 0; level <= 2; ++level) {
    Qlt_End_Paragraph(nullptr);
    testing_support::MemoryList list;
    run(list.file(), level);
    Qlt_End_Paragraph(list.file());
    all += "== level " + std::to_string(level) + " ==\n" + testing_support::Text_Lines(list.text());
  }
  return all;
}

// Everything the routine writes into a fresh print list at one level.
template <class Run>
std::string Printed(Run run) {
  Qlt_End_Paragraph(nullptr);
  testing_support::MemoryList list;
  run(list.file());
  Qlt_End_Paragraph(list.file());
  return list.text();
}

}  // namespace crane_runway_test
