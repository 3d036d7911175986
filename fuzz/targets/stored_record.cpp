// The convention of stored records: a version line, the version gate, then text fields of one
// token each with "~" for blanks. The first byte gives the reader's own version and the import
// flag; message boxes go to standard output (no screen) or stay silent (-refresh).

#include <cstring>

#include "base/envlib/bounded_int.h"
#include "base/envlib/program_state.h"
#include "base/envlib/stored_record.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const unsigned flags = input.Take_Byte();
  const int own_version = static_cast<int>(flags & 0x3f);
  Refresh_Mode_Flag = (flags & 0x80) ? 1 : 0;
  InputStream in(input);
  int version = 0;
  if (!Read_Int_Field(in.get(), &version)) return 0;
  const int accepted = Check_Record_Version(version, own_version, (flags & 0x40) ? 1 : 0);
  Fuzz_Check(accepted == ((version <= own_version || version > 9998) ? 1 : 0),
             "version gate gives the wrong answer");
  if (!accepted) return 0;
  char field[100];
  for (int fields = 0; fields < 256 && std::fscanf(in.get(), " %99s", field) == 1; ++fields) {
    const std::size_t length = std::strlen(field);
    Tilde_To_Blank(field);
    Fuzz_Check(std::strlen(field) == length, "Tilde_To_Blank changed the length");
    Blank_To_Tilde(field);
    Fuzz_Check(std::strchr(field, ' ') == nullptr, "Blank_To_Tilde left a blank");
  }
  return 0;
}
