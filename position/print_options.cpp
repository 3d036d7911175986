/*
 * Sets, copies, stores and reads the print options of a position and prints their preface. Each
 * record owns its preface as heap text, so the functions that replace it free the old text and
 * never share a pointer between two records. Writer and reader must keep the same field order. The
 * reader fills in only what the stored version holds, which is why the record needs its defaults
 * before it is read.
 */
#include "position/print_options.h"

#include <cstring>

#include "codepage/codepage.h"
#include "base/envlib/allocation.h"
#include "base/envlib/bounded_int.h"
#include "base/envlib/checked_memory.h"
#include "base/envlib/program_state.h"
#include "base/envlib/stored_record.h"
#include "base/print/print_paragraphs.h"
#include "position/wrapped_text.h"
#include "platform/zuzivazevu/environment.h"

namespace {

char* Copy_Text(const char* text) {
  char* copy = KVX_STRDUP(text);
  if (!copy) Abort_Out_Of_Memory();
  return copy;
}

// The preface: its length, the blank in front of it, then exactly that many characters.
bool Read_Preface(std::FILE* stream, PrintOptions* options) {
  int length = 0;
  if (!Read_Int_Field(stream, &length)) return false;
  // Checked before the allocation, so a damaged length neither requests memory nor starts reading
  // characters.
  if (length < 0 || length > kPrefaceMaxLength) return false;
  if (length == 0) return true;
  auto* text = static_cast<char*>(KVX_MALLOC(static_cast<std::size_t>(length) + 1));
  if (!text) Abort_Out_Of_Memory();
  // Skips the one separating character. For the preface "A B" the file holds " 3 A~B": length 3, a
  // blank, then three characters, whose tilde becomes a blank again below.
  bool ok = std::fgetc(stream) != EOF;
  for (int i = 0; ok && i < length; ++i) {
    const int c = std::fgetc(stream);
    if (c == EOF) ok = false;
    text[i] = static_cast<char>(c);
  }
  // The new text is attached to the record only when complete; after a short read the record keeps
  // its former preface.
  if (!ok) {
    KVX_FREE(text);
    return false;
  }
  text[length] = '\0';
  Tilde_To_Blank(text);
  KVX_FREE(options->preface);
  options->preface = text;
  return true;
}

}  // namespace

void Default_Print_Options(PrintOptions* options) {
  if (!options) return;
  // The text must be freed before the assignment below clears the pointer. The preface therefore
  // has to be null or valid heap text on entry, so a new record must be initialised before its
  // first call.
  KVX_FREE(options->preface);
  *options = PrintOptions{};
  options->graphics = 1;
  options->safety_factors = 1;
  options->input_parameters = 1;
  options->regulations = 1;
  options->design_values = 1;
  options->intermediate_results = 1;
  options->sketches = 1;
  options->result_detail = kResultStandard;
  options->tabular_detail = 1;
  const int application = CurOb_Application_Number();
  // Only 150, 152 and 162 keep the standard detail set above; application 160, for example, ends
  // with the tabular one.
  if (application != 150 && application != 152 && application != 162) {
    options->result_detail = kResultTabular;
    options->tabular_detail = 1;
  }
  if (application == 157 || application == 170) options->edition_switch = 1;
}

void Copy_Print_Options(const PrintOptions* source, PrintOptions* target) {
  // Copying a record onto itself must stop here, since setting the target's defaults would wipe
  // the source.
  if (!source || !target || source == target) return;
  Default_Print_Options(target);
  *target = *source;
  // The assignment has copied the source's pointer. It is dropped before a separate text is made,
  // otherwise both records would free the same memory.
  target->preface = nullptr;
  if (source->preface && *source->preface) target->preface = Copy_Text(source->preface);
}

int Write_Print_Options(std::FILE* stream, const PrintOptions* options) {
  if (!stream || !options) return 1;
  const PrintOptions& o = *options;
  bool ok = std::fprintf(stream, " %d\n", kPrintOptionsVersion) >= 0;
  // The call stands before "&& ok", so the line is still written after an earlier failure while
  // the failure is kept. The annex parameters follow the scale here, unlike in the struct, and the
  // reader expects that order.
  ok = std::fprintf(stream, " %d %d %d %d %d %lf %d %d %d %d %d %d %d %d %lf\n", o.graphics,
                    o.additional_information, o.safety_factors, o.input_parameters,
                    o.result_detail, o.scale, o.annex_parameters, o.regulations, o.design_values,
                    o.intermediate_results, o.sketches, o.tabular_detail, o.no_section_numbers,
                    o.edition_switch, o.tolerance) >= 0 && ok;
  const std::size_t length = o.preface ? std::strlen(o.preface) : 0;
  ok = std::fprintf(stream, " %zu", length) >= 0 && ok;
  if (length > 0) {
    // The blanks are replaced in a copy, because the options are only being read and must keep
    // their text.
    char* token = Copy_Text(o.preface);
    Blank_To_Tilde(token);
    ok = std::fprintf(stream, " %s", token) >= 0 && ok;
    KVX_FREE(token);
  }
  ok = std::fprintf(stream, "\n") >= 0 && ok;
  return ok && !std::ferror(stream) ? 0 : 1;
}

int Read_Print_Options(std::FILE* stream, PrintOptions* options) {
  if (!stream || !options) return 1;
  PrintOptions& o = *options;
  int version = 0;
  if (!Read_Int_Field(stream, &version)) return 1;
  if (!Check_Record_Version(version, kPrintOptionsVersion, Import_Mode_Flag)) return 1;
  int first[5];
  int last[3];
  double scale = 0.0;
  // These nine values are read for every version. They go into locals first, so a short read here
  // leaves the record unchanged.
  if (!Read_Fields(stream, &first[0], &first[1], &first[2], &first[3], &first[4], &scale, &last[0],
                   &last[1], &last[2]))
    return 1;
  o.graphics = first[0];
  o.additional_information = first[1];
  o.safety_factors = first[2];
  o.input_parameters = first[3];
  o.result_detail = first[4];
  o.scale = scale;
  o.annex_parameters = last[0];
  o.regulations = last[1];
  o.design_values = last[2];
  // From here each field depends on the version: a version 3 file supplies values up to
  // tabular_detail, and the later ones keep what the caller had set.
  if (version >= 1 && !Read_Int_Field(stream, &o.intermediate_results)) return 1;
  if (version >= 2 && !Read_Int_Field(stream, &o.sketches)) return 1;
  if (version >= 3 && !Read_Int_Field(stream, &o.tabular_detail)) return 1;
  if (version >= 4 && !Read_Int_Field(stream, &o.no_section_numbers)) return 1;
  if (version >= 6 && !Read_Int_Field(stream, &o.edition_switch)) return 1;
  if (version >= 7 && std::fscanf(stream, "%lf", &o.tolerance) != 1) return 1;
  // The preface came with version 5 but stands last in the record, so it has to be read after the
  // fields of versions 6 and 7.
  if (version >= 5 && !Read_Preface(stream, options)) return 1;
  return 0;
}

void Print_Preface(std::FILE* print_list, const char* text) {
  if (!print_list || !text || !*text) return;
  Qlt_Printf(print_list, "%s", "╬HVorbemerkungen\n"_cp);
  Print_Wrapped_Text(print_list, text);
  Qlt_Add_Space_Before(0.3);
}
