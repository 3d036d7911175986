// The integer fields of the fastener, weld and bolted-connection records: a damaged number
// refuses the record.
#include <gtest/gtest.h>

#include "connections/bolted_connection.h"
#include "connections/fastener.h"
#include "connections/weld.h"
#include "testing/damaged_numbers.h"

namespace {

using testing_support::Expect_Record_Integers_Checked;

// Passes the init, write and read functions of the record together with the integer members whose
// damage the reader must refuse. A member missing from the list is not covered, so a new stored
// flag has to be added here as well.
TEST(FastenerRecordIntegers, DamagedNumbersRefuseTheRecord) {
  // The lambda drops the int that Init_Fastener returns.
  Expect_Record_Integers_Checked<Fastener>(
      {[](Fastener* f) { Init_Fastener(f); }, Write_Fastener, Read_Fastener},
      {&Fastener::kind, &Fastener::class_index, &Fastener::slip_resistant, &Fastener::kind_of_hole,
       &Fastener::large_width_across_flats, &Fastener::fit_bolt, &Fastener::own_strength,
       &Fastener::own_size, &Fastener::pin_replaceable, &Fastener::countersunk,
       &Fastener::washer_sides, &Fastener::threaded_hole, &Fastener::two_mm_clearance});
}

TEST(WeldRecordIntegers, DamagedNumbersRefuseTheRecord) {
  Expect_Record_Integers_Checked<Weld>({Init_Weld, Write_Weld, Read_Weld},
                                       {&Weld::kind, &Weld::full_penetration, &Weld::full_length});
}

TEST(BoltedConnectionRecordIntegers, DamagedNumbersRefuseTheRecord) {
  using C = BoltedConnection;
  // Read_Bolted_Connection takes a third argument; the lambda fixes it at 0 to give the reader the
  // same two-parameter form as Read_Fastener and Read_Weld.
  Expect_Record_Integers_Checked<C>(
      {Init_Bolted_Connection, Write_Bolted_Connection,
       [](std::FILE* s, C* c) { return Read_Bolted_Connection(s, c, 0); }},
      {&C::shear_category, &C::tension_category, &C::options, &C::shear_planes,
       &C::friction_class, &C::check_block_tearing, &C::check_angle, &C::bolts_per_row,
       &C::eye_bar_geometry, &C::check_punching, &C::no_distance_check, &C::check_shear,
       &C::check_bearing, &C::check_slip, &C::check_net_section, &C::check_tension, &C::filler});
}

}  // namespace
