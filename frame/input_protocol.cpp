#include "frame/input_protocol.h"

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "position/plate_buckling_records/buckling_params.h"
#include "position/crane_runway_records/crane_runway.h"
#include "position/crane_runway_records/fatigue_params.h"
#include "drawings/position_drawings.h"
#include "drawings/sketch_data.h"
#include "position/crane_runway_records/load_intro_params.h"
#include "sections/profile_check.h"
#include "sections/profile_section_values.h"
#include "position/load_tables.h"
#include "position/position_record.h"
#include "frame/startup_state.h"
#include "platform/zuzivazevu/environment.h"
#include "sections/plate_record.h"
#include "sections/profile_print.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <cstdio>
#include <string>

namespace {

const char* const P = "";

void Indent(double step) { Qlt_Set_Indent(Qlt_Get_Indent() + step); }

const char* Side_Text(int side) {
  switch (side) {
    case 0: return " (rechts)";
    case 1: return " (links)";
    default: return " (beidseitig)";
  }
}

void Print_Group_Lines(const DetailsPosition* p, const StiffenerGroup& g, std::FILE* list,
                       int level, int additional, const char* where) {
  Indent(0.3);
  Print_Profile_Parameters(&g.section, list, level > 1, additional, 0);
  Qlt_Printf(list, "\n");
  Qlt_Printf(list, "%sAbstand der%s Steife%s d╬\\st,0╬r = %.1lf mm\n"_cp, P,
             g.count >= 2 ? " ersten" : "", where, g.first_distance);
  if (g.count > 1) {
    Qlt_Printf(list, "%sgleichmäßiger Abstand der Steifen voneinander d╬\\st╬r = %.1lf mm\n"_cp, P,
               g.spacing);
  }
  Indent(-0.3);
  (void)p;
}

void Print_Longitudinal_Stiffeners(const DetailsPosition* p, std::FILE* list, int level,
                                   int additional) {
  Qlt_Printf(list, "%sLängssteifen"_cp, P);
  const bool single_panel = p->buckling_kind && p->buckling_object != 0;
  if (p->girder.type == 16) {
    Qlt_Printf(list, ":\n");
    Indent(0.3);
    static const char* const kRows[3] = {"Trägersteg"_cp, "Flansch oben", "Flansch unten"};
    for (int g = 0; g < 3; ++g) {
      const StiffenerGroup& group = p->stiffener_groups[g];
      if (group.count <= 0) continue;
      Qlt_Printf(list, "%s%s", P, kRows[g]);
      Qlt_Printf(list, "%s: Anzahl n╬\\st╬r = %d\n"_cp, Side_Text(group.side), group.count);
      const char* where = single_panel ? " von Oberkante Blech"
                          : g == 0     ? " von Oberkante Träger"_cp
                                       : " vom Flanschrand rechts (ohne Überstand)"_cp;
      Print_Group_Lines(p, group, list, level, additional, where);
    }
    Indent(-0.3);
    return;
  }
  const StiffenerGroup& first = p->stiffener_groups[0];
  Qlt_Printf(list, "%s: Anzahl n╬\\st╬r = %d\n"_cp, Side_Text(first.side), first.count);
  if (first.count > 0) {
    Print_Group_Lines(p, first, list, level, additional,
                      single_panel ? " von Oberkante Blech" : " von Oberkante Träger"_cp);
  }
}

void Print_Transverse_Stiffeners(DetailsPosition* p, std::FILE* list, int level, int additional) {
  const bool ribs = p->load_introduction_kind && p->load_introduction.with_ribs;
  if (!p->transverse_stiffeners || (p->load_introduction_kind && !ribs)) return;
  Qlt_Printf(list, "%sQuersteifen", P);
  if (p->load_introduction_kind) Qlt_Printf(list, " zur Aussteifung der Lasteinleitung");
  if (p->buckling_kind) Qlt_Printf(list, " zur seitlichen Begrenzung des Beulfelds");
  Qlt_Printf(list, ": ");
  if (p->load_introduction_kind) {
    // The rib as a plate with the rib's thickness, height and width (defaults while printing).
    ProfileRecord& rib = p->transverse_section;
    Set_Rib_Default_Dimensions(&rib.b_fo, &rib.h, &p->transverse_cut_out, &p->girder);
    PlateRecord plate;
    Init_Plate(&plate);
    plate.material = rib.material;
    plate.t = rib.t_w;
    plate.b = rib.h;
    plate.l = rib.b_fo;
    Print_Plate(&plate, list, 0x70, additional, "st,q");
    Restore_Rib_Dimensions(&rib.b_fo, &rib.h, &p->transverse_cut_out);
  } else {
    Print_Profile_Parameters(&p->transverse_section, list, level > 1, additional, 0);
  }
  Qlt_Printf(list, "\n");
  Indent(0.3);
  if (p->fatigue_kind || ribs) {
    if (p->transverse_cut_out > 0.1) {
      Qlt_Printf(list, "%sAussparung an der Quersteife c╬\\st,q╬r = %.1lf mm\n"_cp, P,
                 p->transverse_cut_out);
    }
    const bool web = p->transverse_weld_web > 0.1;
    const bool flange = p->transverse_weld_flange > 0.1;
    if (web || flange) {
      Qlt_Printf(list, "%sSchweißnahtdicke%s "_cp, P, web && flange ? "n" : "");
      if (web) Qlt_Printf(list, "a╬\\st,qw╬r = %.1lf mm"_cp, p->transverse_weld_web);
      if (web && flange) Qlt_Printf(list, ", ");
      if (flange) Qlt_Printf(list, "a╬\\st,qf╬r = %.1lf mm"_cp, p->transverse_weld_flange);
      Qlt_Printf(list, "\n");
    }
  }
}

void Print_Spacing(const DetailsPosition* p, std::FILE* list) {
  const TransverseLoads& t = p->transverse_loads;
  const double a_cm = p->transverse_spacing * 0.1;
  if (p->buckling_kind) {
    Qlt_Printf(list, "%sAbstand der Quersteifen = Länge des Beulfelds a = %.1lf cm\n"_cp, P, a_cm);
  } else if ((p->crane_runway_flag && !t.bottom_flange && std::fabs(t.e_y) > 0.001) ||
             (p->load_introduction_kind && p->transverse_spacing > 0.1)) {
    Qlt_Printf(list, "%sAbstand der Quersteifen a = %.1lf cm\n", P, a_cm);
  }
  if (p->transverse_stiffeners &&
      !(p->load_introduction_kind && !p->load_introduction.with_ribs)) {
    Indent(-0.3);
  }
}

void Print_Given_Stresses(const DetailsPosition* p, std::FILE* list) {
  const BucklingParams& b = p->buckling;
  Qlt_Printf(list, "%s╬SNormal-, Schubspannungen am Beulfeld:\n"_cp, P);
  const bool z = b.transverse_load != 0;
  bool any_z = false;
  for (int r = 0; r < kGivenStressStates; ++r) {
    if (!(std::fabs(b.sigma_top[r]) > 0.01 || std::fabs(b.sigma_bottom[r]) > 0.01 ||
          std::fabs(b.tau[r]) > 0.01 || (z && std::fabs(b.sigma_z[r]) > 0.01))) {
      continue;
    }
    Qlt_Printf(list, "%s%d: ", P, r + 1);
    Qlt_Printf(list,
               "╠╬\\x,Ed,o╬r = %.1lf N/mm²,  ╠╬\\x,Ed,u╬r = %.1lf N/mm²,  Í╬\\Ed╬r = %.1lf N/mm²\n"_cp,
               b.sigma_top[r], b.sigma_bottom[r], b.tau[r]);
    if (z && std::fabs(b.sigma_z[r]) > 0.01) any_z = true;
  }
  if (any_z) {
    for (int r = 0; r < kGivenStressStates; ++r) {
      if (std::fabs(b.sigma_z[r]) <= 0.01) continue;
      Qlt_Printf(list, "%s╬SQuerlastspannungen am %s Beulfeldrand:\n"_cp, P,
                 p->transverse_loads.bottom_flange ? "unteren" : "oberen");
      Qlt_Printf(list, "%s╠╬\\z,Ed╬r = %.1lf N/mm²,  Lasteinleitungslänge s╬\\s╬r = %.1lf mm\n"_cp, P,
                 b.sigma_z[r], p->transverse_loads.s_s);
    }
  }
  Qlt_Printf(list, "\n");
}

void Print_Transverse_Loads(const DetailsPosition* p, std::FILE* list, int level,
                            int additional) {
  const TransverseLoads& t = p->transverse_loads;
  const LoadIntroParams& li = p->load_introduction;
  const bool runway = p->crane_runway_flag != 0;
  const bool bottom = t.bottom_flange != 0;
  const bool li_kind = p->load_introduction_kind != 0;
  const bool counts = std::fabs(t.F_z_Ed) > 10.0 || (li_kind && std::fabs(t.F_z_Ed_uls) > 10.0);
  if (!counts) return;
  if (runway) {
    Qlt_Printf(list, "%sKranbahn am %s Querschnittsrand, Querbelastung:\n", P,
               bottom ? "unteren" : "oberen");
  } else {
    Qlt_Printf(list, "%sQuerbelastung auf dem %sgurt:\n", P, bottom ? "Unter" : "Ober");
  }
  Qlt_Printf(list, "%svertikale", P);
  Qlt_Printf(list, " %slast ", runway ? "Rad" : "Einzel");
  if (runway && bottom) Qlt_Printf(list, "(je Rad) ");
  if (li_kind) {
    const bool uls = li.check_uls || (li.check_transverse && !bottom);
    if (uls) Qlt_Printf(list, "F╬\\z,Ed,GZT╬r = %.1lf kN"_cp, t.F_z_Ed_uls * 0.001);
    if (uls && li.check_sls) Qlt_Printf(list, ", ");
    if (li.check_sls) Qlt_Printf(list, "F╬\\z,Ed,GZG╬r = %.1lf kN"_cp, t.F_z_Ed * 0.001);
  } else {
    Qlt_Printf(list, "F╬\\z,Ed╬r = %.1lf kN"_cp, t.F_z_Ed * 0.001);
  }
  if (runway && !bottom) {
    if (std::fabs(t.e_y) > 0.001) {
      Qlt_Printf(list, ", Exzentrizität e╬\\y╬r = %.1lf mm\n"_cp, t.e_y);
    } else {
      Qlt_Printf(list, "\n");
    }
    if (std::fabs(t.H_Ed_sls) > 10.0) {
      Qlt_Printf(list, "%shorizontale", P);
      Qlt_Printf(list, " %slast ", "Rad");
      if (li.check_sls) Qlt_Printf(list, "H╬\\Ed,GZG╬r = %.1lf kN"_cp, t.H_Ed_sls * 0.001);
      if (li.check_sls && li.check_uls) Qlt_Printf(list, ", ");
      if (li.check_uls) Qlt_Printf(list, "H╬\\Ed,GZT╬r = %.1lf kN"_cp, t.H_Ed_uls * 0.001);
      Qlt_Printf(list, "\n");
    }
  } else if (!runway && li_kind) {
    switch (li.load_kind) {
      case kLoadGirderCrossing:
        Qlt_Printf(list, "%s", " aus einem Lastträger (Trägerkreuzung)"_cp);
        Print_Profile_Parameters(&li.load_bearer, list, level > 1, additional, 0);
        break;
      case kLoadWeldedPlate:
        Qlt_Printf(list, "%s", " aus einem aufgeschweißten Blech\n"_cp);
        Qlt_Printf(list, "%sBlechdicke t╬\\p╬r = %.1lf mm,  Schweißnahtdicke a╬\\w╬r = %.1lf mm\n"_cp, P,
                   li.bearer_plate_thickness, li.bearer_weld_throat);
        break;
      case kLoadSupport:
        Qlt_Printf(list, " an einem Auflager,  wirksame Lagerlänge b╬\\eff╬r = %.1lf mm\n"_cp,
                   li.bearer_plate_thickness);
        break;
      default:
        Qlt_Printf(list, ",  starre Lasteinleitungslänge s╬\\s╬r = %.1lf mm\n"_cp, t.s_s);
        break;
    }
  } else if (!runway) {
    Qlt_Printf(list, ",  Lasteinleitungslänge s╬\\s╬r = %.1lf mm\n"_cp, t.s_s);
  } else {
    Qlt_Printf(list, "\n");
  }
  if (p->buckling_kind && t.a_R > 0.01) {
    Qlt_Printf(list, "%sAbstand zweier Einzellasten a╬\\R╬r = %.1lf cm\n"_cp, P, t.a_R * 0.1);
  }
  if (runway && bottom) {
    if (t.a_R > 0.01) {
      Qlt_Printf(list, "%sAbstand der Radachsen a╬\\R╬r = %.1lf cm\n"_cp, P, t.a_R * 0.1);
    }
    if (std::fabs(t.n_y) > 0.01) {
      Qlt_Printf(list, "%sAbstand des Rads vom seitlichen Flanschrand n╬\\y╬r = %.1lf mm\n"_cp, P,
                 t.n_y);
    }
    Qlt_Printf(list, "%s", P);
    switch (t.wheel_position) {
      case 0:
        Qlt_Printf(list, "Rad am Trägerende (ungestützter Unterflansch, %sverstärkt)"_cp,
                   t.flange_reinforced ? "" : "un");
        break;
      case 1: Qlt_Printf(list, "%s", "Rad außerhalb der Trägerendbereiche"_cp); break;
      case 2: Qlt_Printf(list, "%s", "Rad am Trägerende (Prellbock)"_cp); break;
      default: Qlt_Printf(list, "%s", "Rad am Trägerende (gestützter Unterflansch)"_cp); break;
    }
    if (t.wheel_position == 2 || t.wheel_position == 3) {
      Qlt_Printf(list, ",  Abstand des Rads vom Trägerende x╬\\e╬r = %.1lf cm"_cp, t.x_e * 0.1);
    }
    Qlt_Printf(list, "\n");
  }
  if (li_kind && li.check_transverse) {
    Qlt_Printf(list, "%sNachweis ", P);
    if (li.location == 0) {
      Qlt_Printf(list, "%s", "im Trägerfeld"_cp);
    } else if (li.location == 1) {
      Qlt_Printf(list, "am Zwischenauflager");
    } else {
      Qlt_Printf(list, "am Trägerende bei c = %.1lf mm"_cp, li.end_distance);
    }
    Qlt_Printf(list, "\n");
  }
}

// The crane runway, or without one in the load-introduction kind the load bearer.
void Fill_Sketch_Bearing(const DetailsPosition* p, SketchData* sk) {
  if (p->crane_runway_flag) {
    sk->crane_runway_flag = 1;
    Copy_Crane_Runway(&p->crane_runway, &sk->crane_runway);
    return;
  }
  if (!p->load_introduction_kind) return;
  const LoadIntroParams& li = p->load_introduction;
  sk->load_bearer_kind = li.load_kind;
  sk->bearer_height = li.load_bearer.h;
  sk->bearer_top_flange = li.load_bearer.t_fo;
  sk->bearer_bottom_flange = li.load_bearer.t_fu;
  sk->weld_a = li.bearer_weld_throat;
  // Only the crossing girder is a profile with a name.
  if (li.load_kind == kLoadGirderCrossing && li.load_bearer.source == kProfileLibrary)
    std::snprintf(sk->bearer_name, sizeof sk->bearer_name, "%s", li.load_bearer.name);
}

// The end plate of the fatigue detail with its bolts and welds.
void Fill_Sketch_End_Plate(const DetailsPosition* p, SketchData* sk) {
  const FatigueEndPlate& e = p->end_plate;
  if (!p->fatigue_kind || !e.detail) return;
  sk->fatigue_plate_flag = 1;
  Copy_Plate(&e.plate, &sk->fatigue_plate);
  sk->top_offset = e.first_row_offset;
  sk->bottom_offset = e.bottom_offset;
  sk->bolt_flag = e.bolted;
  if (e.bolted) {
    Copy_Fastener(&e.bolt, &sk->bolt);
    sk->e2 = e.edge_distance;
    sk->e1 = e.row_reference;
    sk->third_bolt_distance = e.bottom_edge_distance;
    sk->bolt_row_count = std::clamp(static_cast<int>(e.row_count), 0, 20);
    for (int i = 0; i < sk->bolt_row_count; ++i) sk->bolt_row_spacings[i] = e.row_spacings[i];
  }
  sk->top_weld = e.weld_top;
  sk->bottom_weld = e.weld_bottom;
  sk->weld_a = e.weld_web;
  if (e.second_plate_switch) {
    sk->second_plate_flag = 1;
    Copy_Plate(&e.second_plate, &sk->second_plate);
    sk->second_plate_weld = e.second_plate_value;
  }
}

// The longitudinal stiffener rows (three for a box girder); false when a stiffener section
// fails its check.
bool Fill_Sketch_Stiffeners(DetailsPosition* p, SketchData* sk) {
  if (!p->longitudinal_stiffeners) return true;
  const int groups = p->girder.type == 16 ? 3 : 1;
  for (int g = 0; g < groups; ++g) {
    StiffenerGroup& group = p->stiffener_groups[g];
    if (group.count <= 0) continue;
    StiffenerRow& row = sk->stiffener_rows[g];
    row.count = std::min(static_cast<int>(group.count), 200);
    Copy_Profile(&group.section, &row.profile);
    if (Check_Profile(&row.profile, nullptr, 0, "") != 0) return false;
    row.positions[0] = g == 0 ? group.first_distance - p->girder.t_fo : group.first_distance;
    for (int i = 1; i < row.count; ++i) row.positions[i] = group.spacing;
    sk->stiffener_welds[g] = group.further_value;
    row.side = group.side;
  }
  return true;
}

// The transverse stiffener: always in the fatigue kind, in the load-introduction kind only as
// ribs (with their default dimensions while copying).
void Fill_Sketch_Rib(DetailsPosition* p, SketchData* sk) {
  if (!p->transverse_stiffeners) return;
  const bool ribs = p->load_introduction_kind && p->load_introduction.with_ribs;
  if (!(p->fatigue_kind || Application_145_Flag || ribs)) return;
  ProfileRecord& rib = p->transverse_section;
  if (ribs) Set_Rib_Default_Dimensions(&rib.b_fo, &rib.h, &p->transverse_cut_out, &p->girder);
  sk->transverse_flag = 1;
  Copy_Profile(&rib, &sk->transverse);
  if (p->fatigue_kind || p->load_introduction_kind) {
    sk->rib_cut_out = p->transverse_cut_out;
    sk->rib_web_weld = p->transverse_weld_web;
    sk->rib_flange_weld = p->transverse_weld_flange;
  }
  if (ribs) {
    sk->full_height_rib = p->load_introduction.full_height_ribs;
    Restore_Rib_Dimensions(&rib.b_fo, &rib.h, &p->transverse_cut_out);
  }
}

// The transverse load, the notch points and the display switches of the kinds.
void Fill_Sketch_Loads_And_Points(const DetailsPosition* p, SketchData* sk) {
  const TransverseLoads& t = p->transverse_loads;
  const bool li_kind = p->load_introduction_kind != 0;
  const bool loaded = std::fabs(t.F_z_Ed) > 0.001 || std::fabs(t.H_Ed_sls) > 0.001 ||
                      (li_kind && std::fabs(t.F_z_Ed_uls) > 0.001);
  if (loaded && p->girder.type != 8 && p->girder.type != 16) {
    sk->load_position = t.bottom_flange;
    sk->F_z = li_kind && t.F_z_Ed_uls > 0.001 ? t.F_z_Ed_uls : t.F_z_Ed;
    sk->H = t.H_Ed_sls;
    sk->e_y = t.e_y;
    sk->n = t.n_y;
  }
  if (p->fatigue_kind || Application_145_Flag) {
    const FatigueParams& fp = p->fatigue;
    sk->point_count = std::clamp(static_cast<int>(fp.count), 0, 50);
    for (int i = 0; i < sk->point_count; ++i) {
      const NotchPoint& n = fp.points[i];
      sk->points[i].kind = n.switched_on ? n.kind : -1;
      sk->points[i].y_f = n.y_f;
      sk->points[i].z_f = n.z_f;
    }
    sk->point_axes_switch = 1;
  }
  sk->dimension_switch = 1;
  sk->scale_text_switch = 1;
  if (p->buckling_kind || Application_145_Flag) sk->numbering_switch = 1;
}

}  // namespace

double Print_Position_Sketch(DetailsPosition* position, std::FILE* print_list) {
  if (position == nullptr || print_list == nullptr || !position->print_options.graphics) return 0.0;
  DetailsPosition* p = position;
  auto record = std::make_unique<SketchData>();
  SketchData& sk = *record;
  Init_Sketch_Data(&sk);
  Fill_Sketch_Bearing(p, &sk);
  Fill_Sketch_End_Plate(p, &sk);
  Copy_Profile(&p->girder, &sk.girder);
  // The centroid without the stiffeners, to show how far the stiffeners shift it sideways.
  if (Calc_Profile_Section_Values(&sk.girder, sk.stiffener_rows, sk.zones, 0, 0, nullptr) != 0) {
    Qlt_Printf(print_list, "%sQuerschnittswerte nicht ermittelbar %s\n", P, Mark_Exclaim_Red());
    return 0.0;
  }
  const double plain_y_s = sk.girder.values.y_s;
  if (!Fill_Sketch_Stiffeners(p, &sk)) return 0.0;
  Fill_Sketch_Rib(p, &sk);
  Fill_Sketch_Loads_And_Points(p, &sk);
  if (Calc_Profile_Section_Values(&sk.girder, sk.stiffener_rows, sk.zones, 0, 0, nullptr) != 0) {
    Qlt_Printf(print_list, "%sQuerschnittswerte nicht ermittelbar %s\n", P, Mark_Exclaim_Red());
    return 0.0;
  }
  const double fixed = p->print_options.scale >= 0.001 ? p->print_options.scale : 0.0;
  double room_width = 16.0, room_height = 16.0;
  if (fixed > 0.0) {
    room_width = room_height = 0.0;
  } else if (CurOb_Application_Number() == 181) {
    room_height = 8.0;
  } else if ((p->buckling_kind || Application_145_Flag) && p->girder.type != 16 &&
             sk.stiffener_rows[0].count <= 2) {
    room_height = 10.0;
  }
  Draw_Position_Sketch(&sk, sk.girder.values.y_s - plain_y_s, sk.girder.values.z_s, print_list,
                       fixed, room_width, room_height, 1, 0.0, 0.0);
  return sk.scale_number;
}

void Print_Details_Input(DetailsPosition* p, std::FILE* list, int level, int additional) {
  if (p == nullptr || list == nullptr) return;
  Qlt_Printf(list, "%s╬HQuerschnitt\n"_cp, P);
  if (p->buckling_kind && p->buckling_object != 0) {
    PlateRecord plate;
    Init_Plate(&plate);
    Copy_Material(&p->girder.material, &plate.material);
    plate.t = p->girder.t_w;
    plate.l = p->girder.h;
    Check_Plate(&plate, nullptr, 0, 0x60, "");
    Qlt_Printf(list, "%sBeulfeld: ", P);
    Print_Plate(&plate, list, 100, additional, "");
  } else {
    Qlt_Printf(list, "%sTräger: "_cp, P);
    Print_Profile_Parameters(&p->girder, list, level > 1, additional, 0);
    Qlt_Printf(list, "\n");
  }
  if (p->longitudinal_stiffeners) Print_Longitudinal_Stiffeners(p, list, level, additional);
  Print_Transverse_Stiffeners(p, list, level, additional);
  Print_Spacing(p, list);
  if (p->crane_runway_flag && !p->transverse_loads.bottom_flange) {
    Print_Crane_Runway(&p->crane_runway, 1, list, level, additional);
  }
  if (p->buckling_kind) {
    BucklingPrintFacts facts{};
    facts.buckling_kind = 1;
    facts.single_plate = p->buckling_object != 0;
    facts.box_girder = p->girder.type == 16;
    facts.longitudinal_stiffeners = p->longitudinal_stiffeners;
    for (int g = 0; g < 3; ++g) facts.stiffener_counts[g] = p->stiffener_groups[g].count;
    facts.transverse_stiffeners = p->transverse_stiffeners;
    facts.panel_length = p->transverse_spacing;
    facts.load_on_bottom_flange = p->transverse_loads.bottom_flange;
    facts.transverse_load = p->transverse_loads.F_z_Ed;
    facts.bearing_length = p->transverse_loads.s_s;
    facts.load_distance = p->transverse_loads.a_R;
    Print_Buckling_Params(&p->buckling, &facts, list);
  } else if (p->fatigue_kind) {
    Print_Fatigue_Params(&p->fatigue, 1, p->crane_runway_flag ? &p->crane_runway : nullptr, list);
  }
  if (CurOb_Application_Number() == 181 && !p->print_options.design_values) return;
  Qlt_Printf(list, "%s╬HBelastung\n"_cp, P);
  const BucklingParams& b = p->buckling;
  if (p->buckling_kind && p->buckling_object != 0 && b.method == kReducedStressMethod &&
      b.given_stresses) {
    Print_Given_Stresses(p, list);
    return;
  }
  if (p->longitudinal_stiffeners && !p->biaxial) {
    Qlt_Printf(list, "%sSchnittgrößen bezogen auf den %sversteiften Querschnitt:\n"_cp, P,
               p->unstiffened_axis == 1 ? "un" : "");
  }
  Print_Load_Tables(p, list, level);
  Print_Transverse_Loads(p, list, level, additional);
}
