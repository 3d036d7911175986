/*
 * Builds side tables in a separate file and later copies them into the print list, and opens a
 * print list with its contents entry. Open_Error_Table starts the table, Add_Error_Line fills it
 * and Append_Table_File copies it and adds the end line, which the file itself lacks.
 */
#include "base/print/print_list_aux.h"

#include "codepage/codepage.h"
#include "base/envlib/file_names.h"
#include "platform/zizuviverav/layout_records.h"

char Print_List_Name[32] = "";

namespace {

constexpr int kCopyLine = 200;  // lines are copied in chunks of up to 199 characters
constexpr unsigned int kContentsFlags = 896;
constexpr int kContentsLayout = 4115;

// Rewinding also permits the change from writing to reading on a "w+" stream. A line of 450
// characters passes in three chunks and arrives unchanged, since fputs adds no line feed.
void Copy_Lines(std::FILE* target, std::FILE* source) {
  std::rewind(source);
  char line[kCopyLine];
  while (std::fgets(line, sizeof line, source)) std::fputs(line, target);
}

}  // namespace

void Print_Aux_Noop() {}

std::FILE* Open_Error_Table(const char* name) {
  std::FILE* file = Open_Prefixed_File(name, "w+");
  if (file) std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", file);
  return file;
}

int Add_Error_Line(std::FILE* file, int code, const char* text) {
  if (file) std::fprintf(file, " %s\n", text ? text : "");
  return code;
}

int Append_Table_File(std::FILE* print_list, std::FILE* file) {
  if (!print_list || !file) return 1;
  Copy_Lines(print_list, file);
  std::fputs("#END_OF_TEXT\n", print_list);
  return 0;
}

int Append_Not_Verifiable(std::FILE* print_list, std::FILE* file) {
  if (!print_list) return 1;
  // This text goes into a table that the caller has already opened; the end line below closes it.
  std::fputs(" ╬bDer Nachweis kann nicht geführt werden ==>╬r\n"_cp, print_list);
  std::fputs("#END_OF_TEXT\n", print_list);
  if (file) {
    Copy_Lines(print_list, file);
    std::fputs("#END_OF_TEXT\n", print_list);
  }
  return 0;
}

int Read_Guillemet_Field(std::FILE* file, char* buffer) {
  if (!file || !buffer) return 1;
  // The set needs at least one character, so an empty field «» gives 1.
  return std::fscanf(file, " \xAE%100[^\xAF]\xAF", buffer) == 1 ? 0 : 1;
}

int Write_Guillemet_Field(std::FILE* file, const char* text) {
  if (!file || !text) return 1;
  return std::fprintf(file, "\xAE%s\xAF\n", text) < 0 ? -1 : 0;
}

std::FILE* Open_Contents_Print_List(const char* number, const char* title, int no_page_break) {
  std::FILE* file = Open_Prefixed_File(Print_List_Name, "w");
  if (!file) return nullptr;
  if (!no_page_break) std::fputs("#NEWPAGE\n", file);
  QLT_setFlags(file, kContentsFlags);
  QLT_setLayout(file, kContentsLayout);
  std::fputs("#CONTENTS\n", file);
  std::fprintf(file, " POS. %s: %s\n", number ? number : "", title ? title : "");
  return file;
}
