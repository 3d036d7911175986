/*
 * Writes the input of a connection to the print list: the fastener, the connected parts, then the
 * selected checks with their forces and distances. The record is only read, so categories, options
 * and concrete sizes appear as they stand in it, normally after the input check has adjusted them.
 * The fastener kind steers the path: pins leave after their own block, injection bolts after the
 * shear category, rivets after the tension category, while bolts and anchor bolts go on to the
 * group checks. The switch with_loads decides whether design forces are shown.
 */
#include "connections/bolted_connection_print.h"

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "connections/bolt_tables.h"
#include "connections/fastener_print.h"
#include "connections/resistance_lines.h"
#include "sections/material_print.h"

namespace {

const char* Dot() { return Print_Multiplication_Point; }
const char* Prefix() { return Print_Line_Prefix; }
// Forces are held in N and printed in kN: 125000 gives 125.0.
constexpr double kKilo = 0.001;

// Plate 1 is the steel plate and plate 2 the concrete section; a filler is printed as the mortar
// layer between them.
void Print_Anchor_Plates(const BoltedConnection* c, std::FILE* list, int level, int flags) {
  Qlt_Printf(list, "%s╬HAnschlusselemente\n"_cp, Prefix());
  IndentedBlock block(list);
  Qlt_Printf(list, "%sStahlplatte", Prefix());
  Qlt_Printf(list, " mit ");
  Print_Plate(&c->plate1, list, flags, level, "p");
  if (c->filler) {
    Qlt_Printf(list, "%sMörtelschicht mit "_cp, Prefix());
    Qlt_Printf(list, "Dicke t╬\\m╬r = %.1lf mm"_cp, c->filler_thickness);
    Qlt_Printf(list, "\n");
  }
  Qlt_Printf(list, "%sBetonquerschnitt", Prefix());
  Qlt_Printf(list, " mit ");
  Print_Plate(&c->plate2, list, 576, level, "f");
  Qlt_Printf(list, "\n");
  Qlt_Printf(list, "%sHinweis: Querschnittsbreite > 3%súe"_cp, Prefix(), Dot());
  if (c->p1 > 0.01) Qlt_Printf(list, "+(n╬\\s1╬r-1)%sp╬\\1╬r"_cp, Dot());
  // Width and length come from plate 2, where the input check stores three times the engagement
  // plus the spacing. Without that check beforehand the lines show whatever the record holds.
  Qlt_Printf(list, " = %.1lf mm", c->plate2.b);
  Qlt_Printf(list, ", Länge > 3%súe"_cp, Dot());
  if (c->p2 > 0.01) Qlt_Printf(list, "+(n╬\\s2╬r-1)%sp╬\\2╬r"_cp, Dot());
  Qlt_Printf(list, " = %.1lf mm %s\n", c->plate2.l, Mark_Exclaim_Violet());
}

// Serves pins and all other kinds except anchor bolts. The pin branch returns early, so a filler
// is never printed for pins.
void Print_Plates(const BoltedConnection* c, std::FILE* list, int level, int flags, bool pin) {
  Qlt_Printf(list, "%s╬HAnschlussbleche\n"_cp, Prefix());
  IndentedBlock block(list);
  Qlt_Printf(list, "%s%s", Prefix(), pin ? "Augenstab 1" : "Blech 1");
  if (c->options & kPlate1Unchecked) Qlt_Printf(list, " (ohne Nachweis)");
  Qlt_Printf(list, " mit ");
  Print_Plate(&c->plate1, list, flags, level, "1");
  Qlt_Printf(list, "%s%s", Prefix(), pin ? "Augenstab 2" : "Blech 2");
  if (c->options & kPlate2Unchecked) Qlt_Printf(list, " (ohne Nachweis)");
  Qlt_Printf(list, " mit ");
  Print_Plate(&c->plate2, list, flags, level, "2");
  if (pin) {
    // A common material is printed once, taken from plate 1; the caller then leaves bit 1 out of
    // the flags for the two plates.
    if (c->same_material) Print_Material_Input(&c->plate1.material, list, 0, level, "p");
    Qlt_Printf(list, "%sBiegung:  Lochspiel zwischen den Augenstäben út = %.1lf mm\n"_cp, Prefix(),
               c->eye_bar_gap);
    if (c->eye_bar_geometry) {
      Qlt_Printf(list, "%sGeometrie:  Abstand der Bolzenachse zum Zugrand e╬\\1╬r = %.1lf mm\n"_cp,
                 Prefix(), c->e1);
      Qlt_Printf(list,
                 "%sGeometrie:  Abstand der Bolzenachse zum seitl. Rand e╬\\2╬r = %.1lf mm\n"_cp,
                 Prefix(), c->e2);
    }
    return;
  }
  if (c->filler) {
    Qlt_Printf(list, "%sFutterblech mit ", Prefix());
    Qlt_Printf(list, "Dicke t╬\\p╬r = %.1lf mm\n"_cp, c->filler_thickness);
  }
  if (c->same_material)
    Print_Material_Input(&c->plate1.material, list, 0, level,
                         c->fastener.kind == kFastenerRivet ? "r" : "");
}

void Print_Pin_Checks(const BoltedConnection* c, std::FILE* list, const char* name) {
  // Without loads the whole block is dropped, including the line on the geometry option.
  if (!c->with_loads) return;
  Qlt_Printf(list, "%s╬HNachweise\n"_cp, Prefix());
  IndentedBlock block(list);
  Qlt_Printf(list, "%sBemessungswert der einwirkenden Zugkraft im Blech je %s F╬\\Ed╬r = %.1lf kN\n"_cp,
             Prefix(), name, c->F_Ed * kKilo);
  // The service force is shown only for a replaceable pin.
  if (c->fastener.pin_replaceable)
    Qlt_Printf(list,
               "%sBemessungswert der einwirkenden Zugkraft im Blech (GZG) je %s F╬\\Ed,ser╬r = %.1lf kN\n"_cp,
               Prefix(), name, c->F_Ed_ser * kKilo);
  // Only the options 1 and 2 have a text; 0 means that no geometry check is selected.
  if (c->eye_bar_geometry == 1 || c->eye_bar_geometry == 2) {
    Qlt_Printf(list, "%sGeometrische Anforderungen an Augenstäbe mit "_cp, Prefix());
    Qlt_Printf(list, "%s\n",
               c->eye_bar_geometry == 1
                   ? "Möglichkeit A: Dicke und Lochdurchmesser sind vorgegeben"_cp
                   : "Möglichkeit B: Geometrie ist vorgegeben"_cp);
  }
}

void Print_Bearing_Distances(const BoltedConnection* c, std::FILE* list) {
  // A distance up to 0.001 mm counts as not given, the same limit as in the input check.
  const bool in_line = c->e1 > 0.001 || c->e1_2 > 0.001 || c->p1 > 0.001;
  if (in_line) {
    Qlt_Printf(list, "%sLochleibung in Kraftrichtung", Prefix());
    Qlt_Printf(list, ":\n");
    IndentedBlock block(list);
    Qlt_Printf(list, "%s", Prefix());
    // The word for the edge distance goes before whichever value comes first, and the comma takes
    // over after e1. With e1 = 40 and e1_2 = 35 the line names the edge distance once and lists
    // both; with e1_2 alone the word stands before that value.
    const char* separator = "Randabstand ";
    if (c->e1 > 0.001) {
      Qlt_Printf(list, "%se╬\\1,1╬r = %.1lf mm"_cp, separator, c->e1);
      separator = ", ";
    }
    if (c->e1_2 > 0.001) Qlt_Printf(list, "%se╬\\1,2╬r = %.1lf mm"_cp, separator, c->e1_2);
    if (c->p1 > 0.001)
      Qlt_Printf(list, "%sLochabstand p╬\\1╬r = %.1lf mm"_cp,
                 c->e1 > 0.001 || c->e1_2 > 0.001 ? ",  " : "", c->p1);
    Qlt_Printf(list, "\n");
    // The joint length is mentioned only if it exceeds one spacing: with p1 = 70 mm a length of
    // 140 mm is printed, one of 70 mm is not.
    if (c->p1 > 0.1 && c->joint_length > c->p1)
      Qlt_Printf(list, "%slanger Anschluss mit L╬\\j╬r = %.1lf mm\n"_cp, Prefix(), c->joint_length);
  }
  if (c->e2 > 0.001 || c->p2 > 0.001) {
    Qlt_Printf(list, "%sLochleibung quer zur Kraftrichtung", Prefix());
    Qlt_Printf(list, ":\n");
    IndentedBlock block(list);
    Qlt_Printf(list, "%s", Prefix());
    if (c->e2 > 0.001) Qlt_Printf(list, "e╬\\2╬r = %.1lf mm"_cp, c->e2);
    if (c->p2 > 0.001)
      Qlt_Printf(list, "%sLochabstand p╬\\2╬r = %.1lf mm"_cp, c->e2 > 0.001 ? ",  " : "", c->p2);
    Qlt_Printf(list, "\n");
  }
}

void Print_Shear_Category(const BoltedConnection* c, std::FILE* list, const char* name) {
  const int category = c->shear_category;
  const Fastener& f = c->fastener;
  const bool slip_category = category == kShearCategoryB || category == kShearCategoryC;
  // The letter is computed from the number: 64 + 1 is 'A' in ASCII and 64 + 3 is 'C'. The category
  // constants must therefore keep the position of their letter in the alphabet.
  Qlt_Printf(list, "%sScherverbindung Kategorie %c", Prefix(), static_cast<char>(64 + category));
  // Holds one entry for each of the four conditions below; another check needs a larger array.
  const char* checks[4];
  int count = 0;
  if (c->check_shear) checks[count++] = "Abscheren";
  if (c->check_bearing) checks[count++] = "Lochleibungsversagen";
  // Slip and net section switches can be set while the category does not use them, so the category
  // is tested as well: slip belongs to B and C, the net section to C alone.
  if (c->check_slip && slip_category) checks[count++] = "Gleiten";
  if (c->check_net_section && category == kShearCategoryC) checks[count++] = "Querschnittsversagen";
  if (count) {
    Qlt_Printf(list, " (");
    for (int i = 0; i < count; ++i) Qlt_Printf(list, "%s%s", i ? ", " : "", checks[i]);
    Qlt_Printf(list, ")");
  }
  Qlt_Printf(list, ":\n");
  IndentedBlock block(list);
  if (c->with_loads) {
    Qlt_Printf(list, "%sBemessungswert der einwirkenden Scherkraft je %s F╬\\v,Ed╬r = %.1lf kN\n"_cp,
               Prefix(), name, c->F_Ed * kKilo);
    // Category B adds the service force, because its slip check is made at that level; category C
    // adds the sum of the shear forces for the net section.
    if (category == kShearCategoryB)
      Qlt_Printf(list,
                 "%sBemessungswert der einwirkenden Scherkraft (GZG) je %s F╬\\v,Ed,ser╬r = %.1lf kN\n"_cp,
                 Prefix(), name, c->F_Ed_ser * kKilo);
    if (category == kShearCategoryC)
      Qlt_Printf(list, "%sSumme der einwirkenden Scherkräfte je %s ▓F╬\\v,Ed╬r = %.1lf kN\n"_cp,
                 Prefix(), name, c->sum_F_v_Ed * kKilo);
  }
  if (f.kind == kFastenerBolt)
    Qlt_Printf(list, "%s", (c->options & kThreadInShearPlane)
                               ? "Abscheren:  Gewinde der Schraube liegt in der Scherfuge\n"
                               : "Abscheren:  Schaft der Schraube liegt in der Scherfuge\n");
  if (c->check_bearing) {
    Print_Bearing_Distances(c, list);
    // The switch alone does not bring up this line: there must also be no spacing in the direction
    // of force and just one shear plane.
    if ((f.kind == kFastenerBolt || f.kind == kFastenerInjectionBolt) && c->p1 <= 0.001 &&
        c->shear_planes == 1 && (c->options & kSingleLapOneRow))
      Qlt_Printf(list,
                 "%sLochleibung:  einschnittiger Anschluss mit nur einer Schraubenreihe in "
                 "Kraftrichtung\n",
                 Prefix());
  }
  if (c->check_slip && slip_category) {
    const int friction = c->friction_class;
    // The input check limits the class only for bolts and injection bolts, so the index is tested
    // before the table is read. A class outside the table prints no letter.
    const bool known = friction >= 0 && friction < kFrictionClassCount;
    Qlt_Printf(list, "%sGleiten:  Gleitflächenklasse %s (Reibungszahl ã = %.2lf)\n"_cp, Prefix(),
               known ? kFrictionClasses[friction].letter : "", Friction_Coefficient(friction));
    // The area is held in mm² and printed in cm²: 1250 mm² appears as 12.500. An area up to 0.1
    // mm² counts as not given.
    if (category == kShearCategoryC && c->net_area > 0.1)
      Qlt_Printf(list,
                 "%sGleiten:  Nettofläche längs der kritischen Risslinie durch die Löcher A╬\\net╬r = "
                 "%.3lf cm²\n"_cp,
                 Prefix(), c->net_area / 100.0);
  }
  if (c->no_distance_check)
    Qlt_Printf(list, "%s", "Rand-/Lochabstände werden ╬_nicht╬r überprüft !\n"_cp);
}

void Print_Tension_Category(const BoltedConnection* c, std::FILE* list, const char* name) {
  // Uses the same letter rule as the shear category, so D must be 4 and E must be 5.
  Qlt_Printf(list, "%sZugverbindung Kategorie %c", Prefix(),
             static_cast<char>(64 + c->tension_category));
  // Without loads only the category is named; the list of checks and the forces are left out.
  if (!c->with_loads) {
    Qlt_Printf(list, "\n");
    return;
  }
  Qlt_Printf(list, "%s", c->check_punching ? " (Zug, Durchstanzen)" : " (Zug)");
  Qlt_Printf(list, ":\n");
  IndentedBlock block(list);
  Qlt_Printf(list, "%sBemessungswert der einwirkenden Zugkraft je %s F╬\\t,Edr╬r = %.1lf kN\n"_cp,
             Prefix(), name, c->F_t_Ed * kKilo);
  // The service tension goes with shear category B, whose slip check also works with service
  // forces.
  if (c->shear_category == kShearCategoryB)
    Qlt_Printf(list,
               "%sBemessungswert der einwirkenden Zugkraft (GZG) je %s F╬\\t,Ed,ser╬r = %.1lf kN\n"_cp,
               Prefix(), name, c->F_t_Ed_ser * kKilo);
}

void Print_Group_Checks(const BoltedConnection* c, std::FILE* list, const char* name) {
  // The block tearing areas and the arrangement are printed even without loads; only the force
  // depends on with_loads.
  if (c->check_block_tearing) {
    Qlt_Printf(list, "%sBlockversagen von Schraubengruppen:\n", Prefix());
    IndentedBlock block(list);
    if (c->with_loads)
      Qlt_Printf(list, "%sBemessungswert der einwirkenden Schubkraft je %s V╬\\eff,Ed╬r = %.1lf kN\n"_cp,
                 Prefix(), name, c->V_eff_Ed * kKilo);
    Qlt_Printf(list, "%szugbeanspruchte Nettofläche des Blechs A╬\\nt╬r = %.1lf mm²\n"_cp, Prefix(),
               c->block_area_tension);
    Qlt_Printf(list, "%sschubbeanspruchte Nettofläche des Blechs A╬\\nv╬r = %.1lf mm²\n"_cp, Prefix(),
               c->block_area_shear);
    Qlt_Printf(list, "%s%s\n", Prefix(),
               (c->options & kSymmetricGroup)
                   ? "symmetrisch angeordnete Schraubengruppe unter zentrischer Belastung"
                   : "Schraubengruppe unter exzentrischer Belastung");
  }
  // Independent of block tearing: either part can appear without the other. The input check raises
  // the number of bolts per row to at least 1.
  if (c->check_angle) {
    Qlt_Printf(list, "%sEinseitig angeschlossene Winkel unter Zugbelastung:\n", Prefix());
    IndentedBlock block(list);
    if (c->with_loads)
      Qlt_Printf(list, "%sBemessungswert der einwirkenden Normalkraft je %s N╬\\Ed╬r = %.1lf kN\n"_cp,
                 Prefix(), name, c->N_Ed * kKilo);
    Qlt_Printf(list, "%sAnzahl Schrauben je Schraubenreihe n = %d\n", Prefix(), c->bolts_per_row);
    Qlt_Printf(list, "%sNettofläche des Winkels A╬\\net,L╬r = %.1lf mm²\n"_cp, Prefix(),
               c->angle_net_area);
  }
}

}  // namespace

void Print_Bolted_Connection_Input(const BoltedConnection* connection, std::FILE* print_list,
                                   int level) {
  if (!connection || !print_list) return;
  const BoltedConnection* c = connection;
  std::FILE* list = print_list;
  const int kind = c->fastener.kind;
  const char* name = Fastener_Kind_Name(kind);
  Qlt_Printf(list, "%s╬HVerbindungsmittel\n"_cp, Prefix());
  {
    // The inner braces end the indentation, so the next heading starts at the outer level again.
    IndentedBlock block(list);
    Print_Fastener_Input(&c->fastener, -1, 0, list, level);
  }
  const bool anchor = kind == kFastenerAnchorBolt;
  // Bit 1 is left out for a common material, which Print_Plates prints separately.
  // Print_Anchor_Plates has no such line, so anchor bolts get the bit back: 0x44 | 1 = 0x45 with
  // or without a common material.
  const int flags = (c->same_material ? 0x44 : 0x45) | (anchor && c->same_material ? 1 : 0);
  if (anchor)
    Print_Anchor_Plates(c, list, level, flags);
  else
    Print_Plates(c, list, level, flags, kind == kFastenerPin);
  if (kind == kFastenerPin) {
    Print_Pin_Checks(c, list, name);
    return;
  }
  Qlt_Printf(list, "%s╬HNachweise\n"_cp, Prefix());
  IndentedBlock block(list);
  Qlt_Printf(list, "%s%s\n", Prefix(),
             c->shear_planes == 2 ? "zweischnittiger Anschluss" : "einschnittiger Anschluss");
  // Without a shear category, or with a number outside A to C, nothing is printed, which also
  // keeps the computed letter valid.
  if (c->shear_category >= kShearCategoryA && c->shear_category <= kShearCategoryC)
    Print_Shear_Category(c, list, name);
  // Injection bolts end here, so a tension category or group check stored in the record is not
  // printed for them.
  if (kind == kFastenerInjectionBolt) return;
  if (c->tension_category == kTensionCategoryD || c->tension_category == kTensionCategoryE)
    Print_Tension_Category(c, list, name);
  // Rivets show their tension category but no block tearing or angle data.
  if (kind == kFastenerRivet) return;
  Print_Group_Checks(c, list, name);
}
