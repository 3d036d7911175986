/*
 * Fills, writes, reads, compares and copies the record of EN 1999 factors. Writing uses the
 * version 5 layout whatever version the record holds, while reading goes by the version number in
 * front of the values and so takes the older layouts too. The defaults are set before reading, so
 * a value that a part does not hold keeps its default; γ_M1 is the exception and follows γ_M0.
 */
#include "nad/parameters/ec9_parameters.h"

#include "nad/parameters/part_io.h"

#include <initializer_list>

using nad_io::PartWriter;
using nad_io::Read_Double;
using nad_io::Read_Int;
using nad_io::Same_Value;

namespace {

// Reads the values a part of version v holds; false at the first one that does not convert.
bool Read_By_Version(std::FILE* s, EC9Parameters* r, int v) {
  if (!Read_Double(s, &r->gamma_M0)) return false;
  // Version 4 keeps γ_M1 behind γ_M0, version 5 at the end; older parts have none.
  if (v == 4) {
    if (!Read_Double(s, &r->gamma_M1)) return false;
  } else {
    // Version 5 passes here too and replaces the value at the end, so a part cut short after γ_M0
    // keeps γ_M1 = γ_M0. A version 2 part with γ_M0 = 1.05 gives γ_M1 = 1.05, not the default 1.1.
    r->gamma_M1 = r->gamma_M0;
  }
  if (!Read_Double(s, &r->gamma_M2) || !Read_Double(s, &r->gamma_Mp)) return false;
  if (v == 1) return true;
  for (double* value : {&r->gamma_Mw, &r->gamma_Ms_ser, &r->gamma_Ms_ult, &r->gamma_Ma,
                        &r->gamma_Mp_ser})
    if (!Read_Double(s, value)) return false;
  if (v == 2) return true;
  if (!Read_Double(s, &r->C)) return false;
  // Version 3 ends with C, version 4 has read its γ_M1 above, and a number above 5 is read like
  // version 5.
  return v < 5 || Read_Double(s, &r->gamma_M1);
}

}  // namespace

void Default_EC9_Parameters(EC9Parameters* r) {
  if (!r) return;
  r->variant = 0;
  r->version = kEC9RecordVersion;
  r->gamma_M0 = 1.1;
  r->gamma_M1 = 1.1;
  r->gamma_M2 = 1.25;
  r->gamma_Mp = 1.25;
  r->gamma_Mw = 1.25;
  r->gamma_Ms_ser = 1.1;
  r->gamma_Ms_ult = 1.25;
  r->gamma_Ma = 3.0;
  r->gamma_Mp_ser = 1.0;
  r->C = 1.2;
}

EC9Parameters* Set_EC9_German_Values(EC9Parameters* r) {
  if (!r) return r;
  Default_EC9_Parameters(r);
  r->variant = 1;
  return r;
}

void Set_EC9_Variant(EC9Parameters* record, int variant) {
  if (record) record->variant = variant;
}

int Write_EC9_Parameters(std::FILE* stream, const EC9Parameters* r) {
  if (!stream || !r) return 0;
  PartWriter w(stream);
  w.Put(" %d\n", kEC9RecordVersion);
  w.Put(" %d\n", r->variant);
  w.Put(" %lf %lf", r->gamma_M0, r->gamma_M2);
  for (double v : {r->gamma_Mp, r->gamma_Mw, r->gamma_Ms_ser, r->gamma_Ms_ult, r->gamma_Ma,
                   r->gamma_Mp_ser, r->C})
    w.Put(" %lf", v);
  // γ_M1 goes last because Read_By_Version expects it there for version 5.
  w.Put(" %lf\n", r->gamma_M1);
  return w.result();
}

int Read_EC9_Parameters(std::FILE* stream, EC9Parameters* r) {
  if (!stream || !r) return 0;
  Default_EC9_Parameters(r);
  int v;
  int variant;
  if (!Read_Int(stream, &v) || !Read_Int(stream, &variant)) return 1;
  r->variant = variant;
  r->version = v;
  // Counts as a complete read: the defaults stay, under the version and variant just read.
  if (v <= 0) return 0;
  return Read_By_Version(stream, r, v) ? 0 : 1;
}

int Test_EC9_Equal(const EC9Parameters* a, const EC9Parameters* b) {
  if (!a || !b || a->variant != b->variant) return 0;
  const double da[] = {a->gamma_M0, a->gamma_M1, a->gamma_M2, a->gamma_Mp, a->gamma_Mw,
                       a->gamma_Ms_ser, a->gamma_Ms_ult, a->gamma_Ma, a->gamma_Mp_ser, a->C};
  const double db[] = {b->gamma_M0, b->gamma_M1, b->gamma_M2, b->gamma_Mp, b->gamma_Mw,
                       b->gamma_Ms_ser, b->gamma_Ms_ult, b->gamma_Ma, b->gamma_Mp_ser, b->C};
  // 10 is the length of both arrays, which must list the fields in the same order.
  for (int i = 0; i < 10; ++i)
    if (!Same_Value(da[i], db[i])) return 0;
  return 1;
}

void Copy_EC9_Parameters(EC9Parameters* destination, const EC9Parameters* source) {
  if (!destination || !source) return;
  const int version = destination->version;
  *destination = *source;
  destination->version = version;
}
