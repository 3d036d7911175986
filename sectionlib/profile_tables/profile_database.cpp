#include "sectionlib/profile_tables/profile_database.h"

#include <cerrno>
#include <cmath>
#include <set>
#include <cstdint>
#include <cstring>
#include <string>

#include "codepage/codepage.h"
#include "base/envlib/allocation.h"
#include "platform/zuzivazevu/input_files.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/output_files.h"
#include "platform/zuzivazevu/terminal_text.h"
#include "sectionlib/profile_tables/little_endian.h"

namespace {

constexpr char kFamilies[] = "DUTLRKZEFO";
constexpr int kHeaderBytes = 5;
constexpr int kValueBytes = kProfileDataValues * 4;

unsigned char Restore_Byte(unsigned char stored, int k) {
  const int r = k & 7;
  if (r == 0) return stored;
  return static_cast<unsigned char>((stored >> r) | (stored << (8 - r)));
}

// A new text of the bytes; null for none or when no memory can be had.
char* New_Text(const unsigned char* bytes, int length) {
  if (length <= 0) return nullptr;
  auto* text = static_cast<char*>(KVX_MALLOC(static_cast<std::size_t>(length) + 1));
  if (!text) return nullptr;
  std::memcpy(text, bytes, static_cast<std::size_t>(length));
  text[length] = '\0';
  return text;
}

void Free_Texts(ProfileDataRecord* record) {
  KVX_FREE(record->name);
  KVX_FREE(record->alias);
  record->name = record->alias = nullptr;
}

int Lower(unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

// A record without name (or alias) never equals a key.
bool Same_Name(const char* stored, const char* key) {
  return stored && Compare_Profile_Names(stored, key) == 0;
}

bool Read_At(std::FILE* file, long index, ProfileDataRecord* record) {
  return std::fseek(file, index * kProfileDataRecordSize, SEEK_SET) == 0 &&
         Read_Profile_Data_Record(file, record) == 1;
}

// Looks the key up in the open file into the record: first and last name, a binary search over
// the names, then the aliases from the start. False when the key is neither.
bool Search(std::FILE* file, const char* key, ProfileDataRecord* record) {
  if (std::fseek(file, 0, SEEK_END) != 0) return false;
  const long count = std::ftell(file) / kProfileDataRecordSize;
  if (count <= 0) return false;
  const long last = count - 1;
  if (Read_At(file, 0, record) && Same_Name(record->name, key)) return true;
  if (Read_At(file, last, record) && Same_Name(record->name, key)) return true;
  long lo = 0, hi = last, mid = last / 2;
  while (mid != 0 && Read_At(file, mid, record)) {
    const int order = Compare_Profile_Names(record->name ? record->name : "", key);
    if (order == 0 && record->name) return true;
    const long next = order <= 0 ? (hi + mid) / 2 : (lo + mid) / 2;
    if (next == mid) break;
    if (order <= 0) lo = mid;
    else hi = mid;
    mid = next;
  }
  if (std::fseek(file, 0, SEEK_SET) != 0) return false;
  while (Read_Profile_Data_Record(file, record))
    if (Same_Name(record->alias, key)) return true;
  return false;
}

// Names the table and what is wrong with it in one line on standard error, once for each.
void _Report_Damaged_Table(const std::string& path, const std::string& reason) {
  static std::set<std::string> said;
  if (!said.insert(path + '\n' + reason).second) return;
  Terminal_Printf(stderr, "%s %s %s: %s\n", "Die Profildatenbank", path.c_str(),
                  "kann nicht verwendet werden", reason.c_str());
}

// The largest dimension of a profile, 100 m in cm, and the largest magnitude of any of its values
// (the warping constant of the largest rolled sections is below 1e8 cm^6).
constexpr float kLargestDimension = 1.0e4f;
constexpr float kLargestValue = 1.0e12f;

// What is wrong with a table in which the profile was not found: a record without a name of
// its own or with a family the database has none of, or names out of their order; empty when
// every record is sound (the table simply does not hold the profile).
std::string _Damage_Of_Table(std::FILE* file) {
  if (std::fseek(file, 0, SEEK_SET) != 0) return std::string();
  ProfileDataRecord record{};
  std::string previous, damage;
  for (long index = 1; damage.empty(); ++index) {
    unsigned char head[3];
    const long at = std::ftell(file);
    if (std::fread(head, 1, sizeof head, file) != sizeof head) break;
    const bool named = head[0] < 0xA0 && head[1] + head[2] > 0 && head[1] + head[2] <= kProfileDataNameBytes;
    if (std::fseek(file, at, SEEK_SET) != 0 || !Read_Profile_Data_Record(file, &record)) break;
    const std::string name = record.name ? record.name : "";
    if (!named)
      damage = "Datensatz " + std::to_string(index) + " hält keinen gültigen Namen"_cp;
    else if (!name.empty() && !previous.empty() && Compare_Profile_Names(previous.c_str(), name.c_str()) > 0)
      damage = "die Namen stehen nicht in ihrer Reihenfolge (Datensatz " + std::to_string(index) + ")";
    if (!name.empty()) previous = name;
  }
  Free_Texts(&record);
  return damage;
}

}  // namespace

int Profile_Family_Letter(int index) { return index >= 0 && index <= 9 ? kFamilies[index] : 0; }

int Read_Profile_Data_Record(std::FILE* file, ProfileDataRecord* record) {
  if (!file || !record) return 0;
  unsigned char head[kHeaderBytes + kProfileDataNameBytes];
  if (std::fread(head, 1, sizeof head, file) != sizeof head) return 0;
  record->family = head[0] < 0xA0 ? Profile_Family_Letter(head[0] >> 4) : 0;
  const int k = head[0] & 0x0F;
  const int n = head[1];
  const int a = head[2];
  record->series = head[3];
  record->upper_flag = (head[4] >> 7) & 1;
  record->lower_flag = (head[4] >> 6) & 1;
  record->upper_number = (head[4] >> 3) & 7;
  record->lower_number = head[4] & 7;
  Free_Texts(record);
  // Lengths beyond the name field fit no record: such a record has neither text.
  if (n + a <= kProfileDataNameBytes) {
    unsigned char* bytes = head + kHeaderBytes;
    for (int i = 0; i < n + a; ++i) bytes[i] = Restore_Byte(bytes[i], k);
    record->name = New_Text(bytes, n);
    record->alias = New_Text(bytes + n, a);
  }
  unsigned char values[kValueBytes];
  if (std::fread(values, 1, sizeof values, file) != sizeof values) return 0;
  for (int i = 0; i < kProfileDataValues; ++i) record->values[i] = _Little_Endian_Float(values + 4 * i);
  record->values[12] *= 0.1f;
  record->values[13] *= 0.1f;
  if (record->family == 'Z') record->values[1] = 2.0f * record->values[1] - record->values[2];
  return 1;
}

int Profile_Data_Invalid_Value(const ProfileDataRecord* record) {
  if (!record) return 0;
  const auto dimension = [](float v) { return v > 0.0f && v <= kLargestDimension; };
  const bool solid = record->family == 'F' || record->family == 'O';
  for (int i = 0; i < kProfileDataValues; ++i) {
    const float v = record->values[i];
    const bool valid = std::isfinite(v) && std::fabs(v) <= kLargestValue &&
                       (i > 1 || dimension(v)) && (i != 2 || solid || dimension(v)) &&
                       ((i != 3 && i != 4) || v >= 0.0f);
    if (!valid) return i;
  }
  return -1;
}

int Profile_Data_Values_Valid(const ProfileDataRecord* record) {
  return record && Profile_Data_Invalid_Value(record) < 0 ? 1 : 0;
}

int Compare_Profile_Names(const char* a, const char* b) {
  const auto* x = reinterpret_cast<const unsigned char*>(a ? a : "");
  const auto* y = reinterpret_cast<const unsigned char*>(b ? b : "");
  for (;; ++x, ++y) {
    const int d = Lower(*x) - Lower(*y);
    if (d != 0) return d < 0 ? -1 : 1;
    if (*x == '\0') return 0;
  }
}

ProfileDataRecord* Find_Profile_Data(const char* name) {
  const char* data = KVXGetEnv("DATA");
  if (!name || !data) return nullptr;
  const std::string path = std::string(data) + "/ProfilData.bin";
  std::FILE* file = Open_Input_File(path.c_str());
  if (!file) {
    const int reason = errno;
    if (Input_File_Kind(path.c_str()) != InputFileKind::kMissing)
      _Report_Damaged_Table(path, File_Refusal_Text(On_Disk_Name(path).c_str(), reason));
    return nullptr;
  }
  auto* record = static_cast<ProfileDataRecord*>(KVX_MALLOC(sizeof(ProfileDataRecord)));
  if (record) std::memset(record, 0, sizeof *record);
  const bool matched = record && Search(file, name, record);
  const bool found = matched && Profile_Data_Values_Valid(record);
  // A profile that is not found in a damaged table is no input error of the position's: the
  // table is named with what is wrong with it.
  if (!found) {
    const int reason = errno;
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
    std::string damage;
    if (std::ferror(file))
      damage = File_Refusal_Text(On_Disk_Name(path).c_str(), reason);
    else if (matched) {
      const int at = Profile_Data_Invalid_Value(record);
      char value[64];
      std::snprintf(value, sizeof value, "%g", static_cast<double>(record->values[at]));
      damage = std::string("der Datensatz von ") + name + " hält als Wert "_cp + std::to_string(at) + " " +
               value + ", keinen Querschnittswert";
    }
    else if (size == 0)
      damage = "sie ist leer";
    else if (size < 0 || size % kProfileDataRecordSize != 0)
      damage = "abgeschnitten (keine ganze Zahl von Datensätzen)"_cp;
    else if (record)
      damage = _Damage_Of_Table(file);
    if (!damage.empty()) _Report_Damaged_Table(path, damage);
  }
  std::fclose(file);
  if (!found) {
    Free_Profile_Data_Record(record);
    return nullptr;
  }
  record->next = nullptr;
  return record;
}

void Free_Profile_Data_Record(ProfileDataRecord* record) {
  if (!record) return;
  Free_Texts(record);
  KVX_FREE(record);
}
