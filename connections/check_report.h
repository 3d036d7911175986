// The findings of an input check: lines in the print list (when given) with the marker of
// their weight, and message boxes when asked; errors are counted.
#pragma once

#include <cstdio>

#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "platform/zuzivazevu/message_box.h"

// The lines of one check: every list format takes the line prefix first and, where it ends in
// a marker, the marker last; a box format takes the values only.
class CheckReport {
 public:
  CheckReport(std::FILE* print_list, int message_flag) : list_(print_list), boxes_(message_flag) {}

  // An error: the line with the red marker, the box when asked.
  template <class... Values>
  void Error(const char* list_format, const char* box_format, Values... values) {
    Write(list_format, box_format, Mark_Exclaim_Red, values...);
    error_ = 1;
  }
  // A note that needs a verification of its own: the line with the violet marker.
  template <class... Values>
  void Note(const char* list_format, const char* box_format, Values... values) {
    Write(list_format, box_format, Mark_Exclaim_Violet, values...);
  }
  // A line without marker, the box when asked.
  template <class... Values>
  void Plain(const char* list_format, const char* box_format, Values... values) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    if (list_) Qlt_Printf(list_, list_format, Print_Line_Prefix, values...);
    if (boxes_ && box_format) PrintMessage(box_format, values...);
#pragma GCC diagnostic pop
  }
  // Errors found elsewhere (the material check) count as well.
  void Count(int error) {
    if (error) error_ = 1;
  }
  std::FILE* list() const { return list_; }
  int boxes() const { return boxes_; }
  int error() const { return error_; }

 private:
  template <class... Values>
  void Write(const char* list_format, const char* box_format, const char* (*marker)(),
             Values... values) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    if (list_) Qlt_Printf(list_, list_format, Print_Line_Prefix, values..., marker());
    if (boxes_ && box_format) PrintMessage(box_format, values...);
#pragma GCC diagnostic pop
  }

  std::FILE* list_;
  int boxes_;
  int error_ = 0;
};
