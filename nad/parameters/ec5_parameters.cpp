/*
 * Supplies the default timber record and moves it between memory and a text part whose layout has
 * grown with each version. Writing uses the newest layout. Reading fills the record with defaults,
 * overwrites what the file's version holds, and then derives the choices an older file lacks from
 * the variant. The values carry no labels in the file, so the writer and the reader must keep the
 * same order. After a complete read the record holds the version of the file, and comparing
 * depends on it.
 */
#include "nad/parameters/ec5_parameters.h"

#include "nad/parameters/part_io.h"
#include "nad/parameters/section_search.h"

#include <initializer_list>

using nad_io::PartWriter;
using nad_io::Read_Double;
using nad_io::Read_Int;

namespace {

constexpr const char* kOlderTitle = " EC5 Parameter";

// Indexes into the product factors.
enum { kLvl, kParticleboard, kHardboard, kMediumboard, kMdf, kSoftboard, kConnections,
       kPunchedPlates, kSteelInConnections, kGypsum };

// In the order of the indexes above: 1.2 belongs to LVL, 1.25 to punched plates, 1.3 to the other
// eight.
const double kProductDefaults[10] = {1.2, 1.3, 1.3, 1.3, 1.3, 1.3, 1.3, 1.25, 1.3, 1.3};
// One row per load duration, one column per service class; the file holds the table the other way
// round.
const double kKmodDefaults[5][3] = {
    {0.6, 0.6, 0.5}, {0.7, 0.7, 0.55}, {0.8, 0.8, 0.65}, {0.9, 0.9, 0.7}, {1.1, 1.1, 0.9}};
const double kKdefDefaults[3] = {0.6, 0.8, 2.0};
const double kDeflectionDefaults[6] = {300, 150, 200, 100, 300, 150};
// In memory each limit is followed by its cantilever value, so the defaults pair up as 300/150,
// 200/100 and 300/150.
enum { kWInst, kWInstCantilever, kWFin, kWFinCantilever, kWNet, kWNetCantilever };

// Reads the values of the part that a file of version v holds, from the NA.1 choice on; false at
// the first value that does not convert.
bool Read_By_Version(std::FILE* s, EC5Parameters* r, int v) {
  int dropped_int;
  double dropped;
  double* const g = r->gamma_M_products;
  // The int and the three doubles after the NA.1 choice are the old form of the k_cr values. They
  // are read only to move the stream on; version 8 brings the values that count.
  if (v >= 1 && (!Read_Int(s, &r->na1_table) || !Read_Int(s, &dropped_int) ||
                 !Read_Double(s, &dropped) || !Read_Double(s, &dropped) ||
                 !Read_Double(s, &dropped)))
    return false;
  if (v >= 2 && !Read_Int(s, &r->na11)) return false;
  if (v >= 3) {
    // The factors of solid and glued laminated timber stand here too, but are taken from the
    // version 7 block.
    if (!Read_Double(s, &dropped) || !Read_Double(s, &dropped)) return false;
    for (int i : {kLvl, kParticleboard, kHardboard, kMediumboard, kMdf, kSoftboard, kConnections,
                  kPunchedPlates})
      if (!Read_Double(s, &g[i])) return false;
    // The accidental factor sits between punched plates and steel in connections, and is dropped
    // here for the same reason.
    if (!Read_Double(s, &dropped) || !Read_Double(s, &g[kSteelInConnections]) ||
        !Read_Double(s, &g[kGypsum]) || !Read_Int(s, &r->na4_table))
      return false;
  }
  if (v >= 4 && !Read_Int(s, &r->na15_table)) return false;
  if (v >= 5 && !Read_Int(s, &r->threaded_rods)) return false;
  if (v >= 6 && (!Read_Int(s, &r->ltb_national) || !Read_Int(s, &r->connection_simplified)))
    return false;
  if (v >= 7) {
    if (!Read_Int(s, &r->k_mod_table) || !Read_Double(s, &r->gamma_M_solid) ||
        !Read_Double(s, &r->gamma_M_glulam) || !Read_Double(s, &r->gamma_M_accidental))
      return false;
    // The file has one line per service class with five durations. With the defaults the first
    // line is 0.6 0.7 0.8 0.9 1.1, which fills column 0 of the table.
    for (int service = 0; service < 3; ++service)
      for (int duration = 0; duration < 5; ++duration)
        if (!Read_Double(s, &r->k_mod[duration][service])) return false;
    for (double& k : r->k_def)
      if (!Read_Double(s, &k)) return false;
    double* const w = r->deflection_limits;
    // The file lists the three plain limits first and then the three cantilever ones, unlike the
    // array: the defaults stand as 300 200 300 150 100 150.
    for (int i : {kWInst, kWFin, kWNet, kWInstCantilever, kWFinCantilever, kWNetCantilever})
      if (!Read_Double(s, &w[i])) return false;
  }
  if (v >= 8 && (!Read_Int(s, &r->k_cr_fixed) || !Read_Double(s, &r->k_cr_solid) ||
                 !Read_Double(s, &r->k_cr_other)))
    return false;
  if (v >= 9 && !Read_Int(s, &r->w_net_characteristic)) return false;
  if (v >= 10 && (!Read_Int(s, &r->further_choice) || !Read_Double(s, &r->gamma_M_fire)))
    return false;
  if (v >= 11 && !Read_Int(s, &r->na21)) return false;
  if (v >= 12 && !Read_Int(s, &r->na20)) return false;
  if (v >= 13 && !Read_Int(s, &r->na8_1_6)) return false;
  if (v >= 14 && !Read_Int(s, &r->na7)) return false;
  if (v >= 15 && (!Read_Double(s, &r->k_shape_factor) || !Read_Double(s, &r->k_shape_maximum)))
    return false;
  if (v >= 16 && !Read_Double(s, &r->nci_6_3_3_factor)) return false;
  if (v >= 17 && !Read_Double(s, &r->gamma_M_clt)) return false;
  return true;
}

// Files older than version 15 lack the later choices of the German annex: they follow the
// variant, and so does k_shape.
void Adjust_Older_File(EC5Parameters* r, int v) {
  if (v >= 15) return;
  if (v <= 10) r->na21 = r->variant;
  if (v <= 11) r->na20 = r->variant;
  if (v <= 12) r->na8_1_6 = r->variant;
  if (v <= 13) r->na7 = r->variant;
  r->k_shape_factor = r->variant ? 0.05 : 0.15;
  r->k_shape_maximum = r->variant ? 1.3 : 2.0;
}

}  // namespace

EC5Parameters* Default_EC5_Parameters(EC5Parameters* r) {
  if (!r) return r;
  *r = EC5Parameters{};
  // The assignment above has zeroed the variant and all choices, so only values other than 0 need
  // setting from here on.
  r->version = kEC5RecordVersion;
  for (int i = 0; i < 10; ++i) r->gamma_M_products[i] = kProductDefaults[i];
  r->further_choice = 1;
  r->gamma_M_solid = 1.3;
  r->gamma_M_glulam = 1.3;
  r->gamma_M_accidental = 1.0;
  r->gamma_M_fire = 1.0;
  for (int d = 0; d < 5; ++d)
    for (int c = 0; c < 3; ++c) r->k_mod[d][c] = kKmodDefaults[d][c];
  for (int c = 0; c < 3; ++c) r->k_def[c] = kKdefDefaults[c];
  for (int i = 0; i < 6; ++i) r->deflection_limits[i] = kDeflectionDefaults[i];
  r->k_cr_fixed = 1;
  r->w_net_characteristic = 1;
  r->k_cr_solid = 0.67;
  r->k_cr_other = 1.0;
  r->k_shape_factor = 0.15;
  r->k_shape_maximum = 2.0;
  r->nci_6_3_3_factor = 1.0;
  r->gamma_M_clt = 1.3;
  return r;
}

int Write_EC5_Parameters(std::FILE* stream, const EC5Parameters* r) {
  if (!stream || !r) return 0;
  const double* g = r->gamma_M_products;
  const double* w = r->deflection_limits;
  PartWriter p(stream);
  // The current version is written, not the one in the record, since the lines below always follow
  // the newest layout.
  p.Put(" %d\n", kEC5RecordVersion);
  p.Put(" %d\n", r->variant);
  p.Put(" %d\n", r->na1_table);
  // The old k_cr form has the flag inverted (1 when the German list applies) and the solid value
  // twice; the reader above skips all four.
  p.Put(" %d %lf %lf %lf\n", r->k_cr_fixed == 0 ? 1 : 0, r->k_cr_solid, r->k_cr_solid,
        r->k_cr_other);
  p.Put(" %d\n", r->na11);
  p.Put(" %lf %lf %lf %lf %lf %lf\n", r->gamma_M_solid, r->gamma_M_glulam, g[kLvl],
        g[kParticleboard], g[kHardboard], g[kMediumboard]);
  p.Put(" %lf %lf %lf %lf %lf\n", g[kMdf], g[kSoftboard], g[kConnections], g[kPunchedPlates],
        r->gamma_M_accidental);
  p.Put(" %lf %lf\n", g[kSteelInConnections], g[kGypsum]);
  p.Put(" %d\n", r->na4_table);
  p.Put(" %d\n", r->na15_table);
  p.Put(" %d\n", r->threaded_rods);
  p.Put(" %d %d\n", r->ltb_national, r->connection_simplified);
  // This copy of the three factors is the one read back, so two decimals are what survives a round
  // trip.
  p.Put(" %d %.2f %.2f %.2f\n", r->k_mod_table, r->gamma_M_solid, r->gamma_M_glulam,
        r->gamma_M_accidental);
  for (int service = 0; service < 3; ++service)
    p.Put(" %.2f %.2f %.2f %.2f %.2f\n", r->k_mod[0][service], r->k_mod[1][service],
          r->k_mod[2][service], r->k_mod[3][service], r->k_mod[4][service]);
  p.Put(" %.2f %.2f %.2f\n", r->k_def[0], r->k_def[1], r->k_def[2]);
  // No line end until the fire factor: the values of versions 7 to 10 share this line. The limits
  // are written as whole numbers.
  p.Put(" %.0f %.0f %.0f", w[kWInst], w[kWFin], w[kWNet]);
  p.Put(" %.0f %.0f %.0f", w[kWInstCantilever], w[kWFinCantilever], w[kWNetCantilever]);
  p.Put(" %d %.2f %.2f", r->k_cr_fixed, r->k_cr_solid, r->k_cr_other);
  p.Put(" %d", r->w_net_characteristic);
  p.Put(" %d %.2f\n", r->further_choice, r->gamma_M_fire);
  for (int choice : {r->na21, r->na20, r->na8_1_6, r->na7}) p.Put(" %d  \n", choice);
  p.Put(" %f %f %f\n", r->k_shape_factor, r->k_shape_maximum, r->nci_6_3_3_factor);
  p.Put(" %lf \n", r->gamma_M_clt);
  return p.result();
}

int Read_EC5_Parameters(std::FILE* stream, EC5Parameters* r, int status) {
  if (!r) return 0;
  // With no stream the version becomes 0 and the other fields stay as they were.
  r->version = 0;
  if (!stream) return 0;
  Default_EC5_Parameters(r);
  // When the section is not found, the record keeps the full defaults, with variant 0 and the
  // current version.
  if (status == 0 && Find_Section_Line(stream, kOlderTitle, kSetStopKeyword, nullptr) != 1)
    return 0;

  int v;
  if (!Read_Int(stream, &v)) return 1;
  r->version = v;
  if (!Read_Int(stream, &r->variant)) return 1;
  // A version 0 part has a single number after the variant, which is not kept; all later choices
  // then follow the variant.
  if (v == 0) {
    double dropped;
    if (!Read_Double(stream, &dropped)) return 1;
  } else if (!Read_By_Version(stream, r, v)) {
    return 1;
  }
  Adjust_Older_File(r, v);
  return 0;
}

void Set_EC5_Variant(EC5Parameters* record, int variant) {
  // Changes the variant alone; choices and factors already in the record do not follow it.
  if (record) record->variant = variant;
}

int Compare_EC5_Parameters(const EC5Parameters* a, const EC5Parameters* b) {
  // Two null records also count as different.
  if (!a || !b) return 1;
  if (a->version <= 9 || b->version <= 9) return 0;
  const int ia[] = {a->variant, a->na1_table, a->na11, a->na4_table, a->na15_table,
                    a->threaded_rods, a->ltb_national, a->connection_simplified, a->k_mod_table,
                    a->k_cr_fixed, a->w_net_characteristic, a->na20, a->na21, a->na8_1_6, a->na7};
  const int ib[] = {b->variant, b->na1_table, b->na11, b->na4_table, b->na15_table,
                    b->threaded_rods, b->ltb_national, b->connection_simplified, b->k_mod_table,
                    b->k_cr_fixed, b->w_net_characteristic, b->na20, b->na21, b->na8_1_6, b->na7};
  for (unsigned i = 0; i < sizeof ia / sizeof ia[0]; ++i)
    if (ia[i] != ib[i]) return 1;
  const double da[] = {a->gamma_M_solid, a->gamma_M_glulam, a->gamma_M_accidental, a->k_cr_solid,
                       a->k_cr_other, a->k_shape_factor, a->k_shape_maximum,
                       a->nci_6_3_3_factor, a->gamma_M_clt};
  const double db[] = {b->gamma_M_solid, b->gamma_M_glulam, b->gamma_M_accidental, b->k_cr_solid,
                       b->k_cr_other, b->k_shape_factor, b->k_shape_maximum,
                       b->nci_6_3_3_factor, b->gamma_M_clt};
  for (unsigned i = 0; i < sizeof da / sizeof da[0]; ++i)
    if (da[i] != db[i]) return 1;
  for (int i = 0; i < 10; ++i)
    if (a->gamma_M_products[i] != b->gamma_M_products[i]) return 1;
  for (int d = 0; d < 5; ++d)
    for (int c = 0; c < 3; ++c)
      if (a->k_mod[d][c] != b->k_mod[d][c]) return 1;
  for (int c = 0; c < 3; ++c)
    if (a->k_def[c] != b->k_def[c]) return 1;
  for (int i = 0; i < 6; ++i)
    if (a->deflection_limits[i] != b->deflection_limits[i]) return 1;
  return 0;
}

void Copy_EC5_Parameters(EC5Parameters* destination, const EC5Parameters* source) {
  if (!destination || !source) return;
  // The whole record is assigned and the version put back, so a new field is copied without a
  // change here.
  const int version = destination->version;
  *destination = *source;
  destination->version = version;
}

int Check_EC5_Parameters(const EC5Parameters*) { return 0; }
