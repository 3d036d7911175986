// Sizing, addressing and reading the tool's records.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "details/beulen/eigenvalue/plate_eigenvalue.h"

namespace plate_eigenvalue {
namespace {

// Checks the record functions by themselves, without a solve: stiffener arrays, load case lists
// with their nested local loads, and the result buffer with its accessors. Counts and capacities
// are tested apart, since shrinking lowers a count while the storage stays for later growth.
// Accessors answer an index outside the count with a null pointer or a zero, and each test ends by
// freeing what it sized.
TEST(PlateRecords, ResizingKeepsRecordsAndInitialisesNewOnes) {
  PlateModel m;
  ASSERT_EQ(Resize_Plate_Arrays(&m, 1, 2), 1);
  Get_Longitudinal_Stiffener(&m, 1)->area = 7;
  ASSERT_EQ(Resize_Plate_Arrays(&m, 0, 1), 1);  // shrinks the count only
  EXPECT_EQ(m.longitudinal_capacity, 2);
  // The record still exists within the capacity of 2, but the accessor goes by the count, now 1.
  EXPECT_EQ(Get_Longitudinal_Stiffener(&m, 1), nullptr);
  ASSERT_EQ(Resize_Plate_Arrays(&m, 0, 3), 1);
  // The area set before the shrink is back: stiffeners hidden by a smaller count keep their
  // values, unlike load cases, which are cleared.
  EXPECT_EQ(Get_Longitudinal_Stiffener(&m, 1)->area, 7);
  EXPECT_EQ(Get_Longitudinal_Stiffener(&m, 2)->factor, 1.0);
  EXPECT_EQ(Get_Transverse_Stiffener(&m, 0), nullptr);
  EXPECT_EQ(Get_Longitudinal_Stiffener(&m, -1), nullptr);
  m.a = 5;
  // Init resets the values and the counts but keeps the array, so the capacity of 3 remains.
  ASSERT_EQ(Init_Plate_Model(&m), 1);
  EXPECT_EQ(m.a, 0);
  EXPECT_EQ(m.longitudinal_count, 0);
  EXPECT_EQ(m.longitudinal_capacity, 3);
  EXPECT_EQ(m.factor_ex, 1.0);
  Free_Plate_Stiffeners(&m);
  EXPECT_EQ(m.longitudinal, nullptr);
  EXPECT_EQ(Resize_Plate_Arrays(nullptr, 1, 1), 0);
}

TEST(PlateRecords, LoadListsShrinkByClearingAndGrowAgain) {
  PlateLoadCases list;
  ASSERT_EQ(Resize_Plate_Load_Cases(&list, 3), 1);
  PlateLoadCase* last = Get_Plate_Load_Case(&list, 2);
  last->tau = 5;
  ASSERT_EQ(Resize_Local_Loads(last, 2), 1);
  Get_Local_Load(last, 1)->intensity = 9;
  ASSERT_EQ(Resize_Plate_Load_Cases(&list, 1), 1);
  // Read through the array itself, because index 2 now lies beyond the count of 1.
  EXPECT_EQ(list.cases[2].tau, 0);            // cleared
  EXPECT_EQ(list.cases[2].local_capacity, 2);  // its local loads stay with it
  EXPECT_EQ(list.cases[2].local_count, 0);
  // Growing within the capacity raises the count to valid, cleared cases.
  ASSERT_EQ(Resize_Plate_Load_Cases(&list, 3), 1);
  EXPECT_EQ(list.count, 3);
  EXPECT_EQ(list.capacity, 3);
  EXPECT_EQ(Get_Local_Load(Get_Plate_Load_Case(&list, 2), 0), nullptr);
  Free_Plate_Load_Case_Items(&list);
  EXPECT_EQ(list.cases, nullptr);
}

TEST(PlateRecords, ResultSlotsFollowTheFlagBits) {
  PlateResult r;
  // Bits 1, 2 and 4 are set, so these components take slots 0, 1 and 2 in order. Three slots for 2
  // cases of 3 modes need 18 values.
  ASSERT_EQ(Prepare_Plate_Result(&r, 0b10110, 2, 3), 1);
  EXPECT_EQ(r.slot[0], -1);
  EXPECT_EQ(r.slot[1], 0);
  EXPECT_EQ(r.slot[2], 1);
  EXPECT_EQ(r.slot[3], -1);
  EXPECT_EQ(r.slot[4], 2);
  EXPECT_EQ(r.capacity, 18);
  // Mode runs fastest, then case, then slot: 2 + 3 * (1 + 2 * 1) = 11.
  r.values[2 + 3 * (1 + 2 * 1)] = 4.5;  // mode 2, case 1, slot 1 (tau)
  EXPECT_EQ(Get_Plate_Result(&r, 1, 2, kTau), 4.5);
  EXPECT_EQ(Get_Plate_Result(&r, 1, 2, kSigmaX), 0);  // not requested
  EXPECT_EQ(Get_Plate_Result(&r, 2, 0, kTau), 0);     // no such case
  EXPECT_EQ(Get_Plate_Result(&r, 0, 3, kTau), 0);     // no such mode
  EXPECT_EQ(Get_Plate_Result(&r, 0, 0, 5), 0);
  EXPECT_EQ(Get_Plate_Result(nullptr, 0, 0, 1), 0);
  // No cases: every flag is dropped, the buffer stays.
  ASSERT_EQ(Prepare_Plate_Result(&r, 0x1F, 0, 3), 1);
  EXPECT_EQ(r.slot[4], -1);
  EXPECT_EQ(r.capacity, 18);
  Release_Plate_Result(&r);
  EXPECT_EQ(r.values, nullptr);
  EXPECT_EQ(r.capacity, 0);
}

TEST(PlateRecords, FrequencyFromTheFirstSlot) {
  PlateResult r;
  EXPECT_EQ(Get_Plate_Frequency(&r, 0), 0);
  ASSERT_EQ(Prepare_Plate_Result(&r, 1, 1, 2), 1);
  r.values[0] = 4 * std::numbers::pi * std::numbers::pi * 100;  // omega = 20 pi
  // A value this close to zero counts as a zero eigenvalue and is handed back unchanged instead of
  // going through a square root.
  r.values[1] = -4e-7;
  EXPECT_NEAR(Get_Plate_Frequency(&r, 0), 10.0, 1e-12);
  EXPECT_EQ(Get_Plate_Frequency(&r, 1), -4e-7);
  EXPECT_EQ(Get_Plate_Frequency(&r, 2), 0);
  // The limit applies to the magnitude and lies between 9e-7 and 2e-6.
  EXPECT_EQ(Is_Zero_Eigenvalue(9e-7), 1);
  EXPECT_EQ(Is_Zero_Eigenvalue(-2e-6), 0);
  Release_Plate_Result(&r);
}

}  // namespace
}  // namespace plate_eigenvalue
