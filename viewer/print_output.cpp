// The print list as a PDF file, and the printing of it through lp.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/message_box.h"
#include "platform/zuzivazevu/processes.h"
#include "viewer/page_layout.h"
#include "viewer/print_list_reader.h"
#include "viewer/print_list_viewer.h"

namespace print_list_view {
namespace {

// The program of the name along PATH, or empty.
std::string Find_On_Path(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string all = path ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= all.size()) {
    std::size_t end = all.find(':', start);
    if (end == std::string::npos) end = all.size();
    const std::string dir = all.substr(start, end - start);
    if (!dir.empty()) {
      const std::string candidate = dir + "/" + program;
      struct stat st {};
      if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
          access(candidate.c_str(), X_OK) == 0)
        return candidate;
    }
    start = end + 1;
  }
  return "";
}

}  // namespace

std::string Pdf_Path_For(const std::string& print_list) {
  std::filesystem::path p(print_list);
  p.replace_extension(".pdf");
  return p.string();
}

bool Print_List_To_Pdf(const std::string& print_list, const std::string& pdf,
                       const std::string& identifier, std::string* error) {
  PrintListDocument document;
  if (!Read_Print_List_File(print_list, &document, error)) return false;
  return Write_Pdf(Lay_Out_Print_List(document, Utf8_To_Cp850(identifier)), pdf, error);
}

}  // namespace print_list_view

namespace print_list_view {

// Writes the PDF beside the print list (code page 850 names); gives its absolute path in code
// page 850, or false after showing the reason.
bool Write_Pdf_Beside(const char* identifier, const char* print_list, std::string* pdf_cp) {
  if (!print_list || !*print_list) {
    PrintMessage("%s", "Keine Druckliste angegeben"_cp);
    return false;
  }
  const std::string list = On_Disk_Name(print_list);
  std::error_code ec;
  std::string pdf = Pdf_Path_For(list);
  const std::filesystem::path absolute = std::filesystem::absolute(pdf, ec);
  if (!ec) pdf = absolute.string();
  std::string error;
  if (!Print_List_To_Pdf(list, pdf, identifier ? Cp850_To_Utf8(identifier) : "", &error)) {
    PrintMessage("%s", error.c_str());
    return false;
  }
  *pdf_cp = Utf8_To_Cp850(pdf);
  return true;
}

}  // namespace print_list_view

int Quick_QLT_Print(const char* identifier, const char* print_list) {
  std::string pdf_cp;
  if (!print_list_view::Write_Pdf_Beside(identifier, print_list, &pdf_cp)) return -1;
  const char* printer = KVXGetEnv("DETAILS_PRINTER");
  if (!printer) {
    PrintMessage("%s%s", "Kein Drucker eingerichtet. Die Druckliste steht als PDF in\n"_cp,
                 pdf_cp.c_str());
    return 0;
  }
  const std::string lp = print_list_view::Find_On_Path("lp");
  if (lp.empty()) {
    PrintMessage("%s%s", "Das Druckprogramm lp fehlt. Die Druckliste steht als PDF in\n"_cp,
                 pdf_cp.c_str());
    return -1;
  }
  const std::string lp_cp = Utf8_To_Cp850(lp);
  const char* const arguments[] = {"lp", "-d", printer, "--", pdf_cp.c_str(), nullptr};
  const int status = KVXSpawnv(0, lp_cp.c_str(), arguments);
  if (status != 0) {
    PrintMessage("%s%s%s%s", "Der Drucker "_cp, printer,
                 " hat die Druckliste nicht angenommen. Sie steht als PDF in\n"_cp,
                 pdf_cp.c_str());
    return -1;
  }
  PrintMessage("%s%s", "Die Druckliste ist an den Drucker gegangen: "_cp, printer);
  return 0;
}
