// connection_document_print: prints a stored connection document, for the tests (nothing of the
// program's own flow creates or prints a document).
//
//   connection_document_print STORED OUT.QLT       reads the stored document (a stored version
//                                                  -1 gives the sample connection) and writes its
//                                                  print list
//   connection_document_print --write-sample FILE  writes the stored form of the sample connection
//
// The documents are worked on with the national annex "EC-Standardparameter"; EXEC, DATA and
// DRAM name the environment folder. Message boxes go to standard output. Exit status 0; 1 when
// the document cannot be read or a file cannot be written (a line on standard error, and no print
// list is left behind); 2 for a wrong command line.
#include <cstdio>
#include <cstring>
#include <string>

#include "codepage/codepage.h"
#include "base/envlib/program_state.h"
#include "base/envlib/safe_save.h"
#include "base/print/headings.h"
#include "base/print/print_paragraphs.h"
#include "connection_document/connection_document.h"
#include "nad/sets/active_set.h"

namespace {

int Fail(const char* format, const char* path) {
  char line[1200];
  std::snprintf(line, sizeof line, format, path);
  std::fprintf(stderr, "%s\n", Cp850_To_Utf8(line).c_str());
  return 1;
}

int Write_Sample(ConnectionDocument* d, const char* path) {
  Set_Connection_Document_Defaults(d);
  const int failed =
      Save_File_Safely(path, [&](std::FILE* stream) { return Write_Connection_Document(stream, d); });
  return failed ? Fail("Das Verbindungsdokument %s kann nicht geschrieben werden.", path) : 0;
}

int Print_Document(ConnectionDocument* d, const char* stored, const char* out) {
  std::FILE* in = std::fopen(stored, "rb");
  if (!in) return Fail("Das Verbindungsdokument %s kann nicht geöffnet werden."_cp, stored);
  const int unreadable = Read_Connection_Document(in, d);
  std::fclose(in);
  if (unreadable) return Fail("Das Verbindungsdokument %s kann nicht gelesen werden.", stored);

  std::string temp_name;
  std::FILE* list = Begin_Safe_Save(out, &temp_name);
  if (!list) return Fail("Die Druckliste %s kann nicht angelegt werden.", out);
  Init_Heading_Numbering(0, 0, 1);
  Set_Heading_Bookmark_Depth(6);
  Set_Heading_Nesting_Depth(1);
  Qlt_New_Paragraph();
  Print_Connection_Document(d, list);
  Qlt_End_Paragraph(list);
  const bool written = std::ferror(list) == 0;
  const bool closed = std::fclose(list) == 0;
  if (Finish_Safe_Save(out, temp_name, written && closed))
    return Fail("Die Druckliste %s kann nicht geschrieben werden.", out);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s STORED OUT.QLT | --write-sample FILE\n",
                 argc > 0 ? argv[0] : "connection_document_print");
    return 2;
  }
  Refresh_Mode_Flag = 1;
  Link_Position_NAD("EC-Standardparameter");
  ConnectionDocument document{};
  Init_Connection_Document(&document);
  const int status = std::strcmp(argv[1], "--write-sample") == 0
                         ? Write_Sample(&document, argv[2])
                         : Print_Document(&document, argv[1], argv[2]);
  Release_Connection_Document(&document);
  return status;
}
