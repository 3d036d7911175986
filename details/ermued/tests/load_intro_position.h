// A load-introduction position of the tests' own, with its load rows and results, and the small
// helpers that the tests of the load-introduction checks share.
#pragma once

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "details/ermued/load_introduction_check.h"
#include "details/ermued/tests/print_levels.h"
#include "position/crane_runway_records/crane_runway.h"
#include "position/load_tables.h"
#include "position/position_record.h"
#include "sections/profile_check.h"
#include "sections/tests/profile_fixtures.h"

namespace crane_runway_test {

inline bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

inline LoadCombinationRow Row(double N, double M_y, double V_z, double M_z = 0, double V_y = 0,
                              double M_x = 0) {
  LoadCombinationRow r;
  std::memset(&r, 0, sizeof r);
  r.name[0] = ' ';
  r.N_Ed = N;
  r.M_y_Ed = M_y;
  r.V_z_Ed = V_z;
  r.M_z_Ed = M_z;
  r.V_y_Ed = V_y;
  r.M_x_Ed = M_x;
  return r;
}

// HE 300 B of S235 as a parametric rolled girder.
inline ProfileRecord HE300B() {
  using sections_test::Test_Profile;
  return sections_test::Rolled(Test_Profile(kHProfile, 300, 11, 300, 19, 300, 19), 27, 0);
}

// A load-introduction position of its own: partial factors 1.0 / 1.1 / 1.25 / γ_M,ser 1.0, every
// check off, one zero row in each load list.
struct Position {
  explicit Position(const ProfileRecord& girder) : p(std::make_unique<DetailsPosition>()) {
    std::memset(static_cast<void*>(p.get()), 0, sizeof *p);
    p->girder = girder;
    Check_Profile(&p->girder, nullptr, 0, nullptr);
    for (StiffenerGroup& g : p->stiffener_groups) Init_Profile(&g.section);
    Init_Profile(&p->transverse_section);
    Init_Load_Introduction(&p->load_introduction);
    LoadIntroParams& li = p->load_introduction;
    li.check_sls = li.check_uls = li.check_transverse = 0;
    Init_Crane_Runway(&p->crane_runway);
    p->load_introduction_kind = 1;
    SafetyFactors& f = p->safety_factors;
    f.gamma_M0 = 1.0;
    f.gamma_M1 = 1.1;
    f.gamma_M2 = 1.25;
    f.gamma_M_ser = 1.0;
    p->print_options.result_detail = 1;
    Set_Rows({Row(0, 0, 0)}, {Row(0, 0, 0)});
  }
  void Set_Rows(std::vector<LoadCombinationRow> main, std::vector<LoadCombinationRow> ultimate) {
    main_rows = std::move(main);
    ultimate_rows = std::move(ultimate);
    main_results.assign(main_rows.size(), CombinationResult{});
    ultimate_results.assign(ultimate_rows.size(), CombinationResult{});
    p->main_rows = main_rows.data();
    p->main_count = static_cast<int>(main_rows.size());
    p->ultimate_rows = ultimate_rows.data();
    p->ultimate_count = static_cast<int>(ultimate_rows.size());
    p->main_results = main_results.data();
    p->ultimate_results = ultimate_results.data();
  }
  // A crane-runway girder with the default rail: flat bar 50 × 30, welded, bolts M16 8.8.
  void Crane_Runway() {
    p->crane_runway_flag = 1;
    Set_Crane_Runway_Defaults(&p->crane_runway);
  }
  // Runs the check into a fresh print list; gives its text.
  std::string Run(int detail) {
    return Printed([&](std::FILE* list) { result = Check_Transverse_Loading(p.get(), list, detail); });
  }
  LoadIntroParams& li() { return p->load_introduction; }
  TransverseLoads& loads() { return p->transverse_loads; }

  std::unique_ptr<DetailsPosition> p;
  std::vector<LoadCombinationRow> main_rows, ultimate_rows;
  std::vector<CombinationResult> main_results, ultimate_results;
  int result = -1;
};

}  // namespace crane_runway_test
