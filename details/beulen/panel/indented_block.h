// The indent of a printed block of a buckling check: 0.3 cm more while the block lasts, taken
// back when it ends; nothing changes when the block is not printed.
#pragma once

#include "base/print/print_paragraphs.h"

class _Indented {
 public:
  explicit _Indented(bool on) : on_(on), indent_(Qlt_Get_Indent()) {
    if (on_) Qlt_Set_Indent(indent_ + 0.3);
  }
  ~_Indented() {
    if (on_) Qlt_Set_Indent(indent_);
  }
  _Indented(const _Indented&) = delete;
  _Indented& operator=(const _Indented&) = delete;

 private:
  bool on_;
  double indent_;
};
