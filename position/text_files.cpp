// File helpers of the print run: the directory of a path and the copy of a text file.
#include <filesystem>
#include <string>
#include <system_error>

#include "base/envlib/file_names.h"
#include "codepage/codepage.h"
#include "platform/zuzivazevu/input_files.h"
#include "platform/zuzivazevu/output_files.h"
#include "position/print_list_frame.h"

const char* Directory_Of_Path(const char* path) {
  static char directory[kMaxPathLength + 1];
  directory[0] = '\0';
  if (!path) return directory;
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(On_Disk_Name(path), error);
  std::string text;
  if (error || !Utf8_To_Cp850_Exact(absolute.parent_path().native(), text) ||
      absolute.native().size() > static_cast<std::size_t>(kMaxPathLength))
    return directory;
  if (text.empty() || text.back() != '/') text.push_back('/');
  if (text.size() > static_cast<std::size_t>(kMaxPathLength)) return directory;
  text.copy(directory, text.size());
  directory[text.size()] = '\0';
  return directory;
}

int Copy_Text_File(const char* source, const char* target) {
  if (!source || !target) return 1;
  std::FILE* in = Open_Input_File(source);
  if (!in) return 1;
  // The copy goes through the safe save: a failed copy leaves the old target as it was.
  const int failed = Save_File_Safely(On_Disk_Name(target).c_str(), [in](std::FILE* out) {
    for (int c; (c = std::fgetc(in)) != EOF;)
      if (std::fputc(c, out) == EOF) return 1;
    return std::ferror(in) ? 1 : 0;
  });
  std::fclose(in);
  return failed;
}
