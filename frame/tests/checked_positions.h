// Positions built from the examples for the tests of the printed derivations: each a change of an
// example position (frame/tests/changed_examples.h), named by what it makes of the example.
#pragma once

#include <functional>

#include "frame/tests/built_positions.h"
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

}  // namespace frame_test
