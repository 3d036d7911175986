// One integer of outside input, bounded to the range of the field it fills.
//
// A number is optional white space, an optional sign and at least one digit: decimal, or with
// base 0 as strtol reads it (0x hexadecimal, a leading 0 octal). It must end cleanly: at white
// space, at the end of the text or stream, or at one of the characters `ends` names (a null
// `ends` lets any character follow, for callers that check it themselves). No digit ("", "+"),
// anything else behind the digits ("12abc") and a number beyond the field's range
// ("2147483648" in an int) are read errors: the field is then left as it was.
#pragma once

#include <concepts>
#include <cstdio>
#include <limits>

// Results of Read_Bounded_Int.
inline constexpr int kIntRead = 1;
inline constexpr int kIntNone = 0;        // no number: the character that is none stays unread
inline constexpr int kIntMalformed = -1;  // beyond [min, max] or badly ended: the digits are read

// The number at text within [min, max]; *end (when given) gets the first character behind its
// digits. false on a read error or a null text or value.
bool Parse_Bounded_Int(const char* text, long long min, long long max, long long* value,
                       const char** end = nullptr, const char* ends = "", int base = 10);

// The next number of the stream within [min, max]. The character behind its digits stays in the
// stream. Gives kIntRead, kIntNone or kIntMalformed (kIntNone for a null stream or value).
int Read_Bounded_Int(std::FILE* stream, long long min, long long max, long long* value,
                     const char* ends = "", int base = 10);

// The same for a field of an integer type, within that type's range; the field is written only
// when the number is read.
template <class T>
concept BoundedIntField = std::integral<T> &&
    (std::signed_integral<T> || sizeof(T) < sizeof(long long));

template <BoundedIntField T>
bool Parse_Int_Field(const char* text, T* field, const char** end = nullptr, const char* ends = "",
                     int base = 10) {
  long long value = 0;
  if (!field || !Parse_Bounded_Int(text, std::numeric_limits<T>::min(),
                                   static_cast<long long>(std::numeric_limits<T>::max()), &value,
                                   end, ends, base))
    return false;
  *field = static_cast<T>(value);
  return true;
}

template <BoundedIntField T>
bool Read_Int_Field(std::FILE* stream, T* field, const char* ends = "", int base = 10) {
  long long value = 0;
  if (!field || Read_Bounded_Int(stream, std::numeric_limits<T>::min(),
                                 static_cast<long long>(std::numeric_limits<T>::max()), &value,
                                 ends, base) != kIntRead)
    return false;
  *field = static_cast<T>(value);
  return true;
}

// Reads the fields in order, each behind optional white space: integer fields as above, doubles
// and floats as "%lf" and "%f" read them. Stops at the first that does not read; true when all
// were read.
inline bool Read_Field_Value(std::FILE* stream, double* field) {
  return std::fscanf(stream, "%lf", field) == 1;
}
inline bool Read_Field_Value(std::FILE* stream, float* field) {
  return std::fscanf(stream, "%f", field) == 1;
}
template <BoundedIntField T>
bool Read_Field_Value(std::FILE* stream, T* field) {
  return Read_Int_Field(stream, field);
}
template <class... Fields>
bool Read_Fields(std::FILE* stream, Fields*... fields) {
  return (Read_Field_Value(stream, fields) && ...);
}
