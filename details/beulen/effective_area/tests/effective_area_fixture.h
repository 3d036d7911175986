// Buckling panels of welded girders for the tests of the effective cross-section method, with the
// standard annex active and the section sketch recorded instead of drawn.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/print/print_paragraphs.h"
#include "details/beulen/effective_area/effective_area_method.h"
#include "details/beulen/library/shear_buckling.h"
#include "details/beulen/panel/buckling_panel.h"
#include "details/beulen/panel/panel_section.h"
#include "nad/sets/active_set.h"
#include "sections/profile_check.h"
#include "sections/stiffener_foot.h"
#include "sections/tests/profile_fixtures.h"
#include "sections/tests/record_streams.h"
#include "testing/streams.h"

namespace effective_area_test {

inline constexpr int kS235 = 0;
inline constexpr int kS355 = 2;

// What the section sketch was handed, call by call.
struct SketchCall {
  double lateral_shift, z_s, scale, width, height, sigma_top, sigma_bottom;
  int drawing_file;
};
std::vector<SketchCall>& Sketch_Calls();

// A welded doubly symmetric I girder h × t_w with flanges b_f × t_f, its section values
// computed, panel length a; γ_M0 1.0, γ_M1 1.1, ten iteration steps, the stability option, a
// rigid end post.
inline std::unique_ptr<BucklingPanel> Welded_I(double h, double t_w, double b_f, double t_f,
                                               int grade, double a) {
  auto panel = std::make_unique<BucklingPanel>();
  Init_Buckling_Panel(panel.get());
  ProfileRecord& g = panel->girder;
  g = sections_test::Test_Profile(kIProfile, h, t_w, b_f, t_f, b_f, t_f);
  g.material.grade = grade;
  Check_Material(&g.material, 0, nullptr, 0, "");
  Check_Profile(&g, nullptr, 0, "");
  Calc_Panel_Section_Values(&g, panel->blocks, nullptr, nullptr);
  panel->a = a;
  panel->gamma_M0 = 1.0;
  panel->gamma_M1 = 1.1;
  panel->iteration_limit = 10;
  panel->stability_to_1_1 = 1;
  panel->end_post = 1;
  return panel;
}

// n stiffeners of the section on the block, the first at `first`, then every `spacing`, with
// their running numbers.
inline void Stiffen(PanelStiffenerBlock& block, int n, const ProfileRecord& section, double first,
                    double spacing) {
  block.count = n;
  block.section = section;
  Check_Profile(&block.section, nullptr, 0, "");
  Calc_Panel_Section_Values(&block.section, nullptr, nullptr, nullptr);
  block.distances[0] = first;
  for (int j = 1; j < n; ++j) block.distances[j] = spacing;
  for (int i = 0; i <= n; ++i) block.numbers[i] = i + 1;
}

// The standard annex; the print list in memory.
class MethodTest : public sections_test::PrintListTest {
 protected:
  void SetUp() override {
    PrintListTest::SetUp();
    Link_Position_NAD("EC-Standardparameter");
    saved_note_ = Get_Active_NAD_EC3()->part8.shear_lag_note;
    Reset_Stiffener_Stiffness_Flag();
    Set_Stiffener_Foot_Mode(1);
    Sketch_Calls().clear();
  }
  void TearDown() override {
    Get_Active_NAD_EC3()->part8.shear_lag_note = saved_note_;
    Set_Stiffener_Foot_Mode(1);
    PrintListTest::TearDown();
  }
  // The paragraph text of what the method wrote.
  std::string Lines() { return testing_support::Text_Lines(Text()); }

 private:
  int saved_note_ = 3;
};

}  // namespace effective_area_test
