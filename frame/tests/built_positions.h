// Positions built from the examples that put the fields of their kind into use: a single plate
// panel under given stress states (B160_01), load introduction by ribs under the load bearer and
// by the wheels of an underslung crane on the bottom flange (L163_01), fatigue with own detail
// categories and with a bolted rail (F162_01), and a box girder under biaxial loading calculated
// online (M160_02); and parts to build them from: library and welded girders, own steel values,
// a special rail.
#pragma once

#include <functional>

#include "position/crane_runway_records/crane_runway.h"
#include "position/crane_runway_records/fatigue_params.h"
#include "position/plate_buckling_records/buckling_params.h"
#include "position/position_record.h"
#include "sections/profile_check.h"
#include "sections/profile_library.h"
#include "sections/profile_record.h"

namespace frame_test {

// B160_01 as a single plate panel checked by the reduced stress method under given stress
// states: state 1 σ_o = σ_u = 200, τ = 80 N/mm²; state 2 σ_o = 120, σ_u = −120, σ_z = 20 N/mm²
// under a transverse load of 100 kN on 100 mm.
inline void Single_Panel_With_Given_Stresses(DetailsPosition* p) {
  p->buckling_object = 1;
  BucklingParams& b = p->buckling;
  b.method = kReducedStressMethod;
  b.given_stresses = 1;
  b.sigma_top[0] = b.sigma_bottom[0] = 200.0;
  b.tau[0] = 80.0;
  b.sigma_top[1] = 120.0;
  b.sigma_bottom[1] = -120.0;
  b.sigma_z[1] = 20.0;
  b.transverse_load = 1;
  p->transverse_loads.F_z_Ed = 100.0e3;
  p->transverse_loads.s_s = 100.0;
}

// L163_01 with its transverse stiffeners as ribs under the load: flat bars 120 × 10 mm (length
// and cut-out from the girder), welds of 4 mm.
inline void Ribs_Under_The_Load_Bearer(DetailsPosition* p) {
  p->transverse_stiffeners = 1;
  p->load_introduction.with_ribs = 1;
  ProfileRecord& rib = p->transverse_section;
  rib.source = kProfileParametric;
  rib.type = kFlatBar;
  rib.h = 120.0;
  rib.t_w = 10.0;
  p->transverse_weld_web = 4.0;
  p->transverse_weld_flange = 4.0;
}

// F162_01 with own detail categories at every point: Δσ_x,Rd 71, Δσ_z,Rd 56, Δτ_Rd 80 N/mm².
inline void Own_Detail_Categories(DetailsPosition* p) {
  FatigueParams& f = p->fatigue;
  f.standard_categories = 0;
  for (int i = 0; i < f.count; ++i) {
    f.points[i].dsigma_x_rd = 71.0;
    f.points[i].dsigma_z_rd = 56.0;
    f.points[i].dtau_rd = 80.0;
  }
}

// L163_01 as the runway of an underslung crane: the wheels of F_z,Ed 20 kN on the bottom flange,
// n_y from its edges, outside the girder's end regions, axles 1500 mm apart, serviceability
// checked.
inline void Wheels_Under_The_Bottom_Flange(DetailsPosition* p, double n_y) {
  p->crane_runway_flag = 1;
  Set_Crane_Runway_Defaults(&p->crane_runway);
  TransverseLoads& t = p->transverse_loads;
  t.bottom_flange = 1;
  t.wheel_position = 1;
  t.F_z_Ed = 20.0e3;
  t.n_y = n_y;
  t.a_R = 1500.0;
  p->load_introduction.check_sls = 1;
}

// F162_01 with its rail bolted on: an A-rail of the table (A75, new), shear-fixed by HV bolts
// M16 of class 10.9 through the rail foot, 25 mm from its edges.
inline void Bolted_Rail(DetailsPosition* p) {
  CraneRunway& c = p->crane_runway;
  c.rail_kind = kRailFormA;
  c.rail_size = 2;
  c.wear = 0;
  c.connection = kRailShearFixed;
  c.fixing = 0;
  c.bolts.class_index = 6;
  c.bolt_edge_distance = 25.0;
}

// B160_01 on a rolled HE 1000 B of the profile library (flanges 36 mm thick) with one
// longitudinal stiffener of the new position's (a flat 150 × 20 mm) 200 mm below the top edge:
// the web's dimension chain of the sketch holds 36 and 164 one after the other.
inline void Rolled_Girder_With_A_Stiffener(DetailsPosition* p) {
  p->girder.type = 0;  // the family's type
  Set_Library_Profile(&p->girder, "HE1000B");
  p->longitudinal_stiffeners = 1;
  p->stiffener_groups[0].count = 1;
  p->stiffener_groups[1].count = p->stiffener_groups[2].count = 0;
}

// A welded box girder h 1000 with webs 25 and flanges 1000 × 20 mm, no overhangs.
inline void Welded_Box_Girder(ProfileRecord* g) {
  g->type = kBoxGirder;
  g->h = 1000.0;
  g->t_w = 25.0;
  g->b_fo = g->b_fu = 1000.0;
  g->t_fo = g->t_fu = 20.0;
  g->b_uo = g->b_uu = 0.0;
  Check_Profile(g, nullptr, 0, "");
}

// M160_02 as a welded box girder of webs 1000 × 25 mm and flanges 1000 × 20 mm without
// longitudinal stiffeners under "zweiachsige Beanspruchung" (six values a load row) with the
// online calculation on; the load rows keep their names, most longer than 11 characters.
inline void Biaxial_Box_Girder_Online(DetailsPosition* p) {
  Welded_Box_Girder(&p->girder);
  p->longitudinal_stiffeners = 0;
  for (StiffenerGroup& group : p->stiffener_groups) group.count = 0;
  p->biaxial = 1;
  p->automatic_recalculation = 1;
}

// A stiffener of the class L-Profil on the web: an angle 100 × 75 × 10, 300 mm below the top.
inline void Angle_Stiffener_On_The_Web(DetailsPosition* p) {
  p->longitudinal_stiffeners = 1;
  StiffenerGroup& g = p->stiffener_groups[0];
  g.count = 1;
  g.first_distance = 300.0;
  ProfileRecord& s = g.section;
  s.source = kProfileParametric;
  s.type = kAngle;
  s.h = 100.0;
  s.t_w = 10.0;
  s.b_fo = 75.0;
  s.t_fo = 10.0;
}

// Two changes, one after the other.
inline std::function<void(DetailsPosition*)> Then(std::function<void(DetailsPosition*)> first,
                                                  std::function<void(DetailsPosition*)> second) {
  return [first, second](DetailsPosition* p) {
    first(p);
    second(p);
  };
}

// The girder as the library profile of the name (the input check takes its dimensions from the
// profile table).
inline std::function<void(DetailsPosition*)> Library_Girder(const char* name) {
  return [name](DetailsPosition* p) {
    p->girder.source = kProfileLibrary;
    p->girder.type = 0;
    Set_Library_Profile(&p->girder, name);
  };
}

// The girder welded from plates: web 390 × 11, flanges 300 × 19 (the plates of an HE 400 A), neck
// welds of 5 mm.
inline void Welded_I_Girder(DetailsPosition* p) {
  ProfileRecord& g = p->girder;
  g.source = kProfileParametric;
  g.type = kIProfile;
  g.rolled = 0;
  g.h = 390.0;
  g.t_w = 11.0;
  g.b_fo = g.b_fu = 300.0;
  g.t_fo = g.t_fu = 19.0;
  g.a_o = g.a_u = 5.0;
  g.r = g.r_bottom = 0.0;
  Check_Profile(&g, nullptr, 0, "");
}

// The position's steel (which every part takes) of own values: f_y 355, 335 and 295 N/mm² up to
// 40 mm, up to 80 mm and above, f_u 490, 470 and 450 N/mm².
inline void Own_Steel_Values(DetailsPosition* p) {
  MaterialRecord& m = p->material;
  m.own_values = 1;
  m.f_y_40 = 355.0;
  m.f_u_40 = 490.0;
  m.f_y_80 = 335.0;
  m.f_u_80 = 470.0;
  m.f_y_above = 295.0;
  m.f_u_above = 450.0;
  Copy_Material(&m, &p->girder.material);
}

// A special rail of the size of the crane rails CR 171 and CR 175 (ASTM A759: 152.4 mm high on a
// foot 152.4 mm wide) with the area of the CR 171 from its mass of 85.0 kg/m, welded on by fillet
// welds of 5 mm; the second moments are figures of the rail's size (the bounds concern its
// height and foot).
inline void Special_Rail_Of_CR_Size(DetailsPosition* p) {
  CraneRunway& c = p->crane_runway;
  c.rail_kind = kRailSpecial;
  c.foot_width = c.worn_height = 152.4;
  c.area = 10830.0;
  c.i_y = 2.5e7;
  c.i_z = 1.2e7;
  c.i_t = 5.0e6;
  c.connection = kRailShearFixed;
  c.fixing = 1;
  c.weld_throat = 5.0;
}

}  // namespace frame_test
