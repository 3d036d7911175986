// The profile block of the input protocol is not built yet; this stand-in names the profile and
// says that its parameters are not printed.
#include "base/codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "sections/profile_print.h"

// not built yet
void Print_Profile_Parameters(const ProfileRecord* profile, std::FILE* print_list, int, int, int) {
  if (!profile || !print_list) return;
  Print_Not_Calculated(print_list, "Profilparameter");
}
