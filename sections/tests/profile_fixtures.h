// Profiles and plates for the tests: a parametric profile of the given type and plates (mm) with
// the default material, its rolled and welded variants, and a plate.
#pragma once

#include "sections/profile_record.h"

namespace sections_test {

inline ProfileRecord Test_Profile(int type, double h, double t_w, double b_fo = 0, double t_fo = 0,
                                  double b_fu = 0, double t_fu = 0) {
  ProfileRecord p;
  Init_Profile(&p);
  Init_Material(&p.material);
  p.source = kProfileParametric;
  p.type = type;
  p.h = h;
  p.t_w = t_w;
  p.b_fo = b_fo;
  p.t_fo = t_fo;
  p.b_fu = b_fu;
  p.t_fu = t_fu;
  return p;
}

// A plate t × b × l (mm) with the default material.
inline PlateRecord Test_Plate(double t, double b, double l) {
  PlateRecord plate;
  Init_Plate(&plate);
  plate.t = t;
  plate.b = b;
  plate.l = l;
  return plate;
}

// Rolled with the root radius r and the toe radius r_2, top and bottom alike.
inline ProfileRecord Rolled(ProfileRecord p, double r, double r_2) {
  p.rolled = 1;
  p.r = p.r_bottom = r;
  p.r_2 = p.r_2_bottom = r_2;
  return p;
}

// Welded with the throats a_o and a_u.
inline ProfileRecord Welded(ProfileRecord p, double a_o, double a_u) {
  p.rolled = 0;
  p.a_o = a_o;
  p.a_u = a_u;
  return p;
}

}  // namespace sections_test
