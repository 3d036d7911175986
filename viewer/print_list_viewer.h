// The print-list viewer and printer of the environment: a print list laid out on A4 pages as a
// PDF (cairo and pango), shown page by page in a window of the GUI library, or printed.
//
// Texts and paths handed to the two calls are code page 850, as everywhere in the program.
//
// Printer: the setting DETAILS_PRINTER (process environment) names the printer; with it
// Quick_QLT_Print hands the PDF to `lp -d <printer>` (found along PATH, started with an argument
// vector, never through a shell). Without it no printer is configured and the call says where the
// PDF was written. The PDF lies beside the print list: the print list's name with ".pdf" in place
// of its extension.
#pragma once

#include <string>

// Shows the print list in a window (scroll bar and wheel, the keys Page Up and Page Down and
// buttons for a page back and on, close with the button or Esc); returns when the window is
// closed. Without a screen the PDF is written beside the print list and its place reported. Gives 0, or -1 when the
// print list cannot be read (the reason is shown in a message box).
int Quick_QLT_View(const char* identifier, const char* print_list);

// Prints the print list (see above). Gives 0 when the PDF was written (and, with a printer,
// accepted by lp), else -1 with the reason in a message box.
int Quick_QLT_Print(const char* identifier, const char* print_list);

namespace print_list_view {

// Renders the print list to a PDF; the page head shows the identifier until the print list's
// contents entry names the position. Paths are UTF-8 (as the file system spells them); the
// reason of a failure is code page 850.
bool Print_List_To_Pdf(const std::string& print_list, const std::string& pdf,
                       const std::string& identifier, std::string* error);

// The PDF beside a print list (UTF-8 paths).
std::string Pdf_Path_For(const std::string& print_list);

// Writes the PDF beside the print list (code page 850 names, as the two calls take them) and gives
// its absolute path in code page 850; false after the reason was shown in a message box.
bool Write_Pdf_Beside(const char* identifier, const char* print_list, std::string* pdf_cp);

}  // namespace print_list_view
