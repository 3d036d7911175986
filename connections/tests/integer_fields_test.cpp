// The integer fields of the fastener record: a damaged number refuses the record.
#include <gtest/gtest.h>

#include "connections/fastener.h"
#include "testing/damaged_numbers.h"

namespace {

using testing_support::Expect_Record_Integers_Checked;

TEST(FastenerRecordIntegers, DamagedNumbersRefuseTheRecord) {
  Expect_Record_Integers_Checked<Fastener>(
      {[](Fastener* f) { Init_Fastener(f); }, Write_Fastener, Read_Fastener},
      {&Fastener::kind, &Fastener::class_index, &Fastener::slip_resistant, &Fastener::kind_of_hole,
       &Fastener::large_width_across_flats, &Fastener::fit_bolt, &Fastener::own_strength,
       &Fastener::own_size, &Fastener::pin_replaceable, &Fastener::countersunk,
       &Fastener::washer_sides, &Fastener::threaded_hole, &Fastener::two_mm_clearance});
}

}  // namespace
