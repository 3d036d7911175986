// The buckling position of the check's tests: a welded I girder 1000 × 8, flanges 400 × 15, of
// S355, a panel of 4000 mm, a rigid end post, γ_M0 1.0 and γ_M1 1.1, the reduced stress method.
#pragma once

#include "position/position_record.h"
#include "sections/profile_check.h"
#include "sections/tests/profile_fixtures.h"

namespace buckling_test {

// The girder in S355 with its section values.
inline void Set_Girder(DetailsPosition& p, const ProfileRecord& girder) {
  ProfileRecord& g = p.girder;
  g = girder;
  g.material.grade = 2;
  Check_Material(&g.material, 0, nullptr, 0, "");
  Check_Profile(&g, nullptr, 0, "");
}

inline void Set_Buckling_Position(DetailsPosition& p) {
  Init_Details_Position(&p);
  p.buckling_kind = 1;
  Set_Girder(p, sections_test::Test_Profile(kIProfile, 1000, 8, 400, 15, 400, 15));
  p.transverse_spacing = 4000;
  p.safety_factors.gamma_M0 = 1.0;
  p.safety_factors.gamma_M1 = 1.1;
  p.buckling.end_post = 1;
  p.buckling.method = 2;
}

}  // namespace buckling_test
