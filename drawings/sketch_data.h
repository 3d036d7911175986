// The drawing record of the system sketch of a position, and the length over which a flange load
// spreads into the web.
//
// Callers build a SketchData on their own stack (or the heap), initialise it, copy in what the
// sketch shall show and hand it to the sketch. Its stiffener rows and zone block have the layout
// of the stiffener rows and ineffective zones of sections/stiffened_section.h, so callers also use
// the record to compute section values with them. Lengths in mm, forces in N.
#pragma once

#include <cstdio>

#include "connections/fastener.h"
#include "position/crane_runway_records/crane_runway.h"
#include "sections/plate_record.h"
#include "sections/profile_record.h"
#include "sections/stiffened_section.h"

// A notch point of the fatigue check as the sketch shows it: y_f to the left of and z_f below
// the middle of the section's top edge.
struct SketchPoint {
  int kind;  // negative: not shown
  int unused_1;
  int unused_2;
  double y_f;
  double z_f;
  double unused_3;
  double unused_4;
  double unused_5;
};

struct SketchData {
  int crane_runway_flag;  // 1: the rail is drawn
  CraneRunway crane_runway;
  ProfileRecord girder;
  // Web, top flange, bottom flange (the flange rows for box girders only); subpanel_codes are the
  // labels of the stiffeners and of the field after the last.
  StiffenerRow stiffener_rows[3];
  double stiffener_welds[3];  // throat a of each row's stiffener-to-plate fillet welds
  int transverse_flag;        // 1: a transverse stiffener (rib) is drawn
  ProfileRecord transverse;
  double rib_cut_out;      // radius of the snipe at the web-to-flange corner; <= 0.1: none
  double rib_web_weld;
  double rib_flange_weld;
  int load_position;  // 0 top flange, 1 bottom flange
  double F_z;
  double H;    // at the rail head; |H| <= 0.001: none
  double e_y;  // eccentricity of the vertical load from the web axis
  double n;    // distance of a bottom-flange wheel from the flange tip
  GapRow zones[3];  // ineffective zones per row (web, top flange, bottom flange)
  int point_count;  // at most 50
  SketchPoint points[50];
  int dimension_switch;
  int numbering_switch;
  int scale_text_switch;
  int point_axes_switch;
  int full_height_rib;   // 1 after initialisation; 0: short rib from the loaded flange
  int load_bearer_kind;  // -1 none, 0 crossing girder, 1 welded-on plate, 2 support, 3 other
  double bearer_height;
  double bearer_top_flange;
  double bearer_bottom_flange;
  double weld_a;  // welded-on plate, or the fatigue plate's web seams
  char bearer_name[40];
  int fatigue_plate_flag;
  PlateRecord fatigue_plate;
  int bolt_flag;
  Fastener bolt;
  double top_offset;
  double bottom_offset;
  double e2;
  double e1;
  double third_bolt_distance;
  int bolt_row_count;
  double bolt_row_spacings[20];
  double top_weld;
  double bottom_weld;
  int second_plate_flag;
  PlateRecord second_plate;
  double second_plate_weld;
  double scale_number;  // N of the scale 1:N the sketch used
};

// Every field 0, the records initialised, the full-height rib flag 1 and no load bearer (-1).
void Init_Sketch_Data(SketchData* sketch);
// Zeroes six doubles and gives their address back.
double* Clear_Six_Values(double* values);
// s = t_w + 2 t_f + 2 sqrt 2 a (welded) or t_w + 2 t_f + (4 - 2 sqrt 2) r (rolled) with the top
// or the bottom flange; 0 without printing for a section outside the I-like group. With a print
// list and a detail above 0 the derivation, with the section's t_f, t_w and r or a, goes on the
// current line (the caller ends it).
double Calc_Web_Load_Spread_Length(const ProfileRecord* section, int top_flange,
                                   std::FILE* print_list, int detail);
