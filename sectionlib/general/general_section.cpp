// The section record and its access family.

#include "sectionlib/general/general_section.h"

#include <initializer_list>

#include "base/envlib/allocation.h"
#include "base/envlib/pointer_array.h"

namespace {

// These are the bits a caller may clear through Invalidate_General_Section. The static, mark, hull
// and has-initial-strains bits are left out, so a caller's mask cannot touch them.
constexpr std::int32_t kInvalidatableBits =
    kSectionFrameValid | kSectionLimitsValid | kSectionLawsValid | kSectionInitialStrainsExamined;

// Numbers the object as every add operation does and appends it to the array.
int Number_And_Append(GeneralSection* section, PtrArray* array, ObjectHeader* object) {
  if (section == nullptr || array == nullptr || object == nullptr) return 0;
  // With top_number 4, an unnumbered object becomes 5. One that brings 9 keeps it and raises
  // top_number to 9, so the next gets 10, and one that brings 3 leaves top_number alone. A number
  // already in use is not looked for.
  if (object->number <= 0)
    object->number = ++section->top_number;
  else if (object->number > section->top_number)
    section->top_number = object->number;
  const int index = PtrArr_Count(array);
  PtrArr_Set(array, index, object);
  // The slot is read back because that is how a failed append is noticed. The number given above
  // stays used in that case.
  return PtrArr_Get(array, index) == object ? 1 : 0;
}

// The removed object keeps its number and top_number is not lowered, so later additions do not
// take that number again.
void* Remove_At(PtrArray* array, int index) {
  return array != nullptr ? PtrArr_Remove(array, index) : nullptr;
}

int Count_Of(const PtrArray* array) { return array != nullptr ? PtrArr_Count(array) : 0; }

void* Item_At(const PtrArray* array, int index) {
  return array != nullptr ? PtrArr_Get(array, index) : nullptr;
}

int Index_Of(const PtrArray* array, const void* object) {
  if (array == nullptr || object == nullptr) return -1;
  int index = -1;
  if (PtrArr_Find(array, object, Match_Object, &index) == nullptr) return -1;
  return index;
}

// The key travels by address, so `match` receives a pointer to a 32-bit integer. That lets the id
// and number finders share this search.
void* Find_With(const PtrArray* array, std::int32_t key, int (*match)(const void*, const void*)) {
  if (array == nullptr) return nullptr;
  int index = -1;
  return PtrArr_Find(array, &key, match, &index);
}

}  // namespace

GeneralSection* New_General_Section(std::int32_t id, std::int32_t user_length) {
  // A negative length has to be refused before the cast to std::size_t below, which would turn it
  // into a huge value.
  if (user_length < 0) return nullptr;
  // Record and user block are one zeroed allocation: a user_length of 40 asks for 40 bytes beyond
  // the record. Zeroing also leaves the validity flags clear, top_number at 0 and the hull null.
  auto* section = static_cast<GeneralSection*>(
      KVX_CALLOC(1, sizeof(GeneralSection) + static_cast<std::size_t>(user_length)));
  if (section == nullptr) return nullptr;
  Obj_Init(&section->header, &kSectionObjectType, id, 0);
  section->user_length = user_length;
  section->nodes = PtrArr_New(0);
  section->edges = PtrArr_New(0);
  section->materials = PtrArr_New(0);
  section->groups = PtrArr_New(0);
  // The four arrays are tested together because the free routine copes with a partly built
  // section: arrays that were not created are null and count as empty there.
  if (section->nodes == nullptr || section->edges == nullptr || section->materials == nullptr ||
      section->groups == nullptr) {
    Free_General_Section(section);
    return nullptr;
  }
  section->saved_frame = section->frame;
  return section;
}

// The order follows the references: holders go before what they refer to, so groups come first,
// then lines, edges and finally nodes. Null and static sections are left untouched.
void Free_General_Section(GeneralSection* section) {
  if (section == nullptr || (section->flags & kSectionStatic) != 0) return;
  for (int i = 0; i < Count_Of(section->groups); ++i)
    Free_Section_Group(static_cast<SectionGroup*>(Item_At(section->groups, i)));
  // A line's second line may be a line of this section that is freed before it: all links
  // are given up first, while every line still exists.
  for (int i = 0; i < Count_Of(section->materials); ++i) {
    auto* line = static_cast<StressStrainLine*>(Item_At(section->materials, i));
    // The line's present factor is passed back with the null link, so the call asks for no change
    // but the link.
    if (line != nullptr) Set_Second_Material(line, nullptr, line->second_factor);
  }
  for (int i = 0; i < Count_Of(section->materials); ++i)
    Free_Stress_Strain_Line(static_cast<StressStrainLine*>(Item_At(section->materials, i)));
  // Edges must go before the nodes, since an edge holds references to its start and end node.
  for (int i = 0; i < Count_Of(section->edges); ++i)
    Free_Section_Edge(static_cast<GeneralEdge*>(Item_At(section->edges, i)));
  for (int i = 0; i < Count_Of(section->nodes); ++i)
    Free_Section_Node(static_cast<GeneralNode*>(Item_At(section->nodes, i)));
  // The arrays can go only now, because the loops above read their objects from them. The null
  // test serves a section whose creation stopped halfway.
  for (PtrArray* array : {section->nodes, section->edges, section->materials, section->groups})
    if (array != nullptr) PtrArr_Delete(array);
  KVX_FREE(section->hull);
  KVX_FREE(section);
}

void* Section_User_Block(GeneralSection* section) {
  if (section == nullptr || section->user_length <= 0) return nullptr;
  // The block starts right behind the record, where New_General_Section reserved it. A length of 0
  // has given null above, so no pointer past the allocation is handed out.
  return section + 1;
}

// The result is the previous state as 0 or 1, so a caller can put it back with a second call. A
// null section also gives 0.
int Set_Section_Mark(GeneralSection* section, int on) {
  if (section == nullptr) return 0;
  const int old = (section->flags & kSectionMark) != 0 ? 1 : 0;
  if (on != 0)
    section->flags |= kSectionMark;
  else
    section->flags &= ~kSectionMark;
  // The hull is marked out of date even when the mark keeps its value. The hull block itself stays
  // allocated, and only its valid bit is cleared.
  section->flags &= ~kSectionHullValid;
  return old;
}

int Invalidate_General_Section(GeneralSection* section, std::int32_t bits) {
  if (section == nullptr) return 0;
  // Bits outside the mask are dropped silently: kSectionFrameValid | kSectionStatic clears the
  // frame bit only, and the result is still 1.
  section->flags &= ~(bits & kInvalidatableBits);
  return 1;
}

// The same seven operations for each of the four kinds of object.
#define SECTION_ACCESS(Type, array, Add, Remove, Count, Index, At, ById, ByNumber)            \
  int Add(GeneralSection* section, Type* object) {                                             \
    return Number_And_Append(section, section != nullptr ? section->array : nullptr,          \
                             object != nullptr ? &object->header : nullptr);                   \
  }                                                                                            \
  Type* Remove(GeneralSection* section, int index) {                                           \
    return section != nullptr ? static_cast<Type*>(Remove_At(section->array, index)) : nullptr; \
  }                                                                                            \
  int Count(const GeneralSection* section) {                                                   \
    return section != nullptr ? Count_Of(section->array) : 0;                                  \
  }                                                                                            \
  int Index(const GeneralSection* section, const Type* object) {                               \
    return section != nullptr ? Index_Of(section->array, object) : -1;                         \
  }                                                                                            \
  Type* At(const GeneralSection* section, int index) {                                         \
    return section != nullptr ? static_cast<Type*>(Item_At(section->array, index)) : nullptr;  \
  }                                                                                            \
  Type* ById(const GeneralSection* section, std::int32_t id) {                                 \
    return section != nullptr ? static_cast<Type*>(Find_With(section->array, id, Match_Id))    \
                              : nullptr;                                                       \
  }                                                                                            \
  Type* ByNumber(const GeneralSection* section, std::int32_t number) {                         \
    return section != nullptr                                                                  \
               ? static_cast<Type*>(Find_With(section->array, number, Match_Number))           \
               : nullptr;                                                                      \
  }

// The arrays store the address of an object's header and the functions cast it back to the full
// type, so the header has to remain the first member of each type. All four kinds draw on the same
// top_number: in a new section, a node added first gets 1 and an edge added next gets 2.
SECTION_ACCESS(GeneralNode, nodes, Add_Node_To_Section, Remove_Section_Node, Section_Node_Count,
               Section_Node_Index, Section_Node_At, Find_Section_Node_By_Id,
               Find_Section_Node_By_Number)
SECTION_ACCESS(GeneralEdge, edges, Add_Edge_To_Section, Remove_Section_Edge, Section_Edge_Count,
               Section_Edge_Index, Section_Edge_At, Find_Section_Edge_By_Id,
               Find_Section_Edge_By_Number)
SECTION_ACCESS(StressStrainLine, materials, Add_Material_To_Section, Remove_Section_Material,
               Section_Material_Count, Section_Material_Index, Section_Material_At,
               Find_Section_Material_By_Id, Find_Section_Material_By_Number)
SECTION_ACCESS(SectionGroup, groups, Add_Group_To_Section, Remove_Section_Group,
               Section_Group_Count, Section_Group_Index, Section_Group_At,
               Find_Section_Group_By_Id, Find_Section_Group_By_Number)

#undef SECTION_ACCESS
