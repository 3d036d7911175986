/*
 * Implements the common object head: setting it up, copying it, null-tolerant access, reference
 * counting and the match callbacks for searching arrays of objects. The callbacks view an item
 * through its leading header, so one set serves different object kinds.
 */
#include "sectionlib/general/object_header.h"

// The header's extern declarations must be seen before these definitions; a namespace-scope const
// would otherwise have internal linkage and other source files could not link to it.
const ObjectType kSectionObjectType = {"Querschnitt", "Q", 4};
const ObjectType kGroupObjectType = {"Querschnittsgruppe", "G", 3};
const ObjectType kEdgeObjectType = {"Querschnittskante", "E", 2};
const ObjectType kNodeObjectType = {"Querschnittsknoten", "N", 1};
const ObjectType kMaterialObjectType = {"Spannungsdehnungslinie", "M", 0};

void Obj_Init(ObjectHeader* object, const ObjectType* type, std::int32_t id, std::int32_t refs) {
  if (object == nullptr) return;
  object->object_type = type;
  object->id = id;
  object->number = 0;
  object->refs = refs;
}

// Copies the whole head, so the target also takes over the source's number and reference count,
// not just its type and id.
void Obj_Copy_Header(ObjectHeader* target, const ObjectHeader* source) {
  if (target == nullptr || source == nullptr) return;
  *target = *source;
}

void Obj_Set_Number(ObjectHeader* object, std::int32_t number) {
  if (object != nullptr) object->number = number;
}

// A result of 0 can mean a null object or one not yet numbered.
std::int32_t Obj_Number(const ObjectHeader* object) {
  return object != nullptr ? object->number : 0;
}

std::int32_t Obj_Id(const ObjectHeader* object) { return object != nullptr ? object->id : 0; }

const ObjectType* Obj_Type(const ObjectHeader* object) {
  return object != nullptr ? object->object_type : nullptr;
}

std::int32_t Obj_Ref_Count(const ObjectHeader* object) {
  return object != nullptr ? object->refs : 0;
}

void Obj_Add_Ref(ObjectHeader* object) {
  if (object != nullptr) ++object->refs;
}

void Obj_Release(ObjectHeader* object) {
  if (object != nullptr) --object->refs;
}

// Every object of the model begins with its header, so an item of the section's arrays can be
// read through it.
int Match_Object(const void* item, const void* key) { return item != nullptr && item == key; }

int Match_Id(const void* item, const void* key) {
  if (item == nullptr || key == nullptr) return 0;
  return static_cast<const ObjectHeader*>(item)->id == *static_cast<const std::int32_t*>(key);
}

// The key must point to a 32-bit integer, not to an object as in Match_Object. A key value of 0
// matches an unnumbered object.
int Match_Number(const void* item, const void* key) {
  if (item == nullptr || key == nullptr) return 0;
  return static_cast<const ObjectHeader*>(item)->number ==
         *static_cast<const std::int32_t*>(key);
}
