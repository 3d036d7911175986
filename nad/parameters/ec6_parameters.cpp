/*
 * Fills, writes, reads and compares the masonry factors, which have a single file layout. The
 * version exists only in the file and is not kept in the record. Reading either replaces the whole
 * record or falls back to the recommended factors.
 */
#include "nad/parameters/ec6_parameters.h"

#include "base/envlib/console_output.h"
#include "nad/parameters/part_io.h"

using nad_io::PartWriter;
using nad_io::Read_Double;
using nad_io::Read_Int;
using nad_io::Same_Value;

void Default_EC6_Parameters(EC6Parameters* r) {
  if (!r) return;
  r->variant = 0;
  r->gamma_M_persistent = 1.5;
  r->gamma_M_accidental = 1.5;
  r->gamma_M_earthquake = 1.5;
  r->gamma_M_serviceability = 1.0;
}

EC6Parameters* Set_EC6_German_Values(EC6Parameters* r) {
  if (!r) return r;
  r->variant = 1;
  r->gamma_M_persistent = 1.5;
  r->gamma_M_accidental = 1.3;
  r->gamma_M_earthquake = 1.2;
  r->gamma_M_serviceability = 1.0;
  return r;
}

void Set_EC6_Variant(EC6Parameters* record, int variant) {
  // The factors stay: variant 1 set on the defaults still has 1.5 for accidental situations, not
  // the German 1.3.
  if (record) record->variant = variant;
}

int Write_EC6_Parameters(std::FILE* stream, const EC6Parameters* r) {
  if (!stream || !r) return 0;
  PartWriter w(stream);
  w.Put(" %d\n", kEC6RecordVersion);
  w.Put(" %d\n", r->variant);
  w.Put(" %lf %lf %lf %lf\n", r->gamma_M_persistent, r->gamma_M_accidental, r->gamma_M_earthquake,
        r->gamma_M_serviceability);
  return w.result();
}

int Read_EC6_Parameters(std::FILE* stream, EC6Parameters* r) {
  if (!stream || !r) return 0;
  int version = 0;
  int variant = 0;
  // Values go into a local record first, so a failure halfway cannot leave a mix of old and new
  // factors.
  EC6Parameters read{};
  // The variant is read before the version is tested, so it is known even for a version of 0. If
  // the version itself does not convert, the variant stays 0.
  const bool complete = Read_Int(stream, &version) && Read_Int(stream, &variant) &&
                        version > 0 && Read_Double(stream, &read.gamma_M_persistent) &&
                        Read_Double(stream, &read.gamma_M_accidental) &&
                        Read_Double(stream, &read.gamma_M_earthquake) &&
                        Read_Double(stream, &read.gamma_M_serviceability);
  if (!complete) {
    Default_EC6_Parameters(r);
    // Must follow the default routine, which resets the variant to 0.
    r->variant = variant;
    Console_Printf(" EC6: Teilsicherheitsbeiwerte nicht lesbar, Standardwerte gesetzt\n");
    return 1;
  }
  read.variant = variant;
  *r = read;
  return 0;
}

int Test_EC6_Equal(const EC6Parameters* a, const EC6Parameters* b) {
  // The result is 1 for equal, the reverse of the EC5 comparison.
  if (!a || !b || a->variant != b->variant) return 0;
  return Same_Value(a->gamma_M_persistent, b->gamma_M_persistent) &&
                 Same_Value(a->gamma_M_accidental, b->gamma_M_accidental) &&
                 Same_Value(a->gamma_M_earthquake, b->gamma_M_earthquake) &&
                 Same_Value(a->gamma_M_serviceability, b->gamma_M_serviceability)
             ? 1
             : 0;
}

void Copy_EC6_Parameters(EC6Parameters* destination, const EC6Parameters* source) {
  if (destination && source) *destination = *source;
}
