#include "base/envlib/export_object.h"

#include <cmath>
#include <cstring>
#include <new>
#include <utility>

#include "base/envlib/allocation.h"
#include "base/envlib/bounded_int.h"
#include "base/envlib/pointer_array.h"
#include "platform/zuzivazevu/terminal_text.h"
#include "base/envlib/text_serialise.h"
#include "base/envlib/text_stream.h"
#include "platform/zuzivazevu/environment.h"

namespace {

void* Create_Data1(ExportObject* object) { return New_Export_Data1(object); }
void Destroy_Data1(void* data, const ExportTypeDescriptor*) {
  Free_Export_Data1(static_cast<ExportData1*>(data));
}
void* Read_Data1(std::FILE* stream, ExportObject* object) {
  return Read_Export_Data1(stream, object);
}
int Write_Data1(std::FILE* stream, const void* data, const ExportTypeDescriptor*) {
  return Write_Export_Data1(stream, static_cast<const ExportData1*>(data));
}

bool Write_Ok(int result) { return result >= 0; }

// The type-1 data of an object, or null when it has none.
ExportData1* Data1_Of(const ExportObject* object) {
  if (!object || object->descriptor != &kExportType1) return nullptr;
  return static_cast<ExportData1*>(object->data);
}

void Release_Object(ExportObject* object) {
  if (object->descriptor && object->descriptor->destroy)
    object->descriptor->destroy(object->data, object->descriptor);
  Param_Free_Header(&object->header);
  Param_Free_Values(&object->values);
  Free_Text(object->text);
  object->~ExportObject();
  KVX_FREE(object);
}

ExportObject* New_Empty_Object() {
  void* block = KVX_MALLOC(sizeof(ExportObject));
  return block ? new (block) ExportObject{} : nullptr;
}

}  // namespace

const ExportTypeDescriptor kExportType1 = {1, Create_Data1, Destroy_Data1, Read_Data1,
                                           Write_Data1};

// Objects -----------------------------------------------------------------------------------

ExportObject* New_Export_Object(int type, int number, int id, const char* name, int type_code,
                                void* data) {
  ExportObject* object = New_Empty_Object();
  if (!object) return nullptr;
  if (!Param_Set_Header(type, number, id, name, &object->header)) {
    Release_Object(object);
    return nullptr;
  }
  if (type_code == kExportType1.type_code) {
    object->data = data ? data : kExportType1.create(object);
    if (!object->data) {
      Release_Object(object);
      return nullptr;
    }
    object->descriptor = &kExportType1;
  } else {
    object->data = data;
  }
  return object;
}

void Delete_Export_Object(ExportObject* object) {
  if (object) Release_Object(object);
}

ExportObject* Read_Export_Object(std::FILE* stream) {
  if (!stream) return nullptr;
  ExportObject* object = New_Empty_Object();
  if (!object) return nullptr;
  int type_code = 0;
  if (!Param_Read_Header(stream, &object->header) || !Read_Int_Field(stream, &type_code)) {
    Release_Object(object);
    return nullptr;
  }
  const bool has_text = (type_code & kExportTextBit) != 0;
  type_code &= ~kExportTextBit;
  if (!Param_Read_Values(stream, 0, 0, 0, &object->values, kParamSizesFromStream)) {
    Release_Object(object);
    return nullptr;
  }
  if (has_text) {
    object->text = Read_Text_Box_Text(stream);
    Find_Line_Prefix(stream, "#KZR_OBJECT_EOC", 0);
  }
  if (type_code == kExportType1.type_code) {
    object->descriptor = &kExportType1;
    object->data = kExportType1.read(stream, object);
  }
  // The end marker also skips the data of a type this program does not know.
  if (type_code != 0) Find_Line_Prefix(stream, "#KZR_OBJECT_EOD", 0);
  return object;
}

int Write_Export_Object(std::FILE* stream, const ExportObject* object) {
  if (!stream || !object) return 0;
  const int type_code = object->descriptor ? object->descriptor->type_code : 0;
  if (!Write_Ok(std::fprintf(stream, "\n"))) return 0;
  if (!Param_Write_Header(stream, &object->header)) return 0;
  if (!Write_Ok(std::fprintf(stream, "%d\n", type_code | (object->text ? kExportTextBit : 0))))
    return 0;
  if (!Param_Write_Values(stream, &object->values)) return 0;
  if (object->text) {
    if (!Write_Text_Box_Text(stream, object->text)) return 0;
    if (!Write_Ok(std::fprintf(stream, "#KZR_OBJECT_EOC\n"))) return 0;
  }
  if (object->descriptor && object->descriptor->write &&
      !object->descriptor->write(stream, object->data, object->descriptor))
    return 0;
  if (type_code != 0 && !Write_Ok(std::fprintf(stream, "\n#KZR_OBJECT_EOD\n"))) return 0;
  return std::ferror(stream) ? 0 : 1;
}

int Export_Set_Text(ExportObject* object, const char* text) {
  if (!object) return 0;
  Free_Text(object->text);
  object->text = nullptr;
  if (!text) return 1;
  object->text = Copy_Text_N(text, static_cast<int>(std::strlen(text)));
  return object->text ? 1 : 0;
}

const char* Export_Get_Text(const ExportObject* object) { return object ? object->text : nullptr; }

ExportObject* New_Export_Header() {
  ExportObject* header = New_Export_Object(2, 1, 0, "KVXExportObject_Header", 0, nullptr);
  if (!header) return nullptr;
  const int ints[3] = {1, CurOb_Application_Number(), CurOb_Object_Id()};
  const char* const texts[6] = {CurOb_Filername(),    CurOb_Basicname(),
                                CurOb_Suffixname(),   CurOb_Programname(),
                                CurOb_Programstring(), CurOb_Versionstring()};
  if (!Param_Set_Values(&header->values, ints, nullptr, 3, nullptr, nullptr, nullptr, 0, nullptr,
                        texts, nullptr, 6, nullptr)) {
    Delete_Export_Object(header);
    return nullptr;
  }
  return header;
}

int Write_Export_Header(std::FILE* stream, const ExportObject* header) {
  if (!stream) return 0;
  if (header) return Write_Export_Object(stream, header);
  ExportObject* own = New_Export_Header();
  if (!own) return 0;
  const int written = Write_Export_Object(stream, own);
  Delete_Export_Object(own);
  return written;
}

ExportObject* Read_Export_Header(std::FILE* stream) {
  ExportObject* object = Read_Export_Object(stream);
  if (!object) return nullptr;
  if (object->header.Type != 2 || !Param_Resize_Values(&object->values, 3, 0, 6)) {
    Delete_Export_Object(object);
    return nullptr;
  }
  return object;
}

int Write_Export_End(std::FILE* stream, int number) {
  if (!stream) return 0;
  // Made once and kept for the whole run.
  static ExportObject* end = New_Export_Object(1, 0, -1, "End_Of_KVXExportBlock", 0, nullptr);
  if (!end) return 0;
  end->header.Number = number;
  return Write_Export_Object(stream, end);
}

// Type-1 data -------------------------------------------------------------------------------

ExportData1* New_Export_Data1(ExportObject* object) {
  if (!object) return nullptr;
  void* block = KVX_MALLOC(sizeof(ExportData1));
  return block ? new (block) ExportData1{} : nullptr;
}

void Free_Export_Data1(ExportData1* data) {
  if (!data) return;
  Param_Free_Values(&data->values);
  data->~ExportData1();
  KVX_FREE(data);
}

ExportData1* Read_Export_Data1(std::FILE* stream, ExportObject* object) {
  if (!stream || !object) return nullptr;
  int flags = 0;
  if (!Read_Int_Field(stream, &flags)) return nullptr;
  ExportData1* data = New_Export_Data1(object);
  if (!data) return nullptr;
  data->flags = flags;
  if ((flags & 1) &&
      !Param_Read_Values(stream, 0, 0, 0, &data->values, kParamSizesFromStream)) {
    Free_Export_Data1(data);
    return nullptr;
  }
  return data;
}

int Write_Export_Data1(std::FILE* stream, const ExportData1* data) {
  if (!stream || !data) return 0;
  if (!Write_Ok(std::fprintf(stream, "%d\n", data->flags))) return 0;
  if ((data->flags & 1) && !Param_Write_Values(stream, &data->values)) return 0;
  return 1;
}

// Sections ----------------------------------------------------------------------------------

const char* Section_Keyword(int index) {
  switch (index) {
    case 1: return "#KZR_HEADER";
    case 2: return "#KZR_EINWNCHW";
    case 3: return "#KZR_OBJECTS";
    case 4: return "#KZR_PARAM";
    default: return "#KZR_??????";
  }
}

int Write_Section_Keyword(std::FILE* stream, int index) {
  if (!stream) return 0;
  return Write_Ok(std::fprintf(stream, "\n%s\n", Section_Keyword(index))) ? 1 : 0;
}

int Find_Section(std::FILE* stream, int index, int rewind_first) {
  return Find_Line_Prefix(stream, Section_Keyword(index), rewind_first);
}

// Blocks and result objects -----------------------------------------------------------------

ExportObject* Find_Export_Object(int type, int id, const ExportBlock* block) {
  if (!block || !block->objects) return nullptr;
  for (int i = 0; i < PtrArr_Count(block->objects); ++i) {
    auto* object = static_cast<ExportObject*>(PtrArr_Get(block->objects, i));
    if (object && object->header.Type == type && object->header.ID == id) return object;
  }
  return nullptr;
}

ExportObject* Find_KVXExportParam_Obj(const int* key, const ExportBlock* block) {
  if (!key || !block) return nullptr;
  ExportObject* object = Find_Export_Object(key[1], key[0], block);
  if (!object) {
    Terminal_Printf(stdout, "Find_KVXExportParam_Obj: (type=%d, ID=%d) nicht gefunden\n", key[1], key[0]);
    std::fflush(stdout);
  }
  return object;
}

namespace {

bool Has_Typed_Data(const ExportObject* object, int type) {
  return object && object->data && object->header.Type == type;
}

}  // namespace

int Get_Object_Int(const ExportObject* object, int type, int index) {
  return Has_Typed_Data(object, type) ? Param_Get_Int(&object->values, index) : 0;
}

double Get_Object_Double(const ExportObject* object, int type, int index) {
  return Has_Typed_Data(object, type) ? Param_Get_Double(&object->values, index) : 0.0;
}

const char* Get_Object_String(const ExportObject* object, int type, int index) {
  return Has_Typed_Data(object, type) ? Param_Get_String(&object->values, index)
                                      : kParamEmptyText;
}

int Get_Object_Third_Int(const ExportObject* object) {
  if (!object || (object->header.Type != 3 && object->header.Type != 4)) return 0;
  return Param_Get_Int(&object->values, 2);
}

int Get_Type3_Record(const ExportObject* object, Type3Record* record) {
  if (!record) return 0;
  *record = Type3Record{};
  if (!object || !object->data) return 0;
  const ExportData1* data = Data1_Of(object);
  if (object->header.Type == 3 && data && (data->flags & 1)) {
    for (int i = 0; i < 5; ++i) record->ints[i] = Param_Get_Int(&data->values, i);
    for (int i = 0; i < 8; ++i) record->doubles[i] = Param_Get_Double(&data->values, i);
    record->text = Param_Get_String(&data->values, 0);
  }
  return 1;
}

int Set_Type3_Record(ExportObject* object, const Type3Record* record) {
  ExportData1* data = Data1_Of(object);
  if (!data || object->header.Type != 3) return 0;
  if (record) {
    data->flags |= 1;
    const char* const texts[1] = {record->text};
    return Param_Set_Values(&data->values, record->ints, nullptr, 5, nullptr, record->doubles,
                            nullptr, 8, nullptr, texts, nullptr, 1, nullptr);
  }
  data->flags &= ~1;
  const int zeros[5] = {};
  const char* const no_text[1] = {nullptr};
  return Param_Set_Values(&data->values, zeros, nullptr, 5, nullptr, nullptr, nullptr, 0, nullptr,
                          no_text, nullptr, 1, nullptr);
}

int Export_Object_Frame(const ExportObject* object, double* frame, int mode, int transpose) {
  if (!frame) return 0;
  static constexpr double kUnit[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
  std::memcpy(frame, kUnit, sizeof kUnit);
  if (!object) return 0;
  const ParamValues* v = &object->values;
  if (object->header.Type == 3) {
    for (int i = 0; i < 3; ++i) frame[i] = Param_Get_Double(v, 1 + i);
    const double a = Param_Get_Double(v, 13);
    if (mode == 2) {
      if (std::fabs(a) > 1e-10) {
        frame[6] = 0.0, frame[7] = std::cos(a), frame[8] = std::sin(a);
        frame[9] = 0.0, frame[10] = -std::sin(a), frame[11] = std::cos(a);
      }
    } else {
      for (int i = 0; i < 9; ++i) frame[3 + i] = Param_Get_Double(v, 4 + i);
      if (mode == 1 && std::fabs(a) > 1e-10) {
        for (int axis = 0; axis < 3; ++axis) {
          double* p = frame + 3 + 3 * axis;
          const double y = p[1];
          const double z = p[2];
          p[1] = y * std::cos(a) - z * std::sin(a);
          p[2] = y * std::sin(a) + z * std::cos(a);
        }
      }
    }
  } else if (object->header.Type == 4) {
    for (int i = 0; i < 12; ++i) frame[i] = Param_Get_Double(v, i);
  }
  if (transpose == 1) {
    double* m = frame + 3;
    for (int r = 0; r < 3; ++r)
      for (int c = r + 1; c < 3; ++c) std::swap(m[3 * r + c], m[3 * c + r]);
  }
  return 1;
}
