// The sample T-stubs of a new connection document, for the tests: in tension an end row
// considered by itself (e 50, m 30, e1 60, m1 25 mm) on a flange 20 mm thick and 140 mm long of
// S235, with an M20 bolt of class 10.9 of a high-strength set (washer d_p 37 mm); in compression a
// base plate 20 x 250 x 400 mm of S235 under a column plate 10 mm thick and 250 mm wide, c1 40 mm.
#pragma once

#include <string>

#include "codepage/codepage.h"
#include "connection_document/connection_document.h"
#include "connection_document/tstub_compression.h"
#include "connection_document/tstub_tension.h"
#include "connections/fastener_checks.h"
#include "connections/tests/connection_fixture.h"

namespace tstub_test {

using connection_test::Printed;

// The T-stubs of the connection document's sample, their plates' materials checked.
inline TStubTension Sample_Tension() {
  ConnectionDocument d{};
  Set_Connection_Document_Defaults(&d);
  TStubTension t = d.tstub_tension;
  Release_Connection_Document(&d);
  Check_Material(&t.flange_plate.material, 20.0, nullptr, 0, "");
  return t;
}

inline TStubCompression Sample_Compression() {
  ConnectionDocument d{};
  Set_Connection_Document_Defaults(&d);
  TStubCompression c = d.tstub_compression;
  Release_Connection_Document(&d);
  Check_Material(&c.base_plate.material, 20.0, nullptr, 0, "");
  return c;
}

}  // namespace tstub_test
