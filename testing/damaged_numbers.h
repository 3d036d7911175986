// Checks that a record reader refuses a damaged integer in one of its fields: a number beyond int
// either way, one beyond every integer type, a number with letters behind it, a sign alone, and no
// number at all (the text ends where the number should stand).
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "testing/streams.h"

namespace testing_support {

inline const char* const kDamagedIntegerWords[] = {"2147483648", "-2147483649",
                                                   "99999999999999999999", "12abc", "+", ""};

// The text with its n-th white-space separated word (0 first) replaced by the word; an empty word
// cuts the text before the n-th word.
inline std::string With_Word(const std::string& text, int n, const std::string& word) {
  std::size_t i = 0;
  for (int seen = 0;; ++seen) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i == text.size()) return text;
    std::size_t end = i;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    if (seen == n) return word.empty() ? text.substr(0, i) : text.substr(0, i) + word + text.substr(end);
    i = end;
  }
}

// The index of the first word of the text equal to the word; -1 when none is.
inline int Word_Index(const std::string& text, const std::string& word) {
  std::size_t i = 0;
  for (int n = 0;; ++n) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i == text.size()) return -1;
    std::size_t end = i;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    if (text.compare(i, end - i, word) == 0) return n;
    i = end;
  }
}

// Reads a record from the stream and gives the value of the field under test, or nothing when
// the reader refuses the record.
using FieldReader = std::function<std::optional<long long>(std::FILE*)>;

inline std::optional<long long> Field_Read_From(const std::string& text, const FieldReader& read) {
  std::FILE* stream = Stream_Of(text);
  if (!stream) return std::nullopt;
  const std::optional<long long> value = read(stream);
  std::fclose(stream);
  return value;
}

// Word n of the good text is the integer under test. Every damaged word in its place is refused;
// with `whole_int_range` the two limits of int are read as such.
inline void Expect_Integer_Word_Checked(const std::string& good, int n, const FieldReader& read,
                                        bool whole_int_range = true) {
  ASSERT_TRUE(Field_Read_From(good, read).has_value()) << good;
  for (const char* word : kDamagedIntegerWords)
    EXPECT_EQ(Field_Read_From(With_Word(good, n, word), read), std::nullopt)
        << "\"" << word << "\" as word " << n << " of\n" << good;
  if (!whole_int_range) return;
  for (const long long limit : {2147483647LL, -2147483648LL})
    EXPECT_EQ(Field_Read_From(With_Word(good, n, std::to_string(limit)), read), limit)
        << limit << " as word " << n << " of\n" << good;
}

// The same for the field whose value the good text holds as the word `marker`.
inline void Expect_Integer_Field_Checked(const std::string& good, const std::string& marker,
                                         const FieldReader& read, bool whole_int_range = true) {
  const int n = Word_Index(good, marker);
  ASSERT_GE(n, 0) << "no word " << marker << " in\n" << good;
  ASSERT_EQ(Field_Read_From(good, read), std::stoll(marker)) << good;
  Expect_Integer_Word_Checked(good, n, read, whole_int_range);
}

// How a record kind is made, written, read (0 for a good read, as the record readers give) and,
// where it holds heap parts, released.
template <class Record>
struct RecordKind {
  std::function<void(Record*)> init;
  std::function<int(std::FILE*, const Record*)> write;
  std::function<int(std::FILE*, Record*)> read;
  std::function<void(Record*)> release = {};
};

// Each field set to a marker value, written, and read with each damaged word in its place; then,
// for a record that begins with its own version, the version, which takes no number beyond the
// reader's own.
template <class Record>
void Expect_Record_Integers_Checked(const RecordKind<Record>& kind,
                                    std::initializer_list<std::int32_t Record::*> fields,
                                    bool leading_version = true) {
  constexpr std::int32_t kMarker = 424242;
  const auto good_text = [&](std::int32_t Record::*field) {
    Record record{};
    kind.init(&record);
    if (field) record.*field = kMarker;
    const std::string text = Written_By([&](std::FILE* s) { kind.write(s, &record); });
    if (kind.release) kind.release(&record);
    return text;
  };
  const auto reader = [&](std::int32_t Record::*field) -> FieldReader {
    return [&kind, field](std::FILE* s) -> std::optional<long long> {
      Record back{};
      kind.init(&back);
      const bool read = kind.read(s, &back) == 0;
      const long long value = field ? back.*field : 0;
      if (kind.release) kind.release(&back);
      if (!read) return std::nullopt;
      return value;
    };
  };
  int index = 0;
  for (std::int32_t Record::*field : fields) {
    SCOPED_TRACE("integer field " + std::to_string(index++) + " of the list");
    Expect_Integer_Field_Checked(good_text(field), std::to_string(kMarker), reader(field));
  }
  if (leading_version) Expect_Integer_Word_Checked(good_text(nullptr), 0, reader(nullptr), false);
}

}  // namespace testing_support
