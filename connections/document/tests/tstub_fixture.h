// The sample T-stubs of a new connection document, for the tests: in tension an end row
// considered by itself (e 50, m 30, e1 60, m1 25 mm) on a flange 20 mm thick and 140 mm long of
// S235, with an M20 bolt of class 10.9 of a high-strength set (washer d_p 37 mm); in compression a
// base plate 20 x 250 x 400 mm of S235 under a column plate 10 mm thick and 250 mm wide, c1 40 mm.
#pragma once

#include <string>

#include "base/codepage/codepage.h"
#include "connections/document/tstub_compression.h"
#include "connections/document/tstub_tension.h"
#include "connections/fastener_checks.h"
#include "connections/tests/connection_fixture.h"

namespace tstub_test {

using connection_test::Printed;

inline TStubTension Sample_Tension() {
  TStubTension t;
  Init_TStub_Tension(&t);
  t.row_individual = 1;
  t.inner_row = 0;
  t.e = 50.0;
  t.m_input = 30.0;
  t.e1 = 60.0;
  t.m1 = 25.0;
  t.flange_plate.t = 20.0;
  t.flange_plate.l = 140.0;
  Check_Material(&t.flange_plate.material, 20.0, nullptr, 0, "");
  Fastener& f = t.fastener;
  Init_Fastener(&f);
  f.kind = kFastenerBolt;
  f.size_index = 6;   // M20
  f.class_index = 6;  // 10.9
  f.large_width_across_flats = 1;
  f.resin_strength = 150.0;
  Check_Fastener(&f, nullptr, 0);
  return t;
}

inline TStubCompression Sample_Compression() {
  TStubCompression c;
  Init_TStub_Compression(&c);
  c.base_plate.t = 20.0;
  c.base_plate.b = 250.0;
  c.base_plate.l = 400.0;
  Check_Material(&c.base_plate.material, 20.0, nullptr, 0, "");
  c.c1 = 40.0;
  c.c2 = 0.0;
  c.t_s = 10.0;
  c.b_s = 250.0;
  return c;
}

}  // namespace tstub_test
