// The "Kranbahn" block of the input protocol.
#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "connections/fastener_print.h"
#include "position/crane_runway_records/crane_runway.h"
#include "position/crane_runway_records/rail_tables.h"
#include "sections/material_print.h"

namespace {

// The flat bar is the fallback, so a kind outside the known codes is also named Flachstahlschiene.
// The rail size is looked up as a table row only for forms A and F.
void Print_Rail_Kind(const CraneRunway* r, std::FILE* list) {
  if (r->rail_kind == kRailFormF)
    Qlt_Printf(list, "F-Kranschiene %.0lf", Get_F_Rail_Size(r->rail_size));
  else if (r->rail_kind == kRailSpecial)
    Qlt_Printf(list, "Sonderform der Kranschiene");
  else if (r->rail_kind == kRailFormA)
    Qlt_Printf(list, "A-Kranschiene %.0lf", Get_A_Rail_Size(r->rail_size));
  else
    Qlt_Printf(list, "Flachstahlschiene");
}

// Continues the line begun by Print_Rail_Kind and leaves it open. A floating rail with fixing 0
// gives ", schwimmend mit Klemmen mit dem Träger verbunden"; a code that is neither shear-fixed
// nor floating turns the same ending into ", nicht mit dem Träger verbunden".
void Print_Connection(const CraneRunway* r, std::FILE* list) {
  if (r->connection == kRailShearFixed) {
    Qlt_Printf(list, ", schubfest");
  } else if (r->connection == kRailFloating) {
    Qlt_Printf(list, ", schwimmend");
    Qlt_Printf(list, "%s", r->fixing < 1 ? " mit Klemmen" : " mit Kehlnähten"_cp);
  } else {
    Qlt_Printf(list, ", nicht");
  }
  Qlt_Printf(list, "%s", " mit dem Träger verbunden"_cp);
}

// Fixing 0 means clamps on a floating rail but HV bolts on a shear-fixed one, so the connection is
// tested together with it.
void Print_Fixing(const CraneRunway* r, std::FILE* list, int option) {
  const char* prefix = Print_Line_Prefix;
  if (r->connection == kRailFloating && r->fixing < 1) {
    Qlt_Printf(list, "%sKlemmverbindung mit Schrauben: ", prefix);
    Print_Fastener_Input(&r->bolts, 0, 6, list, option);
  } else if (r->connection == kRailShearFixed && r->fixing < 1) {
    Qlt_Printf(list, "%sVerbindung mit HV-Schrauben: ", prefix);
    Print_Fastener_Input(&r->bolts, 0, 14, list, option);
  } else {
    Qlt_Printf(list, "%sVerbindung mit Kehlnähten: "_cp, prefix);
    Qlt_Printf(list, "Nahtdicke a╬\\w╬r = %.1lf mm"_cp, r->weld_throat);
    if (r->fixing == 1) {
      Qlt_Printf(list, " (durchlaufend)");
    } else {
      Qlt_Printf(list, ", unterbrochene Naht");
      // A section length of 0.1 mm or less counts as not given and is left out; 60 prints as 60.0
      // mm.
      if (r->weld_length > 0.1)
        Qlt_Printf(list, " mit Abschnittslänge l╬\\w╬r = %.1lf mm"_cp, r->weld_length);
      if (r->fixing == 3) Qlt_Printf(list, " (versetzt)");
    }
    Qlt_Printf(list, "\n");
  }
}

void Print_Rail_Values(const CraneRunway* r, std::FILE* list) {
  const char* prefix = Print_Line_Prefix;
  Qlt_Printf(list, "%sSchiene: ", prefix);
  // A flat bar has one width, held in foot_width, so its head width is not printed.
  if (r->rail_kind != kRailFlatBar)
    Qlt_Printf(list, "Kopfbreite b╬\\k╬r = %.1lf mm, Fußbreite b╬\\r╬r = %.1lf mm"_cp,
               r->head_width, r->foot_width);
  else
    Qlt_Printf(list, "Breite b╬\\r╬r = %.1lf mm"_cp, r->foot_width);
  // A special rail is given by its worn height, which follows below as h_r, so no height of the
  // new rail is named.
  if (r->rail_kind != kRailSpecial) Qlt_Printf(list, ", Höhe h = %.1lf mm"_cp, r->height);
  if (r->wear > 0) Qlt_Printf(list, ", %s Abnutzung", r->wear == 1 ? "12.5%" : "25%");
  Qlt_Printf(list, "\n");
  // The indent applies to the two lines of section values and is taken back by the same 0.3 below;
  // a return in between would shift all later output.
  Qlt_Set_Indent(Qlt_Get_Indent() + 0.3);
  // The record holds mm² and mm⁴ while the print shows cm² and cm⁴, hence the divisors 100 and
  // 1e4: an area of 1125 mm² appears as 11.25 cm².
  Qlt_Printf(list,
             "%sHöhe, Querschnittsfläche, Trägheitsmomente der %sSchiene h╬\\r╬r = %.1lf mm, "
             "A╬\\r╬r = %.2lf cm²,\n"_cp,
             prefix, r->wear > 0 ? "abgenutzten " : "", r->worn_height, r->area / 100.0);
  Qlt_Printf(list, "%sI╬\\yr╬r = %.2lf cm╬/4╬r, I╬\\tr╬r = %.2lf cm╬/4╬r\n"_cp, prefix,
             r->i_y / 1e4, r->i_t / 1e4);
  Qlt_Set_Indent(Qlt_Get_Indent() - 0.3);
}

}  // namespace

void Print_Crane_Runway(const CraneRunway* runway, int compact, std::FILE* print_list, int,
                        int option) {
  if (!print_list || !runway) return;
  const CraneRunway* r = runway;
  std::FILE* list = print_list;
  const char* prefix = Print_Line_Prefix;
  Qlt_Printf(list, "%s╬HKranbahn\n"_cp, prefix);
  Qlt_Printf(list, "%s", prefix);
  Print_Rail_Kind(r, list);
  Print_Connection(r, list);
  // A stored pad counts only for a floating rail, so a shear-fixed one never mentions it.
  const bool floating_on_pad = r->connection == kRailFloating && r->rail_pad;
  if (floating_on_pad) Qlt_Printf(list, ", Kranschienenunterlage");
  // The compact form has to end the line itself, because Print_Fixing starts a new one with the
  // prefix.
  if (compact) {
    Qlt_Printf(list, "\n");
  } else {
    // After the pad the steel starts on a line of its own; otherwise it goes on in the same line
    // after a comma.
    if (floating_on_pad)
      Qlt_Printf(list, "\n%s", prefix);
    else
      Qlt_Printf(list, ", ");
    Print_Material(&r->rail_steel, list, 5, option, "");
  }
  Print_Fixing(r, list, option);
  Print_Rail_Values(r, list);
}
