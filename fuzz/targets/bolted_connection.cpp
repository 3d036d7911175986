// The bolted connection of a connection document read over its reset record and written back;
// on a record that was read, with partial factors set, the input print, the input check (with and
// without a print list), the resistances of the fastener and the plates at levels 0 and 2, the
// pin check, and the whole check of the connection with and without design forces.

#include <memory>

#include "base/print/print_paragraphs.h"
#include "connections/bolt_resistances.h"
#include "connections/bolted_connection.h"
#include "connections/bolted_connection_check.h"
#include "connections/bolted_connection_input.h"
#include "connections/bolted_connection_print.h"
#include "connections/fastener_groups.h"
#include "connections/long_joints.h"
#include "connections/pin_connection.h"
#include "connections/slip_resistances.h"
#include "connections/tests/connection_fixture.h"
#include "fuzz/fuzz_input.h"

namespace {

void Resistances(BoltedConnection* c, std::FILE* list, int level) {
  Calc_Shear_Resistance(c, list, level);
  Calc_Bearing_Resistance(c, list, level, 1);
  Calc_Bearing_Resistance(c, list, level, 2);
  Calc_Tension_Resistance(c, list, level);
  Calc_Slip_Resistance_ULS(c, list, level);
  Calc_Slip_Resistance_SLS(c, list, level);
  Calc_Punching_Resistance(c, list, level);
  Calc_Block_Tearing(c->options & kSymmetricGroup, 1.0, c->block_area_tension,
                     c->block_area_shear, 0.0, c->plate1.material.f_y, c->plate1.material.f_u,
                     1.0, 1.25, list, level);
  Calc_Angle_One_Leg(c->bolts_per_row, c->e1, c->p1, c->e2,
                     c->fastener.d + c->fastener.nominal_clearance, c->plate1.t,
                     c->angle_net_area, c->plate1.material.f_y, c->plate1.material.f_u, 1.25,
                     c->check_block_tearing, list, level);
  Check_Thread_Engagement(&c->plate2.material, c, list, level);
  const double shear[2] = {c->F_v_Rd, c->F_v_Rd};
  const double bearing[2] = {c->F_b_Rd_1, c->F_b_Rd_2};
  const double tension[2] = {c->F_t_Rd, c->F_t_Rd};
  Sum_Fastener_Group(2, shear, bearing, tension, 1, list, level);
  Sum_Slip_Resistant_Group(2, shear, list, level);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InputStream in(data, size);
  SinkStream sink;
  auto record = std::make_unique<BoltedConnection>();
  Init_Bolted_Connection(record.get());
  if (Read_Bolted_Connection(in.get(), record.get(), 0) != 0) return 0;
  std::FILE* list = sink.get();
  Write_Bolted_Connection(list, record.get());
  BoltedConnection* c = record.get();
  c->safety_factors = &connection_test::Test_Factors();
  auto silent = std::make_unique<BoltedConnection>();
  Copy_Bolted_Connection(c, silent.get());
  silent->safety_factors = &connection_test::Test_Factors();
  Check_Bolted_Connection_Input(silent.get(), nullptr, 0);
  Check_Bolted_Connection_Input(c, list, 0);
  for (int level : {0, 2}) Resistances(c, list, level);
  Print_Bolted_Connection_Input(c, list, 2);
  int situation = 0;
  Check_Pin_Connection(c, &situation, list, 2);
  for (int loads : {0, 1}) {
    for (int level : {0, 1, 2}) {
      c->with_loads = loads;
      c->print_summary = 1;
      Calc_Bolted_Connection(c, level == 1 ? nullptr : list, level);
    }
  }
  Qlt_End_Paragraph(list);
  return 0;
}
