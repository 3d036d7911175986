// The common head of every object of the general section model.
//
// Nodes, edges, stress-strain lines, groups and sections all begin with an ObjectHeader: the
// kind of object, the caller's id, the element number inside its section (which links objects
// in the text form) and a reference count. Reference counts are bookkeeping only: releasing an
// object never frees it; the owner does (the section frees everything it holds).
#pragma once

#include <cstdint>
#include <cstdio>

// One constant record per object kind.
struct ObjectType {
  const char* long_name;  // "Querschnitt", "Querschnittsknoten", ...
  const char* key;        // one letter: "Q", "G", "E", "N", "M"
  std::int32_t code;      // 4 section, 3 group, 2 edge, 1 node, 0 stress-strain line
};

extern const ObjectType kSectionObjectType;   // "Querschnitt", "Q", 4
extern const ObjectType kGroupObjectType;     // "Querschnittsgruppe", "G", 3
extern const ObjectType kEdgeObjectType;      // "Querschnittskante", "E", 2
extern const ObjectType kNodeObjectType;      // "Querschnittsknoten", "N", 1
extern const ObjectType kMaterialObjectType;  // "Spannungsdehnungslinie", "M", 0

// The first member of every object of the model.
struct ObjectHeader {
  const ObjectType* object_type;
  std::int32_t id;      // the caller's identifier, never interpreted by the model
  std::int32_t number;  // element number inside the section, 0 while unnumbered
  std::int32_t refs;    // number of other objects that point to this one
};

// Every function accepts a null object and then does nothing or gives 0 (null).
void Obj_Init(ObjectHeader* object, const ObjectType* type, std::int32_t id, std::int32_t refs);
void Obj_Copy_Header(ObjectHeader* target, const ObjectHeader* source);
void Obj_Set_Number(ObjectHeader* object, std::int32_t number);
std::int32_t Obj_Number(const ObjectHeader* object);
std::int32_t Obj_Id(const ObjectHeader* object);
const ObjectType* Obj_Type(const ObjectHeader* object);
std::int32_t Obj_Ref_Count(const ObjectHeader* object);
void Obj_Add_Ref(ObjectHeader* object);
void Obj_Release(ObjectHeader* object);  // counts down; nothing is freed at 0

// The reference line of the text form: "%s %d %d\n" with key, id and number. The reader
// accepts the line only when its key is the expected type's key; it fills `out` with that
// type, the id, the number and a reference count of 0. Both give 1 on success, 0 otherwise.
int Obj_Write_Ref(std::FILE* stream, const ObjectHeader* object);
int Obj_Read_Ref(std::FILE* stream, const ObjectType* expected, ObjectHeader* out);
// The readable reference: " %s %d (%d, R%d)\n" with long name, id, number and count.
void Obj_Dump_Ref(std::FILE* stream, const ObjectHeader* object);

// Match callbacks for PtrArr_Find over arrays of model objects. The item is an object (its
// header first); the key is the object itself, or a pointer to an int32 id or number.
int Match_Object(const void* item, const void* key);
int Match_Id(const void* item, const void* key);
int Match_Number(const void* item, const void* key);
