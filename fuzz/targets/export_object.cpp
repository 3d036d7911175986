// Export streams: the header object behind its section keyword, then objects until the stream
// holds no more; they are kept in a block, searched, written out again and asked for their type-3
// records and frames.

#include "base/envlib/export_object.h"
#include "base/envlib/pointer_array.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const int mode = input.Take_In_Range(0, 2);
  InputStream in(input);
  SinkStream sink;
  if (Find_Section(in.get(), 1, 1)) {
    if (ExportObject* header = Read_Export_Header(in.get())) {
      Write_Export_Object(sink.get(), header);
      Delete_Export_Object(header);
    }
  } else {
    std::rewind(in.get());
  }
  ExportBlock block;
  block.objects = PtrArr_New(8);
  Fuzz_Check(block.objects != nullptr, "no memory for the block");
  for (int objects = 0; objects < 64; ++objects) {
    ExportObject* object = Read_Export_Object(in.get());
    if (object == nullptr) break;
    PtrArr_Set(block.objects, PtrArr_Count(block.objects), object);
  }
  for (int i = 0; i < PtrArr_Count(block.objects); ++i) {
    auto* object = static_cast<ExportObject*>(PtrArr_Get(block.objects, i));
    Fuzz_Check(Find_Export_Object(object->header.Type, object->header.ID, &block) != nullptr,
               "an object of the block is not found");
    Write_Export_Object(sink.get(), object);
    Export_Get_Text(object);
    Type3Record record;
    Get_Type3_Record(object, &record);
    double frame[12];
    Export_Object_Frame(object, frame, mode, i % 2);
    Get_Object_Int(object, object->header.Type, 0);
    Get_Object_Double(object, object->header.Type, 13);
    Get_Object_String(object, object->header.Type, 5);
    Get_Object_Third_Int(object);
  }
  for (int i = 0; i < PtrArr_Count(block.objects); ++i)
    Delete_Export_Object(static_cast<ExportObject*>(PtrArr_Get(block.objects, i)));
  PtrArr_Delete(block.objects);
  return 0;
}
