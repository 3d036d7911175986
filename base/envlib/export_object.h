// Export objects: the parameter objects of the environment's export streams, with a type code,
// optional type data in a type-specific form and an optional object text, together with the
// header object that names the writing program, the end object of a block, the section keywords
// and the searches in a block.
//
// Text form of an object: an empty line; the header text (param_object.h); the type line (the
// type code of the object's data, 0 without, plus 0x10000000 when a text follows); the value
// text; with a text, the text in TXB form and the line "#KZR_OBJECT_EOC"; the type data; and for
// a type code other than 0 an empty line and the line "#KZR_OBJECT_EOD".
#pragma once

#include <cstdio>

#include "base/envlib/param_object.h"

struct ExportObject;
struct PtrArray;

// The type of an object's data and its four operations.
struct ExportTypeDescriptor {
  int type_code;
  void* (*create)(ExportObject* object);
  void (*destroy)(void* data, const ExportTypeDescriptor* descriptor);
  void* (*read)(std::FILE* stream, ExportObject* object);
  int (*write)(std::FILE* stream, const void* data, const ExportTypeDescriptor* descriptor);
};

struct ExportObject {
  ParamHeader header;
  ParamValues values;
  const ExportTypeDescriptor* descriptor = nullptr;
  // Owned through the descriptor; without a descriptor a caller's pointer that the object does
  // not release.
  void* data = nullptr;
  char* text = nullptr;  // owned, a text of text_serialise.h
};

// Type data of type code 1: a flag word (bit 0: values follow) and a value block.
struct ExportData1 {
  int flags = 0;
  ParamValues values;
};

// The values exchanged with the type data of an object of type 3.
struct Type3Record {
  int ints[5] = {};
  double doubles[8] = {};
  const char* text = nullptr;
};

// An export block in memory; the searches use its list of objects in stream order.
struct ExportBlock {
  PtrArray* objects = nullptr;
};

inline constexpr int kExportTextBit = 0x10000000;

// The descriptor of type code 1.
extern const ExportTypeDescriptor kExportType1;

// Objects -----------------------------------------------------------------------------------

// A new object with that header and no values or text. Type code 1 takes the type-1 descriptor
// and the given data, or new data when it is null; any other code keeps the data pointer as the
// caller's. Null when memory runs out.
ExportObject* New_Export_Object(int type, int number, int id, const char* name, int type_code,
                                void* data);
// Destroys the data through the descriptor, releases header, values, text and the object.
void Delete_Export_Object(ExportObject* object);
// The next object of the stream, or null.
ExportObject* Read_Export_Object(std::FILE* stream);
// 1 on success, 0 for null arguments or a failed write.
int Write_Export_Object(std::FILE* stream, const ExportObject* object);
// Replaces the object's text with a copy (null removes it); 0 for a null object or a failed copy.
int Export_Set_Text(ExportObject* object, const char* text);
const char* Export_Get_Text(const ExportObject* object);

// The header object: type 2, number 1, ID 0, name "KVXExportObject_Header", the integers 1,
// application number and object ID, and the six texts of the current object (file, basic and
// suffix name, program name, program and version text). Null when memory runs out.
ExportObject* New_Export_Header();
// Writes the given header object, or a new one for null. 1 on success.
int Write_Export_Header(std::FILE* stream, const ExportObject* header);
// Reads an object; of type 2 it is given with its values sized to 3 integers, 0 doubles and 6
// texts, any other is deleted and null given.
ExportObject* Read_Export_Header(std::FILE* stream);
// Writes the end object "End_Of_KVXExportBlock" of type 1 with the number; 0 for a null stream
// or a failed write.
int Write_Export_End(std::FILE* stream, int number);

// Type-1 data -------------------------------------------------------------------------------

ExportData1* New_Export_Data1(ExportObject* object);
void Free_Export_Data1(ExportData1* data);
// The flag word and, with bit 0, the value text; null for null arguments or any failure.
ExportData1* Read_Export_Data1(std::FILE* stream, ExportObject* object);
int Write_Export_Data1(std::FILE* stream, const ExportData1* data);

// Sections ----------------------------------------------------------------------------------

// 1 "#KZR_HEADER", 2 "#KZR_EINWNCHW", 3 "#KZR_OBJECTS", 4 "#KZR_PARAM", else "#KZR_??????".
const char* Section_Keyword(int index);
// An empty line and the keyword line; 1 on success.
int Write_Section_Keyword(std::FILE* stream, int index);
// Moves past the next keyword line (from the start with the rewind flag); 1 when found.
int Find_Section(std::FILE* stream, int index, int rewind_first);

// Blocks and result objects -----------------------------------------------------------------

// The first object whose ID is key[0] and type key[1] (seven key values, the rest unused); when
// none, a line on standard output says so and null is given.
ExportObject* Find_KVXExportParam_Obj(const int* key, const ExportBlock* block);
// The same search without the line.
ExportObject* Find_Export_Object(int type, int id, const ExportBlock* block);

// The object's own value at the index when the object exists, has data and has that type;
// otherwise 0, 0.0 or the empty text.
int Get_Object_Int(const ExportObject* object, int type, int index);
double Get_Object_Double(const ExportObject* object, int type, int index);
const char* Get_Object_String(const ExportObject* object, int type, int index);
// For objects of type 3 or 4 the integer at index 2 of the object's values, else 0.
int Get_Object_Third_Int(const ExportObject* object);

// Clears the record; for an object of type 3 with type-1 data whose flag bit 0 is set, fills it
// from the data's values (the text points into them). 1 when the object has data, 0 for null
// arguments or no data.
int Get_Type3_Record(const ExportObject* object, Type3Record* record);
// For an object of type 3 with type-1 data: stores the record into the data's values and sets
// flag bit 0, or with null clears bit 0, the integers and the text (the doubles stay). Gives the
// result of the store; 0 for any other object.
int Set_Type3_Record(ExportObject* object, const Type3Record* record);

// The object's frame: origin (x, y, z) and three axis vectors, 12 doubles. Type 3: origin from
// doubles 1..3; mode 2 turns the unit axes about x by double 13; other modes take the axes from
// doubles 4..12, mode 1 turning their y and z components by double 13. Type 4: doubles 0..11.
// Others: the unit frame. With the transpose flag 1 the axis matrix is transposed. 1, or 0 for a
// null frame or object (the frame is then the unit frame when given).
int Export_Object_Frame(const ExportObject* object, double* frame, int mode, int transpose);
