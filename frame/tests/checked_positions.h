// Positions built from the examples for the tests of the printed derivations: each a change of an
// example position (frame/tests/changed_examples.h), named by what it makes of the example.
#pragma once

#include <functional>
#include <vector>

#include "frame/tests/built_positions.h"
#include "position/crane_runway_records/crane_runway.h"
#include "position/position_record.h"
#include "position/load_tables.h"
#include "position/plate_buckling_records/buckling_params.h"
#include "position/print_options.h"
#include "sections/profile_check.h"

namespace frame_test {

using PositionChange = std::function<void(DetailsPosition*)>;

// The stiffened example (S160_03) with a thinner web; detail 2 prints the edge stresses of each
// subpanel.
inline PositionChange Stiffened_Example_With_Web(double t_w, int result_detail) {
  return [t_w, result_detail](DetailsPosition* p) {
    p->girder.t_w = t_w;
    Check_Profile(&p->girder, nullptr, 0, "");
    p->print_options.result_detail = result_detail;
  };
}

// The stiffened example as a welded box girder h 1000 with webs 25 and flanges 1000 × 20 of S355
// under N_Ed = −25,000 kN alone, with the critical load factors of the eigenvalue tool; with
// `stiffened` one flat 120 × 12 on the top flange, 300 mm from its left web, and none on the
// web or on the bottom flange.
inline PositionChange Box_Girder_Under_Compression(bool stiffened) {
  return [stiffened](DetailsPosition* p) {
    Welded_Box_Girder(&p->girder);
    p->longitudinal_stiffeners = stiffened ? 1 : 0;
    StiffenerGroup& top = p->stiffener_groups[1];
    top = p->stiffener_groups[0];
    top.count = stiffened ? 1 : 0;
    top.first_distance = p->girder.t_w + 300.0;
    top.spacing = 0.0;
    p->stiffener_groups[0].count = 0;
    p->stiffener_groups[2].count = 0;
    Reset_Load_Tables(p, 1);
    p->main_rows[0].N_Ed = -25000.0e3;
  };
}

// The load-introduction example (L163_01) under M_y,Ed = 300 kNm.
inline PositionChange Load_Introduction_Under_Bending(int result_detail) {
  return [result_detail](DetailsPosition* p) {
    p->ultimate_rows[0].M_y_Ed = 300.0e6;
    p->print_options.result_detail = result_detail;
  };
}

// The stiffened example as a welded I 1250 of S235 (web 1200 × 12, flanges 350 × 25), its flat
// 120 × 12 400 mm below the top flange (subpanels 400 and 800 mm deep), transverse flats every
// 2400 mm, checked by the effective cross-section method with the buckling factors of the code
// under V_z,Ed = 1200 kN alone; the detailed print list with the steel's strengths.
inline void Web_With_One_Stiffener_Near_A_Flange(DetailsPosition* p) {
  p->material.grade = 0;
  Check_Material(&p->material, 0.0, nullptr, 0, "");
  ProfileRecord& g = p->girder;
  Copy_Material(&p->material, &g.material);
  g.h = 1250.0;
  g.t_w = 12.0;
  g.b_fo = g.b_fu = 350.0;
  g.t_fo = g.t_fu = 25.0;
  Check_Profile(&g, nullptr, 0, "");
  StiffenerGroup& group = p->stiffener_groups[0];
  Copy_Material(&p->material, &group.section.material);
  Check_Profile(&group.section, nullptr, 0, "");
  group.first_distance = g.t_fo + 400.0;
  Copy_Material(&p->material, &p->transverse_section.material);
  Check_Profile(&p->transverse_section, nullptr, 0, "");
  p->transverse_spacing = 2400.0;
  p->buckling.method = kEffectiveAreaMethod;
  p->buckling.factor_source = kFactorsByCode;
  Reset_Load_Tables(p, 1);
  p->main_rows[0].V_z_Ed = 1200.0e3;
  p->print_options.result_detail = kResultDetailed;
  p->print_options.additional_information = 1;
}

// The load-introduction example as a crane runway (its defaults: a flat bar welded on, crane
// class S2) checked at the serviceability limit state under the wheel load F_z,Ed with M_y,Ed
// 80 kNm and V_z,Ed 100 kN.
inline void Crane_Runway_In_Service(DetailsPosition* p, double F_z_Ed) {
  p->crane_runway_flag = 1;
  Set_Crane_Runway_Defaults(&p->crane_runway);
  p->transverse_loads.F_z_Ed = F_z_Ed;
  p->load_introduction.check_sls = 1;
  p->main_rows[0].M_y_Ed = 80.0e6;
  p->main_rows[0].V_z_Ed = 100.0e3;
}

// The load-introduction example as the runway of an underslung crane: HE300B, the wheels on the
// bottom flange 20 mm from its edges and outside the girder's end regions, axles 1500 mm apart,
// F_z,Ed 20 kN at the serviceability limit state under M_y,Ed 80 kNm and V_z,Ed 100 kN. The
// example's load bearer (a crossing girder) stays as it is: a crane runway has none.
inline void Wheels_On_The_Bottom_Flange(DetailsPosition* p) {
  Crane_Runway_In_Service(p, 20.0e3);
  TransverseLoads& t = p->transverse_loads;
  t.bottom_flange = 1;
  t.wheel_position = 1;
  t.n_y = 20.0;
  t.a_R = 1500.0;
}

// The load-introduction example as the runway of a crane on a rail of the top flange, the wheel
// 15 mm off the web's axis, F_z,Ed 60 kN; with `bolted` the rail is held by HV bolts instead of
// its welds.
inline PositionChange Rail_On_The_Top_Flange(bool bolted) {
  return [bolted](DetailsPosition* p) {
    Crane_Runway_In_Service(p, 60.0e3);
    if (bolted) p->crane_runway.fixing = 0;
    p->transverse_loads.bottom_flange = 0;
    p->transverse_loads.e_y = 15.0;
  };
}

// The fatigue example (F162_01) with a rail of form A (the second of its table), shear-fixed by
// HV bolts through the rail foot.
inline void Fatigue_With_Bolted_Rail(DetailsPosition* p) {
  p->crane_runway.rail_kind = kRailFormA;
  p->crane_runway.rail_size = 1;
  p->crane_runway.connection = kRailShearFixed;
  p->crane_runway.fixing = 0;
}

// The fatigue example (F162_01) as the runway of an underslung crane, the wheels on the bottom
// flange 20 mm from its edges, axles 1500 mm apart.
inline void Fatigue_With_Wheels_On_The_Bottom_Flange(DetailsPosition* p) {
  p->transverse_loads.bottom_flange = 1;
  p->transverse_loads.n_y = 20.0;
  p->transverse_loads.a_R = 1500.0;
}

// The load-introduction example (L163_01) on a welded girder: I 300 × 11 with flanges 300 × 19
// and welds of 5 mm (class 1), or the slender I 1000 × 8 with flanges 300 × 20 and 200 × 20, welds
// of 4 mm, under N_Ed = −2000 kN with its M_y,Ed and V_z,Ed (its web of class 4).
inline PositionChange Load_Introduction_On_A_Welded_Girder(bool slender) {
  return [slender](DetailsPosition* p) {
    ProfileRecord& g = p->girder;
    g.source = kProfileParametric;
    g.type = kIProfile;
    g.rolled = 0;
    g.h = slender ? 1000.0 : 300.0;
    g.t_w = slender ? 8.0 : 11.0;
    g.b_fo = 300.0;
    g.b_fu = slender ? 200.0 : 300.0;
    g.t_fo = slender ? 20.0 : 19.0;
    g.t_fu = slender ? 20.0 : 19.0;
    g.a_o = g.a_u = slender ? 4.0 : 5.0;
    g.r = g.r_bottom = g.r_2 = g.r_2_bottom = 0.0;
    Check_Profile(&g, nullptr, 0, "");
    if (slender) p->ultimate_rows[0].N_Ed = -2000.0e3;
  };
}

// The position at the full detail with the additional information.
inline void Full_Detail(DetailsPosition* p) {
  p->print_options.result_detail = 2;
  p->print_options.additional_information = 1;
}

// A position built from an example for the tests of the derivations: the example, what it makes
// of it, the change, and a text of the road the position takes (UTF-8), where one is named.
struct BuiltForTheChecks {
  const char* example;
  const char* what;
  PositionChange change;
  const char* road = nullptr;
};

// Each example at the full detail, and the positions of the tests of the derivations at the
// standard and the full detail: one of every road of the checks.
inline std::vector<BuiltForTheChecks> Positions_Built_For_The_Checks() {
  const auto full = Full_Detail;
  const auto at_full_detail = [full](const PositionChange& change) -> PositionChange {
    return [full, change](DetailsPosition* p) {
      change(p);
      full(p);
    };
  };
  return {
      {"B160_01", "full detail", full},
      {"M160_02", "full detail", full},
      {"S160_03", "full detail", full},
      {"F162_01", "full detail", full},
      {"L163_01", "full detail", full},
      {"S160_03", "web 9.0", Stiffened_Example_With_Web(9.0, 1)},
      {"S160_03", "web 9.3, full detail", Stiffened_Example_With_Web(9.3, 2)},
      {"S160_03", "box girder with a stiffener", Box_Girder_Under_Compression(true)},
      {"S160_03", "box girder, full detail",
       at_full_detail(Box_Girder_Under_Compression(false))},
      {"L163_01", "300 kNm", Load_Introduction_Under_Bending(1)},
      {"L163_01", "300 kNm, full detail",
       at_full_detail(Load_Introduction_Under_Bending(2))},
      // One position of every road of the checks at the full detail: the welded rail is
      // F162_01's, the rolled girder of class 1 L163_01's, the stiffeners both ways S160_03's.
      {"F162_01", "bolted rail, full detail", at_full_detail(Fatigue_With_Bolted_Rail),
       "HV"},
      {"F162_01", "wheels on the bottom flange, full detail",
       at_full_detail(Fatigue_With_Wheels_On_The_Bottom_Flange), "Unterflansch"},
      {"L163_01", "wheels on the bottom flange, full detail",
       at_full_detail(Wheels_On_The_Bottom_Flange), "Unterflansch"},
      {"L163_01", "welded girder of class 1, full detail",
       at_full_detail(Load_Introduction_On_A_Welded_Girder(false))},
      {"L163_01", "welded girder of class 4, full detail",
       at_full_detail(Load_Introduction_On_A_Welded_Girder(true)),
       "Querschnittsklasse 4, wirksamer Querschnitt"},
      {"B160_01", "single panel, full detail",
       at_full_detail(Single_Panel_With_Given_Stresses)},
  };
}

}  // namespace frame_test
