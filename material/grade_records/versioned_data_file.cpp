/*
 * Reads and writes text data files made of blank-separated tokens, in which the file and its
 * nested structures carry version numbers. Begin_Data_File_Read and Begin_Data_File_Write store
 * their stream in one shared state that the later calls use, so they have to come first; closing
 * the stream is left to the caller. On reading, a stack of versions decides for a field whether it
 * is taken from the stream or set to its default. Texts with blanks travel as single tokens by
 * means of a marker byte, while blobs are stored as a length followed by raw bytes.
 */
#include "material/grade_records/versioned_data_file.h"

#include "codepage/codepage.h"
#include "base/envlib/bounded_int.h"
#include "base/envlib/checked_memory.h"
#include "base/toollib/rounding.h"
#include "base/messages/message_output.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// The marker lies above 0x20, so a token does not end at it. A byte 0x8C already in a text would
// come back as a blank.
constexpr unsigned char kBlankMarker = 0x8C;
// "!", 0xA7, "$%&/()=?": the token of an empty text.
constexpr char kEmptyTextToken[] = "!\xA7$%&/()=?";
// Counts the characters behind the "#", without the "#" itself.
constexpr int kCommentMax = 298;
// Longest number token taken; a longer one is no number of these files.
constexpr std::size_t kNumberTokenMax = 64;
// Scratch of the skipped 's' fields.
constexpr std::size_t kSkipScratch = 1024;

// versions[0] holds the data version and versions[level] that of the innermost open structure.
// level stays between 0 and kDataFileVersionLevels - 1. Reading and writing have separate streams,
// but just the reading side uses the levels.
struct DataFileState {
  std::FILE* read = nullptr;
  std::FILE* write = nullptr;
  double versions[kDataFileVersionLevels] = {};
  int level = 0;
};

// One instance serves the whole process, so beginning a second read replaces the stream and
// versions of the first.
DataFileState& State() {
  static DataFileState state;
  return state;
}

// Skips bytes of 0x20 or below and comments; the next byte of a token stays in the stream.
void Skip_Blanks_And_Comments(std::FILE* stream) {
  for (;;) {
    int c = std::fgetc(stream);
    if (c == EOF) return;
    if (c <= 0x20) continue;
    if (c != '#') {
      std::ungetc(c, stream);
      return;
    }
    // When the limit is reached before a line end, the outer loop goes on with the next character
    // as ordinary data.
    for (int taken = 0; taken < kCommentMax; ++taken) {
      c = std::fgetc(stream);
      if (c == EOF) return;
      if (c == '\n') break;
    }
  }
}

// The next token (bytes above 0x20) into the buffer, terminated. 1 when there is none or when it
// needs more than capacity - 1 bytes; the byte that ends the token stays in the stream.
int Read_Token(std::FILE* stream, char* buffer, std::size_t capacity) {
  if (stream == nullptr || buffer == nullptr || capacity == 0) return 1;
  Skip_Blanks_And_Comments(stream);
  std::size_t length = 0;
  for (;;) {
    const int c = std::fgetc(stream);
    if (c == EOF) break;
    if (c <= 0x20) {
      // Pushing the separator back matters to Read_Text_Blob, which removes exactly one byte
      // between the length and the text.
      std::ungetc(c, stream);
      break;
    }
    // One byte is reserved for the terminator. With capacity 6, "abcde" fits; at the "f" the
    // length is 5, 5 + 1 >= 6 holds, and the buffer is emptied.
    if (length + 1 >= capacity) {
      buffer[0] = '\0';
      return 1;
    }
    buffer[length++] = static_cast<char>(c);
  }
  buffer[length] = '\0';
  return length == 0 ? 1 : 0;
}

// On failure the target keeps its old value, so callers set their own start value where they need
// one.
int Read_Double(std::FILE* stream, double* value) {
  char token[kNumberTokenMax];
  if (Read_Token(stream, token, sizeof token) != 0) return 1;
  char* end = nullptr;
  const double read = std::strtod(token, &end);
  // The whole token has to be a number: for "1.5e" the conversion stops at the "e" and the token
  // is refused.
  if (end == token || *end != '\0') return 1;
  *value = read;
  return 0;
}

int Read_Int(std::FILE* stream, std::int32_t* value) {
  char token[kNumberTokenMax];
  if (Read_Token(stream, token, sizeof token) != 0) return 1;
  return Parse_Int_Field(token, value) ? 0 : 1;
}

// A default of an integer field: rounded half away from zero, within int.
std::int32_t Rounded_Default(double value) {
  // Only NaN differs from itself; it gives 0.
  if (!(value == value)) return 0;
  const double rounded = std::round(value);
  // The limits are checked while the value is still a double, because converting a double outside
  // the int range is undefined.
  if (rounded >= static_cast<double>(INT32_MAX)) return INT32_MAX;
  if (rounded <= static_cast<double>(INT32_MIN)) return INT32_MIN;
  return static_cast<std::int32_t>(rounded);
}

// A text of kind 't': at most 254 characters read, converted back and checked against the
// destination.
int Read_Marked_Text(std::FILE* stream, char* destination, std::size_t capacity) {
  if (destination == nullptr || capacity == 0) return 1;
  // The token goes through a local buffer, so a marked text is held to 254 characters even when
  // the destination is larger.
  char text[kDataFileTextMax + 1];
  if (Read_Token(stream, text, sizeof text) != 0) {
    destination[0] = '\0';
    return 1;
  }
  // The token of the empty text is recognised before its length is compared with the destination,
  // so even a destination of one byte can take an empty text.
  if (std::strcmp(text, kEmptyTextToken) == 0) text[0] = '\0';
  Marker_To_Blank(text);
  const std::size_t length = std::strlen(text);
  if (length >= capacity) {
    destination[0] = '\0';
    return 1;
  }
  std::memcpy(destination, text, length + 1);
  return 0;
}

// Reads a version number into the given level, and compares it with the program's.
int Read_Version_Into(int level, double program_version) {
  DataFileState& s = State();
  double version = 0.0;
  if (Read_Double(s.read, &version) != 0) return 1;
  // The version is stored before the comparison, so Current_Structure_Version also reports that of
  // a refused structure.
  s.versions[level] = version;
  if (version > program_version) {
    Output_Message_In_Mode(0, "%s", "Alte Programmversion -> kann Daten nicht lesen!"_cp);
    return 2;
  }
  return 0;
}

// Rounding the difference keeps tiny binary deviations from making a field absent. For structure
// 1.0 and field 1.01 it is -0.01 and the field is absent; for field 1.004 it rounds to 0 and the
// field is present. Read_Data_Field compares without rounding.
bool Present_By_Two_Decimals(double field_version) {
  return Round_To_Decimals(Current_Structure_Version() - field_version, 2) >= 0.0;
}

// The fprintf family reports an error as a negative count; this maps it to the 0 and 1 used here.
int Write_Checked(int written) { return written < 0 ? 1 : 0; }

}  // namespace

// Returns 0 when the file may be read, 1 without a readable version, -1 for the version -1.0 and 2
// for a file newer than the program. Levels left open by an earlier read are dropped first. The
// stream stays stored whatever the result.
int Begin_Data_File_Read(std::FILE* stream, double program_version) {
  DataFileState& s = State();
  s.read = stream;
  s.level = 0;
  s.versions[0] = 0.0;
  double version = 0.0;
  if (Read_Double(stream, &version) != 0) return 1;
  s.versions[0] = version;
  if (version == -1.0) return -1;
  if (version > program_version) {
    Output_Message_In_Mode(0, "%s", "Alte Programmversion -> kann Daten nicht lesen!"_cp);
    return 2;
  }
  return 0;
}

// The level is opened before its version is read and stays open when that gives 1 or 2. Only at
// the level limit is nothing opened.
int Begin_Structure_Read(double program_version) {
  DataFileState& s = State();
  if (s.level + 1 >= kDataFileVersionLevels) return 1;
  ++s.level;
  s.versions[s.level] = 0.0;
  return Read_Version_Into(s.level, program_version);
}

// Opens a level with a version supplied by the caller and reads nothing from the stream, which
// suits records that carry no version of their own.
int Open_Structure_Level(double version) {
  DataFileState& s = State();
  if (s.level + 1 >= kDataFileVersionLevels) return 1;
  s.versions[++s.level] = version;
  return 0;
}

void End_Structure_Read() {
  DataFileState& s = State();
  // Level 0 belongs to the data version and is not closed; surplus calls have no effect.
  if (s.level > 0) --s.level;
}

double Current_Structure_Version() { return State().versions[State().level]; }

void Set_Current_Structure_Version(double version) { State().versions[State().level] = version; }

// The destination must have the type of the kind: char, double, std::int32_t, or a buffer of
// capacity bytes for 's' and 't'. The capacity is ignored for the other kinds. Returns 0 on
// success and 1 on failure.
int Read_Data_Field(void* destination, char kind, double field_version, double default_value,
                    std::size_t capacity) {
  if (destination == nullptr) return 1;
  DataFileState& s = State();
  // A field newer than the open structure is not in the stream, so nothing is consumed and no
  // stream is needed. Texts and characters become empty here; default_value applies to numbers.
  if (field_version > Current_Structure_Version()) {
    switch (kind) {
      case 'c':
        *static_cast<char*>(destination) = '\0';
        return 0;
      case 's':
      case 't':
        if (capacity == 0) return 1;
        *static_cast<char*>(destination) = '\0';
        return 0;
      case 'd':
        *static_cast<double*>(destination) = default_value;
        return 0;
      case 'i':
        *static_cast<std::int32_t*>(destination) = Rounded_Default(default_value);
        return 0;
      default:
        return 1;
    }
  }
  if (s.read == nullptr) return 1;
  switch (kind) {
    case 'c': {
      // A character field takes one byte after the blanks, not a whole token.
      Skip_Blanks_And_Comments(s.read);
      const int c = std::fgetc(s.read);
      if (c == EOF) return 1;
      *static_cast<char*>(destination) = static_cast<char>(c);
      return 0;
    }
    case 'd':
      return Read_Double(s.read, static_cast<double*>(destination));
    case 'i':
      return Read_Int(s.read, static_cast<std::int32_t*>(destination));
    case 's':
      return Read_Token(s.read, static_cast<char*>(destination), capacity);
    case 't':
      return Read_Marked_Text(s.read, static_cast<char*>(destination), capacity);
    default:
      return 1;
  }
}

// Follows the same version rule as reading: a field newer than its structure is not in the stream,
// and skipping it moves nothing.
int Skip_Data_Field(char kind, double field_version) {
  union {
    char text[kSkipScratch];
    double real;
    std::int32_t integer;
  } scratch{};
  return Read_Data_Field(&scratch, kind, field_version, 0.0, sizeof scratch.text);
}

// Passing the current version makes the field count as present, so a token is consumed.
int Skip_Current_Data_Field(char kind) { return Skip_Data_Field(kind, Current_Structure_Version()); }

int Read_Text_Field_Default(char* destination, std::size_t capacity, double field_version,
                            const char* default_text) {
  if (destination == nullptr || capacity == 0) return 1;
  if (Present_By_Two_Decimals(field_version))
    return Read_Marked_Text(State().read, destination, capacity);
  destination[0] = '\0';
  if (default_text != nullptr) {
    // strncpy does not terminate a text that fills its limit, hence the explicit zero in the last
    // byte.
    std::strncpy(destination, default_text, capacity - 1);
    destination[capacity - 1] = '\0';
  }
  return 0;
}

// The pointer must be null or own memory that Mem_Free_Null can release. The old text is freed
// first on both the present and the default path, and after a failure the pointer is null. A new
// text belongs to the caller.
int Read_Text_Blob(char** text, double field_version, const char* default_text) {
  if (text == nullptr) return 1;
  Mem_Free_Null(text);
  if (!Present_By_Two_Decimals(field_version)) {
    if (default_text == nullptr) return 0;
    *text = Mem_Strdup(default_text);
    return *text == nullptr ? 1 : 0;
  }
  std::FILE* stream = State().read;
  if (stream == nullptr) return 1;
  std::int32_t length = 0;
  // The length is bounded before memory is requested, so a damaged number cannot cause a huge
  // allocation.
  if (Read_Int(stream, &length) != 0 || length < 0 || length > kDataFileBlobMax) return 1;
  // An empty blob stays a null pointer; the line end behind it is skipped by the next token read.
  if (length == 0) return 0;
  char* blob = static_cast<char*>(Mem_Alloc_Zero(static_cast<std::size_t>(length) + 1));
  if (blob == nullptr) return 1;
  // Removes the one separator that Read_Token left in the stream. For " 29 zwei..." the text would
  // otherwise start with that blank and lose its last byte.
  std::fgetc(stream);
  // The text is read by count, so blanks, line ends and "#" inside it are kept as data.
  if (std::fread(blob, 1, static_cast<std::size_t>(length), stream) !=
      static_cast<std::size_t>(length)) {
    Mem_Free_Null(&blob);
    return 1;
  }
  blob[length] = '\0';
  *text = blob;
  return 0;
}

// The result is the number itself and not a status; a failed read yields 1.
int Read_Int_Value() {
  std::int32_t value = 0;
  if (Read_Int(State().read, &value) != 0) return 1;
  return value;
}

int Read_Int_Field_Default(double field_version, double default_value) {
  if (field_version > Current_Structure_Version()) return Rounded_Default(default_value);
  return Read_Int_Value();
}

long Data_File_Tell() {
  std::FILE* stream = State().read;
  return stream == nullptr ? -1 : std::ftell(stream);
}

// Moves the stream only. The open levels and their versions stay as they are, so a caller that
// jumps to another structure has to set them to match.
int Data_File_Seek(long offset) {
  std::FILE* stream = State().read;
  if (stream == nullptr || offset < 0) return 1;
  return std::fseek(stream, offset, SEEK_SET) == 0 ? 0 : 1;
}

std::FILE* Data_File_Read_Stream() { return State().read; }

std::FILE* Data_File_Write_Stream() { return State().write; }

int Begin_Data_File_Write(std::FILE* stream, double data_version) {
  // A null stream is stored as well, so later write calls fail until writing begins again.
  State().write = stream;
  if (stream == nullptr) return 1;
  return Write_Checked(std::fprintf(stream, " %lf  # Datenversionsnummer\n", data_version));
}

int Write_Structure_Version(double version) {
  std::FILE* stream = State().write;
  if (stream == nullptr) return 1;
  return Write_Checked(std::fprintf(stream, " %lf # Strukturversionsnummer\n", version));
}

// The writer tracks no nesting, so there is nothing to close; the function pairs with
// Write_Structure_Version.
int End_Structure_Write() { return 0; }

// The blanks on both sides of a field keep neighbouring tokens apart, whatever is written next to
// them.
int Write_Data_Field(const void* value, char kind) {
  std::FILE* stream = State().write;
  if (stream == nullptr || value == nullptr) return 1;
  switch (kind) {
    case 'c':
      return Write_Checked(std::fprintf(stream, " %c ", *static_cast<const char*>(value)));
    case 'd':
      // %e keeps six decimals of the mantissa: 1234.5678912 is stored as 1.234568e+03, so reading
      // back gives a rounded value.
      return Write_Checked(std::fprintf(stream, " %e ", *static_cast<const double*>(value)));
    case 'i':
      return Write_Checked(std::fprintf(stream, " %d ", *static_cast<const std::int32_t*>(value)));
    case 's':
      // Kind 's' goes out unchanged, so its text must hold no blank and must not be empty, or the
      // reader would find different tokens.
      return Write_Checked(std::fprintf(stream, " %s ", static_cast<const char*>(value)));
    case 't': {
      char text[kDataFileTextMax + 1];
      // Longer texts are cut to what Read_Marked_Text accepts, and the copy leaves the caller's
      // text unconverted.
      std::strncpy(text, static_cast<const char*>(value), kDataFileTextMax);
      text[kDataFileTextMax] = '\0';
      // Decided before the conversion, since Blank_To_Marker would turn an empty text into a lone
      // marker.
      if (text[0] == '\0')
        std::memcpy(text, kEmptyTextToken, sizeof kEmptyTextToken);
      else
        Blank_To_Marker(text);
      return Write_Checked(std::fprintf(stream, " %s ", text));
    }
    default:
      return 1;
  }
}

// Keeps a field's place in the record with a value that its kind can read back.
int Write_Placeholder_Field(char kind) {
  static const char placeholder_char = '*';
  static const double placeholder_real = -1.0;
  static const std::int32_t placeholder_int = 0;
  switch (kind) {
    case 'c':
      return Write_Data_Field(&placeholder_char, kind);
    case 'd':
      return Write_Data_Field(&placeholder_real, kind);
    case 'i':
      return Write_Data_Field(&placeholder_int, kind);
    case 's':
    case 't':
      return Write_Data_Field("***", kind);
    default:
      return 1;
  }
}

// The blank behind the "#" counts towards the reader's limit, so up to 297 characters of text are
// skipped in full. A line end inside the text would end the comment early.
int Write_Comment_Line(const char* text) {
  std::FILE* stream = State().write;
  if (stream == nullptr) return 1;
  return Write_Checked(std::fprintf(stream, "# %s\n", text != nullptr ? text : ""));
}

// Success is the count 1 from fprintf and failure is negative, unlike the 0 and 1 of the other
// write calls.
int Write_Line_End() {
  std::FILE* stream = State().write;
  if (stream == nullptr) return -1;
  return std::fprintf(stream, "\n");
}

// A null argument and a null text both give length 0. The length comes first so that the reader
// can take the text by count, without markers.
int Write_Text_Blob(char* const* text) {
  std::FILE* stream = State().write;
  if (stream == nullptr) return 1;
  const char* blob = text != nullptr ? *text : nullptr;
  const std::size_t length = blob != nullptr ? std::strlen(blob) : 0;
  if (length > static_cast<std::size_t>(INT32_MAX)) return 1;
  if (std::fprintf(stream, " %d ", static_cast<int>(length)) < 0) return 1;
  if (length > 0 && std::fwrite(blob, 1, length, stream) != length) return 1;
  return Write_Checked(std::fprintf(stream, "\n"));
}

void Blank_To_Marker(char* text) {
  if (text == nullptr) return;
  // An empty text becomes one blank and then one marker, so that a token exists at all. The buffer
  // therefore needs two bytes even for an empty text.
  if (text[0] == '\0') {
    text[0] = ' ';
    text[1] = '\0';
  }
  for (char* c = text; *c != '\0'; ++c)
    if (*c == ' ') *c = static_cast<char>(kBlankMarker);
}

void Marker_To_Blank(char* text) {
  if (text == nullptr) return;
  for (char* c = text; *c != '\0'; ++c)
    if (static_cast<unsigned char>(*c) == kBlankMarker) *c = ' ';
  // The counterpart of that step: a lone blank turns into the empty text, so a text of exactly one
  // blank cannot be told from an empty one.
  if (text[0] == ' ' && text[1] == '\0') text[0] = '\0';
}
