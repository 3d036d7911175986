/*
 * Decides whether a connection record can be calculated at all, and changes it in place to fit its
 * fastener kind. After a range test pins get only the fastener and plate checks, while the other
 * kinds also pass the category, depth, strength class and distance checks. One CheckReport runs
 * through all steps and holds the error state, so a step can report a finding and leave it to a
 * later one to end the run. The order matters: the silent fastener check derives switches that the
 * adjustment reads, and the adjustment sets options that the later checks read.
 */
#include "connections/bolted_connection_input.h"

#include <algorithm>
#include <cmath>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "connections/bolt_tables.h"
#include "connections/check_report.h"
#include "connections/fastener_checks.h"
#include "sections/steel_grades.h"

namespace {

const char* Dot() { return Print_Multiplication_Point; }
const char* Prefix() { return Print_Line_Prefix; }

constexpr int kPlateCheckBits = 0x41;  // material and thickness

// The closing line of an input error.
int Input_Error(std::FILE* list) {
  // The result is 1 with or without a list, so callers return this call directly as their own
  // error result.
  if (list)
    Qlt_Printf(list,
               "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n"_cp,
               Prefix(), Mark_Exclaim_Red());
  return 1;
}

// A note in violet with the space before the next paragraph.
void Note(CheckReport& report, const char* format) {
  report.Note(format, nullptr);
  if (report.list()) Qlt_Add_Space_Before(0.3);
}

// Values the record can only hold by mistake (a damaged file): nothing can be checked with them.
void Check_Ranges(const BoltedConnection* c, CheckReport& report) {
  // Findings are only collected here. A wrong fastener kind ends the run in
  // Check_Bolted_Connection_Input; the others take effect at the next test of report.error(). Pins
  // skip the shear plane test because Check_Pin_Input sets two planes whatever was entered.
  const int kind = c->fastener.kind;
  if (kind < kFastenerBolt || kind > kFastenerAnchorBolt)
    report.Error("%sArt des Verbindungsmittels nicht definiert %s\n", nullptr);
  if (c->shear_category < kShearCategoryNone || c->shear_category > kShearCategoryC)
    report.Error("%sScherkategorie nicht definiert %s\n", nullptr);
  if (c->tension_category != kTensionCategoryNone && c->tension_category != kTensionCategoryD &&
      c->tension_category != kTensionCategoryE)
    report.Error("%sZugkategorie nicht definiert %s\n", nullptr);
  if (kind != kFastenerPin && c->shear_planes != 1 && c->shear_planes != 2)
    report.Error("%sAnzahl der Scherfugen nicht zulässig %s\n"_cp, nullptr);
}

bool Thin_Plates(const BoltedConnection* c, CheckReport& report) {
  // Both plates must reach 1.0 mm: 1.0 and 20.0 pass, 0.9 and 20.0 fail. Two thin plates still
  // count as one error.
  if (c->plate1.t >= 1.0 && c->plate2.t >= 1.0) return false;
  report.Plain("%sFehler in den Blechdicken\n", "Fehler in den Blechdicken");
  report.Count(1);
  return true;
}

// Runs every check before it decides, so one pass lists all findings. The result of Thin_Plates
// can be ignored because its error is already counted in the report. Categories and hole distances
// play no part for pins.
int Check_Pin_Input(BoltedConnection* c, CheckReport& report) {
  c->bolts_per_row = std::max(c->bolts_per_row, 1);
  c->shear_planes = 2;
  report.Count(Check_Pin(&c->fastener, report.list(), report.boxes()));
  report.Count(Check_Plate(&c->plate1, report.list(), report.boxes(), kPlateCheckBits,
                           "Augenblech 1: "));
  report.Count(Check_Plate(&c->plate2, report.list(), report.boxes(), kPlateCheckBits,
                           "Augenblech 2: "));
  Thin_Plates(c, report);
  return report.error() ? Input_Error(report.list()) : 0;
}

// Later checks and the printout see the adjusted values, not the entered ones. Reads
// threaded_hole, so Check_Fastener must have derived it before.
void Adjust_To_Kind(BoltedConnection* c) {
  Fastener& f = c->fastener;
  c->bolts_per_row = std::max(c->bolts_per_row, 1);
  const bool limited_categories = f.kind == kFastenerAnchorBolt || f.kind == kFastenerRivet;
  if (limited_categories) {
    // Rivets and anchor bolts fall back silently: an entered category B or C becomes A, and E
    // becomes D. No finding is reported for it.
    if (c->shear_category == kShearCategoryB || c->shear_category == kShearCategoryC)
      c->shear_category = kShearCategoryA;
    if (c->tension_category == kTensionCategoryE) c->tension_category = kTensionCategoryD;
  }
  if (f.kind == kFastenerAnchorBolt) {
    c->shear_planes = 1;
    c->e1_2 = 0.0;
    c->check_punching = 0;
    c->check_slip = 0;
    c->check_net_section = 0;
    c->joint_length = 0.0;
    // The concrete section around the anchors.
    c->plate2.b = 3.0 * f.thread_engagement + c->p1;
    // Width and length are replaced on each run, whatever was entered. With an engagement of 200
    // mm, p1 = 100 mm and p2 = 0 the width becomes 700 mm and the length 600 mm.
    c->plate2.l = 3.0 * f.thread_engagement + c->p2;
  } else if (f.kind == kFastenerRivet) {
    c->check_net_section = 0;
  } else if (f.kind == kFastenerBolt) {
    // The thread sits in plate 2 itself, so there is no third part that could give a second shear
    // plane.
    if (f.threaded_hole) c->shear_planes = 1;
  } else if (f.kind == kFastenerInjectionBolt) {
    c->options &= ~kThreadInShearPlane;
  }
  // Stands after the branches by kind so that a threaded hole has the last word, even where the
  // injection bolt branch has just cleared the option.
  if (f.threaded_hole) c->options |= kThreadInShearPlane;
}

// Single rivets, fit bolts, countersinks and threaded holes against the plates.
void Check_Depths(const BoltedConnection* c, CheckReport& report) {
  const Fastener& f = c->fastener;
  // Both spacings at zero mean that there is no second rivet in either direction. Two shear planes
  // are exempt.
  if (f.kind == kFastenerRivet && c->shear_planes == 1 && c->p1 < 0.001 && c->p2 < 0.001)
    report.Error("%sEinschnittige Anschlüsse mit nur einem Niet sind nicht zu verwenden %s\n"_cp,
                 "Einschnittige Anschlüsse mit nur einem Niet sind nicht zu verwenden!"_cp);
  // Adjust_To_Kind sets this option for threaded holes, so a fit bolt in a threaded hole ends up
  // here even if the option was not entered.
  if (f.fit_bolt && (c->options & kThreadInShearPlane))
    report.Error("%sBei Passschrauben liegt der Schaft in der Scherfuge %s\n",
                 "Bei Passschrauben liegt der Schaft in der Scherfuge !");
  if (f.kind != kFastenerBolt && f.kind != kFastenerAnchorBolt) return;
  const double t1 = c->plate1.t;
  const double t2 = c->plate2.t;
  // At least 1 mm of plate must remain below the countersink: a head depth of 9.5 mm needs t1 of
  // 10.5 mm or more. A missing depth or thickness is passed over here; Thin_Plates reports the
  // thickness.
  if (f.countersunk && f.countersink_head_depth > 0.001 && t1 > 0.001 &&
      t1 < f.countersink_head_depth + 1.0)
    report.Error("%sSenkschraube: t╬\\k,s╬r > t╬\\1╬r - 1 mm %s\n"_cp,
                 "Senkschraube: tk,s > t1 - 1 mm !!");
  if (f.countersunk && f.countersink_nut_depth > 0.001 && t2 > 0.001 &&
      t2 < f.countersink_nut_depth + 1.0)
    report.Error("%sSenkschraube: t╬\\m,s╬r > t╬\\2╬r - 1 mm %s\n"_cp,
                 "Senkschraube: tm,s > t2 - 1 mm !!");
  // An engagement equal to the thickness is allowed; the 0.001 mm only absorbs rounding. For
  // anchor bolts plate 2 is the concrete section.
  if (f.threaded_hole && t2 > 0.001 && f.thread_engagement > t2 + 0.001) {
    if (f.kind == kFastenerAnchorBolt)
      report.Error("%sAnkerschraube: Verankerungstiefe úe > t╬\\f╬r %s\n"_cp,
                   "Ankerschraube: Verankerungstiefe úe > tf !!"_cp);
    else
      report.Error("%sSchraube im Bohrloch mit Gewinde: úe > t╬\\2╬r %s\n"_cp,
                   "Schraube im Bohrloch mit Gewinde: úe > t2 !!"_cp);
  }
}

void Print_Category_Notes(const BoltedConnection* c, CheckReport& report) {
  const Fastener& f = c->fastener;
  if (f.kind != kFastenerBolt && f.kind != kFastenerAnchorBolt) return;
  const bool slip_category =
      c->shear_category == kShearCategoryB || c->shear_category == kShearCategoryC;
  // These notes advise on the choice of category and do not stop the calculation.
  if (f.slip_resistant && c->shear_category == kShearCategoryA)
    Note(report,
         "%sgleitfeste Verbindung: i.A. Schernachweis nach Kategorie B oder C erforderlich %s\n");
  if (c->tension_category == kTensionCategoryD && (f.preloaded || slip_category))
    Note(report, "%svorgespannte Verbindung: i.A. Zugnachweis nach Kategorie E erforderlich %s\n");
}

// The strength class against the categories, for bolts and injection bolts.
void Check_Class_For_Categories(BoltedConnection* c, CheckReport& report) {
  const Fastener& f = c->fastener;
  if (f.kind != kFastenerBolt && f.kind != kFastenerInjectionBolt) return;
  const auto high = [](int index) { return index >= 5 && index <= 9; };
  // A bolt with its own strength values may qualify through the preload class instead. Class index
  // 12 with own strength and preload index 7 is high and not unknown; index 12 alone is unknown
  // and not high; index 3 is neither, so it passes categories A and D but fails B, C and E.
  const bool high_class = high(f.class_index) || (f.own_strength && high(f.preload_class_index));
  const bool unknown_class =
      f.class_index > 9 && !(f.own_strength && f.preload_class_index >= 0 &&
                             f.preload_class_index <= 9);
  const int shear = c->shear_category;
  if (shear == kShearCategoryA && unknown_class)
    report.Error("%sKategorie A: Fehler Festigkeitsklasse %s\n",
                 "Kategorie A: Fehler Festigkeitsklasse !!");
  if (shear == kShearCategoryB || shear == kShearCategoryC) {
    if (!high_class)
      report.Error("%sKategorie B/C: Fehler Festigkeitsklasse %s\n",
                   "Kategorie B/C: Fehler Festigkeitsklasse !!");
    if (!f.slip_resistant)
      report.Error("%sKategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt %s\n",
                   "Kategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt !!");
  }
  if (c->tension_category == kTensionCategoryD && unknown_class)
    report.Error("%sKategorie D: Fehler Festigkeitsklasse %s\n",
                 "Kategorie D: Fehler Festigkeitsklasse !!");
  if (c->tension_category == kTensionCategoryE) {
    if (!high_class)
      report.Error("%sKategorie E: Fehler Festigkeitsklasse %s\n",
                   "Kategorie E: Fehler Festigkeitsklasse !!");
    if (!f.preloaded)
      report.Error("%sKategorie E: Fehler - Schraube nicht vorgespannt %s\n",
                   "Kategorie E: Fehler - Schraube nicht vorgespannt !!");
  }
  // Keeps the index between 0 and 3 for the lookup of the friction coefficient. Rivets, pins and
  // anchor bolts return above and keep their stored value.
  c->friction_class = std::clamp(c->friction_class, 0, 3);
}

// One distance of Table 3.3 against its minimum and, for normal and oversize holes, its maximum.
struct Distance {
  const char* head;        // "Randabstand: " or "Lochabstand: "
  const char* minimum;     // format of the minimum part
  const char* maximum;     // format of the maximum part
  const char* box;         // box text of a violated minimum, or null
  double value;
  // Passed to the edge formats as an argument; the spacing formats carry 2.2 or 2.4 in their text,
  // so a change must be made in both places.
  double factor;           // of d0
  bool edge;               // an end or edge distance (else a spacing)
  bool slot_addition;      // the slot adds to this minimum
  double thickness;        // of the maximum
};

// Gathered over all distances, so each one is printed before the verdict. A violated minimum is an
// input error, an exceeded maximum only gives a note.
struct DistanceFindings {
  bool minimum_violated = false;
  bool maximum_exceeded = false;
};

void Check_Distance(const Distance& d, double d0, double delta_l,
                    bool slotted, bool weathering, CheckReport& report,
                    DistanceFindings& findings) {
  std::FILE* list = report.list();
  // A slot adds its half extra length once towards an edge but twice between two holes, since both
  // slots reach into the gap. With d0 = 22 mm and delta_l = 5 mm an edge needs 1.5 * 22 + 5 = 38
  // mm and p1 needs 2.2 * 22 + 10 = 58.4 mm.
  const double addition = d.slot_addition ? (d.edge ? delta_l : 2.0 * delta_l) : 0.0;
  const double least = d.factor * d0 + addition;
  const bool too_small = d.value < least - 0.001;
  double most = 0.0;
  // Slotted holes have no maximum here. For t = 10 mm the edge limit is 4 * 10 + 40 = 80 mm, or
  // max(80, 125) = 125 mm with weathering steel; the spacing limit is min(14 * 10, 200) = 140 mm.
  if (!slotted) {
    if (d.edge)
      most = weathering ? std::max(8.0 * d.thickness, 125.0) : 4.0 * d.thickness + 40.0;
    else
      most = std::min(14.0 * d.thickness, weathering ? 175.0 : 200.0);
  }
  const bool too_large = !slotted && d.value > most + 0.001;
  if (list) {
    char added[32] = "";
    if (d.slot_addition)
      std::snprintf(added, sizeof added, d.edge ? "+úL"_cp : "+2%súL"_cp, Dot());
    Qlt_Printf(list, "%s%s", Prefix(), d.head);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // The formats come from Check_Distances and the compiler does not check them, so their
    // placeholders must match these arguments in number, type and order. Edge formats take the
    // factor, spacing formats do not.
    if (d.edge)
      Qlt_Printf(list, d.minimum, Prefix(), d.value, Sign_Against_Minimum(d.value, least),
                 d.factor, Dot(), added, least);
    else
      Qlt_Printf(list, d.minimum, Prefix(), d.value, Sign_Against_Minimum(d.value, least), Dot(),
                 added, least);
    if (d.slot_addition)
      Qlt_Printf(list, ",  úL = (d╬\\L╬r-d╬\\0╬r)/2 = %.1lf mm"_cp, delta_l);
    if (!slotted)
      Qlt_Printf(list, d.maximum, ",  ", d.value,
                 Compare_Sign_Le(static_cast<float>(d.value), static_cast<float>(most)), Dot(),
                 most);
#pragma GCC diagnostic pop
    if (too_small)
      Qlt_Printf(list, "  %s\n", Mark_Exclaim_Red());
    else if (too_large)
      Qlt_Printf(list, "  %s\n", Mark_Exclaim_Violet());
    else
      Qlt_Printf(list, "\n");
  }
  if (too_small && report.boxes() && d.box) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // The same split holds for the box texts: edge texts take factor and minimum, spacing texts
    // the minimum alone.
    if (d.edge)
      PrintMessage(d.box, "Schraubenabstand ", d.factor, least);
    else
      PrintMessage(d.box, "Schraubenabstand ", least);
#pragma GCC diagnostic pop
  }
  findings.minimum_violated |= too_small;
  findings.maximum_exceeded |= too_large;
}

int Check_Distances(const BoltedConnection* c, CheckReport& report) {
  const Fastener& f = c->fastener;
  const double d0 = Hole_Diameter(&f);
  const int hole = f.kind_of_hole;
  // Relies on the order of the hole constants: every kind numbered from the short transverse slot
  // upwards counts as slotted.
  const bool slotted = hole >= kHoleShortSlotTransverse;
  const bool in_line = hole == kHoleShortSlotInLine || hole == kHoleLongSlotInLine;
  const bool transverse = hole == kHoleShortSlotTransverse || hole == kHoleLongSlotTransverse;
  // Half the extra length of the slot: clearances of 12 mm and 2 mm give 5 mm.
  const double delta_l = slotted ? (f.large_clearance - f.nominal_clearance) / 2.0 : 0.0;
  const double factor = slotted ? 1.5 : 1.2;
  // One plate of weathering steel is enough to switch the limits for the whole connection.
  const bool weathering = Is_Weathering_Steel_Grade(c->plate1.material.grade) ||
                          Is_Weathering_Steel_Grade(c->plate2.material.grade);
  const double t1 = c->plate1.t;
  const double t2 = c->plate2.t;
  // The end distances e1 and e1_2 belong to one plate each and use its thickness; spacings and the
  // edge distance e2 concern both plates, so the thinner one governs.
  const double t_min = std::min(t1, t2);
  const char* e1_min = "%s╬te╬\\1╬r = %.1lf mm %s %.1lf%sd╬\\0╬r%s = %.1lf mm"_cp;
  const char* e1_max = weathering ? "%s╬te╬\\1╬r = %.1lf mm %s max(8%st╬\\1╬r, 125 mm) = %.1lf mm"_cp
                                  : "%s╬te╬\\1╬r = %.1lf mm %s 4%st╬\\1╬r + 40 mm = %.1lf mm"_cp;
  const char* e12_max = weathering ? "%s╬te╬\\1╬r = %.1lf mm %s max(8%st╬\\2╬r, 125 mm) = %.1lf mm"_cp
                                   : "%s╬te╬\\1╬r = %.1lf mm %s 4%st╬\\2╬r + 40 mm = %.1lf mm"_cp;
  const char* e2_min = "%s╬te╬\\2╬r = %.1lf mm %s %.1lf%sd╬\\0╬r%s = %.1lf mm"_cp;
  const char* e2_max = weathering
                           ? "%s╬te╬\\2╬r = %.1lf mm %s max(8%st╬\\min╬r, 125 mm) = %.1lf mm"_cp
                           : "%s╬te╬\\2╬r = %.1lf mm %s 4%st╬\\min╬r + 40 mm = %.1lf mm"_cp;
  const char* p1_min = "%s╬tp╬\\1╬r = %.1lf mm %s 2.2%sd╬\\0╬r%s = %.1lf mm"_cp;
  const char* p1_max = weathering
                           ? "%s╬tp╬\\1╬r = %.1lf mm %s min(14%st╬\\min╬r, 175 mm) = %.1lf mm"_cp
                           : "%s╬tp╬\\1╬r = %.1lf mm %s min(14%st╬\\min╬r, 200 mm) = %.1lf mm"_cp;
  const char* p2_min = "%s╬tp╬\\2╬r = %.1lf mm %s 2.4%sd╬\\0╬r%s = %.1lf mm"_cp;
  const char* p2_max = weathering
                           ? "%s╬tp╬\\2╬r = %.1lf mm %s min(14%st╬\\min╬r, 175 mm) = %.1lf mm"_cp
                           : "%s╬tp╬\\2╬r = %.1lf mm %s min(14%st╬\\min╬r, 200 mm) = %.1lf mm"_cp;
  const char* edge_box = "%se1 < %.1lf d0 = %.1lf mm";
  if (report.list()) Qlt_Set_Tab(2, 3);
  DistanceFindings findings;
  const auto check = [&](const Distance& d) {
    Check_Distance(d, d0, delta_l, slotted, weathering, report, findings);
  };
  if (c->e1 > 0.001)
    check({"Randabstand: ", e1_min, e1_max, edge_box, c->e1, factor, true, in_line, t1});
  // The second end distance is left out if it would only repeat the first. With 40 mm in both
  // plates it is skipped for 10 and 10 mm, but checked for 10 and 15 mm because the maximum rises
  // from 80 to 100 mm.
  if (c->e1_2 > 0.001 && (std::fabs(c->e1_2 - c->e1) > 0.1 || std::fabs(t1 - t2) > 0.1))
    check({"Randabstand: ", e1_min, e12_max, edge_box, c->e1_2, factor, true, in_line, t2});
  if (c->p1 > 0.001)
    check({"Lochabstand: ", p1_min, p1_max, "%sp1 < 2.2 d0 = %.1lf mm", c->p1, 2.2, false,
           in_line, t_min});
  if (c->e2 > 0.001)
    check({"Randabstand: ", e2_min, e2_max, nullptr, c->e2, factor, true, transverse, t_min});
  if (c->p2 > 0.001)
    check({"Lochabstand: ", p2_min, p2_max, "%sp2 < 2.4 d0 = %.1lf mm", c->p2, 2.4, false,
           transverse, t_min});
  std::FILE* list = report.list();
  if (findings.maximum_exceeded && list)
    Qlt_Printf(list,
               "%s%s╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion "
               "sowie zur Verhinderung lokalen Beulens eingehalten werden.%s\n"_cp,
               Prefix(), Markup_Violet(), Markup_Colour_Off());
  if (findings.minimum_violated) {
    if (list)
      Qlt_Printf(list, "%s╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden %s\n"_cp,
                 Prefix(), Mark_Exclaim_Red());
    return Input_Error(list);
  }
  if (list) Qlt_Add_Space_Before(0.3);
  return 0;
}

int Check_Fastener_Connection(BoltedConnection* c, CheckReport& report) {
  Fastener& f = c->fastener;
  // The switches and indices that the fastener check derives (preload, nearest class, threaded
  // hole of an anchor bolt) are needed before it reports; a record just read holds none.
  Check_Fastener(&f, nullptr, 0);
  // Must follow the silent call above and precede the depth and class checks, which read the shear
  // planes, categories and thread option it sets.
  Adjust_To_Kind(c);
  if (f.kind != kFastenerInjectionBolt) Check_Depths(c, report);
  Print_Category_Notes(c, report);
  Check_Class_For_Categories(c, report);
  // Only this second call is counted and printed; the result of the silent one is dropped, so no
  // error appears twice.
  report.Count(Check_Fastener(&f, report.list(), report.boxes()));
  report.Count(Check_Plate(&c->plate1, report.list(), report.boxes(), kPlateCheckBits, "Blech 1: "));
  report.Count(Check_Plate(&c->plate2, report.list(), report.boxes(), kPlateCheckBits, "Blech 2: "));
  if (Thin_Plates(c, report)) {
    // With e1 missing the run goes on past thin plates, so that a record without any distance gets
    // that message too. The thickness error is already counted and ends the run below at the
    // latest.
    const bool distances_follow =
        (f.kind == kFastenerBolt || f.kind == kFastenerRivet || f.kind == kFastenerInjectionBolt) &&
        c->shear_category != kShearCategoryNone && c->e1 <= 0.001;
    if (!distances_follow) return Input_Error(report.list());
  }
  // Anchor bolts and connections without a shear category need no hole distances, so they finish
  // here.
  if (f.kind == kFastenerAnchorBolt || c->shear_category == kShearCategoryNone) {
    if (report.error()) return Input_Error(report.list());
    if (report.list()) Qlt_Add_Space_Before(0.3);
    return 0;
  }
  // One given distance is enough to pass; those left at zero are skipped in Check_Distances.
  if (c->e1 <= 0.001 && c->e1_2 <= 0.001 && c->p1 <= 0.001 && c->e2 <= 0.001 && c->p2 <= 0.001) {
    report.Error("%sFehler bei den Schraubenabständen %s\n"_cp, "Fehler bei den Schraubenabständen !!"_cp);
    return Input_Error(report.list());
  }
  if (report.error()) return Input_Error(report.list());
  // The switch waives only the limits. A record with no distance at all has already failed above.
  if (c->no_distance_check) return 0;
  return Check_Distances(c, report);
}

}  // namespace

int Check_Bolted_Connection_Input(BoltedConnection* connection, std::FILE* print_list,
                                  int message_flag) {
  if (!connection) return 0;
  CheckReport report(print_list, message_flag);
  Check_Ranges(connection, report);
  const int kind = connection->fastener.kind;
  // The later steps branch on the kind, so nothing more can be done with an undefined one.
  if (kind < kFastenerBolt || kind > kFastenerAnchorBolt) return Input_Error(print_list);
  if (kind == kFastenerPin) return Check_Pin_Input(connection, report);
  return Check_Fastener_Connection(connection, report);
}
