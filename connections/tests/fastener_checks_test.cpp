/*
 * Checks how Check_Fastener completes and corrects a fastener: it looks up dimensions and
 * strengths, changes flags that do not go together, and returns 1 for input it refuses. The
 * fixture sets the variant of the global national annex for a check, collects the printed lines
 * and restores the variant afterwards. Most rules are rows of a table, each run on a fresh bolt,
 * so that no row sees the changes of another. Results, printed text and the altered fields are
 * compared together, because a correction can succeed silently, succeed with a note or fail.
 */
#include "connections/fastener_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "codepage/codepage.h"
#include "base/print/print_paragraphs.h"
#include "nad/sets/active_set.h"
#include "sections/steel_grades.h"
#include "sections/tests/message_capture.h"
#include "sections/tests/record_streams.h"

namespace {

using sections_test::MemoryList;
using sections_test::MessageCapture;

// Sets just the two table positions on an initialised fastener. Diameter, areas and strengths are
// not filled in until Check_Fastener has run.
Fastener Bolt(int size_index, int class_index) {
  Fastener f;
  Init_Fastener(&f);
  f.size_index = size_index;
  f.class_index = class_index;
  return f;
}

// These are positions in the size and class tables, not nominal values. They have gaps, as between
// M20 at 6 and M24 at 8, so an index cannot be worked out from its neighbour.
constexpr int kM5 = 0, kM10 = 3, kM12 = 4, kM16 = 5, kM20 = 6, kM24 = 8, kM27 = 9;
constexpr int k4_6 = 0, k5_8 = 3, k8_8 = 5, k10_9 = 6, k70 = 8;

// One fastener, changed from an M20 bolt of class 8.8, its result and what the check left.
struct Case {
  // Shown by SCOPED_TRACE, so a failure inside the loop can be told apart from the other rows.
  const char* what;
  // Runs before the check and changes the standard bolt; what it leaves alone stays M20 of class
  // 8.8.
  std::function<void(Fastener&)> set;
  // The annex variant: 1 selects the German annex, 0 the recommended values.
  int variant;
  // What Check_Fastener must return: 0 for accepted, 1 for refused. A row may be accepted and
  // still have a line, which is then a note.
  int result;
  const char* line;  // a text the print list holds; null: the list stays empty
  // Runs after the check even if that returned 1, since a refused fastener can also have been
  // changed.
  std::function<void(const Fastener&)> expect;
};

class FastenerCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    // The annex is global to the program. Its variant is kept here because Check overwrites it and
    // would otherwise leave it changed for later tests.
    saved_variant_ = Get_Active_NAD_EC3()->variant;
    Qlt_End_Paragraph(nullptr);
  }
  void TearDown() override {
    Get_Active_NAD_EC3()->variant = saved_variant_;
    Qlt_End_Paragraph(nullptr);
  }
  // Checks with a print list under the annex variant; the list's text lines go to `lines`.
  int Check(Fastener& f, int variant, std::string& lines) {
    // Not restored here; TearDown does that.
    Get_Active_NAD_EC3()->variant = variant;
    MemoryList list;
    // The last argument 0 keeps message boxes away, so errors reach just the list.
    const int result = Check_Fastener(&f, list.file(), 0);
    // The paragraph is ended before the text is read, so that a last line still open is not
    // missed.
    Qlt_End_Paragraph(list.file());
    lines = testing_support::Text_Lines(list.text());
    return result;
  }
  // One case of the tables below, on an M20 bolt of class 8.8.
  void Run(const Case& c);

 private:
  int saved_variant_ = 0;
};

TEST_F(FastenerCheck, StandardBoltTakesItsDimensionsAndStrengthsFromTheTables) {
  // The expected values can be followed partly by hand: the area is 16² x π / 4 = 201.06 mm²,
  // class 8.8 stands for f_ub = 800 and f_yb = 0.8 x 800 = 640 N/mm², and 16 mm plus 2 mm
  // clearance make an 18 mm hole.
  Fastener f = Bolt(kM16, k8_8);
  std::string lines;
  EXPECT_EQ(Check(f, 1, lines), 0);
  EXPECT_EQ(lines, "");
  EXPECT_DOUBLE_EQ(f.d, 16.0);
  EXPECT_DOUBLE_EQ(f.nominal_clearance, 2.0);
  EXPECT_NEAR(f.area, 201.06, 0.005);
  EXPECT_DOUBLE_EQ(f.stress_area, 157.0);
  EXPECT_DOUBLE_EQ(f.width_across_flats, 24.0);
  EXPECT_DOUBLE_EQ(f.width_across_corners, 26.17);
  EXPECT_DOUBLE_EQ(f.washer_thickness, 3.0);
  EXPECT_DOUBLE_EQ(f.washer_diameter, 30.0);
  EXPECT_DOUBLE_EQ(f.head_height, 10.0);
  EXPECT_DOUBLE_EQ(f.nut_height, 15.9);
  EXPECT_EQ(f.washer_sides, 1);
  EXPECT_DOUBLE_EQ(f.f_yb, 640.0);
  EXPECT_DOUBLE_EQ(f.f_ub, 800.0);
  EXPECT_DOUBLE_EQ(f.fracture_elongation, 12.0);
  EXPECT_EQ(f.preloaded, 0);
  EXPECT_EQ(f.preload_class_index, k8_8);
  EXPECT_EQ(f.table_size_index, kM16);
}

TEST_F(FastenerCheck, PreloadWashersAndTheCountersunkHead) {
  // The large width together with slip resistance makes the bolt preloaded and puts washers on
  // both sides. The width across flats becomes 32 mm instead of the normal 30 mm for M20.
  Fastener hv = Bolt(kM20, k10_9);
  hv.large_width_across_flats = 1;
  hv.slip_resistant = 1;
  std::string lines;
  EXPECT_EQ(Check(hv, 1, lines), 0);
  EXPECT_EQ(hv.preloaded, 1);
  EXPECT_EQ(hv.slip_resistant, 1);
  EXPECT_EQ(hv.washer_sides, 2);
  EXPECT_DOUBLE_EQ(hv.width_across_flats, 32.0);  // large-width set
  EXPECT_DOUBLE_EQ(hv.washer_thickness, 4.0);

  // A countersunk bolt cannot be preloaded: it loses the large width and, with it, the
  // dimensions of the large-width set.
  Fastener sunk = hv;
  // sunk starts as a copy of the checked hv, so the values derived for the preloaded bolt are
  // already in it. The check has to replace them and not just fill empty fields.
  sunk.countersunk = 1;
  sunk.countersink_head_depth = 8.0;
  MessageCapture messages;
  Get_Active_NAD_EC3()->variant = 1;
  MemoryList list;
  // The correction is a note and no error, so the result stays 0 although both the list and a
  // message box report it.
  EXPECT_EQ(Check_Fastener(&sunk, list.file(), 1), 0);
  Qlt_End_Paragraph(list.file());
  EXPECT_EQ(testing_support::Text_Lines(list.text()),
            " Senkschraube: Vorspannung der Schraube nicht möglich\n"_cp);
  ASSERT_EQ(messages.shown().size(), 1u);
  // The box gets the bare text, while the list line has a leading blank and a line end.
  EXPECT_EQ(messages.shown()[0], "Senkschraube: Vorspannung der Schraube nicht möglich"_cp);
  EXPECT_EQ(sunk.large_width_across_flats, 0);
  EXPECT_EQ(sunk.preloaded, 0);
  EXPECT_EQ(sunk.slip_resistant, 0);
  EXPECT_DOUBLE_EQ(sunk.width_across_flats, 30.0);
  EXPECT_DOUBLE_EQ(sunk.washer_thickness, 3.0);
  EXPECT_DOUBLE_EQ(sunk.head_height, 8.0);  // t_k,s
  EXPECT_EQ(sunk.kind_of_hole, kHoleNormal);
}


void FastenerCheck::Run(const Case& c) {
  SCOPED_TRACE(c.what);
  Fastener f = Bolt(kM20, k8_8);
  c.set(f);
  std::string lines;
  // The bolt is changed in place, and expect below looks at this same object.
  EXPECT_EQ(Check(f, c.variant, lines), c.result);
  // The table holds UTF-8 and the list code page 850, so the text is converted before the search.
  // A null line is a strict claim that nothing at all was printed, which also catches unexpected
  // notes.
  if (c.line)
    EXPECT_NE(lines.find(Utf8_To_Cp850(c.line)), std::string::npos) << lines;
  else
    EXPECT_EQ(lines, "");
  c.expect(f);
}

TEST_F(FastenerCheck, RulesOfClassesSizesHolesAndMaterials) {
  // The first rows concern own strengths. An f_ub of 599.95 just under f_yb = 600 is accepted by
  // lowering f_yb to it, while 590 is an error. The strength is then assigned to a class of the
  // table: 450 goes to 4.6 and 790 to 8.8. With the large width, 750 is enough for a preloaded
  // bolt.
  const Case cases[] = {
      {"own strengths, f_ub a little below f_yb",
       [](Fastener& f) { f.own_strength = 1; f.f_yb = 600; f.f_ub = 599.95; }, 1, 0, nullptr,
       [](const Fastener& f) { EXPECT_DOUBLE_EQ(f.f_yb, 599.95); EXPECT_EQ(f.class_index, 4); }},
      {"own strengths, f_ub clearly below f_yb",
       [](Fastener& f) { f.own_strength = 1; f.f_yb = 600; f.f_ub = 590; }, 1, 1,
       "Streckgrenze > Zugfestigkeit", [](const Fastener&) {}},
      {"own f_ub 450 lies between 4.6 and 5.6",
       [](Fastener& f) { f.own_strength = 1; f.f_yb = 300; f.f_ub = 450; }, 1, 0, nullptr,
       [](const Fastener& f) { EXPECT_EQ(f.class_index, k4_6); EXPECT_EQ(f.preload_class_index, k4_6); }},
      {"own f_ub 790", [](Fastener& f) { f.own_strength = 1; f.f_yb = 600; f.f_ub = 790; }, 1, 0,
       nullptr, [](const Fastener& f) { EXPECT_EQ(f.class_index, k8_8); }},
      {"own f_ub above 700.1 with the large width is preloaded",
       [](Fastener& f) { f.own_strength = 1; f.f_yb = 600; f.f_ub = 750; f.large_width_across_flats = 1; },
       1, 0, nullptr, [](const Fastener& f) { EXPECT_EQ(f.preloaded, 1); }},
      {"long slot without slip resistance",
       [](Fastener& f) { f.size_index = kM16; f.kind_of_hole = kHoleLongSlotTransverse; }, 1, 0,
       nullptr,
       [](const Fastener& f) {
         // A long slot needs slip resistance; without it the hole becomes a short slot in the same
         // direction, with 2 mm large clearance and washers on both sides. Nothing is printed
         // about this change.
         EXPECT_EQ(f.kind_of_hole, kHoleShortSlotTransverse);
         EXPECT_EQ(f.washer_sides, 2);
         EXPECT_DOUBLE_EQ(f.large_clearance, 2.0);
       }},
      {"5.8 under the German annex", [](Fastener& f) { f.class_index = k5_8; }, 1, 1,
       "NA-DE: Schraubenklasse 5.8 nicht zugelassen", [](const Fastener&) {}},
      {"5.8 under the recommended values", [](Fastener& f) { f.class_index = k5_8; }, 0, 0,
       nullptr, [](const Fastener& f) { EXPECT_DOUBLE_EQ(f.f_yb, 400.0); }},
      {"stainless fit bolt M24 of class 70 (d = 25 mm)",
       [](Fastener& f) { f.size_index = kM24; f.class_index = k70; f.fit_bolt = 1; }, 1, 1,
       "Edelstahl FK 70: Schraubengröße M24 nicht zugelassen",
       [](const Fastener& f) { EXPECT_DOUBLE_EQ(f.d, 25.0); EXPECT_DOUBLE_EQ(f.nominal_clearance, 0.0); }},
      {"stainless M24 of class 70, countersunk",
       [](Fastener& f) { f.size_index = kM24; f.class_index = k70; f.countersunk = 1; }, 1, 0,
       nullptr, [](const Fastener& f) { EXPECT_EQ(f.countersunk, 0); EXPECT_DOUBLE_EQ(f.fracture_elongation, 0.0); }},
      {"countersunk bolt",
       [](Fastener& f) { f.countersunk = 1; f.countersink_head_depth = 8; f.kind_of_hole = kHoleOversize; }, 1, 0,
       nullptr,
       [](const Fastener& f) {
         // An oversize hole is not kept for a countersunk head. The head height is the given sink
         // depth, and the head diameter is the mean of the M20 widths across flats and corners,
         // (30 + 32.95) / 2 = 31.475 mm. In the rows that follow, M12 may keep 2 mm clearance for
         // a 14 mm hole, M27 returns to 27 + 3 = 30 mm, and a fit bolt M12 gets d = 13 mm and
         // loses the option.
         EXPECT_EQ(f.kind_of_hole, kHoleNormal);
         EXPECT_DOUBLE_EQ(f.head_height, 8.0);
         EXPECT_DOUBLE_EQ(f.nut_height, 19.0);
         EXPECT_DOUBLE_EQ(f.countersunk_head_diameter, (30.0 + 32.95) / 2.0);
       }},
      {"M12 keeps the 2 mm clearance",
       [](Fastener& f) { f.size_index = kM12; f.two_mm_clearance = 1; }, 1, 0, nullptr,
       [](const Fastener& f) { EXPECT_EQ(f.two_mm_clearance, 1); EXPECT_DOUBLE_EQ(f.d + f.nominal_clearance, 14.0); }},
      {"M27 loses the 2 mm clearance",
       [](Fastener& f) { f.size_index = kM27; f.two_mm_clearance = 1; }, 1, 0, nullptr,
       [](const Fastener& f) { EXPECT_EQ(f.two_mm_clearance, 0); EXPECT_DOUBLE_EQ(f.d + f.nominal_clearance, 30.0); }},
      {"M12 fit bolt loses it",
       [](Fastener& f) { f.size_index = kM12; f.two_mm_clearance = 1; f.fit_bolt = 1; }, 1, 0,
       nullptr, [](const Fastener& f) { EXPECT_EQ(f.two_mm_clearance, 0); EXPECT_DOUBLE_EQ(f.d, 13.0); }},
      {"fit bolt in a threaded hole", [](Fastener& f) { f.fit_bolt = 1; f.threaded_hole = 1; f.kind_of_hole = kHoleOversize; },
       1, 0, nullptr,
       [](const Fastener& f) { EXPECT_EQ(f.threaded_hole, 0); EXPECT_EQ(f.kind_of_hole, kHoleNormal); }},
      {"preloaded bolt in a threaded hole",
       [](Fastener& f) { f.large_width_across_flats = 1; f.threaded_hole = 1; }, 1, 0,
       "Schraube mit planmäßiger Vorspannung im Bohrloch mit Gewinde: spezieller Nachweis erforderlich",
       [](const Fastener& f) { EXPECT_EQ(f.preloaded, 1); EXPECT_EQ(f.washer_sides, 1); }},
      {"own size takes the nearest size (the smaller on a tie)",
       [](Fastener& f) { f.own_size = 1; f.fit_bolt = 1; f.d = 18; f.nominal_clearance = 2; }, 1, 0,
       nullptr,
       [](const Fastener& f) {
         // 18 mm lies 2 mm from both M16 and M20, and the tie goes to M16. The index only picks
         // the table row: d keeps the given 18 mm. An own size also clears the fit bolt flag.
         EXPECT_EQ(f.size_index, kM16);
         EXPECT_EQ(f.table_size_index, kM16);
         EXPECT_EQ(f.fit_bolt, 0);
         EXPECT_DOUBLE_EQ(f.d, 18.0);
       }},
      {"class index 12", [](Fastener& f) { f.class_index = 12; }, 1, 1,
       "Festigkeitsklasse nicht definiert", [](const Fastener& f) { EXPECT_EQ(f.preloaded, 0); }},
      {"class index -1 of an injection bolt",
       [](Fastener& f) { f.kind = kFastenerInjectionBolt; f.class_index = -1; }, 1, 1,
       "Festigkeitsklasse nicht definiert", [](const Fastener&) {}},
      {"size index 12", [](Fastener& f) { f.size_index = 12; }, 1, 1,
       "Schraubengröße nicht definiert", [](const Fastener&) {}},
      {"hole kind 6", [](Fastener& f) { f.kind_of_hole = 6; }, 1, 1, "Lochart nicht definiert",
       [](const Fastener&) {}},
      {"injection bolt", [](Fastener& f) { f.kind = kFastenerInjectionBolt; f.kind_of_hole = kHoleLongSlotInLine; },
       1, 0, nullptr,
       [](const Fastener& f) {
         // An injection bolt is made a preloaded large-width bolt whatever the input says, and its
         // long slot is changed to an oversize hole. The next two rows show that an unsuitable
         // class or size, 4.6 or M10, is refused and not corrected.
         EXPECT_EQ(f.large_width_across_flats, 1);
         EXPECT_EQ(f.kind_of_hole, kHoleOversize);
         EXPECT_EQ(f.preloaded, 1);
       }},
      {"injection bolt of class 4.6", [](Fastener& f) { f.kind = kFastenerInjectionBolt; f.class_index = k4_6; },
       1, 1, "Schraubenklasse 4.6 nicht zugelassen", [](const Fastener&) {}},
      {"injection bolt M10", [](Fastener& f) { f.kind = kFastenerInjectionBolt; f.size_index = kM10; },
       1, 1, "Schraubengröße M10 nicht zugelassen", [](const Fastener&) {}},
      {"anchor bolt M16, embedment 25 mm",
       [](Fastener& f) { f.kind = kFastenerAnchorBolt; f.size_index = kM16; f.thread_engagement = 25; f.large_width_across_flats = 1; },
       1, 0, nullptr,
       [](const Fastener& f) {
         // The embedment of 25 mm is raised to 40 mm for M16; the M5 row, which gives none, gets
         // 30 mm. The f_yb of 500 comes from the anchor material and not from class 8.8, which
         // would give 640. With material_index 3 the class or own strengths count instead, as 10.9
         // with f_yb = 900 shows. An own f_yb of 950 is refused, while 200 passes with a note that
         // shear is not permitted.
         EXPECT_DOUBLE_EQ(f.thread_engagement, 40.0);
         EXPECT_EQ(f.threaded_hole, 1);
         EXPECT_EQ(f.large_width_across_flats, 0);
         EXPECT_EQ(f.washer_sides, 2);
         EXPECT_DOUBLE_EQ(f.head_height, f.nut_height);
         EXPECT_DOUBLE_EQ(f.f_yb, 500.0);
         EXPECT_DOUBLE_EQ(f.fracture_elongation, 25.0);
       }},
      {"anchor bolt M5", [](Fastener& f) { f.kind = kFastenerAnchorBolt; f.size_index = kM5; }, 1,
       1, "Schraubengröße M5 nicht zugelassen",
       [](const Fastener& f) { EXPECT_DOUBLE_EQ(f.thread_engagement, 30.0); }},
      {"anchor bolt of class 10.9",
       [](Fastener& f) { f.kind = kFastenerAnchorBolt; f.material_index = 3; f.class_index = k10_9; },
       1, 1, "Schraubenklasse 10.9 nicht zugelassen",
       [](const Fastener& f) { EXPECT_DOUBLE_EQ(f.f_yb, 900.0); }},
      {"anchor bolt of own f_yb 950",
       [](Fastener& f) { f.kind = kFastenerAnchorBolt; f.material_index = 3; f.own_strength = 1; f.f_yb = 950; f.f_ub = 1000; },
       1, 1, "Festigkeit der Ankerschrauben nicht zugelassen", [](const Fastener&) {}},
      {"anchor bolt of own f_yb 200",
       [](Fastener& f) { f.kind = kFastenerAnchorBolt; f.material_index = 3; f.own_strength = 1; f.f_yb = 200; f.f_ub = 400; },
       1, 0, "Festigkeit der Ankerschrauben bei Scherbeanspruchung nicht zugelassen",
       [](const Fastener&) {}},
      {"anchor bolt of material -1", [](Fastener& f) { f.kind = kFastenerAnchorBolt; f.material_index = -1; },
       1, 1, "Werkstoff nicht definiert", [](const Fastener&) {}},
  };
  for (const Case& c : cases) Run(c);
}

TEST_F(FastenerCheck, RivetsAndPins) {
  const Case cases[] = {
      {"rivet of RSt 38, recommended values",
       [](Fastener& f) { f.kind = kFastenerRivet; f.material_index = 1; f.bore_diameter = 21; f.countersunk = 1; f.large_width_across_flats = 1; },
       0, 0, "Nietwerkstoff entsprechend ╬_deutschem╬r nationalen Anhang (NA-DE)",
       [](const Fastener& f) {
         // The strength is taken from the material table, and the bolt-only flags set above are
         // cleared. The note about the German annex appears because variant 0 is active; it does
         // not turn the result into an error.
         EXPECT_DOUBLE_EQ(f.material.f_u, 370.0);
         EXPECT_EQ(f.countersunk, 0);
         EXPECT_EQ(f.large_width_across_flats, 0);
       }},
      {"rivet of own S235", [](Fastener& f) { f.kind = kFastenerRivet; f.material_index = 2; f.bore_diameter = 21; },
       1, 0, nullptr, [](const Fastener& f) { EXPECT_DOUBLE_EQ(f.material.f_u, 400.0); }},
      {"rivet of own S355 under the German annex",
       [](Fastener& f) { f.kind = kFastenerRivet; f.material_index = 2; f.material.grade = 2; f.bore_diameter = 21; },
       1, 1, "NA-DE: Stahlgüte", [](const Fastener&) {}},
      {"rivet without hole", [](Fastener& f) { f.kind = kFastenerRivet; }, 1, 1,
       "Nietlochdurchmesser = 0.0 mm", [](const Fastener&) {}},
      {"rivet of material 3", [](Fastener& f) { f.kind = kFastenerRivet; f.material_index = 3; f.bore_diameter = 21; },
       1, 1, "Werkstoff nicht definiert", [](const Fastener&) {}},
      {"pin of diameter 0", [](Fastener& f) { f.kind = kFastenerPin; }, 1, 1,
       "Bolzendurchmesser = 0.0 mm", [](const Fastener&) {}},
      {"pin of S235J2 + C450",
       [](Fastener& f) { f.kind = kFastenerPin; f.material_index = 1; f.pin_diameter = 30; f.bore_diameter = 29; f.kind_of_hole = 3; f.fit_bolt = 1; },
       1, 0, nullptr,
       [](const Fastener& f) {
         // The hole may not be smaller than the pin, so 29 mm is raised to the 30 mm of the pin.
         // The hole kind and the fit bolt flag have no meaning for a pin and are reset. Own S355
         // is accepted for a pin in the next row, though the German annex refuses it for a rivet.
         EXPECT_DOUBLE_EQ(f.material.f_y, 350.0);
         EXPECT_DOUBLE_EQ(f.bore_diameter, 30.0);
         EXPECT_EQ(f.kind_of_hole, kHoleNormal);
         EXPECT_EQ(f.fit_bolt, 0);
       }},
      {"pin of own S355 under the German annex",
       [](Fastener& f) { f.kind = kFastenerPin; f.material_index = 2; f.material.grade = 2; f.pin_diameter = 30; },
       1, 0, nullptr, [](const Fastener&) {}},
  };
  for (const Case& c : cases) Run(c);
}

TEST_F(FastenerCheck, ErrorsGoIntoBoxesOnlyWhenAskedAndUncheckedKindsPass) {
  MessageCapture messages;
  Fastener pin = Bolt(kM20, k8_8);
  pin.kind = kFastenerPin;
  // The same error is raised twice: without the box flag it shows in the return value alone, with
  // it a box appears as well. Check_Pin can also be called directly.
  EXPECT_EQ(Check_Fastener(&pin, nullptr, 0), 1);
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(Check_Pin(&pin, nullptr, 1), 1);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0], "Bolzendurchmesser = 0.0 mm");

  // A null fastener counts as passed, not as an error.
  EXPECT_EQ(Check_Fastener(nullptr, nullptr, 1), 0);
  for (int kind : {5, -1}) {
    // Size and class are out of range here and would be refused for a bolt. The result 0 and the
    // unset d show that an unknown kind is left untouched, so 0 alone does not prove that a
    // fastener was checked.
    Fastener other = Bolt(12, 12);
    other.kind = kind;
    EXPECT_EQ(Check_Fastener(&other, nullptr, 1), 0);
    EXPECT_EQ(other.d, 0.0);
  }
}

}  // namespace
