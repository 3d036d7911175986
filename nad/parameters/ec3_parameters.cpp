/*
 * Holds the EN 1993 part as two blocks, for EN 1993-1-1 and EN 1993-1-8, each with its own
 * version, defaults, reader, writer, comparison and copy; the routines for the whole part call
 * those of both blocks. The writer puts a title line before each block, and the reader looks for
 * these titles, with two older layouts handled besides. Each block reader starts from the defaults
 * and takes more values the higher the stored version is. Block version 0 marks a block that was
 * not read, which the block comparisons pass over as equal.
 */
#include "nad/parameters/ec3_parameters.h"

#include "base/envlib/bounded_int.h"
#include "nad/parameters/part_io.h"
#include "nad/parameters/section_search.h"

using nad_io::PartWriter;
using nad_io::Read_Double;
using nad_io::Read_Int;
using nad_io::Same_Value;

namespace {

// The writer puts out the first two with their leading blank and the reader searches for the same
// texts, so a changed title no longer matches the one in existing files.
constexpr const char* kTitleEc3_1 = " EC3-1 Parameter";
constexpr const char* kTitleEc3_8 = " EC3-8 Parameter";
constexpr const char* kTitleLayoutA = " EC3 Parameter";

const double kE0ElasticDefault[5] = {350, 300, 250, 200, 150};
const double kE0PlasticDefault[5] = {300, 250, 200, 150, 100};
// Serves both the elastic and the plastic array, while the defaults have a row for each.
const double kE0Variant[5] = {600, 550, 350, 250, 150};

// The six partial factors of EN 1993-1-8, fields 2-7, in the order of the file.
double* Ec3_8_Factor(EC3_8Parameters* r, int i) {
  // The index runs from 0 to 5 and is not checked; 3 gives gamma_M6_ser. The readers go through
  // this list, but Write_EC3_8_Parameters names the factors itself, so both orders must change
  // together.
  double* const factors[6] = {&r->gamma_M3, &r->gamma_M4,     &r->gamma_M5,
                              &r->gamma_M6_ser, &r->gamma_M7, &r->gamma_M3_ser};
  return factors[i];
}

// The variant is not written. Each block writer makes its own PartWriter, so a failure inside a
// block does not show in w and has to be passed on through the block's result.
int Write_Part(std::FILE* stream, const EC3Parameters* record) {
  PartWriter w(stream);
  w.Put("%s\n", kTitleEc3_1);
  if (w.failed()) return w.result();
  const int r1 = Write_EC3_1_Parameters(stream, &record->part1);
  if (r1 < 0) return r1;
  w.Put("%s\n", kTitleEc3_8);
  if (w.failed()) return w.result();
  return Write_EC3_8_Parameters(stream, &record->part8);
}

}  // namespace

// EN 1993-1-1 ------------------------------------------------------------------------------

void Default_EC3_1_Parameters(EC3_1Parameters* r) {
  if (!r) return;
  r->version = kEC3RecordVersion;
  r->gamma_M0 = 1.0;
  r->gamma_M1 = 1.0;
  r->gamma_M2 = 1.25;
  r->gamma_M0_accidental = 1.0;
  r->gamma_M1_accidental = 1.0;
  r->gamma_M2_accidental = 1.25;
  r->modify_chi_LT = 0;
  r->gamma_M_fi = 1.0;
  r->lambda_LT0 = 0.4;
  r->beta = 0.75;
  r->f_given = 0;
  r->f = 1.0;
  r->k_c_from_table = 1;
  r->k_c = 1.0;
  for (int i = 0; i < 5; ++i) {
    r->e0_elastic[i] = kE0ElasticDefault[i];
    r->e0_plastic[i] = kE0PlasticDefault[i];
  }
}

// Going back to the defaults first means that a factor not named here loses any earlier change:
// gamma_M2 is 1.25 again, while gamma_M2_accidental goes from 1.25 to 1.15.
void Set_EC3_1_Variant_Values(EC3_1Parameters* r) {
  if (!r) return;
  Default_EC3_1_Parameters(r);
  r->gamma_M1 = 1.1;
  r->gamma_M2_accidental = 1.15;
  r->modify_chi_LT = 1;
  for (int i = 0; i < 5; ++i) {
    r->e0_elastic[i] = kE0Variant[i];
    r->e0_plastic[i] = kE0Variant[i];
  }
}

int Write_EC3_1_Parameters(std::FILE* stream, const EC3_1Parameters* r) {
  if (!stream || !r) return 0;
  PartWriter w(stream);
  w.Put(" %d", kEC3RecordVersion);
  w.Put(" %lf %lf %lf", r->gamma_M0, r->gamma_M1, r->gamma_M2);
  w.Put(" %lf %lf %lf", r->gamma_M0_accidental, r->gamma_M1_accidental, r->gamma_M2_accidental);
  w.Put(" %d %lf\n", r->modify_chi_LT, r->gamma_M_fi);
  w.Put(" %lf %lf %d %lf %d %lf\n", r->lambda_LT0, r->beta, r->f_given, r->f, r->k_c_from_table,
        r->k_c);
  for (double v : r->e0_elastic) w.Put(" %lf", v);
  for (double v : r->e0_plastic) w.Put(" %lf", v);
  w.Put("\n");
  return w.result();
}

int Read_EC3_1_Parameters(std::FILE* stream, EC3_1Parameters* r) {
  if (!stream || !r) return 1;
  Default_EC3_1_Parameters(r);
  // Stands until a version has been read, so a block without one compares as equal. The version
  // read is then kept even when a later value fails, unlike in Read_EC3_8_Parameters.
  r->version = 0;
  int v;
  if (!Read_Int(stream, &v)) return 1;
  r->version = v;
  if (!Read_Double(stream, &r->gamma_M0) || !Read_Double(stream, &r->gamma_M1) ||
      !Read_Double(stream, &r->gamma_M2))
    return 1;
  // Each step takes what its version added. A version 2 block gives the accidental factors and
  // modify_chi_LT; gamma_M_fi then stays at 1.0, and the fields after it keep their defaults too.
  if (v > 0 && (!Read_Double(stream, &r->gamma_M0_accidental) ||
                !Read_Double(stream, &r->gamma_M1_accidental) ||
                !Read_Double(stream, &r->gamma_M2_accidental)))
    return 1;
  if (v > 1 && !Read_Int(stream, &r->modify_chi_LT)) return 1;
  if (v > 2 && !Read_Double(stream, &r->gamma_M_fi)) return 1;
  if (v > 3) {
    // The six values of the lateral-torsional buckling choices count only all together.
    if (!Read_Fields(stream, &r->lambda_LT0, &r->beta, &r->f_given, &r->f, &r->k_c_from_table,
                     &r->k_c))
      return 1;
  }
  // A block that breaks off within these ten values still gives 0.
  if (v > 4) {
    for (double& e : r->e0_elastic) Read_Double(stream, &e);
    for (double& e : r->e0_plastic) Read_Double(stream, &e);
  }
  return 0;
}

int Compare_EC3_1_Parameters(const EC3_1Parameters* a, const EC3_1Parameters* b) {
  if (!a || !b) return 1;
  // modify_chi_LT is stored from version 2 on, so an older block has no choice of its own to
  // compare and counts as equal.
  if (a->version < 2 || b->version < 2) return 0;
  // The two lists are compared by index, so both must name the same fields in the same order.
  const double da[] = {a->gamma_M0, a->gamma_M1, a->gamma_M2, a->gamma_M0_accidental,
                       a->gamma_M1_accidental, a->gamma_M2_accidental, a->gamma_M_fi,
                       a->lambda_LT0, a->beta, a->f, a->k_c};
  const double db[] = {b->gamma_M0, b->gamma_M1, b->gamma_M2, b->gamma_M0_accidental,
                       b->gamma_M1_accidental, b->gamma_M2_accidental, b->gamma_M_fi,
                       b->lambda_LT0, b->beta, b->f, b->k_c};
  for (unsigned i = 0; i < sizeof da / sizeof da[0]; ++i)
    if (!Same_Value(da[i], db[i])) return 1;
  if (a->modify_chi_LT != b->modify_chi_LT || a->f_given != b->f_given ||
      a->k_c_from_table != b->k_c_from_table)
    return 1;
  for (int i = 0; i < 5; ++i)
    if (!Same_Value(a->e0_elastic[i], b->e0_elastic[i]) ||
        !Same_Value(a->e0_plastic[i], b->e0_plastic[i]))
      return 1;
  return 0;
}

void Copy_EC3_1_Parameters(EC3_1Parameters* destination, const EC3_1Parameters* source) {
  if (!destination || !source) return;
  // The version tells how the destination itself came about, so it outlasts the copy and must have
  // been set before.
  const int version = destination->version;
  *destination = *source;
  destination->version = version;
}

int Check_EC3_1_Parameters(const EC3_1Parameters*) { return 0; }

// EN 1993-1-8 ------------------------------------------------------------------------------

void Default_EC3_8_Parameters(EC3_8Parameters* r) {
  if (!r) return;
  r->version = kEC3RecordVersion;
  r->gamma_M3 = 1.25;
  r->gamma_M4 = 1.0;
  r->gamma_M5 = 1.0;
  r->gamma_M6_ser = 1.0;
  r->gamma_M7 = 1.1;
  r->gamma_M3_ser = 1.1;
  r->shear_lag_note = 3;
  r->eta = 1.2;
  r->gamma_Mf_low_tolerant = 1.0;
  r->gamma_Mf_low_safe_life = 1.15;
  r->gamma_Mf_high_tolerant = 1.15;
  r->gamma_Mf_high_safe_life = 1.35;
  r->gamma_M_ser = 1.0;
  r->gamma_Mu = 1.1;
}

// The variant has no values of its own for this block.
void Set_EC3_8_Variant_Values(EC3_8Parameters* r) { Default_EC3_8_Parameters(r); }

int Write_EC3_8_Parameters(std::FILE* stream, const EC3_8Parameters* r) {
  if (!stream || !r) return 0;
  PartWriter w(stream);
  w.Put(" %d", kEC3RecordVersion);
  w.Put(" %lf %lf %lf %lf %lf %lf\n", r->gamma_M3, r->gamma_M4, r->gamma_M5, r->gamma_M6_ser,
        r->gamma_M7, r->gamma_M3_ser);
  w.Put(" %d %lf\n", r->shear_lag_note, r->eta);
  w.Put(" %lf %lf %lf %lf\n", r->gamma_Mf_low_tolerant, r->gamma_Mf_low_safe_life,
        r->gamma_Mf_high_tolerant, r->gamma_Mf_high_safe_life);
  w.Put(" %lf %lf\n", r->gamma_M_ser, r->gamma_Mu);
  return w.result();
}

int Read_EC3_8_Parameters(std::FILE* stream, EC3_8Parameters* r) {
  if (!stream || !r) return 1;
  Default_EC3_8_Parameters(r);
  // Stays 0 until the last value has been read. After a failure the block therefore counts as not
  // read, although some fields may already hold values from the file.
  r->version = 0;
  int v;
  if (!Read_Int(stream, &v)) return 1;
  for (int i = 0; i < 6; ++i)
    if (!Read_Double(stream, Ec3_8_Factor(r, i))) return 1;
  if (v > 1) {
    if (!Read_Fields(stream, &r->shear_lag_note, &r->eta)) return 1;
  }
  // A version 3 block ends after these four; gamma_M_ser then keeps 1.0 and gamma_Mu 1.1.
  if (v > 2 && (!Read_Double(stream, &r->gamma_Mf_low_tolerant) ||
                !Read_Double(stream, &r->gamma_Mf_low_safe_life) ||
                !Read_Double(stream, &r->gamma_Mf_high_tolerant) ||
                !Read_Double(stream, &r->gamma_Mf_high_safe_life)))
    return 1;
  if (v > 3 && !Read_Double(stream, &r->gamma_M_ser)) return 1;
  if (v > 4 && !Read_Double(stream, &r->gamma_Mu)) return 1;
  r->version = v;
  return 0;
}

int Compare_EC3_8_Parameters(const EC3_8Parameters* a, const EC3_8Parameters* b) {
  if (!a || !b) return 1;
  // A version 1 block is compared here, with the defaults standing in for the values it did not
  // store.
  if (a->version <= 0 || b->version <= 0) return 0;
  if (a->shear_lag_note != b->shear_lag_note) return 1;
  const double da[] = {a->gamma_M3, a->gamma_M4, a->gamma_M5, a->gamma_M6_ser, a->gamma_M7,
                       a->gamma_M3_ser, a->eta, a->gamma_Mf_low_tolerant,
                       a->gamma_Mf_low_safe_life, a->gamma_Mf_high_tolerant,
                       a->gamma_Mf_high_safe_life, a->gamma_M_ser, a->gamma_Mu};
  const double db[] = {b->gamma_M3, b->gamma_M4, b->gamma_M5, b->gamma_M6_ser, b->gamma_M7,
                       b->gamma_M3_ser, b->eta, b->gamma_Mf_low_tolerant,
                       b->gamma_Mf_low_safe_life, b->gamma_Mf_high_tolerant,
                       b->gamma_Mf_high_safe_life, b->gamma_M_ser, b->gamma_Mu};
  for (unsigned i = 0; i < sizeof da / sizeof da[0]; ++i)
    if (!Same_Value(da[i], db[i])) return 1;
  return 0;
}

void Copy_EC3_8_Parameters(EC3_8Parameters* destination, const EC3_8Parameters* source) {
  if (!destination || !source) return;
  const int version = destination->version;
  *destination = *source;
  destination->version = version;
}

int Check_EC3_8_Parameters(const EC3_8Parameters*) { return 0; }

// The EN 1993 part ------------------------------------------------------------------------

void Default_EC3_Parameters(EC3Parameters* record) {
  if (!record) return;
  record->variant = 0;
  Default_EC3_1_Parameters(&record->part1);
  Default_EC3_8_Parameters(&record->part8);
}

void Set_EC3_Variant_Values(EC3Parameters* record) {
  if (!record) return;
  record->variant = 1;
  Set_EC3_1_Variant_Values(&record->part1);
  Set_EC3_8_Variant_Values(&record->part8);
}

// Changes the mark alone, whereas Set_EC3_Variant_Values also resets both blocks to the values
// that go with variant 1.
void Set_EC3_Variant(EC3Parameters* record, int variant) {
  if (record) record->variant = variant;
}

int Write_EC3_Parameters(std::FILE* stream, const EC3Parameters* record) {
  if (!stream || !record) return 0;
  return Write_Part(stream, record);
}

int Read_EC3_Parameters(std::FILE* stream, EC3Parameters* record, int status) {
  if (!stream || !record) return status;
  Default_EC3_Parameters(record);
  // The defaults bring the current version with them. Taking it back to 0 keeps a block whose
  // title is not found from passing for one that was read.
  record->part1.version = 0;
  record->part8.version = 0;

  // With any other status the older titles are not searched for, and the variant stays 0.
  if (status == 0) {
    const int layout_a = Find_Section_Line(stream, kTitleLayoutA, kSetStopKeyword, nullptr);
    if (layout_a == 1) {
      // Only the variant follows this title directly; the two blocks have their own titles, so
      // control goes on to the searches below.
      if (!Read_Int_Field(stream, &record->variant)) return 0;
    } else {
      // The oldest layout: the variant, an EN 1993-1-1 block and the six EN 1993-1-8 factors.
      const int found = Find_Section_Line(stream, kTitleEc3_8, kSetStopKeyword, nullptr);
      if (found != 1) return found;
      if (!Read_Int_Field(stream, &record->variant)) return 0;
      // This layout holds no version for the six factors, so part8.version stays 0 and the
      // comparison passes over them. The result is 1 after six conversions, else the 0 or EOF of
      // the fscanf that failed.
      int n = 1;
      if (Read_EC3_1_Parameters(stream, &record->part1) != 0) return 1;
      for (int i = 0; i < 6; ++i) {
        n = std::fscanf(stream, "%lf", Ec3_8_Factor(&record->part8, i));
        if (n != 1) break;
      }
      return n;
    }
  }

  int found = Find_Section_Line(stream, kTitleEc3_1, kSetStopKeyword, nullptr);
  // A search result other than 1 goes to the caller unchanged, and both blocks then keep their
  // defaults with version 0.
  if (found != 1) return found;
  if (Read_EC3_1_Parameters(stream, &record->part1) != 0) return 1;
  found = Find_Section_Line(stream, kTitleEc3_8, kSetStopKeyword, nullptr);
  if (found != 1) return found;
  return Read_EC3_8_Parameters(stream, &record->part8);
}

int Compare_EC3_Parameters(const EC3Parameters* a, const EC3Parameters* b) {
  if (!a || !b) return 1;
  // Tested before the blocks, so different variants count even when a low block version would make
  // the blocks equal.
  if (a->variant != b->variant) return 1;
  if (Compare_EC3_1_Parameters(&a->part1, &b->part1)) return 1;
  return Compare_EC3_8_Parameters(&a->part8, &b->part8);
}

// The destination keeps its own variant, so the two records can still differ in
// Compare_EC3_Parameters after a copy.
void Copy_EC3_Parameters(EC3Parameters* destination, const EC3Parameters* source) {
  if (!destination || !source) return;
  Copy_EC3_1_Parameters(&destination->part1, &source->part1);
  Copy_EC3_8_Parameters(&destination->part8, &source->part8);
}

// Like the two block checks, this tests no range and gives 0 for every record.
int Check_EC3_Parameters(const EC3Parameters*) { return 0; }
