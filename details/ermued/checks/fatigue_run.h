// Inside the fatigue check: the state of one check of a model, shared by the computation and the
// derivation it prints.
#pragma once

#include <cstdio>

#include "details/ermued/fatigue_model.h"

// The local stresses of a wheel on the top flange at one place: σ_oz = −F/(l·t) over the load
// length l and the thickness t there, and the local shear τ_o = 0.2·|σ_oz| that goes with it.
struct WheelPlaceStresses {
  bool present = false;  // l·t above 0.001 mm²
  double sigma_oz = 0.0, tau_o = 0.0;
};
// At the rail (over s_s and its web), at the weld of a welded rail (2·a over s_s), at the girder's
// web (s_w·t_w) and at the girder's web-to-flange welds (2·a_o over s_w, welded girders only).
struct WheelLocalStresses {
  WheelPlaceStresses rail, rail_weld, web, web_weld;
};

struct FatigueRun {
  FatigueModel* m = nullptr;
  std::FILE* list = nullptr;
  int L = 0;  // print level
  int I = 0;  // intermediate results
  double h = 0, t_w = 0, b_o = 0, t_o = 0, b_u = 0, t_u = 0, r = 0, f_y = 0;
  int rolled = 0;
  double s_s = 0, s_w = 0, sigma_t = 0;
  bool wheel_top = false, wheel_bottom = false;  // a wheel load on the top or bottom flange
  WheelLocalStresses local;  // of the wheel on the top flange, the one computation print and check read
  // Columns of the result blocks.
  bool col_x = false, col_tau = false, col_z = false, col_y = false;
  double dsigma[kNotchPointsMax] = {};  // ranges before the local stresses
  double dtau[kNotchPointsMax] = {};
  double sigma_min[kNotchPointsMax] = {}, sigma_max[kNotchPointsMax] = {};
  // The point 0, 1 or 2 of the bottom flange whose local stresses a notch point takes, -1 none.
  int flange_point[kNotchPointsMax] = {};
  bool range_failed = false;

  double sigma(int row, int point) const { return m->combinations[row].values[6 + point]; }
  double tau(int row, int point) const { return m->combinations[row].values[56 + point]; }
  double& sigma_ref(int row, int point) { return m->combinations[row].values[6 + point]; }
  double& tau_ref(int row, int point) { return m->combinations[row].values[56 + point]; }
  int rows() const { return m->combination_count > 0 ? m->combination_count : 1; }
};

// The factor A_f/(A_f − 2·t_f·d_0) that raises σ_x at a rail-fastening point of the top flange
// to the flange net of the two holes (d_0 = d + Δd of the rail's bolts); 0 for a point of the
// crane runway that carries no σ_x, 1 for a net area of 0.
struct NetFlange {
  bool applies = false;
  double factor = 1.0, A_f = 0.0, t_f = 0.0, d_0 = 0.0;
};
NetFlange Fatigue_Net_Flange(const FatigueRun& run, const NotchRecord& r);

// The derivation the check prints: the mean-stress and range lines (gives whether a range
// failed), and the four result blocks.
bool Fatigue_Range_Lines(FatigueRun& run);
void Fatigue_Result_Blocks(FatigueRun& run);
// The point header "╬t<n>:╬ty_f = ..., z_f = ..." with "Pkt." before it when asked.
void Fatigue_Point_Header(std::FILE* list, bool pkt, int number, const NotchRecord& r);
