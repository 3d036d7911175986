// The wrapped print of user texts is not built yet; this stand-in prints none of the text and
// says so in the print list.
#include "base/print/markup_kit.h"
#include "frame/position/wrapped_text.h"

// not built yet
void Print_Wrapped_Text(std::FILE* print_list, const char* text) {
  if (!print_list || !text || !*text) return;
  Print_Not_Calculated(print_list, "");
}
