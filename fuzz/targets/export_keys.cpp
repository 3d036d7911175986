// Keyed export entries: entries are read one after the other, with a search key that the first
// byte chooses (none, or one value of the seven set from the next byte); each entry read is
// written out again and its components, kmod and first integer are read.

#include "base/envlib/export_keys.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const unsigned choice = input.Take_Byte();
  ExportKey search;
  if (choice & 0x80) search.values[choice % kExportKeyLength] = static_cast<int>(input.Take_Byte() % 8);
  const ExportKey* key = (choice & 0x80) ? &search : nullptr;
  InputStream in(input);
  SinkStream sink;
  ExportEntry* entry = New_Export_Entry();
  Fuzz_Check(entry != nullptr, "no memory for the entry");
  for (int entries = 0; entries < 64 && Read_Export_Entry(in.get(), key, entry); ++entries) {
    Fuzz_Check(Key_Matches(&entry->key, key) == 1, "an entry read does not match its key");
    Write_Export_Entry(sink.get(), entry);
    static const int kIds[] = {0, 5, 11, 12, 23, 24, 99, -1};
    double components[8];
    Entry_Get_Components(entry, kIds, 8, components);
    double plain[13];
    Entry_Get_Components(entry, nullptr, 13, plain);
    Entry_Get_Kmod(entry);
    Entry_Get_First_Int(entry);
    for (int i = -1; i <= kExportKeyLength; ++i) Key_Get(&entry->key, i);
    Entry_Get_String(entry, 0);
  }
  Delete_Export_Entry(entry);
  return 0;
}
