/*
 * Indents print lines for the length of a scope and reports a resistance that is not positive.
 */
#include "connections/resistance_lines.h"

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"

IndentedBlock::IndentedBlock(std::FILE* print_list) : list_(print_list) {
  if (!list_) return;
  indent_ = Qlt_Get_Indent();
  Qlt_Set_Indent(indent_ + 0.3);
}

IndentedBlock::~IndentedBlock() {
  // Restores the saved indent instead of subtracting 0.3, so changes made inside the scope do not
  // outlast it.
  if (list_) Qlt_Set_Indent(indent_);
}

int Print_Not_Positive(std::FILE* print_list, double value) {
  if (value < -0.001) {
    Qlt_Printf(print_list, "%s╬HWiderstand < 0 %s\n"_cp, Print_Line_Prefix, Mark_Exclaim_Red());
    return 1;
  }
  if (value < 0.001) {
    Qlt_Printf(print_list, "%s╬HWiderstand = 0 %s\n"_cp, Print_Line_Prefix, Mark_Exclaim_Violet());
    return 1;
  }
  return 0;
}
