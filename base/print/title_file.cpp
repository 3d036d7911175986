#include "base/print/title_file.h"

#include "base/envlib/file_names.h"
#include "codepage/codepage.h"
#include "platform/zuzivazevu/input_files.h"
#include "platform/zuzivazevu/output_files.h"
#include "platform/zuzivazevu/terminal_text.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

PositionTitle Position_Title = {"", ""};
char Title_File_Suffix[32] = "";

namespace {

constexpr std::size_t kNumberLength = 6;
constexpr std::size_t kTitleLength = 50;

// Reads one whole line (without its line end, line feed or carriage return and line feed);
// false at the end of the file. A line longer than the reader keeps is consumed to its end all
// the same, so the next read starts at the next line.
bool Read_Line(std::FILE* file, std::string& line) {
  line.clear();
  int c = std::fgetc(file);
  if (c == EOF) return false;
  while (c != EOF && c != '\n') {
    line += static_cast<char>(c);
    c = std::fgetc(file);
  }
  // Title files written on DOS and Windows end their lines with a carriage return too.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

void Copy_Cut(char* target, const std::string& text, std::size_t limit) {
  const std::size_t n = std::min(text.size(), limit);
  std::memcpy(target, text.data(), n);
  target[n] = '\0';
}

void _Report_Unreadable(const char* path, int reason) {
  Terminal_Printf(stderr, "%s %s %s: %s\n", "Die Titeldatei", path, "kann nicht gelesen werden",
                  File_Refusal_Text(On_Disk_Name(path).c_str(), reason).c_str());
}

}  // namespace

int Read_Position_Title(const char* identifier) {
  if (!identifier) {
    Position_Title.number[0] = Position_Title.title[0] = '\0';
    return 1;
  }
  const std::string path = Short_Name_Prefix(identifier) + Title_File_Suffix;
  return Read_Position_Title_File(path.c_str());
}

int Read_Position_Title_File(const char* path) {
  Position_Title.number[0] = Position_Title.title[0] = '\0';
  std::FILE* file = path ? Open_Input_File(path) : nullptr;
  if (!file) {
    // A missing title file is a position without a title; one that is there and cannot be read
    // (a device, a FIFO, beyond the bound) is named with its reason, and the run goes on.
    const int reason = errno;
    if (path != nullptr && Input_File_Kind(path) != InputFileKind::kMissing)
      _Report_Unreadable(path, reason);
    return 1;
  }
  std::string first, second, third;
  int result = 0;
  if (!Read_Line(file, first)) {
    result = 1;
  } else if (Read_Line(file, second)) {
    Copy_Cut(Position_Title.number, second, kNumberLength);
    if (Read_Line(file, third))
      Copy_Cut(Position_Title.title, third, kTitleLength);
    else
      result = 1;
  } else {
    const std::size_t colon = first.find(':');
    Copy_Cut(Position_Title.number, first.substr(0, colon), kNumberLength);
    if (colon != std::string::npos) Copy_Cut(Position_Title.title, first.substr(colon + 1),
                                             kTitleLength);
  }
  if (std::ferror(file)) {
    _Report_Unreadable(path, errno);
    Position_Title.number[0] = Position_Title.title[0] = '\0';
    result = 1;
  }
  std::fclose(file);
  return result;
}
