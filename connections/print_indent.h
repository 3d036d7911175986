// A block of print lines 0.3 cm further in than the current indent; the indent goes back at the
// end of the scope.
#pragma once

#include "base/print/print_paragraphs.h"

class IndentedBlock {
 public:
  IndentedBlock() { Qlt_Set_Indent(Qlt_Get_Indent() + 0.3); }
  ~IndentedBlock() { Qlt_Set_Indent(Qlt_Get_Indent() - 0.3); }
  IndentedBlock(const IndentedBlock&) = delete;
  IndentedBlock& operator=(const IndentedBlock&) = delete;
};
