// The field callbacks of the connection pages and the conversions into page units and back, run
// in pairs as the pages run them.
#include <gtest/gtest.h>

#include "connections/bolted_connection.h"
#include "connection_document/connection_document.h"
#include "connection_document/pages/page_state.h"
#include "connection_document/pages/weld_panel.h"
#include "connections/weld_connection.h"

namespace {

// One entry into a field: the value typed and the value that must remain after the callback.
struct CallbackCase {
  const char* name;
  double* (*callback)(double*);
  double typed;
  double kept;
};

// The callbacks differ outside their range: a fillet angle stops at the nearer limit (150 becomes
// 120), while a butt angle beyond 179 falls back to 0 and a negative throat loses its sign.
TEST(PageCallbacks, CorrectTheValueInPlace) {
  const CallbackCase cases[] = {
      {"fillet angle below 60", _Clamp_Fillet_Angle, 45.0, 60.0},
      {"fillet angle above 120", _Clamp_Fillet_Angle, 150.0, 120.0},
      {"fillet angle near zero", _Clamp_Fillet_Angle, 0.05, 0.0},
      {"fillet angle in range", _Clamp_Fillet_Angle, 75.0, 75.0},
      {"butt angle above 179", _Clamp_Butt_Angle, 180.0, 0.0},
      {"butt angle near zero", _Clamp_Butt_Angle, 0.05, 0.0},
      {"butt angle in range", _Clamp_Butt_Angle, 135.0, 135.0},
      {"right angle near zero", _Snap_Right_Angle, 0.05, 0.0},
      {"right angle otherwise", _Snap_Right_Angle, 45.0, 90.0},
      {"negative throat", _Clamp_Weld_Throat, -3.0, 3.0},
      {"joint coefficient zero", _Clamp_Joint_Coefficient, 0.0, 0.6666666666666666},
      {"joint coefficient kept", _Clamp_Joint_Coefficient, 0.5, 0.5},
      {"no bolt row", _Clamp_Bolt_Row_Count, 0.0, 1.0},
      {"too many bolt rows", _Clamp_Bolt_Row_Count, 25.0, 20.0},
      {"bolt rows kept", _Clamp_Bolt_Row_Count, 7.0, 7.0},
  };
  for (const CallbackCase& c : cases) {
    double value = c.typed;
    // A callback has to hand back the very pointer it was given, not the address of a copy.
    EXPECT_EQ(c.callback(&value), &value) << c.name;
    EXPECT_DOUBLE_EQ(value, c.kept) << c.name;
  }
}

// The page state is one global object that the conversions read and write, so each test starts
// from a fresh document and a fresh state.
class PageUnits : public ::testing::Test {
 protected:
  void SetUp() override {
    Set_Connection_Document_Defaults(&document_);
    // The same values as the state's own initialiser. The -1 matters most: long_connection is
    // decided only while it is negative, so a value left by an earlier test would suppress that
    // decision.
    Connection_Page_State = ConnectionPageState{0, 0, 0, 0, 0, -1, 0, 1, 0.0, 1.0, 0, 0, 1, 0};
  }
  void TearDown() override { Release_Connection_Document(&document_); }
  ConnectionDocument document_{};
};

// The stored tension categories lie 3 above the page's count from 1, so category E shows as 2.
// Forces go from N to kN and the net area from mm² to cm², here 245 to 2.45.
TEST_F(PageUnits, BoltedConnectionRoundTrip) {
  BoltedConnection& c = document_.bolted;
  c.tension_category = kTensionCategoryE;
  c.F_Ed = 79600.0;
  c.net_area = 245.0;
  Bolted_Connection_To_Page_Units(&c);
  EXPECT_EQ(c.tension_category, 2);
  EXPECT_DOUBLE_EQ(c.F_Ed, 79.6);
  EXPECT_DOUBLE_EQ(c.net_area, 2.45);
  Bolted_Connection_From_Page_Units(&c);
  EXPECT_EQ(c.tension_category, kTensionCategoryE);
  // Scaling by 0.001 and then by 1000 can leave a rounding error in the last digits, hence a
  // tolerance instead of equality.
  EXPECT_NEAR(c.F_Ed, 79600.0, 1e-9);
  EXPECT_NEAR(c.net_area, 245.0, 1e-12);

  // No category is stored as 0 and is not shifted in either direction; otherwise it would turn
  // into -3 on the page.
  c.tension_category = kTensionCategoryNone;
  Bolted_Connection_To_Page_Units(&c);
  EXPECT_EQ(c.tension_category, 0);
  Bolted_Connection_From_Page_Units(&c);
  EXPECT_EQ(c.tension_category, 0);
}

// The way back adds 0.1 and cuts off the decimals: 2.96 gives 3.06 and so 3, 2.85 gives 2.95 and
// so 2.
TEST_F(PageUnits, BoltsPerRowAreTruncatedAfterATenth) {
  BoltedConnection& c = document_.bolted;
  const struct {
    double on_page;
    int stored;
  } cases[] = {{2.96, 3}, {2.85, 2}, {4.0, 4}};
  for (const auto& k : cases) {
    Bolted_Connection_To_Page_Units(&c);
    // Set between the two conversions, because the first one loads this field from the record and
    // would overwrite it.
    Connection_Page_State.bolts_per_row = k.on_page;
    Bolted_Connection_From_Page_Units(&c);
    EXPECT_EQ(c.bolts_per_row, k.stored) << k.on_page;
  }
}

// With the switch still at -1, the length of 600 mm decides it as 1. The way back then keeps the
// length, and clears it only once the switch is 0.
TEST_F(PageUnits, LongJointSwitchedOffClearsItsLength) {
  BoltedConnection& c = document_.bolted;
  c.joint_length = 600.0;
  Bolted_Connection_To_Page_Units(&c);
  EXPECT_EQ(Connection_Page_State.long_connection, 1);
  Bolted_Connection_From_Page_Units(&c);
  EXPECT_DOUBLE_EQ(c.joint_length, 600.0);
  Bolted_Connection_To_Page_Units(&c);
  Connection_Page_State.long_connection = 0;
  Bolted_Connection_From_Page_Units(&c);
  EXPECT_DOUBLE_EQ(c.joint_length, 0.0);
  // Once decided, a conversion into page units leaves the switch to the page.
  c.joint_length = 600.0;
  Bolted_Connection_To_Page_Units(&c);
  EXPECT_EQ(Connection_Page_State.long_connection, 0);
}

TEST_F(PageUnits, OptionBitsThePageDoesNotManageAreKept) {
  BoltedConnection& c = document_.bolted;
  // The plate 1 switch is loaded from the option word for a pin only. With another fastener it
  // would be 0, and the way back would drop the bit.
  c.fastener.kind = kFastenerPin;
  c.options = kPinIsBolt | kPlate2Unchecked | kThreadInShearPlane;  // 0x8808
  Bolted_Connection_To_Page_Units(&c);
  EXPECT_EQ(Connection_Page_State.thread_in_shear_plane, 1);
  EXPECT_EQ(Connection_Page_State.plate2_unchecked, 1);
  Bolted_Connection_From_Page_Units(&c);
  EXPECT_EQ(c.options, 0x8808);
  // The page's switches replace their own bits.
  c.options = kPinNoShear | kPlate1Unchecked | kSymmetricGroup;
  Bolted_Connection_To_Page_Units(&c);
  EXPECT_EQ(Connection_Page_State.eyebar1_unchecked, 1);
  // These two changes play the user at the check boxes between the conversions.
  Connection_Page_State.eyebar1_unchecked = 0;
  Connection_Page_State.single_row_single_shear = 1;
  Bolted_Connection_From_Page_Units(&c);
  // The pin's shear bit passes through untouched, the symmetric group returns by way of its
  // switch, the plate 1 bit is gone and the single lap bit is new.
  EXPECT_EQ(c.options, kPinNoShear | kSymmetricGroup | kSingleLapOneRow);
}

// A stored 0 means no geometry check, yet the page has option 1 preselected. The way back looks at
// check_geometry first, so that preselection is not stored as 1.
TEST_F(PageUnits, PinGeometryOption) {
  BoltedConnection& c = document_.bolted;
  for (int stored : {0, 1, 2}) {
    c.eye_bar_geometry = stored;
    Bolted_Connection_To_Page_Units(&c);
    EXPECT_EQ(Connection_Page_State.check_geometry, stored > 0 ? 1 : 0);
    EXPECT_EQ(Connection_Page_State.geometry_option, stored == 0 ? 1 : stored);
    Bolted_Connection_From_Page_Units(&c);
    EXPECT_EQ(c.eye_bar_geometry, stored);
  }
}

// Per metre becomes total over the effective length: 100 kN/m over 0.122 m is 12.2 kN, and 50 kN/m
// is 6.1 kN. Internal forces such as N_Ed are only scaled to kN. Both directions work out the
// length anew, so the pair cancels out only while the weld stays the same.
TEST_F(PageUnits, WeldPlaneForcesOfAWeldWithALengthAreTotals) {
  WeldConnection& c = document_.weld;
  c.weld.full_length = 0;  // l_eff = 130 - 2 * 4 = 122 mm
  c.F_tau_p = 100000.0;    // 100 kN/m
  c.F_resultant = 50000.0;
  c.N_Ed = 12000.0;
  Weld_Connection_To_Page_Units(&c);
  EXPECT_NEAR(c.F_tau_p, 12.2, 1e-12);
  EXPECT_NEAR(c.F_resultant, 6.1, 1e-12);
  EXPECT_DOUBLE_EQ(c.N_Ed, 12.0);
  Weld_Connection_From_Page_Units(&c);
  EXPECT_NEAR(c.F_tau_p, 100000.0, 1e-6);
  EXPECT_NEAR(c.F_resultant, 50000.0, 1e-6);
  EXPECT_NEAR(c.N_Ed, 12000.0, 1e-9);
}

TEST_F(PageUnits, WeldPlaneForcesStayPerMetreWithoutALength) {
  // Below 0.1 mm the page labels the forces kN/m: they are not taken as totals either way.
  for (double l_w : {0.0, 0.05, 0.1}) {
    WeldConnection& c = document_.weld;
    // The value 0.1 itself still counts as no length, since the conversion compares with <=.
    c.weld.l_w = l_w;
    c.F_sigma_s = 100000.0;
    Weld_Connection_To_Page_Units(&c);
    EXPECT_NEAR(c.F_sigma_s, 100.0, 1e-12) << l_w;
    Weld_Connection_From_Page_Units(&c);
    EXPECT_NEAR(c.F_sigma_s, 100000.0, 1e-9) << l_w;
  }
  // A slot weld never has totals.
  WeldConnection& c = document_.weld;
  c.weld.kind = kWeldSlot;
  // The length is ample, so it is the kind alone that keeps the force per metre: 3000 N/m becomes
  // 3 kN/m.
  c.weld.l_w = 130.0;
  c.F_tau_s = 3000.0;
  Weld_Connection_To_Page_Units(&c);
  EXPECT_NEAR(c.F_tau_s, 3.0, 1e-12);
}

// Unlike the bolted connection's option word, the flags are rebuilt from the two page switches
// alone. The verdict mark flag is therefore lost, leaving 0x28 for both switches and 0x20 for the
// eccentricity by itself.
TEST_F(PageUnits, WeldFlagsFollowTheDirectionalMethod) {
  WeldConnection& c = document_.weld;
  c.flags = kWeldDirectional | kWeldEccentricity | kWeldNoVerdictMarks;
  EXPECT_EQ(Weld_Connection_To_Page_Units(&c), 1);
  Weld_Connection_From_Page_Units(&c);
  EXPECT_EQ(c.flags, 0x28);
  Weld_Connection_To_Page_Units(&c);
  Connection_Page_State.directional_method = 0;
  Weld_Connection_From_Page_Units(&c);
  EXPECT_EQ(c.flags, 0x20);
  // The quiet throat check gives a fillet weld without an angle its right angle.
  Weld_Connection_To_Page_Units(&c);
  c.weld.theta = 0.05;
  Weld_Connection_From_Page_Units(&c);
  EXPECT_DOUBLE_EQ(c.weld.theta, 90.0);
}

}  // namespace
