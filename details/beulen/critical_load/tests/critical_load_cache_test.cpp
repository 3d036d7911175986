#include "details/beulen/critical_load/critical_load_cache.h"

#include <gtest/gtest.h>

#include <memory>

#include "sections/stiffener_foot.h"
#include "sections/tests/profile_fixtures.h"

namespace {

using sections_test::Test_Plate;
using sections_test::Test_Profile;

struct CacheTest : ::testing::Test {
  void SetUp() override { Clear_Critical_Load_Cache(); }
  void TearDown() override {
    Clear_Critical_Load_Cache();
    Set_Stiffener_Foot_Mode(1);
  }
  PlateRecord plate = [] {
    PlateRecord p = Test_Plate(10, 1000, 2000);
    Init_Material(&p.material);
    return p;
  }();
  double Look_Up(const PanelStiffenerBlock* block, double sigma, double sigma_z = 0, double l = 0,
                 double a_R = 0, int bottom = 0) {
    return Cache_Critical_Load_Factor(&plate, bottom, block, sigma, sigma, 0, sigma_z, l, a_R, -1,
                                      0);
  }
  double Store(const PanelStiffenerBlock* block, double sigma, double alpha, double sigma_z = 0,
               double l = 0, double a_R = 0, int bottom = 0) {
    return Cache_Critical_Load_Factor(&plate, bottom, block, sigma, sigma, 0, sigma_z, l, a_R,
                                      alpha, 0);
  }
};

TEST_F(CacheTest, KeysWithinTheTolerance) {
  EXPECT_EQ(Look_Up(nullptr, 100), -1);
  EXPECT_EQ(Store(nullptr, 100, 2.5), -1);
  EXPECT_EQ(Look_Up(nullptr, 100.0009), 2.5);
  EXPECT_EQ(Look_Up(nullptr, 100.0011), -1);
  // A present key keeps its value.
  EXPECT_EQ(Store(nullptr, 100, 3.0), 2.5);
  EXPECT_EQ(Look_Up(nullptr, 100), 2.5);
  // Without a transverse stress its length, distance and edge do not count.
  EXPECT_EQ(Look_Up(nullptr, 100, 0, 300, 500, 1), 2.5);
  EXPECT_EQ(Store(nullptr, 100, 4.0, 50, 300, 0, 0), -1);
  EXPECT_EQ(Look_Up(nullptr, 100, 50, 300, 0, 0), 4.0);
  EXPECT_EQ(Look_Up(nullptr, 100, 50, 300, 0, 1), -1);
  EXPECT_EQ(Look_Up(nullptr, 100, 50, 301, 0, 0), -1);
  // The plate's material belongs to the key.
  plate.material.E = 200000;
  EXPECT_EQ(Look_Up(nullptr, 100), -1);
}

TEST_F(CacheTest, StiffenersAndFootMode) {
  auto block = std::make_unique<PanelStiffenerBlock>();
  auto other = std::make_unique<PanelStiffenerBlock>();
  *block = PanelStiffenerBlock{};
  *other = PanelStiffenerBlock{};
  block->section = Test_Profile(kFlatBar, 100, 10);
  other->section = Test_Profile(kFlatBar, 120, 12);
  // Count 0 matches whatever the sections.
  EXPECT_EQ(Store(block.get(), 80, 1.5), -1);
  EXPECT_EQ(Look_Up(other.get(), 80), 1.5);
  block->count = other->count = 1;
  block->distances[0] = other->distances[0] = 500;
  EXPECT_EQ(Store(block.get(), 80, 2.0), -1);
  EXPECT_EQ(Look_Up(block.get(), 80), 2.0);
  EXPECT_EQ(Look_Up(other.get(), 80), -1);  // another section
  block->distances[0] = 500.002;
  EXPECT_EQ(Look_Up(block.get(), 80), -1);  // another position
  block->distances[0] = 500;
  Set_Stiffener_Foot_Mode(0);
  EXPECT_EQ(Look_Up(block.get(), 80), -1);  // another model of the stiffener's foot
  Set_Stiffener_Foot_Mode(1);
  EXPECT_EQ(Cache_Critical_Load_Factor(&plate, 0, block.get(), 80, 80, 0, 0, 0, 0, -1, 1), -1);
}

TEST_F(CacheTest, APlateWithoutStiffenersNeverTakesTheFactorOfAStiffenedOne) {
  auto block = std::make_unique<PanelStiffenerBlock>();
  *block = PanelStiffenerBlock{};
  block->section = Test_Profile(kFlatBar, 100, 10);
  block->count = 1;
  block->distances[0] = 500;
  EXPECT_EQ(Store(block.get(), 80, 3.111), -1);
  EXPECT_EQ(Look_Up(nullptr, 80), -1);
  EXPECT_EQ(Store(nullptr, 80, 1.188), -1);
  EXPECT_EQ(Look_Up(nullptr, 80), 1.188);
  EXPECT_EQ(Look_Up(block.get(), 80), 3.111);
  // A block of count 0 is a plate without stiffeners.
  block->count = 0;
  EXPECT_EQ(Look_Up(block.get(), 80), 1.188);

  // Sections that only their values tell apart (given by a descriptor): the values count.
  block->count = 1;
  block->section.source = kProfileDescriptor;
  EXPECT_EQ(Store(block.get(), 90, 2.0), -1);
  block->section.values.I_y += 1000.0;
  EXPECT_EQ(Look_Up(block.get(), 90), -1);
}

TEST_F(CacheTest, SuppressModeActsOnlyWithoutShearAndTransverseLoad) {
  auto block = std::make_unique<PanelStiffenerBlock>();
  *block = PanelStiffenerBlock{};
  block->section = Test_Profile(kFlatBar, 100, 10);
  block->count = 1;
  block->distances[0] = 500;
  // Under shear the factor is that of the whole plate whatever the flag asks.
  EXPECT_EQ(Cache_Critical_Load_Factor(&plate, 0, block.get(), 80, 80, 30, 0, 0, 0, 2.5, 0), -1);
  EXPECT_EQ(Cache_Critical_Load_Factor(&plate, 0, block.get(), 80, 80, 30, 0, 0, 0, -1, 1), 2.5);
  // Without shear the flag gives another factor.
  EXPECT_EQ(Store(block.get(), 80, 2.0), -1);
  EXPECT_EQ(Cache_Critical_Load_Factor(&plate, 0, block.get(), 80, 80, 0, 0, 0, 0, -1, 1), -1);
}

TEST_F(CacheTest, AtMost99Results) {
  for (int i = 0; i < 99; ++i) EXPECT_EQ(Store(nullptr, 10.0 + i, 1.0 + i), -1);
  EXPECT_EQ(Look_Up(nullptr, 108), 99);
  // The hundredth is not kept: asked again, it is computed again.
  EXPECT_EQ(Store(nullptr, 500, 7.0), -1);
  EXPECT_EQ(Look_Up(nullptr, 500), -1);
  EXPECT_EQ(Store(nullptr, 500, 7.0), -1);
}

}  // namespace
