#include "frame/dialogs/small_dialogs.h"

#include "codepage/codepage.h"
#include "base/envlib/file_names.h"
#include "base/widgets/scroll_view.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/input_files.h"
#include "platform/zuzivazevu/output_files.h"

#include <cstring>
#include <string>

namespace {

// The file's name: the position's file prefix, the (empty) name stem and ".EXP".
std::string Export_Info_Name() {
  const char* prefix = Get_File_Prefix();
  return std::string(prefix ? prefix : "") + ".EXP";
}

// Reads one line of at most 200 characters without its line end; false at the end of the file.
bool Read_Info_Line(std::FILE* in, char* line) {
  if (std::fgets(line, 201, in) == nullptr) return false;
  std::size_t n = std::strlen(line);
  while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r')) line[--n] = '\0';
  return true;
}

}  // namespace

std::FILE* Open_Export_Info_File(int remove_it, int for_reading) {
  const std::string name = On_Disk_Name(Export_Info_Name());
  if (remove_it) {
    std::remove(name.c_str());
    return nullptr;
  }
  // Read as every input file; a line added through the safe save, which the fclose completes.
  return for_reading ? Open_Disk_Input_File(name.c_str()) : Open_Saved_Stream(name.c_str(), "a+");
}

int Count_Export_Info_Lines() {
  std::FILE* in = Open_Export_Info_File(0, 1);
  if (in == nullptr) return 0;
  int count = 0;
  char line[202];
  while (Read_Info_Line(in, line))
    if (line[0] != '\0') ++count;
  std::fclose(in);
  return count;
}

void Add_Export_Info_Text(int view, int x, int* y) {
  std::FILE* in = Open_Export_Info_File(0, 1);
  if (in == nullptr) return;
  Add_View_Text(view, x, *y, "Schnittgrößenimport: Informationen zum exportierenden Bauteil:"_cp,
                4096, BLACK_CI, 0);
  *y += 22;
  char line[202];
  while (Read_Info_Line(in, line)) {
    Add_View_Text(view, x, *y, line, 4096, BLACK_CI, 0);
    *y += 18;
  }
  std::fclose(in);
}
