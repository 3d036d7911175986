#include "base/envlib/data_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "base/envlib/text_helpers.h"
#include "platform/zuzivazevu/dialogs.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/input.h"
#include "platform/zuzivazevu/input_files.h"
#include "platform/zuzivazevu/message_box.h"
#include "platform/zuzivazevu/output_files.h"
#include "platform/zuzivazevu/prop_sheet.h"

namespace {

constexpr int kChunkSize = 256;
constexpr std::size_t kMaxWordLength = 223;

bool Is_Separator(char c) { return c == ' ' || c == ';'; }
bool Ends_Word(char c) { return c == ' ' || c == ';' || c == '\n' || c == '\0'; }

// A line end "\r\n" (or a final "\r") becomes "\n" (or nothing).
void Drop_Carriage_Return(char* chunk) {
  std::size_t length = std::strlen(chunk);
  if (length >= 2 && chunk[length - 2] == '\r' && chunk[length - 1] == '\n') {
    chunk[length - 2] = '\n';
    chunk[length - 1] = '\0';
  } else if (length >= 1 && chunk[length - 1] == '\r') {
    chunk[length - 1] = '\0';
  }
}

bool Has_Line_End(const char* chunk) { return std::strchr(chunk, '\n') != nullptr; }

void Skip_Rest_Of_Line(std::FILE* stream) {
  int c;
  while ((c = std::fgetc(stream)) != EOF && c != '\n') {
  }
}

// Converts one word as a single-precision number; false when it is none.
bool Convert_Word(const char* start, std::size_t length, double& value) {
  if (length > kMaxWordLength) return false;
  char word[kMaxWordLength + 1];
  for (std::size_t i = 0; i < length; ++i) word[i] = start[i] == ',' ? '.' : start[i];
  word[length] = '\0';
  float number = 0.0f;
  if (std::sscanf(word, "%f", &number) != 1) return false;
  value = number;
  return true;
}

bool Write_Ok(int result) { return result >= 0; }

bool Write_Circle(std::FILE* stream, const char* name, double radius, int points) {
  if (!Write_Ok(std::fprintf(stream, "#%s\n", name))) return false;
  for (int k = 0; k < points; ++k) {
    const double angle = k * 2.0 * std::numbers::pi / points;
    if (!Write_Ok(std::fprintf(stream, " %f %f\n", radius * std::cos(angle),
                               radius * std::sin(angle))))
      return false;
  }
  return Write_Ok(std::fprintf(stream, "\n"));
}

// ----- the data-file dialog ---------------------------------------------------------------

constexpr int kDialogWidth = 430, kDialogHeight = 123;
constexpr int kMaxNameLength = 260;
constexpr int kVisibleCharacters = 45;
constexpr int kNameMember = 14, kCancelMember = 15, kOkMember = 16, kBrowseMember = 17;
constexpr int kFixedFontWidth = 8;  // the sheet's fixed font, in which names are edited

// The name of the last call, kept for the whole run.
char g_data_file_name[kMaxNameLength + 1] = {};

// The face of the browse button: a folder.
unsigned char kFolderBits[] = {
    0x00, 0x00, 0x3C, 0x00, 0x42, 0x00, 0x81, 0xF8, 0x80, 0x04, 0xFF, 0xFC, 0x80, 0x04,
    0x80, 0x04, 0x80, 0x04, 0x80, 0x04, 0x80, 0x04, 0x80, 0x04, 0xFF, 0xFC, 0x00, 0x00};
const ButtonPicture kBrowsePicture{14, 14, 2, kFolderBits};

// The name field: a white box of 45 characters at (x, y).
struct NameField {
  int x, y;
  int Right() const { return x + kFixedFontWidth * kVisibleCharacters + 9; }
  int Bottom() const { return y + 19; }
  void Draw() const {
    Draw_Funny_Area_to_PS(3, x, y, Right(), Bottom(), 1);
    const std::string shown(g_data_file_name, strnlen(g_data_file_name, kVisibleCharacters));
    Draw_Funny_Text_to_PS(x + 5, y + 14, shown.c_str(), 0, 2);
    pxFlsh();
  }
};

// The file chooser for the name field; it starts in the user's home directory, later in the
// directory of the name chosen last.
void Choose_Data_File(int mode) {
  static const char* const filters[] = {"alle Dateien (*.*)", "*.*", "", nullptr};
  static KVXFileNameEx request{0, "Dateiname", {}, filters};
  // The flags follow the mode of each call: a file to read must exist, one to write need not.
  request.flags = mode == 0 ? 4105 : 8196;
  char chosen[kMaxNameLength + 1] = {};
  if (!KVXGetFileNameEx(&request, chosen, sizeof chosen)) return;
  std::snprintf(g_data_file_name, sizeof g_data_file_name, "%s", chosen);
  std::snprintf(request.start_directory, sizeof request.start_directory, "%s", chosen);
  if (char* slash = std::strrchr(request.start_directory, '/')) slash[1] = '\0';
}

}  // namespace

int Read_Control_Word_Group(std::FILE* stream, double* values, int n, int stride, int capacity,
                            char* texts, int text_size, int group, int* rows) {
  if (n < 1 || n > kMaxDataRowValues || !stream || !values) return 0;
  if (n >= capacity || stride < n) {
    if (rows) *rows = 0;
    return 0;
  }
  const bool with_texts = texts && text_size > 0;
  const unsigned char wanted = static_cast<unsigned char>(group);
  unsigned char current = 0;
  bool seen = false;
  int start = 0;  // index of the current row's first value
  int taken = 0;  // values of the current row
  int complete = 0;
  bool reading = true;
  char chunk[kChunkSize];
  while (reading) {
    std::fpos_t before;
    const bool positioned = std::fgetpos(stream, &before) == 0;
    if (!std::fgets(chunk, sizeof chunk, stream)) break;
    Drop_Carriage_Return(chunk);
    if (chunk[0] == '#') {
      current = static_cast<unsigned char>(chunk[1]);
      if (seen) {
        if (positioned) std::fsetpos(stream, &before);
        break;
      }
      // The rest of a control-word line is a comment, however long.
      if (!Has_Line_End(chunk)) Skip_Rest_Of_Line(stream);
      continue;
    }
    if (current != wanted) continue;
    seen = true;
    const char* p = chunk;
    while (true) {
      while (Is_Separator(*p)) ++p;
      if (*p == '\0' || *p == '\n') break;
      const char* word = p;
      while (!Ends_Word(*p)) ++p;
      double value = 0.0;
      if (!Convert_Word(word, static_cast<std::size_t>(p - word), value)) {
        reading = false;
        break;
      }
      values[start + taken++] = value;
      if (taken < n) continue;
      if (with_texts) {
        while (Is_Separator(*p)) ++p;
        const char* end = p;
        while (*end && *end != '\n') ++end;
        const std::size_t length =
            std::min(static_cast<std::size_t>(end - p), static_cast<std::size_t>(text_size - 1));
        char* text = texts + static_cast<std::size_t>(complete) * text_size;
        std::memcpy(text, p, length);
        text[length] = '\0';
      }
      ++complete;
      start += stride;
      taken = 0;
      if (start + n > capacity) {
        reading = false;
        break;
      }
      if (with_texts) break;  // a row with a text ends its line
    }
  }
  if (rows) *rows = complete;
  return complete > 0 ? 1 : 0;
}

int Read_Control_Word_Columns(std::FILE* stream, double* column1, double* column2,
                              double* column3, int n, int* rows, int row_limit, int group) {
  const long long wanted = static_cast<long long>(n) * std::max(row_limit, 0);
  const int capacity = static_cast<int>(std::clamp<long long>(wanted, 0, kMaxDataColumnValues));
  std::vector<double> work(static_cast<std::size_t>(std::max(capacity, 1)));
  int read = 0;
  const int result =
      Read_Control_Word_Group(stream, work.data(), n, n, capacity, nullptr, 0, group, &read);
  if (n < 1 || n > kMaxDataRowValues || !stream) return result;
  if (rows) *rows = read;
  for (int r = 0; r < read; ++r) {
    const double* row = work.data() + static_cast<std::size_t>(r) * n;
    if (column1) column1[r] = row[0];
    if (column2 && n >= 2) column2[r] = row[1];
    if (column3 && n >= 3) column3[r] = row[2];
  }
  return result;
}

int Write_Control_Word_Group(std::FILE* stream, const double* column1, const double* column2,
                             const double* column3, int n, int rows, const char* name) {
  if (!stream || n < 1 || n > 3) return 0;
  const char* label = name ? name : "";
  if (rows <= 0)
    return Write_Ok(std::fprintf(stream, "#%s\n\n", label)) ? 1 : 0;
  const double* columns[3] = {column1, column2, column3};
  for (int c = 0; c < n; ++c)
    if (!columns[c]) return 0;
  if (!Write_Ok(std::fprintf(stream, "#%s\n", label))) return 0;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < n; ++c)
      if (!Write_Ok(std::fprintf(stream, " %f", columns[c][r]))) return 0;
    if (std::fputc('\n', stream) == EOF) return 0;
  }
  if (std::fputc('\n', stream) == EOF) return 0;
  return std::ferror(stream) ? 0 : 1;
}

int Write_Ring_Section_Sample(std::FILE* stream, double outer_radius, double inner_radius,
                              double outer_cover, double inner_cover, int line_reinforcement,
                              int points) {
  if (!stream) return 0;
  if (points < 1) points = 32;
  // The comment lines carry ö and ä in the Windows character set (0xF6, 0xE4).
  static const char kComment[] =
      "#Kommentar\n"
      " Die Daten sind steuerwortbezogen abzulegen. Die Steuerworte werden mit '#' am Anfang "
      "einer Zeile\n"
      " eingeleitet. Der Text im Anschluss an das Steuerwort wird ignoriert.\n"
      " In den folgenden Zeilen k\xF6nnen bis zu 6 verschiedene Argumente folgen, die mittels "
      "eines Leerzeichens,\n"
      " Semikolons oder Zeilenumbruchs getrennt sind. Es wird bis zum n\xE4"
      "chsten Steuerwort gelesen.\n"
      "\n";
  if (std::fputs(kComment, stream) == EOF) return 0;
  const char* kind = line_reinforcement ? "Linienbewehrungszug" : "Einzelbewehrungsgruppe";
  char name[100];
  bool ok = Write_Circle(stream, "Berandung (je 2 Argumente: y-,z-Koordinate in cm)",
                         outer_radius, points);
  std::snprintf(name, sizeof name, "%s 1 (je 2 Argumente: y-,z-Koordinate in cm)", kind);
  ok = ok && Write_Circle(stream, name, outer_radius - outer_cover, points);
  if (inner_radius > 0.01) {
    ok = ok && Write_Circle(stream, "Aussparung (je 2 Argumente: y-,z-Koordinate in cm)",
                            inner_radius, points);
    std::snprintf(name, sizeof name, "%s 2 (je 2 Argumente: y-,z-Koordinate in cm)", kind);
    ok = ok && Write_Circle(stream, name, inner_radius + inner_cover, points);
  }
  return ok && !std::ferror(stream) ? 1 : 0;
}

std::FILE* Ask_Data_File(int mode) {
  if (!Grafik_Mode_Active()) return nullptr;  // nobody could answer the dialog
  static bool centre_set = false;
  static int centre_x = 0, centre_y = 0;
  if (!centre_set) {
    centre_x = NPIXEL_X / 2;
    centre_y = NPIXEL_Y / 2;
    centre_set = true;
  }
  int x1 = centre_x - kDialogWidth / 2, y1 = centre_y - kDialogHeight / 2;
  int x2 = x1 + kDialogWidth - 1, y2 = y1 + kDialogHeight - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  const char* title = Format_Static("DATEI ÖFFNEN ZUM %s"_cp, mode == 0 ? "LESEN" : "SCHREIBEN");
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, title, 6, 1);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  const NameField field{x1 + 11, y1 + 59};
  Add_Escape_Area_to_PS(field.x, field.y, field.Right(), field.Bottom(), 1, kNameMember);
  const int cancel = Add_Single_Button_to_PS(x1 + 12, y1 + 95, 1, kCancelMember, nullptr,
                                             SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS(x1 + 394, y1 + 59, 1, kBrowseMember, nullptr, &kBrowsePicture, 0);
  Add_Single_Button_to_PS(x1 + 394, y1 + 95, 1, kOkMember, nullptr, SYMBOLIC_OK_RASTER, 0);
  Activate_Prop_Sheet();
  Draw_Funny_Text_to_PS(x1 + 11, y1 + 51,
                        "Bitte geben Sie den Dateinamen mit dem gesamten Pfad ein:"_cp, 0x1000, 2);
  field.Draw();
  Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);

  bool accepted = false;
  for (;;) {
    const int id = Edit_Prop_Sheet();
    if (id == -1 || id == kCancelMember) break;  // -1: no more input can come
    if (id == kOkMember) {
      accepted = true;
      break;
    }
    if (id == kNameMember) {
      while (M_LEFT)
        if (Get_Mouse_Event() == MOUSE_EVENT_NONE) break;
      char edited[kMaxNameLength + 1];
      std::memcpy(edited, g_data_file_name, sizeof edited);
      Set_Short_Edit_Text_Scrollmode(kVisibleCharacters);
      Short_Edit_Text(field.x, field.y, edited, kMaxNameLength, 0);
      std::memcpy(g_data_file_name, edited, sizeof edited);
      field.Draw();
    } else if (id == kBrowseMember) {
      Choose_Data_File(mode);
      field.Draw();
    }
  }
  Undefine_Prop_Sheet();
  centre_x += dx;
  centre_y += dy;
  if (!accepted) return nullptr;
  char name[kMaxNameLength + 1];
  std::memcpy(name, g_data_file_name, sizeof name);
  for (std::size_t n = std::strlen(name); n > 0 && name[n - 1] == ' '; --n) name[n - 1] = '\0';
  // A new file is written through the safe save, which the caller's fclose completes.
  std::FILE* file = mode == 0 ? Open_Input_File(name) : Open_Saved_Stream(On_Disk_Name(name).c_str(), "w");
  if (!file) PrintMessage("Die Datei: %s kann nicht geöffnet werden."_cp, name);
  return file;
}

int Read_Control_Word_Data(double* values, int* rows, int n, int stride, int row_capacity,
                           char* texts, int text_size, int group) {
  std::FILE* file = Ask_Data_File(0);
  if (!file) return 1;
  std::rewind(file);
  const long long capacity = static_cast<long long>(n) * row_capacity;
  const int result = Read_Control_Word_Group(
      file, values, n, stride, static_cast<int>(std::clamp<long long>(capacity, 0, 1 << 30)),
      texts, text_size, group, rows);
  std::fclose(file);
  return result;
}

int Write_Ring_Section_Template(double outer_radius, double inner_radius, double outer_cover,
                                double inner_cover, int line_reinforcement, int points) {
  std::FILE* file = Ask_Data_File(1);
  if (!file) return 0;
  const int written = Write_Ring_Section_Sample(file, outer_radius, inner_radius, outer_cover,
                                                inner_cover, line_reinforcement, points);
  const bool closed = std::fclose(file) == 0;
  return written && closed ? 1 : 0;
}

void Report_Read_Not_Possible() { PrintMessage("%s", "Lesen z.Zt. nicht möglich"_cp); }
