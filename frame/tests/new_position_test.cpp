#include "frame/new_position.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "codepage/codepage.h"
#include "position/position_record.h"

namespace {

// Collects the differences that a check in a child process finds.
class Findings {
 public:
  template <class A, class B>
  void Equal(const char* what, const A& actual, const B& expected) {
    if (!(actual == expected)) out_ << what << ": " << actual << " instead of " << expected << "\n";
  }
  // Ends the child: code 0 when nothing was found, else 1 with the findings on standard error.
  [[noreturn]] void Exit() {
    std::fputs(out_.str().c_str(), stderr);
    std::exit(out_.str().empty() ? 0 : 1);
  }

 private:
  std::ostringstream out_;
};

// The application number is fixed for a run, so each application gets a process of its own.
template <class Check>
void Run_As(const char* application, Check check) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("DETAILS_APPLICATION", application, 1);
        Findings findings;
        DetailsPosition* p = &Current_Position;
        New_Details_Position(p);
        check(p, findings);
        Release_Details_Position(p);
        findings.Exit();
      },
      ::testing::ExitedWithCode(0), "^$");
}

std::string Trimmed(const char* text) {
  std::string s = text;
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

TEST(NewPosition, BucklingKind) {
  Run_As("160", [](DetailsPosition* p, Findings& f) {
    f.Equal("kind", p->buckling_kind + 2 * p->fatigue_kind + 4 * p->load_introduction_kind, 1);
    f.Equal("main rows", p->main_count, 1);
    f.Equal("ultimate rows", p->ultimate_count, 0);
    f.Equal("N_Ed", p->main_rows[0].N_Ed, -1.0e6);
    f.Equal("M_y,Ed", p->main_rows[0].M_y_Ed, 1.5e9);
    f.Equal("axis", p->unstiffened_axis, 1);
    f.Equal("girder type", p->girder.type, 4);
    f.Equal("h", p->girder.h, 1000.0);
    f.Equal("t_w", p->girder.t_w, 8.0);
    f.Equal("b_fo", p->girder.b_fo, 400.0);
    f.Equal("t_fu", p->girder.t_fu, 15.0);
    f.Equal("grade", p->material.grade, 2);
    f.Equal("girder grade", p->girder.material.grade, 2);
    f.Equal("spacing", p->transverse_spacing, 4000.0);
    f.Equal("method", p->buckling.method, 1);
    f.Equal("orthotropic", p->buckling.orthotropic, 1);
    f.Equal("stiffener h", p->stiffener_groups[2].section.h, 150.0);
    f.Equal("stiffener name", Trimmed(p->stiffener_groups[2].section.name), "L 70 X 7");
    f.Equal("transverse name", Trimmed(p->transverse_section.name), "½ IPE270"_cp);
    f.Equal("result detail", p->print_options.result_detail, 1);
    f.Equal("scale", p->print_options.scale, 5.0);
    f.Equal("design values", p->print_options.design_values, 0);
    f.Equal("safety standard", p->safety_factors.standard, 1);
  });
}

TEST(NewPosition, FatigueKind) {
  Run_As("162", [](DetailsPosition* p, Findings& f) {
    f.Equal("kind", p->fatigue_kind, 1);
    f.Equal("main rows", p->main_count, 2);
    f.Equal("M_y,Ed 1", p->main_rows[0].M_y_Ed, 1.003e8);
    f.Equal("M_y,Ed 2", p->main_rows[1].M_y_Ed, -2.01e7);
    f.Equal("crane runway", p->crane_runway_flag, 1);
    f.Equal("crane class", p->crane_runway.crane_class, 2);
    f.Equal("girder source", p->girder.source, 1);
    f.Equal("F_z,Ed", p->transverse_loads.F_z_Ed, 79600.0);
    f.Equal("consequence", p->fatigue.consequence_class, 1);
    f.Equal("cut-out", p->transverse_cut_out, 30.0);
    f.Equal("first distance", p->stiffener_groups[0].first_distance, 100.0);
  });
}

TEST(NewPosition, LoadIntroductionKind) {
  Run_As("163", [](DetailsPosition* p, Findings& f) {
    f.Equal("kind", p->load_introduction_kind, 1);
    f.Equal("ultimate rows", p->ultimate_count, 1);
    f.Equal("V_z,Ed", p->ultimate_rows[0].V_z_Ed, 130000.0);
    f.Equal("M_y,Ed", p->ultimate_rows[0].M_y_Ed, 1.0e8);
    f.Equal("F_z,Ed,GZT", p->transverse_loads.F_z_Ed_uls, 100000.0);
    f.Equal("a_R", p->transverse_loads.a_R, 1500.0);
    f.Equal("transverse stiffeners", p->transverse_stiffeners, 1);
    f.Equal("stiffener b", p->transverse_section.h, 120.0);
    f.Equal("weld", p->transverse_weld_web, 6.0);
    f.Equal("group name", Trimmed(p->stiffener_groups[1].section.name), "L 70 X 7");
    f.Equal("t_p", p->load_introduction.bearer_plate_thickness, 20.0);
    f.Equal("result detail", p->print_options.result_detail, 1);
  });
}

TEST(NewPosition, RefreshGivesEachPartTheStrengthOfItsThickness) {
  Run_As("160", [](DetailsPosition* p, Findings& f) {
    p->girder.t_fo = 50.0;                // S355 from 40 mm on: f_y 335
    p->transverse_section.t_w = 20.0;
    New_Details_Position(nullptr);        // does nothing
    Refresh_After_Input();
    f.Equal("girder f_y", p->girder.material.f_y, 335.0);
    f.Equal("stiffener f_y", p->transverse_section.material.f_y, 355.0);
    f.Equal("rail f_y", p->crane_runway.rail_steel.f_y, 355.0);
  });
}

}  // namespace
