// The text form of the section descriptor, and the imported sections of the position around it.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/envlib/bounded_int.h"
#include "base/envlib/text_helpers.h"
#include "base/envlib/text_stream.h"
#include "sections/imported_sections/conversion_file.h"
#include "sections/imported_sections/imported_sections.h"
#include "sections/imported_sections/section_editing.h"
#include "sections/section_descriptor.h"
#include "sections/section_reader/section_exchange.h"

namespace {

// The ten integer fields from `parametric` on, in their stored order.
std::int32_t* Stored_Int(SectionDescriptor* d, int i) {
  std::int32_t* fields[10] = {&d->parametric, &d->series,        &d->row,
                              &d->interpolate, &d->wall_index,   &d->library_index,
                              &d->reserved_1,  &d->turned,       &d->reserved_2,
                              &d->ident};
  return fields[i];
}

bool Write_Row(std::FILE* stream, const double* row) {
  for (int i = 0; i < kDescriptorDims; ++i)
    if (std::fprintf(stream, " %lf", row[i]) < 0) return false;
  return std::fprintf(stream, "\n") >= 0;
}

// Ten numbers, each a finite one.
bool Read_Row(std::FILE* stream, double* row) {
  for (int i = 0; i < kDescriptorDims; ++i)
    if (!Read_Fields(stream, &row[i]) || !std::isfinite(row[i])) return false;
  return true;
}

}  // namespace

int Write_Section_Descriptor(std::FILE* stream, const SectionDescriptor* descriptor) {
  if (!stream || !descriptor) return 0;
  SectionDescriptor d = *descriptor;
  if (std::fprintf(stream, "%d %d %d\n", d.kind, d.grade, d.code) < 0) return 0;
  for (int i = 0; i < 10; ++i)
    if (std::fprintf(stream, " %d", *Stored_Int(&d, i)) < 0) return 0;
  if (std::fprintf(stream, "\n") < 0) return 0;
  if (!Write_Row(stream, d.extra) || !Write_Row(stream, d.start) || !Write_Row(stream, d.end))
    return 0;
  if (Write_Guillemet_String(stream, d.name) != 0 || std::fprintf(stream, "\n") < 0) return 0;
  if (std::fprintf(stream, "%d\n", Imported_Section_Position(d.import)) < 0) return 0;
  return 1;
}

int Read_Section_Descriptor(std::FILE* stream, SectionDescriptor* descriptor) {
  if (!stream || !descriptor) return 0;
  SectionDescriptor d;
  Init_Section_Descriptor(&d);
  if (!Read_Fields(stream, &d.kind, &d.grade, &d.code)) return 0;
  for (int i = 0; i < 10; ++i)
    if (!Read_Fields(stream, Stored_Int(&d, i))) return 0;
  if (!Read_Row(stream, d.extra) || !Read_Row(stream, d.start) || !Read_Row(stream, d.end))
    return 0;
  char name[kGuillemetTextMax + 1] = "";
  // A name is needed; one that begins with a zero byte is none.
  if (Read_Guillemet_String(stream, name) <= 0 || name[0] == '\0') return 0;
  Copy_String_Limited(d.name, name, sizeof d.name);
  int position = 0;
  if (!Read_Fields(stream, &position)) return 0;
  ImportedSection* entry = position > 0 ? Imported_Section_At(position) : nullptr;
  if (!entry && d.kind == kDescriptorImported) return 0;
  d.import = entry ? Add_Imported_Section_Ref(entry, +1) : nullptr;
  *descriptor = d;
  return 1;
}

int Load_Descriptor_Imports() {
  Load_Imported_Sections(-1);
  Write_Imported_Section_Records();
  return 1;
}

int Save_Descriptor_Imports() {
  Purge_Unused_Imported_Sections();
  Save_Imported_Sections(-1);
  Write_Imported_Section_Records();
  return 1;
}

int Edit_Descriptor_Import(SectionDescriptor* descriptor) {
  if (!descriptor || descriptor->kind != kDescriptorImported) return 0;
  if (!descriptor->import) return 1;
  ImportedSection* copy = Copy_Imported_Section(descriptor->import);
  if (!copy) return 1;
  ImportedSection* result = Unify_Imported_Section(Edit_Imported_Section(1, copy));
  if (result && result != descriptor->import) {
    Add_Imported_Section_Ref(result, +1);
    Add_Imported_Section_Ref(descriptor->import, -1);
    descriptor->import = result;
  }
  Purge_Unused_Imported_Sections();
  Write_Imported_Section_Records();
  return 1;
}
