// The print-list viewer as the frame calls it.
#pragma once

// Shows the print list at the full path in the viewer; the identifier names the position.
void Quick_QLT_View(const char* identifier, const char* print_list_path);
