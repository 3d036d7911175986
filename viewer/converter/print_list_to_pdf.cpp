// print_list_to_pdf: renders a print list to a PDF of A4 pages.
//
//   print_list_to_pdf <print list> [<pdf>]
//
// Without a second argument the PDF is written beside the print list (its name with ".pdf").
// The pictures a list names are looked for in EXEC, then DATA; where neither is set, in the
// environment folder that the build puts beside the program's folder ("env" beside "bin"), so
// that the command finds them without settings. Exit status 0 on success, 1 when the print list
// cannot be read or the PDF not written (the reason on standard error), 2 for a wrong command line.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "codepage/codepage.h"
#include "viewer/print_list_viewer.h"

namespace {

// Without EXEC and DATA the pictures come from the environment folder beside the program's.
void Use_Environment_Beside_Program() {
  const char* exec = std::getenv("EXEC");
  const char* data = std::getenv("DATA");
  if ((exec != nullptr && *exec != '\0') || (data != nullptr && *data != '\0')) return;
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return;
  const std::filesystem::path env = program.parent_path().parent_path() / "env";
  if (std::filesystem::is_directory(env, error)) setenv("EXEC", env.c_str(), 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s <print list> [<pdf>]\n", argc > 0 ? argv[0] : "print_list_to_pdf");
    return 2;
  }
  Use_Environment_Beside_Program();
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
