// The profile database of the environment's profile manager: "ProfilData.bin" in the directory
// DATA, read one record at a time, and one profile looked up by name or alias.
//
// The file is a sequence of records of 200 bytes without header, sorted by name in ascending
// order with the letters A to Z taken as a to z. One record:
//   byte 0        high nibble: family index 0 to 9 (D U T L R K Z E F O); low nibble: the
//                 rotation k of the name bytes
//   byte 1, 2     length n of the name, length a of the alias (0: none)
//   byte 3        series code
//   byte 4        bit 7 upper flag, bit 6 lower flag, bits 5-3 upper number, bits 2-0 lower number
//   bytes 5-43    the n name bytes, then the a alias bytes, each stored rotated left by k bits
//   bytes 44-199  39 values, IEEE 754 single precision, little-endian (cm)
// On reading, values 12 and 13 are multiplied by 0.1, and for family Z value 1 (the width of one
// flange) becomes the overall width 2 × value 1 − value 2.
#pragma once

#include <cstdio>

inline constexpr int kProfileDataRecordSize = 200;
inline constexpr int kProfileDataValues = 39;
inline constexpr int kProfileDataNameBytes = 39;

struct ProfileDataRecord {
  char* name;   // owned; null when the record has none
  char* alias;  // an older name of the profile, owned; null when none
  int family;   // the family letter, 0 when the record has none
  int series;   // series code
  int upper_flag, lower_flag, upper_number, lower_number;
  float values[kProfileDataValues];
  ProfileDataRecord* next;  // link of the profile manager's cache; not read from the file
};

// The family letter of an index 0 to 9, else 0.
int Profile_Family_Letter(int index);

// Reads the record at the file's position into the record (its former texts are freed). 1 when
// read; 0 at the end of the file or when the file ends inside the record. Name and alias lengths
// that add up to more than 39 give neither name nor alias; a text that cannot be had is none.
int Read_Profile_Data_Record(std::FILE* file, ProfileDataRecord* record);

// 1 when the record holds values a section can have: every value a finite number of a magnitude
// a section value can reach (at most 1e12), the depth h and the width b (and the wall t_w of all
// but flats and round bars) above 0 and at most 100 m, the flange thickness and the area not
// below 0. A table value that is none of these is no section value: the table is damaged.
int Profile_Data_Values_Valid(const ProfileDataRecord* record);
// The place (0 to 38) of the first value of the record that is no section value, -1 for none.
int Profile_Data_Invalid_Value(const ProfileDataRecord* record);

// The names compared with the letters A to Z taken as a to z; the sign of the first difference
// (a text that is the beginning of the other sorts first).
int Compare_Profile_Names(const char* a, const char* b);

// A new record whose name or alias equals the name (ignoring the case of letters), or null: no
// DATA, no file, no memory, no such profile, or a profile whose values are no section values
// (Profile_Data_Values_Valid). The caller owns the record (Free_Profile_Data_Record). A file that
// is there and cannot be read (no regular file, beyond the bound, a read error), and one in which
// the profile is not found because the file is damaged (empty, cut short, the profile's values no
// section values, a record without a valid name, names out of their order), is named with the
// reason in one line on standard error ("Die Profildatenbank ... kann nicht verwendet werden:
// ..."), once for each reason.
ProfileDataRecord* Find_Profile_Data(const char* name);

// Frees the record and its texts.
void Free_Profile_Data_Record(ProfileDataRecord* record);
