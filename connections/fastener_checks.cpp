/*
 * Completes a fastener record in place and reports what is not admitted, going on with corrected
 * values after an error. Check_Fastener sends rivets and pins to short checks that settle
 * switches, steel and diameters; the other kinds run through Check_Bolt, whose steps share the
 * record and build on each other. Switches are forced first because the table dimensions depend on
 * them, strengths come before the preload decision that reads them, and the nearest class and size
 * are sought after that. Errors collect in a CheckReport, whose error state is the result.
 */
#include "connections/fastener_checks.h"

#include <cmath>
#include <cstdio>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "connections/bolt_tables.h"
#include "connections/check_report.h"
#include "nad/sets/active_set.h"
#include "sections/steel_grades.h"

namespace {

constexpr int kClass4_8 = 1;
constexpr int kClass5_8 = 3;
constexpr int kClass6_8 = 4;
constexpr int kClass8_8 = 5;
constexpr int kClass10_9 = 6;
constexpr int kClass80 = 9;
constexpr int kSizeM5 = 0;
constexpr int kSizeM12 = 4;

// Gives 1 only when an annex is active and its variant flag is set; with no active annex the
// checks run as under the recommended values.
int German_Annex() {
  const EC3Parameters* annex = Get_Active_NAD_EC3();
  return annex && annex->variant;
}

// The note that a built-in rivet or pin steel follows the German annex, with the space after it.
void Print_Annex_Steel_Note(CheckReport& report, const char* format) {
  // The space request takes no list argument, so it has to be skipped here when there is no list.
  if (!report.list()) return;
  report.Plain(format, nullptr);
  Qlt_Add_Space_Before(0.3);
}

// Own steel of a pin or a rivet: a table grade outside the admitted ones is refused by the
// German annex.
void Check_Annex_Grade(CheckReport& report, const MaterialRecord& m, bool admitted) {
  // A steel with strengths given by the user is exempt; only a table grade is held against the
  // admitted ones.
  if (m.own_values || admitted) return;
  report.Error("%sNA-DE: Stahlgüte %s nicht zugelassen %s\n"_cp,
               "NA-DE: Stahlgüte %s nicht zugelassen\n"_cp, Steel_Grade_Name(0, m.grade));
}

// Accepts an index from 0 to `highest`; otherwise it reports the error and gives false, so that
// the caller can stop before using the index on a steel table.
bool Material_Defined(CheckReport& report, const Fastener* f, int highest) {
  if (f->material_index >= 0 && f->material_index <= highest) return true;
  report.Error("%sWerkstoff nicht definiert %s\n"_cp, nullptr);
  return false;
}

// Switches with a meaning only where the check keeps them.
void Clear_Two_Mm_Unless_Kept(Fastener* f) {
  // The calling check may just have changed the hole kind and the fit bolt switch, so this has to
  // run after both are settled.
  const bool kept = f->kind == kFastenerBolt && !f->own_size && f->size_index == kSizeM12 &&
                    f->kind_of_hole == kHoleNormal && !f->fit_bolt;
  if (!kept) f->two_mm_clearance = 0;
}

// The steel of a rivet or a pin: an own steel is checked at the thickness and then meets
// `own_rule`; a table steel gives its strengths, with the note, under the recommended values,
// that they follow the German annex.
template <class OwnRule>
void Apply_Steel(Fastener* f, CheckReport& report, const FastenerSteelRow (&steels)[2], double thickness,
                 const char* note, OwnRule own_rule) {
  MaterialRecord& m = f->material;
  if (!Material_Defined(report, f, kFastenerOwnSteel)) return;
  // The rule runs after the material check, so that the 400 N/mm² a rivet may get is the last
  // value written to f_u.
  if (f->material_index == kFastenerOwnSteel) {
    report.Count(Check_Material(&m, thickness, report.list(), report.boxes(), ""));
    own_rule(m);
    return;
  }
  // The index is 0 or 1 here, since 2 has already returned, and so fits the two table rows. The
  // strengths go into the material record, where Print_Steel reads them for table steels.
  m.f_y = steels[f->material_index].f_y;
  m.f_u = steels[f->material_index].f_u;
  if (!German_Annex()) Print_Annex_Steel_Note(report, note);
}

// Resets thread, width, hole kind, fit and countersinking first, so that a record changed from a
// bolt to a rivet does not carry them on. The hole diameter stands for the rivet's size: it is the
// thickness in the steel check, and below 0.001 mm it is an error.
int Check_Rivet(Fastener* f, CheckReport& report) {
  f->threaded_hole = 0;
  f->large_width_across_flats = 0;
  f->kind_of_hole = kHoleNormal;
  f->fit_bolt = 0;
  f->countersunk = 0;
  Clear_Two_Mm_Unless_Kept(f);
  Apply_Steel(f, report, kRivetSteels, f->bore_diameter,
              "%sNietwerkstoff entsprechend ╬_deutschem╬r nationalen Anhang (NA-DE)\n"_cp,
              [&report](MaterialRecord& m) {
                // Rivets of an S235 grade have the rivet steel's tensile strength.
                if (!m.own_values && Is_S235_Grade(m.equivalent_grade)) m.f_u = 400.0;
                // The admission looks at the grade itself, while the tensile strength above goes
                // by the equivalent grade.
                if (German_Annex()) Check_Annex_Grade(report, m, Is_S235_Grade(m.grade));
              });
  if (f->bore_diameter < 0.001)
    report.Error("%sNietlochdurchmesser = %.1lf mm %s\n"_cp, "Nietlochdurchmesser = %.1lf mm"_cp,
                 f->bore_diameter);
  return report.error();
}

// Works like the rivet check, but with the pin diameter as the thickness and with S355 grades
// admitted beside S235 under the German annex.
int Check_Pin_With(Fastener* f, CheckReport& report) {
  f->kind_of_hole = kHoleNormal;
  f->fit_bolt = 0;
  f->countersunk = 0;
  Clear_Two_Mm_Unless_Kept(f);
  Apply_Steel(f, report, kPinSteels, f->pin_diameter,
              "%sBolzenwerkstoff entsprechend ╬_deutschem╬r nationalen Anhang (NA-DE)\n"_cp,
              [&report](const MaterialRecord& m) {
                if (German_Annex())
                  Check_Annex_Grade(report, m, Is_S235_Grade(m.grade) || Is_S355_Grade(m.grade));
              });
  if (f->pin_diameter < 0.001)
    report.Error("%sBolzendurchmesser = %.1lf mm %s\n"_cp, "Bolzendurchmesser = %.1lf mm"_cp,
                 f->pin_diameter);
  // A pin of 40 mm in a 38 mm hole gets a 40 mm hole; a 42 mm hole stays. This is a silent
  // correction, not an error.
  if (f->bore_diameter < f->pin_diameter) f->bore_diameter = f->pin_diameter;
  return report.error();
}

// Guards the reads of the size tables. A size index outside the table is treated like an own size:
// its dimensions stay as they are in the record.
bool Standard_Size(const Fastener* f) { return !f->own_size && Is_Bolt_Size_Index(f->size_index); }

// Shank, hole, areas, head, nut and washers of a standard size, and the washers, the slot
// length and the countersunk head that follow from the hole and the head.
void Fill_Dimensions(Fastener* f) {
  // Runs a second time when a later rule clears the countersunk or the large width switch, because
  // heights and widths of a standard size must then return to the table values.
  const int i = f->size_index;
  const int large = f->large_width_across_flats;
  if (Standard_Size(f)) {
    f->d = Get_Shank_Diameter(i, f->d, f->fit_bolt);
    f->nominal_clearance = Get_Hole_Clearance(i, f->nominal_clearance, f->fit_bolt,
                                              f->two_mm_clearance, f->kind_of_hole == kHoleOversize);
    f->area = Get_Shank_Area(i, f->area, f->fit_bolt);
    f->stress_area = Get_Stress_Area(i, f->stress_area);
    f->width_across_flats = Get_Width_Across_Flats(i, f->width_across_flats, large);
    f->width_across_corners = Get_Width_Across_Corners(i, f->width_across_corners, large);
    f->washer_thickness = Get_Washer_Thickness(i, f->washer_thickness, large);
    f->washer_diameter = Get_Washer_Diameter(i, f->washer_diameter, large);
    f->head_height = Get_Head_Height(i, f->head_height, large);
    f->nut_height = Get_Nut_Height(i, f->nut_height, large);
    // Set anew on each run, so that a 2 left by an earlier check does not survive a change of hole
    // or kind. Decide_Preload may raise it to 2 afterwards.
    f->washer_sides = 1;
    if (f->kind == kFastenerAnchorBolt) {
      f->washer_sides = 2;
      f->head_height = f->nut_height;  // the nut counts as head
    }
    // Given depths replace the table heights; a depth of 0 leaves the table height in place.
    if (f->countersunk) {
      if (f->countersink_head_depth > 0.001) f->head_height = f->countersink_head_depth;
      if (f->countersink_nut_depth > 0.001) f->nut_height = f->countersink_nut_depth;
    }
    if (f->kind_of_hole != kHoleNormal) f->washer_sides = 2;
  }
  // This and the next rule hold for own sizes too. A widened hole cannot have less play than the
  // nominal clearance: with 3 mm nominal, a stored 1 mm becomes 3 mm.
  if (f->kind_of_hole != kHoleNormal && f->large_clearance < f->nominal_clearance)
    f->large_clearance = f->nominal_clearance;
  // A head diameter smaller than the hole d + Δd cannot be meant, so the mean of flats and corners
  // replaces it: 30 mm and 33 mm give 31.5 mm.
  if (f->countersunk && f->countersunk_head_diameter < f->d + f->nominal_clearance)
    f->countersunk_head_diameter = (f->width_across_flats + f->width_across_corners) / 2.0;
}

// Brings the switches into a combination the kind allows, without any message. Later steps rely on
// it, for instance on anchor bolts and injection bolts never being countersunk.
void Force_Switches(Fastener* f) {
  if (f->kind == kFastenerInjectionBolt) {
    f->large_width_across_flats = 1;
    f->threaded_hole = 0;
    f->fit_bolt = 0;
    f->countersunk = 0;
    if (f->kind_of_hole >= kHoleShortSlotTransverse && f->kind_of_hole <= kHoleLongSlotInLine)
      f->kind_of_hole = kHoleOversize;
  } else if (f->kind == kFastenerAnchorBolt) {
    f->threaded_hole = 1;
    f->large_width_across_flats = 0;
    f->fit_bolt = 0;
    f->countersunk = 0;
    f->kind_of_hole = kHoleNormal;
  }
  // Stands before the bolt rules, so that a fit bolt switch dropped for an own size no longer
  // clears the threaded hole or forces a normal hole.
  if (f->own_size) f->fit_bolt = 0;
  if (f->kind == kFastenerBolt) {
    // A fit bolt loses the threaded hole first; what remains of the three switches then forces the
    // normal hole.
    if (f->fit_bolt) f->threaded_hole = 0;
    if (f->fit_bolt || f->countersunk || f->threaded_hole) f->kind_of_hole = kHoleNormal;
    // Long slots are kept only for slip-resistant bolts; otherwise each becomes the short slot of
    // the same direction.
    if (!f->slip_resistant) {
      if (f->kind_of_hole == kHoleLongSlotTransverse) f->kind_of_hole = kHoleShortSlotTransverse;
      if (f->kind_of_hole == kHoleLongSlotInLine) f->kind_of_hole = kHoleShortSlotInLine;
    }
  }
  Clear_Two_Mm_Unless_Kept(f);
}

// The class rules of a bolt (and of an anchor bolt of a class): the classes the German annex
// refuses, no countersinking in stainless steel, the table strengths.
void Apply_Bolt_Class(Fastener* f, CheckReport& report) {
  // Indexes the class table, so the caller must have tested the class first.
  const int c = f->class_index;
  if (German_Annex() && (c == kClass4_8 || c == kClass5_8 || c == kClass6_8))
    report.Error("%sNA-DE: Schraubenklasse %s nicht zugelassen %s\n"_cp,
                 "NA-DE: Schraubenklasse %s nicht zugelassen"_cp, Format_Strength_Class(c));
  // The head and nut heights may already hold countersink depths, so the dimensions are filled
  // again without them.
  if (Is_Stainless_Class(c) && f->countersunk) {
    f->countersunk = 0;
    Fill_Dimensions(f);
  }
  f->f_yb = kStrengthClasses[c].f_yb;
  f->f_ub = kStrengthClasses[c].f_ub;
  f->fracture_elongation = Get_Class_Fracture_Elongation(c, f->d, 0.0, f->fracture_elongation);
}

// Only reports; the callers still fill in the strengths of the refused class.
void Refuse_Class(CheckReport& report, int c) {
  report.Error("%sSchraubenklasse %s nicht zugelassen %s\n"_cp,
               "Schraubenklasse %s nicht zugelassen"_cp, Format_Strength_Class(c));
}

void Apply_Strength(Fastener* f, CheckReport& report) {
  // Material_Defined is called for its message alone; a negative index fails it, and the strengths
  // stay as they were.
  if (f->kind == kFastenerAnchorBolt && f->material_index < 0) {
    Material_Defined(report, f, kFastenerOwnSteel);
    return;
  }
  // Anchor steels 0 and 1 come from the table and 2 is the own steel. A higher index passes both
  // branches and is treated by strength class or own strengths like a bolt.
  if (f->kind == kFastenerAnchorBolt && f->material_index < kFastenerOwnSteel) {
    f->f_yb = kAnchorSteels[f->material_index].f_y;
    f->f_ub = kAnchorSteels[f->material_index].f_u;
    f->fracture_elongation = kAnchorSteels[f->material_index].fracture_elongation;
    return;
  }
  if (f->kind == kFastenerAnchorBolt && f->material_index == kFastenerOwnSteel) {
    MaterialRecord& m = f->material;
    report.Count(Check_Material(&m, f->d, report.list(), report.boxes(), ""));
    f->f_yb = m.f_y;
    f->f_ub = m.f_u;
    f->fracture_elongation = Bolt_Fracture_Elongation(m.own_values, m.grade);
    return;
  }
  const int c = f->class_index;
  if (f->own_strength) {
    // Differences under 0.1 N/mm² count as rounding: a yield strength of 640.05 against 640 is
    // lowered to 640, while 641 against 640 is an error.
    if (f->f_yb - f->f_ub >= 0.1)
      report.Error("%sStreckgrenze > Zugfestigkeit %s\n"_cp, "Streckgrenze > Zugfestigkeit"_cp);
    else if (f->f_ub < f->f_yb)
      f->f_yb = f->f_ub;
    return;
  }
  if (!Is_Strength_Class_Index(c)) {
    report.Error("%sFestigkeitsklasse nicht definiert %s\n"_cp, nullptr);
    return;
  }
  // Refused classes go on to the class rules below, so the record still gets strengths for the
  // remaining checks.
  if (f->kind == kFastenerAnchorBolt && c > kClass8_8) Refuse_Class(report, c);
  if (f->kind == kFastenerInjectionBolt) {
    if (c != kClass8_8 && c != kClass10_9) Refuse_Class(report, c);
    f->f_yb = kStrengthClasses[c].f_yb;
    f->f_ub = kStrengthClasses[c].f_ub;
    f->fracture_elongation = Get_Class_Fracture_Elongation(c, f->d, 0.0, f->fracture_elongation);
    return;
  }
  Apply_Bolt_Class(f, report);
}

void Check_Anchor_Yield(const Fastener* f, CheckReport& report) {
  const char* note = "%sFestigkeit der Ankerschrauben bei Scherbeanspruchung nicht zugelassen %s\n"_cp;
  const char* box = "Festigkeit der Ankerschrauben nicht zugelassen";
  // Yield strengths from 235 to 640 N/mm² pass without a word, with 0.001 as tolerance. Up to 900
  // there is only a note; above it the note and an error.
  if (f->f_yb < 234.999 || f->f_yb > 640.001) report.Note(note, box);
  if (f->f_yb > 900.001)
    report.Error("%sFestigkeit der Ankerschrauben nicht zugelassen %s\n"_cp, box);
}

void Check_Stainless_Size(const Fastener* f, CheckReport& report) {
  // The limits lie 0.1 above M36-to-M39, M24 and M20 shanks, so that rounding does not refuse the
  // size itself. With class 70, d = 24 passes and d = 27 is refused. The stainless test below must
  // precede the table access, as the index is the class less the first stainless one.
  static const double kLargestD[3] = {39.1, 24.1, 20.1};  // classes 50, 70, 80
  const int c = f->class_index;
  if (f->own_strength || !Is_Stainless_Class(c) || f->d <= kLargestD[c - kFirstStainlessClass])
    return;
  char size[48];
  if (f->own_size)
    std::snprintf(size, sizeof size, "d = %.1lf mm", f->d);
  else
    std::snprintf(size, sizeof size, "%s", Format_Bolt_Size(f->size_index));
  report.Error("%sEdelstahl FK %s: Schraubengröße %s nicht zugelassen %s\n"_cp,
               "Edelstahl FK %s: Schraubengröße %s nicht zugelassen"_cp, Format_Strength_Class(c),
               size);
}

void Decide_Preload(Fastener* f, CheckReport& report) {
  const int c = f->class_index;
  // The limit of 700.1 lets own strengths of 800 N/mm² through and keeps 700 out.
  const bool high_strength =
      f->own_strength ? f->f_ub > 700.1 : (c == kClass8_8 || c == kClass10_9 || c == kClass80);
  f->preloaded = (f->kind == kFastenerBolt || f->kind == kFastenerInjectionBolt) &&
                 f->large_width_across_flats && high_strength;
  // Dropping the large width switch changes the width, head and washer dimensions, hence the new
  // fill. It must come before the washer rule below, since the fill resets washer_sides.
  if (f->preloaded && f->countersunk) {
    report.Plain("%sSenkschraube: Vorspannung der Schraube nicht möglich\n"_cp,
                 "Senkschraube: Vorspannung der Schraube nicht möglich"_cp);
    f->large_width_across_flats = 0;
    f->preloaded = 0;
    Fill_Dimensions(f);
  }
  if (f->preloaded && f->threaded_hole)
    report.Note(
        "%sSchraube mit planmäßiger Vorspannung im Bohrloch mit Gewinde: spezieller Nachweis "
        "erforderlich %s\n"_cp,
        nullptr);
  if (f->preloaded && Standard_Size(f) && !f->threaded_hole) f->washer_sides = 2;
  // Slip resistance needs a preloaded bolt, so the switch falls with the preload.
  if (!f->preloaded) f->slip_resistant = 0;
}

// With own strengths the class of the nearest f_ub (the lower on a tie), among the steel
// classes or, for a stainless class, among the stainless ones; with an own size the table size
// of the nearest d (the smaller on a tie).
void Find_Nearest_Class_And_Size(Fastener* f) {
  f->preload_class_index = f->class_index;
  // The classes 4.8 and 5.8 are left out, as they share their nominal tensile strength with 4.6
  // and 5.6. The strict comparison keeps the earlier class: 550 N/mm² lies midway between 5.6 and
  // 6.8 and gives 5.6. The class index is overwritten, while the given strengths stay in force.
  if (f->own_strength) {
    static const int kSteel[] = {0, 2, 4, 5, 6};  // 4.6, 5.6, 6.8, 8.8, 10.9
    static const int kStainless[] = {7, 8, 9};    // 50, 70, 80
    const bool stainless = Is_Stainless_Class(f->class_index);
    const int* classes = stainless ? kStainless : kSteel;
    const int count = stainless ? 3 : 5;
    int nearest = classes[0];
    for (int k = 1; k < count; ++k)
      if (std::fabs(kStrengthClasses[classes[k]].f_ub - f->f_ub) <
          std::fabs(kStrengthClasses[nearest].f_ub - f->f_ub))
        nearest = classes[k];
    f->preload_class_index = nearest;
    f->class_index = nearest;
  }
  f->table_size_index = f->size_index;
  // Only the indices change; the given d and the other own dimensions stay.
  if (f->own_size) {
    int nearest = 0;
    for (int k = 1; k < kBoltSizeCount; ++k)
      if (std::fabs(kBoltSizes[k].d - f->d) < std::fabs(kBoltSizes[nearest].d - f->d)) nearest = k;
    f->table_size_index = nearest;
    f->size_index = nearest;
  }
}

int Check_Bolt(Fastener* f, CheckReport& report) {
  if (f->kind_of_hole < kHoleNormal || f->kind_of_hole > kHoleLongSlotInLine)
    report.Error("%sLochart nicht definiert %s\n"_cp, nullptr);
  // An undefined size does not end the check; Standard_Size is false for it, so the dimensions in
  // the record are kept.
  if (!f->own_size && !Is_Bolt_Size_Index(f->size_index))
    report.Error("%sSchraubengröße nicht definiert %s\n"_cp, nullptr);
  Force_Switches(f);
  if (Standard_Size(f) && f->kind != kFastenerBolt && f->size_index < kSizeM12)
    report.Error("%sSchraubengröße %s nicht zugelassen %s\n"_cp,
                 "Schraubengröße %s nicht zugelassen\n"_cp, Format_Bolt_Size(f->size_index));
  Fill_Dimensions(f);
  Apply_Strength(f, report);
  if (f->kind == kFastenerAnchorBolt) Check_Anchor_Yield(f, report);
  Check_Stainless_Size(f, report);
  Decide_Preload(f, report);
  Find_Nearest_Class_And_Size(f);
  if (f->kind == kFastenerAnchorBolt) {
    // Read after the nearest size is known, so that an own size also gets the right minimum: d =
    // 5.4 mm counts as M5 and needs 30 mm, the others 40 mm.
    const double least = f->size_index == kSizeM5 ? 30.0 : 40.0;
    if (f->thread_engagement < least) f->thread_engagement = least;
  }
  return report.error();
}

}  // namespace

int Check_Pin(Fastener* fastener, std::FILE* print_list, int message_flag) {
  if (!fastener) return 0;
  CheckReport report(print_list, message_flag);
  return Check_Pin_With(fastener, report);
}

int Check_Fastener(Fastener* fastener, std::FILE* print_list, int message_flag) {
  if (!fastener || fastener->kind < kFastenerBolt || fastener->kind > kFastenerAnchorBolt)
    return 0;
  // Handed over before a report is created here, because Check_Pin makes its own.
  if (fastener->kind == kFastenerPin) return Check_Pin(fastener, print_list, message_flag);
  CheckReport report(print_list, message_flag);
  if (fastener->kind == kFastenerRivet) return Check_Rivet(fastener, report);
  return Check_Bolt(fastener, report);
}
