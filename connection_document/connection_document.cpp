/*
 * Sets up, stores and reads back the connection document that holds up to four connection checks.
 * Clearing is the base of the other paths: the sample connection and the reader both start from it
 * and then overwrite fields. Writer and reader must go through the sub-records in the same order,
 * because the stored form is a plain sequence without names. Each returns 1 at the first failure,
 * so a failed read leaves a record that is only partly filled.
 */
#include "connection_document/connection_document.h"

#include "base/envlib/allocation.h"
#include "base/envlib/bounded_int.h"
#include "base/envlib/stored_record.h"
#include "base/envlib/versions.h"
#include "connection_document/bolt_spacing.h"
#include "connections/weld.h"
#include "connections/weld_texts.h"

namespace {

// The switch line of the stored form after the edition number, in its stored order.
std::int32_t* Switch_At(ConnectionDocument* d, int i) {
  // This order is that of the stored line, not of the struct, and has to match the writer's
  // argument list. The index must lie in 0 to 6; nothing here checks it.
  std::int32_t* switches[7] = {&d->bolted_active, &d->weld_active, &d->tstub_tension_active,
                               &d->tstub_compression_active, &d->extra_switch, &d->with_loads,
                               &d->common_material};
  return switches[i];
}

}  // namespace

void Init_Connection_Document(ConnectionDocument* d) {
  if (!d) return;
  d->nad_edition = 0;
  Clear_Safety_Factors(&d->safety_factors);
  // Set after the clearing, which would otherwise come last. While this mark is set, printing
  // applies the annex factors again.
  d->safety_factors.standard = 1;
  Apply_NAD_Safety_Factors(&d->safety_factors);
  d->common_material = 0;
  Default_Material(&d->steel);
  d->extra_switch = 0;
  d->with_loads = 0;
  d->bolted_active = 1;
  Init_Bolted_Connection(&d->bolted);
  d->weld_active = 1;
  Init_Weld_Connection(&d->weld);
  d->tstub_tension_active = 1;
  Init_TStub_Tension(&d->tstub_tension);
  d->tstub_compression_active = 1;
  Init_TStub_Compression(&d->tstub_compression);
  d->u_max = 0.0;
  Default_Print_Options(&d->print_options);
}

void Set_Connection_Document_Defaults(ConnectionDocument* d) {
  if (!d) return;
  Init_Connection_Document(d);
  d->nad_edition = 0;
  Reset_EC3_NAD_Version();
  d->common_material = 0;
  d->with_loads = 1;
  d->extra_switch = 0;
  Init_Material(&d->steel);

  BoltedConnection& b = d->bolted;
  Set_Fastener_Defaults(&b.fastener);
  b.plate1.t = 10.0;
  b.plate2.t = 16.0;
  // Depends on the fastener, so its defaults have to be set first.
  b.tension_category = b.fastener.large_width_across_flats ? kTensionCategoryE : kTensionCategoryD;
  b.e1 = 50.0;
  b.e1_2 = 40.0;
  b.e2 = 30.0;
  b.p1 = 70.0;
  b.p2 = 80.0;

  WeldConnection& w = d->weld;
  Set_Weld_Defaults(&w.weld);
  w.side = 0;
  w.flags = 8 | 32;  // the directional method, eccentricity of one-sided welds always counted
  w.plate_1.t = 10.0;
  w.plate_2.t = 16.0;

  TStubTension& t = d->tstub_tension;
  t.row_individual = 1;
  t.inner_row = 0;
  t.e = 50.0;
  t.m_input = 30.0;
  t.e1 = 60.0;
  t.m1 = 25.0;
  t.flange_plate.t = 20.0;
  t.flange_plate.l = 140.0;
  Set_Fastener_Defaults(&t.fastener);

  TStubCompression& c = d->tstub_compression;
  c.base_plate.t = 20.0;
  c.base_plate.b = 250.0;
  c.base_plate.l = 400.0;
  c.c1 = 40.0;
  c.c2 = 0.0;
  c.t_s = 10.0;
  c.b_s = 250.0;
}

void Release_Connection_Document(ConnectionDocument* d) {
  if (!d) return;
  KVX_FREE(d->print_options.preface);
  // Without the null pointer a second release would free the same text again.
  d->print_options.preface = nullptr;
}

int Write_Connection_Document(std::FILE* stream, const ConnectionDocument* d) {
  if (!stream || !d) return 1;
  if (std::fprintf(stream, " %d\n", kConnectionDocumentVersion) < 0) return 1;
  // The edition comes first, then the seven switches in the order of Switch_At.
  if (std::fprintf(stream, " %d %d %d %d %d %d %d %d\n", d->nad_edition, d->bolted_active,
                   d->weld_active, d->tstub_tension_active, d->tstub_compression_active,
                   d->extra_switch, d->with_loads, d->common_material) < 0)
    return 1;
  if (Write_Safety_Factors(stream, &d->safety_factors)) return 1;
  if (Write_Material(stream, &d->steel)) return 1;
  if (Write_Bolted_Connection(stream, &d->bolted)) return 1;
  if (Write_Weld_Connection(stream, &d->weld)) return 1;
  if (Write_TStub_Tension(stream, &d->tstub_tension)) return 1;
  if (Write_TStub_Compression(stream, &d->tstub_compression)) return 1;
  if (Write_Print_Options(stream, &d->print_options)) return 1;
  return 0;
}

int Read_Connection_Document(std::FILE* stream, ConnectionDocument* d) {
  if (!stream || !d) return 1;
  Init_Connection_Document(d);
  int version = 0;
  if (!Read_Int_Field(stream, &version)) return 1;
  // Nothing after the version number is read in this case.
  if (version < 0) {
    Set_Connection_Document_Defaults(d);
    return 0;
  }
  if (!Check_Record_Version(version, kConnectionDocumentVersion, 0)) return 1;
  // Version 0 has no edition number. From version 1 on it is read only to move past it: in " 0 1 1
  // 1 1 0 1 0" the first 0 is dropped, the four checks become active, extra_switch is 0,
  // with_loads 1 and common_material 0.
  if (version >= 1) {
    std::int32_t stored_edition = 0;
    if (!Read_Int_Field(stream, &stored_edition)) return 1;
    Reset_EC3_NAD_Version();
  }
  d->nad_edition = 0;
  for (int i = 0; i < 7; ++i)
    if (!Read_Int_Field(stream, Switch_At(d, i))) return 1;
  if (Read_Safety_Factors(stream, &d->safety_factors)) return 1;
  if (Read_Material(stream, &d->steel)) return 1;
  // The bolted reader also takes its active switch, so the switches must have been read before.
  if (Read_Bolted_Connection(stream, &d->bolted, d->bolted_active)) return 1;
  if (Read_Weld_Connection(stream, &d->weld)) return 1;
  if (Read_TStub_Tension(stream, &d->tstub_tension)) return 1;
  if (Read_TStub_Compression(stream, &d->tstub_compression)) return 1;
  if (Read_Print_Options(stream, &d->print_options)) return 1;
  // Comes after the print options are read, so that these two values override what the reader left
  // there.
  if (version == 0) {
    d->print_options.intermediate_results = 1;
    d->print_options.sketches = 1;
  }
  return 0;
}
