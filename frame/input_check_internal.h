// Inside the input check: the three ways it reports an input that cannot be used, shared by the
// steps of the check and the report of the values outside their domain.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "frame/input_fields.h"

struct DetailsPosition;

namespace input_check {

struct Reporter {
  std::FILE* list;
  int interactive;
  // Where given, every text of a message box and of a print-list message, also without a box or
  // a print list.
  std::vector<std::string>* boxes = nullptr;
  std::vector<std::string>* messages = nullptr;
  // How many of them the walk over every value (which reports all values outside their domain
  // at once) gave; the later steps stop at their first fault.
  bool values_walked = false;
  std::size_t value_boxes = 0;
  std::size_t value_messages = 0;

  // "%s" + text + " %s\n" with the red marker, only with a print list.
  void List_Message(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // A red line of the print list, only with a print list.
  void Red_Line(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // A message box, only when interactive.
  void Box(const char* format, ...) __attribute__((format(printf, 2, 3)));
};

// Reports every value in use that the check takes at the stage (the tables of input_fields.h)
// and that lies outside its domain; true when one was found.
bool Unusable_Values(const DetailsPosition* p, Stage stage, Reporter& r);

// Reports every section in use that has no values the checks could take (one taken from the
// section descriptor); true when one was found.
bool Sections_Without_Values(const DetailsPosition* p, Reporter& r);

}  // namespace input_check
