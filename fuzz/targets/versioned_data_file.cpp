// The versioned text data file: the first byte chooses the reader.
//   even: the bytes as a file of concrete and reinforcing-steel grade records (the second byte
//         chooses the record of each step); every record read is written, read again and
//         written again, which must give the same text and the same record.
//   odd:  the next 16 bytes are a script of field reads (every kind, skips, texts with a
//         default, blobs, structure levels, look-ahead and return) on the rest as a file; texts
//         must stay within their field and blobs within their limit.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/envlib/checked_memory.h"
#include "fuzz/fuzz_input.h"
#include "platform/zuzivazevu/message_box.h"
#include "material/grade_records/grade_storage.h"
#include "material/grade_records/versioned_data_file.h"

namespace {

// A text written by the writers into memory.
template <class Writer>
std::string Written(Writer write) {
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* stream = open_memstream(&buffer, &size);
  Fuzz_Check(stream != nullptr, "open_memstream failed");
  Fuzz_Check(Begin_Data_File_Write(stream, 1.0) == 0 && write() == 0, "a record cannot be written");
  std::fclose(stream);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

template <class Reader>
int Read_Text(const std::string& text, Reader read) {
  InputStream in(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  int result = Begin_Data_File_Read(in.get(), 1.0);
  if (result == 0) result = read();
  return result;
}

bool Same_Name(const char* a, const char* b, std::size_t size) {
  return strnlen(a, size) < size && std::strcmp(a, b) == 0;
}

void Check_Concrete(const ConcreteGrade& first) {
  const std::string once = Written([&] { return Write_Concrete_Grade(&first); });
  ConcreteGrade again = first;
  Fuzz_Check(Read_Text(once, [&] { return Read_Concrete_Grade(&again); }) == 0,
             "a written concrete grade does not read back");
  Fuzz_Check(Same_Name(first.name, again.name, sizeof first.name) &&
                 first.lightweight == again.lightweight &&
                 first.auto_modulus == again.auto_modulus,
             "a concrete grade read back differs");
  const std::string twice = Written([&] { return Write_Concrete_Grade(&again); });
  Fuzz_Check(once == twice, "a concrete grade read back writes another text");
}

void Check_Rebar(const RebarGrade& first) {
  const std::string once = Written([&] { return Write_Rebar_Grade(&first); });
  RebarGrade again = first;
  Fuzz_Check(Read_Text(once, [&] { return Read_Rebar_Grade(&again); }) == 0,
             "a written steel grade does not read back");
  Fuzz_Check(Same_Name(first.name, again.name, sizeof first.name),
             "a steel grade read back differs");
  const std::string twice = Written([&] { return Write_Rebar_Grade(&again); });
  Fuzz_Check(once == twice, "a steel grade read back writes another text");
}

void Read_Records(FuzzInput& input) {
  const unsigned choices = input.Take_Byte();
  ConcreteGrade concrete[8];
  RebarGrade steel[8];
  int concrete_count = 0, steel_count = 0;
  {
    InputStream in(input);
    if (Begin_Data_File_Read(in.get(), 1.0) != 0) return;
    for (int step = 0; step < 8; ++step) {
      if ((choices >> step) & 1u) {
        RebarGrade& record = steel[steel_count];
        Init_Rebar_Grade_EN1992(&record, 0);
        if (Read_Rebar_Grade(&record) != 0) break;
        ++steel_count;
      } else {
        ConcreteGrade& record = concrete[concrete_count];
        Init_Concrete_Grade_1045_1(&record, 3, 0, 2200);
        if (Read_Concrete_Grade(&record) != 0) break;
        ++concrete_count;
      }
    }
  }
  // Each record read is written and read again on streams of its own.
  for (int i = 0; i < concrete_count; ++i) Check_Concrete(concrete[i]);
  for (int i = 0; i < steel_count; ++i) Check_Rebar(steel[i]);
}

// A text field: it stays within its capacity, and the bytes behind the field are never touched.
void Check_Text_Read(int result, const char* buffer, std::size_t capacity, std::size_t size) {
  if (result == 0) Fuzz_Check(strnlen(buffer, capacity) < capacity, "a text overran its field");
  for (std::size_t i = capacity; i < size; ++i)
    Fuzz_Check(buffer[i] == 'Z', "a read wrote behind its field");
}

void Read_Fields(FuzzInput& input) {
  unsigned char script[16];
  for (unsigned char& step : script) step = static_cast<unsigned char>(input.Take_Byte());
  InputStream in(input);
  if (Begin_Data_File_Read(in.get(), 1.0) < 0) return;
  long mark = Data_File_Tell();
  for (unsigned char step : script) {
    char buffer[320];
    std::memset(buffer, 'Z', sizeof buffer);
    const std::size_t capacity = 1 + (step >> 3) * 9;  // 1 .. 280
    const double field_version = (step & 1) ? 1.1 : 0.0;
    int result = 0;
    switch (step & 7) {
      case 0:
      case 1:
        result = Read_Data_Field(buffer, "cdist"[(step >> 3) % 5], field_version, 2.5, capacity);
        if ("cdist"[(step >> 3) % 5] == 's' || "cdist"[(step >> 3) % 5] == 't')
          Check_Text_Read(result, buffer, capacity, sizeof buffer);
        break;
      case 2:
        result = Read_Text_Field_Default(buffer, capacity, field_version, "Vorgabe mit Blank");
        Check_Text_Read(result, buffer, capacity, sizeof buffer);
        break;
      case 3: {
        char* blob = nullptr;
        result = Read_Text_Blob(&blob, field_version, (step & 8) ? "Vorgabe" : nullptr);
        if (result != 0) Fuzz_Check(blob == nullptr, "a failed blob left a text");
        if (blob != nullptr)
          Fuzz_Check(std::strlen(blob) <= static_cast<std::size_t>(kDataFileBlobMax),
                     "a blob beyond its limit");
        Mem_Free_Null(&blob);
        break;
      }
      case 4:
        result = (step & 8) ? Begin_Structure_Read(1.2) : (End_Structure_Read(), 0);
        break;
      case 5:
        result = Skip_Data_Field("cdist"[(step >> 3) % 5], field_version);
        break;
      case 6:
        Read_Int_Field_Default(field_version, -2.5);
        Read_Int_Value();
        break;
      default:
        if (step & 8)
          mark = Data_File_Tell();
        else
          Data_File_Seek(mark);
        break;
    }
    (void)result;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A newer version is said in a box, which a run does not need.
  Set_Message_Box_Back_End([](const MessageBoxContent&) { return 0; });
  FuzzInput input(data, size);
  if (input.Take_Byte() % 2 == 0)
    Read_Records(input);
  else
    Read_Fields(input);
  return 0;
}
