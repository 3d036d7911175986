/*
 * Checks that a bolted connection survives being initialised, copied, written and read back, and
 * that records of the versions 0 to 6 are still accepted. A filled connection is written in the
 * current form, As_Version cuts that text down to an older one, and Read_Back parses the result.
 * What is compared afterwards is stored input, a default the reader supplies for a value the
 * version lacked, or a value it converts. The global Refresh_Mode_Flag affects the reader and has
 * to be put back to 0 after use.
 */
#include "connections/bolted_connection.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "base/envlib/program_state.h"
#include "connections/tests/connection_fixture.h"
#include "sections/tests/message_capture.h"

namespace {

using sections_test::MessageCapture;
using sections_test::Read_From;
using sections_test::Written_By;

// A connection with a distinct value in every stored input field.
BoltedConnection Filled_Connection() {
  BoltedConnection c = connection_test::Standard_Connection();
  c.filler = 1;
  c.filler_thickness = 6.0;
  c.shear_category = kShearCategoryB;
  c.tension_category = kTensionCategoryE;
  c.options = kThreadInShearPlane | kSymmetricGroup;
  c.e1 = 40.0;
  c.e1_2 = 45.0;
  c.e2 = 30.0;
  c.p1 = 60.0;
  c.p2 = 70.0;
  c.no_distance_check = 1;
  c.net_area = 1500.0;
  c.shear_planes = 2;
  c.friction_class = 2;
  c.eye_bar_gap = 1.5;
  c.eye_bar_geometry = 2;
  // Init turns these six switches on, so a 0 that comes back from a read, as for check_shear, must
  // have come from the record.
  c.check_punching = 0;
  c.check_shear = 0;
  c.check_bearing = 1;
  c.check_slip = 0;
  c.check_net_section = 1;
  c.check_tension = 0;
  c.check_block_tearing = 1;
  c.block_area_tension = 500.0;
  c.block_area_shear = 1000.0;
  c.check_angle = 1;
  c.bolts_per_row = 3;
  c.angle_net_area = 800.0;
  c.joint_length = 400.0;
  c.F_Ed = 60000.0;
  c.F_Ed_ser = 40000.0;
  c.sum_F_v_Ed = 240000.0;
  c.F_t_Ed = 20000.0;
  c.F_t_Ed_ser = 15000.0;
  c.V_eff_Ed = 100000.0;
  c.N_Ed = 90000.0;
  // These three flags are not part of the stored input. They are 1 here so that a read which
  // carried them over would be noticed.
  c.same_material = 1;
  c.with_loads = 1;
  c.print_summary = 1;
  return c;
}

// The stored form of the connection as an older version wrote it: the head up to the two lines
// of the categories and distances, then the values that version had of the last line.
std::string As_Version(const BoltedConnection& c, int version) {
  std::string text = Written_By([&](std::FILE* s) { Write_Bolted_Connection(s, &c); });
  text.pop_back();  // the last line end
  // The final line end is already gone, so rfind meets the one before the last line and tail_at is
  // the first character of that line.
  const std::size_t tail_at = text.rfind('\n') + 1;
  std::istringstream tail(text.substr(tail_at));
  std::vector<std::string> values;
  for (std::string v; tail >> v;) values.push_back(v);
  // no_distance_check, five switches, filler, e1_2, joint_length, three reserved, one reserved
  const std::size_t kept[] = {0, 1, 6, 7, 8, 9, 12, 13};
  // Swaps the version number in front of the first line end and keeps the rest of the head.
  // Version 3 then gets kept[3] = 7 values, no_distance_check to filler, and so lacks e1_2 and
  // joint_length; version 0 gets none and its last line is empty. The version must lie in 0 to 7,
  // the range of kept.
  std::string result = " " + std::to_string(version) + text.substr(text.find('\n'), tail_at - text.find('\n'));
  for (std::size_t i = 0; i < kept[version]; ++i) result += " " + values[i];
  return result + "\n";
}

// Parses the text into a freshly initialised connection. The connection is returned even when the
// read fails, so *result has to be looked at first: 0 is success, 1 a refused record.
BoltedConnection Read_Back(const std::string& text, int interactive, int* result) {
  BoltedConnection c;
  Init_Bolted_Connection(&c);
  *result = Read_From(text, [&](std::FILE* s) { return Read_Bolted_Connection(s, &c, interactive); });
  return c;
}

TEST(BoltedConnectionRecord, InitAndCopy) {
  BoltedConnection c;
  Init_Bolted_Connection(&c);
  EXPECT_EQ(c.shear_category, kShearCategoryA);
  EXPECT_EQ(c.tension_category, kTensionCategoryD);
  EXPECT_EQ(c.shear_planes, 1);
  EXPECT_EQ(c.check_punching + c.check_shear + c.check_bearing + c.check_slip +
                c.check_net_section + c.check_tension,
            6);
  EXPECT_EQ(c.check_block_tearing, 0);
  EXPECT_EQ(c.safety_factors, nullptr);
  EXPECT_EQ(c.plate1.material.E, 210000.0);

  const BoltedConnection filled = Filled_Connection();
  BoltedConnection copy;
  Copy_Bolted_Connection(&filled, &copy);
  EXPECT_EQ(copy.N_Ed, 90000.0);
  EXPECT_EQ(copy.e1_2, 45.0);
  EXPECT_EQ(copy.fastener.size_index, 6);
  EXPECT_EQ(copy.plate2.t, 10.0);
  // The source has both flags at 1 and a factor pointer set; a copy takes over the input but drops
  // these three.
  EXPECT_EQ(copy.with_loads, 0);
  EXPECT_EQ(copy.same_material, 0);
  EXPECT_EQ(copy.safety_factors, nullptr);
  Copy_Bolted_Connection(nullptr, &copy);  // a null source resets
  EXPECT_EQ(copy.N_Ed, 0.0);
  Copy_Bolted_Connection(&filled, nullptr);
  Init_Bolted_Connection(nullptr);
}

TEST(BoltedConnectionRecord, RoundTripKeepsTheInputOnly) {
  const BoltedConnection written = Filled_Connection();
  const std::string text = Written_By([&](std::FILE* s) { EXPECT_EQ(Write_Bolted_Connection(s, &written), 0); });
  EXPECT_EQ(text.substr(0, 3), " 7\n");
  int result = -1;
  const BoltedConnection read = Read_Back(text, 1, &result);
  ASSERT_EQ(result, 0);
  BoltedConnection expected;
  Copy_Bolted_Connection(&written, &expected);
  EXPECT_EQ(Same_Fastener(&read.fastener, &expected.fastener), 1);
  EXPECT_EQ(read.plate1.t, 10.0);
  EXPECT_EQ(read.plate2.material.grade, expected.plate2.material.grade);
  EXPECT_EQ(read.filler_thickness, 6.0);
  EXPECT_EQ(read.options, written.options);
  EXPECT_EQ(read.e1_2, 45.0);
  EXPECT_EQ(read.joint_length, 400.0);
  EXPECT_EQ(read.no_distance_check, 1);
  EXPECT_EQ(read.check_shear, 0);
  EXPECT_EQ(read.check_net_section, 1);
  EXPECT_EQ(read.eye_bar_geometry, 2);
  EXPECT_EQ(read.F_t_Ed_ser, 15000.0);
  EXPECT_EQ(read.same_material, 0);
  EXPECT_EQ(read.with_loads, 0);
  EXPECT_EQ(read.print_summary, 0);
  // The older forms of the same record read back as well.
  for (int version = 0; version < 7; ++version) {
    // p2 sits in the head, which As_Version leaves whole, so 70 must come back for each version.
    const BoltedConnection older = Read_Back(As_Version(written, version), 0, &result);
    EXPECT_EQ(result, 0) << version;
    EXPECT_EQ(older.p2, 70.0) << version;
  }
}

TEST(BoltedConnectionRecord, OlderVersions) {
  BoltedConnection c = Filled_Connection();
  c.plate2.t = 20.0;
  int result = -1;
  // Version 0: t2 was the sum of both outer plates of a double-shear joint.
  {
    MessageCapture messages;
    // With two shear planes the stored 20 mm is the sum of two outer plates, so the reader makes
    // it 10 mm per plate and tells the user.
    const BoltedConnection v0 = Read_Back(As_Version(c, 0), 1, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(v0.plate2.t, 10.0);
    EXPECT_EQ(v0.no_distance_check, 0);
    // Version 0 has no switches in its record. All five come back on, although check_shear,
    // check_slip and check_tension are 0 in c.
    EXPECT_EQ(v0.check_shear + v0.check_bearing + v0.check_slip + v0.check_net_section + v0.check_tension, 5);
    EXPECT_EQ(v0.filler, 1);  // from its thickness
    EXPECT_EQ(v0.e1_2, 40.0);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].substr(0, 40),
              std::string("*** Schrauben-, Nietverbindung mit zweischnittigem Anschluss ***"_cp).substr(0, 40));
    // Neither a refresh nor a non-interactive read shows the notice, so the count stays at 1. The
    // flag must be 0 again before the pin is read, which expects a second notice.
    Refresh_Mode_Flag = 1;
    Read_Back(As_Version(c, 0), 1, &result);
    Refresh_Mode_Flag = 0;
    Read_Back(As_Version(c, 0), 0, &result);
    EXPECT_EQ(messages.shown().size(), 1u);
    // A pin has its thickness halved even with a single shear plane.
    c.fastener.kind = kFastenerPin;
    c.shear_planes = 1;
    const BoltedConnection pin = Read_Back(As_Version(c, 0), 1, &result);
    EXPECT_EQ(pin.plate2.t, 10.0);
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[1].substr(0, 25), "*** Bolzenverbindung ***\n");
  }
  // c is still the pin with t2 = 20 here, but version 3 takes the thickness as it stands. The
  // missing e1_2 falls back to e1 and the joint length to 0.
  const BoltedConnection v3 = Read_Back(As_Version(c, 3), 0, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(v3.e1_2, v3.e1);
  EXPECT_EQ(v3.joint_length, 0.0);
  EXPECT_EQ(v3.plate2.t, 20.0);

  // Short and newer records.
  const std::string full = As_Version(c, 7);
  // Without its last ten characters the record ends early, which is an error.
  Read_Back(full.substr(0, full.size() - 10), 0, &result);
  EXPECT_EQ(result, 1);
  {
    MessageCapture messages;
    // Only the version number changes, from 7 to 8: a record newer than the reader is refused
    // however complete its values are.
    Read_Back(" 8" + full.substr(2), 0, &result);
    EXPECT_EQ(result, 1);
  }
  BoltedConnection any;
  EXPECT_EQ(Read_Bolted_Connection(nullptr, &any, 0), 1);
  EXPECT_EQ(Write_Bolted_Connection(nullptr, &any), 1);
}

}  // namespace
