/*
 * Stores a header and three counted lists of integers, doubles and strings, and converts both to
 * and from text on a stdio stream. Setting, copying and reading values all go through
 * Param_Resize_Values, which keeps each count in step with its array. Access goes through Ints_Of,
 * Doubles_Of and Strings_Of, so a missing array or a negative count behaves as an empty list. The
 * Init functions only overwrite fields, so a block or header that already owns memory must be
 * released before it is initialised or read into. Strings put into a block are duplicates, while
 * the look-ups hand out pointers that the block still owns.
 */
#include "base/envlib/param_object.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstring>

#include "base/envlib/allocation.h"
#include "base/envlib/bounded_int.h"
#include "base/envlib/text_serialise.h"
#include "base/envlib/text_stream.h"

// The extern declaration in the header gives this constant external linkage; a const at namespace
// scope would otherwise be private to this source file.
const char* const kParamEmptyText = "";

namespace {

// The ID and the comment flag, the rest of a header line. A missing one is 0, and so are both
// from a word on that is no number; a number beyond int or with more behind its digits is a read
// error.
bool Read_Header_Rest(std::FILE* stream, int* rest) {
  // Both results are set first because the early exits below rely on it: at the end of the stream,
  // or at a word that is no number, the values not yet read stay 0. The rest " 7 1" gives {7, 1},
  // " 7" gives {7, 0} and " x 1" gives {0, 0}.
  rest[0] = rest[1] = 0;
  char line[200];
  if (!std::fgets(line, sizeof line, stream)) return true;
  const char* p = line;
  for (int i = 0; i < 2; ++i) {
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    // Looks behind a sign only to decide whether a number starts here; the parser still gets p,
    // sign included. A lone "-" therefore ends the loop as a missing value and is no read error.
    const char* digits = (*p == '+' || *p == '-') ? p + 1 : p;
    if (!std::isdigit(static_cast<unsigned char>(*digits))) break;
    if (!Parse_Int_Field(p, &rest[i], &p, "", 0)) return false;
  }
  return true;
}

// The count of a list, 0 when its array is missing.
int Ints_Of(const ParamValues* v) { return v->Ints ? std::max(v->IntCount, 0) : 0; }
// A negative count is taken as 0 here too, so the loops and size calculations built on these
// functions never see one.
int Doubles_Of(const ParamValues* v) { return v->Doubles ? std::max(v->DoubleCount, 0) : 0; }
int Strings_Of(const ParamValues* v) { return v->Strings ? std::max(v->StringCount, 0) : 0; }

// Resizes one array of plain values; new slots zero, size 0 releases.
template <class T>
bool Resize_Array(T*& array, int& count, int current, int wanted) {
  // The current size is the clamped count from the caller, not the raw count field. The return
  // also covers 0 to 0, and together with the next test it keeps a size of 0 away from the
  // reallocation.
  if (wanted == current) return true;
  if (wanted == 0) {
    KVX_FREE(array);
    array = nullptr;
    count = 0;
    return true;
  }
  // The result goes to a separate pointer so that after a failure the array and count still
  // describe the old block, which the owner can go on using or release.
  auto* grown = static_cast<T*>(KVX_REALLOC(array, sizeof(T) * static_cast<std::size_t>(wanted)));
  if (!grown) return false;
  // Going from 2 to 5 entries clears slots 2, 3 and 4. For strings this matters most: a slot must
  // be null or own its text, because it is later handed to KVX_FREE.
  for (int i = current; i < wanted; ++i) grown[i] = T{};
  array = grown;
  count = wanted;
  return true;
}

// fprintf reports a failure as a negative number; any other result is the number of characters
// written.
bool Write_Ok(int result) { return result >= 0; }

}  // namespace

// Header ------------------------------------------------------------------------------------

int Param_Init_Header(ParamHeader* header) {
  if (!header) return 0;
  *header = ParamHeader{};
  return 1;
}

int Param_Set_Header(int type, int number, int id, const char* name, ParamHeader* header) {
  if (!header) return 0;
  header->Type = static_cast<int>(static_cast<std::uint32_t>(type));
  header->Number = number;
  header->ID = id;
  // The old name is released before the new one is duplicated, so the name passed in must not be
  // the header's own. If the duplicate fails, type, number and ID are already set and the name is
  // null.
  KVX_FREE(header->Name);
  header->Name = nullptr;
  if (name) {
    header->Name = KVX_STRDUP(name);
    if (!header->Name) return 0;
  }
  return 1;
}

void Param_Free_Header(ParamHeader* header) {
  if (!header) return;
  KVX_FREE(header->Name);
  Free_Text(header->Comment);
  // Null pointers keep a later release or Param_Set_Header from freeing the same memory twice.
  // Type, number and ID keep their values.
  header->Name = nullptr;
  header->Comment = nullptr;
}

int Param_Set_Comment(char* text, ParamHeader* header) {
  if (!header) return 0;
  // Passing the comment the header already holds must not release it, as the same pointer is
  // stored again below. From here on the header owns the text, so the caller must not release it.
  if (header->Comment != text) Free_Text(header->Comment);
  header->Comment = text;
  return 1;
}

int Param_Read_Header(std::FILE* stream, ParamHeader* header) {
  if (!stream || !header) return 0;
  // Forgets the old pointers without releasing them, so the header must not own a name or comment
  // when it comes in.
  Param_Init_Header(header);
  // The type is written as an unsigned hexadecimal word, so it may reach the top of 32 bits.
  long long type = 0;
  int number = 0;
  // The upper limit is UINT_MAX because type -1 is written as 0xffffffff. That reads as
  // 4294967295, too large for int but not for long long, and the casts below turn it back into -1.
  if (Read_Bounded_Int(stream, INT_MIN, UINT_MAX, &type, "", 0) != kIntRead ||
      !Read_Int_Field(stream, &number))
    return 0;
  char name[kParamNameMax + 1];
  Read_Delimited_String(stream, name, sizeof name, kGuillemetOpen, kGuillemetClose);
  int rest[2];
  // Takes the remainder of the header line, so it has to follow the name and come before the
  // comment, which starts on the next line.
  if (!Read_Header_Rest(stream, rest)) return 0;
  header->Type = static_cast<int>(static_cast<std::uint32_t>(type));
  header->Number = number;
  header->ID = rest[0];
  header->Name = KVX_STRDUP(name);
  if (!header->Name) return 0;
  // Only the lowest bit of the flag counts: 1 and 3 announce a comment, 0 and 2 do not.
  if (rest[1] & 1) {
    header->Comment = Read_Text_Box_Text(stream);
    Find_Line_Prefix(stream, "#EOC", 0);
  }
  return 1;
}

int Param_Write_Header(std::FILE* stream, const ParamHeader* header) {
  if (!stream || !header) return 0;
  // The flag depends on the pointer alone, so a comment that is set but empty is still announced,
  // written and closed with its end line.
  const int has_comment = header->Comment ? 1 : 0;
  if (!Write_Ok(std::fprintf(stream, "0x%x %d %c%s%c %d %d\n", static_cast<unsigned>(header->Type),
                             header->Number, kGuillemetOpen, header->Name ? header->Name : "",
                             kGuillemetClose, header->ID, has_comment)))
    return 0;
  if (has_comment) {
    if (!Write_Text_Box_Text(stream, header->Comment)) return 0;
    if (!Write_Ok(std::fprintf(stream, "#EOC\n"))) return 0;
  }
  // Also catches an error that an earlier write left on the stream, even when the calls here
  // reported none.
  return std::ferror(stream) ? 0 : 1;
}

// Value block -------------------------------------------------------------------------------

int Param_Init_Values(ParamValues* values) {
  if (!values) return 0;
  *values = ParamValues{};
  return 1;
}

int Param_Resize_Values(ParamValues* values, int ints, int doubles, int strings) {
  if (!values) return 0;
  ints = std::max(ints, 0);
  doubles = std::max(doubles, 0);
  strings = std::max(strings, 0);
  // Pointer and count are passed by reference and change together, so after a failure in a later
  // list the block is still consistent and can be released as usual.
  if (!Resize_Array(values->Ints, values->IntCount, Ints_Of(values), ints)) return 0;
  if (!Resize_Array(values->Doubles, values->DoubleCount, Doubles_Of(values), doubles)) return 0;
  const int old_strings = Strings_Of(values);
  // Strings that fall away are released while the array still holds their pointers. Shrinking from
  // 5 to 3 frees slots 3 and 4; nulling them keeps the block valid if the reallocation below then
  // fails and the old count stays.
  for (int i = strings; i < old_strings; ++i) {
    KVX_FREE(values->Strings[i]);
    values->Strings[i] = nullptr;
  }
  return Resize_Array(values->Strings, values->StringCount, old_strings, strings) ? 1 : 0;
}

void Param_Free_Values(ParamValues* values) {
  if (!values) return;
  // The strings go before the array that holds their pointers. The reset at the end leaves an
  // empty block, so releasing it again finds no strings to free.
  for (int i = 0; i < Strings_Of(values); ++i) KVX_FREE(values->Strings[i]);
  KVX_FREE(values->Strings);
  KVX_FREE(values->Ints);
  KVX_FREE(values->Doubles);
  *values = ParamValues{};
}

void Param_Clear_Values(ParamValues* values) {
  if (!values) return;
  // The arrays stay allocated and the counts unchanged; only the contents go, so pointers to the
  // integer and double arrays remain valid.
  for (int i = 0; i < Ints_Of(values); ++i) values->Ints[i] = 0;
  for (int i = 0; i < Doubles_Of(values); ++i) values->Doubles[i] = 0.0;
  for (int i = 0; i < Strings_Of(values); ++i) {
    KVX_FREE(values->Strings[i]);
    values->Strings[i] = nullptr;
  }
}

int Param_Copy_Values(ParamValues* target, const ParamValues* source) {
  if (!target) return 0;
  if (!source) return Param_Resize_Values(target, 0, 0, 0);
  // Without this test a self-copy would free each string in the loop below and then duplicate the
  // freed text.
  if (target == source) return 1;
  const int ints = Ints_Of(source);
  const int doubles = Doubles_Of(source);
  const int strings = Strings_Of(source);
  if (!Param_Resize_Values(target, ints, doubles, strings)) return 0;
  // An empty list may have a null array, and memcpy must not be given a null pointer even for zero
  // bytes.
  if (ints) std::memcpy(target->Ints, source->Ints, sizeof(int) * static_cast<std::size_t>(ints));
  if (doubles)
    std::memcpy(target->Doubles, source->Doubles,
                sizeof(double) * static_cast<std::size_t>(doubles));
  int ok = 1;
  for (int i = 0; i < strings; ++i) {
    // The resize kept the target's old strings in the slots that remain, so each is released
    // before it is replaced. A failed duplicate leaves its slot null and the loop goes on.
    KVX_FREE(target->Strings[i]);
    target->Strings[i] = nullptr;
    if (source->Strings[i]) {
      target->Strings[i] = KVX_STRDUP(source->Strings[i]);
      if (!target->Strings[i]) ok = 0;
    }
  }
  return ok;
}

// Works on the stored values, not the counts: a block of ten zeros gives 0. A string counts as
// soon as its pointer is set, even with empty text; -0.0 counts as zero, NaN does not.
int Param_Values_Nonzero(const ParamValues* values) {
  if (!values) return 0;
  for (int i = 0; i < Ints_Of(values); ++i)
    if (values->Ints[i] != 0) return 1;
  for (int i = 0; i < Doubles_Of(values); ++i)
    if (values->Doubles[i] != 0.0) return 1;
  for (int i = 0; i < Strings_Of(values); ++i)
    if (values->Strings[i]) return 1;
  return 0;
}

int Param_Get_Int(const ParamValues* values, int index) {
  if (!values || index < 0 || index >= Ints_Of(values)) return 0;
  return values->Ints[index];
}

double Param_Get_Double(const ParamValues* values, int index) {
  if (!values || index < 0 || index >= Doubles_Of(values)) return 0.0;
  return values->Doubles[index];
}

// The pointer still belongs to the block. It is valid until that string is replaced, cleared or
// released, and the caller must not free it.
const char* Param_Get_String(const ParamValues* values, int index) {
  if (!values || index < 0 || index >= Strings_Of(values)) return kParamEmptyText;
  return values->Strings[index];
}

// Defaults are indexed by the same i as the target. With a count of 2, int_n 4 and defaults {9, 9,
// 7, 8}, the target gets the two stored values, then 7 and 8. A default array must therefore reach
// as far as the n asked for.
int Param_Get_Values(const ParamValues* values,
                     int* int_target, const int* int_defaults, int int_n,
                     double* double_target, const double* double_defaults, int double_n,
                     const char** string_target, const char* const* string_defaults,
                     int string_n) {
  if (!values) return 0;
  if (int_target) {
    for (int i = 0; i < int_n; ++i)
      int_target[i] = i < Ints_Of(values) ? values->Ints[i] : int_defaults ? int_defaults[i] : 0;
  }
  if (double_target) {
    for (int i = 0; i < double_n; ++i)
      double_target[i] = i < Doubles_Of(values)  ? values->Doubles[i]
                         : double_defaults       ? double_defaults[i]
                                                 : 0.0;
  }
  // A null string stored inside the block is given as null; the default applies only to indexes
  // beyond the count.
  if (string_target) {
    for (int i = 0; i < string_n; ++i)
      string_target[i] = i < Strings_Of(values) ? values->Strings[i]
                         : string_defaults      ? string_defaults[i]
                                                : kParamEmptyText;
  }
  return 1;
}

namespace {

// The size a list needs for n entries: n, or 1 + the largest target index of the map.
int Needed_Size(int n, const int* target_map) {
  n = std::max(n, 0);
  if (!target_map) return n;
  long long needed = 0;
  // The map {4, -1, 2} gives 5, since slot 4 is the highest one used; a negative index adds at
  // most 0 and so never raises the size. The sum is formed in long long, so the largest int does
  // not overflow.
  for (int i = 0; i < n; ++i) needed = std::max(needed, target_map[i] + 1LL);
  return static_cast<int>(std::min<long long>(needed, INT_MAX));
}

// Pairs (target slot, source index) of entry i; false when the entry is skipped.
bool Mapped_Entry(int i, const int* source_map, const int* target_map, int& target, int& source) {
  // A missing map means the identity. An entry is skipped when either side is negative; the upper
  // ends are not tested, so the target must fit the block and the source its array.
  target = target_map ? target_map[i] : i;
  source = source_map ? source_map[i] : i;
  return target >= 0 && source >= 0;
}

// Requires a block already grown to the size from Needed_Size. When two entries name the same
// target slot the later one wins, and slots that no entry names keep their value.
template <class T>
void Copy_Mapped(T* block, const T* source, const int* source_map, int n, const int* target_map) {
  if (!source) return;
  for (int i = 0; i < n; ++i) {
    int to = 0;
    int from = 0;
    if (Mapped_Entry(i, source_map, target_map, to, from)) block[to] = source[from];
  }
}

}  // namespace

int Param_Set_Values(ParamValues* values,
                     const int* ints, const int* int_source_map, int int_n,
                     const int* int_target_map,
                     const double* doubles, const int* double_source_map, int double_n,
                     const int* double_target_map,
                     const char* const* strings, const int* string_source_map, int string_n,
                     const int* string_target_map) {
  if (!values) return 0;
  // All growth comes before copying, since a reallocation may move the arrays. Taking the larger
  // of the present and needed size keeps the block from shrinking. A list whose source array is
  // null still grows by its count, with zeros in the new slots.
  if (!Param_Resize_Values(values,
                           std::max(Ints_Of(values), Needed_Size(int_n, int_target_map)),
                           std::max(Doubles_Of(values), Needed_Size(double_n, double_target_map)),
                           std::max(Strings_Of(values), Needed_Size(string_n, string_target_map))))
    return 0;
  Copy_Mapped(values->Ints, ints, int_source_map, int_n, int_target_map);
  Copy_Mapped(values->Doubles, doubles, double_source_map, double_n, double_target_map);
  int ok = 1;
  // Strings need their own loop because the block must own a duplicate of each, and because a
  // negative source index empties the slot instead of skipping it. With source map {1, -1} and no
  // target map, slot 0 gets strings[1] and slot 1 becomes null.
  if (strings) {
    for (int i = 0; i < string_n; ++i) {
      const int slot = string_target_map ? string_target_map[i] : i;
      if (slot < 0) continue;
      // Also releases the duplicate made a moment ago when the target map names a slot twice.
      KVX_FREE(values->Strings[slot]);
      values->Strings[slot] = nullptr;
      const int from = string_source_map ? string_source_map[i] : i;
      if (from < 0 || !strings[from]) continue;
      values->Strings[slot] = KVX_STRDUP(strings[from]);
      if (!values->Strings[slot]) ok = 0;
    }
  }
  return ok;
}

namespace {

// One integer of a value text; a number beyond the range of int is a read error, not another
// number.
bool Scan_Int(std::FILE* stream, int& out) { return Read_Int_Field(stream, &out); }

// With the sizes from the stream a list starts at most this large and doubles as its entries are
// read, so that a garbled count in a short stream asks for no memory before the stream proves
// it short.
constexpr int kFirstListSize = 64;

// Makes room for the entry at the index of the list when it is below the list's final size.
bool Room_For(ParamValues* values, int list, int index, const int* sizes) {
  int counts[3] = {Ints_Of(values), Doubles_Of(values), Strings_Of(values)};
  // An index at or beyond the final size also gives true: that entry is to be dropped, and the
  // caller tests the index against the count before storing.
  if (index < counts[list] || index >= sizes[list]) return true;
  // A list of 200 entries that starts with 64 grows to 128 at index 64 and to 200 at index 128.
  // The other two lists are passed on with their present counts and so stay as they are.
  counts[list] = std::min(sizes[list], std::max(index + 1, counts[list] * 2));
  return Param_Resize_Values(values, counts[0], counts[1], counts[2]) != 0;
}

bool Read_Values(std::FILE* stream, int ints, int doubles, int strings, ParamValues* values,
                 int flags) {
  int in_stream[3] = {0, 0, 0};
  const int callers[3] = {ints, doubles, strings};
  for (int list = 0; list < 3; ++list) {
    // A list whose count is not in the stream keeps a stream count of 0, so no entries are read
    // for it; without the flag its size is 0 as well.
    if (callers[list] < 0) continue;
    if (!Scan_Int(stream, in_stream[list])) return false;
    // Only the upper end is tested. A negative count passes and acts as an empty list, as the
    // loops below do not run for it.
    if (in_stream[list] > kParamMaxStreamCount) return false;
  }
  const bool from_stream = (flags & kParamSizesFromStream) != 0;
  int sizes[3];
  // Without the flag the caller's size rules. With size 3 and five integers in the stream, all
  // five are read and the last two dropped; with only two in the stream, slot 2 stays 0.
  for (int list = 0; list < 3; ++list)
    sizes[list] = std::max(from_stream ? in_stream[list] : callers[list], 0);
  const auto first = [&](int list) {
    return from_stream ? std::min(sizes[list], kFirstListSize) : sizes[list];
  };
  if (!Param_Resize_Values(values, first(0), first(1), first(2))) return false;

  for (int i = 0; i < in_stream[0]; ++i) {
    int value = 0;
    // The entry is read before room is made, so the list grows only once the stream has delivered
    // the value.
    if (!Scan_Int(stream, value) || !Room_For(values, 0, i, sizes)) return false;
    if (i < Ints_Of(values)) values->Ints[i] = value;
  }
  for (int i = 0; i < in_stream[1]; ++i) {
    double value = 0.0;
    if (std::fscanf(stream, " %lf", &value) != 1 || !Room_For(values, 1, i, sizes)) return false;
    if (i < Doubles_Of(values)) values->Doubles[i] = value;
  }
  char text[kGuillemetTextMax + 1];
  for (int i = 0; i < in_stream[2]; ++i) {
    Read_Guillemet_String(stream, text);
    // A string without opening guillemet reads as the empty text, but a stream that ends before
    // the counted strings (or inside one) was cut short: that is a read error, not a block of
    // empty texts.
    if (std::feof(stream) || !Room_For(values, 2, i, sizes)) return false;
    // Surplus strings are still read, so that the stream ends up behind the whole value text.
    if (i >= Strings_Of(values)) continue;
    // The slot is null at this point, because the block started empty and new slots are cleared,
    // so there is no old string to release.
    values->Strings[i] = KVX_STRDUP(text);
    if (!values->Strings[i]) return false;
  }
  return true;
}

}  // namespace

int Param_Read_Values(std::FILE* stream, int ints, int doubles, int strings, ParamValues* values,
                      int flags) {
  if (!stream || !values) return 0;
  Param_Init_Values(values);
  if (Read_Values(stream, ints, doubles, strings, values, flags)) return 1;
  // Read_Values stops at the first error and leaves what it has read so far in the block; this
  // releases all of it in one place.
  Param_Free_Values(values);
  return 0;
}

int Param_Write_Values(std::FILE* stream, const ParamValues* values) {
  if (!stream || !values) return 0;
  const int ints = Ints_Of(values);
  const int doubles = Doubles_Of(values);
  const int strings = Strings_Of(values);
  // The clamped counts are written, not the raw fields, so the count line matches the entries that
  // follow even when an array is missing.
  if (!Write_Ok(std::fprintf(stream, "%d %d %d\n", ints, doubles, strings))) return 0;
  if (ints > 0) {
    for (int i = 0; i < ints; ++i)
      if (!Write_Ok(std::fprintf(stream, " %d", values->Ints[i]))) return 0;
    if (std::fputc('\n', stream) == EOF) return 0;
  }
  if (doubles > 0) {
    // Six decimals keep seven significant digits: 0.123456789 is written as 1.234568e-01, so a
    // value read back may differ slightly from the one stored.
    for (int i = 0; i < doubles; ++i)
      if (!Write_Ok(std::fprintf(stream, " %.6e", values->Doubles[i]))) return 0;
    if (std::fputc('\n', stream) == EOF) return 0;
  }
  for (int i = 0; i < strings; ++i) {
    // Here 0 means success, unlike the fprintf results tested with Write_Ok.
    if (Write_Guillemet_String(stream, values->Strings[i]) != 0) return 0;
    if (std::fputc('\n', stream) == EOF) return 0;
  }
  return std::ferror(stream) ? 0 : 1;
}
