/*
 * Writes the description of a fastener into the print list, from a record that the fastener check
 * has completed. Print_Fastener_Input picks the part for rivets or pins, or joins strength, size,
 * hole and dimension parts for the other kinds. The parts share one output line at low detail, so
 * each must know whether the line before it is still open; Print_Bolt_Strength passes this on as
 * its result. The flags leave out the width or the size or add the fracture elongation, and the
 * detail level decides how many computed values appear.
 */
#include "connections/fastener_print.h"

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "connections/bolt_tables.h"
#include "connections/fastener_tension.h"
#include "connections/resistance_lines.h"
#include "sections/material_print.h"

namespace {

constexpr int kLeaveOutWidth = 0x8;
constexpr int kLeaveOutSize = 0x20;
constexpr int kAddElongation = 0x40;
constexpr int kClass8_8 = 5;
constexpr int kClass10_9 = 6;
constexpr int kSizeM12 = 4;

const char* Prefix() { return Print_Line_Prefix; }

// The head and, indented, the two strengths with the fastener's index letter (f_yb, f_ur, ...),
// then the fracture elongation line when given.
void Print_Strengths(std::FILE* list, const char* head, const char* letter, double f_y, double f_u,
                     const char* elongation_line) {
  // The head is written before the block is made, so that it stays at the outer indent and only
  // the strengths move in.
  Qlt_Printf(list, "%s%s\n", Prefix(), head);
  IndentedBlock block(list);
  Qlt_Printf(list, "%schar. Streckgrenze f╬\\y%s╬r = %.1lf N/mm²\n"_cp, Prefix(), letter, f_y);
  Qlt_Printf(list, "%schar. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²\n"_cp, Prefix(), letter, f_u);
  // The elongation text contains a bare percent sign and its own line end, so it is passed as an
  // argument and not as the format.
  if (elongation_line) Qlt_Printf(list, "%s%s", Prefix(), elongation_line);
}

// The fracture elongation line of a bolt or anchor bolt, in a buffer of its own.
const char* Elongation_Line(double elongation) {
  // The buffer is shared by all calls, so the returned text holds only until the next one; the
  // callers here print it at once.
  static char line[96];
  std::snprintf(line, sizeof line, "Bruchdehnung ¥╬\\ub╬r = %.1lf %%\n"_cp, elongation);
  return line;
}

// "t_k,s = ..., t_m,s = ..." of the depths that are given.
void Print_Countersink_Depths(std::FILE* list, const Fastener* f) {
  // Depths up to 0.001 mm count as not given. The comma is written only between two given depths,
  // so the caller can put the text straight into its brackets.
  const bool head = f->countersink_head_depth > 0.001;
  const bool nut = f->countersink_nut_depth > 0.001;
  if (head) Qlt_Printf(list, "t╬\\k,s╬r = %.1lf mm"_cp, f->countersink_head_depth);
  if (head && nut) Qlt_Printf(list, ", ");
  if (nut) Qlt_Printf(list, "t╬\\m,s╬r = %.1lf mm"_cp, f->countersink_nut_depth);
}

// The steel of a rivet or pin: own steel with its index letter, else the table steel's name and,
// from detail 1, its strengths.
void Print_Steel(std::FILE* list, const Fastener* f, int detail, const char* letter,
                 const char* label, const char* name) {
  // Ends the line that the kind title left open before the longer form starts.
  if (detail >= 1) Qlt_Printf(list, "\n");
  if (f->material_index == kFastenerOwnSteel) {
    Print_Material(&f->material, list, 0, detail, letter);
    return;
  }
  Qlt_Printf(list, "%s%s: %s\n", Prefix(), label, name);
  if (detail < 1) return;
  // The strengths of a table steel stand in the material record because Apply_Steel put them
  // there; before a check they may be out of date.
  Print_Strengths(list, "Rechenparameter:", letter, f->material.f_y, f->material.f_u, nullptr);
}

void Print_Rivet(std::FILE* list, const Fastener* f, int detail) {
  Print_Steel(list, f, detail, "r", "Nietwerkstoff", Format_Rivet_Steel(f->material_index));
  Qlt_Printf(list, "%sDurchmesser des Nietlochs d╬\\0╬r = %.1lf mm"_cp, Prefix(), f->bore_diameter);
  if (f->countersunk) {
    Qlt_Printf(list, "%s", ", Senkniet (");
    Print_Countersink_Depths(list, f);
    Qlt_Printf(list, ")");
  }
  Qlt_Printf(list, "\n");
}

void Print_Pin(std::FILE* list, const Fastener* f, int detail) {
  Print_Steel(list, f, detail, "p", "Bolzenwerkstoff", Format_Pin_Material(f->material_index));
  Qlt_Printf(list, "%sDurchmesser des Bolzens d = %.1lf mm\n", Prefix(), f->pin_diameter);
  Qlt_Printf(list, "%sDurchmesser des Bolzenlochs d╬\\0╬r = %.1lf mm\n"_cp, Prefix(),
             f->bore_diameter);
}

// Material and strengths of a bolt, injection bolt or anchor bolt. Gives true when the next
// part starts a line of its own.
bool Print_Bolt_Strength(std::FILE* list, const Fastener* f, int flags, int detail) {
  // Injection bolts never get the elongation line, whatever the flag says.
  const bool elongation = (flags & kAddElongation) && f->kind != kFastenerInjectionBolt;
  if (f->kind == kFastenerAnchorBolt && f->material_index == kFastenerOwnSteel) {
    Print_Material(&f->material, list, 0, detail, "b");
    return true;
  }
  // Any other anchor index falls through to the strength class part, in step with Apply_Strength.
  if (f->kind == kFastenerAnchorBolt && (f->material_index == 0 || f->material_index == 1)) {
    Qlt_Printf(list, "%sBewehrungsstahl %s", Prefix(), Format_Anchor_Steel(f->material_index));
    // The line is left open here, and the false result makes the size part go on after a comma.
    if (detail < 1) return false;
    Qlt_Printf(list, "\n");
    Print_Strengths(list, "Rechenparameter:", "b", f->f_yb, f->f_ub,
                    elongation ? Elongation_Line(f->fracture_elongation) : nullptr);
    return true;
  }
  // With own strengths the class index is just the nearest class, so neither its name nor the
  // stainless remark is printed.
  const bool stainless = !f->own_strength && Is_Stainless_Class(f->class_index);
  if (!f->own_strength) {
    Qlt_Printf(list, "Festigkeitsklasse %s", Format_Strength_Class(f->class_index));
    if (stainless) Qlt_Printf(list, "%s", " (Edelstahl)");
  }
  // Own strengths are printed even at detail 0, because no class name stands for them.
  if (detail < 1 && !f->own_strength) return false;
  Qlt_Printf(list, "\n");
  const char* elongation_line = nullptr;
  // A stainless bolt gets a sentence in place of a number, as its elongation depends on the bolt
  // length.
  if (elongation)
    elongation_line = stainless ? "Edelstahl: Bruchdehnung abhänigig von der Schraubenlänge\n"_cp
                                : Elongation_Line(f->fracture_elongation);
  Print_Strengths(list, f->own_strength ? "Festigkeiten:" : "Rechenparameter:", "b",
                  f->f_yb, f->f_ub, elongation_line);
  return true;
}

// "große Schlüsselweite" with the preload of the bolt, or "normale Schlüsselweite".
void Print_Width_And_Preload(std::FILE* list, const Fastener* f, int detail) {
  // The order of the cases matters: a given preload, then full preload, then preload without slip
  // resistance, then none. The last two print their force for information and without any
  // comparison, and for stainless classes they print no force.
  if (!f->large_width_across_flats) {
    Qlt_Printf(list, "%s", "normale Schlüsselweite"_cp);
    return;
  }
  Qlt_Printf(list, "%s", "große Schlüsselweite"_cp);
  const int c = f->class_index;
  // Own strengths use the same limit of 700.1 N/mm² as Decide_Preload.
  const bool high_strength = f->own_strength ? f->f_ub > 700.1 : (c == kClass8_8 || c == kClass10_9);
  if (high_strength) Qlt_Printf(list, "%s", " (HV-Schraube)");
  const bool stainless = Is_Stainless_Class(c);
  if (f->slip_resistant && f->preload > 0.1) {
    // Without a list the call only computes. The 0.1 N on top lets a preload that equals the limit
    // pass in spite of rounding; the sign and the mark below both compare with this value.
    const double allowed = Calc_Design_Preload(f->f_ub, f->stress_area, 0.0, nullptr, detail) + 0.1;
    Qlt_Printf(list, "%s", ", gleitfeste Verbindung (kontrolliert vorgespannt)");
    Qlt_Printf(list, "\n%sVorspannkraft je Schraube F╬\\p,C╬r = %.1lf kN  %s  zul "_cp, Prefix(),
               f->preload / 1000.0,
               Compare_Sign_Le(static_cast<float>(f->preload), static_cast<float>(allowed)));
    // The same computation again, now with the list, so that the permitted value is printed right
    // after "zul".
    Calc_Design_Preload(f->f_ub, f->stress_area, 0.0, list, detail);
    Qlt_Printf(list, "  %s", f->preload <= allowed ? Mark_Ok_Violet() : Mark_Not_Ok());
  } else if (f->slip_resistant) {
    Qlt_Printf(list, "%s", ", gleitfeste Verbindung (kontrolliert voll vorgespannt)");
    Qlt_Printf(list, "\n%sVorspannkraft ", Prefix());
    Calc_Design_Preload(f->f_ub, f->stress_area, 0.0, list, detail);
  } else if (f->preloaded) {
    Qlt_Printf(list, "%s", ", vorgespannt");
    if (!stainless) {
      Qlt_Printf(list, "%s", " (zur Info: Regelvorspannkraft ");
      Calc_Standard_Preload(f->f_yb, f->stress_area, list, detail);
      Qlt_Printf(list, ")");
    }
  } else if (!stainless) {
    Qlt_Printf(list, "%s", " (zur Info: Vorspannkraft gegen Lockern ");
    Calc_Loosening_Preload(f->f_yb, f->stress_area, list, detail);
    Qlt_Printf(list, ")");
  }
}

// The size line: size, fit bolt, thread, 2 mm clearance, countersinking, width and preload.
void Print_Size_Line(std::FILE* list, const Fastener* f, int flags, int detail, bool line_start) {
  // With the strength line still open the size continues it after a comma; otherwise it starts
  // with the line prefix.
  Qlt_Printf(list, "%s", line_start ? Prefix() : ", ");
  if (f->own_size)
    Qlt_Printf(list, "%s", "Schraubengröße nicht normiert"_cp);
  else
    Qlt_Printf(list, "Schraubengröße %s"_cp, Format_Bolt_Size(f->size_index));
  if (f->fit_bolt) Qlt_Printf(list, "%s", ", Passschraube");
  // Asked before the threaded hole, because Force_Switches sets that switch for anchor bolts too
  // and their engagement is an embedment depth.
  if (f->kind == kFastenerAnchorBolt) {
    Qlt_Printf(list, ", Einbindetiefe úe = %.1lf mm"_cp, f->thread_engagement);
  } else if (f->threaded_hole) {
    Qlt_Printf(list, "%s", ", Bohrloch mit Gewinde");
    if (f->thread_engagement > 0.001)
      Qlt_Printf(list, " (úe = %.1lf mm)"_cp, f->thread_engagement);
  }
  if (!f->own_size && f->size_index == kSizeM12 && f->kind_of_hole == kHoleNormal &&
      f->two_mm_clearance)
    Qlt_Printf(list, "%s", ", 2 mm Lochspiel");
  if (f->countersunk) {
    Qlt_Printf(list, "\n%sSenkschraube (", Prefix());
    Print_Countersink_Depths(list, f);
    Qlt_Printf(list, ")");
  }
  if (!(flags & kLeaveOutWidth)) {
    // The large width brings the preload text with it and gets a line of its own, as does the
    // width after the threaded hole text. A countersunk bolt of normal width continues the
    // countersinking line instead.
    const bool own_line = f->large_width_across_flats || (!f->countersunk && f->threaded_hole);
    if (own_line)
      Qlt_Printf(list, "\n%s", Prefix());
    else
      Qlt_Printf(list, ", ");
    Print_Width_And_Preload(list, f, detail);
  }
  // Closes the line in every case, also when the width part is left out.
  Qlt_Printf(list, "\n");
}

// The hole line; nothing for a normal hole of a standard size at detail 0.
void Print_Hole_Line(std::FILE* list, const Fastener* f, int detail) {
  const int hole = f->kind_of_hole;
  if (hole == kHoleNormal) {
    if (detail < 1 && !f->own_size) return;
    Qlt_Printf(list, "%snormales Lochspiel", Prefix());
    // An own size has no table clearance of its own, so the nearest table size found by the check
    // serves for comparison. Where that size has 2 mm, a clearance of 3 mm is marked and 2 mm is
    // not. The index test protects the table access.
    if (f->own_size && Is_Bolt_Size_Index(f->table_size_index)) {
      const double normal = f->fit_bolt ? 0.0 : kBoltSizes[f->table_size_index].clearance_normal;
      if (f->nominal_clearance > normal + 0.001)
        Qlt_Printf(list, " (Nennlochspiel úd = %.1lf mm > %.1lf mm %s)"_cp, f->nominal_clearance,
                   normal, Mark_Exclaim_Violet());
    }
    Qlt_Printf(list, "\n");
    return;
  }
  // Keeps the index within the name tables below; their empty first entry belongs to the normal
  // hole, which has returned already.
  if (hole < kHoleOversize || hole > kHoleLongSlotInLine) return;
  // Without slip resistance the short slots are plain slots.
  static const char* const kSlipNames[] = {
      "", "übergroßes Loch"_cp, "kurzes Langloch quer zur Kraftrichtung"_cp,
      "kurzes Langloch in Kraftrichtung"_cp, "großes Langloch quer zur Kraftrichtung"_cp,
      "großes Langloch in Kraftrichtung"_cp};
  static const char* const kPlainNames[] = {
      "", "übergroßes Loch"_cp, "Langloch quer zur Kraftrichtung", "Langloch in Kraftrichtung",
      "großes Langloch quer zur Kraftrichtung"_cp, "großes Langloch in Kraftrichtung"_cp};
  const char* name = f->slip_resistant ? kSlipNames[hole] : kPlainNames[hole];
  Qlt_Printf(list, "%s%s", Prefix(), name);
  // The same field means two things: for an oversize hole it is the clearance itself, for a slot
  // the part of the length beyond d. With d = 20 mm and 10 mm stored, the slot is 30 mm long.
  if (hole == kHoleOversize)
    Qlt_Printf(list, " (Lochspiel úd╬\\groß╬r = %.1lf mm)"_cp, f->large_clearance);
  else
    Qlt_Printf(list, " (Lochlänge d╬\\L╬r = %.1lf mm)"_cp, f->d + f->large_clearance);
  Qlt_Printf(list, "\n");
}

void Print_Dimensions(std::FILE* list, const Fastener* f) {
  Qlt_Printf(list, "%s%s", Prefix(), f->own_size ? "Abmessungen:\n" : "Rechenparameter:\n");
  IndentedBlock block(list);
  // Slots show the nominal clearance here, since their extra length is given in the hole line;
  // only an oversize hole widens the printed d0. A 20 mm shank with 2 mm gives 22 mm.
  const double clearance =
      f->kind_of_hole == kHoleOversize ? f->large_clearance : f->nominal_clearance;
  Qlt_Printf(list, "%sSchaftdurchmesser d = %.1lf mm,", Prefix(), f->d);
  Qlt_Printf(list, "  Nennlochspiel úd = %.1lf mm  ê  Lochdurchmesser d╬\\0╬r = %.1lf mm\n"_cp,
             clearance, f->d + clearance);
  // Areas are stored in mm² and printed in cm², so 157 mm² appears as 1.570.
  Qlt_Printf(list, "%sBruttoquerschnittsfläche (Schaft) A = %.3lf cm²\n"_cp, Prefix(),
             f->area / 100.0);
  Qlt_Printf(list, "%sSpannungsquerschnittsfläche A╬\\s╬r = %.3lf cm²\n"_cp, Prefix(),
             f->stress_area / 100.0);
  // The widths of an anchor bolt belong to its nut, which counts as its head. For the same reason
  // the head height is left out for it below.
  const char* part = f->kind == kFastenerAnchorBolt ? "der Schraubenmutter" : "des Schraubenkopfes";
  Qlt_Printf(list, "%sDurchmesser %s (Schlüsselweite) d╬\\s╬r = %.2lf mm\n"_cp, Prefix(), part,
             f->width_across_flats);
  Qlt_Printf(list, "%sDurchmesser %s (Eckenmaß) d╬\\e╬r = %.2lf mm\n"_cp, Prefix(), part,
             f->width_across_corners);
  if (f->kind != kFastenerAnchorBolt)
    Qlt_Printf(list, "%sSchraubenkopfhöhe t╬\\k╬r = %.1lf mm\n"_cp, Prefix(), f->head_height);
  Qlt_Printf(list, "%sHöhe der Mutter t╬\\m╬r = %.1lf mm\n"_cp, Prefix(), f->nut_height);
  Qlt_Printf(list, "%sDurchmesser der Unterlegscheibe d╬\\p╬r = %.1lf mm\n"_cp, Prefix(),
             f->washer_diameter);
  Qlt_Printf(list, "%sBlechdicke der Unterlegscheibe t╬\\p╬r = %.1lf mm\n"_cp, Prefix(),
             f->washer_thickness);
  if (f->kind != kFastenerAnchorBolt)
    Qlt_Printf(list, "%sUnterlegscheibe %sseitig\n", Prefix(), f->washer_sides == 2 ? "beid" : "ein");
}

}  // namespace

// Gives `shear_plane` back unchanged on every path, also when nothing is printed.
int Print_Fastener_Input(const Fastener* fastener, int shear_plane, int flags,
                         std::FILE* print_list, int detail) {
  if (!print_list || !fastener || fastener->kind < kFastenerBolt ||
      fastener->kind > kFastenerAnchorBolt)
    return shear_plane;
  const Fastener* f = fastener;
  std::FILE* list = print_list;
  // The kind title appears only when no flag at all is set, and it leaves its line open for the
  // first part.
  if (flags == 0) {
    Qlt_Printf(list, "%s%s: ", Fastener_Kind_Name(f->kind),
               f->kind == kFastenerPin && f->pin_replaceable ? ", austauschbar" : "");
  }
  if (f->kind == kFastenerRivet) {
    Print_Rivet(list, f, detail);
    return shear_plane;
  }
  if (f->kind == kFastenerPin) {
    Print_Pin(list, f, detail);
    return shear_plane;
  }
  const bool line_start = Print_Bolt_Strength(list, f, flags, detail);
  if (!(flags & kLeaveOutSize)) {
    Print_Size_Line(list, f, flags, detail, line_start);
    Print_Hole_Line(list, f, detail);
    if (detail >= 1 || f->own_size) Print_Dimensions(list, f);
  } else if (!line_start) {
    Qlt_Printf(list, "\n");  // the strength part leaves its line open
  }
  if (f->kind == kFastenerInjectionBolt)
    Qlt_Printf(list, "%sFestigkeit des Injektionsharzes f╬\\b,resin╬r = %.1lf N/mm²\n"_cp,
               Prefix(), f->resin_strength);
  // A negative value means that no shear plane is stated; 0 is the shank and any positive value
  // the thread.
  if (shear_plane >= 0)
    Qlt_Printf(list, "%s%s in der Scherfuge\n", Prefix(), shear_plane == 0 ? "Schaft" : "Gewinde");
  return shear_plane;
}

// The names stand in the order of the kind constants, so a new kind needs its name at the same
// position. A kind outside the range gives an empty text, not null.
const char* Fastener_Kind_Name(int kind) {
  static const char* const kNames[] = {"Schraube", "Niet", "Injektionsschraube", "Bolzen",
                                       "Ankerschraube"};
  return kind >= kFastenerBolt && kind <= kFastenerAnchorBolt ? kNames[kind] : "";
}
