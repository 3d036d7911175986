/*
 * Feeds faulty, borderline and merely unusual connections to the input check and compares its
 * verdict, its messages and the values it corrects. The check changes the connection it is given:
 * some entries are adjusted silently, others are refused with result 1 and a closing error text.
 * Most cases live in one table, run once with a print list and once without, as the verdict must
 * not depend on the output. A last test covers the message boxes.
 */
#include "connections/bolted_connection_input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "codepage/codepage.h"
#include "connections/tests/connection_fixture.h"
#include "nad/sets/active_set.h"
#include "sections/tests/message_capture.h"

namespace {

using connection_test::Connection_With_Distances;
using connection_test::Printed;

// Serves as the mark of a refusal: the loop below expects it in the print exactly when the result
// is 1.
const char* kInputError = "Fehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden";

struct Case {
  const char* what;
  std::function<void(BoltedConnection&)> set;
  // 0 for accepted, which includes connections that were adjusted or drew a mere remark; 1 for
  // refused.
  int result;
  const char* line;     // a text the print list holds, or null
  const char* absent;   // a text it does not hold, or null
  // Looks at the connection after the check, for entries that the check itself has to change.
  std::function<void(const BoltedConnection&)> expect;
};

class ConnectionInput : public ::testing::Test {
 protected:
  // Saves the global variant and leaves it as it is; the table test sets the one it needs.
  void SetUp() override { saved_variant_ = Get_Active_NAD_EC3()->variant; }
  void TearDown() override { Get_Active_NAD_EC3()->variant = saved_variant_; }

 private:
  int saved_variant_ = 0;
};

TEST_F(ConnectionInput, AdjustmentsCategoriesAndDistances) {
  const auto nothing = [](const BoltedConnection&) {};
  const Case cases[] = {
      {"admissible", [](BoltedConnection&) {}, 0, nullptr, "!!", nothing},
      {"anchor bolts: the concrete section around them",
       [](BoltedConnection& c) {
         c.fastener.kind = kFastenerAnchorBolt;
         // The engagement sizes the concrete: a width of 3 × 100 = 300 mm and, with p2, a length
         // of 3 × 100 + 150 = 450 mm. Categories C and E are asked for below so that the fall back
         // to A and D can be seen.
         c.fastener.thread_engagement = 100.0;
         c.p1 = 0.0;
         c.p2 = 150.0;
         c.plate2.t = 200.0;
         c.shear_category = kShearCategoryC;
         c.tension_category = kTensionCategoryE;
       },
       0, nullptr, nullptr,
       [](const BoltedConnection& c) {
         EXPECT_EQ(c.plate2.b, 300.0);
         EXPECT_EQ(c.plate2.l, 450.0);
         EXPECT_EQ(c.shear_category, kShearCategoryA);
         EXPECT_EQ(c.tension_category, kTensionCategoryD);
         EXPECT_EQ(c.options & kThreadInShearPlane, kThreadInShearPlane);
         EXPECT_EQ(c.check_slip, 0);
       }},
      {"one rivet in single shear",
       [](BoltedConnection& c) {
         c.fastener.kind = kFastenerRivet;
         c.fastener.bore_diameter = 21.0;
         // A spacing of 0 means no neighbour in that direction; both at 0 make it a single rivet.
         // The next case keeps p1 and is accepted.
         c.p1 = c.p2 = 0.0;
       },
       1, "Einschnittige Anschlüsse mit nur einem Niet sind nicht zu verwenden", nullptr, nothing},
      {"two rivets in a row",
       [](BoltedConnection& c) {
         c.fastener.kind = kFastenerRivet;
         c.fastener.bore_diameter = 21.0;
         c.p2 = 0.0;
       },
       0, nullptr, "Einschnittige", nothing},
      {"class 5.6 in category B",
       [](BoltedConnection& c) {
         c.fastener.class_index = 2;
         c.fastener.slip_resistant = 1;
         c.shear_category = kShearCategoryB;
       },
       1, "Kategorie B/C: Fehler Festigkeitsklasse", nullptr, nothing},
      {"own f_ub 790 in category B, never checked before",
       [](BoltedConnection& c) {
         // Starts from a bare fastener, so the check has to find the class by itself. It must
         // arrive at index 5 (8.8) although 790 lies under the 800 of that class.
         Init_Fastener(&c.fastener);
         c.fastener.size_index = 6;
         c.fastener.own_strength = 1;
         c.fastener.f_yb = 640.0;
         c.fastener.f_ub = 790.0;
         c.fastener.large_width_across_flats = 1;
         c.fastener.slip_resistant = 1;
         c.shear_category = kShearCategoryB;
       },
       0, "vorgespannte Verbindung", "Kategorie B/C", [](const BoltedConnection& c) { EXPECT_EQ(c.fastener.class_index, 5); }},
      {"category E without preload",
       [](BoltedConnection& c) { c.tension_category = kTensionCategoryE; }, 1,
       "Kategorie E: Fehler - Schraube nicht vorgespannt", nullptr, nothing},
      {"friction class 4", [](BoltedConnection& c) { c.friction_class = 4; }, 0, nullptr, nullptr,
       [](const BoltedConnection& c) { EXPECT_EQ(c.friction_class, 3); }},
      {"e1 below 1.2 d0", [](BoltedConnection& c) { c.e1 = c.e1_2 = 25.0; }, 1,
       "e╬\\1╬r = 25.0 mm", "Maximale", nothing},
      {"e1 above 4 t1 + 40 mm",
       [](BoltedConnection& c) {
         // 130 mm exceeds 4 × 20 + 40 = 120 mm. Maximum distances bring a remark but no refusal,
         // in contrast to the minimum ones.
         c.e1 = c.e1_2 = 130.0;
         c.plate1.t = c.plate2.t = 20.0;
       },
       0, "Maximale Rand- und Lochabstände", kInputError, nothing},
      {"slot in the direction of the force adds to e1",
       [](BoltedConnection& c) {
         c.fastener.kind_of_hole = kHoleShortSlotInLine;
         c.fastener.large_clearance = 6.0;
         // 35 mm is more than 1.5 × 22 = 33 mm, the end distance of a slotted hole without its
         // length, so the refusal shows that the slot is counted as well.
         c.e1 = c.e1_2 = 35.0;
       },
       1, "╬te╬\\1╬r = 35.0 mm", nullptr, nothing},
      {"no distance given", [](BoltedConnection& c) { c.e1 = c.e1_2 = c.e2 = c.p1 = c.p2 = 0.0; }, 1,
       "Fehler bei den Schraubenabständen", nullptr, nothing},
      {"no distance check", [](BoltedConnection& c) { c.e1 = c.e1_2 = 10.0; c.no_distance_check = 1; }, 0,
       nullptr, "Randabstand", nothing},
      {"thin plate", [](BoltedConnection& c) { c.plate2.t = 0.5; }, 1, "Fehler in den Blechdicken",
       nullptr, nothing},
      {"countersink deeper than the plate",
       [](BoltedConnection& c) {
         c.fastener.countersunk = 1;
         // Plate 1 is 10 mm thick and 1 mm has to remain under the head, so 9.5 is just over the
         // limit of 9 mm.
         c.fastener.countersink_head_depth = 9.5;
       },
       1, "Senkschraube: t╬\\k,s╬r > t╬\\1╬r - 1 mm", nullptr, nothing},
      {"thread deeper than plate 2",
       [](BoltedConnection& c) {
         c.fastener.threaded_hole = 1;
         c.fastener.thread_engagement = 15.0;
         // A screw in a threaded hole has a single shear plane; the check puts the 2 back to 1
         // even though it refuses the connection for its depth of 15 mm in a 10 mm plate.
         c.shear_planes = 2;
       },
       1, "Schraube im Bohrloch mit Gewinde: úe > t╬\\2╬r", nullptr,
       [](const BoltedConnection& c) { EXPECT_EQ(c.shear_planes, 1); }},
      {"five shear planes", [](BoltedConnection& c) { c.shear_planes = 5; }, 1,
       "Anzahl der Scherfugen nicht zulässig", nullptr, nothing},
      {"shear category 4", [](BoltedConnection& c) { c.shear_category = 4; }, 1,
       "Scherkategorie nicht definiert", nullptr, nothing},
      {"tension category 3", [](BoltedConnection& c) { c.tension_category = 3; }, 1,
       "Zugkategorie nicht definiert", nullptr, nothing},
      {"fastener kind 7", [](BoltedConnection& c) { c.fastener.kind = 7; }, 1,
       "Art des Verbindungsmittels nicht definiert", nullptr, nothing},
      {"pin with a thin eye bar",
       [](BoltedConnection& c) {
         c.fastener.kind = kFastenerPin;
         c.fastener.pin_diameter = 30.0;
         // The thickness is refused for pins as for bolts, but no edge distance is mentioned, and
         // the number of shear planes is set to 2.
         c.plate1.t = 0.5;
       },
       1, "Fehler in den Blechdicken", "Randabstand",
       [](const BoltedConnection& c) { EXPECT_EQ(c.shear_planes, 2); }},
  };
  // Set once for the whole table; TearDown brings the former variant back.
  Get_Active_NAD_EC3()->variant = 1;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // A fresh connection for each case, since the check before it may have altered the last one.
    BoltedConnection c = Connection_With_Distances();
    k.set(c);
    int result = -1;
    const std::string lines =
        Printed([&](std::FILE* l) { result = Check_Bolted_Connection_Input(&c, l, 0); });
    EXPECT_EQ(result, k.result) << Cp850_To_Utf8(lines);
    const auto holds = [&](const char* text) {
      return lines.find(Utf8_To_Cp850(text)) != std::string::npos;
    };
    EXPECT_TRUE(!k.line || holds(k.line)) << Cp850_To_Utf8(lines);
    EXPECT_TRUE(!k.absent || !holds(k.absent)) << Cp850_To_Utf8(lines);
    // Ties text and verdict together in both directions: no refusal without the error text, and no
    // error text on an accepted connection.
    EXPECT_EQ(holds(kInputError), k.result == 1);
    k.expect(c);
    // Without a print list the result is the same.
    BoltedConnection silent = Connection_With_Distances();
    k.set(silent);
    EXPECT_EQ(Check_Bolted_Connection_Input(&silent, nullptr, 0), k.result);
  }
}

TEST_F(ConnectionInput, MessageBoxesWhenAsked) {
  // Has to exist before the check is called, so that the messages land here.
  sections_test::MessageCapture messages;
  BoltedConnection c = Connection_With_Distances();
  c.e1 = c.e1_2 = 25.0;
  // 40 mm is below 2.2 × 22 = 48.4 mm. With e1 also too small, two messages are due: the check
  // goes on after the first error.
  c.p1 = 40.0;
  EXPECT_EQ(Check_Bolted_Connection_Input(&c, nullptr, 1), 1);
  // ASSERT, because the lines below index into the list.
  ASSERT_EQ(messages.shown().size(), 2u);
  EXPECT_EQ(messages.shown()[0], "Schraubenabstand e1 < 1.2 d0 = 26.4 mm");
  EXPECT_EQ(messages.shown()[1], "Schraubenabstand p1 < 2.2 d0 = 48.4 mm");
  // Null counts as nothing to object to here, unlike in the full check, which returns 1 for it.
  EXPECT_EQ(Check_Bolted_Connection_Input(nullptr, nullptr, 1), 0);
}

}  // namespace
