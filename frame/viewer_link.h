// The print-list viewer as the frame calls it (the viewer's own header declares it the same way).
#pragma once

// Shows the print list at the full path; the identifier names the position. 0, or -1 when the
// print list cannot be shown.
int Quick_QLT_View(const char* identifier, const char* print_list);
