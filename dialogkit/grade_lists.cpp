/*
 * Builds the grade lists as parallel arrays of texts, colours, flags and ids, looks entries up in
 * them and frees them. A builder allocates the arrays once at the largest size its kind can need,
 * then appends group by group, so the order of the calls is the order shown. An id may occur twice
 * in a concrete list, so an entry is identified by its id and flags together.
 */
#include "dialogkit/grade_lists.h"

#include <cstddef>

#include "base/envlib/checked_memory.h"
#include "base/envlib/text_stream.h"
#include "platform/zuzivazevu/graphics.h"

namespace {

constexpr const char* kSeparator = "-------";

// The capacity is fixed here and not stored in the list. Entries not yet appended have id -1 and
// the given colour.
ChoiceList* New_List(int kind, int capacity, int stride, int colour) {
  auto* list = static_cast<ChoiceList*>(Mem_Alloc_Zero(sizeof(ChoiceList)));
  list->kind = kind;
  list->text_stride = stride;
  const auto n = static_cast<std::size_t>(capacity);
  list->texts = static_cast<char*>(Mem_Alloc_Zero(n * static_cast<std::size_t>(stride)));
  list->colours = static_cast<int*>(Mem_Alloc_Zero(n * sizeof(int)));
  list->flags = static_cast<int*>(Mem_Alloc_Zero(n * sizeof(int)));
  list->ids = static_cast<int*>(Mem_Alloc_Zero(n * sizeof(int)));
  for (int i = 0; i < capacity; ++i) {
    list->colours[i] = colour;
    list->ids[i] = -1;
  }
  return list;
}

// Does not check for room: the builder's capacity has to cover every append. Text i starts at byte
// i * text_stride, so entry 2 of a concrete list starts at byte 18.
void Append(ChoiceList* list, const char* text, int id, int flags, int colour) {
  const int i = list->count++;
  Copy_String_Limited(list->texts + static_cast<std::ptrdiff_t>(i) * list->text_stride, text, list->text_stride);
  list->ids[i] = id;
  list->flags[i] = flags;
  list->colours[i] = colour;
}

void Append_Separator(ChoiceList* list) {
  Append(list, kSeparator, -1, kChoiceSeparator, Nearest_Color_Index(234, 164, 0));
}

int Free_Colour() { return Nearest_Color_Index(0, 0, 255); }
int Old_Colour() { return Nearest_Color_Index(0, 164, 0); }

}  // namespace

ChoiceList* Concrete_Grade_List(int kind, unsigned options) {
  static const char* const kOld[] = {"B15", "B25", "B35", "B45", "B55"};
  static const char* const kGrades[] = {"C12/15",  "C16/20",  "C20/25", "C25/30", "C30/37",
                                        "C35/45",  "C40/50",  "C45/55", "C50/60", "C55/67",
                                        "C60/75",  "C70/85",  "C80/95", "C90/105", "C100/115"};
  static const char* const kLightweight[] = {"LC12/13", "LC16/18", "LC20/22", "LC25/28",
                                             "LC30/33", "LC35/38", "LC40/44", "LC45/50",
                                             "LC50/55", "LC55/60", "LC60/66"};
  // 35 is the full list: 5 old, 15 normal and 11 lightweight grades, "frei" and 3 separators. The
  // stride of 9 just holds "C100/115" with its zero byte.
  ChoiceList* list = New_List(kind, kind == 0 ? 5 : 35, 9, BLACK_CI);
  list->option_bit = (options & 8u) ? 1 : 0;
  if (options & 1u) {
    for (int i = 0; i < 5; ++i) Append(list, kOld[i], i, kChoiceOldConcrete, Old_Colour());
    if (kind != 0) Append_Separator(list);
  }
  // The short list ends here, so bits 1 and 2 have no effect on it.
  if (kind == 0) return list;
  for (int i = 0; i < 15; ++i) Append(list, kGrades[i], 5 + i, 0, BLACK_CI);
  if (options & 2u) {
    Append_Separator(list);
    for (int i = 0; i < 11; ++i)
      Append(list, kLightweight[i], 5 + i, kChoiceLightweight, Nearest_Color_Index(155, 126, 66));
  }
  if (options & 4u) {
    Append_Separator(list);
    Append(list, "frei", 20, kChoiceFreeConcrete, Free_Colour());
  }
  return list;
}

ChoiceList* Rebar_Grade_List(int kind) {
  static const char* const kOld[] = {"BSt 220/340", "BSt 420 S", "BSt 500 S"};
  // 8 entries are 3 old steels, 2 current ones, "frei" and 2 separators.
  ChoiceList* list = New_List(kind, kind == 0 ? 3 : 8, 13, BLACK_CI);
  for (int i = 0; i < 3; ++i) Append(list, kOld[i], i, kChoiceOldRebar, Old_Colour());
  if (kind == 0) return list;
  Append_Separator(list);
  // Kind 2 changes the names only; the ids stay 3 and 4.
  Append(list, kind == 2 ? "B500A" : "BSt 500 (A)", 3, 0, BLACK_CI);
  Append(list, kind == 2 ? "B500B" : "BSt 500 (B)", 4, 0, BLACK_CI);
  Append_Separator(list);
  Append(list, "frei", 5, kChoiceFreeRebar, Free_Colour());
  return list;
}

// With all concrete groups listed, id 5 without a mask gives index 6 (C12/15), with
// kChoiceLightweight index 22 (LC12/13). A result of 0 may mean the first entry or no match.
int Find_Choice_By_Id(const ChoiceList* list, int id, int flag_mask) {
  if (!list) return 0;
  for (int i = 0; i < list->count; ++i)
    if (list->ids[i] == id && (flag_mask == 0 || (list->flags[i] & flag_mask))) return i;
  return 0;
}

void Choice_At(const ChoiceList* list, int index, int* id, int* flags) {
  *id = -1;
  if (flags) *flags = 0;
  if (!list || index < 0 || index >= list->count) return;
  while (index > 0 && (list->flags[index] & kChoiceSeparator)) --index;
  *id = list->ids[index];
  if (flags) *flags = list->flags[index];
}

void Free_Choice_List(ChoiceList* list) {
  if (!list) return;
  Mem_Free_Null(&list->texts);
  Mem_Free_Null(&list->colours);
  Mem_Free_Null(&list->flags);
  Mem_Free_Null(&list->ids);
  // This clears the local pointer only; the caller's copy must not be used afterwards.
  Mem_Free_Null(&list);
}
