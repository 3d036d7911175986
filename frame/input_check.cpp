#include "frame/input_check.h"

#include "frame/input_check_internal.h"

#include "codepage/codepage.h"
#include "base/envlib/text_helpers.h"
#include "base/print/list_output.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "connections/bolt_tables.h"
#include "connections/fastener.h"
#include "details/ermued/fatigue_check.h"
#include "details/ermued/fatigue_model.h"
#include "position/crane_runway_records/crane_runway.h"
#include "position/crane_runway_records/fatigue_params.h"
#include "position/crane_runway_records/load_intro_params.h"
#include "position/crane_runway_records/rail_tables.h"
#include "details/ermued/wheel_loads.h"
#include "drawings/sketch_data.h"
#include "nad/sets/active_set.h"
#include "position/position_record.h"
#include "platform/zuzivazevu/message_box.h"
#include "sections/profile_check.h"
#include "sections/steel_grades.h"
#include "sections/profile_library.h"
#include "sections/profile_record.h"
#include "sections/stiffener_foot.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace input_check {

namespace {

// The box texts shown since the input last changed.
std::vector<std::string>& Shown_Boxes() {
  static std::vector<std::string> shown;
  return shown;
}

// The text of a printf format with its arguments as the print list's writer forms it (a number
// beyond 15 digits in exponent form), cut to 511 characters.
__attribute__((format(printf, 1, 0))) std::string Formatted(const char* format, va_list args) {
  return Format_Text_Cut_V(511, format, args);
}

}  // namespace

void Reporter::List_Message(const char* format, ...) {
  if (list == nullptr && messages == nullptr) return;
  va_list args;
  va_start(args, format);
  const std::string text = Formatted(format, args);
  va_end(args);
  if (messages != nullptr) messages->push_back(text);
  if (list != nullptr) Qlt_Printf(list, "%s%s %s\n", "", text.c_str(), Mark_Exclaim_Red());
}

void Reporter::Red_Line(const char* format, ...) {
  if (list == nullptr && messages == nullptr) return;
  va_list args;
  va_start(args, format);
  const std::string text = Formatted(format, args);
  va_end(args);
  if (messages != nullptr) messages->push_back(text);
  if (list != nullptr) Print_Red_Line(list, text.c_str());
}

void Reporter::Box(const char* format, ...) {
  if (!interactive && boxes == nullptr) return;
  va_list args;
  va_start(args, format);
  const std::string text = Formatted(format, args);
  va_end(args);
  if (boxes != nullptr) boxes->push_back(text);
  if (!interactive) return;
  // A box shows once until the input changes.
  std::vector<std::string>& shown = Shown_Boxes();
  if (std::find(shown.begin(), shown.end(), text) != shown.end()) return;
  shown.push_back(text);
  PrintMessage("%s", text.c_str());
}

}  // namespace input_check

namespace {

using input_check::Reporter;

const char* const P = "";
constexpr double kSqrt2 = 1.41421356237309504880;

double Corner_Top(const ProfileRecord& g) { return g.rolled ? g.r : kSqrt2 * g.a_o; }
double Corner_Bottom(const ProfileRecord& g) { return g.rolled ? g.r_bottom : kSqrt2 * g.a_u; }

bool Is_Empty_Section(const ProfileRecord& s) { return s.type == 0 && s.source == 0; }

double Hole_Diameter(const Fastener& f) {
  return (f.kind_of_hole == 1 ? f.bore_diameter : f.d) + f.nominal_clearance;
}

// Step 2: the bolted end-plate detail of the fatigue kind: e_2 at the sides, e_1 of the first row
// from the plate's end and of the last row from its lower end, the pitches between the rows.
bool End_Plate_Detail(DetailsPosition* p, Reporter& r, int level) {
  FatigueEndPlate& d = p->end_plate;
  bool error = false;
  const Fastener& bolt = d.bolt;
  if (!bolt.slip_resistant) {
    if (bolt.class_index < 2) {
      r.Box("Ermüdung: Schraubenklasse %s nicht zugelassen"_cp, Format_Strength_Class(bolt.class_index));
      r.List_Message("Ermüdung: Schraubenklasse %s nicht zugelassen"_cp,
                     Format_Strength_Class(bolt.class_index));
      error = true;
    }
  } else if (bolt.f_yb < Get_Bolt_Yield_Strength(2, bolt.f_yb)) {
    r.Box("%s", "Ermüdung: Schraubenfestigkeit zu gering"_cp);
    r.List_Message("%s", "Ermüdung: Schraubenfestigkeit zu gering"_cp);
    error = true;
  }
  if (d.thread_in_shear_plane) {
    r.Box("%s", "Ermüdung: Schraubengewinde in der Scherfuge - nicht zulässig"_cp);
    r.List_Message("%s", "Ermüdung: Schraubengewinde in der Scherfuge - nicht zulässig"_cp);
    error = true;
  }
  const bool rule_note = d.spacing_rule == 2;
  const bool show_all = !rule_note;
  bool heading = false;
  if (r.list != nullptr && show_all) {
    if (level < 2) {
      Qlt_Printf(r.list, "%s%s:", P, "Schraubenabstände am Stirnblech"_cp);
    } else {
      Qlt_Printf(r.list, "%s%s%s", P, "╬_"_cp, "Schraubenabstände am Stirnblech"_cp);
    }
    Qlt_Printf(r.list, "\n");
    heading = true;
  }
  std::FILE* list = r.list;
  bool failed = false;
  const char* h = "horizontal:";
  const char* v = "vertikal:   ";
  failed |= Check_Bolt_Spacing(&bolt, d.edge_distance, 0.0, list, show_all, h, 2) != 0;
  failed |= Check_Bolt_Spacing(&bolt, 0.0, d.plate.b - 2.0 * d.edge_distance, list, show_all, h,
                               2) != 0;
  failed |= Check_Bolt_Spacing(&bolt, d.row_reference, 0.0, list, show_all, v, 1) != 0;
  for (int row = 1; row < d.row_count && row <= kBoltRowsMax; ++row) {
    failed |= Check_Bolt_Spacing(&bolt, 0.0, d.row_spacings[row - 1], list, show_all, v, 1) != 0;
  }
  failed |= Check_Bolt_Spacing(&bolt, d.bottom_edge_distance, 0.0, list, show_all, v, 1) != 0;
  if (failed) {
    if (rule_note) {
      if (list != nullptr) {
        Qlt_Printf(list, "%s%s%s%s\n", P, Markup_Red(),
                   "Nach EC 3-1-8 sind die Grenzwerte der minimalen Rand- und Lochabstände von Schrauben einzuhalten !!"_cp,
                   Markup_Colour_Off());
      }
    } else {
      error = true;
      r.List_Message("%s", "╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden"_cp);
      r.List_Message("%s", "Schraubenabstände am Stirnblech überprüfen"_cp);
      r.Box("%s", "Schraubenabstände am Stirnblech überprüfen !"_cp);
    }
  }
  if (heading) Qlt_Add_Space_Before(0.3);
  return error;
}

enum class Flow { kGoOn, kStop, kWheelDistances };

// Step 3 without the wheel distances. Gives whether an error was found and how to go on.
// A rail that carries the wheels needs its height, and a welded rail the throat of its welds:
// without them neither the load spread through the rail nor the welds could be checked. True when
// one is missing.
bool Rail_Dimensions_Missing(const CraneRunway& c, Reporter& r) {
  bool missing = false;
  if (c.worn_height <= 0.001) {
    if (c.rail_kind == kRailSpecial) {
      r.List_Message("Fehler: Höhe der Kranschiene h╬\\r╬r = %.1lf mm"_cp, c.worn_height);
    } else {
      r.List_Message("Fehler: Höhe der Kranschiene h = %.1lf mm"_cp, c.height);
    }
    r.Box("%s", "Fehler Kranschiene: Höhe überprüfen !"_cp);
    missing = true;
  }
  // The weld checks take a throat only above 0.1 mm.
  if (c.fixing > 0 && c.weld_throat <= 0.1) {
    r.List_Message("Fehler: Nahtdicke der Schienenschweißnähte a╬\\w╬r = %.1lf mm"_cp, c.weld_throat);
    r.Box("%s", "Fehler Kranschiene: Nahtdicke a╬\\w╬r überprüfen !"_cp);
    missing = true;
  }
  return missing;
}

Flow Crane_Runway_Rail(DetailsPosition* p, Reporter& r, bool& error) {
  CraneRunway& c = p->crane_runway;
  const ProfileRecord& g = p->girder;
  const bool bottom = p->transverse_loads.bottom_flange != 0;
  if ((c.rail_kind == kRailFormA || c.rail_kind == kRailFormF) && c.rail_size < 0) {
    // No row of the rail table: nothing can be computed for this rail.
    r.List_Message("%s", "Fehler: Schienengröße nicht gewählt"_cp);
    r.Box("%s", "Fehler: Schienengröße nicht gewählt !"_cp);
    error = true;
    return Flow::kStop;
  }
  c.connection = std::clamp(c.connection, static_cast<std::int32_t>(kRailShearFixed),
                            static_cast<std::int32_t>(kRailFloating));
  Calc_Rail_Section_Values(&c);
  if (!bottom) {
    if (c.foot_width - g.b_fo >= 0.001) {
      r.List_Message("%s", "Schienenbreite größer als Trägerflanschbreite"_cp);
      r.Box("%s", "Fehler: Schienenbreite größer als Trägerflanschbreite !"_cp);
      error = true;
    } else if (c.foot_width > g.b_fo) {
      c.foot_width = g.b_fo;
    }
    if (c.crane_class > 3) {
      const float e_min = std::max(static_cast<float>(g.t_w) / 2.0f,
                                   static_cast<float>(c.head_width) / 4.0f);
      if (std::fabs(p->transverse_loads.e_y) < e_min - 0.001) {
        r.List_Message(
            "Kranklasse S%d: Exzentrizität der Kranbahnlast |e╬\\y╬r| < max(b╬\\k╬r/4, t╬\\w╬r/2) = %.1lf mm"_cp,
            c.crane_class, static_cast<double>(e_min));
        r.Box("Fehler: Kranklasse S%d: Exzentrizität der Kranbahnlast zu gering !"_cp, c.crane_class);
        error = true;
      }
    }
  }
  bool kind_error = false;
  const bool flag145 = Application_145_Flag != 0;
  if (c.rail_kind == kRailFlatBar && c.connection == kRailFloating) {
    if (flag145) {
      r.List_Message("%s", "Bei Flachstahl-Schienen ist eine schwimmende Lagerung nicht möglich"_cp);
      r.Box("%s", "Fehler: Flachstahl-Schiene: schwimmende Lagerung nicht möglich !"_cp);
      kind_error = true;
    } else {
      c.connection = kRailShearFixed;
      if (c.fixing == 0) c.fixing = 1;
    }
  } else if (c.rail_kind == kRailFlatBar && c.connection == kRailShearFixed && c.fixing == 0) {
    if (flag145) {
      r.List_Message("%s", "Bei Flachstahl-Schienen ist eine Befestigung mit Schrauben nicht möglich"_cp);
      r.Box("%s", "Fehler: Flachstahl-Schiene: Befestigung mit Schrauben nicht möglich !"_cp);
      kind_error = true;
    } else {
      c.fixing = 1;
    }
  } else if (c.rail_kind == kRailFormA && c.connection == kRailShearFixed && c.fixing > 0) {
    if (flag145) {
      r.List_Message("%s",
                     "Bei Schienenform A ist eine schubfeste Lagerung mit Schweißnähten nicht möglich"_cp);
      kind_error = true;
    } else {
      c.fixing = 0;
    }
  } else if (c.rail_kind == kRailFormF && c.connection == kRailShearFixed) {
    if (flag145) {
      r.List_Message("%s", "Bei Schienenform F ist eine schubfeste Lagerung nicht möglich"_cp);
      r.Box("%s", "Fehler: Schienenform F: schubfeste Lagerung nicht möglich !"_cp);
      kind_error = true;
    } else {
      c.connection = kRailFloating;
    }
  }
  if (!bottom && Rail_Dimensions_Missing(c, r)) error = true;
  if (kind_error) {
    error = true;
    if (c.fixing != 0) return bottom ? Flow::kWheelDistances : Flow::kStop;
  }
  if (c.fixing == 0) {
    const double corner = Corner_Top(g);
    const double d0 = c.bolts.d + c.bolts.nominal_clearance;
    const double t_w = g.t_w;
    const double b_f = g.b_fo;
    const double b_foot = c.foot_width;
    const double e_s = c.bolt_edge_distance;
    const double d_p = c.bolts.washer_diameter;
    bool bolt_error = false;
    auto edge = [&](double e) {
      r.List_Message("Fehler: Abstand der Schrauben vom Profilrand úe = %.1lf mm < 1.2%sd╬\\0╬r = %.1lf mm"_cp,
                     e, Print_Multiplication_Point, 1.2 * d0);
      r.Box("%s", "Fehler: Abstand der Schrauben vom Profilrand zu gering !");
      bolt_error = true;
    };
    auto web = [&](double e) {
      r.List_Message("Fehler: Abstand der Schrauben vom Profilsteg úe = %.1lf mm < d╬\\p╬r/2 = %.1lf mm"_cp,
                     e, d_p / 2.0);
      r.Box("%s", "Fehler: Abstand der Schrauben vom Profilsteg zu gering !");
      bolt_error = true;
    };
    if (c.connection == kRailShearFixed) {
      if (e_s < 1.2 * d0 - 0.001) {
        r.List_Message(
            "Fehler: Abstand der Schrauben vom Schienenfußrand e╬\\s╬r = %.1lf mm < 1.2%sd╬\\0╬r = %.1lf mm"_cp,
            e_s, Print_Multiplication_Point, 1.2 * d0);
        r.Box("%s", "Fehler: Abstand der Schrauben vom Schienenfußrand zu gering !"_cp);
        bolt_error = true;
      }
      const double e = (b_f - b_foot) / 2.0 + e_s;
      if (e < 1.2 * d0 - 0.001) edge(e);
      const double w = b_foot / 2.0 - e_s - (t_w / 2.0 + corner);
      if (w < d_p / 2.0 - 0.001) web(w);
      if (c.bolts.class_index != 5 && c.bolts.class_index != 6) {
        r.List_Message("%s", "Fehler: Schraubenfestigkeit zu gering (keine HV-Schrauben)");
        r.Box("%s", "Fehler: Schraubenfestigkeit zu gering (keine HV-Schrauben) !");
        bolt_error = true;
      }
    } else {
      const double e = (b_f - b_foot) / 2.0 - e_s;
      if (e < 1.2 * d0 - 0.001) edge(e);
      const double w = b_foot / 2.0 + e_s - (t_w / 2.0 + corner);
      if (w < d_p / 2.0 - 0.001) web(w);
    }
    if (bolt_error) {
      error = true;
      return bottom ? Flow::kWheelDistances : Flow::kStop;
    }
  }
  return bottom ? Flow::kWheelDistances : Flow::kGoOn;
}

bool Wheel_Distances(DetailsPosition* p, Reporter& r) {
  const TransverseLoads& t = p->transverse_loads;
  if (t.a_R < 0.001) {
    r.List_Message("%s", "Fehler: Abstand der Radachsen");
    r.Box("%s", "Fehler: Abstand der Radachsen zu gering !");
    return true;
  }
  if (t.n_y < 0.001) {
    r.List_Message("%s", "Fehler: Abstand der Räder vom seitlichen Flanschrand"_cp);
    r.Box("%s", "Fehler: Abstand der Räder vom seitlichen Flanschrand zu gering !"_cp);
    return true;
  }
  return false;
}

// A library section whose name the profile table does not know is named, and keeps its name:
// nothing could be computed from it. true when it is not known.
bool Unknown_Library_Name(const ProfileRecord& s, const char* part, Reporter& r) {
  char name[kProfileNameSize];
  std::memcpy(name, s.name, sizeof name);
  name[kProfileNameSize - 1] = '\0';
  Trim_Blanks(name);
  ProfileLookup lookup;
  Init_Profile_Lookup(&lookup);
  Find_Library_Profile(&lookup, name);
  if (lookup.has_old_entry) return false;
  if (name[0] == '\0') {
    r.List_Message("Fehler: %sProfilname fehlt", part);
    r.Box("Fehler: %sProfilname fehlt !", part);
  } else {
    r.List_Message("Fehler: %sProfil %s nicht in der Profiltabelle", part, name);
    r.Box("Fehler: %sProfil %s nicht in der Profiltabelle !", part, name);
  }
  return true;
}

// The girder (not a single panel, which is a plate of its own) and the load bearer of load
// introduction set again from the profile table when they are library profiles. true when a name
// is not in the table (stop) or does not fit the section's type.
bool Set_Library_Sections(DetailsPosition* p, Reporter& r, bool& unknown) {
  bool failed = false;
  ProfileRecord& g = p->girder;
  const bool single_panel = p->buckling_kind && p->buckling_object != 0;
  if (!single_panel && g.source == kProfileLibrary) {
    if (Unknown_Library_Name(g, "Trägerprofil: "_cp, r))
      unknown = true;
    else if (Set_Library_Profile(&g, g.name) != 0)
      failed = true;
  }
  LoadIntroParams& li = p->load_introduction;
  ProfileRecord& bearer = li.load_bearer;
  if (p->load_introduction_kind && !p->crane_runway_flag && li.load_kind == kLoadGirderCrossing &&
      bearer.source == kProfileLibrary) {
    if (Unknown_Library_Name(bearer, "Lastträger: "_cp, r))
      unknown = true;
    else if (Set_Library_Profile(&bearer, bearer.name) != 0)
      failed = true;
  }
  return failed || unknown;
}

// Plate buckling and load introduction classify the sections and take the reduction factors of
// EN 1993-1-5, which are those of carbon steels: a stainless steel (EN 1993-1-4, with its own
// modulus, class limits and reduction factors) is refused by name. true when one is.
bool Stainless_Steel_Refused(const DetailsPosition* p, Reporter& r) {
  if (!p->buckling_kind && !p->load_introduction_kind) return false;
  for (const MaterialRecord* m : {&p->material, &p->girder.material}) {
    if (m->own_values || m->kind != kMaterialSteelByIndex || !Is_Stainless_Grade(m->grade))
      continue;
    const char* name = Steel_Grade_Name(0, m->grade);
    r.List_Message("Fehler: Stahlgüte %s nicht zugelassen (nichtrostender Stahl, EN 1993-1-4)"_cp,
                   name);
    r.Box("Fehler: Stahlgüte %s nicht zugelassen (nichtrostender Stahl) !"_cp, name);
    return true;
  }
  return false;
}

// Step 5, from the girder of a single panel to the stiffener distances. false: stop.
bool Girder_And_Stiffeners(DetailsPosition* p, Reporter& r, bool& error) {
  ProfileRecord& g = p->girder;
  const bool single_panel = p->buckling_kind && p->buckling_object != 0;
  // The stiffener counts lie within their domain (the count of a group, kPanelStiffenersMax in a
  // single panel, kGirderStiffenersMax else), which the check of the values has made sure of.
  if (single_panel) {
    g.source = 0;
    g.type = 1;
  }
  if (p->buckling_kind) {
    if (p->transverse_spacing < 0.001) {
      r.Red_Line("%s", "Fehler Quersteifen: Abstand der Quersteifen");
      r.Box("%s", "Fehler Quersteifen: Abstand überprüfen!"_cp);
      error = true;
      return false;
    }
    if (error) return false;
    if (g.type != 16) p->biaxial = 0;
  } else {
    p->biaxial = 0;
  }
  for (StiffenerGroup& group : p->stiffener_groups) {
    if (group.count > 0 && Is_Empty_Section(group.section)) {
      group.section.type = 1;
      Check_Profile(&group.section, nullptr, 0, nullptr);
    }
  }
  if (p->transverse_stiffeners && Is_Empty_Section(p->transverse_section)) {
    p->transverse_section.type = 1;
    Check_Profile(&p->transverse_section, nullptr, 0, nullptr);
  }
  if (Is_Empty_Section(g)) g.type = 4;
  if (Check_Profile(&g, r.list, 0, nullptr) != 0) {
    r.List_Message("%s", "Fehler bei Bestimmung des Profiltyps");
    error = true;
    return false;
  }
  if (!p->longitudinal_stiffeners) return true;
  const double c_o = Corner_Top(g);
  const double c_u = Corner_Bottom(g);
  if (Is_Profile_Group(11, g.type) || g.type == 8) {
    r.List_Message("%s", "Bei diesem Profiltyp können Steifen nicht berücksichtigt werden"_cp);
    r.Box("%s", "Bei diesem Profiltyp können Steifen nicht berücksichtigt werden !"_cp);
    error = true;
    return false;
  }
  if (!Is_Profile_Group(4, g.type)) {
    for (StiffenerGroup& group : p->stiffener_groups) group.side = 0;
  }
  const StiffenerGroup& first = p->stiffener_groups[0];
  bool distance_error = false;
  for (StiffenerGroup& group : p->stiffener_groups) {
    if (group.count <= 0) continue;
    Set_Stiffener_Foot_Mode(0);
    const double foot = Stiffener_Foot_Width(&group.section, 0.0);
    const double thickness = Stiffener_Foot_Thickness(&group.section);
    Set_Stiffener_Foot_Mode(1);
    const double w = (foot + thickness) / 2.0;
    if (first.first_distance - g.t_fo - (w + c_o) < 0.001) {
      r.List_Message("%s", "Fehler: Abstand der Längssteife zum Obergurt"_cp);
      r.Box("%s", "Fehler: Abstand der Längssteife zum Obergurt zu gering !"_cp);
      distance_error = true;
    }
    for (int s = 1; s < first.count; ++s) {
      if (first.spacing < foot + thickness + 0.001) {
        r.List_Message("%s", "Fehler: Abstand der Längssteifen voneinander"_cp);
        r.Box("%s", "Fehler: Abstand der Längssteifen voneinander zu gering !"_cp);
        distance_error = true;
        break;
      }
    }
    const double pos = first.first_distance + (first.count - 1) * first.spacing;
    if (g.h - g.t_fu - (w + c_u) - pos < 0.001) {
      r.List_Message("%s", "Fehler: Abstand der Längssteife zum Untergurt"_cp);
      r.Box("%s", "Fehler: Abstand der Längssteife zum Untergurt zu gering !"_cp);
      distance_error = true;
    }
  }
  if (distance_error) {
    error = true;
    return false;
  }
  return true;
}

// Step 7: the transverse stiffener.
void Transverse_Stiffener(DetailsPosition* p, Reporter& r, bool& error) {
  const ProfileRecord& g = p->girder;
  ProfileRecord& q = p->transverse_section;
  const bool group12 = Is_Profile_Group(12, q.type);
  const double h_q = group12 ? q.b_fo : q.h;
  const double b_q_max = (std::min(g.b_fo, g.b_fu) - g.t_w) / 2.0;
  if (h_q > b_q_max + 0.001) {
    r.Red_Line("Fehler Quersteifen: Profilhöhe b╬\\q╬r = %.1lf > Gurtbreite min b╬\\f╬r = %.1lf mm"_cp,
               h_q, b_q_max);
    r.Box("%s", "Fehler Quersteifen: Profilhöhe überprüfen!"_cp);
    error = true;
  }
  const double clear = q.type == 1 ? h_q : h_q - q.t_fo;
  if (p->transverse_cut_out > 0.1) {
    const double minimum = g.rolled ? std::max(g.r, g.r_bottom) : kSqrt2 * std::max(g.a_o, g.a_u);
    p->transverse_cut_out = std::max(p->transverse_cut_out, minimum);
  }
  if (p->transverse_cut_out > clear + 0.001) {
    r.Red_Line("Fehler Quersteifen: Aussparung c╬\\st,q╬r = %.1lf > lichte Profilhöhe b╬\\q╬r' = %.1lf mm"_cp,
               p->transverse_cut_out, clear);
    r.Box("%s", "Fehler Quersteifen: Aussparung überprüfen!"_cp);
    error = true;
  }
  if (p->longitudinal_stiffeners) {
    const ProfileRecord& l = p->stiffener_groups[0].section;
    const double b_l = Is_Profile_Group(12, l.type) ? l.b_fo : l.h;
    if (b_l > clear + 0.001) {
      r.Red_Line(
          "Fehler Längs-, Quersteifen: Profilhöhe der Längssteife b╬\\l╬r = %.1lf > lichte Profilhöhe der Quersteifen b╬\\q╬r' = %.1lf mm"_cp,
          b_l, clear);
      r.Box("%s", "Fehler Längssteifen - Quersteifen: Profilhöhen überprüfen!"_cp);
      error = true;
    }
  }
}

// Step 10: the load-introduction length without crane runway. false: stop.
bool Load_Introduction_Length(DetailsPosition* p, std::FILE* list, int level) {
  const LoadIntroParams& li = p->load_introduction;
  TransverseLoads& t = p->transverse_loads;
  const bool top = t.bottom_flange == 0;
  const double spread = Calc_Web_Load_Spread_Length(&p->girder, top ? 1 : 0, nullptr, 0);
  switch (li.load_kind) {
    case kLoadWeldedPlate:
      t.s_s = li.bearer_plate_thickness + 2.0 * kSqrt2 * li.bearer_weld_throat;
      break;
    case kLoadSupport:
      t.s_s = li.bearer_plate_thickness;
      break;
    case kLoadGirderCrossing:
      t.s_s = Calc_Web_Load_Spread_Length(&li.load_bearer, t.bottom_flange, nullptr, 0);
      break;
    default:
      break;
  }
  if (list != nullptr && level >= 1) {
    Qlt_Printf(list, "%sLasteinzugsbreite durch den Träger s╬\\s╬r' = "_cp, P);
    Calc_Web_Load_Spread_Length(&p->girder, top ? 1 : 0, list, level);
    Qlt_Printf(list, "\n");
    if (li.load_kind == kLoadWeldedPlate) {
      Qlt_Printf(list,
                 "%sLasteinzugslänge durch das aufgeschweißte Blech s╬\\s╬r = t╬\\p╬r + %.3lf%sa╬\\w╬r = %.1lf mm\n"_cp,
                 P, 2.828, Print_Multiplication_Point, t.s_s);
    } else if (li.load_kind == kLoadSupport) {
      Qlt_Printf(list, "%sLasteinzugslänge durch das Auflager s╬\\s╬r = b╬\\eff╬r = %.1lf mm\n"_cp, P,
                 t.s_s);
    } else if (li.load_kind == kLoadGirderCrossing) {
      Qlt_Printf(list, "%sLasteinzugslänge durch den Lastträger s╬\\s╬r = "_cp, P);
      Calc_Web_Load_Spread_Length(&li.load_bearer, t.bottom_flange, list, level);
      Qlt_Printf(list, "\n");
    }
    const bool uls = t.F_z_Ed_uls > 0.001;
    const bool sls = li.check_sls && t.F_z_Ed > 0.001;
    if (spread > 0.001 && t.s_s > 0.001 && (uls || sls)) {
      Qlt_Printf(list, "%sZur Info: Lagerpressung ", P);
      if (uls) {
        Qlt_Printf(list, "F╬\\z,Ed,GZT╬r/(s╬\\s╬r%ss╬\\s╬r') = %.2lf N/mm²"_cp,
                   Print_Multiplication_Point, t.F_z_Ed_uls / (spread * t.s_s));
      }
      if (uls && sls) Qlt_Printf(list, ",  ");
      if (sls) {
        Qlt_Printf(list, "F╬\\z,Ed,GZG╬r/(s╬\\s╬r%ss╬\\s╬r') = %.2lf N/mm²"_cp,
                   Print_Multiplication_Point, t.F_z_Ed / (spread * t.s_s));
      }
      Qlt_Printf(list, "\n");
    }
    const double t_f = top ? p->girder.t_fo : p->girder.t_fu;
    Qlt_Printf(list, "%swirksame Lasteinleitungslänge l╬\\eff╬r = s╬\\s╬r + 2%st╬\\f╬r = %.1lf mm"_cp, P,
               Print_Multiplication_Point, t.s_s + 2.0 * t_f);
    // The girder's flange, whose t_f the load bearer's spread before it does not give.
    Qlt_Printf(list, ",  t╬\\f╬r = %.1lf mm"_cp, t_f);
    Qlt_Printf(list, "\n");
  }
  return true;
}

}  // namespace

int Check_Bolt_Spacing(const Fastener* fastener, double edge_distance, double pitch,
                       std::FILE* print_list, int show_all, const char* label, int direction) {
  if (fastener == nullptr || fastener->kind != 0) return 1;
  const double d0 = Hole_Diameter(*fastener);
  bool failed = false;
  bool tab_set = false;
  auto line = [&](bool is_pitch, double value, double factor) {
    const double limit = factor * d0;
    const bool fails = value < limit - 0.001;
    failed = failed || fails;
    if (print_list == nullptr || !(fails || show_all)) return;
    if (!tab_set) {
      Qlt_Set_Tab(2, 3.0);
      tab_set = true;
    }
    std::string prefix = P;
    if (label != nullptr) prefix = prefix + label + " ╬t"_cp;
    Qlt_Printf(print_list, is_pitch ? "%sp╬\\%s╬r = %.1lf mm %s %.1lf%sd╬\\0╬r = %.1lf mm"_cp
                                    : "%se╬\\%s╬r = %.1lf mm %s %.1lf%sd╬\\0╬r = %.1lf mm"_cp,
               prefix.c_str(), direction == 1 ? "1" : "2", value,
               Sign_Against_Minimum(value, limit), factor, Print_Multiplication_Point, limit);
    if (fails) {
      Qlt_Printf(print_list, "  %s\n", Mark_Exclaim_Red());
    } else {
      Qlt_Printf(print_list, "\n");
    }
  };
  if (std::fabs(edge_distance) > 0.01) line(false, edge_distance, 1.5);
  if (std::fabs(pitch) > 0.01) line(true, pitch, 2.5);
  return failed ? 1 : 0;
}

void Forget_Shown_Input_Errors() { input_check::Shown_Boxes().clear(); }

namespace {

int Check_With(DetailsPosition* p, Reporter& r, int level) {
  std::FILE* list = r.list;
  ProfileRecord& g = p->girder;
  TransverseLoads& t = p->transverse_loads;
  // The annex the position chose gives its partial factors and rules: when its set file could
  // not be loaded, nothing is computed with the values of another one.
  if (const char* annex = Unloaded_NAD_File()) {
    r.List_Message("%s \"%s\" (%s) %s", "Das NAD", Get_Active_NAD_Name(), annex,
                   "kann nicht geladen werden");
    r.Box("%s \"%s\" (%s) %s", "Fehler: Das NAD", Get_Active_NAD_Name(), annex,
          "kann nicht geladen werden !");
    return 1;
  }
  // Library sections take their dimensions from the profile table, whatever the file holds.
  bool unknown = false;
  bool error = Set_Library_Sections(p, r, unknown);
  if (unknown) return 1;
  // Dimensions that are no numbers or beyond any member stop the check before anything is
  // computed from them; factors, loads and the other values outside their domain are noted and
  // the check goes on.
  // A section without values stops it too: nothing could be computed from it.
  const bool unusable = input_check::Unusable_Values(p, input_check::Stage::kFirst, r);
  if (input_check::Sections_Without_Values(p, r) || unusable) return 1;
  if (Stainless_Steel_Refused(p, r)) return 1;
  error = input_check::Unusable_Values(p, input_check::Stage::kNoted, r) || error;
  r.values_walked = true;
  if (r.boxes != nullptr) r.value_boxes = r.boxes->size();
  if (r.messages != nullptr) r.value_messages = r.messages->size();

  // Step 1: detail kind and girder type.
  if (p->buckling_kind) {
    p->crane_runway_flag = 0;
    t.F_z_Ed_uls = t.H_Ed_uls = t.H_Ed_sls = 0.0;
  } else {
    if (p->fatigue_kind || p->load_introduction_kind) {
      if (!Is_Profile_Group(4, g.type)) {
        r.List_Message("%s", "Es können nur Doppel-T-Trägerprofile berücksichtigt werden"_cp);
        r.Box("%s", "Fehler: Es können nur Doppel-T-Trägerprofile berücksichtigt werden !"_cp);
        return 1;
      }
    }
    if (p->fatigue_kind) {
      if (p->print_options.result_detail > 2) p->print_options.result_detail = 4;
      t.F_z_Ed_uls = t.H_Ed_uls = t.H_Ed_sls = 0.0;
      if (p->crane_runway_flag) {
        if (p->crane_runway.fixing > 1) p->crane_runway.fixing = 2;
        p->crane_runway.weld_length = 0.0;
      }
    }
    // Step 2: the bolted end-plate detail of the fatigue kind.
    if (p->fatigue_kind && p->end_plate.detail && p->end_plate.bolted) {
      error = End_Plate_Detail(p, r, level) || error;
    }
    if (p->fatigue_kind && !p->crane_runway_flag && !p->end_plate.detail) {
      t.bottom_flange = 0;
      p->transverse_weld_flange = p->transverse_weld_web = 0.0;
    }
    // Step 3: the crane runway.
    if (p->crane_runway_flag && (p->fatigue_kind || p->load_introduction_kind)) {
      Flow flow = Crane_Runway_Rail(p, r, error);
      if (flow == Flow::kStop) return 1;
      if (flow == Flow::kWheelDistances && Wheel_Distances(p, r)) return 1;
      if (error) return 1;
    }
    // Step 4: the load bearer decides the loaded flange. A crane runway has no load bearer: its
    // wheels run on the flange chosen for them.
    if (p->load_introduction_kind && !p->crane_runway_flag) {
      if (p->load_introduction.load_kind == kLoadSupport) {
        t.bottom_flange = 1;
      } else if (p->load_introduction.load_kind == kLoadGirderCrossing ||
                 p->load_introduction.load_kind == kLoadWeldedPlate) {
        t.bottom_flange = 0;
      }
    }
  }

  // Step 5: girder and longitudinal stiffeners.
  if (!Girder_And_Stiffeners(p, r, error)) return 1;

  // Step 6: rib defaults of the load-introduction kind while checking.
  ProfileRecord& rib = p->transverse_section;
  const bool ribs_set = p->load_introduction_kind != 0;
  if (ribs_set) Set_Rib_Default_Dimensions(&rib.b_fo, &rib.h, &p->transverse_cut_out, &g);
  auto restore_ribs = [&]() {
    if (ribs_set) Restore_Rib_Dimensions(&rib.b_fo, &rib.h, &p->transverse_cut_out);
  };

  // Step 7: the transverse stiffener.
  const bool ribs = p->load_introduction_kind && p->load_introduction.with_ribs;
  if (p->transverse_stiffeners &&
      (p->fatigue_kind || ribs || Application_145_Flag)) {
    Transverse_Stiffener(p, r, error);
  }

  // Step 8: notch points, load-introduction preparation, the stiffener spacing under a rail.
  if (p->fatigue_kind || Application_145_Flag) {
    FatigueParams& f = p->fatigue;
    if (f.gamma_mf_standard) {
      f.gamma_mf = Get_Fatigue_Partial_Factor(f.design_concept, f.consequence_class);
    }
    // The notch list holds 50 points and the end plate 20 bolt rows; more are refused, not cut.
    if (p->end_plate.detail && p->end_plate.bolted && p->end_plate.row_count > kBoltRowsMax) {
      r.List_Message("%s", "Zu viele Schraubenreihen (höchstens 20)"_cp);
      r.Box("%s", "Zu viele Schraubenreihen (höchstens 20)"_cp);
    } else if (Required_Notch_Points(p) > kNotchPointsMax) {
      r.List_Message("%s", "Zu viele Kerbpunkte (höchstens 50)"_cp);
      r.Box("%s", "Zu viele Kerbpunkte (höchstens 50)"_cp);
    }
    if (Setup_Notch_Points(p) != 0) error = true;
    if (input_check::Unusable_Values(p, input_check::Stage::kNotchPoints, r)) error = true;
  }
  if (p->load_introduction_kind || Application_145_Flag) {
    LoadIntroFacts facts{p->crane_runway_flag, t.bottom_flange, p->transverse_stiffeners, &g};
    Prepare_Load_Introduction(&p->load_introduction, &facts, &rib.b_fo);
  }
  if (p->crane_runway_flag && !t.bottom_flange && std::fabs(t.e_y) > 0.001) {
    if (!(p->transverse_stiffeners && p->transverse_spacing > 0.001)) {
      r.Red_Line("%s", "Fehler Quersteifen: Abstand der Quersteifen");
      r.Box("%s", "Fehler Quersteifen: Abstand überprüfen!"_cp);
      restore_ribs();
      return 1;
    }
  }
  if (error) {
    restore_ribs();
    return 1;
  }

  // Step 9: section values of the girder.
  if (Is_Profile_Group(4, g.type)) {
    ProfileRecord copy;
    Copy_Profile(&g, &copy);
    Check_Profile(&copy, nullptr, 0, nullptr);
    if (Calc_Girder_Section_Values(p, &copy, list, level,
                                   p->print_options.additional_information) != 0) {
      r.List_Message("%s", "Querschnittswerte nicht ermittelbar"_cp);
      restore_ribs();
      return 1;
    }
    if (list != nullptr && level > 0) Qlt_Add_Space_Before(0.3);
  }

  // Step 10: the load-introduction length without crane runway.
  restore_ribs();
  if (p->load_introduction_kind && !p->crane_runway_flag) {
    Load_Introduction_Length(p, list, level);
  }

  // Step 11: the effective length from the crane runway.
  if (p->crane_runway_flag && !(p->fatigue_kind && t.bottom_flange)) {
    if (list != nullptr && level >= 1) {
      if (level == 1) {
        Qlt_Printf(list, "%s%s:", P, "wirksame Lasteinleitungslänge aus der Kranbahn"_cp);
      } else {
        Qlt_Printf(list, "%s%s%s", P, "╬_"_cp, "wirksame Lasteinleitungslänge aus der Kranbahn"_cp);
      }
      Qlt_Printf(list, "\n");
    }
    if (!t.bottom_flange) {
      t.s_s = Calc_Rail_Effective_Length(&g, &p->crane_runway, list, level) - 2.0 * g.t_fo;
    } else {
      t.s_s = Calc_Wheel_Effective_Length(&g, t.wheel_position, t.n_y, t.a_R, t.x_e, list, level);
    }
    if (t.s_s < -0.001) return 1;
  }

  // Step 12: the effective length of the buckling kind.
  if (p->buckling_kind && !t.bottom_flange && t.F_z_Ed > 0.001 && list != nullptr && level >= 1) {
    Qlt_Printf(list, "%swirksame Lasteinleitungslänge l╬\\eff╬r = s╬\\s╬r + 2%st╬\\f╬r = %.1lf mm"_cp, P,
               Print_Multiplication_Point, t.s_s + 2.0 * g.t_fo);
    if (level != 1) {
      Qlt_Printf(list, ",  s╬\\s╬r = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, t.s_s, g.t_fo);
    }
    Qlt_Printf(list, "\n");
  }
  return 0;
}

}  // namespace

int Check_Details_Input(DetailsPosition* p, std::FILE* list, int level, int interactive) {
  if (p == nullptr) return 1;
  Reporter r{list, interactive};
  return Check_With(p, r, level);
}

InputFaults Input_Check_Faults(DetailsPosition* p) {
  InputFaults faults{1, {}, {}, 0, 0};
  if (p == nullptr) return faults;
  Reporter r{nullptr, 0, &faults.boxes, &faults.messages};
  faults.result = Check_With(p, r, 0);
  // A check that stopped before the end of the walk over the values: all it said was of values.
  faults.value_boxes = r.values_walked ? r.value_boxes : faults.boxes.size();
  faults.value_messages = r.values_walked ? r.value_messages : faults.messages.size();
  for (std::vector<std::string>* texts : {&faults.boxes, &faults.messages}) {
    for (std::string& text : *texts) {
      std::vector<char> plain(text.begin(), text.end());
      plain.push_back('\0');
      Strip_Markup(plain.data(), 1, 0);
      text = plain.data();
    }
  }
  return faults;
}
