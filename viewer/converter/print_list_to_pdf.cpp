// print_list_to_pdf: renders a print list to a PDF of A4 pages.
//
//   print_list_to_pdf <print list> [<pdf>]
//
// Without a second argument the PDF is written beside the print list (its name with ".pdf").
// Exit status 0 on success, 1 when the print list cannot be read or the PDF not written (the
// reason on standard error), 2 for a wrong command line.
#include <cstdio>
#include <string>

#include "codepage/codepage.h"
#include "viewer/print_list_viewer.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s <print list> [<pdf>]\n", argc > 0 ? argv[0] : "print_list_to_pdf");
    return 2;
  }
  const std::string list = argv[1];
  const std::string pdf = argc == 3 ? argv[2] : print_list_view::Pdf_Path_For(list);
  std::string error;
  if (!print_list_view::Print_List_To_Pdf(list, pdf, "", &error)) {
    std::fprintf(stderr, "%s\n", Cp850_To_Utf8(error).c_str());
    return 1;
  }
  std::printf("%s\n", pdf.c_str());
  return 0;
}
