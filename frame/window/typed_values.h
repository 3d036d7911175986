// The judge of the numbers typed into the fields of the main window: the window takes what was
// typed or says why not. A value with which the input check finds a fault that it did not find
// before is refused where it was typed, with the check's reason (as -refresh would print it for
// the same value in the position file); every other value is taken.
#pragma once

#include <string>

// The reason why the number typed into the field cannot be taken, or the empty text. The field
// is one of the position held in page units, of the page state or of a load table; a field of
// neither is taken as typed.
std::string Typed_Value_Refusal(double* field, double typed);
