#include "sectionlib/profile_tables/profile_table.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "codepage/codepage.h"
#include "base/envlib/allocation.h"
#include "base/envlib/text_stream.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/input_files.h"
#include "sectionlib/profile_tables/little_endian.h"
#include "sectionlib/profile_tables/profile_manager.h"

namespace {

constexpr int kNameField = 16;
constexpr int kNameLength = 15;
constexpr int kStatusOffset = 156;
constexpr int kRegisterName = 36;
constexpr int kRegisterStep = 10;
constexpr int kRegisterIdBit = 0x20000;
constexpr unsigned char kHalfSign = 0xAB;  // "½" in code page 850: half an I-section, a T

struct RegisteredProfile {
  int id;
  int shape_class;
  char name[kRegisterName + 1];
  float values[kProfileTableValues];
};

RegisteredProfile* g_register = nullptr;
int g_registered = 0;
int g_register_size = 0;

// The last answer of Lookup_Profile; an empty name when the last lookup failed.
char g_last_name[kRegisterName + 1];
float g_last_values[kProfileTableValues];
char g_last_status[8];
int g_last_result = 0;

int Upper(unsigned char c) { return std::toupper(c); }

// The name of the record at a 1-based position, cut at its first blank or after 15 characters;
// false when it cannot be read (then it never matches and sorts behind every key).
bool Read_Name(std::FILE* table, int position, char (&name)[kNameField]) {
  unsigned char bytes[kNameField];
  if (position < 1 ||
      std::fseek(table, static_cast<long>(position - 1) * kProfileTableRecordSize, SEEK_SET) != 0 ||
      std::fread(bytes, 1, sizeof bytes, table) != sizeof bytes)
    return false;
  int n = 0;
  while (n < kNameLength && bytes[n] != ' ' && bytes[n] != '\0') {
    name[n] = static_cast<char>(bytes[n]);
    ++n;
  }
  name[n] = '\0';
  return true;
}

bool Same_Ignoring_Case(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b)
    if (Upper(static_cast<unsigned char>(*a)) != Upper(static_cast<unsigned char>(*b))) return false;
  return *a == *b;
}

// The key (turned to upper case) greater than the stored name: its first differing character
// greater, or the stored name ending first. An unreadable name sorts behind every key.
bool Key_Greater(const char* key, bool readable, const char* name) {
  if (!readable) return false;
  for (;; ++key, ++name) {
    const int k = Upper(static_cast<unsigned char>(*key));
    const int s = static_cast<unsigned char>(*name);
    if (k == 0) return false;
    if (s == 0) return true;
    if (k != s) return k > s;
  }
}

// Reads the values and status of the record; false when cut short or a value is not finite.
bool Read_Record(std::FILE* table, int position, float* values, char* status) {
  unsigned char bytes[kProfileTableRecordSize];
  if (std::fseek(table, static_cast<long>(position - 1) * kProfileTableRecordSize, SEEK_SET) != 0 ||
      std::fread(bytes, 1, sizeof bytes, table) != sizeof bytes)
    return false;
  float read[kProfileTableValues];
  for (int i = 0; i < kProfileTableValues; ++i) {
    read[i] = _Little_Endian_Float(bytes + kNameField + 4 * i);
    if (!std::isfinite(read[i])) return false;
  }
  std::memcpy(values, read, sizeof read);
  std::memcpy(status, bytes + kStatusOffset, 4);
  status[4] = '\0';
  return true;
}

int Miss(float* values, char* status) {
  std::fill(values, values + kProfileTableValues, 0.0f);
  std::strcpy(status, "ERR");
  return 0;
}

// Passes of the search: enough for a table of the given number of records, at least eleven.
int Passes_For(int records) {
  int passes = 1;
  while ((1L << (passes - 1)) < records) ++passes;
  return std::max(11, passes + 1);
}

void Forget_Last() { g_last_name[0] = '\0'; }

void Remember(const char* name, const float* values, const char* status, int result) {
  std::strcpy(g_last_name, name);
  std::memcpy(g_last_values, values, sizeof g_last_values);
  std::memcpy(g_last_status, status, sizeof g_last_status);
  g_last_result = result;
}

// The 39 database values in the 35 places of the old table.
void Map_Database_Values(const ProfileDataRecord* record, float* values) {
  for (int i = 0; i <= 8; ++i) values[i] = record->values[i];
  for (int i = 9; i <= 26; ++i) values[i] = record->values[i + 1];
  values[27] = record->values[29];
  values[28] = 0.0f;
  for (int i = 29; i <= 33; ++i) values[i] = record->values[i + 1];
  values[34] = 0.0f;
  for (int i : {24, 25, 26, 27, 29, 30, 31, 32, 33}) values[i] = std::max(values[i], 0.0f);
}

std::string Trimmed(const char* name, int size) {
  std::string buffer(static_cast<std::size_t>(size) + 1, '\0');
  Copy_Trim_Pad(name ? name : "", buffer.data(), size + 1, kTrimLeading | kTrimTrailing);
  return buffer.c_str();
}

std::string Fixed_Text(const char* text, int length) {
  if (!text || length <= 0) return std::string();
  return std::string(text, strnlen(text, static_cast<std::size_t>(std::min(length, 35))));
}

RegisteredProfile* Registered(const char* name) {
  const std::string key = Trimmed(name, kRegisterName);
  for (int i = 0; i < g_registered; ++i)
    if (key == g_register[i].name) return &g_register[i];
  return nullptr;
}

RegisteredProfile* Registered(int id) {
  for (int i = 0; i < g_registered; ++i)
    if (g_register[i].id == id) return &g_register[i];
  return nullptr;
}

int Deliver(const RegisteredProfile* entry, float* values, int n, int* shape_class) {
  if (!entry) return 0;
  if (values) {
    for (int i = 0; i < n; ++i) values[i] = i < kProfileTableValues ? entry->values[i] : 0.0f;
  }
  if (shape_class) *shape_class = entry->shape_class;
  return entry->id;
}

}  // namespace

int Search_Profile_Table(char* name, std::FILE* table, int records, float* values, char* status) {
  if (!name || !values || !status) return 0;
  if (char* blank = std::strchr(name, ' ')) *blank = '\0';
  if (!table || records < 1 || !*name) return Miss(values, status);
  int lower = 1, upper = records, lo = 1, hi = records;
  const int passes = Passes_For(records);
  for (int pass = 1;; ++pass) {
    const int middle = (lower + upper) / 2;
    char names[3][kNameField];
    const int positions[3] = {lo, middle, hi};
    bool readable[3];
    for (int i = 0; i < 3; ++i) {
      readable[i] = Read_Name(table, positions[i], names[i]);
      if (readable[i] && Same_Ignoring_Case(name, names[i]))
        return Read_Record(table, positions[i], values, status) ? positions[i]
                                                                  : Miss(values, status);
    }
    if (pass >= passes) return Miss(values, status);
    char probe[kNameField];
    if (Key_Greater(name, readable[1], names[1])) {
      const int m2 = (middle + upper) / 2;
      if (Key_Greater(name, Read_Name(table, m2, probe), probe)) {
        lower = lo = m2;
      } else {
        lower = lo = middle;
        upper = hi = m2;
      }
    } else {
      const int m3 = (lower + middle) / 2;
      if (Key_Greater(name, Read_Name(table, m3, probe), probe)) lower = lo = m3;
      else upper = hi = m3;
    }
  }
}

int Profile_Table_Miss(char* name, std::FILE* table, int records, float* values, char* status) {
  return Search_Profile_Table(name, table, records, values, status) == 0 ? 1 : 0;
}

int Lookup_Profile(const char* name, float* values, char* status) {
  if (!values || !status) return 0;
  std::string key = Trimmed(name, kRegisterName);
  if (g_last_name[0] && key == g_last_name) {
    std::memcpy(values, g_last_values, sizeof g_last_values);
    std::memcpy(status, g_last_status, sizeof g_last_status);
    return g_last_result;
  }
  int result = 0;
  if (Profile_Manager_V2_Present()) {
    const ProfileDataRecord* record = Find_Cached_Profile(key.c_str());
    if (!record) {
      Miss(values, status);
      Forget_Last();
      return 0;
    }
    Map_Database_Values(record, values);
    std::strcpy(status, "0   ");
    result = kProfileFromManager;
  } else {
    const char* data = KVXGetEnv("DATA");
    std::FILE* table =
        data ? Open_Input_File((std::string(data) + "/PROFIL").c_str()) : nullptr;
    if (!table) {
      Forget_Last();
      return 0;
    }
    long size = -1;
    if (std::fseek(table, 0, SEEK_END) == 0) size = std::ftell(table);
    const long records = std::max(0L, size) / kProfileTableRecordSize;
    std::string cut = key;
    result = Search_Profile_Table(cut.data(), table, static_cast<int>(std::min<long>(records, 1L << 30)),
                                  values, status);
    std::fclose(table);
  }
  if (result >= 1) Remember(key.c_str(), values, status, result);
  else Forget_Last();
  return result;
}

int Profile_Shape_Class(const char* name) {
  if (!name) return kShapeUnknown;
  const std::string trimmed = Trimmed(name, kRegisterName);
  if (Profile_Manager_V2_Present()) {
    if (const ProfileDataRecord* record = Find_Cached_Profile(trimmed.c_str())) {
      switch (record->family) {
        case 'D': return kShapeIOrH;
        case 'F': return kShapeFlatBar;
        case 'K': return kShapeCircularTube;
        case 'L': return kShapeAngle;
        case 'O': return kShapeCircularBar;
        case 'R': return kShapeRectangularTube;
        case 'T': return kShapeT;
        case 'U': return kShapeChannel;
        case 'Z': return kShapeZ;
        default: break;
      }
    }
  }
  const auto first = static_cast<unsigned char>(Upper(static_cast<unsigned char>(trimmed[0])));
  const int second = trimmed.size() > 1 ? Upper(static_cast<unsigned char>(trimmed[1])) : 0;
  if (first == kHalfSign) return kShapeT;
  switch (first) {
    case '1': case 'T': return kShapeT;
    case 'C': case 'U': return kShapeChannel;
    case 'D': case 'H': case 'I': case 'S': case 'W': return kShapeIOrH;
    case 'F': return kShapeFlatBar;
    case 'L': return kShapeAngle;
    case 'M': return kShapeRectangularTube;
    case 'Q': return second == 'R' ? kShapeRectangularTube : kShapeUnknown;
    case 'R': return second == 'R' ? kShapeRectangularTube : kShapeCircularTube;
    case 'Z': return kShapeZ;
    default: return kShapeUnknown;
  }
}

int Register_Profile(const char* name) {
  if (const RegisteredProfile* entry = Registered(name)) return entry->id;
  if (g_registered == g_register_size) {
    auto* grown = static_cast<RegisteredProfile*>(KVX_REALLOC(
        g_register, sizeof(RegisteredProfile) * static_cast<std::size_t>(g_register_size + kRegisterStep)));
    if (!grown) return 0;
    g_register = grown;
    g_register_size += kRegisterStep;
  }
  RegisteredProfile& entry = g_register[g_registered];
  entry = RegisteredProfile{};
  char status[8];
  if (Lookup_Profile(name, entry.values, status) <= 0) return 0;
  const std::string trimmed = Trimmed(name, kRegisterName);
  std::strcpy(entry.name, trimmed.c_str());
  entry.shape_class = Profile_Shape_Class(trimmed.c_str());
  entry.id = (g_registered + 1) | kRegisterIdBit;
  ++g_registered;
  return entry.id;
}

int Registered_Profile_Values(const char* name, float* values, int n, int* shape_class) {
  return Deliver(Registered(name), values, n, shape_class);
}

int Registered_Profile_By_Id(int id, char* name, int size, float* values, int n,
                             int* shape_class) {
  const RegisteredProfile* entry = Registered(id);
  if (entry && name && size > 0) Copy_String_Limited(name, entry->name, size);
  return Deliver(entry, values, n, shape_class);
}

void Lookup_Profile_Fixed(int* result, float* values, const char* text, int length) {
  if (!result) return;
  if (!Profile_Manager_V2_Present()) {
    *result = -1;
    return;
  }
  char status[8];
  *result = Lookup_Profile(Fixed_Text(text, length).c_str(), values, status);
}

void Register_Profile_Fixed(int* id, const char* text, int length) {
  if (id) *id = Register_Profile(Fixed_Text(text, length).c_str());
}

void Registered_Profile_Values_Fixed(int* id, float* values, const int* n, int* shape_class,
                                     const char* text, int length) {
  if (!id) return;
  *id = Registered_Profile_Values(Fixed_Text(text, length).c_str(), values, n ? *n : 0,
                                  shape_class);
}

void Registered_Profile_By_Id_Fixed(int* result, const int* id, float* values, const int* n,
                                    int* shape_class, char* name, int length) {
  if (!result || !id) return;
  char found[kRegisterName + 1] = "";
  *result = Registered_Profile_By_Id(*id, found, sizeof found, *id > 0 ? values : nullptr,
                                     n ? *n : 0, *id > 0 ? shape_class : nullptr);
  if (name && length > 0) {
    const std::size_t n_name = strnlen(found, static_cast<std::size_t>(length));
    std::memcpy(name, found, n_name);
    std::memset(name + n_name, ' ', static_cast<std::size_t>(length) - n_name);
  }
}
