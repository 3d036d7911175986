// The input check of a position: corrects what can be corrected, reports what cannot be used
// (in red into the print list and, when interactive, in a message box) and derives the
// load-introduction lengths.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct DetailsPosition;
struct Fastener;

// 0 when the position can be calculated, 1 when not. The corrections stay in the position
// whatever the result. Without print list and with interactive 0 the check is silent.
int Check_Details_Input(DetailsPosition* position, std::FILE* print_list, int level,
                        int interactive);
// The faults the input check finds in the position, silently: its result, the texts of its
// message boxes and those of its print-list messages (some faults have only these), the print
// font's markup taken out, each in the order found. The corrections stay in the position, as
// with Check_Details_Input.
struct InputFaults {
  int result;
  std::vector<std::string> boxes;
  std::vector<std::string> messages;
  // The first of them come from the walk over every value in use, which names each value outside
  // its domain whatever else is wrong; the steps after it stop at their first fault, so that what
  // they say depends on what came before.
  std::size_t value_boxes;
  std::size_t value_messages;
};
InputFaults Input_Check_Faults(DetailsPosition* position);
// A message box of the check shows each text once until the input changes: a calculation of the
// same input again (the automatic recalculation after a click, a register change) stays quiet.
// The window calls this after every change of the input.
void Forget_Shown_Input_Errors();

// 1 when a value that a check of the position takes (the tables of input_fields.h) is not a
// finite number or beyond the bound of its domain: the input check reports it, and nothing that
// prints or draws the input can show it, or what is computed from it, as a value. A value of a
// field not in use counts for neither.
bool Has_Unprintable_Inputs(const DetailsPosition* position);

// The minimum edge distance (1.5 d0) and pitch (2.5 d0) of a bolt; a value of at most 0.01 in
// magnitude is not checked. Prints failing values (every value with show_all) behind the label
// (none: null) with the subscript of the direction (1 vertical, 2 horizontal). 1 when a value
// failed or the fastener is no bolt, else 0.
int Check_Bolt_Spacing(const Fastener* fastener, double edge_distance, double pitch,
                       std::FILE* print_list, int show_all, const char* label, int direction);
