// The load part of the position file (record version 8 and the older versions it replaced).
#include <cstring>

#include "base/envlib/allocation.h"
#include "base/envlib/bounded_int.h"
#include "base/envlib/checked_memory.h"
#include "base/envlib/program_state.h"
#include "base/envlib/stored_record.h"
#include "base/envlib/text_helpers.h"
#include "position/load_tables.h"
#include "position/position_record.h"

namespace {

// Collects the results of the writes: any negative result marks the part as failed.
class PartWriter {
 public:
  explicit PartWriter(std::FILE* stream) : stream_(stream) {}
  template <class... Args>
  void operator()(const char* format, Args... args) {
    // A text without values is written as it stands (no format to interpret).
    if constexpr (sizeof...(Args) == 0) {
      if (std::fputs(format, stream_) < 0) failed_ = true;
    } else {
      if (std::fprintf(stream_, format, args...) < 0) failed_ = true;
    }
  }
  int result() const { return failed_ || std::ferror(stream_) ? 1 : 0; }

 private:
  std::FILE* stream_;
  bool failed_ = false;
};

// The name is written padded or cut to exactly 40 characters, blanks as "~"; in memory it is
// left as it reads back: cut and trimmed.
void Write_Row(PartWriter& write, LoadCombinationRow* row) {
  char token[kLoadNameStored + 1];
  std::strncpy(token, row->name, kLoadNameStored);
  token[kLoadNameStored] = '\0';
  Pad_With_Blanks(token, kLoadNameStored + 1);
  Blank_To_Tilde(token);
  write(" %s\n", token);
  write(" %lf %lf %lf", row->N_Ed, row->V_z_Ed, row->M_y_Ed);
  write(" %lf %lf %lf", row->V_y_Ed, row->M_z_Ed, row->M_x_Ed);
  write("\n");
  row->name[kLoadNameStored] = '\0';
  Trim_Blanks(row->name);
}

// The name as one token of at most 47 characters; a longer token is a read error rather than
// spilling into the values behind it.
bool Read_Name(std::FILE* stream, char* name) {
  char token[kLoadNameSize];
  if (std::fscanf(stream, "%47s", token) != 1) return false;
  const int next = std::fgetc(stream);
  if (next != EOF) {
    if (next != ' ' && next != '\n' && next != '\t' && next != '\r') return false;
    std::ungetc(next, stream);
  }
  Tilde_To_Blank(token);
  Trim_Blanks(token);
  std::strcpy(name, token);
  return true;
}

bool Read_Doubles(std::FILE* stream, double* a, double* b, double* c) {
  return std::fscanf(stream, "%lf%lf%lf", a, b, c) == 3;
}

bool Read_Row(std::FILE* stream, LoadCombinationRow* row, bool six_values) {
  if (!Read_Name(stream, row->name)) return false;
  if (!Read_Doubles(stream, &row->N_Ed, &row->V_z_Ed, &row->M_y_Ed)) return false;
  if (six_values && !Read_Doubles(stream, &row->V_y_Ed, &row->M_z_Ed, &row->M_x_Ed))
    return false;
  return true;
}

bool Read_Double(std::FILE* stream, double* value) {
  return std::fscanf(stream, "%lf", value) == 1;
}

// The transverse loads behind the main load list; which values a version holds, in file order.
bool Read_Transverse_Loads(std::FILE* stream, DetailsPosition* p, int version) {
  TransverseLoads& t = p->transverse_loads;
  if (!Read_Doubles(stream, &t.F_z_Ed, &t.H_Ed_sls, &t.a_R)) return false;
  if (version >= 1 && !Read_Int_Field(stream, &t.bottom_flange)) return false;
  if (version >= 2 && !Read_Double(stream, &t.s_s)) return false;
  if (version == 2 || version == 3) {
    if (!Read_Int_Field(stream, &p->buckling.transverse_load)) return false;
  } else if (version >= 4 && !Read_Double(stream, &t.e_y)) {
    return false;
  }
  if (version >= 3 && !Read_Int_Field(stream, &p->unstiffened_axis)) return false;
  if (version >= 4 && !Read_Double(stream, &t.n_y)) return false;
  if (version >= 6) {
    if (!Read_Int_Field(stream, &t.wheel_position) ||
        !Read_Int_Field(stream, &t.flange_reinforced) || !Read_Double(stream, &t.x_e))
      return false;
  }
  return true;
}

// Rows are allocated as they are read, at most this many ahead, so that a damaged count meets
// the end of the file before it can claim the memory it names.
constexpr int kRowsAhead = 1024;

// Makes room for at least need rows (need <= wanted), growing towards wanted; new rows are zero
// and named " ". Out of memory ends the program.
void Grow_Rows(LoadCombinationRow** rows, std::int32_t* count, int need, int wanted) {
  if (need <= *count) return;
  int grown = *count > 0 ? *count : 1;
  while (grown < need) grown *= 2;
  if (grown > wanted) grown = wanted;
  grown = grown < need ? need : grown;
  auto* bigger = static_cast<LoadCombinationRow*>(
      KVX_REALLOC(*rows, static_cast<std::size_t>(grown) * sizeof(LoadCombinationRow)));
  if (!bigger) Abort_Out_Of_Memory();
  for (int i = *count; i < grown; ++i) {
    bigger[i] = LoadCombinationRow{};
    std::strcpy(bigger[i].name, " ");
  }
  *rows = bigger;
  *count = grown;
}

int Rows_At_Once(int count) { return count < kRowsAhead ? count : kRowsAhead; }

}  // namespace

int Write_Load_Tables(std::FILE* stream, DetailsPosition* position) {
  if (!stream || !position) return 1;
  DetailsPosition* p = position;
  const TransverseLoads& t = p->transverse_loads;
  PartWriter write(stream);
  write(" %d\n", kLoadTablesVersion);
  write(" %d\n", p->main_rows ? p->main_count : 0);
  for (int i = 0; p->main_rows && i < p->main_count; ++i) Write_Row(write, &p->main_rows[i]);
  write(" %lf %lf %lf %d %lf %lf %d %lf %d %d %lf\n", t.F_z_Ed, t.H_Ed_sls, t.a_R,
        t.bottom_flange, t.s_s, t.e_y, p->unstiffened_axis, t.n_y, t.wheel_position,
        t.flange_reinforced, t.x_e);
  write(" %d %d\n", p->ultimate_rows ? p->ultimate_count : 0, 0);
  for (int i = 0; p->ultimate_rows && i < p->ultimate_count; ++i)
    Write_Row(write, &p->ultimate_rows[i]);
  write(" %lf %lf\n", t.F_z_Ed_uls, t.H_Ed_uls);
  return write.result();
}

int Read_Load_Tables(std::FILE* stream, DetailsPosition* position) {
  if (!stream || !position) return 1;
  DetailsPosition* p = position;
  int version = 0;
  if (!Read_Int_Field(stream, &version)) return 1;
  if (!Check_Record_Version(version, kLoadTablesVersion, Import_Mode_Flag)) return 1;

  int count = 0;
  if (!Read_Int_Field(stream, &count) || count < 0) return 1;
  Reset_Load_Tables(p, Rows_At_Once(count));
  for (int i = 0; i < count; ++i) {
    Grow_Rows(&p->main_rows, &p->main_count, i + 1, count);
    if (!Read_Row(stream, &p->main_rows[i], version >= 5)) return 1;
  }
  if (!Read_Transverse_Loads(stream, p, version)) return 1;

  if (version >= 7) {
    int ultimate = 0;
    int ignored = 0;
    if (!Read_Int_Field(stream, &ultimate) || ultimate < 0) return 1;
    Reset_Ultimate_Load_List(p, Rows_At_Once(ultimate));
    if (!Read_Int_Field(stream, &ignored)) return 1;
    for (int i = 0; i < ultimate; ++i) {
      Grow_Rows(&p->ultimate_rows, &p->ultimate_count, i + 1, ultimate);
      if (!Read_Row(stream, &p->ultimate_rows[i], true)) return 1;
    }
  } else if (p->load_introduction_kind) {
    // Older files kept one list; load introduction then used it for both limit states.
    Reset_Ultimate_Load_List(p, count);
    for (int i = 0; i < count; ++i) Copy_Load_Row(&p->main_rows[i], &p->ultimate_rows[i]);
  } else {
    Reset_Ultimate_Load_List(p, 0);
  }

  TransverseLoads& t = p->transverse_loads;
  if (version >= 8) {
    if (!Read_Double(stream, &t.F_z_Ed_uls) || !Read_Double(stream, &t.H_Ed_uls)) return 1;
  } else {
    t.F_z_Ed_uls = t.F_z_Ed;
    t.H_Ed_uls = t.H_Ed_sls;
  }
  return 0;
}
